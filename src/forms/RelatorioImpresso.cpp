/*
 * Sets up an A4 portrait PDF at 300 dpi on the given device and lets the report paint itself onto
 * it.
 */
#include "RelatorioImpresso.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace desossa {

RelatorioImpresso::~RelatorioImpresso() = default;

int gerarPdf(RelatorioImpresso& relatorio, QIODevice& saida)
{
    QPdfWriter pdf(&saida);
    pdf.setTitle(relatorio.titulo());
    pdf.setCreator(QStringLiteral("Desossa"));
    pdf.setResolution(300);
    // Zero margins leave the whole sheet to the report's own layout.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    return relatorio.imprimir(pdf);
}

} // namespace desossa
