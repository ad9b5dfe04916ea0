/*
 * Shows the weighing station on screen and carries the operator's input to it, while state and
 * decisions stay in the station object. The constructor creates the station, builds the widgets
 * and connects them, and the first showing opens the station. Clicks, keys and typed text go to
 * the station or straight into its state; its telaAlterada signal leads to atualizarTela, which
 * copies the state back into the widgets. The m_sincronizando flag keeps that copying from being
 * taken for operator input. The station also calls back into this window for messages and dialogs,
 * and it is closed whenever the window closes.
 */
#include "TF_PesagemDesossaDetalhe.h"
#include "TF_PesagemDesossaLeituraEtiqueta.h"

#include "ArquivosPortaImpressora.h"
#include "EstornoEtiqueta.h"
#include "TF_PesagemDesossaDetalheEstorno.h"
#include "TF_PesagemDesossaRetorno.h"
#include "TF_ImpressaoEtiquetaInternaGRF.h"
#include "EnvioGraficos.h"

#include "BalancaEstacao.h"
#include "BalancaTerminal.h"
#include "BaseDados.h"
#include "EstadoDispositivos.h"
#include "PublicacaoEstacao.h"
#include "FaixaDispositivos.h"
#include "EstadoPesagem.h"
#include "LeitorBalanca.h"
#include "LeitorCodigoBarras.h"
#include "PainelEspecie.h"
#include "PainelProdutoLote.h"
#include "PainelTaras.h"
#include "PainelUltimaEtiqueta.h"
#include "ProdutoTarasEstacao.h"
#include "RotinasLeituraBalanca.h"
#include "TF_ControleParadaProducao.h"
#include "TF_LoginLiberacaoPesagemDesossa.h"
#include "TF_Mensagem.h"
#include "TF_MensagensPesagemDesossa.h"
#include "TF_PesagemDesossa.h"
#include "TF_PesagemQuarteioImpressora.h"
#include "TF_PesquisaGlobal5.h"
#include "TotaisEstacao.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

const QString CorVerde = u"#008000"_s;
const QString CorVermelha = u"#FF0000"_s;

QFrame* painel(QWidget* pai, const QString& nome)
{
    auto* f = new QFrame(pai);
    f->setObjectName(nome);
    return f;
}

} // namespace

// Hands the panel a function that builds the window as a plain QDialog, so the panel can create a
// station through that pointer alone.
void TF_PesagemDesossaDetalhe::instalarNoPainel()
{
    TF_PesagemDesossa::setFabricaEstacao(&TF_PesagemDesossaDetalhe::criar);
}

namespace {

// The panel's stop control for as long as it exists.
class ParadaDoPainel : public ParadaEstacao
{
public:
    explicit ParadaDoPainel(TF_ControleParadaProducao* parada) : m_parada(parada) {}
    void setIdTabelaPCP(double id) override
    {
        if (m_parada)
            m_parada->setIdTabelaPCP(id);
    }
    void ativaParadaProducao() override
    {
        if (m_parada)
            m_parada->ativaParadaProducao();
    }

private:
    // QPointer turns null when the stop control is destroyed, so a later call from the station
    // does nothing instead of reaching a deleted widget.
    QPointer<TF_ControleParadaProducao> m_parada;
};

} // namespace

// The panel supplies the context and the stop control and becomes the parent of the new window, so
// the window is deleted with the panel at the latest.
QDialog* TF_PesagemDesossaDetalhe::criar(TF_PesagemDesossa* painelOrigem)
{
    return new TF_PesagemDesossaDetalhe(painelOrigem->contexto(), painelOrigem,
                                        painelOrigem->F_ControleParadaProducao());
}

TF_PesagemDesossaDetalhe::TF_PesagemDesossaDetalhe(const ContextoPainel& contexto, QWidget* parent,
                                                   TF_ControleParadaProducao* parada)
    : TCF_PesagemDesossaDetalhe(parent)
{
    setObjectName(u"F_PesagemDesossaDetalhe"_s);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    // The stop control is optional: without one m_parada stays empty and the station is assembled
    // with a null pointer. The wrapper is made before MontagemEstacao because only its raw pointer
    // is passed on, with ownership staying here.
    if (parada)
        m_parada = std::make_unique<ParadaDoPainel>(parada);
    m_montagem = std::make_unique<MontagemEstacao>(contexto, *this, this, m_parada.get());
    m_estacao = &m_montagem->estacao();
    // The status strip: the label port is the one the confirmation prints on.
    m_dispositivos = new EstadoDispositivos(
        m_estacao->estado(),
        [this] { return m_estacao->estado().portaImpressora; },
        BaseDados::Principal, this);
    // The terminal's row of the room live (the supervisor's page).
    publicarEstacao(*m_estacao, *m_dispositivos, BaseDados::Principal, this);
    // A session the strip found lost and opened again is told once on the
    // message line (no box: it comes between two actions, not from one).
    connect(m_dispositivos, &EstadoDispositivos::bancoRestabelecido, this, [this] {
        TelaEstacao& t = m_estacao->estado().tela;
        t.mensagem = EstadoDispositivos::textoBancoRestabelecido();
        t.mensagemVisivel = true;
        atualizarTela();
    });
    // The pane of the last label, while open, follows the weighings: the
    // success sound plays once a weighing is recorded (after its commit).
    connect(m_estacao, &EstacaoPesagem::somTocado, this, [this](int tipo) {
        auto* painel = findChild<PainelUltimaEtiqueta*>(u"PainelUltimaEtiqueta"_s);
        if (tipo == 0 && painel && painel->isVisible())
            painel->atualizar();
    });
    // The order matters. montarTela creates the widgets, ligarPaineis connects them to the
    // station's objects and traduzirEstacao writes their texts. telaAlterada is connected only
    // after that, because atualizarTela touches nearly every widget and would meet null pointers
    // earlier.
    montarTela();
    ligarPaineis();
    traduzirEstacao();
    connect(m_estacao, &EstacaoPesagem::telaAlterada, this,
            &TF_PesagemDesossaDetalhe::atualizarTela);
    connect(m_estacao, &EstacaoPesagem::focar, this, &TF_PesagemDesossaDetalhe::focarControle);
}

TF_PesagemDesossaDetalhe::~TF_PesagemDesossaDetalhe()
{
    // The connections are cut before closing, so that a signal emitted by fechar() cannot run
    // atualizarTela or focarControle on a window already being destroyed.
    m_estacao->disconnect(this);
    m_estacao->fechar();
}

// Runs the label reversal from start to end: it frees the reader, lets the dialog find the label,
// reverses a confirmed one, then reports the result and refreshes the grids. A hook rack is
// already reversed when the dialog returns, while a confirmed label is reversed here. Both ways
// meet in the flag estornada.
void TF_PesagemDesossaDetalhe::btnEstornarEtiquetasClick()
{
    EstacaoPesagem& s = *m_estacao;
    EstadoEstacao& e = s.estado();
    const bool serial = s.pesagem().parametroPeriferico.TipoLeitor == u"S"_s;
    s.leitor().fecharPorta();
    // Declared before the dialog, so it runs after the dialog and its own reader are gone, since
    // locals are destroyed in reverse order. The port is then free to be opened again. A reader
    // that is not serial ("S") has no port to take back.
    const auto reabrir = qScopeGuard([&s, serial] {
        if (serial)
            s.leitor().abrirPorta();
    });
    EstornoEtiqueta estorno(e.idOrdemEstacao(), e.painel.linha.codigoEmpresa,
                            e.versaoControleEstoque);
    TF_PesagemDesossaDetalheEstorno dialogo(estorno, *this, serial, this);
    dialogo.leitor().setParametros(s.pesagem().parametroPeriferico);
    dialogo.somErro = [&s] { s.TocarSom(1); };
    // The dialog lives on the stack, so the member points to it only while it is open. The guard
    // below clears the pointer before the dialog is destroyed, on whatever path the method is
    // left.
    F_PesagemDesossaDetalheEstorno = &dialogo;
    const auto esquecer = qScopeGuard([this] { F_PesagemDesossaDetalheEstorno = nullptr; });
    dialogo.exec();
    bool estornada = dialogo.gancheiraEstornada();
    if (dialogo.ConfimadoEstorno()) {
        // The label is compared against its current state at this moment, so the reversal can
        // still be turned down after the operator confirmed it. Only the result Estornada counts;
        // with another result the operator is warned and neither the success message nor the
        // product check follows.
        estornada = estorno.estornar(dialogo.etiqueta()) == EstornoEtiqueta::Resultado::Estornada;
        if (!estornada)
            aviso(tr("A etiqueta foi alterada em outro terminal. Nada foi estornado."));
    }
    if (estornada) {
        // Said on the message line: a window could swallow the next scan.
        const QString codigo = dialogo.etiqueta().CodigoBarras.isEmpty()
                                   ? dialogo.etiqueta().numeroCaixa
                                   : dialogo.etiqueta().CodigoBarras;
        e.tela.mensagem = codigo.isEmpty() ? tr("Etiqueta estornada.")
                                           : tr("Etiqueta %1 estornada.").arg(codigo);
        e.tela.mensagemVisivel = true;
        // A product quartered automatically (of the box, or of the hook
        // rack) comes back into the product field, checked as if typed.
        const QString produto =
            estorno.produtoQuarteioAutomatico(dialogo.etiqueta().codigoProduto);
        if (!produto.isEmpty()) {
            e.codigoProduto = produto;
            s.produto().Edit3Exit();
        }
    }
    // Refreshed after a confirmed reversal that was turned down as well: the label was then
    // changed at another terminal, so the rows shown here may be out of date.
    if (dialogo.ConfimadoEstorno() || dialogo.gancheiraEstornada())
        s.AtualizaGrids();
    atualizarTela();
}

