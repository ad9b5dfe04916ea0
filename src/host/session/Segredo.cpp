#include "Segredo.h"

#include <string.h>

namespace desossa {

void apagarSegredo(QString& segredo)
{
    if (!segredo.isEmpty()) {
        // data() detaches a shared buffer; explicit_bzero is never optimised away.
        explicit_bzero(segredo.data(), size_t(segredo.size()) * sizeof(QChar));
    }
    segredo.clear();
}

void apagarSegredo(QByteArray& segredo)
{
    if (!segredo.isEmpty())
        explicit_bzero(segredo.data(), size_t(segredo.size()));
    segredo.clear();
}

} // namespace desossa
