// Scale reading speed: frames per second through TBalanca::processarString,
// and, after the benchmarks, the latency from a frame written to a
// pseudo-terminal to the weight seen by the reading routine through the real
// QSerialPort stack (median and 99th percentile of ~2000 frames).

#include "LeitorBalanca.h"
#include "MolduraPacotes.h"
#include "RotinasLeituraBalanca.h"
#include "TBalanca.h"

#include "../tests/support/BalancaGenerica.h"
#include "../tests/support/PseudoTerminal.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <vector>

using namespace Qt::StringLiterals;
using namespace desossa;
using teste::balancaGenerica;
using teste::parametrosBalancaGenerica;
using teste::quadroGenerico;
using teste::PseudoTerminal;

namespace {

// The list must hold exactly 64 frames, because the caller wraps its index with "& 63"; another
// length would skip frames or read past the end.
std::vector<QString> quadrosGenericos()
{
    std::vector<QString> q;
    for (int i = 0; i < 64; ++i) {
        // Pads to the seven-character weight field: i = 1 gives 1.137, sent as "001.137", and i =
        // 63 gives "009.631".
        const QByteArray peso = QByteArray::number(1.0 + i * 0.137, 'f', 3).rightJustified(7, '0');
        // Every third frame, starting with the first, is marked 'M' and the others 'E', so both
        // markers are parsed in one run.
        q.push_back(quadroGenerico(peso.constData(), i % 3 ? 'E' : 'M'));
    }
    return q;
}

void BM_processarStringGenerico(benchmark::State& state)
{
    TBalanca b = balancaGenerica();
    const auto quadros = quadrosGenericos();
    size_t i = 0;
    for (auto _ : state) {
        b.processarString(quadros[i++ & 63]);
        // Keeps the optimiser from discarding the parsed weight, and with it the work being timed.
        benchmark::DoNotOptimize(b.Peso());
    }
    // One frame per iteration, so the library's items per second reads as frames per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_processarStringGenerico);

void BM_processarStringColchetes(benchmark::State& state)
{
    TBalanca b;
    b.ProtocoloCapturaPeso = 2;
    b.UtilizaEstabilizacaoBalanca = 1;
    // Whole bracketed frames go straight to the parser without MolduraPacotes; one of the three
    // carries a U before the digits.
    const QString quadros[] = {u"[012.345]\r\n"_s, u"[U012.300]\r\n"_s, u"[008.500]\r\n"_s};
    size_t i = 0;
    for (auto _ : state) {
        b.processarString(quadros[i++ % 3]);
        benchmark::DoNotOptimize(b.Peso());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_processarStringColchetes);

void BM_molduraEProcessar(benchmark::State& state)
{
    // Bytes as they come from the line: framed, decoded and parsed.
    MolduraPacotes m;
    m.definir("\x02", "\x03");
    TBalanca b = balancaGenerica();
    // The literal is split after \x02 because a hex escape swallows every hex digit that follows,
    // and the E of "E012.345" is one. The joined stream holds two complete frames, E012.345 and
    // M012.300.
    const QByteArray fluxo = QByteArray("\x02"
                                        "E012.345\x03\x02"
                                        "M012.3") +
                             QByteArray("00\x03");
    for (auto _ : state) {
        for (const QByteArray& p : m.acrescentar(fluxo))
            b.processarString(QString::fromLatin1(p));
        benchmark::DoNotOptimize(b.Peso());
    }
    // Each pass feeds two frames, hence the factor of two.
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_molduraEProcessar);

// Latency through a pseudo-terminal: write one frame, run the event loop
// until the generic routine has read its weight.
void medirLatenciaPty(int quadros)
{
    QTemporaryDir pasta;
    const QString link = pasta.filePath(u"balanca"_s);
    PseudoTerminal pty;
    if (!pty.ok()) {
        std::printf("latencia pty: no pseudo-terminal\n");
        return;
    }
    pty.ligar(link);

    TParametrizacaoPeriferico p = parametrosBalancaGenerica(u"S"_s);
    p.PortaComunicacao = link;
    p.BitsSegundos = 115200;
    LeitorBalanca porta(LeitorBalanca::Tipo::Serial);
    // The framing characters are set before the port opens, so the first bytes to arrive are
    // already cut into frames.
    porta.definirMolduraCaracteres(p.CaracterInicio, p.CaracterFim);
    porta.aplicarConfiguracao(p);
    TBalanca balanca;
    balanca.prepararRotinaGenerica(p);
    QString lido;
    QObject::connect(&porta, &LeitorBalanca::quadroRecebido, [&](const QString& quadro) {
        // Stored as text because the wait loop below compares it with the expected weight written
        // with three decimals.
        lido = formatarPeso(lerQuadroGenerico(balanca, quadro).bruto);
    });
    if (!porta.abrirSerial(link)) {
        std::printf("latencia pty: port not opened\n");
        return;
    }

    std::vector<double> micros;
    micros.reserve(size_t(quadros));
    QElapsedTimer relogio;
    int perdidos = 0;
    for (int i = 0; i < quadros; ++i) {
        // Neighbouring frames always differ, even when the series wraps from 11.956 back to 1.000
        // after 997 frames, so the weight left by the previous frame cannot pass for the new one.
        const QByteArray peso =
            QByteArray::number(1.0 + (i % 997) * 0.011, 'f', 3).rightJustified(7, '0');
        // Going through a number drops the padding: "001.011" becomes "1.011".
        const QString esperado = QString::number(peso.toDouble(), 'f', 3);
        const QByteArray quadro = QByteArray("\x02"
                                             "M") +
                                  peso + '\x03';
        // Started before the write, so the time spent writing counts as latency.
        relogio.start();
        if (!pty.escrever(quadro))
            break;
        while (lido != esperado && relogio.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        if (lido != esperado) {
            // A frame not seen within two seconds is only counted; its time stays out of the
            // percentiles.
            ++perdidos;
            continue;
        }
        micros.push_back(double(relogio.nsecsElapsed()) / 1000.0);
    }
    pty.fechar();
    // The indexing below needs at least one sample.
    if (micros.empty()) {
        std::printf("latencia pty: no frame arrived\n");
        return;
    }
    std::sort(micros.begin(), micros.end());
    // With 2000 samples this is index 1000, the upper of the two middle values, and the next line
    // takes index 1980.
    const double mediana = micros[micros.size() / 2];
    const double p99 = micros[std::min(micros.size() - 1, size_t(double(micros.size()) * 0.99))];
    std::printf("latencia pty quadros: %zu (perdidos %d)\n", micros.size(), perdidos);
    std::printf("latencia pty mediana us: %.0f\n", mediana);
    std::printf("latencia pty p99 us: %.0f\n", p99);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Removes the library's own flags from argv, so whatever remains is reported as unrecognised.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Runs outside the benchmark library, so its filters do not apply, and a missing
    // pseudo-terminal only prints a message while the exit code stays 0.
    medirLatenciaPty(2000);
    return 0;
}
