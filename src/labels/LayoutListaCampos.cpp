/*
 * Renders a label from a layout stored as a list of fields. The layout's data statement is opened
 * once to learn its columns and their types; each field then becomes an SQL expression, and a
 * final statement selects those expressions from the data statement as a subquery. The database
 * therefore does the formatting, trimming and padding, and the code here only splits the rows into
 * lines, escapes the values and picks the encoding. The prepared columns and final statement are
 * kept for the next label with the same data statement.
 */
#include "LayoutListaCampos.h"

#include "Consulta.h"
#include "Erro.h"
#include "RotinasSessao.h"
#include "Texto.h"
#include "TextoEtiqueta.h"

#include <QCoreApplication>
#include <QSqlField>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

QString traduzir(const char* texto)
{
    return QCoreApplication::translate("desossa::Etiquetas", texto);
}

const QString sqlLayout =
    u"SELECT /*PRG #8214*/ L.ID_LAYOUT_EXP,        L.DESCRICAO,        L.PREFIXO,        "
    "L.EXTENSAO,        L.TIPO,        L.ID_IDIOMA,        L.SQL,        L.ATIVO,        "
    "NVL(L.NOVO_LAYOUT, 0) NOVO_LAYOUT  FROM KORVA_VEN.LAYOUT_EXP L  WHERE L.ID_LAYOUT_EXP = "
    ":ID_LAYOUT "_s;

// The order matters: fields become columns in this sequence, and a line ends where the record
// changes, so fields of one record must come together.
const QString sqlCampos =
    u"SELECT /*PRG #8214*/ r.ordem ordem_registro       , l.ID_LAYOUT_EXP_CAMPO       , "
    "l.ID_LAYOUT_EXP_REGISTRO       , l.ORDEM       , l.TIPO       , l.FORMATO       , "
    "l.TAMANHO       , l.CONTEUDO       , l.NOME       , l.ELIMINA_ESPACO_VAZIO       , r.FIXO    "
    "FROM KORVA_VEN.LAYOUT_EXP_CAMPO l,         korva_ven.layout_exp_registro r   WHERE "
    "l.id_layout_exp_registro = r.id_layout_exp_registro     AND r.id_layout_exp = "
    ":id_layout_exp   ORDER BY r.ordem, l.ordem"_s;

// Third argument of TO_CHAR, already quoted as an SQL literal: comma for decimals, point for
// thousands, whatever the session's settings. With the format FM9G990D00, 1234.5 gives 1.234,50.
const QString nls = u"'NLS_NUMERIC_CHARACTERS='',.'''"_s;

enum class Especie { Numerica, Data, Texto, Outra };

// The type the driver reports for the column decides how it is formatted; montarColuna() leaves a
// field of kind Outra off the label.
Especie especie(const QSqlField& campo)
{
    switch (campo.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return Especie::Numerica;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime:
        return Especie::Data;
    case QMetaType::QString:
        return Especie::Texto;
    default:
        return Especie::Outra;
    }
}

// A number of the layout tables as the text the statement carries.
QString numeroSql(const QVariant& v)
{
    if (v.isNull())
        return u"NULL"_s;
    bool ok = false;
    const double d = v.toDouble(&ok);
    // Up to 15 significant digits and no trailing zeros: 10.0 becomes "10", which also keeps the
    // column aliases and record keys short.
    return ok ? QString::number(d, 'g', 15) : u"NULL"_s;
}

// Blanks and control characters off both ends of a line made of pieces.
void apararTrechos(QList<TrechoZpl>& trechos)
{
    // A piece that is blank throughout is removed and the trimming goes on into the next one, so "
    // ", " AB", "C " becomes "AB", "C". Blanks between two pieces with text stay. A line of blanks
    // only ends as an empty list.
    while (!trechos.isEmpty()) {
        QString& t = trechos.first().texto;
        qsizetype i = 0;
        while (i < t.size() && t.at(i).unicode() <= 0x20)
            ++i;
        t.remove(0, i);
        if (!t.isEmpty())
            break;
        trechos.removeFirst();
    }
    while (!trechos.isEmpty()) {
        QString& t = trechos.last().texto;
        qsizetype f = t.size();
        while (f > 0 && t.at(f - 1).unicode() <= 0x20)
            --f;
        t.truncate(f);
        if (!t.isEmpty())
            break;
        trechos.removeLast();
    }
}

} // namespace

