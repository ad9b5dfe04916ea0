#include "PesoConfirmacao.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace desossa {

std::optional<double> PesoConfirmacao::lerDigitado(const QString& texto)
{
    QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // With a decimal comma the points are thousands separators; without one
    // a single point is the decimal point of the scale's displays.
    if (t.contains(u',')) {
        if (t.count(u',') > 1)
            return std::nullopt;
        const qsizetype virgula = t.indexOf(u',');
        const QString inteira = t.left(virgula);
        // Thousands groups of three digits only ("1.500", never "15.00").
        const QStringList grupos = inteira.split(u'.');
        for (qsizetype i = 1; i < grupos.size(); ++i)
            if (grupos.at(i).size() != 3)
                return std::nullopt;
        t = inteira;
        t.remove(u'.');
        t += u'.' + texto.trimmed().mid(virgula + 1);
    } else if (t.count(u'.') > 1) {
        return std::nullopt;
    }
    for (QChar c : t)
        if (!(c.isDigit() || c == u'.' || c == u'-'))
            return std::nullopt;
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok)
        return std::nullopt;
    return v;
}

} // namespace desossa
