// The weighing station against the demo database: its setup and entry forms
// driven headless (EstacaoPesagem with recorded dialogs), the real screen
// driven with keys against a pseudo-terminal scale, totals, history, and the
// undo of the last weighing with a second session standing for another
// terminal. The demo terminal is DESOSSA01; its COM1 is mapped to the
// pseudo-terminal in the workstation folder of the suite.

#include "ArquivosPortaImpressora.h"
#include "AtalhosEstacao.h"
#include "BalancaEstacao.h"
#include "BalancaTerminal.h"
#include "ArquivosTeste.h"
#include "BancoTeste.h"
#include "BaseDados.h"
#include "CicloPesagemEstacao.h"
#include "ConsultasEstacao.h"
#include "DialogosEstacao.h"
#include "EstacaoPesagem.h"
#include "MontagemEstacao.h"
#include "EstadoPesagem.h"
#include "EstornoUltimaPesagem.h"
#include "FormaEntradaEstacao.h"
#include "Janelas.h"
#include "LeitorBalanca.h"
#include "LeitorCodigoBarras.h"
#include "PainelEspecie.h"
#include "PainelProdutoLote.h"
#include "PainelTaras.h"
#include "ProdutoTarasEstacao.h"
#include "PseudoTerminal.h"
#include "RotinasSessao.h"
#include "TF_Mensagem.h"
#include "TF_PesagemDesossa.h"
#include "TF_PesagemDesossaDetalhe.h"
#include "TF_PesagemQuarteioImpressora.h"
#include "TF_PesquisaGlobal5.h"
#include "TotaisEstacao.h"

#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPort>
#include <QSettings>
#include <QSpinBox>
#include <QSqlField>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <thread>

using namespace Qt::StringLiterals;
using namespace desossa;
using desossa::teste::PseudoTerminal;
using desossa::teste::TesteComBanco;
using A = AtalhosEstacao::Acao;

// --- Rules without a database ---------------------------------------------

TEST(EstacaoRegras, FormaEntradaPadraoPelaLinhaEDataDeAbate)
{
    // A row reads as default letter, slaughter date, current index and expected index. {"B", true,
    // 0, 2} says that a line defaulting to "B" opens in form 2 once the slaughter date applies,
    // while {"A", true, 0, 3} shows that form 3 is left as it is.
    struct Caso
    {
        // Without a slaughter date the letters B, M, L and A give the indexes 0, 1, 2 and 3. These
        // are the same indexes that escolherFormaEntrada() takes in the tests below.
        const char* padrao;
        // When true, a result of 0 or 1 is raised to 2; results 2 and 3 do not change. The rows
        // with "X" show that this also holds for a form kept from before: 1 becomes 2 and 3 stays
        // 3.
        bool dataAbate;
        // Matters for a letter outside B, M, L and A: {"X", false, 1, 1} keeps the form already
        // chosen instead of falling back to 0.
        int atual;
        int esperado;
    } casos[] = {
        {"", false, 0, 0}, {"B", false, 0, 0}, {"B", true, 0, 2}, {"M", false, 0, 1},
        {"M", true, 0, 2}, {"L", false, 0, 2}, {"L", true, 0, 2}, {"A", false, 0, 3},
        {"A", true, 0, 3}, {"X", false, 1, 1}, {"X", true, 1, 2}, {"X", true, 3, 3},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(
            FormaEntradaEstacao::formaPadrao(QString::fromLatin1(c.padrao), c.dataAbate, c.atual),
            c.esperado)
            << c.padrao << " " << c.dataAbate;
}

// The shortcut table is a pure function of key and modifiers, so it is tested without a station.
// Whether an action may run at that moment is decided later, in FormKeyDown().
TEST(EstacaoRegras, AtalhosDoTeclado)
{
    const Qt::KeyboardModifiers nada = Qt::NoModifier;
    struct Caso
    {
        int tecla;
        // Modifiers are part of the match: F10 alone asks for the last weighing and Alt+F10 for
        // the label undo, while Shift+F1 gives Nenhuma and does not fall back to plain F1. The
        // keypad flag is the exception, since F5 with it still confirms.
        Qt::KeyboardModifiers mod;
        A acao;
    } casos[] = {
        {Qt::Key_F1, nada, A::Abrir},
        {Qt::Key_F2, nada, A::Produto},
        {Qt::Key_F2, Qt::ControlModifier, A::FocarLote},
        {Qt::Key_F3, Qt::ControlModifier, A::FocarProduto},
        {Qt::Key_F5, nada, A::Confirmar},
        {Qt::Key_F10, nada, A::Ultima},
        {Qt::Key_F10, Qt::AltModifier, A::EstornoEtiqueta},
        {Qt::Key_F12, Qt::AltModifier, A::Parar},
        {Qt::Key_F12, nada, A::Manual},
        {Qt::Key_E, Qt::ShiftModifier | Qt::ControlModifier, A::CodigoDigitado},
        {Qt::Key_E, nada, A::Nenhuma},
        {Qt::Key_F1, Qt::ShiftModifier, A::Nenhuma},
        {Qt::Key_F5, Qt::KeypadModifier, A::Confirmar},
    };
    // The message prints the key alone; for keys listed more than once, such as F10 and F12, the
    // two action values in the failure tell the rows apart.
    for (const Caso& c : casos)
        EXPECT_EQ(AtalhosEstacao::acao(c.tecla, c.mod), c.acao) << c.tecla;
}

namespace {

// Answers the station's questions from a script and records what it said.
class DialogosGravados : public DialogosEstacao
{
public:
    // The lists grow for the whole test, over more than one abrir() as well. A test that counts
    // messages has to clear the list first or start from an empty one.
    QStringList avisos, erros, informacoes, perguntas;
    QList<bool> respostas; // answers to the next questions (Yes when empty)
    QString codigo;        // answer of the input box
    void aviso(const QString& t) override { avisos << t; }
    void erro(const QString& t) override { erros << t; }
    void informacao(const QString& t) override { informacoes << t; }
    bool pergunta(const QString& t) override
    {
        // The text is recorded before the answer is given, so a test can check the question even
        // when its scripted answer is No.
        perguntas << t;
        // An answer is used up by the question it serves. With respostas = {false} the first
        // question gets No and a second one in the same test would get Yes.
        return respostas.isEmpty() ? true : respostas.takeFirst();
    }
    // Operator messages go to the same list as warnings, so a count of avisos covers both kinds.
    // The number passed with the message is not recorded.
    void mensagemOperador(const QString& t, int) override { avisos << t; }
    // Unlike the answers above, the code is not used up: the same text comes back at each call
    // until the test changes it.
    QString entradaTexto(const QString&, const QString&) override { return codigo; }
};

} // namespace

// Fixture for the tests that need a database. Settings shared by the suite are written once in
// SetUpTestSuite(); the folder, the simulated scale and the clean order 2002 are made again for
// each test. A test that changes other shared rows has to put them back itself.
class Estacao : public TesteComBanco
{
public:
    // This static method hides the one of the base class and GoogleTest calls just this one, so
    // the base version is called by hand. It comes first because the statements below need the
    // database.
    static void SetUpTestSuite()
    {
        TesteComBanco::SetUpTestSuite();
        // The same terminal name that abrir() passes to contextoDaOrdem(), so the environment and
        // the context of the station agree.
        qputenv("ClientName", "DESOSSA01");
        // The default locale holds for the whole process, so it is set before a station is built.
        // The tests expect texts with a decimal point, such as "12.345", under this locale too.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        operadorDaDesossa();
        // Stock control version 1: the entry form selector is shown.
        executar(u"UPDATE korva.config_korva SET versao_controle_estoque = 1"_s);
        // The lots (and through them the species) the operator may use.
        executar(u"INSERT INTO korva_pcp.parametro_lote_usuario (id_parametro_lote, usuario) "
                 u"SELECT l, current_user FROM unnest(ARRAY[1, 2, 3]) l"_s);
    }

protected:
    // The order counts: the base class prepares the database, then the folder and the port map are
    // in place before a test can open a station, and the rows of order 2002 go last. A failed
    // ASSERT in here makes GoogleTest skip the test body.
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // The company number comes back in the text the operator gets when no "tendal" order is
        // active, which a later test compares word for word.
        SetEmpresa(1);
        qputenv("DESOSSA_PASTA_ESTACAO", m_pasta.path().toLocal8Bit());
        // The name "balanca" has to be the one given to ligar() below: COM1 leads to that name in
        // the temporary folder, and the pseudo-terminal is what appears under it.
        teste::mapearPortas(m_pasta.path(), {{"COM1", "balanca"}});
        m_pty = std::make_unique<PseudoTerminal>();
        ASSERT_TRUE(m_pty->ligar(m_pasta.filePath(u"balanca"_s)));
        m_pty->manterEscravoAberto();
        // Order 2002 has no demo weighings: each test writes its own.
        executar(
            u"DELETE FROM korva_ven.conta_corrente_produto WHERE id_pesagem_desossa IN "
            u"(SELECT id_pesagem_desossa FROM korva_pec.pesagem_desossa WHERE id_ordem_producao = 2002)"_s);
        // The weighings go after their stock movements because the statement above finds the
        // movements through the weighings. In the opposite order its subquery would be empty and
        // the movements would stay behind.
        executar(u"DELETE FROM korva_pec.pesagem_desossa WHERE id_ordem_producao = 2002"_s);
    }
    void TearDown() override
    {
        // The station is destroyed here, while the folder variable is still set and the
        // pseudo-terminal still exists. Left to the fixture's members, it would go after the
        // variable had been removed.
        montagem.reset();
        qunsetenv("DESOSSA_PASTA_ESTACAO");
    }

    // The station of an order, opened headless.
    EstacaoPesagem& abrir(double idLinha, double idOrdem)
    {
        const ContextoPainel c = ConsultasEstacao::contextoDaOrdem(idLinha, idOrdem, u"DESOSSA01"_s,
                                                                   QDate::currentDate());
        // A plain EXPECT, because ASSERT can only be used in functions that return void. An order
        // that was not found shows up here as a wrong id, before the failures it causes further
        // on.
        EXPECT_EQ(c.ordem.idOrdemProducao, idOrdem);
        // Assigning a new assembly destroys the one before it, so a reference returned by an
        // earlier abrir() must not be used after the next call. The recorded dialogs are shared by
        // both.
        montagem = std::make_unique<MontagemEstacao>(c, dialogos);
        montagem->abrir();
        estacao = &montagem->estacao();
        return *estacao;
    }
    // The wait runs the event loop between checks, which is what lets data from the serial port
    // and timers reach the station. It returns as soon as the condition holds, so the 5 seconds
    // are spent only on failure.
    bool esperar(const std::function<bool()>& f, int ms = 5000) { return QTest::qWaitFor(f, ms); }
    void escreverQuadro(const char* peso, char estab = 'E')
    {
        // Builds one scale frame: byte 02, the stability letter, the weight, byte 03.
        // escreverQuadro("012.345") sends 02, E, 012.345, 03. The tests expect E to show as stable
        // and M as moving. The control bytes are literals of their own because a hex escape would
        // take a following letter such as E as one more digit.
        m_pty->escrever(QByteArray("\x02") + estab + peso + "\x03");
    }

    // Members are destroyed from the last to the first: the assembly goes before the dialogs it
    // refers to, then the pseudo-terminal, and the folder that holds its name goes at the end.
    QTemporaryDir m_pasta;
    std::unique_ptr<PseudoTerminal> m_pty;
    DialogosGravados dialogos;
    std::unique_ptr<MontagemEstacao> montagem;
    // Not owned: it points into montagem and is valid until the next abrir() or TearDown().
    EstacaoPesagem* estacao = nullptr;
};

