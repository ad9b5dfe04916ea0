// Codes per second through the reader's packet framer and the code
// recognition, as a stream of framed codes arrives from the port in chunks.
#include "CodigoEtiqueta.h"
#include "QuadroPacote.h"

#include <benchmark/benchmark.h>

using namespace desossa;

namespace {

QByteArray fluxo(int codigos)
{
    const char* modelos[] = {"010012340253401234000012340011", "R0000000012345A2", "P123", "G000000000000123",
                             "OP00000012300000045", "00001234"};
    QByteArray b;
    for (int i = 0; i < codigos; ++i)
        b += QByteArray("\x02 ") + modelos[i % 6] + " \x03\r\n";
    return b;
}

void BM_QuadroEReconhecimento(benchmark::State& state)
{
    const int codigos = 1000;
    const QByteArray dados = fluxo(codigos);
    const qsizetype pedaco = state.range(0);
    int64_t total = 0;
    for (auto _ : state) {
        QuadroPacote q;
        q.setInicio("\x02");
        q.setFim("\x03");
        for (qsizetype i = 0; i < dados.size(); i += pedaco) {
            for (const QByteArray& p : q.alimentar(QByteArrayView(dados).sliced(i, std::min(pedaco, dados.size() - i)))) {
                const CodigoEtiqueta c = CodigoEtiqueta::reconhecer(QString::fromLatin1(p));
                benchmark::DoNotOptimize(c.tipo);
                ++total;
            }
        }
    }
    state.counters["codigos/s"] = benchmark::Counter(static_cast<double>(total), benchmark::Counter::kIsRate);
}
// Chunk sizes: a byte at a time (slow line), a typical serial read, everything at once.
BENCHMARK(BM_QuadroEReconhecimento)->Arg(1)->Arg(32)->Arg(1 << 20);

} // namespace

BENCHMARK_MAIN();
