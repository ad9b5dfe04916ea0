// desossa-sala: the room live, a page for the supervisor.
//   desossa-sala [--config ARQUIVO] [--endereco IP] [--porta N]
//                [--certificado PEM --chave PEM]
// The database comes from --config / DESOSSA_CONFIG ([banco], and [sala] for
// the read-only login, a standby to read from, the address and the
// certificate: ConfiguracaoSala). On start it prints the address it serves
// ("desossa-sala: http://127.0.0.1:8080/"); it stops on SIGINT or SIGTERM.

#include "ConfiguracaoSala.h"
#include "Erro.h"
#include "EstadoSala.h"
#include "ServidorSala.h"

#include <csignal>
#include <cstdio>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace desossa;

namespace {

int g_sinal[2] = {-1, -1};

void aoSinal(int)
{
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(g_sinal[1], &c, 1);
}

} // namespace

int main(int argc, char** argv)
{
    // Qt's own event dispatcher: with fifty pages open, glib's costs a
    // good part of the service's CPU on every event.
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"desossa-sala"_s);
    QCommandLineParser p;
    p.setApplicationDescription(u"Página da sala de desossa ao vivo, para o supervisor."_s);
    p.addOptions({
        {u"config"_s, u"arquivo de configuração (padrão: DESOSSA_CONFIG)"_s, u"ARQUIVO"_s},
        {u"endereco"_s, u"endereço em que escuta (127.0.0.1)"_s, u"IP"_s},
        {u"porta"_s, u"porta (8080; 0: qualquer livre)"_s, u"N"_s},
        {u"certificado"_s, u"certificado HTTPS (PEM)"_s, u"ARQUIVO"_s},
        {u"chave"_s, u"chave privada do certificado (PEM)"_s, u"ARQUIVO"_s},
    });
    p.addHelpOption();
    p.process(app);
    try {
        const QString arquivo =
            p.isSet(u"config"_s) ? p.value(u"config"_s) : qEnvironmentVariable("DESOSSA_CONFIG");
        ConfiguracaoSala c = ConfiguracaoSala::carregar(arquivo);
        if (p.isSet(u"endereco"_s)) {
            c.endereco = QHostAddress(p.value(u"endereco"_s));
            if (c.endereco.isNull())
                throw Erro(u"--endereco: endereço inválido \"%1\"."_s.arg(p.value(u"endereco"_s)));
        }
        if (p.isSet(u"porta"_s)) {
            bool ok = false;
            c.porta = p.value(u"porta"_s).toInt(&ok);
            if (!ok || c.porta < 0 || c.porta > 65535)
                throw Erro(
                    u"--porta: porta inválida \"%1\" (0 a 65535)."_s.arg(p.value(u"porta"_s)));
        }
        if (p.isSet(u"certificado"_s))
            c.certificado = p.value(u"certificado"_s);
        if (p.isSet(u"chave"_s))
            c.chave = p.value(u"chave"_s);
        if (const QString problema = c.problema(); !problema.isEmpty())
            throw Erro(problema);

        EstadoSala estado(c);
        estado.iniciar();
        ServidorSala servidor(estado, c);
        servidor.escutar();

        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_sinal) == 0) {
            auto* n = new QSocketNotifier(g_sinal[0], QSocketNotifier::Read, &app);
            QObject::connect(n, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
            std::signal(SIGINT, aoSinal);
            std::signal(SIGTERM, aoSinal);
        }
        std::signal(SIGPIPE, SIG_IGN);
        std::printf("desossa-sala: %s\n", qPrintable(servidor.endereco()));
        std::fflush(stdout);
        return app.exec();
    } catch (const Erro& e) {
        std::fprintf(stderr, "desossa-sala: %s\n", qPrintable(e.mensagem()));
        return 1;
    }
}
