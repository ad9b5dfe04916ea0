#include "DialogoPortaSerial.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QSerialPortInfo>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

QComboBox* combo(QWidget* pai, const QString& nome)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(nome);
    return c;
}

void selecionarDado(QComboBox* c, const QVariant& valor)
{
    const int i = c->findData(valor);
    if (i >= 0)
        c->setCurrentIndex(i);
}

} // namespace

DialogoPortaSerial::DialogoPortaSerial(const ConfiguracaoPortaSerial& cfg, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(u"DialogoPortaSerial"_s);
    setWindowTitle(tr("Configuração da Porta Serial"));

    m_porta = combo(this, u"cmbPorta"_s);
    m_porta->setEditable(true);
    QStringList portas;
    for (int n = 1; n <= 20; ++n)
        portas << u"COM%1"_s.arg(n);
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        if (!portas.contains(info.systemLocation()))
            portas << info.systemLocation();
    m_porta->addItems(portas);
    m_porta->setCurrentText(cfg.porta);

    m_velocidade = combo(this, u"cmbVelocidade"_s);
    m_velocidade->setEditable(true);
    m_velocidade->setValidator(new QIntValidator(1, 4000000, m_velocidade));
    for (int v : {110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 38400, 56000, 57600, 115200, 128000, 256000})
        m_velocidade->addItem(QString::number(v), v);
    m_velocidade->setCurrentText(QString::number(cfg.velocidade));

    m_bitsDados = combo(this, u"cmbBitsDados"_s);
    for (int v = 5; v <= 8; ++v)
        m_bitsDados->addItem(QString::number(v), v);
    selecionarDado(m_bitsDados, static_cast<int>(cfg.bitsDados));

    m_paridade = combo(this, u"cmbParidade"_s);
    m_paridade->addItem(tr("Nenhuma"), static_cast<int>(QSerialPort::NoParity));
    m_paridade->addItem(tr("Ímpar"), static_cast<int>(QSerialPort::OddParity));
    m_paridade->addItem(tr("Par"), static_cast<int>(QSerialPort::EvenParity));
    m_paridade->addItem(tr("Marca"), static_cast<int>(QSerialPort::MarkParity));
    m_paridade->addItem(tr("Espaço"), static_cast<int>(QSerialPort::SpaceParity));
    selecionarDado(m_paridade, static_cast<int>(cfg.paridade));

    m_bitsParada = combo(this, u"cmbBitsParada"_s);
    m_bitsParada->addItem(u"1"_s, static_cast<int>(QSerialPort::OneStop));
    m_bitsParada->addItem(u"1,5"_s, static_cast<int>(QSerialPort::OneAndHalfStop));
    m_bitsParada->addItem(u"2"_s, static_cast<int>(QSerialPort::TwoStop));
    selecionarDado(m_bitsParada, static_cast<int>(cfg.bitsParada));

    m_controleFluxo = combo(this, u"cmbControleFluxo"_s);
    m_controleFluxo->addItem(tr("Nenhum"), static_cast<int>(QSerialPort::NoFlowControl));
    m_controleFluxo->addItem(tr("Hardware"), static_cast<int>(QSerialPort::HardwareControl));
    m_controleFluxo->addItem(tr("Software"), static_cast<int>(QSerialPort::SoftwareControl));
    selecionarDado(m_controleFluxo, static_cast<int>(cfg.controleFluxo));

    auto* form = new QFormLayout;
    form->addRow(tr("Porta:"), m_porta);
    form->addRow(tr("Velocidade:"), m_velocidade);
    form->addRow(tr("Bits de dados:"), m_bitsDados);
    form->addRow(tr("Paridade:"), m_paridade);
    form->addRow(tr("Bits de parada:"), m_bitsParada);
    form->addRow(tr("Controle de fluxo:"), m_controleFluxo);

    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    botoes->setObjectName(u"botoes"_s);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(botoes);
}

ConfiguracaoPortaSerial DialogoPortaSerial::configuracao() const
{
    ConfiguracaoPortaSerial c;
    c.porta = m_porta->currentText().trimmed();
    bool ok = false;
    const int v = m_velocidade->currentText().trimmed().toInt(&ok);
    c.velocidade = ok && v > 0 ? v : 9600;
    c.bitsDados = static_cast<QSerialPort::DataBits>(m_bitsDados->currentData().toInt());
    c.paridade = static_cast<QSerialPort::Parity>(m_paridade->currentData().toInt());
    c.bitsParada = static_cast<QSerialPort::StopBits>(m_bitsParada->currentData().toInt());
    c.controleFluxo = static_cast<QSerialPort::FlowControl>(m_controleFluxo->currentData().toInt());
    return c;
}

} // namespace desossa
