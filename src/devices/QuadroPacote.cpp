#include "QuadroPacote.h"

namespace desossa {

void QuadroPacote::setInicio(const QByteArray& inicio)
{
    m_inicio = inicio;
    limpar();
}

void QuadroPacote::setFim(const QByteArray& fim)
{
    m_fim = fim;
    limpar();
}

void QuadroPacote::limpar()
{
    m_buffer.clear();
    m_dentro = false;
}

QList<QByteArray> QuadroPacote::alimentar(QByteArrayView dados)
{
    QList<QByteArray> pacotes;
    if (m_descartarNulos) {
        QByteArray sem(dados.toByteArray());
        sem.removeIf([](char c) { return c == '\0'; });
        m_buffer += sem;
    } else {
        m_buffer += dados;
    }

    if (m_inicio.isEmpty() && m_fim.isEmpty()) {
        if (!m_buffer.isEmpty())
            pacotes.append(m_buffer);
        m_buffer.clear();
        return pacotes;
    }
    if (m_inicio.isEmpty())
        m_dentro = true;

    for (;;) {
        if (!m_dentro) {
            const qsizetype i = m_buffer.indexOf(m_inicio);
            if (i < 0) {
                // Keep only what could be the beginning of a start text.
                const qsizetype manter = m_inicio.size() - 1;
                if (m_buffer.size() > manter)
                    m_buffer.remove(0, m_buffer.size() - manter);
                break;
            }
            m_buffer.remove(0, i + m_inicio.size());
            m_dentro = true;
        }
        if (m_fim.isEmpty()) {
            // Start text only: the rest of this chunk is the packet.
            if (!m_buffer.isEmpty())
                pacotes.append(m_buffer);
            m_buffer.clear();
            m_dentro = false;
            break;
        }
        const qsizetype f = m_buffer.indexOf(m_fim);
        if (f < 0) {
            if (m_buffer.size() > m_tamanhoMaximo) {
                // Runaway packet: drop it, keeping a possible partial end text
                // out of the way, and look for the next start.
                m_buffer.clear();
                m_dentro = m_inicio.isEmpty();
            }
            break;
        }
        pacotes.append(m_buffer.left(f));
        m_buffer.remove(0, f + m_fim.size());
        m_dentro = m_inicio.isEmpty();
    }
    return pacotes;
}

} // namespace desossa
