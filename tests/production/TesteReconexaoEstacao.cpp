// The weighing station through a database outage and a printer outage, open
// all along (headless, its confirmation as F5 runs it). The station's
// session goes through a relay (ProxyBanco) that cuts it as a server restart
// does, or refuses it as a server that is down: the cluster is shared with
// the other test programs, so it is never restarted itself.
//
// - restart between two weighings: the next F5 meets the lost session, which
//   is opened again with its settings (search path, date style, company); the
//   operator reads one message; F5 again records the weighing once;
// - restart in the middle of a confirmation (its transaction waiting on a box
//   another terminal holds): nothing of it stays, the operator reads one
//   message, the weighing is confirmed again once;
// - a server away for 30 s: the actions meanwhile say it is unreachable,
//   the first one after it is back works;
// - the label printer away: the weighing is refused and rolled back, and
//   recorded as soon as the printer is back, without reopening the station;
// - the status strip's states follow the scale, the printer and the
//   database as they go away and come back;
// - failover: the station's settings name a primary and its synchronous
//   standby (two clusters of the test's own); the primary stops, the standby
//   is promoted, and the weighings go on on the new primary with nothing
//   confirmed lost.
#include "ArquivosTeste.h"
#include "BancoTeste.h"
#include "DialogosTextos.h"
#include "BaseDados.h"
#include "ConfirmacaoPesagem.h"
#include "ConsultasEstacao.h"
#include "DialogosEstacao.h"
#include "Erro.h"
#include "EstacaoPesagem.h"
#include "MontagemEstacao.h"
#include "EstadoDispositivos.h"
#include "EstadoEstacao.h"
#include "EstadoPesagem.h"
#include "Espera.h"
#include "ProxyBanco.h"
#include "PseudoTerminal.h"
#include "RotinasSessao.h"
#include "TF_PesagemDesossaDetalhe.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QProcess>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <thread>

using namespace Qt::StringLiterals;
using namespace desossa;
using desossa::teste::TesteComBanco;

namespace {

const QString Perdida = u"A conexão com o banco de dados foi perdida"_s;
const QString Restabelecida =
    u"A conexão com o banco de dados foi perdida e foi restabelecida. Repita a operação."_s;
const QString NaoRestabelecida =
    u"A conexão com o banco de dados foi perdida e não pôde ser restabelecida: "_s;

// Questions are kept with the other texts.
struct DialogosGravados : desossa::teste::DialogosTextos
{
    DialogosGravados() { guardarPerguntas = true; }
};

class ReconexaoEstacao : public TesteComBanco
{
public:
    static void SetUpTestSuite()
    {
        TesteComBanco::SetUpTestSuite();
        qputenv("ClientName", "DESOSSA01");
        operadorDaDesossa(92);
    }

protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        ASSERT_TRUE(m_pasta.isValid());
        qputenv("DESOSSA_PASTA_ESTACAO", m_pasta.path().toLocal8Bit());
        teste::mapearPortas(m_pasta.path(), {{"COM1", "balanca"}, {"ETIQUETAS", "etiquetas.prn"}});
        ASSERT_TRUE(m_balanca.ligar(m_pasta.filePath(u"balanca"_s)));
        m_balanca.manterEscravoAberto();
        executar(u"DELETE FROM korva_pec.pesagem_desossa WHERE id_ordem_producao = 2001"_s);
        executar(u"UPDATE korva_pcp.lote_entrada SET cancelado = 0, data_cancelamento = NULL, "
                 u"usuario_cancelamento = NULL WHERE id_lote_entrada IN (510, 511)"_s);
    }
    void TearDown() override
    {
        m_montagem.reset();
        BaseDados::registrar(BaseDados::Principal, [] { return db(); });
        if (m_sessao.isValid()) {
            const QString nome = m_sessao.connectionName();
            m_sessao = QSqlDatabase();
            QSqlDatabase::removeDatabase(nome);
        }
        qunsetenv("DESOSSA_PASTA_ESTACAO");
    }

