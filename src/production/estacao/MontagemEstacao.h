#pragma once

#include "ContextoPainel.h"
#include "desossa_production_export.h"
#include "JanelasEstacao.h"

#include <memory>
#include <QString>

namespace desossa {

class ConfirmacaoPesagem;
class ReceptorAvisosEscopo;
class DialogosEstacao;
class EstacaoPesagem;
class LeituraEtiqueta;

// The weighing station of one order, assembled: the station (EstacaoPesagem),
// its confirmation (ConfirmacaoPesagem, "F5 - &Confirma") and its label
// reading (LeituraEtiqueta, every code read), connected to each other in the
// one right order. The screen, the tests and the room tool all build the
// station through it, so they run the same thing.
//
// The station speaks through `dialogos` (questions and messages), also for
// the warnings of its devices' routines while it exists (a port missing, a
// scale not found), and opens windows through `janelas` (none: the headless
// defaults of JanelasEstacao); `parada` is the panel's production stop
// control (none: no stops).
class DESOSSA_PRODUCTION_EXPORT MontagemEstacao
{
public:
    MontagemEstacao(const ContextoPainel& painel, DialogosEstacao& dialogos,
                    JanelasEstacao* janelas = nullptr, ParadaEstacao* parada = nullptr,
                    const QString& nomeBase = QStringLiteral("Data_Base"));
    ~MontagemEstacao();
    MontagemEstacao(const MontagemEstacao&) = delete;
    MontagemEstacao& operator=(const MontagemEstacao&) = delete;

    EstacaoPesagem& estacao() { return *m_estacao; }
    ConfirmacaoPesagem& confirmacao() { return *m_confirmacao; }
    LeituraEtiqueta& leituraEtiqueta() { return *m_leitura; }

    // FormCreate and FormShow of the station: reads everything, devices up.
    void abrir();

private:
    JanelasEstacao m_semJanelas;
    std::unique_ptr<ReceptorAvisosEscopo> m_avisos;
    std::unique_ptr<EstacaoPesagem> m_estacao;
    std::unique_ptr<ConfirmacaoPesagem> m_confirmacao;
    std::unique_ptr<LeituraEtiqueta> m_leitura;
};

} // namespace desossa
