/*
 * Reads the totals row and the weighing history of the station's current order and puts both, with
 * the column choices that go with them, into the shared EstadoEstacao. AtualizaGrids drives a
 * refresh: it fills the binds from the order, runs Q_Total, sets the column flags, then calls
 * lerHistorico. That method keeps e.Q_Principal in step with the database by comparing running
 * totals, with e.historicoLido as its memory of what the list holds, so the two must change
 * together. The history statements share their columns, joins, filter and sort order, and the
 * format functions turn numbers into display text.
 */
#include "TotaisEstacao.h"

#include "Consulta.h"
#include "EstadoPesagem.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

// Q_Total. One row per order with its registered pieces and weight from the
// running totals of its weighings (korva_pec.pesagem_desossa_resumo, kept by
// a trigger; an order without weighings counts 0), then three blocks summed
// into one row. A product gross weight of 0 counts as 1 like a missing one
// (no division by zero).
const QString SqlTotal = uR"(WITH ORDENS AS (
  SELECT /*PRG #5107*/ ORDP.ID_ORDEM_PRODUCAO, ORDP.ID_TABELA_PCP, T.ORIGEM, T.DATA_PROGRAMACAO,
         NVL(L.PERMITIR_SUBST_MP_ENT_PROD, 0) PERMITIR_SUBST, PR.CODIGO_PRODUTO,
         UPPER(NVL(ORDP.CODIGO_UNIDADE_MEDIDA, 'UN')) UNIDADE,
         NVL(PD.QTDE, 0) QTDE_REGISTRADA,
         NVL(PD.PESO, 0) PESO_REGISTRADO,
         ROUND(CASE WHEN NVL(ORDP.CODIGO_UNIDADE_MEDIDA, 'UN') = 'KG' THEN NVL(ORDP.QUANTIDADE, 0)
                    ELSE NVL(ORDP.QUANTIDADE, 0) * NVL(NULLIF(PR.PESO_BRUTO, 0), 1) END, 3) PESO_A_PRODUZIR,
         ROUND(CASE WHEN NVL(ORDP.CODIGO_UNIDADE_MEDIDA, 'UN') = 'KG' THEN NVL(ORDP.QUANTIDADE, 0) / NVL(NULLIF(PR.PESO_BRUTO, 0), 1)
                    ELSE NVL(ORDP.QUANTIDADE, 0) END, 3) QTDE_A_PRODUZIR,
         NVL(ORDP.QUANTIDADE, 0) QUANTIDADE
    FROM KORVA_PCP.ORDEM_PRODUCAO ORDP
    JOIN KORVA_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = ORDP.ID_TABELA_PCP
    LEFT JOIN KORVA_PCP.LINHA_PRODUCAO L ON L.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO
    LEFT JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = ORDP.SEQUENCIAL_PRODUTO
    LEFT JOIN LATERAL (SELECT SUM(R.QTDE) QTDE, SUM(R.PESO) PESO FROM KORVA_PEC.PESAGEM_DESOSSA_RESUMO R
                        WHERE R.ID_ORDEM_PRODUCAO = ORDP.ID_ORDEM_PRODUCAO) PD ON TRUE
   WHERE ORDP.ID_TABELA_PCP = CAST(:ID_TABELA_PCP AS numeric)
      OR (NVL(CAST(:TIPO_LINHA AS varchar), ' ') <> 'I' AND T.ORIGEM = 'P'
          AND CAST(T.DATA_PROGRAMACAO AS date) = CAST(:DATA_PRODUCAO AS date))),
