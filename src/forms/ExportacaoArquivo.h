#pragma once

#include "desossa_forms_export.h"

#include <QString>
#include <QStringList>

namespace desossa {

class Consulta;
class DialogosExportacao;
class RelatorioImpresso;

// Writing a query to a spreadsheet (.xlsx) and a report to a PDF file.
//
// Both write into a temporary file beside the target and put it in the
// target's place only when everything was written, so a failure never leaves
// a half-written file nor destroys the file that was there. A missing folder,
// a folder that cannot be written and a failed write are errors; success is
// reported only after the file is in place.

// The rows of `consulta` (run again, from its first row) as the first sheet,
// "Relatório": row 1 the column titles (`titulos`, else the field names in
// upper case), then one row per record: numeric fields as numbers, date and
// date-time fields as dates with a date format, others as text. Only the
// first `numeroColunas` columns when it is positive. Raises Erro.
DESOSSA_FORMS_EXPORT void gravarPlanilha(Consulta& consulta, const QString& caminho,
                                         int numeroColunas = 0, const QStringList& titulos = {});
// The report as a PDF file; returns its pages. Raises Erro.
DESOSSA_FORMS_EXPORT int gravarPdf(RelatorioImpresso& relatorio, const QString& caminho);

// The operator's export of a spreadsheet: asks before replacing a file,
// writes, reports an error or asks whether to open the sheet and opens it.
// True when the file was written.
DESOSSA_FORMS_EXPORT bool exportar_excel2(Consulta& consulta, const QString& caminho,
                                          DialogosExportacao& dialogos, int numeroColunas = 0,
                                          const QStringList& titulos = {});
// The operator's export of a PDF: asks before replacing a file, writes and
// says "Relatório exportado com sucesso" or the error. True when written.
DESOSSA_FORMS_EXPORT bool exportar_pdf(RelatorioImpresso& relatorio, const QString& caminho,
                                       DialogosExportacao& dialogos);

} // namespace desossa
