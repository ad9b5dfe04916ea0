#pragma once

#include "desossa_devices_export.h"
#include "MolduraPacotes.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class QSerialPort;
class QTcpSocket;

namespace desossa {

struct TParametrizacaoPeriferico;

// One scale port of the terminal: a serial port with its packet framer, or a
// TCP client. It delivers what the scale sends on the user-interface thread:
// - serial: one signal per framed packet (start and end texts included), only
//   while the framer is attached to the port;
// - TCP: all text of one read as one frame.
// Bytes become text one to one (Latin-1), so binary noise reaches the parser
// as it came.
//
// A port that goes away (cable pulled, scale switched off, connection
// dropped) is reopened on a timer until it answers again; the warning texts
// are handed to the owner through aviso(), which shows them with the title
// ".:: Advertência ::.". Socket errors themselves are silent.
class DESOSSA_DEVICES_EXPORT LeitorBalanca : public QObject
{
    Q_OBJECT
public:
    enum class Tipo { Serial, Tcp };

    explicit LeitorBalanca(Tipo tipo, QObject* parent = nullptr);
    ~LeitorBalanca() override;

    Tipo tipo() const { return m_tipo; }
    QSerialPort* portaSerial() const { return m_serial; }
    QTcpSocket* clienteTcp() const { return m_tcp; }

    // Packet framer: start and end texts (empty = none); the character codes
    // of the terminal parameters (0 = none).
    void definirMoldura(const QByteArray& inicio, const QByteArray& fim);
    void definirMolduraCaracteres(int caracterInicio, int caracterFim);
    const MolduraPacotes& moldura() const { return m_moldura; }
    // Attached: serial packets are delivered; detached: they are dropped.
    void anexarMoldura(bool anexar);
    bool molduraAnexada() const { return m_molduraAnexada; }

    // Serial settings of the scale from the terminal parameters: the baud rate
    // only when it is a standard one, data bits 5 to 8, stop bits 1, 1.5 or
    // else 2, parity and flow control.
    void aplicarConfiguracao(const TParametrizacaoPeriferico& parametro);
    // Opens the serial port (a device path or a name the system knows) with
    // the current settings; on failure warns and keeps trying on the timer.
    bool abrirSerial(const QString& nomePorta);
    // Connects asynchronously; when not connected within tempoAguardarConexao
    // the warning naming host and port is given once and the client keeps
    // trying on the timer.
    void conectarTcp(const QString& host, quint16 porta);

    // The serial port was opened outside (for example by ConfigurarPortaBalanca
    // and DetectarPortaSerial on portaSerial()): follow it from now on as if
    // abrirSerial had opened it, so it is reopened when it goes away.
    void acompanharPortaAberta();
    // The serial port could not be opened on `caminho` (its warning was
    // already given): keep trying on the timer, as for a port that went away.
    void acompanharPortaFechada(const QString& caminho);
    // The connection was lost and is being re-established.
    bool perdida() const { return m_perdida; }

    bool aberto() const;
    QString nomePorta() const;
    // Closes the port and stops reconnecting.
    void fechar();

    void setIntervaloReconexao(int ms) { m_intervaloReconexao = ms; }
    int intervaloReconexao() const { return m_intervaloReconexao; }
    void setTempoAguardarConexao(int ms) { m_tempoAguardar = ms; }

    // Prix scales weigh on demand: the single character of this code asks for
    // one reading. Written only when the port is open.
    bool enviarComandoLeituraPrix(int codigo);
    // Sends the read command every intervaloMs while the port is open (0 stops).
    void setComandoPrixPeriodico(int codigo, int intervaloMs);

signals:
    void quadroRecebido(const QString& quadro);
    void aviso(const QString& texto);
    void conexaoPerdida();
    void conexaoRestabelecida();

private:
    void aoLerSerial();
    void aoLerTcp();
    void aoPerderConexao();
    void tentarReconectar();
    void verificarConexaoTcp();
    bool abrirSerialSilencioso();
    QString textoPortaIndisponivel() const;

    Tipo m_tipo;
    QSerialPort* m_serial = nullptr;
    QTcpSocket* m_tcp = nullptr;
    MolduraPacotes m_moldura;
    bool m_molduraAnexada = true;
    bool m_desejaAberto = false;
    bool m_perdida = false;
    bool m_avisarSeNaoConectar = false;
    QString m_nome;
    QString m_host;
    quint16 m_porta = 0;
    int m_intervaloReconexao = 2000;
    int m_tempoAguardar = 600;
    int m_comandoPrix = 0;
    QTimer m_reconexao;
    QTimer m_aguardaConexao;
    QTimer m_timerPrix;
};

} // namespace desossa