BLOCOS AS (
  SELECT 'PC' UNIDADE_REGISTRADA_OP, SUM(QTDE_REGISTRADA) QTDE_REGISTRADA_OP, SUM(PESO_REGISTRADO) PESO_REGISTRADO_OP,
         SUM(QTDE_A_PRODUZIR) QTDE_A_PRODUZIR_OP, SUM(PESO_A_PRODUZIR) PESO_A_PRODUZIR_OP,
         'PC' UNIDADE_REGISTRADA_PRODUTO, 0 QTDE_REGISTRADA_PRODUTO, 0 PESO_REGISTRADO_PRODUTO,
         0 QTDE_A_PRODUZIR_PRODUTO, 0 PESO_A_PRODUZIR_PRODUTO,
         'PC' UNIDADE_REGISTRADA_DIA, 0 QTDE_REGISTRADA_DIA, 0 PESO_REGISTRADO_DIA,
         0 QTDE_A_PRODUZIR_DIA, 0 PESO_A_PRODUZIR_DIA
    FROM ORDENS
   WHERE ID_TABELA_PCP = CAST(:ID_TABELA_PCP AS numeric) AND NVL(ORIGEM, ' ') <> 'I'
  HAVING SUM(QTDE_A_PRODUZIR) > 0
  UNION ALL
  SELECT 'PC', 0, 0, 0, 0,
         UNIDADE, SUM(QTDE_REGISTRADA), SUM(PESO_REGISTRADO),
         SUM(CASE WHEN ORIGEM = 'I' THEN 0 ELSE QTDE_A_PRODUZIR END),
         SUM(CASE WHEN ORIGEM = 'I' THEN QUANTIDADE ELSE PESO_A_PRODUZIR END),
         'PC', 0, 0, 0, 0
    FROM ORDENS
   WHERE ID_TABELA_PCP = CAST(:ID_TABELA_PCP AS numeric)
     AND ((PERMITIR_SUBST = 0 AND CODIGO_PRODUTO = CAST(:CODIGO_PRODUTO AS varchar))
          OR (PERMITIR_SUBST = 1
              AND CODIGO_PRODUTO = CASE WHEN NVL(CAST(:CODIGO_PRODUTO_PRINCIPAL AS varchar), '0') = '0' THEN CODIGO_PRODUTO
                                        ELSE CAST(:CODIGO_PRODUTO_PRINCIPAL AS varchar) END))
   GROUP BY UNIDADE
  HAVING SUM(CASE WHEN ORIGEM = 'I' THEN QUANTIDADE ELSE PESO_A_PRODUZIR END) > 0
  UNION ALL
  SELECT 'PC', 0, 0, 0, 0, 'PC', 0, 0, 0, 0,
         'PC', SUM(QTDE_REGISTRADA), SUM(PESO_REGISTRADO), SUM(QTDE_A_PRODUZIR), SUM(PESO_A_PRODUZIR)
    FROM ORDENS
   WHERE NVL(CAST(:TIPO_LINHA AS varchar), ' ') <> 'I' AND ORIGEM = 'P'
     AND CAST(DATA_PROGRAMACAO AS date) = CAST(:DATA_PRODUCAO AS date)
  HAVING SUM(PESO_A_PRODUZIR) > 0)
