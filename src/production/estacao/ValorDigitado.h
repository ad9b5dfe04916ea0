#pragma once

#include "desossa_production_export.h"

#include <optional>
#include <QString>

namespace desossa {

// Reading what the operator typed or pasted into the product, lot and tare
// fields. Nothing here touches the database: a text that fails these checks
// never reaches a statement, and one that passes is still bound, never
// spliced.

// A decimal number as typed: optional sign, digits, at most one decimal
// separator ('.' or ','), blanks around it ignored; no thousands separators,
// no exponent. At most `inteiros` digits before the separator. Empty text is
// no number.
DESOSSA_PRODUCTION_EXPORT std::optional<double> numeroDigitado(const QString& texto,
                                                               int inteiros = 9);

// A code made of digits only (product codes, lot numbers), blanks around it
// ignored, leading zeros dropped ("01001" is "1001", "000" is "0"); empty
// when the text is not such a code or has more than `maximoDigitos` digits.
DESOSSA_PRODUCTION_EXPORT QString codigoDigitado(const QString& texto, int maximoDigitos);

// The typed text as it may appear inside a message: control characters and
// line breaks as blanks, runs of blanks folded, at most `maximo` characters
// (cut with "...").
DESOSSA_PRODUCTION_EXPORT QString textoParaMensagem(const QString& texto, int maximo = 30);

} // namespace desossa
