/*
 * Runs the dialog in which an operator reads the labels of one hook rack until their count reaches
 * the pieces announced. The rows live in the raw material passed by reference and the dialog keeps
 * no copy, so a refresh rebuilds the grid and counters from that shared list. A typed code goes
 * out through lerCodigo, and a change in the size of the list is the sign that it was taken. The
 * OK and Cancel handlers raise m_saindo before they close, and closeEvent refuses a close that
 * comes without it.
 */
#include "TF_PesagemDesossaLeituraEtiqueta.h"

#include "ConfirmacaoPesagem.h"
#include "DialogosEstacao.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {
// Pads with zeros to three digits, so 7 gives "007"; a longer number is not cut, so 1234 stays
// "1234".
QString tres(qsizetype n)
{
    return u"%1"_s.arg(qlonglong(n), 3, 10, QChar(u'0'));
}
} // namespace

TF_PesagemDesossaLeituraEtiqueta::TF_PesagemDesossaLeituraEtiqueta(
    MateriaPrimaConfirmacao& materiaPrima, DialogosEstacao& dialogos, QWidget* parent)
    : TFilter5(parent), m_mp(materiaPrima), m_dialogos(dialogos)
{
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint);
    setObjectName(u"F_PesagemDesossaLeituraEtiqueta"_s);

    auto* painel = new QGroupBox(this);
    painel->setObjectName(u"pnlManual"_s);
    auto* manual = new QHBoxLayout(painel);
    m_rotuloManual = new QLabel(painel);
    manual->addWidget(m_rotuloManual);
    edtCodBarManual = new QLineEdit(painel);
    edtCodBarManual->setObjectName(u"edtCodBarManual"_s);
    // Starts locked to match the unticked box; cbCodBarManualClick is what opens it.
    edtCodBarManual->setEnabled(false);
    // textEdited is raised by the user's typing and not by setText, so putting the upper-case text
    // back does not call this handler again.
    connect(edtCodBarManual, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t.toUpper() != t)
            edtCodBarManual->setText(t.toUpper());
    });
    // Leaving the field (Enter moves on) hands its code to the reader.
    connect(edtCodBarManual, &QLineEdit::editingFinished, this,
            &TF_PesagemDesossaLeituraEtiqueta::edtCodBarManualExit);
    manual->addWidget(edtCodBarManual, 1);
    cbCodBarManual = new QCheckBox(painel);
    cbCodBarManual->setObjectName(u"cbCodBarManual"_s);
    connect(cbCodBarManual, &QCheckBox::clicked, this,
            &TF_PesagemDesossaLeituraEtiqueta::cbCodBarManualClick);
    manual->addWidget(cbCodBarManual);
    areaTela()->addWidget(painel);

    grid = new QTableWidget(0, 2, this);
    grid->setObjectName(u"grid"_s);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->verticalHeader()->hide();
    areaTela()->addWidget(grid, 1);

    auto* resumo = new QHBoxLayout;
    lblGancheira = new QLabel(this);
    lblGancheira->setObjectName(u"lblGancheira"_s);
    lblLidas = new QLabel(this);
    lblLidas->setObjectName(u"lblLidas"_s);
    lblRestantes = new QLabel(this);
    lblRestantes->setObjectName(u"lblRestantes"_s);
    lblRestantes->setStyleSheet(u"color: red"_s);
    m_rotuloGancheira = new QLabel(this);
    m_rotuloLidas = new QLabel(this);
    m_rotuloRestantes = new QLabel(this);
    resumo->addWidget(m_rotuloGancheira);
    resumo->addWidget(lblGancheira);
    resumo->addWidget(m_rotuloLidas);
    resumo->addWidget(lblLidas);
    resumo->addWidget(m_rotuloRestantes);
    resumo->addWidget(lblRestantes);
    resumo->addStretch();
    areaTela()->addLayout(resumo);
    resize(480, 360);
    // Both calls need every caption, counter and the grid to exist, so they stay last.
    // qtd_registros is still 0 here: whoever sets it afterwards must call AtualizaResumoEtiquetas
    // to show it.
    traduzirTela();
    AtualizaResumoEtiquetas();
}

void TF_PesagemDesossaLeituraEtiqueta::traduzirTela()
{
    TFilter5::traduzirTela();
    // Without the grid the widgets are not built yet and there is nothing to caption.
    if (!grid)
        return;
    setWindowTitle(tr("Etiquetas Lidas"));
    m_rotuloManual->setText(tr("Etiqueta Manual"));
    cbCodBarManual->setText(tr("F12 - Manual "));
    grid->setHorizontalHeaderLabels({tr("Ordem"), tr("Código de Barras")});
    m_rotuloGancheira->setText(tr("Gancheira"));
    m_rotuloLidas->setText(tr("Lidas"));
    m_rotuloRestantes->setText(tr("Restantes"));
}