SELECT NVL(MAX(CASE WHEN UNIDADE_REGISTRADA_OP <> 'PC' THEN UNIDADE_REGISTRADA_OP END), 'PC') UNIDADE_REGISTRADA_OP,
       NVL(SUM(QTDE_REGISTRADA_OP), 0) QTDE_REGISTRADA_OP, NVL(SUM(PESO_REGISTRADO_OP), 0) PESO_REGISTRADO_OP,
       NVL(SUM(QTDE_A_PRODUZIR_OP), 0) QTDE_A_PRODUZIR_OP, NVL(SUM(PESO_A_PRODUZIR_OP), 0) PESO_A_PRODUZIR_OP,
       NVL(SUM(QTDE_A_PRODUZIR_OP), 0) - NVL(SUM(QTDE_REGISTRADA_OP), 0) QTDE_RESTANTE_OP,
       NVL(SUM(PESO_A_PRODUZIR_OP), 0) - NVL(SUM(PESO_REGISTRADO_OP), 0) PESO_RESTANTE_OP,
       NVL(MAX(CASE WHEN UNIDADE_REGISTRADA_PRODUTO <> 'PC' THEN UNIDADE_REGISTRADA_PRODUTO END), 'PC') UNIDADE_REGISTRADA_PRODUTO,
       NVL(SUM(QTDE_REGISTRADA_PRODUTO), 0) QTDE_REGISTRADA_PRODUTO, NVL(SUM(PESO_REGISTRADO_PRODUTO), 0) PESO_REGISTRADO_PRODUTO,
       NVL(SUM(QTDE_A_PRODUZIR_PRODUTO), 0) QTDE_A_PRODUZIR_PRODUTO, NVL(SUM(PESO_A_PRODUZIR_PRODUTO), 0) PESO_A_PRODUZIR_PRODUTO,
       NVL(SUM(QTDE_A_PRODUZIR_PRODUTO), 0) - NVL(SUM(QTDE_REGISTRADA_PRODUTO), 0) QTDE_RESTANTE_PRODUTO,
       NVL(SUM(PESO_A_PRODUZIR_PRODUTO), 0) - NVL(SUM(PESO_REGISTRADO_PRODUTO), 0) PESO_RESTANTE_PRODUTO,
       NVL(SUM(PESO_A_PRODUZIR_PRODUTO), 0) - NVL(SUM(PESO_REGISTRADO_PRODUTO), 0) RESTANTES,
       NVL(MAX(CASE WHEN UNIDADE_REGISTRADA_DIA <> 'PC' THEN UNIDADE_REGISTRADA_DIA END), 'PC') UNIDADE_REGISTRADA_DIA,
       NVL(SUM(QTDE_REGISTRADA_DIA), 0) QTDE_REGISTRADA_DIA, NVL(SUM(PESO_REGISTRADO_DIA), 0) PESO_REGISTRADO_DIA,
       NVL(SUM(QTDE_A_PRODUZIR_DIA), 0) QTDE_A_PRODUZIR_DIA, NVL(SUM(PESO_A_PRODUZIR_DIA), 0) PESO_A_PRODUZIR_DIA,
       NVL(SUM(QTDE_A_PRODUZIR_DIA), 0) - NVL(SUM(QTDE_REGISTRADA_DIA), 0) QTDE_RESTANTE_DIA,
       NVL(SUM(PESO_A_PRODUZIR_DIA), 0) - NVL(SUM(PESO_REGISTRADO_DIA), 0) PESO_RESTANTE_DIA
  FROM BLOCOS)"_s;

// Q_Principal. Each row is one weighing (its key, and every join is on the
// joined table's key), so no row repeats: the rows are sorted by the keys a
// DISTINCT would sort them by, up to the weighing's key, without the DISTINCT
// comparing every column of every row (the same rows in the same order).
const QString ColunasPrincipal =
    uR"(E.DESCRICAO ESPECIE, P.NUMERO, P.PESO, T.SIGLA,
       T.DESCRICAO TIPIFICACAO, Q.DESCRICAO QUALIDADE, P.ID_LOCAL_PRODUCAO, P.ID_PESAGEM_DESOSSA,
       P.ID_ORDEM_PRODUCAO, P.ID_QUALIDADE_CARCACA, P.ID_TIPIFICACAO_GADO, P.ID_ESPECIE_GADO, P.USUARIO,
       P.SEQUENCIAL_PRODUTO, P.DATA_MOVIMENTO, P.ETIQUETA_RASTREABILIDADE, P.ID_RECIPIENTE_INDUSTRIAL,
       P.PESO_RECIPIENTE, P.QTDE_VARA, P.TARA_TOTAL_VARA, P.TARA_BALANCIM,
       PROD.CODIGO_PRODUTO, PROD.DESCRICAO DESCRICAO_PRODUTO,
       PL.ID_PARAMETRO_LOTE, PL.NUMERO_LOTE, PL.DESCRICAO DESCRICAO_LOTE,
       CASE NVL(P.FORMA_ENTRADA, 'B') WHEN 'B' THEN 'Balança' WHEN 'M' THEN 'Manual' WHEN 'L' THEN 'Leitor'
                                       WHEN 'A' THEN 'Leitor/Bal' END FORMA_ENTRADA)"_s;
