/*
 * Runs the screen where raw material returned from the cutting line is weighed and booked as a new
 * box. A label, typed, searched or read from the serial port, goes through edtManualIDExit, which
 * fills m_etiqueta and sets the scale's Pesando flag. btnConfirmaClick then passes label, weight,
 * tare and pieces to PesagemRetorno, refreshes the grid and queues the new label. A weighing must
 * be opened first: m_aberta gates both Pesando and the confirm button. Reversals and second copies
 * start from m_lista, the returns loaded for the grid, and need no open weighing.
 */
#include "TF_PesagemDesossaRetorno.h"

#include "BalancaRetorno.h"
#include "PortaLeitorSerial.h"
#include "TF_PesquisaGlobal5.h"
#include "TF_Impressao2Via.h"
#include "TF_MensagemPadrao.h"
#include "TF_PesagemDesossaRetornoEstorno.h"
#include "TF_VerificaSenha.h"
#include "TGeraEtiquetaTesteira.h"

#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <memory>
#include <QShortcut>
#include <QToolButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace desossa {

// Builds the widgets, then wires the scale and the reader to the same slots the operator uses, so
// both routes meet the same checks. No port is opened here; that waits for showEvent. Texts are
// set at the end by traduzirTela, once every label it fills exists.
TF_PesagemDesossaRetorno::TF_PesagemDesossaRetorno(const PesagemRetorno::Contexto& contexto,
                                                   QString portaImpressora, double tara,
                                                   const TParametrizacaoPeriferico& periferico,
                                                   QWidget* parent)
    : TF_Global_Form5(parent), m_retorno(contexto), m_porta(std::move(portaImpressora))
{
    m_balanca = new BalancaRetorno(periferico, this);
    // Set directly because edtTara gets its starting value before its valueChanged is connected,
    // so that first value would not reach the scale object.
    m_balanca->tara = tara;
    m_leitor = new PortaLeitorSerial(this);
    m_leitor->setParametros(periferico);
    setObjectName(u"F_PesagemDesossaRetorno"_s);
    btnAbrirPesagem = adicionarBotao(u"btnAbrirPesagem"_s);
    btnAbrirPesagem->setShortcut(Qt::Key_F1);
    btnEstorno = adicionarBotao(u"btnEstorno"_s);
    btnEstorno->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F2));
    btnSegundaViaGarrao = adicionarBotao(u"btnSegundaViaGarrao"_s);
    btnSegundaViaGarrao->setShortcut(Qt::Key_F10);
    connect(btnAbrirPesagem, &QAction::triggered, this,
            &TF_PesagemDesossaRetorno::btnAbrirPesagemClick);
    connect(btnEstorno, &QAction::triggered, this, &TF_PesagemDesossaRetorno::btnEstornoClick);
    connect(btnSegundaViaGarrao, &QAction::triggered, this,
            &TF_PesagemDesossaRetorno::btnSegundaViaGarraoClick);

    auto* etiqueta = new QGroupBox(this);
    auto* fe = new QFormLayout(etiqueta);
    chkManual = new QCheckBox(etiqueta);
    chkManual->setShortcut(Qt::Key_F6);
    chkManual->setChecked(true);
    edtManualID = new QLineEdit(etiqueta);
    edtManualID->setObjectName(u"edtManualID"_s);
    btnEtiqueta = new QToolButton(etiqueta);
    btnEtiqueta->setObjectName(u"btnEtiqueta"_s);
    btnEtiqueta->setText(u"..."_s);
    auto* linhaEtiqueta = new QHBoxLayout;
    linhaEtiqueta->addWidget(edtManualID, 1);
    linhaEtiqueta->addWidget(btnEtiqueta);
    fe->addRow(chkManual, linhaEtiqueta);
    // Adds a form row and remembers its label in m_rotulos. The order of these calls, continued by
    // rotuloP below, decides which text traduzirTela gives each row, so a new row needs its text
    // at the same position there.
    const auto rotulo = [&](QWidget* w) {
        auto* r = new QLabel(etiqueta);
        m_rotulos << r;
        fe->addRow(r, w);
    };
    edtProduto = new QLineEdit(etiqueta);
    edtProduto->setObjectName(u"edtProduto"_s);
    btnProduto = new QToolButton(etiqueta);
    btnProduto->setObjectName(u"btnProduto"_s);
    btnProduto->setText(u"..."_s);
    auto* linhaProduto = new QWidget(etiqueta);
    auto* lp = new QHBoxLayout(linhaProduto);
    lp->setContentsMargins(0, 0, 0, 0);
    lp->addWidget(edtProduto, 1);
    lp->addWidget(btnProduto);
    rotulo(linhaProduto);
    lblDescricaoProduto = new QLabel(etiqueta);
    // This row has no caption and stays out of m_rotulos, so it takes no position in the list of
    // texts.
    fe->addRow(QString(), lblDescricaoProduto);
    txtDataProducao = new QLabel(etiqueta);
    rotulo(txtDataProducao);
    txtDataValidade = new QLabel(etiqueta);
    rotulo(txtDataValidade);
    txtPesoEtiqueta = new QLabel(etiqueta);
    rotulo(txtPesoEtiqueta);
    areaTela()->addWidget(etiqueta);

    auto* pesagem = new QGroupBox(this);
    auto* fp = new QFormLayout(pesagem);
    const auto rotuloP = [&](QWidget* w) {
        auto* r = new QLabel(pesagem);
        m_rotulos << r;
        fp->addRow(r, w);
    };
    edtPecas = new QSpinBox(pesagem);
    edtPecas->setRange(1, 9999);
    rotuloP(edtPecas);
    txtPesoBruto = new QLabel(pesagem);
    txtPesoBruto->setObjectName(u"txtPesoBruto"_s);
    rotuloP(txtPesoBruto);
    edtTara = new QDoubleSpinBox(pesagem);
    edtTara->setDecimals(3);
    edtTara->setRange(-999, 9999);
    edtTara->setValue(tara);
    rotuloP(edtTara);
    edtLiquido = new QDoubleSpinBox(pesagem);
    edtLiquido->setObjectName(u"edtLiquido"_s);
    edtLiquido->setDecimals(3);
    // The minimum of 0 means a negative net weight can't be held by this field, whether typed or
    // set by mostrarPeso.
    edtLiquido->setRange(0, 99999);
    rotuloP(edtLiquido);
    chkPesagemAuto = new QCheckBox(pesagem);
    chkPesagemAuto->setObjectName(u"chkPesagemAuto"_s);
    fp->addRow(chkPesagemAuto);
    btnConfirma = new QPushButton(pesagem);
    btnConfirma->setObjectName(u"btnConfirma"_s);
    btnConfirma->setShortcut(Qt::Key_F5);
    fp->addRow(btnConfirma);
    areaTela()->addWidget(pesagem);
    connect(btnConfirma, &QPushButton::clicked, this, &TF_PesagemDesossaRetorno::btnConfirmaClick);

    lblMensagem = new QLabel(this);
    lblMensagem->setObjectName(u"lblMensagem"_s);
    areaTela()->addWidget(lblMensagem);
    // The six columns must match the six headers in traduzirTela and the six values built per row
    // in atualizarGrade.
    grdRetorno = new QTableWidget(0, 6, this);
    grdRetorno->setObjectName(u"grdRetorno"_s);
    grdRetorno->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdRetorno->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdRetorno->horizontalHeader()->setStretchLastSection(true);
    areaTela()->addWidget(grdRetorno, 1);
    connect(edtManualID, &QLineEdit::editingFinished, this,
            &TF_PesagemDesossaRetorno::edtManualIDExit);
    connect(edtProduto, &QLineEdit::editingFinished, this,
            &TF_PesagemDesossaRetorno::edtProdutoExit);
    connect(btnProduto, &QToolButton::clicked, this, &TF_PesagemDesossaRetorno::btnProdutoClick);
    connect(btnEtiqueta, &QToolButton::clicked, this,
            &TF_PesagemDesossaRetorno::btnEtiquetaClick);
    // Both fields use F3. Limiting each shortcut to the widget that has the focus keeps the two
    // from being ambiguous and lets the key open the search that belongs to the current field.
    auto* f3Produto = new QShortcut(QKeySequence(Qt::Key_F3), edtProduto, nullptr, nullptr,
                                    Qt::WidgetShortcut);
    connect(f3Produto, &QShortcut::activated, this, &TF_PesagemDesossaRetorno::btnProdutoClick);
    auto* f3Etiqueta = new QShortcut(QKeySequence(Qt::Key_F3), edtManualID, nullptr, nullptr,
                                     Qt::WidgetShortcut);
    connect(f3Etiqueta, &QShortcut::activated, this, [this] {
        if (btnEtiqueta->isEnabled())
            btnEtiquetaClick();
    });
    // Connected to clicked, which setChecked does not emit: the setChecked call further down
    // changes the tick without running chkManualClick, so nothing is cleared and no port is
    // touched during construction.
    connect(chkManual, &QCheckBox::clicked, this, &TF_PesagemDesossaRetorno::chkManualClick);
    connect(chkPesagemAuto, &QCheckBox::toggled, this,
            [this](bool marcado) { m_balanca->automatica = marcado; });
    // A changed tare alters the net weight at once, without waiting for the next reading from the
    // scale.
    connect(edtTara, &QDoubleSpinBox::valueChanged, this, [this](double v) {
        m_balanca->tara = v;
        mostrarPeso();
    });

    // The scale gives the weight; the typed weight only without one.
    const bool balanca = m_balanca->temBalanca();
    edtLiquido->setReadOnly(balanca);
    chkPesagemAuto->setEnabled(balanca && !m_balanca->prix());
    connect(m_balanca, &BalancaRetorno::alterada, this, &TF_PesagemDesossaRetorno::mostrarPeso);
    // The scale can confirm by itself. The signal arrives whatever the state of the button, which
    // is why btnConfirmaClick checks the button and Pesando again.
    connect(m_balanca, &BalancaRetorno::confirmar, this, &TF_PesagemDesossaRetorno::btnConfirmaClick);
    // A scale that cannot be reached is reported on the message line: the
    // port keeps being retried and the screen stays usable meanwhile.
    connect(m_balanca, &BalancaRetorno::aviso, this,
            [this](const QString& t) { lblMensagem->setText(t); });
    connect(m_leitor, &PortaLeitorSerial::codigoLido, this,
            &TF_PesagemDesossaRetorno::ComDataPacketLeitorPacket);
    // "<F6>Etiqueta:" ticked with a keyboard reader; a serial reader reads.
    chkManual->setChecked(!m_leitor->serial());
    traduzirTela();
    resize(900, 640);
    atualizar();
}

