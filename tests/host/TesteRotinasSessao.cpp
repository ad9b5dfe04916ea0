// Session utility routines against the real database.

#include "BancoTeste.h"
#include "BaseDados.h"
#include "Consulta.h"
#include "Erro.h"
#include "RotinasSessao.h"
#include "Texto.h"
#include "Transacao.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace desossa;
using desossa::teste::TesteComBanco;

// Checks the session routines, the query wrapper and the transaction guard by running them on a
// real PostgreSQL database and reading the effects back. Routines that take no connection use the
// session registered under BaseDados::Principal. The fixture's valor reads through that same
// session, so it sees the rows of korva.clausula_in, which are private to a session. Tests that
// insert into that table keep to a key of their own and clear it before and after, because the
// rows would otherwise be counted by a later run on the session.
class RotinasSessao : public TesteComBanco
{
};

TEST_F(RotinasSessao, PerguntasSimplesAoBanco)
{
    EXPECT_EQ(UsuarioBanco(), qEnvironmentVariable("DESOSSA_TEST_USER", u"desossa_admin"_s));
    SetEmpresa(1);
    EXPECT_EQ(EmpresaAtual(), QVariant(1));
    EXPECT_EQ(NomeEmpresa(1), valor(u"select upper(razao_social) from korva_fis.empresa where codigo_empresa = 1"_s).toString());
    // An unknown company code gives an empty name, not an error.
    EXPECT_EQ(NomeEmpresa(987654), QString());
    const QDateTime servidor = DataHoraServidor();
    // The absolute difference accepts a server clock up to five seconds ahead or behind.
    EXPECT_LE(qAbs(servidor.secsTo(QDateTime::currentDateTime())), 5);
    EXPECT_EQ(LerConfiguracao("VERSAO_CONTROLE_ESTOQUE"), valor(u"select versao_controle_estoque from korva.config_korva"_s));
    // The argument can be a whole SQL expression over the configuration row, not just a column
    // name.
    EXPECT_EQ(LerConfiguracao("nvl(utiliza_rendimento,0)").toInt(), 0);
}

TEST_F(RotinasSessao, NomeEmpresaSemCodigoNaoTocaOBanco)
{
    // With no "Data_Base" at all, codes ≤ 0 still answer.
    BaseDados::remover(BaseDados::Principal);
    EXPECT_EQ(NomeEmpresa(0), u"<Todas>"_s);
    EXPECT_EQ(NomeEmpresa(-3), u"<Todas>"_s);
    // A positive code needs the query, so the missing entry surfaces as Erro. This also proves
    // that the two answers above came without a database.
    EXPECT_THROW(NomeEmpresa(1), Erro);
    // Puts the entry back for whatever runs next. The checks above are EXPECT, so a failed
    // comparison still reaches this line.
    BaseDados::registrar(BaseDados::Principal, [] { return db(); });
}

TEST_F(RotinasSessao, BuscaValorComESemCondicao)
{
    const QVariant empresa = BuscaValor("KORVA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", 1);
    EXPECT_FALSE(empresa.isNull());
    // The last argument is raw SQL that narrows the key condition: company 1 was found just above,
    // yet "1 = 0" leaves no row.
    EXPECT_TRUE(BuscaValor("KORVA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", 1, "1 = 0").isNull());
    // No matching row gives a null value instead of an exception.
    EXPECT_TRUE(BuscaValor("KORVA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", 424242).isNull());
    // The key value is bound: text that looks like SQL finds nothing and changes nothing.
    EXPECT_TRUE(BuscaValor("KORVA_PCP.PARAMETRO_BALANCA", "ID_PARAMETRO_BALANCA", "upper(ESTACAO)",
                           u"X' OR '1'='1"_s).isNull());
}