// The product join is an inner one, so a weighing is listed only with its product; the other four
// are left joins and leave nulls in the row.
const QString JuncoesPrincipal =
    uR"(JOIN KORVA_VEN.PRODUTO PROD ON PROD.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
  LEFT JOIN KORVA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = P.ID_ESPECIE_GADO
  LEFT JOIN KORVA_PCP.PARAMETRO_LOTE PL ON PL.ID_PARAMETRO_LOTE = P.ID_PARAMETRO_LOTE
  LEFT JOIN KORVA_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = P.ID_TIPIFICACAO_GADO
  LEFT JOIN KORVA_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = P.ID_QUALIDADE_CARCACA)"_s;
// Spliced into both history statements, so the weighing table must carry the alias P wherever this
// stands. Location 0 switches the location test off; for any other location a weighing without one
// counts as 0 and drops out.
const QString FiltroPrincipal =
    uR"(P.ID_ORDEM_PRODUCAO = CAST(:ID_ORDEM_PRODUCAO AS numeric)
   AND (CAST(:ID_LOCAL_PRODUCAO AS numeric) = 0 OR NVL(P.ID_LOCAL_PRODUCAO, 0) = CAST(:ID_LOCAL_PRODUCAO AS numeric)))"_s;
// Highest NUMERO first: lerHistorico compares the last new row with the first held one, and
// AtualizaGrids takes the first row as the last weighing. Both depend on this order, and the
// closing key makes it the same on every read.
const QString OrdemPrincipal =
    uR"(P.NUMERO DESC, E.DESCRICAO, P.PESO, T.SIGLA, T.DESCRICAO, Q.DESCRICAO, P.ID_LOCAL_PRODUCAO,
          P.ID_PESAGEM_DESOSSA)"_s;

// Joined together at start-up from the constants above. Within one source file these are
// initialised in the order they are written, so the parts must stay above the statements that use
// them.
const QString SqlPrincipal = u"SELECT /*PRG #5107*/ "_s + ColunasPrincipal +
                             u"\n  FROM KORVA_PEC.PESAGEM_DESOSSA P\n  "_s + JuncoesPrincipal +
                             u"\n WHERE "_s + FiltroPrincipal + u"\n ORDER BY "_s + OrdemPrincipal;

// The same history as a refresh of what the station holds: the order's
// running totals (korva_pec.pesagem_desossa_resumo) say how many weighings it
// has, their weight and their signature. When they equal what the station
// holds plus the weighings newer than its newest (:MAIOR_ID), only those are
// returned (RESUMO_IGUAL true); otherwise every weighing (RESUMO_IGUAL
// false): one round trip either way, totals and rows of one snapshot. The
// weighings are chosen first (L) and only they are joined, so a refresh
// with nothing new joins nothing. Every row carries the totals; with no
// weighing to return there is still one row, of the totals alone.
const QString SqlPrincipalAtualizacao =
    uR"(WITH R AS (SELECT /*PRG #5107*/ NVL(SUM(R.QTDE), 0) QTDE, NVL(SUM(R.PESO), 0) PESO,
                  NVL(SUM(R.ASSINATURA), 0) ASSINATURA
             FROM KORVA_PEC.PESAGEM_DESOSSA_RESUMO R
            WHERE R.ID_ORDEM_PRODUCAO = CAST(:ID_ORDEM_PRODUCAO AS numeric)
              AND (CAST(:ID_LOCAL_PRODUCAO AS numeric) = 0 OR R.ID_LOCAL_PRODUCAO = CAST(:ID_LOCAL_PRODUCAO AS numeric))),
NOVAS AS MATERIALIZED (
      SELECT P.ID_PESAGEM_DESOSSA, P.PESO FROM KORVA_PEC.PESAGEM_DESOSSA P
       WHERE )"_s + FiltroPrincipal + uR"(
         AND P.ID_PESAGEM_DESOSSA > CAST(:MAIOR_ID AS numeric)),
