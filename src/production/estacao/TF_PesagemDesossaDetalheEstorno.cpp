/*
 * Looks up the label an operator wants reversed, shows its details and lets F5 confirm it. Codes
 * from the serial port and codes typed by hand meet in ComDataPacket1Packet(), which stores the
 * trimmed text in DadosEntrada and runs consultarEtiqueta(). The result stays in m_leitura, which
 * B_OKClick() uses to decide whether the label is only marked as confirmed for the caller or a
 * hook rack is reversed on the spot. Port parameters must be set before the first show, because
 * showEvent() opens the port.
 */
#include "TF_PesagemDesossaDetalheEstorno.h"

#include "DialogosEstacao.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace desossa {

// Both references are kept, not copied, so `estorno` and `dialogos` must outlive the dialog.
// `leitorSerial` selects the starting mode and whether the reader option can be chosen at all.
TF_PesagemDesossaDetalheEstorno::TF_PesagemDesossaDetalheEstorno(const EstornoEtiqueta& estorno,
                                                                 DialogosEstacao& dialogos,
                                                                 bool leitorSerial, QWidget* parent)
    : TFilter5(parent), m_estorno(estorno), m_dialogos(dialogos)
{
    setObjectName(u"F_PesagemDesossaDetalheEstorno"_s);
    B_OK->setShortcut(Qt::Key_F5);
    B_Cancela->setShortcut(Qt::Key_F4);
    B_Configurar = adicionarBotao(u"B_Configurar"_s);
    B_Configurar->setShortcut(Qt::Key_F8);
    B_Configurar->setVisible(leitorSerial);
    connect(B_Configurar, &QAction::triggered, this,
            &TF_PesagemDesossaDetalheEstorno::SpeedButton3Click);
    m_leitor = new PortaLeitorSerial(this);
    m_leitor->setFimPacote(u"\r\n"_s);
    connect(m_leitor, &PortaLeitorSerial::codigoLido, this,
            &TF_PesagemDesossaDetalheEstorno::ComDataPacket1Packet);
    connect(m_leitor, &PortaLeitorSerial::conexaoAlterada, this,
            &TF_PesagemDesossaDetalheEstorno::acenderLuz);

    auto* topo = new QGroupBox(this);
    topo->setObjectName(u"grpFormaEntrada"_s);
    auto* linhaTopo = new QHBoxLayout(topo);
    chkLeitor = new QRadioButton(topo);
    chkLeitor->setObjectName(u"chkLeitor"_s);
    chkManual = new QRadioButton(topo);
    chkManual->setObjectName(u"chkManual"_s);
    ledLeitor = new QLabel(topo);
    ledLeitor->setObjectName(u"ledLeitor"_s);
    ledLeitor->setFixedSize(14, 14);
    edtEtiqueta = new QLineEdit(topo);
    edtEtiqueta->setObjectName(u"edtEtiqueta"_s);
    linhaTopo->addWidget(chkLeitor);
    linhaTopo->addWidget(chkManual);
    linhaTopo->addWidget(ledLeitor);
    linhaTopo->addWidget(edtEtiqueta, 1);
    areaTela()->addWidget(topo);

    auto* detalhes = new QGroupBox(this);
    detalhes->setObjectName(u"grpDetalhes"_s);
    auto* form = new QFormLayout(detalhes);
    // Adds one row with an empty caption and remembers that caption in m_rotulos. The order of the
    // calls below must match the list in traduzirTela(): txtPesoBruto is the fifth call, so it
    // gets caption index 4, "Peso Bruto".
    const auto valor = [&](const char* nome) {
        auto* l = new QLabel(detalhes);
        l->setObjectName(QString::fromLatin1(nome));
        auto* rotulo = new QLabel(detalhes);
        m_rotulos << rotulo;
        form->addRow(rotulo, l);
        return l;
    };
    txtProduto = valor("txtProduto");
    txtDataProducao = valor("txtDataProducao");
    txtQuantidade = valor("txtQuantidade");
    txtNumeroSerie = valor("txtNumeroSerie");
    txtPesoBruto = valor("txtPesoBruto");
    txtTara = valor("txtTara");
    txtPesoLiquido = valor("txtPesoLiquido");
    txtLote = valor("txtLote");
    txtUsuario = valor("txtUsuario");
    txtEtiqueta = valor("txtEtiqueta");
    areaTela()->addWidget(detalhes);
    topo->setTitle(tr("Forma de Entrada"));
    detalhes->setTitle(tr("Detalhes da Etiqueta"));

    // clicked() reacts to the user but not to setChecked(), which is why the constructor calls
    // modoEntrada() itself further down.
    connect(chkLeitor, &QRadioButton::clicked, this, [this] { modoEntrada(false); });
    connect(chkManual, &QRadioButton::clicked, this, [this] { modoEntrada(true); });
    // editingFinished fires on Enter and again when focus leaves the field. The comparison with
    // DadosEntrada stops the second lookup: after "123" and Enter, tabbing away finds "123"
    // already stored and does nothing.
    connect(edtEtiqueta, &QLineEdit::editingFinished, this, [this] {
        if (chkManual->isChecked() && !edtEtiqueta->text().trimmed().isEmpty() &&
            edtEtiqueta->text().trimmed() != DadosEntrada)
            ComDataPacket1Packet(edtEtiqueta->text());
    });
    traduzirTela();

    limparDetalhes();
    if (leitorSerial) {
        chkLeitor->setChecked(true);
        modoEntrada(false);
    } else {
        chkLeitor->setEnabled(false);
        chkManual->setChecked(true);
        modoEntrada(true);
        edtEtiqueta->setFocus();
    }
    B_OK->setEnabled(false);
    acenderLuz(false);
    resize(560, 420);
}

