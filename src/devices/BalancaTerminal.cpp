/*
 * Drives the scales of one terminal, from the parameter records to a decoded reading. montarLista
 * or montarPortas builds the port list once, escolher prepares the routine of a scale, conectar
 * makes its port current, and arriving frames are emitted for the owner to pass to ler. The record
 * last given to escolher or conectar is shared state: it decides whether the serial port or the
 * TCP client answers for the state queries, and how ler decodes.
 */
#include "BalancaTerminal.h"

#include "AvisoDispositivo.h"
#include "Consulta.h"
#include "LeitorBalanca.h"
#include "MapaPortas.h"
#include "RotinasPeriferico.h"

#include <QCoreApplication>
#include <QSerialPort>
#include <QTcpSocket>
#include <QThread>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

QString traduzir(const char* texto)
{
    return QCoreApplication::translate("desossa::RotinasLeituraBalanca", texto);
}

} // namespace

// The steps build on each other: the port is closed, named, given its settings, and only then
// probed by the detection. A port object without a serial port is left alone.
void abrirBalancaSerial(LeitorBalanca& porta, const TParametrizacaoPeriferico& p)
{
    QSerialPort* serial = porta.portaSerial();
    if (!serial)
        return;
    porta.fechar();
    // The routines' warnings go out through the port, to whoever shows its
    // messages, never as a window of their own.
    QStringList avisos;
    {
        // The receiver lives only in this block. The collected texts are emitted after the
        // previous receiver is back, so a slot that itself shows a warning does not land in this
        // list.
        const ReceptorAvisosEscopo receptor(
            [&avisos](const QString&, const QString& texto) { avisos << texto; });
        if (!p.PortaComunicacao.isEmpty())
            definirNomePorta(*serial, p.PortaComunicacao);
        ConfigurarPortaBalanca(serial, p);
        DetectarPortaSerial(p, *serial);
    }
    for (const QString& texto : std::as_const(avisos))
        emit porta.aviso(texto);
    // An open port is watched for loss; one that stayed closed is followed under its mapped name.
    // Without a port name there is nothing to follow.
    if (serial->isOpen())
        porta.acompanharPortaAberta();
    else if (!p.PortaComunicacao.isEmpty())
        porta.acompanharPortaFechada(MapaPortas::resolver(p.PortaComunicacao));
}

BalancaTerminal::BalancaTerminal(QObject* parent) : QObject(parent)
{
    m_tcp = new LeitorBalanca(LeitorBalanca::Tipo::Tcp, this);
    connect(m_tcp, &LeitorBalanca::quadroRecebido, this,
            [this](const QString& quadro) { emit quadroRecebido(quadro, false); });
    acompanhar(m_tcp);
}

BalancaTerminal::~BalancaTerminal() = default;

void BalancaTerminal::acompanhar(LeitorBalanca* porta)
{
    // The serial ports are named as the station names its scale port, so that
    // "PORT.INI" keeps their settings under that section.
    if (porta->portaSerial())
        porta->portaSerial()->setObjectName(u"ComPortBalanca"_s);
    else
        porta->clienteTcp()->setObjectName(u"ssClientBalanca"_s);
    connect(porta, &LeitorBalanca::aviso, this, &BalancaTerminal::aviso);
    // The name is asked for when the loss happens, not when the signal is connected, so it is the
    // one the port has at that moment.
    connect(porta, &LeitorBalanca::conexaoPerdida, this,
            [this, porta] { emit conexaoPerdida(porta->nomePorta()); });
    connect(porta, &LeitorBalanca::conexaoRestabelecida, this,
            &BalancaTerminal::conexaoRestabelecida);
}

// A TCP entry only holds its place in the list, so its signals stay unconnected: the traffic of
// TCP scales runs through m_tcp. Both kinds are children of this object, which deletes them.
LeitorBalanca* BalancaTerminal::adicionarPorta(bool serial)
{
    auto* porta =
        new LeitorBalanca(serial ? LeitorBalanca::Tipo::Serial : LeitorBalanca::Tipo::Tcp, this);
    // The framer starts detached: conectar attaches it to the chosen port.
    porta->anexarMoldura(false);
    if (serial) {
        connect(porta, &LeitorBalanca::quadroRecebido, this,
                [this](const QString& quadro) { emit quadroRecebido(quadro, true); });
        acompanhar(porta);
    }
    m_portas.append(porta);
    return porta;
}

