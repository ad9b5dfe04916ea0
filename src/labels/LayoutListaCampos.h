#pragma once

#include "desossa_labels_export.h"
#include "EscapeZpl.h"
#include "EtiquetaZpl.h"

#include <optional>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>

namespace desossa {

// Bind values of a label's data statement: name (without ':') and value.
using BindsEtiqueta = QList<std::pair<QString, QVariant>>;

// A field-list label layout (KORVA_VEN.LAYOUT_EXP with its records and
// fields): read once, rendered any number of times. Rendering builds one
// SELECT over the layout's data statement whose columns are the formatted
// fields (montarColuna), runs it with the label's binds and writes one line
// per record (escreverLinhas).
//
// The stored layout is administrators' configuration: the data statement and
// FORMATO/CONTEUDO reach the SQL as written in the layout (constants and
// formats as quoted string literals, a CONTEUDO column as a quoted name of a
// column the data statement really returns). Values of a label are always
// bound.
class DESOSSA_LABELS_EXPORT LayoutListaCampos
{
public:
    // Worker: "V" and "U" variable fields, ELIMINA_ESPACO_VAZIO, "UNICODE"
    // columns. Estacao: the weighing station's builder (only "V" is variable,
    // no trimming, no Unicode).
    enum class Variante { Trabalhador, Estacao };

    struct Campo
    {
        QString ordemRegistro; // record order as text
        QString tipo;
        QVariant formato;
        QVariant tamanho;
        QString conteudo;
        bool eliminaEspacoVazio = false;
        bool fixo = false;
    };

    // One column of the select list and the record (line) it belongs to.
    struct Coluna
    {
        QString expressao; // " RPAD(...) AS X1" (without the leading "SELECT "/", ")
        QString registro;  // record order: the line the column is written to
        bool unicode = false;
        bool dado = false; // a value of the data statement (not a constant)
    };

    // Reads layout `id` on the database name: the LAYOUT_EXP row and its
    // fields, ordered by record and field order. existe() is false without a
    // row.
    static LayoutListaCampos carregar(double id, Variante variante,
                                      const QString& nomeBase = QStringLiteral("Data_Base"));

    bool existe() const { return m_existe; }
    double id() const { return m_id; }
    const QString& descricao() const { return m_descricao; }
    const QString& sql() const { return m_sql; }
    bool ativo() const { return m_ativo; }
    bool modelo() const { return m_modelo; }
    const QList<Campo>& campos() const { return m_campos; }

    // Renders one label: the data statement (sqlFixa when not blank, else
    // the layout's) with the binds, through the final statement. The lines
    // end in CR LF; a Unicode layout (worker, a "U" field) gives one text
    // without line breaks. Raises Erro: a CONTEUDO that names no column of the
    // data statement, a data statement that fails (the server's text), no
    // row ("Etiqueta não impressa, faça a pesagem novamente.Layout (...").
    // The select list is built at the first rendering and kept.
    EtiquetaZpl renderizar(const BindsEtiqueta& binds, const QString& sqlFixa = QString()) const;
    // Whether the last rendering met a "U" field (worker's Unicode flag).
    bool unicode() const { return m_unicode; }

    // The column of one field over a data statement whose result has the
    // record `dados`; no column (nullopt) for a variable field whose column
    // is neither numeric, date nor text. Raises Erro when CONTEUDO names no
    // column of `dados`.
    static std::optional<Coluna> montarColuna(const Campo& campo, const QSqlRecord& dados,
                                              Variante variante, double idLayout);
    // The final statement text over a data statement.
    static QString montarSqlFinal(const QList<Coluna>& colunas, const QString& sqlDados);
    // Lines of the rows (each row a list of column values), columns grouped
    // into lines by their record: a new line starts where the record changes
    // and at each row; lines are trimmed.
    static QStringList escreverLinhas(const QList<QVariantList>& linhas,
                                      const QList<Coluna>& colunas);
    // The same lines as the layout's text and the data's values apart: a
    // label joins them with EscapeZpl, so data cannot become commands.
    static QList<QList<TrechoZpl>> escreverTrechos(const QList<QVariantList>& linhas,
                                                   const QList<Coluna>& colunas);

private:
    void prepararColunas(const QString& sqlDados, const BindsEtiqueta& binds) const;

    bool m_existe = false;
    double m_id = 0;
    Variante m_variante = Variante::Trabalhador;
    QString m_nomeBase;
    QString m_descricao;
    QString m_sql;
    bool m_ativo = true;
    bool m_modelo = false;
    QList<Campo> m_campos;

    // Built at the first rendering for a data statement text.
    mutable QString m_sqlPreparado;
    mutable bool m_preparado = false;
    mutable QList<Coluna> m_colunas;
    mutable QString m_sqlFinal;
    mutable bool m_unicode = false;
};

// A text as an SQL string literal: in single quotes, inner quotes doubled.
DESOSSA_LABELS_EXPORT QString literalSql(const QString& texto);
// A name as a quoted SQL identifier: in double quotes, inner ones doubled.
DESOSSA_LABELS_EXPORT QString identificadorSql(const QString& nome);
// The bind list of the "no row" message: "NAME = value" + CR per bind of the
// statement, in the statement's order.
DESOSSA_LABELS_EXPORT QString listaBinds(const QString& sql, const BindsEtiqueta& binds,
                                         int* quantidade = nullptr);

} // namespace desossa
