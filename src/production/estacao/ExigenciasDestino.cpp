/*
 * Decides whether a carcass or box may enter a production order, given what the destinations of
 * its sales orders demand. verificarExigenciasDestino merges those demands into one set of rules,
 * resolves the box and its slaughter record, and runs the checks in a fixed order: lot,
 * procedence, slaughter date, PH and maturation, recorded motives, chronology. The first check
 * that fails fills the result with the operator's message and ends the run. verificarProcedencia
 * is a separate, shorter check against the order's own procedence list, switched on per production
 * line. Both get the slaughter record from registroAbate, and the object itself holds just the
 * database name.
 */
#include "ExigenciasDestino.h"

#include "Consulta.h"
#include "LoteEntrada.h"

#include <QLocale>
#include <QVariant>

#include <cmath>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

// Q_VerificaDestino: the requirements of the destinations of the order's
// sales orders, aggregated (the strictest of each).
const QString SqlVerificaDestino = uR"(SELECT /*PRG #5107*/
       MAX(NVL(D.DATA_ABATE, 0)) DATA_ABATE,
       MAX(NVL(D.PH, 0)) PH,
       MAX(NVL(D.TEMPO_MATURACAO, 0)) TEMPO_MATURACAO,
       MAX(NVL(D.CLASSIFICADO_ABATE, 0)) CLASSIFICADO_ABATE,
       MAX(NVL(D.IMPRIME_ETIQUETA, 0)) IMPRIME_ETIQUETA,
       (SELECT COALESCE(X.DATA_ABATE, CAST('1900-01-01' AS timestamp))
          FROM KORVA_PCP.ORDEM_PRODUCAO X
         WHERE X.ID_ORDEM_PRODUCAO = CAST(:id_ordem_producao AS numeric)) DATA_ABATE_OP,
       MAX(L.ID_LAYOUT_EXP) LAYOUT,
       MAX(NVL(D.QTDE_TEMPO_MATURACAO, 0)) QTDE_TEMPO_MATURACAO,
       MAX(CASE D.MODELO_RASTREABILIDADE WHEN 'S' THEN 3 WHEN 'B' THEN 2 WHEN 'N' THEN 1 ELSE 0 END) MODELO_RASTREABILIDADE,
       MAX(NVL(D.EXIGENCIA_CRONOLOGIA, 0)) EXIGENCIA_CRONOLOGIA,
       NVL(MAX(CASE WHEN D.EXIGENCIA_CRONOLOGIA = 1 THEN NVL(D.MES_MINIMO_CRONOLOGIA, 0) ELSE 0 END), 0) MES_MININO_CRONOLOGIA,
       NVL(MIN(CASE WHEN D.EXIGENCIA_CRONOLOGIA = 1 THEN NVL(D.MES_MAXIMO_CRONOLOGIA, 99) ELSE 99 END), 99) MES_MAXIMO_CRONOLOGIA,
       NVL(MAX(CASE WHEN D.PH = 1 THEN NVL(D.MINIMO_PH_MATURADO, 0) ELSE 0 END), 0) MINIMO_PH_MATURADO,
       NVL(MIN(CASE WHEN D.PH = 1 THEN NVL(D.MAXIMO_PH_MATURADO, 99) ELSE 99 END), 99) MAXIMO_PH_MATURADO,
       NVL(MAX(CASE WHEN D.PH = 1 THEN NVL(D.MINIMO_PH, 0) ELSE 0 END), 0) MINIMO_PH,
       NVL(MIN(CASE WHEN D.PH = 1 THEN NVL(D.MAXIMO_PH, 99) ELSE 99 END), 99) MAXIMO_PH,
       MAX(NVL(L.ATIVO, 0)) ATIVO,
       COUNT(D.ID_DESTINO_ABATE) ORDEM_EXPORTACAO
  FROM KORVA_PCP.ORDEM_PRODUCAO O
  JOIN KORVA_PCP.ITEM_TABELA_PCP I ON O.ID_TABELA_PCP = I.ID_TABELA_PCP
  JOIN KORVA_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA
  JOIN KORVA_PEC.DESTINO_ABATE D ON D.ID_DESTINO_ABATE = OV.ID_DESTINO_ABATE
  LEFT JOIN KORVA_VEN.LAYOUT_EXP L ON D.LAYOUT_ETIQUETA = L.ID_LAYOUT_EXP
 WHERE O.ID_ORDEM_PRODUCAO = CAST(:id_ordem_producao AS numeric))"_s;

// Goes from the box number through its quartering to the slaughter record. The joins are inner
// ones, so a box without quartering gives no row.
const QString SqlRegistroPorCaixa =
    uR"(SELECT q.id_registro_abate ,r.id_carcaca_pesagem FROM korva_pcp.lote_entrada l, korva_pcp.quarteio q, korva_pec.registro_abate r
 WHERE q.id_lote_entrada = l.id_lote_entrada and q.id_registro_abate = r.id_registro_abate AND l.numero_caixa = :numero_caixa)"_s;

