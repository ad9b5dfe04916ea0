#pragma once

#include "desossa_devices_export.h"
#include "RotinasLeituraBalanca.h"
#include "TBalanca.h"
#include "TParametrizacaoPeriferico.h"

#include <QList>
#include <QObject>
#include <QString>

namespace desossa {

class LeitorBalanca;

// Opens a terminal's serial scale port the one way every screen does (the
// weighing station and the return weighing): the port name through the
// workstation's port mapping, the record's settings (or those saved in
// "PORT.INI" when the record has none), discovery of the port the scale
// really answers on when configured, and reopening on a timer when it cannot
// be opened or goes away.
DESOSSA_DEVICES_EXPORT void abrirBalancaSerial(LeitorBalanca& porta,
                                               const TParametrizacaoPeriferico& parametro);

// The scales of a terminal as devices: one port object per distinct scale
// port (FListaDeBalanca, list index = INDICE), the current serial port
// (ComPortBalanca) with its packet framer, the one TCP client of the station
// (ssClientBalanca), and the routine of the current scale that turns a frame
// into a reading (the fixed routine with the panel's row, or the generic one
// with the scale string class objBalanca).
//
// It delivers what the scale sends as frames (quadroRecebido); the owner
// decides whether a frame is read now and reads it with ler(). Port warnings
// come out through aviso(), a lost and re-established connection through
// conexaoPerdida() and conexaoRestabelecida().
class DESOSSA_DEVICES_EXPORT BalancaTerminal : public QObject
{
    Q_OBJECT
public:
    explicit BalancaTerminal(QObject* parent = nullptr);
    ~BalancaTerminal() override;

    // One port object per distinct scale port of the terminal, in the order of
    // the ports, once; false after the warning "ATENÇÃO! Não existem balanças
    // parametrizadas. Por favor verifique." when the terminal has none.
    bool montarLista(double codigoEmpresa, const QString& nomeTerminal,
                     const CarregadorParametrizacao& carregar);
    // The port objects of the records, in their order (list index = INDICE):
    // serial for "S" (and any kind but "I", never opened), TCP for "I".
    void montarPortas(const QList<TParametrizacaoPeriferico>& itens);
    bool listaMontada() const { return m_listaMontada; }
    const QList<LeitorBalanca*>& portas() const { return m_portas; }

    // Takes the record of the chosen scale: the generic routine prepared
    // ('G'), the fixed routine's layout, the framer detached from every port.
    void escolher(const TParametrizacaoPeriferico& parametro);
    // Makes the scale of the record current: a serial scale takes the port
    // object at `indice` with the framer attached, a TCP scale the station's
    // client; `abrir` also opens it (conectarBalanca).
    void conectar(const TParametrizacaoPeriferico& parametro, bool abrir, int indice);
    // The framer of the current serial port detached (frames dropped), as the
    // reader handler closes the scale while it processes a code.
    void desanexar();
    // Every port closed, reconnection stopped.
    void fechar();

    // The current scale's port is open (connected).
    bool aberta() const;
    // Its connection was lost and is being re-established.
    bool perdida() const;
    LeitorBalanca* portaSerial() const { return m_atual; }
    LeitorBalanca* clienteTcp() const { return m_tcp; }
    const TParametrizacaoPeriferico& parametro() const { return m_parametro; }
    bool prix() const { return m_parametro.protocoloBalancaPrix == 1; }

    // One frame read with the routine of the current scale. The generic
    // routine first waits the record's TempoEspera.
    LeituraBalanca ler(const QString& quadro);
    // A Prix answer just read may be confirmed (generic routine).
    bool prixConfirmavel(const QString& quadro) const;
    // Asks a Prix scale for one weighing when the current serial port is open.
    bool enviarComandoPrix();

signals:
    // A frame of the current scale: serial packets only while the framer is
    // attached; TCP text as it arrives.
    void quadroRecebido(const QString& quadro, bool serial);
    // Port warnings, shown with the title ".:: Advertência ::.".
    void aviso(const QString& texto);
    void conexaoPerdida(const QString& porta);
    void conexaoRestabelecida();

private:
    LeitorBalanca* adicionarPorta(bool serial);
    void acompanhar(LeitorBalanca* porta);

    QList<LeitorBalanca*> m_portas;
    bool m_listaMontada = false;
    LeitorBalanca* m_atual = nullptr; // ComPortBalanca
    LeitorBalanca* m_tcp = nullptr;   // ssClientBalanca
    TParametrizacaoPeriferico m_parametro;
    ParametroBalancaPainel m_painel; // Q_Parametro_Balanca
    TBalanca m_objBalanca;
};

} // namespace desossa
