#pragma once

#include "CanalImpressora.h"

#include <QFile>

namespace desossa {

// A port opened as a file: a printer or serial device (/dev/usb/lp0,
// /dev/ttyS0, a pseudo-terminal) or, when arquivoPermitido (the workstation's
// portas.ini names it), a plain file. A plain file is rewritten (created or
// emptied); without arquivoPermitido a path that is or would become a plain
// file fails to open and is left untouched. A device must already exist and
// is opened for writing without truncation, so a missing device never turns
// into a regular file under /dev. Writes are unbuffered: a device that
// refuses the bytes (a full disk, /dev/full, an unplugged printer) fails the
// write itself.
class DESOSSA_DEVICES_EXPORT CanalDispositivo : public CanalImpressora
{
public:
    CanalDispositivo(QString caminho, Codificacao codificacao, bool arquivoPermitido = false);
    ~CanalDispositivo() override;

    bool abrir() override;
    bool fechar() override;
    const QString& caminho() const { return m_caminho; }

protected:
    bool escreverBytes(const QByteArray& dados) override;

private:
    QString m_caminho;
    bool m_arquivoPermitido = false;
    QFile m_arquivo;
};

} // namespace desossa
