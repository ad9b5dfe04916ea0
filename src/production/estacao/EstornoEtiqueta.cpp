/*
 * Reverses a weighing, or a whole hook rack, from a label that was read. The work has two stages:
 * consultar() classifies the code and fills a Leitura to be shown, writing nothing, and estornar()
 * or estornarGancheira() later does the reversal in a transaction of its own. Since time passes
 * between the two, the second stage locks the order and the boxes and looks them up again before
 * it writes. Both reversals go through desfazer(), which hands the deletion to
 * EstornoUltimaPesagem and adds the reversal of the automatic quartering.
 */
#include "EstornoEtiqueta.h"

#include "BaseDados.h"
#include "Consulta.h"
#include "Erro.h"
#include "LayoutCodigoBarras.h"
#include "RotinasSessao.h"
#include "Transacao.h"

#include <QSqlDatabase>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

// Q_Etiqueta: type 'R' matches the weighing's traceability label, any other
// type the number of the box the weighing consumed. Newest weighing first.
const QString SqlEtiqueta = uR"(SELECT /*PRG# 4903*/ l.numero_caixa, pd.etiqueta_rastreabilidade,
       CASE WHEN irp.sequencial_produto_origem IS NULL THEN 0 ELSE 1 END produto_composto,
       l.id_lote_entrada, l.especie_movimento, l.tipo_movimento, l.peso, l.id_parametro_lote,
       l.quantidade, l.id_linha_producao,
       nvl(l.codigo_almoxarifado, m.codigo_almoxarifado) codigo_almoxarifado,
       l.sequencial_produto, nvl(l.desossa, 0) desossa, q.id_quarteio, pd.id_pesagem_desossa,
       p.codigo_produto, p.descricao descricao_produto, pl.numero_lote, l.data_producao,
       l.data_validade, l.peso + nvl(l.tara_total, 0) peso_bruto, l.tara_total, l.id_gancheira
  FROM korva_mat.material m
  JOIN korva_ven.produto p ON p.codigo_material = m.codigo_material
  JOIN korva_pcp.lote_entrada l ON l.sequencial_produto = p.sequencial_produto
  LEFT JOIN korva_pcp.parametro_lote pl ON pl.id_parametro_lote = l.id_parametro_lote
  JOIN korva_pec.pesagem_desossa pd ON pd.id_lote_entrada = l.id_lote_entrada
  LEFT JOIN korva_pcp.quarteio q ON q.id_lote_entrada = l.id_lote_entrada
  LEFT JOIN korva_ven.item_recepcao_produto irp
         ON irp.id_item_recepcao_produto = l.id_item_recepcao_produto
 WHERE ((CAST(:tipo_etiqueta AS varchar) = 'R' AND pd.etiqueta_rastreabilidade = CAST(:etiqueta AS varchar))
     OR (CAST(:tipo_etiqueta AS varchar) <> 'R' AND l.numero_caixa = CAST(:etiqueta AS varchar)))
   AND pd.id_ordem_producao = CAST(:id_ordem_producao AS numeric)
   AND nvl(l.expedido, 0) = 0
   AND l.id_item_pedido_lote IS NULL
 ORDER BY pd.id_pesagem_desossa DESC)"_s;

// The conditions on shipped and allotted boxes stand in the join, not in the WHERE, so a rack
// without any remaining box still gives its row, with sums of 0. The query is not limited to the
// station's order.
const QString SqlEtiquetaGancheira =
    uR"(SELECT /*PRG# 4903*/ g.id_gancheira, p.codigo_produto, coalesce(pp.descricao, p.descricao) descricao,
       g.data_criacao, nvl(sum(l.quantidade), 0) quantidade,
       nvl(sum(l.peso), 0) + nvl(sum(l.tara_total), 0) peso_bruto,
       nvl(sum(l.tara_total), 0) tara_total, nvl(sum(l.peso), 0) peso_liquido, g.usuario_criacao
  FROM korva_pcp.gancheira g
  JOIN korva_ven.produto p ON p.sequencial_produto = g.sequencial_produto
  LEFT JOIN korva_ven.produto_pcp pp ON pp.sequencial_produto = g.sequencial_produto
                                    AND pp.id_idioma = g.id_idioma
  LEFT JOIN korva_pcp.lote_entrada l ON l.id_gancheira = g.id_gancheira
                                    AND nvl(l.expedido, 0) = 0
                                    AND l.id_item_pedido_lote IS NULL
 WHERE g.id_gancheira = :etiqueta_gancheira
 GROUP BY g.id_gancheira, p.codigo_produto, coalesce(pp.descricao, p.descricao), g.data_criacao,
          g.usuario_criacao, g.id_idioma)"_s;

