// A shift at the weighing station as the operator works it: the real window
// on a 1366×768 screen, keys typed into whatever has the focus, the station's
// own message windows answered by keys, the simulated scale on a
// pseudo-terminal, codes typed by a keyboard reader into the label field,
// and the database as the judge of what was recorded.

#include "ArquivosTeste.h"
#include "BancoTeste.h"
#include "ConsultasEstacao.h"
#include "DialogosEstacao.h"
#include "EstacaoPesagem.h"
#include "EstadoPesagem.h"
#include "Janelas.h"
#include "LeitorBalanca.h"
#include "MontagemEstacao.h"
#include "PainelProdutoLote.h"
#include "PainelTaras.h"
#include "PseudoTerminal.h"
#include "RotinasSessao.h"
#include "TF_PesagemDesossaDetalhe.h"
#include "TF_PesagemDesossaRetorno.h"

#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace desossa;
using desossa::teste::PseudoTerminal;
using desossa::teste::TesteComBanco;

namespace {

// What a window that opened said: the texts of its labels.
QString textoDaJanela(QWidget* janela)
{
    QStringList textos;
    for (QLabel* l : janela->findChildren<QLabel*>())
        if (l->isVisible() && !l->text().trimmed().isEmpty())
            textos << l->text().trimmed();
    return textos.join(u' ');
}

// The operator in front of the station's message windows: every window that
// opens is read and answered with the next keys of `respostas` (Enter when
// there are none), typed into the window as the operator would.
class Operador : public QObject
{
public:
    Operador()
    {
        m_vigia.setInterval(5);
        connect(&m_vigia, &QTimer::timeout, this, &Operador::olhar);
        m_vigia.start();
    }

    QStringList vistas; // texts of the windows answered, in order
    QList<QList<QKeyCombination>> respostas;
    std::function<void(QWidget*)> aoVer; // looks at each window before it is answered


    // Waits until `n` windows have been answered.
    bool esperarJanelas(qsizetype n, int ms = 5000)
    {
        return QTest::qWaitFor([&] { return vistas.size() >= n; }, ms);
    }

private:
    void olhar()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == m_respondida)
            return;
        m_respondida = modal;
        vistas << textoDaJanela(modal);
        if (aoVer)
            aoVer(modal);
        const QList<QKeyCombination> teclas = respostas.isEmpty()
                                                  ? QList<QKeyCombination>{Qt::Key_Return}
                                                  : respostas.takeFirst();
        QPointer<QWidget> janela(modal);
        // Offscreen a window shown is not always the active one: keys and
        // their mnemonics go to the active window, as on the floor.
        modal->activateWindow();
        QTest::qWaitForWindowActive(modal, 1000);
        for (const QKeyCombination& tecla : teclas) {
            if (!janela || !janela->isVisible())
                break;
            QWidget* alvo = janela->focusWidget() ? janela->focusWidget() : janela.data();
            QTest::keyClick(alvo, tecla.key(), tecla.keyboardModifiers());
        }
        // A window that stays open (the key did nothing there) is read
        // again only if it opens anew.
        if (!janela || !janela->isVisible())
            m_respondida = nullptr;
    }

    QTimer m_vigia;
    QPointer<QWidget> m_respondida;
};

