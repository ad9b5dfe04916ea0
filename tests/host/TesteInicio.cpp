// Start-up of the host program: bad conditions end with a clear message and a
// non-zero exit, never a crash; a good start opens the panel.

#include "BancoTeste.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using desossa::teste::TesteComBanco;

namespace {

// Runs the host program as a separate process and judges it from outside, by exit code, exit
// status and both output streams. configurar() writes a password file and an ini file into the
// fixture's temporary folder and returns the ini's path; rodarHost() starts the program with it
// and returns the outcome as a Saida. The tests then compare that outcome with the code and
// message expected for each condition.
struct Saida
{
    int codigo = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString erro;
    QString texto;
};

Saida rodarHost(const QString& config, const QStringList& extra = {})
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    // The outcome must depend on the ini file alone. The PostgreSQL client library reads the two
    // PG variables, so a password from the tester's environment could otherwise reach the
    // connection.
    env.remove(u"DESOSSA_CONFIG"_s);
    env.remove(u"PGPASSFILE"_s);
    env.remove(u"PGPASSWORD"_s);
    p.setProcessEnvironment(env);
    // The closing option lets a successful start end by itself; extra arguments come last.
    p.start(QStringLiteral(DESOSSA_HOST), QStringList{u"--config"_s, config, u"--fechar-apos-exibir"_s} + extra);
    // Waits at most 60 seconds, since the argument is in milliseconds.
    p.waitForFinished(60000);
    return {p.exitCode(), p.exitStatus(), QString::fromLocal8Bit(p.readAllStandardError()),
            QString::fromLocal8Bit(p.readAllStandardOutput())};
}

} // namespace

class InicioHost : public TesteComBanco
{
protected:
    // Lives as long as the fixture, so the files still exist while the child process reads them,
    // and the folder is removed afterwards.
    QTemporaryDir pasta;

    // Returns the full path of the ini file. The permissions apply to the password file only, and
    // by default only the owner may read and write it.
    QString configurar(const QString& servidor, const QString& usuario, const QString& senha,
                       QFileDevice::Permissions permissoes = QFileDevice::ReadOwner | QFileDevice::WriteOwner)
    {
        QFile s(pasta.filePath(u"senha"_s));
        s.open(QIODevice::WriteOnly | QIODevice::Truncate);
        s.write(senha.toUtf8() + '\n');
        s.close();
        s.setPermissions(permissoes);
        QFile c(pasta.filePath(u"host.ini"_s));
        c.open(QIODevice::WriteOnly | QIODevice::Truncate);
        // Passing all values to one arg() call fills the places in a single pass, so a percent
        // sign inside a value is not taken for another place.
        c.write(u"[banco]\nservidor=%1\nnome=%2\nusuario=%3\narquivo_senha=senha\n"_s
                    .arg(servidor, nomeBanco(), usuario)
                    .toUtf8());
        return c.fileName();
    }
};

TEST_F(InicioHost, CondicoesRuinsTerminamComMensagem)
{
    executar(u"DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'teste_login') THEN "
             "CREATE ROLE teste_login LOGIN IN ROLE korva_user; END IF; END $$"_s);
    executar(u"ALTER ROLE teste_login PASSWORD 'SenhaCerta123'"_s);
    const QString servidor = qEnvironmentVariable("DESOSSA_TEST_HOST");

    struct Caso { QString nome, servidor, senha; QFileDevice::Permissions perm; QString mensagem; };
    const auto dono = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // Each case spoils one thing and keeps the rest valid: a server path where nothing exists, a
    // wrong password, or a password file that others can read.
    const Caso casos[] = {
        {u"servidor inacessível"_s, pasta.filePath(u"sem_servidor"_s), u"SenhaCerta123"_s, dono,
         u"Não foi possível conectar ao banco de dados"_s},
        {u"senha errada"_s, servidor, u"SenhaErrada456"_s, dono, u"password authentication failed"_s},
        {u"arquivo de senha aberto"_s, servidor, u"SenhaCerta123"_s, dono | QFileDevice::ReadOther,
         u"chmod 600"_s},
    };
    for (const auto& c : casos) {
        const Saida s = rodarHost(configurar(c.servidor, u"teste_login"_s, c.senha, c.perm));
        EXPECT_EQ(s.status, QProcess::NormalExit) << c.nome.toStdString();
        // Code 2 covers all three cases, so the message is what tells them apart.
        EXPECT_EQ(s.codigo, 2) << c.nome.toStdString();
        EXPECT_TRUE(s.erro.contains(c.mensagem)) << c.nome.toStdString() << ": " << s.erro.toStdString();
        EXPECT_FALSE(s.erro.contains(c.senha)) << "the password never shows";
    }

    // The connection settings are valid here, so the start gets as far as the module, whose path
    // leads to no file. This failure has its own code, 3.
    const Saida semModulo = rodarHost(configurar(servidor, u"teste_login"_s, u"SenhaCerta123"_s),
                                      {u"--modulo"_s, pasta.filePath(u"libnada.so"_s)});
    EXPECT_EQ(semModulo.codigo, 3);
    EXPECT_TRUE(semModulo.erro.contains(u"Não foi possível carregar o módulo"_s)) << semModulo.erro.toStdString();
}

TEST_F(InicioHost, AbreOPainel)
{
    executar(u"DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'teste_login') THEN "
             "CREATE ROLE teste_login LOGIN IN ROLE korva_user; END IF; END $$"_s);
    executar(u"ALTER ROLE teste_login PASSWORD 'SenhaCerta123'"_s);
    const Saida s = rodarHost(configurar(qEnvironmentVariable("DESOSSA_TEST_HOST"), u"teste_login"_s,
                                         u"SenhaCerta123"_s));
    EXPECT_EQ(s.codigo, 0) << s.erro.toStdString();
    // The success line is expected on standard output, while the failure messages above are read
    // from standard error.
    EXPECT_TRUE(s.texto.contains(u"painel exibido em"_s)) << s.texto.toStdString();
    // The module consumed what the host handed over.
    EXPECT_EQ(valor(u"select count(*) from korva.korva_session_dados"_s).toInt(), 0);
}
