/*
 * Edits SQL held as a list of lines, with two marker comments as anchors: conditions stand between
 * the WHERE and ORDER BY markers, the sorting after the second. montarPesquisa wraps a statement
 * as a derived table with both markers; montarCondicao turns column, operator and typed text into
 * a condition line plus a value, and aplicarCondicao puts that line in place. The caller must bind
 * the value under BindPesquisa itself, since the text carries only the placeholder. No state is
 * kept here; the list of lines is changed in place.
 */
#include "ClausulasConsulta.h"

#include <QDateTime>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace desossa::ClausulasConsulta {

QString identificador(const QString& nome)
{
    QString n = nome;
    // An inner quote left single would end the identifier early and turn the rest of the name into
    // SQL.
    n.replace(u'"', u"\"\""_s);
    return u'"' + n + u'"';
}

// A name with any lower-case letter comes back unchanged: PESO gives peso, Peso stays Peso.
QString nomeDoPrograma(const QString& nome)
{
    // The program writes column names in upper case, unquoted in its
    // statements, where PostgreSQL folds them to lower case.
    return nome == nome.toUpper() ? nome.toLower() : nome;
}

int linhaDaMarca(const QStringList& linhas, const char* marca, bool ultima)
{
    const QString m = QString::fromLatin1(marca);
    if (ultima) {
        for (int i = int(linhas.size()) - 1; i >= 0; --i)
            if (linhas.at(i).contains(m))
                return i;
        return -1;
    }
    for (int i = 0; i < linhas.size(); ++i)
        if (linhas.at(i).contains(m))
            return i;
    return -1;
}

void ordenarGrade(QStringList& linhas, const QString& campo)
{
    const int i = linhaDaMarca(linhas, MarcaOrderBy, true);
    if (i > 0)
        linhas.erase(linhas.begin() + i, linhas.end());
    else
        linhas.append(QString::fromLatin1(MarcaWhere));
    linhas.append(QString::fromLatin1(MarcaOrderBy));
    linhas.append(u"ORDER BY "_s + identificador(campo));
}

QStringList montarPesquisa(const QString& instrucao, const QString& campoOrdem)
{
    // PostgreSQL needs a name for the derived table.
    QStringList linhas{u"SELECT * FROM ("_s, instrucao, u") P"_s, QString::fromLatin1(MarcaWhere),
                       QString::fromLatin1(MarcaOrderBy)};
    // With a blank campoOrdem the ORDER BY marker is still the last line, so later sorting and
    // conditions find their place.
    if (!campoOrdem.trimmed().isEmpty())
        linhas.append(u"ORDER BY "_s + identificador(nomeDoPrograma(campoOrdem.trimmed())));
    return linhas;
}

void ordenarPesquisa(QStringList& linhas, const QString& campo)
{
    int i = linhaDaMarca(linhas, MarcaOrderBy, false);
    if (i < 0)
        i = 0;
    linhas.erase(linhas.begin() + i, linhas.end());
    linhas.append(QString::fromLatin1(MarcaOrderBy));
    linhas.append(u"ORDER BY "_s + identificador(campo));
}

void aplicarCondicao(QStringList& linhas, const QString& linhaCondicao)
{
    int w = linhaDaMarca(linhas, MarcaWhere, false);
    const int o = linhaDaMarca(linhas, MarcaOrderBy, false);
    if (w >= 0 && o > w)
        linhas.erase(linhas.begin() + w, linhas.begin() + o);
    // Without a WHERE marker the condition goes just before the ORDER BY marker, or at the end
    // when there is none, so it never lands after the sorting.
    if (w < 0)
        w = o >= 0 ? o : int(linhas.size());
    linhas.insert(w, QString::fromLatin1(MarcaWhere));
    if (!linhaCondicao.isEmpty())
        linhas.insert(w + 1, linhaCondicao);
}

