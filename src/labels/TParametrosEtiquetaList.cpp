/*
 * Turns a stored template layout and a list of named values into printable labels, one per row of
 * the layout's data statement. ImprimirZPL goes through renderizarZPL, which settles the
 * resolution, loads a ModeloZpl and lets it render with this list as the source of bind values.
 * Rendering binds the converted values, runs the statement and hands the rows one by one to
 * preencher, which merges a row into the template. The whole list of labels is built before
 * EnvioEtiqueta sees it, so a layout, parameter or empty result error stops the job before sending
 * starts.
 */
#include "TParametrosEtiquetaList.h"

#include "Consulta.h"
#include "EnvioEtiqueta.h"
#include "Erro.h"
#include "EscapeZpl.h"
#include "LayoutListaCampos.h"
#include "NomeTerminal.h"
#include "RotinasSessao.h"
#include "Texto.h"
#include "TextoEtiqueta.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlField>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

// Looks the text up in the context "desossa::Etiquetas". Callers wrap their literals in
// QT_TRANSLATE_NOOP with the same context, which is how the translation tools find them; the two
// must change together or the messages stay untranslated.
QString traduzir(const char* texto)
{
    return QCoreApplication::translate("desossa::Etiquetas", texto);
}

// Field type numbers of the bind messages (string, integer, float,
// date-time).
int numeroTipo(TParametrosEtiqueta::Tipo tipo)
{
    switch (tipo) {
    case TParametrosEtiqueta::Tipo::String:
        return 1;
    case TParametrosEtiqueta::Tipo::Integer:
        return 3;
    case TParametrosEtiqueta::Tipo::Float:
        return 6;
    case TParametrosEtiqueta::Tipo::DateTime:
        return 11;
    }
    return 0;
}

// The value converted to the record's type; false when it does not convert.
bool converter(const TParametrosEtiqueta& p, QVariant& saida)
{
    const QVariant& v = p.valor;
    // A null value suits each type and is bound as null, so no conversion is tried on it.
    if (v.isNull()) {
        saida = QVariant();
        return true;
    }
    // Stays true for String, which has no failing path here; the numeric and date branches
    // overwrite it.
    bool ok = true;
    switch (p.tipoDados) {
    case TParametrosEtiqueta::Tipo::String:
        saida = textoDoValor(v);
        break;
    case TParametrosEtiqueta::Tipo::Integer: {
        const double d = v.typeId() == QMetaType::QString ? v.toString().trimmed().toDouble(&ok)
                                                          : v.toDouble(&ok);
        ok = ok && d == double(qint64(d));
        saida = qint64(d);
        break;
    }
    case TParametrosEtiqueta::Tipo::Float:
        saida = v.typeId() == QMetaType::QString ? v.toString().trimmed().toDouble(&ok)
                                                 : v.toDouble(&ok);
        break;
    case TParametrosEtiqueta::Tipo::DateTime: {
        QDateTime dt;
        // A plain date becomes the start of that day. Text is tried as day/month/year with time,
        // then without time, then as ISO, and the first valid reading wins. Other value types
        // leave dt invalid, so the conversion fails.
        if (v.typeId() == QMetaType::QDate)
            dt = v.toDate().startOfDay();
        else if (v.typeId() == QMetaType::QDateTime)
            dt = v.toDateTime();
        else if (v.typeId() == QMetaType::QString) {
            const QString t = v.toString().trimmed();
            dt = QDateTime::fromString(t, u"dd/MM/yyyy HH:mm:ss"_s);
            if (!dt.isValid())
                dt = QDate::fromString(t, u"dd/MM/yyyy"_s).startOfDay();
            if (!dt.isValid())
                dt = QDateTime::fromString(t, Qt::ISODate);
        }
        ok = dt.isValid();
        saida = dt;
        break;
    }
    }
    return ok;
}

// Column names as the labels' layouts spell them: a name without upper-case
// letters is one the server folded (unquoted), written in upper case as the
// layouts know it.
QString nomeColuna(const QString& nome)
{
    // One upper-case letter is enough to make the name differ from its lower-case form and be
    // returned untouched: "peso" becomes "PESO", "Peso" stays "Peso".
    return nome == nome.toLower() ? nome.toUpper() : nome;
}

} // namespace

