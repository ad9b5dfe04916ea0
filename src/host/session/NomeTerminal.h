#pragma once

#include "desossa_session_export.h"

#include <QString>

namespace desossa {

// Name under which the workstation is known in the terminal tables: the
// "ClientName" of a remote session when it is a usable name, else the
// computer's host name; upper case.
DESOSSA_SESSION_EXPORT QString ObterNomeTerminal();

// The rule itself, for a given client name and host name.
DESOSSA_SESSION_EXPORT QString escolherNomeTerminal(const QString& clientName,
                                                    const QString& nomeComputador);

} // namespace desossa