// The order row: the lock confirmations and the undo of the last weighing take.
const QString SqlTravaOrdem = uR"(SELECT /*PRG #5107*/ 1 FROM KORVA_PCP.ORDEM_PRODUCAO
 WHERE ID_ORDEM_PRODUCAO = CAST(:ID_ORDEM_PRODUCAO AS numeric) FOR UPDATE)"_s;

// Under the box lock: the weighing still exists in the order and consumes
// this box, and the box is not shipped.
const QString SqlConfereCaixa = uR"(SELECT /*PRG #5107*/ 1
  FROM korva_pcp.lote_entrada l
  JOIN korva_pec.pesagem_desossa pd ON pd.id_lote_entrada = l.id_lote_entrada
 WHERE l.id_lote_entrada = CAST(:id_lote_entrada AS numeric)
   AND pd.id_pesagem_desossa = CAST(:id_pesagem_desossa AS numeric)
   AND pd.id_ordem_producao = CAST(:id_ordem_producao AS numeric)
   AND nvl(l.expedido, 0) = 0
   AND l.id_item_pedido_lote IS NULL)"_s;

// The row stays locked until the transaction ends, so what is checked after it holds until the
// commit.
const QString SqlTravaCaixa = uR"(SELECT /*PRG #5107*/ 1 FROM korva_pcp.lote_entrada
 WHERE id_lote_entrada = CAST(:id_lote_entrada AS numeric) FOR UPDATE)"_s;

// The check for a weighing without a box, where there is no box row to lock and the order lock
// alone has to do.
const QString SqlConferePesagem = uR"(SELECT /*PRG #5107*/ 1 FROM korva_pec.pesagem_desossa
 WHERE id_pesagem_desossa = CAST(:id_pesagem_desossa AS numeric)
   AND id_ordem_producao = CAST(:id_ordem_producao AS numeric))"_s;

// Gives no row unless the configuration has GERAR_ESTOQUE_ABATE = 'X', so callers must treat an
// empty result as "no automatic quartering".
const QString SqlVerificaQuarteioAutomatico =
    uR"(select /*PRG #5107*/ pkg_regra_quarteio_automatico.PRODUTO_QUARTEIO_AUTOMATICO(PR.SEQUENCIAL_PRODUTO) quarteio_automatico, pr.codigo_produto
  from KORVA_VEN.PRODUTO PR, KORVA.CONFIG_KORVA C
 WHERE PR.CODIGO_PRODUTO = :CODIGO_PRODUTO AND C.GERAR_ESTOQUE_ABATE = 'X')"_s;

// Quarterings of origin 'H', 'A' or 'P' stay as they are, and so does one with a null origin,
// because NOT IN is then not true.
const QString SqlEstornaQuarteio =
    uR"(update /*PRG#5107*/ korva_pcp.quarteio set data_estorno = :data_estorno, usuario_estorno = :usuario_estorno
 where id_quarteio = CAST(:id_quarteio AS numeric) and origem not in ('H', 'A', 'P'))"_s;

// A function that changes data, called through a SELECT; that is why desfazer() runs it with
// abrir() and not with executar().
const QString SqlEstornaQuarteioAutomatico =
    u"SELECT /*PRG #5107*/ KORVA_PCP.PKG_QUARTEIO.estornar_quarteio_automatico(CAST(:ID_REGISTRO_ABATE AS numeric), CAST(:BANDA AS numeric))"_s;

// Has no filter on order or shipment on purpose of the check that follows: a shipped box is listed
// too, localizar() does not find it, and the rack is refused as a whole.
const QString SqlCaixasGancheira =
    u"SELECT /*PRG #5107*/ L.NUMERO_CAIXA FROM KORVA_PCP.LOTE_ENTRADA L WHERE L.ID_GANCHEIRA = :ID_GANCHEIRA ORDER BY L.ID_LOTE_ENTRADA"_s;

