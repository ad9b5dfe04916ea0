#pragma once

#include "DadosRelatorioDesossa.h"
#include "desossa_production_export.h"
#include "RelatorioImpresso.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QImage>

namespace desossa {

// Layout of "Resumo de Pesagem para Desossa", analytic or synthetic, on A4
// portrait. Page header: the company logo, the title and the order's data;
// groups by species and product (and quality with the break); page footer
// "Korva - Sistemas Corporativos" and the page number.
//
// Analytic: each line lists its weights ("#,##0.000", each followed by " -")
// with its pieces and kilograms; with the quality break a "Subtotal" closes
// each quality group; the product footer gives pieces, kilograms and the
// average tare, the species footer pieces and kilograms, the summary
// "Total Geral". Synthetic: one line per quality group (with the break) and
// the totals of product, species and order.
class DESOSSA_PRODUCTION_EXPORT RelatorioPesagemDesossa : public RelatorioImpresso
{
    Q_DECLARE_TR_FUNCTIONS(desossa::RelatorioPesagemDesossa)
public:
    explicit RelatorioPesagemDesossa(DadosRelatorioDesossa dados) : m_dados(std::move(dados)) {}

    void setLogotipo(const QImage& logotipo) { m_logotipo = logotipo; }
    // Date and time shown at the top right of each page (none when null).
    void setImpressoEm(const QDateTime& quando) { m_impressoEm = quando; }
    const DadosRelatorioDesossa& dados() const { return m_dados; }

    QString titulo() const override;
    int imprimir(QPagedPaintDevice& dispositivo) override;

    // The text of an analytic line's weights: " 12,345 - 13,000 -".
    static QString textoPesos(const QList<qint64>& gramas);

private:
    DadosRelatorioDesossa m_dados;
    QImage m_logotipo;
    QDateTime m_impressoEm;
};

} // namespace desossa
