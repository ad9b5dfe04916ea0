#pragma once

#include "desossa_devices_export.h"
#include "PacoteSerial.h"
#include "TParametrizacaoPeriferico.h"

#include <QObject>
#include <QSerialPort>

class QWidget;

namespace desossa {

// The terminal's serial barcode reader for the screens that read labels
// besides the weighing station (the return weighing and the reversal
// dialogs): the reader port with its packet framer, opened with the
// terminal's reader settings (ConfigurarPortaLeitor), closed with its
// settings kept in "PORT.INI", the gate that discards NUL bytes while a code
// is processed, and the port's settings dialog. The station, which shares
// the physical reader, closes its own port while such a screen is open.
class DESOSSA_DEVICES_EXPORT PortaLeitorSerial : public QObject
{
    Q_OBJECT
public:
    explicit PortaLeitorSerial(QObject* parent = nullptr);
    ~PortaLeitorSerial() override;

    void setParametros(const TParametrizacaoPeriferico& parametros) { m_parametros = parametros; }
    const TParametrizacaoPeriferico& parametros() const { return m_parametros; }
    // The terminal's reader is a serial one (TipoLeitor "S").
    bool serial() const;
    // Packets end at this text instead of the terminal's end string (set
    // before every opening); empty keeps the terminal's.
    void setFimPacote(const QString& fim) { m_fim = fim; }

    // Opens the port when the reader is serial; errors leave it closed.
    bool abrir();
    // Closes it, keeping its settings in "PORT.INI".
    void fechar();
    bool aberta() const { return m_porta.isOpen(); }

    // Discards NUL bytes while a code is processed / clears the port's
    // buffers and stops discarding.
    void bloquear();
    void liberar();

    // The serial port's settings dialog: the port is closed, OK applies and
    // stores the settings, and the port is opened again either way.
    void configurar(QWidget* pai = nullptr);

    QSerialPort& porta() { return m_porta; }
    PacoteSerial& pacote() { return m_pacote; }

signals:
    // One code read (trimmed, not empty).
    void codigoLido(const QString& codigo);
    // The port was opened or closed (the connection light).
    void conexaoAlterada(bool aberta);

private:
    void aoReceberPacote(const QString& texto);

    TParametrizacaoPeriferico m_parametros;
    QSerialPort m_porta;
    PacoteSerial m_pacote;
    QString m_fim;
    bool m_processando = false;
};

} // namespace desossa
