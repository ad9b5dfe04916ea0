#pragma once

#include "DialogoPortaImpressora.h"
#include "desossa_devices_export.h"

class QComboBox;
class QGroupBox;

namespace desossa {

// "Impressora" of the weighing station: the port every label of the station
// (and of the return weighing) goes to is ComboBox1's text. Created with the
// station and released with it; shown modally from its "&Impressora" button.
// Remembers the port in key PORT of section F_PesagemQuarteioImpressora of
// the workstation's PORT.INI: read when created, written when closed.
class DESOSSA_DEVICES_EXPORT TF_PesagemQuarteioImpressora : public DialogoPortaImpressora
{
    Q_OBJECT
public:
    explicit TF_PesagemQuarteioImpressora(QWidget* parent = nullptr);

    QGroupBox* GroupBox1 = nullptr;
    QComboBox* ComboBox1 = nullptr;

    void done(int resultado) override;

protected:
    void traduzirTela() override;
};

} // namespace desossa
