/*
 * Finds the last weighing of an order and undoes it in the database, together with its
 * stock-movement rows and the box or boxes it consumed. The reading methods come first and change
 * nothing: they give the weighing, the rack of its label and the box data that the caller hands to
 * estornar. That method opens the transaction, locks the order, reads the last weighing again and
 * calls desfazerPesagem once per box. desfazerPesagem neither begins nor commits a transaction, so
 * it can also work inside another caller's. A Caixa with idLoteEntrada 0 stands for "no box".
 */
#include "EstornoUltimaPesagem.h"

#include "BaseDados.h"
#include "Consulta.h"
#include "LoteEntrada.h"
#include "Transacao.h"

#include <QSqlDatabase>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

// nvl turns a missing location into 0, so a call with 0 reads the weighings without one. The
// location is tested outside the subquery too, because a weighing of another location could carry
// the same numero. If rows tie on the number, the greatest id comes first, and the reader takes
// just that row.
const QString SqlUltimoPeso = uR"(select /*PRG #5107*/ p.*, q.id_quarteio, le.numero_caixa
  from korva_pec.pesagem_desossa p
  left join korva_pcp.lote_entrada le on le.id_lote_entrada = p.id_lote_entrada
  left join korva_pcp.quarteio q on q.id_lote_entrada = le.id_lote_entrada
 where p.id_ordem_producao = CAST(:id_ordem_producao AS numeric)
   and nvl(p.id_local_producao, 0) = CAST(:id_local_producao AS numeric)
   and p.numero = (select max(x.numero)
                     from korva_pec.pesagem_desossa x
                    where x.id_ordem_producao = CAST(:id_ordem_producao AS numeric)
                      and nvl(x.id_local_producao, 0) = CAST(:id_local_producao AS numeric))
 order by p.id_pesagem_desossa desc)"_s;

// Null racks are filtered out here, so no row means either an unknown box or a box on no rack.
const QString SqlVerificaEtqGancheira =
    u"SELECT ID_GANCHEIRA FROM KORVA_PCP.LOTE_ENTRADA WHERE NUMERO_CAIXA = :NUMERO_CAIXA AND ID_GANCHEIRA IS NOT NULL"_s;

const QString SqlEtiquetasGancheira =
    u"SELECT L.NUMERO_CAIXA FROM KORVA_PCP.LOTE_ENTRADA L WHERE L.ID_GANCHEIRA = :ID_GANCHEIRA"_s;

// The order is locked for the whole reversal.
const QString SqlTravaOrdem = uR"(SELECT /*PRG #5107*/ SITUACAO FROM KORVA_PCP.ORDEM_PRODUCAO
 WHERE ID_ORDEM_PRODUCAO = CAST(:ID_ORDEM_PRODUCAO AS numeric) FOR UPDATE)"_s;

// The window count repeats the total on each row, so the first row already tells whether the box
// has more than one 'L' weighing.
const QString SqlPesagemDesossaLotes =
    uR"(SELECT p.id_pesagem_desossa, COUNT(1) over() total_registros
  from korva_pec.pesagem_desossa p
 WHERE p.id_lote_entrada = CAST(:id_lote_entrada AS numeric) AND p.forma_entrada = 'L')"_s;

const QString SqlVoltaCaixaComposta =
    u"update korva_pcp.lote_entrada set cancelado = 0 where id_lote_entrada = CAST(:id_lote_entrada_composicao AS numeric)"_s;

// A select that writes: the server function makes the stock entry, which is why it is run with
// abrir() and not through executar. The company comes from the database session, not from a bind.
const QString SqlEntradaComposta =
    uR"(SELECT pkg_lote_entrada.incluir_conta_corrente(localtimestamp(0), :especie_movimento_composicao,
       CAST(:id_lote_entrada_composicao AS numeric), CAST(:peso_composicao AS numeric),
       CAST(:sequencial_produto AS numeric), CAST(:tipo_movimento_composicao AS numeric), :numero_caixa_composicao,
       0, 0, 0, pkg_korva.get_empresa(), CAST(:id_parametro_lote_composicao AS numeric),
       CAST(:quantidade_composicao AS numeric), CAST(:id_linha_producao_composicao AS numeric),
       CAST(:codigo_almoxarifado_composicao AS numeric), 0, 0, 'E', null))"_s;

const QString SqlLimpaContaCorrente =
    uR"(update korva_pec.pesagem_desossa set sq_conta_corrente_entrada = null, sq_conta_corrente_saida = null
 where id_pesagem_desossa = ANY(CAST(:ids AS numeric[]))
   and ((sq_conta_corrente_saida is not null) or (sq_conta_corrente_entrada is not null)))"_s;

const QString SqlApagaContaCorrente = uR"(delete /*PRG #5107*/ from korva_ven.conta_corrente_produto
 where id_pesagem_desossa = ANY(CAST(:ids AS numeric[])) and operacao = :operacao)"_s;

const QString SqlApagaPesagem =
    u"delete /*PRG #5107*/ from korva_pec.pesagem_desossa where id_pesagem_desossa = CAST(:id_pesagem_desossa AS numeric)"_s;