bool BalancaTerminal::montarLista(double codigoEmpresa, const QString& nomeTerminal,
                                  const CarregadorParametrizacao& carregar)
{
    // The flag is set only by montarPortas, so a terminal that had no scales is queried again on
    // the next call.
    if (m_listaMontada)
        return true;
    Consulta q;
    // Several items may share a port; the one with the lowest id represents it. Items 12 and 15 on
    // COM1 and 13 on COM2 give the rows (0, COM1, 12) and (1, COM2, 13). INDICE is not read below:
    // the row order already makes the list position equal to it.
    q.setSql(
        u"SELECT /*PRG #5107*/ ROW_NUMBER() OVER (ORDER BY TMP.PORTA) - 1 INDICE, TMP.PORTA, "
        u"TMP.ID_PARAMETRO_BALANCA_ITEM "
        u"FROM (SELECT PBI.PORTA, MIN(PBI.ID_PARAMETRO_BALANCA_ITEM) ID_PARAMETRO_BALANCA_ITEM "
        u"FROM KORVA_PCP.PARAMETRO_BALANCA_ITEM PBI "
        u"JOIN KORVA_PCP.PARAMETRO_BALANCA PB ON PB.ID_PARAMETRO_BALANCA = "
        u"PBI.ID_PARAMETRO_BALANCA "
        u"WHERE PB.CODIGO_EMPRESA = :CODIGO_EMPRESA AND PB.ESTACAO = :NOME_TERMINAL "
        u"GROUP BY PBI.PORTA) TMP "
        u"ORDER BY TMP.PORTA"_s);
    q.bind(u"CODIGO_EMPRESA"_s, codigoEmpresa);
    q.bind(u"NOME_TERMINAL"_s, nomeTerminal);
    q.abrir();
    if (q.eof()) {
        emit aviso(
            traduzir("ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique."));
        return false;
    }
    // All records are loaded before a port is created, so an exception from carregar leaves the
    // list unbuilt and a later call can start over.
    QList<TParametrizacaoPeriferico> itens;
    for (; !q.eof(); q.proximo())
        itens << carregar(q.campo(u"ID_PARAMETRO_BALANCA_ITEM"_s).toDouble());
    montarPortas(itens);
    return true;
}

void BalancaTerminal::montarPortas(const QList<TParametrizacaoPeriferico>& itens)
{
    m_listaMontada = true;
    // Every record gets an entry, whatever its kind, to keep positions aligned: kinds S, I, S
    // become serial, TCP, serial, and index 2 still finds the third scale.
    for (const TParametrizacaoPeriferico& p : itens)
        adicionarPorta(p.balancaComunicacao.toUpper() != u"I"_s);
}

// Must come before reading a scale of routine "G", because conectar stores the record but does not
// prepare m_objBalanca. The current port itself is neither changed nor closed here.
void BalancaTerminal::escolher(const TParametrizacaoPeriferico& p)
{
    for (LeitorBalanca* porta : std::as_const(m_portas))
        porta->anexarMoldura(false);
    m_parametro = p;
    m_painel = ParametroBalancaPainel::deParametrizacao(p);
    if (p.TipoRotinaBalanca == u"G"_s)
        m_objBalanca.prepararRotinaGenerica(p);
}

void BalancaTerminal::conectar(const TParametrizacaoPeriferico& p, bool abrir, int indice)
{
    m_parametro = p;
    m_painel = ParametroBalancaPainel::deParametrizacao(p);
    const QString comunicacao = p.balancaComunicacao.toUpper();
    // Any kind other than "S" or "I" only has its record and panel stored; no port is touched.
    if (comunicacao == u"S"_s) {
        m_tcp->fechar();
        for (LeitorBalanca* porta : std::as_const(m_portas))
            porta->anexarMoldura(false);
        // An index outside the list leaves no current port, after which a serial scale counts as
        // closed and Prix commands return false.
        m_atual = indice >= 0 && indice < m_portas.size() ? m_portas.at(indice) : nullptr;
        if (!m_atual)
            return;
        // The delimiters are set before the framer is attached, so that the first packet is
        // already cut by those of this scale.
        m_atual->definirMolduraCaracteres(p.CaracterInicio, p.CaracterFim);
        m_atual->anexarMoldura(true);
        if (abrir)
            abrirBalancaSerial(*m_atual, p);
    } else if (comunicacao == u"I"_s) {
        // A client that is already open is kept, without a new connection.
        if (m_tcp->aberto())
            return;
        if (m_atual)
            m_atual->fechar();
        if (abrir)
            m_tcp->conectarTcp(p.balancaIP, quint16(p.balancaIpPorta));
    }
}

void BalancaTerminal::desanexar()
{
    if (m_atual)
        m_atual->anexarMoldura(false);
}

void BalancaTerminal::fechar()
{
    for (LeitorBalanca* porta : std::as_const(m_portas)) {
        if (porta->portaSerial() && porta->portaSerial()->isOpen())
            FecharPorta(porta->portaSerial());
        porta->fechar();
    }
    m_tcp->fechar();
}

bool BalancaTerminal::aberta() const
{
    // The kind in the stored record picks the device, since m_atual may still point to a serial
    // port while a TCP scale is in use.
    if (m_parametro.balancaComunicacao.toUpper() == u"I"_s)
        return m_tcp->aberto();
    return m_atual && m_atual->aberto();
}

bool BalancaTerminal::perdida() const
{
    if (m_parametro.balancaComunicacao.toUpper() == u"I"_s)
        return m_tcp->perdida();
    return m_atual && m_atual->perdida();
}

LeituraBalanca BalancaTerminal::ler(const QString& quadro)
{
    if (m_parametro.TipoRotinaBalanca != u"G"_s)
        return lerQuadroFixo(m_painel, quadro);
    // Blocks the calling thread for that many milliseconds: 200 delays the reading by a fifth of a
    // second. Fixed routines have returned before this point.
    if (m_parametro.TempoEspera > 0)
        QThread::msleep(ulong(m_parametro.TempoEspera));
    return lerQuadroGenerico(m_objBalanca, quadro);
}

bool BalancaTerminal::prixConfirmavel(const QString& quadro) const
{
    return quadroPrixConfirmavel(m_objBalanca, quadro);
}

bool BalancaTerminal::enviarComandoPrix()
{
    return m_atual && m_atual->enviarComandoLeituraPrix(m_parametro.ComandoLeituraPrix);
}

} // namespace desossa