QString literalSql(const QString& texto)
{
    QString t = texto;
    // Doubling the quotes keeps the text inside one literal: D'AGUA becomes 'D''AGUA'.
    t.replace(u'\'', u"''"_s);
    return u'\'' + t + u'\'';
}

// A quoted name is matched with its exact letter case, so callers must pass it as the database
// spells it.
QString identificadorSql(const QString& nome)
{
    QString t = nome;
    t.replace(u'"', u"\"\""_s);
    return u'"' + t + u'"';
}

QString listaBinds(const QString& sql, const BindsEtiqueta& binds, int* quantidade)
{
    QString lista;
    const QStringList nomes = nomesDeBinds(sql);
    for (const QString& comDoisPontos : nomes) {
        const QString nome = comDoisPontos.mid(1);
        QVariant valor;
        // Without a break, the last bind of that name wins. A name with no bind is still listed,
        // with the text of an invalid value.
        for (const auto& [n, v] : binds)
            if (n.compare(nome, Qt::CaseInsensitive) == 0)
                valor = v;
        lista += nome + u" = "_s + textoDoValor(valor) + u'\r';
    }
    if (quantidade)
        *quantidade = int(nomes.size());
    return lista;
}

LayoutListaCampos LayoutListaCampos::carregar(double id, Variante variante, const QString& nomeBase)
{
    // The identity is filled in before the query, so a layout that is not found comes back with
    // its id and existe() false, not as an error.
    LayoutListaCampos l;
    l.m_id = id;
    l.m_variante = variante;
    l.m_nomeBase = nomeBase;

    Consulta q(nomeBase);
    q.setSql(sqlLayout);
    q.bind(u"ID_LAYOUT"_s, id);
    q.abrir();
    if (q.eof())
        return l;
    l.m_existe = true;
    l.m_descricao = q.campo(u"DESCRICAO"_s).toString();
    l.m_sql = q.campo(u"SQL"_s).toString();
    const QVariant ativo = q.campo(u"ATIVO"_s);
    // No flag stored means active.
    l.m_ativo = ativo.isNull() || ativo.toDouble() != 0;
    l.m_modelo = q.campo(u"NOVO_LAYOUT"_s).toDouble() == 1;
    q.fechar();

    Consulta c(nomeBase);
    c.setSql(sqlCampos);
    c.bind(u"id_layout_exp"_s, id);
    c.abrir();
    for (; !c.eof(); c.proximo()) {
        Campo campo;
        // Kept as text because it serves both as the column's alias (record 2 gives X2) and as the
        // key that tells one line from the next.
        campo.ordemRegistro = numeroSql(c.campo(u"ordem_registro"_s));
        campo.tipo = c.campo(u"TIPO"_s).toString();
        campo.formato = c.campo(u"FORMATO"_s);
        campo.tamanho = c.campo(u"TAMANHO"_s);
        campo.conteudo = c.campo(u"CONTEUDO"_s).toString();
        campo.eliminaEspacoVazio = c.campo(u"ELIMINA_ESPACO_VAZIO"_s).toDouble() == 1;
        campo.fixo = c.campo(u"FIXO"_s).toDouble() == 1;
        l.m_campos << campo;
    }
    return l;
}