void TF_PesagemDesossaLeituraEtiqueta::AtualizaResumoEtiquetas()
{
    const qsizetype lidas = m_mp.etiquetasLidas.size();
    // Resizing first drops surplus rows when the list has shrunk; setItem then replaces and
    // deletes the old cell items, which the table owns.
    grid->setRowCount(int(lidas));
    for (int i = 0; i < lidas; ++i) {
        const EtiquetaLidaConfirmacao& e = m_mp.etiquetasLidas.at(i);
        grid->setItem(i, 0, new QTableWidgetItem(QString::number(e.idEtiqueta)));
        grid->setItem(i, 1, new QTableWidgetItem(e.codbarEtiqueta));
    }
    lblGancheira->setText(tres(qtd_registros));
    lblLidas->setText(tres(lidas));
    // With 12 pieces announced and 5 labels read the counters show "012", "005" and "007".
    lblRestantes->setText(tres(qtd_registros - lidas));
}

void TF_PesagemDesossaLeituraEtiqueta::B_OKClick()
{
    // Must come before the count: leaving the manual field may hand a last typed code to the
    // reader and add the row that completes the rack.
    sairDoControleAtivo();
    const qsizetype lidas = m_mp.etiquetasLidas.size();
    if (lidas < qtd_registros) {
        m_dialogos.mensagemOperador(
            tr("Foram lidas %1 etiquetas. Porém foi informado %2 peças na gancheira!")
                    .arg(lidas)
                    .arg(qtd_registros) +
                u"\r"_s + tr("Cancele a operação ou complete a leitura!"),
            20);
        return;
    }
    // Marks the exit as decided, so that a close event raised by accept() is let through.
    m_saindo = true;
    accept();
}

void TF_PesagemDesossaLeituraEtiqueta::B_CancelaClick()
{
    m_saindo = true;
    // A QDialog's result is Rejected even before it is closed, so cancelada() needs this flag to
    // tell a real cancel apart.
    m_fechou = true;
    TFilter5::B_CancelaClick();
}

void TF_PesagemDesossaLeituraEtiqueta::showEvent(QShowEvent* evento)
{
    TFilter5::showEvent(evento);
    // With a keyboard reader the field has to stay open, so the box is ticked and then disabled,
    // which also blocks F12. Otherwise the box is released and its tick stays as it was.
    if (leitorTeclado) {
        cbCodBarManualClick(true);
        cbCodBarManual->setEnabled(false);
    } else {
        cbCodBarManual->setEnabled(true);
    }
}

void TF_PesagemDesossaLeituraEtiqueta::cbCodBarManualClick(bool marcado)
{
    // Also called by F12 and showEvent, where the box has not changed by itself. setChecked does
    // not raise clicked, so there is no recursion. The field is enabled before it takes the focus,
    // since a disabled widget cannot hold it.
    cbCodBarManual->setChecked(marcado);
    edtCodBarManual->setEnabled(marcado);
    if (marcado)
        edtCodBarManual->setFocus();
    else
        edtCodBarManual->clear();
}

void TF_PesagemDesossaLeituraEtiqueta::edtCodBarManualExit()
{
    const QString codigo = edtCodBarManual->text().trimmed();
    if (codigo.isEmpty())
        return;
    const qsizetype antes = m_mp.etiquetasLidas.size();
    if (lerCodigo)
        lerCodigo(codigo);
    // An unchanged size means no row was taken, and the text stays for the operator to correct.
    // Clearing it after a success also turns a second exit, such as focus loss after Enter, into
    // an empty one that returns early.
    if (m_mp.etiquetasLidas.size() != antes) {
        edtCodBarManual->clear();
        // The keyboard reader types the next label there.
        if (edtCodBarManual->isEnabled() && cbCodBarManual->isChecked() && leitorTeclado)
            edtCodBarManual->setFocus();
    }
    AtualizaResumoEtiquetas();
}

void TF_PesagemDesossaLeituraEtiqueta::closeEvent(QCloseEvent* evento)
{
    if (m_saindo) {
        // The permission is used up by one close, so the next one has to be decided again.
        m_saindo = false;
        QDialog::closeEvent(evento);
        return;
    }
    m_dialogos.mensagemOperador(tr("Você deve confirmar no botão \"OK\" ou cancelar o processo no "
                                   "botão \"Cancela\" para sair desse tela!"),
                                20);
    evento->ignore();
}

void TF_PesagemDesossaLeituraEtiqueta::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_F12) {
        if (cbCodBarManual->isEnabled())
            cbCodBarManualClick(!cbCodBarManual->isChecked());
        // F12 is consumed even while the box is locked.
        return;
    }
    if (evento->key() == Qt::Key_Escape) {
        // Esc would reject without a result of the operator's choosing.
        close();
        return;
    }
    QDialog::keyPressEvent(evento);
}

} // namespace desossa
