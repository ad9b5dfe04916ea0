/*
 * Looks up one box by its number within a company and returns it as a LoteEntrada filled from a
 * single joined row. A blank number, or one that matches nothing, gives back the value as
 * constructed. Each call builds its own query on the stored database name, so no result is carried
 * from one lookup to the next.
 */
#include "LoteEntrada.h"

#include "Consulta.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

// The inner join to ALMOXARIFADO ties the box to the company; the left joins keep a box that lacks
// a product, reception item, quartering, pallet or lot parameter. Cancelled or dispatched boxes
// and those with an ID_ITEM_PEDIDO_LOTE are left out. The order decides between several matches:
// boxes 10 and 12 under one number give 12, with its highest ID_QUARTEIO. QUANTIDADE counts only
// if the product has APURACAO_QUANTIDADE_EXPEDIDA = 1: a stored 5 gives 5 then, otherwise 1, and a
// null gives 1.
const QString SqlLoteEntrada =
    uR"(SELECT /*PRG #5107*/ L.ID_LOTE_ENTRADA, L.NUMERO_CAIXA, L.SEQUENCIAL_PRODUTO, L.PESO,
       L.ESPECIE_MOVIMENTO, NVL(L.LIBERADO, 0) LIBERADO, L.DATA_VALIDADE,
       CASE WHEN NVL(P.APURACAO_QUANTIDADE_EXPEDIDA, 0) = 1 THEN NVL(L.QUANTIDADE, 1) ELSE 1 END QUANTIDADE,
       NVL(P.APURACAO_QUANTIDADE_EXPEDIDA, 0) APURACAO_QUANTIDADE_EXPEDIDA, L.CODIGO_ALMOXARIFADO,
       L.ID_ENDERECO_ALMOXARIFADO, L.ID_PALLET, L.ID_ITEM_RECEPCAO_PRODUTO, L.ID_ITEM_TABELA_PCP,
       NVL(L.BLOQUEADO, 0) BLOQUEADO, L.DATA_ABATE, L.CODIGO_SIF, L.ID_RASTREIO_ORIGEM, P.TIPO_CLASSIFICACAO,
       P.CODIGO_PRODUTO, P.DESCRICAO DESC_PRODUTO,
       CASE WHEN IRP.SEQUENCIAL_PRODUTO_ORIGEM IS NOT NULL THEN 1 ELSE 0 END PRODUTO_COMPOSTO,
       Q.ID_QUARTEIO, NVL(PL.DESMONTAR_AUTOMATICO, 0) DESMONTAR_AUTOMATICO, IRP.ID_RECEPCAO_PRODUTO,
       P.FORMA_MOVIMENTACAO, P.MOVIMENTACAO_PRODUCAO, L.TIPO_MOVIMENTO, L.ID_PARAMETRO_LOTE,
       L.ID_LINHA_PRODUCAO, NVL(L.DESOSSA, 0) DESOSSA, L.ID_GANCHEIRA,
       CASE WHEN EXISTS (SELECT 1 FROM KORVA_PEC.PESAGEM_DESOSSA PD
                          WHERE PD.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA) THEN 1 ELSE 0 END PESADA,
       NVL(Q.ID_CARCACA_PESAGEM, 0) ID_CARCACA_PESAGEM_QUARTEIO, Q.BANDA BANDA_QUARTEIO,
       NVL(PLT.SOBRA_PRODUCAO, 0) SOBRA_PRODUCAO,
       (SELECT RE.TIPO_RECEPCAO FROM KORVA_PCP.RECEPCAO_ITEM_RASTREADO RIR, KORVA_VEN.RECEPCAO_PRODUTO RE
         WHERE RIR.ID_RECEPCAO_ITEM_RASTREADO = L.ID_RASTREIO_ORIGEM
           AND RE.ID_RECEPCAO_PRODUTO = IRP.ID_RECEPCAO_PRODUTO) TIPO_RECEPCAO,
       CAST(LOCALTIMESTAMP(0) AS date) HOJE
  FROM KORVA_PCP.LOTE_ENTRADA L
  JOIN KORVA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = L.CODIGO_ALMOXARIFADO
  LEFT JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
  LEFT JOIN KORVA_VEN.ITEM_RECEPCAO_PRODUTO IRP ON IRP.ID_ITEM_RECEPCAO_PRODUTO = L.ID_ITEM_RECEPCAO_PRODUTO
  LEFT JOIN KORVA_PCP.QUARTEIO Q ON Q.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA
  LEFT JOIN KORVA_PCP.PALLET PL ON PL.ID_PALLET = L.ID_PALLET
  LEFT JOIN KORVA_PCP.PARAMETRO_LOTE PLT ON PLT.ID_PARAMETRO_LOTE = L.ID_PARAMETRO_LOTE
 WHERE L.NUMERO_CAIXA = :NUMERO_CAIXA
   AND A.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)
   AND NVL(L.CANCELADO, 0) = 0
   AND NVL(L.EXPEDIDO, 0) = 0
   AND L.ID_ITEM_PEDIDO_LOTE IS NULL
 ORDER BY L.ID_LOTE_ENTRADA DESC, Q.ID_QUARTEIO DESC
 LIMIT 1)"_s;

