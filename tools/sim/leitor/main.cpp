// desossa-sim-leitor: a serial barcode reader on a pseudo-terminal.
//
// Creates a pseudo-terminal, links --pty LINK to its slave side (the path the
// terminal's reader port is mapped to, e.g. COM2=/tmp/desossa-leitor in
// portas.ini) and sends codes framed by --inicio/--fim, from the command line
// or one per line from standard input. It waits for the reader to open the
// port before sending (unless --nao-esperar), and keeps the terminal open
// until --final milliseconds after the last code (or until stopped, with
// --manter).
//
//   desossa-sim-leitor --pty /tmp/desossa-leitor --fim '\r\n' 123456 R0000000012345A2
//   printf 'P12\nOP000000123000045\n' | desossa-sim-leitor --pty /tmp/l --inicio '\x02' --fim '\x03'

#include <QByteArray>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

std::atomic<bool> g_parar{false};

void aoSinal(int)
{
    g_parar = true;
}

int hex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// C escapes: \r \n \t \0 \e \\ \xHH (one or two hex digits); anything else
// after a backslash stands for itself.
QByteArray decodificar(const QByteArray& t)
{
    QByteArray r;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] != '\\' || i + 1 >= t.size()) {
            r += t[i];
            continue;
        }
        const char c = t[++i];
        switch (c) {
        case 'r': r += '\r'; break;
        case 'n': r += '\n'; break;
        case 't': r += '\t'; break;
        case '0': r += '\0'; break;
        case 'e': r += '\x1b'; break;
        case 'x': {
            int v = 0, n = 0;
            while (n < 2 && i + 1 < t.size() && hex(t[i + 1]) >= 0) {
                v = v * 16 + hex(t[++i]);
                ++n;
            }
            if (n == 0)
                r += 'x';
            else
                r += static_cast<char>(v);
            break;
        }
        default: r += c; break;
        }
    }
    return r;
}

// Reads and drops what the reader side sends back, waiting up to `ms`.
// Returns false when no reader holds the slave side (POLLHUP on the master).
bool esvaziar(int mestre, int ms)
{
    pollfd p{mestre, POLLIN, 0};
    if (::poll(&p, 1, ms) > 0) {
        if (p.revents & POLLIN) {
            char lixo[256];
            if (::read(mestre, lixo, sizeof lixo) > 0)
                return true;
        }
        if (p.revents & POLLHUP)
            return false;
    }
    return true;
}

bool leitorConectado(int mestre)
{
    pollfd p{mestre, 0, 0};
    ::poll(&p, 1, 0);
    return !(p.revents & POLLHUP);
}