// --- Opening ------------------------------------------------------------------

TEST_F(Estacao, AbreComOsDadosDaOrdemEOsParametrosDoTerminal)
{
    EstacaoPesagem& s = abrir(1, 1001);
    const EstadoEstacao& e = s.estado();
    EXPECT_EQ(e.idOrdemEstacao(), 1001);
    // The screen shows the order number 101, not the key 1001 by which the station was opened.
    EXPECT_EQ(e.tela.txtOrdemProducao, u"101"_s);
    EXPECT_TRUE(e.ordemEstacao().value(u"DESCRICAO_OP"_s).toString().startsWith(u"OP: 101 - "_s));
    EXPECT_EQ(e.versaoControleEstoque, 1);
    EXPECT_EQ(e.utiliza_controle_producao, 1);
    EXPECT_EQ(e.qryBalanca.size(), 2); // serial default first, then the network scale
    EXPECT_EQ(e.qryBalanca.at(0).value(u"INDICE"_s).toInt(), 0);
    EXPECT_EQ(e.qryBalanca.at(1).value(u"INDICE"_s).toInt(), 1);
    EXPECT_TRUE(s.pesagem().parametroPeriferico.Parametrizado);
    EXPECT_EQ(s.balanca().terminal().portas().size(), 2);
    EXPECT_EQ(s.balanca().terminal().portas().at(0)->portaSerial()->objectName(), u"ComPortBalanca"_s);
    // Line 1 defaults to "Leitor e Balança"; the history shows the order's two weighings.
    EXPECT_EQ(e.tela.formaEntrada, 3);
    EXPECT_EQ(e.Q_Principal.size(), 2);
    // The history is newest first, so the first row is number 2 of the two weighings.
    EXPECT_EQ(e.Q_Principal.first().value(u"NUMERO"_s).toInt(), 2);
    EXPECT_TRUE(e.tela.f10Habilitado);
    EXPECT_TRUE(e.tela.terminalVisivel);
    EXPECT_EQ(e.tela.txtTerminal, u"Balança Desossa 01"_s);
    EXPECT_TRUE(e.tela.pnlPararVisivel);
    // The error texts are joined into the failure output, so a failed opening tells its cause
    // without a debugger.
    EXPECT_TRUE(dialogos.erros.isEmpty()) << dialogos.erros.join(u'|').toStdString();
}

TEST_F(Estacao, PainelIniciaAEstacaoComAOrdemEscolhida)
{
    // Registers the station window with the panel, so that B_IniciarClick() can create it. The
    // registration is static and outlives this test unless it is removed at the end.
    TF_PesagemDesossaDetalhe::instalarNoPainel();
    TF_PesagemDesossa painel;
    painel.show();
    QCoreApplication::processEvents();
    painel.selecionarLinha(1);
    ASSERT_TRUE(painel.selecionarOrdem(1001));
    QString titulo, ordem;
    bool maximizada = false;
    // The handler is registered before the click because a modal window does not return control to
    // the test until it closes. Everything checked after the click has to be copied out of the
    // window in here.
    teste::aoAbrirModal([&](QWidget* w) {
        auto* st = qobject_cast<TF_PesagemDesossaDetalhe*>(w);
        if (!st)
            return; // another window (the stop control): the test sees it below
        titulo = st->windowTitle();
        ordem = st->txtOrdemProducao->text();
        // The window state is a set of flags, so the maximized bit is masked out instead of
        // comparing the whole value.
        maximizada = st->windowState() & Qt::WindowMaximized;
        // Ends the modal window; without it B_IniciarClick() would not return.
        st->reject();
    });
    painel.B_IniciarClick();
    EXPECT_EQ(titulo, u"Detalhes Entrada Produção"_s);
    EXPECT_EQ(ordem, u"101"_s);
    EXPECT_TRUE(maximizada);
    // Clears the static registration, so that a panel in a later test does not open this window by
    // surprise.
    TF_PesagemDesossa::setFabricaEstacao(nullptr);
}

// --- Entry forms ------------------------------------------------------------------

TEST_F(Estacao, FormasDeEntradaMudamATela)
{
    EstacaoPesagem& s = abrir(1, 1001);
    // A reference to the live state, not a copy: the same t shows the effect of each
    // escolherFormaEntrada() call below.
    const TelaEstacao& t = s.estado().tela;
    // Form 0, "Balança": the weight comes from the scale, so its panel and the scale choice are
    // shown and F1 is available. Confirming by hand is off in this form.
    s.escolherFormaEntrada(0);
    EXPECT_TRUE(t.panel9Visivel);
    EXPECT_TRUE(t.f1Habilitado);
    EXPECT_FALSE(t.panelEtiquetaVisivel);
    EXPECT_TRUE(t.enderecamentoVisivel);
    EXPECT_TRUE(t.escolhaBalancaVisivel);
    EXPECT_FALSE(s.pesagem().confirmaHabilitado);

    // Form 1, "Manual": the operator types the weight. The scale panel and F1 go, the weight field
    // can be edited, and the confirm button is on because no scale will confirm for the operator.
    s.escolherFormaEntrada(1);
    EXPECT_FALSE(t.panel9Visivel);
    EXPECT_TRUE(t.edit2Editavel);
    EXPECT_TRUE(s.pesagem().confirmaHabilitado);
    EXPECT_FALSE(t.f1Habilitado);
    EXPECT_TRUE(t.pnlQtdManualVisivel);
    EXPECT_FALSE(t.escolhaBalancaVisivel);

    // The demo reader is a keyboard reader: "F12 - Manual " checked and hidden.
    s.escolherFormaEntrada(2);
    EXPECT_FALSE(t.panel9Visivel);
    EXPECT_TRUE(t.panelEtiquetaVisivel);
    EXPECT_FALSE(t.enderecamentoVisivel);
    EXPECT_FALSE(t.f1Habilitado);
    EXPECT_TRUE(s.pesagem().manualF12);
    EXPECT_FALSE(t.manualF12Visivel);
    EXPECT_TRUE(t.edit6Habilitado);
    EXPECT_FALSE(t.b_LigaHabilitado);

    // Form 3 joins the two panels: the weight of form 0 and the label reading of form 2. F1 stays
    // off here; in this form the weighing opens after a reading, as the last test shows.
    s.escolherFormaEntrada(3);
    EXPECT_TRUE(t.panel9Visivel);
    EXPECT_TRUE(t.panelEtiquetaVisivel);
    EXPECT_TRUE(t.chkPesagemManualVisivel); // operator with the reader right, version 1
    EXPECT_FALSE(t.f1Habilitado);
    EXPECT_TRUE(dialogos.erros.isEmpty());
}

TEST_F(Estacao, SemDireitoManualOItemFicaDesabilitadoELinhaManualAbreEmBalanca)
{
    executar(
        u"UPDATE korva_rh.funcionario SET pesagem_desossa_manual = 0 WHERE username = current_user"_s);
    executar(
        u"UPDATE korva_pcp.linha_producao SET forma_entrada_padrao = 'M' WHERE id_linha_producao = 2"_s);
    // The right and the default letter are read at opening, so both are changed before it. The
    // letter "M" alone would give form 1; without the manual right the station opens in form 0.
    EstacaoPesagem& s = abrir(2, 2002);
    EXPECT_FALSE(s.estado().tela.itemManualHabilitado);
    EXPECT_EQ(s.estado().tela.formaEntrada, 0);
    // Choosing the disabled form by code is refused as well, and the form in use stays.
    s.escolherFormaEntrada(1);
    EXPECT_EQ(s.estado().tela.formaEntrada, 0);
    executar(
        u"UPDATE korva_rh.funcionario SET pesagem_desossa_manual = 1 WHERE username = current_user"_s);
    executar(
        u"UPDATE korva_pcp.linha_producao SET forma_entrada_padrao = 'B' WHERE id_linha_producao = 2"_s);
}

TEST_F(Estacao, BalancaEmRedeSemIpAvisaEOLeitorAindaFunciona)
{
    executar(u"UPDATE korva_pcp.parametro_balanca_item SET padrao = CASE id_parametro_balanca_item "
             u"WHEN 2 THEN 1 "
             u"ELSE 0 END, ip = NULL WHERE id_parametro_balanca = 1"_s);
    // At this point item 2 is the default scale and both items have no IP. The error therefore
    // comes from opening the station, without a choice made by the operator.
    EstacaoPesagem& s = abrir(2, 2002);
    // The scales are put back right after opening and before the ASSERT, which could leave the
    // test early and hand the changed rows to the tests that follow.
    executar(u"UPDATE korva_pcp.parametro_balanca_item SET padrao = CASE id_parametro_balanca_item "
             u"WHEN 1 THEN 1 "
             u"ELSE 0 END, ip = '127.0.0.1' WHERE id_parametro_balanca = 1"_s);
    ASSERT_FALSE(dialogos.erros.isEmpty());
    EXPECT_EQ(
        dialogos.erros.first(),
        u"Terminal: DESOSSA01. É necessário configurar o IP da Balança em Parâmetros de Produção!!"_s);
    // Cleared so that the check after the change of form sees new errors alone, not the one from
    // opening.
    dialogos.erros.clear();
    s.escolherFormaEntrada(2);
    EXPECT_TRUE(dialogos.erros.isEmpty());
    EXPECT_TRUE(s.estado().tela.panelEtiquetaVisivel);
}

