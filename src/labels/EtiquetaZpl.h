#pragma once

#include "CanalImpressora.h"
#include "desossa_labels_export.h"

#include <QByteArray>
#include <QString>

namespace desossa {

// One finished label: its printer-language text and the encoding its bytes
// go out in. The encoding follows the label's own character-set command, so
// that the printer shows accents as written whatever the channel (port, tcp:
// printer or queue):
//   - every ^CI of the label is ^CI28 (UTF-8)      → UTF-8 bytes;
//   - every ^CI is ^CI27 (code page 1252) and every character fits the 8-bit
//     code page                                    → 8-bit bytes;
//   - plain ASCII text                             → the bytes are the same
//     in both encodings; the text is left as it is;
//   - anything else (no ^CI, another code page, a mix, characters the 8-bit
//     code page lacks) with non-ASCII text         → every ^CI becomes ^CI28
//     (or ^CI28 is put after each ^XA when there is none) and UTF-8 bytes go
//     out, never bytes the printer would read in another code page.
class DESOSSA_LABELS_EXPORT EtiquetaZpl
{
public:
    EtiquetaZpl() = default;
    // The text as rendered (line ends included); the encoding is chosen here.
    static EtiquetaZpl preparar(const QString& texto);

    const QString& texto() const { return m_texto; }
    Codificacao codificacao() const { return m_codificacao; }
    QByteArray bytes() const { return codificar(m_texto, m_codificacao); }
    // Blank labels are not sent.
    bool vazia() const { return m_texto.trimmed().isEmpty(); }

private:
    QString m_texto;
    Codificacao m_codificacao = Codificacao::PaginaCodigo8Bits;
};

} // namespace desossa
