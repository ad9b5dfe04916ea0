/*
 * Drives the panel where an operator picks a production line, process and date, sees the matching
 * orders in a grid and starts weighing, printing, stopping or closing from there. The constructor
 * builds widgets, toolbar and texts; each show then runs FormShow, which reads the lines and calls
 * localizar(). That search is the centre: changes of line, process, date or situation lead to it,
 * and it refills the model, the buttons, the scale settings and the footer. m_carregando and
 * m_localizando keep signals raised by the code's own changes from starting extra searches or
 * repeating messages.
 */
#include "TF_PesagemDesossa.h"

#include "Erro.h"
#include "FaixaGrade.h"
#include "ModeloOrdensPainel.h"
#include "NomeTerminal.h"
#include "RotinasPainel.h"
#include "RotinasSessao.h"
#include "TF_ControleParadaProducao.h"
#include "TF_LoginLiberacaoPesagemDesossa.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

// Holds the station factory in a function-local static, created at first use and shared by the
// panels of the process. It starts empty, and B_IniciarClick then falls back to EstacaoProvisoria.
TF_PesagemDesossa::FabricaJanela& fabricaEstacao()
{
    static TF_PesagemDesossa::FabricaJanela f;
    return f;
}

TF_PesagemDesossa::FabricaJanela& fabricaRelatorio()
{
    static TF_PesagemDesossa::FabricaJanela f;
    return f;
}

// Stand-in for the weighing station until it exists: a dialog with the
// station's caption that the operator closes.
class EstacaoProvisoria : public QDialog
{
public:
    explicit EstacaoProvisoria(QWidget* parent) : QDialog(parent)
    {
        setObjectName(u"F_PesagemDesossaDetalhe"_s);
        // The translation context is spelled out because the class has no Q_OBJECT; its tr() would
        // look in QDialog's context and miss the panel's texts.
        setWindowTitle(QCoreApplication::translate("desossa::TF_PesagemDesossa",
                                                   "Detalhes Entrada Produção"));
        auto* layout = new QVBoxLayout(this);
        auto* botoes = new QDialogButtonBox(this);
        auto* sair = botoes->addButton(
            QCoreApplication::translate("desossa::TF_PesagemDesossa", "&Sair"),
            QDialogButtonBox::RejectRole);
        sair->setObjectName(u"B_Sair"_s);
        connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(botoes);
        resize(480, 120);
    }
};

const QString Iniciada = u"Iniciada"_s;

} // namespace

void TF_PesagemDesossa::setFabricaEstacao(FabricaJanela fabrica)
{
    fabricaEstacao() = std::move(fabrica);
}

void TF_PesagemDesossa::setFabricaRelatorio(FabricaJanela fabrica)
{
    fabricaRelatorio() = std::move(fabrica);
}

// montarTela and montarBarra create the widgets and actions that traduzirPainel writes to, so the
// translation comes last; called earlier it would use pointers that are not set yet.
TF_PesagemDesossa::TF_PesagemDesossa(QWidget* parent) : TF_Consult_Form5(parent)
{
    setObjectName(u"F_PesagemDesossa"_s);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(1100, 680);
    montarTela();
    montarBarra();
    m_controleParada = new TF_ControleParadaProducao(this);
    traduzirPainel();
}

TF_PesagemDesossa::~TF_PesagemDesossa()
{
    // The stop window goes with the panel (it is a child); a station still
    // pending release is released now.
    if (m_estacao)
        delete m_estacao.data();
}

