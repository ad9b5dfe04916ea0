// A session lost under the module (server restart, network): the operator
// gets one clear message, the session is opened again with its settings, a
// transaction in progress is never continued on the new session, and a server
// that does not answer is an error within the connection limit.
//
// The cluster is shared by the test programs running in parallel, so nothing
// here restarts it: a session is ended with pg_terminate_backend, which gives
// the client what a restart gives (FATAL 57P01 and a closed socket).

#include "BancoTeste.h"
#include "BaseDados.h"
#include "Consulta.h"
#include "Erro.h"
#include "Espera.h"
#include "RotinasSessao.h"
#include "SenhaPapel.h"
#include "SessaoBanco.h"
#include "TDataModule_Library.h"
#include "Transacao.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <QFile>
#include <QHostAddress>
#include <QSqlDriver>
#include <QTcpServer>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace desossa;
using desossa::teste::BancoTeste;
using desossa::teste::esperar;
using desossa::teste::TesteComBanco;

namespace {

const QString Restabelecida =
    u"A conexão com o banco de dados foi perdida e foi restabelecida. Repita a operação."_s;
const QString NaoRestabelecida =
    u"A conexão com o banco de dados foi perdida e não pôde ser restabelecida: "_s;
const QString ConfirmacaoIncerta =
    u"A conexão com o banco de dados foi perdida durante a confirmação da gravação e foi "
    u"restabelecida. "
    "Confira se a gravação foi concluída antes de repetir a operação."_s;

// The message a statement on "Data_Base" raises; empty when it runs.
QString mensagemDe(const QString& sql)
{
    try {
        Consulta q;
        q.setSql(sql);
        q.executar();
    } catch (const Erro& e) {
        return e.mensagem();
    }
    return QString();
}

// The operator's next action: the event loop turns between two actions.
void proximaAcao()
{
    QCoreApplication::processEvents();
}

PGconn* conexaoPq(const QSqlDatabase& db)
{
    const QVariant h = db.driver()->handle();
    const bool pq = qstrcmp(h.typeName(), "PGconn*") == 0 || qstrcmp(h.typeName(), "pg_conn*") == 0;
    return pq ? *static_cast<PGconn* const*>(h.constData()) : nullptr;
}

} // namespace

class Reconexao : public TesteComBanco
{
public:
    static void SetUpTestSuite()
    {
        TesteComBanco::SetUpTestSuite();
        if (nomeBanco().isEmpty())
            return;
        // A fresh session of this database gets no settings of its own, so
        // what a re-opened session shows is what the module put back.
        executar(u"ALTER DATABASE \"%1\" RESET search_path"_s.arg(nomeBanco()));
        executar(u"ALTER DATABASE \"%1\" RESET datestyle"_s.arg(nomeBanco()));
        executar(
            u"INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (2, 'SEGUNDA EMPRESA')"_s);
        executar(u"CREATE TABLE public.teste_reconexao (n integer)"_s);
    }

protected:
    void TearDown() override
    {
        aceitarConexoes(true);
        executar(u"DELETE FROM public.teste_reconexao"_s);
    }

    // Whether the server lets new sessions into the suite's database (set
    // from a session on another database).
    static void aceitarConexoes(bool aceitar)
    {
        const QString nome = u"adm_reconexao"_s;
        const QSqlDatabase adm = QSqlDatabase::contains(nome)
                                     ? QSqlDatabase::database(nome)
                                     : BancoTeste::abrir(u"postgres"_s, nome);
        executar(u"ALTER DATABASE \"%1\" ALLOW_CONNECTIONS %2"_s.arg(
                     nomeBanco(), aceitar ? u"true"_s : u"false"_s),
                 adm);
    }

    // Ends the session from the suite's own admin session, as a restart of
    // the server would, and waits until its server process is gone.
    static void derrubar(const QSqlDatabase& sessao)
    {
        const int pid = valor(u"select pg_backend_pid()"_s, sessao).toInt();
        ASSERT_GT(pid, 0);
        executar(u"select pg_terminate_backend(%1)"_s.arg(pid));
        ASSERT_TRUE(esperar([&] {
            return valor(u"select count(*) from pg_stat_activity where pid = %1"_s.arg(pid))
                       .toInt() == 0;
        }));
    }

    // What the session shows of the settings the module needs.
    static void conferirDefinicoes(const QString& contexto, double empresa)
    {
        Consulta q;
        q.setSql(
            u"select current_setting('search_path') caminho, current_setting('datestyle') datas, "
            "pkg_korva.get_empresa() empresa from dual"_s);
        ASSERT_NO_THROW(q.abrir()) << contexto.toStdString();
        EXPECT_EQ(q.campo(u"caminho"_s).toString(), u"oracle, pg_catalog, public"_s)
            << contexto.toStdString();
        EXPECT_EQ(q.campo(u"datas"_s).toString(), u"ISO, DMY"_s) << contexto.toStdString();
        EXPECT_EQ(q.campo(u"empresa"_s).toDouble(), empresa) << contexto.toStdString();
    }

