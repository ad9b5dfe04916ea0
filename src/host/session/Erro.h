#pragma once

#include "desossa_session_export.h"

#include <QString>
#include <exception>

namespace desossa {

// Error raised by the module's routines. The message is the text shown to the
// operator (after the database's wording in the error dialog); what() gives the
// same text in UTF-8 for handlers that only know std::exception.
class DESOSSA_SESSION_EXPORT Erro : public std::exception
{
public:
    explicit Erro(QString mensagem);
    const QString& mensagem() const noexcept { return m_mensagem; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_mensagem;
    QByteArray m_utf8;
};

// A statement failed on the server. The message is the server's own text (for
// example "ERROR:  duplicate key value violates unique constraint ..."), which
// pkg_erro.mensagem_erro turns into the wording shown to users.
class DESOSSA_SESSION_EXPORT ErroBanco : public Erro
{
public:
    ErroBanco(QString mensagem, QString sql, QString codigo = {});
    const QString& sql() const noexcept { return m_sql; }
    // The server's SQLSTATE ("55P03"), when it gave one.
    const QString& codigo() const noexcept { return m_codigo; }

private:
    QString m_sql;
    QString m_codigo;
};

// The session with the server was lost (server restart, network failure).
// The message is already the operator's wording: whether the session could be
// opened again and what to do. The statement that met the loss was not run
// again; motivo() is the original failure (for support).
class DESOSSA_SESSION_EXPORT ErroConexao : public Erro
{
public:
    ErroConexao(QString mensagem, bool restabelecida, QString motivo);
    bool restabelecida() const noexcept { return m_restabelecida; }
    const QString& motivo() const noexcept { return m_motivo; }

private:
    bool m_restabelecida;
    QString m_motivo;
};

} // namespace desossa
