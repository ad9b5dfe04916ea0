/*
 * Writes a layout id with up to 15 significant digits.
 */
#include "TextoEtiqueta.h"

namespace desossa {

QString textoIdLayout(double id)
{
    return QString::number(id, 'g', 15);
}

} // namespace desossa