const QString SqlApagaPesagensCaixa =
    u"delete /*PRG #5107*/ from korva_pec.pesagem_desossa where id_lote_entrada = CAST(:id_lote_entrada AS numeric)"_s;

const QString SqlCaixaDisponivel =
    uR"(update korva_pcp.lote_entrada set cancelado = 0, data_cancelamento = null, usuario_cancelamento = null
 where id_lote_entrada = CAST(:id_lote_entrada_composicao AS numeric))"_s;

// Writes the ids as a PostgreSQL array literal for ANY(CAST(:ids AS numeric[])): 40 and 41 become
// {40,41}. An empty list gives {}, which matches no row.
QString listaIds(const QList<double>& ids)
{
    QStringList t;
    // Fixed notation without decimals keeps each digit of the id; the default format would write
    // 1234567 as 1.23457e+06.
    for (double id : ids)
        t << QString::number(id, 'f', 0);
    return u'{' + t.join(u',') + u'}';
}

} // namespace

EstornoUltimaPesagem::EstornoUltimaPesagem(QString nomeBase) : m_base(std::move(nomeBase)) {}

// Also called by estornar after the lock, to compare with the weighing the operator chose. A
// weighing without quartering or box still comes back, through the left joins, with idQuarteio 0
// or an empty numeroCaixa.
EstornoUltimaPesagem::UltimaPesagem EstornoUltimaPesagem::ultimaPesagem(double idOrdemProducao,
                                                                        int idLocalProducao) const
{
    Consulta q(m_base);
    q.setSql(SqlUltimoPeso);
    q.bind(u"id_ordem_producao"_s, idOrdemProducao);
    q.bind(u"id_local_producao"_s, idLocalProducao);
    q.abrir();
    UltimaPesagem u;
    if (q.eof())
        return u;
    u.existe = true;
    u.idPesagemDesossa = q.campo(u"id_pesagem_desossa"_s).toDouble();
    u.numero = q.campo(u"numero"_s).toDouble();
    u.etiquetaRastreabilidade = q.campo(u"etiqueta_rastreabilidade"_s).toString();
    u.idQuarteio = q.campo(u"id_quarteio"_s).toDouble();
    u.numeroCaixa = q.campo(u"numero_caixa"_s).toString();
    return u;
}

QString EstornoUltimaPesagem::gancheiraDaEtiqueta(const QString& numeroCaixa) const
{
    // A blank label is answered without a query: it hangs on no rack.
    if (numeroCaixa.trimmed().isEmpty())
        return {};
    Consulta q(m_base);
    q.setSql(SqlVerificaEtqGancheira);
    q.bind(u"NUMERO_CAIXA"_s, numeroCaixa);
    q.abrir();
    return q.eof() ? QString() : q.campo(0).toString();
}

QList<QString> EstornoUltimaPesagem::caixasDaGancheira(const QString& idGancheira) const
{
    Consulta q(m_base);
    q.setSql(SqlEtiquetasGancheira);
    q.bind(u"ID_GANCHEIRA"_s, idGancheira);
    q.abrir();
    QList<QString> r;
    while (!q.eof()) {
        r << q.campo(0).toString();
        q.proximo();
    }
    return r;
}

EstornoUltimaPesagem::Caixa EstornoUltimaPesagem::caixa(const QString& numeroCaixa,
                                                        double codigoEmpresa) const
{
    Caixa c;
    const LoteEntrada l = Q_LoteEntrada(m_base).abrir(numeroCaixa, codigoEmpresa);
    // A box that is not found leaves idLoteEntrada at 0, which desfazerPesagem reads as "undo the
    // weighing alone".
    if (!l.existe())
        return c;
    c.idLoteEntrada = l.idLoteEntrada;
    c.especieMovimento = l.especieMovimento;
    c.numeroCaixa = l.numeroCaixa;
    c.tipoMovimento = l.tipoMovimento;
    c.peso = l.peso;
    c.idParametroLote = l.idParametroLote;
    c.quantidade = l.quantidade;
    c.idLinhaProducao = l.idLinhaProducao;
    c.codigoAlmoxarifado = l.codigoAlmoxarifado;
    c.sequencialProduto = l.sequencialProduto;
    c.flagDesossa = l.desossa;
    c.flagProdutoComposto = l.produtoComposto;
    return c;
}

