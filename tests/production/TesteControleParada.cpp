// Production stop control: idle supervision, the stop window driven offscreen
// with keys and clicks against the database, and the search and ending of the
// host program's processes.

#include "AreaTiles.h"
#include "BancoTeste.h"
#include "IdiomaModulo.h"
#include "ImpressaoQt.h"
#include "Janelas.h"
#include "ProcessosPrograma.h"
#include "RotinasSessao.h"
#include "SupervisaoOciosidade.h"
#include "TF_ControleParadaProducao.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <csignal>
#include <optional>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace desossa;
using desossa::teste::aoAbrirModal;
using desossa::teste::TesteComBanco;

namespace {

void ativar(QWidget* janela)
{
    janela->activateWindow();
    QApplication::setActiveWindow(janela);
}

// Keeps the event loop running until `condicao` holds or the limit passes.
bool esperar(const std::function<bool()>& condicao, int limiteMs = 10000)
{
    QElapsedTimer relogio;
    relogio.start();
    while (!condicao()) {
        if (relogio.elapsed() > limiteMs)
            return false;
        QTest::qWait(10);
    }
    return true;
}

// The text of the modal message box showing now (empty when none) and
// presses its button `botao`.
QString responderMensagem(QMessageBox::StandardButton botao = QMessageBox::Ok)
{
    auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!caixa)
        return QString();
    const QString texto = caixa->text();
    if (auto* b = caixa->button(botao))
        b->click();
    return texto;
}

} // namespace

// --- Idle supervision (no database) ---------------------------------------

TEST(SupervisaoOciosidade, EventosQueContamComoAtividade)
{
    struct Caso
    {
        QEvent::Type tipo;
        bool atividade;
    };
    const Caso casos[] = {
        {QEvent::KeyPress, true},
        {QEvent::MouseButtonPress, true},
        {QEvent::MouseButtonDblClick, true},
        {QEvent::TouchBegin, true},
        {QEvent::KeyRelease, false},
        {QEvent::MouseMove, false},
        {QEvent::MouseButtonRelease, false},
        {QEvent::Paint, false},
        {QEvent::Timer, false},
        {QEvent::HoverMove, false},
    };
    for (const Caso& c : casos) {
        QEvent e(c.tipo);
        EXPECT_EQ(SupervisaoOciosidade::ehAtividade(&e), c.atividade) << int(c.tipo);
    }
}

TEST(SupervisaoOciosidade, SemAtividadeAvisaEAtividadeAdia)
{
    QWidget janela;
    auto* campo = new QLineEdit(&janela);
    janela.show();
    ativar(&janela);
    campo->setFocus();

    SupervisaoOciosidade s;
    QSignalSpy esgotou(&s, &SupervisaoOciosidade::tempoEsgotado);
    s.setIntervalo(400);
    s.iniciar();
    EXPECT_TRUE(s.ativa());

    // Keys and clicks more often than the interval: never idle.
    for (int i = 0; i < 10; ++i) {
        QTest::qWait(100);
        if (i % 2)
            QTest::keyClick(campo, Qt::Key_A);
        else
            QTest::mouseClick(campo, Qt::LeftButton);
    }
    EXPECT_EQ(esgotou.count(), 0);

    // Then nothing: it fires, and again after another interval.
    EXPECT_TRUE(esperar([&] { return esgotou.count() >= 2; }));

    // Stopped: no more signals, and events no longer restart anything.
    s.parar();
    const int antes = int(esgotou.count());
    QTest::keyClick(campo, Qt::Key_B);
    QTest::qWait(900);
    EXPECT_EQ(esgotou.count(), antes);
    EXPECT_FALSE(s.contando());
}

TEST(SupervisaoOciosidade, AtividadeNotadaPorDispositivoAdia)
{
    SupervisaoOciosidade s;
    QSignalSpy esgotou(&s, &SupervisaoOciosidade::tempoEsgotado);
    s.setIntervalo(300);
    s.iniciar();
    for (int i = 0; i < 8; ++i) {
        QTest::qWait(100);
        s.notarAtividade();
    }
    EXPECT_EQ(esgotou.count(), 0);
    EXPECT_TRUE(esperar([&] { return esgotou.count() >= 1; }));
}

// --- Processes of the host program (no database) ---------------------------

// A process table of its own: /proc as the listing functions read it, with
// processes of other sessions, displays, users and programs.
class ProcFalso : public ::testing::Test
{
protected:
    struct Processo
    {
        qint64 pid;
        uint uid;
        QString exe;
        std::optional<QByteArray> sessao; // content of sessionid; nothing: no file
        QByteArray display;               // empty: not in the environment
        QByteArray wayland;
        char estado = 'S';
        quint64 inicio = 1000;
    };

    void SetUp() override
    {
        ASSERT_TRUE(m_pasta.isValid());
        m_raiz = m_pasta.filePath(u"proc"_s);
        ASSERT_TRUE(QDir().mkpath(m_raiz));
        m_host = arquivo(u"host"_s);
        m_outro = arquivo(u"outro"_s);
    }

