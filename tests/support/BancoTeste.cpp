/*
 * Gives each database test suite its own PostgreSQL database, copied from a template and dropped
 * at the end. Suite setup creates it, opens the shared connection and registers that as the
 * application's principal database; the setup of each test registers it again. Teardown releases
 * every connection before the drop. The environment names the server, and without it no database
 * is created and the tests fail in SetUp.
 */
#include "BancoTeste.h"

#include "BaseDados.h"
#include "Erro.h"
#include "SenhaPapel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace desossa::teste {

bool BancoTeste::disponivel()
{
    // Tests presence only: a variable set to an empty value counts as available.
    return qEnvironmentVariableIsSet("DESOSSA_TEST_HOST");
}

ConfiguracaoConexao BancoTeste::configuracao(const QString& banco)
{
    ConfiguracaoConexao c;
    c.servidor = qEnvironmentVariable("DESOSSA_TEST_HOST");
    c.usuario = qEnvironmentVariable("DESOSSA_TEST_USER", u"desossa_admin"_s);
    c.arquivoSenha = qEnvironmentVariable("DESOSSA_TEST_PASSWORD_FILE");
    c.nomeBanco = banco;
    return c;
}

QSqlDatabase BancoTeste::abrir(const QString& banco, const QString& conexao)
{
    return configuracao(banco).abrir(conexao);
}

// Builds a name such as t_4711_52903 from prefix, process id and a random number below 1000000, so
// parallel runs rarely collide. The caller must drop the database with apagarBanco.
QString BancoTeste::criarBanco(const QString& prefixo)
{
    const QString nome = u"%1_%2_%3"_s.arg(prefixo.toLower())
                             .arg(QCoreApplication::applicationPid())
                             .arg(QRandomGenerator::global()->bounded(1000000));
    {
        // The block destroys the query and the handle before removeDatabase, which Qt requires.
        // The session is on "postgres" because a template cannot be copied while other sessions
        // are connected to it.
        QSqlDatabase adm = abrir(u"postgres"_s, u"teste_adm"_s);
        QSqlQuery q(adm);
        const QString modelo = qEnvironmentVariable("DESOSSA_TEST_TEMPLATE", u"desossa_modelo"_s);
        if (!q.exec(u"CREATE DATABASE \"%1\" TEMPLATE \"%2\""_s.arg(nome, modelo)))
            throw Erro(q.lastError().text());
        // Database-level settings do not travel with a template.
        q.exec(u"ALTER DATABASE \"%1\" SET search_path = oracle, pg_catalog, public"_s.arg(nome));
        // Such settings reach only sessions opened later, so they are made before the suite
        // connects. With DMY, 03/04/2024 is read as 3 April.
        q.exec(u"ALTER DATABASE \"%1\" SET datestyle = 'ISO, DMY'"_s.arg(nome));
        adm.close();
    }
    QSqlDatabase::removeDatabase(u"teste_adm"_s);
    return nome;
}

void BancoTeste::apagarBanco(const QString& nome)
{
    {
        QSqlDatabase adm = abrir(u"postgres"_s, u"teste_adm"_s);
        QSqlQuery q(adm);
        // FORCE ends sessions still open on the database, which would otherwise block the drop.
        q.exec(u"DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)"_s.arg(nome));
        adm.close();
    }
    QSqlDatabase::removeDatabase(u"teste_adm"_s);
}

// One handle per process, created on first use and shared by the suites, which replace it in turn.
QSqlDatabase& TesteComBanco::db()
{
    static QSqlDatabase d;
    return d;
}

QString& TesteComBanco::nomeBanco()
{
    static QString n;
    return n;
}

void TesteComBanco::SetUpTestSuite()
{
    if (!BancoTeste::disponivel())
        return;
    nomeBanco() = BancoTeste::criarBanco(u"t"_s);
    db() = BancoTeste::abrir(nomeBanco(), u"teste"_s);
    // The lambda calls db() at each request, so it hands out the current handle and not a copy
    // taken here.
    BaseDados::registrar(BaseDados::Principal, [] { return db(); });
}