int inteiro(const QVariant& v)
{
    // Rounds instead of truncating, so a flag that arrives as 0.9999999 still reads as 1. Null
    // becomes 0.
    return v.isNull() ? 0 : int(std::lround(v.toDouble()));
}

} // namespace

Q_LoteEntrada::Q_LoteEntrada(QString nomeBase) : m_base(std::move(nomeBase)) {}

LoteEntrada Q_LoteEntrada::abrir(const QString& numeroCaixa, double codigoEmpresa) const
{
    LoteEntrada c;
    // The trim serves this test only; the number is bound as received, so surrounding spaces take
    // part in the comparison.
    if (numeroCaixa.trimmed().isEmpty())
        return c;
    Consulta q(m_base);
    q.setSql(SqlLoteEntrada);
    q.bind(u"NUMERO_CAIXA"_s, numeroCaixa);
    q.bind(u"CODIGO_EMPRESA"_s, codigoEmpresa);
    q.abrir();
    // Unknown, cancelled, dispatched and other-company boxes all end here, and the caller cannot
    // tell them apart.
    if (q.eof())
        return c;
    // A null column reads as 0, so an id of 0 stands for an absent link such as no pallet.
    const auto n = [&](const QString& campo) {
        return q.campo(campo).toDouble();
    };
    // A null column reads as an empty string.
    const auto t = [&](const QString& campo) {
        return q.campo(campo).toString();
    };
    c.idLoteEntrada = n(u"ID_LOTE_ENTRADA"_s);
    c.numeroCaixa = t(u"NUMERO_CAIXA"_s);
    c.sequencialProduto = n(u"SEQUENCIAL_PRODUTO"_s);
    c.peso = n(u"PESO"_s);
    c.especieMovimento = t(u"ESPECIE_MOVIMENTO"_s);
    c.liberado = inteiro(q.campo(u"LIBERADO"_s));
    // A null date gives an invalid QDate, to be checked with isValid before comparing.
    c.dataValidade = q.campo(u"DATA_VALIDADE"_s).toDate();
    c.quantidade = n(u"QUANTIDADE"_s);
    c.apuracaoQuantidadeExpedida = inteiro(q.campo(u"APURACAO_QUANTIDADE_EXPEDIDA"_s));
    c.codigoAlmoxarifado = n(u"CODIGO_ALMOXARIFADO"_s);
    c.idEnderecoAlmoxarifado = n(u"ID_ENDERECO_ALMOXARIFADO"_s);
    c.idPallet = n(u"ID_PALLET"_s);
    c.idItemRecepcaoProduto = n(u"ID_ITEM_RECEPCAO_PRODUTO"_s);
    c.idItemTabelaPcp = n(u"ID_ITEM_TABELA_PCP"_s);
    c.bloqueado = inteiro(q.campo(u"BLOQUEADO"_s));
    c.dataAbate = q.campo(u"DATA_ABATE"_s).toDate();
    c.codigoSif = t(u"CODIGO_SIF"_s);
    c.idRastreioOrigem = n(u"ID_RASTREIO_ORIGEM"_s);
    c.tipoClassificacao = t(u"TIPO_CLASSIFICACAO"_s);
    c.codigoProduto = t(u"CODIGO_PRODUTO"_s);
    c.descProduto = t(u"DESC_PRODUTO"_s);
    // 1 when the reception item names an origin product, 0 also when the box has no reception
    // item.
    c.produtoComposto = inteiro(q.campo(u"PRODUTO_COMPOSTO"_s));
    c.idQuarteio = n(u"ID_QUARTEIO"_s);
    c.desmontarAutomatico = inteiro(q.campo(u"DESMONTAR_AUTOMATICO"_s));
    c.idRecepcaoProduto = n(u"ID_RECEPCAO_PRODUTO"_s);
    c.formaMovimentacao = t(u"FORMA_MOVIMENTACAO"_s);
    c.movimentacaoProducao = t(u"MOVIMENTACAO_PRODUCAO"_s);
    c.tipoMovimento = n(u"TIPO_MOVIMENTO"_s);
    c.idParametroLote = n(u"ID_PARAMETRO_LOTE"_s);
    c.idLinhaProducao = n(u"ID_LINHA_PRODUCAO"_s);
    c.desossa = inteiro(q.campo(u"DESOSSA"_s));
    c.idGancheira = t(u"ID_GANCHEIRA"_s);
    // True as soon as one PESAGEM_DESOSSA row refers to this box.
    c.pesadaNaDesossa = inteiro(q.campo(u"PESADA"_s)) == 1;
    // 0 both without a quartering and for a quartering without a carcass weighing; idQuarteio
    // separates the two.
    c.idCarcacaPesagemQuarteio = n(u"ID_CARCACA_PESAGEM_QUARTEIO"_s);
    c.bandaQuarteio = inteiro(q.campo(u"BANDA_QUARTEIO"_s));
    c.sobraProducao = n(u"SOBRA_PRODUCAO"_s);
    // Empty unless the origin tracking row exists and the reception item leads to a reception.
    c.tipoRecepcaoRastreada = t(u"TIPO_RECEPCAO"_s);
    // Today by the database, not by the workstation's clock, read in the same row as the expiry
    // date.
    c.hojeServidor = q.campo(u"HOJE"_s).toDate();
    return c;
}

} // namespace desossa
