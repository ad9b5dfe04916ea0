#pragma once

#include <QString>
#include <cstddef>

namespace desossa {

// A piece of SQL text that is not a value: a table, a column, a key expression
// such as "upper(ESTACAO)" or an extra condition written by the program.
// It can only be built from a string literal at compile time, so nothing typed
// or read from outside can ever reach a statement through it; values always go
// through binds.
class IdentificadorSql
{
public:
    template<std::size_t N>
    consteval IdentificadorSql(const char (&texto)[N]) : m_texto(texto), m_tamanho(N - 1)
    {
    }

    QString texto() const { return QString::fromUtf8(m_texto, qsizetype(m_tamanho)); }
    bool vazio() const { return m_tamanho == 0; }

private:
    const char* m_texto;
    std::size_t m_tamanho;
};

} // namespace desossa