// Q_RegistroAbate: the record of the carcass weighing, then the one reached
// through the box's quartering. The procedence is the box's, else the side's
// final procedence, else the slaughter lot's (and, for the quartering, the
// destination of the reception that brought the box).
const QString SqlRegistroAbate = uR"(SELECT /*PRG #5107*/ X.* FROM (
SELECT 1 ORIGEM, R.ID_REGISTRO_ABATE, R.ID_CARCACA_PESAGEM, R.ID_LOTE_ABATE, LA.NUMERO_LOTE, LA.SEQUENCIA,
       NVL(LE.PROCEDENCIA, NVL(CASE WHEN COALESCE(CAST(:banda AS varchar), 'A') = 'B' THEN R.PROCEDENCIA_FINAL_B
                                    ELSE R.PROCEDENCIA_FINAL END, LA.ID_DESTINO_ABATE)) ID_DESTINO_PROCEDENCIA,
       R.DATA_ABATE, R.SEQUENCIA_ABATE, R.CLASSIFICACAO_CHILE_A, R.CLASSIFICACAO_CHILE_B, R.RESULTADO_CLASSIFICACAO,
       TO_CHAR(R.SEQUENCIA_ABATE, '0000') LOTE_ETIQUETA, COALESCE(CAST(DI.NUMERO_DIA AS varchar), R.NUMERO_BRINCO) DIA,
       NVL(I.MESES_INICIO, 0) IDADE_MINIMA, NVL(I.MESES_FIM, 0) IDADE_MAXIMA
  FROM KORVA_PEC.REGISTRO_ABATE R
  JOIN KORVA_PEC.LOTE_ABATE LA ON LA.ID_LOTE_ABATE = R.ID_LOTE_ABATE
  LEFT JOIN KORVA_PEC.DIA DI ON DI.ID_DIA = R.ID_DIA
  LEFT JOIN KORVA_PEC.IDADE I ON I.ID_IDADE = R.ID_IDADE
  LEFT JOIN KORVA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = CAST(:id_lote_entrada AS numeric)
 WHERE R.ID_CARCACA_PESAGEM = CAST(:id_carcaca_pesagem AS numeric)
UNION ALL
SELECT 2 ORIGEM, R.ID_REGISTRO_ABATE, R.ID_CARCACA_PESAGEM, R.ID_LOTE_ABATE, LA.NUMERO_LOTE, LA.SEQUENCIA,
       NVL(LE.PROCEDENCIA, NVL(CASE WHEN COALESCE(CAST(:banda AS varchar), 'A') = 'B' THEN R.PROCEDENCIA_FINAL_B
                                    ELSE R.PROCEDENCIA_FINAL END, NVL(LA.ID_DESTINO_ABATE, RP.ID_DESTINO_ABATE))),
       R.DATA_ABATE, R.SEQUENCIA_ABATE, R.CLASSIFICACAO_CHILE_A, R.CLASSIFICACAO_CHILE_B, R.RESULTADO_CLASSIFICACAO,
       TO_CHAR(R.SEQUENCIA_ABATE, '0000'), COALESCE(CAST(DI.NUMERO_DIA AS varchar), R.NUMERO_BRINCO),
       NVL(I.MESES_INICIO, 0), NVL(I.MESES_FIM, 0)
  FROM KORVA_PCP.QUARTEIO Q
  JOIN KORVA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA
  JOIN KORVA_PEC.REGISTRO_ABATE R ON R.ID_REGISTRO_ABATE = Q.ID_REGISTRO_ABATE
  LEFT JOIN KORVA_PEC.LOTE_ABATE LA ON LA.ID_LOTE_ABATE = R.ID_LOTE_ABATE
  LEFT JOIN KORVA_PEC.DIA DI ON DI.ID_DIA = R.ID_DIA
  LEFT JOIN KORVA_PEC.IDADE I ON I.ID_IDADE = R.ID_IDADE
  LEFT JOIN KORVA_VEN.ITEM_RECEPCAO_PRODUTO IRP ON IRP.ID_ITEM_RECEPCAO_PRODUTO = LE.ID_ITEM_RECEPCAO_PRODUTO
  LEFT JOIN KORVA_VEN.RECEPCAO_PRODUTO RP ON RP.ID_RECEPCAO_PRODUTO = NVL(IRP.ID_RECEPCAO_PRODUTO, LE.ID_RECEPCAO_ORIGEM)
 WHERE Q.ID_LOTE_ENTRADA = CAST(:id_lote_entrada AS numeric)) X
 ORDER BY X.ORIGEM)"_s;

// The answer is used as the name of the market that refuses the lot; an empty answer means the lot
// is not disqualified for this order.
const QString SqlDesclassificaLote =
    u"SELECT korva_pec.desclassifica_destino_abate(CAST(:ID_LOTE_ABATE AS numeric),CAST(:ID_ORDEM_PRODUCAO AS numeric)) DESCLASSIFICA_LOTE FROM DUAL"_s;

// One row for each destination of the order that is paired with the carcass's procedence. The
// second half of the union adds the 'D' destinations flagged mercado_interno, but only if some
// item of the order has no sales order. A pair that was never registered gives no row at all,
// which is different from a row with permitir off.
const QString SqlProcedencias =
    uR"( SELECT /*PRG #5107*/ d_p.sigla sigla_procedencia, d_d.sigla sigla_destino, dp.permitir , d_d.descricao descricao_destino , d_p.descricao descricao_procedencia, dp.exige_classificacao_chile , dp.ID_DESTINO_PROCEDENCIA , d_d.id_destino_abate
  FROM korva_pec.destino_abate d_p ,korva_pec.destino_abate d_d ,korva_pec.destino_abate_procedencia dp
 WHERE dp.id_destino_procedencia = d_p.id_destino_abate AND dp.id_destino_abate = d_d.id_destino_abate
   AND dp.id_destino_procedencia = CAST(:id_destino_procedencia AS numeric)
   AND dp.id_destino_abate in (SELECT OV.id_destino_abate FROM korva_pcp.ordem_producao O, korva_pcp.item_tabela_pcp I, korva_ven.ordem_venda OV
                                WHERE O.id_tabela_pcp = I.id_tabela_pcp AND O.id_ordem_producao = CAST(:id_ordem_producao AS numeric)
                                  AND I.id_ordem_venda = OV.id_ordem_venda
                               union all
                               SELECT id_destino_abate FROM korva_pec.destino_abate
                                WHERE mercado_interno = 1 and tipo_destino = 'D'
                                  and exists (SELECT i.id_ordem_venda FROM korva_pcp.ordem_producao O, korva_pcp.item_tabela_pcp I
                                               WHERE O.id_tabela_pcp = I.id_tabela_pcp AND O.id_ordem_producao = CAST(:id_ordem_producao AS numeric)
                                                 AND I.id_ordem_venda is null ) )
 ORDER BY d_d.id_destino_abate)"_s;

