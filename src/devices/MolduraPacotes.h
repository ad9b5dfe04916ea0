#pragma once

#include "desossa_devices_export.h"

#include <QByteArray>
#include <QList>

namespace desossa {

// Cuts a byte stream into packets by a start and an end text, each packet
// delivered with its start and end texts (the scale's packet framer):
// - start and end: bytes before a start are dropped; a packet ends with the
//   first end text after its start;
// - end only: a packet is everything up to and including the end text;
// - start only: a packet runs from one start to the byte before the next;
// - neither: every chunk received is one packet.
// A partial packet that grows beyond limiteBuffer bytes is dropped, so a
// stream of garbage never grows the buffer without end.
class DESOSSA_DEVICES_EXPORT MolduraPacotes
{
public:
    void definir(const QByteArray& inicio, const QByteArray& fim);
    const QByteArray& inicio() const { return m_inicio; }
    const QByteArray& fim() const { return m_fim; }

    QList<QByteArray> acrescentar(const QByteArray& dados);
    void limpar() { m_buffer.clear(); }
    qsizetype pendentes() const { return m_buffer.size(); }

    static constexpr qsizetype limiteBuffer = 4096;

private:
    QByteArray m_inicio;
    QByteArray m_fim;
    QByteArray m_buffer;
};

} // namespace desossa