void TF_PesagemDesossaDetalhe::B_CarregarGRFClick()
{
    EstadoEstacao& e = m_estacao->estado();
    EnvioGraficos envio;
    envio.carregarLayouts(e.FpLayout, e.idOrdemEstacao(), e.painel.linha.idLayoutEtqEntradaDesossa);
    // Without a chosen port the window starts with LPT1. The station's own portaImpressora is left
    // empty, so this default holds for this window only.
    const QString porta = e.portaImpressora.isEmpty() ? u"LPT1"_s : e.portaImpressora;
    TF_ImpressaoEtiquetaInternaGRF tela(envio, porta, e.nomeTerminal, this);
    F_ImpressaoEtiquetaInternaGRF = &tela;
    const auto esquecer = qScopeGuard([this] { F_ImpressaoEtiquetaInternaGRF = nullptr; });
    tela.exec();
}

// Collects order, planning table, line, company and terminal from the station's state, lends the
// devices to the return window and takes them back. The result of exec() is not examined: the
// grids and the screen are refreshed however the window was closed.
void TF_PesagemDesossaDetalhe::btnRetornarMateriaPrimaClick()
{
    EstacaoPesagem& s = *m_estacao;
    EstadoEstacao& e = s.estado();
    PesagemRetorno::Contexto c;
    c.idOrdemProducao = e.idOrdemEstacao();
    c.idTabelaPcp = e.idTabelaEstacao();
    c.idLinhaProducao = e.painel.linha.idLinhaProducao;
    c.codigoEmpresa = e.painel.linha.codigoEmpresa;
    c.nomeTerminal = e.nomeTerminal;
    const QString porta = e.portaImpressora.isEmpty() ? u"LPT1"_s : e.portaImpressora;
    // The return screen reads the same scale and reader: the station lets
    // go of them while it is open and takes them back afterwards.
    EstadoPesagem& l = s.pesagem();
    // Asked before fechar(), because afterwards the terminal would no longer report that it had
    // been open.
    const bool balancaAberta = s.balanca().terminal().aberta();
    s.balanca().terminal().fechar();
    const bool leitorSerial = l.parametroPeriferico.TipoLeitor == u"S"_s;
    s.leitor().fecharPorta();
    // Declared ahead of the return window, so the devices are taken back only after that window is
    // destroyed. Each one returns to its former condition: with the scale closed and a serial
    // reader in use, only the reader port is opened again.
    const auto retomar = qScopeGuard([&s, balancaAberta, leitorSerial] {
        if (balancaAberta)
            s.balanca().conectar(true);
        if (leitorSerial)
            s.leitor().abrirPorta();
    });
    TF_PesagemDesossaRetorno tela(c, porta, l.taraTotal(), l.parametroPeriferico, this);
    F_PesagemDesossaRetorno = &tela;
    const auto esquecer = qScopeGuard([this] { F_PesagemDesossaRetorno = nullptr; });
    tela.exec();
    s.AtualizaGrids();
    atualizarTela();
}

// ---------------------------------------------------------------------------
// The station's windows
// ---------------------------------------------------------------------------

bool TF_PesagemDesossaDetalhe::aplicarEdicaoPendente()
{
    return painelTaras->aplicarEdicaoPendente();
}

// The result is true even when the operator leaves the dialog without reversing anything, so a
// caller must not read it as a successful reversal. The same holds for retornarMateriaPrima.
bool TF_PesagemDesossaDetalhe::estornarEtiqueta()
{
    btnEstornarEtiquetasClick();
    return true;
}

bool TF_PesagemDesossaDetalhe::retornarMateriaPrima()
{
    btnRetornarMateriaPrimaClick();
    return true;
}

QVariant TF_PesagemDesossaDetalhe::pesquisarEtiquetaAgrupada(const PesquisaEtiquetaAgrupada& p)
{
    TF_PesquisaGlobal5 pesquisa(this);
    // "Etiqueta", word search on "OP/RP".
    return pesquisa.Open(p.sql, 4, {}, pgWordSearch, 1, 1, p.binds);
}

// Keeps one window for the whole group of labels being read. It is created at the first call,
// updated with the number of pieces at each further call, and only hidden when the group is
// complete, so the next group uses the same object. It opens with show() and not exec(), so the
// station goes on receiving codes.
void TF_PesagemDesossaDetalhe::mostrarEtiquetasLidas(int pecas, bool completa)
{
    if (!m_etiquetasLidas) {
        m_etiquetasLidas = new TF_PesagemDesossaLeituraEtiqueta(
            m_montagem->leituraEtiqueta().materiaPrima(), *this, this);
        // A code entered in this window goes through the station's accumulated reading, so it
        // takes the same path as one the reader delivers for the group.
        m_etiquetasLidas->lerCodigo = [this](const QString& codigo) {
            m_estacao->leitor().LerCodigoBarraAcumulado(codigo);
        };
    }
    m_etiquetasLidas->qtd_registros = pecas;
    m_etiquetasLidas->leitorTeclado = m_montagem->leituraEtiqueta().leitorTecladoManual();
    m_etiquetasLidas->AtualizaResumoEtiquetas();
    if (completa)
        m_etiquetasLidas->hide();
    else if (!m_etiquetasLidas->isVisible())
        m_etiquetasLidas->show();
}

bool TF_PesagemDesossaDetalhe::etiquetasLidasCanceladas()
{
    if (!m_etiquetasLidas || !m_etiquetasLidas->cancelada())
        return false;
    // deleteLater() leaves the window alive until control returns to the event loop, in case this
    // is reached from one of its own handlers. The pointer is cleared at once, so a second call
    // returns false and the next mostrarEtiquetasLidas starts with a new window.
    m_etiquetasLidas->deleteLater();
    m_etiquetasLidas = nullptr;
    return true;
}

// ---------------------------------------------------------------------------
// Layout (usable at 1366×768)
// ---------------------------------------------------------------------------