// Builds the header, the situation boxes, the grid with its bands and footer, and the note field,
// then connects them. Captions are left empty here; traduzirPainel fills them and finds some
// labels by the object names given in this method.
void TF_PesagemDesossa::montarTela()
{
    auto* cabecalho = new QGridLayout;
    auto* lblLinha = new QLabel(this);
    lblLinha->setObjectName(u"lblLinha"_s);
    cmbLinha = new QComboBox(this);
    cmbLinha->setObjectName(u"cmbLinha"_s);
    cmbLinha->setMinimumWidth(260);
    lblLinha->setBuddy(cmbLinha);
    lblProcesso = new QLabel(this);
    lblProcesso->setObjectName(u"lblProcesso"_s);
    cmbProcesso = new QComboBox(this);
    cmbProcesso->setObjectName(u"cmbProcesso"_s);
    cmbProcesso->setMinimumWidth(200);
    lblProcesso->setBuddy(cmbProcesso);
    auto* lblData = new QLabel(this);
    lblData->setObjectName(u"lblData"_s);
    AdrockDateTimeEdit1 = new QDateEdit(this);
    AdrockDateTimeEdit1->setObjectName(u"AdrockDateTimeEdit1"_s);
    AdrockDateTimeEdit1->setDisplayFormat(QString::fromLatin1(FormatoDataCurta));
    AdrockDateTimeEdit1->setCalendarPopup(true);
    // The date counts when the operator has finished typing it.
    AdrockDateTimeEdit1->setKeyboardTracking(false);
    lblData->setBuddy(AdrockDateTimeEdit1);
    lblTerminal = new QLabel(this);
    lblTerminal->setObjectName(u"lblTerminal"_s);
    lblAliasTerminal = new QLabel(this);
    lblAliasTerminal->setObjectName(u"lblAliasTerminal"_s);
    QFont negrito = lblAliasTerminal->font();
    negrito.setBold(true);
    lblAliasTerminal->setFont(negrito);

    cabecalho->addWidget(lblLinha, 0, 0);
    cabecalho->addWidget(cmbLinha, 0, 1);
    cabecalho->addWidget(lblProcesso, 0, 2);
    cabecalho->addWidget(cmbProcesso, 0, 3);
    cabecalho->addWidget(lblData, 0, 4);
    cabecalho->addWidget(AdrockDateTimeEdit1, 0, 5);
    cabecalho->addWidget(lblTerminal, 0, 6);
    cabecalho->addWidget(lblAliasTerminal, 0, 7);
    cabecalho->setColumnStretch(8, 1);

    pnlSituacao = new QWidget(this);
    pnlSituacao->setObjectName(u"pnlSituacao"_s);
    auto* situacao = new QHBoxLayout(pnlSituacao);
    situacao->setContentsMargins(0, 0, 0, 0);
    auto* lblSituacao = new QLabel(pnlSituacao);
    lblSituacao->setObjectName(u"lblSituacao"_s);
    situacao->addWidget(lblSituacao);
    auto criarCaixa = [&](const QString& nome, const QColor& cor, bool marcada) {
        auto* c = new QCheckBox(pnlSituacao);
        c->setObjectName(nome);
        c->setFont(negrito);
        QPalette p = c->palette();
        p.setColor(QPalette::WindowText, cor);
        c->setPalette(p);
        c->setChecked(marcada);
        situacao->addWidget(c);
        connect(c, &QCheckBox::clicked, this, [this] {
            if (!m_carregando)
                localizar();
        });
        return c;
    };
    chkProgramada = criarCaixa(u"chkProgramada"_s, ModeloOrdensPainel::CorPreta, false);
    chkAtiva = criarCaixa(u"chkAtiva"_s, ModeloOrdensPainel::CorVerde, true);
    chkDesativada = criarCaixa(u"chkDesativada"_s, ModeloOrdensPainel::CorCinza, true);
    situacao->addStretch();

    pnlLegenda = new QWidget(this);
    pnlLegenda->setObjectName(u"pnlLegenda"_s);
    auto* legenda = new QHBoxLayout(pnlLegenda);
    lblLegendaProgramado = new QLabel(pnlLegenda);
    lblLegendaIniciada = new QLabel(pnlLegenda);
    legenda->addWidget(lblLegendaProgramado);
    legenda->addWidget(lblLegendaIniciada);
    pnlLegenda->hide();

    m_modelo = new ModeloOrdensPainel(this);
    cxGrid = new QTableView(this);
    cxGrid->setObjectName(u"cxGrid"_s);
    cxGrid->setModel(m_modelo);
    cxGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    cxGrid->setAlternatingRowColors(true);
    cxGrid->verticalHeader()->hide();
    cxGrid->horizontalHeader()->setHighlightSections(false);
    // "Windows Standard": white and light-grey rows, navy selection with
    // white text, grey headers.
    QPalette p = cxGrid->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(0xF0, 0xF0, 0xF0));
    p.setColor(QPalette::Highlight, QColor(10, 36, 106));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Inactive, QPalette::Highlight, QColor(10, 36, 106));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::white);
    cxGrid->setPalette(p);
    cxGrid->horizontalHeader()->setStyleSheet(u"QHeaderView::section { background: #C0C0C0; }"_s);
    using M = ModeloOrdensPainel;
    // Hidden just until the first search: aposAbrirOrdens shows this column again unless the line
    // is of type "I". The two columns below stay hidden.
    cxGrid->setColumnHidden(M::ColIdTabelaPcp, true);
    cxGrid->setColumnHidden(M::ColSituacao, true);
    cxGrid->setColumnHidden(M::ColDescQuebra, true);
    cxGrid->setColumnWidth(M::ColDescricaoLocal, 220);
    cxGrid->setColumnWidth(M::ColDescricaoTabelaPcp, 240);
    cxGrid->setColumnWidth(M::ColDescricaoProduto, 220);

    faixaBandas = new FaixaGrade(cxGrid, this);
    faixaBandas->setObjectName(u"faixaBandas"_s);
    faixaBandas->adicionarSegmento(M::ColIdTabelaPcp, M::ColDescQuebra);
    m_faixaQuantidade = faixaBandas->adicionarSegmento(M::ColQuantidade, M::ColUnidade);
    faixaBandas->adicionarSegmento(M::ColDataAbate, M::ColSituacaoOp);
    rodape = new FaixaGrade(cxGrid, this);
    rodape->setObjectName(u"rodape"_s);
    m_rodapeQuantidade = rodape->adicionarSegmento(M::ColQuantidade, M::ColQuantidade, {},
                                                   Qt::AlignRight | Qt::AlignVCenter);
    m_rodapePesadas = rodape->adicionarSegmento(M::ColPesadas, M::ColPesadas, {},
                                                Qt::AlignRight | Qt::AlignVCenter);

    memoObservacao = new QPlainTextEdit(this);
    memoObservacao->setObjectName(u"memoObservacao"_s);
    memoObservacao->setReadOnly(true);
    memoObservacao->setMaximumHeight(70);

    areaTela()->addLayout(cabecalho);
    areaTela()->addWidget(pnlSituacao);
    areaTela()->addWidget(pnlLegenda);
    auto* blocoGrade = new QVBoxLayout;
    blocoGrade->setSpacing(0);
    blocoGrade->addWidget(faixaBandas);
    blocoGrade->addWidget(cxGrid, 1);
    blocoGrade->addWidget(rodape);
    areaTela()->addLayout(blocoGrade, 1);
    areaTela()->addWidget(memoObservacao);

    // activated is raised by the operator's choice and not by setCurrentIndex, so filling the box
    // starts nothing. The range test protects the use of i as an index into m_linhas, which
    // linhaAtual reads.
    connect(cmbLinha, &QComboBox::activated, this, [this](int i) {
        if (m_carregando || i < 0 || i >= m_linhas.size())
            return;
        m_indiceLinha = i;
        linhaAlterada();
        localizar();
    });
    connect(cmbProcesso, &QComboBox::activated, this, [this](int) {
        if (!m_carregando)
            localizar();
    });
    // dateChanged, unlike activated, also fires when code sets the value; m_carregando keeps the
    // date set by FormShow from starting a search of its own.
    connect(AdrockDateTimeEdit1, &QDateEdit::dateChanged, this, [this] {
        if (!m_carregando)
            localizar();
    });
    connect(AdrockDateTimeEdit1, &QDateEdit::editingFinished, this,
            &TF_PesagemDesossa::AdrockDateTimeEdit1Exit);
    connect(cxGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TF_PesagemDesossa::ordemAlterada);
    // A model reset clears the current row without a currentRowChanged signal, so it is connected
    // as well; otherwise the note and the print button would still belong to an order of the old
    // list.
    connect(m_modelo, &QAbstractItemModel::modelReset, this, &TF_PesagemDesossa::ordemAlterada);
    connect(cxGrid, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        if (m_modelo->ordemDaLinha(i.row()) >= 0)
            B_IniciarClick();
    });
}