// Sets every text of the screen and can be run again at any time; btnAbrirPesagemClick uses it to
// swap the open/close caption after m_aberta changes. A call made while btnConfirma is still null
// sets no more than the title.
void TF_PesagemDesossaRetorno::traduzirTela()
{
    TF_Global_Form5::traduzirTela();
    setWindowTitle(tr("Pesagem Retorno de Matéria-Prima"));
    if (!btnConfirma)
        return;
    btnAbrirPesagem->setText(m_aberta ? tr("F1-E&ncerrar Pesagem") : tr("F1-&Abrir Pesagem"));
    btnEstorno->setText(tr("Ctrl+F2-&E&storno"));
    btnSegundaViaGarrao->setText(tr("F10-2ª Via"));
    chkManual->setText(tr("<F6>Etiqueta:"));
    chkPesagemAuto->setText(tr("Pesagem Automática"));
    btnConfirma->setText(tr("<F5> - &Confirma"));
    // Matched to m_rotulos by position: 0 to 3 are the label group and 4 to 7 the weighing group,
    // so index 4, "Peças", lands on edtPecas, the first row added through rotuloP. The loop stops
    // at the shorter of the two lists.
    const QStringList r{tr("Produto:"),       tr("Data Produção:"), tr("Data Validade:"),
                        tr("Peso Etiqueta:"), tr("Peças"),          tr("Peso Bruto"),
                        tr("Tara <F8>:"),     tr("Líquido")};
    for (int i = 0; i < m_rotulos.size() && i < r.size(); ++i)
        m_rotulos[i]->setText(r[i]);
    grdRetorno->setHorizontalHeaderLabels({tr("Número Caixa"), tr("Produto"), tr("Produção"),
                                           tr("Validade"), tr("Peso Retornado"), tr("Peças")});
}