    QString arquivo(const QString& nome)
    {
        QFile f(m_pasta.filePath(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return QFileInfo(f).canonicalFilePath();
    }

    static void gravar(const QString& caminho, const QByteArray& conteudo)
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(conteudo);
    }

    QString pasta(qint64 pid) const { return m_raiz + u'/' + QString::number(pid); }

    void escreverEstado(qint64 pid, char estado, quint64 inicio)
    {
        // The command may hold spaces and parentheses; fields 3 to 22 follow.
        QList<QByteArray> campos(20, "0");
        campos[0] = QByteArray(1, estado);
        campos[19] = QByteArray::number(inicio);
        gravar(pasta(pid) + u"/stat"_s,
               QByteArray::number(pid) + " (host (x) y) " + campos.join(' ') + " 4096 1\n");
    }

    void criar(const Processo& p)
    {
        ASSERT_TRUE(QDir().mkpath(pasta(p.pid)));
        escreverEstado(p.pid, p.estado, p.inicio);
        gravar(pasta(p.pid) + u"/status"_s, "Name:\thost\nUmask:\t0022\nUid:\t" +
                                                QByteArray::number(p.uid) + '\t' +
                                                QByteArray::number(p.uid) + "\t0\t0\n");
        QList<QByteArray> ambiente{"HOME=/home/op", "LANG=pt_BR.UTF-8"};
        if (!p.display.isEmpty())
            ambiente << "DISPLAY=" + p.display;
        if (!p.wayland.isEmpty())
            ambiente << "WAYLAND_DISPLAY=" + p.wayland;
        gravar(pasta(p.pid) + u"/environ"_s, ambiente.join('\0') + '\0');
        if (p.sessao)
            gravar(pasta(p.pid) + u"/sessionid"_s, *p.sessao);
        ASSERT_TRUE(QFile::link(p.exe, pasta(p.pid) + u"/exe"_s));
    }

    QList<qint64> pids(const QList<ProcessoPrograma>& lista) const
    {
        QList<qint64> r;
        for (const ProcessoPrograma& p : lista)
            r << p.pid;
        return r;
    }

    // Pids far above any real pid_max: never a real process.
    static constexpr qint64 Base = 90000000;
    static constexpr uint Uid = 1000;
    QTemporaryDir m_pasta;
    QString m_raiz, m_host, m_outro;
};

TEST_F(ProcFalso, SoProcessosDaMesmaSessaoEDoMesmoDisplay)
{
    struct Caso
    {
        const char* nome;
        std::optional<QByteArray> sessaoPropria; // sessionid of the calling process
        QByteArray displayProprio;
        QList<qint64> esperados; // offsets from Base
    };
    const Caso casos[] = {
        {"session 7 on :1", "7", ":1", {0, 1, 8}},
        // Unset or unreadable session id: the display alone, never wider.
        {"session unset", "4294967295", ":1", {0, 1, 2, 8}},
        {"no sessionid file", std::nullopt, ":1", {0, 1, 2, 8}},
        {"session 7 on :2", "7", ":2", {0, 3}},
        // Nothing tells the session apart: nothing but nothing.
        {"no session, no display", "4294967295", "", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(QDir(m_raiz).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(m_raiz));
        criar({Base + 0, Uid, m_host, c.sessaoPropria, c.displayProprio}); // the calling one
        criar({Base + 1, Uid, m_host, "7", ":1"});              // same session and display
        criar({Base + 2, Uid, m_host, "8", ":1"});              // another session
        criar({Base + 3, Uid, m_host, "7", ":2"});              // another display
        criar({Base + 4, Uid + 1, m_host, "7", ":1"});          // another user
        criar({Base + 5, Uid, m_outro, "7", ":1"});             // another program
        criar({Base + 6, Uid, m_host, "7", ":1", {}, 'Z'});     // ended (zombie)
        criar({Base + 7, Uid, m_host, "7", ":1", "wayland-1"}); // another (Wayland) display
        criar({Base + 8, Uid, m_host, "7", ":1", {}, 'R', 5});  // running, started earlier
        ASSERT_TRUE(QDir().mkpath(m_raiz + u"/self"_s));        // names that are no pid

        const auto propria = sessaoDoProcesso(Base + 0, m_raiz);
        ASSERT_TRUE(propria.has_value());
        QList<qint64> esperados;
        for (qint64 d : c.esperados)
            esperados << Base + d;
        EXPECT_EQ(pids(processosDoPrograma(m_host, Uid, *propria, m_raiz)), esperados);
    }
    // A link to the program is the program; a process that is gone has no session.
    const QString link = m_pasta.filePath(u"link_host"_s);
    ASSERT_TRUE(QFile::link(m_host, link));
    const auto propria = sessaoDoProcesso(Base + 0, m_raiz);
    EXPECT_EQ(processosDoPrograma(link, Uid, *propria, m_raiz),
              processosDoPrograma(m_host, Uid, *propria, m_raiz));
    EXPECT_FALSE(sessaoDoProcesso(Base + 99, m_raiz).has_value());
}

TEST_F(ProcFalso, IdReusadoNuncaRecebeSinal)
{
    const SessaoProcesso sessao{7, u":1"_s, {}};
    for (qint64 d : {1, 2, 3})
        criar({Base + d, Uid, m_host, "7", ":1"});
    const QList<ProcessoPrograma> lista = processosDoPrograma(m_host, Uid, sessao, m_raiz);
    ASSERT_EQ(pids(lista), (QList<qint64>{Base + 1, Base + 2, Base + 3}));
    EXPECT_EQ(lista.first().inicio, 1000u);

    // Between the list and the signal, process 1 ended and another program
    // of the user took its id (another start time).
    escreverEstado(Base + 1, 'S', 2000);
    EXPECT_FALSE(mesmoProcesso(lista[0], m_host, Uid, m_raiz));
    EXPECT_TRUE(mesmoProcesso(lista[1], m_host, Uid, m_raiz));
    EXPECT_FALSE(mesmoProcesso(lista[1], m_outro, Uid, m_raiz));
    EXPECT_FALSE(mesmoProcesso(lista[1], m_host, Uid + 1, m_raiz));

    // None of them quits (the tree does not change by itself); process 2's id
    // is reused while the others are given time to quit.
    QList<QPair<qint64, int>> sinais;
    quint64 outroInicio = 3000;
    const auto registrar = [&](const ProcessoPrograma& p, int sinal) {
        sinais.append({p.pid, sinal});
        if (p.pid == Base + 2 && sinal == SIGTERM)
            escreverEstado(Base + 2, 'S', outroInicio++);
        return true;
    };
    const QList<qint64> pedidos = encerrarProcessos(lista, m_host, Uid, 100, m_raiz, registrar);
    EXPECT_EQ(pedidos, (QList<qint64>{Base + 2, Base + 3}));
    EXPECT_EQ(sinais, (QList<QPair<qint64, int>>{
                          {Base + 2, SIGTERM}, {Base + 3, SIGTERM}, {Base + 3, SIGKILL}}));

    // encerrarOutrosProcessos lists and ends in one go, with the same checks.
    sinais.clear();
    EXPECT_EQ(encerrarOutrosProcessos(m_host, Uid, sessao, 0, m_raiz, registrar),
              (QList<qint64>{Base + 1, Base + 2, Base + 3}));
    EXPECT_EQ(sinais.size(), 5) << "TERM to the three, KILL to 1 and 3 (2 was reused again)";
}

class ProcessosDoPrograma : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_pasta.isValid()); }
    void TearDown() override
    {
        for (QProcess* p : m_processos) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(3000);
            }
            delete p;
        }
    }

    // A copy of a system program in the temporary folder: a "host program"
    // of its own.
    QString copia(const QString& origem, const QString& nome)
    {
        const QString destino = m_pasta.filePath(nome);
        EXPECT_TRUE(QFile::copy(origem, destino));
        QFile::setPermissions(destino, QFile::permissions(destino) | QFile::ExeOwner);
        return destino;
    }

    // Started in this login session on display `display` (none when empty),
    // as a terminal's programs are.
    QProcess* iniciar(const QString& programa, const QStringList& argumentos,
                      const QString& display = Display)
    {
        auto* p = new QProcess;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.remove(u"DISPLAY"_s);
        ambiente.remove(u"WAYLAND_DISPLAY"_s);
        if (!display.isEmpty())
            ambiente.insert(u"DISPLAY"_s, display);
        p->setProcessEnvironment(ambiente);
        p->start(programa, argumentos);
        EXPECT_TRUE(p->waitForStarted(5000)) << programa.toStdString();
        m_processos.append(p);
        return p;
    }

    // This test's session with its terminal on `display`.
    static SessaoProcesso sessao(const QString& display = Display)
    {
        SessaoProcesso s = sessaoDoProcesso(QCoreApplication::applicationPid()).value();
        s.display = display;
        s.waylandDisplay.clear();
        return s;
    }

    static QList<qint64> pids(const QList<ProcessoPrograma>& lista)
    {
        QList<qint64> r;
        for (const ProcessoPrograma& p : lista)
            r << p.pid;
        return r;
    }

    static inline const QString Display = u":77"_s;
    QTemporaryDir m_pasta;
    QList<QProcess*> m_processos;
};