int EstornoUltimaPesagem::desfazerPesagem(const QSqlDatabase& db, double idPesagemDesossa,
                                          const QString& etiquetaRastreabilidade, const Caixa& c)
{
    // Each statement runs on the caller's connection, and so inside its transaction; the number of
    // affected rows is what lets the caller notice a weighing already gone.
    auto executar = [&db](const QString& sql,
                          std::initializer_list<std::pair<QString, QVariant>> binds) {
        Consulta q(db);
        q.setSql(sql);
        for (const auto& [nome, valor] : binds)
            q.bind(nome, valor);
        q.executar();
        return q.linhasAfetadas();
    };

    // Only a composite box whose weighing label does not start with 'R' gets its stock entry back.
    // A label such as R123 skips this block even when flagProdutoComposto is 1.
    if (!etiquetaRastreabilidade.trimmed().startsWith(u'R') && c.flagProdutoComposto == 1) {
        executar(SqlVoltaCaixaComposta, {{u"id_lote_entrada_composicao"_s, c.idLoteEntrada}});
        Consulta q(db);
        q.setSql(SqlEntradaComposta);
        q.bind(u"especie_movimento_composicao"_s, c.especieMovimento);
        q.bind(u"id_lote_entrada_composicao"_s, c.idLoteEntrada);
        q.bind(u"peso_composicao"_s, c.peso);
        q.bind(u"sequencial_produto"_s, c.sequencialProduto);
        q.bind(u"tipo_movimento_composicao"_s, c.tipoMovimento);
        q.bind(u"numero_caixa_composicao"_s, c.numeroCaixa);
        q.bind(u"id_parametro_lote_composicao"_s, c.idParametroLote);
        q.bind(u"quantidade_composicao"_s, c.quantidade);
        q.bind(u"id_linha_producao_composicao"_s, c.idLinhaProducao);
        q.bind(u"codigo_almoxarifado_composicao"_s, c.codigoAlmoxarifado);
        q.abrir();
    }

    // The reader weighings of the same box share the box's movements.
    QList<double> ids{idPesagemDesossa};
    if (c.idLoteEntrada != 0) {
        Consulta q(db);
        q.setSql(SqlPesagemDesossaLotes);
        q.bind(u"id_lote_entrada"_s, c.idLoteEntrada);
        q.abrir();
        // With a single 'L' weighing the list stays at the id received. With two, say 40 and 41,
        // it becomes both, so the movements linked to either of them go.
        if (!q.eof() && q.campo(u"total_registros"_s).toDouble() > 1) {
            ids.clear();
            while (!q.eof()) {
                ids << q.campo(0).toDouble();
                q.proximo();
            }
        }
    }
    const QString lista = listaIds(ids);
    // The links are cleared before the movement rows are deleted, so that no weighing is left
    // pointing at a row that no longer exists.
    executar(SqlLimpaContaCorrente, {{u"ids"_s, lista}});
    executar(SqlApagaContaCorrente, {{u"ids"_s, lista}, {u"operacao"_s, u"S"_s}});
    executar(SqlApagaContaCorrente, {{u"ids"_s, lista}, {u"operacao"_s, u"E"_s}});
    // Must run before the delete by box below: that one would take this weighing too, and the
    // count returned here would be 0 as if another terminal had removed it.
    const int apagadas = executar(SqlApagaPesagem, {{u"id_pesagem_desossa"_s, idPesagemDesossa}});
    if (c.idLoteEntrada != 0)
        executar(SqlApagaPesagensCaixa, {{u"id_lote_entrada"_s, c.idLoteEntrada}});
    executar(SqlCaixaDisponivel, {{u"id_lote_entrada_composicao"_s, c.idLoteEntrada}});
    return apagadas;
}

EstornoUltimaPesagem::Resultado EstornoUltimaPesagem::estornar(double idOrdemProducao,
                                                               int idLocalProducao,
                                                               const UltimaPesagem& ultima,
                                                               const QList<Caixa>& caixas) const
{
    if (!ultima.existe)
        return Resultado::SemPesagem;
    const QSqlDatabase db = BaseDados::obter(m_base);
    // Opened before the lock, since a FOR UPDATE lock lasts only until its transaction ends. The
    // returns below that come before confirmar() leave nothing written.
    Transacao transacao(db);

    Consulta trava(db);
    trava.setSql(SqlTravaOrdem);
    trava.bind(u"ID_ORDEM_PRODUCAO"_s, idOrdemProducao);
    trava.abrir();
    // A missing order row is answered like a closed one, the situation 'A'.
    if (trava.eof() || trava.campo(0).toString() == u"A"_s)
        return Resultado::OrdemEncerrada;
    // Read again only now that the lock is held; a comparison made earlier could be outdated by a
    // confirmation that finished while this one waited.
    const UltimaPesagem agora = ultimaPesagem(idOrdemProducao, idLocalProducao);
    if (!agora.existe || agora.idPesagemDesossa != ultima.idPesagemDesossa)
        return Resultado::Alterada;

    // Without a box (not found, or consumed by the confirmation) the record
    // is reversed alone.
    QList<Caixa> alvo = caixas;
    if (alvo.isEmpty())
        alvo << Caixa{};
    bool primeira = true;
    for (const Caixa& c : alvo) {
        const int apagadas =
            desfazerPesagem(db, ultima.idPesagemDesossa, ultima.etiquetaRastreabilidade, c);
        // Only the first box can judge the weighing. For a rack of three boxes the first call
        // deletes it and returns 1, and the next two return 0 because it is already gone, which is
        // no error.
        if (primeira && apagadas != 1)
            return Resultado::Alterada; // rolled back by the transaction
        primeira = false;
    }
    transacao.confirmar();
    return Resultado::Estornada;
}

} // namespace desossa