void TF_PesagemDesossaDetalhe::montarTela()
{
    B_ConfLeitor = adicionarBotao(u"B_ConfLeitor"_s);
    b_Impressora = adicionarBotao(u"b_Impressora"_s);
    btnRetornarMateriaPrima = adicionarBotao(u"btnRetornarMateriaPrima"_s);
    B_CarregarGRF = adicionarBotao(u"B_CarregarGRF"_s);
    B_UltimaEtiqueta = adicionarBotao(u"B_UltimaEtiqueta"_s);
    QToolBar* barra = this->barra();
    // The bar is emptied and filled again to fix the order, with B_Sair first and the station's
    // actions after a separator. An action that is not added back here does not appear on the bar.
    barra->clear();
    barra->addAction(B_Sair);
    barra->addSeparator();
    for (QAction* a :
         {B_ConfLeitor, b_Impressora, btnRetornarMateriaPrima, B_CarregarGRF, B_UltimaEtiqueta})
        barra->addAction(a);
    // A tool bar makes the button of an action when the action is added, so the names can be given
    // only after the bar is filled. The name B_Sair is needed later: atualizarTela looks for it
    // when it disables everything else.
    for (QAction* a : {B_Sair, B_ConfLeitor, b_Impressora, btnRetornarMateriaPrima, B_CarregarGRF,
                       B_UltimaEtiqueta})
        if (QWidget* w = widgetDoBotao(a))
            w->setObjectName(a->objectName());
    connect(B_ConfLeitor, &QAction::triggered, this,
            [this] { m_estacao->leitor().B_ConfLeitorClick(this); });
    F_PesagemQuarteioImpressora = new TF_PesagemQuarteioImpressora(this);
    connect(b_Impressora, &QAction::triggered, this, &TF_PesagemDesossaDetalhe::b_ImpressoraClick);
    connect(B_UltimaEtiqueta, &QAction::triggered, this, [this] {
        // The pane is found by its object name instead of being kept in a member. The first press
        // creates it as a child of this window and later presses bring the same one forward with
        // fresh contents. The handler of the recording sound in the constructor looks for the same
        // name.
        auto* painel = findChild<PainelUltimaEtiqueta*>(u"PainelUltimaEtiqueta"_s);
        if (!painel)
            painel = new PainelUltimaEtiqueta(m_estacao->estado().nomeTerminal, u"Data_Base"_s, this);
        painel->atualizar();
        painel->show();
        painel->raise();
    });
    connect(btnRetornarMateriaPrima, &QAction::triggered, this,
            &TF_PesagemDesossaDetalhe::btnRetornarMateriaPrimaClick);
    connect(B_CarregarGRF, &QAction::triggered, this, &TF_PesagemDesossaDetalhe::B_CarregarGRFClick);

    // --- Header -------------------------------------------------------------
    auto* cabecalho = new QGridLayout;
    cabecalho->setHorizontalSpacing(8);
    cabecalho->setVerticalSpacing(2);
    pnlProdutoLote = new PainelProdutoLote(this);
    painelTaras = new PainelTaras(Panel3);
    layoutPanel3->addWidget(painelTaras);

    m_lblOrdem = new QLabel(this);
    cmbOrdemProducao = new QComboBox(this);
    cmbOrdemProducao->setObjectName(u"cmbOrdemProducao"_s);
    cmbOrdemProducao->setMinimumWidth(300);
    cmbOrdemProducao->view()->setMinimumWidth(500);
    txtOrdemProducao = new QLineEdit(this);
    txtOrdemProducao->setObjectName(u"txtOrdemProducao"_s);
    txtOrdemProducao->setReadOnly(true);
    txtOrdemProducao->setMaximumWidth(70);
    lblTerminal = new QLabel(this);
    txtTerminal = new QLineEdit(this);
    txtTerminal->setObjectName(u"txtTerminal"_s);
    txtTerminal->setReadOnly(true);
    txtTerminal->setMaximumWidth(150);
    // The activated signal comes from a choice by the operator and not from setCurrentIndex, so
    // selecting the order during a redraw does not count as choosing it.
    connect(cmbOrdemProducao, &QComboBox::activated, this, [this](int i) {
        if (!m_sincronizando)
            m_estacao->cmbOrdemProducaoClick(i);
    });

    cxRadioGroup1 = new QGroupBox(this);
    cxRadioGroup1->setObjectName(u"cxRadioGroup1"_s);
    auto* formas = new QHBoxLayout(cxRadioGroup1);
    formas->setContentsMargins(6, 2, 6, 2);
    m_grupoForma = new QButtonGroup(this);
    // The button id is the value of TelaEstacao::formaEntrada and also the index in
    // itensFormaEntrada: 0 scale, 1 manual, 2 reader, 3 reader and scale. The texts in
    // traduzirEstacao follow this order, so a new item must be added consistently in all these
    // places.
    for (int i = 0; i < 4; ++i) {
        auto* r = new QRadioButton(cxRadioGroup1);
        r->setObjectName(u"cxRadioGroup1Item%1"_s.arg(i));
        formas->addWidget(r);
        m_grupoForma->addButton(r, i);
        itensFormaEntrada << r;
    }
    // The radio button has already moved when the station hears of the click. The redraw
    // afterwards sets it from formaEntrada, so if the station keeps another entry form the
    // selection goes back to that one.
    connect(m_grupoForma, &QButtonGroup::idClicked, this, [this](int i) {
        if (!m_sincronizando)
            m_estacao->escolherFormaEntrada(i);
        atualizarTela();
    });

    B_Confirma = new QPushButton(this);
    B_Confirma->setObjectName(u"B_Confirma"_s);
    B_Confirma->setMinimumHeight(40);
    // Without a focus policy the button leaves the focus in the field being edited, so pressing it
    // does not trigger that field's editingFinished. This is why the handler below reads the
    // weight from Edit2 itself instead of relying on the value last handed to the station.
    B_Confirma->setFocusPolicy(Qt::NoFocus);
    // The weight confirmed is the one the weight field shows at the press.
    connect(B_Confirma, &QPushButton::clicked, this,
            [this] { m_estacao->B_ConfirmaClick(Edit2->text()); });
    b_Liga = new QToolButton(this);
    b_Liga->setObjectName(u"b_Liga"_s);
    b_Liga->setCheckable(true);
    b_Liga->setFocusPolicy(Qt::NoFocus);
    // The button toggles itself before this runs, and ligado is its new position. The next redraw
    // sets it again from balancaLigada, so what stays visible is the station's view of the scale
    // and not merely the last press.
    connect(b_Liga, &QToolButton::clicked, this, [this](bool ligado) {
        if (m_sincronizando)
            return;
        if (ligado)
            m_estacao->balanca().ligar();
        else
            m_estacao->balanca().desligar();
    });
    CheckBox1 = new QCheckBox(this);
    CheckBox1->setObjectName(u"CheckBox1"_s);
    CheckBox1->setChecked(true);
    connect(CheckBox1, &QCheckBox::clicked, this,
            [this](bool m) { m_estacao->pesagem().pesagemAutomatica = m; });
    ChkPesagemManual = new QCheckBox(this);
    ChkPesagemManual->setObjectName(u"ChkPesagemManual"_s);
    ChkPesagemManual->hide();
    connect(ChkPesagemManual, &QCheckBox::clicked, m_estacao,
            &EstacaoPesagem::ChkPesagemManualClick);

    cabecalho->addWidget(pnlProdutoLote, 0, 0, 1, 2);
    cabecalho->addWidget(m_lblOrdem, 0, 2);
    cabecalho->addWidget(cmbOrdemProducao, 0, 3);
    cabecalho->addWidget(txtOrdemProducao, 0, 4);
    cabecalho->addWidget(lblTerminal, 0, 5);
    cabecalho->addWidget(txtTerminal, 0, 6);
    cabecalho->addWidget(cxRadioGroup1, 1, 0, 1, 4);
    auto* confirma = new QHBoxLayout;
    confirma->addWidget(B_Confirma);
    confirma->addWidget(b_Liga);
    cabecalho->addLayout(confirma, 1, 4, 1, 2);
    auto* caixas = new QVBoxLayout;
    caixas->addWidget(CheckBox1);
    caixas->addWidget(ChkPesagemManual);
    cabecalho->addLayout(caixas, 1, 6);
    // The empty last column takes the spare width, which keeps the header controls together on the
    // left when the window is maximised.
    cabecalho->setColumnStretch(7, 1);

    // --- Weight panel and tare panels --------------------------------------
    Panel9 = painel(this, u"Panel9"_s);
    Panel9->setFrameShape(QFrame::StyledPanel);
    auto* pesos = new QGridLayout(Panel9);
    pesos->setContentsMargins(6, 2, 6, 2);
    auto rotuloPeso = [this](const QString& nome) {
        auto* l = new QLabel(Panel9);
        l->setObjectName(nome);
        QFont f = l->font();
        f.setPointSize(26);
        f.setBold(true);
        l->setFont(f);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(170);
        return l;
    };
    m_lblBruto = new QLabel(Panel9);
    m_lblTara = new QLabel(Panel9);
    m_lblLiquido = new QLabel(Panel9);
    Label8 = rotuloPeso(u"Label8"_s);
    Label19 = rotuloPeso(u"Label19"_s);
    Label22 = rotuloPeso(u"Label22"_s);
    // The background must be filled for the palette colour to show: atualizarTela paints
    // corLiquido through the Window role of this label.
    Label22->setAutoFillBackground(true);
    lblEstavel = new QLabel(Panel9);
    lblEstavel->setObjectName(u"lblEstavel"_s);
    lblEstavel->setMinimumWidth(90);
    lblAguardandoPesagem = new QLabel(Panel9);
    lblAguardandoPesagem->setObjectName(u"lblAguardandoPesagem"_s);
    lblAguardandoPesagem->hide();
    lblAvisoBalanca = new QLabel(Panel9);
    lblAvisoBalanca->setObjectName(u"lblAvisoBalanca"_s);
    lblAvisoBalanca->setStyleSheet(
        u"color: white; background: #C00000; font-weight: bold; padding: 2px;"_s);
    lblAvisoBalanca->hide();
    pesos->addWidget(m_lblBruto, 0, 0);
    pesos->addWidget(m_lblTara, 0, 1);
    pesos->addWidget(m_lblLiquido, 0, 2);
    pesos->addWidget(Label8, 1, 0);
    pesos->addWidget(Label19, 1, 1);
    pesos->addWidget(Label22, 1, 2);
    pesos->addWidget(lblEstavel, 1, 3);
    pesos->addWidget(lblAguardandoPesagem, 2, 0, 1, 2);
    pesos->addWidget(lblAvisoBalanca, 2, 2, 1, 2);
    auto* linhaPesos = new QHBoxLayout;
    linhaPesos->addWidget(Panel9, 3);
    linhaPesos->addWidget(Panel3, 2);

    // --- Species, number, weight, manual quantity ----------------------------
    auto* linhaPesagem = new QHBoxLayout;
    linhaPesagem->addWidget(pnlDadosEspecie);
    auto* numero = new QVBoxLayout;
    // The base class keeps both labels private, so they are reached by the names that its
    // constructor has already given them through traduzirBase.
    numero->addWidget(findChild<QLabel*>(u"lblNumero"_s));
    numero->addWidget(Edit1);
    auto* peso = new QVBoxLayout;
    peso->addWidget(findChild<QLabel*>(u"lblPeso"_s));
    peso->addWidget(Edit2);
    linhaPesagem->addLayout(numero);
    linhaPesagem->addLayout(peso);
    // editingFinished comes with Enter or when the field loses the focus. A read-only field holds
    // a weight the station put there, which must not be handed back to it as if it had been typed.
    connect(Edit2, &QLineEdit::editingFinished, this, [this] {
        if (!m_sincronizando && !Edit2->isReadOnly())
            m_estacao->Edit2Exit(Edit2->text());
    });
    pnlQtdManual = painel(this, u"pnlQtdManual"_s);
    auto* qtd = new QVBoxLayout(pnlQtdManual);
    qtd->setContentsMargins(0, 0, 0, 0);
    m_lblQtdManual = new QLabel(pnlQtdManual);
    nEdtQtdManual = new QDoubleSpinBox(pnlQtdManual);
    nEdtQtdManual->setObjectName(u"nEdtQtdManual"_s);
    connect(nEdtQtdManual, &QDoubleSpinBox::valueChanged, this, [this](double v) {
        if (!m_sincronizando)
            m_estacao->estado().tela.quantidadeManual = v;
    });
    nEdtQtdManual->setDecimals(0);
    nEdtQtdManual->setRange(0, 99999);
    qtd->addWidget(m_lblQtdManual);
    qtd->addWidget(nEdtQtdManual);
    pnlQtdManual->hide();
    linhaPesagem->addWidget(pnlQtdManual);

    // Label panel.
    Panel_Etiqueta = painel(this, u"Panel_Etiqueta"_s);
    auto* etiqueta = new QHBoxLayout(Panel_Etiqueta);
    etiqueta->setContentsMargins(0, 0, 0, 0);
    m_lblEtiqueta = new QLabel(Panel_Etiqueta);
    Edit6 = new QLineEdit(Panel_Etiqueta);
    Edit6->setObjectName(u"Edit6"_s);
    Edit6->setMinimumWidth(260);
    Edit6->setEnabled(false);
    // textEdited reports typing only, so the setText below does not call this handler again.
    // Typing "ab1" shows "AB1", and the same capitals go into textoEtiqueta. State and field must
    // agree, otherwise the next redraw would replace what the operator typed.
    connect(Edit6, &QLineEdit::textEdited, this, [this](const QString& t) {
        const QString maiusculas = t.toUpper();
        if (maiusculas != t)
            Edit6->setText(maiusculas);
        m_estacao->estado().tela.textoEtiqueta = maiusculas;
    });
    btnOp = new QPushButton(Panel_Etiqueta);
    btnOp->setObjectName(u"btnOp"_s);
    btnOp->hide();
    connect(btnOp, &QPushButton::clicked, this, [this] { m_montagem->leituraEtiqueta().btnOpClick(); });
    CheckBox2 = new QCheckBox(Panel_Etiqueta);
    CheckBox2->setObjectName(u"CheckBox2"_s);
    // The station is told first, since it decides whether the label field is enabled and
    // focarControle passes over a disabled one. Clearing the box leaves the focus where it is.
    connect(CheckBox2, &QCheckBox::clicked, this, [this](bool m) {
        m_estacao->CheckBox2Click(m);
        if (m)
            focarControle(EstacaoPesagem::Controle::Etiqueta);
    });
    etiqueta->addWidget(m_lblEtiqueta);
    etiqueta->addWidget(Edit6);
    etiqueta->addWidget(btnOp);
    etiqueta->addWidget(CheckBox2);
    Panel_Etiqueta->hide();
    linhaPesagem->addWidget(Panel_Etiqueta);

    Panel_Enderecamento = painel(this, u"Panel_Enderecamento"_s);
    auto* enderecamento = new QVBoxLayout(Panel_Enderecamento);
    enderecamento->setContentsMargins(0, 0, 0, 0);
    m_lblEnderecamento = new QLabel(Panel_Enderecamento);
    DBLookupComboBox4 = new QComboBox(Panel_Enderecamento);
    DBLookupComboBox4->setObjectName(u"DBLookupComboBox4"_s);
    // Unlike activated, currentIndexChanged also fires when code changes the list. During a refill
    // in atualizarTela, clear() reports -1 and the first addItem reports 0. Without the flag these
    // would overwrite enderecamentoEscolhido before the redraw uses it to select the entry.
    connect(DBLookupComboBox4, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_sincronizando)
            m_estacao->estado().tela.enderecamentoEscolhido = i;
    });
    DBLookupComboBox4->setMinimumWidth(200);
    enderecamento->addWidget(m_lblEnderecamento);
    enderecamento->addWidget(DBLookupComboBox4);
    linhaPesagem->addWidget(Panel_Enderecamento);

    auto* escolha = new QVBoxLayout;
    lblBalanca = new QLabel(this);
    cmbBalanca = new QComboBox(this);
    cmbBalanca->setObjectName(u"cmbBalanca"_s);
    cmbBalanca->setMinimumWidth(200);
    escolha->addWidget(lblBalanca);
    escolha->addWidget(cmbBalanca);
    linhaPesagem->addLayout(escolha);
    linhaPesagem->addStretch();
    connect(cmbBalanca, &QComboBox::activated, this, [this](int i) {
        if (!m_sincronizando)
            m_estacao->cmbBalancaClick(i);
    });

    // Message strip.
    pnlMensagem = painel(this, u"pnlMensagem"_s);
    auto* mensagem = new QHBoxLayout(pnlMensagem);
    mensagem->setContentsMargins(4, 0, 4, 0);
    lblMensagem = new QLabel(pnlMensagem);
    lblMensagem->setObjectName(u"lblMensagem"_s);
    lblMensagem->setStyleSheet(u"font-weight: bold; color: #000080;"_s);
    mensagem->addWidget(lblMensagem);
    pnlMensagem->hide();

    // Bottom.
    auto* rodape = new QWidget(this);
    montarTotais(rodape);
    auto* barraInferior = new QWidget(this);
    montarBarraInferior(barraInferior);

    areaTela()->setSpacing(3);
    areaTela()->addLayout(cabecalho);
    areaTela()->addLayout(linhaPesos);
    areaTela()->addLayout(linhaPesagem);
    // The history grid is the one item with a stretch factor, so it takes the height the other
    // rows leave and shrinks first on a low screen.
    areaTela()->addWidget(DBGrid1, 1);
    areaTela()->addWidget(pnlMensagem);
    areaTela()->addWidget(rodape);
    areaTela()->addWidget(barraInferior);
    pnlDispositivos = new FaixaDispositivos(*m_dispositivos, this);
    areaTela()->addWidget(pnlDispositivos);
    // The zero timer puts off the first device check until the event loop runs, when the
    // constructor has finished. With m_dispositivos as the context object, the call is dropped if
    // that object is destroyed first.
    QTimer::singleShot(0, m_dispositivos, [this] { m_dispositivos->iniciar(); });
}

