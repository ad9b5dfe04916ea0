#include "SessaoBanco.h"

#include "BaseDados.h"
#include "Erro.h"

#include <libpq-fe.h>
#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QSqlDriver>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace desossa::SessaoBanco {
namespace {

struct Estado
{
    quint64 geracao = 0;
    QStringList instrucoes;
    QVariant empresa;
    // Lost and not re-opened yet.
    bool perdida = false;
    // A re-opening was tried since the event loop last turned.
    bool tentouNesteCiclo = false;
    // Why the last re-opening failed.
    QString motivoFalha;
};

QMutex& trava()
{
    static QMutex m;
    return m;
}

QHash<QString, Estado>& estados()
{
    static QHash<QString, Estado> e;
    return e;
}

PGconn* conexaoPq(const QSqlDatabase& db)
{
    if (!db.isValid() || !db.driver())
        return nullptr;
    const QVariant h = db.driver()->handle();
    if (!h.isValid() ||
        (qstrcmp(h.typeName(), "PGconn*") != 0 && qstrcmp(h.typeName(), "pg_conn*") != 0))
        return nullptr;
    return *static_cast<PGconn* const*>(h.constData());
}

QString textoDoErro(const QSqlError& e)
{
    const QString banco = e.databaseText().trimmed();
    return banco.isEmpty() ? e.text().trimmed() : banco;
}

QString mensagem(bool restabelecida, Momento momento, QString motivo)
{
    motivo = motivo.simplified();
    while (motivo.endsWith(u'.'))
        motivo.chop(1);
    if (momento == Momento::Confirmacao) {
        if (restabelecida)
            return QCoreApplication::translate(
                "desossa::ErroConexao",
                "A conexão com o banco de dados foi perdida durante a confirmação da gravação e "
                "foi "
                "restabelecida. Confira se a gravação foi concluída antes de repetir a operação.");
        return QCoreApplication::translate("desossa::ErroConexao",
                                           "A conexão com o banco de dados foi perdida durante a "
                                           "confirmação da gravação e não "
                                           "pôde ser restabelecida: %1. Verifique a rede e confira "
                                           "se a gravação foi concluída "
                                           "antes de repetir a operação.")
            .arg(motivo);
    }
    if (restabelecida)
        return QCoreApplication::translate(
            "desossa::ErroConexao",
            "A conexão com o banco de dados foi perdida e foi restabelecida. Repita a operação.");
    return QCoreApplication::translate("desossa::ErroConexao",
                                       "A conexão com o banco de dados foi perdida e não pôde ser "
                                       "restabelecida: %1. Verifique a rede e tente novamente.")
        .arg(motivo);
}

// The next re-opening of the connection is allowed once the event loop turns
// (the operator's next action). Without an application object there is no
// loop to wait for.
void liberarNoProximoCiclo(const QString& conexao)
{
    const auto liberar = [conexao] {
        QMutexLocker l(&trava());
        auto it = estados().find(conexao);
        if (it != estados().end())
            it->tentouNesteCiclo = false;
    };
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, liberar, Qt::QueuedConnection);
    else
        liberar();
}

struct Reabertura
{
    bool ok = false;
    QString motivo; // why it did not work
};

// Opens the session again and puts its settings back. `motivoPerda` is what
// the caller met.
Reabertura reabrir(QSqlDatabase& db, const QString& motivoPerda)
{
    const QString nome = db.connectionName();
    QStringList instrucoes;
    QVariant empresa;
    {
        QMutexLocker l(&trava());
        Estado& e = estados()[nome];
        e.perdida = true;
        if (e.tentouNesteCiclo) {
            QString motivo = e.motivoFalha.isEmpty() ? motivoPerda : e.motivoFalha;
            if (motivo.isEmpty())
                motivo = QCoreApplication::translate("desossa::ErroConexao",
                                                     "a conexão caiu de novo na mesma operação");
            return {false, motivo};
        }
        e.tentouNesteCiclo = true;
        ++e.geracao;
        instrucoes = e.instrucoes;
        empresa = e.empresa;
    }
    liberarNoProximoCiclo(nome);

    qWarning("desossa: sessão \"%s\" perdida (%s); reabrindo", qUtf8Printable(nome),
             qUtf8Printable(motivoPerda.simplified()));
    db.close();
    // The same connection with what it was given; only a time limit is added
    // when it has none, so re-opening never waits longer than a few seconds.
    if (!db.connectOptions().contains(u"connect_timeout"_s)) {
        const QString opcoes = db.connectOptions();
        db.setConnectOptions(opcoes.isEmpty() ? u"connect_timeout=5"_s
                                              : opcoes + u";connect_timeout=5"_s);
    }
    QString falha;
    if (!db.open()) {
        falha = textoDoErro(db.lastError());
        if (falha.isEmpty())
            falha = motivoPerda;
        if (falha.isEmpty())
            falha = QCoreApplication::translate("desossa::ErroConexao",
                                                "o servidor não aceitou a conexão");
    } else {
        try {
            BaseDados::prepararSessao(db);
            QSqlQuery q(db);
            for (const QString& sql : std::as_const(instrucoes))
                if (!q.exec(sql))
                    throw ErroBanco(textoDoErro(q.lastError()), sql);
            if (empresa.isValid() && !empresa.isNull()) {
                const QString sql = u"SELECT pkg_korva.set_empresa(:empresa) FROM DUAL"_s;
                if (!q.prepare(sql))
                    throw ErroBanco(textoDoErro(q.lastError()), sql);
                q.bindValue(u":empresa"_s, empresa);
                if (!q.exec())
                    throw ErroBanco(textoDoErro(q.lastError()), sql);
            }
        } catch (const Erro& e) {
            // A session without its settings is not the session the module
            // works on: it stays closed and the next action tries again.
            falha = e.mensagem();
            if (falha.isEmpty())
                falha = QCoreApplication::translate(
                    "desossa::ErroConexao", "as definições da sessão não puderam ser aplicadas");
            db.close();
        }
    }
    QMutexLocker l(&trava());
    Estado& e = estados()[nome];
    e.perdida = !falha.isEmpty();
    e.motivoFalha = falha;
    return {falha.isEmpty(), falha};
}

