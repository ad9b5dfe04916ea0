/*
 * Decides whether a label request may go ahead by running a fixed sequence of checks over its
 * fields and the database, and stops at the first refusal. The outcome travels back as a result
 * holding the message for the operator and the font size to show it in. Field checks need no
 * query; the others run the statements defined at the top on the connection the caller passes in.
 * The sequence is not purely a read: for a generic order it can close the production item on the
 * way and still let the label through. Database errors are treated check by check: some refuse the
 * label, some are passed over, and some reach the caller.
 */
#include "ValidacaoEtiquetaTesteira.h"

#include "Consulta.h"
#include "Erro.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

const QString SqlTabelaPcp =
    u"SELECT /*PRG #8214*/ ID_TABELA_PCP FROM KORVA_PCP.TABELA_PCP WHERE ID_TABELA_PCP = CAST(:ID AS numeric)"_s;
const QString SqlLote =
    u"SELECT /*PRG #8214*/ NUMERO_LOTE FROM KORVA_PCP.PARAMETRO_LOTE WHERE NUMERO_LOTE = CAST(:ID AS numeric)"_s;
// The join to the product makes the item match only when it belongs to the product code of the
// request. Otherwise no row comes back and the status tests built on this statement do not apply.
const QString SqlItem = uR"( SELECT /*PRG #8214*/ i.situacao ,
        i.quantidade_produzida
   FROM korva_pcp.item_tabela_pcp i,
        korva_ven.produto p
  WHERE i.sequencial_produto = p.sequencial_produto
    AND i.id_item_tabela_pcp = CAST(:id_item_tabela_pcp AS numeric)
    AND p.codigo_produto     = :codigo_produto)"_s;
const QString SqlIdioma =
    u"SELECT /*PRG #8214*/ DESCRICAO FROM KORVA_VEN.PRODUTO_PCP WHERE SEQUENCIAL_PRODUTO = CAST(:SEQ AS numeric) AND ID_IDIOMA = CAST(:IDIOMA AS numeric)"_s;
// The limit is found through the product's warehouse and that warehouse's company. A null
// parameter counts as 0 days, which makes today the latest production date accepted.
const QString SqlDiasFuturos =
    uR"(SELECT /*PRG #8214*/ NVL(dias_futuros_estoque,0) dias_futuros_estoque
  FROM korva_ven.produto pr,
       korva_mat.almoxarifado a,
       korva_mat.parametro_materiais p
 WHERE p.codigo_empresa      = a.codigo_empresa
   AND a.codigo_almoxarifado = pr.codigo_almoxarifado
   AND pr.codigo_produto     = :codigo_produto)"_s;

// Generic order: what the item produced so far.
const QString SqlItemGenerico = uR"( SELECT /*PRG #8214*/ COUNT(1) quantidade,
        SUM(l.peso) peso,
        i.situacao,
        i.quantidade_produzir + ((i.quantidade_produzir * nvl(i.tolerancia,0))/100) quantidade_produzir
   FROM korva_ven.produto p,
        korva_pcp.lote_entrada l,
        korva_pcp.item_tabela_pcp i
  WHERE l.id_tabela_pcp      = i.id_tabela_pcp
    AND p.sequencial_produto = l.sequencial_produto
    AND p.sequencial_produto = i.sequencial_produto
    AND l.id_tabela_pcp      = CAST(:id_tabela_pcp AS numeric)
    AND p.codigo_produto     = :codigo_produto
    AND l.id_item_tabela_pcp = CAST(:id_item_tabela_pcp AS numeric)
    AND i.id_item_tabela_pcp = CAST(:id_item_tabela_pcp AS numeric)
  GROUP BY i.situacao,
           i.quantidade_produzir,
           i.tolerancia )"_s;
// Status 'C' is the one validar refuses as already concluded, so this update stops further labels
// for the item.
const QString SqlFechaItem = uR"( update /*PRG #8214*/ korva_pcp.item_tabela_pcp
    set situacao = 'C'
  where id_item_tabela_pcp = CAST(:id_item_tabela_pcp AS numeric)
    and sequencial_produto = CAST(:sequencial_produto AS numeric) )"_s;