// Fixed three decimals: 12.5 becomes "12.500".
QString peso3(double v)
{
    return QString::number(v, 'f', 3);
}

} // namespace

EstornoEtiqueta::EstornoEtiqueta(double idOrdemProducao, double codigoEmpresa,
                                 int versaoControleEstoque, QString nomeBase)
    : m_idOrdem(idOrdemProducao), m_empresa(codigoEmpresa), m_versao(versaoControleEstoque),
      m_base(std::move(nomeBase))
{}

// Finds the weighing in this order only, and only while its box is neither shipped nor tied to an
// order item. If several weighings match, the first row, which is the newest, is taken. On false
// `e` is left untouched.
bool EstornoEtiqueta::localizar(QChar tipo, const QString& valor, Etiqueta* e) const
{
    Consulta q(m_base);
    q.setSql(SqlEtiqueta);
    q.bind(u"tipo_etiqueta"_s, QString(tipo));
    q.bind(u"etiqueta"_s, valor.trimmed());
    q.bind(u"id_ordem_producao"_s, m_idOrdem);
    q.abrir();
    if (q.eof())
        return false;
    e->CodigoBarras = q.campo(u"etiqueta_rastreabilidade"_s).toString();
    e->flagProdutoComposto = q.campo(u"produto_composto"_s).toInt();
    e->idLoteEntrada = q.campo(u"id_lote_entrada"_s).toDouble();
    e->especieMovimento = q.campo(u"especie_movimento"_s).toString();
    e->numeroCaixa = q.campo(u"numero_caixa"_s).toString();
    e->tipoMovimento = q.campo(u"tipo_movimento"_s).toDouble();
    e->peso = q.campo(u"peso"_s).toDouble();
    e->idParametroLote = q.campo(u"id_parametro_lote"_s).toDouble();
    e->quantidade = q.campo(u"quantidade"_s).toDouble();
    e->idLinhaProducao = q.campo(u"id_linha_producao"_s).toDouble();
    e->codigoAlmoxarifado = q.campo(u"codigo_almoxarifado"_s).toDouble();
    e->sequencialProduto = q.campo(u"sequencial_produto"_s).toDouble();
    e->flagDesossa = q.campo(u"desossa"_s).toInt();
    e->idQuarteio = q.campo(u"id_quarteio"_s).toDouble();
    e->idPesagemDesossa = q.campo(u"id_pesagem_desossa"_s).toDouble();
    e->codigoProduto = q.campo(u"codigo_produto"_s).toString();
    e->descricaoProduto = q.campo(u"descricao_produto"_s).toString();
    e->numeroLote = q.campo(u"numero_lote"_s).toString();
    e->dataProducao = q.campo(u"data_producao"_s).toDate();
    e->pesoBruto = q.campo(u"peso_bruto"_s).toDouble();
    e->taraTotal = q.campo(u"tara_total"_s).toDouble();
    return true;
}

EstornoEtiqueta::Detalhes EstornoEtiqueta::detalhesDe(const Etiqueta& e, const QString& usuario)
{
    Detalhes d;
    d.produto = e.codigoProduto + u" - "_s + e.descricaoProduto;
    d.lote = e.numeroLote;
    d.dataProducao = e.dataProducao.toString(u"dd/MM/yyyy"_s);
    // At least four digits, with any fraction cut off: 7 gives "0007" and 2.5 gives "0002".
    d.quantidade = u"%1"_s.arg(qint64(e.quantidade), 4, 10, QChar(u'0'));
    d.numeroSerie = e.numeroCaixa;
    d.pesoBruto = peso3(e.pesoBruto);
    d.tara = peso3(e.taraTotal);
    d.pesoLiquido = peso3(e.peso);
    d.usuario = usuario;
    d.etiqueta = e.CodigoBarras;
    return d;
}

