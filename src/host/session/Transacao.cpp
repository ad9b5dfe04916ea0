#include "Transacao.h"

#include "BaseDados.h"
#include "Erro.h"

#include <QHash>
#include <QMutex>
#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace desossa {
namespace {

// Open levels per connection. A copy of a QSqlDatabase shares its
// connection name, so the host's handle and Database1 count as one.
QMutex g_trava;
QHash<QString, int> g_niveis;

} // namespace

Transacao::Transacao() : Transacao(BaseDados::obter()) {}

Transacao::Transacao(const QSqlDatabase& db) : m_db(db)
{
    {
        QMutexLocker l(&g_trava);
        m_nivel = ++g_niveis[m_db.connectionName()];
    }
    try {
        if (m_nivel == 1)
            executar(u"BEGIN"_s);
        else
            executar(u"SAVEPOINT desossa_%1"_s.arg(m_nivel));
    } catch (...) {
        encerrar();
        throw;
    }
}

Transacao::~Transacao()
{
    if (m_encerrada)
        return;
    try {
        desfazer();
    } catch (...) {
        // A connection lost in the middle has nothing left to roll back.
    }
}

bool Transacao::ativa(const QSqlDatabase& db)
{
    QMutexLocker l(&g_trava);
    return g_niveis.value(db.connectionName()) > 0;
}

void Transacao::executar(const QString& sql)
{
    QSqlQuery q(m_db);
    if (!q.exec(sql))
        throw ErroBanco(q.lastError().databaseText().trimmed(), sql);
}

void Transacao::encerrar()
{
    m_encerrada = true;
    QMutexLocker l(&g_trava);
    int& n = g_niveis[m_db.connectionName()];
    n = m_nivel - 1;
    if (n <= 0)
        g_niveis.remove(m_db.connectionName());
}

void Transacao::confirmar()
{
    if (m_encerrada)
        return;
    const QString sql = m_nivel == 1 ? u"COMMIT"_s : u"RELEASE SAVEPOINT desossa_%1"_s.arg(m_nivel);
    try {
        executar(sql);
    } catch (...) {
        // A failed COMMIT leaves nothing open; a failed RELEASE leaves the
        // outer transaction to roll back.
        try {
            if (m_nivel > 1)
                executar(u"ROLLBACK TO SAVEPOINT desossa_%1"_s.arg(m_nivel));
        } catch (...) {
        }
        encerrar();
        throw;
    }
    encerrar();
}

void Transacao::desfazer()
{
    if (m_encerrada)
        return;
    const QString sql = m_nivel == 1 ? u"ROLLBACK"_s : u"ROLLBACK TO SAVEPOINT desossa_%1"_s.arg(m_nivel);
    encerrar();
    executar(sql);
}

} // namespace desossa