    static int linhasGravadas()
    {
        return valor(u"select count(*) from public.teste_reconexao"_s).toInt();
    }
};

TEST_F(Reconexao, SessaoDoHostDerrubadaDaUmAvisoEAProximaInstrucaoFunciona)
{
    QSqlDatabase host = BancoTeste::abrir(nomeBanco(), u"host_consulta"_s);
    TDataModule_Library dm;
    dm.sincronizar(host);
    SetEmpresa(2);

    // A statement without binds and one prepared with them.
    for (const QString& sql :
         {u"select 1 from dual"_s, u"select current_date + :dias from dual"_s}) {
        const int pidAntes = valor(u"select pg_backend_pid()"_s, host).toInt();
        derrubar(host);
        QString mensagem;
        try {
            Consulta q;
            q.setSql(sql);
            if (sql.contains(u":dias"_s))
                q.bind(u"dias"_s, 1);
            q.abrir();
        } catch (const ErroConexao& e) {
            EXPECT_TRUE(e.restabelecida());
            EXPECT_TRUE(e.motivo().contains(u"terminating connection"_s))
                << e.motivo().toStdString();
            mensagem = e.mensagem();
        } catch (const Erro& e) {
            mensagem = e.mensagem();
        }
        EXPECT_EQ(mensagem, Restabelecida) << sql.toStdString();

        proximaAcao();
        conferirDefinicoes(sql, 2);
        EXPECT_NE(valor(u"select pg_backend_pid()"_s, host).toInt(), pidAntes)
            << "the host's own handle is the re-opened session";
    }
    host.close();
}

TEST_F(Reconexao, ConexaoPropriaReabreComAsDefinicoes)
{
    // The module connects by itself (no DBSync) from the deployment settings.
    definirSenhaPapel(u"PAPEL29CARACTERESABCDEFGH1234"_s);
    QTemporaryDir pasta;
    const auto gravar = [&](const QString& nome, const QByteArray& texto) {
        return gravarArquivoPrivado(pasta.path(), nome, texto);
    };
    const QString config =
        gravar(u"c.ini"_s, u"[banco]\nservidor=%1\nnome=%2\nusuario=%3\narquivo_senha=%4\n"_s
                               .arg(qEnvironmentVariable("DESOSSA_TEST_HOST"), nomeBanco(),
                                    qEnvironmentVariable("DESOSSA_TEST_USER", u"desossa_admin"_s),
                                    qEnvironmentVariable("DESOSSA_TEST_PASSWORD_FILE"))
                               .toUtf8());
    qputenv("DESOSSA_CONFIG", config.toUtf8());
    qputenv("DESOSSA_ROLE_PASSWORD_FILE",
            gravar(u"papel"_s, "PAPEL29CARACTERESABCDEFGH1234\n").toUtf8());
    {
        TDataModule_Library dm;
        ASSERT_EQ(mensagemDe(u"select 1 from dual"_s), QString());
        SetEmpresa(2);
        const QSqlDatabase propria = dm.Database1();
        derrubar(propria);
        EXPECT_EQ(mensagemDe(u"select 1 from dual"_s), Restabelecida);
        proximaAcao();
        conferirDefinicoes(u"conexão própria"_s, 2);
        EXPECT_EQ(dm.Database1().connectionName(), propria.connectionName())
            << "the same connection, re-opened";
    }
    qunsetenv("DESOSSA_CONFIG");
    qunsetenv("DESOSSA_ROLE_PASSWORD_FILE");
}

TEST_F(Reconexao, TransacaoAbertaFalhaENadaEConfirmado)
{
    QSqlDatabase host = BancoTeste::abrir(nomeBanco(), u"host_transacao"_s);
    TDataModule_Library dm;
    dm.sincronizar(host);
    const QString grava = u"insert into public.teste_reconexao (n) values (1)"_s;

    // Lost in the middle: the statement that meets it, every later one and
    // the confirmation fail; the new session is never used for them.
    {
        Transacao t;
        ASSERT_EQ(mensagemDe(grava), QString());
        derrubar(host);
        EXPECT_EQ(mensagemDe(grava), Restabelecida);
        // A routine that catches errors and goes on inside the transaction.
        EXPECT_EQ(mensagemDe(grava), Restabelecida);
        EXPECT_EQ(linhasGravadas(), 0) << "nothing of the transaction ran on the new session";
        try {
            t.confirmar();
            ADD_FAILURE() << "a lost transaction was confirmed";
        } catch (const ErroConexao& e) {
            EXPECT_EQ(e.mensagem(), Restabelecida);
        }
    }
    EXPECT_EQ(linhasGravadas(), 0);

    // Lost between the last statement and COMMIT: the COMMIT meets the loss.
    proximaAcao();
    {
        Transacao t;
        ASSERT_EQ(mensagemDe(grava), QString());
        derrubar(host);
        try {
            t.confirmar();
            ADD_FAILURE() << "COMMIT on a lost session succeeded";
        } catch (const Erro& e) {
            EXPECT_EQ(e.mensagem(), ConfirmacaoIncerta);
        }
    }
    EXPECT_EQ(linhasGravadas(), 0);

    // The next action works on the re-opened session.
    proximaAcao();
    {
        Transacao t;
        EXPECT_EQ(mensagemDe(grava), QString());
        EXPECT_NO_THROW(t.confirmar());
    }
    EXPECT_EQ(linhasGravadas(), 1);
    host.close();
}

