// DBSync's adoption of the host session: hand-over rows, parameters, language.

#include "BancoTeste.h"
#include "BaseDados.h"
#include "Consulta.h"
#include "Erro.h"
#include "TDataModule_Library.h"
#include "TF_Erro.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace desossa;
using desossa::teste::TesteComBanco;

// Each test hands a database session to a TDataModule_Library through sincronizar() and checks
// which parameters, language and leftover rows result. The hand-over travels through
// korva.korva_session: entregar() writes the rows on the fixture's db() session, and sincronizar()
// on that session reads the marked ones and deletes them. The last test takes the other route,
// where the first statement makes the data module connect by itself from environment settings.
class DataModule : public TesteComBanco
{
protected:
    // The second tuple element becomes n_value, which decides the parameter's position, and the
    // third becomes c_value. Values are bound, so a null QVariant is stored as SQL null and not as
    // text.
    void entregar(const QList<std::tuple<QString, int, QVariant>>& linhas)
    {
        for (const auto& [nome, ordem, v] : linhas) {
            QSqlQuery q(db());
            q.prepare(u"insert into korva.korva_session (name, n_value, c_value) values (?, ?, ?)"_s);
            q.addBindValue(nome);
            q.addBindValue(ordem);
            q.addBindValue(v);
            ASSERT_TRUE(q.exec());
        }
    }
};

TEST_F(DataModule, ParametrosDoHostSaoConsumidos)
{
    TDataModule_Library dm;
    EXPECT_TRUE(dm.parametros().contains(u"DEFAULT COMPANY=1"_s));
    // The list comparison below is exact, so rows already in the session have to go before the
    // five known ones are written.
    executar(u"delete from korva.korva_session"_s);
    // Inserted in the order 3, 2, 1, 4, while the expected list runs 1, 2, 3, 4. That shows the
    // order comes from n_value and not from insertion. The fifth row has no marker and must stay
    // out of the list.
    entregar({{u"*BDE*LANGUAGE"_s, 3, u"3"_s},
              {u"*BDE*USER *BDE*NAME"_s, 2, u"operador"_s}, // the marker twice: both go
              {u"*BDE*SERVER NAME"_s, 1, u"db:5432/korva"_s},
              {u"*BDE*SQLQRYMODE"_s, 4, QVariant()},       // null value: empty text
              {u"OUTRO PARAMETRO"_s, 5, u"fica"_s}});

    dm.sincronizar(db());

    EXPECT_EQ(dm.parametros(), (QStringList{u"SERVER NAME=db:5432/korva"_s, u"USER NAME=operador"_s,
                                            u"LANGUAGE=3"_s, u"SQLQRYMODE="_s}));
    // An unknown name yields empty text. The comparison does not tell a null QString from an empty
    // one.
    EXPECT_EQ(dm.parametro(u"DEFAULT COMPANY"_s), QString()) << "the built-in list is gone";
    EXPECT_EQ(dm.siLangDispatcher_Main()->ativo(), 3);
    EXPECT_EQ(valor(u"select count(*) from korva.korva_session where name like '*BDE*%'"_s).toInt(), 0);
    EXPECT_EQ(valor(u"select c_value from korva.korva_session where name = 'OUTRO PARAMETRO'"_s).toString(),
              u"fica"_s);
    EXPECT_TRUE(dm.adotada());
    EXPECT_EQ(dm.Database1().connectionName(), db().connectionName()) << "the host's own session";

    // A second DBSync without new rows: empty parameters, Portuguese.
    dm.sincronizar(db());
    // The first call deleted the marked rows, so this one finds none. It replaces the four old
    // parameters with an empty list, and the language drops from 3 back to 1.
    EXPECT_TRUE(dm.parametros().isEmpty());
    EXPECT_EQ(dm.siLangDispatcher_Main()->ativo(), 1);
    executar(u"delete from korva.korva_session"_s);
}

TEST_F(DataModule, IdiomaInvalidoEPortugues)
{
    TDataModule_Library dm;
    // Three kinds of unusable value: not a number, empty, and a number that is no known language.
    // Each round starts without an old language row, because the sincronizar() of the round before
    // consumed it.
    for (const QString& v : {u"inglês"_s, u""_s, u"9"_s}) {
        entregar({{u"*BDE*LANGUAGE"_s, 1, v}});
        dm.sincronizar(db());
        EXPECT_EQ(dm.siLangDispatcher_Main()->ativo(), 1) << v.toStdString();
    }
}

TEST_F(DataModule, IdiomaTrocaOsTextosDasTelasAbertas)
{
    TDataModule_Library dm;
    // Created before the language changes, so the new title below can only come from the switch
    // reaching a screen that already exists.
    TF_Erro erro; // an open screen
    EXPECT_EQ(erro.windowTitle(), u"Mensagem"_s);
    entregar({{u"*BDE*LANGUAGE"_s, 1, u"3"_s}});
    dm.sincronizar(db());
    EXPECT_EQ(erro.windowTitle(), u"Message"_s);
    TF_Erro nova; // created later: starts in English
    EXPECT_EQ(nova.windowTitle(), u"Message"_s);
    entregar({{u"*BDE*LANGUAGE"_s, 1, u"2"_s}});
    dm.sincronizar(db());
    EXPECT_EQ(erro.windowTitle(), u"Mensaje"_s);
    // No row was handed over since the last call, so the language returns to Portuguese and the
    // existing screen follows.
    dm.sincronizar(db());
    EXPECT_EQ(erro.windowTitle(), u"Mensagem"_s);
}

