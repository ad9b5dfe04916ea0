#pragma once

#include "desossa_production_export.h"

#include <QString>

namespace desossa {

// Box number of a quartering box created by the confirmation: the next value
// n of KORVA_PCP.SQ_NUMERO_CAIXA written with the company's
// formato_numero_caixa ("00000000" when empty) and, when the company prints
// it (imprime_empresa = 1), the line's ID_LINHA_PRODUCAO written "000".
// Sequence 123, no format, company printed, line 7: "00000123007".
class DESOSSA_PRODUCTION_EXPORT NumeroCaixaQuarteio
{
public:
    static QString numero(qint64 sequencia, const QString& formato, bool imprimeEmpresa,
                          qint64 idLinhaProducao);
    // A whole number written with a numeric picture: '0' a digit (zero when
    // missing), '#' a digit (nothing when missing), any other character
    // copied. Digits that do not fit go before the first placeholder, so a
    // number never loses digits (the database's pkg_lote_entrada.formatar_numero).
    static QString formatar(qint64 numero, const QString& formato);
};

} // namespace desossa