TEST_F(Estacao, AtalhosDoLeitorEOrdemEncerrada)
{
    EstacaoPesagem& s = abrir(1, 1001);
    // Shift+Ctrl+E: nothing in "Balança"; a blank answer does nothing; a code
    // reaches the reader handler (a box that does not exist: refused).
    s.escolherFormaEntrada(0);
    dialogos.codigo = u"R123"_s;
    // The key is reported as handled although nothing happens in this form, and the scripted code
    // R123 must not reach the label field.
    EXPECT_TRUE(s.FormKeyDown(Qt::Key_E, Qt::ShiftModifier | Qt::ControlModifier));
    EXPECT_TRUE(s.estado().tela.textoEtiqueta.isEmpty());
    s.escolherFormaEntrada(2);
    // Two spaces, not an empty text: the answer has to be trimmed before it is judged blank.
    dialogos.codigo = u"  "_s;
    s.FormKeyDown(Qt::Key_E, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_TRUE(s.estado().tela.textoEtiqueta.isEmpty());
    int tratados = 0;
    // Counts codes that reached the handler, whether accepted or not. The box does not exist, yet
    // the count goes to 1, which is what proves the path from the shortcut to the reader.
    QObject::connect(&s.leitor(), &LeitorCodigoBarras::codigoTratado, &s, [&] { ++tratados; });
    dialogos.codigo = u"0101234567"_s;
    s.FormKeyDown(Qt::Key_E, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(tratados, 1);
    // The keyboard reader field reaches the same handler.
    s.Edit6Enter(u"0109999999"_s);
    EXPECT_EQ(tratados, 2);

    // With the order closed every shortcut does nothing.
    s.escolherFormaEntrada(0);
    // Changes the station's own copy and not the database row. Form 0 was chosen just before
    // because F1 is available there, so it is the closed order that stops the key and not the
    // form.
    s.estado().painel.ordem.situacao = u"A"_s;
    EXPECT_TRUE(s.FormKeyDown(Qt::Key_F1, Qt::NoModifier));
    EXPECT_FALSE(s.estado().tela.f1Aberta);
    EXPECT_TRUE(s.FormKeyDown(Qt::Key_F10, Qt::NoModifier));
    // F10 was taken but no question was asked: the check of the order comes before the question
    // about the undo.
    EXPECT_TRUE(dialogos.perguntas.isEmpty());
}

// --- Scale -----------------------------------------------------------------

TEST_F(Estacao, PesoDaBalancaSegueNaTelaComMarcaDeEstavel)
{
    EstacaoPesagem& s = abrir(2, 2002); // line 2: "Balança", scale connected at opening
    EstadoPesagem& l = s.pesagem();
    ASSERT_EQ(s.estado().tela.formaEntrada, 0);
    ASSERT_TRUE(s.balanca().terminal().aberta());
    int confirmacoes = 0;
    QObject::connect(&s.balanca(), &BalancaEstacao::confirmarPelaBalanca, &s,
                     [&] { ++confirmacoes; });
    // F1 opens the weighing. The port has been open since the start, but weights are confirmed
    // only from here on; the second F1 at the end shows the opposite change.
    s.FormKeyDown(Qt::Key_F1, Qt::NoModifier);
    ASSERT_TRUE(s.estado().tela.f1Aberta);
    ASSERT_TRUE(l.Pesando);

    // A moving weight is shown without its leading zero, 010.120 as 10.120, but it is neither
    // marked stable nor confirmed. That is why the count after the next, stable frame is 1 and not
    // 2.
    escreverQuadro("010.120", 'M');
    ASSERT_TRUE(esperar([&] { return l.brutoExibido == u"10.120"_s; }));
    EXPECT_FALSE(l.estavelExibido);
    escreverQuadro("012.345");
    ASSERT_TRUE(esperar([&] { return l.brutoExibido == u"12.345"_s; }));
    EXPECT_TRUE(l.estavelExibido);
    EXPECT_EQ(confirmacoes, 1); // automatic weighing clicks "F5 - &Confirma"

    // Garbage keeps the previous weight and the station stays usable.
    m_pty->escrever("\x02\xff\xfe?!x\x03garbage\x02"
                    "E0A2.3X5\x03");
    // A readable frame after the garbage shows that the reader found the start of a frame again.
    // It is sent as moving, so that it is not confirmed as well.
    escreverQuadro("013.000", 'M');
    ASSERT_TRUE(esperar([&] { return l.brutoExibido == u"13.000"_s; }));
    EXPECT_TRUE(dialogos.erros.isEmpty());

    // F1 again closes the weighing: frames are no longer read.
    s.FormKeyDown(Qt::Key_F1, Qt::NoModifier);
    EXPECT_FALSE(l.Pesando);
    escreverQuadro("020.000");
    // Nothing is expected to happen, so there is no condition to wait for: the test lets events
    // run for 100 ms and then checks that the weight did not appear.
    QTest::qWait(100);
    EXPECT_NE(l.brutoExibido, u"20.000"_s);
}

TEST_F(Estacao, BalancaPerdidaEReconectadaComAvisoNaTela)
{
    EstacaoPesagem& s = abrir(2, 2002);
    EstadoPesagem& l = s.pesagem();
    ASSERT_TRUE(s.balanca().terminal().aberta());
    // Shortens the pause between attempts to 50 ms, so that the reconnection fits well within the
    // 5 seconds of esperar().
    s.balanca().terminal().portaSerial()->setIntervaloReconexao(50);
    s.FormKeyDown(Qt::Key_F1, Qt::NoModifier);
    m_pty.reset(); // the scale is unplugged: its device node goes too
    // The name goes too, so that attempts to reconnect find nothing to open until ligar() makes it
    // again.
    QFile::remove(m_pasta.filePath(u"balanca"_s));
    ASSERT_TRUE(esperar([&] { return !s.estado().tela.avisoBalanca.isEmpty(); }));
    EXPECT_TRUE(s.estado().tela.avisoBalanca.contains(u"Tentando reconectar"_s));
    // A new pseudo-terminal under the old name: the COM1 map still holds, so the station can find
    // the scale without being opened again.
    m_pty = std::make_unique<PseudoTerminal>();
    ASSERT_TRUE(m_pty->ligar(m_pasta.filePath(u"balanca"_s)));
    m_pty->manterEscravoAberto();
    ASSERT_TRUE(esperar([&] { return s.estado().tela.avisoBalanca.isEmpty(); }));
    // F1 was pressed once, before the loss. That this weight is shown proves the weighing stayed
    // open through the reconnection.
    escreverQuadro("007.500", 'M');
    ASSERT_TRUE(esperar([&] { return l.brutoExibido == u"7.500"_s; }));
}

TEST_F(Estacao, PortaDaBalancaGuardadaNoPortIniNaSecaoComPortBalanca)
{
    {
        abrir(2, 2002);
        // The station is closed before the file is read, so that the check sees what is left on
        // disk after a normal session.
        estacao->fechar();
    }
    // In this format the part of the key before the slash is the section, so
    // ComPortBalanca/BaudRate is the BaudRate entry of the section [ComPortBalanca].
    QSettings ini(m_pasta.filePath(u"temp/PORT.INI"_s), QSettings::IniFormat);
    EXPECT_EQ(ini.value(u"ComPortBalanca/BaudRate"_s).toString(), u"9600"_s);
}

TEST_F(Estacao, PrixNuncaConfirmaUmaRespostaIlegivelNemDuranteAEspera)
{
    executar(
        u"UPDATE korva_pcp.parametro_balanca_item SET protocolo_captura_peso = 1 WHERE id_parametro_balanca_item = 1"_s);
    // The protocol is read at opening: item 1 is set to 1 just before this call and back to 0 just
    // after it, so the other tests keep the usual protocol even if a check below stops this one.
    EstacaoPesagem& s = abrir(2, 2002);
    executar(
        u"UPDATE korva_pcp.parametro_balanca_item SET protocolo_captura_peso = 0 WHERE id_parametro_balanca_item = 1"_s);
    EstadoPesagem& l = s.pesagem();
    ASSERT_TRUE(l.balancaPrix());
    // With this protocol the automatic weighing option is hidden and the confirm button is on from
    // the start, the reverse of the usual protocol in form 0.
    EXPECT_FALSE(l.pesagemAutomaticaVisivel);
    EXPECT_TRUE(l.confirmaHabilitado);
    QList<double> confirmados;
    // Keeps the net weights and not just a count, so that the end of the test can tell which frame
    // was confirmed.
    QObject::connect(&s.balanca(), &BalancaEstacao::confirmarPelaBalanca, &s,
                     [&](double liquido) { confirmados << liquido; });
    s.FormKeyDown(Qt::Key_F1, Qt::NoModifier);
    escreverQuadro("011.111");
    ASSERT_TRUE(esperar([&] { return confirmados.size() == 1; }));
    // The wait after a weighing (here refused: no product) is over first.
    ASSERT_TRUE(esperar([&] { return !s.balanca().aguardandoPrix(); }));
    // Unreadable and moving answers: not confirmed (never the previous weight).
    escreverQuadro("0X1.1?1");
    escreverQuadro("015.000", 'M');
    // Two frames were sent: the first has the stable letter but an unreadable weight, the second a
    // good weight that is moving. Each fails for one reason, so both conditions are tested.
    QTest::qWait(150);
    EXPECT_EQ(confirmados.size(), 1);
    EXPECT_EQ(s.estado().tela.mensagem, u"Peso instável ou ilegível na balança. Pese novamente."_s);
    // During the wait after a weighing nothing is confirmed, and the screen is not held.
    s.balanca().aguardarPrix(300);
    EXPECT_FALSE(l.confirmaHabilitado);
    escreverQuadro("016.000");
    // The 100 ms lie within the 300 ms wait, so the frame of 16 kg arrives while confirming is
    // blocked.
    QTest::qWait(100);
    EXPECT_EQ(confirmados.size(), 1);
    ASSERT_TRUE(esperar([&] { return !s.balanca().aguardandoPrix(); }));
    EXPECT_TRUE(l.confirmaHabilitado);
    escreverQuadro("017.000");
    ASSERT_TRUE(esperar([&] { return confirmados.size() == 2; }));
    // 17.0 less the tare of 3.3 is 13.7. If the frame of 16 kg had been kept and confirmed after
    // the wait, the last value would be 12.7.
    EXPECT_NEAR(confirmados.last(), 17.0 - 3.3, 1e-9); // net of the default reel tare
}

// --- Totals, history, F1 guard ---------------------------------------------------

TEST_F(Estacao, TotaisDoProdutoOrdemEDia)
{
    EstacaoPesagem& s = abrir(1, 1001);
    const QSqlRecord& t = s.estado().Q_Total;
    // Order 1001: 8 UN of product 1, two weighings.
    EXPECT_EQ(t.value(u"QTDE_REGISTRADA_PRODUTO"_s).toInt(), 2);
    EXPECT_EQ(t.value(u"QTDE_A_PRODUZIR_PRODUTO"_s).toDouble(), 8);
    // Units are counted by weighing, not by weight: 8 ordered less 2 weighings leaves 6.
    EXPECT_EQ(t.value(u"QTDE_RESTANTE_PRODUTO"_s).toDouble(), 6);
    // The expected weight is summed by the database rather than written here, so that a change in
    // the demo weights does not break the test. The tolerance covers the rounding of doubles.
    const double pesos =
        valor(u"SELECT sum(peso) FROM korva_pec.pesagem_desossa WHERE id_ordem_producao = 1001"_s)
            .toDouble();
    EXPECT_NEAR(t.value(u"PESO_REGISTRADO_PRODUTO"_s).toDouble(), pesos, 1e-6);
    // The planning table 101 holds orders 1001 (UN) and 1002 (KG).
    EXPECT_EQ(t.value(u"QTDE_REGISTRADA_OP"_s).toInt(), 2);
    EXPECT_TRUE(s.estado().tela.colunaDiaVisivel); // origin 'P'
    EXPECT_EQ(TotaisEstacao::formatarQuantidade(2), u"0002"_s);
    // Commas between thousands and a decimal point, although the default locale of the suite is
    // Portuguese. Counts are filled with zeros to four digits, as 2 becomes 0002.
    EXPECT_EQ(TotaisEstacao::formatarPeso(1234.5), u"1,234.50"_s);
}

// The history, newest first; weighings that share a number (written by other
// means) come lightest first, as they always did.
TEST_F(Estacao, HistoricoDaMaisNovaParaAMaisAntigaMesmoComNumerosIguais)
{
    // The extra weighings exist only inside this transaction. Order 1001 has to be back at two
    // rows for the other tests, and the rollback does that without a delete.
    executar(u"BEGIN"_s);
    // The two values are joined with weighing number 1 of the order, so one statement adds two
    // rows numbered 3, of 7.5 and 5.25, with the product line of that weighing.
    executar(u"INSERT INTO korva_pec.pesagem_desossa (id_ordem_producao, numero, peso, "
             u"sequencial_produto) "
             u"SELECT 1001, 3, p, sequencial_produto FROM korva_pec.pesagem_desossa, "
             u"(VALUES (7.5), (5.25)) v(p) WHERE id_ordem_producao = 1001 AND numero = 1"_s);
    // Read before the rollback, which removes the added rows. The records are copies and stay
    // usable afterwards.
    const QList<QSqlRecord> h = TotaisEstacao::Q_Principal(1001, 0);
    executar(u"ROLLBACK"_s);
    QStringList linhas;
    for (const QSqlRecord& r : h)
        linhas << r.value(u"NUMERO"_s).toString() + u'/' +
                      QString::number(r.value(u"PESO"_s).toDouble(), 'f', 2) + u'/' +
                      r.value(u"FORMA_ENTRADA"_s).toString();
    // Two demo rows and the two added ones. It is an ASSERT because the checks below use fixed
    // positions in the list.
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_EQ(linhas.mid(0, 2), (QStringList{u"3/5.25/Balança"_s, u"3/7.50/Balança"_s}));
    EXPECT_TRUE(linhas[2].startsWith(u"2/"_s));
    EXPECT_TRUE(linhas[3].startsWith(u"1/"_s));
}

// The running totals of the weighings (korva_pec.pesagem_desossa_resumo) stay
// equal to the weighings themselves through inserts, weight and order
// changes, deletes and a truncate.
TEST_F(Estacao, TotaisCorrentesIguaisAsPesagens)
{
    // Counts the groups of weighings with no equal row in the running totals. EXCEPT compares
    // whole rows, so order, location, count, weight and signature must all agree. A missing
    // location counts as 0, and weighings without an order are left out.
    const QString difere =
        uR"(SELECT count(*) FROM (
  SELECT id_ordem_producao, coalesce(id_local_producao, 0) l, count(*) q, coalesce(sum(peso), 0) p,
         sum(korva_pec.assinatura_pesagem(id_pesagem_desossa)) a
    FROM korva_pec.pesagem_desossa WHERE id_ordem_producao IS NOT NULL GROUP BY 1, 2
  EXCEPT SELECT id_ordem_producao, id_local_producao, qtde, peso, assinatura
    FROM korva_pec.pesagem_desossa_resumo WHERE qtde <> 0) d)"_s;
    // Looks the other way: totals with a count that have no weighing behind them. The first query
    // cannot see these, because EXCEPT starts from the weighings. Rows with count 0 are allowed to
    // remain.
    const QString sobra =
        u"SELECT count(*) FROM korva_pec.pesagem_desossa_resumo r WHERE qtde <> 0 AND NOT EXISTS "
        u"(SELECT 1 FROM korva_pec.pesagem_desossa p WHERE p.id_ordem_producao = r.id_ordem_producao "
        u"AND coalesce(p.id_local_producao, 0) = r.id_local_producao)"_s;
    // Each statement works on what the earlier ones left. After the first, order 2002 has two rows
    // adding up to 10.5 without a location, one of them with no weight, and one row of 7.25 at
    // location 1; the row without an order counts nowhere. Changing the order of the steps changes
    // what they test.
    const char* passos[] = {
        "INSERT INTO korva_pec.pesagem_desossa (id_ordem_producao, numero, peso, id_local_producao) "
        "VALUES (2002, 1, 10.5, NULL), (2002, 2, 7.25, 1), (2002, 3, NULL, NULL), (NULL, 4, 3, NULL)",
        "UPDATE korva_pec.pesagem_desossa SET peso = 11 WHERE id_ordem_producao = 2002 AND numero = 1",
        "UPDATE korva_pec.pesagem_desossa SET id_local_producao = 2 WHERE id_ordem_producao = 2002 AND numero = 2",
        "UPDATE korva_pec.pesagem_desossa SET id_ordem_producao = 1001 WHERE id_ordem_producao = 2002 AND numero = 3",
        "UPDATE korva_pec.pesagem_desossa SET id_ordem_producao = 2002 WHERE id_ordem_producao IS NULL",
        "DELETE FROM korva_pec.pesagem_desossa WHERE id_ordem_producao = 2002 AND numero = 2",
    };
    executar(u"BEGIN"_s);
    for (const char* passo : passos) {
        executar(QString::fromLatin1(passo));
        // Checked after every step, so a wrong total is reported with the statement that caused it
        // and not at the end of the chain.
        EXPECT_EQ(valor(difere).toInt(), 0) << passo;
        EXPECT_EQ(valor(sobra).toInt(), 0) << passo;
    }
    // PostgreSQL can undo a TRUNCATE, so emptying the whole table is possible here: the rollback
    // brings the demo weighings back.
    executar(u"TRUNCATE korva_pec.pesagem_desossa CASCADE"_s);
    // Counts rows of any kind: after a truncate the totals table has to be empty, without the rows
    // of count 0 that the two queries above would accept.
    EXPECT_EQ(valor(u"SELECT count(*) FROM korva_pec.pesagem_desossa_resumo"_s).toInt(), 0);
    executar(u"ROLLBACK"_s);
}

