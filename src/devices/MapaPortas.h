#pragma once

#include "desossa_devices_export.h"

#include <QString>

namespace desossa {

// Port names as operators and the terminal tables write them ("COM3",
// "LPT1", "PRN", "GENERIC", a path) mapped to what opens them on this
// workstation.
//
// The file "portas.ini" in the workstation folder (pastaEstacao()) overrides
// any name, one "NAME=value" line each (letter case of the name does not
// matter; lines starting with '#' or ';' and "[section]" lines are ignored):
//
//     COM1=/tmp/desossa-balanca
//     COM2=/dev/ttyUSB0
//     LPT1=/dev/usb/lp0
//
// Without an override: "COMn" → "/dev/ttyS(n-1)", "LPTn" → "/dev/usb/lp(n-1)";
// a leading "\\.\" is dropped; any other name (PRN, TSPRN, GENERIC, paths,
// queue names, tcp:HOST:PORT) comes back as it is, trimmed, for the caller to
// interpret. The file is read on every call, so editing it takes effect at
// the next port opening.
class DESOSSA_DEVICES_EXPORT MapaPortas
{
public:
    static QString resolver(const QString& nomePorta);
    // Path of the override file.
    static QString arquivo();
};

} // namespace desossa