void TF_PesagemDesossaDetalhe::montarTotais(QWidget* pai)
{
    auto* l = new QHBoxLayout(pai);
    l->setContentsMargins(0, 0, 0, 0);
    Label28 = new QLabel(pai);
    Label28->setObjectName(u"Label28"_s);
    QFont f = Label28->font();
    f.setPointSize(16);
    f.setBold(true);
    Label28->setFont(f);
    Label28->setStyleSheet(u"color: #008000;"_s);
    Label28->hide();
    l->addWidget(Label28);
    l->addStretch();

    pnlTotais = painel(pai, u"pnlTotais"_s);
    auto* g = new QGridLayout(pnlTotais);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(0);
    // Titles 0 and 1 name the rows (registered, remaining) and titles 2 to 4 the columns (product,
    // order, day). That is why the column loop further down uses index 2 + c.
    for (int i = 0; i < 5; ++i) {
        m_titulosTotais[i] = new QLabel(pnlTotais);
        QFont n = m_titulosTotais[i]->font();
        n.setBold(true);
        m_titulosTotais[i]->setFont(n);
    }
    g->addWidget(m_titulosTotais[0], 1, 0); // "Registrado"
    g->addWidget(m_titulosTotais[1], 2, 0); // "Restante"
    static const char* nomes[3] = {"Produto", "Op", "Dia"};
    for (int c = 0; c < 3; ++c) {
        m_colunasTotais[c] = painel(pnlTotais, u"pnlTotal%1"_s.arg(QString::fromLatin1(nomes[c])));
        auto* col = new QGridLayout(m_colunasTotais[c]);
        col->setContentsMargins(4, 0, 4, 0);
        col->setVerticalSpacing(0);
        col->addWidget(m_titulosTotais[2 + c], 0, 0, 1, 4, Qt::AlignCenter);
        // m_totais is indexed by row, column and cell: r is 0 for registered and 1 for remaining,
        // c is 0 product, 1 order, 2 day, and k is 0 quantity, 1 unit, 2 weight. The object name
        // repeats the indexes, so the remaining weight of the order is "lblTotalOp12".
        // atualizarTotais fills the cells by the same scheme.
        for (int r = 0; r < 2; ++r) {
            for (int k = 0; k < 3; ++k) {
                auto* v = new QLabel(m_colunasTotais[c]);
                v->setObjectName(
                    u"lblTotal%1%2%3"_s.arg(QString::fromLatin1(nomes[c])).arg(r).arg(k));
                v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                m_totais[r][c][k] = v;
                col->addWidget(v, r + 1, k);
            }
            auto* kg = new QLabel(u"KG"_s, m_colunasTotais[c]);
            // Only the product column keeps pointers to its weight units, because atualizarTotais
            // replaces them with unidadeProduto. The units of the order and day columns stay "KG".
            if (c == 0) {
                kg->setObjectName(r == 0 ? u"lblUnidadeProduto"_s : u"lblUnidadeProdutoRestante"_s);
                (r == 0 ? lblUnidadeProduto : lblUnidadeProdutoRestante) = kg;
            }
            col->addWidget(kg, r + 1, 3);
        }
        // Each column frame spans three grid rows: its title lies in row 0 and its figures in rows
        // 1 and 2, beside the row titles placed above.
        g->addWidget(m_colunasTotais[c], 0, 1 + c, 3, 1);
    }
    l->addWidget(pnlTotais);
}

void TF_PesagemDesossaDetalhe::montarBarraInferior(QWidget* pai)
{
    auto* l = new QHBoxLayout(pai);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    using A = AtalhosEstacao::Acao;
    // The position in this table is used elsewhere: 0 is SpeedButton10, 8 is SpeedButton11, and 10
    // is the lot button that atualizarTela enables. traduzirEstacao assigns its texts by the same
    // positions. A button inserted in the middle therefore shifts all of these and needs the other
    // places changed along with it.
    static const std::pair<const char*, A> botoes[] = {
        {"SpeedButton10", A::Abrir},    {"SpeedButton2", A::Produto},
        {"SpeedButton3", A::Especie},   {"SpeedButton4", A::Tipificacao},
        {"SpeedButton6", A::Qualidade}, {"SpeedButton7", A::Peso},
        {"SpeedButton8", A::Gancheira}, {"SpeedButton9", A::Tara},
        {"SpeedButton11", A::Ultima},   {"btnEstornoEtiqueta", A::EstornoEtiqueta},
        {"SpeedButton12", A::Lote},
    };
    for (const auto& [nome, acao] : botoes) {
        auto* b = new QToolButton(pai);
        b->setObjectName(QString::fromLatin1(nome));
        b->setMinimumHeight(50);
        b->setMinimumWidth(80);
        b->setFocusPolicy(Qt::NoFocus);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // A plain variable for the lambda to capture, since C++17 does not allow a structured
        // binding in a capture list.
        const A a = acao;
        // With the order closed, a click on these buttons is ignored, just as eventFilter ignores
        // F5 in that case.
        connect(b, &QToolButton::clicked, this, [this, a] {
            if (!m_estacao->estado().ordemFechada())
                m_estacao->executar(a);
        });
        botoesInferiores << b;
        l->addWidget(b);
    }
    SpeedButton10 = botoesInferiores.at(0);
    SpeedButton11 = botoesInferiores.at(8);
    l->addStretch();
    pnlParar = painel(pai, u"pnlParar"_s);
    auto* p = new QHBoxLayout(pnlParar);
    p->setContentsMargins(0, 0, 0, 0);
    b_parar = new QToolButton(pnlParar);
    b_parar->setObjectName(u"b_parar"_s);
    b_parar->setMinimumHeight(50);
    b_parar->setFocusPolicy(Qt::NoFocus);
    b_parar->setStyleSheet(u"background: #FF0000; color: white; font-weight: bold;"_s);
    connect(b_parar, &QToolButton::clicked, m_estacao, &EstacaoPesagem::b_pararClick);
    p->addWidget(b_parar);
    pnlParar->hide();
    l->addWidget(pnlParar);
}

// The base texts are written first because traduzirEstacao replaces the window title they set with
// the station's own.
void TF_PesagemDesossaDetalhe::traduzirTela()
{
    TCF_PesagemDesossaDetalhe::traduzirTela();
    traduzirEstacao();
}