void TParametrosEtiquetaList::Add(TParametrosEtiqueta parametro)
{
    // Each record has its own allocation, so pointers from GetParam and references from Get stay
    // valid when a later Add makes the vector grow. They end with the list.
    m_itens.push_back(std::make_unique<TParametrosEtiqueta>(std::move(parametro)));
}

const TParametrosEtiqueta* TParametrosEtiquetaList::GetParam(const QString& nome) const
{
    // With duplicate names the first one added wins.
    for (const auto& p : m_itens)
        if (p->nome.compare(nome, Qt::CaseInsensitive) == 0)
            return p.get();
    return nullptr;
}

QList<EtiquetaZpl> TParametrosEtiquetaList::renderizarZPL(const QString& sqlFixa,
                                                          const QString& resolucao, double idLayout,
                                                          const QString& nomeBase) const
{
    // An empty resolucao costs one more query, on the workstation's parameters, at each call.
    const QString r = resolucao.isEmpty() ? ModeloZpl::resolucaoEstacao(nomeBase) : resolucao;
    return ModeloZpl::carregar(idLayout, r, nomeBase).renderizar(*this, sqlFixa);
}

bool TParametrosEtiquetaList::ImprimirZPL(const QString& porta, const QString& sqlFixa,
                                          const QString& resolucao, double idLayout,
                                          const QString& nomeBase) const
{
    // Rendering comes first, so an Erro raised by a later row keeps the earlier labels from being
    // sent.
    const QList<EtiquetaZpl> etiquetas = renderizarZPL(sqlFixa, resolucao, idLayout, nomeBase);
    EnvioEtiqueta::imprimir(etiquetas, porta, EnvioEtiqueta::Mensagens::Conexao);
    // Reached only when imprimir did not throw, so a failed send does not stamp the layout as
    // used.
    RegistrarUsoLayout(nomeBase, idLayout);
    return true;
}

QString ModeloZpl::resolucaoEstacao(const QString& nomeBase)
{
    Consulta q(nomeBase);
    q.setSql(u" select B.RESOLUCAO_IMPRESSORA_ZEBRA "_s);
    q.adicionarLinha(u"   from korva_pcp.parametro_balanca b "_s);
    q.adicionarLinha(u"  where b.codigo_empresa = :codigo_empresa "_s);
    q.adicionarLinha(u"    and b.estacao = :estacao "_s);
    const QVariant empresa = EmpresaAtual();
    // The company is bound as an integer. Without a current company the bind is null, the equality
    // matches no row and the result falls back to "1".
    q.bind(u"codigo_empresa"_s,
           empresa.isNull() ? QVariant() : QVariant(qint64(empresa.toDouble())));
    q.bind(u"estacao"_s, ObterNomeTerminal());
    q.abrir();
    // No row, or a row without a resolution: 203 dpi.
    const QString r = q.eof() ? QString() : q.campo(0).toString().trimmed();
    return r.isEmpty() ? u"1"_s : r;
}

