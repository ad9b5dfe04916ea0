#include "Transacao.h"

#include "BaseDados.h"
#include "Erro.h"
#include "SessaoBanco.h"

#include <QCoreApplication>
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
// Generation of the session (SessaoBanco) the outermost level began on.
QHash<QString, quint64> g_geracoes;
// Levels opened TudoOuNada, per connection, and the failure that left such a
// level unable to commit (statement text and server's text).
QHash<QString, QList<int>> g_tudoOuNada;
struct Falha
{
    int nivel = 0;
    QString motivo, sql;
};
QHash<QString, Falha> g_falhas;

} // namespace

Transacao::Transacao() : Transacao(BaseDados::obter()) {}

Transacao::Transacao(const QSqlDatabase& db, Instrucoes instrucoes)
    : m_db(db), m_tudoOuNada(instrucoes == Instrucoes::TudoOuNada)
{
    {
        QMutexLocker l(&g_trava);
        m_nivel = ++g_niveis[m_db.connectionName()];
        if (m_tudoOuNada)
            g_tudoOuNada[m_db.connectionName()].append(m_nivel);
    }
    try {
        if (m_nivel == 1) {
            SessaoBanco::garantirAberta(m_db);
            executar(u"BEGIN"_s);
            QMutexLocker l(&g_trava);
            g_geracoes.insert(m_db.connectionName(), SessaoBanco::geracao(m_db));
        } else {
            conferirSessao(m_db);
            executar(u"SAVEPOINT desossa_%1"_s.arg(m_nivel));
        }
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

bool Transacao::instrucaoProtegida(const QSqlDatabase& db)
{
    QMutexLocker l(&g_trava);
    const int nivel = g_niveis.value(db.connectionName());
    if (nivel <= 0)
        return false;
    const auto it = g_tudoOuNada.constFind(db.connectionName());
    return it == g_tudoOuNada.cend() || it->isEmpty() || it->last() != nivel;
}

void Transacao::instrucaoFalhou(const QSqlDatabase& db, const QString& motivo, const QString& sql)
{
    QMutexLocker l(&g_trava);
    const int nivel = g_niveis.value(db.connectionName());
    if (nivel <= 0)
        return;
    auto it = g_falhas.find(db.connectionName());
    // The first failure is the one to report; a deeper level's failure is
    // undone with that level (ROLLBACK TO SAVEPOINT) and forgotten then.
    if (it == g_falhas.end() || it->nivel > nivel)
        g_falhas.insert(db.connectionName(), Falha{nivel, motivo, sql});
}

bool Transacao::sessaoPerdida(const QSqlDatabase& db)
{
    quint64 g;
    {
        QMutexLocker l(&g_trava);
        const auto it = g_geracoes.constFind(db.connectionName());
        if (it == g_geracoes.cend())
            return false;
        g = *it;
    }
    return g != SessaoBanco::geracao(db) || !SessaoBanco::sessaoUtil(db);
}

void Transacao::conferirSessao(const QSqlDatabase& db)
{
    if (sessaoPerdida(db))
        SessaoBanco::transacaoPerdida(db);
}

void Transacao::executar(const QString& sql, bool confirmacao)
{
    const bool aberta = SessaoBanco::sessaoUtil(m_db);
    QSqlQuery q(m_db);
    if (q.exec(sql))
        return;
    const QSqlError e = q.lastError();
    QString motivo = e.databaseText().trimmed();
    if (motivo.isEmpty())
        motivo = e.text().trimmed();
    if (aberta && (SessaoBanco::erroDeConexao(e) || !SessaoBanco::sessaoUtil(m_db)))
        SessaoBanco::perdida(m_db, motivo,
                             confirmacao ? SessaoBanco::Momento::Confirmacao
                                         : SessaoBanco::Momento::Instrucao);
    if (motivo.isEmpty())
        motivo = QCoreApplication::translate("desossa::Consulta",
                                             "A conexão com o banco de dados não está aberta.");
    throw ErroBanco(motivo, sql);
}

void Transacao::encerrar()
{
    m_encerrada = true;
    QMutexLocker l(&g_trava);
    const QString nome = m_db.connectionName();
    int& n = g_niveis[nome];
    n = m_nivel - 1;
    if (m_tudoOuNada) {
        auto it = g_tudoOuNada.find(nome);
        if (it != g_tudoOuNada.end()) {
            it->removeAll(m_nivel);
            if (it->isEmpty())
                g_tudoOuNada.erase(it);
        }
    }
    if (const auto f = g_falhas.constFind(nome); f != g_falhas.cend() && f->nivel >= m_nivel)
        g_falhas.erase(f);
    if (n <= 0) {
        g_niveis.remove(nome);
        g_geracoes.remove(nome);
        g_tudoOuNada.remove(nome);
        g_falhas.remove(nome);
    }
}

void Transacao::confirmar()
{
    if (m_encerrada)
        return;
    // The session was lost since BEGIN: the server dropped the transaction
    // with it, and a COMMIT on the new session would confirm nothing while
    // looking like success.
    if (sessaoPerdida(m_db)) {
        encerrar();
        SessaoBanco::transacaoPerdida(m_db);
    }
    // A statement of this level failed without its own savepoint: the
    // server would answer COMMIT with a rollback, silently. Undone and said.
    Falha falha;
    {
        QMutexLocker l(&g_trava);
        const auto f = g_falhas.constFind(m_db.connectionName());
        if (f != g_falhas.cend() && f->nivel >= m_nivel)
            falha = *f;
    }
    if (falha.nivel > 0) {
        desfazer();
        throw ErroBanco(falha.motivo, falha.sql);
    }
    const QString sql = m_nivel == 1 ? u"COMMIT"_s : u"RELEASE SAVEPOINT desossa_%1"_s.arg(m_nivel);
    try {
        executar(sql, m_nivel == 1);
    } catch (const ErroConexao&) {
        encerrar();
        throw;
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
    // A lost session took the transaction with it: nothing left to undo.
    const bool perdida = sessaoPerdida(m_db);
    encerrar();
    if (!perdida)
        executar(sql);
}

} // namespace desossa
