#pragma once

#include "ConfiguracaoConexao.h"
#include "desossa_sala_export.h"

#include <QString>

namespace desossa {

// The supervisor's login of the page, checked by the database: a session of
// its own is opened with libpq to the server and database of the settings
// with the typed name and password (never a password file, never the
// environment's password), and closed at once. The password is proven only
// when the server asked for it (PQconnectionUsedPassword); the login must
// then be a member of korva_sala_supervisor, asked on that same session. The
// password never travels as statement text and is not kept; the server's
// reason for a refusal is not shown.
enum class ResultadoLoginSala { Aceito, Recusado, SemPermissao };

DESOSSA_SALA_EXPORT ResultadoLoginSala conferirLoginSala(const ConfiguracaoConexao& banco,
                                                         const QString& usuario,
                                                         const QString& senha);

} // namespace desossa
