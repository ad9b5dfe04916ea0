/*
 * Drives one scale link, serial or TCP, around two flags: m_desejaAberto (the owner wants it open)
 * and m_perdida (it is down and being retried). Opening sets the wish, a loss goes through
 * aoPerderConexao, which starts the repeating timer, and tentarReconectar runs at each tick until
 * the link is back or fechar withdraws the wish. Received bytes pass through the framer on serial
 * and go straight out on TCP, both as quadroRecebido. Exactly one of m_serial and m_tcp is set,
 * and the methods choose their branch by it.
 */
#include "LeitorBalanca.h"

#include "TParametrizacaoPeriferico.h"

#include <QSerialPort>
#include <QTcpSocket>

using namespace Qt::StringLiterals;

namespace desossa {

LeitorBalanca::LeitorBalanca(Tipo tipo, QObject* parent) : QObject(parent), m_tipo(tipo)
{
    if (tipo == Tipo::Serial) {
        m_serial = new QSerialPort(this);
        connect(m_serial, &QSerialPort::readyRead, this, &LeitorBalanca::aoLerSerial);
        connect(m_serial, &QSerialPort::errorOccurred, this,
                [this](QSerialPort::SerialPortError erro) {
                    // A device that disappears while open (ResourceError; a read that
                    // fails) is lost; other errors of a working port are ignored.
                    if (m_serial->isOpen() &&
                        (erro == QSerialPort::ResourceError || erro == QSerialPort::ReadError))
                        aoPerderConexao();
                });
    } else {
        m_tcp = new QTcpSocket(this);
        connect(m_tcp, &QTcpSocket::readyRead, this, &LeitorBalanca::aoLerTcp);
        connect(m_tcp, &QTcpSocket::connected, this, [this] {
            m_reconexao.stop();
            // The first connection after conectarTcp finds m_perdida false and stays unannounced;
            // the signal is for links that had been lost.
            if (m_perdida) {
                m_perdida = false;
                emit conexaoRestabelecida();
            }
        });
        connect(m_tcp, &QTcpSocket::disconnected, this, &LeitorBalanca::aoPerderConexao);
        // Socket errors are silent; an attempt that fails is retried.
        connect(m_tcp, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
            // A refused or timed-out attempt never reaches the connected state and so emits no
            // disconnected; this is the path that keeps the retry timer going for it.
            if (m_desejaAberto && m_tcp->state() == QAbstractSocket::UnconnectedState)
                aoPerderConexao();
        });
    }
    m_reconexao.setSingleShot(false);
    connect(&m_reconexao, &QTimer::timeout, this, &LeitorBalanca::tentarReconectar);
    m_aguardaConexao.setSingleShot(true);
    connect(&m_aguardaConexao, &QTimer::timeout, this, &LeitorBalanca::verificarConexaoTcp);
    connect(&m_timerPrix, &QTimer::timeout, this,
            [this] { enviarComandoLeituraPrix(m_comandoPrix); });
}

LeitorBalanca::~LeitorBalanca()
{
    // The socket and port are children, deleted by the QObject base after this class's members are
    // gone. Disconnecting them here keeps a signal sent during their closing from running a slot
    // on members that no longer exist.
    m_desejaAberto = false;
    if (m_tcp)
        m_tcp->disconnect(this);
    if (m_serial)
        m_serial->disconnect(this);
}

void LeitorBalanca::definirMoldura(const QByteArray& inicio, const QByteArray& fim)
{
    m_moldura.definir(inicio, fim);
}

void LeitorBalanca::definirMolduraCaracteres(int caracterInicio, int caracterFim)
{
    // Codes outside 1 to 255 give an empty text, meaning no delimiter: 2 and 3 frame packets with
    // the bytes 0x02 and 0x03, while 0 and 3 leave just the end byte.
    auto texto = [](int codigo) {
        return codigo > 0 && codigo < 256 ? QByteArray(1, char(codigo)) : QByteArray();
    };
    definirMoldura(texto(caracterInicio), texto(caracterFim));
}

void LeitorBalanca::anexarMoldura(bool anexar)
{
    m_molduraAnexada = anexar;
    m_moldura.limpar();
}

