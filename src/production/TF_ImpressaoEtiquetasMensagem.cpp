/*
 * Shows a modal message with up to three answer buttons and leaves the chosen answer in
 * `resultado`. The constructor builds the controls; the caller then sets the text and button
 * visibility before showing it. Each show clears the previous answer, picks the button for Enter
 * and plays the sound. A click slot stores its answer and then closes the dialog, so both the
 * exec() code and `resultado` are ready for the caller.
 */
#include "TF_ImpressaoEtiquetasMensagem.h"

#include "TocadorSom.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace desossa {

TF_ImpressaoEtiquetasMensagem::TF_ImpressaoEtiquetasMensagem(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(u"F_ImpressaoEtiquetasMensagem"_s);
    setModal(true);
    resize(600, 260);
    QPalette cores = palette();
    cores.setColor(QPalette::Window, Qt::white);
    setPalette(cores);
    setAutoFillBackground(true);

    pnlMensagem = new QFrame(this);
    pnlMensagem->setObjectName(u"pnlMensagem"_s);
    pnlMensagem->setFrameShape(QFrame::Box);
    lblMensagem = new QLabel(pnlMensagem);
    lblMensagem->setObjectName(u"lblMensagem"_s);
    lblMensagem->setAlignment(Qt::AlignCenter);
    lblMensagem->setWordWrap(true);
    QFont f = lblMensagem->font();
    f.setPointSize(16);
    f.setBold(true);
    lblMensagem->setFont(f);
    QPalette vermelho = lblMensagem->palette();
    vermelho.setColor(QPalette::WindowText, QColor(191, 0, 0));
    lblMensagem->setPalette(vermelho);
    auto* painel = new QVBoxLayout(pnlMensagem);
    painel->addWidget(lblMensagem);

    const auto botao = [this](const QString& nome) {
        auto* b = new QPushButton(this);
        b->setObjectName(nome);
        b->setMinimumSize(110, 36);
        return b;
    };
    btnSim = botao(u"btnSim"_s);
    btnNao = botao(u"btnNao"_s);
    btnOk = botao(u"btnOk"_s);
    connect(btnSim, &QPushButton::clicked, this, &TF_ImpressaoEtiquetasMensagem::btnSimClick);
    connect(btnNao, &QPushButton::clicked, this, &TF_ImpressaoEtiquetasMensagem::btnNaoClick);
    connect(btnOk, &QPushButton::clicked, this, &TF_ImpressaoEtiquetasMensagem::btnOkClick);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnSim);
    botoes->addWidget(btnNao);
    botoes->addWidget(btnOk);
    botoes->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pnlMensagem, 1);
    layout->addLayout(botoes);

    // Owned by the dialog through its parent, and created before any show because showEvent uses
    // it unconditionally.
    m_playerErro = new TocadorSom(TocadorSom::arquivoSomErro(), this);
    traduzirTela();
}

void TF_ImpressaoEtiquetasMensagem::traduzirTela()
{
    btnSim->setText(tr("&Sim"));
    btnNao->setText(tr("&Não"));
    btnOk->setText(tr("&OK"));
}

void TF_ImpressaoEtiquetasMensagem::changeEvent(QEvent* e)
{
    // Qt sends LanguageChange when a translator is installed or removed; only the captions are
    // renewed, while the message text stays as the caller set it.
    if (e->type() == QEvent::LanguageChange)
        traduzirTela();
    QDialog::changeEvent(e);
}

void TF_ImpressaoEtiquetasMensagem::setTexto(const QString& texto)
{
    lblMensagem->setText(texto);
}

QString TF_ImpressaoEtiquetasMensagem::texto() const
{
    return lblMensagem->text();
}

void TF_ImpressaoEtiquetasMensagem::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The dialog can be reused, so an old answer must not survive. If it closes without passing
    // through a button slot, `resultado` stays 0.
    resultado = 0;
    // The first button the caller left visible, in the order OK, Sim, Não, becomes default and
    // takes the focus. With btnOk hidden and the other two shown, btnSim is chosen.
    for (QPushButton* b : {btnOk, btnSim, btnNao}) {
        if (b->isVisibleTo(this)) {
            b->setDefault(true);
            b->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    m_playerErro->tocar();
}

void TF_ImpressaoEtiquetasMensagem::keyPressEvent(QKeyEvent* e)
{
    // QDialog would answer Esc with reject() alone, leaving `resultado` at 0. Going through
    // btnNaoClick records RespostaNao, even when btnNao is hidden.
    if (e->key() == Qt::Key_Escape) {
        btnNaoClick();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TF_ImpressaoEtiquetasMensagem::tirarFoco()
{
    if (QWidget* w = focusWidget())
        w->clearFocus();
}

void TF_ImpressaoEtiquetasMensagem::btnSimClick()
{
    tirarFoco();
    // Stored before accept(), so that slots reacting to the dialog's finished or accepted signals
    // already see the answer.
    resultado = RespostaSim;
    accept();
}

void TF_ImpressaoEtiquetasMensagem::btnNaoClick()
{
    tirarFoco();
    resultado = RespostaNao;
    reject();
}

void TF_ImpressaoEtiquetasMensagem::btnOkClick()
{
    resultado = RespostaOk;
    accept();
}

} // namespace desossa
