#pragma once

#include "desossa_forms_export.h"

#include <QString>

class QIODevice;
class QPagedPaintDevice;

namespace desossa {

// A laid-out report. imprimir() paints every page onto the device it is given
// (a QPdfWriter for the preview and PDF files, a QPrinter for the printer), so
// the three outputs come from one layout. It may be called several times;
// each call produces the whole report again from the data the report holds.
class DESOSSA_FORMS_EXPORT RelatorioImpresso
{
public:
    virtual ~RelatorioImpresso();

    // Title of the print job and of the PDF document.
    virtual QString titulo() const = 0;
    // Paints the pages; returns the number of pages. Errors are exceptions.
    virtual int imprimir(QPagedPaintDevice& dispositivo) = 0;
};

// The report as a PDF written to `saida` (open for writing); returns the pages.
DESOSSA_FORMS_EXPORT int gerarPdf(RelatorioImpresso& relatorio, QIODevice& saida);

} // namespace desossa
