#pragma once

#include <gtest/gtest.h>
#include <QByteArray>
#include <QFile>
#include <QDir>
#include <QString>

#include <initializer_list>
#include <utility>

namespace desossa::teste {

// The bytes of a file; empty when it cannot be read.
inline QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes `bytes` as the whole file (a failure to open it fails the test).
inline void gravar(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The station folder's portas.ini: each port name mapped to a file of the
// folder (a pseudo-terminal's link, a file that takes the label bytes).
inline void mapearPortas(const QString& pasta,
                         std::initializer_list<std::pair<const char*, const char*>> portas)
{
    QByteArray texto;
    for (const auto& [porta, arquivo] : portas)
        texto += QByteArray(porta) + '=' +
                 QDir(pasta).filePath(QString::fromUtf8(arquivo)).toLocal8Bit() + '\n';
    gravar(QDir(pasta).filePath(QStringLiteral("portas.ini")), texto);
}

} // namespace desossa::teste
