#include "TF_PesagemDesossaLeituraEtiqueta.h"

#include "ConfirmacaoPesagem.h"
#include "DialogosEstacao.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {
QString tres(qsizetype n)
{
    return u"%1"_s.arg(qlonglong(n), 3, 10, QChar(u'0'));
}
} // namespace

TF_PesagemDesossaLeituraEtiqueta::TF_PesagemDesossaLeituraEtiqueta(
    MateriaPrimaConfirmacao& materiaPrima, DialogosEstacao& dialogos, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint),
      m_mp(materiaPrima), m_dialogos(dialogos)
{
    setObjectName(u"F_PesagemDesossaLeituraEtiqueta"_s);
    setWindowTitle(tr("Etiquetas Lidas"));
    auto* layout = new QVBoxLayout(this);

    auto* manual = new QHBoxLayout;
    manual->addWidget(new QLabel(tr("Etiqueta Manual"), this));
    edtCodBarManual = new QLineEdit(this);
    edtCodBarManual->setObjectName(u"edtCodBarManual"_s);
    edtCodBarManual->setEnabled(false);
    connect(edtCodBarManual, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t.toUpper() != t)
            edtCodBarManual->setText(t.toUpper());
    });
    connect(edtCodBarManual, &QLineEdit::returnPressed, this,
            &TF_PesagemDesossaLeituraEtiqueta::edtCodBarManualExit);
    manual->addWidget(edtCodBarManual);
    cbCodBarManual = new QCheckBox(tr("F12 - Manual "), this);
    cbCodBarManual->setObjectName(u"cbCodBarManual"_s);
    connect(cbCodBarManual, &QCheckBox::clicked, this,
            &TF_PesagemDesossaLeituraEtiqueta::cbCodBarManualClick);
    manual->addWidget(cbCodBarManual);
    layout->addLayout(manual);

    grid = new QTableWidget(0, 2, this);
    grid->setObjectName(u"grid"_s);
    grid->setHorizontalHeaderLabels({tr("Ordem"), tr("Código de Barras")});
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(grid);

    auto* resumo = new QHBoxLayout;
    lblGancheira = new QLabel(this);
    lblLidas = new QLabel(this);
    lblRestantes = new QLabel(this);
    lblRestantes->setStyleSheet(u"color: red"_s);
    resumo->addWidget(new QLabel(tr("Gancheira"), this));
    resumo->addWidget(lblGancheira);
    resumo->addWidget(new QLabel(tr("Lidas"), this));
    resumo->addWidget(lblLidas);
    resumo->addWidget(new QLabel(tr("Restantes"), this));
    resumo->addWidget(lblRestantes);
    layout->addLayout(resumo);

    auto* botoes = new QHBoxLayout;
    auto* ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(u"B_OK"_s);
    auto* cancela = new QPushButton(tr("&Cancela"), this);
    cancela->setObjectName(u"B_Cancela"_s);
    connect(ok, &QPushButton::clicked, this, &TF_PesagemDesossaLeituraEtiqueta::B_OKClick);
    connect(cancela, &QPushButton::clicked, this,
            &TF_PesagemDesossaLeituraEtiqueta::B_CancelaClick);
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(cancela);
    layout->addLayout(botoes);
    AtualizaResumoEtiquetas();
}

void TF_PesagemDesossaLeituraEtiqueta::AtualizaResumoEtiquetas()
{
    const qsizetype lidas = m_mp.etiquetasLidas.size();
    grid->setRowCount(int(lidas));
    for (int i = 0; i < lidas; ++i) {
        const EtiquetaLidaConfirmacao& e = m_mp.etiquetasLidas.at(i);
        grid->setItem(i, 0, new QTableWidgetItem(QString::number(e.idEtiqueta)));
        grid->setItem(i, 1, new QTableWidgetItem(e.codbarEtiqueta));
    }
    lblGancheira->setText(tres(qtd_registros));
    lblLidas->setText(tres(lidas));
    lblRestantes->setText(tres(qtd_registros - lidas));
}

void TF_PesagemDesossaLeituraEtiqueta::B_OKClick()
{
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
    m_saindo = true;
    accept();
}

void TF_PesagemDesossaLeituraEtiqueta::B_CancelaClick()
{
    m_saindo = true;
    m_fechou = true;
    reject();
}

void TF_PesagemDesossaLeituraEtiqueta::cbCodBarManualClick(bool marcado)
{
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
    if (m_mp.etiquetasLidas.size() != antes) {
        edtCodBarManual->clear();
        if (edtCodBarManual->isEnabled())
            edtCodBarManual->setFocus();
    }
    AtualizaResumoEtiquetas();
}

void TF_PesagemDesossaLeituraEtiqueta::closeEvent(QCloseEvent* evento)
{
    if (m_saindo) {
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
        cbCodBarManualClick(!cbCodBarManual->isChecked());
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
