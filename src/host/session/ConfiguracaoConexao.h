#pragma once

#include "desossa_session_export.h"

#include <QSqlDatabase>
#include <QString>

namespace desossa {

// Where the database is and who logs in. Read from a settings file
// ([banco] servidor, porta, nome, usuario, arquivo_senha) and overridden by the
// environment (DESOSSA_DB_HOST, DESOSSA_DB_PORT, DESOSSA_DB_NAME,
// DESOSSA_DB_USER, DESOSSA_DB_PASSWORD_FILE). The password never comes from
// the command line: it is read from a file that only its owner may read, or
// left to libpq (PGPASSWORD, PGPASSFILE, ~/.pgpass). A server given as a
// folder is a unix-socket folder (the embedded database). Several servers,
// separated by commas (a primary and its standbys), are tried in order for
// the one that accepts writes (libpq's target_session_attrs=read-write).
struct DESOSSA_SESSION_EXPORT ConfiguracaoConexao
{
    QString servidor;
    int porta = 5432;
    QString nomeBanco;
    QString usuario;
    QString arquivoSenha;

    static ConfiguracaoConexao carregar(const QString& arquivoConfiguracao);

    // "host:port/database" as shown in messages and handed to the module.
    QString descricao() const;

    // Opens a QPSQL connection under the given Qt connection name, with the
    // module's session settings. Raises Erro with a clear message when the
    // server is unreachable, the login is refused or the password file is
    // unsafe; the password itself never appears in a message. The connection
    // carries time limits and TCP keepalives (SessaoBanco::OpcoesLimite), so
    // a server that stops answering is an error within seconds.
    QSqlDatabase abrir(const QString& nomeConexao) const;

    // The password read from arquivoSenha (empty when no file is set).
    QString lerSenha() const { return lerArquivoSenha(arquivoSenha); }

    // The first line of a password file that only its owner may read; empty
    // when no file is named. Raises Erro for a missing or unsafe file.
    static QString lerArquivoSenha(const QString& arquivo);
};

} // namespace desossa
