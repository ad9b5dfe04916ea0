/*
 * Returns part of a box that was weighed into a production order as a new box with its own number,
 * and can undo such a return. A label is first completed to its full number, then
 * verificarEtiqueta() loads its data into an Etiqueta, and confirmar() uses that data to write the
 * new box and the return row in one transaction. The label request it fills is turned into printer
 * settings by requisicao(), which also serves second copies. Box weight is the shared limit: each
 * return counts against the box read, and confirmar() checks the sum under a row lock.
 */
#include "PesagemRetorno.h"

#include "BaseDados.h"
#include "Consulta.h"
#include "Erro.h"
#include "LayoutCodigoBarras.h"
#include "NumeroCaixaQuarteio.h"
#include "RotinasSessao.h"
#include "Transacao.h"

#include <QLocale>
#include <QSqlDatabase>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

// Finds the box by number, but only if it was weighed into the given order. The newest lot comes
// first and the caller reads just that row. The material is an outer join, so a product without
// one is still found with a null layout, and the reception item falls back to that of the return
// that created the box, which lets a returned box keep its origin.
const QString SqlDadosEtiqueta =
    uR"(SELECT /*PRG #5107*/ l.id_lote_entrada, l.numero_caixa, l.sequencial_produto, l.data_validade,
       l.data_producao, l.tipo_embalagem, l.origem,
       nvl(l.id_item_recepcao_produto, r.id_item_recepcao_produto) id_item_recepcao_produto,
       l.id_idioma, p.descricao, p.codigo_produto, l.sexo, m.id_layout_exp,
       lp.descricao descricao_linha, t.data_programacao, pd.peso peso_desossa,
       op.id_tabela_pcp id_tabela_pcp_producao,
       (SELECT min(i.id_idioma) FROM korva_pcp.item_tabela_pcp i
         WHERE i.id_tabela_pcp = op.id_tabela_pcp) id_idioma_pcp,
       sum(pd.peso) over () peso_entrada_desossa, l.codigo_sif, l.data_impressa
  FROM korva_pcp.lote_entrada l
  JOIN korva_pec.pesagem_desossa pd ON pd.id_lote_entrada = l.id_lote_entrada
  JOIN korva_ven.produto p ON p.sequencial_produto = l.sequencial_produto
  LEFT JOIN korva_mat.material m ON m.codigo_material = p.codigo_material
  JOIN korva_pcp.ordem_producao op ON op.id_ordem_producao = pd.id_ordem_producao
  JOIN korva_pcp.tabela_pcp t ON t.id_tabela_pcp = op.id_tabela_pcp
  JOIN korva_pcp.linha_producao lp ON lp.id_linha_producao = t.id_linha_producao
  LEFT JOIN korva_pec.entrada_desossa_retorno r ON r.id_lote_entrada_retorno = l.id_lote_entrada
 WHERE l.numero_caixa = :NUMERO_CAIXA
   AND pd.id_ordem_producao = CAST(:ID_ORDEM_PRODUCAO AS numeric)
 ORDER BY l.id_lote_entrada DESC)"_s;

// Gives a row while the plan has an open history entry, one with no end date, in situation A or E.
// No row means the plan is not active.
const QString SqlTabelaAtiva = uR"( SELECT /*PRG #5107*/ distinct h.id_tabela_pcp
   FROM korva_pcp.historico_horas_tabela_pcp h,
        korva_pcp.tabela_pcp t
  where t.id_tabela_pcp = h.id_tabela_pcp
    and h.situacao       IN ('A' ,'E' )
    and h.data_fim is null
    and h.id_tabela_pcp  = CAST(:id_tabela_pcp AS numeric))"_s;

// Adds up what was already returned from the box read. The joins go through the box each return
// created, so a return counts while that box exists. With no returns SUM still gives one row,
// holding null.
const QString SqlValidaPesoRestante = uR"(SELECT /*PRG #5107*/ SUM(E.PESO_RETORNO) PESO_RETORNO
  FROM KORVA_PEC.ENTRADA_DESOSSA_RETORNO E
  JOIN KORVA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = E.ID_LOTE_ENTRADA_RETORNO
  JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO
 WHERE E.ID_LOTE_ENTRADA_LIDO = CAST(:ID_LOTE_ENTRADA AS numeric))"_s;

// Returns from the same box wait for each other: the box read is locked
// before the weight still available is computed.
const QString SqlTravaCaixaLida = uR"(SELECT /*PRG #5107*/ 1 FROM korva_pcp.lote_entrada
 WHERE id_lote_entrada = CAST(:id_lote_entrada AS numeric) FOR UPDATE)"_s;

// The parameters are an outer join on the line's company: a line whose company has none still
// gives a row, with null format, and no row at all means the line does not exist.
const QString SqlNumeroEtiqueta =
    uR"(select /*PRG #5107*/ p.formato_numero_caixa, p.imprime_empresa, lp.codigo_fabrica
  from korva_pcp.linha_producao lp
  left join korva_pcp.parametro_numero_etiqueta p on p.codigo_empresa = lp.codigo_empresa
 where lp.id_linha_producao = CAST(:id_linha_producao AS numeric))"_s;