TEST_F(RotinasSessao, ProximoValorSequencia)
{
    // Padding and letter case do not matter: both spellings advance the same sequence, so the
    // second value is the first plus one.
    const double a = ProximoValorSequencia(u"  KORVA_PCP.SQ_NUMERO_CAIXA  "_s);
    const double b = ProximoValorSequencia(u"korva_pcp.sq_numero_caixa"_s);
    EXPECT_EQ(b, a + 1);
    try {
        ProximoValorSequencia(u"  KORVA_PCP.SQ_NAO_EXISTE "_s);
        FAIL() << "no error";
    } catch (const Erro& e) {
        // The message shows the name without the spaces it was passed with.
        EXPECT_EQ(e.mensagem(), u"Sequence KORVA_PCP.SQ_NAO_EXISTE não existe!"_s);
    }
    // A name that is not a relation name is just a missing sequence.
    EXPECT_THROW(ProximoValorSequencia(u"x; drop table korva.config_korva"_s), Erro);
    // The table can still be counted, so the "drop table" inside the name was never executed.
    EXPECT_FALSE(valor(u"select count(*) from korva.config_korva"_s).isNull());
}

// The type of the value picks the column: numbers go to numero, dates to data, text to caracter.
// Booleans and nulls are refused.
TEST_F(RotinasSessao, ClausulaInPorTipoDeValor)
{
    ExcluirClausulaIn(33);
    InserirClausulaIn(33, 15);
    InserirClausulaIn(33, 2.5);
    InserirClausulaIn(33, QDate(2026, 3, 7));
    InserirClausulaIn(33, u"CX0001"_s);
    EXPECT_THROW(InserirClausulaIn(33, true), Erro);
    EXPECT_THROW(InserirClausulaIn(33, QVariant()), Erro);
    // Four rows for six calls: the two refused values left nothing behind.
    EXPECT_EQ(valor(u"select count(*) from korva.clausula_in where chave = 33"_s).toInt(), 4);
    // Ordering by the numeric column puts 2.5 before 15; ordered as text, "15" would come first.
    EXPECT_EQ(valor(u"select string_agg(numero::text, ',' order by numero) from korva.clausula_in where chave = 33"_s).toString(),
              u"2.5,15"_s);
    EXPECT_EQ(valor(u"select data from korva.clausula_in where chave = 33 and data is not null"_s).toDate(),
              QDate(2026, 3, 7));
    EXPECT_EQ(valor(u"select caracter from korva.clausula_in where chave = 33 and caracter is not null"_s).toString(),
              u"CX0001"_s);
    // EXPECT_THROW above proves that the call throws but cannot look at the message, so the call
    // is repeated here to read it.
    try {
        InserirClausulaIn(33, true);
    } catch (const Erro& e) {
        EXPECT_EQ(e.mensagem(), u"Tipo de dado inválido!"_s);
    }
    ExcluirClausulaIn(33);
    EXPECT_EQ(valor(u"select count(*) from korva.clausula_in where chave = 33"_s).toInt(), 0);
}

TEST_F(RotinasSessao, ClausulaInDeCadaSessao)
{
    // Two terminals using the same key never see each other's values.
    ExcluirClausulaIn(99);
    InserirClausulaIn(99, 1);
    QSqlDatabase outra = outraSessao(u"outro_terminal"_s);
    executar(u"insert into korva.clausula_in (chave, numero) values (99, 2)"_s, outra);
    // Two rows with key 99 exist at this point, one per session, and each session counts only its
    // own.
    EXPECT_EQ(valor(u"select count(*) from korva.clausula_in where chave = 99"_s).toInt(), 1);
    EXPECT_EQ(valor(u"select count(*) from korva.clausula_in where chave = 99"_s, outra).toInt(), 1);
    ExcluirClausulaIn(99);
}

TEST_F(RotinasSessao, SubstituirNoSQL)
{
    Consulta q;
    q.setSql(u"select numero from korva.clausula_in"_s);
    // The marker is itself an SQL comment, so the statement stays valid even when nothing is
    // substituted. The added line is joined with a newline, as the expected text shows.
    q.adicionarLinha(u"where 1 = 1 /* ClausulaIN */"_s);
    SubstituirNoSQL(q, u"/* ClausulaIN */"_s, u"and chave = 1"_s);
    EXPECT_EQ(q.sql(), u"select numero from korva.clausula_in\nwhere 1 = 1 and chave = 1"_s);
    q.abrir();
    EXPECT_TRUE(q.eof());
}