// Q_ClassificacaoChile: a row when the classification is among the ';'
// separated classifications allowed for the destination / procedence pair.
const QString SqlClassificacaoChile = uR"(SELECT /*PRG #5107*/ 1
  FROM (SELECT TRIM((regexp_matches(TMP.CLASSIFICACOES_PERMITIDAS, '[^;]+', 'g'))[1]) CLASSIFICACAO
          FROM KORVA_PEC.DESTINO_ABATE_PROCEDENCIA TMP
         WHERE TMP.ID_DESTINO_ABATE = CAST(:ID_DESTINO_ABATE AS numeric)
           AND TMP.ID_DESTINO_PROCEDENCIA = CAST(:ID_DESTINO_PROCEDENCIA AS numeric)) C
 WHERE C.CLASSIFICACAO = :CLASSIFICACAO)"_s;

// Q_VerificaPH: the chamber readings of the record, then the traced-reception
// values of its boxes.
const QString SqlVerificaPh = uR"(SELECT /*PRG #5107*/ X.* FROM (
SELECT 1 ORIGEM, I.ID_HISTORICO_ABERTURA_CAMARA_ITEM ID, H.DATA_FECHAMENTO_CAMARA, H.DATA_ABERTURA_CAMARA,
       C.NUMERO_CAMARA || ' - ' || C.DESCRICAO CAMARA, H.DATA_ABATE, I.RESULTADO_CLASSIFICACAO,
       TRUNC(KORVA.HORAS(KORVA.DIFERENCA_DATA_HORA(H.DATA_ABERTURA_CAMARA, H.DATA_FECHAMENTO_CAMARA))) HORAS,
       NVL(I.MATURACAO, 0) MATURACAO, I.VALOR_PH
  FROM KORVA_PEC.HISTORICO_ABERTURA_CAMARA H
  JOIN KORVA_PEC.HISTORICO_ABERTURA_CAMARA_ITEM I ON I.ID_HISTORICO_ABERTURA_CAMARA = H.ID_HISTORICO_ABERTURA_CAMARA
  LEFT JOIN KORVA_MAT.CAMARA C ON C.ID_CAMARA = H.ID_CAMARA
 WHERE I.ID_REGISTRO_ABATE = CAST(:id_registro_abate AS numeric)
UNION ALL
SELECT 2, T.ID_RECEPCAO_ITEM_RASTREADO, NULL, NULL, NULL, R.DATA_ABATE, R.RESULTADO_CLASSIFICACAO,
       T.MATURACAO_SANITARIA, CASE WHEN T.MATURACAO_SANITARIA IS NOT NULL THEN 1 ELSE 0 END, T.VALOR_PH
  FROM KORVA_PCP.RECEPCAO_ITEM_RASTREADO T
  JOIN KORVA_PCP.LOTE_ENTRADA L ON L.ID_RASTREIO_ORIGEM = T.ID_RECEPCAO_ITEM_RASTREADO
  JOIN KORVA_PCP.QUARTEIO Q ON Q.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA
  JOIN KORVA_PEC.REGISTRO_ABATE R ON R.ID_REGISTRO_ABATE = Q.ID_REGISTRO_ABATE
 WHERE Q.ID_REGISTRO_ABATE = CAST(:id_registro_abate AS numeric)) X
 ORDER BY X.ORIGEM, X.ID)"_s;

// Q_VerificaDesclassificacao: motives recorded for the carcass (both sides
// or this side) that disqualify it for a destination of the order.
const QString SqlVerificaDesclassificacao =
    uR"(SELECT /*PRG #5107*/ d.motivo_desclassificacao, da.sigla sigla_mercado FROM korva_pec.destino_abate da, korva_pec.destino_abate_motivo d
 WHERE d.id_destino_abate = da.id_destino_abate AND d.desclassifica = 1
   AND d.id_destino_abate in (SELECT OV.id_destino_abate FROM korva_pcp.ordem_producao O, korva_pcp.item_tabela_pcp I, korva_ven.ordem_venda OV
                               WHERE O.id_tabela_pcp = I.id_tabela_pcp AND O.id_ordem_producao = CAST(:id_ordem_producao AS numeric)
                                 AND I.id_ordem_venda = OV.id_ordem_venda
                              union all
                              SELECT id_destino_abate FROM korva_pec.destino_abate WHERE mercado_interno = 1 and tipo_destino = 'D')
   AND d.motivo_desclassificacao in (SELECT h.motivo_desclassificacao FROM korva_pec.historico_anomalia h
                                      WHERE h.id_registro_abate = CAST(:id_registro_abate AS numeric)
                                        AND h.banda in ('AB', :banda))
 ORDER BY da.id_destino_abate, d.motivo_desclassificacao)"_s;

// Switches verificarProcedencia on or off for a production line.
const QString SqlValidaProcedenciaAtiva =
    u"SELECT ATIVAR_VALIDACAO_PROCEDENCIA FROM KORVA_PCP.LINHA_PRODUCAO WHERE ID_LINHA_PRODUCAO = CAST(:ID_LINHA_PRODUCAO AS numeric)"_s;

