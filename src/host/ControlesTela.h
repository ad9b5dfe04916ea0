#pragma once

#include "desossa_host_export.h"

#include <QImage>
#include <optional>

class QWidget;

namespace desossa {

// Enables or disables the input controls inside a container, walking nested
// containers first: single-line edit boxes become read-only (they stay
// enabled, so their text can still be selected); buttons, check and radio
// buttons, spin and date editors, combo boxes, grids and text editors are
// enabled or disabled; anything else is left as it is.
DESOSSA_HOST_EXPORT void HabilitarControles(QWidget* container, bool habilitar);

// The current company's logo, or nothing (no company, no picture, any error).
DESOSSA_HOST_EXPORT std::optional<QImage> LogotipoEmpresa();

} // namespace desossa
