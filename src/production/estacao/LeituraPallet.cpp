/*
 * Turns pallet labels read at the weighing station into confirmed box weighings. An ordinary
 * pallet is confirmed box by box as soon as it is read, while a tendal pallet or an "OP"/"RP"
 * label is first listed by an alimentar method and consumed by the matching consumir method once a
 * weight is known. Between those two calls the list waits in m_palletTendal or m_palletAgrupado,
 * and the vLendo flags in m_mp tell which kind is pending. A consumption runs in one transaction,
 * and e.v_erro carries a refusal between the station and these methods.
 */
#include "LeituraEtiqueta.h"
#include "PesoConfirmacao.h"

#include "BaseDados.h"
#include "ConfirmacaoPesagem.h"
#include "Consulta.h"
#include "DialogosEstacao.h"
#include "Erro.h"
#include "EstacaoPesagem.h"
#include "EstadoPesagem.h"
#include "ExigenciasDestino.h"
#include "ProdutoTarasEstacao.h"
#include "TarasEstacao.h"
#include "Transacao.h"

#include <cmath>
#include <QScopeGuard>

// The pallet labels of the station's label reading: ordinary pallets read
// box by box, tendal pallets and lot-grouped labels ("OP", "RP") listed and
// consumed by the next weighing, the search of lot-grouped labels.

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

// Q_Pallet: the pallet's live boxes without a deboning weighing, with the
// heaviest block over the pallet, its total weight and whether the box's
// product is a raw material of the lot's family (always, without yield
// control).
const QString SqlPallet =
    uR"(SELECT /*PRG #5107*/ L.NUMERO_CAIXA, L.ID_PALLET, L.ID_LOTE_ENTRADA, L.PESO, P.CODIGO_PRODUTO,
       MAX(NVL(L.BLOQUEADO, 0)) OVER () BLOQUEADO, SUM(L.PESO) OVER () PESO_TOTAL,
       CASE WHEN CAST(:UTILIZA_RENDIMENTO AS numeric) <> 1 THEN 1
            WHEN EXISTS (SELECT 1 FROM KORVA_PCP.FAMILIA_MATERIA_PRIMA F
                          WHERE F.ID_FAMILIA = CAST(:ID_FAMILIA AS numeric)
                            AND F.CODIGO_MATERIAL = P.CODIGO_MATERIAL) THEN 1 END EXISTE_PRODUTO_RENDIMENTO
  FROM KORVA_PCP.LOTE_ENTRADA L
  JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
 WHERE L.ID_PALLET = CAST(:id_pallet AS numeric)
   AND NVL(L.CANCELADO, 0) = 0
   AND NOT EXISTS (SELECT 1 FROM KORVA_PEC.PESAGEM_DESOSSA PD WHERE PD.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA)
 ORDER BY P.CODIGO_PRODUTO, L.ID_LOTE_ENTRADA)"_s;

// Q_ValidaPalletTendal: the pallet's boxes of tendal products.
const QString SqlValidaPalletTendal =
    uR"(SELECT /*PRG #5107*/ count(*) FROM KORVA_PCP.LOTE_ENTRADA L
  JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
  JOIN KORVA_VEN.LINHA LI ON LI.ID_LINHA = P.ID_LINHA
 WHERE L.ID_PALLET = CAST(:id_pallet AS numeric) AND LI.ORIGEM = 'T'
   AND NVL(L.CANCELADO, 0) = 0
   AND NOT EXISTS (SELECT 1 FROM KORVA_PEC.PESAGEM_DESOSSA PD WHERE PD.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA))"_s;

// Q_PalletAgrupadoPorLote: the live boxes of one product (its code as a
// number), of the tracking origin given (0: any), not yet weighed in
// deboning: kind "OP" those of a planning table, kind "RP" those of a
// reception's items (ID_PALLET then holds the reception); oldest production
// first, pallet by pallet; with each pallet's listed weight and the total.
const QString SqlPalletAgrupadoPorLote =
    uR"(SELECT /*PRG #5107*/ L.NUMERO_CAIXA, L.DATA_PRODUCAO, L.ID_LOTE_ENTRADA, L.PESO, L.ID_PALLET,
       P.CODIGO_PRODUTO, SUM(L.PESO) OVER (PARTITION BY L.ID_PALLET) PESO_TOTAL_PALLET,
       SUM(L.PESO) OVER () PESO_TOTAL
  FROM (SELECT L.NUMERO_CAIXA, L.DATA_PRODUCAO, L.ID_LOTE_ENTRADA, L.PESO, L.ID_PALLET,
               L.SEQUENCIAL_PRODUTO, L.ID_RASTREIO_ORIGEM, L.EXPEDIDO, L.CANCELADO
          FROM KORVA_PCP.LOTE_ENTRADA L
         WHERE CAST(:TIPO AS varchar) = 'OP' AND L.ID_TABELA_PCP = CAST(:ID_CHAVE AS numeric)
        UNION ALL
        SELECT L.NUMERO_CAIXA, L.DATA_PRODUCAO, L.ID_LOTE_ENTRADA, L.PESO, I.ID_RECEPCAO_PRODUTO,
               L.SEQUENCIAL_PRODUTO, L.ID_RASTREIO_ORIGEM, L.EXPEDIDO, L.CANCELADO
          FROM KORVA_VEN.ITEM_RECEPCAO_PRODUTO I
          JOIN KORVA_PCP.LOTE_ENTRADA L ON L.ID_ITEM_RECEPCAO_PRODUTO = I.ID_ITEM_RECEPCAO_PRODUTO
         WHERE CAST(:TIPO AS varchar) = 'RP' AND I.ID_RECEPCAO_PRODUTO = CAST(:ID_CHAVE AS numeric)) L
  JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
 WHERE CASE WHEN P.CODIGO_PRODUTO ~ '^[0-9]{1,18}$' THEN CAST(P.CODIGO_PRODUTO AS numeric) END
       = CAST(:CODIGO_PRODUTO AS numeric)
   AND NVL(L.EXPEDIDO, 0) = 0 AND NVL(L.CANCELADO, 0) = 0
   AND (CAST(:ID_RASTREIO_ORIGEM AS numeric) = 0
        OR L.ID_RASTREIO_ORIGEM = CAST(:ID_RASTREIO_ORIGEM AS numeric))
   AND NOT EXISTS (SELECT 1 FROM KORVA_PEC.PESAGEM_DESOSSA PD WHERE PD.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA)
 ORDER BY L.DATA_PRODUCAO, L.ID_PALLET, L.ID_LOTE_ENTRADA)"_s;