// Carries the label's box data over into the form desfazerPesagem() takes, so a reversal by label
// uses the same routine as the undo of the last weighing. A field left out here would reach it
// with its default.
EstornoUltimaPesagem::Caixa EstornoEtiqueta::caixaDe(const Etiqueta& e)
{
    EstornoUltimaPesagem::Caixa c;
    c.idLoteEntrada = e.idLoteEntrada;
    c.especieMovimento = e.especieMovimento;
    c.numeroCaixa = e.numeroCaixa;
    c.tipoMovimento = e.tipoMovimento;
    c.peso = e.peso;
    c.idParametroLote = e.idParametroLote;
    c.quantidade = e.quantidade;
    c.idLinhaProducao = e.idLinhaProducao;
    c.codigoAlmoxarifado = e.codigoAlmoxarifado;
    c.sequencialProduto = e.sequencialProduto;
    c.flagProdutoComposto = e.flagProdutoComposto;
    c.flagDesossa = e.flagDesossa;
    return c;
}

// The checks run from cheap to specific: empty code, known length, hook rack, box number, box on a
// rack, and last the weighing itself. An early return of the untouched `r` means the code is
// ignored, without a message; the other refusals set both the situation and its text.
EstornoEtiqueta::Leitura EstornoEtiqueta::consultar(const QString& codigo) const
{
    Leitura r;
    const QString dados = codigo.trimmed();
    if (dados.isEmpty())
        return r;
    const QString naoEncontrada = tr("Etiqueta não Encontrada !");
    // A code is taken only when a barcode layout knows its length, or it is
    // a hook-rack label.
    if (!dados.startsWith(u'G') &&
        LayoutCodigoBarras::LocalizaParametros(QString(), int(dados.size())).posicao == 0)
        return r;

    if (dados.startsWith(u'G')) {
        Consulta q(m_base);
        q.setSql(SqlEtiquetaGancheira);
        // Skips the 'G' and takes at most 15 characters: "G123" looks for rack 123.
        q.bind(u"etiqueta_gancheira"_s, dados.mid(1, 15).trimmed());
        q.abrir();
        if (q.eof()) {
            r.situacao = Situacao::NaoEncontrada;
            r.mensagem = naoEncontrada;
            return r;
        }
        // Only the rack's id and product code are filled, not a complete Etiqueta, so this result
        // belongs to estornarGancheira(). A rack can be found here and still be refused there, for
        // instance when one of its boxes was shipped or weighed in another order.
        r.situacao = Situacao::Gancheira;
        r.idGancheira = q.campo(u"id_gancheira"_s).toString();
        // The rack's product: after the reversal it comes back into the
        // station's product field as after a single box.
        r.etiqueta.codigoProduto = q.campo(u"codigo_produto"_s).toString();
        Detalhes& d = r.detalhes;
        d.produto =
            q.campo(u"codigo_produto"_s).toString() + u" - "_s + q.campo(u"descricao"_s).toString();
        d.dataProducao = q.campo(u"data_criacao"_s).toDate().toString(u"dd/MM/yyyy"_s);
        d.quantidade = u"%1"_s.arg(q.campo(u"quantidade"_s).toLongLong(), 4, 10, QChar(u'0'));
        d.pesoBruto = peso3(q.campo(u"peso_bruto"_s).toDouble());
        d.tara = peso3(q.campo(u"tara_total"_s).toDouble());
        d.pesoLiquido = peso3(q.campo(u"peso_liquido"_s).toDouble());
        d.usuario = UsuarioBanco();
        d.etiqueta = dados;
        return r;
    }

    // A code starting with 'R' is compared whole, its letter included, with the traceability
    // label. For any other code the box number is cut out by the layout and searched as type 'C'.
    QChar tipo = u'R';
    QString valor = dados;
    if (!dados.startsWith(u'R')) {
        const LayoutCodigoBarras::NumeroCaixa n =
            LayoutCodigoBarras::cortarNumeroCaixa(dados, m_empresa);
        // No position or length means no layout fits the code, which the operator is told; a
        // number that is merely incomplete is passed over silently below.
        if (n.posicao <= 0 || n.tamanho <= 0) {
            r.situacao = Situacao::CodigoInvalido;
            r.mensagem = tr("Código de barra inválido !");
            return r;
        }
        if (!n.valido())
            return r; // shorter than the layout says: ignored
        tipo = u'C';
        valor = n.numero;
    }
    // A box on a hook rack goes only with its rack, also when its
    // traceability label (the quarter box's number) is read.
    const QString gancheira = EstornoUltimaPesagem(m_base).gancheiraDaEtiqueta(valor);
    if (!gancheira.isEmpty()) {
        r.situacao = Situacao::NaGancheira;
        r.mensagem = tr("A Etiqueta lida pertence à Gancheira %1.").arg(gancheira) + u'\r' +
                     tr("Para estornar informe a etiqueta da Gancheira!");
        return r;
    }
    // Reached only for a box outside any rack; a shipped box or one from another order also ends
    // as not found.
    if (!localizar(tipo, valor, &r.etiqueta)) {
        r.situacao = Situacao::NaoEncontrada;
        r.mensagem = naoEncontrada;
        return r;
    }
    r.situacao = Situacao::Encontrada;
    r.detalhes = detalhesDe(r.etiqueta, UsuarioBanco());
    return r;
}

