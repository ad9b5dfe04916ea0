#pragma once

#include "ConfiguracaoConexao.h"
#include "ImpressaoQt.h"

#include <QSqlDatabase>
#include <QString>
#include <gtest/gtest.h>

namespace desossa::teste {

// The throwaway cluster of ./desossa test, described by DESOSSA_TEST_HOST,
// DESOSSA_TEST_USER, DESOSSA_TEST_PASSWORD_FILE and DESOSSA_TEST_TEMPLATE
// (a database with every migration and the demo data).
class BancoTeste
{
public:
    // Whether the test command set the cluster up.
    static bool disponivel();
    static ConfiguracaoConexao configuracao(const QString& banco);

    // Creates a database copied from the template and returns its name.
    static QString criarBanco(const QString& prefixo);
    static void apagarBanco(const QString& nome);
    // A connection to a test database under the given Qt connection name.
    static QSqlDatabase abrir(const QString& banco, const QString& conexao);
};

// Base of the suites that need the database: one fresh copy of the template
// per suite, whose connection is "Data_Base" for the routines. A missing
// cluster fails the suite; it never skips.
class TesteComBanco : public ::testing::Test
{
public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

protected:
    void SetUp() override;
    static QSqlDatabase& db();
    static QString& nomeBanco();
    // A second session on the same database (another terminal).
    static QSqlDatabase outraSessao(const QString& conexao);
    // Runs a statement on the suite's connection and returns the first column
    // of the first row (null when none); fails the test on error.
    static QVariant valor(const QString& sql, const QSqlDatabase& conexao = db());
    static void executar(const QString& sql, const QSqlDatabase& conexao = db());
    // The deboning operator of the station tests: `usuario` (the session's
    // user when empty) works on lines 1 and 2 and is the employee `codigo`,
    // allowed to weigh in every entry form.
    static void operadorDaDesossa(int codigo = 90, const QString& usuario = {});
    // Sets the application role's password on the suite's database as
    // desossa-admin does (salt, iterations and stored key only).
    static void definirSenhaPapel(const QString& senha);
    // Writes a file that only its owner may read (password and settings
    // files) into `pasta` and returns its path.
    static QString gravarArquivoPrivado(const QString& pasta, const QString& nome, const QByteArray& texto);
};

} // namespace desossa::teste
