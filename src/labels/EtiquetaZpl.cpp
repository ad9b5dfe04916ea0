#include "EtiquetaZpl.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

// ^CI with its parameters (numbers separated by commas).
const QRegularExpression& comandoCi()
{
    static const QRegularExpression re(u"\\^CI(\\d*)(?:,\\d*)*"_s,
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

bool soAscii(const QString& texto)
{
    for (const QChar c : texto)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// Characters the 8-bit code page (ISO-8859-1, read by the printer as code
// page 1252) carries as themselves: nothing above U+00FF, and not the C1
// controls, which code page 1252 reads as other characters.
bool cabeEmOitoBits(const QString& texto)
{
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        if (u > 0xFF || (u >= 0x80 && u <= 0x9F))
            return false;
    }
    return true;
}

} // namespace

EtiquetaZpl EtiquetaZpl::preparar(const QString& texto)
{
    EtiquetaZpl e;
    e.m_texto = texto;

    QList<int> paginas;
    for (auto it = comandoCi().globalMatch(texto); it.hasNext();) {
        const auto m = it.next();
        paginas << (m.captured(1).isEmpty() ? 0 : m.captured(1).toInt());
    }
    const bool todas28 = !paginas.isEmpty() && paginas.count(28) == paginas.size();
    const bool todas27 = !paginas.isEmpty() && paginas.count(27) == paginas.size();

    if (soAscii(texto)) {
        e.m_codificacao = todas28 ? Codificacao::Utf8 : Codificacao::PaginaCodigo8Bits;
        return e;
    }
    if (todas28) {
        e.m_codificacao = Codificacao::Utf8;
        return e;
    }
    if (todas27 && cabeEmOitoBits(texto)) {
        e.m_codificacao = Codificacao::PaginaCodigo8Bits;
        return e;
    }
    // The label's text would print in another character set than its bytes:
    // it goes out as UTF-8 and says so.
    QString ajustado = texto;
    if (!paginas.isEmpty()) {
        ajustado.replace(comandoCi(), u"^CI28"_s);
    } else {
        static const QRegularExpression inicio(u"\\^XA"_s,
                                               QRegularExpression::CaseInsensitiveOption);
        if (ajustado.contains(inicio))
            ajustado.replace(inicio, u"^XA^CI28"_s);
        else
            ajustado.prepend(u"^CI28"_s);
    }
    e.m_texto = ajustado;
    e.m_codificacao = Codificacao::Utf8;
    return e;
}

} // namespace desossa
