// No password reaches the server as statement text. The server writes
// statement text to its log (every statement with log_statement = all, and
// the failing one on any error) and shows it in pg_stat_activity: this suite
// logs every statement of its database, sets and checks passwords the way the
// launcher and the module do — right ones and refused ones — and then reads
// the test cluster's log (DESOSSA_TEST_HOST/server.log) for each password.
//
// Also the application role's challenge and response on the server: a proof
// serves one session once, and the members of korva_user reach neither the
// stored keys nor the challenges.

#include "BancoTeste.h"
#include "Consulta.h"
#include "Erro.h"
#include "SenhaPapel.h"
#include "TDataModule_Library.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <libpq-fe.h>

using namespace Qt::StringLiterals;
using namespace desossa;
using desossa::teste::TesteComBanco;

namespace {

QString sufixo()
{
    return QString::number(QRandomGenerator::global()->bounded(100000000));
}

class SenhasServidor : public TesteComBanco
{
public:
    static void SetUpTestSuite()
    {
        TesteComBanco::SetUpTestSuite();
        if (nomeBanco().isEmpty())
            return;
        // Every statement of every session on this database, from now on.
        executar(u"ALTER DATABASE \"%1\" SET log_statement = 'all'"_s.arg(nomeBanco()));
        executar(u"SET log_statement = 'all'"_s);
        login() = u"teste_senha_login_"_s + sufixo();
        executar(u"CREATE ROLE %1 LOGIN IN ROLE korva_user"_s.arg(login()));
        executar(u"GRANT CONNECT ON DATABASE \"%1\" TO %2"_s.arg(nomeBanco(), login()));
    }
    static void TearDownTestSuite()
    {
        if (!login().isEmpty()) {
            executar(u"REVOKE ALL ON DATABASE \"%1\" FROM %2"_s.arg(nomeBanco(), login()));
            executar(u"DROP ROLE IF EXISTS %1"_s.arg(login()));
        }
        TesteComBanco::TearDownTestSuite();
    }

protected:
    static QString& login()
    {
        static QString s;
        return s;
    }

