/*
 * Closes the dialog with accept() or reject() from two toolbar actions, whose texts are set at
 * construction and again by traduzirTela().
 */
#include "TFilter5.h"

#include <QAction>

using namespace Qt::StringLiterals;

namespace desossa {

TFilter5::TFilter5(QWidget* parent) : TF_Global_Form5(parent)
{
    B_OK = adicionarBotao(u"B_OK"_s);
    B_Cancela = adicionarBotao(u"B_Cancela"_s);
    connect(B_OK, &QAction::triggered, this, &TFilter5::B_OKClick);
    connect(B_Cancela, &QAction::triggered, this, &TFilter5::B_CancelaClick);
    traduzirFilter();
}

void TFilter5::B_OKClick()
{
    // Runs while the dialog is still open, so the active control's exit handling comes before the
    // result is set.
    sairDoControleAtivo();
    accept();
}

void TFilter5::B_CancelaClick()
{
    sairDoControleAtivo();
    reject();
}

void TFilter5::traduzirTela()
{
    TF_Global_Form5::traduzirTela();
    traduzirFilter();
}

void TFilter5::traduzirFilter()
{
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
}

} // namespace desossa
