#pragma once

// The device side of a serial line for tests and benchmarks: the master of a
// pseudo-terminal, whose slave stands for the port (by its name, escravo(), or
// through a link made with ligar()). Header only, so the benchmarks can use it
// by path.

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace desossa::teste {

class PseudoTerminal
{
public:
    // `flagsMestre` are added to O_RDWR | O_NOCTTY (e.g. O_NONBLOCK). The
    // master is put in raw mode.
    explicit PseudoTerminal(int flagsMestre = 0)
    {
        m_mestre = ::posix_openpt(O_RDWR | O_NOCTTY | flagsMestre);
        if (m_mestre < 0 || ::grantpt(m_mestre) != 0 || ::unlockpt(m_mestre) != 0)
            return;
        m_escravo = QString::fromLocal8Bit(::ptsname(m_mestre));
        termios modo{};
        ::tcgetattr(m_mestre, &modo);
        ::cfmakeraw(&modo);
        ::tcsetattr(m_mestre, TCSANOW, &modo);
    }
    ~PseudoTerminal()
    {
        if (m_fdEscravo >= 0)
            ::close(m_fdEscravo);
        fechar();
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    bool ok() const { return !m_escravo.isEmpty(); }
    int mestre() const { return m_mestre; }
    const QString& escravo() const { return m_escravo; }

    // The slave reachable at `link` (an old link there is replaced).
    bool ligar(const QString& link)
    {
        if (!ok())
            return false;
        const QByteArray caminho = QFile::encodeName(link);
        ::unlink(caminho.constData());
        return ::symlink(QFile::encodeName(m_escravo).constData(), caminho.constData()) == 0;
    }

    // Keeps the slave open in raw mode, so that line ends pass unchanged and
    // the master sees no hang-up while no one else has the port open.
    void manterEscravoAberto()
    {
        m_fdEscravo = ::open(QFile::encodeName(m_escravo).constData(), O_RDWR | O_NOCTTY);
        termios t{};
        ::tcgetattr(m_fdEscravo, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(m_fdEscravo, TCSANOW, &t);
    }

    bool escrever(const QByteArray& dados)
    {
        return ::write(m_mestre, dados.constData(), size_t(dados.size())) == dados.size();
    }

    // What has arrived so far (up to 64 bytes), without waiting.
    QByteArray lerDisponivel()
    {
        char buf[64];
        ::fcntl(m_mestre, F_SETFL, ::fcntl(m_mestre, F_GETFL) | O_NONBLOCK);
        const ssize_t n = ::read(m_mestre, buf, sizeof buf);
        return n > 0 ? QByteArray(buf, n) : QByteArray();
    }

    // Reads until `esperado` bytes have arrived or `limiteMs` has passed.
    QByteArray lerAte(qsizetype esperado, int limiteMs = 5000)
    {
        QByteArray lido;
        QElapsedTimer t;
        t.start();
        while (lido.size() < esperado && t.elapsed() < limiteMs) {
            pollfd p{m_mestre, POLLIN, 0};
            if (::poll(&p, 1, 100) > 0) {
                char b[4096];
                const ssize_t n = ::read(m_mestre, b, sizeof b);
                if (n > 0)
                    lido.append(b, n);
            }
        }
        return lido;
    }

    // Closes the master: for the port, the device is gone.
    void fechar()
    {
        if (m_mestre >= 0)
            ::close(m_mestre);
        m_mestre = -1;
    }

private:
    int m_mestre = -1;
    int m_fdEscravo = -1;
    QString m_escravo;
};

} // namespace desossa::teste
