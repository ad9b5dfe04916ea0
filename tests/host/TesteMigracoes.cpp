// Migrations: applied once, a failing file rolled back whole; the schema
// holds every table and column of the inventory.

#include "BancoTeste.h"
#include "Erro.h"
#include "Migrador.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace desossa;
using desossa::teste::TesteComBanco;

// Drives Migrador against the test database, first with the project's own migrations and then with
// small folders that the tests write themselves. Those tests apply the files, provoke a failure or
// a changed file, and look in pg_tables to see what really took effect. The last test compares the
// finished schema with the inventory list.
class Migracoes : public TesteComBanco
{
};

TEST_F(Migracoes, AplicarDeNovoNaoMudaNada)
{
    Migrador m(db());
    // The fixture's database already has its migrations, so nothing may be pending and a further
    // run applies nothing.
    EXPECT_TRUE(m.pendentes(true).isEmpty()) << m.pendentes(true).join(u", "_s).toStdString();
    EXPECT_TRUE(m.aplicar(true).isEmpty());
    // Compares whole lists, so the order of the applied files counts too.
    EXPECT_EQ(m.aplicadas(), m.disponiveis(true));
}

TEST_F(Migracoes, ArquivoComFalhaEDesfeitoInteiro)
{
    QTemporaryDir raiz;
    QDir(raiz.path()).mkpath(u"migrations"_s);
    // ASSERT_TRUE can only be used where the function returns void, so the lambda returns nothing.
    const auto escrever = [&](const QString& nome, const QByteArray& texto) {
        QFile f(raiz.filePath(u"migrations/"_s + nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
    };
    escrever(u"9001_boa.sql"_s, "CREATE TABLE public.mig_teste_a (x int);");
    // The first statement is valid and the second names a table that does not exist. Table
    // mig_teste_b would therefore remain if the file were not undone as a unit.
    escrever(u"9002_ruim.sql"_s, "CREATE TABLE public.mig_teste_b (x int);\nINSERT INTO public.nao_existe VALUES (1);");
    escrever(u"9003_depois.sql"_s, "CREATE TABLE public.mig_teste_c (x int);");

    Migrador m(db(), raiz.path());
    try {
        m.aplicar(false);
        FAIL() << "no error";
    } catch (const Erro& e) {
        // The error must carry both the file's name and the cause reported by the database.
        EXPECT_TRUE(e.mensagem().contains(u"migrations/9002_ruim.sql"_s)) << e.mensagem().toStdString();
        EXPECT_TRUE(e.mensagem().contains(u"nao_existe"_s)) << e.mensagem().toStdString();
    }
    EXPECT_EQ(valor(u"select count(*) from pg_tables where tablename = 'mig_teste_a'"_s).toInt(), 1);
    EXPECT_EQ(valor(u"select count(*) from pg_tables where tablename = 'mig_teste_b'"_s).toInt(), 0)
        << "the failing file is rolled back whole";
    EXPECT_EQ(valor(u"select count(*) from pg_tables where tablename = 'mig_teste_c'"_s).toInt(), 0)
        << "nothing after the failure runs";
    // The first file stays applied. The failed one remains pending together with the one behind
    // it, so a later run would start again at 9002.
    EXPECT_EQ(m.pendentes(false), (QStringList{u"migrations/9002_ruim.sql"_s, u"migrations/9003_depois.sql"_s}));
}

TEST_F(Migracoes, ArquivoAplicadoAlteradoImpedeQualquerAplicacao)
{
    QTemporaryDir raiz;
    QDir(raiz.path()).mkpath(u"migrations"_s);
    const auto escrever = [&](const QString& nome, const QByteArray& texto) {
        // Truncate matters because 9102_b.sql is written three times, and the last text is shorter
        // than the one before.
        QFile f(raiz.filePath(u"migrations/"_s + nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texto);
    };
    escrever(u"9101_a.sql"_s, "CREATE TABLE public.mig_soma_a (x int);");
    escrever(u"9102_b.sql"_s, "CREATE TABLE public.mig_soma_b (x int);");
    Migrador m(db(), raiz.path());
    // Everything below needs both files recorded as applied, so the test stops here if they are
    // not.
    ASSERT_EQ(m.aplicar(false).size(), 2);

    // One byte more in an applied file, and a new file waiting behind it.
    escrever(u"9102_b.sql"_s, "CREATE TABLE public.mig_soma_b (x int); ");
    escrever(u"9103_c.sql"_s, "CREATE TABLE public.mig_soma_c (x int);");
    try {
        m.aplicar(false);
        FAIL() << "no error";
    } catch (const Erro& e) {
        EXPECT_TRUE(
            e.mensagem().startsWith(u"A migração migrations/9102_b.sql já aplicada foi alterada"_s))
            << e.mensagem().toStdString();
        // Only the changed file may be blamed; 9101 is untouched.
        EXPECT_FALSE(e.mensagem().contains(u"9101_a"_s)) << e.mensagem().toStdString();
    }
    EXPECT_EQ(valor(u"select count(*) from pg_tables where tablename = 'mig_soma_c'"_s).toInt(), 0)
        << "nothing is applied after a changed file is found";
    // A changed file still counts as applied, so only the new one is listed as pending.
    EXPECT_EQ(m.pendentes(false), QStringList{u"migrations/9103_c.sql"_s});

    // Back as it was applied: the pending file runs.
    escrever(u"9102_b.sql"_s, "CREATE TABLE public.mig_soma_b (x int);");
    // With the original bytes back, the check passes again and only 9103 runs; 9102 is not
    // repeated.
    EXPECT_EQ(m.aplicar(false), QStringList{u"migrations/9103_c.sql"_s});
}

TEST_F(Migracoes, EsquemaTemTodoOInventario)
{
    QFile f(QStringLiteral(DESOSSA_FONTES "/db/inventario.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << "db/inventario.txt";
    QSet<QString> existentes;
    QSqlQuery q(db());
    // Tables come as schema.table and columns as schema.table.column in one set, so a single
    // lookup serves both kinds of inventory line.
    ASSERT_TRUE(q.exec(u"select table_schema || '.' || table_name from information_schema.tables "
                       "union all select table_schema || '.' || table_name || '.' || column_name "
                       "from information_schema.columns"_s));
    while (q.next())
        existentes.insert(q.value(0).toString().toLower());
    QStringList faltando;
    while (!f.atEnd()) {
        const QString item = QString::fromUtf8(f.readLine()).trimmed().toLower();
        // Blank lines and lines starting with # are skipped. Both sides are in lower case, so the
        // spelling in the inventory does not matter.
        if (!item.isEmpty() && !item.startsWith(u'#') && !existentes.contains(item))
            faltando << item;
    }
    // Missing items are collected first, so one failure lists them all.
    EXPECT_TRUE(faltando.isEmpty()) << faltando.join(u"\n"_s).toStdString();
}
