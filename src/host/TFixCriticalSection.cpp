#include "TFixCriticalSection.h"

namespace desossa {

TFixCriticalSection* TFixCriticalSection::travaEtiquetas()
{
    // Deliberately never deleted: it lives until the process ends.
    static TFixCriticalSection* const trava = new TFixCriticalSection;
    return trava;
}

} // namespace desossa
