/*
 * Supplies the rows behind the production order panel and makes its two writes, without keeping
 * state between calls. A reading routine sets one of the SQL texts, binds its values, opens the
 * query and copies the rows out as QSqlRecord, so the result outlives the query. linhaDoRegistro
 * and ordemDoRegistro then turn such rows into typed structures in which nulls have become zeros
 * or empty texts. The writers, finalizarTabelaPcp and encerrarOrdem, open a Transacao first and
 * call confirmar last, so an early return or an exception leaves nothing committed.
 */
#include "RotinasPainel.h"

#include "BaseDados.h"
#include "Consulta.h"
#include "Erro.h"
#include "Transacao.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

// The inner joins drop a line that has no row for the user, while the left joins keep a line
// without a return movement type or label layout. Version 1 lists the lines whatever their entry
// form; version 2 leaves out those with 'M'; another value lists none. NVL is needed because a
// null entry form compared with 'M' would not be true and the line would vanish.
const QString SqlLinha =
    u"SELECT L.ID_LINHA_PRODUCAO, L.CODIGO_EMPRESA, L.DESCRICAO, L.CODIGO_ALMOXARIFADO_PRODUCAO,\n"
    u"       L.ID_ENDERECO_ALMOXARIFADO, L.FORMA_ENTRADA_PADRAO, L.CODIGO_FABRICA,\n"
    u"       L.UTILIZA_RETORNO_MATERIA_PRIMA, L.TP_MOV_ENTRADA_RETORNO_DES, TM.ESPECIE_RELACIONADA,\n"
    u"       L.POSSUI_ETAPAS_PRODUCAO, L.LOCALIZA_OP_SAID_PROD_CODBARRA, L.ID_LAYOUT_ETQ_ENTRADA_DESOSSA,\n"
    u"       LE.DESCRICAO DESCRICAO_ETIQUETA, LE.ATIVO ETIQUETA_ATIVA, L.GERA_MATERIA_PRIMA_PRODUTO,\n"
    u"       L.EXIBIR_QNTD_PROG_ENT_PROD, L.PERMITIR_SUBST_MP_ENT_PROD, L.TIPO_PROCESSO,\n"
    u"       L.BLOQUEIA_MATERIA_PRIMA_VENCIDA\n"
    u"  FROM KORVA_PCP.LINHA_PRODUCAO L\n"
    u"  JOIN KORVA_FIS.EMPRESA E ON L.CODIGO_EMPRESA = E.CODIGO_EMPRESA\n"
    u"  JOIN KORVA_PCP.USUARIO_LINHA_PRODUCAO U ON U.ID_LINHA_PRODUCAO = L.ID_LINHA_PRODUCAO\n"
    u"  LEFT JOIN KORVA_MAT.TIPO_MOVIMENTACAO TM ON L.TP_MOV_ENTRADA_RETORNO_DES = TM.CODIGO_TIPO_MOVIMENTACAO\n"
    u"  LEFT JOIN KORVA_VEN.LAYOUT_EXP LE ON LE.ID_LAYOUT_EXP = L.ID_LAYOUT_ETQ_ENTRADA_DESOSSA\n"
    u" WHERE KORVA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1\n"
    u"   AND L.TIPO_PROCESSO IN ('D', 'T', 'I', 'M')\n"
    u"   AND U.USUARIO = TRIM(USER)\n"
    u"   AND L.ATIVA = 1\n"
    u"   AND (CAST(:VERSAO_CONTROLE_ESTOQUE AS numeric) = 1\n"
    u"        OR (CAST(:VERSAO_CONTROLE_ESTOQUE AS numeric) = 2 AND NVL(L.FORMA_ENTRADA_PADRAO, 'X') <> 'M'))\n"
    u" ORDER BY L.DESCRICAO"_s;

