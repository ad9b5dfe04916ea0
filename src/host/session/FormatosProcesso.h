#pragma once

#include "desossa_session_export.h"

#include <QLocale>

namespace desossa {

// The module's own formats, the same on every workstation whatever its
// regional settings: short dates "dd/mm/yyyy", numbers with a comma for the
// decimals and a point between thousands. Grids, date editors and every text
// made without an explicit format follow the process-wide default locale, so
// module start-up makes this one the default.
DESOSSA_SESSION_EXPORT QLocale localeModulo();
DESOSSA_SESSION_EXPORT void aplicarFormatosProcesso();

} // namespace desossa