void TF_PesagemDesossaDetalhe::traduzirEstacao()
{
    setWindowTitle(tr("Detalhes Entrada Produção"));
    B_ConfLeitor->setText(tr("&Leitor"));
    b_Impressora->setText(tr("&Impressora"));
    btnRetornarMateriaPrima->setText(tr("&Retornar Matéria-Prima"));
    B_CarregarGRF->setText(tr("&Carregar GRF"));
    B_UltimaEtiqueta->setText(tr("Última e&tiqueta"));
    m_lblOrdem->setText(tr("Ordem Produção"));
    lblTerminal->setText(tr("Terminal"));
    cxRadioGroup1->setTitle(tr("Forma Entrada"));
    itensFormaEntrada[0]->setText(tr("Balança"));
    itensFormaEntrada[1]->setText(tr("Manual"));
    itensFormaEntrada[2]->setText(tr("Leitor"));
    itensFormaEntrada[3]->setText(tr("Leitor e Balança"));
    B_Confirma->setText(tr("F5 - &Confirma"));
    b_Liga->setText(tr("Balança"));
    CheckBox1->setText(tr("&Pesagem Automática"));
    ChkPesagemManual->setText(tr("Pesagem Manual"));
    m_lblBruto->setText(tr("Bruto"));
    m_lblTara->setText(tr("Tara"));
    m_lblLiquido->setText(tr("Líquido"));
    lblAguardandoPesagem->setText(tr("Aguardando Pesagem ..."));
    m_lblQtdManual->setText(tr("Quantidade"));
    m_lblEtiqueta->setText(tr("Etiqueta"));
    btnOp->setText(tr("OP"));
    CheckBox2->setText(tr("F12 - Manual "));
    m_lblEnderecamento->setText(tr("Endereçamento"));
    lblBalanca->setText(tr("Balança"));
    lblMensagem->setText(tr("Mensagem de Leitura"));
    Label28->setText(tr("Peso Confirmado!"));
    m_titulosTotais[0]->setText(tr("Registrado"));
    m_titulosTotais[1]->setText(tr("Restante"));
    m_titulosTotais[2]->setText(tr("Produto"));
    m_titulosTotais[3]->setText(tr("O.P."));
    m_titulosTotais[4]->setText(tr("Dia"));
    // One text for each lower button, in the order of the table in montarBarraInferior. The loop
    // below reads this list by button index, so it must not be shorter than botoesInferiores.
    const QStringList textos = {tr("F1-&Abrir"),      tr("F2-P&roduto"), tr("F3-&Espécie"),
                                tr("F4-&Tipif."),     tr("F6-&Qual."),   tr("F7-Pe&so"),
                                tr("F8-&Gancheira"),  tr("F9-&Tara"),    tr("F10-&Ultima"),
                                tr("Alt+F10-Et&iq."), tr("F11-&Lote")};
    for (int i = 0; i < botoesInferiores.size(); ++i)
        botoesInferiores[i]->setText(textos[i]);
    SpeedButton10->setToolTip(tr("Inicia Leitura de Pesos da Balança"));
    SpeedButton11->setToolTip(tr("Estorna última Pesagem"));
    b_parar->setText(tr("Alt+F12-Parar"));
    b_parar->setToolTip(tr("Parar Produção"));
    modeloHistorico->setHorizontalHeaderLabels(
        {tr("Produto"), tr("Espécie"), tr("Número"), tr("Peso"), tr("Tipificação"), tr("Qualidade"),
         tr("Lote"), tr("Entrada"), tr("Etiqueta Rastreabilidade")});
    // The texts written above are the resting ones: the first button reads "F1-&Abrir" even if the
    // weighing is open, and the last column and the message line have their default wording.
    // Redrawing puts back what the state calls for. During construction the station is not open
    // yet, so nothing is redrawn then.
    if (m_pronta)
        atualizarTela();
}

// ---------------------------------------------------------------------------
// Showing the state
// ---------------------------------------------------------------------------

void TF_PesagemDesossaDetalhe::ligarPaineis()
{
    // The panels are given the station's own entry and tare objects, so a value typed in a panel
    // and one entered by a function key end up in the same place. The pointers are plain, and the
    // objects belong to the station.
    ProdutoTarasEstacao* pt = &m_estacao->produto();
    EstadoEstacao* e = &m_estacao->estado();
    pnlProdutoLote->usarEntrada(&pt->entrada());
    painelTaras->usarModelo(&pt->taras());
    // Functions are passed instead of values, so the panel can ask for the context and station
    // data as they are at that moment, for example after another order was chosen.
    pnlProdutoLote->setFontes([pt] { return pt->contexto(); }, [pt] { return pt->dados(); });
    pnlProdutoLote->vincular(painelTaras, pnlDadosEspecie);

    // This needs no m_sincronizando test: the redraw methods put into the field only the text
    // already in the state, so the signal writes the same value back. Other changes, typed or made
    // by the panel, reach codigoProduto at once, before the field is left. The lot field works the
    // same way.
    connect(pnlProdutoLote->Edit3, &QLineEdit::textChanged, this,
            [e](const QString& t) { e->codigoProduto = t; });
    connect(pnlProdutoLote->Edit4, &QLineEdit::textChanged, this,
            [e](const QString& t) { e->numeroLote = t; });
    connect(pnlProdutoLote, &PainelProdutoLote::mensagem, pt, &ProdutoTarasEstacao::avisar);
    connect(painelTaras, &PainelTaras::mensagem, pt, &ProdutoTarasEstacao::avisar);
    connect(pnlProdutoLote, &PainelProdutoLote::desligarBalanca, pt,
            &ProdutoTarasEstacao::desligarBalanca);
    connect(painelTaras, &PainelTaras::desligarBalanca, pt, &ProdutoTarasEstacao::desligarBalanca);
    connect(painelTaras, &PainelTaras::taraAlterada, pt,
            [pt](double, TarasEstacao::FormatoPeso formato) { pt->taraAlterada(formato); });
    connect(painelTaras, &PainelTaras::alterada, pt, &ProdutoTarasEstacao::copiarTaras);
    connect(pnlProdutoLote, &PainelProdutoLote::localizarOrdemProduto, pt,
            &ProdutoTarasEstacao::localizarOrdemProduto);
    connect(pnlProdutoLote, &PainelProdutoLote::produtoEntrado, pt,
            &ProdutoTarasEstacao::aplicarProduto);
    connect(pnlProdutoLote, &PainelProdutoLote::loteEntrado, pt, &ProdutoTarasEstacao::aplicarLote);
    connect(pnlProdutoLote, &PainelProdutoLote::ordemMateriaPrimaLocalizada, pt,
            &ProdutoTarasEstacao::aplicarOrdemMateriaPrima);
    // Changes the entry objects make outside the panels come back through this signal, and
    // redesenharPaineis then shows them in the product, lot, tare and species controls.
    connect(pt, &ProdutoTarasEstacao::alterado, this, &TF_PesagemDesossaDetalhe::redesenharPaineis);
    connect(pt, &ProdutoTarasEstacao::focarTara, painelTaras, &PainelTaras::focar);
    // The species signals fire on selections made by code too. Without the flag, redesenharPaineis
    // selecting the stored species would enter it again as a new choice. The id is read from the
    // panel, not from the index, because the station's lists are searched by key.
    connect(DBLookupComboBox1, &QComboBox::currentIndexChanged, this, [this, pt] {
        if (!m_sincronizando)
            pt->escolherEspecie(pnlDadosEspecie->idEspecieGado());
    });
    connect(DBLookupComboBox2, &QComboBox::currentIndexChanged, this, [this, pt] {
        if (!m_sincronizando)
            pt->escolherTipificacao(pnlDadosEspecie->idTipificacaoGado());
    });
    connect(DBLookupComboBox3, &QComboBox::currentIndexChanged, this, [this, pt] {
        if (!m_sincronizando)
            pt->escolherQualidade(pnlDadosEspecie->idQualidadeCarcaca());
    });
}

void TF_PesagemDesossaDetalhe::b_ImpressoraClick()
{
    EstadoEstacao& e = m_estacao->estado();
    // The current port is given to the window before it opens. Afterwards the text in its combo
    // box becomes the port, whatever exec() returned. The status strip reads portaImpressora
    // through a function, so it follows the change without being told.
    F_PesagemQuarteioImpressora->definirPorta(e.portaImpressora);
    F_PesagemQuarteioImpressora->exec();
    e.portaImpressora = F_PesagemQuarteioImpressora->ComboBox1->currentText();
    // Kept where the station's opening reads it, so the port chosen is still
    // the station's after it is opened again (a file that cannot be written
    // keeps the port for this opening only).
    ArquivosPortaImpressora::gravarPortaImpressora(objectName(), e.portaImpressora);
}

void TF_PesagemDesossaDetalhe::redesenharPaineis()
{
    // The former value of the flag is put back at the end instead of false. If this runs inside
    // another redraw, the flag must stay set for the rest of that redraw, or its remaining changes
    // would be taken for operator input.
    const bool antes = m_sincronizando;
    m_sincronizando = true;
    const EstadoEstacao& e = m_estacao->estado();
    painelTaras->atualizarTela();
    // Set only when it differs, because setText moves the cursor to the end, which would disturb
    // an operator correcting the middle of a code during a redraw.
    if (pnlProdutoLote->Edit3->text() != e.codigoProduto)
        pnlProdutoLote->Edit3->setText(e.codigoProduto);
    pnlProdutoLote->Label13->setText(e.descricaoProduto);
    if (pnlProdutoLote->Edit4->text() != e.numeroLote)
        pnlProdutoLote->Edit4->setText(e.numeroLote);
    pnlProdutoLote->Label16->setText(e.descricaoLote);
    // The lists are loaded again only when one of the three sizes differs from the station's. The
    // selection is then made by id in every case, after the loading, since filling a combo box
    // changes its current entry.
    if (DBLookupComboBox1->count() != e.Q_Especie.size() ||
        DBLookupComboBox2->count() != e.Q_SiglaTipificacao.size() ||
        DBLookupComboBox3->count() != e.Q_QualidadeCarcaca.size())
        pnlDadosEspecie->mostrar(e.Q_Especie, e.Q_SiglaTipificacao, e.Q_QualidadeCarcaca);
    pnlDadosEspecie->selecionarEspecie(e.idEspecieGado);
    pnlDadosEspecie->selecionarTipificacao(e.idTipificacaoGado);
    pnlDadosEspecie->selecionarQualidade(e.idQualidadeCarcaca);
    m_sincronizando = antes;
}

