#include "BalancaEstacao.h"

#include "ConsultasEstacao.h"
#include "EstadoLeituraBalanca.h"
#include "LeitorBalanca.h"
#include "MapaPortas.h"
#include "RotinasLeituraBalanca.h"
#include "RotinasPeriferico.h"

#include <cmath>
#include <QSerialPort>
#include <QTcpSocket>

using namespace Qt::StringLiterals;

namespace desossa {

BalancaEstacao::BalancaEstacao(EstadoEstacao& estado, QObject* parent)
    : QObject(parent), m_estado(estado)
{
    m_esperaPrix.setSingleShot(true);
    connect(&m_esperaPrix, &QTimer::timeout, this, [this] {
        EstadoLeituraBalanca& l = *m_estado.leitura;
        l.confirmaHabilitado = l.confirmaLivre();
        emit alterada();
    });

    // A serial scale opens with the terminal routines: the record's settings,
    // or those saved in "PORT.INI" without parameters; then, when asked for,
    // discovery of the port the scale really answers on. A port that cannot
    // be opened is tried again on the timer, as one that went away.
    m_estado.leitura->abrirPortaSerial = [](LeitorBalanca& porta,
                                            const TParametrizacaoPeriferico& p) {
        QSerialPort* serial = porta.portaSerial();
        porta.fechar();
        if (!p.PortaComunicacao.isEmpty())
            definirNomePorta(*serial, p.PortaComunicacao);
        ConfigurarPortaBalanca(serial, p);
        DetectarPortaSerial(p, *serial);
        if (serial->isOpen())
            porta.acompanharPortaAberta();
        else if (!p.PortaComunicacao.isEmpty())
            porta.acompanharPortaFechada(MapaPortas::resolver(p.PortaComunicacao));
    };
    acompanhar(m_estado.leitura->ssClientBalanca);
}

void BalancaEstacao::acompanhar(LeitorBalanca* porta)
{
    if (porta->portaSerial())
        porta->portaSerial()->setObjectName(u"ComPortBalanca"_s);
    else
        porta->clienteTcp()->setObjectName(u"ssClientBalanca"_s);
    connect(porta, &LeitorBalanca::conexaoPerdida, this, [this, porta] {
        m_estado.tela.avisoBalanca =
            tr("Balança desconectada (%1). Tentando reconectar...").arg(porta->nomePorta());
        emit alterada();
    });
    connect(porta, &LeitorBalanca::conexaoRestabelecida, this, [this] {
        m_estado.tela.avisoBalanca.clear();
        emit alterada();
    });
}

TParametrizacaoPeriferico BalancaEstacao::carregarParametrizacao(double item) const
{
    return CarregarParametrizacaoPeriferico(int(std::lround(m_estado.painel.linha.codigoEmpresa)),
                                            m_estado.painel.nomeTerminal, int(std::lround(item)));
}

void BalancaEstacao::iniciar()
{
    EstadoEstacao& e = m_estado;
    EstadoLeituraBalanca& l = *e.leitura;
    e.qryBalanca = ConsultasEstacao::balancas(e.painel.linha.codigoEmpresa, e.painel.nomeTerminal);
    e.tela.balancaEscolhida = e.qryBalanca.isEmpty() ? -1 : 0;
    exibirEscolha();
    l.parametroPeriferico = carregarParametrizacao(idItemEscolhido());
    l.Q_Parametro_Balanca = ParametroBalancaPainel::deParametrizacao(l.parametroPeriferico);
    if (!l.listaBalancasMontada) {
        const double empresa = e.painel.linha.codigoEmpresa;
        montarListaBalancas(l, empresa, e.painel.nomeTerminal,
                            [this](double item) { return carregarParametrizacao(item); });
        for (LeitorBalanca* porta : std::as_const(l.FListaDeBalanca))
            acompanhar(porta);
        // The list leaves the record of its last port: the chosen scale's again.
        l.parametroPeriferico = carregarParametrizacao(idItemEscolhido());
    }
    const int i = indice();
    if (i >= 0 && i < l.FListaDeBalanca.size())
        l.FListaDeBalanca.at(i)->definirMolduraCaracteres(l.parametroPeriferico.CaracterInicio,
                                                          l.parametroPeriferico.CaracterFim);
}

void BalancaEstacao::exibirEscolha()
{
    const EscolhaBalancaVisivel v = exibirEscolhaBalanca(m_estado.tela.formaEntrada, quantidade());
    m_estado.tela.escolhaBalancaVisivel = v.visivel;
    m_estado.tela.escolhaBalancaHabilitada = v.habilitada;
}

int BalancaEstacao::indice() const
{
    const int r = m_estado.tela.balancaEscolhida;
    if (r < 0 || r >= m_estado.qryBalanca.size())
        return -1;
    return m_estado.qryBalanca.at(r).value(u"INDICE"_s).toInt();
}

double BalancaEstacao::idItemEscolhido() const
{
    const int r = m_estado.tela.balancaEscolhida;
    if (r < 0 || r >= m_estado.qryBalanca.size())
        return 0;
    return m_estado.qryBalanca.at(r).value(u"ID_PARAMETRO_BALANCA_ITEM"_s).toDouble();
}

void BalancaEstacao::cmbBalancaClick()
{
    EstadoLeituraBalanca& l = *m_estado.leitura;
    for (LeitorBalanca* porta : std::as_const(l.FListaDeBalanca))
        porta->anexarMoldura(false);
    const TParametrizacaoPeriferico p = carregarParametrizacao(idItemEscolhido());
    l.Q_Parametro_Balanca = ParametroBalancaPainel::deParametrizacao(p);
    escolherBalanca(l, p, indice(), m_estado.funcionario.PERMITIR_PESAGEM_DESOSSA_AUT == 1);
    emit alterada();
}

void BalancaEstacao::conectar(bool abrir)
{
    EstadoLeituraBalanca& l = *m_estado.leitura;
    conectarBalanca(l, l.parametroPeriferico, abrir, indice());
    emit alterada();
}

void BalancaEstacao::ligar()
{
    m_estado.tela.balancaLigada = true;
    b_LigaOn(*m_estado.leitura);
    emit alterada();
}

void BalancaEstacao::desligar()
{
    m_estado.tela.balancaLigada = false;
    b_LigaOff(*m_estado.leitura);
    emit alterada();
}

void BalancaEstacao::aguardarPrix(int ms)
{
    EstadoLeituraBalanca& l = *m_estado.leitura;
    l.confirmaHabilitado = false;
    l.aguardandoPesagemVisivel = true;
    m_esperaPrix.start(ms);
    emit alterada();
}

} // namespace desossa
