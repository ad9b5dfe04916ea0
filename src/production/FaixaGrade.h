#pragma once

#include "desossa_production_export.h"

#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QTableView;

namespace desossa {

// A strip of captions aligned with the columns of a grid: the band header
// above it (one caption over a run of columns) or the footer below it (one
// value under a column). Each segment covers the visible columns of its range;
// a segment whose columns are all hidden is not shown. The strip follows
// column resizes, hiding and horizontal scrolling.
class DESOSSA_PRODUCTION_EXPORT FaixaGrade : public QWidget
{
    Q_OBJECT
public:
    FaixaGrade(QTableView* grade, QWidget* parent = nullptr);

    // A segment over the columns primeira..ultima; returns its index.
    int adicionarSegmento(int primeira, int ultima, const QString& texto = {},
                          Qt::Alignment alinhamento = Qt::AlignCenter);
    void setTexto(int segmento, const QString& texto);
    QString texto(int segmento) const;
    // The label of a segment (tests read what is shown).
    QLabel* rotulo(int segmento) const;

public slots:
    // Places the segments again (after columns were hidden or shown).
    void atualizar();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    struct Segmento
    {
        int primeira = 0;
        int ultima = 0;
        QLabel* rotulo = nullptr;
    };
    QTableView* m_grade = nullptr;
    QList<Segmento> m_segmentos;
};

} // namespace desossa
