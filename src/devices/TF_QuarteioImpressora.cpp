/*
 * Builds the printer port dialog from the panel, group box and list of the shared
 * DialogoPortaImpressora base, publishing them through this class's own fields.
 */
#include "TF_QuarteioImpressora.h"

using namespace Qt::StringLiterals;

namespace desossa {

TF_QuarteioImpressora::TF_QuarteioImpressora(QWidget* parent)
    : DialogoPortaImpressora(u"gbPortaImpressora"_s, u"cmbPortaImpressora"_s,
                             u"pnlPortaImpressora"_s, parent)
{
    setObjectName(u"F_QuarteioImpressora"_s);
    pnlPortaImpressora = painel();
    gbPortaImpressora = grupo();
    cmbPortaImpressora = lista();
    // A virtual call made during the base's construction would not reach this override.
    traduzirTela();
}

void TF_QuarteioImpressora::traduzirTela()
{
    mostrarTextos(tr("Impressora"), tr("Porta Impressora"), tr("&Sair"));
}

} // namespace desossa
