// Order panel speed on a year of production (bench/dados_painel.sql): the
// order list statement of the panel for one line and date, run as the panel
// runs it (a fresh statement with the panel's binds, every row read), its
// plan, and the time from showing the panel to its grid holding rows.
//
// The database: DESOSSA_BENCH_DB (default "desossa_painel") on the server of
// DESOSSA_BENCH_HOST / DESOSSA_BENCH_PORT / DESOSSA_BENCH_USER /
// DESOSSA_BENCH_PASSWORD_FILE, each falling back to the test cluster's
// DESOSSA_TEST_HOST / DESOSSA_TEST_USER / DESOSSA_TEST_PASSWORD_FILE.
// The line is DESOSSA_BENCH_LINHA (default 1), the date today, the terminal
// ClientName (default DESOSSA01). The last line printed is
// "order-list p99 ms: N".

#include "ApoioBench.h"
#include "BaseDados.h"
#include "ConfiguracaoConexao.h"
#include "Consulta.h"
#include "ConsultaOrdensPainel.h"
#include "Erro.h"
#include "TF_PesagemDesossa.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <QAbstractItemView>
#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QLabel>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTimer>
#include <vector>

using namespace Qt::StringLiterals;
using namespace desossa;
using bench::ambiente;

namespace {


ConfiguracaoConexao configuracao()
{
    return bench::configuracao(u"desossa_painel"_s);
}

QSqlDatabase& conexao()
{
    static QSqlDatabase db;
    return db;
}

QVariant valor(const QString& sql, const QVariant& chave = QVariant())
{
    Consulta q;
    q.setSql(sql);
    if (chave.isValid())
        q.bind(u"CHAVE"_s, chave);
    q.abrir();
    return q.eof() ? QVariant() : q.campo(0);
}

// The binds the panel gives the order list on show: its line, today, the
// user's location (0 when the company does not produce per location), the
// terminal, the company's terminal control, the line's first process when the
// line has stages, and the situation filter for lines of kind 'I'.
FiltroOrdensPainel filtroDoPainel()
{
    FiltroOrdensPainel f;
    f.idLinhaProducao = ambiente("DESOSSA_BENCH_LINHA", nullptr, u"1"_s).toDouble();
    f.dataDesossa = QDate::currentDate();
    f.terminal = ambiente("ClientName", nullptr, u"DESOSSA01"_s).toUpper();
    const QVariant linha = f.idLinhaProducao;
    const QVariant empresa =
        valor(u"SELECT codigo_empresa FROM korva_pcp.linha_producao WHERE id_linha_producao = CAST(:CHAVE AS numeric)"_s,
              linha);
    f.controlaProducaoTerminal = valor(u"SELECT nvl(controla_producao_terminal, 0) FROM korva_pcp.parametros "
                                       u"WHERE codigo_empresa = CAST(:CHAVE AS numeric)"_s,
                                       empresa)
                                     .toDouble();
    const bool porLocal = valor(u"SELECT nvl(producao_por_local, 0) FROM korva_pcp.parametros "
                                u"WHERE codigo_empresa = CAST(:CHAVE AS numeric)"_s,
                                empresa)
                              .toInt() == 1;
    if (porLocal) {
        f.idLocalProducao = valor(u"SELECT nvl(t.id_local_producao, 0) FROM korva_pcp.parametros p, "
                                  u"korva_pcp.local_producao_usuario t WHERE p.id_parametros = t.id_parametros "
                                  u"AND p.codigo_empresa = CAST(:CHAVE AS numeric) AND upper(t.usuario) = upper(USER)"_s,
                                  empresa)
                                .toDouble();
    }
    if (valor(u"SELECT possui_etapas_producao FROM korva_pcp.linha_producao "
              u"WHERE id_linha_producao = CAST(:CHAVE AS numeric)"_s,
              linha)
            .toInt() == 1) {
        f.idProcesso = valor(u"SELECT lp.id_processo FROM korva_pcp.linha_producao_processo lp "
                             u"WHERE lp.id_linha_producao = CAST(:CHAVE AS numeric) ORDER BY lp.sequencia LIMIT 1"_s,
                             linha)
                           .toDouble();
    }
    f.filtraSituacao = valor(u"SELECT tipo_processo FROM korva_pcp.linha_producao "
                             u"WHERE id_linha_producao = CAST(:CHAVE AS numeric)"_s,
                             linha)
                           .toString()
                       == u"I"_s;
    return f;
}

// One opening of the list as the panel does it; returns the rows read.
int abrirLista(const FiltroOrdensPainel& filtro)
{
    Consulta q;
    q.setSql(ConsultaOrdensPainel::sql());
    ConsultaOrdensPainel::bindar(q, filtro);
    q.abrir();
    int linhas = 0;
    const int campos = q.quantidadeCampos();
    while (!q.eof()) {
        for (int i = 0; i < campos; ++i)
            benchmark::DoNotOptimize(q.campo(i));
        ++linhas;
        q.proximo();
    }
    return linhas;
}

// The statement with the panel's binds written in as the driver writes them
// when it runs the prepared statement, for EXPLAIN (the driver cannot explain
// a prepared statement). The values are those ConsultaOrdensPainel::bindar
// gives; a bind of the text missing here is reported.
QString comValores(const FiltroOrdensPainel& f)
{
    const QString x = u"X"_s;
    const std::vector<std::pair<QString, QVariant>> binds = {
        {u"ID_LINHA_PRODUCAO"_s, f.idLinhaProducao},
        {u"DATA_DESOSSA"_s, f.dataDesossa},
        {u"ID_LOCAL_PRODUCAO"_s, f.idLocalProducao},
        {u"TERMINAL"_s, f.terminal},
        {u"CONTROLA_PRODUCAO_TERMINAL"_s, f.controlaProducaoTerminal},
        {u"ID_PROCESSO"_s, f.idProcesso},
        {u"FILTRA_SITUACAO"_s, f.filtraSituacao ? 1 : 0},
        {u"PROGRAMADA"_s, f.filtraSituacao && f.programada ? ConsultaOrdensPainel::textoProgramada() : x},
        {u"ATIVA"_s, f.filtraSituacao && f.ativa ? ConsultaOrdensPainel::textoAtiva() : x},
        {u"DESATIVADA"_s, f.filtraSituacao && f.desativada ? ConsultaOrdensPainel::textoDesativada() : x},
    };
    QString texto = ConsultaOrdensPainel::sql();
    QSqlDriver* driver = conexao().driver();
    for (const QString& nome : nomesDeBinds(texto)) {
        bool achou = false;
        for (const auto& [n, v] : binds) {
            if (n.compare(nome.mid(1), Qt::CaseInsensitive) != 0)
                continue;
            QSqlField campo(QString(), v.metaType());
            campo.setValue(v);
            texto.replace(QRegularExpression(QRegularExpression::escape(nome) + u"\\b"_s), driver->formatValue(campo));
            achou = true;
        }
        if (!achou)
            std::printf("plano: bind %s sem valor no benchmark\n", qPrintable(nome));
    }
    return texto;
}

void imprimirPlano(const FiltroOrdensPainel& filtro)
{
    QSqlQuery q(conexao());
    if (!q.exec(u"EXPLAIN (ANALYZE, BUFFERS) "_s + comValores(filtro))) {
        std::printf("plano: %s\n", qPrintable(q.lastError().text()));
        return;
    }
    std::printf("plano da lista de ordens:\n");
    while (q.next())
        std::printf("  %s\n", qPrintable(q.value(0).toString()));
}

double percentil(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(double(v.size()) * p))];
}

