/*
 * Asks for the print port in a modal dialog and stores it through ArquivosPortaImpressora. Each
 * showing reloads the stored port into the editable list, b_OKClick checks and saves the text, and
 * porta returns whatever the list shows at that moment, confirmed or not.
 */
#include "TF_PortaImpressao.h"

#include "ArquivosPortaImpressora.h"
#include "Erro.h"

#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace desossa {

TF_PortaImpressao::TF_PortaImpressao(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"F_PortaImpressao"_s);
    setModal(true);

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(u"GroupBox1"_s);
    ComboBox1 = new QComboBox(GroupBox1);
    ComboBox1->setObjectName(u"ComboBox1"_s);
    ComboBox1->setEditable(true);
    ComboBox1->addItems({u"PRN"_s, u"TSPRN"_s, u"GENERIC"_s, u"LPT1"_s, u"LPT2"_s, u"LPT3"_s,
                         u"LPT4"_s, u"COM1"_s, u"COM2"_s, u"COM3"_s, u"COM4"_s});
    // Adding items to an empty combo box selects the first one; clearing that leaves the text
    // empty, so b_OKClick can tell that nothing was chosen.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setMinimumWidth(220);
    auto* grupo = new QHBoxLayout(GroupBox1);
    grupo->addWidget(ComboBox1);

    b_OK = new QToolButton(this);
    b_OK->setObjectName(u"b_OK"_s);
    b_OK->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(b_OK, &QToolButton::clicked, this, &TF_PortaImpressao::b_OKClick);

    auto* barra = new QHBoxLayout;
    barra->addWidget(b_OK);
    barra->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(barra);
    layout->addWidget(GroupBox1);
    traduzirTela();
}

void TF_PortaImpressao::traduzirTela()
{
    setWindowTitle(tr("Porta Impressão"));
    GroupBox1->setTitle(tr("Porta"));
    b_OK->setText(tr("&OK"));
    b_OK->setToolTip(tr("Confirma a Porta de Impressão"));
}

void TF_PortaImpressao::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        traduzirTela();
    QDialog::changeEvent(e);
}

QString TF_PortaImpressao::porta() const
{
    return ComboBox1->currentText();
}

void TF_PortaImpressao::showEvent(QShowEvent* e)
{
    // Runs on each showing, so text left from a cancelled session is replaced by the stored port;
    // without a file the current text stays.
    if (QFile::exists(ArquivosPortaImpressora::arquivoPorta()))
        ComboBox1->setCurrentText(ArquivosPortaImpressora::lerPortaImpressao());
    QDialog::showEvent(e);
}

void TF_PortaImpressao::b_OKClick()
{
    if (ComboBox1->currentText().isEmpty()) {
        QMessageBox::critical(this, windowTitle(), tr("A porta de impressão não foi selecionada!"),
                              QMessageBox::Ok);
        return;
    }
    QString erro;
    // A failed write throws before accept is reached, so the dialog is not closed as confirmed
    // with a port that was not stored.
    if (!ArquivosPortaImpressora::gravarPortaImpressao(ComboBox1->currentText(), &erro))
        throw Erro(ArquivosPortaImpressora::arquivoPorta() + u": "_s + erro);
    accept();
}

} // namespace desossa
