/*
 * Gives a screen its closing actions, both wired to reject(). The constructor and traduzirTela()
 * share traduzirSingle(), because a virtual call during construction does not reach derived
 * classes.
 */
#include "TF_Single_Form5.h"

#include <QAction>

using namespace Qt::StringLiterals;

namespace desossa {

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent)
{
    B_Sair = adicionarBotao(u"B_Sair"_s);
    connect(B_Sair, &QAction::triggered, this, &QDialog::reject);
    traduzirSingle();
}

QAction* TF_Single_Form5::adicionarVoltar()
{
    // Repeated calls return the same action, so it is connected once.
    if (!B_Voltar) {
        B_Voltar = adicionarBotao(u"B_Voltar"_s);
        connect(B_Voltar, &QAction::triggered, this, &QDialog::reject);
        traduzirSingle();
    }
    return B_Voltar;
}

void TF_Single_Form5::traduzirTela()
{
    TF_Global_Form5::traduzirTela();
    traduzirSingle();
}

void TF_Single_Form5::traduzirSingle()
{
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Sair"));
    if (B_Voltar)
        B_Voltar->setText(tr("&Voltar"));
}

} // namespace desossa