void TF_PesagemDesossaDetalheEstorno::acenderLuz(bool aberta)
{
    // The 7px radius is half of the label's fixed 14px side, which makes the light round.
    ledLeitor->setStyleSheet(aberta ? u"background: #00c000; border-radius: 7px;"_s
                                    : u"background: #d00000; border-radius: 7px;"_s);
    ledLeitor->setProperty("aberta", aberta);
}

// A dialog can be shown more than once, so m_portaIniciada limits the opening of the port to the
// first show.
void TF_PesagemDesossaDetalheEstorno::showEvent(QShowEvent* e)
{
    TFilter5::showEvent(e);
    if (m_portaIniciada)
        return;
    m_portaIniciada = true;
    // Port errors are ignored: the operator can still type in "Manual".
    if (m_leitor->serial())
        m_leitor->abrir();
}

// accept() and reject() both end here, so closing the port in this one place covers OK and Cancel.
// It is released before the base class finishes the dialog.
void TF_PesagemDesossaDetalheEstorno::done(int r)
{
    // However the dialog closes, the port is closed with its settings kept.
    m_leitor->fechar();
    TFilter5::done(r);
}

void TF_PesagemDesossaDetalheEstorno::SpeedButton3Click()
{
    if (!m_leitor->serial())
        return;
    m_leitor->configurar(this);
}

void TF_PesagemDesossaDetalheEstorno::traduzirTela()
{
    TFilter5::traduzirTela();
    setWindowTitle(tr("Informe o Número da Etiqueta...."));
    B_OK->setText(tr("<F5> &OK"));
    B_Cancela->setText(tr("<F4> &Cancel"));
    if (B_Configurar)
        B_Configurar->setText(tr("<F8> Configurar"));
    // The translation may run before the constructor has built the controls; the toolbar texts are
    // set by then and the rest waits for the constructor's own call.
    if (!chkLeitor)
        return;
    chkLeitor->setText(tr("Leitor"));
    chkManual->setText(tr("Manual"));
    const QStringList rotulos{tr("Produto"),      tr("Data de Produção"),
                              tr("Quantidade"),   tr("Número de Série"),
                              tr("Peso Bruto"),   tr("Tara"),
                              tr("Peso Líquido"), tr("Lote"),
                              tr("Usuário"),      tr("Etiqueta")};
    for (int i = 0; i < m_rotulos.size() && i < rotulos.size(); ++i)
        m_rotulos[i]->setText(rotulos[i]);
}

