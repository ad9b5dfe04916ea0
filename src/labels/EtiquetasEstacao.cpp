/*
 * Turns the station's state into one label and sends it. Each print routine first checks the
 * layout's configuration and returns a message if it cannot be used; otherwise it builds the
 * binds, renders the label and passes it to the sender. Layouts come from a cache filled on first
 * use, and the layout itself decides whether its field list or the template engine does the
 * rendering. Errors in rendering leave before any port is touched.
 */
#include "EtiquetasEstacao.h"

#include "EnvioEtiqueta.h"
#include "Erro.h"
#include "TextoEtiqueta.h"
#include "TParametrosEtiquetaList.h"

#include <QCoreApplication>
#include <QDateTime>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

QString traduzir(const char* texto)
{
    return QCoreApplication::translate("desossa::Etiquetas", texto);
}

bool inativo(const QVariant& ativo)
{
    // A null flag counts as active; only a stored 0 blocks the layout.
    return !ativo.isNull() && ativo.toDouble() == 0;
}

// The layout problem the station shows instead of printing; empty when the
// layout is configured and active.
QString problemaDestino(const EtiquetasEstacao::DestinoAbate& d)
{
    if (d.layout.isNull())
        return traduzir(QT_TRANSLATE_NOOP(
            "desossa::Etiquetas",
            "É necessário configurar o Layout de Etiqueta no cadastro Destino do Abate!!!"));
    if (inativo(d.ativo))
        return traduzir(QT_TRANSLATE_NOOP("desossa::Etiquetas", "O Layout (")) +
               textoIdLayout(d.layout.toDouble()) +
               traduzir(QT_TRANSLATE_NOOP("desossa::Etiquetas",
                                          ") encontra-se inativo! Por favor, verifique! "));
    return {};
}

QString problemaEntrada(const EtiquetasEstacao::EntradaDesossa& d)
{
    if (d.layout.isNull())
        return traduzir(QT_TRANSLATE_NOOP(
            "desossa::Etiquetas",
            "É necessário configurar o Layout de Etiqueta no Cadastro de Linha de Produção!!!"));
    if (inativo(d.ativa))
        return traduzir(QT_TRANSLATE_NOOP("desossa::Etiquetas", "O Layout (")) +
               d.descricaoEtiqueta +
               traduzir(QT_TRANSLATE_NOOP("desossa::Etiquetas",
                                          ") encontra-se inativo! Por favor, verifique! "));
    return {};
}

// A date bind as a date (the day of a date-time).
QVariant data(const QVariant& v)
{
    // The null keeps its type: renderizar() picks the template parameter's type from the metatype,
    // so an empty date still goes as DateTime, not String.
    if (v.isNull())
        return QVariant(QMetaType(QMetaType::QDate));
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    return v.toDate();
}

// Values of other types become text here, so a numeric lot reaches the layout as a String bind.
QVariant texto(const QVariant& v)
{
    return v.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(v.toString());
}

} // namespace

EtiquetasEstacao::EtiquetasEstacao(QString nomeBase) : m_nomeBase(std::move(nomeBase)) {}

EtiquetasEstacao::~EtiquetasEstacao() = default;

const LayoutListaCampos& EtiquetasEstacao::layout(double id)
{
    // A layout that is not found raises before it is stored, so the next label looks for it again.
    // The returned reference points into m_layouts and is valid until esquecerLayouts() clears it.
    auto it = m_layouts.find(id);
    if (it == m_layouts.end()) {
        auto l = std::make_unique<LayoutListaCampos>(
            LayoutListaCampos::carregar(id, LayoutListaCampos::Variante::Estacao, m_nomeBase));
        if (!l->existe())
            throw Erro(traduzir(QT_TRANSLATE_NOOP("desossa::Etiquetas", "Layout Etiqueta (")) +
                       textoIdLayout(id) +
                       traduzir(QT_TRANSLATE_NOOP("desossa::Etiquetas",
                                                  ") não localizado. Por favor verifique.")));
        it = m_layouts.emplace(id, std::move(l)).first;
    }
    return *it->second;
}

