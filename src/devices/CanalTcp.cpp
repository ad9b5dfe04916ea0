#include "CanalTcp.h"

#include <QDeadlineTimer>
#include <QTcpSocket>

using namespace Qt::StringLiterals;

namespace desossa {

CanalTcp::CanalTcp(const QString& hostPorta, Codificacao codificacao, int tempoConexaoMs,
                   int tempoEscritaMs)
    : CanalImpressora(codificacao), m_tempoConexaoMs(tempoConexaoMs),
      m_tempoEscritaMs(tempoEscritaMs)
{
    const qsizetype separador = hostPorta.lastIndexOf(u':');
    if (separador > 0) {
        m_host = hostPorta.left(separador).trimmed();
        if (m_host.startsWith(u'[') && m_host.endsWith(u']'))
            m_host = m_host.mid(1, m_host.size() - 2);
        bool ok = false;
        const uint p = hostPorta.mid(separador + 1).trimmed().toUInt(&ok);
        if (ok && p > 0 && p <= 65535)
            m_porta = quint16(p);
    }
}

CanalTcp::~CanalTcp()
{
    if (m_socket)
        m_socket->abort();
}

bool CanalTcp::abrir()
{
    limparErro();
    if (m_host.isEmpty() || m_porta == 0)
        return falhar(u"endereço inválido (tcp:HOST:PORTA)"_s);
    m_socket = std::make_unique<QTcpSocket>();
    m_socket->connectToHost(m_host, m_porta, QIODevice::WriteOnly);
    if (!m_socket->waitForConnected(m_tempoConexaoMs)) {
        const QString erro = m_socket->errorString();
        const int codigo = int(m_socket->error());
        m_socket->abort();
        m_socket.reset();
        return falhar(erro, codigo);
    }
    return true;
}

// Waits until the socket has handed every pending byte to the system.
bool CanalTcp::esvaziar()
{
    QDeadlineTimer prazo(m_tempoEscritaMs);
    while (m_socket->bytesToWrite() > 0) {
        if (m_socket->state() != QAbstractSocket::ConnectedState)
            return falhar(m_socket->errorString(), int(m_socket->error()));
        if (!m_socket->waitForBytesWritten(int(prazo.remainingTime()))) {
            if (prazo.hasExpired())
                return falhar(u"tempo esgotado ao enviar para %1:%2"_s.arg(m_host).arg(m_porta),
                              int(QAbstractSocket::SocketTimeoutError));
            return falhar(m_socket->errorString(), int(m_socket->error()));
        }
    }
    return true;
}

bool CanalTcp::escreverBytes(const QByteArray& dados)
{
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState)
        return falhar(m_socket ? m_socket->errorString() : u"não conectado"_s,
                      m_socket ? int(m_socket->error()) : 0);
    if (m_socket->write(dados) != dados.size())
        return falhar(m_socket->errorString(), int(m_socket->error()));
    return esvaziar();
}

bool CanalTcp::fechar()
{
    if (!m_socket)
        return true;
    bool ok = true;
    if (m_socket->state() == QAbstractSocket::ConnectedState) {
        ok = esvaziar();
        m_socket->disconnectFromHost();
        if (m_socket->state() != QAbstractSocket::UnconnectedState)
            m_socket->waitForDisconnected(m_tempoEscritaMs);
    }
    m_socket->abort();
    m_socket.reset();
    return ok;
}

} // namespace desossa