const QString SqlSituacaoTabela =
    u"SELECT /*PRG #8214*/ substr(pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(CAST(:id_tabela_pcp AS numeric)),1,30) situacao FROM dual"_s;

// Every join is an inner one, so a row appears only when the whole chain exists: product, group,
// family, a raw material of that family, and a product carrying that material. One missing link
// means the product has no yield parameter.
const QString SqlParametroRendimento = uR"(SELECT /*PRG #8214*/ 1
  FROM korva_ven.produto p,
       korva_pcp.grupo g,
       korva_pcp.familia f,
       korva_pcp.familia_materia_prima mp,
       korva_mat.material m,
       korva_ven.produto pmp
 WHERE p.sequencial_produto = CAST(:sequencial_produto AS numeric)
   AND p.id_grupo           = g.id_grupo
   AND g.id_familia         = f.id_familia
   AND f.id_familia         = mp.id_familia
   AND mp.codigo_material   = m.codigo_material
   AND m.codigo_material    = pmp.codigo_material)"_s;

// The traced receiving item: what its reception boxes weigh and what was
// produced from it (boxes of a production plan that are neither receptions
// nor returns of raw material).
const QString SqlRastreioOrigem = uR"(SELECT /*PRG #8214*/ r.id_ordem_recebimento id_ordemRecebimento,
       r.data_recepcao,
       sum(CASE WHEN l.id_item_recepcao_produto IS NOT NULL THEN l.peso ELSE 0 END) Recepcionado,
       sum(CASE WHEN l.id_item_recepcao_produto IS NULL AND l.id_tabela_pcp IS NOT NULL
                 AND NOT EXISTS (SELECT 1 FROM korva_pec.entrada_desossa_retorno e
                                  WHERE e.id_lote_entrada_retorno = l.id_lote_entrada)
                THEN l.peso ELSE 0 END) Produzido,
       sum(CASE WHEN l.id_item_recepcao_produto IS NOT NULL THEN l.peso ELSE 0 END) -
       sum(CASE WHEN l.id_item_recepcao_produto IS NULL AND l.id_tabela_pcp IS NOT NULL
                 AND NOT EXISTS (SELECT 1 FROM korva_pec.entrada_desossa_retorno e
                                  WHERE e.id_lote_entrada_retorno = l.id_lote_entrada)
                THEN l.peso ELSE 0 END) Saldo,
       pr.codigo_unidade_medida
  FROM korva_pcp.recepcao_item_rastreado i
  JOIN korva_ven.recepcao_produto r ON r.id_recepcao_produto = i.id_recepcao_produto
  JOIN korva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
  JOIN korva_pcp.lote_entrada l ON l.id_rastreio_origem = i.id_recepcao_item_rastreado
 WHERE i.id_recepcao_item_rastreado = CAST(:id_recepcao_item_rastreado AS numeric)
   AND nvl(i.ignorar_recepcao,0) = 0
 GROUP BY i.id_recepcao_item_rastreado, r.id_ordem_recebimento, r.data_recepcao,
          pr.codigo_unidade_medida)"_s;

// Raw material still available for returns, per production order of the
// plan: the weight of the deboning weighings whose quarter's piece type is a
// return piece type of the product (company parameters), less what was
// already returned in that order; the largest balance first.
const QString SqlSaldoRetorno = uR"(SELECT /*PRG #8214*/ Z.*
  FROM (SELECT op.id_ordem_producao,
               coalesce((SELECT sum(pd.peso)
                           FROM korva_pec.pesagem_desossa pd
                           JOIN korva_pcp.quarteio q ON q.id_lote_entrada = pd.id_lote_entrada
                          WHERE pd.id_ordem_producao = op.id_ordem_producao
                            AND q.tipo_peca IN (SELECT ppr.tipo_peca
                                                  FROM korva_pcp.parametros_produto_retorno ppr
                                                  JOIN korva_pcp.parametros pa
                                                    ON pa.id_parametros = ppr.id_parametros
                                                 WHERE ppr.sequencial_produto = CAST(:SEQUENCIAL_PRODUTO AS numeric)
                                                   AND pa.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric))), 0)
             - coalesce((SELECT sum(e.peso_retorno)
                           FROM korva_pec.entrada_desossa_retorno e
                          WHERE e.id_ordem_producao = op.id_ordem_producao), 0) saldo
          FROM korva_pcp.ordem_producao op
         WHERE op.id_tabela_pcp = CAST(:ID_TABELA_PCP AS numeric)) Z
 ORDER BY Z.saldo DESC)"_s;

