#pragma once

#include "desossa_devices_export.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QToolButton;

namespace desossa {

// "Impressora" of the weighing station: the port every label of the station
// (and of the return weighing) goes to is ComboBox1's text. Created with the
// station and released with it; shown modally from its "&Impressora" button.
// Remembers the port in key PORT of section F_PesagemQuarteioImpressora of
// the workstation's PORT.INI: read when created, written when closed.
class DESOSSA_DEVICES_EXPORT TF_PesagemQuarteioImpressora : public QDialog
{
    Q_OBJECT
public:
    explicit TF_PesagemQuarteioImpressora(QWidget* parent = nullptr);

    QString porta() const;
    void definirPorta(const QString& porta);

    QGroupBox* GroupBox1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QToolButton* b_Sair = nullptr;

    void done(int resultado) override;

protected:
    void changeEvent(QEvent* e) override;

private:
    void traduzirTela();
};

} // namespace desossa