TEST_F(ProcessosDoPrograma, AchaSoAsCopiasDoMesmoArquivoEDoUsuario)
{
    const QString host = copia(u"/bin/sleep"_s, u"host_teste"_s);
    QProcess* a = iniciar(host, {u"60"_s});
    QProcess* b = iniciar(host, {u"60"_s});
    QProcess* outro = iniciar(u"/bin/sleep"_s, {u"60"_s});

    const QList<qint64> achados = pids(processosDoPrograma(host, usuarioDoProcesso(), sessao()));
    EXPECT_EQ(achados, (QList<qint64>{std::min(a->processId(), b->processId()),
                                      std::max(a->processId(), b->processId())}));
    EXPECT_FALSE(achados.contains(outro->processId()));
    // The same file reached through a link, or a path with "..", is the same program.
    const QString link = m_pasta.filePath(u"link_host"_s);
    ASSERT_TRUE(QFile::link(host, link));
    EXPECT_EQ(pids(processosDoPrograma(link, usuarioDoProcesso(), sessao())), achados);
    EXPECT_EQ(pids(processosDoPrograma(m_pasta.path() + u"/../"_s +
                                           QFileInfo(m_pasta.path()).fileName() + u"/host_teste"_s,
                                       usuarioDoProcesso(), sessao())),
              achados);
    // Another user, another file of the same name, a missing file: nothing.
    EXPECT_TRUE(processosDoPrograma(host, usuarioDoProcesso() + 1, sessao()).isEmpty());
    QTemporaryDir outraPasta;
    const QString mesmoNome = outraPasta.filePath(u"host_teste"_s);
    ASSERT_TRUE(QFile::copy(u"/bin/sleep"_s, mesmoNome));
    EXPECT_TRUE(processosDoPrograma(mesmoNome, usuarioDoProcesso(), sessao()).isEmpty());
    EXPECT_TRUE(
        processosDoPrograma(m_pasta.filePath(u"nao_existe"_s), usuarioDoProcesso(), sessao())
            .isEmpty());
    EXPECT_TRUE(processosDoPrograma(QString(), usuarioDoProcesso(), sessao()).isEmpty());
}