void TF_PesagemDesossa::montarBarra()
{
    B_Iniciar = adicionarBotao(u"B_Iniciar"_s);
    B_Parar = adicionarBotao(u"B_Parar"_s);
    B_EncerrarOrdem = adicionarBotao(u"B_EncerrarOrdem"_s);
    B_Finalizar = adicionarBotao(u"B_Finalizar"_s);
    B_Detalhes->setVisible(false);
    B_Grafico->setVisible(false);

    // "I&niciar", "&Parar" | "&Sair" | "&Localizar", "&Imprime", "Encerrar
    // Ordem", "Finalizar".
    QToolBar* barra = this->barra();
    // clear() takes the actions off the bar without deleting them, so they can be added again in
    // the wanted order. The tool buttons are made anew by this, which is why object names and
    // colours are set afterwards.
    barra->clear();
    barra->addAction(B_Iniciar);
    barra->addAction(B_Parar);
    barra->addSeparator();
    barra->addAction(B_Sair);
    barra->addSeparator();
    barra->addAction(B_Localizar);
    barra->addAction(B_Imprime);
    barra->addAction(B_EncerrarOrdem);
    barra->addAction(B_Finalizar);
    for (QAction* a : {B_Iniciar, B_Parar, B_Sair, B_Localizar, B_Imprime, B_EncerrarOrdem, B_Finalizar})
        if (QWidget* w = widgetDoBotao(a))
            w->setObjectName(a->objectName());
    // Green and red while they can be pressed; greyed out when disabled, as
    // every other button.
    const auto colorir = [this](QAction* a, const char* cor) {
        if (QWidget* w = widgetDoBotao(a))
            w->setStyleSheet(
                u"QToolButton:enabled { background: %1; color: white; font-weight: bold; }"_s.arg(
                    QLatin1StringView(cor)));
    };
    colorir(B_Iniciar, "#008000");
    colorir(B_Parar, "#FF0000");

    B_Parar->setVisible(false);
    B_Iniciar->setEnabled(false);
    B_Imprime->setEnabled(false);

    connect(B_Iniciar, &QAction::triggered, this, &TF_PesagemDesossa::B_IniciarClick);
    connect(B_Parar, &QAction::triggered, this, &TF_PesagemDesossa::B_PararClick);
    connect(B_Localizar, &QAction::triggered, this, &TF_PesagemDesossa::B_LocalizarClick);
    connect(B_Imprime, &QAction::triggered, this, &TF_PesagemDesossa::B_ImprimeClick);
    connect(B_EncerrarOrdem, &QAction::triggered, this, &TF_PesagemDesossa::B_EncerrarOrdemClick);
    connect(B_Finalizar, &QAction::triggered, this, &TF_PesagemDesossa::B_FinalizarClick);
}

