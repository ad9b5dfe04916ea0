/*
 * Buffers a byte stream and cuts complete packets from it as chunks arrive. acrescentar() loops
 * until no whole packet is left, and the rest waits in the buffer for the next call.
 */
#include "MolduraPacotes.h"

namespace desossa {

void MolduraPacotes::definir(const QByteArray& inicio, const QByteArray& fim)
{
    m_inicio = inicio;
    m_fim = fim;
    m_buffer.clear();
}

QList<QByteArray> MolduraPacotes::acrescentar(const QByteArray& dados)
{
    QList<QByteArray> pacotes;
    if (m_inicio.isEmpty() && m_fim.isEmpty()) {
        if (!dados.isEmpty())
            pacotes.append(dados);
        return pacotes;
    }
    m_buffer.append(dados);

    for (;;) {
        if (!m_inicio.isEmpty()) {
            const qsizetype i = m_buffer.indexOf(m_inicio);
            if (i < 0) {
                // Keep only what could still be the beginning of a start text.
                m_buffer = m_buffer.right(m_inicio.size() - 1);
                break;
            }
            m_buffer.remove(0, i);
            if (m_fim.isEmpty()) {
                // The search skips the start text at the front, or it would find that one again.
                // With start "#", "#12#3" yields "#12" and keeps "#3" until another start arrives.
                const qsizetype proximo = m_buffer.indexOf(m_inicio, m_inicio.size());
                if (proximo < 0)
                    break;
                pacotes.append(m_buffer.left(proximo));
                m_buffer.remove(0, proximo);
                continue;
            }
            const qsizetype f = m_buffer.indexOf(m_fim, m_inicio.size());
            if (f < 0)
                break;
            const qsizetype tamanho = f + m_fim.size();
            pacotes.append(m_buffer.left(tamanho));
            m_buffer.remove(0, tamanho);
        } else {
            const qsizetype f = m_buffer.indexOf(m_fim);
            if (f < 0)
                break;
            const qsizetype tamanho = f + m_fim.size();
            pacotes.append(m_buffer.left(tamanho));
            m_buffer.remove(0, tamanho);
        }
    }
    // Checked only after whole packets are taken out, so a large chunk full of packets loses none
    // of them. A remainder of exactly 4096 bytes is still kept.
    if (m_buffer.size() > limiteBuffer)
        m_buffer.clear();
    return pacotes;
}

} // namespace desossa
