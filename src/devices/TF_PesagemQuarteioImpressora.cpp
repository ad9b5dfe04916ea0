#include "TF_PesagemQuarteioImpressora.h"

#include "ArquivoIniEstacao.h"
#include "ArquivosPortaImpressora.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace desossa {

TF_PesagemQuarteioImpressora::TF_PesagemQuarteioImpressora(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"F_PesagemQuarteioImpressora"_s);
    setModal(true);

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(u"GroupBox1"_s);
    QFont fonte(u"Arial"_s, 13);
    fonte.setBold(true);
    GroupBox1->setFont(fonte);
    ComboBox1 = new QComboBox(GroupBox1);
    ComboBox1->setObjectName(u"ComboBox1"_s);
    ComboBox1->setEditable(true);
    ComboBox1->addItems(
        {u"PRN"_s, u"TSPRN"_s, u"LPT1"_s, u"LPT2"_s, u"LPT3"_s, u"COM1"_s, u"COM2"_s, u"COM3"_s});
    ComboBox1->setMinimumWidth(220);
    auto* grupo = new QHBoxLayout(GroupBox1);
    grupo->addWidget(ComboBox1);

    b_Sair = new QToolButton(this);
    b_Sair->setObjectName(u"b_Sair"_s);
    b_Sair->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(b_Sair, &QToolButton::clicked, this, &QDialog::accept);

    auto* barra = new QHBoxLayout;
    barra->addWidget(b_Sair);
    barra->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(barra);
    layout->addWidget(GroupBox1);
    traduzirTela();

    ComboBox1->setCurrentIndex(0);
    ComboBox1->setCurrentText(ArquivoIniEstacao::ler(ArquivosPortaImpressora::arquivoPorta(),
                                                     objectName(), u"PORT"_s,
                                                     ComboBox1->currentText()));
}

void TF_PesagemQuarteioImpressora::traduzirTela()
{
    setWindowTitle(tr("Impressora"));
    GroupBox1->setTitle(tr("Porta Impressora"));
    b_Sair->setText(tr("&Sair"));
}

void TF_PesagemQuarteioImpressora::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        traduzirTela();
    QDialog::changeEvent(e);
}

QString TF_PesagemQuarteioImpressora::porta() const
{
    return ComboBox1->currentText();
}

void TF_PesagemQuarteioImpressora::definirPorta(const QString& porta)
{
    ComboBox1->setCurrentText(porta);
}

void TF_PesagemQuarteioImpressora::done(int resultado)
{
    // A file that cannot be written keeps the old port for the next start;
    // the port chosen still holds for this session.
    ArquivoIniEstacao::gravar(ArquivosPortaImpressora::arquivoPorta(), objectName(), u"PORT"_s,
                              ComboBox1->currentText());
    QDialog::done(resultado);
}

} // namespace desossa
