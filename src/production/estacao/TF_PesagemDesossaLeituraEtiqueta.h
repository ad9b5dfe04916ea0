#pragma once

#include "desossa_production_export.h"
#include "TFilter5.h"

#include <functional>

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
// station's reader handler (lerCodigo, LerCodigoBarraAcumulado) when the
// field is left (Enter moves on, as in every base form). A dialog of the
// base filter form: its toolbar "&OK" and "&Cancela" (Alt+O, Alt+C) first
// run the exit of the active control. Stays on top, without border icons;
// the station owns it.
class DESOSSA_PRODUCTION_EXPORT TF_PesagemDesossaLeituraEtiqueta : public TFilter5
{
    Q_OBJECT
public:
    TF_PesagemDesossaLeituraEtiqueta(MateriaPrimaConfirmacao& materiaPrima,
                                     DialogosEstacao& dialogos, QWidget* parent = nullptr);

    int qtd_registros = 0; // pieces announced on the hook rack
    // The station reads with a keyboard reader into the manual fields
    // ("F12 - Manual" ticked, form "Leitor" or "Leitor e Balança", reader
    // kind "L"): on showing, the dialog's manual box is ticked and locked, so
    // the reader types into its manual field.
    bool leitorTeclado = false;
    std::function<void(const QString&)> lerCodigo;

    // The grid and the three counters from the rows read.
    void AtualizaResumoEtiquetas();
    void cbCodBarManualClick(bool marcado);
    void edtCodBarManualExit();
    bool cancelada() const { return result() == QDialog::Rejected && m_fechou; }

    QLabel* lblGancheira = nullptr;
    QLabel* lblLidas = nullptr;
    QLabel* lblRestantes = nullptr;
    QTableWidget* grid = nullptr;
    QLineEdit* edtCodBarManual = nullptr;
    QCheckBox* cbCodBarManual = nullptr;

public slots:
    void B_OKClick() override;
    void B_CancelaClick() override;

protected:
    void traduzirTela() override;
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    MateriaPrimaConfirmacao& m_mp;
    DialogosEstacao& m_dialogos;
    QLabel* m_rotuloManual = nullptr;
    QLabel* m_rotuloGancheira = nullptr;
    QLabel* m_rotuloLidas = nullptr;
    QLabel* m_rotuloRestantes = nullptr;
    bool m_fechou = false;
    bool m_saindo = false;
};

} // namespace desossa
