#pragma once

// What the benchmark programs share: the database they measure (named by the
// DESOSSA_BENCH_* variables their scripts set, or the test command's cluster)
// and the percentile of a series of times.

#include "ConfiguracaoConexao.h"

#include <algorithm>
#include <QString>
#include <vector>

namespace desossa::bench {

inline QString ambiente(const char* nome, const char* reserva, const QString& padrao = QString())
{
    if (qEnvironmentVariableIsSet(nome))
        return qEnvironmentVariable(nome);
    if (reserva && qEnvironmentVariableIsSet(reserva))
        return qEnvironmentVariable(reserva);
    return padrao;
}

inline ConfiguracaoConexao configuracao(const QString& bancoPadrao)
{
    ConfiguracaoConexao c;
    c.servidor = ambiente("DESOSSA_BENCH_HOST", "DESOSSA_TEST_HOST");
    c.porta = ambiente("DESOSSA_BENCH_PORT", nullptr, QStringLiteral("5432")).toInt();
    c.usuario = ambiente("DESOSSA_BENCH_USER", "DESOSSA_TEST_USER", QStringLiteral("desossa_admin"));
    c.arquivoSenha = ambiente("DESOSSA_BENCH_PASSWORD_FILE", "DESOSSA_TEST_PASSWORD_FILE");
    c.nomeBanco = ambiente("DESOSSA_BENCH_DB", nullptr, bancoPadrao);
    return c;
}

// The value at fraction p (0..1) of the sorted series, nearest rank.
inline double percentil(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
    return v[i];
}

} // namespace desossa::bench
