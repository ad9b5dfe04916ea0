/*
 * Builds the export dialog and, on "&Salvar", hands either the report or the query to its export
 * function. The caller sets Q_Registro, ppRelatorio and the column data beforehand; the index of
 * cmbFormato decides which of them is used, and a missing source writes nothing. The path in
 * edtCaminho comes from the keyboard or the browse button. Both exports receive the dialogos()
 * object, and arquivoGravado() afterwards tells whether a file was written.
 */
#include "TF_RelatorioExportar.h"

#include "DialogosExportacao.h"
#include "ExportacaoArquivo.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QShowEvent>
#include <QToolBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace desossa {

TF_RelatorioExportar::TF_RelatorioExportar(QWidget* parent) : TF_Consult_Form5(parent)
{
    setObjectName(u"F_RelatorioExportar"_s);
    for (QAction* a : {B_Localizar, B_Detalhes, B_Imprime, B_Grafico})
        a->setVisible(false);
    B_Salvar = adicionarBotao(u"B_Salvar"_s);
    // The same action goes before B_Sair in the toolbar and in the pop-up menu, so one connection
    // serves both.
    barra()->insertAction(B_Sair, B_Salvar);
    PopupMenu1()->insertAction(B_Sair, B_Salvar);
    connect(B_Salvar, &QAction::triggered, this, &TF_RelatorioExportar::B_SalvarClick);

    auto* formulario = new QFormLayout;
    cmbFormato = new QComboBox(this);
    cmbFormato->setObjectName(u"cmbFormato"_s);
    // The order matters: other methods test the index, 0 for Excel and 1 for PDF.
    cmbFormato->addItems({u"Excel"_s, u"PDF"_s});
    edtCaminho = new QLineEdit(this);
    edtCaminho->setObjectName(u"edtCaminho"_s);
    edtCaminho->setMinimumWidth(360);
    btnProcurar = new QToolButton(this);
    btnProcurar->setObjectName(u"btnProcurar"_s);
    btnProcurar->setText(u"..."_s);
    connect(btnProcurar, &QToolButton::clicked, this, &TF_RelatorioExportar::btnProcurarClick);
    auto* linhaCaminho = new QHBoxLayout;
    linhaCaminho->addWidget(edtCaminho, 1);
    linhaCaminho->addWidget(btnProcurar);
    // The labels start empty; traduzirExportar() fills them by row number, so it must run after
    // both rows exist and follow any change of their order.
    formulario->addRow(new QLabel(this), cmbFormato);
    formulario->addRow(new QLabel(this), linhaCaminho);
    areaTela()->addLayout(formulario);
    areaTela()->addStretch(1);
    traduzirExportar();
}

TF_RelatorioExportar::~TF_RelatorioExportar()
{
    // An object given through setDialogos() is not deleted here and stays with its giver.
    delete m_dialogosTela;
}

DialogosExportacao& TF_RelatorioExportar::dialogos()
{
    // An object set by setDialogos() wins; otherwise the message box version is created on first
    // use and kept for later calls.
    if (m_dialogos)
        return *m_dialogos;
    if (!m_dialogosTela)
        m_dialogosTela = new DialogosExportacaoTela(this);
    return *m_dialogosTela;
}

void TF_RelatorioExportar::showEvent(QShowEvent* e)
{
    TF_Consult_Form5::showEvent(e);
    // Spontaneous show events come from the window system, for example on restoring a minimized
    // window; they must not reset the user's choice.
    if (!e->spontaneous())
        cmbFormato->setCurrentIndex(0); // "Excel"
}

void TF_RelatorioExportar::btnProcurarClick()
{
    const bool pdf = cmbFormato->currentIndex() == 1;
    QFileDialog dialogo(this, tr("Salvar como"), edtCaminho->text());
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setDefaultSuffix(pdf ? u"pdf"_s : u"xlsx"_s);
    dialogo.setNameFilter(pdf ? tr("Arquivos PDF (*.pdf)") : tr("Planilhas do Excel (*.xlsx)"));
    // The replace question comes when the file is written.
    dialogo.setOption(QFileDialog::DontConfirmOverwrite, true);
    // Cancelling leaves the path as it was.
    if (dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty())
        edtCaminho->setText(dialogo.selectedFiles().constFirst());
}

void TF_RelatorioExportar::B_SalvarClick()
{
    sairDoControleAtivo();
    // Cleared first, so that an early return or a failed export does not leave the previous file's
    // name behind.
    m_arquivoGravado.clear();
    QString caminho = edtCaminho->text().trimmed();
    if (caminho.isEmpty()) {
        QMessageBox m(
            QMessageBox::Warning, windowTitle(),
            tr("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"),
            QMessageBox::Ok, this);
        m.setObjectName(u"MensagemExportacao"_s);
        m.exec();
        edtCaminho->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (cmbFormato->currentIndex() == 1) {
        // "vendas" becomes "vendas.pdf", "vendas.PDF" stays, and "vendas.xlsx" becomes
        // "vendas.xlsx.pdf".
        if (!caminho.endsWith(u".pdf"_s, Qt::CaseInsensitive))
            caminho += u".pdf"_s;
        if (ppRelatorio && exportar_pdf(*ppRelatorio, caminho, dialogos()))
            m_arquivoGravado = caminho;
    } else {
        if (Q_Registro &&
            exportar_excel2(*Q_Registro, caminho, dialogos(), NumeroTotalColunas, titulosColunas))
            m_arquivoGravado = caminho;
    }
}

void TF_RelatorioExportar::traduzirTela()
{
    TF_Consult_Form5::traduzirTela();
    traduzirExportar();
}

void TF_RelatorioExportar::traduzirExportar()
{
    setWindowTitle(tr("Exportar"));
    B_Salvar->setText(tr("&Salvar"));
    // Finds the form as the first item of areaTela(); if something else is placed before it, the
    // cast gives null and the two labels keep their old text.
    if (auto* f = areaTela()->itemAt(0)
                      ? qobject_cast<QFormLayout*>(areaTela()->itemAt(0)->layout())
                      : nullptr) {
        if (auto* r = qobject_cast<QLabel*>(f->itemAt(0, QFormLayout::LabelRole)->widget()))
            r->setText(tr("Formato"));
        if (auto* r = qobject_cast<QLabel*>(f->itemAt(1, QFormLayout::LabelRole)->widget()))
            r->setText(tr("Caminho"));
    }
    btnProcurar->setToolTip(tr("Procurar"));
}

} // namespace desossa
