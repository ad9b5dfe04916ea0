#pragma once

#include "desossa_session_export.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace desossa {

// What the module knows about the state of a database session: whether a
// failure means the session itself is gone (server restart, network), and how
// a lost session is opened again.
//
// A lost session is re-opened on the same QSqlDatabase (close() + open(): the
// host's stored host, user, password and options) and its settings are put
// back: BaseDados::prepararSessao, the statements registered for the
// connection and the company last selected with pkg_korva.set_empresa. The
// statement that met the loss is never run again (a write may or may not have
// been committed): the caller gets ErroConexao and the operator repeats the
// action. At most one re-opening is tried per connection until the event loop
// turns again (one operator action), so a routine that catches errors and
// goes on cannot make the screen wait for one connection timeout after
// another.
//
// Each re-opening starts a new generation of the connection; a Transacao
// begun in an older generation is gone and fails (see Transacao).
//
// Connections belong to the thread that opened them; these functions run on
// the caller's thread and keep their bookkeeping under a lock.
namespace SessaoBanco {

// Limits that make a dead server or network an error within seconds: the
// connection attempt, TCP keepalives on an idle session and the time sent
// data may stay unacknowledged. libpq applies the keepalive settings to TCP
// connections only.
inline constexpr auto OpcoesLimite =
    "connect_timeout=5;keepalives=1;keepalives_idle=10;"
    "keepalives_interval=3;keepalives_count=3;tcp_user_timeout=15000";

// Whether an error of the server or of the client library means the session
// is gone: SQLSTATE class 08, 57P01 to 57P03, or libpq's own texts for a
// closed connection.
DESOSSA_SESSION_EXPORT bool erroDeConexao(const QString& sqlstate, const QString& texto);
DESOSSA_SESSION_EXPORT bool erroDeConexao(const QSqlError& erro);

// The session is open and libpq's status is CONNECTION_OK (no network use).
DESOSSA_SESSION_EXPORT bool sessaoUtil(const QSqlDatabase& db);

// Generation of the connection: grows with every re-opening.
DESOSSA_SESSION_EXPORT quint64 geracao(const QSqlDatabase& db);

// Statements that re-create the session settings of a connection after a
// re-opening, run after BaseDados::prepararSessao (the module's own
// connection: korva.set_nls_parameters()).
DESOSSA_SESSION_EXPORT void definirInstrucoesSessao(const QString& conexao,
                                                    const QStringList& instrucoes);
// The company selected in the session (null: none), restored after a re-opening.
DESOSSA_SESSION_EXPORT void lembrarEmpresa(const QSqlDatabase& db, const QVariant& codigoEmpresa);
// Forgets what was kept about a connection closed on purpose.
DESOSSA_SESSION_EXPORT void esquecer(const QString& conexao);

// Before a statement: a session already known to be lost (its last statement
// failed that way and it could not be re-opened yet) is re-opened now, since
// nothing has been sent. A session that was never opened is left alone.
// Raises ErroConexao when the re-opening fails.
DESOSSA_SESSION_EXPORT void garantirAberta(QSqlDatabase db);

// After a statement failed because the session is gone: re-opens it (once)
// and raises ErroConexao, re-established or not. `motivo` is the original
// failure text, kept as the technical reason.
enum class Momento {
    Instrucao,   // a statement or a transaction that was not committed
    Confirmacao, // the COMMIT itself: the write may or may not have been kept
};
[[noreturn]] DESOSSA_SESSION_EXPORT void perdida(QSqlDatabase db, const QString& motivo,
                                                 Momento momento = Momento::Instrucao);

// A transaction begun before the session was lost is gone with it: raises
// ErroConexao, re-opening the session first when it is still lost.
[[noreturn]] DESOSSA_SESSION_EXPORT void transacaoPerdida(QSqlDatabase db);

} // namespace SessaoBanco
} // namespace desossa
