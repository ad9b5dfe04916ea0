/*
 * Turns typed text into a number, a digit code or a fragment fit for a message. The functions
 * share no state and report a refusal through their result: no value for numbers, an empty string
 * for codes.
 */
#include "ValorDigitado.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace desossa {

std::optional<double> numeroDigitado(const QString& texto, int inteiros)
{
    const QString t = texto.trimmed();
    qsizetype i = 0;
    bool negativo = false;
    if (i < t.size() && (t.at(i) == u'-' || t.at(i) == u'+')) {
        negativo = t.at(i) == u'-';
        ++i;
    }
    QString normal;
    int antes = 0, depois = 0;
    bool separador = false;
    for (; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c >= u'0' && c <= u'9') {
            normal.append(c);
            (separador ? depois : antes)++;
        } else if ((c == u'.' || c == u',') && !separador) {
            separador = true;
            normal.append(u'.');
        } else {
            return std::nullopt;
        }
    }
    // Leading zeros count towards the limit, so "0000000001" is refused at 9 digits. "5," and ",5"
    // pass this test, a lone sign or separator does not.
    if (antes + depois == 0 || antes > inteiros || depois > 9)
        return std::nullopt;
    bool ok = false;
    const double v = normal.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return negativo ? -v : v;
}

QString codigoDigitado(const QString& texto, int maximoDigitos)
{
    const QString t = texto.trimmed();
    // The length is checked before zeros are dropped: "0012" is refused with a maximum of 3.
    if (t.isEmpty() || t.size() > maximoDigitos)
        return {};
    for (const QChar c : t)
        if (c < u'0' || c > u'9')
            return {};
    qsizetype zeros = 0;
    while (zeros < t.size() - 1 && t.at(zeros) == u'0')
        ++zeros;
    return t.mid(zeros);
}

QString textoParaMensagem(const QString& texto, int maximo)
{
    QString t;
    t.reserve(texto.size());
    for (const QChar c : texto)
        t.append(c.isPrint() ? c : QChar(u' '));
    t = t.simplified();
    // Measured after blanks are folded; the dots come on top of maximo.
    if (t.size() > maximo)
        t = t.left(maximo) + u"..."_s;
    return t;
}

} // namespace desossa
