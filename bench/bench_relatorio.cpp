// The deboning weighing report on a generated order of 10,000 weighings
// (./desossa bench report, see relatorio.sh):
// - "report-pdf": the analytic report with the quality break, from its
//   statements (the rows and the grouped weights) to the finished PDF file;
// - "export-xlsx": the order's weighings, one row each, from the statement to
//   the finished spreadsheet file.
// Each is run 5 times after a warm-up; the figure is the median. The
// statements of one report are counted in the server's statement log.

#include "ApoioBench.h"
#include "BaseDados.h"
#include "ConfiguracaoConexao.h"
#include "Consulta.h"
#include "ConsultasRelatorioDesossa.h"
#include "DadosRelatorioDesossa.h"
#include "Erro.h"
#include "ExportacaoArquivo.h"
#include "FormatosProcesso.h"
#include "RelatorioPesagemDesossa.h"
#include "RotinasSessao.h"

#include <cstdio>
#include <functional>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <vector>

using namespace Qt::StringLiterals;
using namespace desossa;

namespace {

QSqlDatabase& conexao()
{
    static QSqlDatabase db;
    return db;
}

constexpr double Ordem = 9500;

ParametrosRelatorioDesossa parametros()
{
    ParametrosRelatorioDesossa p;
    p.codigoEmpresa = 1;
    p.dataDesossa = QDate::currentDate();
    p.ordemProducao = Ordem;
    p.analitico = true;
    p.quebraQualidade = true;
    return p;
}

int g_paginas = 0;
int g_linhas = 0;

int relatorioPdf(const QString& caminho)
{
    RelatorioPesagemDesossa relatorio(carregarRelatorioDesossa(parametros()));
    if (relatorio.dados().vazio())
        throw Erro(u"a ordem gerada não tem pesagens"_s);
    g_paginas = gravarPdf(relatorio, caminho);
    g_linhas = 0;
    for (const auto& e : relatorio.dados().especies)
        for (const auto& p : e.produtos)
            g_linhas += int(p.linhas.size());
    return int(relatorio.dados().pecas);
}

void planilha(const QString& caminho)
{
    Consulta q;
    q.setSql(consultas_relatorio_desossa::Q_PesagensExportar);
    q.bind(u"CODIGO_EMPRESA"_s, 1);
    q.bind(u"DATA_DESOSSA"_s, QDate::currentDate());
    q.bind(u"ORDEM_PRODUCAO"_s, Ordem);
    gravarPlanilha(q, caminho);
}

double medir(const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

qint64 tamanhoLog(const QString& log)
{
    return QFileInfo(log).size();
}

// Round trips and statements (Qt's driver prepares, executes and
// deallocates each statement: three round trips) since `posicao`.
std::pair<int, int> statementsDesde(const QString& log, qint64 posicao)
{
    QFile f(log);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(posicao))
        return {-1, -1};
    // Every statement the client sends is one line.
    int idas = 0, instrucoes = 0;
    while (!f.atEnd()) {
        const QByteArray linha = f.readLine();
        const int i = linha.indexOf("LOG:  statement: ");
        if (i < 0)
            continue;
        ++idas;
        const QByteArray texto = linha.mid(i + 17);
        if (!texto.startsWith("PREPARE ") && !texto.startsWith("DEALLOCATE ") &&
            !texto.startsWith("SET log_statement"))
            ++instrucoes;
    }
    return {idas, instrucoes};
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir pasta;
    const int vezes = 5;
    try {
        const ConfiguracaoConexao c = bench::configuracao(u"desossa_relatorio"_s);
        conexao() = c.abrir(u"bench_relatorio"_s);
        BaseDados::registrar(BaseDados::Principal, [] { return conexao(); });
        SetEmpresa(1);
        aplicarFormatosProcesso();
        std::printf("banco: %s\n", qPrintable(c.descricao()));

        const QString pdf = pasta.filePath(u"relatorio.pdf"_s);
        const QString xlsx = pasta.filePath(u"pesagens.xlsx"_s);
        int pecas = 0;
        relatorioPdf(pdf); // warm-up
        planilha(xlsx);

        // Statements of one report.
        const QString log = c.servidor + u"/server.log"_s;
        QSqlQuery(conexao()).exec(u"SET log_statement = 'all'"_s);
        const qint64 antes = tamanhoLog(log);
        relatorioPdf(pdf);
        QSqlQuery(conexao()).exec(u"SET log_statement = 'none'"_s);
        const auto [idas, instrucoes] = statementsDesde(log, antes);

        std::vector<double> tempos, temposPlanilha;
        for (int i = 0; i < vezes; ++i) {
            tempos.push_back(medir([&] { pecas = relatorioPdf(pdf); }));
            temposPlanilha.push_back(medir([&] { planilha(xlsx); }));
        }
        std::printf("weighings: %d\n", pecas);
        std::printf("report lines: %d\n", g_linhas);
        std::printf("pdf pages: %d\n", g_paginas);
        std::printf("pdf bytes: %lld\n", static_cast<long long>(QFileInfo(pdf).size()));
        std::printf("xlsx bytes: %lld\n", static_cast<long long>(QFileInfo(xlsx).size()));
        std::printf("round trips per report: %d\n", idas - 1); // less the SET that ends counting
        std::printf("statements per report: %d\n", instrucoes);
        std::printf("report-pdf ms: %.0f\n", bench::percentil(tempos, 0.5));
        std::printf("export-xlsx ms: %.0f\n", bench::percentil(temposPlanilha, 0.5));
    } catch (const Erro& e) {
        std::fprintf(stderr, "bench_relatorio: %s\n", e.what());
        return 1;
    }
    return 0;
}
