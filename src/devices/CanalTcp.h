#pragma once

#include "CanalImpressora.h"

#include <memory>

class QTcpSocket;

namespace desossa {

// Raw label bytes straight to a network label printer (port name
// "tcp:HOST:PORT", printers usually listen on 9100; an IPv6 host goes in
// brackets: "tcp:[::1]:9100"). Unlike the other channels it has time limits:
// a printer that is off or unreachable must not hold the label worker (and
// its process-wide lock) forever. Connecting waits tempoConexaoMs; each
// write, and the close, wait tempoEscritaMs for the printer to take the
// bytes. A printer that refuses or drops the connection fails the step.
class DESOSSA_DEVICES_EXPORT CanalTcp : public CanalImpressora
{
public:
    static constexpr int tempoConexaoPadraoMs = 5000;
    static constexpr int tempoEscritaPadraoMs = 15000;

    // hostPorta: "HOST:PORT" (the port name without "tcp:").
    CanalTcp(const QString& hostPorta, Codificacao codificacao,
             int tempoConexaoMs = tempoConexaoPadraoMs, int tempoEscritaMs = tempoEscritaPadraoMs);
    ~CanalTcp() override;

    bool abrir() override;
    bool fechar() override;

    const QString& host() const { return m_host; }
    quint16 porta() const { return m_porta; }

protected:
    bool escreverBytes(const QByteArray& dados) override;

private:
    bool esvaziar();

    QString m_host;
    quint16 m_porta = 0;
    int m_tempoConexaoMs;
    int m_tempoEscritaMs;
    std::unique_ptr<QTcpSocket> m_socket;
};

} // namespace desossa
