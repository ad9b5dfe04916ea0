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
const QString SqlItem = uR"( SELECT /*PRG #8214*/ i.situacao ,
        i.quantidade_produzida
   FROM korva_pcp.item_tabela_pcp i,
        korva_ven.produto p
  WHERE i.sequencial_produto = p.sequencial_produto
    AND i.id_item_tabela_pcp = CAST(:id_item_tabela_pcp AS numeric)
    AND p.codigo_produto     = :codigo_produto)"_s;
const QString SqlIdioma =
    u"SELECT /*PRG #8214*/ DESCRICAO FROM KORVA_VEN.PRODUTO_PCP WHERE SEQUENCIAL_PRODUTO = CAST(:SEQ AS numeric) AND ID_IDIOMA = CAST(:IDIOMA AS numeric)"_s;
const QString SqlDiasFuturos =
    uR"(SELECT /*PRG #8214*/ NVL(dias_futuros_estoque,0) dias_futuros_estoque
  FROM korva_ven.produto pr,
       korva_mat.almoxarifado a,
       korva_mat.parametro_materiais p
 WHERE p.codigo_empresa      = a.codigo_empresa
   AND a.codigo_almoxarifado = pr.codigo_almoxarifado
   AND pr.codigo_produto     = :codigo_produto)"_s;

QString kg(double v)
{
    return QLocale(QLocale::C).toString(v, 'f', 3) + u" Kg"_s;
}

} // namespace

ValidacaoEtiquetaTesteira::Resultado ValidacaoEtiquetaTesteira::validar(const TEtiqueta& e,
                                                                        const QSqlDatabase& db,
                                                                        const QDateTime& agora)
{
    Resultado r;
    const auto falha = [&r](const QString& texto, int fonte) {
        r.valido = false;
        r.mensagem = texto;
        r.tamanhoFonte = fonte;
        return r;
    };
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

    if (e.origemProcessoLinha == u"T"_s) {
        if (e.codigoFabricaCodBar.trimmed().isEmpty())
            return falha(
                tr("É necessário parametrizar o Código de Fábrica no Cadastro de Linhas de "
                   "Produção! Linha código => ") +
                    QString::number(e.idLinhaProducao, 'f', 0),
                20);
    } else if (e.operacaoProcessoTela != u"RE"_s && e.operacaoProcessoTela != u"RP"_s) {
        if (e.idTabelaPcp.isNull() || !existe(SqlTabelaPcp, {{u"ID"_s, e.idTabelaPcp}}))
            return falha(tr("Ordem de Produção não informada!") + cr + tr("É necessário Informar!"),
                         24);
        if (!existe(SqlLote, {{u"ID"_s, e.numeroLote}}))
            return falha(tr("Informe o Lote!"), 35);
        if (e.codigoProduto.trimmed().isEmpty())
            return falha(tr("Informe o Produto!"), 35);
        if (e.qtdPC == 0)
            return falha(tr("Informe a Quantidade de Peças!"), 35);
        if (e.validaTara && e.tara < 0)
            return falha(tr("Tara inválida, não pode ser negativa!"), 30);
        if (e.validaPeso && e.pesoLiquido == 0)
            return falha(tr("Peso inválido!") + cr + tr("Peso 0(zerado)!"), 30);
        if (e.validaQtdMinima && e.qtdPC < e.qtdPcMinima)
            return falha(tr("Quantidade inferior à quantidade mínima exigida para cada caixa!") +
                             cr + tr("( Mínimo: ") + QString::number(e.qtdPcMinima) + u" )"_s,
                         20);
        if (e.validaQtdMaxima && e.qtdPC > e.qtdPcMaxima)
            return falha(tr("Quantidade superior à quantidade máxima permitida para cada caixa! ( "
                            "Máximo: ") +
                             QString::number(e.qtdPcMaxima) + u" )"_s,
                         20);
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
        if (e.validaIdiomaProduto &&
            !existe(SqlIdioma, {{u"SEQ"_s, e.sequencialProduto}, {u"IDIOMA"_s, e.idIdioma}}))
            return falha(tr("Idioma não cadastrado para o produto selecionado!"), 20);
        // Whole grams: a weight equal to a limit passes.
        const auto g = [](double v) {
            return std::llround(v * 1000);
        };
        if (e.validaPesoMinimoMaximo &&
            (g(e.pesoLiquido) > g(e.pesoMaximo) || g(e.pesoLiquido) < g(e.pesoMinimo)))
            return falha(tr("Peso inválido!") + cr + tr("Deve estar entre ") + kg(e.pesoMinimo) +
                             tr(" e ") + kg(e.pesoMaximo),
                         23);
    }

    if (e.validarDataValidade) {
        try {
            Consulta q(db);
            q.setSql(SqlDiasFuturos);
            q.bind(u"codigo_produto"_s, e.codigoProduto);
            q.abrir();
            if (!q.eof()) {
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
    if (e.dataValidade.isValid() && e.dataValidade < agora)
        return falha(tr("Data de Validade(") + e.dataValidade.date().toString(u"dd/MM/yyyy"_s) +
                         tr(") inválida!!"),
                     20);
    return r;
}

} // namespace desossa