class Turno : public TesteComBanco
{
public:
    static void SetUpTestSuite()
    {
        TesteComBanco::SetUpTestSuite();
        qputenv("ClientName", "DESOSSA01");
        operadorDaDesossa();
        // Stock control version 1: the entry forms are shown.
        executar(u"UPDATE korva.config_korva SET versao_controle_estoque = 1"_s);
        executar(u"INSERT INTO korva_pcp.parametro_lote_usuario (id_parametro_lote, usuario) "
                 u"SELECT l, current_user FROM unnest(ARRAY[1, 2, 3]) l"_s);
    }

protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        SetEmpresa(1);
        ASSERT_TRUE(m_pasta.isValid());
        qputenv("DESOSSA_PASTA_ESTACAO", m_pasta.path().toLocal8Bit());
        teste::mapearPortas(m_pasta.path(), {{"COM1", "balanca"}, {"LPT1", "etiquetas.prn"},
                                             {"PRN", "etiquetas.prn"}});
        ligarBalanca();
    }
    void TearDown() override
    {
        m_tela.reset();
        m_pty.reset();
        qunsetenv("DESOSSA_PASTA_ESTACAO");
    }

    void ligarBalanca()
    {
        m_pty = std::make_unique<PseudoTerminal>();
        ASSERT_TRUE(m_pty->ligar(m_pasta.filePath(u"balanca"_s)));
        m_pty->manterEscravoAberto();
    }
    void desligarBalanca()
    {
        m_pty.reset();
        QFile::remove(m_pasta.filePath(u"balanca"_s));
    }

    // The station of an order opened from the panel as the operator sees it:
    // maximised on the terminal's screen, ready for keys.
    TF_PesagemDesossaDetalhe& abrir(double idLinha, double idOrdem)
    {
        const ContextoPainel c = ConsultasEstacao::contextoDaOrdem(idLinha, idOrdem, u"DESOSSA01"_s,
                                                                   QDate::currentDate());
        m_tela = std::make_unique<TF_PesagemDesossaDetalhe>(c);
        m_tela->resize(1366, 768);
        m_tela->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_tela.get()));
        ativar();
        return *m_tela;
    }
    // Offscreen, a closed message window stays the active one (a window
    // manager would hand the activation back to the station).
    void ativar()
    {
        if (QApplication::activeModalWidget() || QApplication::activeWindow() == m_tela.get())
            return;
        QApplication::setActiveWindow(m_tela.get());
        m_tela->activateWindow();
        QTest::qWaitForWindowActive(m_tela.get());
    }
    QWidget* foco()
    {
        ativar();
        return QApplication::focusWidget() ? QApplication::focusWidget() : m_tela.get();
    }
    // A key as the operator presses it: into the widget that has the focus.
    void clicar(QWidget* w)
    {
        ativar();
        QTest::mouseClick(w, Qt::LeftButton);
    }
    void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(foco(), k, m);
    }
    void digitar(const QString& texto) { QTest::keyClicks(foco(), texto); }
    // An entry form chosen with the mouse, on its round button.
    void escolherForma(int forma)
    {
        QRadioButton* item = m_tela->itensFormaEntrada[forma];
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
        ASSERT_TRUE(item->isChecked());
    }
    // The product typed into the product field (Ctrl+F3) and left with Tab.
    void entrarProduto(const QString& codigo)
    {
        tecla(Qt::Key_F3, Qt::ControlModifier);
        tecla(Qt::Key_A, Qt::ControlModifier);
        digitar(codigo);
        tecla(Qt::Key_Tab);
    }
    // A code read by the keyboard reader: its characters and Enter, typed
    // into whatever has the focus.
    void ler(const QString& codigo)
    {
        digitar(codigo);
        tecla(Qt::Key_Return);
    }
    void quadro(const char* peso, char estab = 'E')
    {
        ASSERT_TRUE(m_pty->escrever(QByteArray("\x02") + estab + peso + "\x03"));
    }
    bool esperar(const std::function<bool()>& f, int ms = 5000) { return QTest::qWaitFor(f, ms); }

    // The weights recorded on an order, in the order they were recorded.
    static QList<double> pesos(double idOrdem)
    {
        QList<double> r;
        QSqlQuery q(db());
        q.exec(u"SELECT peso FROM korva_pec.pesagem_desossa WHERE id_ordem_producao = %1 "
               u"ORDER BY id_pesagem_desossa"_s.arg(idOrdem));
        while (q.next())
            r << q.value(0).toDouble();
        return r;
    }
    static void apagarPesagens(double idOrdem)
    {
        executar(u"DELETE FROM korva_ven.conta_corrente_produto WHERE id_pesagem_desossa IN "
                 u"(SELECT id_pesagem_desossa FROM korva_pec.pesagem_desossa WHERE "
                 u"id_ordem_producao = %1)"_s.arg(idOrdem));
        executar(u"DELETE FROM korva_pec.pesagem_desossa WHERE id_ordem_producao = %1"_s.arg(idOrdem));
    }

    QTemporaryDir m_pasta;
    std::unique_ptr<PseudoTerminal> m_pty;
    std::unique_ptr<TF_PesagemDesossaDetalhe> m_tela;
};

} // namespace