void TF_PesagemDesossaDetalhe::atualizarTela()
{
    // A call that arrives while a redraw is running returns at once. The flag is therefore known
    // to be clear on entry, and the end of the method can set it to false without remembering an
    // earlier value.
    if (m_sincronizando)
        return;
    m_sincronizando = true;
    const EstadoEstacao& e = m_estacao->estado();
    const TelaEstacao& t = e.tela;
    const EstadoPesagem& l = m_estacao->pesagem();

    B_ConfLeitor->setVisible(t.leitorVisivel);
    btnRetornarMateriaPrima->setVisible(t.retornarMateriaPrimaVisivel);
    btnRetornarMateriaPrima->setEnabled(t.retornarMateriaPrimaVisivel);

    // The orders are loaded again only when their number differs, so ordinary redraws leave the
    // list alone. The index is set afterwards in any case, because clear() and addItem change the
    // selection.
    if (cmbOrdemProducao->count() != e.Q_OrdemProducao.size()) {
        cmbOrdemProducao->clear();
        for (const QSqlRecord& r : e.Q_OrdemProducao)
            cmbOrdemProducao->addItem(r.value(u"DESCRICAO_OP"_s).toString(),
                                      r.value(u"ID_ORDEM_PRODUCAO"_s));
    }
    cmbOrdemProducao->setCurrentIndex(e.indiceOrdem);
    txtOrdemProducao->setText(t.txtOrdemProducao);
    lblTerminal->setVisible(t.terminalVisivel);
    txtTerminal->setVisible(t.terminalVisivel);
    txtTerminal->setText(t.txtTerminal);
    if (pnlProdutoLote->Edit3->text() != e.codigoProduto)
        pnlProdutoLote->Edit3->setText(e.codigoProduto);
    if (pnlProdutoLote->produtoBloqueado() != t.produtoSomenteLeitura)
        pnlProdutoLote->bloquearProduto(t.produtoSomenteLeitura);
    if (pnlProdutoLote->loteHabilitado() != t.loteHabilitado)
        pnlProdutoLote->habilitarLote(t.loteHabilitado);
    if (pnlProdutoLote->Edit4->isReadOnly() != t.loteSomenteLeitura)
        pnlProdutoLote->bloquearLote(t.loteSomenteLeitura);

    cxRadioGroup1->setVisible(t.formaEntradaVisivel);
    // A value outside 0 to 3 matches no button and leaves the present selection as it is.
    if (t.formaEntrada >= 0 && t.formaEntrada < 4)
        itensFormaEntrada[t.formaEntrada]->setChecked(true);
    itensFormaEntrada[1]->setEnabled(t.itemManualHabilitado);

    B_Confirma->setEnabled(l.confirmaHabilitado && t.habilitada);
    b_Liga->setVisible(t.b_LigaVisivel);
    b_Liga->setEnabled(t.b_LigaHabilitado);
    b_Liga->setChecked(t.balancaLigada);
    CheckBox1->setVisible(l.pesagemAutomaticaVisivel);
    CheckBox1->setChecked(l.pesagemAutomatica);
    CheckBox1->setEnabled(t.pesagemAutomaticaHabilitada);
    ChkPesagemManual->setVisible(t.chkPesagemManualVisivel);
    ChkPesagemManual->setChecked(l.pesagemManual);

    Panel9->setVisible(t.panel9Visivel);
    Label8->setText(l.brutoExibido);
    // The minus sign is put in by hand in front of the absolute value, so a tare held as 2 or as
    // -2 is shown the same way, as an amount taken off the gross weight.
    Label19->setText(u'-' + formatarPeso(std::abs(l.taraExibida)));
    Label22->setText(l.liquidoExibido);
    // Without a valid colour from the station the label gets the window's own background, which
    // also removes a colour left by an earlier weighing.
    QPalette p = Label22->palette();
    p.setColor(QPalette::Window,
               l.corLiquido.isValid() ? l.corLiquido : palette().color(QPalette::Window));
    Label22->setPalette(p);
    // Both conditions are needed: a reading marked stable is shown as such only while weighing is
    // going on, so the green mark disappears when Pesando ends.
    const bool estavel = l.estavelExibido && l.Pesando;
    lblEstavel->setText(estavel ? tr("Estável") : QString());
    lblEstavel->setStyleSheet(estavel ? u"color: white; background: #008000; font-weight: bold;"_s
                                      : QString());
    lblAguardandoPesagem->setVisible(l.aguardandoPesagemVisivel);
    lblAvisoBalanca->setText(t.avisoBalanca);
    lblAvisoBalanca->setVisible(!t.avisoBalanca.isEmpty());
    Panel3->setVisible(t.panel3Visivel);

    pnlDadosEspecie->setVisible(t.especieVisivel);
    Edit1->setText(t.numero);
    // What the station puts in the weight field replaces what is there (and
    // is selected while the operator is in the field, so the next weight
    // typed replaces it); what the operator types stays until then.
    if (Edit2->isReadOnly() || l.revisaoPesoDigitado != m_revisaoPesoDigitado) {
        // Remembers which station weight has been shown. Suppose revision 7 is on screen and the
        // operator types 12.5: redraws that still carry revision 7 leave the typing alone, and
        // revision 8 replaces it. A read-only field skips this comparison and follows pesoDigitado
        // at each redraw.
        m_revisaoPesoDigitado = l.revisaoPesoDigitado;
        if (Edit2->text() != l.pesoDigitado)
            Edit2->setText(l.pesoDigitado);
        if (Edit2->hasFocus() && !Edit2->isReadOnly())
            Edit2->selectAll();
    }
    // Comes after the text on purpose: the test above sees the field's previous mode, so in the
    // redraw that unlocks the field the station's weight is still copied into it once.
    Edit2->setReadOnly(!t.edit2Editavel);
    pnlQtdManual->setVisible(t.pnlQtdManualVisivel);
    nEdtQtdManual->setValue(t.quantidadeManual);

    Panel_Etiqueta->setVisible(t.panelEtiquetaVisivel);
    Edit6->setEnabled(t.edit6Habilitado);
    if (Edit6->text() != t.textoEtiqueta)
        Edit6->setText(t.textoEtiqueta);
    btnOp->setVisible(t.btnOpVisivel);
    CheckBox2->setVisible(t.manualF12Visivel);
    CheckBox2->setChecked(l.manualF12);

    Panel_Enderecamento->setVisible(t.enderecamentoVisivel);
    if (DBLookupComboBox4->count() != e.Q_Enderecamento.size()) {
        DBLookupComboBox4->clear();
        for (const QSqlRecord& r : e.Q_Enderecamento)
            DBLookupComboBox4->addItem(r.value(u"descricao"_s).toString(),
                                       r.value(u"id_endereco_almoxarifado"_s));
    }
    // The stored choice survives the refill above because the handler of this combo box ignores
    // changes while m_sincronizando is set.
    DBLookupComboBox4->setCurrentIndex(t.enderecamentoEscolhido);

    lblBalanca->setVisible(t.escolhaBalancaVisivel);
    cmbBalanca->setVisible(t.escolhaBalancaVisivel);
    cmbBalanca->setEnabled(t.escolhaBalancaHabilitada);
    if (cmbBalanca->count() != e.qryBalanca.size()) {
        cmbBalanca->clear();
        for (const QSqlRecord& r : e.qryBalanca)
            cmbBalanca->addItem(r.value(u"DESCRICAO_BALANCA"_s).toString(),
                                r.value(u"ID_PARAMETRO_BALANCA_ITEM"_s));
    }
    cmbBalanca->setCurrentIndex(t.balancaEscolhida);

    pnlMensagem->setVisible(t.mensagemVisivel);
    if (t.mensagemVisivel)
        lblMensagem->setText(t.mensagem);
    Label28->setVisible(l.pesoConfirmadoVisivel);

    SpeedButton10->setText(t.f1Aberta ? tr("F1-E&ncerrar") : tr("F1-&Abrir"));
    SpeedButton10->setStyleSheet(
        u"color: %1; font-weight: bold;"_s.arg(t.f1Aberta ? CorVermelha : CorVerde));
    SpeedButton10->setEnabled(t.f1Habilitado && t.habilitada);
    SpeedButton11->setEnabled(t.f10Habilitado && t.habilitada);
    pnlParar->setVisible(t.pnlPararVisivel);
    // Position 10 is the lot button "F11-&Lote"; it follows the same loteHabilitado as the lot
    // field.
    botoesInferiores.at(10)->setEnabled(t.loteHabilitado && t.habilitada);

    // Disabling a parent widget disables its children too. Tool bars, frames and widgets that
    // contain B_Sair are therefore passed over, and the controls inside them are reached one by
    // one through findChildren, which searches all levels. The block stands after the other
    // settings so that none of them enables a control again in the same redraw.
    if (!t.habilitada) {
        // Only "&Sair" stays usable.
        for (QWidget* w : findChildren<QWidget*>())
            if (w != this && !qobject_cast<QToolBar*>(w) && w->objectName() != u"B_Sair"_s &&
                !w->findChild<QWidget*>(u"B_Sair"_s) && w->isWidgetType() &&
                !qobject_cast<QFrame*>(w) && !qobject_cast<QLabel*>(w))
                w->setEnabled(false);
        for (QAction* a : barra()->actions())
            if (a != B_Sair)
                a->setEnabled(false);
    }

    atualizarHistorico();
    atualizarTotais();
    m_sincronizando = false;
}

