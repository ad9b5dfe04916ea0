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
// When the session is lost (SessaoBanco) the transaction is gone with it:
// every later statement inside it and confirmar() raise ErroConexao; nothing
// of it ever runs or is confirmed on the re-opened session. A COMMIT that
// meets the loss raises ErroConexao saying the write may or may not be kept.
class DESOSSA_SESSION_EXPORT Transacao
{
public:
    Transacao(); // on "Data_Base"
    explicit Transacao(const QSqlDatabase& db);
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

private:
    static bool sessaoPerdida(const QSqlDatabase& db);
    void executar(const QString& sql, bool confirmacao = false);
    void encerrar();

    QSqlDatabase m_db;
    int m_nivel = 0;
    bool m_encerrada = false;
};

} // namespace desossa