void TF_PesagemDesossa::traduzirTela()
{
    TF_Consult_Form5::traduzirTela();
    traduzirPainel();
}

void TF_PesagemDesossa::traduzirPainel()
{
    setWindowTitle(tr("Entrada Produção"));
    B_Iniciar->setText(tr("I&niciar"));
    B_Parar->setText(tr("&Parar"));
    B_EncerrarOrdem->setText(tr("Encerrar Ordem"));
    B_Finalizar->setText(tr("Finalizar"));
    // This caption has no member pointer and is found by object name; renaming the label in
    // montarTela without changing it here would make findChild return null and the call crash.
    findChild<QLabel*>(u"lblLinha"_s)->setText(tr("Linha"));
    lblProcesso->setText(tr("Processo"));
    findChild<QLabel*>(u"lblData"_s)->setText(tr("Data"));
    lblTerminal->setText(tr("Terminal"));
    findChild<QLabel*>(u"lblSituacao"_s)->setText(tr("Situação"));
    chkProgramada->setText(tr("Programada"));
    chkAtiva->setText(tr("Ativa"));
    chkDesativada->setText(tr("Desativada"));
    faixaBandas->setTexto(m_faixaQuantidade, tr("Quantidade"));
    aplicarRendimento();
    m_modelo->retraduzir();
}

// ---------------------------------------------------------------------------
// Context
// ---------------------------------------------------------------------------

LinhaPainel TF_PesagemDesossa::linhaAtual() const
{
    // Relies on m_indiceLinha and not on the combo box, because the box may show nothing while the
    // first line is in use. With no lines the index is -1 and a default LinhaPainel comes back.
    if (m_indiceLinha < 0 || m_indiceLinha >= m_linhas.size())
        return {};
    return RotinasPainel::linhaDoRegistro(m_linhas[m_indiceLinha]);
}

// Zero means no process. isHidden() reports the switch made by layoutLinha, whether or not the
// panel itself is on screen.
double TF_PesagemDesossa::idProcesso() const
{
    if (cmbProcesso->isHidden() || cmbProcesso->currentIndex() < 0)
        return 0;
    return cmbProcesso->currentData().toDouble();
}

// Turns the current grid row into an order index, since group rows make the two differ, and builds
// an OrdemPainel from that record. Without a current order the result is a default one, which
// callers recognise by idOrdemProducao being 0.
OrdemPainel TF_PesagemDesossa::ordemAtual() const
{
    const int ordem = m_modelo->ordemDaLinha(cxGrid->currentIndex().row());
    if (ordem < 0)
        return {};
    return RotinasPainel::ordemDoRegistro(m_modelo->ordens()[ordem]);
}

QDate TF_PesagemDesossa::dataProducao() const
{
    return AdrockDateTimeEdit1->date();
}

const QList<QSqlRecord>& TF_PesagemDesossa::ordens() const
{
    return m_modelo->ordens();
}

// Packs the panel's state into one value. Line, process, order and date are taken at the moment of
// the call, while parameters and scale data come from the last search that got far enough to read
// them, and terminal name and production place from FormShow.
ContextoPainel TF_PesagemDesossa::contexto() const
{
    ContextoPainel c;
    c.linha = linhaAtual();
    c.idProcesso = idProcesso();
    c.ordem = ordemAtual();
    c.parametros = m_parametros;
    c.dataProducao = dataProducao();
    c.nomeTerminal = m_nomeTerminal;
    c.aliasTerminal = m_aliasTerminal;
    c.usandoLocalProducao = m_usandoLocalProducao;
    c.localProducao = m_localProducao;
    c.utilizaRendimento = m_utilizaRendimento;
    c.numeroDecimais = m_numeroDecimais;
    c.parametroBalanca = m_temParametroBalanca;
    c.registroParametroBalanca = m_parametroBalanca;
    return c;
}

// ---------------------------------------------------------------------------
// Show, line layout, line change
// ---------------------------------------------------------------------------

void TF_PesagemDesossa::showEvent(QShowEvent* e)
{
    TF_Consult_Form5::showEvent(e);
    FormShow();
}

