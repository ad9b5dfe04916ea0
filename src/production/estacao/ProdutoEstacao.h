#pragma once

#include "desossa_production_export.h"

#include <QMetaType>
#include <QString>

namespace desossa {

// The product accepted by product entry: the candidate row of the product
// (sqlBuscaProduto) and its average weight.
struct DESOSSA_PRODUCTION_EXPORT ProdutoEstacao
{
    QString codigoProduto; // as stored (digits, no leading zeros)
    double sequencialProduto = 0;
    QString descricao;
    QString formaMovimentacao; // FORMA_MOVIMENTACAO: 'S', 'L', ... or empty
    double taraCarretilha = 0;
    double taraGancheira = 0;
    double taraBalancim = 0;
    int apuracaoQuantidadeExpedida = 0;
    double pesoBruto = 0; // PESO_BRUTO: the average weight (PesoMedioProduto)

    bool valido() const { return sequencialProduto != 0; }
};

} // namespace desossa

Q_DECLARE_METATYPE(desossa::ProdutoEstacao)