// Returns the product code when the product is quartered automatically and an empty string in
// every other case, including an empty code or a missing configuration row.
QString EstornoEtiqueta::produtoQuarteioAutomatico(const QString& codigoProduto) const
{
    if (codigoProduto.isEmpty())
        return {};
    Consulta q(m_base);
    q.setSql(SqlVerificaQuarteioAutomatico);
    q.bind(u"CODIGO_PRODUTO"_s, codigoProduto);
    q.abrir();
    if (q.eof() || q.campo(u"quarteio_automatico"_s).toInt() != 1)
        return {};
    return q.campo(u"codigo_produto"_s).toString();
}

// Must run inside the caller's open transaction, with the order locked and the weighing checked.
// It reports failure by throwing, which keeps the caller from reaching confirmar(), so no part of
// the reversal is committed.
void EstornoEtiqueta::desfazer(const QSqlDatabase& db, const Etiqueta& e) const
{
    // The automatic quartering of a traceability label: the slaughter record
    // and side come from the code, before anything is written.
    bool estornaQuarteio = false;
    double registroAbate = 0;
    int banda = 0;
    if (!e.codigoProduto.isEmpty()) {
        Consulta q(db);
        q.setSql(SqlVerificaQuarteioAutomatico);
        q.bind(u"CODIGO_PRODUTO"_s, e.codigoProduto);
        q.abrir();
        const QString codigo = e.CodigoBarras.trimmed();
        // All three must hold: the product is quartered automatically, the stock control version
        // is 1, and the label is a traceability one or the box is marked as composite or as
        // desossa.
        if (!q.eof() && q.campo(u"quarteio_automatico"_s).toInt() == 1 && m_versao == 1 &&
            (codigo.startsWith(u'R') || e.flagProdutoComposto == 1 || e.flagDesossa == 1)) {
            bool ok1 = false, ok2 = false;
            // Position 0 is the letter, 1 to 13 the slaughter record and 14 the side.
            // "R00000000123452" gives record 12345 and side 2; a code under 15 characters or with
            // other than digits there is refused before any write.
            registroAbate = codigo.mid(1, 13).toDouble(&ok1);
            banda = codigo.mid(14, 1).toInt(&ok2);
            if (codigo.size() < 15 || !ok1 || !ok2)
                throw Erro(tr("'%1' não é um código de rastreabilidade válido.").arg(codigo));
            estornaQuarteio = true;
        }
    }
    // Exactly one weighing has to be reported as undone. With any other count the exception stops
    // the quartering update below and the commit.
    const int apagadas =
        EstornoUltimaPesagem::desfazerPesagem(db, e.idPesagemDesossa, e.CodigoBarras, caixaDe(e));
    if (apagadas != 1)
        throw Erro(tr("Etiqueta não Encontrada !"));
    if (estornaQuarteio) {
        // Two steps: the quartering row is marked with the time and user of the reversal, then the
        // database package undoes the automatic quartering for the record and side taken from the
        // code above.
        Consulta u(db);
        u.setSql(SqlEstornaQuarteio);
        u.bind(u"data_estorno"_s, DataHoraServidor());
        u.bind(u"usuario_estorno"_s, UsuarioBanco());
        u.bind(u"id_quarteio"_s, e.idQuarteio);
        u.executar();
        Consulta p(db);
        p.setSql(SqlEstornaQuarteioAutomatico);
        p.bind(u"ID_REGISTRO_ABATE"_s, registroAbate);
        p.bind(u"BANDA"_s, banda);
        p.abrir();
    }
}

