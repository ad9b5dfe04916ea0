/*
 * Proves a supervisor's name and password by opening a short PostgreSQL session with them and
 * asking for the role membership on it. Every failure before that question gives Recusado; a
 * proven login without the role gives SemPermissao.
 */
#include "AutenticacaoSala.h"

#include "Segredo.h"

#include <libpq-fe.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace desossa {

ResultadoLoginSala conferirLoginSala(const ConfiguracaoConexao& banco, const QString& usuario,
                                     const QString& senha)
{
    // Role names are kept in lower case by PostgreSQL.
    const QByteArray papel = usuario.trimmed().toLower().toUtf8();
    // An empty password would let libpq look for one elsewhere. The limit of 63 counts UTF-8
    // bytes, PostgreSQL's usual maximum for a name.
    if (papel.isEmpty() || senha.isEmpty() || papel.size() > 63)
        return ResultadoLoginSala::Recusado;
    // A server list (primary and standbys) authenticates on the first that
    // answers: any of them knows the login.
    const QByteArray host = banco.servidor.toUtf8();
    const QByteArray porta = QByteArray::number(banco.porta);
    const QByteArray nome = banco.nomeBanco.toUtf8();
    QByteArray senhaUtf8 = senha.toUtf8();
    std::vector<const char*> chaves{"dbname",           "user",    "passfile", "connect_timeout",
                                    "application_name", "password"};
    // Pairs with `chaves` by position. The pointers borrow from the byte arrays above, which must
    // live until the connection call returns.
    std::vector<const char*> valores{nome.constData(),     papel.constData(),    "/dev/null", "10",
                                     "desossa-sala-login", senhaUtf8.constData()};
    if (!host.isEmpty()) {
        chaves.push_back("host");
        valores.push_back(host.constData());
    }
    chaves.push_back("port");
    valores.push_back(porta.constData());
    chaves.push_back(nullptr);
    valores.push_back(nullptr);
    PGconn* c = PQconnectdbParams(chaves.data(), valores.data(), 0);
    apagarSegredo(senhaUtf8);
    ResultadoLoginSala r = ResultadoLoginSala::Recusado;
    // A server that admits the login without asking for a password has proven nothing, hence the
    // second condition.
    if (c && PQstatus(c) == CONNECTION_OK && PQconnectionUsedPassword(c)) {
        PGresult* q =
            PQexec(c, "SELECT pg_has_role(session_user, 'korva_sala_supervisor', 'MEMBER')");
        const bool supervisor = PQresultStatus(q) == PGRES_TUPLES_OK && PQntuples(q) == 1 &&
                                qstrcmp(PQgetvalue(q, 0, 0), "t") == 0;
        PQclear(q);
        r = supervisor ? ResultadoLoginSala::Aceito : ResultadoLoginSala::SemPermissao;
    }
    // Also needed after a failed connection, whose object still has to be released.
    PQfinish(c);
    return r;
}

} // namespace desossa
