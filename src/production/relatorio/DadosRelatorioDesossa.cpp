/*
 * Turns the flat rows of the report statements into a tree of species, products and quality lines,
 * adding up totals on the way. carregarRelatorioDesossa() takes the order's header from the first
 * row, then opens a new species or product whenever the id differs from the previous row's, so it
 * relies on the statements' ORDER BY. For the analytic report lerPesos() first collects the
 * weights of all lines in a hash, and both sides must build the same text key to meet.
 */
#include "DadosRelatorioDesossa.h"

#include "Consulta.h"
#include "ConsultasRelatorioDesossa.h"

#include <cmath>
#include <QHash>

using namespace Qt::StringLiterals;

namespace desossa {

namespace Q = consultas_relatorio_desossa;

// As a double, 48.860 * 1000 may fall just beside 48860; rounding brings it back where truncation
// could lose a gram. A null weight or sum counts as 0.
qint64 gramasDoPeso(const QVariant& peso)
{
    if (peso.isNull())
        return 0;
    // Weights have three decimals; a double of up to 15 digits rounds back
    // to the exact number of grams.
    return std::llround(peso.toDouble() * 1000.0);
}

namespace {

// Ids are compared as text without decimals, whatever type the field has: 7 and 7.0 both give "7".
// Null gives an empty key, which stays distinct from id 0.
QString chave(const QVariant& v)
{
    return v.isNull() ? QString() : QString::number(v.toDouble(), 'f', 0);
}

// Species 1, product 25 and a null quality give "1|25|"; the separator keeps this apart from
// species 12, product 5.
QString chaveLinha(const QVariant& especie, const QVariant& produto, const QVariant& qualidade)
{
    return chave(especie) + u'|' + chave(produto) + u'|' + chave(qualidade);
}

bool mesmo(const QVariant& a, const QVariant& b)
{
    return chave(a) == chave(b);
}

struct PesosLinha
{
    qint64 pecas = 0;
    qint64 gramas = 0;
    qint64 taraGramas = 0;
    QList<qint64> pesos;
};

void bindParametros(Consulta& q, const ParametrosRelatorioDesossa& p)
{
    q.bind(u"CODIGO_EMPRESA"_s, p.codigoEmpresa);
    q.bind(u"DATA_DESOSSA"_s, p.dataDesossa);
    q.bind(u"ORDEM_PRODUCAO"_s, p.ordemProducao);
    // The row statement and Q_Pesos need the same value here, or the quality part of their keys
    // would not match.
    q.bind(u"QUEBRA_QUALIDADE"_s, p.quebraQualidade ? 1 : 0);
}

QHash<QString, PesosLinha> lerPesos(const ParametrosRelatorioDesossa& p)
{
    QHash<QString, PesosLinha> pesos;
    Consulta q;
    q.setSql(Q::Q_Pesos);
    bindParametros(q, p);
    q.abrir();
    for (bool tem = !q.eof(); tem; tem = q.proximo()) {
        PesosLinha l;
        l.pecas = q.campo(u"QUANTIDADE"_s).toLongLong();
        l.gramas = gramasDoPeso(q.campo(u"PESO"_s));
        l.taraGramas = gramasDoPeso(q.campo(u"TARA"_s));
        // "48.860 51.200" gives 48860 and 51200; a null field gives an empty list.
        for (const QString& peso : q.campo(u"PESOS"_s).toString().split(u' ', Qt::SkipEmptyParts))
            l.pesos << gramasDoPeso(peso);
        pesos.insert(chaveLinha(q.campo(u"ID_ESPECIE_GADO"_s), q.campo(u"SEQUENCIAL_PRODUTO"_s),
                                q.campo(u"ID_QUALIDADE_CARCACA"_s)),
                     l);
    }
    return pesos;
}

// Tare average in grams rounded half away from zero, as ROUND(x, 3).
qint64 mediaArredondada(qint64 total, qint64 quantidade)
{
    if (quantidade <= 0)
        return 0;
    // Adds half the divisor before the integer division: 10 g over 4 pieces is (20 + 4) / 8 = 3,
    // so 2.5 goes up. The sign returns afterwards, so -10 gives -3.
    const qint64 dobro = 2 * std::llabs(total) + quantidade;
    const qint64 media = dobro / (2 * quantidade);
    return total < 0 ? -media : media;
}

} // namespace

DadosRelatorioDesossa carregarRelatorioDesossa(const ParametrosRelatorioDesossa& parametros)
{
    DadosRelatorioDesossa dados;
    dados.parametros = parametros;
    Consulta q;
    q.setSql(parametros.analitico ? Q::Q_Relatorio : Q::Q_RelatorioSintetico);
    bindParametros(q, parametros);
    q.abrir();
    // Without rows just the parameters are filled and vazio() is true.
    if (q.eof())
        return dados;

    dados.ordemProducao = q.campo(u"ID_ORDEM_PRODUCAO"_s).toDouble();
    dados.procedencia = q.campo(u"DESCRICAO_PROCEDENCIA"_s).toString();
    dados.data = q.campo(u"DATA_RELATORIO"_s).toDate();
    dados.placa = q.campo(u"PLACA"_s).toString();
    dados.totalEstimado = q.campo(u"QUANTIDADE_ESTIMADA"_s);
    dados.numeroCertificado = q.campo(u"NUMERO_CERTIFICADO"_s).toString();

    QHash<QString, PesosLinha> pesos;
    if (parametros.analitico)
        pesos = lerPesos(parametros);
    QHash<QString, qint64> tarasProduto; // by species|product

    for (bool tem = true; tem; tem = q.proximo()) {
        const QVariant especie = q.campo(u"ID_ESPECIE_GADO"_s);
        const QVariant produto = q.campo(u"SEQUENCIAL_PRODUTO"_s);
        if (dados.especies.isEmpty() || !mesmo(dados.especies.last().idEspecie, especie)) {
            EspecieRelatorioDesossa e;
            e.idEspecie = especie;
            e.descricao = q.campo(u"DESCRICAO_ESPECIE"_s).toString();
            dados.especies << e;
        }
        // Taken after the append, because growing the list can move its elements.
        EspecieRelatorioDesossa& e = dados.especies.last();
        if (e.produtos.isEmpty() || !mesmo(e.produtos.last().sequencialProduto, produto)) {
            ProdutoRelatorioDesossa pr;
            pr.sequencialProduto = produto;
            pr.codigo = q.campo(u"CODIGO_PRODUTO"_s).toString();
            pr.descricao = q.campo(u"DESCRICAO_PRODUTO"_s).toString();
            e.produtos << pr;
        }
        ProdutoRelatorioDesossa& pr = e.produtos.last();
        LinhaRelatorioDesossa l;
        l.idQualidade = q.campo(u"ID_QUALIDADE_CARCACA"_s);
        l.descricaoQualidade = q.campo(u"DESCRICAO_QUALIDADE"_s).toString();
        if (parametros.analitico) {
            const PesosLinha p = pesos.value(chaveLinha(especie, produto, l.idQualidade));
            l.pecas = p.pecas;
            l.gramas = p.gramas;
            l.pesos = p.pesos;
            tarasProduto[chave(especie) + u'|' + chave(produto)] += p.taraGramas;
        } else {
            l.pecas = q.campo(u"TOTAL_PECAS"_s).toLongLong();
            l.gramas = gramasDoPeso(q.campo(u"TOTAL_PESO"_s));
        }
        pr.pecas += l.pecas;
        pr.gramas += l.gramas;
        e.pecas += l.pecas;
        e.gramas += l.gramas;
        dados.pecas += l.pecas;
        dados.gramas += l.gramas;
        pr.linhas << l;
    }
    // The average has to wait until all qualities of a product are added. Tares of 9000 g for 2
    // pieces and 6000 g for 1 piece give 15000 / 3 = 5000 g, not the mean of the two averages,
    // 5250 g.
    if (parametros.analitico)
        for (EspecieRelatorioDesossa& e : dados.especies)
            for (ProdutoRelatorioDesossa& pr : e.produtos)
                pr.taraMediaGramas = mediaArredondada(
                    tarasProduto.value(chave(e.idEspecie) + u'|' + chave(pr.sequencialProduto)),
                    pr.pecas);
    return dados;
}

} // namespace desossa