// Inserts from a SELECT on the production line, which supplies the movement type, the warehouse
// and its address. An unknown line therefore inserts nothing instead of failing, and the caller
// has to look at the number of rows affected.
const QString SqlGravaDados =
    uR"(INSERT /*PRG#5107*/ INTO korva_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao,
       sequencial_produto, peso, tipo_movimento, especie_movimento, data_validade, quantidade,
       tipo_embalagem, tara_total, reimpressao, producao, reprocessamento, tara_embalagem, tara_caixa,
       data_impressa, codigo_sif, codigo_almoxarifado, id_endereco_almoxarifado, quarteio, desossa,
       origem, data_etiqueta, nome_terminal, id_tabela_pcp, id_item_recepcao_produto)
SELECT CAST(:id_lote_entrada AS numeric), :numero_caixa, CAST(:data_producao AS timestamp(0)),
       CAST(:sequencial_produto AS numeric), CAST(:peso AS numeric), lp.tp_mov_entrada_retorno_des,
       tm.especie_relacionada, trunc(CAST(:data_validade AS timestamp(0))), CAST(:quantidade AS numeric),
       CAST(:tipo_embalagem AS numeric), CAST(:tara_total AS numeric), 0, 1, 0, 0, 0,
       CAST(:data_impressa AS timestamp(0)), :codigo_sif, lp.codigo_almoxarifado_producao,
       lp.id_endereco_almoxarifado, 1, 1, :origem, localtimestamp(0), :nome_terminal,
       CAST(:id_tabela_pcp AS numeric), CAST(:id_item_recepcao_produto AS numeric)
  FROM korva_pcp.linha_producao lp
  LEFT JOIN korva_mat.tipo_movimentacao tm ON tm.codigo_tipo_movimentacao = lp.tp_mov_entrada_retorno_des
 WHERE lp.id_linha_producao = CAST(:id_linha_producao AS numeric))"_s;

// Ties the two boxes together: ID_LOTE_ENTRADA_LIDO is the box the weight came from,
// ID_LOTE_ENTRADA_RETORNO the new box that holds it. The weight limit is summed by the first, the
// undo finds its box by the second.
const QString SqlInsereRetorno =
    uR"(insert /*PRG #5107*/ into KORVA_PEC.ENTRADA_DESOSSA_RETORNO (ID_ENTRADA_DESOSSA_RETORNO,
       ID_ORDEM_PRODUCAO, ID_LOTE_ENTRADA_LIDO, PESO_RETORNO, QTDE_PECAS_RETORNO,
       ID_LOTE_ENTRADA_RETORNO, ID_ITEM_RECEPCAO_PRODUTO)
values (CAST(:ID_ENTRADA_DESOSSA_RETORNO AS numeric), CAST(:ID_ORDEM_PRODUCAO AS numeric),
        CAST(:ID_LOTE_ENTRADA_LIDO AS numeric), CAST(:PESO_RETORNO AS numeric),
        CAST(:QTDE_PECAS_RETORNO AS numeric), CAST(:ID_LOTE_ENTRADA_RETORNO AS numeric),
        CAST(:ID_ITEM_RECEPCAO_PRODUTO AS numeric)))"_s;

const QString SqlImprimirEtiqueta =
    uR"(SELECT /*PRG #5107*/ IMPRIMIR_ETIQUETA_PRODUCAO FROM KORVA_VEN.PRODUTO
WHERE CODIGO_PRODUTO = :CODIGO_PRODUTO)"_s;

// The descending id matters beyond display: estornar() with no number takes the first row as the
// latest return. The flags come through nvl, so a null reads as 0, not shipped and not cancelled.
const QString SqlPesagemRetorno =
    uR"(SELECT /*PRG #5107*/ E.ID_ENTRADA_DESOSSA_RETORNO, E.ID_ORDEM_PRODUCAO, E.ID_LOTE_ENTRADA_LIDO,
       E.PESO_RETORNO, E.QTDE_PECAS_RETORNO, E.ID_LOTE_ENTRADA_RETORNO, LE.ID_ITEM_RECEPCAO_PRODUTO,
       PR.DESCRICAO, PR.CODIGO_PRODUTO, LE.NUMERO_CAIXA, LE.PESO, LE.DATA_PRODUCAO, LE.DATA_VALIDADE,
       LE.QUANTIDADE, nvl(LE.SEGUNDA_VIA, 0) SEGUNDA_VIA, LE.ID_IDIOMA, M.ID_LAYOUT_EXP,
       LE.ID_LOTE_ENTRADA, nvl(LE.EXPEDIDO, 0) EXPEDIDO, nvl(LE.CANCELADO, 0) CANCELADO,
       (SELECT min(I.ID_IDIOMA) FROM KORVA_PCP.ITEM_TABELA_PCP I
         WHERE I.ID_TABELA_PCP = LE.ID_TABELA_PCP) ID_IDIOMA_PCP
  FROM KORVA_PEC.ENTRADA_DESOSSA_RETORNO E
  JOIN KORVA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = E.ID_LOTE_ENTRADA_RETORNO
  JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO
  LEFT JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = PR.CODIGO_MATERIAL
 WHERE E.ID_ORDEM_PRODUCAO = CAST(:ID_ORDEM_PRODUCAO AS numeric)
 ORDER BY E.ID_ENTRADA_DESOSSA_RETORNO DESC)"_s;