// Form "Manual": the weight recorded is exactly the one the weight field
// shows when F5 is pressed, weighing after weighing; every F5 records or says
// why not.
TEST_F(Turno, ManualGravaOPesoQueATelaMostra)
{
    apagarPesagens(1001);
    TF_PesagemDesossaDetalhe& t = abrir(1, 1001);
    Operador operador;
    escolherForma(1);
    ASSERT_FALSE(t.Edit2->isReadOnly());
    // The product (Ctrl+F3), then the weight field (F7).
    entrarProduto(u"1001"_s);
    ASSERT_EQ(t.pnlProdutoLote->Label13->text(), u"TRASEIRO BOVINO"_s);
    tecla(Qt::Key_F7);
    ASSERT_EQ(foco(), t.Edit2);
    QList<double> esperados;
    for (const auto& [digitado, peso] : {std::pair{u"45,678"_s, 45.678}, {u"40,000"_s, 40.0},
                                         {u"60,5"_s, 60.5}, {u"59,75"_s, 59.75},
                                         {u"58,25"_s, 58.25}, {u"57,5"_s, 57.5}}) {
        SCOPED_TRACE(digitado.toStdString());
        tecla(Qt::Key_A, Qt::ControlModifier);
        digitar(digitado);
        tecla(Qt::Key_F5);
        esperados << peso;
        EXPECT_EQ(pesos(1001), esperados) << operador.vistas.join(u" | "_s).toStdString();
    }
    // No weight typed: refused with its reason; nothing is recorded.
    tecla(Qt::Key_A, Qt::ControlModifier);
    tecla(Qt::Key_Delete);
    tecla(Qt::Key_F5);
    ASSERT_TRUE(operador.esperarJanelas(1));
    EXPECT_TRUE(operador.vistas.last().contains(u"Peso inválido"_s))
        << operador.vistas.last().toStdString();
    EXPECT_EQ(pesos(1001), esperados);
    apagarPesagens(1001);
}

// A scale that goes away takes its weight with it: nothing it gave is shown
// as stable or confirmable, F5 says why, and once the scale is back the next
// stable weight is confirmed.
TEST_F(Turno, BalancaAusenteNaoDeixaConfirmarOUltimoPeso)
{
    apagarPesagens(2002);
    TF_PesagemDesossaDetalhe& t = abrir(2, 2002); // "Balança", the scale opened with the station
    Operador operador;
    if (t.CheckBox1->isChecked())
        clicar(t.CheckBox1); // the operator confirms with F5
    // A valid product opens the weighing.
    entrarProduto(u"1005"_s);
    ASSERT_EQ(t.SpeedButton10->text(), u"F1-E&ncerrar"_s)
        << operador.vistas.join(u" | "_s).toStdString();
    quadro("070.000");
    ASSERT_TRUE(esperar([&] { return t.lblEstavel->text() == u"Estável"_s; }));
    ASSERT_TRUE(t.B_Confirma->isEnabled());

    desligarBalanca();
    ASSERT_TRUE(esperar([&] { return t.lblAvisoBalanca->isVisible(); }));
    EXPECT_TRUE(t.lblEstavel->text().isEmpty());
    EXPECT_FALSE(t.Label8->text().contains(u"70"_s)) << t.Label8->text().toStdString();
    EXPECT_FALSE(t.B_Confirma->isEnabled());
    tecla(Qt::Key_F5);
    EXPECT_TRUE(pesos(2002).isEmpty());
    EXPECT_TRUE(t.lblMensagem->isVisible());
    EXPECT_TRUE(t.lblMensagem->text().contains(u"Balança desconectada"_s))
        << t.lblMensagem->text().toStdString();

    ligarBalanca();
    ASSERT_TRUE(esperar([&] { return !t.lblAvisoBalanca->isVisible(); }, 15000));
    quadro("065.000", 'M');
    quadro("065.000");
    ASSERT_TRUE(esperar([&] { return t.B_Confirma->isEnabled(); }));
    tecla(Qt::Key_F5);
    ASSERT_EQ(pesos(2002).size(), 1) << operador.vistas.join(u" | "_s).toStdString();
    EXPECT_NEAR(pesos(2002).first(), 65.0 - 38.5, 1e-9);
    apagarPesagens(2002);
}

