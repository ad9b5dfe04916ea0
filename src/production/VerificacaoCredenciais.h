#pragma once

#include "BaseDados.h"
#include "desossa_production_export.h"

#include <QString>

namespace desossa {

// Proof of a database user's name and password for the release login and the
// password check: a verification session of its own is opened with libpq on
// the same server and database as the connection `nomeBase` (never with a
// password file or the environment's password), closed at once. Nothing of the
// attempt is logged; the password is not kept.
//
// A session that opened is proof only when the server asked for the password:
// a server whose pg_hba.conf lets the user in without one (trust, peer, ...)
// would accept any password. So the session must have used the password
// (PQconnectionUsedPassword); otherwise the answer is SenhaNaoConferida and the
// password is not taken as proven.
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
enum class ResultadoCredenciais {
    Aceitas,           // the server checked the password and let the user in
    Recusadas,         // wrong name or password, or the user may not connect
    SenhaNaoConferida, // the server let the user in without checking a password
};

DESOSSA_PRODUCTION_EXPORT QString nomeDoPapel(const QString& digitado);
DESOSSA_PRODUCTION_EXPORT ResultadoCredenciais conferirCredenciais(
    const QString& usuario, const QString& senha, const QString& nomeBase = BaseDados::Principal);

} // namespace desossa
