#pragma once

#include "desossa_devices_export.h"

#include <QString>

namespace desossa {

// Reads and writes one key of a small initialisation file of the
// workstation ("[section]" lines, "key=value" lines) the way the terminals'
// files have always been kept: section and key names ignore letter case,
// values are trimmed, and writing a key leaves every other line of the file
// as it was (PORT.INI also holds the raw "[PORTA] name" line of the port
// dialog). Files are UTF-8; a missing file reads as empty.
class DESOSSA_DEVICES_EXPORT ArquivoIniEstacao
{
public:
    static QString ler(const QString& arquivo, const QString& secao, const QString& chave,
                       const QString& padrao);
    // Replaces the key's value, adds the key to its section, or adds the
    // section at the end. Returns false when the file cannot be written.
    static bool gravar(const QString& arquivo, const QString& secao, const QString& chave,
                       const QString& valor);
};

} // namespace desossa