// All warnings of the screen pass through here. When the mensagem callback is set it replaces the
// standard message window; tamanho is the font size in either case.
void TF_PesagemDesossaRetorno::avisar(const QString& texto, int tamanho)
{
    if (mensagem)
        mensagem(texto, tamanho);
    else
        mostrarMensagemPadrao(texto, tamanho, true);
}

// Covers a screen destroyed without going through done(). The scale and reader are children of
// this object, so they still exist while this body runs.
TF_PesagemDesossaRetorno::~TF_PesagemDesossaRetorno()
{
    fecharDispositivos();
}

// Opens the devices on the first show; the flag keeps later show events from opening them again.
// fecharDispositivos resets it, so a screen that was closed and is shown again reopens them. The
// serial reader is opened only if the label is not being typed.
void TF_PesagemDesossaRetorno::showEvent(QShowEvent* e)
{
    TF_Global_Form5::showEvent(e);
    if (m_dispositivosAbertos)
        return;
    m_dispositivosAbertos = true;
    m_balanca->abrir();
    if (!chkManual->isChecked())
        m_leitor->abrir();
}

void TF_PesagemDesossaRetorno::fecharDispositivos()
{
    // Cleared before the port closes, so a confirmation that still arrives is ignored by
    // btnConfirmaClick.
    m_balanca->Pesando = false;
    m_balanca->fechar();
    m_leitor->fechar();
    m_dispositivosAbertos = false;
}

