// desossa-admin: database chores of the launcher and the tests.
//   desossa-admin migrar [--demo]     apply pending migrations (and demo data)
//   desossa-admin pendentes [--demo]  list what is still to apply
//   desossa-admin senha-usuario --papel NOME   set a login's password from the
//                                     file named by DESOSSA_USER_PASSWORD_FILE
//   desossa-admin senha-papel         set the application role's password from
//                                     the file named by DESOSSA_ROLE_PASSWORD_FILE
// The connection comes from --config / DESOSSA_CONFIG and DESOSSA_DB_*.

#include "ConfiguracaoConexao.h"
#include "Consulta.h"
#include "Erro.h"
#include "Migrador.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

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
            const QString senha =
                ConfiguracaoConexao::lerArquivoSenha(qEnvironmentVariable("DESOSSA_ROLE_PASSWORD_FILE"));
            if (senha.isEmpty())
                throw Erro(u"Informe o arquivo da senha do papel em DESOSSA_ROLE_PASSWORD_FILE."_s);
            Consulta q(db);
            q.setSql(u"select korva.definir_senha_papel('KORVA_USER', :senha) from dual"_s);
            q.bind(u"senha"_s, senha);
            q.abrir();
            imprimir(u"senha do papel KORVA_USER definida"_s);
        } else if (comando == u"senha-usuario"_s) {
            const QString senha =
                ConfiguracaoConexao::lerArquivoSenha(qEnvironmentVariable("DESOSSA_USER_PASSWORD_FILE"));
            const QString usuario = p.value(u"papel"_s);
            if (senha.isEmpty() || usuario.isEmpty())
                throw Erro(u"Informe --papel e o arquivo da senha em DESOSSA_USER_PASSWORD_FILE."_s);
            Consulta q(db);
            q.setSql(u"select korva.definir_senha_usuario(:usuario, :senha) from dual"_s);
            q.bind(u"usuario"_s, usuario);
            q.bind(u"senha"_s, senha);
            q.abrir();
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