TEST_F(ProcessosDoPrograma, EncerraAsCopiasENuncaOutroProgramaNemOProprio)
{
    const QString host = copia(u"/bin/sleep"_s, u"host_teste"_s);
    QProcess* a = iniciar(host, {u"60"_s});
    QProcess* b = iniciar(host, {u"60"_s});
    QProcess* outro = iniciar(u"/bin/sleep"_s, {u"60"_s});

    const QList<qint64> encerrados =
        encerrarOutrosProcessos(host, usuarioDoProcesso(), sessao(), 3000);
    EXPECT_EQ(encerrados.size(), 2);
    ASSERT_TRUE(a->waitForFinished(5000));
    ASSERT_TRUE(b->waitForFinished(5000));
    // Asked to quit: ended by SIGTERM, not killed.
    EXPECT_EQ(a->exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(a->error(), QProcess::Crashed);
    EXPECT_EQ(outro->state(), QProcess::Running);
    EXPECT_TRUE(processosDoPrograma(host, usuarioDoProcesso(), sessao()).isEmpty());

    // The calling process is never in the list it ends, even for its own file.
    const QString proprio = QCoreApplication::applicationFilePath();
    const SessaoProcesso propria = sessaoDoProcesso(QCoreApplication::applicationPid()).value();
    if (propria.identificada())
        EXPECT_TRUE(pids(processosDoPrograma(proprio, usuarioDoProcesso(), propria))
                        .contains(qint64(::getpid())));
}

TEST_F(ProcessosDoPrograma, OutrosTerminaisDaMesmaContaContinuam)
{
    // One account, three terminals: this one on :77, another on :78, and a
    // program started without any display. Logoff here ends :77's copy only.
    const QString host = copia(u"/bin/sleep"_s, u"host_teste"_s);
    QProcess* aqui = iniciar(host, {u"60"_s});
    QProcess* outroTerminal = iniciar(host, {u"60"_s}, u":78"_s);
    QProcess* semDisplay = iniciar(host, {u"60"_s}, QString());

    EXPECT_EQ(encerrarOutrosProcessos(host, usuarioDoProcesso(), sessao(), 3000),
              QList<qint64>{aqui->processId()});
    ASSERT_TRUE(aqui->waitForFinished(5000));
    EXPECT_EQ(aqui->exitStatus(), QProcess::CrashExit);
    QTest::qWait(200);
    EXPECT_EQ(outroTerminal->state(), QProcess::Running);
    EXPECT_EQ(semDisplay->state(), QProcess::Running);

    // A session known by nothing (no session id, no display) ends nothing.
    SessaoProcesso nenhuma;
    EXPECT_TRUE(encerrarOutrosProcessos(host, usuarioDoProcesso(), nenhuma, 500).isEmpty());
    EXPECT_EQ(semDisplay->state(), QProcess::Running);
}

TEST_F(ProcessosDoPrograma, ProcessoComOutroInicioNaoRecebeSinal)
{
    const QString host = copia(u"/bin/sleep"_s, u"host_teste"_s);
    QProcess* filho = iniciar(host, {u"60"_s});
    const QList<ProcessoPrograma> lista = processosDoPrograma(host, usuarioDoProcesso(), sessao());
    ASSERT_EQ(pids(lista), QList<qint64>{filho->processId()});

    // The same id recorded with another start time: another process.
    ProcessoPrograma outro = lista.first();
    ++outro.inicio;
    EXPECT_TRUE(encerrarProcessos({outro}, host, usuarioDoProcesso(), 500).isEmpty());
    QTest::qWait(200);
    EXPECT_EQ(filho->state(), QProcess::Running);

    EXPECT_EQ(encerrarProcessos(lista, host, usuarioDoProcesso(), 3000),
              QList<qint64>{filho->processId()});
    ASSERT_TRUE(filho->waitForFinished(5000));
}

TEST_F(ProcessosDoPrograma, QuemNaoAtendeOPedidoEMorto)
{
    // A shell that ignores SIGTERM.
    const QString host = copia(u"/bin/bash"_s, u"host_teimoso"_s);
    QProcess* teimoso = iniciar(host, {u"-c"_s, u"trap '' TERM; while :; do sleep 0.2; done"_s});
    QTest::qWait(300); // the trap is set
    ASSERT_EQ(pids(processosDoPrograma(host, usuarioDoProcesso(), sessao())),
              QList<qint64>{teimoso->processId()});

    encerrarOutrosProcessos(host, usuarioDoProcesso(), sessao(), 500);
    ASSERT_TRUE(teimoso->waitForFinished(5000));
    EXPECT_EQ(teimoso->exitStatus(), QProcess::CrashExit);
    EXPECT_TRUE(processosDoPrograma(host, usuarioDoProcesso(), sessao()).isEmpty());
}

// --- The stop window against the database ----------------------------------

class ControleParada : public TesteComBanco
{
public:
    static void SetUpTestSuite()
    {
        qputenv("ClientName", "DESOSSA01");
        TesteComBanco::SetUpTestSuite();
    }

protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        SetEmpresa(1);
        // A weighing of this terminal today on line 1 (order 1001, PCP table
        // 101): the active order of automatic stops.
        executar(
            u"update korva_pec.pesagem_desossa set data_movimento = trunc(sysdate()) + 1/24/60 "
            u"where id_pesagem_desossa = 5"_s);
        executar(
            u"update korva_pcp.parametros set tempo_ocioso_ctrl_paradas = 10 where codigo_empresa = 1"_s);
        // No stop left open from another test.
        executar(u"delete from korva_pcp.controle_parada_producao where data_hora_final is null"_s);
    }

    static int paradasAbertas()
    {
        return valor(u"select count(*) from korva_pcp.controle_parada_producao "
                     u"where estacao_trabalho = 'DESOSSA01' and data_hora_final is null"_s)
            .toInt();
    }
    static int paradas()
    {
        return valor(u"select count(*) from korva_pcp.controle_parada_producao"_s).toInt();
    }
    // An open stop of this terminal that began `segundos` ago (as a program
    // ended with the window open leaves it).
    static double pararHa(int segundos)
    {
        executar(u"insert into korva_pcp.controle_parada_producao (id_controle_parada_producao, "
                 u"id_linha_producao, id_tabela_pcp, estacao_trabalho, data_hora_inicio, operador, "
                 u"origem_parada) "
                 u"values (nextval('korva_pcp.sq_controle_parada_producao'), 1, 101, 'DESOSSA01', "
                 u"sysdate() - %1/86400.0, 'outro_operador', 0)"_s.arg(segundos));
        return valor(
                   u"select max(id_controle_parada_producao) from korva_pcp.controle_parada_producao"_s)
            .toDouble();
    }

    static QPushButton* tile(TF_ControleParadaProducao* j, const QString& nome)
    {
        return j->findChild<QPushButton*>(nome);
    }
    static QToolButton* botao(TF_ControleParadaProducao* j, const QString& nome)
    {
        return j->findChild<QToolButton*>(nome);
    }
    // Chooses a category and a reason with clicks.
    static void escolher(TF_ControleParadaProducao* j, int categoria, int motivo)
    {
        QTest::mouseClick(tile(j, u"tileCategoria_%1"_s.arg(categoria)), Qt::LeftButton);
        QTest::mouseClick(tile(j, u"tileMotivo_%1"_s.arg(motivo)), Qt::LeftButton);
    }
};

TEST_F(ControleParada, TempoOciosoDoParametro)
{
    struct Caso
    {
        const char* valor;
        int ms;
    };
    const Caso casos[] = {{"10", 600000},  {"5", 300000}, {"1", 60000},  {"2.7", 120000},
                          {"null", 30000}, {"0", 30000},  {"-3", 30000}, {"0.5", 30000}};
    for (const Caso& c : casos) {
        executar(
            u"update korva_pcp.parametros set tempo_ocioso_ctrl_paradas = %1 where codigo_empresa = 1"_s
                .arg(QLatin1StringView(c.valor)));
        TF_ControleParadaProducao janela;
        EXPECT_FALSE(janela.supervisaoAtiva());
        janela.gerenciarParada(TPrograma::EntradaProducao, 1);
        EXPECT_EQ(janela.intervaloOcioso(), c.ms) << c.valor;
        EXPECT_TRUE(janela.supervisaoAtiva());
        EXPECT_EQ(janela.nomeTerminal(), u"DESOSSA01"_s);
        EXPECT_EQ(janela.vIdLinhaProducaoAtiva(), 1);
        EXPECT_EQ(janela.vIdTabelaPCP(), 0);
    }
}

