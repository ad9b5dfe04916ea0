#pragma once

#include "desossa_devices_export.h"

#include <QString>
#include <QVariant>
#include <cstdint>

namespace desossa {

// Parity and flow control of a serial device as the terminal parameters
// store them (texts "NENHUM", "PAR", "ÍMPAR", "MARCA" ...).
enum TParidadePeriferico { ppNenhum, ppPar, ppImpar, ppMarca, ppEspaco };
enum TControleFluxo { cfNenhum, cfHardware, cfSoftware };

// The terminal's equipment: scale connection and weight string layout, the
// barcode readers, the pH reader, the carcass classification equipment and
// printer ports. A value record: copied by value, loaded by
// CarregarParametrizacaoPeriferico (RotinasPeriferico.h). The member
// initialisers are the defaults of a freshly initialised record, kept when the
// terminal has no parameter row.
struct DESOSSA_DEVICES_EXPORT TParametrizacaoPeriferico
{
    // Presence and keys
    bool Parametrizado = false;
    QVariant id_parametro_balanca = 0;
    QVariant id_parametro_balanca_item = 0;

    // Scale connection
    QString Balanca;
    QString TipoRotinaBalanca; // 'G' generic reading, anything else fixed-position
    QString balancaComunicacao; // "S" serial port, "I" TCP/IP
    QString balancaIP;
    int32_t balancaIpPorta = 0; // TCP port (a 16-bit column would wrap ports above 32767)
    QString PortaComunicacao; // e.g. COM3
    int32_t BitsSegundos = 0;
    int32_t BitsDados = 0;
    double BitsParada = 0; // 1, 1.5 or 2
    TParidadePeriferico Paridade = ppNenhum;
    TControleFluxo ControleFluxo = cfNenhum;
    int32_t TempoEspera = 0;
    bool ArmazenaBuffer = false;
    int32_t TamanhoBuffer = 0;
    int16_t detectar_porta_serial = 0; // 1: discover the port
    int32_t TerminalSemPortaSerial = 0;
    int16_t ComandoLeituraPrix = 0;
    int16_t protocoloBalancaPrix = 0;
    int16_t protocoloCapturaPeso = 0;
    int16_t trocarProdBalancaZerada = 0;

    // Weight string layout and stabilisation
    int32_t TamanhoString = 0;
    int32_t CaracterInicio = 0; // character code, 0 none
    int32_t CaracterFim = 0;    // character code, 0 none
    int32_t PosicoesInicioPeso = 0;
    int32_t PosicoesInicioEstab = 0;
    QString CaracterEstab; // one character or empty
    QString CaracterOsc;   // one character or empty
    QString MascaraStringPeso;
    int32_t NumeroDecimais = 0;
    int32_t UtilizaEstabilizacaoBalanca = 1;
    int32_t UtilizaEstabilizacaoBalancao = 1;
    int32_t QuantidadeVerificacaoPeso = 0;
    double VariacaoVerificacaoPeso = 0; // whole number
    int32_t IntervaloPeso = 0;
    int32_t FormaEnvioPeso = 0;
    int32_t PosicaoInicioIndicadorPesagem = 0;
    int32_t TamanhoIndicadorPesagem = 0;

    // Barcode reader 1 ("S" serial reader, "L" keyboard reader)
    QString PortaComunicacaoLeitor;
    QString TipoLeitor;
    QString StringInicioLeitor;
    QString StringFimLeitor;
    int32_t BitsSegundosLeitor = 0;
    int32_t BitsDadosLeitor = 0;
    double BitsParadaLeitor = 0;
    TParidadePeriferico ParidadeLeitor = ppNenhum;
    TControleFluxo ControleFluxoLeitor = cfNenhum;
    int32_t EnviarFeedBackLeitorSerial = 0;

    // Barcode reader 2
    int32_t AtivaLeitor2 = 0;
    QString PortaComunicacaoLeitor2;
    QString TipoLeitor2;
    QString StringInicioLeitor2;
    QString StringFimLeitor2;
    int32_t BitsSegundosLeitor2 = 0;
    int32_t BitsDadosLeitor2 = 0;
    double BitsParadaLeitor2 = 0;
    TParidadePeriferico ParidadeLeitor2 = ppNenhum;
    TControleFluxo ControleFluxoLeitor2 = cfNenhum;
    int32_t EnviarFeedBackLeitorSerial2 = 0;

    // pH reader
    int32_t TerminalPossuiLeitorPH = 0;
    QString PortaComunicacaoLeitorPH;
    QString TipoLeitorPH;
    QString StringInicioLeitorPH;
    QString StringFimLeitorPH;
    int32_t BitsSegundosLeitorPH = 0;
    int32_t BitsDadosLeitorPH = 0;
    double BitsParadaLeitorPH = 0;
    TParidadePeriferico ParidadeLeitorPH = ppNenhum;
    TControleFluxo ControleFluxoLeitorPH = cfNenhum;
    int32_t TamanhoMedicaoPH = 0;
    int32_t PosicaoInicioMedicaoPH = 0;
    int32_t NumeroDecimaisMedicaoPH = 0;

    // Carcass classification equipment
    bool EquipClasConfirmacaoAuto = false;
    QString EquipClasCarcIniStr;
    QString EquipClasCarcFimStr;
    QString EquipClasPortaComunicacao;
    int32_t EquipClasBitsSegundos = 0;
    int32_t EquipClasBitsDados = 0;
    double EquipClasBitsParada = 0; // whole number
    TParidadePeriferico EquipClasParidade = ppNenhum;
    TControleFluxo EquipClasControleFluxo = cfNenhum;
    int16_t PosicaoInicialToucinho = 0;
    int16_t TamanhoToucinho = 0;
    int16_t PosicaoInicialLombo = 0;
    int16_t TamanhoLombo = 0;
    int16_t PosicaoCarneMagra = 0;
    int16_t TamanhoCarneMagra = 0;

    // Printers and terminal flags
    QString portaImpressora1;
    QString portaImpressora2;
    bool UsaSpoolImpressaoEtiqueta = false;
    int32_t utilizaRFID = 0;
    int16_t terminalDIF = 0;
};

} // namespace desossa