void BM_listaOrdens(benchmark::State& state)
{
    const FiltroOrdensPainel filtro = filtroDoPainel();
    int linhas = 0;
    for (auto _ : state)
        linhas = abrirLista(filtro);
    state.counters["linhas"] = linhas;
}
BENCHMARK(BM_listaOrdens)->Unit(benchmark::kMillisecond)->Iterations(30);

// ~200 openings, one at a time as operators do: median and 99th percentile.
double medirLista(const FiltroOrdensPainel& filtro, int vezes)
{
    for (int i = 0; i < 5; ++i)
        abrirLista(filtro);
    std::vector<double> ms;
    int linhas = 0;
    QElapsedTimer t;
    for (int i = 0; i < vezes; ++i) {
        t.start();
        linhas = abrirLista(filtro);
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::printf("lista de ordens: linha %.0f, data %s, terminal %s, processo %.0f: %d ordens\n",
                filtro.idLinhaProducao, qPrintable(filtro.dataDesossa.toString(u"dd/MM/yyyy"_s)),
                qPrintable(filtro.terminal), filtro.idProcesso, linhas);
    std::printf("order-list execucoes: %d\n", vezes);
    std::printf("order-list mediana ms: %.1f\n", percentil(ms, 0.5));
    std::printf("order-list max ms: %.1f\n", percentil(ms, 1.0));
    return percentil(ms, 0.99);
}

// Rows in the panel's grid.
int linhasDaGrade(const TF_PesagemDesossa* painel)
{
    const QAbstractItemView* grade = painel->cxGrid;
    return grade && grade->model() ? grade->model()->rowCount() : 0;
}

// A dialog the panel opens on its own (an error box) would stop the clock:
// it is reported and closed.
void fecharModais(QWidget* painel)
{
    QWidget* m = QApplication::activeModalWidget();
    if (!m || m == painel)
        return;
    QStringList textos;
    for (QLabel* l : m->findChildren<QLabel*>())
        if (!l->text().isEmpty())
            textos << l->text();
    std::printf("painel abriu \"%s\": %s\n", qPrintable(m->windowTitle()), qPrintable(textos.join(u" | "_s)));
    m->close();
}

// From creating and showing the panel to its grid holding the orders, as an
// operator sees it: creation, show step (lines, default line, date, the list)
// and the events that paint it.
void medirPainel(int vezes)
{
    std::vector<double> ms;
    std::vector<double> msMostrar;
    int linhas = 0;
    for (int i = 0; i < vezes; ++i) {
        QElapsedTimer t;
        t.start();
        auto* painel = new TF_PesagemDesossa;
        // Message boxes run their own event loop inside show(): the timer
        // closes them from there.
        QTimer guarda;
        QObject::connect(&guarda, &QTimer::timeout, painel, [painel] { fecharModais(painel); });
        guarda.start(50);
        painel->show();
        msMostrar.push_back(double(t.nsecsElapsed()) / 1e6);
        QElapsedTimer limite;
        limite.start();
        while ((linhas = linhasDaGrade(painel)) == 0 && limite.elapsed() < 20000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        guarda.stop();
        QApplication::processEvents();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        painel->close();
        delete painel;
        QApplication::processEvents();
        if (linhas == 0)
            break;
    }
    if (linhas == 0) {
        std::printf("painel: a grade ficou vazia (sem lista de ordens na tela em 20 s); "
                    "mostrar levou %.1f ms\n",
                    msMostrar.front());
        return;
    }
    std::printf("painel show-to-list: %zu vezes, %d ordens na grade\n", ms.size(), linhas);
    std::printf("painel show() ms (mediana): %.1f\n", percentil(msMostrar, 0.5));
    std::printf("painel show-to-list primeira ms: %.1f\n", ms.front());
    std::printf("painel show-to-list mediana ms: %.1f\n", percentil(ms, 0.5));
    std::printf("painel show-to-list max ms: %.1f\n", percentil(ms, 1.0));
}

// The offscreen platform warns on every window shown; the rest passes.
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
    if (!qEnvironmentVariableIsSet("ClientName"))
        qputenv("ClientName", "DESOSSA01");
    QApplication app(argc, argv);
    g_tratadorAnterior = qInstallMessageHandler(filtrarMensagens);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    try {
        const ConfiguracaoConexao c = configuracao();
        conexao() = c.abrir(u"bench_painel"_s);
        BaseDados::registrar(BaseDados::Principal, [] { return conexao(); });
        std::printf("banco: %s, %s pesagens, %s ordens, %s\n", qPrintable(c.descricao()),
                    qPrintable(valor(u"SELECT count(*) FROM korva_pec.pesagem_desossa"_s).toString()),
                    qPrintable(valor(u"SELECT count(*) FROM korva_pcp.ordem_producao"_s).toString()),
                    qPrintable(valor(u"SELECT pg_size_pretty(pg_database_size(current_database()))"_s).toString()));

        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();

        const FiltroOrdensPainel filtro = filtroDoPainel();
        imprimirPlano(filtro);
        medirPainel(10);
        const double p99 = medirLista(filtro, 200);
        std::printf("order-list p99 ms: %.1f\n", p99);
    } catch (const Erro& e) {
        std::fprintf(stderr, "bench_painel: %s\n", qPrintable(e.mensagem()));
        return 1;
    }
    return 0;
}