    // A password file of the owner only.
    QString arquivoSenha(const QString& nome, const QString& senha)
    {
        QFile f(m_pasta.filePath(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(senha.toUtf8() + '\n');
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return f.fileName();
    }

    // Runs desossa-admin on this suite's database as the cluster's
    // administrator; returns its exit code, and what it wrote in `saida`.
    int admin(const QStringList& argumentos, const QString& variavel, const QString& arquivo,
              QString* saida = nullptr)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(u"DESOSSA_CONFIG"_s);
        env.insert(u"DESOSSA_DB_HOST"_s, qEnvironmentVariable("DESOSSA_TEST_HOST"));
        env.insert(u"DESOSSA_DB_NAME"_s, nomeBanco());
        env.insert(u"DESOSSA_DB_USER"_s, qEnvironmentVariable("DESOSSA_TEST_USER", u"desossa_admin"_s));
        env.insert(u"DESOSSA_DB_PASSWORD_FILE"_s, qEnvironmentVariable("DESOSSA_TEST_PASSWORD_FILE"));
        env.insert(variavel, arquivo);
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral(DESOSSA_ADMIN), argumentos);
        EXPECT_TRUE(p.waitForFinished(60000));
        const QString texto = QString::fromLocal8Bit(p.readAll());
        if (saida)
            *saida = texto;
        m_saidas << texto;
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    // The login as the module's verification would open it: the password
    // typed, nothing from files; true when the server checked the password.
    static bool entra(const QString& usuario, const QString& senha)
    {
        const QByteArray host = qEnvironmentVariable("DESOSSA_TEST_HOST").toUtf8(), banco = nomeBanco().toUtf8(),
                         u = usuario.toUtf8(), s = senha.toUtf8();
        const char* chaves[] = {"host", "dbname", "user", "password", "passfile", "connect_timeout", nullptr};
        const char* valores[] = {host.constData(), banco.constData(), u.constData(), s.constData(),
                                 "/dev/null", "10", nullptr};
        PGconn* c = PQconnectdbParams(chaves, valores, 0);
        const bool ok = PQstatus(c) == CONNECTION_OK && PQconnectionUsedPassword(c);
        PQfinish(c);
        return ok;
    }

    // Waits until the server's log holds every line written so far (a marker
    // statement sent now shows up in it), then looks there, in
    // pg_stat_activity and in what the tools printed for each password.
    void nenhumaSenhaNoServidor(const QStringList& senhas)
    {
        const QString log = QDir(qEnvironmentVariable("DESOSSA_TEST_HOST")).filePath(u"server.log"_s);
        ASSERT_TRUE(QFile::exists(log)) << log.toStdString();
        const QString marcador = u"marcador_senhas_%1"_s.arg(sufixo());
        executar(u"SELECT '%1'"_s.arg(marcador));
        QString texto;
        QElapsedTimer t;
        t.start();
        for (;;) {
            QFile f(log);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << log.toStdString();
            texto = QString::fromUtf8(f.readAll());
            if (texto.contains(marcador) || t.elapsed() > 15000)
                break;
            QTest::qWait(100);
        }
        ASSERT_TRUE(texto.contains(marcador)) << "log_statement = 'all' did not reach the log";
        QStringList atividade;
        QSqlQuery q(db());
        ASSERT_TRUE(q.exec(u"select coalesce(query, '') from pg_stat_activity"_s));
        while (q.next())
            atividade << q.value(0).toString();
        for (const QString& senha : senhas) {
            // Inside a quoted literal an apostrophe is doubled.
            const QString citada = QString(senha).replace(u"'"_s, u"''"_s);
            EXPECT_FALSE(texto.contains(senha) || texto.contains(citada))
                << "the server's log shows the password " << senha.toStdString();
            for (const QString& a : atividade)
                EXPECT_FALSE(a.contains(senha) || a.contains(citada)) << "pg_stat_activity shows " << a.toStdString();
            for (const QString& s : m_saidas)
                EXPECT_FALSE(s.contains(senha)) << "desossa-admin printed " << s.toStdString();
        }
    }

    // The stand-alone connection of the data module as the login, with the
    // given role password file (none: empty). Empty when it connected, else
    // the refusal.
    QString moduloConecta(const QString& senhaLogin, const QString& arquivoPapel)
    {
        QFile ini(m_pasta.filePath(u"c.ini"_s));
        EXPECT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(u"[banco]\nservidor=%1\nnome=%2\nusuario=%3\narquivo_senha=%4\n"_s
                      .arg(qEnvironmentVariable("DESOSSA_TEST_HOST"), nomeBanco(), login(),
                           arquivoSenha(u"login"_s, senhaLogin))
                      .toUtf8());
        ini.close();
        qputenv("DESOSSA_CONFIG", ini.fileName().toUtf8());
        if (arquivoPapel.isEmpty())
            qunsetenv("DESOSSA_ROLE_PASSWORD_FILE");
        else
            qputenv("DESOSSA_ROLE_PASSWORD_FILE", arquivoPapel.toUtf8());
        QString recusa;
        {
            TDataModule_Library dm;
            try {
                Consulta q; // "Data_Base": the data module connects by itself here
                q.setSql(u"select session_user from dual"_s);
                q.abrir();
                EXPECT_EQ(q.campo(u"session_user"_s).toString(), login());
            } catch (const Erro& e) {
                recusa = e.mensagem();
            }
        }
        qunsetenv("DESOSSA_CONFIG");
        qunsetenv("DESOSSA_ROLE_PASSWORD_FILE");
        return recusa;
    }

    QTemporaryDir m_pasta;
    QStringList m_saidas;
};

// Login passwords: desossa-admin senha-usuario sends a SCRAM-SHA-256 verifier,
// for a role name that needs quoting too; a role that does not exist fails
// without the password in the error.
TEST_F(SenhasServidor, SenhaDeLoginChegaComoVerificador)
{
    const QString senhaLogin = u"Login-Segredo-"_s + sufixo();
    const QString senhaAspas = u"Aspas'Segredo-"_s + sufixo();
    const QString senhaNinguem = u"Ninguem-Segredo-"_s + sufixo();
    const QString papelAspas = u"Teste Senha \"Aspas\"; -- "_s + sufixo();
    executar(u"CREATE ROLE \"%1\" LOGIN"_s.arg(QString(papelAspas).replace(u"\""_s, u"\"\""_s)));
    executar(u"GRANT CONNECT ON DATABASE \"%1\" TO \"%2\""_s.arg(
        nomeBanco(), QString(papelAspas).replace(u"\""_s, u"\"\""_s)));

    EXPECT_EQ(admin({u"senha-usuario"_s, u"--papel"_s, login()}, u"DESOSSA_USER_PASSWORD_FILE"_s,
                    arquivoSenha(u"u1"_s, senhaLogin)),
              0);
    EXPECT_EQ(admin({u"senha-usuario"_s, u"--papel"_s, papelAspas}, u"DESOSSA_USER_PASSWORD_FILE"_s,
                    arquivoSenha(u"u2"_s, senhaAspas)),
              0);
    QString erro;
    const QString ninguem = u"teste_senha_ninguem_"_s + sufixo();
    EXPECT_NE(admin({u"senha-usuario"_s, u"--papel"_s, ninguem}, u"DESOSSA_USER_PASSWORD_FILE"_s,
                    arquivoSenha(u"u3"_s, senhaNinguem), &erro),
              0);
    EXPECT_TRUE(erro.contains(u"Não foi possível definir a senha do usuário %1"_s.arg(ninguem)))
        << erro.toStdString();

    EXPECT_TRUE(entra(login(), senhaLogin));
    EXPECT_TRUE(entra(papelAspas, senhaAspas));
    EXPECT_FALSE(entra(login(), senhaAspas));
    for (const QString& papel : {login(), papelAspas}) {
        QSqlQuery q(db());
        q.prepare(u"select rolpassword from pg_authid where rolname = ?"_s);
        q.addBindValue(papel);
        ASSERT_TRUE(q.exec() && q.next()) << papel.toStdString();
        EXPECT_TRUE(q.value(0).toString().startsWith(u"SCRAM-SHA-256$"_s)) << papel.toStdString();
    }
    nenhumaSenhaNoServidor({senhaLogin, senhaAspas, senhaNinguem});

    executar(u"REVOKE ALL ON DATABASE \"%1\" FROM \"%2\""_s.arg(nomeBanco(),
                                                                QString(papelAspas).replace(u"\""_s, u"\"\""_s)));
    executar(u"DROP ROLE \"%1\""_s.arg(QString(papelAspas).replace(u"\""_s, u"\"\""_s)));
}

// The application role's password: set by desossa-admin senha-papel, proven
// by the data module's own connection; a wrong or missing one refuses the
// connection with a clear message.
TEST_F(SenhasServidor, SenhaDoPapelNuncaVaiAoServidor)
{
    const QString senhaLogin = u"Login-Modulo-"_s + sufixo();
    const QString senhaPapel = u"Papel-Segredo-"_s + sufixo();
    const QString senhaErrada = u"Papel-Errado-"_s + sufixo();
    ASSERT_EQ(admin({u"senha-usuario"_s, u"--papel"_s, login()}, u"DESOSSA_USER_PASSWORD_FILE"_s,
                    arquivoSenha(u"u"_s, senhaLogin)),
              0);
    // No password set yet in this database.
    executar(u"delete from korva.senha_papel"_s);
    EXPECT_TRUE(moduloConecta(senhaLogin, arquivoSenha(u"p0"_s, senhaPapel))
                    .contains(u"A senha do papel KORVA_USER não foi definida neste banco"_s));

    ASSERT_EQ(admin({u"senha-papel"_s}, u"DESOSSA_ROLE_PASSWORD_FILE"_s, arquivoSenha(u"p1"_s, senhaPapel)), 0);
    EXPECT_EQ(valor(u"select iteracoes from korva.senha_papel where papel = 'KORVA_USER'"_s).toInt(),
              SenhaPapel::IteracoesPadrao);

    EXPECT_EQ(moduloConecta(senhaLogin, arquivoSenha(u"p2"_s, senhaPapel)), QString());
    const QString errada = moduloConecta(senhaLogin, arquivoSenha(u"p3"_s, senhaErrada));
    EXPECT_TRUE(errada.contains(u"Senha inválida para o papel KORVA_USER"_s)) << errada.toStdString();
    const QString semArquivo = moduloConecta(senhaLogin, QString());
    EXPECT_TRUE(semArquivo.contains(u"A senha do papel KORVA_USER não foi informada"_s))
        << semArquivo.toStdString();
    for (const QString& m : {errada, semArquivo})
        for (const QString& senha : {senhaPapel, senhaErrada})
            EXPECT_FALSE(m.contains(senha));

    nenhumaSenhaNoServidor({senhaLogin, senhaPapel, senhaErrada});
}

// The server's HMAC-SHA-256 agrees with RFC 4231 and with the client's.
TEST_F(SenhasServidor, HmacDoServidor)
{
    struct Caso
    {
        QByteArray chave, mensagem, esperado;
    };
    const std::vector<Caso> casos{
        {"Jefe", "what do ya want for nothing?",
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        // a key longer than a block is hashed first
        {QByteArray(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
    };
    for (const Caso& c : casos) {
        const QString sql = u"select encode(korva.hmac_sha256(decode('%1', 'hex'), decode('%2', 'hex')), 'hex')"_s.arg(
            QString::fromLatin1(c.chave.toHex()), QString::fromLatin1(c.mensagem.toHex()));
        EXPECT_EQ(valor(sql).toString().toLatin1(), c.esperado) << c.mensagem.constData();
    }
}

// A proof answers one challenge of one session: replayed in another session,
// or twice in the same one, it is refused. The members of korva_user reach
// neither the stored key nor the challenges, and cannot set the password.
TEST_F(SenhasServidor, ProvaServeUmaVezNaPropriaSessao)
{
    const QString senha = u"Papel-Prova-"_s + sufixo();
    const SenhaPapel::Verificador v = SenhaPapel::gerar(senha, SenhaPapel::IteracoesMinimas);
    executar(u"select korva.definir_senha_papel('KORVA_USER', '%1', %2, '%3')"_s.arg(
        QString::fromLatin1(v.sal.toHex()), QString::number(v.iteracoes), QString::fromLatin1(v.chaveGuardada.toHex())));

    const auto desafio = [](const QSqlDatabase& s) {
        QSqlQuery q(s);
        EXPECT_TRUE(q.exec(u"select sal, iteracoes, desafio from korva.desafio_senha_papel('KORVA_USER')"_s) && q.next());
        return std::tuple{QByteArray::fromHex(q.value(0).toByteArray()), q.value(1).toInt(),
                          QByteArray::fromHex(q.value(2).toByteArray())};
    };
    const auto provar = [](const QSqlDatabase& s, const QByteArray& prova) {
        QSqlQuery q(s);
        return q.exec(u"select korva.provar_senha_papel('KORVA_USER', '%1')"_s.arg(QString::fromLatin1(prova.toHex())));
    };
    QSqlDatabase outra = outraSessao(u"outra_sessao"_s);
    const auto [sal, iteracoes, d1] = desafio(db());
    EXPECT_EQ(sal, v.sal);
    const QByteArray prova = SenhaPapel::prova(senha, sal, iteracoes, d1);
    desafio(outra);
    EXPECT_FALSE(provar(outra, prova)) << "a proof of another session";
    EXPECT_FALSE(provar(db(), SenhaPapel::prova(u"outra"_s, sal, iteracoes, d1))) << "a wrong password";
    EXPECT_TRUE(provar(db(), prova));
    EXPECT_FALSE(provar(db(), prova)) << "the same proof twice";
    const auto [s2, i2, d2] = desafio(db());
    EXPECT_NE(d2, d1);
    EXPECT_TRUE(provar(db(), SenhaPapel::prova(senha, s2, i2, d2)));

    // What a member of korva_user may do.
    executar(u"SET ROLE %1"_s.arg(login()), outra);
    struct Caso
    {
        const char* sql;
        bool permitido;
    };
    const std::vector<Caso> casos{
        {"select * from korva.senha_papel", false},
        {"select * from desossa_privado.desafio_senha", false},
        {"delete from desossa_privado.desafio_senha", false},
        {"select korva.definir_senha_papel('KORVA_USER', repeat('0', 32), 4096, repeat('0', 64))", false},
        {"select korva.hmac_sha256('a', 'b')", false},
        {"select * from korva.desafio_senha_papel('KORVA_USER')", true},
    };
    for (const Caso& c : casos) {
        QSqlQuery q(outra);
        EXPECT_EQ(q.exec(QString::fromUtf8(c.sql)), c.permitido) << c.sql << ": " << q.lastError().text().toStdString();
    }
    executar(u"RESET ROLE"_s, outra);
}

} // namespace
