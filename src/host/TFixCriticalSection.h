#pragma once

#include "desossa_host_export.h"

#include <QRecursiveMutex>

namespace desossa {

// Process-wide lock of the label worker: held while a label goes out through
// a port, so two workers never interleave their bytes. Created at module
// start-up and never freed (a worker may still hold it while the module is
// being released).
class DESOSSA_HOST_EXPORT TFixCriticalSection
{
public:
    void Enter() { m_mutex.lock(); }
    void Leave() { m_mutex.unlock(); }
    bool TryEnter() { return m_mutex.tryLock(); }

    // The one lock of the process; created on first use.
    static TFixCriticalSection* travaEtiquetas();

private:
    QRecursiveMutex m_mutex;
};

} // namespace desossa
