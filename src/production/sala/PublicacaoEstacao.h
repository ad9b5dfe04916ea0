#pragma once

#include "desossa_production_export.h"

#include <QString>

class QObject;

namespace desossa {

class EstacaoPesagem;
class EstadoDispositivos;
class PublicacaoTerminal;

// The weighing station's share of the room live: a PublicacaoTerminal owned
// by `dono`, fed with the station's terminal, order, entry form, open or
// closed weighing, the status strip's states and the time of the last
// weighing recorded (the success sound, played once a weighing is
// committed). It publishes on every change and every 5 seconds, on the
// station's session `nomeBase`.
DESOSSA_PRODUCTION_EXPORT PublicacaoTerminal* publicarEstacao(EstacaoPesagem& estacao,
                                                              EstadoDispositivos& dispositivos,
                                                              const QString& nomeBase,
                                                              QObject* dono);

} // namespace desossa
