#include "VerificacaoCredenciais.h"

#include <atomic>
#include <QSqlDatabase>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace desossa {
namespace {

// Options of the verification session: those of the module's connection
// (SSL settings and the like), a time limit, and no password file, so that
// only the typed password can open the session.
QString opcoesVerificacao(const QString& opcoesModulo)
{
    QStringList opcoes;
    bool temLimite = false;
    for (const QString& o : opcoesModulo.split(u';', Qt::SkipEmptyParts)) {
        const QString chave = o.section(u'=', 0, 0).trimmed().toLower();
        if (chave == u"passfile"_s || chave == u"application_name"_s)
            continue;
        temLimite = temLimite || chave == u"connect_timeout"_s;
        opcoes << o.trimmed();
    }
    if (!temLimite)
        opcoes << u"connect_timeout=10"_s;
    opcoes << u"passfile=/dev/null"_s << u"application_name=desossa_login"_s;
    return opcoes.join(u';');
}

bool abrirSessao(const QSqlDatabase& modulo, const QString& papel, const QString& senha)
{
    static std::atomic<int> contador{0};
    const QString nome = u"Database_Login_%1"_s.arg(++contador);
    bool conectou = false;
    {
        QSqlDatabase login = QSqlDatabase::addDatabase(modulo.driverName(), nome);
        login.setHostName(modulo.hostName());
        if (modulo.port() > 0)
            login.setPort(modulo.port());
        login.setDatabaseName(modulo.databaseName());
        login.setConnectOptions(opcoesVerificacao(modulo.connectOptions()));
        login.setUserName(papel);
        login.setPassword(senha);
        // The server's reason for a refusal is not shown nor logged: the
        // caller only needs to know whether the session opened.
        conectou = login.open();
        login.close();
        login.setPassword(QString());
    }
    QSqlDatabase::removeDatabase(nome);
    return conectou;
}

} // namespace

QString nomeDoPapel(const QString& digitado)
{
    return digitado.trimmed().toLower();
}

bool conferirCredenciais(const QString& usuario, const QString& senha, const QString& nomeBase)
{
    const QString papel = nomeDoPapel(usuario);
    if (papel.isEmpty() || senha.isEmpty())
        return false;
    const QSqlDatabase modulo = BaseDados::obter(nomeBase);
    if (abrirSessao(modulo, papel, senha))
        return true;
    const QString minusculas = senha.toLower();
    return minusculas != senha && abrirSessao(modulo, papel, minusculas);
}

} // namespace desossa
