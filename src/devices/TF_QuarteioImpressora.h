#pragma once

#include "desossa_devices_export.h"

#include <QDialog>

class QComboBox;
class QFrame;
class QGroupBox;
class QToolButton;

namespace desossa {

// "Impressora" of the return weighing: cmbPortaImpressora's text is the
// port of its labels. The return screen keeps it in PORTIMPRESSORA.INI
// (ArquivosPortaImpressora::lerPortaImpressora / gravarPortaImpressora with
// section F_PesagemDesossaRetorno); the dialog itself keeps no file.
class DESOSSA_DEVICES_EXPORT TF_QuarteioImpressora : public QDialog
{
    Q_OBJECT
public:
    explicit TF_QuarteioImpressora(QWidget* parent = nullptr);

    QString porta() const;
    void definirPorta(const QString& porta);

    QFrame* pnlPortaImpressora = nullptr;
    QGroupBox* gbPortaImpressora = nullptr;
    QComboBox* cmbPortaImpressora = nullptr;
    QToolButton* b_Sair = nullptr;

protected:
    void changeEvent(QEvent* e) override;

private:
    void traduzirTela();
};

} // namespace desossa
