/*
 * Builds the station's parts one upon the other and takes them down in reverse. The confirmation
 * needs the station and the label reading needs both, so once all three exist the `ligar` calls
 * hand the later parts back to the earlier ones.
 */
#include "MontagemEstacao.h"

#include "AvisoDispositivo.h"
#include "ConfirmacaoPesagem.h"
#include "DialogosEstacao.h"
#include "EstacaoPesagem.h"
#include "LeituraEtiqueta.h"

namespace desossa {

MontagemEstacao::MontagemEstacao(const ContextoPainel& painel, DialogosEstacao& dialogos,
                                 JanelasEstacao* janelas, ParadaEstacao* parada,
                                 const QString& nomeBase)
{
    DialogosEstacao* d = &dialogos;
    // Made before the station, so that warnings raised while it is being built already reach the
    // dialogs; `dialogos` must outlive this object.
    m_avisos = std::make_unique<ReceptorAvisosEscopo>(
        [d](const QString&, const QString& texto) { d->aviso(texto); });
    m_estacao = std::make_unique<EstacaoPesagem>(painel, dialogos,
                                                 janelas ? *janelas : m_semJanelas, parada);
    m_confirmacao = std::make_unique<ConfirmacaoPesagem>(*m_estacao, nomeBase);
    m_leitura = std::make_unique<LeituraEtiqueta>(*m_estacao, *m_confirmacao, nomeBase);
    m_estacao->ligar(*m_confirmacao, *m_leitura);
    m_confirmacao->ligar(*m_leitura);
}

MontagemEstacao::~MontagemEstacao()
{
    // The devices are closed before the parts that read from them go.
    m_estacao->fechar();
    m_leitura.reset();
    m_confirmacao.reset();
    m_estacao.reset();
    m_avisos.reset();
}

void MontagemEstacao::abrir()
{
    m_estacao->abrir();
}

} // namespace desossa