void TF_PesagemDesossaDetalheEstorno::modoEntrada(bool manual)
{
    edtEtiqueta->setReadOnly(!manual);
    limparDetalhes();
    if (manual)
        edtEtiqueta->setFocus();
}

void TF_PesagemDesossaDetalheEstorno::limparDetalhes()
{
    for (QLabel* l : {txtProduto, txtLote, txtDataProducao, txtQuantidade, txtNumeroSerie,
                      txtUsuario, txtEtiqueta})
        l->clear();
    for (QLabel* l : {txtPesoBruto, txtTara, txtPesoLiquido})
        l->setText(u"0.0"_s);
}

void TF_PesagemDesossaDetalheEstorno::mensagem(const QString& texto)
{
    // somErro is optional, and calling an empty std::function would throw.
    if (somErro)
        somErro();
    m_dialogos.mensagemOperador(texto, 27);
}

void TF_PesagemDesossaDetalheEstorno::ComDataPacket1Packet(const QString& codigo)
{
    limparDetalhes();
    DadosEntrada = codigo.trimmed();
    // In reader mode the field is read-only but still shows the scanned code; setText() does not
    // emit editingFinished, so no second lookup follows.
    if (!chkManual->isChecked())
        edtEtiqueta->setText(DadosEntrada);
    consultarEtiqueta();
}

void TF_PesagemDesossaDetalheEstorno::consultarEtiqueta()
{
    if (DadosEntrada.isEmpty())
        return;
    m_leitura = m_estorno.consultar(DadosEntrada);
    // An ignored reading is dropped without sound or message.
    if (m_leitura.situacao == EstornoEtiqueta::Situacao::Ignorada) {
        DadosEntrada.clear();
        return;
    }
    if (!m_leitura.podeConfirmar()) {
        // DadosEntrada is cleared only after the message, so an editingFinished arriving meanwhile
        // still matches the stored code and starts no new lookup. Once cleared, the same code can
        // be entered again.
        mensagem(m_leitura.mensagem);
        DadosEntrada.clear();
        B_OK->setEnabled(false);
        return;
    }
    const EstornoEtiqueta::Detalhes& d = m_leitura.detalhes;
    txtProduto->setText(d.produto);
    txtLote->setText(d.lote);
    txtDataProducao->setText(d.dataProducao);
    txtQuantidade->setText(d.quantidade);
    txtNumeroSerie->setText(d.numeroSerie);
    txtPesoBruto->setText(d.pesoBruto);
    txtTara->setText(d.tara);
    txtPesoLiquido->setText(d.pesoLiquido);
    txtUsuario->setText(d.usuario);
    txtEtiqueta->setText(d.etiqueta);
    B_OK->setEnabled(true);
}

void TF_PesagemDesossaDetalheEstorno::B_OKClick()
{
    // Leaving the active control can submit a typed code still pending in the field. That lookup
    // may replace m_leitura or disable B_OK, so both are checked only afterwards.
    sairDoControleAtivo();
    if (!B_OK->isEnabled() || !m_leitura.podeConfirmar())
        return;
    if (m_leitura.situacao == EstornoEtiqueta::Situacao::Encontrada) {
        m_confirmado = true;
        accept();
        return;
    }
    switch (m_estorno.estornarGancheira(m_leitura.idGancheira)) {
    case EstornoEtiqueta::Resultado::Estornada:
        // The rack is already reversed, so m_confirmado stays false and the caller is not told to
        // reverse a label as well. Both outcomes close with accept(); the two flags tell them
        // apart.
        m_gancheiraEstornada = true;
        m_confirmado = false;
        accept();
        return;
    case EstornoEtiqueta::Resultado::GancheiraIncompleta:
    case EstornoEtiqueta::Resultado::Alterada:
        mensagem(tr("Etiqueta de Gancheira não encontrada nessa Pesagem !"));
        return;
    }
}

void TF_PesagemDesossaDetalheEstorno::B_CancelaClick()
{
    m_confirmado = false;
    reject();
}

} // namespace desossa
