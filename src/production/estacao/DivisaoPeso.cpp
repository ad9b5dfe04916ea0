/*
 * Turns kilograms into whole grams, divides there and converts back. pesoPeca and dividir share
 * gramas and divisaoPar, so the displayed piece weight equals the written one, except for the last
 * piece, which takes the remainder.
 */
#include "DivisaoPeso.h"

#include "TotaisEstacao.h"
#include <cmath>

namespace desossa {

namespace {

long long gramas(double peso)
{
    return std::llround(peso * 1000.0);
}

// a / b rounded half to even, b > 0.
long long divisaoPar(long long a, long long b)
{
    // Rounds the magnitude, so signs behave alike: 5/2 gives 2, 7/2 gives 4, -5/2 gives -2.
    const bool negativo = a < 0;
    const long long n = negativo ? -a : a;
    long long q = n / b;
    const long long r = n % b;
    if (2 * r > b || (2 * r == b && (q % 2) != 0))
        ++q;
    return negativo ? -q : q;
}

} // namespace

double DivisaoPeso::pesoPeca(double pesoTotal, int pecas)
{
    return double(divisaoPar(gramas(pesoTotal), std::max(pecas, 1))) / 1000.0;
}

QList<double> DivisaoPeso::dividir(double pesoTotal, int pecas)
{
    const int n = std::max(pecas, 1);
    const long long total = gramas(pesoTotal);
    const long long peca = divisaoPar(total, n);
    QList<double> r;
    r.reserve(n);
    for (int i = 1; i < n; ++i)
        r << double(peca) / 1000.0;
    // The last piece can also be lighter: 20 kg over 3 gives 6.667, 6.667 and 6.666.
    r << double(total - peca * (n - 1)) / 1000.0;
    return r;
}

bool DivisaoPeso::emGramas(double peso, long long* g)
{
    // The limit keeps the gram count within long long.
    if (!std::isfinite(peso) || std::abs(peso) > 1e12)
        return false;
    const long long inteiro = gramas(peso);
    // More than three decimals: the grams do not give the weight back.
    if (std::abs(double(inteiro) / 1000.0 - peso) > 1e-9 * std::max(1.0, std::abs(peso)))
        return false;
    if (g)
        *g = inteiro;
    return true;
}

QString DivisaoPeso::formatoRecusa(double peso)
{
    return TotaisEstacao::formatarPeso(peso);
}

} // namespace desossa