// Both sides are upper-cased, so the user name matches whatever its case.
const QString SqlPermiteSegundaVia = uR"(SELECT /*PRG #6312*/ PERMITE_IMPRESSAO_2_VIA
  FROM KORVA_RH.FUNCIONARIO
 WHERE upper(USERNAME) = upper(:USUARIO))"_s;

const QString SqlMotivo =
    u"SELECT /*PRG #5107*/ DESCRICAO FROM KORVA_PCP.MOTIVO_SEGUNDA_VIA WHERE ID_MOTIVO_SEGUNDA_VIA = CAST(:ID AS numeric)"_s;

// The return and its new box go together; the box is locked first so that
// a shipment or a reuse on another terminal is seen.
const QString SqlTravaRetorno =
    uR"(SELECT /*PRG #5107*/ nvl(le.expedido, 0) expedido, nvl(le.cancelado, 0) cancelado
  FROM korva_pcp.lote_entrada le
 WHERE le.id_lote_entrada = CAST(:id_lote_entrada AS numeric) FOR UPDATE)"_s;

// Deletes by the return's own id, so one row at most is affected and a count of 0 tells that the
// return is already gone.
const QString SqlEstornoRetorno =
    u"delete /*PRG #5107*/ from korva_pec.entrada_desossa_retorno c "
    u"where c.id_entrada_desossa_retorno = CAST(:id_entrada_desossa_retorno AS numeric)"_s;
const QString SqlEstornoCaixa = u"delete /*PRG #5107*/ from korva_pcp.lote_entrada e "
                                u"where e.id_lote_entrada = CAST(:id_lote_entrada AS numeric)"_s;

// Products weighed in the order's production plan (product check and F3).
const QString SqlProdutoPlano = uR"(SELECT /*PRG #5107*/ DISTINCT pr.codigo_produto,
       pr.descricao,
       pd.id_ordem_producao
  from korva_pec.pesagem_desossa pd,
       korva_ven.produto pr,
       korva_pcp.ordem_producao op
 WHERE pr.sequencial_produto = pd.sequencial_produto
   AND op.id_ordem_producao   = pd.id_ordem_producao
   AND op.id_tabela_pcp       = CAST(:id_tabela_pcp AS numeric)
   AND pr.codigo_produto      = :codigo_produto)"_s;

// The quoted aliases are the column headings of the search window and keep their case and accents.
// DISTINCT folds the many weighings of one product into a single line.
const QString SqlPesquisaProduto = uR"(SELECT /*PRG #5107*/ DISTINCT pr.codigo_produto "Código",
       pr.descricao "Descrição"
  from korva_pec.pesagem_desossa pd,
       korva_ven.produto pr,
       korva_pcp.ordem_producao op
 WHERE pr.sequencial_produto = pd.sequencial_produto
   AND op.id_ordem_producao   = pd.id_ordem_producao
   AND op.id_tabela_pcp       = CAST(:id_tabela_pcp AS numeric))"_s;

// Shows the weight of the box in the order beside what was already returned from it, 0 when
// nothing was, so the user can see how much is left before choosing a label.
const QString SqlPesquisaEtiqueta = uR"(SELECT /*PRG #5107*/ l.numero_caixa "Serial",
       l.data_producao "Data Produção",
       l.data_validade "Data Validade",
       pd.peso "Peso",
       nvl((SELECT sum(e.peso_retorno) FROM korva_pec.entrada_desossa_retorno e
             WHERE e.id_lote_entrada_lido = l.id_lote_entrada), 0) "Peso Retornado"
  FROM korva_pec.pesagem_desossa pd
  JOIN korva_pcp.lote_entrada l ON l.id_lote_entrada = pd.id_lote_entrada
  JOIN korva_ven.produto pr ON pr.sequencial_produto = l.sequencial_produto
 WHERE pd.id_ordem_producao = CAST(:id_ordem_producao AS numeric)
   AND pr.codigo_produto    = :codigo_produto)"_s;

// Formats with the C locale, so the decimal mark is a point on every workstation, and with a fixed
// number of places: 2.5 with 3 places gives 2.500.
QString numero(double v, int casas, bool milhares)
{
    QLocale l(QLocale::C);
    if (!milhares)
        l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(v, 'f', casas);
}

} // namespace