// After a refresh the station holds exactly the order's history, in the
// order the whole read gives: reading only the newer weighings when nothing
// else changed, and the whole history when another terminal wrote an older
// id, removed one, or wrote on another location.
TEST_F(Estacao, HistoricoAtualizadoSoComAsNovasQuandoNadaMaisMudou)
{
    // The state is filled by hand with the little that reading the history needs: one order, its
    // index and, later on, the location. No station is opened.
    EstadoEstacao e;
    QSqlRecord ordem;
    // The key is a double field, the type in which the order ids are handled elsewhere in these
    // tests.
    ordem.append(QSqlField(u"ID_ORDEM_PRODUCAO"_s, QMetaType(QMetaType::Double)));
    ordem.setValue(0, 2002.0);
    e.Q_OrdemProducao = {ordem};
    e.indiceOrdem = 0;
    // The writes go through a second session and are committed at once. This is what another
    // terminal does, and it means they have to be deleted at the end instead of rolled back.
    const QSqlDatabase outro = outraSessao(u"outro_terminal"_s);
    // An id drawn before the others and written after them.
    const QString atrasado =
        valor(u"SELECT nextval('korva_pec.sq_pesagem_desossa')"_s).toString();
    // DEFAULT takes the next id of the table and NULL means no location. Both are put into the
    // statement as SQL words, which is why the parameters are text and not numbers.
    const auto inserir = [&](int numero, double peso, const QString& id = u"DEFAULT"_s,
                             const QString& local = u"NULL"_s) {
        executar(u"INSERT INTO korva_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, "
                 u"numero, peso, sequencial_produto, id_local_producao) VALUES (%1, 2002, %2, %3, 1, %4)"_s
                     .arg(id)
                     .arg(numero)
                     .arg(peso)
                     .arg(local),
                 outro);
    };
    struct Passo
    {
        const char* nome;
        std::function<void()> fazer;
        // What lerHistorico() has to return: true after a whole read, false when the newer rows
        // were enough. A newer id alone does not allow the short read: weighing number 0 has the
        // newest id but belongs at the bottom of the list.
        bool leituraInteira;
    } passos[] = {
        {"first read", [] {}, true},
        {"nothing changed", [] {}, false},
        {"two newer weighings", [&] { inserir(1, 10); inserir(2, 12.5); }, false},
        {"an older id written late", [&] { inserir(3, 4, atrasado); }, true},
        {"a newer id with a lower number", [&] { inserir(0, 5); }, true},
        {"one removed",
         [&] {
             executar(u"DELETE FROM korva_pec.pesagem_desossa WHERE id_ordem_producao = 2002 "
                      u"AND numero = 2"_s,
                      outro);
         },
         true},
        {"a newer weighing", [&] { inserir(4, 9); }, false},
        {"weight changed",
         [&] {
             // No row appears or goes away here, so a count would not notice the change; the whole
             // history has to be read because a weight differs.
             executar(u"UPDATE korva_pec.pesagem_desossa SET peso = 9.5 WHERE "
                      u"id_ordem_producao = 2002 AND numero = 4"_s,
                      outro);
         },
         true},
        {"another location, then the station's location",
         [&] { inserir(5, 3, u"DEFAULT"_s, u"1"_s); e.painel.localProducao = 1; },
         true},
        {"a newer weighing of another location", [&] { inserir(6, 2, u"DEFAULT"_s, u"2"_s); }, false},
    };
    // The state is carried from step to step, as in a station that stays open. A step that fails
    // can therefore make the ones after it fail too.
    for (const Passo& p : passos) {
        p.fazer();
        // The return value tells which way the history was read; the comparison below tells that
        // the result is the same either way. Both are needed, since a short read could be chosen
        // and still leave the list wrong.
        EXPECT_EQ(TotaisEstacao::lerHistorico(e), p.leituraInteira) << p.nome;
        const QList<QSqlRecord> inteiro = TotaisEstacao::Q_Principal(2002, e.painel.localProducao);
        QStringList lido, esperado;
        for (const QSqlRecord& r : std::as_const(e.Q_Principal))
            lido << r.value(u"ID_PESAGEM_DESOSSA"_s).toString() + u'/' +
                        r.value(u"NUMERO"_s).toString() + u'/' + r.value(u"PESO"_s).toString();
        for (const QSqlRecord& r : inteiro)
            esperado << r.value(u"ID_PESAGEM_DESOSSA"_s).toString() + u'/' +
                            r.value(u"NUMERO"_s).toString() + u'/' + r.value(u"PESO"_s).toString();
        // Compared as lists, so a row in the wrong place fails as well as a missing one.
        EXPECT_EQ(lido, esperado) << p.nome;
    }
    executar(u"DELETE FROM korva_pec.pesagem_desossa WHERE id_ordem_producao = 2002"_s);
}

