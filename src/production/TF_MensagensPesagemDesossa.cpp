/*
 * Asks the operator to release or cancel a refused weighing and remembers the answer in two flags.
 * Showing the window clears both flags, the release button sets m_liberado, and done(), which
 * accept(), reject(), Esc and the close button pass through, derives m_cancelou from it. The
 * answer is thus valid once exec() has returned and lasts until the window is shown again.
 * cancelado() goes out from the cancel button alone.
 */
#include "TF_MensagensPesagemDesossa.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace desossa {

TF_MensagensPesagemDesossa::TF_MensagensPesagemDesossa(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"F_MensagensPesagemDesossa"_s);
    setModal(true);
    resize(760, 220);

    lblMensagem = new QLabel(this);
    lblMensagem->setObjectName(u"lblMensagem"_s);
    lblMensagem->setAlignment(Qt::AlignCenter);
    lblMensagem->setWordWrap(true);
    QFont f(u"Arial"_s, 16);
    f.setBold(true);
    lblMensagem->setFont(f);
    QPalette vermelho = lblMensagem->palette();
    vermelho.setColor(QPalette::WindowText, Qt::red);
    lblMensagem->setPalette(vermelho);

    btnContinuar = new QPushButton(this);
    btnContinuar->setObjectName(u"btnContinuar"_s);
    btnCancelar = new QPushButton(this);
    btnCancelar->setObjectName(u"btnCancelar"_s);
    for (QPushButton* b : {btnContinuar, btnCancelar}) {
        b->setMinimumSize(130, 40);
        QFont fb = b->font();
        fb.setPointSize(12);
        fb.setBold(true);
        b->setFont(fb);
    }
    connect(btnContinuar, &QPushButton::clicked, this,
            &TF_MensagensPesagemDesossa::btnContinuarClick);
    connect(btnCancelar, &QPushButton::clicked, this,
            &TF_MensagensPesagemDesossa::btnCancelarClick);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnContinuar);
    botoes->addWidget(btnCancelar);
    botoes->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblMensagem, 1);
    layout->addLayout(botoes);
    traduzirTela();
}

void TF_MensagensPesagemDesossa::traduzirTela()
{
    setWindowTitle(tr("Mensagem"));
    btnContinuar->setText(tr("&Continuar"));
    btnContinuar->setToolTip(tr("Liberação para Aceitar o Peso"));
    btnCancelar->setText(tr("Cancela&r"));
    btnCancelar->setToolTip(tr("Fecha a Janela"));
}

void TF_MensagensPesagemDesossa::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        traduzirTela();
    QDialog::changeEvent(e);
}

void TF_MensagensPesagemDesossa::setMensagem(const QString& texto, int tamanhoFonte)
{
    QFont f = lblMensagem->font();
    // Zero or less keeps the current size, which starts at 16 points.
    if (tamanhoFonte > 0)
        f.setPointSize(tamanhoFonte);
    lblMensagem->setFont(f);
    lblMensagem->setText(texto);
}

QString TF_MensagensPesagemDesossa::mensagem() const
{
    return lblMensagem->text();
}

void TF_MensagensPesagemDesossa::showEvent(QShowEvent* e)
{
    // A window shown a second time must forget the earlier release, or closing it with Esc would
    // still count as released.
    m_cancelou = false;
    m_liberado = false;
    QDialog::showEvent(e);
    // Enter and the focus go to the cancel button when the caller has hidden btnContinuar.
    QPushButton* padrao = btnContinuar->isVisibleTo(this) ? btnContinuar : btnCancelar;
    padrao->setDefault(true);
    padrao->setFocus(Qt::OtherFocusReason);
}

void TF_MensagensPesagemDesossa::btnContinuarClick()
{
    m_liberado = true;
    accept();
}

void TF_MensagensPesagemDesossa::btnCancelarClick()
{
    // Set before the signal, so a directly connected slot already reads Cancelou() as true; done()
    // computes the same value again during reject().
    m_cancelou = true;
    emit cancelado();
    reject();
}

void TF_MensagensPesagemDesossa::done(int r)
{
    // Any way of closing other than the release button cancels the weighing.
    m_cancelou = !m_liberado;
    QDialog::done(r);
}

} // namespace desossa
