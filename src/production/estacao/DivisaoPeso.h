#pragma once

#include "desossa_production_export.h"

#include <QList>
#include <QString>

namespace desossa {

// A weight over the pieces of one confirmation and the checks of a weight
// before it is recorded. Weights are kilograms with three decimals; the
// arithmetic is done in whole grams, so no piece gains or loses a gram to
// floating point.
class DESOSSA_PRODUCTION_EXPORT DivisaoPeso
{
public:
    // Piece weight P = Round(W / N × 1000) / 1000, rounding half to even.
    static double pesoPeca(double pesoTotal, int pecas);
    // The weights written: P for pieces 1 … N−1, W minus their sum for the
    // last, so the pieces add up to W exactly (10 over 3: 3.333, 3.333,
    // 3.334). N less than 1 counts as 1.
    static QList<double> dividir(double pesoTotal, int pecas);
    // Whole grams of a weight that has at most three decimals; false when it
    // has more (a value the scale never gives) or is not a number.
    static bool emGramas(double peso, long long* gramas);
    // Weight as the weight refusal shows it ("##,##0.00", as the totals).
    static QString formatoRecusa(double peso);
};

} // namespace desossa