TEST_F(DataModule, SessaoDeCadaTerminalSoVeSuasLinhas)
{
    // Hand-over rows of another terminal's session are neither read nor deleted.
    QSqlDatabase outra = outraSessao(u"terminal2"_s);
    // The row asks for language 2. If it leaked into the first session, the active language below
    // would be 2 and not 1.
    executar(u"insert into korva.korva_session (name, n_value, c_value) values ('*BDE*LANGUAGE', 1, '2')"_s, outra);
    TDataModule_Library dm;
    dm.sincronizar(db());
    EXPECT_EQ(dm.siLangDispatcher_Main()->ativo(), 1);
    // Counted through the second session, since the first one does not see this row.
    EXPECT_EQ(valor(u"select count(*) from korva.korva_session"_s, outra).toInt(), 1);
}

TEST_F(DataModule, FalhaAoLerParametrosChegaAoChamador)
{
    TDataModule_Library dm;
    // Registered but never opened, so the first read on it fails.
    QSqlDatabase fechada = QSqlDatabase::addDatabase(u"QPSQL"_s, u"nunca_aberta"_s);
    EXPECT_ANY_THROW(dm.sincronizar(fechada));
    // Drops this handle first, because Qt expects no QSqlDatabase copy to be in use when
    // removeDatabase() is called.
    fechada = QSqlDatabase();
    QSqlDatabase::removeDatabase(u"nunca_aberta"_s);
}

TEST_F(DataModule, ConexaoPropriaAntesDoDBSync)
{
    // A statement before DBSync makes Database1 connect by itself from the
    // deployment settings, prove the role's password and set the company.
    executar(u"DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'teste_login') THEN "
             "CREATE ROLE teste_login LOGIN IN ROLE korva_user; END IF; END $$"_s);
    // Set apart from the creation, so that a role left from an earlier run, which the block above
    // skips, gets this password too.
    executar(u"ALTER ROLE teste_login PASSWORD 'SenhaCerta123'"_s);
    definirSenhaPapel(u"PAPEL29CARACTERESABCDEFGH1234"_s);
    QTemporaryDir pasta;
    const auto gravar = [&](const QString& nome, const QByteArray& texto) {
        return gravarArquivoPrivado(pasta.path(), nome, texto);
    };
    gravar(u"senha"_s, "SenhaCerta123\n");
    // The password file is named without a folder; it lies beside the ini file in the temporary
    // folder.
    const QString config = gravar(u"c.ini"_s, u"[banco]\nservidor=%1\nnome=%2\nusuario=teste_login\narquivo_senha=senha\n"_s
                                                  .arg(qEnvironmentVariable("DESOSSA_TEST_HOST"), nomeBanco())
                                                  .toUtf8());
    // Both variables must be in place before the first query opens, because that is when the
    // connection is made.
    qputenv("DESOSSA_CONFIG", config.toUtf8());
    qputenv("DESOSSA_ROLE_PASSWORD_FILE", gravar(u"papel"_s, "PAPEL29CARACTERESABCDEFGH1234\n").toUtf8());
    {
        // Each case has its own scope, so its data module is gone before the next one is built and
        // connects with the changed settings.
        TDataModule_Library dm;
        Consulta q; // on "Data_Base": the data module's own connection
        // current_user would differ from session_user if the connection had switched to another
        // role; both are expected to be the login.
        q.setSql(u"select current_user usuario, session_user login, pkg_korva.get_empresa() empresa from dual"_s);
        q.abrir();
        EXPECT_EQ(q.campo(u"usuario"_s).toString(), u"teste_login"_s) << "USER stays the login's name";
        EXPECT_EQ(q.campo(u"login"_s).toString(), u"teste_login"_s);
        EXPECT_EQ(q.campo(u"empresa"_s).toInt(), 1) << "DEFAULT COMPANY of the built-in list";
    }
    qputenv("DESOSSA_ROLE_PASSWORD_FILE", gravar(u"papel"_s, "SENHAERRADA\n").toUtf8());
    {
        TDataModule_Library dm;
        try {
            Consulta q; // connects here
            q.setSql(u"select 1 from dual"_s);
            q.abrir();
            FAIL() << "wrong role password accepted";
        } catch (const Erro& e) {
            EXPECT_TRUE(e.mensagem().contains(u"Senha inválida para o papel KORVA_USER"_s)) << e.mensagem().toStdString();
            // The message may name the role but must not repeat the password that was tried.
            EXPECT_FALSE(e.mensagem().contains(u"SENHAERRADA"_s));
        }
    }
    // With no file named at all, the error must say that the password is missing, which is a
    // different text from the wrong password above.
    qunsetenv("DESOSSA_ROLE_PASSWORD_FILE");
    {
        TDataModule_Library dm;
        try {
            Consulta q;
            q.setSql(u"select 1 from dual"_s);
            q.abrir();
            FAIL() << "missing role password accepted";
        } catch (const Erro& e) {
            EXPECT_TRUE(e.mensagem().contains(u"A senha do papel KORVA_USER não foi informada"_s))
                << e.mensagem().toStdString();
        }
    }
    // The environment belongs to the whole process, so tests that run later would inherit these
    // settings.
    qunsetenv("DESOSSA_CONFIG");
    qunsetenv("DESOSSA_ROLE_PASSWORD_FILE");
}
