/*
 * Brings a PostgreSQL database up to date from the SQL files under the root folder. aplicar drives
 * the run: it creates the record table if needed, compares the recorded sums with the files, then
 * works through the names that are on offer but not recorded. Lists and sums are read through
 * QSqlQuery, while the changes go through libpq on the same session, so a file holding several
 * statements is sent as one text.
 */
#include "Migrador.h"

#include "BaseDados.h"
#include "Erro.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <libpq-fe.h>

using namespace Qt::StringLiterals;

namespace desossa {
namespace {

// Terminals wait for each other only while they ask for the same number; changing it would let an
// older and a newer build run the same file side by side.
constexpr qint64 ChaveTrava = 0x44455353; // any fixed number shared by every terminal

PGconn* conexaoPq(const QSqlDatabase& db)
{
    return BaseDados::conexaoLibpq(db);
}

// Runs a text of one or more statements; returns the server's error or empty.
QString executarTexto(PGconn* c, const QByteArray& texto)
{
    // PQexec accepts several statements in one string and returns the last result. The server
    // stops at the first statement that fails, so an error in the middle of a file is the one seen
    // here.
    PGresult* r = PQexec(c, texto.constData());
    QString erro;
    // An empty query counts as success, so a file with nothing but comments is still recorded as
    // applied.
    const auto st = PQresultStatus(r);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK && st != PGRES_EMPTY_QUERY)
        erro = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
    // The message belongs to the result, so it has to be copied into erro before this call.
    PQclear(r);
    // A multi-statement text leaves no further results with PQexec, but drain
    // anything pending so the connection stays usable.
    while (PGresult* resto = PQgetResult(c))
        PQclear(resto);
    return erro;
}

QByteArray lerArquivo(const QString& raiz, const QString& nome)
{
    QFile f(raiz + u'/' + nome);
    // Returning empty bytes instead would pass as an empty query, and the missing file would be
    // recorded as applied.
    if (!f.open(QIODevice::ReadOnly))
        throw Erro(u"Migração %1 não encontrada."_s.arg(nome));
    return f.readAll();
}

} // namespace

Migrador::Migrador(QSqlDatabase db, QString raiz) : m_db(std::move(db)), m_raiz(std::move(raiz)) {}

QStringList Migrador::disponiveis(bool comDemo) const
{
    QStringList nomes;
    QStringList pastas{u"migrations"_s};
    if (comDemo)
        pastas << u"demo"_s;
    for (const QString& pasta : pastas) {
        QDir d(m_raiz + u'/' + pasta);
        // Sorting is by text and within one folder: 0010 follows 0009, but an unpadded 10 would
        // come before 9. Demo files follow all the migrations, whatever their numbers. The folder
        // stays in the name, which is also the key in versao, so moving an applied file makes it
        // pending again.
        const QStringList arquivos = d.entryList({u"*.sql"_s}, QDir::Files, QDir::Name);
        for (const QString& a : arquivos)
            nomes << pasta + u'/' + a;
    }
    return nomes;
}

void Migrador::prepararRegistro()
{
    PGconn* c = conexaoPq(m_db);
    // to_regclass gives null for an absent table instead of an error. If the probe itself fails,
    // existe is false and the CREATE below reports the server's message.
    PGresult* r = PQexec(c, "SELECT to_regclass('public.desossa_migracao') IS NOT NULL");
    const bool existe = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1 &&
                        qstrcmp(PQgetvalue(r, 0, 0), "t") == 0;
    PQclear(r);
    if (existe)
        return;
    const QString erro = executarTexto(
        c, "CREATE TABLE IF NOT EXISTS public.desossa_migracao ("
           " versao varchar(200) PRIMARY KEY,"
           " ordem bigserial NOT NULL,"
           " soma_verificacao varchar(64) NOT NULL,"
           " aplicada_em timestamp(0) NOT NULL DEFAULT localtimestamp(0))");
    if (!erro.isEmpty())
        throw ErroBanco(erro, u"CREATE TABLE public.desossa_migracao"_s);
}

QStringList Migrador::aplicadas() const
{
    QStringList nomes;
    QSqlQuery q(m_db);
    if (!q.exec(u"SELECT versao FROM public.desossa_migracao ORDER BY ordem"_s))
        return nomes; // no record table yet: nothing applied
    while (q.next())
        nomes << q.value(0).toString();
    return nomes;
}