// Q_InsereLoteEntrada with the bounded lock wait of the reading: "OP"
// merges boxes, "RP" the reception items of boxes (the new item's id).
const QString SqlAgruparCaixas =
    uR"(SELECT /*PRG #5107*/ pkg_lote_entrada.agrupar_caixas(CAST(:IDS AS numeric[]), CAST(:NOVO_PESO AS numeric), CAST(:ESPERA_MS AS numeric)))"_s;
// Takes the same binds as SqlAgruparCaixas, box ids included, so the caller only swaps the
// statement. The number returned is a reception item, not a box, which is why SqlNovaLoteEntrada
// has to look the box up differently for "RP".
const QString SqlAgruparItensRecepcao =
    uR"(SELECT /*PRG #5107*/ pkg_lote_entrada.agrupar_itens_recepcao(CAST(:IDS AS numeric[]), CAST(:NOVO_PESO AS numeric), CAST(:ESPERA_MS AS numeric)))"_s;

// Q_NovaLoteEntrada: the new box by its id ("OP") or by its reception item
// ("RP").
const QString SqlNovaLoteEntrada =
    uR"(SELECT /*PRG #5107*/ L.NUMERO_CAIXA, L.ID_LOTE_ENTRADA FROM KORVA_PCP.LOTE_ENTRADA L
 WHERE (CAST(:tipo AS varchar) = 'RP' AND L.ID_ITEM_RECEPCAO_PRODUTO = CAST(:id_novo AS numeric))
    OR (CAST(:tipo AS varchar) <> 'RP' AND L.ID_LOTE_ENTRADA = CAST(:id_novo AS numeric))
 ORDER BY L.ID_LOTE_ENTRADA DESC LIMIT 1)"_s;

// The order a lot-grouped label feeds: of its planning table ("OP") or its
// reception ("RP"), for the box's product on the panel's date, bound to this
// terminal when orders are.
const QString SqlOrdemAgrupada = uR"(SELECT /*PRG #5107*/ ordp.id_ordem_producao
  FROM KORVA_PCP.ORDEM_PRODUCAO ordp
 WHERE ((CAST(:tipo AS varchar) = 'RP' AND ordp.id_recepcao_produto = CAST(:id_chave AS numeric))
        OR (CAST(:tipo AS varchar) <> 'RP' AND ordp.id_tabela_pcp = CAST(:id_chave AS numeric)))
   AND ordp.sequencial_produto = CAST(:sequencial_produto AS numeric)
   AND CAST(ordp.data AS date) = CAST(:data_desossa AS date)
   AND (CAST(:controla_producao_terminal AS numeric) = 0
        OR EXISTS (SELECT 1 FROM KORVA_PCP.ORDEM_PRODUCAO_TERMINAL OPT
                     JOIN KORVA_PCP.PARAMETRO_BALANCA PB ON PB.ID_PARAMETRO_BALANCA = OPT.ID_PARAMETRO_BALANCA
                    WHERE OPT.ID_ORDEM_PRODUCAO = ordp.id_ordem_producao AND PB.ESTACAO = :terminal))
 ORDER BY ordp.id_ordem_producao LIMIT 1)"_s;