void TF_PesagemDesossaDetalhe::atualizarHistorico()
{
    const EstadoEstacao& e = m_estacao->estado();
    // The last column title depends on colunaReprocesso and is set before the early return below,
    // so it changes even when the rows stay as they are.
    modeloHistorico->setHeaderData(8, Qt::Horizontal,
                                   e.tela.colunaReprocesso ? tr("Etiqueta Reprocesso")
                                                           : tr("Etiqueta Rastreabilidade"));
    const auto idLinha = [](const QSqlRecord& r) {
        return r.value(u"ID_PESAGEM_DESOSSA"_s).toDouble();
    };
    const auto idModelo = [this](int linha) {
        return modeloHistorico->item(linha, 0)->data(Qt::UserRole).toDouble();
    };
    const qsizetype total = e.Q_Principal.size();
    const int atuais = modeloHistorico->rowCount();
    const quint64 geracao = e.historicoLido.geracao;
    // The number of the refresh on display is stored on the model as a dynamic property. A model
    // that was never filled has none, which reads as 0.
    const quint64 mostrada = modeloHistorico->property("geracao").toULongLong();
    // With the same refresh and the same number of rows there is nothing to show. Returning here
    // keeps the operator's selection and scroll position, which matters because atualizarTela
    // calls this at each redraw.
    if (geracao == mostrada && atuais == total)
        return;
    modeloHistorico->setProperty("geracao", geracao);
    const auto linha = [&](const QSqlRecord& r) {
        auto item = [](const QString& t, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
            auto* i = new QStandardItem(t);
            i->setTextAlignment(a);
            return i;
        };
        const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
        // The order must match the header labels set in traduzirEstacao. The number is padded to
        // four digits, so 57 appears as 0057, while a longer number is shown in full.
        QList<QStandardItem*> itens{
            item(r.value(u"DESCRICAO_PRODUTO"_s).toString()),
            item(r.value(u"ESPECIE"_s).toString()),
            item(QString::number(r.value(u"NUMERO"_s).toDouble(), 'f', 0).rightJustified(4, u'0'),
                 direita),
            item(TotaisEstacao::formatarPesoGrade(r.value(u"PESO"_s)), direita),
            item(r.value(u"TIPIFICACAO"_s).toString()), item(r.value(u"QUALIDADE"_s).toString()),
            item(r.value(u"DESCRICAO_LOTE"_s).toString()),
            item(r.value(u"FORMA_ENTRADA"_s).toString(), Qt::AlignCenter),
            item(r.value(u"ETIQUETA_RASTREABILIDADE"_s).toString())};
        // The weighing's id goes with the first cell of the row; idModelo reads it from there to
        // recognise the row at the next refresh.
        itens.first()->setData(idLinha(r), Qt::UserRole);
        return itens;
    };
    // The weighings the last refresh put on top of the rows shown are
    // inserted above them; anything else is shown again whole.
    const qsizetype novas = e.historicoLido.novasNoTopo;
    // Say 40 rows from refresh 7 are shown, and refresh 8 brings 42 with 2 new on top. The numbers
    // follow each other, 40 + 2 is 42, and the first row shown has the id now at position 2, so
    // two rows are inserted. If a refresh was missed, or rows were removed or changed places at
    // the top, one of the tests fails and the grid is filled again.
    if (novas > 0 && geracao == mostrada + 1 && atuais > 0 && atuais + novas == total &&
        idModelo(0) == idLinha(e.Q_Principal.at(novas))) {
        // Goes from the last new record to the first, because each is inserted at row 0. With two
        // new ones, position 1 goes in first and position 0 ends above it, as in Q_Principal.
        for (qsizetype i = novas - 1; i >= 0; --i)
            modeloHistorico->insertRow(0, linha(e.Q_Principal.at(i)));
    } else {
        // Setting the row count to 0 removes the rows but keeps the column titles, which clear()
        // would remove as well.
        modeloHistorico->setRowCount(0);
        for (const QSqlRecord& r : e.Q_Principal)
            modeloHistorico->appendRow(linha(r));
    }
    // Reached only when the rows changed, so the newest state of the list starts with its top row
    // selected.
    if (modeloHistorico->rowCount() > 0)
        DBGrid1->selectRow(0);
}

void TF_PesagemDesossaDetalhe::atualizarTotais()
{
    const EstadoEstacao& e = m_estacao->estado();
    const TelaEstacao& t = e.tela;
    const QSqlRecord& r = e.Q_Total;
    static const char* sufixos[3] = {"PRODUTO", "OP", "DIA"};
    for (int c = 0; c < 3; ++c) {
        // The field names are put together from a prefix and this suffix, for example
        // QTDE_REGISTRADA_PRODUTO or PESO_RESTANTE_DIA. The unit comes from the registered field
        // and is shown in both rows.
        const QString s = QString::fromLatin1(sufixos[c]);
        const QString unidade = r.value(u"UNIDADE_REGISTRADA_"_s + s).toString();
        m_totais[0][c][0]->setText(
            TotaisEstacao::formatarQuantidade(r.value(u"QTDE_REGISTRADA_"_s + s)));
        m_totais[0][c][1]->setText(unidade);
        m_totais[0][c][2]->setText(TotaisEstacao::formatarPeso(r.value(u"PESO_REGISTRADO_"_s + s)));
        m_totais[1][c][0]->setText(
            TotaisEstacao::formatarQuantidade(r.value(u"QTDE_RESTANTE_"_s + s)));
        m_totais[1][c][1]->setText(unidade);
        m_totais[1][c][2]->setText(TotaisEstacao::formatarPeso(r.value(u"PESO_RESTANTE_"_s + s)));
    }
    m_colunasTotais[1]->setVisible(t.colunaOpVisivel);
    m_colunasTotais[2]->setVisible(t.colunaDiaVisivel);
    // When the product's quantity is hidden, its unit goes with it in both rows, while the weight
    // cell stays visible.
    for (int linha = 0; linha < 2; ++linha) {
        m_totais[linha][0][0]->setVisible(t.quantidadeProdutoVisivel);
        m_totais[linha][0][1]->setVisible(t.quantidadeProdutoVisivel);
    }
    lblUnidadeProduto->setText(t.unidadeProduto);
    lblUnidadeProdutoRestante->setText(t.unidadeProduto);
}

void TF_PesagemDesossaDetalhe::focarControle(EstacaoPesagem::Controle c)
{
    QWidget* alvo = nullptr;
    switch (c) {
    case EstacaoPesagem::Controle::Produto:
        alvo = pnlProdutoLote->findChild<QLineEdit*>(u"Edit3"_s);
        break;
    case EstacaoPesagem::Controle::Lote:
        alvo = pnlProdutoLote->findChild<QLineEdit*>(u"Edit4"_s);
        break;
    case EstacaoPesagem::Controle::Especie:
        alvo = DBLookupComboBox1;
        break;
    case EstacaoPesagem::Controle::Tipificacao:
        alvo = DBLookupComboBox2;
        break;
    case EstacaoPesagem::Controle::Qualidade:
        alvo = DBLookupComboBox3;
        break;
    case EstacaoPesagem::Controle::Peso:
        alvo = Edit2;
        break;
    case EstacaoPesagem::Controle::Etiqueta:
        alvo = Edit6;
        break;
    case EstacaoPesagem::Controle::Proximo:
        // Moves on as the Tab key would and returns, because there is no fixed target to check or
        // select.
        focusNextChild();
        return;
    }
    // A hidden or disabled target is passed over without a message, and the focus stays where it
    // was. The station can therefore ask for a field this screen does not show at the moment.
    if (alvo && alvo->isVisible() && alvo->isEnabled()) {
        alvo->setFocus();
        // What is in the label field is replaced by the next code read.
        if (alvo == Edit6)
            Edit6->selectAll();
    }
}

// ---------------------------------------------------------------------------
// Events
// ---------------------------------------------------------------------------

void TF_PesagemDesossaDetalhe::showEvent(QShowEvent* e)
{
    TCF_PesagemDesossaDetalhe::showEvent(e);
    // The station is opened at the first showing only; showing the window again after it was
    // hidden does not open it a second time.
    if (m_pronta)
        return;
    setWindowState(windowState() | Qt::WindowMaximized);
    // Opening comes first because the redraws show what it loads. m_pronta is set only afterwards,
    // so eventFilter does not pass keys to a station still being opened. estacaoPronta is emitted
    // last, when the screen already shows the opened state.
    m_estacao->abrir();
    redesenharPaineis();
    m_pronta = true;
    atualizarTela();
    emit estacaoPronta();
}

void TF_PesagemDesossaDetalhe::closeEvent(QCloseEvent* e)
{
    // done() and the destructor call fechar() too, so one window can ask for the closing more than
    // once; fechar() has to accept being repeated.
    m_estacao->fechar();
    TCF_PesagemDesossaDetalhe::closeEvent(e);
}

void TF_PesagemDesossaDetalhe::done(int resultado)
{
    TCF_PesagemDesossaDetalhe::done(resultado);
    // Closed ("&Sair", Esc): the devices are released now, not when the
    // screen object goes.
    if (!isVisible())
        m_estacao->fechar();
}

// A message window over the station: the modal window on top of it, with
// nothing to type in (the operator message window has no parent of its own).
bool TF_PesagemDesossaDetalhe::janelaDeMensagem(QWidget* janela) const
{
    if (!janela || janela == this || !isVisible() || janela != QApplication::activeModalWidget())
        return false;
    // A window with a field to type in is not treated as a message, since characters there are
    // real input. The text entry window of entradaTexto has a QLineEdit, so a code scanned into it
    // arrives normally. findChildren looks at all levels, so a field deep inside a panel counts as
    // well.
    return janela->findChildren<QLineEdit*>().isEmpty() &&
           janela->findChildren<QAbstractSpinBox*>().isEmpty() &&
           janela->findChildren<QTextEdit*>().isEmpty() &&
           janela->findChildren<QPlainTextEdit*>().isEmpty();
}

