#pragma once

#include "desossa_production_export.h"

#include <QString>

namespace desossa {

// What the weighing station asks of product, lot and tare entry at the points
// where its setup, entry forms, weighing cycle and undo need them.
// ProdutoTarasEstacao implements it over EntradaProdutoEstacao and
// TarasEstacao and writes the results into the station state (codigoProduto,
// id_parametro_lote, numero_carcaca, the tares of the scale state, the tare
// flags of the screen).
class DESOSSA_PRODUCTION_EXPORT EntradaProdutoAcoes
{
public:
    virtual ~EntradaProdutoAcoes();

    // Next weighing number of the order into EstadoEstacao::numero_carcaca.
    virtual void AtualizaNumeroCarcaca() = 0;
    // Opening: the default reel tare without the container panel, the
    // hook-rack tare 0, then the company's fixed tares.
    virtual void iniciarTaras() = 0;
    // Opening: the order's lot into the lot field and id_parametro_lote.
    virtual void carregarLoteOrdem() = 0;
    // Opening: the species, typing and quality look-ups with their first rows.
    virtual void abrirEspecies() = 0;
    // Tare panels for a product code (trimmed); the rod / container refresh
    // and setTaraRecipiente follow it.
    virtual void habilitaPaineisTara(const QString& codigoProduto) = 0;
    virtual void atualizarVaraRecipiente() = 0;
    virtual void setTaraRecipiente() = 0;
    // The entry form was applied (cxRadioGroup1Click): tare panels and fields.
    virtual void aplicarFormaEntrada(int formaEntrada) = 0;
    // Opening the weighing unticked the hook rack.
    virtual void desmarcarGancheira() = 0;
    // Exit of the product field Edit3 (product data, definirFormaEntradaProduto).
    virtual void Edit3Exit() = 0;
    // "F8-&Gancheira" (from its button or key, or run by the station itself),
    // "F9-&Tara", "F11-&Lote" and the hook-rack check box applied as it stands.
    virtual void F8Gancheira(bool porBotaoOuTecla) = 0;
    virtual void F9Tara() = 0;
    virtual void F11Lote() = 0;
    virtual void cbGancheiraClick() = 0;
};

} // namespace desossa
