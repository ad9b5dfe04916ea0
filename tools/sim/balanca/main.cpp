// desossa-sim-balanca: a weighing scale for the deboning station without
// hardware. It sends the frames of a scripted weighing cycle over loopback
// TCP or on a pseudo-terminal (a QSerialPort opens the symlink given), or
// only answers the Prix read command.

#include "SimuladorBalanca.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextStream>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace simbalanca;

namespace {

// This text is printed as it stands for --help, so the options are registered below with empty
// descriptions. The defaults it names are repeated in those registrations and have to be changed
// in both places.
const char* const ajuda = R"(Simulated weighing scale for the deboning station.

Usage: desossa-sim-balanca (--tcp PORT | --pty LINK) [options]

Where the scale is:
  --tcp PORT          listen on 127.0.0.1:PORT; every connected client
                      receives the frames (a network scale, comunicacao "I")
  --pty LINK          create a pseudo-terminal and a symlink LINK to its slave
                      side; give LINK as the serial port name (comunicacao
                      "S"). The link is removed on exit.

What it sends:
  --formato F         generico (default), toledo, lider, digitron or prix
  --pesos LIST        weights of the pieces in kg, comma separated
                      (12.345,8.5,...), used in turn; random 2 to 35 kg when
                      absent
  --semente N         seed of the random weights and noise (default 1)
  --intervalo MS      time between frames (default 100)
  --instaveis N       unstable readings while a piece is placed (default 4)
  --estaveis N        stable readings of a piece (default 15)
  --zeros N           stable zero readings after the piece left (default 5)
  --quadros N         stop after N frames (default 0: run until killed)
  --responder-comando CODE
                      send nothing by itself; answer each byte CODE (the Prix
                      read command, e.g. 5) with one frame of the current
                      weight, advancing the cycle by one reading per answer

Frame formats ("E" stable, "M" moving; STX=2, ETX=3, CR=13):
  generico  STX, E|M, weight "012.345", ETX
            parameters: INICIO_STRING 2, FIM_STRING 3, POSICOES_ESTAB 2,
            CARACTER_ESTAB E, POSICOES_PESO 3, TAMANHO_STRING 7,
            NUMERO_DECIMAIS 3, ROTINA G
  toledo    STX, "0", E|M, "0", weight "012345", tare "000000", CR
            model TOLEDO: INICIO_STRING 2, FIM_STRING 13, CARACTER_ESTAB E,
            NUMERO_DECIMAIS 3, ROTINA not G
  lider     STX, weight "012,345", E|M, ETX
            model LIDER: INICIO_STRING 2, FIM_STRING 3, CARACTER_ESTAB E,
            NUMERO_DECIMAIS 0
  digitron  E|M, blank, weight "012345", CR (no start character)
            model DIGITRON: FIM_STRING 13, POSICOES_ESTAB 1, POSICOES_PESO 3,
            TAMANHO_STRING 6, CARACTER_ESTAB E, NUMERO_DECIMAIS 3
  prix      "[", "U" when moving, weight "012.345", "]", CR, LF
            generic routine with the Prix protocol: INICIO_STRING 91,
            FIM_STRING 93, POSICOES_PESO 2, TAMANHO_STRING 7,
            NUMERO_DECIMAIS 3, PROTOCOLO_CAPTURA_PESO 1

  -h, --help          this text
)";

// The handler only sets this flag, because little else is allowed inside a signal handler. A timer
// in main polls it and ends the event loop, so the cleanup after exec() still runs.
volatile std::sig_atomic_t g_parar = 0;
void aoSinal(int)
{
    g_parar = 1;
}

