#pragma once

#include "desossa_devices_export.h"

#include <QString>

namespace desossa {

// The workstation files that remember the label printer port, all in the
// workstation folder (pastaEstacao()):
//   PORT.INI            the port dialog's raw form: "[PORTA] " + port name,
//                       no line end; the station's printer dialog also keeps
//                       key PORT of section F_PesagemQuarteioImpressora in it
//   PORTIMPRESSORA.INI  key PORTIMPRESSORA in a section named after the
//                       screen (F_PesagemDesossaDetalhe, F_PesagemDesossaRetorno)
class DESOSSA_DEVICES_EXPORT ArquivosPortaImpressora
{
public:
    static QString arquivoPorta();           // .../PORT.INI
    static QString arquivoPortaImpressora(); // .../PORTIMPRESSORA.INI

    // Raw form of PORT.INI: the first line from its eighth character on,
    // trimmed; null when the file does not exist.
    static QString lerPortaImpressao();
    // Replaces PORT.INI with "[PORTA] " + porta. Returns false (with the
    // reason in `erro`) when it cannot be written.
    static bool gravarPortaImpressao(const QString& porta, QString* erro = nullptr);

    // Key PORTIMPRESSORA of PORTIMPRESSORA.INI in the screen's section.
    static QString lerPortaImpressora(const QString& secao, const QString& padrao);
    static bool gravarPortaImpressora(const QString& secao, const QString& porta);
};

} // namespace desossa
