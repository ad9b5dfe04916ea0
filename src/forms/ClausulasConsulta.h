#pragma once

#include "desossa_forms_export.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace desossa {

// Rewriting of the statement texts of grids and search dialogs (a list of
// lines with the marker lines "/* Clausula WHERE */" and
// "/* Clausula ORDER BY */"). Only the program's marker lines, conditions
// with binds and column names taken from the result itself (quoted as
// identifiers) are ever added: what an operator types goes into the bound
// value, never into the text.
namespace ClausulasConsulta {

inline constexpr auto MarcaWhere = "/* Clausula WHERE */";
inline constexpr auto MarcaOrderBy = "/* Clausula ORDER BY */";
// Bind name of the value typed in a search.
inline constexpr auto BindPesquisa = "PESQUISA_VALOR";

// A column name as a double-quoted identifier ("A""B" for A"B).
DESOSSA_FORMS_EXPORT QString identificador(const QString& nome);

// A column name written by the program (upper case, as in its statements)
// as the server names it: lower case, since unquoted names fold to it.
DESOSSA_FORMS_EXPORT QString nomeDoPrograma(const QString& nome);

// Index of the last (ultima) or first line containing `marca`; -1 when none.
DESOSSA_FORMS_EXPORT int linhaDaMarca(const QStringList& linhas, const char* marca, bool ultima);

// Title click of the grids of consultation and record screens: drop from the
// last ORDER BY marker to the end (a marker on the first line counts as none,
// and then the WHERE marker is appended), add the marker and
// ORDER BY "campo".
DESOSSA_FORMS_EXPORT void ordenarGrade(QStringList& linhas, const QString& campo);

// The text of a search: SELECT * FROM ( statement ) P and the two markers, plus
// ORDER BY "campoOrdem" when given.
DESOSSA_FORMS_EXPORT QStringList montarPesquisa(const QString& instrucao,
                                                const QString& campoOrdem);

// Title click of a search: drop from the ORDER BY marker (index 0 when none)
// to the end, add the marker and ORDER BY "campo".
DESOSSA_FORMS_EXPORT void ordenarPesquisa(QStringList& linhas, const QString& campo);

// Operators of the search dialogs, in the order of TF_PesquisaGlobal5's list.
enum class Operador {
    Iniciado,
    Finalizado,
    Contendo,
    Igual,
    Menor,
    MenorIgual,
    Maior,
    MaiorIgual,
    Diferente
};
// The comparison sign of a comparing operator ("=", "<", "<=", ">", ">=",
// "<>"); empty for the text operators (start, end, contain).
DESOSSA_FORMS_EXPORT QString simboloComparacao(Operador operador);

// Case options.
enum class Caixa { Maiusculas, Minusculas, Identico };

struct Condicao
{
    QString linha;  // the condition line, with the bind :PESQUISA_VALOR
    QVariant valor; // the value to bind (null: the condition matches nothing)
};

// The condition of a search on column `campo` of type `tipo`. Text
// operators (start, end, contain) compare the column as text; comparisons
// compare numbers as numbers and dates as dates (a typed text that is not a
// number or a date then matches nothing); the case option applies to texts.
DESOSSA_FORMS_EXPORT Condicao montarCondicao(const QString& campo, QMetaType tipo,
                                             Operador operador, Caixa caixa, const QString& texto);

// Replaces whatever stands between the WHERE and ORDER BY markers by
// `linhaCondicao` (which may be empty: no condition).
DESOSSA_FORMS_EXPORT void aplicarCondicao(QStringList& linhas, const QString& linhaCondicao);

} // namespace ClausulasConsulta
} // namespace desossa