// Writes the SQL expression for one field. A constant needs nothing from the data; a variable must
// name a column of the data statement, or Erro is raised. An empty result means the column's type
// has no text form here, and the field is skipped.
std::optional<LayoutListaCampos::Coluna> LayoutListaCampos::montarColuna(const Campo& campo,
                                                                         const QSqlRecord& dados,
                                                                         Variante variante,
                                                                         double idLayout)
{
    const bool trabalhador = variante == Variante::Trabalhador;
    // "U" is a variable only in the Trabalhador variant; in the other one such a field goes
    // through the constant branch below. Trimming on request is likewise limited to Trabalhador.
    const bool variavel = campo.tipo == u"V"_s || (trabalhador && campo.tipo == u"U"_s);
    const bool unicode = trabalhador && campo.tipo == u"U"_s;
    const bool apara = trabalhador && campo.eliminaEspacoVazio;
    const QString r = campo.ordemRegistro;
    const QString n = numeroSql(campo.tamanho);

    Coluna col;
    col.registro = r;
    col.unicode = unicode;
    // Marks what EscapeZpl must guard: constants may hold printer commands, values of variables
    // may not.
    col.dado = variavel;
    const QString alias = u" AS X"_s + r + (unicode ? u"UNICODE"_s : QString());

    if (!variavel) {
        const QString k = literalSql(campo.conteudo);
        // Trimming wins over the fixed width. RPAD both fills and cuts: with width 4, 'AB' gets
        // two blanks and 'ABCDEF' becomes 'ABCD'.
        if (apara)
            col.expressao = u" TRIM("_s + k + u") AS X"_s + r;
        else if (campo.fixo)
            col.expressao = u" RPAD("_s + k + u", "_s + n + u") AS X"_s + r;
        else
            col.expressao = k + u" AS X"_s + r;
        return col;
    }

    // The column as the data statement returns it (names are compared
    // without letter case; the one found is written as it is spelled).
    int indice = -1;
    for (int i = 0; i < dados.count(); ++i)
        if (dados.fieldName(i).compare(campo.conteudo.trimmed(), Qt::CaseInsensitive) == 0) {
            indice = i;
            break;
        }
    if (indice < 0)
        throw Erro(traduzir(QT_TRANSLATE_NOOP("desossa::Etiquetas", "O campo ")) + campo.conteudo +
                   traduzir(QT_TRANSLATE_NOOP("desossa::Etiquetas", " do Layout de Etiqueta (")) +
                   textoIdLayout(idLayout) +
                   traduzir(QT_TRANSLATE_NOOP("desossa::Etiquetas",
                                              ") não existe no Comando SQL do layout.")));
    // The spelling comes from the data statement's record, not from the layout, because the quoted
    // name is case-sensitive.
    const QString c = identificadorSql(dados.fieldName(indice));
    const QString f = campo.formato.isNull() ? u"NULL"_s : literalSql(campo.formato.toString());

    switch (especie(dados.field(indice))) {
    case Especie::Numerica: {
        // TO_CHAR leaves a blank in front for the sign, so the padded form trims first: 5 with
        // format 000 is " 005", and at width 6 it becomes "005" and three blanks. Without the trim
        // the blank would take one place of the width.
        const QString num = u"TO_CHAR("_s + c + u", "_s + f + u", "_s + nls + u")"_s;
        if (campo.fixo)
            col.expressao =
                apara ? u" TRIM("_s + num + u")"_s : u" RPAD(TRIM("_s + num + u"), "_s + n + u")"_s;
        else
            col.expressao = apara ? u" TRIM( "_s + num + u")"_s : u" "_s + num;
        break;
    }
    case Especie::Data: {
        const QString data = u"TO_CHAR("_s + c + u" , "_s + f + u")"_s;
        if (campo.fixo)
            col.expressao =
                apara ? u" TRIM("_s + data + u")"_s : u" RPAD("_s + data + u", "_s + n + u")"_s;
        else
            col.expressao = apara ? u" TRIM( "_s + data + u")"_s : u" "_s + data;
        break;
    }
    case Especie::Texto:
        if (apara)
            col.expressao = u" TRIM("_s + c + u")"_s;
        else if (campo.fixo)
            col.expressao = u" RPAD("_s + c + u", "_s + n + u")"_s;
        else
            col.expressao = u" "_s + c;
        break;
    case Especie::Outra:
        return std::nullopt;
    }
    // Fields of the same record get the same alias, so the final result has to be read by
    // position.
    col.expressao += alias;
    return col;
}