// The search of lot-grouped labels: production-order labels of boxes of the
// product (moved by lot, with a planning table, not bound to a sales order
// item, live, not weighed in deboning) and reception labels of the
// product's received boxes (live, not weighed), grouped by key and
// production date.
const QString SqlPesquisaAgrupada =
    uR"(SELECT /*PRG #5107*/ X."OP/RP", X."Data Produção", TO_CHAR(X.PESO, 'FM999G999D000') "Peso",
       X."Etiqueta"
  FROM (SELECT L.ID_TABELA_PCP "OP/RP", L.DATA_PRODUCAO "Data Produção", SUM(L.PESO) PESO,
               'OP' || LPAD(CAST(L.ID_TABELA_PCP AS varchar), 9, '0') || LPAD(P.CODIGO_PRODUTO, 8, '0') "Etiqueta"
          FROM KORVA_PCP.LOTE_ENTRADA L
          JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
         WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO
           AND L.ID_ITEM_PEDIDO_LOTE IS NULL
           AND NVL(L.CANCELADO, 0) = 0 AND NVL(L.EXPEDIDO, 0) = 0
           AND L.ID_TABELA_PCP IS NOT NULL
           AND P.FORMA_MOVIMENTACAO = 'L'
           AND NOT EXISTS (SELECT 1 FROM KORVA_PEC.PESAGEM_DESOSSA PD WHERE PD.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA)
         GROUP BY L.ID_TABELA_PCP, L.DATA_PRODUCAO, P.CODIGO_PRODUTO
        UNION ALL
        SELECT I.ID_RECEPCAO_PRODUTO, L.DATA_PRODUCAO, SUM(L.PESO),
               'RP' || LPAD(CAST(I.ID_RECEPCAO_PRODUTO AS varchar), 9, '0') || LPAD(P.CODIGO_PRODUTO, 8, '0')
          FROM KORVA_VEN.ITEM_RECEPCAO_PRODUTO I
          JOIN KORVA_PCP.LOTE_ENTRADA L ON L.ID_ITEM_RECEPCAO_PRODUTO = I.ID_ITEM_RECEPCAO_PRODUTO
          JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
         WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO
           AND NVL(L.CANCELADO, 0) = 0 AND NVL(L.EXPEDIDO, 0) = 0
           AND NOT EXISTS (SELECT 1 FROM KORVA_PEC.PESAGEM_DESOSSA PD WHERE PD.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA)
         GROUP BY I.ID_RECEPCAO_PRODUTO, L.DATA_PRODUCAO, P.CODIGO_PRODUTO) X
 ORDER BY 1, 2)"_s;

} // namespace

// ---------------------------------------------------------------------------
// Pallet
// ---------------------------------------------------------------------------

QList<LeituraEtiqueta::CaixaPallet> LeituraEtiqueta::caixasPallet(double idPallet,
                                                                  QStringList* foraDaFamilia)
{
    // An unknown pallet, or one whose boxes are cancelled or already weighed in deboning, gives an
    // empty list rather than an error; the callers decide what to tell the operator.
    QList<CaixaPallet> caixas;
    Consulta q(m_base);
    q.setSql(SqlPallet);
    // With a value other than 1 the query marks every box as belonging to the family, so
    // foraDaFamilia stays empty.
    q.bind(u"UTILIZA_RENDIMENTO"_s, m_e.utiliza_rendimento);
    q.bind(u"ID_FAMILIA"_s, m_e.painel.ordem.idFamilia);
    q.bind(u"id_pallet"_s, idPallet);
    q.abrir();
    while (!q.eof()) {
        CaixaPallet cx{q.campo(u"NUMERO_CAIXA"_s).toString(),
                       q.campo(u"ID_LOTE_ENTRADA"_s).toDouble(),
                       q.campo(u"CODIGO_PRODUTO"_s).toString(), q.campo(u"PESO"_s).toDouble()};
        caixas << cx;
        // The column is NULL for a product outside the family, which reads as 0 here. Comparing
        // with the last entry alone is enough to list a product once, because the query sorts by
        // product code. A null pointer skips the check.
        if (foraDaFamilia && std::lround(q.campo(u"EXISTE_PRODUTO_RENDIMENTO"_s).toDouble()) != 1 &&
            (foraDaFamilia->isEmpty() || foraDaFamilia->last() != cx.produto))
            *foraDaFamilia << cx.produto;
        q.proximo();
    }
    return caixas;
}

// Works in thousandths: each share is rounded by itself and the last box absorbs the rounding
// difference, so the shares add up to the weight on the scale. For boxes of 1, 1 and 1 and a
// weight of 10, the shares are 3.333, 3.333 and 3.334.
QList<double> LeituraEtiqueta::partesPallet(const QList<double>& pesos, double peso)
{
    double total = 0;
    for (double p : pesos)
        total += p;
    QList<double> partes;
    double soma = 0;
    for (qsizetype i = 0; i < pesos.size(); ++i) {
        // Without recorded weights there is no proportion to use, and the test also avoids a
        // division by zero. Boxes of 0 and 0 with a weight of 12 get 0 and 12, since the last one
        // still takes the rest.
        double s = total > 0 ? std::nearbyint(pesos[i] / total * peso * 1000.0) / 1000.0 : 0;
        soma += s;
        // soma already includes the last box's own rounded share, so s is added back to leave the
        // weight minus the shares before it. In the 1, 1, 1 example that is 10 - 9.999 + 3.333 =
        // 3.334. The second rounding removes binary noise from the subtraction.
        if (i == pesos.size() - 1)
            s = std::nearbyint((peso - soma + s) * 1000.0) / 1000.0;
        partes << s;
    }
    return partes;
}