ModeloZpl ModeloZpl::carregar(double idLayout, const QString& resolucao, const QString& nomeBase)
{
    const QString id = textoIdLayout(idLayout);
    Consulta q(nomeBase);
    q.setSql(
        u"SELECT L.SQL, L.LAYOUT_ETIQUETA, L.LAYOUT_ETIQUETA_300dpi, L.LAYOUT_ETIQUETA_600dpi "_s);
    q.adicionarLinha(u"  FROM KORVA_VEN.LAYOUT_EXP L "_s);
    q.adicionarLinha(u" WHERE L.ID_LAYOUT_EXP = :ID_LAYOUT_EXP "_s);
    // Admits template layouts only: a field-list layout with this id ends in the "não localizado"
    // message below.
    q.adicionarLinha(u"   AND L.NOVO_LAYOUT = 1 "_s);
    q.bind(u"ID_LAYOUT_EXP"_s, idLayout);
    q.abrir();
    if (q.eof())
        throw Erro(traduzir(QT_TRANSLATE_NOOP("desossa::Etiquetas", "Layout Etiqueta (")) + id +
                   traduzir(QT_TRANSLATE_NOOP("desossa::Etiquetas",
                                              ") não localizado. Por favor verifique.")));
    ModeloZpl m;
    m.m_id = idLayout;
    m.m_nomeBase = nomeBase;
    m.m_sql = q.campo(u"SQL"_s).toString();
    // Checked at loading, so a layout without a statement of its own is refused even when the
    // caller means to render with sqlFixa.
    if (m.m_sql.trimmed().isEmpty())
        throw Erro(traduzir(QT_TRANSLATE_NOOP("desossa::Etiquetas",
                                              "O campo Comando SQL do Layout Etiqueta (")) +
                   id +
                   traduzir(QT_TRANSLATE_NOOP("desossa::Etiquetas",
                                              ") está vazio. Por favor verifique.")));
    struct Coluna
    {
        const char* resolucao;
        const char* coluna;
        const char* dpi;
    };
    // Links the resolution code to the column that holds its template and to the text shown in the
    // error message. A new resolution needs a row here and its column in the SELECT above, because
    // the column is read by name.
    static constexpr Coluna colunas[] = {{"1", "LAYOUT_ETIQUETA", "203 dpi"},
                                         {"2", "LAYOUT_ETIQUETA_300dpi", "300 dpi"},
                                         {"3", "LAYOUT_ETIQUETA_600dpi", "600 dpi"}};
    for (const Coluna& c : colunas) {
        if (resolucao != QLatin1StringView(c.resolucao))
            continue;
        m.m_modelo = q.campo(QString::fromLatin1(c.coluna)).toString();
        // The template of the requested resolution must be filled; empty ones for the other
        // resolutions do not matter here.
        if (m.m_modelo.trimmed().isEmpty())
            throw Erro(traduzir(QT_TRANSLATE_NOOP("desossa::Etiquetas", "O campo Código ZPL ")) +
                       QString::fromLatin1(c.dpi) +
                       traduzir(QT_TRANSLATE_NOOP("desossa::Etiquetas", " do Layout Etiqueta (")) +
                       id +
                       traduzir(QT_TRANSLATE_NOOP("desossa::Etiquetas",
                                                  ") está vazio. Por favor verifique.")));
        return m;
    }
    // A resolution without a template would send blank labels and count them
    // as printed.
    throw Erro(
        traduzir(QT_TRANSLATE_NOOP("desossa::Etiquetas", "Resolução de impressora (")) + resolucao +
        traduzir(QT_TRANSLATE_NOOP("desossa::Etiquetas", ") não prevista no Layout Etiqueta (")) +
        id + traduzir(QT_TRANSLATE_NOOP("desossa::Etiquetas", "). Por favor verifique.")));
}

QList<EtiquetaZpl> ModeloZpl::renderizar(const TParametrosEtiquetaList& parametros,
                                         const QString& sqlFixa) const
{
    const QString id = textoIdLayout(m_id);
    const QString sql = sqlFixa.trimmed().isEmpty() ? m_sql : sqlFixa;
    Consulta q(m_nomeBase);
    q.setSql(sql);
    BindsEtiqueta binds;
    // The names come with their leading colon, which mid(1) drops for the lookup. Looping over the
    // statement's binds rather than over the parameters means that surplus parameters are ignored,
    // while a bind without a parameter stops the label.
    for (const QString& comDoisPontos : nomesDeBinds(sql)) {
        const QString bind = comDoisPontos.mid(1);
        const TParametrosEtiqueta* p = parametros.GetParam(bind);
        if (!p)
            throw Erro(traduzir(QT_TRANSLATE_NOOP("desossa::Etiquetas", "Parâmetro (")) + bind +
                       traduzir(QT_TRANSLATE_NOOP("desossa::Etiquetas",
                                                  ") informado no SQL do Layout de Etiqueta (")) +
                       id +
                       traduzir(QT_TRANSLATE_NOOP("desossa::Etiquetas",
                                                  ") não previsto na Rotina de Impressão")));
        QVariant valor;
        if (!converter(*p, valor))
            throw Erro(traduzir(QT_TRANSLATE_NOOP("desossa::Etiquetas",
                                                  "Atenção Problemas no parâmetro ")) +
                       bind + traduzir(QT_TRANSLATE_NOOP("desossa::Etiquetas", " com valor ")) +
                       textoDoValor(p->valor) +
                       traduzir(QT_TRANSLATE_NOOP("desossa::Etiquetas", " e tipo de dados ")) +
                       QString::number(numeroTipo(p->tipoDados)));
        q.bind(bind, valor);
        // Kept beside the query for the list of binds in the "no row" message.
        binds.append({bind, valor});
    }
    q.abrir();
    // An empty result is an error and not an empty list, so a caller that gets a result has at
    // least one label.
    if (q.eof()) {
        int quantidade = 0;
        const QString lista = listaBinds(sql, binds, &quantidade);
        throw Erro(
            traduzir(QT_TRANSLATE_NOOP(
                "desossa::Etiquetas", "Etiqueta não impressa, faça a pesagem novamente.Layout (")) +
            id + traduzir(QT_TRANSLATE_NOOP("desossa::Etiquetas", ") ! Parametros: ")) + lista +
            traduzir(QT_TRANSLATE_NOOP("desossa::Etiquetas", "Total parametros: ")) +
            QString::number(quantidade));
    }
    QList<EtiquetaZpl> etiquetas;
    for (; !q.eof(); q.proximo()) {
        QSqlRecord linha = q.registro();
        // The record takes its values from Consulta::campo, so that preencher can read names and
        // values from one object.
        for (int i = 0; i < linha.count(); ++i)
            linha.setValue(i, q.campo(i));
        etiquetas << EtiquetaZpl::preparar(preencher(m_modelo, linha) + u"\r\n"_s);
    }
    return etiquetas;
}

