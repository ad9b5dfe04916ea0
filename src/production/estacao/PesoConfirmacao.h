#pragma once

#include "desossa_production_export.h"

#include <optional>
#include <QString>

namespace desossa {

// The weight a press of "F5 - &Confirma" confirms, as a value: the weight
// field "Peso" exactly as the screen showed it at the press, and the stable
// net weight the scale gave. The confirmation records the typed weight in the
// entry forms "Manual" and "Leitor" and with "Pesagem Manual" ticked, the
// scale's in the others; nothing is read back from the station afterwards.
struct DESOSSA_PRODUCTION_EXPORT PesoConfirmacao
{
    // Pressed by the scale itself (automatic weighing, a Prix scale's
    // answer) rather than by the operator.
    bool pelaBalanca = false;
    QString digitado;      // the weight field "Peso" as shown
    double balanca = 0;    // the stable net weight from the scale (kg)

    // A typed weight: "1.500,25" or "1500,25" (the module's format) or
    // "1500.250" (the scale's displays); empty when it is not a number.
    static std::optional<double> lerDigitado(const QString& texto);
};

} // namespace desossa
