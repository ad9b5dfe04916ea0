#pragma once

#include "desossa_devices_export.h"

#include <QString>

namespace desossa {

// The workstation's own folder for its small files ("PORT.INI",
// "PORTIMPRESSORA.INI", "portas.ini", label files): the per-user application
// configuration folder, or the folder named by the environment variable
// DESOSSA_PASTA_ESTACAO when it is set (tests and demos use it). The folder is
// created when missing. The path has no trailing separator.
DESOSSA_DEVICES_EXPORT QString pastaEstacao();

} // namespace desossa