// Returns the exit code as well as printing, so main can report and leave in one statement.
int falhar(const QString& texto)
{
    QTextStream(stderr) << "desossa-sim-balanca: " << texto << '\n';
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"desossa-sim-balanca"_s);

    QCommandLineParser linha;
    linha.addOption({u"tcp"_s, QString(), u"PORT"_s});
    linha.addOption({u"pty"_s, QString(), u"LINK"_s});
    linha.addOption({u"formato"_s, QString(), u"F"_s, u"generico"_s});
    linha.addOption({u"pesos"_s, QString(), u"LIST"_s});
    linha.addOption({u"semente"_s, QString(), u"N"_s, u"1"_s});
    linha.addOption({u"intervalo"_s, QString(), u"MS"_s, u"100"_s});
    linha.addOption({u"instaveis"_s, QString(), u"N"_s, u"4"_s});
    linha.addOption({u"estaveis"_s, QString(), u"N"_s, u"15"_s});
    linha.addOption({u"zeros"_s, QString(), u"N"_s, u"5"_s});
    linha.addOption({u"quadros"_s, QString(), u"N"_s, u"0"_s});
    linha.addOption({u"responder-comando"_s, QString(), u"CODE"_s});
    linha.addOption({{u"h"_s, u"help"_s}, QString()});
    // parse() is used and not process(), which would print its own messages and exit by itself.
    // Errors here go through falhar and end with code 2.
    if (!linha.parse(app.arguments()))
        return falhar(linha.errorText());
    if (linha.isSet(u"help"_s)) {
        std::fputs(ajuda, stdout);
        return 0;
    }
    // The two flags are equal when both or neither are given, so one comparison refuses both
    // cases.
    if (linha.isSet(u"tcp"_s) == linha.isSet(u"pty"_s))
        return falhar(u"give exactly one of --tcp PORT and --pty LINK (see --help)"_s);

    Formato formato;
    if (!formatoDoTexto(linha.value(u"formato"_s), formato))
        return falhar(u"unknown format: "_s + linha.value(u"formato"_s));
    // An empty list makes the cycle draw random weights. Empty parts are skipped, so "12.345,,8.5"
    // gives two weights.
    QList<double> pesos;
    if (linha.isSet(u"pesos"_s)) {
        for (const QString& p : linha.value(u"pesos"_s).split(u',', Qt::SkipEmptyParts)) {
            bool ok = false;
            const double v = p.trimmed().toDouble(&ok);
            if (!ok || v < 0 || v > 999.999)
                return falhar(u"invalid weight: "_s + p);
            pesos.append(v);
        }
    }
    // Reads an option as an integer, falling back on its registered default. The lambda cannot
    // return from main, so a bad value ends the process here; all its calls come before the
    // pseudo-terminal link is created, so no link is left behind.
    auto inteiro = [&](const QString& nome, int minimo) -> int {
        bool ok = false;
        const int v = linha.value(nome).toInt(&ok);
        if (!ok || v < minimo) {
            falhar(u"invalid --"_s + nome);
            std::exit(2);
        }
        return v;
    };
    const int intervalo = inteiro(u"intervalo"_s, 1);
    const int maxQuadros = inteiro(u"quadros"_s, 0);
    // -1 means no read command was given and frames are sent by the timer. Any value from 0 up
    // switches to answering only.
    const int comando =
        linha.isSet(u"responder-comando"_s) ? inteiro(u"responder-comando"_s, 0) : -1;
    if (comando > 255)
        return falhar(u"--responder-comando takes a byte value (0 to 255)"_s);
    // The minimums match the limits the cycle applies itself, so a value too small is reported
    // here and not silently raised.
    Ciclo ciclo(pesos, quint32(inteiro(u"semente"_s, 0)), inteiro(u"instaveis"_s, 0),
                inteiro(u"estaveis"_s, 1), inteiro(u"zeros"_s, 1));

    std::signal(SIGINT, aoSinal);
    std::signal(SIGTERM, aoSinal);
    // Without this, writing to a connection the other side has closed could kill the process;
    // ignored, the write just returns an error.
    std::signal(SIGPIPE, SIG_IGN);
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, &app, [] {
        if (g_parar)
            QCoreApplication::quit();
    });
    // A signal is noticed within about 100 ms.
    vigia.start(100);

    int enviados = 0;
    // Stays -1 in TCP mode; enviar uses that to tell whether there is a pseudo-terminal to write
    // to.
    int mestre = -1;
    int escravoFd = -1;
    QString link;
    QTcpServer servidor;
    // The guarded pointers turn null once a disconnected socket is deleted. Their entries stay in
    // the list and are skipped when sending.
    QList<QPointer<QTcpSocket>> clientes;

    // Writes one frame to wherever the scale is.
    auto enviar = [&](const QByteArray& dados, QTcpSocket* somente = nullptr) {
        // In pseudo-terminal mode the client list is empty, so only this branch sends; in TCP mode
        // only the loop after it does. A null "somente" means all clients, otherwise just the one
        // that asked.
        if (mestre >= 0) {
            qsizetype feito = 0;
            // A write may take only part of the frame, so the loop goes on from the bytes already
            // accepted. The descriptor is non-blocking, so a full buffer gives an error and does
            // not stall the simulator.
            while (feito < dados.size()) {
                const ssize_t n =
                    ::write(mestre, dados.constData() + feito, size_t(dados.size() - feito));
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0)
                    break; // nobody reads the slave side: the frame is lost, as on a real line
                feito += n;
            }
        }
        for (const QPointer<QTcpSocket>& c : std::as_const(clientes))
            if (c && (!somente || c == somente))
                c->write(dados);
        // Counts frames, not receivers: one frame to three clients counts once, and one sent with
        // no client connected counts too. The counter moves only when a limit is set. The 50 ms
        // delay gives the event loop time to pass on data still queued in the sockets.
        if (maxQuadros > 0 && ++enviados >= maxQuadros)
            QTimer::singleShot(50, &app, &QCoreApplication::quit);
    };
    auto responder = [&](const QByteArray& recebido, QTcpSocket* cliente) {
        // Every matching byte gets its own frame, so two command bytes arriving together give two
        // answers and advance the cycle twice. The cast matters for codes above 127, which a
        // signed char would hold as negative. Without a read command the received bytes are
        // dropped.
        for (char c : recebido)
            if (comando >= 0 && static_cast<unsigned char>(c) == comando) {
                const Leitura l = ciclo.proxima();
                enviar(quadro(formato, l.peso, l.estavel), cliente);
            }
    };

    if (linha.isSet(u"tcp"_s)) {
        const int porta = inteiro(u"tcp"_s, 1);
        // The range is checked before the cast, which would otherwise wrap 65537 to port 1.
        // Listening on the loopback address keeps the scale reachable from this machine only.
        if (porta > 65535 || !servidor.listen(QHostAddress::LocalHost, quint16(porta)))
            return falhar(u"cannot listen on 127.0.0.1:"_s + linha.value(u"tcp"_s) + u": "_s +
                          servidor.errorString());
        QObject::connect(&servidor, &QTcpServer::newConnection, &app, [&] {
            // One signal may stand for several waiting connections, so all of them are taken. Each
            // socket deletes itself after it disconnects.
            while (QTcpSocket* c = servidor.nextPendingConnection()) {
                clientes.append(c);
                QObject::connect(c, &QTcpSocket::disconnected, c, &QObject::deleteLater);
                // The socket pointer is captured by value because the loop variable is gone when
                // data arrives; the other captures are locals of main.
                QObject::connect(c, &QTcpSocket::readyRead, c,
                                 [&, c] { responder(c->readAll(), c); });
            }
        });
        QTextStream(stdout) << "listening on 127.0.0.1:" << servidor.serverPort() << Qt::endl;
    } else {
        link = linha.value(u"pty"_s);
        // O_NOCTTY keeps the new terminal from becoming the controlling terminal of this process.
        mestre = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (mestre < 0 || ::grantpt(mestre) != 0 || ::unlockpt(mestre) != 0)
            return falhar(u"cannot create a pseudo-terminal"_s);
        // The name points into storage owned by the library that another ptsname call may
        // overwrite; it is used below for opening, linking and printing.
        const char* escravo = ::ptsname(mestre);
        if (!escravo)
            return falhar(u"cannot name the pseudo-terminal"_s);
        // The simulator keeps the slave side open itself, so the master does
        // not report a hang-up while no program has the port open; the line is
        // raw, so the frames pass byte for byte (no CR/LF translation, no echo).
        escravoFd = ::open(escravo, O_RDWR | O_NOCTTY);
        termios modo{};
        if (escravoFd >= 0 && ::tcgetattr(escravoFd, &modo) == 0) {
            ::cfmakeraw(&modo);
            ::tcsetattr(escravoFd, TCSANOW, &modo);
        }
        ::fcntl(mestre, F_SETFL, ::fcntl(mestre, F_GETFL) | O_NONBLOCK);
        // symlink fails if the path already exists, so a link left by an earlier run is removed
        // first.
        const QByteArray caminho = QFile::encodeName(link);
        ::unlink(caminho.constData());
        if (::symlink(escravo, caminho.constData()) != 0)
            return falhar(u"cannot create the link "_s + link);
        // Input is read even when no read command is set, so bytes written by the program under
        // test do not pile up. What does not fit in the buffer raises the notifier again.
        auto* leitura = new QSocketNotifier(mestre, QSocketNotifier::Read, &app);
        QObject::connect(leitura, &QSocketNotifier::activated, &app, [&] {
            char buf[256];
            const ssize_t n = ::read(mestre, buf, sizeof buf);
            if (n > 0)
                responder(QByteArray(buf, n), nullptr);
        });
        // Printed only once the link exists, and flushed by Qt::endl, so a script waiting for this
        // line can open the port at once.
        QTextStream(stdout) << "pseudo-terminal " << escravo << " linked at " << link << Qt::endl;
    }

    QTimer relogio;
    // The clock runs only without a read command. It advances the cycle whether or not anyone is
    // listening, so a client that connects late may join in the middle of a piece.
    if (comando < 0) {
        QObject::connect(&relogio, &QTimer::timeout, &app, [&] {
            const Leitura l = ciclo.proxima();
            enviar(quadro(formato, l.peso, l.estavel));
        });
        relogio.start(intervalo);
    }

    const int r = app.exec();
    // The link name is empty in TCP mode. In the other mode the link goes before the descriptors
    // are closed, so it does not outlive the terminal it points to.
    if (!link.isEmpty())
        ::unlink(QFile::encodeName(link).constData());
    if (escravoFd >= 0)
        ::close(escravoFd);
    if (mestre >= 0)
        ::close(mestre);
    return r;
}