// The C locale fixes the decimal point whatever the regional settings of the machine; 12.5 becomes
// "12.50".
QString doisDecimais(double v)
{
    return QLocale(QLocale::C).toString(v, 'f', 2);
}

QString kg(double v)
{
    return QLocale(QLocale::C).toString(v, 'f', 3) + u" Kg"_s;
}

} // namespace

// The current time comes in as a parameter, so the production date and the expiry date are judged
// against the same instant. An Erro from the order, lot or language lookup is not caught here and
// goes to the caller; the other lookups handle theirs on the spot.
ValidacaoEtiquetaTesteira::Resultado ValidacaoEtiquetaTesteira::validar(const TEtiqueta& e,
                                                                        const QSqlDatabase& db,
                                                                        const QDateTime& agora)
{
    Resultado r;
    // Fills the shared result and returns a copy of it, which lets each check refuse and leave the
    // method in a single return statement.
    const auto falha = [&r](const QString& texto, int fonte) {
        r.valido = false;
        r.mensagem = texto;
        r.tamanhoFonte = fonte;
        return r;
    };
    // Only the presence of a first row counts; the selected value is never read. An Erro raised by
    // the query passes through to whoever called the lambda.
    const auto existe = [&db](const QString& sql,
                              const QList<std::pair<QString, QVariant>>& binds) {
        Consulta q(db);
        q.setSql(sql);
        for (const auto& [n, v] : binds)
            q.bind(n, v);
        q.abrir();
        return !q.eof();
    };
    const QChar cr = u'\r';

    // Origin "T" needs nothing but the factory code and skips the order, product, quantity and
    // weight checks of the other branch. The date, yield, tracing and return checks further down
    // still apply to it according to their own conditions.
    if (e.origemProcessoLinha == u"T"_s) {
        // A code made only of spaces counts as missing. The line id is a double, and format 'f'
        // with no decimals keeps a large id from being printed with an exponent.
        if (e.codigoFabricaCodBar.trimmed().isEmpty())
            return falha(
                tr("É necessário parametrizar o Código de Fábrica no Cadastro de Linhas de "
                   "Produção! Linha código => ") +
                    QString::number(e.idLinhaProducao, 'f', 0),
                20);
    } else if (e.operacaoProcessoTela != u"RE"_s && e.operacaoProcessoTela != u"RP"_s) {
        // Operations "RE" and "RP" do not enter this branch. The null test comes first, so the
        // lookup runs only when there is an id to search for.
        if (e.idTabelaPcp.isNull() || !existe(SqlTabelaPcp, {{u"ID"_s, e.idTabelaPcp}}))
            return falha(tr("Ordem de Produção não informada!") + cr + tr("É necessário Informar!"),
                         24);
        if (!existe(SqlLote, {{u"ID"_s, e.numeroLote}}))
            return falha(tr("Informe o Lote!"), 35);
        if (e.codigoProduto.trimmed().isEmpty())
            return falha(tr("Informe o Produto!"), 35);
        if (e.qtdPC == 0)
            return falha(tr("Informe a Quantidade de Peças!"), 35);
        // A tare of exactly 0 is accepted; only a negative one is refused, and only when the
        // request asks for the check.
        if (e.validaTara && e.tara < 0)
            return falha(tr("Tara inválida, não pode ser negativa!"), 30);
        if (e.validaPeso && e.pesoLiquido == 0)
            return falha(tr("Peso inválido!") + cr + tr("Peso 0(zerado)!"), 30);
        // Both piece limits are inclusive: with a minimum of 4 and a maximum of 6, boxes of 4 and
        // 6 pieces pass while 3 and 7 are refused. Each limit has its own switch in the request.
        if (e.validaQtdMinima && e.qtdPC < e.qtdPcMinima)
            return falha(tr("Quantidade inferior à quantidade mínima exigida para cada caixa!") +
                             cr + tr("( Mínimo: ") + QString::number(e.qtdPcMinima) + u" )"_s,
                         20);
        if (e.validaQtdMaxima && e.qtdPC > e.qtdPcMaxima)
            return falha(tr("Quantidade superior à quantidade máxima permitida para cada caixa! ( "
                            "Máximo: ") +
                             QString::number(e.qtdPcMaxima) + u" )"_s,
                         20);
        // Unlike the lookups further down, an error here refuses the label and shows the database
        // message itself, in a small font because that text can be long.
        try {
            Consulta q(db);
            q.setSql(SqlItem);
            q.bind(u"id_item_tabela_pcp"_s, e.idItemTabelaPcp);
            q.bind(u"codigo_produto"_s, e.codigoProduto);
            q.abrir();
            if (!q.eof()) {
                const QString situacao = q.campo(u"situacao"_s).toString();
                if (situacao == u"P"_s)
                    return falha(tr("Item em Pausa!"), 35);
                if (situacao == u"C"_s)
                    return falha(tr("Item já concluído!"), 35);
                // Any quantity already entered by hand on the item blocks labels for it, so the
                // same production is not recorded by both routes.
                if (q.campo(u"quantidade_produzida"_s).toDouble() > 0)
                    return falha(
                        tr("Operação não permitida! Já existe lançamento de produção manual "
                           "para este produto ") +
                            e.codigoProduto + tr(" e OP ") + e.idTabelaPcp.toString() + u" !"_s,
                        18);
            }
        } catch (const Erro& erro) {
            return falha(erro.mensagem(), 12);
        }
        if (e.OrdemProducaoGenerica) {
            // The label that brings the item to its quantity (with its
            // tolerance) closes it and is still issued. A return that would
            // pass it is refused and leaves the item as it is: nothing was
            // produced that completes it.
            try {
                // The statement joins the item to its existing boxes, so an item without boxes
                // gives no row and the quantity test starts once the first box is recorded. An
                // error in the query or in the update is passed over and the label continues.
                Consulta q(db);
                q.setSql(SqlItemGenerico);
                q.bind(u"id_tabela_pcp"_s, e.idTabelaPcp);
                q.bind(u"codigo_produto"_s, e.codigoProduto);
                q.bind(u"id_item_tabela_pcp"_s, e.idItemTabelaPcp);
                q.abrir();
                if (!q.eof() && q.campo(u"situacao"_s).toString() == u"A"_s) {
                    const bool retorno = e.etiquetaRetornoMateriaPrima;
                    // Unit "U" counts boxes, adding 1 for this label or qtdEtiquetas for a return.
                    // Any other unit adds up weight, with the return weight taking the place of
                    // the net weight.
                    const double total =
                        e.unidadeMedidaProduto != u"U"_s
                            ? q.campo(u"peso"_s).toDouble() +
                                  (retorno ? e.pesoRetornoMateriaPrima : e.pesoLiquido)
                            : q.campo(u"quantidade"_s).toDouble() + (retorno ? e.qtdEtiquetas : 1);
                    // The comparison is strict and the limit already includes the tolerance. With
                    // 1000 planned and 5 percent tolerance the limit is 1050: a total of 1060
                    // closes the item, or refuses a return, while exactly 1050 leaves it open.
                    if (q.campo(u"quantidade_produzir"_s).toDouble() < total) {
                        if (retorno)
                            return falha(tr("Peso do retorno Matéria-Prima, ultrapassou o item "
                                            "programado na OP!"),
                                         35);
                        // There is no return after this update, so the current label goes on to
                        // the remaining checks. A refusal further down does not reopen the item
                        // within this method.
                        Consulta u(db);
                        u.setSql(SqlFechaItem);
                        u.bind(u"id_item_tabela_pcp"_s, e.idItemTabelaPcp);
                        u.bind(u"sequencial_produto"_s, e.sequencialProduto);
                        u.executar();
                    }
                }
            } catch (const Erro&) {
            }
        }
        if (e.validaIdiomaProduto &&
            !existe(SqlIdioma, {{u"SEQ"_s, e.sequencialProduto}, {u"IDIOMA"_s, e.idIdioma}}))
            return falha(tr("Idioma não cadastrado para o produto selecionado!"), 20);
        // Whole grams: a weight equal to a limit passes.
        const auto g = [](double v) {
            // Rounding removes floating-point noise before comparing. Against a maximum of 10.000,
            // a weight of 10.0004 becomes 10000 and passes, while 10.0006 becomes 10001 and is
            // refused.
            return std::llround(v * 1000);
        };
        if (e.validaPesoMinimoMaximo &&
            (g(e.pesoLiquido) > g(e.pesoMaximo) || g(e.pesoLiquido) < g(e.pesoMinimo)))
            return falha(tr("Peso inválido!") + cr + tr("Deve estar entre ") + kg(e.pesoMinimo) +
                             tr(" e ") + kg(e.pesoMaximo),
                         23);
    }

    // From here on the checks no longer depend on the branch taken above, so they also reach
    // origin "T" and operations "RE" and "RP".
    if (e.validarDataValidade) {
        try {
            Consulta q(db);
            q.setSql(SqlDiasFuturos);
            q.bind(u"codigo_produto"_s, e.codigoProduto);
            q.abrir();
            if (!q.eof()) {
                // With today at 10/03 and a parameter of 5, production dated 15/03 passes and
                // 16/03 is refused. Only the dates are compared. No row, or a database error,
                // leaves the date unchecked.
                const QDate maior = agora.date().addDays(q.campo(0).toInt());
                if (e.dataProducao.date() > maior)
                    return falha(
                        tr("Data de Produção(") + e.dataProducao.date().toString(u"dd/MM/yyyy"_s) +
                            tr(") inválida!!") + cr +
                            tr("A maior data possível setada nos parâmetros de Materiais "
                               "(parâmetro \"Dias Futuro Estoque\") é ") +
                            maior.toString(u"dd/MM/yyyy"_s) + u'.' + cr +
                            tr("Altere o parâmetro ou modifique a data de produção na Ordem "
                               "de Produção."),
                        20);
            }
        } catch (const Erro&) {
        }
    }
    // An unset expiry date skips the test. The time of day takes part in the comparison, although
    // the message shows only the date: at 08:00 on 10/03, an expiry of 10/03 00:00 is refused and
    // one of 10/03 23:59 passes.
    if (e.dataValidade.isValid() && e.dataValidade < agora)
        return falha(tr("Data de Validade(") + e.dataValidade.date().toString(u"dd/MM/yyyy"_s) +
                         tr(") inválida!!"),
                     20);

    // The order must have been started in production control.
    const auto ordemIniciada = [&] {
        // Only a status that was actually read and differs from "Iniciada" blocks the label; no
        // row or a database error counts as started. The comparison is case-sensitive.
        try {
            Consulta q(db);
            q.setSql(SqlSituacaoTabela);
            q.bind(u"id_tabela_pcp"_s, e.idTabelaPcp);
            q.abrir();
            return q.eof() || q.campo(0).toString() == u"Iniciada"_s;
        } catch (const Erro&) {
            return true;
        }
    };
    const QString naoIniciada = tr("Ordem de Produção não Iniciada pelo Controle de Produção!");
    const bool desossa = e.utilizaRendimento && e.origemProcessoLinha == u"D"_s;
    // The status lookup is last in the condition, so the database is asked only for
    // yield-controlled requests of origin "D" outside operation "RE".
    if (desossa && e.operacaoProcessoTela != u"RE"_s && !ordemIniciada())
        return falha(naoIniciada, 25);
    if (desossa && e.producao == 1) {
        // Starts as true so that a failed query leaves it unchanged and does not block the label;
        // only a query that ran and found no row refuses it.
        bool temParametro = true;
        try {
            temParametro = existe(SqlParametroRendimento, {{u"sequencial_produto"_s, e.sequencialProduto}});
        } catch (const Erro&) {
        }
        if (!temParametro)
            return falha(tr("Rendimento ativado!!!") + cr + tr("Produto ") + e.codigoProduto +
                             tr(" não possui \"parâmetro de rendimento\" cadastrado.") + cr +
                             tr("Processo abortado!"),
                         25);
    }

    // Both null and 0 mean the request has no traced origin, and the balance check is skipped.
    if (!e.idRastreioOrigem.isNull() && e.idRastreioOrigem.toDouble() != 0) {
        try {
            const TRastreioOrigem o = ConsultarRastreioOrigem(e.idRastreioOrigem.toDouble(), db);
            // The balance is a sum of weights, so it is compared only for products measured in KG,
            // in upper or lower case.
            if (o.encontrado && o.unidadeMedida.toUpper() == u"KG"_s) {
                // Using up the balance exactly is allowed: with 100 left, a box of 100 passes and
                // one of 100.5 is refused. A return is measured by its return weight instead of
                // the net weight.
                const bool insuficiente = e.etiquetaRetornoMateriaPrima
                                              ? o.saldoProduzir < e.pesoRetornoMateriaPrima
                                              : e.pesoLiquido > o.saldoProduzir;
                if (insuficiente)
                    return falha(
                        tr("Atenção! Saldo a produzir insuficiente! Quantidade recepcionada: ") +
                            doisDecimais(o.pesoRecepcionado) + tr(" Kg, Quantidade Produzida ") +
                            doisDecimais(o.pesoProduzido) + tr(" Kg. Ordem de Recebimento ") +
                            QString::number(o.idOrdemRecebimento, 'f', 0) + tr(" de ") +
                            o.dataRecebimento.date().toString(u"dd/MM/yyyy"_s) +
                            tr(" ID. Rastreio: ") + QString::number(o.idRastreioOrigem, 'f', 0),
                        18);
            }
        } catch (const Erro&) {
        }
    }

    if (e.etiquetaRetornoMateriaPrima) {
        // Returns need a started order whatever their origin or yield setting, so the status is
        // asked again here even when the earlier deboning test did not apply.
        if (!ordemIniciada())
            return falha(naoIniciada, 25);
        try {
            Consulta q(db);
            q.setSql(SqlSaldoRetorno);
            q.bind(u"ID_TABELA_PCP"_s, e.idTabelaPcp);
            q.bind(u"SEQUENCIAL_PRODUTO"_s, e.sequencialProduto);
            q.bind(u"CODIGO_EMPRESA"_s, e.codigoEmpresa);
            q.abrir();
            if (!q.eof()) {
                // Only the first row is read, the production order with the largest balance, so
                // the return must fit within a single order. With balances of 80 and 50, a return
                // of 100 is refused and the message asks for the missing 20.000 Kg.
                const double saldo = q.campo(u"saldo"_s).toDouble();
                if (saldo - e.pesoRetornoMateriaPrima < 0)
                    return falha(tr("Atenção! Não há saldo para realizar o Retorno de Estoque. "
                                    "Para esta operação é necessário que exista ao menos ") +
                                     QLocale(QLocale::C).toString(e.pesoRetornoMateriaPrima - saldo,
                                                                  'f', 3) +
                                     tr("Kg lançados na Entrada da Produção !"),
                                 25);
            }
        } catch (const Erro&) {
        }
    }
    return r;
}