PesagemRetorno::PesagemRetorno(Contexto contexto, QString nomeBase)
    : m_ctx(std::move(contexto)), m_base(std::move(nomeBase))
{}

// Brings a typed or scanned number to 16 characters. Blank text, PA, 16 characters or more, and a
// length equal to the layout's digit count are returned as they are, apart from the trim. A
// leading R or A is kept and the zeros go after it: R123 lacks 12 characters and becomes R, 12
// zeros and 123. Any other text gets an R, which takes one of the missing places: 123 lacks 13 and
// becomes R, 12 zeros and 123.
QString PesagemRetorno::completarNumero(const QString& texto, int qtdDigitosLayout)
{
    const QString n = texto.trimmed();
    if (n == u"PA"_s || n.isEmpty() || n.size() >= 16 || qtdDigitosLayout == n.size())
        return n;
    const int qtd_dig = 16 - int(n.size());
    if (n.startsWith(u'R') || n.startsWith(u'A'))
        return n.left(1) + QString(qtd_dig, u'0') + n.mid(1);
    return u'R' + QString(qtd_dig - 1, u'0') + n;
}

QString PesagemRetorno::completarNumero(const QString& texto) const
{
    // The same early exits as in the other overload, made here first so that the barcode layout is
    // not looked up for text that will not be changed.
    const QString n = texto.trimmed();
    if (n == u"PA"_s || n.isEmpty() || n.size() >= 16)
        return n;
    return completarNumero(
        n, LayoutCodigoBarras::LocalizaParametros(u"NUMERO_CAIXA"_s, int(n.size())).qtd_digitos);
}

// Fills e from the first row and then checks that the order's plan is active. Both pointers must
// be valid, since they are written without a test. On false, mensagem holds the reason, and e may
// already be filled, as happens when the plan is not active, so the result and not the content of
// e tells whether the label can be used.
bool PesagemRetorno::verificarEtiqueta(const QString& numeroCaixa, Etiqueta* e,
                                       QString* mensagem) const
{
    Consulta q(m_base);
    q.setSql(SqlDadosEtiqueta);
    q.bind(u"NUMERO_CAIXA"_s, numeroCaixa.trimmed());
    q.bind(u"ID_ORDEM_PRODUCAO"_s, m_ctx.idOrdemProducao);
    q.abrir();
    if (q.eof()) {
        *mensagem = u'\n' + tr("Etiqueta inválida, ou não Efetuada a Entrada na Desossa!");
        return false;
    }
    e->idLoteEntrada = q.campo(u"id_lote_entrada"_s).toDouble();
    e->numeroCaixa = q.campo(u"numero_caixa"_s).toString();
    e->sequencialProduto = q.campo(u"sequencial_produto"_s).toDouble();
    e->dataValidade = q.campo(u"data_validade"_s);
    e->dataProducao = q.campo(u"data_producao"_s);
    e->tipoEmbalagem = q.campo(u"tipo_embalagem"_s);
    e->origem = q.campo(u"origem"_s).toString();
    // Kept as QVariant, like the dates, packaging, layout and language, so that a null stays a
    // null when confirmar() binds it into the new box instead of turning into 0.
    e->idItemRecepcaoProduto = q.campo(u"id_item_recepcao_produto"_s);
    e->idIdioma = q.campo(u"id_idioma"_s);
    e->descricao = q.campo(u"descricao"_s).toString();
    e->codigoProduto = q.campo(u"codigo_produto"_s).toString();
    e->idLayoutExp = q.campo(u"id_layout_exp"_s);
    e->descricaoLinha = q.campo(u"descricao_linha"_s).toString();
    e->dataProgramacao = q.campo(u"data_programacao"_s);
    e->pesoDesossa = q.campo(u"peso_desossa"_s).toDouble();
    e->idTabelaPcpProducao = q.campo(u"id_tabela_pcp_producao"_s).toDouble();
    // Language of the plan, kept apart from the box's own: confirmar() uses it when the box has
    // none.
    e->idIdiomaPcp = q.campo(u"id_idioma_pcp"_s);
    e->codigoSif = q.campo(u"codigo_sif"_s).toString();
    e->dataImpressa = q.campo(u"data_impressa"_s);
    if (e->idTabelaPcpProducao == 0) {
        *mensagem = u'\n' + tr("Não foi encontrada a Ordem de Produção para a Etiqueta Lida!");
        return false;
    }
    // The plan comes from the label just read, through its order, and not from m_ctx.
    Consulta a(m_base);
    a.setSql(SqlTabelaAtiva);
    a.bind(u"id_tabela_pcp"_s, e->idTabelaPcpProducao);
    a.abrir();
    if (a.eof()) {
        *mensagem = tr("Atenção! ") + u'\r' + tr("A Ordem de Produção ") +
                    QString::number(e->idTabelaPcpProducao, 'f', 0) + tr(" Linha: ") +
                    e->descricaoLinha + tr(" Data: ") +
                    e->dataProgramacao.toDate().toString(u"dd/MM/yyyy"_s) + u'\r' +
                    tr(" , não esta ativa no Controle de Produção!");
        return false;
    }
    return true;
}

