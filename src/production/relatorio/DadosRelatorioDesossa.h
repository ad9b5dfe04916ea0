#pragma once

#include "desossa_production_export.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

namespace desossa {

// What the deboning weighing report is asked for: the panel's current order
// (company and order) and date, the kind and the quality break.
struct DESOSSA_PRODUCTION_EXPORT ParametrosRelatorioDesossa
{
    double codigoEmpresa = 0;
    QDate dataDesossa;
    double ordemProducao = 0;
    bool analitico = true;
    bool quebraQualidade = true;
};

// The report's content, read by carregarRelatorioDesossa(). Weights are kept
// in grams (whole numbers) so sums are exact; the layout formats them.
struct DESOSSA_PRODUCTION_EXPORT LinhaRelatorioDesossa
{
    QVariant idQualidade; // 0 without the quality break; null when the weighing has none
    QString descricaoQualidade;
    qint64 pecas = 0;
    qint64 gramas = 0;
    QList<qint64> pesos; // analytic: each weight in grams, in weighing order
};

struct DESOSSA_PRODUCTION_EXPORT ProdutoRelatorioDesossa
{
    QVariant sequencialProduto;
    QString codigo;
    QString descricao;
    QList<LinhaRelatorioDesossa> linhas;
    qint64 pecas = 0;
    qint64 gramas = 0;
    qint64 taraMediaGramas = 0; // analytic: tares of the product's weighings / pieces, 3 decimals
};

struct DESOSSA_PRODUCTION_EXPORT EspecieRelatorioDesossa
{
    QVariant idEspecie;
    QString descricao;
    QList<ProdutoRelatorioDesossa> produtos;
    qint64 pecas = 0;
    qint64 gramas = 0;
};

struct DESOSSA_PRODUCTION_EXPORT DadosRelatorioDesossa
{
    ParametrosRelatorioDesossa parametros;
    // Header of the order.
    double ordemProducao = 0;
    QString procedencia;
    QDate data;
    QString placa;
    QVariant totalEstimado;
    QString numeroCertificado;

    QList<EspecieRelatorioDesossa> especies;
    qint64 pecas = 0;
    qint64 gramas = 0;

    bool vazio() const { return especies.isEmpty(); }
};

// Reads the report from the database ("Data_Base"): Q_Relatorio or
// Q_RelatorioSintetico, and for the analytic report the weights of all its
// lines in one grouped statement (Q_Pesos). Database errors are raised.
DESOSSA_PRODUCTION_EXPORT DadosRelatorioDesossa
carregarRelatorioDesossa(const ParametrosRelatorioDesossa& parametros);

// Grams from a weight as the database writes it ("48.860"), exact.
DESOSSA_PRODUCTION_EXPORT qint64 gramasDoPeso(const QVariant& peso);

} // namespace desossa
