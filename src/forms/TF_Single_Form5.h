#pragma once

#include "TF_Global_Form5.h"

namespace desossa {

// Single screen: toolbar "&Sair" (B_Sair, also in the pop-up menu), which
// closes it like Esc. Some derived screens add "&Voltar" (adicionarVoltar()).
class DESOSSA_FORMS_EXPORT TF_Single_Form5 : public TF_Global_Form5
{
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);

    QAction* B_Sair = nullptr;
    QAction* B_Voltar = nullptr; // null unless the screen adds it

protected:
    QAction* adicionarVoltar(); // "&Voltar": closes as "&Sair" does
    void traduzirTela() override;

private:
    void traduzirSingle();
};

} // namespace desossa