// Used just for the text of the refusal; the decision itself is made with SqlProcedenciaOrdem.
const QString SqlProcedenciasOrdem =
    u"SELECT PP.ID_DESTINO_ABATE, TRIM(DA.SIGLA) SIGLA FROM KORVA_PCP.ORDEM_PRODUCAO_PROCEDENCIA PP, KORVA_PEC.DESTINO_ABATE DA WHERE DA.ID_DESTINO_ABATE = PP.ID_DESTINO_ABATE AND PP.ID_ORDEM_PRODUCAO = CAST(:ID_ORDEM_PRODUCAO AS numeric) ORDER BY DA.SIGLA"_s;

// Asks only whether the pair exists: a row means the procedence is allowed in the order. A null
// procedence equals nothing in SQL and so gives no row.
const QString SqlProcedenciaOrdem =
    u"SELECT 1 FROM KORVA_PCP.ORDEM_PRODUCAO_PROCEDENCIA WHERE ID_DESTINO_ABATE = CAST(:ID_DESTINO_ABATE AS numeric) AND ID_ORDEM_PRODUCAO = CAST(:ID_ORDEM_PRODUCAO AS numeric)"_s;

const QString SqlSiglaDestino =
    u"SELECT TRIM(SIGLA) SIGLA FROM KORVA_PEC.DESTINO_ABATE WHERE ID_DESTINO_ABATE = CAST(:ID_DESTINO_ABATE AS numeric)"_s;

// Id 0 means "none" in this code and goes to the database as a typed null. A comparison with null
// is never true, so joins and filters on that id find nothing instead of searching for a row with
// id 0.
QVariant idOuNulo(double id)
{
    return id != 0 ? QVariant(id) : QVariant(QMetaType(QMetaType::Double));
}

// A flag is on only when it rounds to 1. Null, 0 and 2 all read as off, so this is not a test for
// "not zero".
bool marcado(const QVariant& v)
{
    return !v.isNull() && std::lround(v.toDouble()) == 1;
}

// Numbers in the messages as the plant writes them: decimal comma, no
// grouping, no trailing zeros.
QString numero(double v)
{
    QLocale l(QLocale::Portuguese, QLocale::Brazil);
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    // Format 'g' with 15 digits drops trailing zeros and keeps the decimals that matter: 5.80 is
    // written 5,8 and 24.0 is written 24.
    return l.toString(v, 'g', 15);
}

// A null date becomes an empty text, so a message about a carcass without a date shows a blank in
// its place.
QString data(const QVariant& v)
{
    return v.isNull() ? QString() : v.toDate().toString(u"dd/MM/yyyy"_s);
}

// The record found by Q_RegistroAbate.
struct RegistroAbate
{
    // False when neither the carcass weighing nor the quartering led to a record; the other fields
    // then keep their defaults, and callers test this one first.
    bool existe = false;
    double idRegistroAbate = 0;
    double idLoteAbate = 0;
    // Kept as a QVariant so that a null procedence stays null when it is bound to the next
    // queries; converted to a number it would become id 0.
    QVariant idDestinoProcedencia;
    // Also a QVariant, to let data() tell a missing date from a real one.
    QVariant dataAbate;
    QString sequenciaAbate;
    QString classificacaoChileA;
    QString classificacaoChileB;
};

// Takes the first row only. The query sorts by ORIGEM, so a record found by the carcass weighing
// (1) wins over the one reached through the box's quartering (2), and the second serves when the
// first finds nothing.
RegistroAbate registroAbate(const QString& base, double idCarcacaPesagem, double idLoteEntrada,
                            const QString& banda)
{
    Consulta q(base);
    q.setSql(SqlRegistroAbate);
    q.bind(u"id_carcaca_pesagem"_s, idCarcacaPesagem);
    // Without a box the null makes the quartering half return nothing, while the carcass half
    // still works because it joins the box with a left join.
    q.bind(u"id_lote_entrada"_s, idOuNulo(idLoteEntrada));
    // An empty side is sent as null, which the query reads as 'A': the procedence then comes from
    // PROCEDENCIA_FINAL and not from PROCEDENCIA_FINAL_B, unless the box has its own.
    q.bind(u"banda"_s, banda.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(banda));
    q.abrir();
    RegistroAbate r;
    if (q.eof())
        return r;
    r.existe = true;
    r.idRegistroAbate = q.campo(u"ID_REGISTRO_ABATE"_s).toDouble();
    r.idLoteAbate = q.campo(u"ID_LOTE_ABATE"_s).toDouble();
    r.idDestinoProcedencia = q.campo(u"ID_DESTINO_PROCEDENCIA"_s);
    r.dataAbate = q.campo(u"DATA_ABATE"_s);
    r.sequenciaAbate = q.campo(u"SEQUENCIA_ABATE"_s).toString();
    r.classificacaoChileA = q.campo(u"CLASSIFICACAO_CHILE_A"_s).toString();
    r.classificacaoChileB = q.campo(u"CLASSIFICACAO_CHILE_B"_s).toString();
    return r;
}

// One row of SqlVerificaPh, either a chamber reading or the values of a traced reception. For the
// second kind there is no chamber, and horas holds the reception's MATURACAO_SANITARIA instead of
// the time between closing and opening. Database nulls arrive here as 0 or empty text.
struct LeituraPh
{
    QString camara;
    QString resultadoClassificacao;
    double horas = 0;
    int maturacao = 0;
    double valorPh = 0;
};

} // namespace

ExigenciasDestino::ExigenciasDestino(QString nomeBase) : m_base(std::move(nomeBase)) {}

// The queries and comparisons here work with the letters, so "1" becomes "A" and "2" becomes "B".
// Any other text, letters and empty included, passes unchanged.
QString ExigenciasDestino::letraBanda(const QString& banda)
{
    if (banda == u"1"_s)
        return u"A"_s;
    if (banda == u"2"_s)
        return u"B"_s;
    return banda;
}