namespace {

enum class Tipo { Texto, Numero, Data };

Tipo tipoDe(QMetaType t)
{
    switch (t.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
        return Tipo::Numero;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return Tipo::Data;
    default:
        return Tipo::Texto;
    }
}

// The plain notation is tried first, then the Brazilian one: 1.5 and 1,5 both give 1.5, and
// 1.234,56 gives 1234.56, but 1.234 is already accepted by the first attempt as a decimal. Text
// that neither reads gives a null value.
QVariant numero(const QString& texto)
{
    bool ok = false;
    double v = texto.toDouble(&ok);
    if (!ok)
        v = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(texto, &ok);
    return ok ? QVariant(v) : QVariant();
}

QVariant data(const QString& texto)
{
    // The first format that fits the whole text wins; a day without a time is taken as midnight.
    for (const char* formato :
         {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy", "yyyy-MM-dd"}) {
        const QDateTime d = QDateTime::fromString(texto, QString::fromLatin1(formato));
        if (d.isValid())
            return d;
    }
    return {};
}

} // namespace

QString simboloComparacao(Operador operador)
{
    switch (operador) {
    case Operador::Igual:
        return u"="_s;
    case Operador::Menor:
        return u"<"_s;
    case Operador::MenorIgual:
        return u"<="_s;
    case Operador::Maior:
        return u">"_s;
    case Operador::MaiorIgual:
        return u">="_s;
    case Operador::Diferente:
        return u"<>"_s;
    case Operador::Iniciado:
    case Operador::Finalizado:
    case Operador::Contendo:
        break;
    }
    return QString();
}

Condicao montarCondicao(const QString& campo, QMetaType tipo, Operador operador, Caixa caixa,
                        const QString& texto)
{
    const QString bind = u":"_s + QString::fromLatin1(BindPesquisa);
    const QString valorTexto = texto.trimmed();
    const QString coluna = identificador(campo);
    // Wraps column and value alike, so both sides are folded the same way; Identico leaves both
    // untouched.
    auto caixaDe = [caixa](const QString& expressao) {
        switch (caixa) {
        case Caixa::Maiusculas:
            return u"UPPER("_s + expressao + u')';
        case Caixa::Minusculas:
            return u"LOWER("_s + expressao + u')';
        case Caixa::Identico:
            break;
        }
        return expressao;
    };
    const QString colunaTexto = caixaDe(u"CAST("_s + coluna + u" AS text)"_s);
    const QString valor = caixaDe(u"CAST("_s + bind + u" AS text)"_s);

    Condicao c;
    // These functions are used instead of LIKE, so a typed % or _ is an ordinary character and not
    // a wildcard.
    switch (operador) {
    case Operador::Iniciado:
        c.linha = u"WHERE starts_with("_s + colunaTexto + u", "_s + valor + u')';
        c.valor = valorTexto;
        return c;
    case Operador::Finalizado:
        // Compares as many final characters as the value has; the placeholder therefore occurs
        // twice in this line.
        c.linha = u"WHERE right("_s + colunaTexto + u", length("_s + valor + u")) = "_s + valor;
        c.valor = valorTexto;
        return c;
    case Operador::Contendo:
        c.linha = u"WHERE strpos("_s + colunaTexto + u", "_s + valor + u") > 0"_s;
        c.valor = valorTexto;
        return c;
    default:
        break;
    }
    const QString simbolo = simboloComparacao(operador);
    // A number or date that cannot be read leaves a null value, and in SQL a comparison with NULL
    // is never true, not even with <>.
    switch (tipoDe(tipo)) {
    case Tipo::Numero:
        c.linha = u"WHERE "_s + coluna + u' ' + simbolo + u" CAST("_s + bind + u" AS numeric)"_s;
        c.valor = numero(valorTexto);
        break;
    case Tipo::Data:
        c.linha = u"WHERE "_s + coluna + u' ' + simbolo + u" CAST("_s + bind + u" AS timestamp)"_s;
        c.valor = data(valorTexto);
        break;
    case Tipo::Texto:
        c.linha = u"WHERE "_s + colunaTexto + u' ' + simbolo + u' ' + valor;
        c.valor = valorTexto;
        break;
    }
    return c;
}

} // namespace desossa::ClausulasConsulta
