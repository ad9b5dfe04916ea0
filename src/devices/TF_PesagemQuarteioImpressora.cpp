/*
 * Lets the user pick a printer port and keeps the choice in the workstation's port file. The base
 * dialog supplies the group and the list; the constructor fills the list's text from the file, and
 * done writes it back before the dialog closes.
 */
#include "TF_PesagemQuarteioImpressora.h"

#include "ArquivoIniEstacao.h"
#include "ArquivosPortaImpressora.h"

#include <QComboBox>
#include <QGroupBox>

using namespace Qt::StringLiterals;

namespace desossa {

TF_PesagemQuarteioImpressora::TF_PesagemQuarteioImpressora(QWidget* parent)
    : DialogoPortaImpressora(u"GroupBox1"_s, u"ComboBox1"_s, QString(), parent)
{
    setObjectName(u"F_PesagemQuarteioImpressora"_s);
    GroupBox1 = grupo();
    ComboBox1 = lista();
    QFont fonte(u"Arial"_s, 13);
    fonte.setBold(true);
    GroupBox1->setFont(fonte);
    traduzirTela();

    // The object name is the section read here and written in done, so it must be set first, and
    // renaming it would lose the stored port.
    ComboBox1->setCurrentText(ArquivoIniEstacao::ler(ArquivosPortaImpressora::arquivoPorta(),
                                                     objectName(), u"PORT"_s,
                                                     ComboBox1->currentText()));
}

void TF_PesagemQuarteioImpressora::traduzirTela()
{
    mostrarTextos(tr("Impressora"), tr("Porta Impressora"), tr("&Sair"));
}

void TF_PesagemQuarteioImpressora::done(int resultado)
{
    // A file that cannot be written keeps the old port for the next start;
    // the port chosen still holds for this session.
    ArquivoIniEstacao::gravar(ArquivosPortaImpressora::arquivoPorta(), objectName(), u"PORT"_s,
                              ComboBox1->currentText());
    DialogoPortaImpressora::done(resultado);
}

} // namespace desossa
