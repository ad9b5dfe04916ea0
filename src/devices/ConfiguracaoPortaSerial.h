#pragma once

#include "desossa_devices_export.h"

#include <QSerialPort>
#include <QString>

namespace desossa {

// The settings of a serial port as the settings dialog edits them: a value
// taken from a port and applied back to it.
struct DESOSSA_DEVICES_EXPORT ConfiguracaoPortaSerial
{
    QString porta = QStringLiteral("COM1"); // operator's port name
    qint32 velocidade = 9600;
    QSerialPort::DataBits bitsDados = QSerialPort::Data8;
    QSerialPort::Parity paridade = QSerialPort::NoParity;
    QSerialPort::StopBits bitsParada = QSerialPort::OneStop;
    QSerialPort::FlowControl controleFluxo = QSerialPort::NoFlowControl;

    static ConfiguracaoPortaSerial daPorta(const QSerialPort& porta);
    // The port must be closed.
    void aplicar(QSerialPort& porta) const;

    friend bool operator==(const ConfiguracaoPortaSerial&, const ConfiguracaoPortaSerial&) = default;
};

} // namespace desossa