// Returning true means the pallet is listed and waits for its weight. False has two meanings that
// the caller separates by e.v_erro: with it set the pallet was refused, without it the label
// simply is not a tendal pallet for this form and can go on as an ordinary one.
bool LeituraEtiqueta::alimentarPalletTendal(const CodigoEtiqueta& c)
{
    EstadoEstacao& e = m_e;
    // The previous list is dropped before any check, so a read that ends early cannot leave an
    // older pallet waiting for the next weight.
    m_palletTendal.clear();
    m_idPalletTendal = 0;
    // 1., 3.
    const QList<CaixaPallet> caixas = caixasPallet(c.idPallet, nullptr);
    // The product is loaded before the form is checked, so the station already shows it when the
    // read goes on as an ordinary pallet.
    if (!caixas.isEmpty()) {
        e.codigoProduto = caixas.first().produto;
        m_estacao.produto().Edit3Exit();
    }
    // 4.
    if (e.tela.formaEntrada != 3)
        return false;
    // 5.
    if (caixas.isEmpty()) {
        finalR(tr("Pallet não Encontrado!"), 20);
        return false;
    }
    // 6.
    {
        Consulta q(m_base);
        q.setSql(SqlValidaPalletTendal);
        q.bind(u"id_pallet"_s, c.idPallet);
        q.abrir();
        // Both queries apply the same conditions on live, unweighed boxes, so equal counts mean
        // that every box is of a tendal product. A pallet of 5 boxes with 4 tendal ones is not
        // taken here, and no message is shown.
        if (std::lround(q.campo(0).toDouble()) != caixas.size())
            return false;
    }
    // 7.
    for (const CaixaPallet& cx : caixas) {
        // The length test protects the access to position 14 below, which holds the side. Boxes
        // with other numbers are listed without the destination check.
        if (cx.numero.startsWith(u'R') && cx.numero.size() >= 15) {
            // The box is opened through the same members as a single read, so m_codBarra holds the
            // box number during the check and is set back to the pallet's code after the loop.
            m_codBarra = cx.numero;
            m_caixaLida = false;
            abrirCaixa(cx.numero);
            MateriaPrimaDestino mp;
            mp.idOrdemProducao = e.idOrdemEstacao();
            mp.codigoEmpresa = e.painel.linha.codigoEmpresa;
            mp.operacao = e.painel.ordem.operacao;
            mp.formaMovimentacao = e.vFormaMovimentacao;
            mp.formaEntrada = 3;
            mp.habilitadoUE = e.habilitadoUE;
            mp.caixa.idLoteEntrada = m_caixa.idLoteEntrada;
            // If the box query finds no row, the number from the pallet list is used, so the check
            // still has a box to name.
            mp.caixa.numeroCaixa = m_caixa.existe() ? m_caixa.numeroCaixa : cx.numero;
            mp.caixa.idItemTabelaPcp = m_caixa.idItemTabelaPcp;
            // The side letter becomes the number the check expects: A gives "1", B gives "2", and
            // another character is passed on unchanged.
            const QChar lado = cx.numero.at(14);
            const QString banda = lado == u'A' ? u"1"_s : lado == u'B' ? u"2"_s : QString(lado);
            ExigenciasDestino destino(m_base);
            const VerificacaoDestino v = destino.verificarExigenciasDestino(mp, banda);
            if (!v.aceita) {
                if (v.somErro)
                    m_estacao.TocarSom(1);
                e.dialogos->avisoOperador(v.aviso);
                if (leitorTecladoManual())
                    e.erroUSB = true;
                e.v_erro = true;
                m_l.Pesando = false;
                m_l.confirmaHabilitado = false;
                // Boxes accepted before the refused one are already in the list. Clearing it keeps
                // a partly checked pallet from being weighed; the pallet id is still 0 because it
                // is set only after the loop.
                m_palletTendal.clear();
                return false;
            }
        }
        m_palletTendal << cx;
    }
    m_codBarra = c.codigo;
    // The id is stored once every box has passed, for consumirPalletTendal to dismantle the pallet
    // at the end.
    m_idPalletTendal = c.idPallet;
    // 8.
    m_l.Pesando = true;
    return true;
}

// Confirms one box of a listed pallet as if it had been read and weighed alone. The caller must
// have the transaction open, because this method neither commits nor rolls back; a false result
// obliges the caller to undo the boxes confirmed before it.
bool LeituraEtiqueta::confirmarCaixaPallet(const QString& numero, double idLoteEntrada, double peso)
{
    EstadoEstacao& e = m_e;
    EstadoPesagem& l = m_l;
    m_codBarra = numero;
    e.tela.textoEtiqueta = numero;
    m_mp.id_lote_entrada = idLoteEntrada;
    // The row of the previous box is discarded so that validarEtiqueta does not judge this box by
    // the data of the one before.
    m_caixa = LoteEntrada{};
    m_caixaLida = false;
    // The reservation comes after the validation and before the confirmation, so a box held by
    // another terminal stops the pallet before its weighing is written.
    if (!validarEtiqueta() || !reservar(idLoteEntrada, e.idOrdemEstacao()))
        return false;
    m_mp.CodBarra = numero;
    m_mp.LeuEtiquetaRastreabilidade = true;
    e.tela.textoEtiqueta = numero;
    l.Nova_Pesagem = true;
    l.confirmaHabilitado = true;
    e.v_erro = false;
    // The box's share of the pallet's weight, whichever way the form takes it.
    PesoConfirmacao parte;
    parte.balanca = peso;
    // Three decimals match the whole grams of the shares, and QString::number writes a decimal
    // point whatever the locale: 3.334 gives "3.334".
    parte.digitado = QString::number(peso, 'f', 3);
    m_estacao.confirmarPesagem(parte);
    // The absence of an error is not enough. The box must also be found consumed, otherwise a
    // confirmation that ended quietly would let the pallet be dismantled with a box left over.
    return !e.v_erro && caixaConsumida(idLoteEntrada);
}