// Lost before and not re-opened yet.
bool aguardandoReabertura(const QSqlDatabase& db)
{
    QMutexLocker l(&trava());
    return estados().value(db.connectionName()).perdida;
}

} // namespace

bool erroDeConexao(const QString& sqlstate, const QString& texto)
{
    if (sqlstate.startsWith(u"08"_s) || sqlstate == u"57P01"_s || sqlstate == u"57P02"_s ||
        sqlstate == u"57P03"_s)
        return true;
    static const QString textos[] = {
        u"server closed the connection unexpectedly"_s,
        u"no connection to the server"_s,
        u"terminating connection"_s,
        u"could not send data to server"_s,
        u"could not receive data from server"_s,
        u"connection to server was lost"_s,
        u"SSL connection has been closed unexpectedly"_s,
    };
    for (const QString& t : textos)
        if (texto.contains(t, Qt::CaseInsensitive))
            return true;
    return false;
}

bool erroDeConexao(const QSqlError& erro)
{
    return erroDeConexao(erro.nativeErrorCode(), erro.databaseText() + u'\n' + erro.driverText());
}

bool sessaoUtil(const QSqlDatabase& db)
{
    if (!db.isValid() || !db.isOpen())
        return false;
    const QVariant h = db.driver()->handle();
    if (qstrcmp(h.typeName(), "PGconn*") != 0 && qstrcmp(h.typeName(), "pg_conn*") != 0)
        return true; // another driver: its own idea of open
    PGconn* c = conexaoPq(db);
    return c && PQstatus(c) == CONNECTION_OK;
}

quint64 geracao(const QSqlDatabase& db)
{
    QMutexLocker l(&trava());
    return estados().value(db.connectionName()).geracao;
}

void definirInstrucoesSessao(const QString& conexao, const QStringList& instrucoes)
{
    QMutexLocker l(&trava());
    estados()[conexao].instrucoes = instrucoes;
}

void lembrarEmpresa(const QSqlDatabase& db, const QVariant& codigoEmpresa)
{
    QMutexLocker l(&trava());
    estados()[db.connectionName()].empresa = codigoEmpresa;
}

void esquecer(const QString& conexao)
{
    QMutexLocker l(&trava());
    // The generation stays: a transaction of the old session must not match
    // a new session under the same name.
    auto it = estados().find(conexao);
    if (it == estados().end())
        return;
    const quint64 g = it->geracao + 1;
    *it = Estado{};
    it->geracao = g;
}

void garantirAberta(QSqlDatabase db)
{
    if (sessaoUtil(db))
        return;
    // Lost before (or gone bad under a statement that did not pass here);
    // a connection never opened or closed on purpose is not ours to open.
    if (!aguardandoReabertura(db) && !conexaoPq(db))
        return;
    const Reabertura r = reabrir(db, QString());
    if (!r.ok)
        throw ErroConexao(mensagem(false, Momento::Instrucao, r.motivo), false, r.motivo);
}

void perdida(QSqlDatabase db, const QString& motivo, Momento momento)
{
    const Reabertura r = reabrir(db, motivo);
    throw ErroConexao(mensagem(r.ok, momento, r.motivo), r.ok,
                      motivo.isEmpty() ? r.motivo : motivo);
}

void transacaoPerdida(QSqlDatabase db)
{
    if (sessaoUtil(db))
        throw ErroConexao(mensagem(true, Momento::Instrucao, QString()), true, QString());
    perdida(db, QString());
}

} // namespace desossa::SessaoBanco