// A key that only moves the focus, or the automatic weighing toggled, never
// changes a tare. Product 1005 weighs in an industrial container: its tare
// is the container's (38.5), the reel's is 0, whatever keys are pressed, and
// the weighing records exactly that.
TEST_F(Turno, TaraNaoMudaComFocoOuPesagemAutomatica)
{
    apagarPesagens(2002);
    TF_PesagemDesossaDetalhe& t = abrir(2, 2002);
    Operador operador;
    entrarProduto(u"1005"_s);
    ASSERT_EQ(t.Label19->text(), u"-38.500"_s);
    tecla(Qt::Key_F9);
    tecla(Qt::Key_Tab);
    EXPECT_EQ(t.Label19->text(), u"-38.500"_s);
    tecla(Qt::Key_F9);
    tecla(Qt::Key_F3, Qt::ControlModifier);
    EXPECT_EQ(t.Label19->text(), u"-38.500"_s);
    clicar(t.CheckBox1);
    EXPECT_EQ(t.Label19->text(), u"-38.500"_s);
    clicar(t.CheckBox1);
    EXPECT_EQ(t.Label19->text(), u"-38.500"_s);
    if (t.CheckBox1->isChecked())
        clicar(t.CheckBox1);
    if (t.SpeedButton10->text() == u"F1-&Abrir"_s)
        tecla(Qt::Key_F1);
    quadro("065.000");
    ASSERT_TRUE(esperar([&] { return t.B_Confirma->isEnabled(); }));
    tecla(Qt::Key_F5);
    ASSERT_EQ(pesos(2002).size(), 1) << operador.vistas.join(u" | "_s).toStdString();
    EXPECT_NEAR(pesos(2002).first(), 65.0 - 38.5, 1e-9);
    EXPECT_NEAR(valor(u"SELECT tara_carretilha FROM korva_pec.pesagem_desossa WHERE "
                      u"id_ordem_producao = 2002"_s)
                    .toDouble(),
                0.0, 1e-9);
    apagarPesagens(2002);
}

// F10 asks before undoing the last weighing, and an Enter answers "No"; a
// "Yes" undoes it and says so on the message line; the weighing stays open.
TEST_F(Turno, F10PerguntaComNaoPorPadraoEDizOQueFez)
{
    apagarPesagens(2002);
    TF_PesagemDesossaDetalhe& t = abrir(2, 2002);
    Operador operador;
    if (t.CheckBox1->isChecked())
        clicar(t.CheckBox1);
    entrarProduto(u"1005"_s);
    quadro("065.000");
    ASSERT_TRUE(esperar([&] { return t.B_Confirma->isEnabled(); }));
    tecla(Qt::Key_F5);
    ASSERT_EQ(pesos(2002).size(), 1);
    ASSERT_EQ(t.SpeedButton10->text(), u"F1-E&ncerrar"_s);

    tecla(Qt::Key_F10); // answered with Enter
    ASSERT_TRUE(operador.esperarJanelas(1));
    EXPECT_TRUE(operador.vistas.last().contains(u"Deseja estornar a última pesagem?"_s));
    EXPECT_EQ(pesos(2002).size(), 1);

    // "Yes": the button before the default "No", and the space bar.
    operador.respostas = {{QKeyCombination(Qt::ShiftModifier, Qt::Key_Backtab), Qt::Key_Space}};
    tecla(Qt::Key_F10);
    ASSERT_TRUE(operador.esperarJanelas(2));
    EXPECT_TRUE(pesos(2002).isEmpty());
    EXPECT_TRUE(t.lblMensagem->isVisible());
    EXPECT_TRUE(t.lblMensagem->text().contains(u"estornada"_s)) << t.lblMensagem->text().toStdString();
    EXPECT_EQ(t.SpeedButton10->text(), u"F1-E&ncerrar"_s);
}