// Expects the list left by alimentarPalletTendal. Whatever the outcome, the list and the reading
// state are cleared at the end, so after a failure the pallet has to be read again.
void LeituraEtiqueta::consumirPalletTendal(double peso)
{
    EstadoEstacao& e = m_e;
    EstadoPesagem& l = m_l;
    const QSqlDatabase db = BaseDados::obter(m_base);
    // List and id are copied because the confirmations below run through the station, and the loop
    // must not depend on members that may change meanwhile.
    const QList<CaixaPallet> caixas = m_palletTendal;
    const double idPallet = m_idPalletTendal;
    bool falhou = e.v_erro;
    {
        Transacao transacao(db);
        l.Pesando = false;
        try {
            QList<double> pesos;
            for (const CaixaPallet& cx : caixas)
                pesos << cx.peso;
            const QList<double> partes = partesPallet(pesos, peso);
            // Each box is confirmed with its share as a weighing of its own.
            m_mp.vLendoPalletTendal = false;
            // An error already pending on entry keeps the loop from starting, and the first
            // refused box ends it. Position i pairs a box with its share, so both lists must keep
            // the same order.
            for (qsizetype i = 0; i < caixas.size() && !falhou; ++i)
                falhou = !confirmarCaixaPallet(caixas[i].numero, caixas[i].id, partes[i]);
            if (!falhou)
                desmontarPallet(idPallet);
        } catch (const Erro& x) {
            falhou = true;
            // Rolled back before the message is shown, so the boxes are not kept locked while the
            // operator reads it.
            transacao.desfazer();
            e.dialogos->erro(x.mensagem() + u"\r"_s + ConfirmacaoPesagem::textoCancelado());
        }
        if (falhou) {
            transacao.desfazer();
            e.v_erro = true;
        } else {
            transacao.confirmar();
        }
    }
    // From here on the transaction is closed, so the grids are refreshed from the committed or
    // restored data.
    l.Nova_Pesagem = false;
    m_mp.vLendoPalletTendal = false;
    m_palletTendal.clear();
    m_idPalletTendal = 0;
    m_mp.LeuEtiquetaRastreabilidade = false;
    e.tela.textoEtiqueta.clear();
    m_codBarra.clear();
    m_estacao.AtualizaGrids();
    m_estacao.LimpaDados();
    l.Pesando = true;
}

// Tries the label as a tendal pallet first and otherwise confirms the boxes one after another. In
// that second case nothing waits for the scale: the method returns with the whole pallet consumed
// or with none of it.
void LeituraEtiqueta::lerPallet(const CodigoEtiqueta& c)
{
    EstadoEstacao& e = m_e;
    const int forma = e.tela.formaEntrada;
    // Remembered before the product is loaded, since that can move the order list; a pallet
    // refused for its family puts this order back.
    const int ordemLida = e.indiceOrdem;
    // 1., 2. A tendal pallet waits for its weighing.
    e.ValidandoPallet = true;
    m_mp.vLendoPalletTendal = alimentarPalletTendal(c);
    e.ValidandoPallet = false;
    // Only a refusal stops here. A pallet that is merely not tendal leaves v_erro unset and
    // continues below.
    if (!m_mp.vLendoPalletTendal && e.v_erro)
        return;
    e.vLendoPallet = true;
    if (m_mp.vLendoPalletTendal) {
        e.tela.textoEtiqueta = c.codigo;
        if (!e.tela.f1Aberta)
            m_estacao.iniciarPesagemAposLeitura();
        return;
    }
    e.ValidandoPallet = true;
    // Entry form 3 gets this far when the pallet is not entirely tendal, and is then accepted only
    // with versaoControleEstoque equal to 2.
    if (!(forma == 2 || e.versaoControleEstoque == 2)) {
        e.ValidandoPallet = false;
        finalD(tr("É Necessário informar a Forma de Entrada Leitor para a leitura de Pallet! "),
               20);
        return;
    }
    QStringList foraDaFamilia;
    // The pallet is queried again rather than reusing the first result, this time collecting the
    // products outside the family of the order now on the panel.
    const QList<CaixaPallet> caixas = caixasPallet(c.idPallet, &foraDaFamilia);
    // 2.
    if (!caixas.isEmpty() && e.codigoProduto.trimmed() != caixas.first().produto) {
        e.codigoProduto = caixas.first().produto;
        m_estacao.produto().Edit3Exit();
    }
    // 3.
    if (!foraDaFamilia.isEmpty()) {
        m_estacao.TocarSom(1);
        e.dialogos->mensagemOperador(
            tr("O(s) Produto(s) %1 não pertence à Família %2")
                .arg(foraDaFamilia.join(u", "_s), e.painel.ordem.descFamilia),
            27);
        limparEtiqueta();
        // The index is turned back into an order id, and its range is checked because the list may
        // have been reloaded with fewer rows or none, or no order may have been selected.
        if (ordemLida >= 0 && ordemLida < e.Q_OrdemProducao.size())
            m_estacao.selecionarOrdem(
                e.Q_OrdemProducao.at(ordemLida).value(u"ID_ORDEM_PRODUCAO"_s).toDouble());
        e.ValidandoPallet = false;
        m_estacao.pedirFoco(EstacaoPesagem::Controle::Etiqueta);
        return;
    }
    // 4.
    e.ValidandoPallet = false;
    if (caixas.isEmpty()) {
        m_estacao.TocarSom(1);
        // mid(1) drops the leading "P" of the label, so "P123" is shown to the operator as 123.
        e.dialogos->mensagemOperador(
            tr("Não foi encontrado o Pallet %1, verifique se o mesmo foi desmontado!")
                .arg(c.codigo.mid(1)),
            16);
        limparEtiqueta();
        return;
    }
    // 5.
    const QSqlDatabase db = BaseDados::obter(m_base);
    // Opened only after the pallet as a whole has been accepted, so the refusals above have
    // nothing to undo.
    Transacao transacao(db);
    m_mp.lendo_pallet = true;
    bool falhou = e.v_erro;
    try {
        // 6.
        for (const CaixaPallet& cx : std::as_const(caixas)) {
            if (falhou)
                break;
            m_codBarra = cx.numero;
            e.tela.textoEtiqueta = cx.numero;
            m_mp.id_lote_entrada = cx.id;
            // Each box starts without the row or the error state of the previous one. Clearing
            // v_erro hides nothing, because the loop has already stopped if an earlier box failed.
            m_caixa = LoteEntrada{};
            m_caixaLida = false;
            e.v_erro = false;
            lerEtiquetaCaixa();
            // A read can end without an error and still not consume its box. That counts as a
            // failure, otherwise the pallet would be committed with that box missing.
            if (!e.v_erro && (!m_caixa.existe() || !caixaConsumida(m_caixa.idLoteEntrada)))
                e.v_erro = true;
            falhou = e.v_erro;
            if (!falhou) {
                m_codBarra.clear();
                e.tela.textoEtiqueta.clear();
            }
        }
        // 7.
        if (!falhou)
            desmontarPallet(c.idPallet);
    } catch (const Erro& x) {
        // 8.
        falhou = true;
        // The rollback precedes the dialog so that no lock is held while it is open.
        transacao.desfazer();
        m_mp.lendo_pallet = false;
        e.dialogos->erro(x.mensagem() + u"\r"_s + ConfirmacaoPesagem::textoCancelado());
    }
    // 9.
    if (falhou) {
        // A refused box arrives here without an exception, so this is the rollback for that case.
        // v_erro is set again to tell the caller that the pallet as a whole failed.
        transacao.desfazer();
        e.v_erro = true;
        m_estacao.AtualizaGrids();
        m_estacao.LimpaDados();
    } else {
        transacao.confirmar();
    }
    m_mp.lendo_pallet = false;
    e.vLendoPallet = false;
}