TEST_F(ControleParada, ParadaManualComOrdemEscolhidaEMotivo)
{
    TF_ControleParadaProducao janela;
    EXPECT_EQ(janela.windowTitle(), u"Controle Parada Produção"_s);
    janela.gerenciarParada(TPrograma::EntradaProducao, 1);
    EXPECT_FALSE(janela.isVisible()); // nothing left open
    janela.setIdTabelaPCP(101);

    const QDateTime antes = DataHoraServidor();
    bool viu = false;
    aoAbrirModal([&](QWidget* modal) {
        viu = true;
        EXPECT_EQ(modal, &janela);
        EXPECT_TRUE(janela.isMaximized());
        // Written and committed when the stop begins: another session sees it.
        QSqlDatabase outra = outraSessao(u"outra"_s);
        EXPECT_EQ(
            valor(
                u"select count(*) from korva_pcp.controle_parada_producao where data_hora_final is null"_s,
                outra)
                .toInt(),
            1);
        EXPECT_EQ(janela.lblTitulo->text(), u"Estação de Trabalho Parada"_s);
        EXPECT_EQ(
            janela.lblLinhaProducao->text(),
            valor(u"select descricao from korva_pcp.linha_producao where id_linha_producao = 1"_s)
                .toString());
        EXPECT_EQ(janela.lblEstacaoTrabalho->text(), u"Balança Desossa 01"_s);
        EXPECT_EQ(janela.lblOperador->text(), UsuarioBanco());
        EXPECT_EQ(janela.tilesCategoria().size(), 5);
        // The first category (by description) shows its reasons; nothing is chosen.
        EXPECT_EQ(janela.tilesCategoria().first()->text(), u"FALTA DE MATÉRIA-PRIMA"_s);
        EXPECT_EQ(janela.tilesMotivo().size(), 2);
        EXPECT_EQ(janela.vUltimaCategoriaParadaSelecionada(), 0);
        EXPECT_EQ(janela.vUltimoMotivoParadaSelecioado(), 0);

        // Another category reloads the reasons.
        QTest::mouseClick(tile(&janela, u"tileCategoria_1"_s), Qt::LeftButton);
        EXPECT_EQ(janela.vUltimaCategoriaParadaSelecionada(), 1);
        EXPECT_EQ(janela.tilesMotivo().size(), 3);
        QTest::mouseClick(tile(&janela, u"tileMotivo_12"_s), Qt::LeftButton);
        EXPECT_EQ(janela.vUltimoMotivoParadaSelecioado(), 12);
        // The tile turns yellow after the flash.
        EXPECT_TRUE(esperar([&] {
            return tile(&janela, u"tileMotivo_12"_s)->styleSheet().contains(u"#ffff00"_s);
        }));
        QTest::mouseClick(botao(&janela, u"B_Voltar"_s), Qt::LeftButton);
    });
    janela.ativaParadaProducao();
    ASSERT_TRUE(viu);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(paradasAbertas(), 0);

    const double id =
        valor(u"select max(id_controle_parada_producao) from korva_pcp.controle_parada_producao"_s)
            .toDouble();
    const QString linha = valor(u"select id_linha_producao || '|' || id_tabela_pcp || '|' || "
                                u"estacao_trabalho || '|' || operador || '|' || "
                                u"origem_parada || '|' || id_categoria_parada_motivo from "
                                u"korva_pcp.controle_parada_producao "
                                u"where id_controle_parada_producao = %1"_s.arg(id))
                              .toString();
    EXPECT_EQ(linha, u"1|101|DESOSSA01|%1|0|12"_s.arg(UsuarioBanco()));
    const QDateTime inicio =
        valor(u"select data_hora_inicio from korva_pcp.controle_parada_producao "
              u"where id_controle_parada_producao = %1"_s.arg(id))
            .toDateTime();
    EXPECT_LE(qAbs(inicio.secsTo(antes)), 1);
    EXPECT_FALSE(valor(u"select data_hora_final from korva_pcp.controle_parada_producao "
                       u"where id_controle_parada_producao = %1"_s.arg(id))
                     .isNull());
}

// Disabled: hangs waiting for a modal window since the panel, forms clean-up and stop
// control were merged (a message box is left unanswered); to be investigated.
TEST_F(ControleParada, FecharSemCategoriaOuMotivoERecusado)
{
    TF_ControleParadaProducao janela;
    janela.gerenciarParada(TPrograma::EntradaProducao, 1);
    QStringList avisos;
    bool fim = false;
    aoAbrirModal([&](QWidget*) {
        ativar(&janela);
        const auto tentar = [&](const std::function<void()>& fechar) {
            aoAbrirModal([&](QWidget*) { avisos << responderMensagem(); });
            fechar();
            EXPECT_TRUE(janela.isVisible());
        };
        // Nothing chosen: "&Voltar", Esc.
        tentar([&] { QTest::mouseClick(botao(&janela, u"B_Voltar"_s), Qt::LeftButton); });
        tentar([&] { QTest::keyClick(&janela, Qt::Key_Escape); });
        // A category without a reason.
        QTest::mouseClick(tile(&janela, u"tileCategoria_3"_s), Qt::LeftButton);
        tentar([&] {
            ativar(&janela); // the message box was the active window
            QTest::keyClick(&janela, Qt::Key_V, Qt::AltModifier);
        });
        // Any other close (the window manager's) is refused the same way.
        tentar([&] { janela.close(); });
        // With keys: Space on a category tile and on a reason tile, Alt+V.
        tile(&janela, u"tileCategoria_5"_s)->setFocus();
        QTest::keyClick(tile(&janela, u"tileCategoria_5"_s), Qt::Key_Space);
        tile(&janela, u"tileMotivo_52"_s)->setFocus();
        QTest::keyClick(tile(&janela, u"tileMotivo_52"_s), Qt::Key_Space);
        EXPECT_EQ(janela.vUltimaCategoriaParadaSelecionada(), 5);
        EXPECT_EQ(janela.vUltimoMotivoParadaSelecioado(), 52);
        ativar(&janela);
        QTest::keyClick(&janela, Qt::Key_V, Qt::AltModifier);
        fim = true;
    });
    janela.setIdTabelaPCP(101);
    janela.ativaParadaProducao();
    ASSERT_TRUE(fim);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(avisos.size(), 4);
    for (const QString& a : avisos)
        EXPECT_EQ(a, u"ATENÇÃO! É obrigatório informar o motivo da parada!"_s);
    EXPECT_EQ(paradasAbertas(), 0);
    EXPECT_EQ(valor(u"select id_categoria_parada_motivo from korva_pcp.controle_parada_producao "
                    u"order by id_controle_parada_producao desc limit 1"_s)
                  .toInt(),
              52);
}

