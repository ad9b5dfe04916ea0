#pragma once

#include "desossa_production_export.h"

#include <functional>
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace desossa {

class DialogosEstacao;
struct MateriaPrimaConfirmacao;

// "Etiquetas Lidas": the traceability labels read for one multi-piece hook
// rack. It shows the rows the label reading keeps in the confirmation's raw
// material (qEtq) and counts them against the pieces announced; "&OK" is
// accepted only with every piece read, "&Cancela" gives the rack up (the
// next code frees the rows). A code typed in its manual field goes to the
// station's reader handler (lerCodigo, LerCodigoBarraAcumulado). Stays on
// top, without border icons; the station owns it.
class DESOSSA_PRODUCTION_EXPORT TF_PesagemDesossaLeituraEtiqueta : public QDialog
{
    Q_OBJECT
public:
    TF_PesagemDesossaLeituraEtiqueta(MateriaPrimaConfirmacao& materiaPrima,
                                     DialogosEstacao& dialogos, QWidget* parent = nullptr);

    int qtd_registros = 0; // pieces announced on the hook rack
    std::function<void(const QString&)> lerCodigo;

    // The grid and the three counters from the rows read.
    void AtualizaResumoEtiquetas();
    void B_OKClick();
    void B_CancelaClick();
    void cbCodBarManualClick(bool marcado);
    void edtCodBarManualExit();
    bool cancelada() const { return result() == QDialog::Rejected && m_fechou; }

    QLabel* lblGancheira = nullptr;
    QLabel* lblLidas = nullptr;
    QLabel* lblRestantes = nullptr;
    QTableWidget* grid = nullptr;
    QLineEdit* edtCodBarManual = nullptr;
    QCheckBox* cbCodBarManual = nullptr;

protected:
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    MateriaPrimaConfirmacao& m_mp;
    DialogosEstacao& m_dialogos;
    bool m_fechou = false;
    bool m_saindo = false;
};

} // namespace desossa