// linhaPadrao reads just the first row, so the ORDER BY decides the answer: the lowest id. Neither
// ATIVA nor the user's own lines are looked at here, so the id may be absent from what lerLinhas
// returns.
const QString SqlLinhaPadrao =
    u"SELECT l.id_linha_producao\n"
    u"  FROM korva_pcp.linha_producao l\n"
    u" WHERE l.codigo_empresa = CAST(:codigo_empresa AS numeric)\n"
    u"   AND l.tipo_processo = 'D'\n"
    u"   AND KORVA.PERMISSAO_EMPRESA( l.codigo_empresa) = 1\n"
    u" ORDER BY l.id_linha_producao"_s;

// In both CASE expressions a value other than 'A', null included, reads as 'Manual'.
const QString SqlProcesso =
    u"SELECT LP.ID_LINHA_PRODUCAO_PROCESSO, LP.ID_LINHA_PRODUCAO, P.ID_PROCESSO, P.DESCRICAO_PROCESSO,\n"
    u"       LP.SEQUENCIA, LP.PESAGEM_ENTRADA,\n"
    u"       CASE WHEN LP.PESAGEM_ENTRADA = 'A' THEN 'Automática' ELSE 'Manual' END DESCRICAO_ENTRADA,\n"
    u"       LP.PESAGEM_SAIDA,\n"
    u"       CASE WHEN LP.PESAGEM_SAIDA = 'A' THEN 'Automática' ELSE 'Manual' END DESCRICAO_SAIDA,\n"
    u"       LP.AGRUPAR, LP.IMPRIMIR_ETIQUETA\n"
    u"  FROM KORVA_PCP.PROCESSO P\n"
    u"  JOIN KORVA_PCP.LINHA_PRODUCAO_PROCESSO LP ON LP.ID_PROCESSO = P.ID_PROCESSO\n"
    u" WHERE LP.ID_LINHA_PRODUCAO = CAST(:ID_LINHA_PRODUCAO AS numeric)\n"
    u" ORDER BY LP.SEQUENCIA"_s;

const QString SqlParametros =
    u"SELECT /*PRG# 4814*/ controla_producao_terminal, RECLAS_PRODUTOS_ENTR_DESOSSA,\n"
    u"       LOCALIZA_MATERIA_PRIMA_DESOSSA, utiliza_controle_paradas\n"
    u"  FROM KORVA_PCP.PARAMETROS\n"
    u" WHERE codigo_empresa = CAST(:codigo_empresa AS numeric)"_s;

// The pieces are joined without line breaks, so the blanks at their ends are what keeps the words
// apart.
const QString SqlProducaoPorLocal =
    u"SELECT nvl(p.producao_por_local,0)producao_por_local   FROM korva_pcp.parametros p"
    u"                         WHERE p.codigo_empresa = CAST(:codigo_empresa AS numeric)"_s;

// Both sides of the user comparison are in upper case, so the case in which the name was
// registered does not matter.
const QString SqlLocalUsuario =
    u"SELECT t.id_local_producao          FROM korva_pcp.parametros p,"
    u"                      korva_pcp.local_producao_usuario t     WHERE p.Id_Parametros     = t.id_parametros"
    u"    AND p.codigo_empresa    = CAST(:codigo_empresa AS numeric)    AND UPPER(t.usuario)    = UPPER(USER)     "_s;

// A terminal without a scale item still gives its row: PADRAO is null there, NVL turns it into 1
// and the filter lets it through, with item id 0 and routine 'F'. When items exist but none is the
// default, no row comes back. Of several defaults the lowest item id comes first, and that is the
// one lerParametroBalanca takes.
const QString SqlParametroBalanca =
    u"SELECT P.*, B.NOME_MODELO_BALANCA, NVL(B.ROTINA, 'F') ROTINA,\n"
    u"       NVL(PBI.ID_PARAMETRO_BALANCA_ITEM ,0) ID_PARAMETRO_BALANCA_ITEM\n"
    u"  FROM KORVA_PCP.PARAMETRO_BALANCA P\n"
    u"  LEFT JOIN KORVA_PCP.PARAMETRO_BALANCA_ITEM PBI ON PBI.ID_PARAMETRO_BALANCA = P.ID_PARAMETRO_BALANCA\n"
    u"  LEFT JOIN KORVA_PCP.BALANCA B ON B.ID_BALANCA = PBI.ID_BALANCA\n"
    u" WHERE NVL(PBI.PADRAO, 1) = 1\n"
    u"   AND P.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)\n"
    u"   AND P.ESTACAO = CAST(:ESTACAO AS varchar)\n"
    u" ORDER BY PBI.ID_PARAMETRO_BALANCA_ITEM"_s;

