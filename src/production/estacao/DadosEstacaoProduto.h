#pragma once

#include "desossa_production_export.h"

#include <QString>

namespace desossa {

// What product, lot and tare entry read from the weighing station's own
// state, besides the panel's context (ContextoPainel). The station fills it
// from its fields each time it is asked (the panels ask before every
// action); each member names the station field or result set it comes from.
struct DESOSSA_PRODUCTION_EXPORT DadosEstacaoProduto
{
    // Item index of cxRadioGroup1 ("Forma Entrada"): 0 "Balança", 1 "Manual",
    // 2 "Leitor", 3 "Leitor e Balança".
    int formaEntrada = 0;
    // versaoControleEstoque: configuration item VERSAO_CONTROLE_ESTOQUE, 1 or 2
    // (FormShow step 4).
    int versaoControleEstoque = 1;
    // utiliza_rendimento: configuration item nvl(utiliza_rendimento,0);
    // 1 = yield control (lot and family rules) (FormShow step 4).
    int utilizaRendimento = 0;
    // exigeMateriaPrimaOP: company parameter EXIGE_PRODUTO_MATERIA_PRIMA_OP
    // (FormShow step 5).
    int exigeMateriaPrimaOP = 0;
    // Usuario_conectado: the session's database user (UsuarioBanco), matched
    // with LIKE against the users of lots and species.
    QString usuarioConectado;
    // limite_peso_minimo of Q_Parametros: percentage of the product's average
    // weight below which a weight is too light (PesoMinimo).
    double limitePesoMinimo = 0;
    // pecas_maxima_gancheira of Q_Parametros: maximum of the hook-rack piece
    // counter SpinGancheira; 0 or less keeps the design maximum 12.
    int pecasMaximaGancheira = 0;
    // erroUSB: the last code read ended in an error that is still pending.
    bool erroUSB = false;
    // ValidandoPallet: a pallet (pallet feeding) is being validated.
    bool validandoPallet = false;
    // The labels-read dialog of the traceability and hook-rack reading is
    // shown: the hook-rack box may not change meanwhile.
    bool leituraRastreabilidadeAberta = false;
};

} // namespace desossa