TEST_F(Reconexao, ReaberturaRecusadaDizOMotivoENaoInsisteNaMesmaAcao)
{
    QSqlDatabase host = BancoTeste::abrir(nomeBanco(), u"host_recusa"_s);
    TDataModule_Library dm;
    dm.sincronizar(host);
    SetEmpresa(2);

    aceitarConexoes(false);
    derrubar(host);
    const QString primeira = mensagemDe(u"select 1 from dual"_s);
    EXPECT_TRUE(primeira.startsWith(NaoRestabelecida)) << primeira.toStdString();
    EXPECT_TRUE(primeira.contains(u"not currently accepting connections"_s))
        << primeira.toStdString();
    EXPECT_TRUE(primeira.endsWith(u"Verifique a rede e tente novamente."_s))
        << primeira.toStdString();
    EXPECT_FALSE(primeira.contains(u"FATAL:  terminating"_s));

    // The same action goes on (a routine that catches errors): the same
    // answer, without a second attempt in the same action.
    EXPECT_EQ(mensagemDe(u"select 1 from dual"_s), primeira);

    // The server accepts again: the operator's next action works.
    aceitarConexoes(true);
    proximaAcao();
    EXPECT_EQ(mensagemDe(u"select 1 from dual"_s), QString());
    conferirDefinicoes(u"após a recusa"_s, 2);
    host.close();
}

TEST_F(Reconexao, ErrosQueSaoPerdaDaSessao)
{
    struct Caso
    {
        const char* sqlstate;
        const char* texto;
        bool perda;
    };
    const Caso casos[] = {
        {"57P01", "FATAL:  terminating connection due to administrator command", true},
        {"57P02", "FATAL:  terminating connection because of crash of another server process",
         true},
        {"57P03", "FATAL:  the database system is starting up", true},
        {"08006", "connection failure", true},
        {"08001", "could not connect", true},
        {"",
         "server closed the connection unexpectedly\n\tThis probably means the server terminated "
         "abnormally",
         true},
        {"", "no connection to the server", true},
        {"", "could not receive data from server: Connection timed out", true},
        {"23505", "ERROR:  duplicate key value violates unique constraint \"pk_x\"", false},
        {"57014", "ERROR:  canceling statement due to statement timeout", false},
        {"40P01", "ERROR:  deadlock detected", false},
        {"", "", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(SessaoBanco::erroDeConexao(QString::fromLatin1(c.sqlstate),
                                             QString::fromLatin1(c.texto)),
                  c.perda)
            << c.sqlstate << " " << c.texto;
}

TEST_F(Reconexao, ServidorQueNaoRespondeEErroDentroDoLimite)
{
    // Accepts the connection and never says a word. The test's time limit
    // guards the wait.
    QTcpServer mudo;
    ASSERT_TRUE(mudo.listen(QHostAddress::LocalHost));
    ConfiguracaoConexao c;
    c.servidor = u"127.0.0.1"_s;
    c.porta = mudo.serverPort();
    c.nomeBanco = u"desossa"_s;
    c.usuario = u"operador"_s;
    try {
        c.abrir(u"mudo"_s);
        FAIL() << "connected to a server that never answers";
    } catch (const Erro& e) {
        EXPECT_TRUE(e.mensagem().startsWith(
            u"Não foi possível conectar ao banco de dados 127.0.0.1:%1/desossa: "_s.arg(
                mudo.serverPort())))
            << e.mensagem().toStdString();
    }
    EXPECT_FALSE(QSqlDatabase::contains(u"mudo"_s));
}

TEST_F(Reconexao, ConexaoLevaLimitesEKeepalives)
{
    const QSqlDatabase s = BancoTeste::abrir(nomeBanco(), u"com_limites"_s);
    PGconn* c = conexaoPq(s);
    ASSERT_NE(c, nullptr);
    QHash<QString, QString> opcoes;
    PQconninfoOption* lista = PQconninfo(c);
    for (PQconninfoOption* o = lista; o && o->keyword; ++o)
        opcoes.insert(QString::fromLatin1(o->keyword),
                      o->val ? QString::fromUtf8(o->val) : QString());
    PQconninfoFree(lista);
    const std::pair<const char*, const char*> esperadas[] = {
        {"connect_timeout", "5"},     {"keepalives", "1"},       {"keepalives_idle", "10"},
        {"keepalives_interval", "3"}, {"keepalives_count", "3"}, {"tcp_user_timeout", "15000"},
    };
    for (const auto& [chave, valor] : esperadas)
        EXPECT_EQ(opcoes.value(QString::fromLatin1(chave)), QString::fromLatin1(valor)) << chave;
}