// ---------------------------------------------------------------------------
// Lot-grouped pallet
// ---------------------------------------------------------------------------

LeituraEtiqueta::PesquisaAgrupada
LeituraEtiqueta::pesquisaEtiquetasAgrupadas(const QString& codigoProduto)
{
    // The search compares the product code as text, so surrounding spaces would find nothing. Its
    // labels pad the numbers with zeros: planning table 4512 and product 123 give
    // "OP00000451200000123".
    return {SqlPesquisaAgrupada, {{u"CODIGO_PRODUTO"_s, codigoProduto.trimmed()}}};
}

void LeituraEtiqueta::btnOpClick()
{
    EstadoEstacao& e = m_e;
    if (!e.tela.btnOpVisivel)
        return;
    const QString produto = e.codigoProduto.trimmed();
    if (produto.isEmpty()) {
        e.dialogos->aviso(tr("Atenção! É necessário informar o produto. "));
        return;
    }
    m_estacao.pedirFoco(EstacaoPesagem::Controle::Etiqueta);
    const QVariant escolhida =
        m_estacao.janelas().pesquisarEtiquetaAgrupada(pesquisaEtiquetasAgrupadas(produto));
    // A null value means that no label was chosen, and the station keeps its label field as it
    // was.
    if (escolhida.isNull())
        return;
    e.tela.textoEtiqueta = escolhida.toString();
    emit m_estacao.telaAlterada();
    // The chosen label takes the same path as a typed one, so no separate checks are needed here.
    m_estacao.Edit6Enter(escolhida.toString());
}

void LeituraEtiqueta::lerPalletAgrupado(const CodigoEtiqueta& c)
{
    EstadoEstacao& e = m_e;
    // Unlike a pallet ("P"), the label is not being validated here: the
    // order list follows the label to its order.
    m_mp.vLendoPalletAgrupadoPorLote = alimentarPalletAgrupadoPorLote(c);
    // The method that lists the boxes has already dealt with the operator's messages, so a false
    // result needs nothing more here.
    if (!m_mp.vLendoPalletAgrupadoPorLote)
        return;
    e.tela.textoEtiqueta = c.codigo;
    if (!e.tela.f1Aberta)
        m_estacao.iniciarPesagemAposLeitura();
}