QString ExigenciasDestino::textoVirgulas(const QStringList& itens)
{
    QStringList partes;
    for (const QString& item : itens) {
        if (item.contains(u' ') || item.contains(u',') || item.contains(u'"')) {
            QString t = item;
            // Quotes inside the item are doubled before the outer pair is added; done afterwards,
            // the outer pair would be doubled too.
            t.replace(u"\""_s, u"\"\""_s);
            partes << u'"' + t + u'"';
        } else {
            partes << item;
        }
    }
    return partes.join(u',');
}

// The query aggregates without GROUP BY, so it gives one row even for an order without
// destinations: flags read as off and the ranges stay at 0 to 99. With several destinations the
// ranges narrow to their overlap: PH limits of 5.4 to 6.0 and 5.6 to 5.9 give 5.6 to 5.9. A
// destination that does not ask for PH counts as 0 to 99 and narrows nothing.
RegrasDestino ExigenciasDestino::regrasDestino(double idOrdemProducao) const
{
    Consulta q(m_base);
    q.setSql(SqlVerificaDestino);
    q.bind(u"id_ordem_producao"_s, idOrdemProducao);
    q.abrir();
    RegrasDestino r;
    if (q.eof())
        return r;
    r.dataAbate = marcado(q.campo(u"DATA_ABATE"_s));
    r.ph = marcado(q.campo(u"PH"_s));
    r.tempoMaturacao = marcado(q.campo(u"TEMPO_MATURACAO"_s));
    r.classificadoAbate = marcado(q.campo(u"CLASSIFICADO_ABATE"_s));
    r.imprimeEtiqueta = marcado(q.campo(u"IMPRIME_ETIQUETA"_s));
    // The query replaces a missing slaughter date of the order with 1900-01-01. That date is not
    // stored, so dataAbateOp stays invalid and the date check can tell that the order has none.
    const QDate dataOp = q.campo(u"DATA_ABATE_OP"_s).toDate();
    if (dataOp.isValid() && dataOp != QDate(1900, 1, 1))
        r.dataAbateOp = dataOp;
    r.layout = q.campo(u"LAYOUT"_s).toDouble();
    r.qtdeTempoMaturacao = q.campo(u"QTDE_TEMPO_MATURACAO"_s).toDouble();
    // The query ranks the models as S = 3, B = 2, N = 1 and anything else 0, and takes the
    // greatest, so one destination with 'S' decides for the whole order. The classification check
    // by PH below depends on these ranks.
    r.modeloRastreabilidade = q.campo(u"MODELO_RASTREABILIDADE"_s).toInt();
    r.exigenciaCronologia = marcado(q.campo(u"EXIGENCIA_CRONOLOGIA"_s));
    r.mesMinimoCronologia = q.campo(u"MES_MININO_CRONOLOGIA"_s).toDouble();
    r.mesMaximoCronologia = q.campo(u"MES_MAXIMO_CRONOLOGIA"_s).toDouble();
    r.minimoPhMaturado = q.campo(u"MINIMO_PH_MATURADO"_s).toDouble();
    r.maximoPhMaturado = q.campo(u"MAXIMO_PH_MATURADO"_s).toDouble();
    r.minimoPh = q.campo(u"MINIMO_PH"_s).toDouble();
    r.maximoPh = q.campo(u"MAXIMO_PH"_s).toDouble();
    r.ativo = marcado(q.campo(u"ATIVO"_s));
    r.ordemExportacao = q.campo(u"ORDEM_EXPORTACAO"_s).toInt();
    return r;
}

// The lot is bound as null when its id is 0, which happens for a record reached through the
// quartering without a slaughter lot. The text returned goes straight into the refusal.
QString ExigenciasDestino::desclassificaLoteAbate(double idLoteAbate, double idOrdemProducao) const
{
    Consulta q(m_base);
    q.setSql(SqlDesclassificaLote);
    q.bind(u"ID_LOTE_ABATE"_s, idOuNulo(idLoteAbate));
    q.bind(u"ID_ORDEM_PRODUCAO"_s, idOrdemProducao);
    q.abrir();
    return q.eof() ? QString() : q.campo(0).toString();
}

QString ExigenciasDestino::procedenciasPermitidas(double idOrdemProducao) const
{
    Consulta q(m_base);
    q.setSql(SqlProcedenciasOrdem);
    q.bind(u"ID_ORDEM_PRODUCAO"_s, idOrdemProducao);
    q.abrir();
    QStringList siglas;
    while (!q.eof()) {
        siglas << q.campo(u"SIGLA"_s).toString();
        q.proximo();
    }
    // The result is put inside a message, so an order without permitted procedences gives a
    // sentence that says so rather than an empty pair of parentheses.
    if (siglas.isEmpty())
        return tr(
            "Nenhuma Procêdencia permitida para essa Ordem de Produção! Por favor, verifique.");
    return textoVirgulas(siglas);
}

// The number asked for is set before the search and survives a box that is not found. The caller
// still needs it then, to test the 'R' prefix and to look for the slaughter record by box number.
CaixaDestino ExigenciasDestino::caixa(const QString& numeroCaixa, double codigoEmpresa) const
{
    CaixaDestino c;
    c.numeroCaixa = numeroCaixa;
    const LoteEntrada l = Q_LoteEntrada(m_base).abrir(numeroCaixa, codigoEmpresa);
    if (!l.existe())
        return c;
    c.idLoteEntrada = l.idLoteEntrada;
    c.numeroCaixa = l.numeroCaixa;
    c.idItemTabelaPcp = l.idItemTabelaPcp;
    c.idItemRecepcaoProduto = l.idItemRecepcaoProduto;
    c.idQuarteio = l.idQuarteio;
    return c;
}

