#pragma once

#include "desossa_devices_export.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace desossa {

// Cuts packets out of a byte stream by a start text and an end text (the
// reader's framing). The delimiters are not part of a packet; there is no
// fixed packet size.
//
// - start and end set: bytes before a start text are dropped; a packet is
//   what follows the start text up to the first end text after it;
// - only the end set: a packet is everything up to each end text;
// - only the start set: a packet is what follows the start text up to the end
//   of the bytes received in that call;
// - neither set: every non-empty chunk received is a packet.
// With discarding NUL bytes on, bytes 0 are removed before framing. A packet
// that grows beyond the size limit without its end text is dropped and the
// search starts again, so a noisy line cannot fill the memory.
// Not thread-safe; one instance per stream.
class DESOSSA_DEVICES_EXPORT QuadroPacote
{
public:
    static constexpr qsizetype TamanhoMaximoPadrao = 64 * 1024;

    void setInicio(const QByteArray& inicio);
    void setFim(const QByteArray& fim);
    const QByteArray& inicio() const { return m_inicio; }
    const QByteArray& fim() const { return m_fim; }
    void setDescartarNulos(bool descartar) { m_descartarNulos = descartar; }
    bool descartarNulos() const { return m_descartarNulos; }
    void setTamanhoMaximo(qsizetype tamanho) { m_tamanhoMaximo = tamanho > 0 ? tamanho : TamanhoMaximoPadrao; }

    // Feeds received bytes; returns the packets completed by them, in order.
    QList<QByteArray> alimentar(QByteArrayView dados);
    // Forgets a partly received packet.
    void limpar();

private:
    QByteArray m_inicio;
    QByteArray m_fim;
    QByteArray m_buffer;
    bool m_dentro = false; // start text seen, waiting for the end
    bool m_descartarNulos = false;
    qsizetype m_tamanhoMaximo = TamanhoMaximoPadrao;
};

} // namespace desossa
