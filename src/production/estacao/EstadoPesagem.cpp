/*
 * Times the "Peso Confirmado!" mark: a confirmation during the 3000 ms restarts the count.
 */
#include "EstadoPesagem.h"

namespace desossa {

EstadoPesagem::EstadoPesagem(QObject* parent) : QObject(parent)
{
    Timer1.setInterval(3000);
    connect(&Timer1, &QTimer::timeout, this, &EstadoPesagem::Timer1Timer);
}

void EstadoPesagem::mostrarPesoConfirmado()
{
    pesoConfirmadoVisivel = true;
    Timer1.start();
    emit exibicaoAlterada();
}

void EstadoPesagem::Timer1Timer()
{
    pesoConfirmadoVisivel = false;
    // A QTimer repeats unless stopped.
    Timer1.stop();
    emit exibicaoAlterada();
}

} // namespace desossa
