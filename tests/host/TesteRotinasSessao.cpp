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

class RotinasSessao : public TesteComBanco
{
};

TEST_F(RotinasSessao, PerguntasSimplesAoBanco)
{
    EXPECT_EQ(UsuarioBanco(), qEnvironmentVariable("DESOSSA_TEST_USER", u"desossa_admin"_s));
    SetEmpresa(1);
    EXPECT_EQ(EmpresaAtual(), QVariant(1));
    EXPECT_EQ(NomeEmpresa(1), valor(u"select upper(razao_social) from korva_fis.empresa where codigo_empresa = 1"_s).toString());
    EXPECT_EQ(NomeEmpresa(987654), QString());
    const QDateTime servidor = DataHoraServidor();
    EXPECT_LE(qAbs(servidor.secsTo(QDateTime::currentDateTime())), 5);
    EXPECT_EQ(LerConfiguracao("VERSAO_CONTROLE_ESTOQUE"), valor(u"select versao_controle_estoque from korva.config_korva"_s));
    EXPECT_EQ(LerConfiguracao("nvl(utiliza_rendimento,0)").toInt(), 0);
}

TEST_F(RotinasSessao, NomeEmpresaSemCodigoNaoTocaOBanco)
{
    // With no "Data_Base" at all, codes ≤ 0 still answer.
    BaseDados::remover(BaseDados::Principal);
    EXPECT_EQ(NomeEmpresa(0), u"<Todas>"_s);
    EXPECT_EQ(NomeEmpresa(-3), u"<Todas>"_s);
    EXPECT_THROW(NomeEmpresa(1), Erro);
    BaseDados::registrar(BaseDados::Principal, [] { return db(); });
}

TEST_F(RotinasSessao, BuscaValorComESemCondicao)
{
    const QVariant empresa = BuscaValor("KORVA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", 1);
    EXPECT_FALSE(empresa.isNull());
    EXPECT_TRUE(BuscaValor("KORVA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", 1, "1 = 0").isNull());
    EXPECT_TRUE(BuscaValor("KORVA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", 424242).isNull());
    // The key value is bound: text that looks like SQL finds nothing and changes nothing.
    EXPECT_TRUE(BuscaValor("KORVA_PCP.PARAMETRO_BALANCA", "ID_PARAMETRO_BALANCA", "upper(ESTACAO)",
                           u"X' OR '1'='1"_s).isNull());
}

TEST_F(RotinasSessao, ProximoValorSequencia)
{
    const double a = ProximoValorSequencia(u"  KORVA_PCP.SQ_NUMERO_CAIXA  "_s);
    const double b = ProximoValorSequencia(u"korva_pcp.sq_numero_caixa"_s);
    EXPECT_EQ(b, a + 1);
    try {
        ProximoValorSequencia(u"  KORVA_PCP.SQ_NAO_EXISTE "_s);
        FAIL() << "no error";
    } catch (const Erro& e) {
        EXPECT_EQ(e.mensagem(), u"Sequence KORVA_PCP.SQ_NAO_EXISTE não existe!"_s);
    }
    // A name that is not a relation name is just a missing sequence.
    EXPECT_THROW(ProximoValorSequencia(u"x; drop table korva.config_korva"_s), Erro);
    EXPECT_FALSE(valor(u"select count(*) from korva.config_korva"_s).isNull());
}

TEST_F(RotinasSessao, ClausulaInPorTipoDeValor)
{
    ExcluirClausulaIn(33);
    InserirClausulaIn(33, 15);
    InserirClausulaIn(33, 2.5);
    InserirClausulaIn(33, QDate(2026, 3, 7));
    InserirClausulaIn(33, u"CX0001"_s);
    EXPECT_THROW(InserirClausulaIn(33, true), Erro);
    EXPECT_THROW(InserirClausulaIn(33, QVariant()), Erro);
    EXPECT_EQ(valor(u"select count(*) from korva.clausula_in where chave = 33"_s).toInt(), 4);
    EXPECT_EQ(valor(u"select string_agg(numero::text, ',' order by numero) from korva.clausula_in where chave = 33"_s).toString(),
              u"2.5,15"_s);
    EXPECT_EQ(valor(u"select data from korva.clausula_in where chave = 33 and data is not null"_s).toDate(),
              QDate(2026, 3, 7));
    EXPECT_EQ(valor(u"select caracter from korva.clausula_in where chave = 33 and caracter is not null"_s).toString(),
              u"CX0001"_s);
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
    EXPECT_EQ(valor(u"select count(*) from korva.clausula_in where chave = 99"_s).toInt(), 1);
    EXPECT_EQ(valor(u"select count(*) from korva.clausula_in where chave = 99"_s, outra).toInt(), 1);
    ExcluirClausulaIn(99);
}

TEST_F(RotinasSessao, SubstituirNoSQL)
{
    Consulta q;
    q.setSql(u"select numero from korva.clausula_in"_s);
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
    EXPECT_EQ(valor(u"select string_agg(numero::text, ',' order by numero) from korva.clausula_in where chave = 7"_s).toString(),
              u"1,3"_s);
    {
        Transacao t;
        InserirClausulaIn(7, 4);
    } // never confirmed
    EXPECT_EQ(valor(u"select count(*) from korva.clausula_in where chave = 7"_s).toInt(), 2);
    ExcluirClausulaIn(7);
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
        EXPECT_EQ(e.sql(), u"select 1/0 from dual"_s);
    }
}
