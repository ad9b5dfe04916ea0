/*
 * Shows a titled message box with up to three answers and an optional error sound. The constructor
 * wires each button to done() with its own answer constant, so the value returned by exec() tells
 * which one was pressed. Text, button visibility and DisparaSomErro must be set before exec(),
 * because showEvent reads the flag and picks the focus at that moment. mostrarMensagemPadrao runs
 * this sequence for the plain case with a single Ok.
 */
#include "TF_MensagemPadrao.h"

#include "TocadorSom.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace desossa {

TF_MensagemPadrao::TF_MensagemPadrao(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setObjectName(u"F_MensagemPadrao"_s);
    setModal(true);
    resize(560, 240);

    lblMensagem = new QLabel(this);
    lblMensagem->setObjectName(u"lblMensagem"_s);
    lblMensagem->setAlignment(Qt::AlignCenter);
    lblMensagem->setWordWrap(true);
    QFont f(u"Verdana"_s, 12);
    f.setBold(true);
    lblMensagem->setFont(f);
    QPalette vermelho = lblMensagem->palette();
    vermelho.setColor(QPalette::WindowText, Qt::red);
    lblMensagem->setPalette(vermelho);

    // resposta is captured by value, so each connection keeps its own answer after the lambda call
    // has returned.
    const auto botao = [this](const QString& nome, int resposta) {
        auto* b = new QPushButton(this);
        b->setObjectName(nome);
        b->setMinimumSize(100, 32);
        connect(b, &QPushButton::clicked, this, [this, resposta] { done(resposta); });
        return b;
    };
    B_Ok = botao(u"B_Ok"_s, RespostaOk);
    B_Sim = botao(u"B_Sim"_s, RespostaSim);
    B_Nao = botao(u"B_Nao"_s, RespostaNao);
    B_Ok->setDefault(true);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(B_Ok);
    botoes->addWidget(B_Sim);
    botoes->addWidget(B_Nao);
    botoes->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblMensagem, 1);
    layout->addLayout(botoes);

    m_playerErro = new TocadorSom(TocadorSom::arquivoSomErro(), this);
    traduzirTela();
}

void TF_MensagemPadrao::traduzirTela()
{
    setWindowTitle(tr("Mensagem"));
    B_Ok->setText(tr("Ok"));
    B_Sim->setText(tr("&Sim"));
    B_Nao->setText(tr("&Não"));
}

void TF_MensagemPadrao::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        traduzirTela();
    QDialog::changeEvent(e);
}

void TF_MensagemPadrao::setTexto(const QString& texto, int tamanhoFonte)
{
    QFont f = lblMensagem->font();
    // Zero or a negative size keeps the size in use, 12 points until a call has set another.
    if (tamanhoFonte > 0)
        f.setPointSize(tamanhoFonte);
    lblMensagem->setFont(f);
    lblMensagem->setText(texto);
}

QString TF_MensagemPadrao::texto() const
{
    return lblMensagem->text();
}

void TF_MensagemPadrao::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A B_Ok hidden by the caller must not be given the focus; in that case it stays where Qt puts
    // it.
    if (B_Ok->isVisibleTo(this))
        B_Ok->setFocus(Qt::OtherFocusReason);
    if (DisparaSomErro)
        m_playerErro->tocar();
    update();
}

void mostrarMensagemPadrao(const QString& texto, int tamanhoFonte, bool tocarSom)
{
    TF_MensagemPadrao janela;
    janela.setTexto(texto.trimmed(), tamanhoFonte);
    janela.DisparaSomErro = tocarSom;
    janela.B_Sim->setVisible(false);
    janela.B_Nao->setVisible(false);
    janela.exec();
}

} // namespace desossa
