#pragma once

#include "EstacaoLeitor.h"
#include "PacoteSerial.h"
#include "TParametrizacaoPeriferico.h"
#include "desossa_devices_export.h"

#include <QObject>
#include <QSerialPort>

class QWidget;

namespace desossa {

// The station's barcode input: the reader port ComPortLeitor with its packet
// framer DataPacketLeitor, and the one handler every code goes through,
// whatever its source (reader packet, label field, typed code, labels-read
// dialog). Lives on the user-interface thread, owned by the station.
//
// Packets that arrive while a code is being processed (a check showing a
// message runs a nested event loop), and what the buffer flush at the end of
// processing finds, are not processed: they are handed out as discarded
// reads (leituraDescartada), for the station to tell the operator to read
// them again.
class DESOSSA_DEVICES_EXPORT LeitorCodigoBarras : public QObject
{
    Q_OBJECT
public:
    explicit LeitorCodigoBarras(EstacaoLeitor& estacao, QObject* parent = nullptr);
    ~LeitorCodigoBarras() override;

    // The terminal record (reader 1 settings and TipoLeitor).
    void setParametros(const TParametrizacaoPeriferico& parametros) { m_parametros = parametros; }
    const TParametrizacaoPeriferico& parametros() const { return m_parametros; }

    QSerialPort& ComPortLeitor() { return m_porta; }
    PacoteSerial& DataPacketLeitor() { return m_pacote; }

    // Opens the reader port when TipoLeitor is "S" (ConfigurarPortaLeitor).
    bool abrirPorta();
    // Closes it (saving its settings to "PORT.INI").
    void fecharPorta();

    // The one entry for a code; sender null for codes that did not come from
    // the reader port. Exceptions of the checks propagate after the scale is
    // re-established.
    void DataPacketLeitorPacket(QObject* Sender, const QString& Str);
    void LerCodigoBarraAcumulado(const QString& StringLida);

    void bloquearLeitor();
    void liberarLeitor();

    // "&Leitor": with a serial reader, the settings dialog; OK applies the
    // settings and saves them to "PORT.INI"; the port is opened again either way.
    void B_ConfLeitorClick(QWidget* pai = nullptr);

    bool processando() const { return m_processando; }

signals:
    // A code went through the handler (accepted or refused).
    void codigoTratado(const QString& codigo);
    // A code of the reader port that arrived while another was processed
    // and was not read.
    void leituraDescartada(const QString& codigo);

private:
    void aoReceberPacote(const QString& texto);
    bool leitorSerialAberto() const;

    EstacaoLeitor& m_estacao;
    TParametrizacaoPeriferico m_parametros;
    QSerialPort m_porta;
    PacoteSerial m_pacote;
    bool m_processando = false;
};

} // namespace desossa