    // The station's session: through the relay when one is given.
    void sessao(teste::ProxyBanco* proxy)
    {
        ConfiguracaoConexao c = teste::BancoTeste::configuracao(nomeBanco());
        if (proxy) {
            c.servidor = u"127.0.0.1"_s;
            c.porta = proxy->porta();
        }
        sessao(c);
    }
    void sessao(const ConfiguracaoConexao& c)
    {
        m_sessao = c.abrir(u"estacao_reconexao"_s);
        QSqlDatabase s = m_sessao;
        BaseDados::registrar(BaseDados::Principal, [s] { return s; });
        SetEmpresa(1);
    }
    // Order 2001 in the "Leitor" form, labels to `porta`.
    EstacaoPesagem& abrir(const QString& porta = u"ETIQUETAS"_s)
    {
        const ContextoPainel ctx =
            ConsultasEstacao::contextoDaOrdem(2, 2001, u"DESOSSA01"_s, QDate::currentDate());
        m_montagem = std::make_unique<MontagemEstacao>(ctx, m_dialogos);
        m_montagem->abrir();
        m_estacao = &m_montagem->estacao();
        m_confirmacao = &m_montagem->confirmacao();
        m_porta = porta;
        m_estacao->estado().portaImpressora = porta;
        m_estacao->escolherFormaEntrada(2);
        m_dialogos.textos.clear();
        return *m_estacao;
    }
    // The box read, as label reading leaves it.
    void caixaLida(double id, const QString& numero, const QString& peso)
    {
        EstadoEstacao& e = m_estacao->estado();
        e.codigoProduto = u"1004"_s;
        e.tela.textoEtiqueta = numero;
        m_estacao->pesagem().pesoDigitado = peso;
        m_estacao->pesagem().confirmaHabilitado = true;
        m_estacao->pesagem().Nova_Pesagem = true;
        MateriaPrimaConfirmacao& mp = m_montagem->leituraEtiqueta().materiaPrima();
        mp.id_lote_entrada = id;
        mp.CodBarra = numero;
        mp.Q_LoteEntrada.idLoteEntrada = id;
        mp.Q_LoteEntrada.numeroCaixa = numero;
    }
    // F5, then what the operator read: the station's messages and the error
    // dialog's (an exception escaping the handler).
    QStringList confirmar()
    {
        QCoreApplication::processEvents(); // one operator action after another
        m_dialogos.textos.clear();
        QStringList lido;
        try {
            m_estacao->B_ConfirmaClick();
        } catch (const Erro& e) {
            lido << e.mensagem();
        }
        return m_dialogos.textos + lido;
    }
    int pesagens(double idLote, const QSqlDatabase& banco = db())
    {
        return valor(u"SELECT count(*) FROM korva_pec.pesagem_desossa WHERE id_lote_entrada = %1"_s.arg(idLote),
                     banco)
            .toInt();
    }
    int consumida(double idLote, const QSqlDatabase& banco = db())
    {
        return valor(u"SELECT coalesce(cancelado, 0) FROM korva_pcp.lote_entrada WHERE id_lote_entrada = %1"_s
                         .arg(idLote),
                     banco)
            .toInt();
    }
    static std::string socketDoCluster()
    {
        return (qEnvironmentVariable("DESOSSA_TEST_HOST") + u"/.s.PGSQL.5432"_s).toStdString();
    }

    QTemporaryDir m_pasta;
    teste::PseudoTerminal m_balanca;
    DialogosGravados m_dialogos;
    QSqlDatabase m_sessao;
    std::unique_ptr<MontagemEstacao> m_montagem;
    EstacaoPesagem* m_estacao = nullptr;
    ConfirmacaoPesagem* m_confirmacao = nullptr;
    QString m_porta;
};