double PesagemRetorno::pesoRetornado(double idLoteEntradaLido) const
{
    Consulta q(m_base);
    q.setSql(SqlValidaPesoRestante);
    q.bind(u"ID_LOTE_ENTRADA"_s, idLoteEntradaLido);
    q.abrir();
    return q.eof() ? 0 : q.campo(0).toDouble();
}

// Answers an empty string both when the line does not exist and when the database raises Erro, so
// callers have a single failure to test; confirmar() turns it into an error of its own. The
// sequence is advanced after the line is found, so an unknown line uses up no number.
QString PesagemRetorno::gerarNumeroCaixaRetorno() const
{
    try {
        Consulta q(m_base);
        q.setSql(SqlNumeroEtiqueta);
        q.bind(u"id_linha_producao"_s, m_ctx.idLinhaProducao);
        q.abrir();
        if (q.eof())
            return {};
        const qint64 n = qint64(ProximoValorSequencia(u"KORVA_PCP.SQ_NUMERO_CAIXA"_s));
        return NumeroCaixaQuarteio::numero(n, q.campo(u"formato_numero_caixa"_s).toString(),
                                           q.campo(u"imprime_empresa"_s).toInt() == 1,
                                           q.campo(u"codigo_fabrica"_s).toLongLong());
    } catch (const Erro&) {
        return {};
    }
}