// Moves the station to the label's order and product even when the form then makes it return
// false. The list and its total are stored only at the end, after every check, so a false result
// leaves both empty.
bool LeituraEtiqueta::alimentarPalletAgrupadoPorLote(const CodigoEtiqueta& c)
{
    EstadoEstacao& e = m_e;
    m_palletAgrupado.clear();
    m_pesoAgrupado = 0;
    // 1.
    QList<CaixaAgrupada> caixas;
    double total = 0;
    // A label whose fields could not be read skips the query and ends as an empty list, with the
    // same message as a label without boxes.
    if (c.camposValidos) {
        Consulta q(m_base);
        q.setSql(SqlPalletAgrupadoPorLote);
        q.bind(u"TIPO"_s, c.tipoAgrupado);
        q.bind(u"ID_CHAVE"_s, c.chaveAgrupado.toDouble());
        q.bind(u"CODIGO_PRODUTO"_s, c.codigoProdutoAgrupado.toDouble());
        // An order without a tracked reception item gives 0, which the query takes as any origin.
        // The value comes from the order selected before the label moves the list.
        q.bind(u"ID_RASTREIO_ORIGEM"_s,
               e.ordemEstacao().value(u"ID_RECEPCAO_ITEM_RASTREADO"_s).toDouble());
        q.abrir();
        while (!q.eof()) {
            CaixaAgrupada cx;
            cx.caixa = CaixaPallet{
                q.campo(u"NUMERO_CAIXA"_s).toString(), q.campo(u"ID_LOTE_ENTRADA"_s).toDouble(),
                q.campo(u"CODIGO_PRODUTO"_s).toString(), q.campo(u"PESO"_s).toDouble()};
            // For an "RP" label this column holds the reception, not a pallet, so it must not be
            // used to dismantle anything.
            cx.idPallet = q.campo(u"ID_PALLET"_s).toDouble();
            cx.pesoTotalPallet = q.campo(u"PESO_TOTAL_PALLET"_s).toDouble();
            // The total is a window sum repeated on every row, so overwriting it is correct where
            // adding it up would multiply it.
            total = q.campo(u"PESO_TOTAL"_s).toDouble();
            caixas << cx;
            q.proximo();
        }
    }
    if (!caixas.isEmpty()) {
        e.codigoProduto = caixas.first().caixa.produto;
        // 2. The order of the label's planning table (or reception) for the
        // box's product.
        m_caixaLida = false;
        // The first box is opened to obtain its product's internal number, which the order search
        // needs; the label carries only the product code.
        abrirCaixa(caixas.first().caixa.numero);
        if (m_caixa.existe()) {
            Consulta q(m_base);
            q.setSql(SqlOrdemAgrupada);
            q.bind(u"tipo"_s, c.tipoAgrupado);
            q.bind(u"id_chave"_s, c.chaveAgrupado.toDouble());
            q.bind(u"sequencial_produto"_s, m_caixa.sequencialProduto);
            q.bind(u"data_desossa"_s, e.painel.dataProducao);
            q.bind(u"controla_producao_terminal"_s, e.painel.parametros.controlaProducaoTerminal);
            q.bind(u"terminal"_s, e.painel.nomeTerminal);
            q.abrir();
            // Without a matching order the current one stays selected. The order is moved before
            // Edit3Exit, so the product is loaded with the label's order already chosen.
            if (!q.eof() && !e.ValidandoPallet)
                m_estacao.selecionarOrdem(q.campo(0).toDouble());
        }
        // 3.
        m_estacao.produto().Edit3Exit();
        m_estacao.produto().zerarTarasCarretilhaGancheira();
    }
    // 4.
    if (e.tela.formaEntrada != 3)
        return false;
    // 5.
    vTipoEtqAgrupadaPorLote = c.tipoAgrupado;
    // 6.
    if (caixas.isEmpty()) {
        finalR(tr("Pallet não Encontrado!"), 20);
        return false;
    }
    // Boxes were found but together they weigh nothing, so no weighing could ever be covered by
    // them.
    if (total <= 0) {
        finalR(tr("Não Existe(m) mais Etiqueta(s) para ser(em) lida(s) nesta O.P. Por favor "
                  "verifique!"),
               20);
        return false;
    }
    // 7.
    m_palletAgrupado = caixas;
    m_pesoAgrupado = total;
    m_codBarra = c.codigo;
    m_l.Pesando = true;
    return true;
}