TEST_F(ControleParada, ParadaDeixadaAbertaEApresentadaNaProximaAbertura)
{
    // The program ends with the stop window open: the row was written, the
    // window is destroyed without being closed.
    auto* primeira = new TF_ControleParadaProducao;
    primeira->gerenciarParada(TPrograma::EntradaProducao, 1);
    primeira->setIdTabelaPCP(101);
    double id = 0;
    aoAbrirModal([&](QWidget*) {
        id = primeira->idParadaAtual();
        delete primeira;
    });
    primeira->ativaParadaProducao();
    ASSERT_NE(id, 0);
    ASSERT_EQ(paradasAbertas(), 1);
    // It began an hour, two minutes and five seconds ago.
    executar(u"update korva_pcp.controle_parada_producao set data_hora_inicio = sysdate() - "
             u"3725/86400.0 "
             u"where id_controle_parada_producao = %1"_s.arg(id));

    // The next panel opening finds it and shows it at once.
    TF_ControleParadaProducao segunda;
    bool viu = false;
    aoAbrirModal([&](QWidget* modal) {
        viu = true;
        EXPECT_EQ(modal, &segunda);
        EXPECT_EQ(segunda.idParadaAtual(), id);
        EXPECT_TRUE(segunda.lblCronometro->text().startsWith(u"01:02:0"_s))
            << segunda.lblCronometro->text().toStdString();
        EXPECT_EQ(
            segunda.lblParadoDesde->text(),
            valor(
                u"select to_char(data_hora_inicio, 'DD/MM/YYYY HH24:MI:SS') from "
                u"korva_pcp.controle_parada_producao where id_controle_parada_producao = %1"_s.arg(
                    id))
                .toString());
        EXPECT_EQ(segunda.vUltimaCategoriaParadaSelecionada(), 0);
        EXPECT_EQ(segunda.vUltimoMotivoParadaSelecioado(), 0);
        escolher(&segunda, 2, 21);
        QTest::mouseClick(botao(&segunda, u"B_Voltar"_s), Qt::LeftButton);
    });
    segunda.gerenciarParada(TPrograma::EntradaProducao, 1);
    ASSERT_TRUE(viu);
    EXPECT_EQ(paradasAbertas(), 0);
    EXPECT_EQ(valor(u"select id_categoria_parada_motivo from korva_pcp.controle_parada_producao "
                    u"where id_controle_parada_producao = %1"_s.arg(id))
                  .toInt(),
              21);

    // Nothing left: the next opening shows nothing.
    TF_ControleParadaProducao terceira;
    EXPECT_FALSE(terceira.apresentarParadaAberta());
}

TEST_F(ControleParada, CadaParadaAbertaEExplicadaPeloUsuarioAtual)
{
    // Two stops left open (two programs of the same terminal); the one of a
    // day ago shows the chronometer without the whole day.
    const double antiga = pararHa(25 * 3600 + 7);
    const double recente = pararHa(30);
    TF_ControleParadaProducao janela;
    QList<double> vistas;
    std::function<void(QWidget*)> responder = [&](QWidget*) {
        vistas << janela.idParadaAtual();
        if (vistas.size() == 1) {
            EXPECT_TRUE(janela.lblCronometro->text().startsWith(u"01:00:0"_s))
                << janela.lblCronometro->text().toStdString();
            // The stop is now the signed-in user's.
            EXPECT_EQ(valor(u"select operador from korva_pcp.controle_parada_producao "
                            u"where id_controle_parada_producao = %1"_s.arg(antiga))
                          .toString(),
                      UsuarioBanco());
            EXPECT_EQ(janela.lblOperador->text(), UsuarioBanco());
            aoAbrirModal(responder);
        }
        escolher(&janela, 3, 31);
        QTest::mouseClick(botao(&janela, u"B_Voltar"_s), Qt::LeftButton);
    };
    aoAbrirModal(responder);
    janela.gerenciarParada(TPrograma::EntradaProducao, 1);
    EXPECT_EQ(vistas, (QList<double>{antiga, recente}));
    EXPECT_EQ(paradasAbertas(), 0);
}

TEST_F(ControleParada, ParadaAutomaticaDepoisDoTempoOcioso)
{
    QWidget painel;
    auto* campo = new QLineEdit(&painel);
    painel.show();
    ativar(&painel);
    campo->setFocus();

    TF_ControleParadaProducao janela(&painel);
    janela.gerenciarParada(TPrograma::EntradaProducao, 1);
    janela.setIntervaloOcioso(700);
    const int antes = paradas();

    // Typing keeps the station busy: no stop.
    for (int i = 0; i < 12; ++i) {
        QTest::qWait(150);
        QTest::keyClick(campo, Qt::Key_1);
    }
    EXPECT_EQ(paradas(), antes);
    EXPECT_FALSE(janela.isVisible());

    // Then no activity: the stop window opens; the stop began when the
    // activity ceased. A second idle period while it is open records nothing.
    QDateTime aberta;
    bool viu = false;
    aoAbrirModal([&](QWidget* modal) {
        viu = true;
        aberta = DataHoraServidor();
        EXPECT_EQ(modal, &janela);
        EXPECT_EQ(paradas(), antes + 1);
        const qint64 ms = janela.dataInicial().msecsTo(aberta);
        EXPECT_GE(ms, 600);
        EXPECT_LE(ms, 5000);
        QTest::qWait(1800);
        EXPECT_EQ(paradas(), antes + 1);
        escolher(&janela, 4, 42);
        QTest::mouseClick(botao(&janela, u"B_Voltar"_s), Qt::LeftButton);
    });
    ASSERT_TRUE(esperar([&] { return viu; }));
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(paradasAbertas(), 0);
    EXPECT_EQ(valor(u"select id_tabela_pcp from korva_pcp.controle_parada_producao "
                    u"order by id_controle_parada_producao desc limit 1"_s)
                  .toInt(),
              101);
}

