#include "BalancaRetorno.h"

#include "BalancaTerminal.h"
#include "LeitorBalanca.h"

using namespace Qt::StringLiterals;

namespace desossa {

BalancaRetorno::BalancaRetorno(const TParametrizacaoPeriferico& parametros, QObject* parent)
    : QObject(parent), m_parametros(parametros)
{
    objBalanca.prepararRotinaGenerica(m_parametros);
}

BalancaRetorno::~BalancaRetorno()
{
    fechar();
}

bool BalancaRetorno::temBalanca() const
{
    if (m_parametros.TerminalSemPortaSerial == 1)
        return false;
    const QString c = m_parametros.balancaComunicacao;
    return (c == u"S"_s && !m_parametros.PortaComunicacao.isEmpty()) ||
           (c == u"I"_s && !m_parametros.balancaIP.isEmpty());
}

void BalancaRetorno::abrir()
{
    if (!temBalanca() || m_porta)
        return;
    const bool serial = m_parametros.balancaComunicacao == u"S"_s;
    auto* porta =
        new LeitorBalanca(serial ? LeitorBalanca::Tipo::Serial : LeitorBalanca::Tipo::Tcp, this);
    m_porta = porta;
    connect(porta, &LeitorBalanca::quadroRecebido, this, &BalancaRetorno::processarQuadro);
    connect(porta, &LeitorBalanca::aviso, this, &BalancaRetorno::aviso);
    if (serial) {
        // Packets start and end with the single characters of the terminal
        // (none when 0), the start and end included in the packet.
        porta->definirMolduraCaracteres(m_parametros.CaracterInicio, m_parametros.CaracterFim);
        // Opened as the station opens it: the port name through the
        // workstation's port mapping, the terminal's settings.
        abrirBalancaSerial(*porta, m_parametros);
    } else {
        porta->conectarTcp(m_parametros.balancaIP, quint16(m_parametros.balancaIpPorta));
    }
}

void BalancaRetorno::fechar()
{
    if (!m_porta)
        return;
    m_porta->fechar();
    delete m_porta.data();
}

void BalancaRetorno::definirConfirma(bool habilitado, bool luz)
{
    m_confirma = habilitado;
    m_luz = luz;
}

void BalancaRetorno::confirmaDoProtocolo()
{
    definirConfirma(prix(), prix());
}

bool BalancaRetorno::solicitarLeituraPrix()
{
    return m_porta && m_porta->enviarComandoLeituraPrix(m_parametros.ComandoLeituraPrix);
}

void BalancaRetorno::processarQuadro(const QString& quadro)
{
    if (!Pesando)
        return;
    objBalanca.processarString(quadro);
    m_bruto = objBalanca.Peso();
    bool confirmaAgora = false;
    if (objBalanca.PesoEstavel()) {
        if (!Nova_Pesagem && m_bruto <= PesoMinimoNovaPesagem) {
            // The scale was emptied: a new weighing may be confirmed.
            Nova_Pesagem = true;
            confirmaDoProtocolo();
        }
        if (m_bruto > 0 && Nova_Pesagem) {
            definirConfirma(true, true);
            confirmaAgora = automatica;
        } else if (m_bruto > 0) {
            confirmaDoProtocolo();
        }
    } else {
        if (m_bruto < PesoMinimoNovaPesagem)
            Nova_Pesagem = true;
        confirmaDoProtocolo();
    }
    emit alterada();
    // A Prix scale sends a frame only when asked: every frame is the weighing.
    if (confirmaAgora || (prix() && m_porta && m_porta->tipo() == LeitorBalanca::Tipo::Serial))
        emit confirmar();
}

} // namespace desossa
