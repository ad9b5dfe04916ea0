// desossa-admin: database chores of the launcher and the tests.
//   desossa-admin migrar [--demo]     apply pending migrations (and demo data)
//   desossa-admin pendentes [--demo]  list what is still to apply
//   desossa-admin senha-usuario --papel NOME   set a login's password from the
//                                     file named by DESOSSA_USER_PASSWORD_FILE
//                                     (sent as a SCRAM-SHA-256 verifier)
//   desossa-admin senha-papel         set the application role's password from
//                                     the file named by DESOSSA_ROLE_PASSWORD_FILE
//                                     (sent as salt and stored key)
// No password is ever sent to the server as statement text.
// The connection comes from --config / DESOSSA_CONFIG and DESOSSA_DB_*.

#include "BaseDados.h"
#include "ConfiguracaoConexao.h"
#include "Consulta.h"
#include "Erro.h"
#include "Migrador.h"
#include "Segredo.h"
#include "SenhaPapel.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <cstdio>
#include <libpq-fe.h>

using namespace Qt::StringLiterals;
using namespace desossa;

namespace {

void imprimir(const QString& s)
{
    std::printf("%s\n", s.toLocal8Bit().constData());
    std::fflush(stdout);
}

void verificarExtensao(QSqlDatabase& db)
{
    Consulta q(db);
    q.setSql(u"select 1 from pg_available_extensions where name = 'orafce'"_s);
    q.abrir();
    if (q.eof())
        throw Erro(u"A extensão orafce não está instalada no servidor "
                   "(pacote postgresql-15-orafce)."_s);
}

// The application role's password: only the salt, the iteration count and
// the stored key leave this process (SenhaPapel).
void definirSenhaPapel(QSqlDatabase& db, const QString& senha)
{
    const SenhaPapel::Verificador v = SenhaPapel::gerar(senha);
    Consulta q(db);
    q.setSql(u"select korva.definir_senha_papel('KORVA_USER', :sal, :iteracoes, :chave) from dual"_s);
    q.bind(u"sal"_s, QString::fromLatin1(v.sal.toHex()));
    q.bind(u"iteracoes"_s, v.iteracoes);
    q.bind(u"chave"_s, QString::fromLatin1(v.chaveGuardada.toHex()));
    q.abrir();
}

// A login's password, as psql's \password sets it: the SCRAM-SHA-256
// verifier is computed here and only the verifier is sent, so the password
// reaches neither the server's log nor pg_stat_activity. The role name is
// quoted as an identifier (exactly as given: letter case and all).
void definirSenhaUsuario(QSqlDatabase& db, const QString& usuario, const QString& senha)
{
    PGconn* c = BaseDados::conexaoLibpq(db);
    const QByteArray nome = usuario.toUtf8();
    QByteArray senhaUtf8 = senha.toUtf8();
    char* verificador = PQencryptPasswordConn(c, senhaUtf8.constData(), nome.constData(), "scram-sha-256");
    apagarSegredo(senhaUtf8);
    if (!verificador)
        throw Erro(u"Não foi possível calcular o verificador da senha: %1"_s.arg(
            QString::fromUtf8(PQerrorMessage(c)).trimmed()));
    char* identificador = PQescapeIdentifier(c, nome.constData(), size_t(nome.size()));
    char* literal = PQescapeLiteral(c, verificador, qstrlen(verificador));
    PQfreemem(verificador);
    QByteArray sql;
    if (identificador && literal)
        sql = QByteArray("ALTER ROLE ") + identificador + " PASSWORD " + literal;
    PQfreemem(identificador);
    PQfreemem(literal);
    if (sql.isEmpty())
        throw Erro(u"Nome de usuário inválido: %1"_s.arg(QString::fromUtf8(PQerrorMessage(c)).trimmed()));
    PGresult* r = PQexec(c, sql.constData());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    const QString motivo = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
    PQclear(r);
    if (!ok)
        throw Erro(u"Não foi possível definir a senha do usuário %1: %2"_s.arg(usuario, motivo));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.addHelpOption();
    p.addPositionalArgument(u"comando"_s, u"migrar | pendentes | senha-papel | senha-usuario"_s);
    p.addOption({u"config"_s, u"Arquivo de configuração da conexão."_s, u"arquivo"_s,
                 qEnvironmentVariable("DESOSSA_CONFIG")});
    p.addOption({u"demo"_s, u"Inclui os dados de demonstração."_s});
    p.addOption({u"papel"_s, u"Usuário (papel de login) de senha-usuario."_s, u"nome"_s});
    p.process(app);
    const QString comando = p.positionalArguments().value(0);
    const bool demo = p.isSet(u"demo"_s);
    try {
        QSqlDatabase db = ConfiguracaoConexao::carregar(p.value(u"config"_s)).abrir(u"admin"_s);
        if (comando == u"migrar"_s) {
            verificarExtensao(db);
            QElapsedTimer t;
            t.start();
            Migrador m(db);
            const QStringList feitas =
                m.aplicar(demo, [](const QString& nome) { imprimir(u"  aplicada "_s + nome); });
            imprimir(feitas.isEmpty() ? u"banco de dados em dia"_s
                                      : u"%1 migrações aplicadas em %2 ms"_s.arg(feitas.size()).arg(t.elapsed()));
        } else if (comando == u"pendentes"_s) {
            for (const QString& n : Migrador(db).pendentes(demo))
                imprimir(n);
        } else if (comando == u"senha-papel"_s) {
            QString senha =
                ConfiguracaoConexao::lerArquivoSenha(qEnvironmentVariable("DESOSSA_ROLE_PASSWORD_FILE"));
            auto apagar = qScopeGuard([&] { apagarSegredo(senha); });
            if (senha.isEmpty())
                throw Erro(u"Informe o arquivo da senha do papel em DESOSSA_ROLE_PASSWORD_FILE."_s);
            definirSenhaPapel(db, senha);
            imprimir(u"senha do papel KORVA_USER definida"_s);
        } else if (comando == u"senha-usuario"_s) {
            QString senha =
                ConfiguracaoConexao::lerArquivoSenha(qEnvironmentVariable("DESOSSA_USER_PASSWORD_FILE"));
            auto apagar = qScopeGuard([&] { apagarSegredo(senha); });
            const QString usuario = p.value(u"papel"_s);
            if (senha.isEmpty() || usuario.isEmpty())
                throw Erro(u"Informe --papel e o arquivo da senha em DESOSSA_USER_PASSWORD_FILE."_s);
            definirSenhaUsuario(db, usuario, senha);
            imprimir(u"senha do usuário %1 definida"_s.arg(usuario));
        } else {
            p.showHelp(1);
        }
    } catch (const Erro& e) {
        std::fprintf(stderr, "desossa-admin: %s\n", e.mensagem().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
