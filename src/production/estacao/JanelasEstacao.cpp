/*
 * The answers a station gets when no window overrides them: a pending edit passes, while the other
 * calls refuse, return a null value or do nothing.
 */
#include "JanelasEstacao.h"

namespace desossa {

JanelasEstacao::~JanelasEstacao() = default;

bool JanelasEstacao::aplicarEdicaoPendente()
{
    return true;
}

bool JanelasEstacao::estornarEtiqueta()
{
    return false;
}

bool JanelasEstacao::retornarMateriaPrima()
{
    return false;
}

QVariant JanelasEstacao::pesquisarEtiquetaAgrupada(const PesquisaEtiquetaAgrupada&)
{
    return {};
}

void JanelasEstacao::mostrarEtiquetasLidas(int, bool) {}

bool JanelasEstacao::etiquetasLidasCanceladas()
{
    return false;
}

ParadaEstacao::~ParadaEstacao() = default;

} // namespace desossa
