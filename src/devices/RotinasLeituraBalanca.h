#pragma once

#include "desossa_devices_export.h"

#include <functional>
#include <QPalette>
#include <QString>

namespace desossa {

class EstadoLeituraBalanca;
struct TParametrizacaoPeriferico;

// The weighing station's scale reading: the generic routine (TBalanca), the
// fixed routine of the models "TOLEDO", "LIDER" and "DIGITRON", frame
// arrival, the scale switch, the terminal's scale ports and the scale
// choice. Everything runs on the user-interface thread and works on the
// station state it is given.

// Generic routine (TipoRotinaBalanca 'G'): waits TempoEspera ms, parses the
// frame with objBalanca and updates the displays, Peso_Gravar, Nova_Pesagem
// and "F5 - &Confirma".
DESOSSA_DEVICES_EXPORT void LeituraGenerica(EstadoLeituraBalanca& estado, const QString& quadro);
// Fixed-position routine (any other TipoRotinaBalanca), with the panel's
// terminal scale row; only while the weighing is open.
DESOSSA_DEVICES_EXPORT void LeituraFixa(EstadoLeituraBalanca& estado, const QString& quadro);

// Serial packet of the current scale port: ignored unless Pesando; the
// routine of the terminal; a Prix scale is confirmed at once.
DESOSSA_DEVICES_EXPORT void aoReceberPacoteSerial(EstadoLeituraBalanca& estado,
                                                  const QString& quadro);
// Whether a Prix answer read by the generic routine may be confirmed: its
// weight field was readable and, when the scale signals stability, stable.
DESOSSA_DEVICES_EXPORT bool quadroPrixConfirmavel(const EstadoLeituraBalanca& estado,
                                                  const QString& quadro);
// Text read from the TCP scale: one frame, whether or not the weighing is open.
DESOSSA_DEVICES_EXPORT void aoReceberDadosTcp(EstadoLeituraBalanca& estado, const QString& texto);

// Scale switch b_Liga.
DESOSSA_DEVICES_EXPORT void b_LigaOn(EstadoLeituraBalanca& estado);
DESOSSA_DEVICES_EXPORT void b_LigaOff(EstadoLeituraBalanca& estado);

// "###0.000" of the weight displays.
DESOSSA_DEVICES_EXPORT QString formatarPeso(double peso);

// Visibility of the scale choice cmbBalanca.
struct DESOSSA_DEVICES_EXPORT EscolhaBalancaVisivel
{
    bool visivel = false;
    bool habilitada = false;
    QPalette::ColorRole cor = QPalette::Window;
};
DESOSSA_DEVICES_EXPORT EscolhaBalancaVisivel exibirEscolhaBalanca(int formaEntrada,
                                                                  int quantidadeBalancas);

// Loads the terminal parameters of one scale item (CarregarParametrizacaoPeriferico
// with the company and the terminal bound in).
using CarregadorParametrizacao =
    std::function<TParametrizacaoPeriferico(double idParametroBalancaItem)>;

// One port object per distinct scale port of the terminal, in the order of the
// ports (list index = INDICE), once per station. Returns false after the
// warning "ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique."
// (handed out through estado.aviso) when the terminal has no scale item.
DESOSSA_DEVICES_EXPORT bool montarListaBalancas(EstadoLeituraBalanca& estado, double codigoEmpresa,
                                                const QString& nomeTerminal,
                                                const CarregadorParametrizacao& carregar);

// Makes the scale of the record the current one: serial scales take the port
// object at indice with the framer, TCP scales the station's client; open =
// true also opens it.
DESOSSA_DEVICES_EXPORT void conectarBalanca(EstadoLeituraBalanca& estado,
                                            const TParametrizacaoPeriferico& parametro, bool abrir,
                                            int indice);

// Scale choice click, after the chosen item's record was loaded: detaches
// the framer, keeps the record, prepares the generic routine, connects the
// scale without opening it and sets "Aguardando Pesagem ..." and
// "&Pesagem Automática" for Prix and ordinary scales.
DESOSSA_DEVICES_EXPORT void escolherBalanca(EstadoLeituraBalanca& estado,
                                            const TParametrizacaoPeriferico& parametro, int indice,
                                            bool permitePesagemAutomatica);

// Asks a Prix scale for one weighing (the character ComandoLeituraPrix) when
// the current scale port is open.
DESOSSA_DEVICES_EXPORT bool enviarComandoLeituraPrix(EstadoLeituraBalanca& estado);

} // namespace desossa
