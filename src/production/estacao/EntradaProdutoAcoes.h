#pragma once

#include "desossa_production_export.h"

#include <QString>

namespace desossa {

// What the weighing station asks of the product, lot and tare entry
// (EntradaProdutoEstacao, TarasEstacao) at the points where its setup, entry
// forms, totals and undo need them. The station holds one; until product and
// tare entry are connected (EstacaoPesagem::setEntradaProduto) the empty
// implementation below stands in: nothing happens and the station state keeps
// what it has (codigoProduto, id_parametro_lote, tares of the scale state).
class DESOSSA_PRODUCTION_EXPORT EntradaProdutoAcoes
{
public:
    virtual ~EntradaProdutoAcoes();

    // Next weighing number of the order into EstadoEstacao::numero_carcaca.
    virtual void AtualizaNumeroCarcaca() {}
    // Fixed tares of the company (tara_fixa, reel and hook-rack tares).
    virtual void carregarTarasFixas() {}
    // Tare panels for a product code (trimmed); the rod / container refresh
    // and setTaraRecipiente follow it.
    virtual void habilitaPaineisTara(const QString& /*codigoProduto*/) {}
    virtual void atualizarVaraRecipiente() {}
    virtual void setTaraRecipiente() {}
    // Exit of the product field Edit3 (product data, definirFormaEntradaProduto).
    virtual void Edit3Exit() {}
    // "F8-&Gancheira", "F9-&Tara", "F11-&Lote" and the hook-rack check box.
    virtual void F8Gancheira() {}
    virtual void F9Tara() {}
    virtual void F11Lote() {}
    virtual void cbGancheiraClick() {}
};

} // namespace desossa
