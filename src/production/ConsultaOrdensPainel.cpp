/*
 * Supplies the text of the panel's order list and fills in its parameters from one filter
 * structure. The text and the binding code are tied by parameter name: sql() has ten distinct
 * names, some used several times, and bindarFiltro sets each of them once. A parameter added,
 * renamed or removed on one side must change on the other. Both bindar overloads go through the
 * same template, so a plain query and an editable table receive identical values. The situation
 * words in the SQL must also stay equal to the textoProgramada, textoAtiva and textoDesativada
 * results, because the filter compares them as text.
 */
#include "ConsultaOrdensPainel.h"

#include "Consulta.h"
#include "TabelaEdicao.h"

using namespace Qt::StringLiterals;

namespace desossa {

// Notes on the text:
// - the order's weighings are summed per order in a lateral subquery (one
//   row per order, no grouping of the wide rows: about four times faster
//   than joining every weighing and grouping, on a year of production);
// - weighings of another production location are left out in that
//   subquery: an order weighed only elsewhere still appears, with 0;
// - a PCP table without an open activity period (history state null) counts
//   as "not active": its started table shows as 'Programada' and its order as
//   'Desativada', as after "Produção Finalizada";
// - numeric binds are cast so that each keeps one type wherever it appears.
QString ConsultaOrdensPainel::sql()
{
    // The innermost select gathers the raw rows, the middle one derives the two situations from
    // them, and the outer one can then filter and sort by those names. A table 'Iniciada' with
    // history 'A' stays 'Iniciada' and its order is 'Ativa'; with history 'S' the table shows
    // 'Programada' and the order 'Desativada'. A table 'Programada' with null history gives an
    // order 'Programada'. Product codes made of digits sort by value, so 9 comes before 10; other
    // codes get a null key, which PostgreSQL puts last, and are then ordered as text.
    return u"SELECT Y.*\n"
           u"  FROM (SELECT X.*,\n"
           u"               CASE WHEN X.D_SITUACAO_TABELA_PCP = 'Iniciada'\n"
           u"                     AND NVL(X.SITUACAO_HISTORICO, ' ') NOT IN ('A', 'E') THEN 'Programada'\n"
           u"                    ELSE X.D_SITUACAO_TABELA_PCP END SITUACAO_TABELA_PCP,\n"
           u"               CASE WHEN X.D_SITUACAO_TABELA_PCP = 'Programada'\n"
           u"                     AND NVL(X.SITUACAO_HISTORICO, ' ') NOT IN ('A', 'E', 'S') THEN 'Programada'\n"
           u"                    WHEN X.SITUACAO_HISTORICO IN ('A', 'E') THEN 'Ativa'\n"
           u"                    ELSE 'Desativada' END SITUACAO_OP\n"
           u"          FROM (SELECT /*PRG #4814*/\n"
           u"                       CASE WHEN NVL(ORDP.CODIGO_UNIDADE_MEDIDA, 'UN') = 'KG' THEN NVL(PESD.KG, 0)\n"
           u"                            ELSE NVL(PESD.N, 0) END PESADAS,\n"
           u"                       CAST(:ID_LOCAL_PRODUCAO AS numeric) ID_LOCAL_PRODUCAO,\n"
           u"                       CASE WHEN NVL(P.PRODUCAO_POR_LOCAL, 0) = 1\n"
           u"                            THEN (SELECT LP.ID_LOCAL_PRODUCAO || ' - ' || NVL(LP.DESCRICAO, '')\n"
           u"                                    FROM KORVA_PCP.LOCAL_PRODUCAO LP\n"
           u"                                   WHERE LP.ID_LOCAL_PRODUCAO = CAST(:ID_LOCAL_PRODUCAO AS numeric))\n"
           u"                            ELSE PROC.DESCRICAO_PROCEDENCIA END DESCRICAO_LOCAL,\n"
           u"                       ORDP.ID_ORDEM_PRODUCAO, ORDP.ID_PROCEDENCIA, ORDP.CODIGO_EMPRESA, ORDP.DATA,\n"
           u"                       ORDP.DATA_ABATE, ORDP.QUANTIDADE, ORDP.SITUACAO, ORDP.PLACA,\n"
           u"                       ORDP.CODIGO_UNIDADE_MEDIDA, ORDP.OBSERVACAO_ORDEM_PRODUCAO, ORDP.ID_TABELA_PCP,\n"
           u"                       PROC.DESCRICAO_PROCEDENCIA,\n"
           u"                       SUBSTR(pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(ORDP.ID_TABELA_PCP), 1, 30) D_SITUACAO_TABELA_PCP,\n"
           u"                       SUBSTR(pkg_historico_horas_tabela_pcp.situacao_historico(ORDP.ID_TABELA_PCP), 1, 1) SITUACAO_HISTORICO,\n"
           u"                       T.ID_FAMILIA, F.DESC_FAMILIA, T.DESCRICAO_TABELA_PCP, TP.OPERACAO,\n"
           u"                       (SELECT COUNT(*)\n"
           u"                          FROM KORVA_PCP.ITEM_TABELA_PCP ITP\n"
           u"                         WHERE ITP.ID_TABELA_PCP = ORDP.ID_TABELA_PCP\n"
           u"                           AND ITP.ID_ORDEM_VENDA IS NOT NULL) OP_EXPORTACAO,\n"
           u"                       PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO,\n"
           u"                       PL.NUMERO_LOTE, PL.DESCRICAO DESCRICAO_LOTE, ORDP.ID_PARAMETRO_LOTE,\n"
           u"                       T.ORIGEM, CAST(NULL AS numeric) LOTE_ABATE, PR.FORMA_MOVIMENTACAO,\n"
           u"                       TP.LOTE_ABATE_ETIQUETA,\n"
           u"                       ORDP.ID_TABELA_PCP || ' - ' || NVL(T.DESCRICAO, '') DESC_QUEBRA,\n"
           u"                       T.PRIORIDADE\n"
           u"                  FROM KORVA_PCP.ORDEM_PRODUCAO ORDP\n"
           u"                  JOIN KORVA_PCP.PROCEDENCIA PROC ON PROC.ID_PROCEDENCIA = ORDP.ID_PROCEDENCIA\n"
           u"                  LEFT JOIN KORVA_PEC.LOTE_ABATE LO ON LO.ID_LOTE_ABATE = ORDP.ID_LOTE_ABATE\n"
           u"                  LEFT JOIN LATERAL (SELECT COUNT(*) N, SUM(NVL(W.PESO, 0)) KG\n"
           u"                                       FROM KORVA_PEC.PESAGEM_DESOSSA W\n"
           u"                                      WHERE W.ID_ORDEM_PRODUCAO = ORDP.ID_ORDEM_PRODUCAO\n"
           u"                                        AND NVL(W.ID_LOCAL_PRODUCAO, CAST(:ID_LOCAL_PRODUCAO AS numeric))\n"
           u"                                            = CAST(:ID_LOCAL_PRODUCAO AS numeric)) PESD ON TRUE\n"
           u"                  LEFT JOIN KORVA_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = ORDP.ID_TABELA_PCP\n"
           u"                  LEFT JOIN KORVA_PCP.FAMILIA F ON F.ID_FAMILIA = T.ID_FAMILIA\n"
           u"                  LEFT JOIN KORVA_PCP.PARAMETROS P ON P.CODIGO_EMPRESA = ORDP.CODIGO_EMPRESA\n"
           u"                  JOIN KORVA_PCP.TABELA_PCP TP ON TP.ID_TABELA_PCP = ORDP.ID_TABELA_PCP\n"
           u"                  LEFT JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = ORDP.SEQUENCIAL_PRODUTO\n"
           u"                  JOIN KORVA_PCP.LINHA_PRODUCAO L ON L.ID_LINHA_PRODUCAO = TP.ID_LINHA_PRODUCAO\n"
           u"                  LEFT JOIN KORVA_PCP.PARAMETRO_LOTE PL ON PL.ID_PARAMETRO_LOTE = ORDP.ID_PARAMETRO_LOTE\n"
           u"                 WHERE (NVL(L.TIPO_PROCESSO, ' ') <> 'T' OR TP.OPERACAO = 'R')\n"
           u"                   AND TP.ID_LINHA_PRODUCAO = CAST(:ID_LINHA_PRODUCAO AS numeric)\n"
           u"                   AND T.DATA_PROGRAMACAO = CAST(:DATA_DESOSSA AS date)\n"
           u"                   AND (CAST(:ID_PROCESSO AS numeric) = 0\n"
           u"                        OR NVL(ORDP.ID_PROCESSO, 0) = CAST(:ID_PROCESSO AS numeric))\n"
           u"                   AND NVL(pkg_linha_producao.visualizaopturno(ORDP.ID_TABELA_PCP, TP.ID_LINHA_PRODUCAO, 'M'), 1) = 1\n"
           u"                   AND (NVL(CAST(:CONTROLA_PRODUCAO_TERMINAL AS numeric), 0) <> 1\n"
           u"                        OR EXISTS (SELECT 1\n"
           u"                                     FROM KORVA_PCP.ORDEM_PRODUCAO_TERMINAL OPT\n"
           u"                                     JOIN KORVA_PCP.PARAMETRO_BALANCA PB\n"
           u"                                       ON PB.ID_PARAMETRO_BALANCA = OPT.ID_PARAMETRO_BALANCA\n"
           u"                                    WHERE OPT.ID_ORDEM_PRODUCAO = ORDP.ID_ORDEM_PRODUCAO\n"
           u"                                      AND PB.ESTACAO = CAST(:TERMINAL AS varchar))))\n"
           u"               X) Y\n"
           u" WHERE CAST(:FILTRA_SITUACAO AS numeric) = 0\n"
           u"    OR Y.SITUACAO_OP IN (CAST(:PROGRAMADA AS text), CAST(:ATIVA AS text), CAST(:DESATIVADA AS text))\n"
           u" ORDER BY Y.PRIORIDADE, Y.ID_TABELA_PCP,\n"
           u"          CASE WHEN TRIM(Y.CODIGO_PRODUTO) ~ '^[0-9]{1,30}$' THEN CAST(TRIM(Y.CODIGO_PRODUTO) AS numeric) END,\n"
           u"          Y.CODIGO_PRODUTO"_s;
}

namespace {

// A template because the two targets need nothing in common except a bind(name, value) method.
// Names are given without the colon they have in the SQL text.
template <typename Alvo>
void bindarFiltro(Alvo& alvo, const FiltroOrdensPainel& f)
{
    alvo.bind(u"ID_LINHA_PRODUCAO"_s, f.idLinhaProducao);
    // Compared for equality with the programmed date of the PCP table, not with the order's own
    // date, so an order dated otherwise is still listed under its table's day.
    alvo.bind(u"DATA_DESOSSA"_s, f.dataDesossa);
    // Weighings with no location of their own count for whichever location is bound here. With 3
    // bound, those marked 3 or unmarked are summed and those marked 5 are left out; with 0, the
    // unmarked ones still count.
    alvo.bind(u"ID_LOCAL_PRODUCAO"_s, f.idLocalProducao);
    // Has an effect only when CONTROLA_PRODUCAO_TERMINAL is 1: the order must then be assigned to
    // a scale parameter whose station equals this text exactly. With any other value, orders of
    // all terminals pass.
    alvo.bind(u"TERMINAL"_s, f.terminal);
    alvo.bind(u"CONTROLA_PRODUCAO_TERMINAL"_s, f.controlaProducaoTerminal);
    // Zero turns the process condition off. Any other number must equal the order's process, and
    // an order without a process is then left out.
    alvo.bind(u"ID_PROCESSO"_s, f.idProcesso);
    // With 0 the outer condition is true for every row, so the three situation texts below no
    // longer matter.
    alvo.bind(u"FILTRA_SITUACAO"_s, f.filtraSituacao ? 1 : 0);
    // Matches none of the three values SITUACAO_OP can take, so an unchecked box keeps its
    // parameter bound, as the fixed list of three requires, yet selects nothing.
    const QString nenhum = u"X"_s;
    // With the filter on and just ativa checked, the list becomes 'X', 'Ativa', 'X' and active
    // orders alone remain. With all three unchecked it is 'X' three times and no order is listed.
    alvo.bind(u"PROGRAMADA"_s, f.filtraSituacao && f.programada ? ConsultaOrdensPainel::textoProgramada() : nenhum);
    alvo.bind(u"ATIVA"_s, f.filtraSituacao && f.ativa ? ConsultaOrdensPainel::textoAtiva() : nenhum);
    alvo.bind(u"DESATIVADA"_s, f.filtraSituacao && f.desativada ? ConsultaOrdensPainel::textoDesativada() : nenhum);
}

} // namespace

// Sets the parameters and nothing else: giving the query the text of sql() and running it are up
// to the caller.
void ConsultaOrdensPainel::bindar(Consulta& consulta, const FiltroOrdensPainel& filtro)
{
    bindarFiltro(consulta, filtro);
}

// Same values for the editable table; a change to the filter belongs in bindarFiltro, so that the
// two overloads cannot drift apart.
void ConsultaOrdensPainel::bindar(TabelaEdicao& tabela, const FiltroOrdensPainel& filtro)
{
    bindarFiltro(tabela, filtro);
}

} // namespace desossa