TEST_F(ReconexaoEstacao, ServidorReiniciadoEntreDuasPesagens)
{
    teste::ProxyBanco proxy(socketDoCluster());
    sessao(&proxy);
    abrir();
    caixaLida(510, u"00010010"_s, u"20.210"_s);
    ASSERT_EQ(confirmar(), QStringList());
    const int pidAntes = valor(u"SELECT pg_backend_pid()"_s, m_sessao).toInt();

    proxy.derrubar(); // the server restarted while the station stood open
    caixaLida(511, u"00010011"_s, u"20.740"_s);
    EXPECT_EQ(confirmar(), QStringList{Restabelecida});
    EXPECT_EQ(pesagens(511), 0);

    // The session was opened again as the host had it: its settings and the
    // company (pkg_korva's package variable) are back.
    EXPECT_NE(valor(u"SELECT pg_backend_pid()"_s, m_sessao).toInt(), pidAntes);
    EXPECT_EQ(valor(u"SELECT pkg_korva.get_empresa()"_s, m_sessao).toInt(), 1);
    EXPECT_TRUE(valor(u"SHOW search_path"_s, m_sessao).toString().startsWith(u"oracle"_s));
    EXPECT_EQ(valor(u"SHOW datestyle"_s, m_sessao).toString(), u"ISO, DMY"_s);

    // The weighing in progress is confirmed again, once.
    EXPECT_EQ(confirmar(), QStringList());
    EXPECT_EQ(pesagens(510), 1);
    EXPECT_EQ(pesagens(511), 1);
    EXPECT_EQ(consumida(511), 1);
}

TEST_F(ReconexaoEstacao, ServidorReiniciadoNoMeioDaConfirmacao)
{
    teste::ProxyBanco proxy(socketDoCluster());
    sessao(&proxy);
    abrir();
    // Another terminal holds the orders' running totals: the confirmation
    // writes its weighing and waits on them (the totals follow each weighing
    // in its transaction), and the server goes down under it.
    QSqlDatabase outro = outraSessao(u"outro_terminal"_s);
    ASSERT_TRUE(QSqlQuery(outro).exec(u"BEGIN"_s));
    ASSERT_TRUE(QSqlQuery(outro).exec(
        u"LOCK TABLE korva_pec.pesagem_desossa_resumo IN EXCLUSIVE MODE"_s));
    caixaLida(511, u"00010011"_s, u"20.740"_s);
    std::thread queda([&proxy] {
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        proxy.derrubar();
    });
    const QStringList lido = confirmar();
    queda.join();
    ASSERT_EQ(lido.size(), 1) << lido.join(u" | "_s).toStdString();
    EXPECT_TRUE(lido.first().startsWith(Perdida)) << lido.first().toStdString();
    EXPECT_TRUE(lido.first().contains(ConfirmacaoPesagem::textoCancelado()));
    ASSERT_TRUE(QSqlQuery(outro).exec(u"ROLLBACK"_s));
    // The old session's transaction is rolled back by the server: no
    // weighing, the box free.
    EXPECT_TRUE(teste::esperar([&] { return pesagens(511) == 0 && consumida(511) == 0; }, 10000));
    EXPECT_EQ(valor(u"SELECT count(*) FROM korva_pec.pesagem_desossa WHERE id_ordem_producao = 2001"_s).toInt(), 0);

    caixaLida(511, u"00010011"_s, u"20.740"_s);
    EXPECT_EQ(confirmar(), QStringList());
    EXPECT_EQ(pesagens(511), 1);
    EXPECT_EQ(consumida(511), 1);
}

TEST_F(ReconexaoEstacao, ServidorAusenteTrintaSegundos)
{
    teste::ProxyBanco proxy(socketDoCluster());
    sessao(&proxy);
    abrir();
    caixaLida(510, u"00010010"_s, u"20.210"_s);
    ASSERT_EQ(confirmar(), QStringList());

    proxy.ausente(true);
    QElapsedTimer fora;
    fora.start();
    caixaLida(511, u"00010011"_s, u"20.740"_s);
    QStringList lido = confirmar();
    ASSERT_EQ(lido.size(), 1) << lido.join(u" | "_s).toStdString();
    EXPECT_TRUE(lido.first().startsWith(NaoRestabelecida)) << lido.first().toStdString();
    // While it is away, each action says so again (and does not hang).
    while (fora.elapsed() < 30000) {
        QThread::msleep(200);
        QCoreApplication::processEvents();
        if (fora.elapsed() > 15000 && fora.elapsed() < 15300) {
            lido = confirmar();
            ASSERT_EQ(lido.size(), 1);
            EXPECT_TRUE(lido.first().startsWith(NaoRestabelecida));
        }
    }
    proxy.ausente(false);
    EXPECT_EQ(pesagens(511), 0);

    // Back: the next action opens the session again and the weighing in
    // progress is recorded, once; nothing confirmed before was lost.
    caixaLida(511, u"00010011"_s, u"20.740"_s);
    lido = confirmar();
    if (!lido.isEmpty()) // the re-opening may be reported once
        EXPECT_EQ(lido, QStringList{Restabelecida});
    if (!lido.isEmpty())
        EXPECT_EQ(confirmar(), QStringList());
    EXPECT_EQ(pesagens(510), 1);
    EXPECT_EQ(pesagens(511), 1);
    EXPECT_EQ(valor(u"SELECT pkg_korva.get_empresa()"_s, m_sessao).toInt(), 1);
}