EtiquetaZpl EtiquetasEstacao::renderizar(double id, const BindsEtiqueta& binds)
{
    const LayoutListaCampos& l = layout(id);
    if (!l.modelo())
        return l.renderizar(binds);
    // A template on the line or the destination prints as the template it
    // is: its placeholders filled from the same binds, one label per row.
    TParametrosEtiquetaList parametros;
    for (const auto& [nome, valor] : binds) {
        TParametrosEtiqueta p{nome, valor, TParametrosEtiqueta::Tipo::String};
        // The metatype is that of the bind even when its value is null. Types other than dates and
        // Double stay String.
        switch (valor.metaType().id()) {
        case QMetaType::QDate:
        case QMetaType::QDateTime:
            p.tipoDados = TParametrosEtiqueta::Tipo::DateTime;
            break;
        case QMetaType::Double:
            p.tipoDados = TParametrosEtiqueta::Tipo::Float;
            break;
        default:
            break;
        }
        parametros.Add(p);
    }
    // The encoding is chosen again for the joined text, since it is sent as one label. If one
    // row's label says ^CI27, another ^CI28 and there is an accent, preparar() turns both into
    // ^CI28; keeping each label's own choice could not work for a single send.
    QString texto;
    for (const EtiquetaZpl& e : parametros.renderizarZPL(QString(), QString(), id, m_nomeBase))
        texto += e.texto();
    return EtiquetaZpl::preparar(texto);
}

EtiquetaZpl EtiquetasEstacao::renderizarDestinoAbate(const DestinoAbate& d)
{
    // The print routine has already made this check and returned the message; here it serves
    // callers that only render, who get it as Erro.
    if (const QString problema = problemaDestino(d); !problema.isEmpty())
        throw Erro(problema);
    const BindsEtiqueta binds = {{u"LOTE"_s, texto(d.lote)},
                                 {u"DATA_PRODUCAO"_s, data(d.dataProducao)},
                                 {u"DATA_ABATE"_s, data(d.dataAbate)},
                                 {u"DIA"_s, texto(d.dia)}};
    return renderizar(d.layout.toDouble(), binds);
}

EtiquetaZpl EtiquetasEstacao::renderizarEntradaDesossa(const EntradaDesossa& d)
{
    if (const QString problema = problemaEntrada(d); !problema.isEmpty())
        throw Erro(problema);
    // The order number is bound as a Double even when null, which a template receives as a Float
    // parameter.
    const BindsEtiqueta binds = {
        {u"ID_ORDEM_PRODUCAO"_s, d.idOrdemProducao.isNull()
                                     ? QVariant(QMetaType(QMetaType::Double))
                                     : QVariant(d.idOrdemProducao.toDouble())}};
    return renderizar(d.layout.toDouble(), binds);
}

EtiquetasEstacao::Resultado EtiquetasEstacao::imprimir(const EtiquetaZpl& etiqueta,
                                                       const QString& porta)
{
    // A failed send raises Erro, so neither the hook nor the successful result below is reached.
    EnvioEtiqueta::imprimir({etiqueta}, porta, EnvioEtiqueta::Mensagens::Etapa);
    if (aoImprimir)
        aoImprimir(etiqueta, porta);
    return {true, {}};
}

EtiquetasEstacao::Resultado EtiquetasEstacao::ImprimirEtiquetaDestinoAbate(const DestinoAbate& d,
                                                                           const QString& porta)
{
    // The check comes first because renderizarDestinoAbate() would raise the same message as Erro,
    // while the station expects it in the result.
    if (const QString problema = problemaDestino(d); !problema.isEmpty())
        return {false, problema};
    return imprimir(renderizarDestinoAbate(d), porta);
}

EtiquetasEstacao::Resultado
EtiquetasEstacao::ImprimirEtiquetaEntradaDesossa(const EntradaDesossa& d, const QString& porta)
{
    if (const QString problema = problemaEntrada(d); !problema.isEmpty())
        return {false, problema};
    return imprimir(renderizarEntradaDesossa(d), porta);
}

} // namespace desossa
