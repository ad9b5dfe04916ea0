// The room's page service against bad input, logins and its own rights: every
// request out of bounds gets a clear status, a thousand pages reconnecting
// leave it serving, off loopback only a supervisor proven by the database
// gets anything, and a login that could write is refused at start.

#include "ApoioSala.h"
#include "Erro.h"
#include "EstadoSala.h"
#include "ServidorSala.h"

#include <memory>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTcpSocket>

using namespace Qt::StringLiterals;
using namespace desossa;
using namespace desossa::teste;

namespace {

// One EstadoSala and one ServidorSala serve the whole suite on loopback, both logged in as a role
// granted korva_sala_leitura. The server is built on a reference to the state, so the state is
// created first and released last.
class ServidorSalaTeste : public TesteSala
{
protected:
    // Kept beyond setup because the HTTPS test configures a second server with the same login.
    static inline QString s_leitor;
    static inline std::unique_ptr<EstadoSala> s_estado;
    static inline std::unique_ptr<ServidorSala> s_servidor;

    static void SetUpTestSuite()
    {
        TesteSala::SetUpTestSuite();
        // An empty name means the base suite created no database, so there is nothing to log in
        // to. Both pointers then stay null, which the resets at teardown accept.
        if (nomeBanco().isEmpty())
            return;
        s_leitor = criarLogin(u"leitor"_s, u"korva_sala_leitura"_s, u"Leitura-1"_s);
        s_estado = std::make_unique<EstadoSala>(configuracao(s_leitor, u"Leitura-1"_s));
        s_estado->iniciar();
        s_servidor =
            std::make_unique<ServidorSala>(*s_estado, configuracao(s_leitor, u"Leitura-1"_s));
        s_servidor->escutar();
    }
    static void TearDownTestSuite()
    {
        // The server goes before the state it refers to, and both go before the base teardown.
        s_servidor.reset();
        s_estado.reset();
        TesteSala::TearDownTestSuite();
    }

    // Yields 0 when the server listens on no port, since value(0) of an empty list is a default
    // value.
    static quint16 porta() { return s_servidor->serverPorts().value(0); }
    static QByteArray pedir(const QByteArray& pedido)
    {
        return http(QHostAddress::LocalHost, porta(), pedido);
    }

