#pragma once

#include "desossa_forms_export.h"
#include "TDataModule_Library.h"

class QTableView;

namespace desossa {

// Gives a grid the module's colours: white and light grey rows, header and
// footer colours of the data module (TDataModule_Library::estilosGrade()).
DESOSSA_FORMS_EXPORT void aplicarEstiloGrade(QTableView* grade, const EstilosGrade& estilos = {});

} // namespace desossa