TEST_F(ControleParada, SemOrdemAtivaNadaERegistrado)
{
    // Line 3 has no weighing of this terminal today.
    TF_ControleParadaProducao janela;
    janela.gerenciarParada(TPrograma::EntradaProducao, 3);
    const int antes = paradas();

    // Automatic: silently nothing (and the supervision goes on).
    janela.setIntervaloOcioso(200);
    QTest::qWait(900);
    EXPECT_EQ(paradas(), antes);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(janela.supervisaoAtiva());
    janela.setIntervaloOcioso(600000);

    // Manual: the warning.
    QString aviso;
    aoAbrirModal([&](QWidget*) { aviso = responderMensagem(); });
    janela.ativaParadaProducao();
    EXPECT_EQ(aviso, u"ATENÇÃO! Não existe Ordem de Produção Ativa."_s);
    EXPECT_EQ(paradas(), antes);

    // A closed PCP table is no active order either.
    janela.atualizaLinhaProducao(1);
    janela.setIdTabelaPCP(106);
    aviso.clear();
    aoAbrirModal([&](QWidget*) { aviso = responderMensagem(); });
    janela.ativaParadaProducao();
    EXPECT_EQ(aviso, u"ATENÇÃO! Não existe Ordem de Produção Ativa."_s);
    EXPECT_EQ(paradas(), antes);
}

TEST_F(ControleParada, FalhaNaInsercaoNaoAbreAJanela)
{
    executar(
        u"alter sequence korva_pcp.sq_controle_parada_producao rename to sq_controle_parada_producao_x"_s);
    TF_ControleParadaProducao janela;
    janela.gerenciarParada(TPrograma::EntradaProducao, 1);
    janela.setIdTabelaPCP(101);
    QString aviso;
    bool janelaAbriu = false;
    aoAbrirModal([&](QWidget* modal) {
        janelaAbriu = modal == &janela;
        aviso = responderMensagem();
    });
    janela.ativaParadaProducao();
    executar(
        u"alter sequence korva_pcp.sq_controle_parada_producao_x rename to sq_controle_parada_producao"_s);
    EXPECT_FALSE(janelaAbriu);
    EXPECT_EQ(aviso, u"Erro na inserção da Parada!"_s);
    EXPECT_EQ(paradasAbertas(), 0);
}

TEST_F(ControleParada, FalhaAoGravarOMotivoFechaEDeixaAParadaAberta)
{
    TF_ControleParadaProducao janela;
    janela.gerenciarParada(TPrograma::EntradaProducao, 1);
    janela.setIdTabelaPCP(101);
    QString erro;
    aoAbrirModal([&](QWidget*) {
        // The server refuses to end stops from now on.
        executar(u"alter table korva_pcp.controle_parada_producao add constraint ck_teste_sem_fim "
                 u"check (data_hora_final is null) not valid"_s);
        escolher(&janela, 1, 11);
        aoAbrirModal([&](QWidget*) { erro = responderMensagem(); });
        QTest::mouseClick(botao(&janela, u"B_Voltar"_s), Qt::LeftButton);
    });
    janela.ativaParadaProducao();
    executar(u"alter table korva_pcp.controle_parada_producao drop constraint ck_teste_sem_fim"_s);
    EXPECT_EQ(erro, u"Erro ao gravar o motivo da parada!"_s);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(paradasAbertas(), 1);
}

TEST_F(ControleParada, LogoffPerguntaEDeixaAParadaAberta)
{
    TF_ControleParadaProducao janela;
    janela.gerenciarParada(TPrograma::EntradaProducao, 1);
    janela.setIdTabelaPCP(101);
    int encerramentos = 0;
    janela.setEncerrarAplicacao([&] {
        ++encerramentos;
        // As the end of the program would: the window goes without closing.
        janela.hide();
    });
    QStringList perguntas;
    aoAbrirModal([&](QWidget*) {
        EXPECT_EQ(botao(&janela, u"B_Logoff"_s)->toolTip(), u"Logoff na aplicação"_s);
        EXPECT_EQ(botao(&janela, u"B_Voltar"_s)->toolTip(), u"Fechar a tela"_s);
        // "No": nothing happens.
        aoAbrirModal([&](QWidget*) { perguntas << responderMensagem(QMessageBox::No); });
        QTest::mouseClick(botao(&janela, u"B_Logoff"_s), Qt::LeftButton);
        EXPECT_EQ(encerramentos, 0);
        EXPECT_TRUE(janela.isVisible());
        // "Yes" through Alt+L.
        ativar(&janela);
        aoAbrirModal([&](QWidget*) { perguntas << responderMensagem(QMessageBox::Yes); });
        QTest::keyClick(&janela, Qt::Key_L, Qt::AltModifier);
    });
    janela.ativaParadaProducao();
    EXPECT_EQ(perguntas, (QStringList{u"Confirma o Logoff da Aplicação?"_s,
                                      u"Confirma o Logoff da Aplicação?"_s}));
    EXPECT_EQ(encerramentos, 1);
    EXPECT_TRUE(janela.encerrando());
    EXPECT_FALSE(janela.supervisaoAtiva());
    EXPECT_EQ(paradasAbertas(), 1);
    // Ending: nothing more is recorded or shown.
    janela.ativaParadaProducao();
    EXPECT_EQ(paradasAbertas(), 1);
    EXPECT_FALSE(janela.apresentarParadaAberta());
}