// Works in two steps: it first collects, under upper-case keys, the texts of the columns the
// template names, then walks the template once and cuts it into literal and data pieces for
// EscapeZpl::montar.
QString ModeloZpl::preencher(const QString& modelo, const QSqlRecord& linha)
{
    // Placeholder (in upper case, between the brackets) → its text. The first
    // column of a name wins, as it is the first to be replaced.
    QHash<QString, QString> valores;
    for (int i = 0; i < linha.count(); ++i) {
        const QString nome = nomeColuna(linha.fieldName(i));
        const QVariant v = linha.value(i);
        const QString simples = nome.toUpper();
        // The exact spelling decides whether a column takes part, and the upper-case key then
        // serves the other spellings. With a column PESO, a template holding just "<<Peso>>" is
        // left alone, while one that also holds "<<PESO>>" gets both replaced.
        if (!valores.contains(simples) && modelo.contains(u"<<"_s + nome + u">>"_s))
            valores.insert(simples, textoDoValor(v));
        // The key keeps the "UNICODE " prefix, so the plain and the decoded text of one column can
        // stand in the same template.
        const QString unicode = u"UNICODE "_s + simples;
        if (!valores.contains(unicode) && modelo.contains(u"<<UNICODE "_s + nome + u">>"_s))
            valores.insert(unicode, HexParaTexto(textoDoValor(v).toLatin1()));
    }
    // The template's text and the values apart, so that the values are
    // escaped where they land in field data.
    QList<TrechoZpl> trechos;
    QString literal;
    qsizetype i = 0;
    while (i < modelo.size()) {
        const qsizetype abre = modelo.indexOf(u"<<"_s, i);
        if (abre < 0)
            break;
        const qsizetype fecha = modelo.indexOf(u">>"_s, abre + 2);
        if (fecha < 0)
            break;
        const QString nome = modelo.mid(abre + 2, fecha - abre - 2).toUpper();
        const auto it = valores.constFind(nome);
        if (it == valores.constEnd()) {
            // Not a placeholder of this row: the first "<" stays, the scan
            // goes on from the next character.
            literal += modelo.mid(i, abre + 1 - i);
            // Moving on by one character finds a placeholder behind an extra bracket: in
            // "A<<<PESO>>" the first try reads "<PESO" and keeps "A<" as literal, and the next try
            // reads "PESO".
            i = abre + 1;
            continue;
        }
        literal += modelo.mid(i, abre - i);
        // The flag marks what is data: false for the template's own text, true for a column's
        // value. Swapping them would escape the template's commands.
        trechos.append({literal, false});
        literal.clear();
        trechos.append({*it, true});
        i = fecha + 2;
    }
    // The rest after the last placeholder, or the whole template when it holds none.
    literal += modelo.mid(i);
    trechos.append({literal, false});
    return EscapeZpl::montar(trechos);
}

} // namespace desossa