I AS MATERIALIZED (
      SELECT R.QTDE = CAST(:QTDE AS numeric) + (SELECT COUNT(*) FROM NOVAS)
             AND R.PESO = CAST(:PESO AS numeric) + (SELECT NVL(SUM(N.PESO), 0) FROM NOVAS N)
             AND R.ASSINATURA = CAST(:ASSINATURA AS numeric)
                 + (SELECT NVL(SUM(KORVA_PEC.ASSINATURA_PESAGEM(N.ID_PESAGEM_DESOSSA)), 0) FROM NOVAS N) IGUAL,
             R.QTDE, R.PESO, R.ASSINATURA FROM R),
L AS (SELECT N.ID_PESAGEM_DESOSSA FROM I, NOVAS N WHERE I.IGUAL
      UNION ALL
      SELECT P.ID_PESAGEM_DESOSSA FROM I, KORVA_PEC.PESAGEM_DESOSSA P
       WHERE NOT I.IGUAL AND )"_s + FiltroPrincipal + uR"()
SELECT )"_s + ColunasPrincipal + uR"(,
       I.IGUAL RESUMO_IGUAL, CAST(I.QTDE AS text) RESUMO_QTDE, CAST(I.PESO AS text) RESUMO_PESO,
       CAST(I.ASSINATURA AS text) RESUMO_ASSINATURA
  FROM I
  LEFT JOIN (L JOIN KORVA_PEC.PESAGEM_DESOSSA P ON P.ID_PESAGEM_DESOSSA = L.ID_PESAGEM_DESOSSA
  )"_s + JuncoesPrincipal + uR"() ON TRUE
 ORDER BY )"_s + OrdemPrincipal;

} // namespace

// Planned amounts are turned into both pieces and weight through the product's gross weight: with
// 25 per piece, an order of 500 KG counts as 500 kg and 20 pieces, and an order of 20 UN gives the
// same two figures. Remaining is planned minus registered and goes negative once more was weighed
// than planned.
QSqlRecord TotaisEstacao::Q_Total(const Binds& b)
{
    Consulta q;
    q.setSql(SqlTotal);
    q.bind(u"ID_TABELA_PCP"_s, b.idTabelaPcp);
    q.bind(u"CODIGO_PRODUTO"_s, b.codigoProduto);
    q.bind(u"CODIGO_PRODUTO_PRINCIPAL"_s, b.codigoProdutoPrincipal);
    q.bind(u"TIPO_LINHA"_s, b.tipoLinha);
    q.bind(u"DATA_PRODUCAO"_s, b.dataProducao);
    q.abrir();
    // The outer SELECT aggregates without GROUP BY, so an order with no matching block still gives
    // a row of 'PC' units and zeros. An empty record, if it comes to that, reads as 0 and empty
    // text.
    return q.eof() ? QSqlRecord() : q.registro();
}

// Reads the whole history on its own, without touching the memory in historicoLido that
// lerHistorico works from.
QList<QSqlRecord> TotaisEstacao::Q_Principal(double idOrdemProducao, int idLocalProducao)
{
    Consulta q;
    q.setSql(SqlPrincipal);
    q.bind(u"ID_ORDEM_PRODUCAO"_s, idOrdemProducao);
    q.bind(u"ID_LOCAL_PRODUCAO"_s, idLocalProducao);
    q.abrir();
    return q.registros();
}