// Takes the weight out of the listed boxes through a single box: an existing one of that exact
// weight or a new one made by merging. The list is discarded at the end on success and on refusal
// alike, so the label must be read again after either.
void LeituraEtiqueta::consumirPalletAgrupadoPorLote(double peso)
{
    EstadoEstacao& e = m_e;
    EstadoPesagem& l = m_l;
    const QSqlDatabase db = BaseDados::obter(m_base);
    const QList<CaixaAgrupada> caixas = m_palletAgrupado;
    const double total = m_pesoAgrupado;
    // Cleared before the confirmation, so the chosen box is treated as a weighing of its own and
    // not as another grouped list.
    m_mp.vLendoPalletAgrupadoPorLote = false;
    // Only informs the operator and sets the station state; each caller must also set falhou,
    // which is what stops the steps below.
    const auto recusar = [&](const QString& texto, int fonte) {
        m_estacao.TocarSom(1);
        e.dialogos->mensagemOperador(texto, fonte);
        e.v_erro = true;
        l.Pesando = false;
        l.confirmaHabilitado = false;
    };
    bool falhou = e.v_erro;
    // 1., 2.
    if (!falhou && !(peso > 0)) {
        // The condition is written as the negation of "greater than zero", so a weight that is not
        // a number is refused too.
        recusar(tr("O Peso deve ser maior que zero!"), 20);
        m_estacao.pedirFoco(EstacaoPesagem::Controle::Produto);
        falhou = true;
    } else if (!falhou && std::lround(peso * 1000) > std::lround(total * 1000)) {
        // Compared in whole grams so that binary noise does not refuse a weight equal to the
        // total. With a total of 10.000, a weight of 10.0004 still passes and 10.001 does not.
        recusar(tr("O Peso da Etiqueta informada é menor do que o peso informadado na pesagem!"),
                16);
        falhou = true;
    }
    if (!falhou) {
        // 3.
        Transacao transacao(db);
        try {
            // The order first: every later lock wait of the transaction is
            // bounded from here on.
            falhou = !reservar(0, e.idOrdemEstacao());
            // 4. A box of exactly the weight is used as it is.
            double idCaixa = 0;
            QString numero;
            const qint64 gramas = std::lround(peso * 1000);
            for (const CaixaAgrupada& cx : caixas) {
                // The first match in list order wins, which means the oldest production. Using it
                // avoids a merge and a split that would yield the same weight.
                if (std::lround(cx.caixa.peso * 1000) == gramas) {
                    idCaixa = cx.caixa.id;
                    numero = cx.caixa.numero;
                    break;
                }
            }
            if (!falhou && idCaixa == 0) {
                // 5. Otherwise the first boxes that cover the weight; a
                // pallet whose listed boxes are all taken is dismantled
                // once they are merged.
                // A reception's list ("RP") merges reception items and
                // takes no pallet apart.
                const bool recepcao = vTipoEtqAgrupadaPorLote == u"RP"_s;
                QStringList ids;
                QStringList numeros;
                QList<double> completos;
                qint64 soma = 0;
                qint64 somaPallet = 0;
                // Example: boxes of 10 and 8 on pallet A and 12 on pallet B, weight 15. The sum
                // goes from 10000 to 18000 and stops there, so two boxes are merged. A reaches its
                // listed 18000 and counts as complete; B was never touched. With a weight of 9 the
                // first box suffices and A stays whole.
                for (const CaixaAgrupada& cx : caixas) {
                    const qint64 g = std::lround(cx.caixa.peso * 1000);
                    soma += g;
                    if (cx.idPallet > 0) {
                        if (somaPallet + g >= std::lround(cx.pesoTotalPallet * 1000)) {
                            somaPallet = 0;
                            if (!recepcao)
                                completos << cx.idPallet;
                        } else {
                            somaPallet += g;
                        }
                    }
                    // The explicit format matters: by default a double is written with six
                    // significant digits, and an id such as 1234567 would become "1.23457e+06".
                    ids << QString::number(cx.caixa.id, 'f', 0);
                    numeros << cx.caixa.numero;
                    if (gramas <= soma)
                        break;
                }
                // 6. Merge and split.
                Consulta q(m_base);
                q.setSql(recepcao ? SqlAgruparItensRecepcao : SqlAgruparCaixas);
                // The ids travel as one bound array literal, for example "{101,102}", which the
                // statement casts to numeric[].
                q.bind(u"IDS"_s, u"{"_s + ids.join(u","_s) + u"}"_s);
                q.bind(u"NOVO_PESO"_s, peso);
                q.bind(u"ESPERA_MS"_s, esperaTravaMs);
                q.abrir();
                const double novo = q.campo(0).toDouble();
                // -1 reports that a box is held by another terminal, and the operator is told to
                // wait. Any other result that is not positive leaves idCaixa at 0 and ends in the
                // general refusal below.
                if (novo == -1) {
                    m_estacao.TocarSom(1);
                    e.dialogos->mensagemOperador(
                        tr("A caixa %1 está sendo gravada em outro terminal! Aguarde e leia a "
                           "etiqueta novamente.")
                            .arg(numeros.join(u", "_s)),
                        20);
                    e.v_erro = true;
                    falhou = true;
                } else if (novo > 0) {
                    Consulta n(m_base);
                    n.setSql(SqlNovaLoteEntrada);
                    n.bind(u"id_novo"_s, novo);
                    n.bind(u"tipo"_s, recepcao ? u"RP"_s : u"OP"_s);
                    n.abrir();
                    if (recepcao)
                        id_item_recepcao_produto = novo;
                    // No row found leaves idCaixa at 0, so a merge whose new box cannot be located
                    // is refused and rolled back.
                    if (!n.eof()) {
                        idCaixa = n.campo(u"ID_LOTE_ENTRADA"_s).toDouble();
                        numero = n.campo(u"NUMERO_CAIXA"_s).toString();
                    }
                }
                if (!falhou && idCaixa == 0) {
                    recusar(tr("Falha na geração da nova pesagem!"), 20);
                    falhou = true;
                }
                // The listed boxes are held from here on: complete pallets
                // are taken apart (the new boxes with them).
                if (!falhou)
                    for (double idPallet : std::as_const(completos))
                        desmontarPallet(idPallet);
            }
            // 7. The chosen box is read and confirmed with the whole weight.
            if (!falhou) {
                // A lot-grouped weighing has no weight limits.
                m_mp.pesagemAgrupadaPorLote = true;
                // The guard also clears the flag when the confirmation throws, so a failed grouped
                // weighing does not lift the weight limits of the next one.
                const auto semLimite = qScopeGuard([this] { m_mp.pesagemAgrupadaPorLote = false; });
                // The box weighs exactly the amount on the scale by now, whether it was found or
                // created, so it receives the whole weight and no shares are needed.
                falhou = !confirmarCaixaPallet(numero, idCaixa, peso);
            }
        } catch (const Erro& x) {
            falhou = true;
            // As with the other pallets, the locks are released before the dialog waits for the
            // operator.
            transacao.desfazer();
            e.dialogos->erro(x.mensagem() + u"\r"_s + ConfirmacaoPesagem::textoCancelado());
        }
        // 8.
        if (falhou)
            transacao.desfazer();
        else
            transacao.confirmar();
    }
    if (falhou)
        e.v_erro = true;
    // Runs for the early refusals as well, in which no transaction was opened, so a later weighing
    // never finds remains of this list.
    l.Nova_Pesagem = false;
    m_mp.vLendoPalletAgrupadoPorLote = false;
    m_palletAgrupado.clear();
    m_pesoAgrupado = 0;
    m_mp.LeuEtiquetaRastreabilidade = false;
    e.tela.textoEtiqueta.clear();
    m_codBarra.clear();
    m_estacao.AtualizaGrids();
    m_estacao.LimpaDados();
}

} // namespace desossa
