#pragma once

#include "desossa_production_export.h"
#include "LogRecusaPesagem.h"

#include <QCoreApplication>
#include <QString>

namespace desossa {

struct EstadoEstacao;

// The weight release window of the station without the window: it shows the
// refusal through DialogosEstacao, sets the station's flag `Cancelou` and
// writes the station's log (GravaLog):
//   - "Cancela&r": Cancelou, and the refusal is logged (the station text
//     `Mensagem`, the weighing of the current history row, LIBERACAO = 1);
//   - closed any other way: Cancelou, nothing logged;
//   - "&Continuar" (only where the caller shows it): the weight is released
//     only when a second person's release login is accepted by the database;
//     the release is logged under that person's name. Without it, Cancelou.
// A log that cannot be written is shown as an error; the refusal stands.
class DESOSSA_PRODUCTION_EXPORT LiberacaoPesoEstacao
{
    Q_DECLARE_TR_FUNCTIONS(desossa::LiberacaoPesoEstacao)

public:
    // True when the weight was released.
    static bool liberar(EstadoEstacao& e, const QString& texto, int tamanhoFonte, bool comLiberacao,
                        const QString& nomeBase = QStringLiteral("Data_Base"));

    // The log row as the station stands: the newest weighing of the history
    // (0 without one), the workstation's clock, the connected user, the
    // station text `Mensagem`, the order chosen on the station.
    static LogRecusaPesagem::Registro registro(const EstadoEstacao& e);
};

} // namespace desossa