// A result returned without passing through recusar means no objection. The order of the checks
// matters to the operator, since only the first failure is shown, and to the code, since the later
// checks use the record resolved by the earlier ones.
VerificacaoDestino ExigenciasDestino::verificarExigenciasDestino(const MateriaPrimaDestino& mp,
                                                                 const QString& bandaTexto) const
{
    VerificacaoDestino v;
    // Start from the ids the caller already knows; the search by box number may fill them below,
    // and the caller gets them back with the result.
    v.idRegistroAbate = mp.idRegistroAbate;
    v.idCarcacaPesagem = mp.idCarcacaPesagem;
    // Every refusal: the message window at the size given, v_erro, a reader
    // error; the error sound of the station where it is asked for.
    auto recusar = [&v](const QString& texto, int tamanho, bool som) {
        v.aceita = false;
        v.aviso = AvisoOperador::linha(texto, tamanho, true);
        v.erroLeitor = true;
        v.somErro = som;
        return v;
    };

    // Converted once here, because the SQL compares the side with 'B' and with the sides stored in
    // the anomaly history.
    const QString banda = letraBanda(bandaTexto);
    const RegrasDestino regras = regrasDestino(mp.idOrdemProducao);
    // A single box read by the reader arrives complete in mp.caixa. Typed boxes, and the boxes of
    // a rack being read, are looked up by their number.
    const bool leitorSemGancheira = mp.formaEntrada == 2 /* "Leitor" */ && !mp.lendoGancheira;
    const CaixaDestino cx =
        leitorSemGancheira ? mp.caixa : caixa(mp.caixa.numeroCaixa, mp.codigoEmpresa);

    // Reprocess and products moved by 'S' take anything.
    if (mp.operacao == u"R"_s || mp.formaMovimentacao == u"S"_s)
        return v;
    // Boxes of planning or reception that are not quartering boxes.
    if ((cx.idItemTabelaPcp != 0 || cx.idItemRecepcaoProduto != 0) &&
        !cx.numeroCaixa.startsWith(u'R') && cx.idQuarteio == 0)
        return v;

    if (regras.exigeCarcaca()) {
        // The caller's record has priority; the box number is used only when none was given.
        if (v.idRegistroAbate == 0) {
            Consulta q(m_base);
            q.setSql(SqlRegistroPorCaixa);
            q.bind(u"numero_caixa"_s, cx.numeroCaixa);
            q.abrir();
            if (!q.eof()) {
                v.idRegistroAbate = q.campo(u"id_registro_abate"_s).toDouble();
                v.idCarcacaPesagem = q.campo(u"id_carcaca_pesagem"_s).toDouble();
            }
        }
        // Still no record after the search: the rules need data that only the carcass can give, so
        // the box is refused instead of skipping those rules.
        if (v.idRegistroAbate == 0)
            return recusar(
                tr("A etiqueta lida não foi gerada pela pesagem de Quarteio!\n"
                   "Não é possível obter dados necessários para validação de exigências do "
                   "destino informado nos Itens da Ordem de Venda desta O.P. !\n"
                   "Esta etiqueta não pode ser lida nesta O.P.!"),
                16, true);
    }

    // The record may be missing here when the rules did not demand a carcass. The lot and
    // procedence checks are then skipped, and the later ones fall back to v.idRegistroAbate.
    const RegistroAbate reg = registroAbate(m_base, v.idCarcacaPesagem, cx.idLoteEntrada, banda);
    const QString loteDesclassificado =
        reg.existe ? desclassificaLoteAbate(reg.idLoteAbate, mp.idOrdemProducao) : QString();
    if (!loteDesclassificado.isEmpty())
        return recusar(
            tr("Operação não permitida!\nEsta carcaça pertence a um lote desclassificado para "
               "o Mercado de Destino %1!")
                .arg(loteDesclassificado),
            18, false);

    if (reg.existe) {
        Consulta q(m_base);
        q.setSql(SqlProcedencias);
        q.bind(u"id_destino_procedencia"_s, reg.idDestinoProcedencia);
        q.bind(u"id_ordem_producao"_s, mp.idOrdemProducao);
        q.abrir();
        // No registered pair is a refusal only under habilitadoUE; otherwise the loop below has no
        // rows and the check passes.
        if (q.eof() && mp.habilitadoUE) {
            // The copy returned by recusar is ignored on purpose: the rack flag must still be set
            // on v, and returning that copy would lose it.
            recusar(tr("Não está parametrizado as procedências do Mercado Destino Informado nos "
                       "Itens desta "
                       "Ordem de Produção.\nAcesse o cadastro de \"Destino Abate\" e informe as "
                       "procedências permitidas!!!"),
                    18, false);
            v.erroEtqGancheira = mp.lendoGancheira;
            return v;
        }
        // Every destination listed has to accept the carcass, so one refusal ends the loop. The
        // permitir flag counts only under habilitadoUE, while the Chile classification is demanded
        // whenever the pair asks for it.
        for (; !q.eof(); q.proximo()) {
            if (!marcado(q.campo(u"permitir"_s)) && mp.habilitadoUE)
                return recusar(
                    tr("O Mercado Destino \"%1\" - %2 da O.V. não permite carcaças habilitada para "
                       "\"%3\" - %4")
                        .arg(q.campo(u"sigla_destino"_s).toString(),
                             q.campo(u"descricao_destino"_s).toString(),
                             q.campo(u"sigla_procedencia"_s).toString(),
                             q.campo(u"descricao_procedencia"_s).toString()),
                    18, false);
            if (marcado(q.campo(u"exige_classificacao_chile"_s))) {
                const QString classificacao =
                    banda == u"A"_s ? reg.classificacaoChileA : reg.classificacaoChileB;
                // A second query object, because q is still being walked through and its current
                // row supplies the ids bound here and the texts of the message.
                Consulta c(m_base);
                c.setSql(SqlClassificacaoChile);
                c.bind(u"ID_DESTINO_ABATE"_s, q.campo(u"id_destino_abate"_s));
                c.bind(u"ID_DESTINO_PROCEDENCIA"_s, q.campo(u"ID_DESTINO_PROCEDENCIA"_s));
                c.bind(u"CLASSIFICACAO"_s, classificacao);
                c.abrir();
                // The allowed list is split at ';' and trimmed in the query: with "A1; B2" the
                // classification B2 finds a row, while C3 finds none and is refused.
                if (c.eof())
                    return recusar(
                        tr("O Mercado Destino \"%1\" da O.V. não permite a Classificação Chile "
                           "\"%2\"")
                            .arg(q.campo(u"descricao_destino"_s).toString(), classificacao),
                        18, false);
            }
        }
    }

    if (regras.dataAbate) {
        // Checked first, since without a date on the order there is nothing to compare the carcass
        // with, and the operator must correct the order rather than change the carcass.
        if (!regras.dataAbateOp.isValid())
            return recusar(
                tr("Operação não Pemitida! É necessário informar a Data de Abate para a Ordem de "
                   "Produção na Aba \"Lote Matéria-Prima\"."),
                20, true);
        // Only the day is compared; a time of day in the record is dropped by toDate(). A carcass
        // without a record fails as well, and its date is shown blank.
        if (!reg.existe || reg.dataAbate.toDate() != regras.dataAbateOp)
            return recusar(
                tr("A data de abate da ordem de produção (%1) não é a mesma do abate da carcaça "
                   "(%2). \nE o destino informado na Ordem de Venda exige que essas datas sejam "
                   "iguais.!")
                    .arg(regras.dataAbateOp.toString(u"dd/MM/yyyy"_s), data(reg.dataAbate)),
                20, true);
    }

    if (regras.ph || regras.tempoMaturacao) {
        Consulta q(m_base);
        q.setSql(SqlVerificaPh);
        // Without a full record the id given by the caller, or found by the box number, is used.
        q.bind(u"id_registro_abate"_s, reg.existe ? reg.idRegistroAbate : v.idRegistroAbate);
        q.abrir();
        QList<LeituraPh> leituras;
        for (; !q.eof(); q.proximo()) {
            LeituraPh l;
            l.camara = q.campo(u"CAMARA"_s).toString();
            l.resultadoClassificacao = q.campo(u"RESULTADO_CLASSIFICACAO"_s).toString();
            l.horas = q.campo(u"HORAS"_s).toDouble();
            l.maturacao = q.campo(u"MATURACAO"_s).toInt();
            l.valorPh = q.campo(u"VALOR_PH"_s).toDouble();
            leituras << l;
        }
        // No reading at all is a refusal, also when only the maturation time is demanded, because
        // both rules rest on these rows.
        if (leituras.isEmpty())
            return recusar(tr("PH não informado para esta Carcaça!\nData Abate: %1\nSequência: %2")
                               .arg(data(reg.dataAbate), reg.sequenciaAbate),
                           22, true);
        // Rows come sorted by ORIGEM and then ID, so this is the oldest id among the chamber
        // readings, or a reception value if there are none. It alone decides which limits apply,
        // the classification and the maturation; the PH value is tested on all the readings.
        const LeituraPh& primeira = leituras.first();
        if (regras.ph && mp.habilitadoUE) {
            // Matured carcasses have limits of their own, chosen by the first reading and then
            // applied to each of them.
            const bool maturada = primeira.maturacao == 1;
            const double minimo = maturada ? regras.minimoPhMaturado : regras.minimoPh;
            const double maximo = maturada ? regras.maximoPhMaturado : regras.maximoPh;
            // The limits themselves are accepted. With 5.6 to 5.9, readings of 5.6 and 5.9 pass,
            // while a set of 5.7 and 6.0 is refused for the 6.0.
            for (const LeituraPh& l : leituras)
                if (l.valorPh < minimo || l.valorPh > maximo)
                    return recusar(
                        tr("Esta carcaça não está classificada por PH!\nPH Carcaça = %1\n"
                           "PH Mercado Destino = %2 a %3")
                            .arg(numero(l.valorPh), numero(minimo), numero(maximo)),
                        22, true);
        } else if (regras.ph) {
            // Outside habilitadoUE the classification replaces the measured value. Models 2 and 3
            // accept "EX" alone; model 1 refuses "NE" alone, so "NR" passes there but not under
            // the stricter models. Model 0 checks nothing.
            if (regras.modeloRastreabilidade >= 2 && primeira.resultadoClassificacao != u"EX"_s)
                return recusar(
                    tr("Esta carcaça não está classificada como \"EX\" - Exportável na Digitação "
                       "de "
                       "PH. \nE o destino informado na Ordem de Venda exige que o PH seja "
                       "verificado.!!"),
                    20, true);
            if (regras.modeloRastreabilidade == 1 && primeira.resultadoClassificacao == u"NE"_s)
                return recusar(
                    tr("Esta carcaça não está classificada como \"EX\" ou \"NR\" - Exportável ou "
                       "Não "
                       "Exportável na Digitação de PH. \nE o destino informado na Ordem de Venda "
                       "exige que o PH seja verificado.!!"),
                    20, true);
        }
        // Stands apart from the PH rule: an order may ask for either one or for both, and a
        // carcass that passed the PH test still has to pass here.
        if (regras.tempoMaturacao) {
            // Tested before the hours, which say nothing about a chamber that is not marked as
            // matured.
            if (primeira.maturacao == 0)
                return recusar(
                    tr("A Carcaça pertence a uma Câmara que NÃO está marcada como Maturada na "
                       "Digitação de PH!!"),
                    22, true);
            // Reaching the required time exactly is enough. The query cuts the fraction of a
            // chamber's hours, so with 24 required, 23.8 counts as 23 and is refused, while 24.2
            // counts as 24 and passes.
            if (primeira.horas < regras.qtdeTempoMaturacao)
                return recusar(
                    tr("A quantidade de tempo de maturação - %1 hora(s) -  é maior que o intervalo "
                       "entre o fechamento e a abertura da câmara (%2) - %3 hora(s) -. \nE o "
                       "destino informado na Ordem de Venda exige que seja maior ou igual.!!")
                        .arg(numero(regras.qtdeTempoMaturacao), primeira.camara,
                             numero(primeira.horas)),
                    20, true);
        }
    }

    // Also runs under habilitadoUE when no destination asks for it. The query looks at motives
    // recorded for both sides ('AB') or for this one, so a motive noted on the other side alone
    // does not refuse this side.
    if (regras.classificadoAbate || mp.habilitadoUE) {
        Consulta q(m_base);
        q.setSql(SqlVerificaDesclassificacao);
        q.bind(u"id_ordem_producao"_s, mp.idOrdemProducao);
        q.bind(u"id_registro_abate"_s, reg.existe ? reg.idRegistroAbate : v.idRegistroAbate);
        q.bind(u"banda"_s, banda);
        q.abrir();
        QStringList motivos;
        QString sigla;
        for (; !q.eof(); q.proximo()) {
            motivos << q.campo(u"motivo_desclassificacao"_s).toString();
            sigla = q.campo(u"sigla_mercado"_s).toString();
        }
        // A single motive is enough to refuse. The joined list goes into v.motivos as well as into
        // the message, so the caller has it without taking the text apart.
        if (!motivos.isEmpty()) {
            v.motivos = motivos.join(u" , "_s);
            return recusar(
                tr("Operação não Permitida! Carcaça foi Desclassificada para o Mercado de Destino "
                   "%1\nMotivo(s) :%2")
                    .arg(sigla, v.motivos),
                18, false);
        }
    }

    // The carcass's range of months must lie wholly within the destination's; overlapping is not
    // enough. With 0 to 30 allowed, a carcass of 18 to 24 passes, while one of 25 to 36 is refused
    // because 30 is less than 36.
    if (regras.exigenciaCronologia && (regras.mesMinimoCronologia > mp.minimoMesesCronologia ||
                                       regras.mesMaximoCronologia < mp.maximoMesesCronologia)) {
        recusar(tr("Esta carcaça possui uma cronologia(%1 - %2) não válida para o Destino da Ordem "
                   "de Venda "
                   "que prevê Cronologia de \"%3 à %4\". \nO destino informado na Ordem de Venda "
                   "exige que "
                   "a Cronologia seja válida!!")
                    .arg(numero(mp.minimoMesesCronologia), numero(mp.maximoMesesCronologia),
                         numero(regras.mesMinimoCronologia), numero(regras.mesMaximoCronologia)),
                18, true);
        return v;
    }
    return v;
}

