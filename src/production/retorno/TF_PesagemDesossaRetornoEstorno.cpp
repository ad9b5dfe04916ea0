/*
 * Lets the operator choose one return of raw material and reverse it. Both radio buttons lead to
 * localizar(), which reads the returns afresh, shows the match and keeps its box number in
 * m_numeroAtual. B_OKClick() hands that number to estornar() and closes the dialog only on
 * success.
 */
#include "TF_PesagemDesossaRetornoEstorno.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace desossa {

// Keeps a reference to `retorno`, so the caller's object must outlive the dialog.
TF_PesagemDesossaRetornoEstorno::TF_PesagemDesossaRetornoEstorno(const PesagemRetorno& retorno,
                                                                 QWidget* parent)
    : TFilter5(parent), m_retorno(retorno)
{
    setObjectName(u"F_PesagemDesossaRetornoEstorno"_s);
    B_OK->setShortcut(Qt::Key_F5);
    B_Cancela->setShortcut(Qt::Key_F4);
    auto* topo = new QHBoxLayout;
    rbUltima = new QRadioButton(this);
    rbUltima->setShortcut(Qt::Key_F2);
    rbEtiqueta = new QRadioButton(this);
    rbEtiqueta->setShortcut(Qt::Key_F3);
    edtEtiqueta = new QLineEdit(this);
    edtEtiqueta->setObjectName(u"edtEtiqueta"_s);
    topo->addWidget(rbUltima);
    topo->addWidget(rbEtiqueta);
    topo->addWidget(edtEtiqueta, 1);
    areaTela()->addLayout(topo);
    auto* grupo = new QGroupBox(this);
    auto* form = new QFormLayout(grupo);
    // Adds one row and returns its value label; the caption goes to m_rotulos and gets its text in
    // traduzirTela().
    const auto valor = [&] {
        auto* l = new QLabel(grupo);
        auto* r = new QLabel(grupo);
        m_rotulos << r;
        form->addRow(r, l);
        return l;
    };
    txtProduto = valor();
    txtPecas = valor();
    txtPeso = valor();
    areaTela()->addWidget(grupo);
    grupo->setTitle(tr("Detalhes da Etiqueta"));
    // A change of choice toggles both buttons, so the one being unticked is ignored. The text is
    // cleared first because localizar() takes an empty field as the newest return.
    connect(rbUltima, &QRadioButton::toggled, this, [this](bool marcado) {
        if (!marcado)
            return;
        edtEtiqueta->clear();
        edtEtiqueta->setReadOnly(true);
        localizar();
    });
    connect(rbEtiqueta, &QRadioButton::toggled, this, [this](bool marcado) {
        if (!marcado)
            return;
        edtEtiqueta->clear();
        edtEtiqueta->setReadOnly(false);
        edtEtiqueta->setFocus();
        // OK stays off until localizar() finds the number still to be typed.
        B_OK->setEnabled(false);
    });
    connect(edtEtiqueta, &QLineEdit::editingFinished, this, [this] {
        if (rbEtiqueta->isChecked() && !edtEtiqueta->text().trimmed().isEmpty())
            localizar();
    });
    traduzirTela();
    B_OK->setEnabled(false);
    // Ticking runs the handler above, so the dialog opens with the newest return already looked
    // up.
    rbUltima->setChecked(true);
}

void TF_PesagemDesossaRetornoEstorno::traduzirTela()
{
    TFilter5::traduzirTela();
    setWindowTitle(tr("Estorno Pesagem"));
    B_OK->setText(tr("<F5> &OK"));
    B_Cancela->setText(tr("<F4> &Cancel"));
    if (!rbUltima)
        return;
    rbUltima->setText(tr("<F2> Última Pesagem"));
    rbEtiqueta->setText(tr("<F3> Etiqueta"));
    // Matched to m_rotulos by position: keep the order of the valor() calls and one text for each.
    const QStringList r{tr("Produto:"), tr("Peças Etiqueta:"), tr("Peso Etiqueta:")};
    for (int i = 0; i < m_rotulos.size(); ++i)
        m_rotulos[i]->setText(r[i]);
}

void TF_PesagemDesossaRetornoEstorno::avisar(const QString& texto)
{
    if (mensagem)
        mensagem(texto);
    else
        QMessageBox::information(this, windowTitle(), texto);
}

// An empty field takes the first return of the list. A typed number is trimmed and compared as
// text, so "0123" does not find "123".
void TF_PesagemDesossaRetornoEstorno::localizar()
{
    const QString numero = edtEtiqueta->text().trimmed();
    const QList<PesagemRetorno::Retorno> lista = m_retorno.retornos();
    const PesagemRetorno::Retorno* atual = nullptr;
    for (const auto& r : lista)
        if (numero.isEmpty() || r.numeroCaixa == numero) {
            atual = &r;
            break;
        }
    // Cleared before the test, so that a failed look-up leaves no earlier return for B_OKClick()
    // to reverse.
    m_numeroAtual.clear();
    txtProduto->clear();
    txtPecas->clear();
    txtPeso->clear();
    if (!atual) {
        B_OK->setEnabled(false);
        avisar(tr("Número de Etiqueta inexistente ou não foi lida na Conferência de Abate !"));
        return;
    }
    m_numeroAtual = atual->numeroCaixa;
    // B_OKClick() refuses an empty field, so the number found is written back.
    if (numero.isEmpty())
        edtEtiqueta->setText(atual->numeroCaixa);
    txtProduto->setText((atual->codigoProduto + u" - "_s + atual->descricao).left(250));
    txtPecas->setText(QString::number(atual->qtdePecasRetorno, 'f', 0));
    txtPeso->setText(QLocale(QLocale::C).toString(atual->pesoRetorno, 'f', 3));
    B_OK->setEnabled(true);
}

void TF_PesagemDesossaRetornoEstorno::B_OKClick()
{
    // Comes before the checks because a number still being typed is looked up only when editing
    // ends.
    sairDoControleAtivo();
    if (edtEtiqueta->text().trimmed().isEmpty()) {
        avisar(tr("Operação não permitida! Etiqueta não informada!"));
        return;
    }
    if (m_numeroAtual.isEmpty())
        return;
    const PesagemRetorno::Resultado r = m_retorno.estornar(m_numeroAtual);
    avisar(r.mensagem);
    if (r.ok)
        accept();
}

} // namespace desossa