// Tries an incremental read when the list already belongs to this order and location, and replaces
// the list otherwise. Example: 10 weighings held and 1 newer; a running count of 11, with weight
// and signature agreeing, returns just that one row. Had an old weighing been deleted meanwhile,
// the count would be 10 instead of 11 and the same statement would return everything.
bool TotaisEstacao::lerHistorico(EstadoEstacao& e)
{
    const double idOrdem = e.idOrdemEstacao();
    const int local = e.painel.localProducao;
    EstadoEstacao::HistoricoLido& h = e.historicoLido;
    // Held totals mean something only for the order and location they were read for; a change of
    // either forces a whole read.
    const bool mesmo = h.idOrdemProducao == idOrdem && h.idLocalProducao == local;
    // Runs the refresh statement and records the new totals in h at once. The caller must then
    // bring e.Q_Principal to the same state, or the next comparison would start from totals that
    // do not describe the list.
    const auto ler = [&](bool incremental) {
        Consulta q;
        q.setSql(SqlPrincipalAtualizacao);
        q.bind(u"ID_ORDEM_PRODUCAO"_s, idOrdem);
        q.bind(u"ID_LOCAL_PRODUCAO"_s, local);
        // A whole read is forced by totals that cannot match: every id above -1 counts as new, so
        // n weighings are compared as -1 + n against a running count of n, and the statement falls
        // to its branch that returns all rows.
        q.bind(u"MAIOR_ID"_s, incremental ? h.maiorId : -1.0);
        q.bind(u"QTDE"_s, incremental ? h.qtde : u"-1"_s);
        q.bind(u"PESO"_s, incremental ? h.peso : u"0"_s);
        q.bind(u"ASSINATURA"_s, incremental ? h.assinatura : u"0"_s);
        q.abrir();
        QList<QSqlRecord> linhas = q.registros();
        h.idOrdemProducao = idOrdem;
        h.idLocalProducao = local;
        // The totals travel as text and are cast to numeric in the statement, so the equality test
        // is exact; passing them through a double could make equal sums differ. Every row repeats
        // them, so the first is enough.
        h.qtde = linhas.isEmpty() ? u"0"_s : linhas.first().value(u"RESUMO_QTDE"_s).toString();
        h.peso = linhas.isEmpty() ? u"0"_s : linhas.first().value(u"RESUMO_PESO"_s).toString();
        h.assinatura =
            linhas.isEmpty() ? u"0"_s : linhas.first().value(u"RESUMO_ASSINATURA"_s).toString();
        // Must be read before the list is cleared below: when nothing is new, the answer sits in
        // the row of totals alone.
        const bool igual = !linhas.isEmpty() && linhas.first().value(u"RESUMO_IGUAL"_s).toBool();
        // The one row of totals alone when there is no weighing to return.
        if (linhas.size() == 1 && linhas.first().isNull(u"ID_PESAGEM_DESOSSA"_s))
            linhas.clear();
        return std::pair{igual, linhas};
    };

    // The whole history in place of what is held.
    const auto substituir = [&](QList<QSqlRecord> linhas) {
        e.Q_Principal = std::move(linhas);
        // -1 tells that the list was replaced as a whole, as opposed to a count of rows added on
        // top.
        h.novasNoTopo = -1;
        ++h.geracao;
        // Starts again from -1, since the old maximum may belong to another order or to a deleted
        // weighing. All rows are searched because the list is sorted by NUMERO, so the first row
        // need not have the highest id.
        h.maiorId = -1;
        for (const QSqlRecord& r : std::as_const(e.Q_Principal))
            h.maiorId = std::max(h.maiorId, r.value(u"ID_PESAGEM_DESOSSA"_s).toDouble());
        return true;
    };
    if (mesmo) {
        // When the totals disagree, this read has already brought every weighing, so the list is
        // replaced without a second query.
        auto [igual, novas] = ler(true);
        if (!igual)
            return substituir(std::move(novas));
        // The newer weighings go on top when they sort before every one
        // held (a higher number); anything else is read whole.
        const bool acima = novas.isEmpty() || e.Q_Principal.isEmpty() ||
                           novas.last().value(u"NUMERO"_s).toDouble() >
                               e.Q_Principal.first().value(u"NUMERO"_s).toDouble();
        // With 57 on top of the list and 59, 58 read, the lowest new number 58 is above 57 and the
        // rows go on top. A new row numbered 57 or lower fails the strict comparison and falls
        // through to the whole read, which sorts it into place.
        if (acima) {
            for (const QSqlRecord& r : std::as_const(novas))
                h.maiorId = std::max(h.maiorId, r.value(u"ID_PESAGEM_DESOSSA"_s).toDouble());
            // 0 means the list is unchanged, and then geracao stays as it is too; it rises only
            // when rows were added or replaced.
            h.novasNoTopo = novas.size();
            if (!novas.isEmpty())
                ++h.geracao;
            // Held rows are appended to the new ones, which keeps the highest number first.
            novas.append(e.Q_Principal);
            e.Q_Principal = std::move(novas);
            return false;
        }
    }
    // Reached when the order or location changed, or when new rows do not belong on top.
    return substituir(ler(false).second);
}