// Has two ways to fail: input the operator can correct comes back as a Resultado with a message
// and ok not set by this method, while a failure to write throws Erro. e must come from a
// successful verificarEtiqueta(), as the product, dates and origin of the new box are taken from
// it. etiquetaLida and codigoProduto are tested for blank, and the first also appears in the
// success message. pedido may be null when no label is wanted.
PesagemRetorno::Resultado PesagemRetorno::confirmar(const QString& etiquetaLida,
                                                    const QString& codigoProduto, const Etiqueta& e,
                                                    double pesoLiquido, double tara, int pecas,
                                                    PedidoEtiqueta* pedido) const
{
    Resultado r;
    // Every refusal is built here. The etiqueta flag is true for those that concern the label,
    // product, tare or available weight and false for a zero or negative net weight, so the screen
    // can tell the two kinds apart.
    const auto recusa = [&r](const QString& texto, bool etiqueta) {
        r.mensagem = texto;
        r.tamanhoFonte = 24;
        r.erroEtiqueta = etiqueta;
        return r;
    };
    if (tara < 0)
        return recusa(tr("Valor Tara (") + numero(tara, 2, true) +
                          tr(") não pode ser menor que zero!"),
                      true);
    if (etiquetaLida.trimmed().isEmpty())
        return recusa(tr("É necessário informar o Código de Barras!"), true);
    if (codigoProduto.trimmed().isEmpty())
        return recusa(tr("É necessário informar o Código do Produto!"), true);
    if (pesoLiquido <= 0)
        return recusa(tr("Peso Zerado(0)!") + u'\r' + tr("Peso Inválido!!"), false);
    // Each side is rounded to grams before comparing, so binary fractions do not refuse an exact
    // fit: 0.1 returned plus 0.2 now is slightly above 0.3 as a double, but both sides become 300.
    // With a box of 10.000 and 6.000 returned, 4.000 passes as 10000 against 10000, and 4.001 is
    // refused as 10000 against 10001.
    const auto pesoDisponivel = [&](double retornado) -> bool {
        // Whole grams: 10.000 returned of 10.000 is allowed.
        return std::llround(e.pesoDesossa * 1000) >= std::llround((retornado + pesoLiquido) * 1000);
    };
    // Shows the total the box would have to cover, earlier returns included, and not just the
    // weight on the scale: 6.000 returned and 4.001 now is shown as 10.001.
    const auto recusaPeso = [&](double retornado) {
        return recusa(tr("Atenção! O Peso da Etiqueta Lida: ") + numero(e.pesoDesossa, 3, false) +
                          tr(" é Menor que o Peso de Retorno: ") +
                          numero(retornado + pesoLiquido, 3, false) + u" ! "_s,
                      true);
    };
    // First check, made before any lock, so that a plain excess is refused without opening a
    // transaction or waiting for another terminal.
    if (!pesoDisponivel(pesoRetornado(e.idLoteEntrada)))
        return recusaPeso(pesoRetornado(e.idLoteEntrada));

    const QSqlDatabase db = BaseDados::obter(m_base);
    Transacao transacao(db);
    {
        Consulta t(db);
        t.setSql(SqlTravaCaixaLida);
        t.bind(u"id_lote_entrada"_s, e.idLoteEntrada);
        t.abrir();
    }
    // Read again now that the box is locked. Another terminal may have recorded a return between
    // the first check and the lock: of a box of 10.000, two terminals returning 6.000 each both
    // pass the first check, and the second to get the lock finds 6.000 already returned and is
    // refused here.
    const double retornado = pesoRetornado(e.idLoteEntrada);
    if (!pesoDisponivel(retornado))
        return recusaPeso(retornado);

    // The id is taken beforehand because it is needed three times: for the box, for the return row
    // that points to it, and for the result and label request.
    const double idNovo = ProximoValorSequencia(u"KORVA_PCP.SQ_LOTE_ENTRADA"_s);
    const QString numeroNovo = gerarNumeroCaixaRetorno();
    if (numeroNovo.isEmpty())
        throw Erro(tr("Não foi possível gerar o número da caixa."));
    {
        Consulta g(db);
        g.setSql(SqlGravaDados);
        g.bind(u"id_lote_entrada"_s, idNovo);
        g.bind(u"numero_caixa"_s, numeroNovo);
        // Production, expiry and print dates are those of the box read, so the returned meat keeps
        // its original dates; the label date is set by the statement itself.
        g.bind(u"data_producao"_s, e.dataProducao);
        g.bind(u"sequencial_produto"_s, e.sequencialProduto);
        g.bind(u"peso"_s, pesoLiquido);
        g.bind(u"data_validade"_s, e.dataValidade);
        g.bind(u"quantidade"_s, pecas);
        g.bind(u"tipo_embalagem"_s, e.tipoEmbalagem);
        g.bind(u"tara_total"_s, tara);
        g.bind(u"data_impressa"_s, e.dataImpressa);
        g.bind(u"codigo_sif"_s, e.codigoSif);
        g.bind(u"origem"_s, e.origem);
        g.bind(u"nome_terminal"_s, m_ctx.nomeTerminal);
        g.bind(u"id_tabela_pcp"_s, e.idTabelaPcpProducao);
        g.bind(u"id_item_recepcao_produto"_s, e.idItemRecepcaoProduto);
        g.bind(u"id_linha_producao"_s, m_ctx.idLinhaProducao);
        g.executar();
        // No row means the SELECT found no production line. Throwing here keeps the return row
        // from being written without its box.
        if (g.linhasAfetadas() != 1)
            throw Erro(tr("Linha de produção %1 não encontrada.").arg(m_ctx.idLinhaProducao));
    }
    {
        // Written after the box, whose id it refers to. Both carry the same net weight and piece
        // count, and both become permanent together at the confirmation below.
        Consulta i(db);
        i.setSql(SqlInsereRetorno);
        i.bind(u"ID_ENTRADA_DESOSSA_RETORNO"_s,
               ProximoValorSequencia(u"KORVA_PEC.SQ_ENTRADA_DESOSSA_RETORNO"_s));
        i.bind(u"ID_ORDEM_PRODUCAO"_s, m_ctx.idOrdemProducao);
        i.bind(u"ID_LOTE_ENTRADA_LIDO"_s, e.idLoteEntrada);
        i.bind(u"PESO_RETORNO"_s, pesoLiquido);
        i.bind(u"QTDE_PECAS_RETORNO"_s, pecas);
        i.bind(u"ID_LOTE_ENTRADA_RETORNO"_s, idNovo);
        i.bind(u"ID_ITEM_RECEPCAO_PRODUTO"_s, e.idItemRecepcaoProduto);
        i.executar();
    }
    transacao.confirmar();

    // Filled after the commit, so the request names a box that is really stored. A product that is
    // not found, or whose flag is not 1, leaves imprimir false.
    if (pedido) {
        Consulta p(m_base);
        p.setSql(SqlImprimirEtiqueta);
        p.bind(u"CODIGO_PRODUTO"_s, e.codigoProduto);
        p.abrir();
        pedido->idLoteEntrada = idNovo;
        pedido->numeroCaixa = numeroNovo;
        // A product without a layout has a null here, which becomes 0.
        pedido->idLayoutImpressao = e.idLayoutExp.toDouble();
        pedido->idIdioma = e.idIdioma.isNull() ? e.idIdiomaPcp : e.idIdioma;
        pedido->imprimir = !p.eof() && p.campo(0).toInt() == 1;
        pedido->segundaVia = false;
    }
    r.ok = true;
    r.idLoteEntrada = idNovo;
    r.numeroCaixa = numeroNovo;
    r.mensagem = tr("Etiqueta : ") + etiquetaLida + tr(". Peso Liquido: ") +
                 numero(pesoLiquido, 2, false) + tr(", Gravada com Sucesso");
    return r;
}