// Locks the order first and the box second, as estornarGancheira() does; keeping this sequence in
// both avoids two terminals each waiting for the other's lock. Alterada means the label no longer
// matches what was read, and nothing has been written then.
EstornoEtiqueta::Resultado EstornoEtiqueta::estornar(const Etiqueta& e) const
{
    const QSqlDatabase db = BaseDados::obter(m_base);
    Transacao transacao(db);
    Consulta trava(db);
    trava.setSql(SqlTravaOrdem);
    trava.bind(u"ID_ORDEM_PRODUCAO"_s, m_idOrdem);
    trava.abrir();
    // An id of 0 stands for a weighing without a box, since a null id is read as 0.
    if (e.idLoteEntrada != 0) {
        Consulta c(db);
        c.setSql(SqlTravaCaixa);
        c.bind(u"id_lote_entrada"_s, e.idLoteEntrada);
        c.abrir();
        // `e` comes from an earlier read, so the box may have been shipped or reversed since; the
        // answer counts only because the box is already locked.
        Consulta confere(db);
        confere.setSql(SqlConfereCaixa);
        confere.bind(u"id_lote_entrada"_s, e.idLoteEntrada);
        confere.bind(u"id_pesagem_desossa"_s, e.idPesagemDesossa);
        confere.bind(u"id_ordem_producao"_s, m_idOrdem);
        confere.abrir();
        if (confere.eof())
            return Resultado::Alterada;
    } else {
        Consulta confere(db);
        confere.setSql(SqlConferePesagem);
        confere.bind(u"id_pesagem_desossa"_s, e.idPesagemDesossa);
        confere.bind(u"id_ordem_producao"_s, m_idOrdem);
        confere.abrir();
        if (confere.eof())
            return Resultado::Alterada;
    }
    desfazer(db, e);
    transacao.confirmar();
    return Resultado::Estornada;
}

// All or nothing: the boxes are gathered and checked first and undone in a second loop, under a
// single transaction. A failure at the third box of five leaves the first two in place as well.
EstornoEtiqueta::Resultado EstornoEtiqueta::estornarGancheira(const QString& idGancheira) const
{
    const QSqlDatabase db = BaseDados::obter(m_base);
    Transacao transacao(db);
    Consulta trava(db);
    trava.setSql(SqlTravaOrdem);
    trava.bind(u"ID_ORDEM_PRODUCAO"_s, m_idOrdem);
    trava.abrir();

    // Every box of the rack first, each locked and found among the weighings
    // of the order; one that is not stops it before anything is written.
    QStringList numeros;
    {
        // The numbers are read to the end and this query goes out of scope before the loop below
        // runs its own statements.
        Consulta q(db);
        q.setSql(SqlCaixasGancheira);
        q.bind(u"ID_GANCHEIRA"_s, idGancheira);
        q.abrir();
        while (!q.eof()) {
            numeros << q.campo(0).toString();
            q.proximo();
        }
    }
    QList<Etiqueta> etiquetas;
    for (const QString& numero : numeros) {
        Etiqueta e;
        if (!localizar(u'C', numero, &e))
            return Resultado::GancheiraIncompleta;
        // The first search only supplies the id needed for the lock; the data kept in the list
        // comes from the second one.
        Consulta c(db);
        c.setSql(SqlTravaCaixa);
        c.bind(u"id_lote_entrada"_s, e.idLoteEntrada);
        c.abrir();
        // Found again under the lock (another terminal may have reversed it).
        if (!localizar(u'C', numero, &e))
            return Resultado::GancheiraIncompleta;
        etiquetas << e;
    }
    // A rack without boxes has nothing to undo and gets the same answer as an incomplete one, not
    // Estornada.
    if (etiquetas.isEmpty())
        return Resultado::GancheiraIncompleta;
    for (const Etiqueta& e : etiquetas)
        desfazer(db, e);
    // Reached only when every box was undone, as desfazer() throws otherwise.
    transacao.confirmar();
    return Resultado::Estornada;
}

} // namespace desossa