// The data statement is embedded unchanged, so its bind names remain in the final statement and
// the same binds must be given again.
QString LayoutListaCampos::montarSqlFinal(const QList<Coluna>& colunas, const QString& sqlDados)
{
    // The data statement on lines of its own: a comment on its last line
    // cannot swallow the closing parenthesis. PostgreSQL wants a name for
    // the subquery.
    const QString de = u"   FROM (\n"_s + sqlDados + u"\n) DADOS"_s;
    // With no columns the statement still returns one row per data row, so renderizar() can tell
    // an empty result from a layout without fields.
    if (colunas.isEmpty())
        return u"SELECT NULL LINHA FROM (\n"_s + sqlDados + u"\n) DADOS"_s;
    QString sql;
    for (const Coluna& c : colunas)
        sql += (sql.isEmpty() ? u"SELECT "_s : u", \r"_s) + c.expressao;
    return sql + de;
}

// Plain text of the lines, with no escaping; renderizar() uses the pieces instead, since escaping
// needs to know which of them are data.
QStringList LayoutListaCampos::escreverLinhas(const QList<QVariantList>& linhas,
                                              const QList<Coluna>& colunas)
{
    QStringList saida;
    for (const QList<TrechoZpl>& linha : escreverTrechos(linhas, colunas)) {
        QString texto;
        for (const TrechoZpl& t : linha)
            texto += t.texto;
        saida << texto;
    }
    return saida;
}

// Splits each row into lines where the record changes between neighbouring columns. With records
// 1, 1, 2 and values A, B, C the lines are "AB" and "C". Only neighbours are compared, so records
// 1, 2, 1 would give three lines.
QList<QList<TrechoZpl>> LayoutListaCampos::escreverTrechos(const QList<QVariantList>& linhas,
                                                           const QList<Coluna>& colunas)
{
    QList<QList<TrechoZpl>> saida;
    for (const QVariantList& valores : linhas) {
        // Each row starts its own first line.
        QList<TrechoZpl> pendente;
        QString grupo;
        for (qsizetype i = 0; i < valores.size(); ++i) {
            const QString g = i < colunas.size() ? colunas[i].registro : QString();
            // Values beyond the known columns, such as the single NULL of a layout without fields,
            // count as layout text with an empty record.
            const TrechoZpl valor{valores[i].isNull() ? QString() : valores[i].toString(),
                                  i < colunas.size() && colunas[i].dado};
            // The first value must not end a line: grupo is still empty then, and an empty line
            // would come out ahead of the row.
            if (i > 0 && g != grupo) {
                apararTrechos(pendente);
                saida << pendente;
                pendente = {valor};
            } else {
                pendente << valor;
            }
            grupo = g;
        }
        apararTrechos(pendente);
        saida << pendente;
    }
    return saida;
}

void LayoutListaCampos::prepararColunas(const QString& sqlDados, const BindsEtiqueta& binds) const
{
    // Only the statement's text is compared: binds change the rows, not the columns or their
    // types. One statement is kept, so alternating between two prepares each time.
    if (m_preparado && m_sqlPreparado == sqlDados)
        return;
    // The data statement gives the columns and their types.
    Consulta dados(m_nomeBase);
    dados.setSql(sqlDados);
    for (const auto& [nome, valor] : binds)
        dados.bind(nome, valor);
    dados.abrir();
    // The record gives names and types only; no row is needed, so an empty result still prepares
    // the columns.
    const QSqlRecord registro = dados.registro();
    dados.fechar();

    QList<Coluna> colunas;
    for (const Campo& campo : m_campos)
        if (auto c = montarColuna(campo, registro, m_variante, m_id))
            colunas << *c;
    // The members change only after every field was built, so an Erro from montarColuna() leaves
    // the previous preparation whole.
    m_colunas = colunas;
    m_sqlFinal = montarSqlFinal(colunas, sqlDados);
    m_unicode =
        std::any_of(colunas.begin(), colunas.end(), [](const Coluna& c) { return c.unicode; });
    m_sqlPreparado = sqlDados;
    m_preparado = true;
}

