/*
 * Finds database connections by name, prepares their session settings and gives access to the
 * libpq handle. Providers are kept by lower-case name and time zones by connection name, both
 * under one mutex. A session must pass through prepararSessao before fusoDaSessao can return its
 * zone.
 */
#include "BaseDados.h"

#include "Erro.h"

#include <QHash>
#include <QMutex>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <libpq-fe.h>

using namespace Qt::StringLiterals;

namespace desossa::BaseDados {
namespace {

QMutex& trava()
{
    static QMutex m;
    return m;
}

QHash<QString, Provedor>& provedores()
{
    static QHash<QString, Provedor> p;
    return p;
}

QHash<QString, QTimeZone>& fusos()
{
    static QHash<QString, QTimeZone> f;
    return f;
}

} // namespace

void registrar(const QString& nome, Provedor provedor)
{
    QMutexLocker l(&trava());
    provedores().insert(nome.toLower(), std::move(provedor));
}

void remover(const QString& nome)
{
    QMutexLocker l(&trava());
    provedores().remove(nome.toLower());
}

QSqlDatabase obter(const QString& nome)
{
    Provedor p;
    {
        QMutexLocker l(&trava());
        // The provider is copied so that it runs after the lock is released. The mutex is not
        // recursive, so a provider that reached prepararSessao under the lock would wait forever.
        p = provedores().value(nome.toLower());
    }
    if (p)
        return p();
    if (QSqlDatabase::contains(nome))
        return QSqlDatabase::database(nome);
    throw Erro(u"Banco de dados \"%1\" não encontrado."_s.arg(nome));
}

void prepararSessao(QSqlDatabase& db)
{
    QSqlQuery q(db);
    for (const auto& sql : {u"SET search_path TO oracle, pg_catalog, public"_s,
                            u"SET datestyle TO 'ISO, DMY'"_s}) {
        if (!q.exec(sql))
            throw ErroBanco(q.lastError().databaseText().trimmed(), sql);
    }
    // The last argument, false, makes the setting last for the session and not just the
    // transaction. set_config returns the new value, which is read below as the zone's name.
    const QString sqlFuso = u"SELECT set_config('orafce.timezone', current_setting('TimeZone'), false)"_s;
    if (!q.exec(sqlFuso) || !q.next())
        throw ErroBanco(q.lastError().databaseText().trimmed(), sqlFuso);
    const QTimeZone fuso(q.value(0).toString().toUtf8());
    q.finish();
    QMutexLocker l(&trava());
    fusos().insert(db.connectionName(), fuso);
}

QTimeZone fusoDaSessao(const QSqlDatabase& db)
{
    QMutexLocker l(&trava());
    return fusos().value(db.connectionName());
}

pg_conn* conexaoLibpq(const QSqlDatabase& db)
{
    const QVariant h = db.isOpen() && db.driver() ? db.driver()->handle() : QVariant();
    if (!h.isValid() || (qstrcmp(h.typeName(), "PGconn*") != 0 && qstrcmp(h.typeName(), "pg_conn*") != 0))
        throw Erro(u"Esta operação exige uma conexão PostgreSQL aberta (%1)."_s.arg(QString::fromLatin1(h.typeName())));
    // The variant holds the pointer itself, hence the extra dereference. The connection still
    // belongs to the driver, so callers must not close it.
    return *static_cast<PGconn* const*>(h.constData());
}

} // namespace desossa::BaseDados
