#pragma once

#include "desossa_production_export.h"
#include "EstadoEstacao.h"

namespace desossa {

class BalancaEstacao;

// Opening and closing the weighing ("F1-&Abrir" / "F1-E&ncerrar"), closing it
// from the other buttons, the guard against an order that is closed or not
// started, and the reset after each weighing (LimpaDados).
class DESOSSA_PRODUCTION_EXPORT CicloPesagemEstacao
{
public:
    CicloPesagemEstacao(EstadoEstacao& estado, BalancaEstacao& balanca);

    // SpeedButton10Click. False when it did nothing (F1 disabled) or the
    // guard refused; then a refusal has disabled the whole station.
    bool SpeedButton10Click();
    // What F2, F3, F4 and F6 do first: the scale switch off and "F1-&Abrir"
    // back in green, without going through SpeedButton10Click (Pesando stays).
    void fecharPelosBotoes();
    // Closes the weighing as the undo does before asking.
    void fecharParaEstorno();
    // The order may still be weighed: re-read from the database, because
    // another terminal may have closed it. Shows the refusal and disables
    // the station when not.
    bool ordemPermitePesagem();
    void LimpaDados(bool historicoLido = false); // see EstacaoPesagem::LimpaDados

private:
    void desabilitarEstacao();

    EstadoEstacao& m_estado;
    BalancaEstacao& m_balanca;
};

} // namespace desossa
