#pragma once

#include "BaseDados.h"
#include "desossa_production_export.h"

#include <QString>

namespace desossa {

// Proof of a database user's name and password for the release login and the
// password check: a verification session of its own is opened on the same
// server and database as the connection `nomeBase` (never with a password
// file or the environment's password), closed and removed at once. Nothing of
// the attempt is logged; the password is not kept.
//
// Role names: PostgreSQL keeps unquoted role names in lower case, so the typed
// name is trimmed and lower-cased (nomeDoPapel).
//
// Passwords: PostgreSQL compares them exactly. The password is tried as
// typed; when that is refused and the typed text has upper-case letters, it is
// tried once more in lower case. So passwords with capitals work, and a user
// whose password is in lower case (what these dialogs always sent) may still
// type it with Caps Lock on.
//
// An empty user name or password is refused without asking the server.
DESOSSA_PRODUCTION_EXPORT QString nomeDoPapel(const QString& digitado);
DESOSSA_PRODUCTION_EXPORT bool conferirCredenciais(const QString& usuario, const QString& senha,
                                                   const QString& nomeBase = BaseDados::Principal);

} // namespace desossa
