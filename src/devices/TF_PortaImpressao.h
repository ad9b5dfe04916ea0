#pragma once

#include "desossa_devices_export.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QToolButton;

namespace desossa {

// "Porta Impressão": chooses the printer port of the printer-graphics
// screen and keeps it in the workstation's PORT.INI ("[PORTA] " + port).
// Shown modally; the caller reads the port back from the file (or porta()).
class DESOSSA_DEVICES_EXPORT TF_PortaImpressao : public QDialog
{
    Q_OBJECT
public:
    explicit TF_PortaImpressao(QWidget* parent = nullptr);

    QString porta() const;

    QGroupBox* GroupBox1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QToolButton* b_OK = nullptr;

public slots:
    void b_OKClick();

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void traduzirTela();
};

} // namespace desossa