// The same rule as SITUACAO_TABELA_PCP of the order list.
const QString SqlSituacaoTabelaPcp =
    u"SELECT CASE WHEN S.D_SITUACAO_TABELA_PCP = 'Iniciada'\n"
    u"             AND NVL(S.SITUACAO_HISTORICO, ' ') NOT IN ('A', 'E') THEN 'Programada'\n"
    u"            ELSE S.D_SITUACAO_TABELA_PCP END SITUACAO_TABELA_PCP\n"
    u"  FROM (SELECT SUBSTR(pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(CAST(:ID_TABELA_PCP AS numeric)), 1, 30) D_SITUACAO_TABELA_PCP,\n"
    u"               SUBSTR(pkg_historico_horas_tabela_pcp.situacao_historico(CAST(:ID_TABELA_PCP AS numeric)), 1, 1) SITUACAO_HISTORICO\n"
    u"          FROM DUAL) S"_s;

// The work is done by a function called inside a SELECT, so the statement is opened like a query
// although it changes data.
const QString SqlFinalizar =
    u" SELECT /*PRG# 7994*/\n"
    u"   pkg_historico_horas_tabela_pcp.ativa_desativa(CAST(:p_id_tabela_pcp AS numeric), CAST(:p_motivo_parada AS text), 'E') "_s;

// Only an order that is not closed yet is closed: the row lock makes a second
// terminal wait for the first and then find nothing to change.
const QString SqlEncerrarOrdem =
    u"UPDATE KORVA_PCP.ORDEM_PRODUCAO\n"
    u"   SET SITUACAO = :SITUACAO\n"
    u" WHERE ID_ORDEM_PRODUCAO = CAST(:ID_ORDEM_PRODUCAO AS numeric)\n"
    u"   AND NVL(SITUACAO, ' ') <> 'A'"_s;

// USER is evaluated by the database, so the row carries the login of the session and not a name
// given by the program.
const QString SqlLogEncerramento =
    u"INSERT INTO KORVA_PEC.PESAGEM_DESOSSA_LOG\n"
    u"  (ID_PESAGEM_DESOSSA_LOG, ID_PESAGEM_DESOSSA, DATA, USERNAME, DESCRICAO, LIBERACAO, ID_ORDEM_PRODUCAO)\n"
    u"VALUES (nextval('korva_pec.sq_pesagem_desossa_log'), 0, CAST(:DATA AS timestamp), USER,\n"
    u"        CAST(:DESCRICAO AS varchar), 0, CAST(:ID_ORDEM_PRODUCAO AS numeric))"_s;

// Expects the SQL and the binds to be set already. The rows keep the order of the statement, and
// no rows give an empty list.
QList<QSqlRecord> lerTudo(Consulta& q)
{
    QList<QSqlRecord> linhas;
    q.abrir();
    for (; !q.eof(); q.proximo())
        linhas.append(q.registro());
    return linhas;
}

// QSqlRecord finds a field by name without regard to case. A name that is not in the record gives
// an invalid QVariant and no error, so a mistyped column shows up as zero or empty text in the
// helpers below.
QVariant valor(const QSqlRecord& r, const char* campo)
{
    return r.value(QString::fromLatin1(campo));
}
// Null becomes 0, so a caller that must tell the two apart has to look at the record itself.
double numero(const QSqlRecord& r, const char* campo)
{
    return valor(r, campo).toDouble();
}
// Converts through double so that a numeric delivered as the text "1.00" gives 1; a direct
// conversion of that text to int would fail and give 0. Fractions are rounded, 2.6 to 3.
int inteiro(const QSqlRecord& r, const char* campo)
{
    return qRound(valor(r, campo).toDouble());
}
QString texto(const QSqlRecord& r, const char* campo)
{
    return valor(r, campo).toString();
}

} // namespace