TEST_F(RotinasSessao, RegistrarUsoLayout)
{
    const QVariant id = valor(u"select min(id_layout_exp) from korva_ven.layout_exp"_s);
    ASSERT_FALSE(id.isNull());
    EXPECT_NO_THROW(RegistrarUsoLayout(u"data_base"_s, id.toDouble()));
    EXPECT_THROW(RegistrarUsoLayout(u"banco_que_nao_existe"_s, id.toDouble()), Erro);
}

TEST_F(RotinasSessao, TransacaoDesfazQuandoNaoConfirmada)
{
    ExcluirClausulaIn(7);
    {
        Transacao t;
        InserirClausulaIn(7, 1);
        {
            Transacao interna; // a savepoint
            InserirClausulaIn(7, 2);
        } // rolled back alone
        // A failing statement undoes only itself; the transaction goes on.
        EXPECT_THROW(ProximoValorSequencia(u"nao.existe"_s), Erro);
        InserirClausulaIn(7, 3);
        t.confirmar();
    }
    // 1 and 3 were confirmed with the outer transaction; 2 went with the savepoint that was never
    // confirmed.
    EXPECT_EQ(valor(u"select string_agg(numero::text, ',' order by numero) from korva.clausula_in where chave = 7"_s).toString(),
              u"1,3"_s);
    {
        Transacao t;
        InserirClausulaIn(7, 4);
    } // never confirmed
    EXPECT_EQ(valor(u"select count(*) from korva.clausula_in where chave = 7"_s).toInt(), 2);
    ExcluirClausulaIn(7);
}

TEST_F(RotinasSessao, TransacaoTudoOuNadaNuncaConfirmaDepoisDeUmaFalha)
{
    ExcluirClausulaIn(8);
    // Reads the kept numbers in order as one string, so a missing or extra row shows up at once.
    const auto lista = [] {
        return valor(u"select string_agg(numero::text, ',' order by numero) from korva.clausula_in where chave = 8"_s)
            .toString();
    };
    {
        Transacao t(BaseDados::obter(), Transacao::Instrucoes::TudoOuNada);
        InserirClausulaIn(8, 1);
        {
            // A routine's own transaction inside keeps its savepoints: its
            // failed statement undoes only itself.
            Transacao interna;
            EXPECT_THROW(ProximoValorSequencia(u"nao.existe"_s), Erro);
            InserirClausulaIn(8, 2);
            // Without this the inner level would be rolled back at the end of its block and 2
            // would be lost.
            interna.confirmar();
        }
        InserirClausulaIn(8, 3);
        t.confirmar();
    }
    EXPECT_EQ(lista(), u"1,2,3"_s);

    // A statement of the TudoOuNada level fails and its caller goes on (this
    // routine turns every failure into "não existe"): the commit is refused
    // with the server's text, and nothing of the transaction is kept.
    {
        Transacao t(BaseDados::obter(), Transacao::Instrucoes::TudoOuNada);
        InserirClausulaIn(8, 4);
        EXPECT_THROW(ProximoValorSequencia(u"nao.existe"_s), Erro);
        try {
            // PostgreSQL answers COMMIT in a failed transaction with a rollback and no error, so
            // confirmar has to raise the failure itself or the caller would believe that 4 was
            // saved.
            t.confirmar();
            FAIL() << "confirmed after a failed statement";
        } catch (const ErroBanco& e) {
            EXPECT_TRUE(e.mensagem().contains(u"nao"_s)) << e.mensagem().toStdString();
            // The statement reported is the sequence query that failed first, not the COMMIT.
            EXPECT_TRUE(e.sql().contains(u"nextval"_s)) << e.sql().toStdString();
        }
    }
    EXPECT_EQ(lista(), u"1,2,3"_s);
    // Nothing is left open: the session goes on outside a transaction.
    EXPECT_FALSE(Transacao::ativa(BaseDados::obter()));
    InserirClausulaIn(8, 5);
    EXPECT_EQ(lista(), u"1,2,3,5"_s);
    ExcluirClausulaIn(8);
}