TEST_F(Estacao, OrdemIndustrialMostraSoOProdutoNaUnidadeDaOrdem)
{
    EstacaoPesagem& s = abrir(2, 2002);
    const TelaEstacao& t = s.estado().tela;
    // The order and day columns and the product quantity are all hidden, which leaves the product
    // weight in the unit of the order.
    EXPECT_FALSE(t.colunaOpVisivel);
    EXPECT_FALSE(t.colunaDiaVisivel);
    EXPECT_FALSE(t.quantidadeProdutoVisivel);
    EXPECT_EQ(t.unidadeProduto, u"KG"_s);
    EXPECT_FALSE(t.especieVisivel);
}

TEST_F(Estacao, OrdemEncerradaEmOutroTerminalRecusaAbrirENadaEGravado)
{
    EstacaoPesagem& s = abrir(2, 2002);
    QSqlDatabase outro = outraSessao(u"outroTerminal"_s);
    // Changes the database row and not the station's state, the reverse of the closed-order check
    // in the shortcut test. The station still believes the order is open, so F1 has to read the
    // situation again.
    executar(u"UPDATE korva_pcp.ordem_producao SET situacao = 'A' WHERE id_ordem_producao = 2002"_s,
             outro);
    // Counts the weighings of all orders, so a row written to the wrong order would be noticed as
    // well.
    const QVariant antes = valor(u"SELECT count(*) FROM korva_pec.pesagem_desossa"_s);
    s.FormKeyDown(Qt::Key_F1, Qt::NoModifier);
    ASSERT_EQ(dialogos.avisos.size(), 1);
    EXPECT_EQ(dialogos.avisos.first(),
              u"Não é possível abrir Pesagem! Lote de Matéria-Prima já encerrado! "_s);
    EXPECT_FALSE(s.estado().tela.habilitada);
    EXPECT_FALSE(s.pesagem().Pesando);
    EXPECT_EQ(valor(u"SELECT count(*) FROM korva_pec.pesagem_desossa"_s), antes);
    // The order is shared with the other tests of the suite, so its situation is put back; SetUp()
    // resets the weighings but not the order.
    executar(
        u"UPDATE korva_pcp.ordem_producao SET situacao = 'P' WHERE id_ordem_producao = 2002"_s);
}

// --- Undo of the last weighing -------------------------------------------------

namespace {
// A weighing of order 2002 with its two stock-movement rows (the
// confirmation does not exist yet: the fixture writes what it will write).
double pesagemDeTeste(const QSqlDatabase& db, int numero, double peso)
{
    // The connection is a parameter so that the same rows can be written as this terminal or as
    // another one.
    QSqlQuery q(db);
    q.exec(u"INSERT INTO korva_pec.pesagem_desossa (id_ordem_producao, numero, peso, "
           u"sequencial_produto, usuario, "
           u"data_movimento, forma_entrada, nome_terminal) VALUES (2002, %1, %2, 5, current_user, "
           u"localtimestamp(0), "
           u"'B', 'DESOSSA01') RETURNING id_pesagem_desossa"_s.arg(numero)
               .arg(peso));
    // The query has to be moved to its first row before the id given by RETURNING can be read.
    q.next();
    const double id = q.value(0).toDouble();
    QSqlQuery m(db);
    // One exit and one entry of the same quantity, both tied to the weighing. Undoing it must
    // remove the two, which the F10 test checks by count.
    EXPECT_TRUE(
        m.exec(u"INSERT INTO korva_ven.conta_corrente_produto (id_conta_corrente_produto, "
               u"operacao, id_pesagem_desossa, "
               u"quantidade) VALUES (nextval('korva_ven.sq_conta_corrente_produto'), 'S', %1, %2), "
               u"(nextval('korva_ven.sq_conta_corrente_produto'), 'E', %1, %2)"_s.arg(id)
                   .arg(peso)));
    return id;
}
} // namespace

TEST_F(Estacao, F10EstornaAUltimaPesagemComSeusMovimentos)
{
    // Both weighings are written before the station opens, so that its first history already holds
    // them and the second is the last one.
    const double primeira = pesagemDeTeste(db(), 1, 40.5);
    const double ultima = pesagemDeTeste(db(), 2, 41.25);
    EstacaoPesagem& s = abrir(2, 2002);
    ASSERT_EQ(s.estado().Q_Principal.size(), 2);

    dialogos.respostas = {false};
    s.FormKeyDown(Qt::Key_F10, Qt::NoModifier);
    // value(0) gives an empty text when nothing was asked, so a missing question fails this check
    // instead of stopping the program.
    EXPECT_EQ(dialogos.perguntas.value(0), u"Deseja estornar a última pesagem?"_s);
    EXPECT_EQ(
        valor(u"SELECT count(*) FROM korva_pec.pesagem_desossa WHERE id_ordem_producao = 2002"_s)
            .toInt(),
        2);

    dialogos.respostas = {true};
    s.FormKeyDown(Qt::Key_F10, Qt::NoModifier);
    // A query that finds no row gives a null value, so isNull() means that the weighing is gone.
    EXPECT_TRUE(
        valor(
            u"SELECT 1 FROM korva_pec.pesagem_desossa WHERE id_pesagem_desossa = %1"_s.arg(ultima))
            .isNull());
    EXPECT_FALSE(
        valor(u"SELECT 1 FROM korva_pec.pesagem_desossa WHERE id_pesagem_desossa = %1"_s.arg(
                  primeira))
            .isNull());
    EXPECT_EQ(
        valor(
            u"SELECT count(*) FROM korva_ven.conta_corrente_produto WHERE id_pesagem_desossa = %1"_s
                .arg(ultima))
            .toInt(),
        0);
    // The movements of the first weighing are untouched: the undo goes by the id of the weighing
    // and not by the order.
    EXPECT_EQ(
        valor(
            u"SELECT count(*) FROM korva_ven.conta_corrente_produto WHERE id_pesagem_desossa = %1"_s
                .arg(primeira))
            .toInt(),
        2);
    // The history was read again after the undo, without the operator doing anything.
    EXPECT_EQ(s.estado().Q_Principal.size(), 1);
    EXPECT_FALSE(s.estado().tela.f1Aberta);
    executar(
        u"DELETE FROM korva_ven.conta_corrente_produto WHERE id_pesagem_desossa IS NOT NULL"_s);
    executar(u"DELETE FROM korva_pec.pesagem_desossa WHERE id_ordem_producao = 2002"_s);
}