QList<QSqlRecord> RotinasPainel::lerLinhas(const QVariant& versaoControleEstoque)
{
    Consulta q;
    q.setSql(SqlLinha);
    // A null version becomes 0, which meets neither branch of the filter, so the list is empty.
    q.bind(u"VERSAO_CONTROLE_ESTOQUE"_s, versaoControleEstoque.toDouble());
    return lerTudo(q);
}

double RotinasPainel::linhaPadrao(const QVariant& codigoEmpresa)
{
    Consulta q;
    q.setSql(SqlLinhaPadrao);
    // A null company is passed on as null and not as 0. The comparison in the SQL is then never
    // true, no row is found and the result is 0.
    q.bind(u"codigo_empresa"_s, codigoEmpresa.isNull() ? QVariant() : QVariant(codigoEmpresa.toDouble()));
    q.abrir();
    return q.eof() ? 0 : q.campo(0).toDouble();
}

QList<QSqlRecord> RotinasPainel::lerProcessos(double idLinhaProducao)
{
    Consulta q;
    q.setSql(SqlProcesso);
    q.bind(u"ID_LINHA_PRODUCAO"_s, idLinhaProducao);
    return lerTudo(q);
}

ParametrosPainel RotinasPainel::lerParametros(double codigoEmpresa)
{
    Consulta q;
    q.setSql(SqlParametros);
    q.bind(u"codigo_empresa"_s, codigoEmpresa);
    q.abrir();
    ParametrosPainel p;
    if (!q.eof()) {
        const QSqlRecord r = q.registro();
        // A flag that is null in the row counts as 0, the same as a flag switched off.
        p.controlaProducaoTerminal = inteiro(r, "CONTROLA_PRODUCAO_TERMINAL");
        p.reclasProdutosEntrDesossa = inteiro(r, "RECLAS_PRODUTOS_ENTR_DESOSSA");
        p.localizaMateriaPrimaDesossa = inteiro(r, "LOCALIZA_MATERIA_PRIMA_DESOSSA");
        p.utilizaControleParadas = inteiro(r, "UTILIZA_CONTROLE_PARADAS");
    }
    return p;
}

bool RotinasPainel::producaoPorLocal(double codigoEmpresa)
{
    try {
        Consulta q;
        q.setSql(SqlProducaoPorLocal);
        q.bind(u"codigo_empresa"_s, codigoEmpresa);
        q.abrir();
        // A missing row, a null (made 0 by the SQL) and a number other than 1 all mean no.
        return !q.eof() && q.campo(0).toDouble() == 1;
    } catch (const ErroConexao&) {
        throw; // the session, not the answer
    } catch (const Erro&) {
        // Handlers are tried in order, so the one for a lost connection has to stay above this
        // one; otherwise a dead session could pass for a plain "no".
        return false;
    }
}

int RotinasPainel::localProducaoUsuario(double codigoEmpresa)
{
    try {
        Consulta q;
        q.setSql(SqlLocalUsuario);
        q.bind(u"codigo_empresa"_s, codigoEmpresa);
        q.abrir();
        if (q.eof())
            return -1;
        // Three outcomes stay apart: no row gives -1, a row with a null location gives 0, and a
        // location such as 12 gives 12.
        const QVariant v = q.campo(0);
        return v.isNull() ? 0 : qRound(v.toDouble());
    } catch (const ErroConexao&) {
        throw; // the session, not the answer
    } catch (const Erro&) {
        return -1;
    }
}