// Reads the order's returns, latest first. Null numbers become 0 through the conversions, while
// dates, layout and language stay QVariant and keep their null.
QList<PesagemRetorno::Retorno> PesagemRetorno::retornos() const
{
    Consulta q(m_base);
    q.setSql(SqlPesagemRetorno);
    q.bind(u"ID_ORDEM_PRODUCAO"_s, m_ctx.idOrdemProducao);
    q.abrir();
    QList<Retorno> lista;
    for (; !q.eof(); q.proximo()) {
        Retorno r;
        r.idEntradaDesossaRetorno = q.campo(u"ID_ENTRADA_DESOSSA_RETORNO"_s).toDouble();
        r.idLoteEntradaLido = q.campo(u"ID_LOTE_ENTRADA_LIDO"_s).toDouble();
        r.pesoRetorno = q.campo(u"PESO_RETORNO"_s).toDouble();
        r.qtdePecasRetorno = q.campo(u"QTDE_PECAS_RETORNO"_s).toDouble();
        r.idLoteEntradaRetorno = q.campo(u"ID_LOTE_ENTRADA_RETORNO"_s).toDouble();
        r.numeroCaixa = q.campo(u"NUMERO_CAIXA"_s).toString();
        r.descricao = q.campo(u"DESCRICAO"_s).toString();
        r.codigoProduto = q.campo(u"CODIGO_PRODUTO"_s).toString();
        r.dataProducao = q.campo(u"DATA_PRODUCAO"_s);
        r.dataValidade = q.campo(u"DATA_VALIDADE"_s);
        r.peso = q.campo(u"PESO"_s).toDouble();
        r.quantidade = q.campo(u"QUANTIDADE"_s).toDouble();
        r.segundaVia = q.campo(u"SEGUNDA_VIA"_s).toInt();
        r.expedido = q.campo(u"EXPEDIDO"_s).toInt();
        r.cancelado = q.campo(u"CANCELADO"_s).toInt();
        r.idLayoutExp = q.campo(u"ID_LAYOUT_EXP"_s);
        const QVariant idioma = q.campo(u"ID_IDIOMA"_s);
        // Same fallback as in confirmar(): the box's language, or the plan's when the box has
        // none, so a second copy comes out in the language of the first.
        r.idIdioma = idioma.isNull() ? q.campo(u"ID_IDIOMA_PCP"_s) : idioma;
        lista << r;
    }
    return lista;
}

// Runs on the default connection, as it is static and has no m_base. An unknown user and a null
// permission both answer false.
bool PesagemRetorno::usuarioPodeSegundaVia(const QString& usuario)
{
    Consulta q;
    q.setSql(SqlPermiteSegundaVia);
    q.bind(u"USUARIO"_s, usuario);
    q.abrir();
    return !q.eof() && q.campo(0).toInt() == 1;
}

// Zero stands for no reason chosen and is refused without a query. descricao may be null and is
// left untouched when the answer is false.
bool PesagemRetorno::motivoExiste(double idMotivo, QString* descricao) const
{
    if (idMotivo == 0)
        return false;
    Consulta q(m_base);
    q.setSql(SqlMotivo);
    q.bind(u"ID"_s, idMotivo);
    q.abrir();
    if (q.eof())
        return false;
    if (descricao)
        *descricao = q.campo(0).toString();
    return true;
}

// Translates a label request into the printing class's settings. The box is already stored when a
// label is asked for, so generating a lot entry is switched off. A second copy carries its reason
// and user, and a first print carries the production line instead; usuarioSegundaVia is ignored
// for a first print.
TEtiqueta PesagemRetorno::requisicao(const PedidoEtiqueta& p, const QString& porta,
                                     const QString& usuarioSegundaVia) const
{
    TEtiqueta e;
    e.geraLoteEntrada = false;
    e.validaTesteira = false;
    e.usaSpoolImpressora = false;
    e.imprimeTesteira = p.imprimir;
    e.nomeTerminal = m_ctx.nomeTerminal;
    e.qtdEtiquetas = 1;
    e.numeroCaixa = p.numeroCaixa.trimmed();
    e.portaImpressora = porta.trimmed();
    e.idLayoutImpressao = p.idLayoutImpressao;
    e.idIdioma = p.idIdioma;
    e.idLoteEntrada = p.idLoteEntrada;
    e.codigoEmpresa = m_ctx.codigoEmpresa;
    e.seta2ViaImpressa = p.segundaVia;
    if (p.segundaVia) {
        e.idMotivoSegundaVia = p.idMotivoSegundaVia;
        e.usuarioSegundaVia = usuarioSegundaVia;
    } else {
        e.idLinhaProducao = m_ctx.idLinhaProducao;
    }
    return e;
}

// Uses the box the return created, idLoteEntradaRetorno, and not the box it was taken from. The
// reason is copied as given, so the caller checks it beforehand with motivoExiste().
PesagemRetorno::PedidoEtiqueta PesagemRetorno::pedidoSegundaVia(const Retorno& r, double idMotivo)
{
    PedidoEtiqueta p;
    p.idLoteEntrada = r.idLoteEntradaRetorno;
    p.numeroCaixa = r.numeroCaixa;
    p.idLayoutImpressao = r.idLayoutExp.toDouble();
    p.idIdioma = r.idIdioma;
    p.segundaVia = true;
    p.idMotivoSegundaVia = idMotivo;
    return p;
}

