#pragma once

#include "desossa_session_export.h"

#include <QSqlDatabase>
#include <QStringList>
#include <functional>

namespace desossa {

// Applies the database migrations shipped inside the module (db/migrations,
// and db/demo when asked) in file-name order. Each file runs in one
// transaction together with its record in public.desossa_migracao, under an
// advisory lock so that terminals starting together apply it once; a file
// already recorded is skipped, so applying again changes nothing. A failing
// file is rolled back whole and stops the run with its name and the server's
// message. The SHA-256 of each applied file is recorded with it; when a file
// already applied no longer has that sum, nothing is applied and the run
// stops naming the file.
class DESOSSA_SESSION_EXPORT Migrador
{
public:
    // `raiz` holds the folders migrations/ and demo/; by default the copy
    // built into the library.
    explicit Migrador(QSqlDatabase db, QString raiz = QStringLiteral(":/db"));

    // Names ("migrations/0001_base.sql", "demo/0100_demo.sql") in order.
    QStringList disponiveis(bool comDemo) const;
    QStringList aplicadas() const;
    QStringList pendentes(bool comDemo) const;
    // Applies what is pending; returns the names applied.
    QStringList aplicar(bool comDemo, const std::function<void(const QString&)>& progresso = {});

private:
    void prepararRegistro();
    // Throws Erro naming every applied file whose content changed.
    void verificarAplicadas(bool comDemo) const;
    QSqlDatabase m_db;
    QString m_raiz;
};

} // namespace desossa