// Produces one label from all the rows of the final statement. A non-blank sqlFixa takes the place
// of the layout's own statement.
EtiquetaZpl LayoutListaCampos::renderizar(const BindsEtiqueta& binds, const QString& sqlFixa) const
{
    const QString sqlDados = sqlFixa.trimmed().isEmpty() ? m_sql : sqlFixa;
    if (sqlDados.trimmed().isEmpty())
        throw Erro(traduzir(QT_TRANSLATE_NOOP("desossa::Etiquetas",
                                              "O campo Comando SQL do Layout Etiqueta (")) +
                   textoIdLayout(m_id) +
                   traduzir(QT_TRANSLATE_NOOP("desossa::Etiquetas",
                                              ") está vazio. Por favor verifique.")));
    prepararColunas(sqlDados, binds);

    Consulta final(m_nomeBase);
    final.setSql(m_sqlFinal);
    for (const auto& [nome, valor] : binds)
        final.bind(nome, valor);
    final.abrir();
    // No rows is an error and not a blank label, which would be skipped in silence when sent. The
    // message lists the binds so the missing record can be traced.
    if (final.eof()) {
        int quantidade = 0;
        const QString lista = listaBinds(sqlDados, binds, &quantidade);
        throw Erro(
            traduzir(QT_TRANSLATE_NOOP(
                "desossa::Etiquetas", "Etiqueta não impressa, faça a pesagem novamente.Layout (")) +
            textoIdLayout(m_id) +
            traduzir(QT_TRANSLATE_NOOP("desossa::Etiquetas", ") ! Parametros: ")) + lista +
            traduzir(QT_TRANSLATE_NOOP("desossa::Etiquetas", "Total parametros: ")) +
            QString::number(quantidade));
    }
    QList<QVariantList> linhas;
    for (; !final.eof(); final.proximo()) {
        QVariantList valores;
        // Read by index because aliases repeat within a record.
        for (int i = 0; i < final.quantidadeCampos(); ++i)
            valores << final.campo(i);
        linhas << valores;
    }
    final.fechar();

    // One unicode column is enough to put the whole label on this path, where the lines are
    // neither split nor trimmed.
    if (m_unicode) {
        // One text without line breaks; "UNICODE" columns hold UTF-16 text
        // spelled in hexadecimal.
        QList<TrechoZpl> trechos;
        for (const QVariantList& valores : linhas)
            for (qsizetype i = 0; i < valores.size(); ++i) {
                const QString v = valores[i].isNull() ? QString() : valores[i].toString();
                const bool unicode = i < m_colunas.size() && m_colunas[i].unicode;
                // The hexadecimal is decoded before escaping, so a '^' that was hidden in it is
                // seen by EscapeZpl as part of a value and treated like one.
                trechos.append({unicode ? HexParaTexto(v.toLatin1()) : v,
                                i < m_colunas.size() && m_colunas[i].dado});
            }
        return EtiquetaZpl::preparar(EscapeZpl::montar(trechos));
    }
    QList<TrechoZpl> trechos;
    for (const QList<TrechoZpl>& l : escreverTrechos(linhas, m_colunas)) {
        trechos << l;
        // Every line gets its end, the last one and empty ones too, marked as layout text.
        trechos.append({u"\r\n"_s, false});
    }
    // Escaping comes before the encoding is chosen and works on all lines together, because a
    // field's commands and its data may stand on different lines.
    return EtiquetaZpl::preparar(EscapeZpl::montar(trechos));
}

} // namespace desossa