// Undoes one return of this order: the one whose new box has the given number, or the latest when
// the number is blank. Numbers belonging to other orders are not found, because the search goes
// through retornos(). Refusals come back as a message; once undone, the weight no longer counts in
// pesoRetornado(), so a box of 10.000 with a single return of 4.000 has its full 10.000 available
// again.
PesagemRetorno::Resultado PesagemRetorno::estornar(const QString& numeroCaixa) const
{
    Resultado r;
    const QString naoExiste =
        tr("Número de Etiqueta inexistente ou não foi lida na Conferência de Abate !");
    const QList<Retorno> lista = retornos();
    // Points into lista, which therefore has to stay alive and unchanged until the end of the
    // method.
    const Retorno* alvo = nullptr;
    if (numeroCaixa.trimmed().isEmpty()) {
        if (!lista.isEmpty())
            alvo = &lista.first();
    } else {
        for (const Retorno& x : lista)
            if (x.numeroCaixa == numeroCaixa.trimmed()) {
                alvo = &x;
                break;
            }
    }
    if (!alvo) {
        r.mensagem = naoExiste;
        return r;
    }
    const QSqlDatabase db = BaseDados::obter(m_base);
    Transacao transacao(db);
    // The list was read before the lock, so its flags may be out of date. The box is locked and
    // both flags are read again, and the decisions below use these values. No row means the box
    // was removed in the meantime.
    Consulta t(db);
    t.setSql(SqlTravaRetorno);
    t.bind(u"id_lote_entrada"_s, alvo->idLoteEntradaRetorno);
    t.abrir();
    if (t.eof()) {
        r.mensagem = naoExiste;
        return r;
    }
    if (t.campo(u"expedido"_s).toInt() == 1) {
        r.mensagem = tr("Operação não permitida! Esta Etiqueta já foi baixada no estoque!");
        return r;
    }
    if (t.campo(u"cancelado"_s).toInt() == 1) {
        r.mensagem = tr(
            "Operação não permitida! Esta Etiqueta foi Cancelada ou Utilizada na Entada Desossa!");
        return r;
    }
    SetEmpresa(m_ctx.codigoEmpresa);
    Consulta d(db);
    d.setSql(SqlEstornoRetorno);
    d.bind(u"id_entrada_desossa_retorno"_s, alvo->idEntradaDesossaRetorno);
    d.executar();
    // Anything but one deleted row means the return is no longer there, so the method leaves
    // before touching the box and without confirming the transaction.
    if (d.linhasAfetadas() != 1) {
        r.mensagem = naoExiste;
        return r;
    }
    // The box goes after the return row that refers to it, and the confirmation below covers both,
    // so neither is left without the other.
    Consulta c(db);
    c.setSql(SqlEstornoCaixa);
    c.bind(u"id_lote_entrada"_s, alvo->idLoteEntradaRetorno);
    c.executar();
    transacao.confirmar();
    r.ok = true;
    r.idLoteEntrada = alvo->idLoteEntradaRetorno;
    r.numeroCaixa = alvo->numeroCaixa;
    r.mensagem = tr("Estorno realizado com sucesso!");
    return r;
}

// Accepts a product when it was weighed in any order of the current plan, not just in the current
// order. descricao is optional and, unlike in motivoExiste(), is emptied when the product is not
// found, so an old description does not stay on the screen.
bool PesagemRetorno::verificarProduto(const QString& codigoProduto, QString* descricao) const
{
    Consulta q(m_base);
    q.setSql(SqlProdutoPlano);
    q.bind(u"id_tabela_pcp"_s, m_ctx.idTabelaPcp);
    q.bind(u"codigo_produto"_s, codigoProduto.trimmed());
    q.abrir();
    if (descricao)
        *descricao = q.eof() ? QString() : q.campo(1).toString();
    return !q.eof();
}

// Hands over the statement with its values and runs nothing. The bind names must match the
// placeholders in the SQL, so a change in one needs the same change in the other.
PesagemRetorno::Pesquisa PesagemRetorno::pesquisaProdutos() const
{
    return {SqlPesquisaProduto, {{u"id_tabela_pcp"_s, m_ctx.idTabelaPcp}}};
}

// Limited to the current order, as verificarEtiqueta() is, while the product search covers the
// whole plan; a product found there may thus list no label here.
PesagemRetorno::Pesquisa PesagemRetorno::pesquisaEtiquetas(const QString& codigoProduto) const
{
    return {SqlPesquisaEtiqueta,
            {{u"id_ordem_producao"_s, m_ctx.idOrdemProducao},
             {u"codigo_produto"_s, codigoProduto.trimmed()}}};
}

} // namespace desossa
