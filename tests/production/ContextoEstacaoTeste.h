/*
 * Builds inputs for the production tests without going through the application's own loading code.
 * One function fills a panel context from a single joined query on an order; the other returns
 * fixed station values and touches no database. They share no state, so a test may call either
 * alone or both in any order.
 */
#pragma once

// The context a weighing station of the demo terminal DESOSSA01 works in,
// read from the test database for one order, and the station values of the
// demo configuration (stock control version 2, no yield control).

#include "ContextoPainel.h"
#include "DadosEstacaoProduto.h"

#include <gtest/gtest.h>
#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace desossa::teste {

// Runs one query and copies its row into the context's line, order and parameter parts. A missing
// order fails the test without stopping it: the caller carries on with a context holding none of
// the order's data.
inline ContextoPainel contextoDaOrdem(const QSqlDatabase& db, double idOrdem)
{
    using namespace Qt::StringLiterals;
    ContextoPainel c;
    QSqlQuery q(db);
    // The inner joins make an order without its table or production line count as not found, while
    // the left joins keep the row and leave their columns NULL. The parameters follow the line's
    // company, not the order's. The alias empresa_linha matters because columns are read by name:
    // with two columns called codigo_empresa, the first, the order's, would be found for both.
    q.prepare(
        u"SELECT op.id_ordem_producao, op.id_tabela_pcp, op.codigo_empresa, op.data, "
        u"op.data_abate, "
        u"pr.codigo_produto, t.id_familia, f.desc_familia, t.operacao, t.origem, op.situacao, "
        u"pl.numero_lote, pl.descricao descricao_lote, op.id_parametro_lote, "
        u"pr.forma_movimentacao, "
        u"l.id_linha_producao, l.codigo_empresa empresa_linha, l.permitir_subst_mp_ent_prod, "
        u"l.possui_etapas_producao, l.tipo_processo, p.controla_producao_terminal, "
        u"p.reclas_produtos_entr_desossa, p.localiza_materia_prima_desossa "
        u"FROM korva_pcp.ordem_producao op "
        u"JOIN korva_pcp.tabela_pcp t ON t.id_tabela_pcp = op.id_tabela_pcp "
        u"JOIN korva_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao "
        u"LEFT JOIN korva_pcp.parametros p ON p.codigo_empresa = l.codigo_empresa "
        u"LEFT JOIN korva_pcp.familia f ON f.id_familia = t.id_familia "
        u"LEFT JOIN korva_ven.produto pr ON pr.sequencial_produto = op.sequencial_produto "
        u"LEFT JOIN korva_pcp.parametro_lote pl ON pl.id_parametro_lote = op.id_parametro_lote "
        u"WHERE op.id_ordem_producao = :id"_s);
    q.bindValue(u":id"_s, idOrdem);
    // A failed query and an empty result end here with the same message, so "not found" can also
    // mean an SQL error.
    if (!q.exec() || !q.next()) {
        ADD_FAILURE() << "order " << idOrdem << " not found";
        return c;
    }
    // The conversions below turn NULL into 0, empty text or a null date; an order whose table has
    // no family gets idFamilia 0.
    const auto v = [&](const char* nome) {
        return q.value(QString::fromLatin1(nome));
    };
    c.linha.idLinhaProducao = v("id_linha_producao").toDouble();
    c.linha.codigoEmpresa = v("empresa_linha").toDouble();
    c.linha.permitirSubstMpEntProd = v("permitir_subst_mp_ent_prod").toInt();
    c.linha.possuiEtapasProducao = v("possui_etapas_producao").toInt();
    c.linha.tipoProcesso = v("tipo_processo").toString();
    c.ordem.idOrdemProducao = v("id_ordem_producao").toDouble();
    c.ordem.idTabelaPcp = v("id_tabela_pcp").toDouble();
    c.ordem.codigoEmpresa = v("codigo_empresa").toDouble();
    c.ordem.data = v("data").toDate();
    c.ordem.dataAbate = v("data_abate").toDate();
    c.ordem.codigoProduto = v("codigo_produto").toString();
    c.ordem.idFamilia = v("id_familia").toDouble();
    c.ordem.descFamilia = v("desc_familia").toString();
    c.ordem.operacao = v("operacao").toString();
    c.ordem.origem = v("origem").toString();
    c.ordem.situacao = v("situacao").toString();
    // Kept as a variant, so a missing lot is not turned into 0 or empty text here.
    c.ordem.numeroLote = v("numero_lote");
    c.ordem.descricaoLote = v("descricao_lote").toString();
    c.ordem.idParametroLote = v("id_parametro_lote").toDouble();
    c.ordem.formaMovimentacao = v("forma_movimentacao").toString();
    c.parametros.controlaProducaoTerminal = v("controla_producao_terminal").toInt();
    c.parametros.reclasProdutosEntrDesossa = v("reclas_produtos_entr_desossa").toInt();
    c.parametros.localizaMateriaPrimaDesossa = v("localiza_materia_prima_desossa").toInt();
    // Production takes the order's date, not today's, and must follow the assignment of ordem.data
    // above.
    c.dataProducao = c.ordem.data;
    c.nomeTerminal = u"DESOSSA01"_s;
    c.aliasTerminal = u"Balança Desossa 01"_s;
    return c;
}

// The demo's station values: version 2, no yield control, user "operador",
// entry form "Balança", the company's weight and hook-rack limits.
inline DadosEstacaoProduto dadosDemo()
{
    using namespace Qt::StringLiterals;
    // Fields not assigned below keep what default construction gives them.
    DadosEstacaoProduto d;
    d.formaEntrada = 0;
    d.versaoControleEstoque = 2;
    d.utilizaRendimento = 0;
    d.exigeMateriaPrimaOP = 1;
    d.usuarioConectado = u"operador"_s;
    // Written here, not queried, so these limits do not follow changes in the test database.
    d.limitePesoMinimo = 50;
    d.pecasMaximaGancheira = 4;
    return d;
}

} // namespace desossa::teste
