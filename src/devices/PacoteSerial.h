#pragma once

#include "QuadroPacote.h"
#include "desossa_devices_export.h"

#include <QObject>
#include <QPointer>
#include <QSerialPort>

namespace desossa {

// Packet framer bound to a serial port (the reader's DataPacketLeitor):
// reads what arrives, frames it by start and end texts (QuadroPacote) and
// raises pacote() once per complete packet, with the bytes as Latin-1 text.
//
// When the device goes away while open (unplugged adapter, simulator ended)
// the port is closed, portaPerdida() is raised and the operator is warned
// that the port does not exist or is unavailable; the next opening of the
// port works again once the device is back.
class DESOSSA_DEVICES_EXPORT PacoteSerial : public QObject
{
    Q_OBJECT
public:
    explicit PacoteSerial(QObject* parent = nullptr);

    void setPorta(QSerialPort* porta);
    QSerialPort* porta() const { return m_porta; }

    void setInicio(const QString& inicio);
    void setFim(const QString& fim);
    QString inicio() const { return QString::fromLatin1(m_quadro.inicio()); }
    QString fim() const { return QString::fromLatin1(m_quadro.fim()); }
    // Drops NUL bytes before framing (the reader gating while a code is processed).
    void setDescartarNulos(bool descartar) { m_quadro.setDescartarNulos(descartar); }
    bool descartarNulos() const { return m_quadro.descartarNulos(); }
    // Forgets a partly received packet (after the port's buffers are cleared).
    void limpar() { m_quadro.limpar(); }
    // Frames bytes taken from the port elsewhere, as if they had been read.
    void alimentar(const QByteArray& dados);
    // Whether the loss of the device is shown to the operator (default true).
    void setAvisarPerda(bool avisar) { m_avisarPerda = avisar; }

signals:
    void pacote(const QString& texto);
    void portaPerdida(const QString& nomePorta);

private:
    void lerDados();
    void tratarErro(QSerialPort::SerialPortError erro);

    QPointer<QSerialPort> m_porta;
    QMetaObject::Connection m_conexaoLeitura;
    QMetaObject::Connection m_conexaoErro;
    QuadroPacote m_quadro;
    bool m_avisarPerda = true;
};

} // namespace desossa
