#pragma once

#include "desossa_devices_export.h"

#include <QString>
#include <QStringList>

namespace desossa {

// The application's current printer: the CUPS queue that the text printer
// and the raw jobs of the current printer use. Until a routine selects one it
// is the user's default queue (lpoptions -d, or the LPDEST/PRINTER
// environment). Selecting changes it for the whole process (all threads).
class DESOSSA_DEVICES_EXPORT ImpressoraAtual
{
public:
    // Name of the current queue; empty when none is selected and there is no
    // default queue.
    static QString nome();
    static void selecionar(const QString& nomeFila);
    // Makes the first installed queue (in the print system's order) whose
    // name contains `parteNome`, ignoring letter case, the current printer.
    // Keeps the current one when none matches; returns whether one matched.
    static bool selecionarPorParteNome(const QString& parteNome);
    // Back to the default queue (tests).
    static void limparSelecao();

    // The installed queues (without instances) and the default one.
    static QStringList filas();
    static QString filaPadrao();
};

} // namespace desossa