TEST_F(RotinasSessao, InstrucaoComBindsPreparadaUmaVezPorSessao)
{
    // The SQL comment is a marker that lets the test find this statement in
    // pg_prepared_statements, a view that lists the current session's statements only.
    const QString sql = u"select /*teste preparada*/ CAST(:n AS integer) * 2 dobro, :t texto from dual"_s;
    const auto preparadas = [] {
        return valor(u"select count(*) from pg_prepared_statements where statement like '%teste preparada%'"_s)
            .toInt();
    };
    // Round 2 binds a null and the others a text with a quote, so one prepared statement must
    // serve changing values: the doubles are 2, 4 and 6.
    for (int i = 1; i <= 3; ++i) {
        Consulta q;
        q.setSql(sql);
        q.bind(u"n"_s, i);
        q.bind(u"t"_s, i == 2 ? QVariant() : QVariant(u"a'b"_s));
        q.abrir();
        EXPECT_EQ(q.campo(u"dobro"_s).toInt(), 2 * i);
        EXPECT_EQ(q.campo(u"texto"_s).isNull(), i == 2);
        EXPECT_EQ(q.campo(u"texto"_s).toString(), i == 2 ? QString() : u"a'b"_s);
    }
    EXPECT_EQ(preparadas(), 1);
    {
        // The same text open twice at once: two statements, each its rows.
        Consulta a, b;
        a.setSql(sql);
        a.bind(u"n"_s, 5);
        b.setSql(sql);
        b.bind(u"n"_s, 6);
        a.abrir();
        b.abrir();
        EXPECT_EQ(a.campo(0).toInt(), 10);
        EXPECT_EQ(b.campo(0).toInt(), 12);
    }
    // The second statement needed while both queries were open is not kept once they close.
    EXPECT_EQ(preparadas(), 1);
    {
        // One kept inside a transaction that fails and is rolled back still
        // runs afterwards (a prepared statement outlives the transaction).
        Transacao t;
        Consulta q;
        q.setSql(sql);
        q.bind(u"n"_s, 7);
        q.abrir();
        EXPECT_EQ(q.campo(0).toInt(), 14);
    }
    Consulta q;
    q.setSql(sql);
    q.bind(u"n"_s, 8);
    q.abrir();
    EXPECT_EQ(q.campo(0).toInt(), 16);
    EXPECT_EQ(preparadas(), 1);
}

TEST_F(RotinasSessao, RegistrosSaoOsDeCadaLinha)
{
    Consulta q;
    q.setSql(u"select g numero, case when g = 2 then null else 'l' || g end texto from generate_series(1, :n) g order by g"_s);
    q.bind(u"n"_s, 3);
    q.abrir();
    QList<QSqlRecord> esperados;
    for (; !q.eof(); q.proximo())
        esperados << q.registro();
    // Opening again runs the query with the value still bound and starts at the first row.
    q.abrir();
    const QList<QSqlRecord> lidos = q.registros();
    // registros reads through to the end, leaving the query at eof.
    EXPECT_TRUE(q.eof());
    ASSERT_EQ(lidos.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // Each record must hold its own row's values, not those of the row read last.
        EXPECT_EQ(lidos[i], esperados[i]) << i;
        EXPECT_EQ(lidos[i].value(u"numero"_s).toInt(), i + 1);
    }
    EXPECT_TRUE(lidos[1].isNull(u"texto"_s));
    // generate_series(1, 0) yields no rows, which must give an empty list and no error.
    q.bind(u"n"_s, 0);
    q.abrir();
    EXPECT_TRUE(q.registros().isEmpty());
}

TEST_F(RotinasSessao, ErroDoServidorChegaComOTextoDoServidor)
{
    Consulta q;
    q.setSql(u"select 1/0 from dual"_s);
    try {
        q.abrir();
        FAIL();
    } catch (const ErroBanco& e) {
        EXPECT_TRUE(e.mensagem().contains(u"division by zero"_s)) << e.mensagem().toStdString();
        // The error carries the statement exactly as it was set.
        EXPECT_EQ(e.sql(), u"select 1/0 from dual"_s);
    }
}
