// The weighing station on the demo data, as an operator meets it:
// - "station-open": from "I&niciar" clicked on the panel to the station shown
//   and ready for input (20 openings of the demo order 2002, whose entry form
//   "Balança" connects the scale at opening);
// - "frame-to-screen": from a scale frame written to the serial
//   pseudo-terminal to its weight shown in the station's gross display
//   (2000 frames, each a new weight; a frame not shown within a second counts
//   as lost).
// The last lines are "station-open p99 ms: N" and "frame-to-screen p99 ms: N".

#include "ApoioBench.h"
#include "BaseDados.h"
#include "ConfiguracaoConexao.h"
#include "ConsultasEstacao.h"
#include "Erro.h"
#include "EstacaoPesagem.h"
#include "EstadoPesagem.h"
#include "RotinasSessao.h"
#include "TF_PesagemDesossa.h"
#include "TF_PesagemDesossaDetalhe.h"

#include "../tests/support/PseudoTerminal.h"

#include <algorithm>
#include <cstdio>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <vector>

using namespace Qt::StringLiterals;
using namespace desossa;
using teste::PseudoTerminal;

using bench::percentil;

namespace {


ConfiguracaoConexao configuracao()
{
    return bench::configuracao(u"desossa_estacao"_s);
}

QSqlDatabase& conexao()
{
    static QSqlDatabase db;
    return db;
}

// Message boxes the panel or the station opens on their own are closed (and
// told), so that they do not stop the clock forever.
void fecharModais(const QWidget* alvo)
{
    QWidget* m = QApplication::activeModalWidget();
    if (!m || m == alvo || qobject_cast<TF_PesagemDesossaDetalhe*>(m) ||
        qobject_cast<TF_PesagemDesossa*>(m))
        return;
    QStringList textos;
    for (QLabel* l : m->findChildren<QLabel*>())
        if (!l->text().isEmpty())
            textos << l->text();
    std::printf("janela \"%s\" fechada: %s\n", qPrintable(m->windowTitle()),
                qPrintable(textos.join(u" | "_s)));
    m->close();
}

void medirAbertura(int vezes, std::vector<double>& ms)
{
    TF_PesagemDesossa painel;
    QTimer guarda;
    QObject::connect(&guarda, &QTimer::timeout, &painel, [&] { fecharModais(&painel); });
    guarda.start(50);
    painel.show();
    QApplication::processEvents();
    painel.selecionarLinha(2);
    if (!painel.selecionarOrdem(2002))
        throw Erro(u"a ordem 2002 não está na lista do painel"_s);
    QElapsedTimer relogio;
    TF_PesagemDesossa::setFabricaEstacao([&](TF_PesagemDesossa* p) -> QDialog* {
        auto* estacao = static_cast<TF_PesagemDesossaDetalhe*>(TF_PesagemDesossaDetalhe::criar(p));
        QObject::connect(estacao, &TF_PesagemDesossaDetalhe::estacaoPronta, estacao, [&, estacao] {
            // Ready once the events the opening left (painting) are handled.
            QTimer::singleShot(0, estacao, [&, estacao] {
                ms.push_back(double(relogio.nsecsElapsed()) / 1e6);
                estacao->reject();
            });
        });
        return estacao;
    });
    for (int i = 0; i < vezes; ++i) {
        relogio.start();
        painel.B_Iniciar->trigger();
        QApplication::processEvents();
    }
    TF_PesagemDesossa::setFabricaEstacao(&TF_PesagemDesossaDetalhe::criar);
    guarda.stop();
}

void medirQuadros(PseudoTerminal& balanca, int quadros, std::vector<double>& ms, int& perdidos)
{
    const ContextoPainel c =
        ConsultasEstacao::contextoDaOrdem(2, 2002, u"DESOSSA01"_s, QDate::currentDate());
    TF_PesagemDesossaDetalhe tela(c);
    QTimer guarda;
    QObject::connect(&guarda, &QTimer::timeout, &tela, [&] { fecharModais(&tela); });
    guarda.start(50);
    tela.show();
    QApplication::processEvents();
    // Nothing is confirmed: the frames only move the displays.
    tela.estacao().pesagem().pesagemAutomatica = false;
    tela.estacao().SpeedButton10Click();
    if (!tela.estacao().pesagem().Pesando)
        throw Erro(u"a pesagem não abriu"_s);
    perdidos = 0;
    for (int i = 0; i < quadros; ++i) {
        const QByteArray peso =
            QByteArray::number(1.0 + (i % 900) * 0.111, 'f', 3).rightJustified(7, '0');
        const QString esperado = QString::number(peso.toDouble(), 'f', 3);
        // The same weight twice in a row would not change the screen.
        if (tela.Label8->text() == esperado)
            continue;
        QElapsedTimer t;
        t.start();
        balanca.escrever("\x02" + QByteArray(i % 4 ? "E" : "M") + peso + "\x03");
        while (tela.Label8->text() != esperado && t.elapsed() < 1000)
            QApplication::processEvents(QEventLoop::AllEvents, 1);
        if (tela.Label8->text() != esperado) {
            ++perdidos;
            continue;
        }
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    guarda.stop();
    tela.reject();
}

QtMessageHandler g_tratadorAnterior = nullptr;
void filtrarMensagens(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    if (texto.contains(u"propagateSizeHints"_s))
        return;
    if (g_tratadorAnterior)
        g_tratadorAnterior(tipo, contexto, texto);
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ClientName", "DESOSSA01");
    QTemporaryDir pasta;
    qputenv("DESOSSA_PASTA_ESTACAO", pasta.path().toLocal8Bit());
    QApplication app(argc, argv);
    g_tratadorAnterior = qInstallMessageHandler(filtrarMensagens);
    try {
        // The demo terminal's COM1 is the pseudo-terminal.
        PseudoTerminal balanca;
        const QString link = pasta.filePath(u"balanca"_s);
        if (!balanca.ligar(link))
            throw Erro(u"sem pseudo-terminal"_s);
        balanca.manterEscravoAberto();
        QFile mapa(pasta.filePath(u"portas.ini"_s));
        if (!mapa.open(QIODevice::WriteOnly))
            throw Erro(u"portas.ini"_s);
        mapa.write("COM1=" + link.toLocal8Bit() + "\n");
        mapa.close();

        const ConfiguracaoConexao c = configuracao();
        conexao() = c.abrir(u"bench_estacao"_s);
        BaseDados::registrar(BaseDados::Principal, [] { return conexao(); });
        SetEmpresa(1);
        std::printf("banco: %s\n", qPrintable(c.descricao()));

        std::vector<double> abertura;
        medirAbertura(20, abertura);
        std::vector<double> quadros;
        int perdidos = 0;
        medirQuadros(balanca, 2000, quadros, perdidos);

        std::printf("station-open: %zu aberturas, mediana %.1f ms, max %.1f ms\n", abertura.size(),
                    percentil(abertura, 0.5), percentil(abertura, 1.0));
        std::printf(
            "frame-to-screen: %zu quadros na tela, %d perdidos, mediana %.2f ms, max %.2f ms\n",
            quadros.size(), perdidos, percentil(quadros, 0.5), percentil(quadros, 1.0));
        std::printf("station-open p99 ms: %.1f\n", percentil(abertura, 0.99));
        std::printf("frame-to-screen p99 ms: %.2f\n", percentil(quadros, 0.99));
    } catch (const Erro& e) {
        std::fprintf(stderr, "bench_estacao: %s\n", qPrintable(e.mensagem()));
        return 1;
    }
    return 0;
}
