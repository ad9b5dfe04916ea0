#pragma once

#include "desossa_devices_export.h"

#include <QString>

namespace desossa {

// The stored barcode layouts: where a field (the box number "NUMERO_CAIXA",
// the factory code "CODIGO_FABRICA") lies inside a code of a given length.
// Statements on "Data_Base", read-only; database errors propagate.
class DESOSSA_DEVICES_EXPORT LayoutCodigoBarras
{
public:
    struct Campo
    {
        int posicao = 0;    // 1-based; 0 when the layout has no such field
        int qtd_digitos = 0;
    };

    struct NumeroCaixa
    {
        QString numero;
        int posicao = 0;
        int tamanho = 0; // characters expected (with the factory code when printed)
        // The cut has the expected length. A length without layout expects 0
        // characters: the empty number counts as valid and finds no box.
        bool valido() const { return numero.size() == tamanho; }
    };

    // First field of the layout for codes of `campo_chave` characters named
    // `coluna_relacionada` (empty: any field of the layout).
    static Campo LocalizaParametros(const QString& coluna_relacionada, int campo_chave);
    // imprime_empresa of the company's box numbering (0 without row).
    static int imprimeEmpresa(double codigoEmpresa);

    // The box number of a box label: the "NUMERO_CAIXA" field, extended by
    // the "CODIGO_FABRICA" length when the company prints the factory code
    // after the box number (comFabrica false: the box field alone, as the
    // box pre-lookup cuts).
    static NumeroCaixa cortarNumeroCaixa(const QString& codigo, double codigoEmpresa, bool comFabrica = true);
};

} // namespace desossa
