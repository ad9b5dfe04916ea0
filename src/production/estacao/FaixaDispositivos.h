#pragma once

#include "desossa_production_export.h"
#include "EstadoDispositivos.h"

#include <QFrame>

class QLabel;

namespace desossa {

// The station's status strip: scale, label printer and database, each with
// its state (EstadoDispositivos), green when connected, amber while
// reconnecting, red when away.
class DESOSSA_PRODUCTION_EXPORT FaixaDispositivos : public QFrame
{
    Q_OBJECT

public:
    FaixaDispositivos(EstadoDispositivos& estado, QWidget* pai = nullptr);

    QLabel* lblBalanca = nullptr;
    QLabel* lblImpressora = nullptr;
    QLabel* lblBanco = nullptr;

private:
    void mostrar();
    EstadoDispositivos& m_estado;
};

} // namespace desossa
