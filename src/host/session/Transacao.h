#pragma once

#include "desossa_session_export.h"

#include <QSqlDatabase>
#include <QString>

namespace desossa {

// A transaction that is committed only when told and rolled back otherwise,
// also when an exception leaves the scope. Inside an active transaction of
// the same connection it becomes a savepoint, so a routine can always open one
// without asking whether its caller already did ("start unless active").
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

private:
    void executar(const QString& sql);
    void encerrar();

    QSqlDatabase m_db;
    int m_nivel = 0;
    bool m_encerrada = false;
};

} // namespace desossa
