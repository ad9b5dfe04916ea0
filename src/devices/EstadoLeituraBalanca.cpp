#include "EstadoLeituraBalanca.h"

#include "LeitorBalanca.h"
#include "RotinasLeituraBalanca.h"

namespace desossa {

ParametroBalancaPainel ParametroBalancaPainel::deParametrizacao(const TParametrizacaoPeriferico& p)
{
    ParametroBalancaPainel r;
    r.balanca = p.Balanca.toUpper();
    r.Inicio_String = p.CaracterInicio;
    r.Fim_String = p.CaracterFim;
    r.POSICOES_ESTAB = p.PosicoesInicioEstab;
    r.POSICOES_PESO = p.PosicoesInicioPeso;
    r.TAMANHO_STRING = p.TamanhoString;
    r.Caracter_Estab = p.CaracterEstab;
    r.numero_decimais = p.NumeroDecimais;
    return r;
}

EstadoLeituraBalanca::EstadoLeituraBalanca(QObject* parent) : QObject(parent)
{
    ssClientBalanca = new LeitorBalanca(LeitorBalanca::Tipo::Tcp, this);
    connect(ssClientBalanca, &LeitorBalanca::quadroRecebido, this,
            [this](const QString& quadro) { aoReceberDadosTcp(*this, quadro); });
    connect(ssClientBalanca, &LeitorBalanca::aviso, this, &EstadoLeituraBalanca::aviso);

    Timer1.setInterval(3000);
    connect(&Timer1, &QTimer::timeout, this, &EstadoLeituraBalanca::Timer1Timer);
}

EstadoLeituraBalanca::~EstadoLeituraBalanca() = default;

LeitorBalanca* EstadoLeituraBalanca::adicionarPorta(bool serial)
{
    auto* porta =
        new LeitorBalanca(serial ? LeitorBalanca::Tipo::Serial : LeitorBalanca::Tipo::Tcp, this);
    // The framer starts detached: conectarBalanca attaches it to the chosen port.
    porta->anexarMoldura(false);
    if (serial) {
        connect(porta, &LeitorBalanca::quadroRecebido, this,
                [this](const QString& quadro) { aoReceberPacoteSerial(*this, quadro); });
        connect(porta, &LeitorBalanca::aviso, this, &EstadoLeituraBalanca::aviso);
    }
    FListaDeBalanca.append(porta);
    return porta;
}

void EstadoLeituraBalanca::mostrarPesoConfirmado()
{
    pesoConfirmadoVisivel = true;
    Timer1.start();
    emit exibicaoAlterada();
}

void EstadoLeituraBalanca::Timer1Timer()
{
    pesoConfirmadoVisivel = false;
    Timer1.stop();
    emit exibicaoAlterada();
}

} // namespace desossa