void pausa(int mestre, int ms)
{
    const auto fim = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!g_parar && std::chrono::steady_clock::now() < fim) {
        if (!esvaziar(mestre, 10))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

bool enviar(int mestre, const QByteArray& dados)
{
    qsizetype feito = 0;
    while (feito < dados.size()) {
        const ssize_t n = ::write(mestre, dados.constData() + feito, static_cast<size_t>(dados.size() - feito));
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            return false;
        }
        feito += n;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"desossa-sim-leitor"_s);

    QCommandLineParser p;
    p.setApplicationDescription(u"Simulated serial barcode reader on a pseudo-terminal."_s);
    p.addHelpOption();
    QCommandLineOption optPty(u"pty"_s, u"Symbolic link to create to the pseudo-terminal's slave side."_s, u"LINK"_s);
    QCommandLineOption optInicio(u"inicio"_s, u"Text sent before each code (C escapes)."_s, u"TEXT"_s);
    QCommandLineOption optFim(u"fim"_s, u"Text sent after each code (C escapes); default \\r\\n."_s, u"TEXT"_s,
                              u"\\r\\n"_s);
    QCommandLineOption optIntervalo(u"intervalo"_s, u"Milliseconds between codes (default 200)."_s, u"MS"_s,
                                    u"200"_s);
    QCommandLineOption optFinal(u"final"_s, u"Milliseconds to stay up after the last code (default 1000)."_s,
                                u"MS"_s, u"1000"_s);
    QCommandLineOption optLimite(u"tempo-limite"_s,
                                 u"Milliseconds to wait for the reader to open the port (default 30000)."_s,
                                 u"MS"_s, u"30000"_s);
    QCommandLineOption optNaoEsperar(u"nao-esperar"_s, u"Send without waiting for the port to be opened."_s);
    QCommandLineOption optManter(u"manter"_s, u"Stay up after the last code until stopped."_s);
    p.addOptions({optPty, optInicio, optFim, optIntervalo, optFinal, optLimite, optNaoEsperar, optManter});
    p.addPositionalArgument(u"codes"_s, u"Codes to send; without them, lines of standard input."_s, u"[CODE...]"_s);
    p.process(app);

    const QByteArray inicio = decodificar(p.value(optInicio).toLatin1());
    const QByteArray fim = decodificar(p.value(optFim).toLatin1());
    const int intervalo = p.value(optIntervalo).toInt();
    const int final_ = p.value(optFinal).toInt();
    const int limite = p.value(optLimite).toInt();

    const int mestre = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (mestre < 0 || ::grantpt(mestre) != 0 || ::unlockpt(mestre) != 0) {
        std::perror("posix_openpt");
        return 1;
    }
    const QByteArray escravo = ::ptsname(mestre);
    {
        // Raw line settings, so that CR, LF and control characters pass as sent.
        const int fd = ::open(escravo.constData(), O_RDWR | O_NOCTTY);
        if (fd >= 0) {
            termios t{};
            if (::tcgetattr(fd, &t) == 0) {
                ::cfmakeraw(&t);
                ::tcsetattr(fd, TCSANOW, &t);
            }
            ::close(fd);
        }
    }
    const QByteArray link = QFile::encodeName(p.value(optPty));
    if (!link.isEmpty()) {
        ::unlink(link.constData());
        if (::symlink(escravo.constData(), link.constData()) != 0) {
            std::perror("symlink");
            return 1;
        }
    }
    std::signal(SIGINT, aoSinal);
    std::signal(SIGTERM, aoSinal);
    std::printf("PTY %s\n", escravo.constData());
    std::fflush(stdout);

    auto terminar = [&](int codigo) {
        if (!link.isEmpty())
            ::unlink(link.constData());
        ::close(mestre);
        return codigo;
    };

    if (!p.isSet(optNaoEsperar)) {
        // The port must stay open for a moment: a terminal probes a port
        // (opens and closes it) before it opens it for good, and clears its
        // buffers when it does.
        const auto ate = std::chrono::steady_clock::now() + std::chrono::milliseconds(limite);
        auto desde = std::chrono::steady_clock::time_point{};
        for (;;) {
            const auto agora = std::chrono::steady_clock::now();
            if (g_parar)
                return terminar(1);
            if (leitorConectado(mestre)) {
                if (desde == std::chrono::steady_clock::time_point{})
                    desde = agora;
                if (agora - desde >= std::chrono::milliseconds(250))
                    break;
            } else {
                desde = {};
            }
            if (agora > ate) {
                std::fprintf(stderr, "no reader opened %s\n", escravo.constData());
                return terminar(2);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    QStringList codigos = p.positionalArguments();
    bool primeiro = true;
    auto mandar = [&](const QString& codigo) {
        if (!primeiro)
            pausa(mestre, intervalo);
        primeiro = false;
        return enviar(mestre, inicio + decodificar(codigo.toLatin1()) + fim);
    };
    if (!codigos.isEmpty()) {
        for (const QString& c : codigos) {
            if (g_parar || !mandar(c))
                break;
        }
    } else {
        QTextStream entrada(stdin);
        QString linha;
        while (!g_parar && entrada.readLineInto(&linha)) {
            if (!mandar(linha))
                break;
        }
    }

    if (p.isSet(optManter)) {
        while (!g_parar)
            pausa(mestre, 100);
    } else {
        pausa(mestre, final_);
    }
    return terminar(0);
}
