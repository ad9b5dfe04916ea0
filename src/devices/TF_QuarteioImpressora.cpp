#include "TF_QuarteioImpressora.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace desossa {

TF_QuarteioImpressora::TF_QuarteioImpressora(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"F_QuarteioImpressora"_s);
    setModal(true);

    pnlPortaImpressora = new QFrame(this);
    pnlPortaImpressora->setObjectName(u"pnlPortaImpressora"_s);
    gbPortaImpressora = new QGroupBox(pnlPortaImpressora);
    gbPortaImpressora->setObjectName(u"gbPortaImpressora"_s);
    cmbPortaImpressora = new QComboBox(gbPortaImpressora);
    cmbPortaImpressora->setObjectName(u"cmbPortaImpressora"_s);
    cmbPortaImpressora->setEditable(true);
    cmbPortaImpressora->addItems(
        {u"PRN"_s, u"TSPRN"_s, u"LPT1"_s, u"LPT2"_s, u"LPT3"_s, u"COM1"_s, u"COM2"_s, u"COM3"_s});
    cmbPortaImpressora->setCurrentIndex(0);
    cmbPortaImpressora->setMinimumWidth(220);
    auto* grupo = new QHBoxLayout(gbPortaImpressora);
    grupo->addWidget(cmbPortaImpressora);
    auto* painel = new QVBoxLayout(pnlPortaImpressora);
    painel->addWidget(gbPortaImpressora);

    b_Sair = new QToolButton(this);
    b_Sair->setObjectName(u"b_Sair"_s);
    b_Sair->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(b_Sair, &QToolButton::clicked, this, &QDialog::accept);

    auto* barra = new QHBoxLayout;
    barra->addWidget(b_Sair);
    barra->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(barra);
    layout->addWidget(pnlPortaImpressora);
    traduzirTela();
}

void TF_QuarteioImpressora::traduzirTela()
{
    setWindowTitle(tr("Impressora"));
    gbPortaImpressora->setTitle(tr("Porta Impressora"));
    b_Sair->setText(tr("&Sair"));
}

void TF_QuarteioImpressora::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        traduzirTela();
    QDialog::changeEvent(e);
}

QString TF_QuarteioImpressora::porta() const
{
    return cmbPortaImpressora->currentText();
}

void TF_QuarteioImpressora::definirPorta(const QString& porta)
{
    cmbPortaImpressora->setCurrentText(porta);
}

} // namespace desossa