// A station whose scale port cannot be opened says so through its own
// message windows (never a window of the port routines that nobody answers
// when there is no screen).
TEST_F(Turno, AvisoDaPortaPelosDialogosDaEstacao)
{
    teste::mapearPortas(m_pasta.path(), {{"COM1", "nao-existe"}, {"LPT1", "etiquetas.prn"}});
    struct Gravados : DialogosEstacao
    {
        QStringList textos;
        void aviso(const QString& t) override { textos << t; }
        void erro(const QString& t) override { textos << t; }
        void informacao(const QString& t) override { textos << t; }
        bool pergunta(const QString& t) override
        {
            textos << t;
            return false;
        }
        void mensagemOperador(const QString& t, int) override { textos << t; }
        QString entradaTexto(const QString&, const QString&) override { return {}; }
    } dialogos;
    bool janela = false;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            janela = true;
            m->close();
        }
    });
    vigia.start(5);
    const ContextoPainel c =
        ConsultasEstacao::contextoDaOrdem(2, 2002, u"DESOSSA01"_s, QDate::currentDate());
    MontagemEstacao montagem(c, dialogos);
    montagem.abrir();
    QTest::qWait(50);
    EXPECT_FALSE(janela);
    ASSERT_FALSE(dialogos.textos.isEmpty());
    EXPECT_TRUE(dialogos.textos.first().contains(u"COM1"_s)) << dialogos.textos.first().toStdString();
}

// Form "Leitor" with the keyboard reader: ten boxes scanned one after the
// other are ten weighings; a refused scan is said and the next scan still
// lands in the label field.
TEST_F(Turno, LeitorDeTecladoNaoPerdeLeituras)
{
    apagarPesagens(2001);
    executar(u"UPDATE korva_pcp.ordem_producao SET quantidade = 100000 WHERE id_ordem_producao = 2001"_s);
    executar(u"INSERT INTO korva_pcp.lote_entrada SELECT (jsonb_populate_record(l, "
             u"jsonb_build_object('id_lote_entrada', 310000 + g, 'numero_caixa', "
             u"lpad((31000000 + g)::text, 8, '0'), 'id_pallet', NULL))).* "
             u"FROM korva_pcp.lote_entrada l, generate_series(1, 11) g "
             u"WHERE l.id_lote_entrada = 502 ON CONFLICT DO NOTHING"_s);
    TF_PesagemDesossaDetalhe& t = abrir(2, 2001);
    Operador operador;
    escolherForma(2);
    clicar(t.Edit6);
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(foco(), t.Edit6) << foco()->objectName().toStdString() << " habilitado "
                                   << t.Edit6->isEnabled() << " visivel " << t.Edit6->isVisible()
                                   << " " << operador.vistas.join(u" | "_s).toStdString();
        ler(u"%1"_s.arg(31000000 + i));
        ASSERT_EQ(pesos(2001).size(), i) << operador.vistas.join(u" | "_s).toStdString();
    }
    // A box that does not exist: the station says so. A code scanned while
    // that message is up neither answers nor closes it: it is refused with a
    // line saying so; after the message, the next scan lands in the label
    // field and is read.
    bool continuouAberta = false;
    bool lido = false;
    operador.aoVer = [&](QWidget* mensagem) {
        if (std::exchange(lido, true))
            return;
        QWidget* alvo = mensagem->focusWidget() ? mensagem->focusWidget() : mensagem;
        QTest::keyClicks(alvo, u"31000011"_s);
        QTest::keyClick(alvo, Qt::Key_Return);
        continuouAberta = mensagem->isVisible();
    };
    ler(u"39999999"_s);
    ASSERT_TRUE(operador.esperarJanelas(1));
    EXPECT_TRUE(continuouAberta);
    EXPECT_TRUE(t.lblMensagem->isVisible());
    EXPECT_TRUE(t.lblMensagem->text().contains(u"31000011"_s)) << t.lblMensagem->text().toStdString();
    EXPECT_EQ(pesos(2001).size(), 10);
    EXPECT_EQ(foco(), t.Edit6);
    ler(u"31000011"_s);
    EXPECT_EQ(pesos(2001).size(), 11) << operador.vistas.join(u" | "_s).toStdString();
}

