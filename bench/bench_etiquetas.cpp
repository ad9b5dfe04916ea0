// The label worker on the demo data (./desossa bench labels): one request of
// 500 labels (box numbered, box record created, template label rendered and
// sent to a port that discards its bytes, /dev/null) issued by
// TGeraEtiquetaTesteira on its own thread and connection while the screen's
// event loop keeps turning. A 5 ms timer on the screen's thread measures the
// longest time the loop could not run (the worker's progress and status
// calls wait for it). The last lines are "labels/s: N" and "ui-stall max
// ms: N".

#include "ApoioBench.h"
#include "BaseDados.h"
#include "ConfiguracaoConexao.h"
#include "Erro.h"
#include "RotinasSessao.h"
#include "TerminalSemTela.h"
#include "TGeraEtiquetaTesteira.h"

#include <cstdio>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace desossa;

namespace {

QSqlDatabase& conexao()
{
    static QSqlDatabase db;
    return db;
}

// A template layout of the boxes the worker creates.
const char* const layout = R"(
INSERT INTO korva_ven.layout_exp (id_layout_exp, descricao, tipo, id_idioma, sql, ativo, novo_layout, layout_etiqueta)
VALUES (990, 'CAIXA BENCH', 'Z', 1,
'SELECT l.numero_caixa AS "NUMERO_CAIXA", to_char(l.peso, ''FM990.000'') AS "PESO",
        p.codigo_produto AS "CODIGO_PRODUTO", p.descricao AS "DESCRICAO"
  FROM korva_pcp.lote_entrada l JOIN korva_ven.produto p ON p.sequencial_produto = l.sequencial_produto
 WHERE l.id_lote_entrada = CAST(:ID_LOTE_ENTRADA AS numeric)',
 1, 1, '^XA^CI28^FO20,20^A0N,40,40^FD<<CODIGO_PRODUTO>> - <<DESCRICAO>>^FS^FO20,80^A0N,60,60^FD<<PESO>> KG^FS^FO20,160^BCN,100,Y,N,N^FD<<NUMERO_CAIXA>>^FS^XZ')
ON CONFLICT (id_layout_exp) DO NOTHING)";

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ClientName", "DESOSSA01");
    QTemporaryDir pasta;
    qputenv("DESOSSA_PASTA_ESTACAO", pasta.path().toLocal8Bit());
    QApplication app(argc, argv);
    const int etiquetas = 500;
    try {
        bench::mapearPortaDescarte(pasta.path());

        const ConfiguracaoConexao c = bench::configuracao(u"desossa_estacao"_s);
        conexao() = c.abrir(u"bench_etiquetas"_s);
        BaseDados::registrar(BaseDados::Principal, [] { return conexao(); });
        SetEmpresa(1);
        std::printf("banco: %s\n", qPrintable(c.descricao()));
        QSqlQuery q(conexao());
        if (!q.exec(QString::fromUtf8(layout)))
            throw Erro(q.lastError().text());

        QObject tela;
        TEtiqueta e;
        e.tela = &tela;
        int feitas = 0;
        QStringList mensagens;
        e.mostrarMensagem = [&](const QString& t, int, bool) { mensagens << t; };
        e.progresso = [&](int i, int) { feitas = i; };
        e.textoStatus = [](const QString&) {};
        e.qtdEtiquetas = etiquetas;
        e.geraLoteEntrada = true;
        e.imprimeTesteira = true;
        e.portaImpressora = u"DESCARTE"_s;
        e.idLayoutImpressao = 990;
        e.idLinhaProducao = 2;
        e.codigoEmpresa = 1;
        e.sequencialProduto = 5;
        e.codigoProduto = u"1005"_s;
        e.pesoLiquido = 25.34;
        e.qtdPC = 1;
        e.tipoMovimento = 1;
        e.especieMovimento = u"PRO"_s;
        e.dataProducao = QDateTime::currentDateTime();
        e.dataImpressa = e.dataProducao;
        e.dataValidade = e.dataProducao.addDays(5);
        e.idTabelaPcp = 201;
        e.nomeTerminal = u"BENCH"_s;
        bool acabou = false;
        e.aoTerminar = [&](const TEtiqueta&) { acabou = true; };

        QElapsedTimer relogio, ultimo;
        qint64 maiorParada = 0;
        QTimer batida;
        batida.setTimerType(Qt::PreciseTimer);
        batida.setInterval(5);
        QObject::connect(&batida, &QTimer::timeout, &tela, [&] {
            maiorParada = std::max(maiorParada, ultimo.nsecsElapsed());
            ultimo.restart();
        });
        relogio.start();
        ultimo.start();
        batida.start();
        TGeraEtiquetaTesteira::CriarEtq(e);
        while (!acabou)
            app.processEvents(QEventLoop::WaitForMoreEvents);
        const double segundos = double(relogio.nsecsElapsed()) / 1e9;
        batida.stop();
        if (!mensagens.isEmpty())
            throw Erro(mensagens.join(u" | "_s));
        if (feitas != etiquetas)
            throw Erro(u"%1 de %2 etiquetas"_s.arg(feitas).arg(etiquetas));
        const double parada = std::max(0.0, double(maiorParada) / 1e6 - 5.0);
        std::printf("labels: %d in %.2f s\n", etiquetas, segundos);
        std::printf("labels/s: %.0f\n", double(etiquetas) / segundos);
        std::printf("ui-stall max ms: %.1f\n", parada);
    } catch (const Erro& e) {
        std::fprintf(stderr, "bench_etiquetas: %s\n", e.what());
        return 1;
    }
    return 0;
}
