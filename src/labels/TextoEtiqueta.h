#pragma once

#include "desossa_labels_export.h"

#include <QString>

namespace desossa {

// A layout id as the label messages write it ("12", "12.5").
DESOSSA_LABELS_EXPORT QString textoIdLayout(double id);

} // namespace desossa
