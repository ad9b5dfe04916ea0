#pragma once

#include "desossa_devices_export.h"
#include "TParametrizacaoPeriferico.h"

#include <functional>
#include <QPalette>
#include <QString>

namespace desossa {

class TBalanca;

// What one frame of the scale says: the gross weight and whether it is
// stable. The frame is turned into this value by the routine of the
// terminal's scale; what the weighing station does with it (net weight,
// colours, a new piece) is the station's (BalancaEstacao).
struct DESOSSA_DEVICES_EXPORT LeituraBalanca
{
    // The routine read this frame (the fixed routine ignores a frame without
    // its start and end characters, or of a model it does not know).
    bool usada = false;
    // A weight was read from it. The generic routine keeps the previous
    // weight (and its stability) for a frame it cannot read.
    bool legivel = false;
    double bruto = 0; // kg
    bool estavel = false;
};

// The panel's terminal scale row (Q_Parametro_Balanca) read by the fixed
// routine: model and frame layout of the terminal's scale.
struct DESOSSA_DEVICES_EXPORT ParametroBalancaPainel
{
    QString balanca;       // model: "TOLEDO", "LIDER", "DIGITRON", ...
    int Inicio_String = 0; // character code of the frame start
    int Fim_String = 0;    // character code of the frame end
    int POSICOES_ESTAB = 0;
    int POSICOES_PESO = 0;
    int TAMANHO_STRING = 0;
    QString Caracter_Estab;
    int numero_decimais = 2;

    // The same layout from the terminal parameters of the current scale.
    static ParametroBalancaPainel deParametrizacao(const TParametrizacaoPeriferico& p);
};

// Fixed-position routine (TipoRotinaBalanca other than 'G') of the models
// "TOLEDO", "LIDER" and "DIGITRON": the frame's weight and stability.
DESOSSA_DEVICES_EXPORT LeituraBalanca lerQuadroFixo(const ParametroBalancaPainel& parametro,
                                                    const QString& quadro);
// Generic routine (TipoRotinaBalanca 'G'): the frame through the scale
// string class, which keeps its previous weight between frames.
DESOSSA_DEVICES_EXPORT LeituraBalanca lerQuadroGenerico(TBalanca& balanca, const QString& quadro);

// Whether a Prix answer read by the generic routine may be confirmed: its
// weight field was readable and, when the scale signals stability, stable.
DESOSSA_DEVICES_EXPORT bool quadroPrixConfirmavel(const TBalanca& balanca, const QString& quadro);

// The fixed routine's pairing of stable readings (contador, nPeso1, nPeso2,
// nPeso3): a piece is taken when the newest first value of a pair equals the
// last second value, normally two equal stable readings in a row.
struct DESOSSA_DEVICES_EXPORT ParesEstaveis
{
    int contador = 0;
    double nPeso1 = 1;
    double nPeso2 = 2;
    double nPeso3 = 3;

    void reiniciar() { *this = ParesEstaveis{}; }
    // A stable weight W > 0 registered; true when the pair makes a piece.
    bool registrar(double w);
    // The three captured readings cleared (a confirmation on a terminal
    // whose panel has scale parameters and no scale file).
    void limpar()
    {
        nPeso1 = 0;
        nPeso2 = 0;
        nPeso3 = 0;
    }
};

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

} // namespace desossa
