#pragma once

#include "desossa_production_export.h"
#include "PesagemRetorno.h"
#include "TParametrizacaoPeriferico.h"
#include "TF_Global_Form5.h"

#include <functional>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QToolButton;

namespace desossa {

// "Pesagem Retorno de Matéria-Prima", opened from the weighing station for
// the panel's order: a thin screen over PesagemRetorno. The label of the box
// the material came from is read or typed ("<F6>Etiqueta:"), the returned
// net weight and pieces confirmed ("<F5> - &Confirma"), and the new box's
// label goes to the label worker on the station printer's port; the screen
// keeps answering while it prints. "Ctrl+F2-&E&storno" opens the reversal
// dialog, "F10-2ª Via" prints a second copy of the selected return after a
// release login and the reason.
//
// Devices: the terminal's scale (the station's parameters, through
// BalancaRetorno) gives the weight once a label has been read; without a
// scale the net weight is typed. A serial reader (PortaLeitorSerial) reads
// the label while "<F6>Etiqueta:" is unticked. F3 in the product or label
// field opens the search dialog.
class DESOSSA_PRODUCTION_EXPORT TF_PesagemDesossaRetorno : public TF_Global_Form5
{
    Q_OBJECT
public:
    TF_PesagemDesossaRetorno(const PesagemRetorno::Contexto& contexto, QString portaImpressora,
                             double tara,
                             const TParametrizacaoPeriferico& periferico = TParametrizacaoPeriferico(),
                             QWidget* parent = nullptr);
    ~TF_PesagemDesossaRetorno() override;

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
    void edtProdutoExit();           // the product check
    void btnProdutoClick();          // F3 in the product field
    void btnEtiquetaClick();         // F3 in the label field
    void chkManualClick();           // F6
    // A code from the serial reader.
    void ComDataPacketLeitorPacket(const QString& codigo);

    class BalancaRetorno& balanca() { return *m_balanca; }
    class PortaLeitorSerial& leitor() { return *m_leitor; }
    // The search dialog's choice (tests): the statement and its binds give
    // the chosen code, null when cancelled. By default TF_PesquisaGlobal5.
    std::function<QVariant(const PesagemRetorno::Pesquisa&, int campoPadrao)> pesquisar;

    QAction* btnAbrirPesagem = nullptr;
    QAction* btnEstorno = nullptr;
    QAction* btnSegundaViaGarrao = nullptr;
    QCheckBox* chkManual = nullptr;
    QCheckBox* chkPesagemAuto = nullptr;
    QToolButton* btnEtiqueta = nullptr;
    QToolButton* btnProduto = nullptr;
    QLabel* txtPesoBruto = nullptr;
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

    void done(int r) override;

protected:
    void traduzirTela() override;
    void showEvent(QShowEvent* e) override;

private:
    void avisar(const QString& texto, int tamanho);
    // `feito`: what the message line says once the label is out (empty:
    // nothing).
    void imprimir(const TEtiqueta& requisicao, const QString& feito = QString());
    void atualizarGrade();
    void mostrarPeso();
    void fecharDispositivos();
    QVariant abrirPesquisa(const PesagemRetorno::Pesquisa& p, int campoPadrao);

    PesagemRetorno m_retorno;
    QString m_porta;
    bool m_aberta = false;
    class BalancaRetorno* m_balanca = nullptr;
    class PortaLeitorSerial* m_leitor = nullptr;
    bool m_dispositivosAbertos = false;
    bool m_estorno = false;
    PesagemRetorno::Etiqueta m_etiqueta;
    QList<PesagemRetorno::Retorno> m_lista;
    int m_pendentes = 0;
    QList<QLabel*> m_rotulos;
};

} // namespace desossa
