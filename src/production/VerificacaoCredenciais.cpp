#include "VerificacaoCredenciais.h"

#include "Segredo.h"

#include <libpq-fe.h>
#include <QByteArrayList>
#include <QSqlDatabase>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace desossa {
namespace {

// Parameters of the verification session: server, port and database of the
// module's connection, its options (SSL settings and the like), a time limit,
// and no password file, so that only the typed password can open the session.
struct ParametrosSessao
{
    QByteArrayList chaves;
    QByteArrayList valores;

    void definir(const QByteArray& chave, const QByteArray& valor)
    {
        const qsizetype i = chaves.indexOf(chave);
        if (i >= 0)
            valores[i] = valor;
        else {
            chaves << chave;
            valores << valor;
        }
    }
};

ParametrosSessao parametrosVerificacao(const QSqlDatabase& modulo)
{
    ParametrosSessao p;
    p.definir("connect_timeout", "10");
    // QPSQL's options: "chave=valor;chave=valor".
    for (const QString& o : modulo.connectOptions().split(u';', Qt::SkipEmptyParts)) {
        const QByteArray chave = o.section(u'=', 0, 0).trimmed().toLower().toUtf8();
        // Who logs in and with what is the typed user's alone; server,
        // database and name are set below.
        static const QByteArrayList proprias{"passfile", "password", "user"};
        if (chave.isEmpty() || proprias.contains(chave))
            continue;
        p.definir(chave, o.section(u'=', 1).trimmed().toUtf8());
    }
    if (!modulo.hostName().isEmpty())
        p.definir("host", modulo.hostName().toUtf8());
    if (modulo.port() > 0)
        p.definir("port", QByteArray::number(modulo.port()));
    p.definir("dbname", modulo.databaseName().toUtf8());
    p.definir("passfile", "/dev/null");
    p.definir("application_name", "desossa_login");
    return p;
}

ResultadoCredenciais abrirSessao(ParametrosSessao parametros, const QString& papel,
                                 const QString& senha)
{
    QByteArray senhaUtf8 = senha.toUtf8();
    parametros.definir("user", papel.toUtf8());
    std::vector<const char*> chaves, valores;
    for (qsizetype i = 0; i < parametros.chaves.size(); ++i) {
        chaves.push_back(parametros.chaves[i].constData());
        valores.push_back(parametros.valores[i].constData());
    }
    chaves.push_back("password");
    valores.push_back(senhaUtf8.constData());
    chaves.push_back(nullptr);
    valores.push_back(nullptr);
    // The server's reason for a refusal is not shown nor logged: the caller
    // only needs to know whether the password was proven. libpq wipes its own
    // copy of the password when the connection is freed.
    PGconn* c = PQconnectdbParams(chaves.data(), valores.data(), 0);
    apagarSegredo(senhaUtf8);
    const bool conectou = c && PQstatus(c) == CONNECTION_OK;
    const bool usouSenha = conectou && PQconnectionUsedPassword(c);
    PQfinish(c);
    if (!conectou)
        return ResultadoCredenciais::Recusadas;
    return usouSenha ? ResultadoCredenciais::Aceitas : ResultadoCredenciais::SenhaNaoConferida;
}

} // namespace

QString nomeDoPapel(const QString& digitado)
{
    return digitado.trimmed().toLower();
}

ResultadoCredenciais conferirCredenciais(const QString& usuario, const QString& senha,
                                         const QString& nomeBase)
{
    const QString papel = nomeDoPapel(usuario);
    if (papel.isEmpty() || senha.isEmpty())
        return ResultadoCredenciais::Recusadas;
    const ParametrosSessao parametros = parametrosVerificacao(BaseDados::obter(nomeBase));
    const ResultadoCredenciais resultado = abrirSessao(parametros, papel, senha);
    if (resultado != ResultadoCredenciais::Recusadas)
        return resultado;
    QString minusculas = senha.toLower();
    const ResultadoCredenciais segunda = minusculas != senha
                                             ? abrirSessao(parametros, papel, minusculas)
                                             : ResultadoCredenciais::Recusadas;
    apagarSegredo(minusculas);
    return segunda;
}

} // namespace desossa