QList<QSqlRecord> RotinasPainel::lerOrdens(const FiltroOrdensPainel& filtro)
{
    Consulta q;
    // The text and its binds both come from ConsultaOrdensPainel, so a parameter added to the one
    // must be added to the other there.
    q.setSql(ConsultaOrdensPainel::sql());
    ConsultaOrdensPainel::bindar(q, filtro);
    return lerTudo(q);
}

QSqlRecord RotinasPainel::lerParametroBalanca(int codigoEmpresa, const QString& estacao)
{
    Consulta q;
    q.setSql(SqlParametroBalanca);
    q.bind(u"CODIGO_EMPRESA"_s, codigoEmpresa);
    q.bind(u"ESTACAO"_s, estacao);
    q.abrir();
    return q.eof() ? QSqlRecord() : q.registro();
}

QString RotinasPainel::situacaoTabelaPcp(double idTabelaPcp)
{
    Consulta q;
    q.setSql(SqlSituacaoTabelaPcp);
    q.bind(u"ID_TABELA_PCP"_s, idTabelaPcp);
    q.abrir();
    return q.eof() ? QString() : q.campo(0).toString();
}

void RotinasPainel::finalizarTabelaPcp(double idTabelaPcp)
{
    // The transaction is opened before the query runs, because opening the query is what executes
    // the change. An exception from it skips confirmar.
    Transacao t;
    Consulta q;
    q.setSql(SqlFinalizar);
    q.bind(u"p_id_tabela_pcp"_s, idTabelaPcp);
    q.bind(u"p_motivo_parada"_s, u"Produção Finalizada"_s);
    q.abrir();
    // Releases the result of the SELECT before the commit.
    q.fechar();
    t.confirmar();
}

QString RotinasPainel::motivoEncerramento(const QString& situacaoAnterior)
{
    // The text ends with a blank after the situation, so 'P' gives "ENCERRAMENTO MANUAL - SITUACAO
    // ANTERIOR: P ". Code that compares or searches the log must allow for it.
    return u"ENCERRAMENTO MANUAL - SITUACAO ANTERIOR: "_s + situacaoAnterior + u" "_s;
}

RotinasPainel::Encerramento RotinasPainel::encerrarOrdem(double idOrdemProducao,
                                                         const QString& situacaoAnterior,
                                                         const QSqlDatabase& db)
{
    // The transaction and both statements use the same connection; on different ones the update
    // and its log row would not be committed or undone together.
    Transacao t(db);
    Consulta atualizar(db);
    atualizar.setSql(SqlEncerrarOrdem);
    atualizar.bind(u"SITUACAO"_s, u"A"_s);
    atualizar.bind(u"ID_ORDEM_PRODUCAO"_s, idOrdemProducao);
    atualizar.executar();
    // The number of changed rows tells who won, with no separate read that could be outdated by
    // the time of the update. An id that matches no order also changes 0 rows and ends here.
    if (atualizar.linhasAfetadas() != 1)
        return Encerramento::JaEncerrada; // rolled back: nothing written
    Consulta log(db);
    log.setSql(SqlLogEncerramento);
    // The workstation's local date and time, as it reads on its clock.
    log.bind(u"DATA"_s, QDateTime::currentDateTime().toString(u"yyyy-MM-dd HH:mm:ss"_s));
    // The situation logged is the one the caller passed in, not one read again inside the
    // transaction.
    log.bind(u"DESCRICAO"_s, motivoEncerramento(situacaoAnterior));
    log.bind(u"ID_ORDEM_PRODUCAO"_s, idOrdemProducao);
    log.executar();
    t.confirmar();
    return Encerramento::Encerrada;
}

RotinasPainel::Encerramento RotinasPainel::encerrarOrdem(double idOrdemProducao,
                                                         const QString& situacaoAnterior)
{
    // Without a connection given, the closing runs on the main one.
    return encerrarOrdem(idOrdemProducao, situacaoAnterior, BaseDados::obter(BaseDados::Principal));
}