void TF_PesagemDesossaRetorno::done(int r)
{
    fecharDispositivos();
    TF_Global_Form5::done(r);
}

// Copies the current reading to the screen. The net field matters beyond display, because
// btnConfirmaClick saves the value of edtLiquido and does not ask the scale again. Without a scale
// nothing is touched and the typed weight stays.
void TF_PesagemDesossaRetorno::mostrarPeso()
{
    const QLocale c(QLocale::C);
    if (m_balanca->temBalanca()) {
        txtPesoBruto->setText(c.toString(m_balanca->bruto(), 'f', 3));
        // A net weight below zero is shown as zero: if liquido() gives -0.250, the field gets
        // 0.000, while the gross weight above is shown as read.
        edtLiquido->setValue(qMax(0.0, m_balanca->liquido()));
        btnConfirma->setEnabled(m_aberta && m_balanca->confirmaHabilitado());
    }
}

// Puts the screen back to waiting for a label: reloads the returns, ends the current weighing and
// clears the message line. Callers with something to say must write to lblMensagem afterwards, or
// the text is lost.
void TF_PesagemDesossaRetorno::atualizar()
{
    atualizarGrade();
    m_balanca->Pesando = false;
    m_balanca->Nova_Pesagem = false;
    if (m_balanca->temBalanca())
        m_balanca->confirmaDoProtocolo();
    // Without a scale this turns the button off; edtManualIDExit turns it on again once a label is
    // accepted.
    btnConfirma->setEnabled(m_balanca->temBalanca() && m_aberta && m_balanca->confirmaHabilitado());
    txtPesoBruto->setText(u"0.000"_s);
    lblMensagem->clear();
}

// Row i of the grid shows m_lista[i], and btnSegundaViaGarraoClick relies on that to find the
// chosen return, so the grid must not be sorted or filtered on its own. Reloading moves the
// selection to the first row. A missing date gives an empty cell.
void TF_PesagemDesossaRetorno::atualizarGrade()
{
    m_lista = m_retorno.retornos();
    grdRetorno->setRowCount(int(m_lista.size()));
    const QLocale c(QLocale::C);
    for (int i = 0; i < m_lista.size(); ++i) {
        const auto& r = m_lista[i];
        const QStringList v{r.numeroCaixa,
                            r.descricao,
                            r.dataProducao.toDate().toString(u"dd/MM/yyyy"_s),
                            r.dataValidade.toDate().toString(u"dd/MM/yyyy"_s),
                            c.toString(r.peso, 'f', 3),
                            QString::number(r.quantidade, 'f', 0)};
        for (int j = 0; j < v.size(); ++j)
            grdRetorno->setItem(i, j, new QTableWidgetItem(v[j]));
    }
    if (!m_lista.isEmpty())
        grdRetorno->selectRow(0);
}