// Returns what was received, produced and left for one traced item; with 500 received and 320
// produced the balance is 180. It catches no error, so a caller must be ready for Erro, as validar
// is.
ValidacaoEtiquetaTesteira::TRastreioOrigem
ValidacaoEtiquetaTesteira::ConsultarRastreioOrigem(double id, const QSqlDatabase& db)
{
    TRastreioOrigem r;
    r.idRastreioOrigem = id;
    Consulta q(db);
    q.setSql(SqlRastreioOrigem);
    q.bind(u"id_recepcao_item_rastreado"_s, id);
    q.abrir();
    // An item that has no boxes or is marked to be ignored gives no row. The result then carries
    // only the id, so encontrado must be tested before the weights are used.
    if (q.eof())
        return r;
    r.encontrado = true;
    r.idOrdemRecebimento = q.campo(u"id_ordemRecebimento"_s).toDouble();
    r.dataRecebimento = q.campo(u"data_recepcao"_s).toDateTime();
    r.pesoRecepcionado = q.campo(u"Recepcionado"_s).toDouble();
    r.pesoProduzido = q.campo(u"Produzido"_s).toDouble();
    r.saldoProduzir = q.campo(u"Saldo"_s).toDouble();
    r.unidadeMedida = q.campo(u"codigo_unidade_medida"_s).toString();
    return r;
}

} // namespace desossa