    // What the production tables hold, to show that nothing was written.
    static QString retrato()
    {
        // Four row counts joined into one string, such as "120/2/1/3", so a single comparison
        // shows a row added to or removed from one of these tables.
        return valor(u"SELECT (SELECT count(*) FROM korva_pec.pesagem_desossa) || '/' || "
                     u"(SELECT count(*) FROM korva_pcp.estado_terminal) || '/' || "
                     u"(SELECT count(*) FROM korva_pcp.controle_parada_producao) || '/' || "
                     u"(SELECT count(*) FROM korva_pec.pesagem_desossa_log)"_s)
            .toString();
    }
};

// Takes the row counts, sends each bad request on loopback, then checks that the service still
// answers and the counts are unchanged. Two cases are well formed and show what loopback does
// accept.
TEST_F(ServidorSalaTeste, PedidosRuinsRecebemRespostaClaraENadaEscrito)
{
    const QString antes = retrato();
    struct Caso
    {
        const char* nome;
        QByteArray pedido;
        int status;
    };
    // 204800 bytes in a single header, so the size alone has to bring the 431.
    const QByteArray grande(200 * 1024, 'a');
    // Each case breaks one rule. The 150 short headers total just 1200 bytes, so it is their
    // number that must be refused. The 413 case announces 100000000 bytes but sends four, so the
    // answer has to come from the announced length. An unknown path gives 404, while a known path
    // with the wrong method gives 405.
    const std::vector<Caso> casos{
        {"lixo", "GARBAGE\r\n\r\n", 400},
        {"bytes binários", QByteArray("\x00\x01\x02\xff", 4).repeated(50) + "\r\n\r\n", 400},
        {"versão desconhecida", "GET / HTTP/9.9\r\n\r\n", 400},
        {"alvo sem barra", "GET estado HTTP/1.1\r\nHost: x\r\n\r\n", 400},
        {"cabeçalho sem dois pontos", "GET / HTTP/1.1\r\nHost\r\n\r\n", 400},
        {"cabeçalho enorme", "GET / HTTP/1.1\r\nX-A: " + grande + "\r\n\r\n", 431},
        {"cabeçalhos demais",
         "GET / HTTP/1.1\r\n" + QByteArray("X-A: 1\r\n").repeated(150) + "\r\n", 431},
        {"endereço longo", "GET /" + QByteArray(10000, 'a') + " HTTP/1.1\r\n\r\n", 414},
        {"corpo enorme anunciado", "POST /entrar HTTP/1.1\r\nContent-Length: 100000000\r\n\r\naaaa",
         413},
        {"corpo em pedaços", "POST /entrar HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", 411},
        {"tamanho inválido", "POST /entrar HTTP/1.1\r\nContent-Length: -5\r\n\r\n", 400},
        {"caminho desconhecido", "GET /../../etc/passwd HTTP/1.1\r\nHost: x\r\n\r\n", 404},
        {"outro caminho desconhecido", "GET /admin HTTP/1.1\r\nHost: x\r\n\r\n", 404},
        {"método não aceito", "DELETE /estado HTTP/1.1\r\nHost: x\r\n\r\n", 405},
        {"escrita no estado", "PUT /estado HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\n{}",
         405},
        {"login no loopback", "POST /entrar HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n", 303},
        {"pedido correto", "GET /estado HTTP/1.1\r\nHost: x\r\n\r\n", 200},
    };
    for (const Caso& c : casos) {
        const QByteArray r = pedir(c.pedido);
        EXPECT_EQ(status(r), c.status) << c.nome << ": " << r.left(200).toStdString();
    }
    // Slow headers: the connection is answered when its time is over.
    {
        // The blank line that ends the headers is never sent. The client waits up to 15 s, so the
        // server's own time limit must expire before that for the 408 to arrive.
        const QByteArray r =
            http(QHostAddress::LocalHost, porta(), "GET / HTTP/1.1\r\nHost: x\r\n", false, 15000);
        EXPECT_EQ(status(r), 408) << r.left(200).toStdString();
    }
    // Still serving, and nothing was written.
    EXPECT_EQ(status(pedir("GET /estado HTTP/1.1\r\nHost: x\r\n\r\n")), 200);
    EXPECT_EQ(retrato(), antes);
}

TEST_F(ServidorSalaTeste, MilPaginasQueReconectamNaoDerrubamOServico)
{
    // In waves of 100 open at once, each page reads its first event and goes.
    int recebidas = 0;
    for (int onda = 0; onda < 10; ++onda) {
        std::vector<std::unique_ptr<QTcpSocket>> paginas;
        for (int i = 0; i < 100; ++i) {
            auto s = std::make_unique<QTcpSocket>();
            QTcpSocket* p = s.get();
            // connectToHost returns before the connection exists, so the request is written when
            // the connected signal comes, once events are processed.
            QObject::connect(p, &QTcpSocket::connected, p, [p] {
                p->write("GET /eventos HTTP/1.1\r\nHost: x\r\nAccept: text/event-stream\r\n\r\n");
            });
            s->connectToHost(QHostAddress::LocalHost, porta());
            paginas.push_back(std::move(s));
        }
        QElapsedTimer t;
        t.start();
        std::vector<QByteArray> lido(paginas.size());
        int completas = 0;
        // The sockets advance only while events are processed. A wave ends when all its pages have
        // their event or after 20 s, so a stalled page cannot hang the test.
        while (completas < int(paginas.size()) && t.elapsed() < 20000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            // Counted afresh on each pass: the received bytes accumulate, so a page that is
            // already complete would otherwise be counted again.
            completas = 0;
            for (size_t i = 0; i < paginas.size(); ++i) {
                // An event may arrive split over several reads, so the pieces are joined before
                // they are searched.
                lido[i] += paginas[i]->readAll();
                // Adds 1 only when both the start of the event and the blank line that closes it
                // have arrived; half an event counts as 0.
                completas +=
                    lido[i].contains("event: estado\ndata: {") && lido[i].contains("}\n\n");
            }
        }
        // A wave that runs out of time adds fewer than 100: with 97 complete pages in one wave the
        // total is 997 and the check for 1000 fails.
        recebidas += completas;
        // abort drops the connection at once, without a closing exchange, like a page that
        // vanishes.
        for (auto& p : paginas)
            p->abort();
    }
    EXPECT_EQ(recebidas, 1000);
    // The closed pages are noticed and dropped.
    QElapsedTimer t;
    t.start();
    // The server learns of closed connections through events, so the count is polled while they
    // run, for at most 10 s.
    while (s_servidor->paginasAbertas() > 0 && t.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(s_servidor->paginasAbertas(), 0);
    EXPECT_EQ(status(pedir("GET /estado HTTP/1.1\r\nHost: x\r\n\r\n")), 200);
}

TEST_F(ServidorSalaTeste, LoginQuePodeEscreverNaoServeAPagina)
{
    // The suite's own login is a superuser; an operator writes production.
    const QString operador = criarLogin(u"operador"_s, u"korva_user"_s, u"Operador-1"_s);
    for (const QString& login : {operador}) {
        EstadoSala e(configuracao(login, u"Operador-1"_s));
        try {
            // Must throw Erro; reaching the next line means the login was accepted.
            e.iniciar();
            ADD_FAILURE() << "started with " << login.toStdString();
        } catch (const Erro& erro) {
            // The text is checked too, so that another error, such as a failed connection, does
            // not pass for the refusal of a login that can write.
            EXPECT_TRUE(erro.mensagem().contains(u"só pode ler"_s))
                << erro.mensagem().toStdString();
        }
    }
}

// On another address (127.0.0.2): HTTPS with the configured certificate, a
// supervisor's login proven by the database, a session cookie.
TEST_F(ServidorSalaTeste, EmOutroEnderecoSoUmSupervisorProvadoVe)
{
    QTemporaryDir pasta;
    const QString cert = pasta.filePath(u"sala.crt"_s), chave = pasta.filePath(u"sala.key"_s);
    QProcess openssl;
    // A self-signed certificate valid for two days, with an unencrypted key so that no passphrase
    // is asked for. Both files vanish with the temporary folder.
    openssl.start(u"openssl"_s,
                  {u"req"_s, u"-x509"_s, u"-newkey"_s, u"rsa:2048"_s, u"-nodes"_s, u"-days"_s,
                   u"2"_s, u"-subj"_s, u"/CN=127.0.0.2"_s, u"-keyout"_s, chave, u"-out"_s, cert});
    ASSERT_TRUE(openssl.waitForFinished(60000) && openssl.exitCode() == 0)
        << openssl.readAllStandardError().toStdString();
    QFile::setPermissions(chave, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    const QString supervisor =
        criarLogin(u"chefe"_s, u"korva_sala_supervisor"_s, u"Chefe-Certo-1"_s);
    const QString operador = criarLogin(u"op"_s, u"korva_user"_s, u"Op-Certo-1"_s);
    // The test cluster lets this name in without a password.
    executar(u"DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = "
             u"'desossa_confianca') THEN "
             u"CREATE ROLE desossa_confianca LOGIN; END IF; END $$"_s);
    // Roles belong to the cluster and outlive the test database, hence the IF NOT EXISTS above and
    // the entry in the suite's list.
    papeis() << u"desossa_confianca"_s;
    // With the supervisor role granted, the one thing left to refuse this login for is that its
    // password was never checked.
    executar(u"GRANT korva_sala_supervisor TO desossa_confianca"_s);

    // Starts from the loopback settings and changes the address first, so that problema() is seen
    // to complain until both certificate and key are set.
    ConfiguracaoSala c = configuracao(s_leitor, u"Leitura-1"_s);
    c.endereco = QHostAddress(u"127.0.0.2"_s);
    EXPECT_FALSE(c.problema().isEmpty()) << "no certificate off loopback";
    c.certificado = cert;
    c.chave = chave;
    ASSERT_TRUE(c.problema().isEmpty()) << c.problema().toStdString();
    // A second server on the same state. It is local, so it ends with the test, before the suite
    // releases the state.
    ServidorSala servidor(*s_estado, c);
    const quint16 p = servidor.escutar();
    const QHostAddress a(u"127.0.0.2"_s);

    // Plain HTTP on the HTTPS port gets nothing of the room.
    EXPECT_FALSE(http(a, p, "GET /estado HTTP/1.1\r\nHost: x\r\n\r\n", false, 3000)
                     .contains("\"terminais\""));
    // Without a session the data addresses answer 401, while the page itself redirects to the
    // login form.
    EXPECT_EQ(status(http(a, p, "GET /estado HTTP/1.1\r\nHost: x\r\n\r\n", true)), 401);
    const QByteArray raiz = http(a, p, "GET / HTTP/1.1\r\nHost: x\r\n\r\n", true);
    EXPECT_EQ(status(raiz), 303);
    EXPECT_TRUE(raiz.contains("Location: /entrar"));
    EXPECT_EQ(status(http(a, p, "GET /eventos HTTP/1.1\r\nHost: x\r\n\r\n", true)), 401);

    // Posts the login form over HTTPS. Name and password are percent-encoded, so an "&" or "=" in
    // them cannot split the fields, and Content-Length counts the encoded bytes.
    auto entrar = [&](const QString& usuario, const QString& senha) {
        const QByteArray corpo = "usuario=" + QUrl::toPercentEncoding(usuario) +
                                 "&senha=" + QUrl::toPercentEncoding(senha);
        return http(a, p,
                    "POST /entrar HTTP/1.1\r\nHost: x\r\nContent-Type: "
                    "application/x-www-form-urlencoded\r\n"
                    "Content-Length: " +
                        QByteArray::number(corpo.size()) + "\r\n\r\n" + corpo,
                    true, 15000);
    };
    struct Caso
    {
        const char* nome;
        QString usuario, senha;
    };
    // The operator's password is correct, so that case tests the role alone; the last case has the
    // role but a password the database did not check. All of them must get the same 401, with no
    // cookie and no data.
    for (const Caso& k : std::vector<Caso>{
             {"senha errada", supervisor, u"Chefe-Errado"_s},
             {"usuário desconhecido", u"ninguem_aqui"_s, u"x"_s},
             {"senha vazia", supervisor, QString()},
             {"não é supervisor", operador, u"Op-Certo-1"_s},
             {"servidor não conferiu a senha", u"desossa_confianca"_s, u"qualquer"_s}}) {
        const QByteArray r = entrar(k.usuario, k.senha);
        EXPECT_EQ(status(r), 401) << k.nome;
        EXPECT_FALSE(r.contains("Set-Cookie")) << k.nome;
        EXPECT_FALSE(r.contains("\"terminais\"")) << k.nome;
    }
    // The name is sent in capitals to show that its case does not matter.
    const QByteArray ok = entrar(supervisor.toUpper(), u"Chefe-Certo-1"_s);
    ASSERT_EQ(status(ok), 303) << ok.left(300).toStdString();
    const qsizetype i = ok.indexOf("Set-Cookie: sala=");
    ASSERT_GE(i, 0);
    // 17 is the length of "Set-Cookie: sala=". With i = 100 and the next semicolon at 181, the
    // token starts at 117 and has 181 - 100 - 17 = 64 characters.
    const QByteArray token = ok.mid(i + 17, ok.indexOf(';', i) - i - 17);
    EXPECT_TRUE(ok.mid(i, 200).contains("HttpOnly") && ok.mid(i, 200).contains("Secure"));
    const QByteArray estado =
        http(a, p, "GET /estado HTTP/1.1\r\nHost: x\r\nCookie: sala=" + token + "\r\n\r\n", true);
    EXPECT_EQ(status(estado), 200);
    EXPECT_TRUE(estado.contains("\"terminais\""));
    EXPECT_TRUE(estado.contains("Strict-Transport-Security"));
    // A made-up token of 64 characters is refused: having a cookie is not enough, the server must
    // have issued it.
    EXPECT_EQ(status(http(a, p,
                          "GET /estado HTTP/1.1\r\nHost: x\r\nCookie: sala=" + QByteArray(64, 'a') +
                              "\r\n\r\n",
                          true)),
              401);
}

} // namespace
