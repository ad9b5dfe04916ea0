#pragma once

#include "ConfirmacaoPesagem.h"
#include "LeituraEtiqueta.h"
#include "desossa_production_export.h"
#include "DialogosEstacao.h"
#include "EstacaoPesagem.h"
#include "JanelasEstacao.h"
#include "MontagemEstacao.h"
#include "TCF_PesagemDesossaDetalhe.h"

#include <memory>
#include <QList>
#include <QPointer>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace desossa {

class EstadoDispositivos;
class FaixaDispositivos;
class TF_PesagemDesossaLeituraEtiqueta;

class PainelProdutoLote;
class PainelTaras;
class PainelUltimaEtiqueta;
class TF_ControleParadaProducao;
class TF_PesagemDesossa;
class TF_MensagensPesagemDesossa;
class TF_PesagemQuarteioImpressora;

// The weighing station "Detalhes Entrada Produção", opened maximised from the
// panel's "I&niciar" for the panel's order. A thin screen over the station's
// assembly (MontagemEstacao): it shows the station's state (TelaEstacao and
// the scale state) and hands every click and key to it; message boxes answer
// the station's questions (DialogosEstacao) and its windows (JanelasEstacao)
// are this screen's dialogs.
//
// Product and lot entry (PainelProdutoLote, in the header), the tare panels
// (PainelTaras, in Panel3) and the species look-ups (pnlDadosEspecie) work on
// the station's ProdutoTarasEstacao; their signals go to it.
class DESOSSA_PRODUCTION_EXPORT TF_PesagemDesossaDetalhe : public TCF_PesagemDesossaDetalhe,
                                                           public DialogosEstacao,
                                                           public JanelasEstacao
{
    Q_OBJECT
public:
    // `parada`: the panel's production stop control (none: no stops).
    explicit TF_PesagemDesossaDetalhe(const ContextoPainel& painel, QWidget* parent = nullptr,
                                      TF_ControleParadaProducao* parada = nullptr);
    ~TF_PesagemDesossaDetalhe() override;

    // The panel's factory: the station for the panel's current order.
    static void instalarNoPainel();
    static QDialog* criar(TF_PesagemDesossa* painel);

    EstacaoPesagem& estacao() { return *m_estacao; }
    ConfirmacaoPesagem& confirmacao() { return m_montagem->confirmacao(); }
    LeituraEtiqueta& leituraEtiqueta() { return m_montagem->leituraEtiqueta(); }
    // The station was brought into its working state (shown, devices up).
    bool pronta() const { return m_pronta; }
    // Copies the station's state onto the controls (done on every change).
    void atualizarTela();

    // Toolbar.
    QAction* B_ConfLeitor = nullptr;
    QAction* b_Impressora = nullptr;
    QAction* btnRetornarMateriaPrima = nullptr;
    QAction* B_CarregarGRF = nullptr;
    QAction* B_UltimaEtiqueta = nullptr; // the last label printed, on demand
    // Header.
    PainelProdutoLote* pnlProdutoLote = nullptr; // Edit3 / Edit4 with searches
    PainelTaras* painelTaras = nullptr;          // in Panel3
    // The printer dialog of "&Impressora" (created with the station).
    TF_PesagemQuarteioImpressora* F_PesagemQuarteioImpressora = nullptr;
    QComboBox* cmbOrdemProducao = nullptr;
    QLineEdit* txtOrdemProducao = nullptr;
    QLabel* lblTerminal = nullptr;
    QLineEdit* txtTerminal = nullptr;
    QGroupBox* cxRadioGroup1 = nullptr;
    QList<QRadioButton*> itensFormaEntrada;
    QPushButton* B_Confirma = nullptr;
    QToolButton* b_Liga = nullptr;
    QCheckBox* CheckBox1 = nullptr;        // "&Pesagem Automática"
    QCheckBox* ChkPesagemManual = nullptr; // "Pesagem Manual"
    // Weight panel.
    QFrame* Panel9 = nullptr;
    QLabel* Label8 = nullptr;  // gross
    QLabel* Label19 = nullptr; // tare
    QLabel* Label22 = nullptr; // net
    QLabel* lblAguardandoPesagem = nullptr;
    QLabel* lblEstavel = nullptr;      // stable mark
    QLabel* lblAvisoBalanca = nullptr; // scale being reconnected
    // Weighing panel.
    QFrame* pnlQtdManual = nullptr;
    QDoubleSpinBox* nEdtQtdManual = nullptr;
    QFrame* Panel_Etiqueta = nullptr;
    QLineEdit* Edit6 = nullptr;
    QPushButton* btnOp = nullptr;
    QCheckBox* CheckBox2 = nullptr; // "F12 - Manual "
    QFrame* Panel_Enderecamento = nullptr;
    QComboBox* DBLookupComboBox4 = nullptr;
    QLabel* lblBalanca = nullptr;
    QComboBox* cmbBalanca = nullptr;
    QFrame* pnlMensagem = nullptr;
    QLabel* lblMensagem = nullptr;
    // Totals.
    QLabel* Label28 = nullptr; // "Peso Confirmado!"
    QFrame* pnlTotais = nullptr;
    QLabel* lblUnidadeProduto = nullptr;
    QLabel* lblUnidadeProdutoRestante = nullptr;
    // Bottom toolbar.
    QToolButton* SpeedButton10 = nullptr; // F1
    QToolButton* SpeedButton11 = nullptr; // F10
    QList<QToolButton*> botoesInferiores;
    QFrame* pnlParar = nullptr;
    QToolButton* b_parar = nullptr;

    // DialogosEstacao: message boxes (object name "MensagemEstacao").
    void aviso(const QString& texto) override;
    void erro(const QString& texto) override;
    void informacao(const QString& texto) override;
    bool pergunta(const QString& texto) override;
    void mensagemOperador(const QString& texto, int tamanhoFonte) override;
    QString entradaTexto(const QString& titulo, const QString& rotulo) override;
    void avisoOperador(const AvisoOperador& aviso) override;
    // The weight release window (F_MensagensPesagemDesossa, the station's
    // own) and the release login.
    RespostaLiberacao janelaLiberacaoPeso(const QString& texto, int tamanhoFonte,
                                          bool comLiberacao) override;
    QString loginLiberacao() override;
    TF_MensagensPesagemDesossa* F_MensagensPesagemDesossa = nullptr;

    // JanelasEstacao: this screen's windows.
    bool aplicarEdicaoPendente() override;
    bool estornarEtiqueta() override;
    bool retornarMateriaPrima() override;
    QVariant pesquisarEtiquetaAgrupada(const PesquisaEtiquetaAgrupada& pesquisa) override;
    void mostrarEtiquetasLidas(int pecas, bool completa) override;
    bool etiquetasLidasCanceladas() override;

signals:
    // Shown and ready for input (the benchmark waits for it).
    void estacaoPronta();

public:
    // "Alt+F10-Et&iq.": the reversal dialog, then the reversal of the label
    // confirmed in it. The dialog while it is open (tests drive it).
    void btnEstornarEtiquetasClick();
    class TF_PesagemDesossaDetalheEstorno* F_PesagemDesossaDetalheEstorno = nullptr;
    // "&Retornar Matéria-Prima": the return weighing of the order; the
    // screen while it is open (tests drive it).
    void btnRetornarMateriaPrimaClick();
    class TF_PesagemDesossaRetorno* F_PesagemDesossaRetorno = nullptr;
    // "&Carregar GRF": the graphic packages of the order's layouts.
    void B_CarregarGRFClick();
    class TF_ImpressaoEtiquetaInternaGRF* F_ImpressaoEtiquetaInternaGRF = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void done(int resultado) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;
    bool teclaEnter(QWidget* foco) override;
    void traduzirTela() override;

private:
    void montarTela();
    void ligarPaineis();
    void b_ImpressoraClick();
    // Product, lot, species and tare panels drawn again from the station.
    void redesenharPaineis();
    void montarTotais(QWidget* pai);
    void montarBarraInferior(QWidget* pai);
    void traduzirEstacao();
    void atualizarHistorico();
    void atualizarTotais();
    void focarControle(EstacaoPesagem::Controle controle);
    int mostrarCaixa(int icone, const QString& texto, int botoes);
    bool janelaDeMensagem(QWidget* janela) const;
    bool leituraNaMensagem(QWidget* alvo, QKeyEvent* k);

    std::unique_ptr<ParadaEstacao> m_parada; // the panel's stop control, while it exists
    std::unique_ptr<MontagemEstacao> m_montagem;
    EstacaoPesagem* m_estacao = nullptr;          // m_montagem's station
    EstadoDispositivos* m_dispositivos = nullptr; // the status strip's states
    FaixaDispositivos* pnlDispositivos = nullptr; // scale, printer, database
    TF_PesagemDesossaLeituraEtiqueta* m_etiquetasLidas = nullptr; // "Etiquetas Lidas"
    QButtonGroup* m_grupoForma = nullptr;
    bool m_sincronizando = false;
    bool m_pronta = false;
    quint64 m_revisaoPesoDigitado = ~quint64(0); // the station's weight field shown
    // Keys of a code typed while a message window is up (leituraNaMensagem).
    QString m_leituraNaMensagem;
    QPointer<QWidget> m_janelaLeitura;
    // Totals labels: [row registered/remaining][column product/op/day][qty/unit/weight]
    QLabel* m_totais[2][3][3] = {};
    QLabel* m_titulosTotais[5] = {};
    QFrame* m_colunasTotais[3] = {};
    QLabel* m_lblOrdem = nullptr;
    QLabel* m_lblEnderecamento = nullptr;
    QLabel* m_lblEtiqueta = nullptr;
    QLabel* m_lblBruto = nullptr;
    QLabel* m_lblTara = nullptr;
    QLabel* m_lblLiquido = nullptr;
    QLabel* m_lblQtdManual = nullptr;
};

} // namespace desossa