TEST_F(Estacao, EstornoNaoDesfazPesagemDeOutroTerminal)
{
    const double minha = pesagemDeTeste(db(), 1, 30);
    QSqlDatabase outro = outraSessao(u"outroTerminal2"_s);
    // Makes the second session known by name, the way EstornoUltimaPesagem finds its connection in
    // the thread below. The entry has to be removed at the end of the test.
    BaseDados::registrar(u"outroTerminal2"_s,
                         [] { return QSqlDatabase::database(u"outroTerminal2"_s); });
    EstornoUltimaPesagem estorno;
    using R = EstornoUltimaPesagem::Resultado;

    // Another terminal confirms a weighing after this one read its last.
    auto lida = estorno.ultimaPesagem(2002, 0);
    ASSERT_EQ(lida.idPesagemDesossa, minha);
    const double deles = pesagemDeTeste(outro, 2, 31);
    // lida still describes weighing 1 while the last one is now weighing 2. The undo compares the
    // two and gives up; removing either of them would be wrong, and the two checks below rule out
    // both.
    EXPECT_EQ(estorno.estornar(2002, 0, lida, {}), R::Alterada);
    EXPECT_FALSE(
        valor(u"SELECT 1 FROM korva_pec.pesagem_desossa WHERE id_pesagem_desossa = %1"_s.arg(minha))
            .isNull());
    EXPECT_FALSE(
        valor(u"SELECT 1 FROM korva_pec.pesagem_desossa WHERE id_pesagem_desossa = %1"_s.arg(deles))
            .isNull());

    // Both undo the same last weighing: the other terminal holds the order
    // while it undoes; this one waits, then finds it changed and does nothing.
    lida = estorno.ultimaPesagem(2002, 0);
    // Read again after the first refusal: from here on the last weighing is the one of the other
    // terminal, of 31 kg.
    ASSERT_EQ(lida.idPesagemDesossa, deles);
    // The other terminal's undo in progress: the order locked, its last weighing gone, not
    // committed yet.
    QSqlQuery(outro).exec(u"BEGIN"_s);
    // The row lock is held by the open transaction until its COMMIT. The separate query objects
    // share one connection, so they all belong to the same transaction.
    QSqlQuery(outro).exec(
        u"SELECT 1 FROM korva_pcp.ordem_producao WHERE id_ordem_producao = 2002 FOR UPDATE"_s);
    // The movements are deleted before the weighing they point to, as in the other clean-ups.
    QSqlQuery(outro).exec(
        u"DELETE FROM korva_ven.conta_corrente_produto WHERE id_pesagem_desossa = %1"_s.arg(deles));
    QSqlQuery(outro).exec(
        u"DELETE FROM korva_pec.pesagem_desossa WHERE id_pesagem_desossa = %1"_s.arg(deles));
    // Atomic because the test reads it while the thread may be writing it.
    std::atomic<bool> terminou{false};
    // Starts with the value that would be wrong, so the final check fails if the thread did not
    // set a result.
    R resultado = R::Estornada;
    // The undo blocks while it waits for the lock, so it runs in a thread and the test can go on
    // to commit. The thread opens its own connection because Qt allows a connection to be used
    // only in the thread that created it.
    std::thread outraThread([&] {
        {
            QSqlDatabase a = teste::BancoTeste::abrir(nomeBanco(), u"terminalA"_s);
            BaseDados::registrar(u"terminalA"_s,
                                 [] { return QSqlDatabase::database(u"terminalA"_s); });
            EstornoUltimaPesagem e(u"terminalA"_s);
            resultado = e.estornar(2002, 0, lida, {});
            BaseDados::remover(u"terminalA"_s);
        }
        // Outside the inner block on purpose: the QSqlDatabase object a must be gone first,
        // otherwise Qt reports the connection as still in use.
        QSqlDatabase::removeDatabase(u"terminalA"_s);
        terminou = true;
    });
    // Time for the thread to connect and reach the lock. An undo that did not wait would normally
    // be finished by the check below.
    QTest::qWait(300);
    EXPECT_FALSE(terminou); // waiting for the other terminal's undo
    QSqlQuery(outro).exec(u"COMMIT"_s);
    // After join() the result can be read without a lock, since the thread has ended.
    outraThread.join();
    EXPECT_EQ(resultado, R::Alterada);
    // The thread found the weighing it had read gone and stopped. It must not move on to weighing
    // 1, which had become the last.
    EXPECT_FALSE(
        valor(u"SELECT 1 FROM korva_pec.pesagem_desossa WHERE id_pesagem_desossa = %1"_s.arg(minha))
            .isNull());
    BaseDados::remover(u"outroTerminal2"_s);
}

// --- The screen driven with keys ------------------------------------------------

TEST_F(Estacao, TelaComTeclasContraABalancaSimulada)
{
    const ContextoPainel c =
        ConsultasEstacao::contextoDaOrdem(2, 2002, u"DESOSSA01"_s, QDate::currentDate());
    TF_PesagemDesossaDetalhe tela(c);
    tela.show();
    // Keys and visibility checks need a window that is really shown, so the test stops here if it
    // is not.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
    ASSERT_TRUE(tela.pronta());
    // Nothing is confirmed here: the frames only move the displays.
    if (tela.CheckBox1->isChecked())
        tela.CheckBox1->click();
    EXPECT_EQ(tela.SpeedButton10->text(), u"F1-&Abrir"_s);
    QTest::keyClick(&tela, Qt::Key_F1);
    EXPECT_EQ(tela.SpeedButton10->text(), u"F1-E&ncerrar"_s);
    // A stable frame, which automatic weighing would confirm; the option was switched off above,
    // so the frame changes the weight and the "Estável" label and nothing else.
    escreverQuadro("025.340");
    ASSERT_TRUE(esperar([&] { return tela.Label8->text() == u"25.340"_s; }));
    EXPECT_EQ(tela.lblEstavel->text(), u"Estável"_s);
    // Entry form "Manual" by click: the weight panel goes, the weight is editable.
    tela.itensFormaEntrada[1]->click();
    // The item with index 1 is form 1, so the buttons follow the same numbers as
    // escolherFormaEntrada(). These checks repeat on the real widgets what the headless test reads
    // from the state.
    EXPECT_FALSE(tela.Panel9->isVisible());
    EXPECT_FALSE(tela.Edit2->isReadOnly());
    EXPECT_TRUE(tela.B_Confirma->isEnabled());
    tela.itensFormaEntrada[0]->click();
    EXPECT_TRUE(tela.Panel9->isVisible());
    // The weighing opened with F1 was closed by the change of form, and the caption offers to open
    // it again.
    EXPECT_EQ(tela.SpeedButton10->text(), u"F1-&Abrir"_s);
    EXPECT_EQ(tela.modeloHistorico->columnCount(), 9);
    tela.reject();
}

// --- Product, lot, species and tares ----------------------------------------------

TEST_F(Estacao, ProdutoLoteEspecieETarasSemJanela)
{
    EstacaoPesagem& s = abrir(1, 1001);
    EstadoEstacao& e = s.estado();
    EstadoPesagem& l = s.pesagem();
    ProdutoTarasEstacao& p = s.produto();
    // Opening: the order's lot, the next number, the default reel tare, the
    // first species.
    EXPECT_EQ(e.numeroLote, u"1"_s);
    EXPECT_EQ(e.descricaoLote, u"LOTE PADRÃO DESOSSA"_s);
    EXPECT_EQ(e.id_parametro_lote, 1);
    // The order has two weighings, so the next number is 3.
    EXPECT_EQ(e.tela.numero, u"3"_s);
    EXPECT_DOUBLE_EQ(l.taraBobina, 3.3);
    EXPECT_DOUBLE_EQ(l.taraExibida, 3.3);
    EXPECT_FALSE(e.tela.gancheiraMarcada);
    ASSERT_EQ(e.Q_Especie.size(), 2);
    EXPECT_EQ(e.idEspecieGado, 1);

    // A product of the order: its data, tares and entry.
    e.codigoProduto = u"1001"_s;
    // Without a window the code is put into the state and this call stands for leaving the product
    // field.
    p.Edit3Exit();
    EXPECT_EQ(e.descricaoProduto, u"TRASEIRO BOVINO"_s);
    EXPECT_FALSE(e.v_erro);
    EXPECT_EQ(e.vFormaMovimentacao, QString());
    EXPECT_DOUBLE_EQ(l.taraExibida, 3.3);
    EXPECT_TRUE(dialogos.avisos.isEmpty()) << dialogos.avisos.join(u'|').toStdString();

    // Not a raw material of the order: the operator message, v_erro, the
    // label reading reset; the next product is taken again.
    e.codigoProduto = u"1004"_s;
    p.Edit3Exit();
    ASSERT_EQ(dialogos.avisos.size(), 1);
    EXPECT_TRUE(dialogos.avisos.first().startsWith(u"O Produto 1004 não está cadastrado"_s));
    EXPECT_TRUE(e.v_erro);
    EXPECT_TRUE(l.Nova_Pesagem);
    e.codigoProduto = u"1001"_s;
    p.Edit3Exit();
    EXPECT_FALSE(e.v_erro);

    // Tares: the reel tare typed, F8 ticks the hook rack with the product's
    // tare, the balancer box adds the product's balancer tare.
    p.sairTaraCarretilha(u"2,5"_s);
    // The text typed was "2,5": a decimal comma is read as 2.5 and not as 25.
    EXPECT_DOUBLE_EQ(l.taraBobina, 2.5);
    EXPECT_DOUBLE_EQ(l.taraExibida, 2.5);
    // No weight has been read yet, so the net weight is 0 less the tare of 2.5.
    EXPECT_EQ(l.liquidoExibido, u"-2.500"_s);
    dialogos.informacoes.clear();
    s.FormKeyDown(Qt::Key_F8, Qt::NoModifier);
    EXPECT_TRUE(e.tela.gancheiraMarcada);
    EXPECT_DOUBLE_EQ(l.taraGancheira, 1.5);
    // 2.5 of the reel and 1.5 of the hook rack make 4.0. The balancer adds 2.0 for 6.0, and taking
    // the rack off again leaves 4.5. The total is made anew from its parts, so the order of
    // ticking does not matter.
    EXPECT_DOUBLE_EQ(l.taraExibida, 4.0);
    EXPECT_EQ(dialogos.informacoes.size(), 1);
    p.marcarBalancim(true);
    EXPECT_DOUBLE_EQ(l.taraBalancim, 2.0);
    EXPECT_DOUBLE_EQ(l.taraExibida, 6.0);
    s.FormKeyDown(Qt::Key_F8, Qt::NoModifier); // unticks
    EXPECT_FALSE(e.tela.gancheiraMarcada);
    EXPECT_DOUBLE_EQ(l.taraExibida, 4.5);
    // A refused tare keeps the one in force.
    dialogos.avisos.clear();
    p.sairTaraCarretilha(u"-1"_s);
    // The refused value gives one warning and changes nothing. A negative tare would make the net
    // weight larger than the gross.
    EXPECT_EQ(dialogos.avisos.size(), 1);
    EXPECT_DOUBLE_EQ(l.taraBobina, 2.5);

    // Species chosen by key; an unknown key keeps the choice.
    EXPECT_TRUE(p.escolherEspecie(2));
    // An unknown key returns false and, as the next check shows, leaves the species chosen just
    // before in force.
    EXPECT_FALSE(p.escolherEspecie(99));
    EXPECT_EQ(e.idEspecieGado, 2);
}

