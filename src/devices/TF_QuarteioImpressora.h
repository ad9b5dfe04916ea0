#pragma once

#include "DialogoPortaImpressora.h"
#include "desossa_devices_export.h"

class QComboBox;
class QFrame;
class QGroupBox;

namespace desossa {

// "Impressora" of the return weighing: cmbPortaImpressora's text is the
// port of its labels. The return screen keeps it in PORTIMPRESSORA.INI
// (ArquivosPortaImpressora::lerPortaImpressora / gravarPortaImpressora with
// section F_PesagemDesossaRetorno); the dialog itself keeps no file.
class DESOSSA_DEVICES_EXPORT TF_QuarteioImpressora : public DialogoPortaImpressora
{
    Q_OBJECT
public:
    explicit TF_QuarteioImpressora(QWidget* parent = nullptr);

    QFrame* pnlPortaImpressora = nullptr;
    QGroupBox* gbPortaImpressora = nullptr;
    QComboBox* cmbPortaImpressora = nullptr;

protected:
    void traduzirTela() override;
};

} // namespace desossa