LinhaPainel RotinasPainel::linhaDoRegistro(const QSqlRecord& r)
{
    LinhaPainel l;
    l.idLinhaProducao = numero(r, "ID_LINHA_PRODUCAO");
    l.codigoEmpresa = numero(r, "CODIGO_EMPRESA");
    l.descricao = texto(r, "DESCRICAO");
    l.codigoAlmoxarifadoProducao = numero(r, "CODIGO_ALMOXARIFADO_PRODUCAO");
    l.idEnderecoAlmoxarifado = numero(r, "ID_ENDERECO_ALMOXARIFADO");
    l.formaEntradaPadrao = texto(r, "FORMA_ENTRADA_PADRAO");
    l.codigoFabrica = numero(r, "CODIGO_FABRICA");
    l.utilizaRetornoMateriaPrima = inteiro(r, "UTILIZA_RETORNO_MATERIA_PRIMA");
    l.tpMovEntradaRetornoDes = numero(r, "TP_MOV_ENTRADA_RETORNO_DES");
    l.especieRelacionada = texto(r, "ESPECIE_RELACIONADA");
    l.possuiEtapasProducao = inteiro(r, "POSSUI_ETAPAS_PRODUCAO");
    l.localizaOpSaidProdCodbarra = inteiro(r, "LOCALIZA_OP_SAID_PROD_CODBARRA");
    l.idLayoutEtqEntradaDesossa = numero(r, "ID_LAYOUT_ETQ_ENTRADA_DESOSSA");
    l.descricaoEtiqueta = texto(r, "DESCRICAO_ETIQUETA");
    l.etiquetaAtiva = inteiro(r, "ETIQUETA_ATIVA");
    l.geraMateriaPrimaProduto = inteiro(r, "GERA_MATERIA_PRIMA_PRODUTO");
    l.exibirQntdProgEntProd = inteiro(r, "EXIBIR_QNTD_PROG_ENT_PROD");
    l.permitirSubstMpEntProd = inteiro(r, "PERMITIR_SUBST_MP_ENT_PROD");
    l.tipoProcesso = texto(r, "TIPO_PROCESSO");
    l.bloqueiaMateriaPrimaVencida = inteiro(r, "BLOQUEIA_MATERIA_PRIMA_VENCIDA");
    // The untouched row is kept beside the typed fields, for columns not copied above and for
    // telling a null from a zero.
    l.registro = r;
    return l;
}

OrdemPainel RotinasPainel::ordemDoRegistro(const QSqlRecord& r)
{
    OrdemPainel o;
    o.idOrdemProducao = numero(r, "ID_ORDEM_PRODUCAO");
    o.idTabelaPcp = numero(r, "ID_TABELA_PCP");
    o.codigoEmpresa = numero(r, "CODIGO_EMPRESA");
    // Only the day is kept, and a null date becomes an invalid QDate, to be tested with isValid.
    o.data = valor(r, "DATA").toDate();
    o.dataAbate = valor(r, "DATA_ABATE").toDate();
    o.codigoProduto = texto(r, "CODIGO_PRODUTO");
    o.idFamilia = numero(r, "ID_FAMILIA");
    o.descFamilia = texto(r, "DESC_FAMILIA");
    o.operacao = texto(r, "OPERACAO");
    o.origem = texto(r, "ORIGEM");
    o.situacao = texto(r, "SITUACAO");
    o.situacaoHistorico = texto(r, "SITUACAO_HISTORICO");
    o.situacaoTabelaPcp = texto(r, "SITUACAO_TABELA_PCP");
    // The lot stays a QVariant, so a missing number remains distinguishable from 0.
    o.numeroLote = valor(r, "NUMERO_LOTE");
    o.descricaoLote = texto(r, "DESCRICAO_LOTE");
    o.idParametroLote = numero(r, "ID_PARAMETRO_LOTE");
    o.formaMovimentacao = texto(r, "FORMA_MOVIMENTACAO");
    o.loteAbateEtiqueta = numero(r, "LOTE_ABATE_ETIQUETA");
    o.registro = r;
    return o;
}

} // namespace desossa
