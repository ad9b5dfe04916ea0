// Confirming a weighing on the demo data (./desossa bench confirm):
// - "confirm": the whole confirmation of the station headless on the demo
//   order 2002 ("Balança"), as F5 runs it: the checks, the order lock, the
//   weighing record, the production entry label rendered and sent to a port
//   that discards its bytes (/dev/null), the commit and the reset (history
//   and totals read again); 300 confirmations;
// - "floor": one bare libpq transaction writing the same row with the same
//   values (lock, insert, capote, commit), 300 times;
// - the round trips of one confirmation, counted in the server's statement
//   log (every statement the client sends is one line); with
//   DESOSSA_BENCH_SQL=1 those statements are printed with their server times;
// - where the time goes: the client's processor time per confirmation and
//   the reset's refresh of totals and history alone.
// The last lines are "confirm median ms", "confirm p99 ms", "floor median
// ms", "confirm/floor ratio" and "round trips per confirmation".

#include "ApoioBench.h"
#include "BaseDados.h"
#include "ConfiguracaoConexao.h"
#include "ConfirmacaoPesagem.h"
#include "ConsultasEstacao.h"
#include "DialogosEstacao.h"
#include "Erro.h"
#include "EstacaoPesagem.h"
#include "EstadoPesagem.h"
#include "RotinasSessao.h"
#include "TerminalSemTela.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <libpq-fe.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;
using namespace desossa;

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

void confirmarUma(bench::TerminalSemTela& t, int i)
{
    t.pesoDaBalanca(20.0 + (i % 100) * 0.111, u"1005"_s);
    t.estacao.B_ConfirmaClick();
    if (t.estacao.pesagem().Peso_Gravar != 0)
        throw Erro(u"a pesagem %1 não foi gravada"_s.arg(i));
}

PGconn* abrirLibpq(const ConfiguracaoConexao& c)
{
    QFile f(c.arquivoSenha);
    if (!f.open(QIODevice::ReadOnly))
        throw Erro(u"arquivo de senha"_s);
    const QByteArray senha = f.readLine().trimmed();
    const char* chaves[] = {"host", "port", "dbname", "user", "password", nullptr};
    const QByteArray host = c.servidor.toUtf8(), porta = QByteArray::number(c.porta),
                     banco = c.nomeBanco.toUtf8(), usuario = c.usuario.toUtf8();
    const char* valores[] = {host.constData(),    porta.constData(), banco.constData(),
                             usuario.constData(), senha.constData(), nullptr};
    PGconn* pg = PQconnectdbParams(chaves, valores, 0);
    if (PQstatus(pg) != CONNECTION_OK)
        throw Erro(QString::fromUtf8(PQerrorMessage(pg)));
    return pg;
}

void executarLibpq(PGconn* pg, const char* sql, int n = 0, const char* const* valores = nullptr)
{
    PGresult* r = PQexecParams(pg, sql, n, nullptr, valores, nullptr, nullptr, 0);
    const auto st = PQresultStatus(r);
    const QString erro = QString::fromUtf8(PQresultErrorMessage(r));
    PQclear(r);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
        throw Erro(u"piso: "_s + erro);
}

// The same row, the same values, the least a client can send: a locked
// order, the insert, the capote, in one transaction.
void piso(PGconn* pg, int i, double id)
{
    const QByteArray peso = QByteArray::number(20.0 + (i % 100) * 0.111, 'f', 3);
    const QByteArray idp = QByteArray::number(id, 'f', 0);
    executarLibpq(pg, "BEGIN");
    executarLibpq(pg, "SELECT situacao FROM korva_pcp.ordem_producao WHERE id_ordem_producao = "
                      "2002 FOR UPDATE");
    const char* v[] = {peso.constData(), idp.constData()};
    executarLibpq(
        pg,
        "INSERT INTO korva_pec.pesagem_desossa (numero, peso, id_pesagem_desossa, "
        "id_ordem_producao, usuario, sequencial_produto, data_movimento, forma_entrada, "
        "tara_gancheira, tara_carretilha, tara_gancheira_produto, tara_carretilha_produto, "
        "nome_terminal, qtde_vara, tara_total_vara, tara_balancim) "
        "SELECT nvl(max(x.numero), 0) + 1, $1::numeric, $2::numeric, 2002, current_user, 5, "
        "localtimestamp(0), 'B', 0, 3.3, 0, 3.3, 'DESOSSA01', 0, 0, 0 "
        "FROM korva_pec.pesagem_desossa x WHERE x.id_ordem_producao = 2002",
        2, v);
    executarLibpq(pg, "SELECT pkg_pesagem_desossa.inserir_registro_capote($1::numeric)", 1, v + 1);
    executarLibpq(pg, "COMMIT");
}

double tempoProcessadorMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Processor time (user and system) of a process, from /proc (0 when it
// cannot be read: a server on another machine).
double tempoProcessoMs(qint64 pid)
{
    QFile f(u"/proc/%1/stat"_s.arg(pid));
    if (pid <= 0 || !f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray linha = f.readAll();
    // Fields after the command name, which is in parentheses: state is
    // field 3, utime 14, stime 15.
    const QList<QByteArray> campos = linha.mid(linha.lastIndexOf(')') + 2).split(' ');
    if (campos.size() < 13)
        return 0;
    const double tique = 1000.0 / double(sysconf(_SC_CLK_TCK));
    return (campos[11].toDouble() + campos[12].toDouble()) * tique;
}

// Lines the server wrote to its log since `desde` (bytes).
qint64 tamanhoLog(const QString& caminho)
{
    return QFile(caminho).size();
}
// DESOSSA_BENCH_SQL=1: the statements and their server times are printed
// too (stderr), to see where a confirmation spends its time.
int statementsDesde(const QString& caminho, qint64 desde)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    f.seek(desde);
    const bool mostrar = qEnvironmentVariableIsSet("DESOSSA_BENCH_SQL");
    int n = 0;
    while (!f.atEnd()) {
        const QByteArray linha = f.readLine();
        if (linha.contains("LOG:  statement: "))
            ++n;
        if (mostrar && (linha.contains("LOG:  ") || linha.startsWith('\t')))
            std::fprintf(stderr, "%s", linha.left(400).constData());
    }
    return n;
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
    const int vezes = 300;
    try {
        bench::mapearPortaDescarte(pasta.path());

        const ConfiguracaoConexao c = configuracao();
        conexao() = c.abrir(u"bench_confirmacao"_s);
        BaseDados::registrar(BaseDados::Principal, [] { return conexao(); });
        SetEmpresa(1);
        std::printf("banco: %s\n", qPrintable(c.descricao()));

        // Room for every weighing of the run (the copy is thrown away).
        QSqlQuery(conexao()).exec(
            u"UPDATE korva_pcp.ordem_producao SET quantidade = 1000000 WHERE id_ordem_producao = 2002"_s);
        bench::DialogosBench dialogos;
        const ContextoPainel ctx =
            ConsultasEstacao::contextoDaOrdem(2, 2002, u"DESOSSA01"_s, QDate::currentDate());
        bench::TerminalSemTela terminal(ctx, dialogos);
        terminal.estacao.SpeedButton10Click();

        // Warm-up (layouts read once per station, statements planned).
        for (int i = 0; i < 10; ++i)
            confirmarUma(terminal, i);

        // Round trips of one confirmation.
        const QString log = c.servidor + u"/server.log"_s;
        const bool mostrarSql = qEnvironmentVariableIsSet("DESOSSA_BENCH_SQL");
        const auto contarIdas = [&](int i) {
            QSqlQuery(conexao()).exec(u"SET log_statement = 'all'"_s);
            if (mostrarSql)
                QSqlQuery(conexao()).exec(u"SET log_min_duration_statement = 0"_s);
            const qint64 antes = tamanhoLog(log);
            confirmarUma(terminal, i);
            QSqlQuery(conexao()).exec(u"SET log_statement = 'none'"_s);
            QSqlQuery(conexao()).exec(u"SET log_min_duration_statement = -1"_s);
            return statementsDesde(log, antes) - 1; // less the SET that ends counting
        };
        const int idas = contarIdas(0);

        // Wall time, and the benchmark's own processor time (what the
        // client spends, apart from waiting for the server and other work of
        // the machine).
        std::vector<double> confirmacoes, processador;
        // The server process's processor time, for the whole series (the
        // system counts it in ticks of 10 ms).
        QSqlQuery pid(conexao());
        pid.exec(u"SELECT pg_backend_pid()"_s);
        const qint64 processoServidor = pid.next() ? pid.value(0).toLongLong() : 0;
        const double servidorAntes = tempoProcessoMs(processoServidor);
        for (int i = 0; i < vezes; ++i) {
            QElapsedTimer t;
            const double antesCpu = tempoProcessadorMs();
            t.start();
            confirmarUma(terminal, i);
            confirmacoes.push_back(double(t.nsecsElapsed()) / 1e6);
            processador.push_back(tempoProcessadorMs() - antesCpu);
        }
        // The statements once more on the history the run left.
        if (mostrarSql) {
            std::fprintf(stderr, "-- after %d confirmations:\n", vezes);
            contarIdas(0);
        }
        // Where the time goes: the reset's refresh of totals and history
        // (AtualizaGrids) alone, on the history the run left.
        const double servidorConfirmacoes =
            (tempoProcessoMs(processoServidor) - servidorAntes) / vezes;
        std::vector<double> grades, processadorGrades;
        const double servidorAntesGrades = tempoProcessoMs(processoServidor);
        for (int i = 0; i < 50; ++i) {
            const double antesCpu = tempoProcessadorMs();
            QElapsedTimer t;
            t.start();
            terminal.estacao.AtualizaGrids();
            grades.push_back(double(t.nsecsElapsed()) / 1e6);
            processadorGrades.push_back(tempoProcessadorMs() - antesCpu);
        }
        const double servidorGrades =
            (tempoProcessoMs(processoServidor) - servidorAntesGrades) / 50;

        PGconn* pg = abrirLibpq(c);
        std::vector<double> pisos;
        double id = 900000000;
        for (int i = 0; i < vezes + 10; ++i) {
            QElapsedTimer t;
            t.start();
            piso(pg, i, ++id);
            if (i >= 10)
                pisos.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        PQfinish(pg);

        const double mediana = percentil(confirmacoes, 0.5);
        const double medianaPiso = percentil(pisos, 0.5);
        std::printf("confirm: %zu confirmações, max %.2f ms\n", confirmacoes.size(),
                    percentil(confirmacoes, 1.0));
        std::printf("floor: %zu transações, p99 %.2f ms\n", pisos.size(), percentil(pisos, 0.99));
        std::printf("confirm cpu ms: client median %.2f, server mean %.2f\n",
                    percentil(processador, 0.5), servidorConfirmacoes);
        std::printf("totals+history refresh ms (history of %lld weighings): median %.2f, client "
                    "cpu median %.2f, server cpu mean %.2f\n",
                    qlonglong(terminal.estacao.estado().Q_Principal.size()), percentil(grades, 0.5),
                    percentil(processadorGrades, 0.5), servidorGrades);
        std::printf("confirm median ms: %.2f\n", mediana);
        std::printf("confirm p99 ms: %.2f\n", percentil(confirmacoes, 0.99));
        std::printf("floor median ms: %.2f\n", medianaPiso);
        std::printf("confirm/floor ratio: %.1f\n", medianaPiso > 0 ? mediana / medianaPiso : 0.0);
        std::printf("round trips per confirmation: %d\n", idas);
    } catch (const Erro& e) {
        std::fprintf(stderr, "bench_confirmacao: %s\n", qPrintable(e.mensagem()));
        return 1;
    }
    return 0;
}