// Toggles between open and closed. Either way the label, the product and the running weighing are
// dropped, so nothing read before the change can be confirmed after it. m_aberta has to change
// first, since traduzirTela and chkManualClick both read it.
void TF_PesagemDesossaRetorno::btnAbrirPesagemClick()
{
    m_aberta = !m_aberta;
    edtManualID->clear();
    edtProduto->clear();
    lblDescricaoProduto->clear();
    m_balanca->Pesando = false;
    m_balanca->Nova_Pesagem = m_aberta;
    btnConfirma->setEnabled(false);
    btnEtiqueta->setEnabled(m_aberta);
    btnProduto->setEnabled(m_aberta);
    traduzirTela();
    chkManualClick();
}

void TF_PesagemDesossaRetorno::chkManualClick()
{
    // Ticked: the label is typed (editable only while a weighing is open)
    // and the serial reader is closed; unticked: the reader reads it.
    if (chkManual->isChecked()) {
        edtManualID->setReadOnly(!m_aberta);
        m_leitor->fechar();
    } else {
        edtManualID->setReadOnly(true);
        // While the screen is hidden the port stays closed; showEvent opens it later according to
        // the tick.
        if (isVisible())
            m_leitor->abrir();
    }
    edtManualID->clear();
    edtManualID->setFocus();
    lblMensagem->clear();
}

void TF_PesagemDesossaRetorno::ComDataPacketLeitorPacket(const QString& codigo)
{
    const QString c = codigo.trimmed();
    if (c.isEmpty())
        return;
    edtManualID->setText(c);
    // Called directly because setText does not emit editingFinished, so a code from the serial
    // reader would otherwise never be checked.
    edtManualIDExit();
    focusNextChild();
    lblMensagem->clear();
}

// Checks the typed product against the order's plan and shows its description. An empty field is
// not an error: it just clears the description. The search button also ends here, because filling
// the field by code does not emit editingFinished.
void TF_PesagemDesossaRetorno::edtProdutoExit()
{
    const QString codigo = edtProduto->text().trimmed();
    if (codigo.isEmpty()) {
        lblDescricaoProduto->clear();
        return;
    }
    QString descricao;
    if (!m_retorno.verificarProduto(codigo, &descricao)) {
        lblDescricaoProduto->clear();
        avisar(tr("Produto não Localizado!"), 20);
        return;
    }
    lblDescricaoProduto->setText(descricao);
}

// Runs a search and returns the chosen value; a null result means nothing was chosen, and callers
// then leave their fields alone. The pesquisar callback, when set, stands in for the dialog. The
// bound values travel beside the SQL and are not pasted into it.
QVariant TF_PesagemDesossaRetorno::abrirPesquisa(const PesagemRetorno::Pesquisa& p,
                                                int campoPadrao)
{
    if (pesquisar)
        return pesquisar(p, campoPadrao);
    TF_PesquisaGlobal5 pesquisa(this);
    return pesquisa.Open(p.sql, 1, {}, pgWordSearch, 3, campoPadrao, p.binds);
}

void TF_PesagemDesossaRetorno::btnProdutoClick()
{
    if (!btnProduto->isEnabled())
        return;
    const QVariant v = abrirPesquisa(m_retorno.pesquisaProdutos(), 2);
    if (v.isNull())
        return;
    edtProduto->setText(v.toString().trimmed());
    edtProdutoExit();
}

