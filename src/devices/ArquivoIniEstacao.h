#pragma once

#include "desossa_devices_export.h"

#include <QString>

namespace desossa {

// Reads and writes one key of a small initialisation file of the
// workstation ("[section]" lines, "key=value" lines) the way the terminals'
// files have always been kept: section and key names ignore letter case,
// values are trimmed, and writing a key leaves every other byte of the file
// as it was (PORT.INI also holds the raw "[PORTA] name" line of the port
// dialog). A file is read in UTF-8 when it is valid UTF-8, otherwise in the
// terminals' 8-bit code page (ISO-8859-1); a written value goes in the file's
// own encoding, and a new line takes the line end of the file's first line
// (LF for a new file). A missing file reads as empty.
class DESOSSA_DEVICES_EXPORT ArquivoIniEstacao
{
public:
    static QString ler(const QString& arquivo, const QString& secao, const QString& chave,
                       const QString& padrao);
    // Replaces the key's value, adds the key to its section, or adds the
    // section at the end. Returns false when the file cannot be written or
    // its encoding cannot hold the value.
    static bool gravar(const QString& arquivo, const QString& secao, const QString& chave,
                       const QString& valor);
};

} // namespace desossa