// A keyboard reader scanning while a message window is up: its characters
// would answer the window (a message box takes a plain letter as its
// buttons' mnemonic) and its Enter would close it, and the code would be
// lost. The characters are kept out of the window; the Enter that ends
// them is the code, refused with the error sound and told on the message
// line, the window still up.
bool TF_PesagemDesossaDetalhe::leituraNaMensagem(QWidget* alvo, QKeyEvent* k)
{
    QWidget* janela = alvo ? alvo->window() : nullptr;
    // Once no message window is in front, characters collected so far are dropped, so they cannot
    // be joined to a code read over a later message.
    if (!janelaDeMensagem(janela)) {
        m_leituraNaMensagem.clear();
        return false;
    }
    // Characters collected over one message do not carry over to the next; a different window
    // starts with an empty code.
    if (janela != m_janelaLeitura) {
        m_janelaLeitura = janela;
        m_leituraNaMensagem.clear();
    }
    // Shift and the keypad flag are ignored because capitals and keypad digits carry them. A key
    // with Ctrl, Alt or Meta is no part of a code and goes on to the window.
    const Qt::KeyboardModifiers mod = k->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (mod != Qt::NoModifier)
        return false;
    const QString texto = k->text();
    // Returning true keeps the character from the window. Spaces and control keys are not
    // collected, so the operator can still use the space bar, Tab or Esc on the message.
    if (texto.size() == 1 && texto.at(0).isPrint() && !texto.at(0).isSpace()) {
        m_leituraNaMensagem += texto;
        return true;
    }
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        // For "7891" and Enter, the code has four characters: it is reported as refused and the
        // Enter is swallowed, so the message stays open. After a single stray "s" the length is 1,
        // and the Enter goes on to answer the window.
        const QString codigo = m_leituraNaMensagem;
        m_leituraNaMensagem.clear();
        if (codigo.size() < 3)
            return false; // an Enter of the operator's, perhaps after a stray key
        m_estacao->leituraDescartada(codigo);
        return true;
    }
    return false;
}

bool TF_PesagemDesossaDetalhe::eventFilter(QObject* objeto, QEvent* e)
{
    // Qt sends a ShortcutOverride before the KeyPress of a key that might be a shortcut, so both
    // kinds must be watched over a message window. Nothing is filtered until the station is open.
    // Keys over a message are handled in this first part, and keys of the station window itself in
    // the second.
    if ((e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride) && m_pronta) {
        auto* w = qobject_cast<QWidget*>(objeto);
        if (w && w->window() != this && janelaDeMensagem(w->window())) {
            // Each key once: as the window's focused control gets it.
            if (w != w->window()->focusWidget() && w != w->window())
                return TCF_PesagemDesossaDetalhe::eventFilter(objeto, e);
            if (e->type() == QEvent::ShortcutOverride) {
                // A plain printable key never goes to the window's
                // shortcuts while a code may be coming.
                auto* k = static_cast<QKeyEvent*>(e);
                const Qt::KeyboardModifiers mod =
                    k->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
                if (mod == Qt::NoModifier && k->text().size() == 1 && k->text().at(0).isPrint() &&
                    !k->text().at(0).isSpace()) {
                    // An accepted ShortcutOverride tells Qt to deliver the key as an ordinary
                    // KeyPress instead of firing a shortcut. That KeyPress then comes back through
                    // this filter and is collected by leituraNaMensagem.
                    e->accept();
                    return false;
                }
                return TCF_PesagemDesossaDetalhe::eventFilter(objeto, e);
            }
            if (leituraNaMensagem(w, static_cast<QKeyEvent*>(e)))
                return true;
            return TCF_PesagemDesossaDetalhe::eventFilter(objeto, e);
        }
    }
    if (e->type() == QEvent::KeyPress && m_pronta) {
        auto* w = qobject_cast<QWidget*>(objeto);
        auto* k = static_cast<QKeyEvent*>(e);
        // The form sees every key of its controls first, once.
        if (w && w->window() == this && (w == focusWidget() || w == this)) {
            // F3 reaches the product or lot field too: its search opens
            // after the form's "F3-&Espécie".
            QWidget* campo = focusWidget();
            // The focused field and both F3 tests are worked out before FormKeyDown runs, because
            // that call may move the focus, for example to the species lookup.
            const bool pesquisa =
                k->key() == Qt::Key_F3 && k->modifiers() == Qt::NoModifier &&
                (campo == pnlProdutoLote->Edit3 || campo == pnlProdutoLote->Edit4);
            // F3 in the label field: the lot-grouped label search (btnOp).
            const bool pesquisaOp = k->key() == Qt::Key_F3 &&
                                    k->modifiers() == Qt::NoModifier && campo == Edit6;
            // F5 confirms the weight the weight field shows at the press,
            // also while it is being typed.
            if (AtalhosEstacao::acao(k->key(), k->modifiers()) == AtalhosEstacao::Acao::Confirmar) {
                // With the order closed F5 does nothing, but the key is still swallowed, so it
                // does not go on to the focused control.
                if (!m_estacao->estado().ordemFechada())
                    m_estacao->B_ConfirmaClick(Edit2->text());
                return true;
            }
            // The station handles the key first and reports whether it used it. For F3 in the
            // product or lot field the search follows only if the key was used, the order is open
            // and the screen is enabled. Keys the station used stop here, and the others reach the
            // control as usual.
            const bool tratada = m_estacao->FormKeyDown(k->key(), k->modifiers());
            if (tratada && pesquisa && !m_estacao->estado().ordemFechada() &&
                m_estacao->estado().tela.habilitada) {
                if (campo == pnlProdutoLote->Edit3)
                    pnlProdutoLote->SpeedButton1Click();
                else
                    pnlProdutoLote->SpeedButton12Click();
            }
            // The label search depends on btnOp being visible and not on the station having used
            // the key, so F3 does here what a click on the button does.
            if (pesquisaOp && btnOp->isVisible()) {
                m_montagem->leituraEtiqueta().btnOpClick();
                return true;
            }
            if (tratada)
                return true;
        }
    }
    return TCF_PesagemDesossaDetalhe::eventFilter(objeto, e);
}

bool TF_PesagemDesossaDetalhe::teclaEnter(QWidget* foco)
{
    // Enter in the label field hands the whole text to the station as a code that was read.
    // Returning true ends the handling here, so the base form's own treatment of Enter applies
    // only to the other fields.
    if (foco == Edit6) {
        m_estacao->Edit6Enter(Edit6->text());
        return true;
    }
    return TCF_PesagemDesossaDetalhe::teclaEnter(foco);
}

// ---------------------------------------------------------------------------
// Messages
// ---------------------------------------------------------------------------

int TF_PesagemDesossaDetalhe::mostrarCaixa(int icone, const QString& texto, int botoes)
{
    QMessageBox caixa(QMessageBox::Icon(icone), windowTitle(), texto,
                      QMessageBox::StandardButtons(botoes), this);
    caixa.setObjectName(u"MensagemEstacao"_s);
    // The station's questions undo things: an Enter meant for the next field
    // answers the safe way.
    if (botoes & QMessageBox::No)
        caixa.setDefaultButton(QMessageBox::No);
    // The value is the button pressed, as an int, which pergunta compares with QMessageBox::Yes.
    return caixa.exec();
}

void TF_PesagemDesossaDetalhe::aviso(const QString& texto)
{
    mostrarCaixa(QMessageBox::Warning, texto, QMessageBox::Ok);
}

void TF_PesagemDesossaDetalhe::erro(const QString& texto)
{
    mostrarCaixa(QMessageBox::Critical, texto, QMessageBox::Ok);
}

void TF_PesagemDesossaDetalhe::informacao(const QString& texto)
{
    mostrarCaixa(QMessageBox::Information, texto, QMessageBox::Ok);
}

// True only for an explicit Yes. Enter gives No, which mostrarCaixa makes the default button, and
// closing the box with Esc counts as No as well.
bool TF_PesagemDesossaDetalhe::pergunta(const QString& texto)
{
    return mostrarCaixa(QMessageBox::Question, texto, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void TF_PesagemDesossaDetalhe::mensagemOperador(const QString& texto, int tamanhoFonte)
{
    mostrarMensagem(texto, tamanhoFonte);
}

void TF_PesagemDesossaDetalhe::avisoOperador(const AvisoOperador& aviso)
{
    exibirAvisoOperador(aviso, this);
}

DialogosEstacao::RespostaLiberacao
TF_PesagemDesossaDetalhe::janelaLiberacaoPeso(const QString& texto, int tamanhoFonte,
                                              bool comLiberacao)
{
    // The window is created at the first need and kept as a child of the screen. Text and the
    // visibility of the continue button are therefore set again at each call, so nothing remains
    // from the previous message.
    if (!F_MensagensPesagemDesossa)
        F_MensagensPesagemDesossa = new TF_MensagensPesagemDesossa(this);
    TF_MensagensPesagemDesossa* janela = F_MensagensPesagemDesossa;
    janela->setMensagem(texto, tamanhoFonte);
    janela->btnContinuar->setVisible(comLiberacao);
    bool cancelar = false;
    // The lambda writes to a local variable by reference, so the connection must not outlive this
    // call. It is removed right after exec(); otherwise a later cancellation would write to a
    // variable that no longer exists.
    const QMetaObject::Connection ligacao = connect(janela, &TF_MensagensPesagemDesossa::cancelado,
                                                    this, [&cancelar] { cancelar = true; });
    janela->exec();
    disconnect(ligacao);
    // Three outcomes are told apart: Cancelou() false means continue; Cancelou() true together
    // with the cancelado signal means the operator cancelled; Cancelou() true without that signal
    // means the window was merely closed.
    if (!janela->Cancelou())
        return RespostaLiberacao::Continuar;
    return cancelar ? RespostaLiberacao::Cancelar : RespostaLiberacao::Fechada;
}

QString TF_PesagemDesossaDetalhe::loginLiberacao()
{
    TF_LoginLiberacaoPesagemDesossa login(this);
    login.exec();
    // An empty string stands for a login that did not succeed, so the caller must check for it
    // before using the name as the person who released the weight.
    return login.Conected ? login.Username : QString();
}

QString TF_PesagemDesossaDetalhe::entradaTexto(const QString& titulo, const QString& rotulo)
{
    QInputDialog d(this);
    d.setObjectName(u"EntradaCodigoBarras"_s);
    d.setWindowTitle(titulo);
    d.setLabelText(rotulo);
    d.setInputMode(QInputDialog::TextInput);
    // Cancelling gives an empty string, the same as accepting an empty field, so callers can treat
    // both as no code entered.
    return d.exec() == QDialog::Accepted ? d.textValue() : QString();
}

} // namespace desossa