// Reloads the panel from the start at each show: lines, default line, production place, today's
// date, then the first search. The line must be settled before the place is read, because that
// depends on the line's company.
void TF_PesagemDesossa::FormShow()
{
    m_nomeTerminal = ObterNomeTerminal().toUpper();

    m_carregando = true;
    struct Fim
    {
        // Resets m_carregando even when one of the reads below throws; if it stayed true, the
        // line, process, date and situation handlers would ignore the operator.
        bool& f;
        ~Fim() { f = false; }
    } fim{m_carregando};

    m_linhas = RotinasPainel::lerLinhas(LerConfiguracao("VERSAO_CONTROLE_ESTOQUE"));
    cmbLinha->clear();
    for (const QSqlRecord& r : m_linhas)
        cmbLinha->addItem(r.value(u"DESCRICAO"_s).toString(), r.value(u"ID_LINHA_PRODUCAO"_s));
    m_indiceLinha = m_linhas.isEmpty() ? -1 : 0;

    // The default line: the company's first deboning line. Without one the
    // box shows nothing and the first line stays current.
    m_idLinhaPadrao = RotinasPainel::linhaPadrao(EmpresaAtual());
    // An id found at entry 2 gives padrao 2 and m_indiceLinha 2; an id missing from the list gives
    // -1, the box goes blank and m_indiceLinha keeps 0.
    const int padrao = m_idLinhaPadrao != 0 ? cmbLinha->findData(m_idLinhaPadrao) : -1;
    cmbLinha->setCurrentIndex(padrao);
    if (padrao >= 0)
        m_indiceLinha = padrao;
    linhaAlterada();

    const LinhaPainel linha = linhaAtual();
    m_usandoLocalProducao = RotinasPainel::producaoPorLocal(linha.codigoEmpresa);
    m_localProducao =
        m_usandoLocalProducao ? RotinasPainel::localProducaoUsuario(linha.codigoEmpresa) : 0;

    AdrockDateTimeEdit1->setDate(QDate::currentDate());
    m_carregando = false;
    localizar();

    m_utilizaRendimento = LerConfiguracao("utiliza_rendimento");
    aplicarRendimento();

    B_Parar->setVisible(m_parametros.utilizaControleParadas == 1);
    if (B_Parar->isVisible()) {
        // The stop window may present a stop left open: modally, once the
        // panel is up.
        const double linhaPadrao = m_idLinhaPadrao;
        // The delay of 0 runs the lambda once control is back in the event loop. The panel as
        // context object cancels the call if it is destroyed first, and isVisible() covers a panel
        // closed meanwhile; the line id is copied, so later changes do not reach it.
        QTimer::singleShot(0, this, [this, linhaPadrao] {
            if (m_controleParada && isVisible())
                m_controleParada->gerenciarParada(TPrograma::EntradaProducao, linhaPadrao);
        });
    }
}

// Tests the same setting in two ways: 1 selects the mode with its own legend, the extra situation
// column and no Encerrar Ordem, while a non-zero value switches the model. A setting of 2 would
// reach the model as true but leave the panel in the other layout.
void TF_PesagemDesossa::aplicarRendimento()
{
    const bool rendimento = m_utilizaRendimento.toDouble() == 1;
    m_modelo->setUtilizaRendimento(m_utilizaRendimento.toDouble() != 0);
    B_EncerrarOrdem->setVisible(!rendimento);
    cxGrid->setColumnHidden(ModeloOrdensPainel::ColSituacaoTabelaPcp, !rendimento);
    if (rendimento) {
        lblLegendaProgramado->setText(tr("Programado"));
        lblLegendaIniciada->setText(tr("Iniciada"));
        lblLegendaIniciada->setVisible(true);
    } else {
        lblLegendaProgramado->setText(tr("Pendente"));
        lblLegendaIniciada->setVisible(false);
    }
    faixaBandas->atualizar();
    rodape->atualizar();
}

// Adapts processes, unit column and situation boxes to the current line. Hiding pnlSituacao has an
// effect beyond looks: localizar() takes it as the sign not to filter by situation.
void TF_PesagemDesossa::layoutLinha()
{
    const LinhaPainel linha = linhaAtual();
    const bool etapas = linha.possuiEtapasProducao == 1;
    lblProcesso->setVisible(etapas);
    cmbProcesso->setVisible(etapas);
    // The former value is restored later, not simply false, because FormShow calls this while its
    // own loading is still under way.
    const bool antes = m_carregando;
    m_carregando = true;
    cmbProcesso->clear();
    m_processos.clear();
    if (etapas) {
        m_processos = RotinasPainel::lerProcessos(linha.idLinhaProducao);
        for (const QSqlRecord& r : m_processos)
            cmbProcesso->addItem(r.value(u"DESCRICAO_PROCESSO"_s).toString(),
                                 r.value(u"ID_PROCESSO"_s));
        cmbProcesso->setCurrentIndex(m_processos.isEmpty() ? -1 : 0);
    }
    m_carregando = antes;
    cxGrid->setColumnHidden(ModeloOrdensPainel::ColUnidade, linha.geraMateriaPrimaProduto != 1);
    pnlSituacao->setVisible(linha.tipoProcesso == u"I"_s);
    faixaBandas->atualizar();
    rodape->atualizar();
}

