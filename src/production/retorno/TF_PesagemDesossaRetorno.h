#pragma once

#include "desossa_production_export.h"
#include "PesagemRetorno.h"
#include "TF_Global_Form5.h"

#include <functional>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace desossa {

// "Pesagem Retorno de Matéria-Prima", opened from the weighing station for
// the panel's order: a thin screen over PesagemRetorno. The label of the box
// the material came from is read or typed ("<F6>Etiqueta:"), the returned
// net weight and pieces confirmed ("<F5> - &Confirma"), and the new box's
// label goes to the label worker on the station printer's port; the screen
// keeps answering while it prints. "Ctrl+F2-&E&storno" opens the reversal
// dialog, "F10-2ª Via" prints a second copy of the selected return after a
// release login and the reason.
class DESOSSA_PRODUCTION_EXPORT TF_PesagemDesossaRetorno : public TF_Global_Form5
{
    Q_OBJECT
public:
    TF_PesagemDesossaRetorno(const PesagemRetorno::Contexto& contexto, QString portaImpressora,
                             double tara, QWidget* parent = nullptr);

    // Operator messages (text, font size); mostrarMensagemPadrao by default.
    std::function<void(const QString&, int)> mensagem;
    // The release of a second copy: the user who may print it (empty: refused
    // or cancelled). By default the login TF_VerificaSenha and the user's
    // PERMITE_IMPRESSAO_2_VIA.
    std::function<QString()> liberarSegundaVia;
    // The reason of a second copy of a box (0: cancelled). By default the
    // dialog TF_Impressao2Via.
    std::function<double(double idLoteEntrada)> motivoSegundaVia;
    // The reversal dialog, open while it is shown (tests drive it).
    class TF_PesagemDesossaRetornoEstorno* F_PesagemDesossaRetornoEstorno = nullptr;
    // Labels requested and not finished yet.
    int etiquetasPendentes() const { return m_pendentes; }

    void btnAbrirPesagemClick();     // F1
    void edtManualIDExit();          // the label check
    void btnConfirmaClick();         // F5
    void btnEstornoClick();          // Ctrl+F2
    void btnSegundaViaGarraoClick(); // F10
    void atualizar();

    QAction* btnAbrirPesagem = nullptr;
    QAction* btnEstorno = nullptr;
    QAction* btnSegundaViaGarrao = nullptr;
    QCheckBox* chkManual = nullptr;
    QLineEdit* edtManualID = nullptr;
    QLineEdit* edtProduto = nullptr;
    QLabel* lblDescricaoProduto = nullptr;
    QLabel* txtDataProducao = nullptr;
    QLabel* txtDataValidade = nullptr;
    QLabel* txtPesoEtiqueta = nullptr;
    QSpinBox* edtPecas = nullptr;
    QDoubleSpinBox* edtTara = nullptr;
    QDoubleSpinBox* edtLiquido = nullptr;
    QPushButton* btnConfirma = nullptr;
    QLabel* lblMensagem = nullptr;
    QTableWidget* grdRetorno = nullptr;

protected:
    void traduzirTela() override;

private:
    void avisar(const QString& texto, int tamanho);
    void imprimir(const TEtiqueta& requisicao);

    PesagemRetorno m_retorno;
    QString m_porta;
    bool m_aberta = false;
    bool m_pesando = false;
    bool m_estorno = false;
    PesagemRetorno::Etiqueta m_etiqueta;
    QList<PesagemRetorno::Retorno> m_lista;
    int m_pendentes = 0;
    QList<QLabel*> m_rotulos;
};

} // namespace desossa