void TF_PesagemDesossaRetorno::btnEtiquetaClick()
{
    if (!btnEtiqueta->isEnabled())
        return;
    // The label search lists boxes of one product, so it can't run until a product is given.
    if (edtProduto->text().trimmed().isEmpty()) {
        avisar(tr("É Necessário Informar o Produto!"), 20);
        return;
    }
    const QVariant v = abrirPesquisa(m_retorno.pesquisaEtiquetas(edtProduto->text()), 1);
    if (v.isNull())
        return;
    edtManualID->setText(v.toString().trimmed());
    edtManualIDExit();
}

// Validates the label and starts the weighing. A refused label also ends a weighing already under
// way, so a weight can't be confirmed against a label that failed. An empty field returns early
// and leaves the state as it was.
void TF_PesagemDesossaRetorno::edtManualIDExit()
{
    QString numero = edtManualID->text().trimmed();
    if (numero.isEmpty())
        return;
    // Only typed numbers are completed; a code from the serial reader is checked as it came. The
    // completed number is written back because btnConfirmaClick takes the label from the field.
    if (chkManual->isChecked()) {
        numero = m_retorno.completarNumero(numero);
        edtManualID->setText(numero);
    }
    QString msg;
    if (!m_retorno.verificarEtiqueta(numero, &m_etiqueta, &msg)) {
        m_balanca->Pesando = false;
        btnConfirma->setEnabled(false);
        avisar(msg, 24);
        edtManualID->setFocus();
        return;
    }
    // The box's own product replaces whatever was typed, so the code later passed to confirmar
    // starts out matching the label.
    edtProduto->setText(m_etiqueta.codigoProduto);
    lblDescricaoProduto->setText(m_etiqueta.descricao);
    txtDataProducao->setText(m_etiqueta.dataProducao.toDate().toString(u"dd/MM/yyyy"_s));
    txtDataValidade->setText(m_etiqueta.dataValidade.toDate().toString(u"dd/MM/yyyy"_s));
    txtPesoEtiqueta->setText(QLocale(QLocale::C).toString(m_etiqueta.pesoDesossa, 'f', 3));
    // Scale readings count from now on; without a scale the typed weight
    // may be confirmed at once.
    m_balanca->Pesando = m_aberta;
    btnConfirma->setEnabled(m_aberta &&
                            (!m_balanca->temBalanca() || m_balanca->confirmaHabilitado()));
}

// Queues a label and follows it through two callbacks. feito is the text to show if the worker
// finishes without a message; when it is empty, as after a confirmation, the line already on
// screen stays.
void TF_PesagemDesossaRetorno::imprimir(const TEtiqueta& requisicao, const QString& feito)
{
    TEtiqueta e = requisicao;
    e.tela = this;
    // Whether the worker said anything (a refusal, a printer that failed).
    auto falou = std::make_shared<bool>(false);
    e.mostrarMensagem = [this, falou](const QString& t, int tamanho, bool) {
        *falou = true;
        avisar(t, tamanho);
    };
    e.aoTerminar = [this, falou, feito](const TEtiqueta&) {
        // Only the grid: a label already read for the next weighing stays.
        --m_pendentes;
        atualizarGrade();
        // Said on the message line: a window could swallow the next scan.
        if (!*falou && !feito.isEmpty())
            lblMensagem->setText(feito);
    };
    // Counted before the request is handed over, so the decrement in aoTerminar can't come first,
    // even if the worker finishes at once.
    ++m_pendentes;
    TGeraEtiquetaTesteira::CriarEtq(e);
}