void LeitorBalanca::aplicarConfiguracao(const TParametrizacaoPeriferico& p)
{
    if (!m_serial)
        return;
    static const int velocidades[] = {110,   300,   600,   1200,  2400,   4800,   9600,  14400,
                                      19200, 38400, 56000, 57600, 115200, 128000, 256000};
    // A rate that is not in the table leaves the port's current one unchanged; 9600 is applied,
    // 9601 is ignored.
    for (int v : velocidades)
        if (p.BitsSegundos == v)
            m_serial->setBaudRate(v);
    // The cast works because the DataBits enumerators have the bit count as their value.
    if (p.BitsDados >= 5 && p.BitsDados <= 8)
        m_serial->setDataBits(QSerialPort::DataBits(p.BitsDados));
    if (p.BitsParada == 1)
        m_serial->setStopBits(QSerialPort::OneStop);
    else if (p.BitsParada == 1.5)
        m_serial->setStopBits(QSerialPort::OneAndHalfStop);
    else
        m_serial->setStopBits(QSerialPort::TwoStop);
    switch (p.Paridade) {
    case ppNenhum:
        m_serial->setParity(QSerialPort::NoParity);
        break;
    case ppPar:
        m_serial->setParity(QSerialPort::EvenParity);
        break;
    case ppImpar:
        m_serial->setParity(QSerialPort::OddParity);
        break;
    case ppMarca:
        m_serial->setParity(QSerialPort::MarkParity);
        break;
    default:
        m_serial->setParity(QSerialPort::SpaceParity);
        break;
    }
    switch (p.ControleFluxo) {
    case cfHardware:
        m_serial->setFlowControl(QSerialPort::HardwareControl);
        break;
    case cfSoftware:
        m_serial->setFlowControl(QSerialPort::SoftwareControl);
        break;
    default:
        m_serial->setFlowControl(QSerialPort::NoFlowControl);
        break;
    }
}

QString LeitorBalanca::textoPortaIndisponivel() const
{
    const QString nome = m_tipo == Tipo::Serial ? m_nome : m_host + u':' + QString::number(m_porta);
    return tr("Porta de Comunicação parametrizada ") + u'"' + nome + u'"' +
           tr(" não existe ou está indisponível.");
}

bool LeitorBalanca::abrirSerialSilencioso()
{
    // QSerialPort refuses to open a port that is already open, so a retry or a change of name has
    // to close it first.
    if (m_serial->isOpen())
        m_serial->close();
    m_serial->setPortName(m_nome);
    if (!m_serial->open(QIODevice::ReadWrite))
        return false;
    // Bytes that were waiting from before the opening are dropped, so the first packet starts with
    // fresh data.
    m_serial->clear(QSerialPort::AllDirections);
    m_moldura.limpar();
    return true;
}

bool LeitorBalanca::abrirSerial(const QString& nomePorta)
{
    if (!m_serial)
        return false;
    m_nome = nomePorta;
    // Set before the attempt, so that a port that fails now is still wanted when the timer retries
    // it.
    m_desejaAberto = true;
    m_perdida = false;
    m_reconexao.stop();
    if (abrirSerialSilencioso())
        return true;
    emit aviso(textoPortaIndisponivel());
    // Marked as lost without conexaoPerdida, since the warning has already told the owner; the
    // retry that succeeds will still emit conexaoRestabelecida.
    m_perdida = true;
    if (m_intervaloReconexao > 0)
        m_reconexao.start(m_intervaloReconexao);
    return false;
}

void LeitorBalanca::acompanharPortaAberta()
{
    if (!m_serial || !m_serial->isOpen())
        return;
    m_nome = m_serial->portName();
    m_desejaAberto = true;
    m_perdida = false;
    m_reconexao.stop();
    m_moldura.limpar();
}

void LeitorBalanca::acompanharPortaFechada(const QString& caminho)
{
    if (!m_serial || caminho.isEmpty())
        return;
    m_nome = caminho;
    m_desejaAberto = true;
    m_moldura.limpar();
    // Repeated calls announce the loss once and otherwise just make sure that the timer runs.
    if (!m_perdida) {
        m_perdida = true;
        emit conexaoPerdida();
    }
    if (m_intervaloReconexao > 0 && !m_reconexao.isActive())
        m_reconexao.start(m_intervaloReconexao);
}

void LeitorBalanca::conectarTcp(const QString& host, quint16 porta)
{
    if (!m_tcp)
        return;
    // abort() on a live connection emits disconnected at once. With the wish withdrawn first,
    // aoPerderConexao ignores it and the old connection is not reported as lost.
    m_desejaAberto = false;
    m_tcp->abort();
    m_host = host;
    m_porta = porta;
    m_desejaAberto = true;
    m_perdida = false;
    m_reconexao.stop();
    m_avisarSeNaoConectar = true;
    m_tcp->connectToHost(host, porta);
    m_aguardaConexao.start(m_tempoAguardar);
}

