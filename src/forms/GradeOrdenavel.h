#pragma once

#include "desossa_forms_export.h"

#include <functional>

class QObject;
class QTableView;

namespace desossa {

class TabelaEdicao;

// The grids of the consultation and record screens: `tabela` shown in `grade`
// with the module's colours, a click on a column title handed to
// `cliqueTitulo` (the screen's CliqueTitulo, alive while `contexto` is).
DESOSSA_FORMS_EXPORT void ligarGradeOrdenavel(QTableView* grade, TabelaEdicao* tabela,
                                              QObject* contexto,
                                              std::function<void(int)> cliqueTitulo);

// Title click: sorts `tabela` by result column `coluna` and opens it again
// under the wait cursor. No table or a column outside the result does nothing.
DESOSSA_FORMS_EXPORT void ordenarGradePeloTitulo(TabelaEdicao* tabela, int coluna);

} // namespace desossa