TEST_F(Estacao, LoteDigitadoComControleDeRendimento)
{
    executar(u"UPDATE korva.config_korva SET utiliza_rendimento = 1"_s);
    // Yield control is read at opening and is what makes the lot field available here. The setting
    // is switched off straight after, before a check can end the test.
    EstacaoPesagem& s = abrir(1, 1001);
    executar(u"UPDATE korva.config_korva SET utiliza_rendimento = 0"_s);
    EstadoEstacao& e = s.estado();
    EXPECT_TRUE(e.tela.loteHabilitado);
    e.numeroLote = u"2"_s;
    s.produto().Edit4Exit();
    EXPECT_FALSE(e.v_erro);
    EXPECT_EQ(e.id_parametro_lote, 2);
    EXPECT_FALSE(e.descricaoLote.isEmpty());
    // Lot 41 belongs to another family: refused.
    e.numeroLote = u"41"_s;
    s.produto().Edit4Exit();
    EXPECT_TRUE(e.v_erro);
}

TEST_F(Estacao, TrocaDeOrdemNaEstacao)
{
    EstacaoPesagem& s = abrir(1, 1001);
    EstadoEstacao& e = s.estado();
    ASSERT_GE(e.Q_OrdemProducao.size(), 2);
    int outra = -1;
    // The position of the order in the list is looked up, because cmbOrdemProducaoClick() takes an
    // index and the list order is not fixed by this test.
    for (int i = 0; i < e.Q_OrdemProducao.size(); ++i)
        if (e.Q_OrdemProducao[i].value(u"ID_ORDEM_PRODUCAO"_s).toDouble() == 1002)
            outra = i;
    ASSERT_GE(outra, 0);
    // Filled in beforehand so that the check that the change of order clears it has something to
    // clear.
    e.codigoProduto = u"1001"_s;
    s.cmbOrdemProducaoClick(outra);
    EXPECT_EQ(e.idOrdemEstacao(), 1002);
    EXPECT_EQ(e.painel.ordem.idOrdemProducao, 1002) << "the panel's order follows";
    EXPECT_TRUE(e.Q_Principal.isEmpty()) << "the history of order 1002";
    // Numbering is by order: 1002 has no weighings, so its next one is 1, where order 1001 was at
    // 3.
    EXPECT_EQ(e.tela.numero, u"1"_s);
    EXPECT_TRUE(e.codigoProduto.isEmpty()) << "version 1 clears the product field";
    // Product entry now reads the order chosen.
    e.codigoProduto = u"1003"_s;
    s.produto().Edit3Exit();
    EXPECT_FALSE(e.v_erro);
}

namespace {
// Closes the next message window (operator message or message box) and
// keeps its text.
void fecharMensagem(QStringList* vistos)
{
    // Handles the next modal window and no more, so it has to be called again before each message
    // a test expects. The list is kept by address and must outlive the window.
    teste::aoAbrirModal([vistos](QWidget* w) {
        if (auto* m = qobject_cast<TF_Mensagem*>(w)) {
            const bool linha = m->lblPnlMsg->isVisible();
            *vistos << (linha ? m->lblPnlMsg->text() : m->texto());
            (linha ? m->btnOkMsg : m->btnSim)->click();
        } else if (auto* b = qobject_cast<QMessageBox*>(w)) {
            *vistos << b->text();
            b->accept();
        } else {
            *vistos << QString::fromLatin1(w->metaObject()->className());
            // An unexpected window is closed too, since it would block the test for good. Its
            // class name goes into the list, so the failed check tells which window it was.
            w->close();
        }
    });
}
} // namespace

TEST_F(Estacao, TelaComProdutoLoteEspecieETaras)
{
    executar(u"UPDATE korva.config_korva SET utiliza_rendimento = 1"_s);
    const ContextoPainel c =
        ConsultasEstacao::contextoDaOrdem(1, 1001, u"DESOSSA01"_s, QDate::currentDate());
    TF_PesagemDesossaDetalhe tela(c);
    tela.resize(1366, 768);
    tela.show();
    executar(u"UPDATE korva.config_korva SET utiliza_rendimento = 0"_s);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
    // Offscreen, a closed message window leaves no window active.
    const auto ativar = [&] {
        // Needed after each message: without an active window the typed keys and the focus checks
        // below would not work.
        tela.activateWindow();
        return QTest::qWaitForWindowActive(&tela);
    };
    ASSERT_TRUE(ativar());
    const EstadoEstacao& e = tela.estacao().estado();
    QLineEdit* Edit3 = tela.pnlProdutoLote->Edit3;
    QLineEdit* Edit4 = tela.pnlProdutoLote->Edit4;
    EXPECT_EQ(Edit4->text(), u"1"_s);
    EXPECT_EQ(tela.pnlProdutoLote->Label16->text(), u"LOTE PADRÃO DESOSSA"_s);
    // The net weight with an empty scale is the default reel tare below zero.
    EXPECT_EQ(tela.Label19->text(), u"-3.300"_s);
    EXPECT_EQ(tela.painelTaras->NumEdit1->text(), u"3.3"_s);
    EXPECT_EQ(tela.DBLookupComboBox1->count(), 2);
    EXPECT_TRUE(tela.pnlProdutoLote->isVisible());
    EXPECT_TRUE(tela.painelTaras->isVisible());
    // The tare panel has to sit inside Panel3; one created loose would still be visible but out of
    // its place.
    EXPECT_EQ(tela.Panel3->findChild<PainelTaras*>(), tela.painelTaras);
    // The whole station fits a terminal's 1366×768 screen.
    EXPECT_LE(tela.minimumSizeHint().width(), 1366);
    // The height leaves 40 of the 768 pixels free.
    EXPECT_LE(tela.minimumSizeHint().height(), 768 - 40);

    // Product typed: its description, the station's product code.
    QTest::mouseClick(Edit3, Qt::LeftButton);
    QTest::keyClicks(Edit3, u"1001"_s);
    // Tab leaves the field, and leaving it is what looks up the product. Typing alone changes
    // nothing in the station.
    QTest::keyClick(Edit3, Qt::Key_Tab);
    EXPECT_EQ(tela.pnlProdutoLote->Label13->text(), u"TRASEIRO BOVINO"_s);
    EXPECT_EQ(e.codigoProduto, u"1001"_s);

    // A wrong code: the message, then the station goes on.
    QStringList vistos;
    // Registered before the Tab, because the message opens while that key is being handled and the
    // test gets control back only after it closes.
    fecharMensagem(&vistos);
    QTest::mouseClick(Edit3, Qt::LeftButton);
    // Selects the old code, so that the new one replaces it instead of being added to it.
    QTest::keyClick(Edit3, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Edit3, u"1004"_s);
    QTest::keyClick(Edit3, Qt::Key_Tab);
    ASSERT_EQ(vistos.size(), 1);
    EXPECT_TRUE(vistos.first().startsWith(u"O Produto 1004"_s)) << vistos.join(u'|').toStdString();
    EXPECT_TRUE(e.v_erro);
    ASSERT_TRUE(ativar());
    QTest::mouseClick(Edit3, Qt::LeftButton);
    QTest::keyClick(Edit3, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Edit3, u"1001"_s);
    QTest::keyClick(Edit3, Qt::Key_Tab);
    EXPECT_FALSE(e.v_erro);
    EXPECT_EQ(tela.pnlProdutoLote->Label13->text(), u"TRASEIRO BOVINO"_s);

    // Lot typed.
    QTest::mouseClick(Edit4, Qt::LeftButton);
    QTest::keyClick(Edit4, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Edit4, u"2"_s);
    QTest::keyClick(Edit4, Qt::Key_Tab);
    EXPECT_EQ(e.id_parametro_lote, 2);
    EXPECT_EQ(tela.pnlProdutoLote->Label16->text(), e.descricaoLote);

    // Keys reach their controls (from the number field: leaving a tare
    // field sends the focus to the product field).
    ASSERT_TRUE(ativar());
    tela.Edit1->setFocus();
    // Sends the key to whatever has the focus, as a keyboard would, so the shortcut must also work
    // from inside other fields. The calls below form a chain: Ctrl+F3 moves to Edit3 so that the
    // F11 after it has a field to leave before reaching Edit4.
    const auto foco = [&](Qt::Key tecla, Qt::KeyboardModifiers m, QWidget* alvo) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()
                                                    : static_cast<QWidget*>(&tela),
                        tecla, m);
        const bool ok = esperar([&] { return alvo->hasFocus(); }, 2000);
        if (!ok)
            ADD_FAILURE() << tecla << " active " << (QApplication::activeWindow() != nullptr)
                          << " focus "
                          << (QApplication::focusWidget()
                                  ? QApplication::focusWidget()->objectName().toStdString()
                                  : std::string("-"))
                          << " modal " << (QApplication::activeModalWidget() != nullptr);
        return ok;
    };
    EXPECT_TRUE(foco(Qt::Key_F4, Qt::NoModifier, tela.DBLookupComboBox2));
    EXPECT_TRUE(foco(Qt::Key_F6, Qt::NoModifier, tela.DBLookupComboBox3));
    EXPECT_TRUE(foco(Qt::Key_F3, Qt::NoModifier, tela.DBLookupComboBox1));
    EXPECT_TRUE(foco(Qt::Key_F2, Qt::ControlModifier, Edit4));
    EXPECT_TRUE(foco(Qt::Key_F3, Qt::ControlModifier, Edit3));
    EXPECT_TRUE(foco(Qt::Key_F11, Qt::NoModifier, Edit4));
    EXPECT_TRUE(foco(Qt::Key_F2, Qt::NoModifier, Edit3));
    EXPECT_TRUE(foco(Qt::Key_F9, Qt::NoModifier, tela.painelTaras->NumEdit1));

    // The reel tare typed: tare, net and the scale state follow.
    QTest::keyClick(tela.painelTaras->NumEdit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(tela.painelTaras->NumEdit1, u"2.5"_s);
    QTest::keyClick(tela.painelTaras->NumEdit1, Qt::Key_Return);
    // Both labels show 0 less 2.5. The line after them checks that the scale state got the same
    // tare, so that display and confirmation cannot drift apart.
    EXPECT_EQ(tela.Label19->text(), u"-2.500"_s);
    EXPECT_EQ(tela.Label22->text(), u"-2.500"_s);
    EXPECT_DOUBLE_EQ(tela.estacao().pesagem().taraExibida, 2.5);
    // F8 ticks the hook rack with the product's tare (a message says so).
    vistos.clear();
    fecharMensagem(&vistos);
    QTest::keyClick(tela.painelTaras->NumEdit1, Qt::Key_F8);
    ativar();
    // F8 also moves the focus on to the number of hook racks, ready to be changed.
    EXPECT_TRUE(esperar([&] { return tela.painelTaras->SpinGancheira->hasFocus(); }, 2000));
    EXPECT_EQ(vistos.size(), 1);
    EXPECT_TRUE(tela.painelTaras->cbGancheira->isChecked());
    // 2.5 of the reel and 1.5 of the hook rack, below zero because the scale is empty.
    EXPECT_EQ(tela.Label19->text(), u"-4.000"_s);
    EXPECT_DOUBLE_EQ(tela.estacao().pesagem().taraExibida, 4.0);

    // A tare still being typed counts for "F5 - &Confirma"; a refused one
    // stops the confirmation.
    int confirmacoes = 0;
    QObject::connect(&tela.estacao(), &EstacaoPesagem::confirmacaoTerminada, &tela,
                     [&] { ++confirmacoes; });
    tela.estacao().pesagem().confirmaHabilitado = true;
    tela.painelTaras->NumEdit1->setText(u"3.0"_s);
    // setText() clears the modified mark of the field, so it is set by hand to look like text
    // still being typed. The same is done for the refused tare below.
    tela.painelTaras->NumEdit1->setModified(true);
    {
        // Whatever the confirmation says of this weight is answered.
        QTimer respostas;
        // fecharMensagem() closes one window, and here the number of messages is not fixed. The
        // timer closes whatever is open every 10 ms, also while a modal window runs its own loop,
        // and stops at the end of the block.
        QObject::connect(&respostas, &QTimer::timeout, [] {
            if (QWidget* m = QApplication::activeModalWidget())
                m->close();
        });
        respostas.start(10);
        tela.estacao().B_ConfirmaClick();
    }
    ativar();
    EXPECT_EQ(confirmacoes, 1);
    // The typed 3.0 replaced 2.5 without Tab or Return: the confirmation takes in the pending tare
    // first.
    EXPECT_DOUBLE_EQ(tela.estacao().pesagem().taraBobina, 3.0);
    vistos.clear();
    fecharMensagem(&vistos);
    tela.estacao().pesagem().confirmaHabilitado = true;
    tela.painelTaras->NumEdit1->setText(u"-1"_s);
    tela.painelTaras->NumEdit1->setModified(true);
    tela.estacao().B_ConfirmaClick();
    EXPECT_EQ(vistos.size(), 1);
    // Still 1: the refused tare gave its message and the confirmation did not go on to its end.
    EXPECT_EQ(confirmacoes, 1);
    ativar();

    // "&Impressora": the printer dialog with the station's port; the port
    // chosen there is the station's. Manual quantity and address go to the
    // station state.
    QString portaMostrada;
    teste::aoAbrirModal([&](QWidget* w) {
        auto* d = qobject_cast<TF_PesagemQuarteioImpressora*>(w);
        // Inside the lambda this ASSERT leaves the lambda and not the test. The checks after the
        // trigger would then fail on the empty port name.
        ASSERT_TRUE(d);
        portaMostrada = d->ComboBox1->currentText();
        d->ComboBox1->setCurrentText(u"COM1"_s);
        // The dialog is left by reject(), and the port chosen in it still counts for the station.
        d->reject();
    });
    tela.b_Impressora->trigger();
    EXPECT_EQ(portaMostrada, u"PRN"_s);
    EXPECT_EQ(e.portaImpressora, u"COM1"_s);
    ativar();
    tela.nEdtQtdManual->setValue(4);
    EXPECT_EQ(e.tela.quantidadeManual, 4);
    // The choice needs a second entry in the list; with fewer addresses in the data this part is
    // passed over.
    if (tela.DBLookupComboBox4->count() > 1) {
        tela.DBLookupComboBox4->setCurrentIndex(1);
        EXPECT_EQ(e.tela.enderecamentoEscolhido, 1);
    }

    // Species chosen in its look-up.
    tela.DBLookupComboBox1->setCurrentIndex(1);
    // The item carries the key of the species as its data, and it is that key, not the position,
    // that reaches the state.
    EXPECT_EQ(e.idEspecieGado, tela.DBLookupComboBox1->itemData(1).toDouble());

    // F3 in the product field: "F3-&Espécie", then the product search.
    QTest::mouseClick(Edit3, Qt::LeftButton);
    QString pesquisa;
    teste::aoAbrirModal([&](QWidget* w) {
        pesquisa = QString::fromLatin1(w->metaObject()->className());
        // Registered from inside the first handler, since that one is used up by the search
        // window. A message after the search is then closed and recorded, and the empty list below
        // proves there was none.
        fecharMensagem(&vistos); // none expected: the product is entered again
        if (auto* p = qobject_cast<TF_PesquisaGlobal5*>(w))
            p->B_Cancela->trigger();
        else
            w->close();
    });
    vistos.clear();
    QTest::keyClick(Edit3, Qt::Key_F3);
    // Both effects of F3 are covered by this window: the key leaves the product field with a valid
    // code in it, so no message comes, and the search opens.
    EXPECT_EQ(pesquisa, u"desossa::TF_PesquisaGlobal5"_s);
    EXPECT_TRUE(vistos.isEmpty()) << Edit3->text().toStdString() << " "
                                  << vistos.join(u'|').toStdString();
    tela.reject();
}

