#pragma once

#include "desossa_labels_export.h"

#include <QList>
#include <QString>

namespace desossa {

// A piece of a label's text: the layout's own text (commands, constants) or
// a value of the label's data (a column of the data statement, a parameter).
struct DESOSSA_LABELS_EXPORT TrechoZpl
{
    QString texto;
    bool dado = false;
};

// Joins a label's pieces so that no value of its data can be read by the
// printer as a command: a '^' or '~' in a product name or a typed text would
// otherwise start a ZPL command (end the field, cancel the jobs, ...).
//
// Inside field data (after ^FD or ^FV, up to the next command) the standard
// ZPL escape is used: the field gets ^FH (put right before its ^FD when the
// layout has none) and the value's '^', '~' and the hexadecimal indicator
// ('_', or the one the layout's ^FH names) are written as the indicator and
// two hexadecimal digits (_5E, _7E, _5F). When ^FH is added, the indicator
// in the layout's own text of that field is escaped too, so it still prints
// as itself. A value outside field data (inside a command's parameters)
// cannot be escaped: its '^' and '~' are left out.
//
// A field whose values hold none of those characters is left byte for byte
// as it was, so labels without them do not change.
class DESOSSA_LABELS_EXPORT EscapeZpl
{
public:
    static QString montar(const QList<TrechoZpl>& trechos);
};

} // namespace desossa