// "Leitor e Balança" with automatic weighing: a tendal pallet read with a
// piece too light on the scale is refused once (the release window,
// "Cancela&r"); the same piece lying there frame after frame is not refused
// again, the display keeps its weight meanwhile, and the operator reaches the
// label field.
TEST_F(Turno, RecusaPelaBalancaUmaVezPorPeca)
{
    apagarPesagens(1002);
    TF_PesagemDesossaDetalhe& t = abrir(1, 1002);
    Operador operador;
    escolherForma(3);
    if (!t.CheckBox1->isChecked())
        clicar(t.CheckBox1);
    clicar(t.Edit6);
    ler(u"P502"_s);
    ASSERT_EQ(t.SpeedButton10->text(), u"F1-E&ncerrar"_s) << operador.vistas.join(u" | "_s).toStdString();
    // What the display shows while the window is up; Enter answers it
    // ("Cancela&r" is the window's default button without a release).
    QString mostrado;
    operador.aoVer = [&](QWidget*) { mostrado = t.Label22->text(); };
    quadro("023.300"); // 20 kg net over four boxes: each below the minimum
    ASSERT_TRUE(operador.esperarJanelas(1));
    EXPECT_TRUE(operador.vistas.first().contains(u"abaixo do peso mínimo"_s))
        << operador.vistas.first().toStdString();
    EXPECT_EQ(mostrado, u"20.000"_s);
    for (int i = 0; i < 10; ++i) {
        quadro("023.300");
        QTest::qWait(20);
    }
    EXPECT_LE(operador.vistas.size(), 1) << operador.vistas.join(u" | "_s).toStdString();
    EXPECT_TRUE(pesos(1002).isEmpty());
    clicar(t.Edit6);
    EXPECT_EQ(foco(), t.Edit6);
}

// "&Retornar Matéria-Prima" opens the terminal's serial scale as the station
// does: "COM1" through the workstation's port mapping, no warning.
TEST_F(Turno, RetornoAbreABalancaPeloMapaDePortas)
{
    TF_PesagemDesossaDetalhe& t = abrir(2, 2001);
    Operador operador;
    bool retorno = false;
    bool balancaAberta = false;
    operador.aoVer = [&](QWidget* janela) {
        auto* tela = qobject_cast<TF_PesagemDesossaRetorno*>(janela);
        if (!tela)
            return;
        retorno = true;
        for (LeitorBalanca* porta : tela->findChildren<LeitorBalanca*>())
            balancaAberta = balancaAberta || porta->aberto();
        QTimer::singleShot(0, tela, [tela] { tela->reject(); });
    };
    QWidget* botao = t.findChild<QWidget*>(u"btnRetornarMateriaPrima"_s);
    ASSERT_TRUE(botao && botao->isVisible());
    clicar(botao);
    ASSERT_TRUE(esperar([&] { return retorno; }));
    EXPECT_TRUE(balancaAberta);
    for (const QString& vista : std::as_const(operador.vistas))
        EXPECT_FALSE(vista.contains(u"não existe"_s)) << vista.toStdString();
}