TEST_F(Estacao, PortaDaImpressoraOrdensAtivasProcedenciaETendal)
{
    // The label printer port kept for this screen, "PRN" without it.
    {
        // In a block of its own because the second abrir() destroys this station, and the
        // reference must not outlive it.
        EstacaoPesagem& s = abrir(1, 1001);
        EXPECT_EQ(s.estado().portaImpressora, u"PRN"_s);
    }
    ASSERT_TRUE(
        ArquivosPortaImpressora::gravarPortaImpressora(u"F_PesagemDesossaDetalhe"_s, u"LPT2"_s));
    // The port is read at opening, so the kept "LPT2" shows only in a new station.
    EstacaoPesagem& s = abrir(1, 1001);
    EstadoEstacao& e = s.estado();
    EXPECT_EQ(e.portaImpressora, u"LPT2"_s);

    // An active, started order of the line and date for the product.
    e.codigoProduto = u"1001"_s;
    EXPECT_TRUE(s.existeOrdemAtivaProduto());
    e.codigoProduto = u"1042"_s;
    EXPECT_FALSE(s.existeOrdemAtivaProduto());
    e.codigoProduto = u"1001'; --"_s;
    // The code is compared as a plain text: with a quote and dashes in it, it matches no product.
    EXPECT_FALSE(s.existeOrdemAtivaProduto());

    // The value found is kept and written back after the loop, so the test does not depend on what
    // the demo data has there.
    const QVariant procedencia = valor(u"SELECT ativar_validacao_procedencia FROM "
                                       u"korva_pcp.linha_producao WHERE id_linha_producao = 1"_s);
    for (int ativa : {0, 1}) {
        executar(u"UPDATE korva_pcp.linha_producao SET ativar_validacao_procedencia = %1 WHERE "
                 u"id_linha_producao = 1"_s.arg(ativa));
        // The station was opened before the change, so the answer must come from the database at
        // each call and not from what was read at opening.
        EXPECT_EQ(s.validaProcedenciaAtiva(), ativa == 1);
    }
    executar(u"UPDATE korva_pcp.linha_producao SET ativar_validacao_procedencia = %1 WHERE "
             u"id_linha_producao = 1"_s.arg(procedencia.toInt()));

    // The demo's active "tendal" table 302; without one the operator is
    // told, with the error sound.
    EXPECT_TRUE(s.localizarOrdemTendal());
    EXPECT_EQ(e.id_tabela_pcp_tendal, 302);
    int sons = 0;
    // Counts the sounds of type 1, the error sound, and lets the others pass.
    QObject::connect(&s, &EstacaoPesagem::somTocado, [&](int tipo) { sons += tipo == 1; });
    // Hides every "tendal" table by changing its origin. After that the origin no longer tells
    // which ones they were, so the way back names them by id.
    executar(u"UPDATE korva_pcp.tabela_pcp SET origem = 'P' WHERE origem = 'T'"_s);
    EXPECT_FALSE(s.localizarOrdemTendal());
    executar(u"UPDATE korva_pcp.tabela_pcp SET origem = 'T' WHERE id_tabela_pcp IN (301, 302)"_s);
    // The failed search also clears the 302 found before; a kept id would let later steps use a
    // table that is no longer active.
    EXPECT_EQ(e.id_tabela_pcp_tendal, 0);
    EXPECT_EQ(sons, 1);
    ASSERT_EQ(dialogos.avisos.size(), 1);
    EXPECT_EQ(dialogos.avisos.first(),
              u"Não é possível iniciar/estornar a pesagem! \rNão existe Ordem de Produção Tendal "
              u"ativa  para a empresa 1 !"_s);
}

TEST_F(Estacao, PesagemAposLeituraPelaFormaDeEntrada)
{
    EstacaoPesagem& s = abrir(2, 2002); // "Balança"
    EstadoEstacao& e = s.estado();
    int confirmacoes = 0;
    QObject::connect(&s, &EstacaoPesagem::confirmacaoTerminada, &s, [&] { ++confirmacoes; });
    // "Leitor e Balança": the product entered again and the weighing opened.
    s.escolherFormaEntrada(3);
    e.codigoProduto = u"1005"_s;
    // In form 3 a reading does not confirm by itself: it opens the weighing, and the weight still
    // has to come from the scale.
    s.iniciarPesagemAposLeitura();
    EXPECT_TRUE(e.tela.f1Aberta);
    EXPECT_TRUE(s.pesagem().Pesando);
    // Another form with the hook rack being read: confirmed at once.
    s.escolherFormaEntrada(2);
    s.lendo_gancheira = true;
    // In form 2 there is no scale to wait for. With the hook rack flag on, the confirmation runs
    // within this call, so the count can be checked at once.
    s.iniciarPesagemAposLeitura();
    EXPECT_EQ(confirmacoes, 1);
    s.lendo_gancheira = false;
    s.iniciarPesagemAposLeitura();
    // The same call without the flag adds nothing, so it is the flag that started the confirmation
    // and not the form alone.
    EXPECT_EQ(confirmacoes, 1);
}