void TF_PesagemDesossaRetorno::btnConfirmaClick()
{
    // Pesando is the real gate: it is set when a label is accepted during an open weighing,
    // whereas the button can be enabled by the scale alone. m_estorno blocks confirmations that
    // the scale sends while the reversal dialog is running.
    if (!btnConfirma->isEnabled() || m_estorno || !m_balanca->Pesando)
        return;
    // After the confirmation (done or refused) the next one needs a label
    // read again and the scale emptied.
    const auto depois = qScopeGuard([this] {
        m_balanca->Nova_Pesagem = false;
        // Without a scale this is skipped: after a refusal Pesando and the button stay on, so
        // weight or pieces can be corrected and confirmed again. After a success atualizar has
        // already turned both off.
        if (m_balanca->temBalanca()) {
            m_balanca->confirmaDoProtocolo();
            m_balanca->Pesando = false;
            btnConfirma->setEnabled(m_aberta && m_balanca->confirmaHabilitado());
        }
    });
    PesagemRetorno::PedidoEtiqueta pedido;
    const PesagemRetorno::Resultado r =
        m_retorno.confirmar(edtManualID->text(), edtProduto->text(), m_etiqueta,
                            edtLiquido->value(), edtTara->value(), edtPecas->value(), &pedido);
    if (!r.ok) {
        avisar(r.mensagem, r.tamanhoFonte);
        if (r.erroEtiqueta)
            edtManualID->setFocus();
        return;
    }
    // On success mensagem holds the line to show. It is written after atualizar, which clears the
    // message line. The label is requested last, when the return is already saved, so a printing
    // problem does not undo it.
    const QString linha = r.mensagem;
    edtManualID->clear();
    edtLiquido->setValue(0);
    atualizar();
    lblMensagem->setText(linha);
    imprimir(m_retorno.requisicao(pedido, m_porta));
}

void TF_PesagemDesossaRetorno::btnEstornoClick()
{
    if (m_lista.isEmpty()) {
        avisar(tr("ATENÇÃO! Não existe(m) pesagem(s) para esta operação."), 24);
        return;
    }
    m_estorno = true;
    // Declared before the dialog so that it runs after the dialog is destroyed. It clears the
    // pointer, allows confirmations again and reloads the list, whether or not a return was
    // reversed. Since atualizar clears Pesando, a label read before the reversal must be read
    // again.
    const auto fim = qScopeGuard([this] {
        m_estorno = false;
        F_PesagemDesossaRetornoEstorno = nullptr;
        atualizar();
    });
    TF_PesagemDesossaRetornoEstorno dialogo(m_retorno, this);
    dialogo.mensagem = [this](const QString& t) {
        avisar(t, 24);
    };
    F_PesagemDesossaRetornoEstorno = &dialogo;
    dialogo.exec();
}

void TF_PesagemDesossaRetorno::btnSegundaViaGarraoClick()
{
    if (m_lista.isEmpty()) {
        avisar(tr("ATENÇÃO! Não existe(m) pesagem(s) para esta operação."), 24);
        return;
    }
    // With no current row currentRow() is -1, which becomes 0, the first return in the list.
    const int linha = qMax(0, grdRetorno->currentRow());
    // Taken as a copy: the dialogs below keep events running, and a label that finishes meanwhile
    // reloads m_lista through atualizarGrade.
    const PesagemRetorno::Retorno retorno = m_lista.value(linha);
    QString usuario;
    // The callback, when set, replaces both the login and the permission check, so it must return
    // a name only for a user allowed to print; an empty name cancels the copy.
    if (liberarSegundaVia) {
        usuario = liberarSegundaVia();
    } else {
        TF_VerificaSenha login(this);
        if (login.exec() == QDialog::Accepted && login.Conectou) {
            if (PesagemRetorno::usuarioPodeSegundaVia(login.Usuario->text()))
                usuario = login.Usuario->text();
            else
                avisar(tr("Usuário sem permissão para emitir segunda via de etiqueta! Verifique as "
                          "permissões no cadastro de funcionário!"),
                       27);
        }
    }
    if (usuario.isEmpty())
        return;
    double motivo = 0;
    if (motivoSegundaVia) {
        // The reason is asked for the new box created by the return, not for the box whose label
        // was read. A reason of 0 means none was given, and nothing is printed.
        motivo = motivoSegundaVia(retorno.idLoteEntradaRetorno);
    } else {
        TF_Impressao2Via dialogo(this);
        dialogo.idLoteEntrada = retorno.idLoteEntradaRetorno;
        if (dialogo.exec() == QDialog::Accepted)
            motivo = dialogo.motivo();
    }
    if (motivo == 0)
        return;
    imprimir(
        m_retorno.requisicao(PesagemRetorno::pedidoSegundaVia(retorno, motivo), m_porta, usuario),
        tr("Segunda via da etiqueta %1 impressa.").arg(retorno.numeroCaixa));
}

} // namespace desossa