TEST_F(ReconexaoEstacao, ImpressoraAusenteEDeVoltaSemReabrirAEstacao)
{
    sessao(nullptr);
    QTcpServer impressora;
    ASSERT_TRUE(impressora.listen(QHostAddress::LocalHost));
    const quint16 porta = impressora.serverPort();
    impressora.close(); // away
    abrir(u"tcp:127.0.0.1:%1"_s.arg(porta));

    caixaLida(510, u"00010010"_s, u"20.210"_s);
    const QStringList lido = confirmar();
    EXPECT_TRUE(lido.join(u'\n').contains(ConfirmacaoPesagem::textoCancelado()))
        << lido.join(u" | "_s).toStdString();
    EXPECT_EQ(pesagens(510), 0);
    EXPECT_EQ(consumida(510), 0);

    // Back on the same address: the same station prints and records.
    ASSERT_TRUE(impressora.listen(QHostAddress::LocalHost, porta));
    QByteArray recebido;
    QObject::connect(&impressora, &QTcpServer::newConnection, [&] {
        QTcpSocket* s = impressora.nextPendingConnection();
        QObject::connect(s, &QTcpSocket::readyRead, [s, &recebido] { recebido += s->readAll(); });
    });
    caixaLida(510, u"00010010"_s, u"20.210"_s);
    EXPECT_EQ(confirmar(), QStringList());
    EXPECT_EQ(pesagens(510), 1);
    EXPECT_EQ(consumida(510), 1);
    EXPECT_TRUE(teste::esperar([&] { return recebido.contains("^XZ"); }, 5000));
}

TEST_F(ReconexaoEstacao, FaixaDeEstadoAcompanhaOsDispositivos)
{
    using S = EstadoDispositivos::Situacao;
    teste::ProxyBanco proxy(socketDoCluster());
    sessao(&proxy);
    QTcpServer impressora;
    ASSERT_TRUE(impressora.listen(QHostAddress::LocalHost));
    const quint16 porta = impressora.serverPort();
    abrir(u"tcp:127.0.0.1:%1"_s.arg(porta));
    EstadoDispositivos d(m_estacao->estado(), [this] { return m_porta; });
    d.atualizar();
    EXPECT_TRUE(teste::esperar([&] { return d.impressora().situacao == S::Conectado; }));
    EXPECT_EQ(d.banco().situacao, S::Conectado);
    EXPECT_EQ(d.textoBanco(), u"Banco: conectado"_s);
    EXPECT_EQ(d.balanca().situacao, S::NaoVerificado); // "Leitor": no scale

    // The scale of the "Balança" form, reconnecting and back.
    EstadoEstacao& e = m_estacao->estado();
    e.tela.formaEntrada = 0;
    e.tela.avisoBalanca = u"Balança desconectada (COM1). Tentando reconectar..."_s;
    d.atualizar();
    EXPECT_EQ(d.textoBalanca(), u"Balança: reconectando"_s);
    e.tela.avisoBalanca.clear();
    d.atualizar();
    EXPECT_EQ(d.balanca().situacao, S::Conectado);
    e.tela.formaEntrada = 2;

    // Printer and server away: each says since when; back: connected.
    impressora.close();
    proxy.ausente(true);
    const QDateTime antes = QDateTime::currentDateTime();
    d.atualizar();
    EXPECT_TRUE(teste::esperar([&] { return d.impressora().situacao == S::Ausente; }));
    EXPECT_EQ(d.banco().situacao, S::Ausente);
    EXPECT_GE(d.banco().desde, antes);
    EXPECT_EQ(d.textoBanco(), u"Banco: ausente desde "_s + d.banco().desde.toString(u"HH:mm"_s));
    EXPECT_TRUE(d.textoImpressora().startsWith(u"Impressora: ausente desde "_s));
    const QDateTime desde = d.banco().desde;
    QCoreApplication::processEvents();
    d.atualizar(); // still away: the time stays the first one
    EXPECT_EQ(d.banco().desde, desde);

    proxy.ausente(false);
    ASSERT_TRUE(impressora.listen(QHostAddress::LocalHost, porta));
    QCoreApplication::processEvents();
    d.atualizar();
    EXPECT_TRUE(teste::esperar([&] { return d.impressora().situacao == S::Conectado; }));
    EXPECT_EQ(d.banco().situacao, S::Conectado);
    // And the station works on.
    caixaLida(510, u"00010010"_s, u"20.210"_s);
    EXPECT_EQ(confirmar(), QStringList());
}

