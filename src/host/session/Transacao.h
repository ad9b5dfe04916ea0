#pragma once

#include "desossa_session_export.h"

#include <QSqlDatabase>
#include <QString>

namespace desossa {

// A transaction that is committed only when told and rolled back otherwise,
// also when an exception leaves the scope. Inside an active transaction of
// the same connection it becomes a savepoint, so a routine can always open one
// without asking whether its caller already did ("start unless active").
//
// A transaction opened TudoOuNada is undone as a whole by any failure inside
// it: its own statements run without the per-statement savepoint (Consulta),
// which saves two round trips each. A statement that fails there leaves the
// transaction aborted on the server; confirmar() then rolls it back and
// raises that statement's error instead of committing, so a caller that
// caught the error and went on can never commit part of the work. Routines
// that open their own Transacao inside it get their savepoints as usual.
//
// When the session is lost (SessaoBanco) the transaction is gone with it:
// every later statement inside it and confirmar() raise ErroConexao; nothing
// of it ever runs or is confirmed on the re-opened session. A COMMIT that
// meets the loss raises ErroConexao saying the write may or may not be kept.
class DESOSSA_SESSION_EXPORT Transacao
{
public:
    enum class Instrucoes {
        ComSavepoint, // a failed statement undoes only itself (the default)
        TudoOuNada,   // a failed statement undoes the whole transaction
    };

    Transacao(); // on "Data_Base"
    explicit Transacao(const QSqlDatabase& db, Instrucoes instrucoes = Instrucoes::ComSavepoint);
    ~Transacao();

    Transacao(const Transacao&) = delete;
    Transacao& operator=(const Transacao&) = delete;

    void confirmar();
    void desfazer();
    bool aninhada() const { return m_nivel > 1; }

    // Whether a Transacao is open on the connection.
    static bool ativa(const QSqlDatabase& db);
    // Raises ErroConexao when the open transaction's session was lost.
    static void conferirSessao(const QSqlDatabase& db);
    // Whether a statement run now on the connection gets its own savepoint:
    // inside a transaction, unless its innermost level is TudoOuNada.
    static bool instrucaoProtegida(const QSqlDatabase& db);
    // A statement without savepoint failed inside the transaction: the
    // innermost level can no longer be committed (`motivo`: the server's text).
    static void instrucaoFalhou(const QSqlDatabase& db, const QString& motivo, const QString& sql);

private:
    static bool sessaoPerdida(const QSqlDatabase& db);
    void executar(const QString& sql, bool confirmacao = false);
    void encerrar();

    QSqlDatabase m_db;
    int m_nivel = 0;
    bool m_encerrada = false;
    bool m_tudoOuNada = false;
};

} // namespace desossa
