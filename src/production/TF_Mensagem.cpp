/*
 * Builds and runs a borderless modal window that shows an operator message in one of two panels
 * and plays an error sound as it appears. The constructor creates both panels and keeps them in
 * one layout; which of them is seen is settled later, partly by usarLinha and partly by showEvent,
 * which looks at whether lblTexto holds text. Texts, details and button visibility therefore have
 * to be set before exec(). The button slots end exec() through accept() or reject(), and F5 takes
 * the same route by clicking the visible Ok button. mostrarMensagem wraps one whole run of the
 * line layout.
 */
#include "TF_Mensagem.h"

#include "TocadorSom.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace desossa {
namespace {

// Dark red of the message texts (colour value 191).
const QColor VermelhoEscuro(191, 0, 0);

QLabel* novoValor(QWidget* pai, const QString& nome)
{
    auto* l = new QLabel(pai);
    l->setObjectName(nome);
    QFont f(u"Times New Roman"_s, 14);
    f.setBold(true);
    l->setFont(f);
    return l;
}

QPushButton* novoBotao(QWidget* pai, const QString& nome)
{
    auto* b = new QPushButton(pai);
    b->setObjectName(nome);
    b->setMinimumSize(120, 40);
    QFont f = b->font();
    f.setPointSize(12);
    f.setBold(true);
    b->setFont(f);
    return b;
}

} // namespace

TF_Mensagem::TF_Mensagem(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(u"F_Mensagem"_s);
    setModal(true);
    resize(720, 320);
    QPalette cores = palette();
    cores.setColor(QPalette::Window, Qt::white);
    setPalette(cores);
    setAutoFillBackground(true);

    // Main panel.
    pnlPrincipal = new QFrame(this);
    pnlPrincipal->setObjectName(u"pnlPrincipal"_s);
    pnlPrincipal->setFrameShape(QFrame::Box);
    lblTexto = new QLabel(pnlPrincipal);
    lblTexto->setObjectName(u"lblTexto"_s);
    lblTexto->setAlignment(Qt::AlignCenter);
    lblTexto->setWordWrap(true);
    QFont grande(u"Times New Roman"_s, 24);
    grande.setBold(true);
    lblTexto->setFont(grande);
    QPalette vermelho = lblTexto->palette();
    vermelho.setColor(QPalette::WindowText, VermelhoEscuro);
    lblTexto->setPalette(vermelho);

    pnlDetalhes = new QWidget(pnlPrincipal);
    pnlDetalhes->setObjectName(u"pnlDetalhes"_s);
    auto* grade = new QGridLayout(pnlDetalhes);
    // Adds one detail row: the caption goes right-aligned into column 0 and the value into column
    // 1. The two pointers come in by reference, so the call fills the member fields; linha(2, ...)
    // puts the gross weight pair into grid row 2.
    const auto linha = [&](int i, QLabel*& rotulo, QLabel*& valor, const QString& nome) {
        rotulo = new QLabel(pnlDetalhes);
        rotulo->setFont(QFont(u"Times New Roman"_s, 14));
        valor = novoValor(pnlDetalhes, nome);
        grade->addWidget(rotulo, i, 0, Qt::AlignRight);
        grade->addWidget(valor, i, 1);
    };
    linha(0, m_rotuloProduto, lblProdutoValor, u"lblProdutoValor"_s);
    linha(1, m_rotuloNumeroCaixa, lblNumeroCaixaValor, u"lblNumeroCaixaValor"_s);
    linha(2, m_rotuloPesoBruto, lblPesoBrutoValor, u"lblPesoBrutoValor"_s);
    linha(3, m_rotuloTara, lblTaraValor, u"lblTaraValor"_s);
    linha(4, m_rotuloPesoLiquido, lblPesoLiquidoValor, u"lblPesoLiquidoValor"_s);
    grade->setColumnStretch(1, 1);

    btnSim = novoBotao(pnlPrincipal, u"btnSim"_s);
    btnOk = novoBotao(pnlPrincipal, u"btnOk"_s);
    btnNao = novoBotao(pnlPrincipal, u"btnNao"_s);
    btnOk->setDefault(true);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnSim);
    botoes->addWidget(btnOk);
    botoes->addWidget(btnNao);
    botoes->addStretch();
    auto* principal = new QVBoxLayout(pnlPrincipal);
    principal->addWidget(lblTexto, 1);
    principal->addWidget(pnlDetalhes);
    principal->addLayout(botoes);

    // Line panel.
    pnlMsg = new QFrame(this);
    pnlMsg->setObjectName(u"pnlMsg"_s);
    pnlMsg->setFrameShape(QFrame::Box);
    lblPnlMsg = new QLabel(pnlMsg);
    lblPnlMsg->setObjectName(u"lblPnlMsg"_s);
    lblPnlMsg->setAlignment(Qt::AlignCenter);
    lblPnlMsg->setWordWrap(true);
    lblPnlMsg->setPalette(vermelho);
    QFont fonteLinha = lblPnlMsg->font();
    fonteLinha.setBold(true);
    lblPnlMsg->setFont(fonteLinha);
    btnOkMsg = novoBotao(pnlMsg, u"btnOkMsg"_s);
    auto* linhaMsg = new QVBoxLayout(pnlMsg);
    linhaMsg->addWidget(lblPnlMsg, 1);
    linhaMsg->addWidget(btnOkMsg, 0, Qt::AlignHCenter);

    // Both panels have the same stretch and a hidden widget takes no room in a layout, so the
    // panel left visible fills the window.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pnlPrincipal, 1);
    layout->addWidget(pnlMsg, 1);

    connect(btnSim, &QPushButton::clicked, this, &TF_Mensagem::btnSimClick);
    connect(btnOk, &QPushButton::clicked, this, &TF_Mensagem::btnOkClick);
    connect(btnNao, &QPushButton::clicked, this, &TF_Mensagem::btnNaoClick);
    connect(btnOkMsg, &QPushButton::clicked, this, &TF_Mensagem::btnOkMsgClick);

    m_playerErro = new TocadorSom(TocadorSom::arquivoSomErro(), this);
    traduzirTela();
}