// A lost session the strip finds between two actions is opened again
// quietly; the operator is still told, once: not again by the strip's next
// rounds, not again by the next action. A loss an action met first is told by
// the action only.
TEST_F(ReconexaoEstacao, FaixaQueReconectaAvisaUmaVez)
{
    using S = EstadoDispositivos::Situacao;
    teste::ProxyBanco proxy(socketDoCluster());
    sessao(&proxy);
    abrir();
    EstadoDispositivos d(m_estacao->estado(), [this] { return m_porta; });
    int avisos = 0;
    QObject::connect(&d, &EstadoDispositivos::bancoRestabelecido, [&avisos] { ++avisos; });
    const auto rodada = [&d] {
        QCoreApplication::processEvents(); // the strip's rounds come from the loop
        d.atualizar();
    };
    rodada();
    EXPECT_EQ(d.banco().situacao, S::Conectado);
    EXPECT_EQ(avisos, 0);

    // Restart found by the strip.
    proxy.derrubar();
    rodada();
    EXPECT_EQ(d.banco().situacao, S::Conectado);
    EXPECT_EQ(avisos, 1);
    rodada();
    EXPECT_EQ(avisos, 1);
    caixaLida(510, u"00010010"_s, u"20.210"_s);
    EXPECT_EQ(confirmar(), QStringList()); // no second message
    EXPECT_EQ(pesagens(510), 1);

    // Restart met by an action first: its own message, none from the strip.
    proxy.derrubar();
    caixaLida(511, u"00010011"_s, u"20.740"_s);
    EXPECT_EQ(confirmar(), QStringList{Restabelecida});
    rodada();
    EXPECT_EQ(avisos, 1);

    // Away while the strip looks, back, and the session opened again by the
    // next action before the strip's next round (quietly, before its
    // statement): told once, by the strip.
    proxy.ausente(true);
    rodada();
    EXPECT_EQ(d.banco().situacao, S::Ausente);
    proxy.ausente(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(confirmar(), QStringList());
    EXPECT_EQ(pesagens(511), 1);
    EXPECT_EQ(avisos, 1);
    rodada();
    EXPECT_EQ(d.banco().situacao, S::Conectado);
    EXPECT_EQ(avisos, 2);
    rodada();
    EXPECT_EQ(avisos, 2);
}

// The station's screen shows what the strip tells on its message line.
TEST_F(ReconexaoEstacao, TelaMostraAReconexaoDaFaixa)
{
    teste::ProxyBanco proxy(socketDoCluster());
    sessao(&proxy);
    const ContextoPainel ctx =
        ConsultasEstacao::contextoDaOrdem(2, 2001, u"DESOSSA01"_s, QDate::currentDate());
    TF_PesagemDesossaDetalhe tela(ctx);
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
    auto* faixa = tela.findChild<EstadoDispositivos*>();
    ASSERT_NE(faixa, nullptr);
    QCoreApplication::processEvents();
    faixa->atualizar();
    EXPECT_NE(tela.lblMensagem->text(), EstadoDispositivos::textoBancoRestabelecido());

    proxy.derrubar();
    QCoreApplication::processEvents();
    faixa->atualizar();
    EXPECT_TRUE(tela.pnlMensagem->isVisible());
    EXPECT_EQ(tela.lblMensagem->text(), EstadoDispositivos::textoBancoRestabelecido());
    EXPECT_EQ(tela.lblMensagem->text(),
              u"A conexão com o banco de dados foi perdida e foi restabelecida."_s);
    tela.reject();
}

// The pair of clusters of the failover test (tests/support/par_replicado.sh).
class ParReplicado
{
public:
    ParReplicado() : m_dir(u"/tmp/desossa-par-%1"_s.arg(QCoreApplication::applicationPid())) {}
    ~ParReplicado() { rodar({u"remover"_s, m_dir}); }
    bool rodar(QStringList argumentos)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(u"bash"_s, QStringList{QStringLiteral(DESOSSA_FONTES "/tests/support/par_replicado.sh")} + argumentos);
        const bool ok = p.waitForFinished(240000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        if (!ok)
            ADD_FAILURE() << argumentos.join(u' ').toStdString() << ": " << p.readAll().toStdString();
        return ok;
    }
    bool criar() { return rodar({u"criar"_s, m_dir, QStringLiteral(DESOSSA_ADMIN)}); }
    ConfiguracaoConexao configuracao() const
    {
        ConfiguracaoConexao c;
        c.servidor = m_dir + u"/a,"_s + m_dir + u"/b"_s;
        c.usuario = u"desossa_admin"_s;
        c.arquivoSenha = m_dir + u"/senha"_s;
        c.nomeBanco = u"desossa"_s;
        return c;
    }
    const QString& dir() const { return m_dir; }

private:
    QString m_dir;
};

TEST_F(ReconexaoEstacao, FailoverParaOReservaPromovido)
{
    ParReplicado par;
    ASSERT_TRUE(par.criar());
    sessao(par.configuracao());
    EXPECT_FALSE(valor(u"SELECT pg_is_in_recovery()"_s, m_sessao).toBool());
    const QString socketAntes = valor(u"SELECT current_setting('unix_socket_directories')"_s, m_sessao).toString();
    EXPECT_EQ(socketAntes, par.dir() + u"/a"_s);
    for (const QString& sql :
         {u"INSERT INTO korva_pcp.usuario_linha_producao (id_linha_producao, usuario) "
          u"SELECT l, current_user FROM unnest(ARRAY[1, 2]) l"_s,
          u"INSERT INTO korva_rh.funcionario (codigo_funcionario, nome, username, "
          u"permitir_pesagem_desossa_aut, permite_pesagem_desossa_manual, pesagem_desossa_manual, "
          u"pesagem_desossa_leitor) VALUES (92, 'TESTE', current_user, 1, 1, 1, 1)"_s})
        executar(sql, m_sessao);
    abrir();
    caixaLida(510, u"00010010"_s, u"20.210"_s);
    ASSERT_EQ(confirmar(), QStringList());

    // The primary goes down, the standby becomes the primary.
    ASSERT_TRUE(par.rodar({u"promover"_s, par.dir()}));
    ASSERT_TRUE(par.rodar({u"parar-primario"_s, par.dir()}));

    caixaLida(511, u"00010011"_s, u"20.740"_s);
    EXPECT_EQ(confirmar(), QStringList{Restabelecida});
    EXPECT_EQ(valor(u"SELECT current_setting('unix_socket_directories')"_s, m_sessao).toString(),
              par.dir() + u"/b"_s);
    EXPECT_FALSE(valor(u"SELECT pg_is_in_recovery()"_s, m_sessao).toBool());
    EXPECT_EQ(confirmar(), QStringList());

    // On the new primary: the weighing confirmed before the failover (the
    // standby was synchronous) and the one after, each once.
    EXPECT_EQ(pesagens(510, m_sessao), 1);
    EXPECT_EQ(pesagens(511, m_sessao), 1);
    EXPECT_EQ(consumida(510, m_sessao), 1);
    EXPECT_EQ(consumida(511, m_sessao), 1);
    m_montagem.reset();
}

} // namespace