// Refuses only when three things hold: a slaughter record exists, the production line has the
// validation switched on, and the procedence is not on the order's list. In the other cases the
// result carries no refusal, just the ids found.
VerificacaoDestino ExigenciasDestino::verificarProcedencia(double idOrdemProducao,
                                                           double idLinhaProducao,
                                                           double idCarcacaPesagem,
                                                           double idLoteEntrada) const
{
    VerificacaoDestino v;
    v.idCarcacaPesagem = idCarcacaPesagem;
    // No side is given here, so the record is read as for side 'A'.
    const RegistroAbate reg = registroAbate(m_base, idCarcacaPesagem, idLoteEntrada, QString());
    v.idRegistroAbate = reg.idRegistroAbate;
    if (!reg.existe)
        return v;
    Consulta linha(m_base);
    linha.setSql(SqlValidaProcedenciaAtiva);
    linha.bind(u"ID_LINHA_PRODUCAO"_s, idLinhaProducao);
    linha.abrir();
    // A line that does not exist or has the flag null counts as switched off.
    if (linha.eof() || !marcado(linha.campo(0)))
        return v;
    Consulta par(m_base);
    par.setSql(SqlProcedenciaOrdem);
    par.bind(u"ID_DESTINO_ABATE"_s, reg.idDestinoProcedencia);
    par.bind(u"ID_ORDEM_PRODUCAO"_s, idOrdemProducao);
    par.abrir();
    // The pair exists, so the procedence is allowed. A carcass without procedence never gets here,
    // since its null id matches no pair, and goes on to the refusal.
    if (!par.eof())
        return v;
    QString sigla;
    // Only the text of the message depends on this search; a missing procedence leaves the sigla
    // blank and the refusal stands.
    if (!reg.idDestinoProcedencia.isNull()) {
        Consulta s(m_base);
        s.setSql(SqlSiglaDestino);
        s.bind(u"ID_DESTINO_ABATE"_s, reg.idDestinoProcedencia);
        s.abrir();
        if (!s.eof())
            sigla = s.campo(0).toString().trimmed();
    }
    // Unlike the refusals of verificarExigenciasDestino, this one sets just the acceptance and the
    // message, and leaves the reader error and sound fields as they were.
    v.aceita = false;
    v.aviso =
        AvisoOperador::erro(tr("Não é possível fazer a Entrada dessa MP, a procedência da mesma é "
                               "\"%1\" e não está permitida para "
                               "esta Ordem de Produção! Procedências permitidas: (%2)!")
                                .arg(sigla, procedenciasPermitidas(idOrdemProducao).trimmed()),
                            true);
    return v;
}

} // namespace desossa
