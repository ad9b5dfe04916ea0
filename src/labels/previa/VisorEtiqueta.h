#pragma once

#include "desossa_previa_export.h"
#include "RenderizadorZpl.h"

#include <QImage>
#include <QWidget>

class QLabel;

namespace desossa {

// A drawn label shown to fit its place (never enlarged past its own size),
// a line above it saying what it is, and below it the commands that were
// not drawn.
class DESOSSA_PREVIA_EXPORT VisorEtiqueta : public QWidget
{
    Q_OBJECT

public:
    explicit VisorEtiqueta(QWidget* parent = nullptr);

    void mostrar(const EtiquetaDesenhada& etiqueta, const QString& titulo);
    // No label: the text in its place.
    void limpar(const QString& aviso);

    const QImage& imagem() const { return m_imagem; }
    QString titulo() const;
    QString notas() const;

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void ajustar();

    QLabel* m_titulo;
    QLabel* m_figura;
    QLabel* m_notas;
    QImage m_imagem;
};

} // namespace desossa