void TesteComBanco::TearDownTestSuite()
{
    // Nothing was created, so there is nothing to release.
    if (nomeBanco().isEmpty())
        return;
    BaseDados::remover(BaseDados::Principal);
    db().close();
    // Drops the last handle held here, so that the loop below can remove its connection. The loop
    // also covers the sessions opened by outraSessao.
    db() = QSqlDatabase();
    for (const QString& c : QSqlDatabase::connectionNames())
        QSqlDatabase::removeDatabase(c);
    BancoTeste::apagarBanco(nomeBanco());
    // Empty again, so a later suite does not mistake the dropped database for its own.
    nomeBanco().clear();
}

void TesteComBanco::SetUp()
{
    // A fatal failure in SetUp keeps the test body from running, so a missing server shows as a
    // failed test and not as a skipped one.
    ASSERT_TRUE(BancoTeste::disponivel())
        << "DESOSSA_TEST_HOST is not set: database tests run through ./desossa test";
    ASSERT_TRUE(db().isOpen());
    // A test may have replaced "Data_Base" (a data module registers its own).
    BaseDados::registrar(BaseDados::Principal, [] { return db(); });
}

// A session apart from db(), with its own transactions and locks. Asking again for the same name
// returns the connection already registered.
QSqlDatabase TesteComBanco::outraSessao(const QString& conexao)
{
    if (QSqlDatabase::contains(conexao))
        return QSqlDatabase::database(conexao);
    return BancoTeste::abrir(nomeBanco(), conexao);
}

// First column of the first row. A failed statement and an empty result both give an invalid
// QVariant, but only the former fails the test.
QVariant TesteComBanco::valor(const QString& sql, const QSqlDatabase& conexao)
{
    QSqlQuery q(conexao);
    if (!q.exec(sql)) {
        ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
        return QVariant();
    }
    return q.next() ? q.value(0) : QVariant();
}

void TesteComBanco::executar(const QString& sql, const QSqlDatabase& conexao)
{
    QSqlQuery q(conexao);
    // The failure is not fatal: the test goes on with its next statement.
    if (!q.exec(sql))
        ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
}

void TesteComBanco::definirSenhaPapel(const QString& senha)
{
    // The SQL carries the salt, the iteration count and the stored key, with the bytes in
    // hexadecimal, and not the password itself.
    const SenhaPapel::Verificador v = SenhaPapel::gerar(senha);
    executar(u"select korva.definir_senha_papel('KORVA_USER', '%1', %2, '%3')"_s.arg(
        QString::fromLatin1(v.sal.toHex()), QString::number(v.iteracoes),
        QString::fromLatin1(v.chaveGuardada.toHex())));
}

QString TesteComBanco::gravarArquivoPrivado(const QString& pasta, const QString& nome, const QByteArray& texto)
{
    QFile f(QDir(pasta).filePath(nome));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        ADD_FAILURE() << "cannot write " << f.fileName().toStdString();
    f.write(texto);
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return f.fileName();
}

} // namespace desossa::teste

void desossa::teste::TesteComBanco::operadorDaDesossa(int codigo, const QString& usuario)
{
    // Inserted into the SQL as an expression: current_user stays unquoted so that the server
    // evaluates it, while a given name becomes a quoted literal.
    const QString quem = usuario.isEmpty() ? u"current_user"_s : u"'%1'"_s.arg(usuario);
    executar(u"INSERT INTO korva_pcp.usuario_linha_producao (id_linha_producao, usuario) "
             u"SELECT l, %1 FROM unnest(ARRAY[1, 2]) l"_s.arg(quem));
    executar(u"INSERT INTO korva_rh.funcionario (codigo_funcionario, nome, username, "
             u"permitir_pesagem_desossa_aut, permite_pesagem_desossa_manual, "
             u"pesagem_desossa_manual, pesagem_desossa_leitor) "
             u"VALUES (%1, 'TESTE', %2, 1, 1, 1, 1)"_s.arg(codigo).arg(quem));
}
