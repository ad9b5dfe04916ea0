#pragma once

#include "desossa_session_export.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace desossa {

// One statement on a database name, with named binds (":name", case
// insensitive, a name may appear several times). Built for one use inside a
// routine and released when it goes out of scope, also after an error.
//
// Failures raise ErroBanco with the server's text; a lost session raises
// ErroConexao once it has been opened again or could not be (SessaoBanco),
// and the statement is not run again. After abrir() the cursor is on the
// first row (eof() when there is none), as the screens expect.
//
// A statement with binds is prepared on the server once per session and kept
// (Qt prepares, executes and deallocates it otherwise: three round trips);
// the next Consulta of the same text on the same session only executes it.
// Inside a Transacao each statement gets a savepoint, unless the transaction
// was opened TudoOuNada (see Transacao).
//
// The bind names of a statement text, each spelling once, in order (":a").
DESOSSA_SESSION_EXPORT QStringList nomesDeBinds(const QString& sql);

class DESOSSA_SESSION_EXPORT Consulta
{
public:
    explicit Consulta(const QString& nomeBase);
    Consulta(); // on "Data_Base"
    explicit Consulta(const QSqlDatabase& db);
    ~Consulta();
    Consulta(const Consulta&) = delete;
    Consulta& operator=(const Consulta&) = delete;

    // Statement text, one entry per line; lines are joined with line breaks.
    void setSql(const QString& sql);
    void adicionarLinha(const QString& linha);
    QStringList& linhas() { return m_linhas; }
    QString sql() const;

    void bind(const QString& nome, const QVariant& valor);
    void limparBinds() { m_binds.clear(); }

    void abrir();    // runs a query and positions on its first row
    void executar(); // runs a statement without result rows
    void fechar();

    bool aberta() const { return m_aberta; }
    bool eof() const { return !m_temLinha; }
    bool proximo();
    int linhasAfetadas() const;

    int quantidadeCampos() const;
    QString nomeCampo(int i) const;
    // Value of a field of the current row, by name (any letter case) or
    // position; a missing field raises Erro.
    QVariant campo(const QString& nome) const;
    QVariant campo(int i) const;
    bool temCampo(const QString& nome) const;
    QSqlRecord registro() const;
    // The current row and every row after it, as records (the cursor ends
    // past the last row). Builds the columns once, not once per row.
    QList<QSqlRecord> registros();
    // The connection it runs on.
    const QSqlDatabase& banco() const { return m_db; }

private:
    void rodar();
    QVariant paraEnvio(const QVariant& valor) const;
    // The prepared statement in use goes back to the session's store.
    void devolverPreparada();

    QSqlDatabase m_db;
    QSqlQuery m_query;
    QStringList m_linhas;
    std::vector<std::pair<QString, QVariant>> m_binds;
    bool m_aberta = false;
    bool m_temLinha = false;
    // m_query is the session's prepared statement of this text (empty: none).
    QString m_textoPreparado;
    quint64 m_geracaoPreparada = 0;
};

} // namespace desossa
