#include "FormatosProcesso.h"

namespace desossa {

QLocale localeModulo()
{
    // Brazilian Portuguese: short date dd/MM/yyyy, "1.500,250".
    QLocale l(QLocale::Portuguese, QLocale::Brazil);
    l.setNumberOptions(QLocale::DefaultNumberOptions);
    return l;
}

void aplicarFormatosProcesso()
{
    QLocale::setDefault(localeModulo());
}

} // namespace desossa