// The layout goes first since the search that follows reads the process box and pnlSituacao. The
// stop window hears of the new line while stop control is switched on.
void TF_PesagemDesossa::linhaAlterada()
{
    layoutLinha();
    if (B_Parar->isVisible())
        m_controleParada->atualizaLinhaProducao(linhaAtual().idLinhaProducao);
}

// Selects a line from code. setCurrentIndex does not raise activated, so it is emitted by hand and
// the choice takes the operator's path: new index, layout, search. An id not in the list changes
// nothing.
void TF_PesagemDesossa::selecionarLinha(double idLinhaProducao)
{
    const int i = cmbLinha->findData(idLinhaProducao);
    if (i < 0)
        return;
    cmbLinha->setCurrentIndex(i);
    emit cmbLinha->activated(i);
}

void TF_PesagemDesossa::selecionarProcesso(double idProcesso)
{
    const int i = cmbProcesso->findData(idProcesso);
    if (i < 0)
        return;
    cmbProcesso->setCurrentIndex(i);
    emit cmbProcesso->activated(i);
}

// i counts orders and not grid rows; linhaDaOrdem converts it before the row is made current. An
// absent id returns false and leaves the current row alone, so localizar() can choose another.
bool TF_PesagemDesossa::selecionarOrdem(double idOrdemProducao)
{
    const auto& ordens = m_modelo->ordens();
    for (int i = 0; i < ordens.size(); ++i) {
        if (ordens[i].value(u"ID_ORDEM_PRODUCAO"_s).toDouble() == idOrdemProducao) {
            cxGrid->setCurrentIndex(m_modelo->index(m_modelo->linhaDaOrdem(i), 0));
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------
// "&Localizar"
// ---------------------------------------------------------------------------

QString TF_PesagemDesossa::textoSemLocal() const
{
    return tr("Nenhum \"Local de Produção\" cadastrado para o usuário %1.\n"
              " Informe o Local de Produção nos Parâmetros para continuar !")
        .arg(UsuarioBanco());
}

bool TF_PesagemDesossa::dataNoFuturo() const
{
    // Compares with the server's date, not with the terminal's clock that FormShow uses for the
    // first value: a terminal running a day ahead is refused. The server's own day passes, since
    // the test is strictly greater.
    return AdrockDateTimeEdit1->date() > DataHoraServidor().date();
}

void TF_PesagemDesossa::B_LocalizarClick()
{
    localizar();
}

// Runs the search and returns true when the list has been read. A refused date returns false
// before the list is cleared; a missing production place returns false with the list already
// emptied and B_Iniciar disabled.
bool TF_PesagemDesossa::localizar()
{
    // The previous value is kept because searches can nest: an inner call sees antes as true and
    // puts true back, so the outer one stays marked as running until its own end.
    const bool antes = m_localizando;
    m_localizando = true;
    struct Fim
    {
        bool& f;
        bool v;
        ~Fim() { f = v; }
    } fim{m_localizando, antes};

    // Leaving the field makes the date editor take over text still being typed, so the checks
    // below see the final date. This can raise editingFinished, which AdrockDateTimeEdit1Exit
    // ignores while m_localizando is set.
    if (QWidget* foco = focusWidget())
        foco->clearFocus();

    if (dataNoFuturo()) {
        m_dataRecusada = AdrockDateTimeEdit1->date();
        mensagem(QMessageBox::Critical, tr("Data ordem não pode ser maior que a atual !"));
        AdrockDateTimeEdit1->setFocus();
        return false;
    }
    m_dataRecusada = {};

    // The order that was current stays current when it is listed again.
    const double ordemAnterior = ordemAtual().idOrdemProducao;
    m_modelo->limpar();
    B_Iniciar->setEnabled(false);

    if (m_usandoLocalProducao && m_localProducao == -1) {
        mensagem(QMessageBox::Critical, textoSemLocal());
        return false;
    }

    const LinhaPainel linha = linhaAtual();
    m_parametros = RotinasPainel::lerParametros(linha.codigoEmpresa);
    const bool porTerminal = m_parametros.controlaProducaoTerminal != 0;
    lblTerminal->setVisible(porTerminal);
    lblAliasTerminal->setVisible(porTerminal);

    FiltroOrdensPainel filtro;
    filtro.idLinhaProducao = linha.idLinhaProducao;
    filtro.dataDesossa = AdrockDateTimeEdit1->date();
    filtro.idLocalProducao = m_localProducao;
    filtro.terminal = m_nomeTerminal;
    filtro.controlaProducaoTerminal = m_parametros.controlaProducaoTerminal;
    filtro.idProcesso = idProcesso();
    filtro.filtraSituacao = !pnlSituacao->isHidden();
    filtro.programada = chkProgramada->isChecked();
    filtro.ativa = chkAtiva->isChecked();
    filtro.desativada = chkDesativada->isChecked();
    m_modelo->setAgrupar(linha.tipoProcesso == u"I"_s);
    m_modelo->definirOrdens(RotinasPainel::lerOrdens(filtro));
    aposAbrirOrdens();
    // Falls back to the first row that is not a group heading: with a heading in row 0 and its
    // first order in row 1, row 1 becomes current. An empty list leaves no current row.
    if (ordemAnterior == 0 || !selecionarOrdem(ordemAnterior)) {
        for (int i = 0; i < m_modelo->rowCount(); ++i) {
            if (!m_modelo->linhaDeGrupo(i)) {
                cxGrid->setCurrentIndex(m_modelo->index(i, 0));
                break;
            }
        }
    }

    B_Iniciar->setEnabled(!m_modelo->ordens().isEmpty());

    m_temParametroBalanca = false;
    m_parametroBalanca = RotinasPainel::lerParametroBalanca(qRound(linha.codigoEmpresa), m_nomeTerminal);
    m_aliasTerminal = m_parametroBalanca.value(u"NOME_ALIAS"_s).toString();
    lblAliasTerminal->setText(m_aliasTerminal);
    if (!m_parametroBalanca.isEmpty()) {
        m_temParametroBalanca = true;
        // A stored 3 gives 3 decimals and a stored 0 gives 0; a null field or no record at all
        // gives 2.
        const QVariant decimais = m_parametroBalanca.value(u"NUMERO_DECIMAIS"_s);
        m_numeroDecimais = decimais.isNull() ? 2 : decimais.toDouble();
    } else {
        m_numeroDecimais = 2;
    }

    cxGrid->setColumnHidden(ModeloOrdensPainel::ColQuantidade, linha.exibirQntdProgEntProd != 1);
    faixaBandas->atualizar();
    rodape->atualizar();
    return true;
}

// Fits the grid to the line type once definirOrdens has filled the model, as it walks the new
// rows. Type "D" shows ColDataAbate and ColPlaca; type "I" hides the PCP table columns, shows
// ColSituacaoOp and offers B_Finalizar.
void TF_PesagemDesossa::aposAbrirOrdens()
{
    using M = ModeloOrdensPainel;
    const LinhaPainel linha = linhaAtual();
    const bool desossa = linha.tipoProcesso == u"D"_s;
    const bool industrial = linha.tipoProcesso == u"I"_s;
    cxGrid->setColumnHidden(M::ColDataAbate, !desossa);
    cxGrid->setColumnHidden(M::ColPlaca, !desossa);
    cxGrid->setColumnHidden(M::ColIdTabelaPcp, industrial);
    cxGrid->setColumnHidden(M::ColDescricaoTabelaPcp, industrial);
    cxGrid->setColumnHidden(M::ColSituacaoOp, !industrial);
    cxGrid->setColumnHidden(M::ColSituacaoTabelaPcp, industrial);
    B_Finalizar->setVisible(industrial);
    // Group rows span the whole grid.
    cxGrid->clearSpans();
    for (int i = 0; i < m_modelo->rowCount(); ++i)
        if (m_modelo->linhaDeGrupo(i))
            cxGrid->setSpan(i, 0, 1, M::QuantidadeColunas);
    rodape->setTexto(m_rodapeQuantidade, M::formatarRodape(m_modelo->somaQuantidade()));
    rodape->setTexto(m_rodapePesadas, M::formatarRodape(m_modelo->somaPesadas()));
}

// Runs on a new current row and on a model reset. With no order the id is 0, so printing is off
// and the missing field yields an empty note. Printing needs situation "A", the state
// B_EncerrarOrdemClick treats as closed.
void TF_PesagemDesossa::ordemAlterada()
{
    const OrdemPainel ordem = ordemAtual();
    B_Imprime->setEnabled(ordem.idOrdemProducao != 0 && ordem.situacao == u"A"_s);
    memoObservacao->setPlainText(
        ordem.registro.value(u"OBSERVACAO_ORDEM_PRODUCAO"_s).toString());
}

// Warns when the field is left with a future date that has not been reported yet; it starts no
// search itself. m_dataRecusada holds the date localizar() last refused, so the operator does not
// get the same message twice.
void TF_PesagemDesossa::AdrockDateTimeEdit1Exit()
{
    if (m_carregando || m_localizando)
        return;
    // The search already reported this date when it changed.
    if (dataNoFuturo() && AdrockDateTimeEdit1->date() != m_dataRecusada) {
        m_dataRecusada = AdrockDateTimeEdit1->date();
        mensagem(QMessageBox::Critical, tr("Data ordem não pode ser maior que a atual !"));
    }
}

// ---------------------------------------------------------------------------
// Toolbar actions
// ---------------------------------------------------------------------------

QMessageBox::StandardButton TF_PesagemDesossa::mensagem(QMessageBox::Icon icone,
                                                        const QString& texto,
                                                        QMessageBox::StandardButtons botoes)
{
    QMessageBox caixa(icone, windowTitle(), texto, botoes, this);
    caixa.setObjectName(u"MensagemPainel"_s);
    return QMessageBox::StandardButton(caixa.exec());
}

void TF_PesagemDesossa::liberarEstacao()
{
    // Released once the events pending now are handled; the reference keeps
    // pointing at it until then.
    if (m_estacao)
        m_estacao->deleteLater();
}

// Opens the station for the current order and searches again afterwards, so the list is read anew
// once the station has closed. The order must be "Iniciada", and a place must be known when
// production is by place. The station is created before these checks, so both refusals also pass
// through liberarEstacao().
void TF_PesagemDesossa::B_IniciarClick()
{
    const OrdemPainel ordem = ordemAtual();
    if (ordem.idOrdemProducao == 0)
        return;
    m_estacao = fabricaEstacao() ? fabricaEstacao()(this) : new EstacaoProvisoria(this);
    try {
        if (ordem.situacaoTabelaPcp != Iniciada) {
            mensagem(QMessageBox::Warning,
                     tr("Operação não permitida! Esta Ordem de Produção não foi iniciada pelo "
                        "Controle da Produção. "));
        } else if (m_usandoLocalProducao && m_localProducao == 0) {
            mensagem(QMessageBox::Critical, textoSemLocal());
        } else if (m_estacao) {
            m_estacao->exec();
        }
    } catch (...) {
        // On an exception the station is still released and the list refreshed. An error in that
        // refresh is swallowed, so throw passes on the first exception, the one that explains the
        // failure.
        liberarEstacao();
        try {
            localizar();
        } catch (...) {
        }
        throw;
    }
    liberarEstacao();
    localizar();
}

void TF_PesagemDesossa::B_PararClick()
{
    m_controleParada->setIdTabelaPCP(ordemAtual().idTabelaPcp);
    m_controleParada->ativaParadaProducao();
}

void TF_PesagemDesossa::B_ImprimeClick()
{
    if (!fabricaRelatorio()) {
        mensagem(QMessageBox::Information,
                 tr("O relatório de pesagem da desossa ainda não está disponível."));
        return;
    }
    std::unique_ptr<QDialog> relatorio(fabricaRelatorio()(this));
    if (relatorio)
        relatorio->exec();
}

void TF_PesagemDesossa::B_EncerrarOrdemClick()
{
    // A copy taken before the login window opens, so the check and the write below use the
    // situation the operator saw, even if time passes.
    const OrdemPainel ordem = ordemAtual();
    if (ordem.idOrdemProducao == 0)
        return;
    const QString textoJaEncerrada = tr("Ordem Já Encerrada ou Finalizada Automaticamente!");
    {
        TF_LoginLiberacaoPesagemDesossa login(this);
        login.exec();
        if (!login.Conected)
            return;
    }
    if (ordem.situacao == u"A"_s) {
        mensagem(QMessageBox::Information, textoJaEncerrada);
        return;
    }
    // Another terminal may have closed it since the list was read: then
    // nothing is written and the operator hears the same as above.
    if (RotinasPainel::encerrarOrdem(ordem.idOrdemProducao, ordem.situacao) ==
        RotinasPainel::Encerramento::JaEncerrada)
        mensagem(QMessageBox::Information, textoJaEncerrada);
}

void TF_PesagemDesossa::B_FinalizarClick()
{
    const OrdemPainel ordem = ordemAtual();
    if (ordem.idOrdemProducao == 0)
        return;
    // Fixed notation with no decimals: the default format has six significant digits and would
    // turn 1234567 into 1.23457e+06.
    const QString op = QString::number(ordem.idTabelaPcp, 'f', 0);
    if (mensagem(QMessageBox::Question,
                 tr("Deseja desativar a Entrada da Produção da O.P. %1 ? ").arg(op),
                 QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // The situation is read afresh and compared with the one in the list. A difference means it
    // has changed since the last search, so the list is reloaded and nothing is written.
    if (RotinasPainel::situacaoTabelaPcp(ordem.idTabelaPcp) != ordem.situacaoTabelaPcp) {
        mensagem(QMessageBox::Warning,
                 tr("Atenção!") +
                     tr("A OP %1 pode ter sido alterada por outro programa e não está com a "
                        "situação correta! Para prosseguir é necessário atualizar a tela.")
                         .arg(op));
        localizar();
        return;
    }
    if (ordem.situacaoTabelaPcp != Iniciada) {
        mensagem(QMessageBox::Critical,
                 tr("Atenção! A O. P. %1 não esta iniciada. Por favor, verifique!").arg(op));
        return;
    }
    // Reached only when the operator answered Yes, the stored situation equals the listed one and
    // that one is "Iniciada". The search then reads the new state.
    RotinasPainel::finalizarTabelaPcp(ordem.idTabelaPcp);
    localizar();
}

} // namespace desossa
