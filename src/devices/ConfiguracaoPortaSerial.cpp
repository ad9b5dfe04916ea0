#include "ConfiguracaoPortaSerial.h"

#include "RotinasPeriferico.h"

namespace desossa {

ConfiguracaoPortaSerial ConfiguracaoPortaSerial::daPorta(const QSerialPort& p)
{
    ConfiguracaoPortaSerial c;
    c.porta = nomePorta(p);
    c.velocidade = p.baudRate();
    c.bitsDados = p.dataBits();
    c.paridade = p.parity();
    c.bitsParada = p.stopBits();
    c.controleFluxo = p.flowControl();
    return c;
}

void ConfiguracaoPortaSerial::aplicar(QSerialPort& p) const
{
    definirNomePorta(p, porta);
    p.setBaudRate(velocidade);
    p.setDataBits(bitsDados);
    p.setParity(paridade);
    p.setStopBits(bitsParada);
    p.setFlowControl(controleFluxo);
}

} // namespace desossa
