#pragma once

#include "desossa_session_export.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace desossa {

class Consulta;

// Replaces every occurrence of `procurado` (case-sensitive), scanning from the
// left and continuing after each replacement, so a replacement is never
// scanned again. An empty `procurado` leaves the text unchanged.
DESOSSA_SESSION_EXPORT QString SubstituirTexto(const QString& texto, const QString& procurado,
                                               const QString& substituto);

// SubstituirTexto applied to every line of a statement's text, in place.
DESOSSA_SESSION_EXPORT void SubstituirNoSQL(Consulta& consulta, const QString& marcador,
                                            const QString& substituto);

// Hexadecimal digit pairs (either case) spelling the bytes of a UTF-16
// little-endian text. An odd last digit is ignored; decoding stops at the
// first pair that is not hexadecimal and returns what was decoded before it.
DESOSSA_SESSION_EXPORT QString HexParaTexto(const QByteArray& hex);

} // namespace desossa
