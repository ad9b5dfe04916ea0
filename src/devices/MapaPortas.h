#pragma once

#include "desossa_devices_export.h"

#include <QString>

namespace desossa {

// Port names as operators and the terminal tables write them ("COM3",
// "LPT1", "PRN", "GENERIC", a device path) mapped to what opens them on this
// workstation.
//
// The file "portas.ini" in the workstation folder (pastaEstacao()) overrides
// any name, one "NAME=value" line each (letter case of the name does not
// matter; lines starting with '#' or ';' and "[section]" lines are ignored):
//
//     COM1=/tmp/desossa-balanca
//     COM2=/dev/ttyUSB0
//     LPT1=/dev/usb/lp0
//     ETIQUETAS=/var/spool/etiquetas.prn
//
// Without an override, only names that stand for a port are taken:
//   "COMn" → "/dev/ttyS(n-1)", "LPTn" → "/dev/usb/lp(n-1)";
//   "PRN", "GENERIC" (any case), "TSPRN" and "tcp:HOST:PORT" come back as they
//   are, for the caller to interpret;
//   an absolute path that is a device (character or block device, FIFO,
//   socket, or a missing path under /dev/, which then fails to open) comes
//   back as it is.
// Anything else is refused with the operator's message: a bare name
// ("ZEBRA", "etiqueta.prn", a lower-case "tsprn") would otherwise open a file
// of that name in the program's working folder, and a path to a plain file
// would create or overwrite it. A plain file is a port only when portas.ini
// names it. A leading "\\.\" is dropped first. The file is read on every
// call, so editing it takes effect at the next port opening.
class DESOSSA_DEVICES_EXPORT MapaPortas
{
public:
    struct Porta
    {
        QString destino;          // what opens the port; empty when refused or no name
        bool configurada = false; // named in portas.ini: a plain file there is the port
        QString recusa;           // the operator's message when refused, else empty
        bool recusada() const { return !recusa.isEmpty(); }
    };

    static Porta mapear(const QString& nomePorta);
    // The destination alone (empty for a refused name).
    static QString resolver(const QString& nomePorta);
    // Path of the override file.
    static QString arquivo();
    // "A porta "X" não está configurada nesta estação (portas.ini)."
    static QString textoNaoConfigurada(const QString& nomePorta);
};

} // namespace desossa
