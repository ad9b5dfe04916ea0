#pragma once

#include "desossa_devices_export.h"

#include <QString>
#include <functional>

namespace desossa {

// Warnings of the device routines (port missing, scale not found, unknown
// device). By default a modal warning box on the active window; a receiver
// installed with definirReceptorAvisos takes them instead (tests collect them,
// a caller without a screen logs them).
using ReceptorAvisos = std::function<void(const QString& titulo, const QString& texto)>;

// ".:: Advertência ::." in the interface language.
DESOSSA_DEVICES_EXPORT QString tituloAdvertencia();
DESOSSA_DEVICES_EXPORT void mostrarAviso(const QString& texto, const QString& titulo = tituloAdvertencia());
// Installs a receiver (empty: back to the warning box); returns the previous one.
DESOSSA_DEVICES_EXPORT ReceptorAvisos definirReceptorAvisos(ReceptorAvisos receptor);

} // namespace desossa
