#pragma once

#include "desossa_session_export.h"

#include <QSqlDatabase>
#include <QString>
#include <QTimeZone>
#include <functional>

struct pg_conn; // libpq's PGconn

namespace desossa {

// Database names ("aliases") that statements run on. Every statement of the
// module names the alias "Data_Base" (any letter case); the data module
// registers a provider for it that returns its connection Database1, which is
// the host's own session once DBSync has adopted it. The label worker and the
// tests register further names for connections of their own.
//
// Connections belong to the thread that opened them: a provider is called on
// the caller's thread and must return a connection usable there.
namespace BaseDados {

inline const QString Principal = QStringLiteral("Data_Base");

using Provedor = std::function<QSqlDatabase()>;

DESOSSA_SESSION_EXPORT void registrar(const QString& nome, Provedor provedor);
DESOSSA_SESSION_EXPORT void remover(const QString& nome);
// The connection of a name; raises Erro when the name is unknown.
DESOSSA_SESSION_EXPORT QSqlDatabase obter(const QString& nome = Principal);

// Session settings every connection of the module needs: the Oracle
// compatibility names first on the search path, "dd/mm/yyyy" dates, and
// SYSDATE on the plant's clock.
//
// The plant's clock is the session's TimeZone, which a session takes from the
// database's (or the server's) "timezone" setting: every terminal of a room
// then reads the same local time. LOCALTIMESTAMP and orafce's SYSDATE() both
// follow it (orafce answers UTC unless orafce.timezone says otherwise, so it
// is set to the session's zone here).
DESOSSA_SESSION_EXPORT void prepararSessao(QSqlDatabase& db);

// The time zone prepararSessao found on a connection; invalid when the
// connection was not prepared or the server's zone has no Qt equivalent.
// Date-times held by the module are wall-clock values of the plant (that is
// how the server returns them), so they are bound in this zone.
DESOSSA_SESSION_EXPORT QTimeZone fusoDaSessao(const QSqlDatabase& db);
// The libpq connection under an open QPSQL connection, for what Qt's driver
// cannot do: statements sent as they are (the migrations) and libpq's own
// helpers (PQencryptPasswordConn, PQescapeIdentifier). Raises Erro for any
// other driver or a closed connection.
DESOSSA_SESSION_EXPORT pg_conn* conexaoLibpq(const QSqlDatabase& db);

} // namespace BaseDados
} // namespace desossa