void TF_Mensagem::traduzirTela()
{
    m_rotuloProduto->setText(tr("Produto:"));
    m_rotuloNumeroCaixa->setText(tr("Número Caixa:"));
    m_rotuloPesoBruto->setText(tr("Peso Bruto:"));
    m_rotuloTara->setText(tr("Tara:"));
    m_rotuloPesoLiquido->setText(tr("Peso Líquido:"));
    btnSim->setText(tr("&Sim"));
    btnOk->setText(tr("&Ok <F5>"));
    btnNao->setText(tr("&Não"));
    btnOkMsg->setText(tr("&Ok <F5>"));
}

// The type test also matters during construction: setPalette in the constructor can deliver a
// palette change event here while the labels are still null, and traduzirTela would then
// dereference them.
void TF_Mensagem::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        traduzirTela();
    QDialog::changeEvent(e);
}

void TF_Mensagem::setTexto(const QString& texto)
{
    lblTexto->setText(texto);
}

QString TF_Mensagem::texto() const
{
    return lblTexto->text();
}

// The values are seen only while lblTexto is blank, since showEvent hides pnlDetalhes as soon as
// the main text has content.
void TF_Mensagem::setDetalhes(const QString& produto, const QString& numeroCaixa,
                              const QString& pesoBruto, const QString& tara,
                              const QString& pesoLiquido)
{
    lblProdutoValor->setText(produto);
    lblNumeroCaixaValor->setText(numeroCaixa);
    lblPesoBrutoValor->setText(pesoBruto);
    lblTaraValor->setText(tara);
    lblPesoLiquidoValor->setText(pesoLiquido);
}

void TF_Mensagem::usarLinha(const QString& texto, int tamanhoFonte)
{
    // Emptying the main text is what keeps the line layout: showEvent hides pnlMsg whenever
    // lblTexto is not blank.
    lblTexto->clear();
    pnlPrincipal->setVisible(false);
    pnlMsg->setVisible(true);
    QFont f = lblPnlMsg->font();
    // A size of zero or less leaves the current font size, as QFont accepts only positive point
    // sizes.
    if (tamanhoFonte > 0)
        f.setPointSize(tamanhoFonte);
    lblPnlMsg->setFont(f);
    lblPnlMsg->setText(texto);
}

// Settles the panels, then the focus, then plays the sound. A text made of spaces counts as blank
// because of trimmed(). The focus goes to btnOkMsg if the line panel shows, else to the first
// visible of btnOk, btnSim and btnNao: with btnOk hidden by the caller it lands on btnSim.
void TF_Mensagem::showEvent(QShowEvent* e)
{
    if (!lblTexto->text().trimmed().isEmpty()) {
        pnlMsg->setVisible(false);
        pnlDetalhes->setVisible(false);
    }
    QDialog::showEvent(e);
    // The default button is the visible "&Ok <F5>", else the first answer.
    QPushButton* foco = pnlMsg->isVisibleTo(this) ? btnOkMsg : nullptr;
    for (QPushButton* b : {btnOk, btnSim, btnNao})
        if (!foco && b->isVisibleTo(this))
            foco = b;
    if (foco) {
        foco->setDefault(true);
        foco->setFocus(Qt::OtherFocusReason);
    }
    m_playerErro->tocar();
}

void TF_Mensagem::keyPressEvent(QKeyEvent* e)
{
    // F5 counts only without Shift, Ctrl or Alt. It goes through click(), so a disabled button
    // stays unpressed and the normal slot runs; the key is consumed even when neither Ok button is
    // visible.
    if (e->key() == Qt::Key_F5 && e->modifiers() == Qt::NoModifier) {
        if (pnlMsg->isVisible())
            btnOkMsg->click();
        else if (btnOk->isVisible())
            btnOk->click();
        return;
    }
    // QDialog would turn Esc into reject(), which the caller could not tell from "&Não"; returning
    // early keeps the window open.
    if (e->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(e);
}

void TF_Mensagem::tirarFoco()
{
    // Runs the focus-out handling of the active control before answering.
    if (QWidget* w = focusWidget())
        w->clearFocus();
}

void TF_Mensagem::btnSimClick()
{
    tirarFoco();
    accept();
}

void TF_Mensagem::btnOkClick()
{
    accept();
}

void TF_Mensagem::btnNaoClick()
{
    tirarFoco();
    reject();
}

void TF_Mensagem::btnOkMsgClick()
{
    accept();
}

void mostrarMensagem(const QString& texto, int tamanhoFonte)
{
    // Owned by nobody but this call: top-level, released in every case.
    TF_Mensagem janela;
    janela.usarLinha(texto, tamanhoFonte);
    janela.pnlMsg->repaint();
    janela.exec();
}

} // namespace desossa