QStringList Migrador::pendentes(bool comDemo) const
{
    const QStringList feitas = aplicadas();
    QStringList resto;
    // Matches by name alone, and a recorded name whose file is gone is ignored. With 0001 and 0002
    // on disk and 0001 recorded, only 0002 is returned.
    for (const QString& n : disponiveis(comDemo))
        if (!feitas.contains(n))
            resto << n;
    return resto;
}

void Migrador::verificarAplicadas(bool comDemo) const
{
    QSqlQuery q(m_db);
    // A failed read must throw here, unlike in aplicadas(): an empty hash would let every file
    // pass as unchanged.
    if (!q.exec(u"SELECT versao, soma_verificacao FROM public.desossa_migracao ORDER BY ordem"_s))
        throw ErroBanco(q.lastError().text(),
                        u"SELECT versao, soma_verificacao FROM public.desossa_migracao"_s);
    QHash<QString, QString> gravadas;
    while (q.next())
        gravadas.insert(q.value(0).toString(), q.value(1).toString().trimmed().toLower());
    QStringList alteradas;
    for (const QString& nome : disponiveis(comDemo)) {
        const auto gravada = gravadas.constFind(nome);
        // Not recorded means still pending, so there is no sum to compare. Demo files are not
        // checked when comDemo is false.
        if (gravada == gravadas.cend())
            continue;
        const QString atual = QString::fromLatin1(
            QCryptographicHash::hash(lerArquivo(m_raiz, nome), QCryptographicHash::Sha256).toHex());
        if (atual != *gravada)
            alteradas
                << u"A migração %1 já aplicada foi alterada (soma gravada %2, soma do arquivo %3)."_s
                       .arg(nome, *gravada, atual);
    }
    if (!alteradas.isEmpty())
        throw Erro(alteradas.join(u'\n') +
                   u"\nUma migração aplicada não pode ser editada: desfaça a alteração e ponha "
                   u"a mudança numa migração nova. Nada foi aplicado."_s);
}

QStringList Migrador::aplicar(bool comDemo, const std::function<void(const QString&)>& progresso)
{
    prepararRegistro();
    // An applied file that changed means this database and the files no
    // longer agree on what was run: stop before applying anything.
    verificarAplicadas(comDemo);
    PGconn* c = conexaoPq(m_db);
    QStringList aplicadasAgora;
    for (const QString& nome : pendentes(comDemo)) {
        const QByteArray texto = lerArquivo(m_raiz, nome);
        // The sum is taken from the same bytes that are run below, not from a second read of the
        // file.
        const QByteArray soma = QCryptographicHash::hash(texto, QCryptographicHash::Sha256).toHex();

        QString erro = executarTexto(c, "BEGIN");
        // The lock lasts as long as the transaction, so BEGIN must come first and COMMIT or
        // ROLLBACK releases it. A migration file must not hold its own COMMIT, which would free
        // the lock and split the file from its record.
        if (erro.isEmpty())
            erro = executarTexto(c, "SELECT pg_advisory_xact_lock(" + QByteArray::number(ChaveTrava) + ")");
        bool jaAplicada = false;
        if (erro.isEmpty()) {
            // Another terminal may have applied it while we waited for the lock.
            const QByteArray v = nome.toUtf8().replace('\'', "''");
            PGresult* r = PQexec(c, "SELECT 1 FROM public.desossa_migracao WHERE versao = '" + v + "'");
            jaAplicada = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0;
            PQclear(r);
            if (!jaAplicada) {
                erro = executarTexto(c, texto);
                if (erro.isEmpty())
                    erro = executarTexto(c, "INSERT INTO public.desossa_migracao (versao, soma_verificacao) "
                                            "VALUES ('" + v + "', '" + soma + "')");
            }
        }
        if (!erro.isEmpty()) {
            // Its result is ignored so that the first error is the one reported. Files committed
            // earlier in the loop stay applied.
            executarTexto(c, "ROLLBACK");
            throw Erro(u"Falha ao aplicar a migração %1: %2"_s.arg(nome, erro));
        }
        // Also runs when the file was found already applied, to release the lock before the next
        // one.
        erro = executarTexto(c, "COMMIT");
        if (!erro.isEmpty())
            throw Erro(u"Falha ao aplicar a migração %1: %2"_s.arg(nome, erro));
        if (!jaAplicada) {
            // Reported only after the commit, so progresso never hears of a file that was rolled
            // back.
            aplicadasAgora << nome;
            if (progresso)
                progresso(nome);
        }
    }
    return aplicadasAgora;
}

} // namespace desossa
