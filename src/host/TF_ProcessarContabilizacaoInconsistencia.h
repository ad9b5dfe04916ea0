#pragma once

#include "desossa_host_export.h"

#include <QDialog>

class QTableWidget;
class QLabel;
class QPushButton;

namespace desossa {

// "Inconsistências Contábeis": the accounting inconsistencies recorded after
// a failed online accounting, with a count and a printout. Created for one
// error and released after it.
class DESOSSA_HOST_EXPORT TF_ProcessarContabilizacaoInconsistencia : public QDialog
{
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);

    // Reads the list; returns the number of rows.
    int carregar();
    QTableWidget* grade() const { return m_grade; }
    // The printout as HTML (company, period, rows).
    QString textoImpressao() const;

public slots:
    void B_ImprimeClick();

protected:
    void changeEvent(QEvent* e) override;

private:
    void traduzirTela();

    QTableWidget* m_grade = nullptr;
    QLabel* m_total = nullptr;
    QPushButton* m_imprime = nullptr;
    QPushButton* m_sair = nullptr;
    QString m_empresa;
    QString m_periodo;
};

} // namespace desossa
