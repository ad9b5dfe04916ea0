#pragma once

#include "TF_Global_Form5.h"

namespace desossa {

// OK/cancel dialog: toolbar "&OK" (B_OK) closes with accept, "&Cancela"
// (B_Cancela) with reject (Esc too); both first run the exit handling of the
// active control. A failure to move the focus on Enter is ignored.
class DESOSSA_FORMS_EXPORT TFilter5 : public TF_Global_Form5
{
    Q_OBJECT
public:
    explicit TFilter5(QWidget* parent = nullptr);

    QAction* B_OK = nullptr;
    QAction* B_Cancela = nullptr;

public slots:
    virtual void B_OKClick();
    virtual void B_CancelaClick();

protected:
    void traduzirTela() override;

private:
    void traduzirFilter();
};

} // namespace desossa