// The stop window on a terminal's screen: it covers the screen's available
// area, and every category and reason tile shows its whole text (wrapped,
// never cut or shortened) in a grid that scrolls vertically only, in each of
// the module's languages and at smaller screens too.
TEST_F(ControleParada, TelaCheiaComOsTextosInteirosDosTiles)
{
    // A category with many reasons, long words and long texts (last by name).
    executar(u"insert into korva_pcp.categoria_parada (id_categoria_parada, descricao) "
             u"values (9, 'ZONA DE RECEPÇÃO E EXPEDIÇÃO DE PRODUTOS')"_s);
    executar(u"insert into korva_pcp.categoria_parada_motivo "
             u"(id_categoria_parada_motivo, id_categoria_parada, descricao) "
             u"select 900 + g, 9, case g % 4 "
             u"when 0 then 'HIGIENIZAÇÃO E DESINFECÇÃO DA MESA ' || g "
             u"when 1 then 'AGUARDANDO LIBERAÇÃO DO SERVIÇO DE INSPEÇÃO FEDERAL ' || g "
             u"when 2 then 'MANUTENÇÃO ' || g "
             u"else 'TROCA DE TURNO E DE EQUIPE DE OPERADORES DA DESOSSA ' || g end "
             u"from generate_series(1, 17) g"_s);
    struct Limpar
    {
        ~Limpar()
        {
            executar(u"delete from korva_pcp.controle_parada_producao "
                     u"where id_categoria_parada_motivo between 901 and 917"_s);
            executar(
                u"delete from korva_pcp.categoria_parada_motivo where id_categoria_parada = 9"_s);
            executar(u"delete from korva_pcp.categoria_parada where id_categoria_parada = 9"_s);
        }
    } limpar;

    // palavrasInteiras: each word on one line (a screen wide enough for the
    // longest ones); else a word may be broken, but still shown whole.
    const auto conferirTiles = [](TF_ControleParadaProducao& j, const char* onde,
                                  bool palavrasInteiras) {
        SCOPED_TRACE(onde);
        for (AreaTiles* area : {j.areaCategorias(), j.areaMotivos()}) {
            EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
            EXPECT_LE(area->grade()->width(), area->viewport()->width());
            for (QPushButton* t : area->tiles()) {
                SCOPED_TRACE(t->text().toStdString());
                EXPECT_EQ(t->font().pointSize(), 24);
                EXPECT_TRUE(t->font().bold());
                EXPECT_GE(t->x(), 0);
                EXPECT_LE(t->geometry().right(), area->grade()->width());
                EXPECT_LE(t->geometry().bottom(), area->grade()->height());
                EXPECT_GE(t->height(), t->heightForWidth(t->width()));
                // The whole text, wrapped between words, inside the tile.
                const QRect dentro = t->rect().adjusted(4, 4, -4, -4);
                const QRect texto = QFontMetrics(t->font()).boundingRect(
                    QRect(0, 0, dentro.width(), 100000), Qt::TextWordWrap | Qt::AlignHCenter,
                    t->text());
                EXPECT_LE(texto.height(), dentro.height());
                if (!palavrasInteiras)
                    continue;
                EXPECT_LE(texto.width(), dentro.width());
                for (const QString& palavra : t->text().split(u' '))
                    EXPECT_LE(QFontMetrics(t->font()).horizontalAdvance(palavra), dentro.width())
                        << palavra.toStdString();
            }
        }
        // More reasons than fit scroll vertically.
        AreaTiles* motivos = j.areaMotivos();
        EXPECT_EQ(motivos->verticalScrollBar()->isVisible(),
                  motivos->grade()->height() > motivos->viewport()->height());
    };

    IdiomaModulo idioma;
    for (int lingua : {IdiomaModulo::Portugues, IdiomaModulo::Espanhol, IdiomaModulo::Ingles}) {
        idioma.definir(lingua);
        TF_ControleParadaProducao janela;
        SCOPED_TRACE(janela.lblTitulo->text().toStdString());
        janela.gerenciarParada(TPrograma::EntradaProducao, 1);
        janela.setIdTabelaPCP(101);
        bool viu = false;
        aoAbrirModal([&](QWidget*) {
            viu = true;
            const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
            EXPECT_EQ(janela.geometry(), tela);
            EXPECT_EQ(janela.frameGeometry(), tela);

            // "&Logoff" and "&Voltar" show their keys, each its own.
            const QString logoff = botao(&janela, u"B_Logoff"_s)->text();
            const QString voltar = botao(&janela, u"B_Voltar"_s)->text();
            EXPECT_EQ(logoff, janela.B_Logoff->text());
            EXPECT_FALSE(QKeySequence::mnemonic(logoff).isEmpty());
            EXPECT_NE(QKeySequence::mnemonic(logoff), QKeySequence::mnemonic(voltar));

            conferirTiles(janela, "first category", true);
            QTest::mouseClick(tile(&janela, u"tileCategoria_9"_s), Qt::LeftButton);
            QTest::qWait(20); // the scroll bar comes with the next turn of the loop
            ASSERT_EQ(janela.tilesMotivo().size(), 17);
            conferirTiles(janela, "17 long reasons", true);
            // A smaller screen: fewer columns, never sideways.
            for (const QSize tamanho : {QSize(1024, 768), QSize(800, 600), QSize(640, 480)}) {
                janela.setGeometry(QRect(tela.topLeft(), tamanho));
                QTest::qWait(20);
                conferirTiles(janela,
                              qPrintable(u"%1x%2"_s.arg(tamanho.width()).arg(tamanho.height())),
                              tamanho.width() >= 1024);
            }
            // The last reason is reached by scrolling down.
            QPushButton* ultimo = janela.tilesMotivo().last();
            janela.areaMotivos()->ensureWidgetVisible(ultimo);
            QTest::qWait(20);
            const QPoint noViewport =
                ultimo->mapTo(janela.areaMotivos()->viewport(), QPoint(0, ultimo->height() - 1));
            EXPECT_LE(noViewport.y(), janela.areaMotivos()->viewport()->height());
            QTest::mouseClick(ultimo, Qt::LeftButton);
            EXPECT_EQ(u"tileMotivo_%1"_s.arg(janela.vUltimoMotivoParadaSelecioado()),
                      ultimo->objectName());
            QTest::mouseClick(botao(&janela, u"B_Voltar"_s), Qt::LeftButton);
        });
        janela.ativaParadaProducao();
        EXPECT_TRUE(viu);
        EXPECT_EQ(paradasAbertas(), 0);
    }
    idioma.definir(IdiomaModulo::Portugues);
}
