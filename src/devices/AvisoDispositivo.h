#pragma once

#include "desossa_devices_export.h"

#include <QString>
#include <functional>
#include <utility>

namespace desossa {

// Warnings of the device routines (port missing, scale not found, unknown
// device). By default a modal warning box on the active window; a receiver
// installed with definirReceptorAvisos takes them instead (tests collect them,
// a caller without a screen logs them).
using ReceptorAvisos = std::function<void(const QString& titulo, const QString& texto)>;

// ".:: Advertência ::." in the interface language.
DESOSSA_DEVICES_EXPORT QString tituloAdvertencia();
DESOSSA_DEVICES_EXPORT void mostrarAviso(const QString& texto, const QString& titulo = tituloAdvertencia());
// Installs a receiver (empty: back to the warning box); returns the previous one.
DESOSSA_DEVICES_EXPORT ReceptorAvisos definirReceptorAvisos(ReceptorAvisos receptor);

// A receiver installed for as long as this object lives; the previous one is
// back afterwards (also when an exception passes).
class ReceptorAvisosEscopo
{
public:
    explicit ReceptorAvisosEscopo(ReceptorAvisos receptor)
        : m_anterior(definirReceptorAvisos(std::move(receptor)))
    {}
    ~ReceptorAvisosEscopo() { definirReceptorAvisos(std::move(m_anterior)); }
    ReceptorAvisosEscopo(const ReceptorAvisosEscopo&) = delete;
    ReceptorAvisosEscopo& operator=(const ReceptorAvisosEscopo&) = delete;

private:
    ReceptorAvisos m_anterior;
};

} // namespace desossa