void LeitorBalanca::verificarConexaoTcp()
{
    // The flag is used up here whether or not the client is connected, so each conectarTcp or new
    // loss can give one warning at most, however many retries follow.
    if (!m_avisarSeNaoConectar || !m_desejaAberto)
        return;
    m_avisarSeNaoConectar = false;
    if (m_tcp->state() != QAbstractSocket::ConnectedState)
        emit aviso(textoPortaIndisponivel());
}

bool LeitorBalanca::aberto() const
{
    if (m_serial)
        return m_serial->isOpen();
    return m_tcp->state() == QAbstractSocket::ConnectedState;
}

QString LeitorBalanca::nomePorta() const
{
    return m_serial ? m_nome : m_host + u':' + QString::number(m_porta);
}

void LeitorBalanca::fechar()
{
    // Cleared before anything is closed, so the signals caused by closing are not taken for a loss
    // and do not restart the timer.
    m_desejaAberto = false;
    m_perdida = false;
    m_reconexao.stop();
    m_aguardaConexao.stop();
    m_avisarSeNaoConectar = false;
    if (m_serial && m_serial->isOpen()) {
        m_serial->clear(QSerialPort::AllDirections);
        m_serial->close();
    }
    if (m_tcp) {
        m_tcp->abort();
        m_tcp->close();
    }
    m_moldura.limpar();
}

void LeitorBalanca::aoPerderConexao()
{
    if (!m_desejaAberto)
        return;
    // A serial port that reported an error may still count as open; it is closed here so the next
    // tick can open it anew.
    if (m_serial && m_serial->isOpen())
        m_serial->close();
    m_moldura.limpar();
    if (!m_perdida) {
        m_perdida = true;
        emit conexaoPerdida();
        if (m_tcp) {
            // The station reconnects the way it connects: a client that
            // does not answer in time gets the warning once.
            m_avisarSeNaoConectar = true;
            m_aguardaConexao.start(m_tempoAguardar);
        }
    }
    // Starting an active QTimer restarts its interval. Without the isActive test, failures
    // arriving faster than the interval would keep pushing the next attempt back. An interval of 0
    // or less disables reconnecting.
    if (m_intervaloReconexao > 0 && !m_reconexao.isActive())
        m_reconexao.start(m_intervaloReconexao);
}

void LeitorBalanca::tentarReconectar()
{
    if (!m_desejaAberto) {
        m_reconexao.stop();
        return;
    }
    if (m_serial) {
        // A failed retry says nothing; the timer keeps running and the next tick tries again.
        if (abrirSerialSilencioso()) {
            m_reconexao.stop();
            m_perdida = false;
            emit conexaoRestabelecida();
        }
        return;
    }
    // An attempt still looking up the host or connecting is left to finish, because connectToHost
    // is not allowed while one is under way.
    if (m_tcp->state() == QAbstractSocket::UnconnectedState)
        m_tcp->connectToHost(m_host, m_porta);
}

void LeitorBalanca::aoLerSerial()
{
    // Read even while the framer is detached, so that what arrived meanwhile is gone and does not
    // appear as a packet after attaching.
    const QByteArray dados = m_serial->readAll();
    if (!m_molduraAnexada)
        return;
    const QList<QByteArray> pacotes = m_moldura.acrescentar(dados);
    for (const QByteArray& pacote : pacotes)
        emit quadroRecebido(QString::fromLatin1(pacote));
}

void LeitorBalanca::aoLerTcp()
{
    const QByteArray dados = m_tcp->readAll();
    // TCP keeps no message boundaries: a frame is whatever this read found and may hold part of a
    // reading or several.
    if (!dados.isEmpty())
        emit quadroRecebido(QString::fromLatin1(dados));
}

bool LeitorBalanca::enviarComandoLeituraPrix(int codigo)
{
    if (!aberto() || codigo <= 0 || codigo > 255)
        return false;
    // Codes above 127 may become a negative char, but the byte sent is the same.
    const char c = char(codigo);
    QIODevice* dispositivo = m_serial ? static_cast<QIODevice*>(m_serial) : m_tcp;
    return dispositivo->write(&c, 1) == 1;
}

void LeitorBalanca::setComandoPrixPeriodico(int codigo, int intervaloMs)
{
    m_comandoPrix = codigo;
    // The timer does not depend on the port's state: ticks on a closed port are refused by
    // enviarComandoLeituraPrix, and requests resume by themselves after a reconnection.
    if (intervaloMs > 0 && codigo > 0)
        m_timerPrix.start(intervaloMs);
    else
        m_timerPrix.stop();
}

} // namespace desossa