// The order of steps matters: Q_Total is stored before the unit is taken from it, and the history
// is read before the F10 flag and last weight are derived from its first row.
void TotaisEstacao::AtualizaGrids(EstadoEstacao& e)
{
    const QSqlRecord ordem = e.ordemEstacao();
    Binds b;
    b.idTabelaPcp = ordem.value(u"ID_TABELA_PCP"_s).toDouble();
    b.codigoProduto = e.codigoProduto.trimmed().isEmpty()
                          ? ordem.value(u"CODIGO_PRODUTO"_s).toString()
                          : e.codigoProduto.trimmed();
    // The typed code is left out here on purpose of the query: where the line has PERMITIR_SUBST =
    // 1, the product block follows this code and ignores codigoProduto. A missing code or '0' then
    // takes in every product of the planning table.
    b.codigoProdutoPrincipal = ordem.value(u"CODIGO_PRODUTO"_s).toString();
    b.tipoLinha = e.painel.ordem.origem;
    b.dataProducao = e.painel.dataProducao;
    e.Q_Total = Q_Total(b);

    TelaEstacao& t = e.tela;
    // Reset on each refresh, so that nothing set for an order of another origin stays behind.
    t.colunaOpVisivel = true;
    t.colunaDiaVisivel = true;
    t.quantidadeProdutoVisivel = true;
    t.unidadeProduto = u"KG"_s;
    if (e.painel.ordem.origem != u"I"_s) {
        // Matches the day block of Q_Total, which sums only tables of origin 'P'; for other
        // origins the column would show zeros.
        t.colunaDiaVisivel = e.painel.ordem.origem == u"P"_s;
    } else {
        // For origin 'I' the query leaves out the order and day blocks and puts the plain ordered
        // quantity where the planned weight goes, so the product column shows the order's own unit
        // instead of KG.
        t.colunaOpVisivel = false;
        t.colunaDiaVisivel = false;
        t.quantidadeProdutoVisivel = false;
        t.unidadeProduto = e.Q_Total.value(u"UNIDADE_REGISTRADA_PRODUTO"_s).toString();
    }

    // The result can be ignored here, as the list is up to date whichever way it was read.
    lerHistorico(e);
    t.f10Habilitado = !e.Q_Principal.isEmpty();
    e.pesagem->pesoUltimaPesagem =
        e.Q_Principal.isEmpty() ? 0 : e.Q_Principal.first().value(u"PESO"_s).toDouble();
    // Format 'f' with no decimals writes the id in full; the default format would turn 1234567
    // into 1.23457e+06.
    t.txtOrdemProducao = ordem.isEmpty() ? QString() : QString::number(b.idTabelaPcp, 'f', 0);
}

namespace {
// The fixed English locale gives comma thousands and a decimal point whatever the machine's
// settings: 1234.5 with two decimals is "1,234.50". A null value shows as zero.
QString numero(const QVariant& v, int casas)
{
    QLocale l(QLocale::English);
    return l.toString(v.toDouble(), 'f', casas);
}
} // namespace

// Rounds before looking at the sign, so -0.4 gives "0000" with no minus. The padding is done on
// the absolute value and the sign put in front: -12 becomes "-0012". Numbers over four digits are
// not cut.
QString TotaisEstacao::formatarQuantidade(const QVariant& v)
{
    const double d = std::round(v.toDouble());
    const QString s = QString::number(std::abs(d), 'f', 0).rightJustified(4, u'0');
    return d < 0 ? u'-' + s : s;
}

QString TotaisEstacao::formatarPeso(const QVariant& v)
{
    return numero(v, 2);
}

// One more decimal than formatarPeso: 1234.5 becomes "1,234.500".
QString TotaisEstacao::formatarPesoGrade(const QVariant& v)
{
    return numero(v, 3);
}

} // namespace desossa
