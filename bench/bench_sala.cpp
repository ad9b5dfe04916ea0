// A room of terminals on one server (./desossa bench room).
//
// N terminals (default 20), each a process of its own with its own
// connection and terminal name (SALA01, SALA02, …), run the station's real
// confirmation headless (bench::TerminalSemTela: EstacaoPesagem and
// ConfirmacaoPesagem, as F5 runs them) on an order of demo line 2, product
// 1004, labels rendered and sent to a port that discards them. As in a real
// room, each terminal works on its line's order: by default one order per
// terminal (copies of demo order 2001 the run makes), `--ordens K` spreads
// the terminals over K orders (`--ordens 1`: all on order 2001 itself; a
// confirmation holds its order's row until its commit, so terminals sharing
// an order confirm one at a time). In the "Leitor"
// and "Manual" forms each weighing consumes a raw-material box of a pool the
// run creates (copies of demo box 510): a share of the picks (the collision
// rate) goes to the pool's contested part, which every terminal walks in the
// same order, so terminals race for the same boxes; the rest to a part of
// the terminal's own. A terminal that loses a race reads the refusal and goes
// on with its next box.
//
// Options:
//   --terminais N     terminals (20)
//   --segundos S      length of the run (20)
//   --forma B|M|L     entry form: "Balança", "Manual", "Leitor" (L)
//   --colisao R       share of the picks from the contested boxes, 0..1 (0.3)
//   --ordens K        orders the terminals spread over (one per terminal);
//                     the pool of boxes is one for all orders
//   --perfil          the statements that took most of the server's time
//                     (pg_stat_statements: the server must preload it;
//                     DESOSSA_BENCH_PERFIL=1 makes ./desossa bench room's
//                     cluster do so)
//   --falhas [K]      kills a terminal with SIGKILL in the middle of a
//                     confirmation K times (200) and starts it again; the run
//                     lasts until the K-th kill
// The database is the one of the DESOSSA_BENCH_* variables (ApoioBench.h);
// it needs the demo data and a login with the terminals' rights.
//
// The figures come from the terminals' reports (one line per weighing);
// what was written is judged by statements over the weighings and the boxes,
// not by the tool's bookkeeping. Last lines: "room confirmations/s",
// "room confirm p99 ms", "double-consumed boxes", "partial confirmations".

#include "ApoioBench.h"
#include "BaseDados.h"
#include "ConfiguracaoConexao.h"
#include "ConsultasEstacao.h"
#include "PublicacaoTerminal.h"
#include "Erro.h"
#include "RotinasSessao.h"
#include "TerminalSemTela.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <map>
#include <numeric>
#include <memory>
#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <random>
#include <set>
#include <signal.h>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;
using namespace desossa;

namespace {

constexpr double IdOrdem = 2001;
constexpr double IdLinha = 2;
constexpr double IdCaixaModelo = 510; // demo box the pool copies
const QString Produto = u"1004"_s;

QString nomeTerminal(int i)
{
    return u"SALA%1"_s.arg(i + 1, 2, 10, QChar(u'0'));
}

int formaEntrada(const QString& letra)
{
    if (letra == u"B"_s)
        return 0;
    if (letra == u"M"_s)
        return 1;
    if (letra == u"L"_s)
        return 2;
    throw Erro(u"--forma %1: use B, M ou L (\"Leitor e Balança\" lê etiquetas de "
               u"rastreabilidade, que o pool de caixas não tem)"_s
                   .arg(letra));
}

QSqlQuery executar(const QSqlDatabase& db, const QString& sql,
                   const QList<QPair<QString, QVariant>>& binds = {})
{
    QSqlQuery q(db);
    bool ok;
    if (binds.isEmpty()) {
        ok = q.exec(sql);
    } else {
        q.prepare(sql);
        for (const auto& [n, v] : binds)
            q.bindValue(u':' + n, v);
        ok = q.exec();
    }
    if (!ok)
        throw Erro(q.lastError().text() + u"\n"_s + sql);
    return q;
}

// --- A terminal ---------------------------------------------------------------------

volatile std::sig_atomic_t g_parar = 0;
void pararTerminal(int)
{
    g_parar = 1;
}

struct OpcoesTerminal
{
    QString nome;
    int indice = 0;
    double ordem = IdOrdem;
    int forma = 2;
    double colisao = 0;
    double segundos = 20;
    bool marcarInicio = false; // "I" lines (--falhas kills only inside a confirmation)
    qint64 quentesIni = 0, quentesFim = 0; // contested boxes [ini, fim)
    qint64 propriasIni = 0, propriasFim = 0;
};

// CPU time of a process so far, in ms (/proc/PID/stat: user and system
// time); -1 when it cannot be read (a server on another host).
double cpuMs(qint64 pid)
{
    QFile f(u"/proc/%1/stat"_s.arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray linha = f.readAll();
    // The fields after the command name, which may hold spaces: state is 3,
    // utime 14, stime 15.
    const QList<QByteArray> c = linha.mid(linha.lastIndexOf(')') + 2).split(' ');
    if (c.size() < 13)
        return -1;
    const double tique = 1000.0 / double(::sysconf(_SC_CLK_TCK));
    return (c[11].toDouble() + c[12].toDouble()) * tique;
}

// The whole machine's CPU so far (/proc/stat): busy and total, in ticks.
std::pair<double, double> cpuMaquina()
{
    QFile f(u"/proc/stat"_s);
    if (!f.open(QIODevice::ReadOnly))
        return {0, 0};
    const QList<QByteArray> c = f.readLine().simplified().split(' ');
    double total = 0, ocioso = 0;
    for (qsizetype i = 1; i < c.size() && i <= 8; ++i) {
        total += c[i].toDouble();
        if (i == 4 || i == 5) // idle, iowait
            ocioso += c[i].toDouble();
    }
    return {total - ocioso, total};
}

// The terminal's report, one line per weighing: "I" when the confirmation
// starts (with --falhas only: the room wakes up once per weighing otherwise),
// "C ms" recorded, "R ms reason" refused; "P" when ready; at the
// end "T client-ms server-ms", the CPU its process and its session's server
// process spent while it confirmed (server -1: not on this host).
void relatar(const char* linha)
{
    std::fputs(linha, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int rodarTerminal(const OpcoesTerminal& o)
{
    std::signal(SIGTERM, pararTerminal);
    QTemporaryDir pasta;
    qputenv("DESOSSA_PASTA_ESTACAO", pasta.path().toLocal8Bit());
    qputenv("ClientName", o.nome.toLocal8Bit());
    bench::mapearPortaDescarte(pasta.path());

    static QSqlDatabase db;
    db = bench::configuracao(u"desossa_estacao"_s).abrir(u"sala"_s);
    BaseDados::registrar(BaseDados::Principal, [] { return db; });
    SetEmpresa(1);

    bench::DialogosBench dialogos(true);
    const ContextoPainel ctx =
        ConsultasEstacao::contextoDaOrdem(IdLinha, o.ordem, o.nome, QDate::currentDate());
    bench::TerminalSemTela t(ctx, dialogos);
    if (o.forma != t.estacao.estado().tela.formaEntrada)
        t.estacao.escolherFormaEntrada(o.forma);
    if (!dialogos.mensagens.isEmpty())
        throw Erro(o.nome + u": "_s + dialogos.mensagens.join(u" | "_s));

    // Where each part of the pool stands (a terminal started again goes on
    // after the boxes already consumed).
    auto primeiraLivre = [&](qint64 ini, qint64 fim) {
        QSqlQuery q = executar(db,
                               u"SELECT coalesce(min(id_lote_entrada), :fim) FROM "
                               u"korva_pcp.lote_entrada WHERE id_lote_entrada >= :ini AND "
                               u"id_lote_entrada < :fim AND coalesce(cancelado, 0) = 0"_s,
                               {{u"ini"_s, ini}, {u"fim"_s, fim}});
        q.next();
        return q.value(0).toLongLong();
    };
    // ./desossa bench room --sala: the terminal's heartbeat for the room's page.
    std::unique_ptr<PublicacaoTerminal> sala;
    if (qEnvironmentVariable("DESOSSA_BENCH_SALA") == u"1"_s) {
        sala = std::make_unique<PublicacaoTerminal>(BaseDados::Principal);
        sala->definir({o.nome, o.ordem, PublicacaoTerminal::letraForma(o.forma), o.forma == 0,
                       {1, {}}, {1, {}}, {1, {}}, {}});
        sala->iniciar();
    }
    qint64 quente = primeiraLivre(o.quentesIni, o.quentesFim);
    qint64 propria = primeiraLivre(o.propriasIni, o.propriasFim);

    relatar("P");
    char ir[8];
    if (!std::fgets(ir, sizeof ir, stdin))
        return 0;

    QSqlQuery pid = executar(db, u"SELECT pg_backend_pid()"_s);
    pid.next();
    const qint64 servidor = pid.value(0).toLongLong();
    const double cpuIni = cpuMs(::getpid());
    // The session's server process, when it is on this host (a process of
    // that number that is not a PostgreSQL server is another one's).
    QFile comando(u"/proc/%1/comm"_s.arg(servidor));
    const bool servidorLocal =
        comando.open(QIODevice::ReadOnly) && comando.readAll().trimmed() == "postgres";
    const double cpuServidorIni = servidorLocal ? cpuMs(servidor) : -1;

    std::mt19937 sorte(unsigned(o.indice * 7919 + ::getpid()));
    std::uniform_real_distribution<double> uniforme(0, 1);
    QElapsedTimer relogio;
    relogio.start();
    int n = 0;
    while (!g_parar && relogio.elapsed() < qint64(o.segundos * 1000)) {
        const QString peso = QString::number(18.0 + (n++ % 500) * 0.009, 'f', 3);
        if (o.forma == 0) {
            t.pesoDaBalanca(peso.toDouble(), Produto);
        } else {
            qint64 id;
            if (quente < o.quentesFim && uniforme(sorte) < o.colisao)
                id = quente++;
            else if (propria < o.propriasFim)
                id = propria++;
            else
                break; // the terminal's boxes are over
            t.caixaLida(double(id), u"9%1"_s.arg(id % 10000000, 7, 10, QChar(u'0')), peso,
                        Produto);
        }
        dialogos.mensagens.clear();
        if (o.marcarInicio)
            relatar("I");
        QElapsedTimer tempo;
        tempo.start();
        t.estacao.B_ConfirmaClick();
        const double ms = double(tempo.nsecsElapsed()) / 1e6;
        const QByteArray motivo = dialogos.mensagens.join(u" | "_s).simplified().toUtf8();
        if (motivo.isEmpty() && sala) {
            PublicacaoTerminal::Estado e = sala->estado();
            e.ultimaPesagem = QDateTime::currentDateTime();
            sala->definir(e);
        }
        if (motivo.isEmpty())
            relatar(QByteArray("C " + QByteArray::number(ms, 'f', 3)).constData());
        else
            relatar(QByteArray("R " + QByteArray::number(ms, 'f', 3) + ' ' + motivo).constData());
        QCoreApplication::processEvents();
    }
    const double cpuServidor = servidorLocal ? cpuMs(servidor) : -1;
    relatar(QByteArray("T " + QByteArray::number(cpuMs(::getpid()) - cpuIni, 'f', 1) + ' ' +
                       QByteArray::number(cpuServidor < 0 || cpuServidorIni < 0
                                              ? -1.0
                                              : cpuServidor - cpuServidorIni,
                                          'f', 1))
                .constData());
    return 0;
}

// --- The room -----------------------------------------------------------------------

struct Terminal
{
    QString nome;
    int indice = 0;
    std::unique_ptr<QProcess> processo;
    QByteArray resto;
    bool pronto = false;
    bool confirmando = false;
    std::vector<double> ms;
    std::map<QString, int> recusas;
    int mortes = 0;
};

struct OpcoesSala
{
    int terminais = 20;
    double segundos = 20;
    QString forma = u"L"_s;
    double colisao = 0.3;
    int ordens = 0; // 0: one per terminal
    int falhas = 0;
    bool perfil = false;
    int caixasPorTerminal = 4000;
};

class Sala : public QObject
{
public:
    Sala(const OpcoesSala& o, QString programa) : m_o(o), m_programa(std::move(programa)) {}

    int rodar()
    {
        const ConfiguracaoConexao c = bench::configuracao(u"desossa_estacao"_s);
        m_db = c.abrir(u"sala_coordenador"_s);
        std::printf("banco: %s\n", qPrintable(c.descricao()));
        preparar();
        std::printf("terminals: %d on %zu order(s), entry form %s, %.0f %% contested boxes\n",
                    m_o.terminais, m_ordens.size(), qPrintable(m_o.forma), m_o.colisao * 100);
        m_terminais.resize(size_t(m_o.terminais));
        for (int i = 0; i < m_o.terminais; ++i) {
            m_terminais[size_t(i)].nome = nomeTerminal(i);
            m_terminais[size_t(i)].indice = i;
            iniciar(m_terminais[size_t(i)]);
        }
        if (m_o.falhas > 0)
            QTimer::singleShot(200, this, [this] { matarUm(); });
        m_laco.exec();
        relatorio();
        return m_erro ? 1 : 0;
    }

private:
    // The pool of boxes (after whatever an earlier run left), the terminals'
    // parameters (copies of DESOSSA01's, without serial ports), room on the
    // order for every weighing.
    void preparar()
    {
        QSqlQuery q = executar(
            m_db, u"SELECT greatest(800000000, coalesce(max(id_lote_entrada), 0) + 1) FROM "
                  u"korva_pcp.lote_entrada WHERE id_lote_entrada >= 800000000"_s);
        q.next();
        m_poolIni = q.value(0).toLongLong();
        m_quentes = qint64(m_o.caixasPorTerminal);
        m_poolFim = m_poolIni + m_quentes + qint64(m_o.terminais) * m_o.caixasPorTerminal;
        if (m_o.forma != u"B"_s) {
            executar(m_db,
                     u"INSERT INTO korva_pcp.lote_entrada SELECT (jsonb_populate_record(l, "
                     u"jsonb_build_object('id_lote_entrada', :ini + g, 'numero_caixa', '9' || "
                     u"lpad(((:ini + g) % 10000000)::text, 7, '0'), 'id_pallet', NULL, "
                     u"'cancelado', 0, 'data_cancelamento', NULL, 'usuario_cancelamento', NULL))).* "
                     u"FROM korva_pcp.lote_entrada l, generate_series(0, :n - 1) g "
                     u"WHERE l.id_lote_entrada = :modelo"_s,
                     {{u"ini"_s, m_poolIni},
                      {u"n"_s, m_poolFim - m_poolIni},
                      {u"modelo"_s, IdCaixaModelo}});
        }
        QStringList nomes;
        for (int i = 0; i < m_o.terminais; ++i)
            nomes << nomeTerminal(i);
        m_nomes = u"{"_s + nomes.join(u',') + u"}"_s;
        executar(m_db,
                 u"INSERT INTO korva_pcp.parametro_balanca SELECT (jsonb_populate_record(p, "
                 u"jsonb_build_object('id_parametro_balanca', (SELECT max(id_parametro_balanca) "
                 u"FROM korva_pcp.parametro_balanca) + n.i, 'estacao', n.nome, 'nome_alias', n.nome, "
                 u"'terminal_sem_porta_serial', 1))).* FROM korva_pcp.parametro_balanca p, "
                 u"unnest(CAST(:nomes AS text[])) WITH ORDINALITY n(nome, i) "
                 u"WHERE p.estacao = 'DESOSSA01' AND NOT EXISTS (SELECT 1 FROM "
                 u"korva_pcp.parametro_balanca x WHERE x.estacao = n.nome)"_s,
                 {{u"nomes"_s, m_nomes}});
        executar(m_db,
                 u"INSERT INTO korva_pcp.parametro_balanca_item SELECT (jsonb_populate_record(i, "
                 u"jsonb_build_object('id_parametro_balanca_item', (SELECT "
                 u"max(id_parametro_balanca_item) FROM korva_pcp.parametro_balanca_item) + "
                 u"row_number() OVER (), 'id_parametro_balanca', n.id_parametro_balanca))).* "
                 u"FROM korva_pcp.parametro_balanca_item i JOIN korva_pcp.parametro_balanca d ON "
                 u"d.id_parametro_balanca = i.id_parametro_balanca AND d.estacao = 'DESOSSA01', "
                 u"korva_pcp.parametro_balanca n WHERE n.estacao = ANY (CAST(:nomes AS text[])) "
                 u"AND NOT EXISTS (SELECT 1 FROM korva_pcp.parametro_balanca_item x WHERE "
                 u"x.id_parametro_balanca = n.id_parametro_balanca)"_s,
                 {{u"nomes"_s, m_nomes}});
        // The orders: 2001 alone, or copies of it (with its slaughter
        // batches and procedences) made for this run.
        const int ordens = m_o.ordens > 0 ? m_o.ordens : m_o.terminais;
        m_ordens.clear();
        if (ordens == 1) {
            m_ordens.push_back(IdOrdem);
        } else {
            QSqlQuery q = executar(
                m_db, u"SELECT greatest(800000000, coalesce(max(id_ordem_producao), 0) + 1) FROM "
                      u"korva_pcp.ordem_producao"_s);
            q.next();
            const qint64 primeira = q.value(0).toLongLong();
            const QList<QPair<QString, QVariant>> binds = {
                {u"ini"_s, primeira}, {u"n"_s, ordens}, {u"modelo"_s, IdOrdem}};
            executar(m_db,
                     u"INSERT INTO korva_pcp.ordem_producao SELECT (jsonb_populate_record(o, "
                     u"jsonb_build_object('id_ordem_producao', :ini + g))).* FROM "
                     u"korva_pcp.ordem_producao o, generate_series(0, :n - 1) g "
                     u"WHERE o.id_ordem_producao = :modelo"_s,
                     binds);
            for (const QString& sql :
                 {u"INSERT INTO korva_pcp.ordem_producao_lote SELECT (jsonb_populate_record(x, "
                  u"jsonb_build_object('id_ordem_producao', :ini + g))).* FROM "
                  u"korva_pcp.ordem_producao_lote x, generate_series(0, :n - 1) g "
                  u"WHERE x.id_ordem_producao = :modelo"_s,
                  u"INSERT INTO korva_pcp.ordem_producao_procedencia SELECT "
                  u"(jsonb_populate_record(x, jsonb_build_object('id_ordem_producao', :ini + g))).* "
                  u"FROM korva_pcp.ordem_producao_procedencia x, generate_series(0, :n - 1) g "
                  u"WHERE x.id_ordem_producao = :modelo"_s})
                executar(m_db, sql, binds);
            for (int i = 0; i < ordens; ++i)
                m_ordens.push_back(double(primeira + i));
        }
        for (int i = 0; i < m_o.terminais; ++i)
            executar(m_db,
                     u"INSERT INTO korva_pcp.ordem_producao_terminal (id_ordem_producao, "
                     u"id_parametro_balanca) SELECT :o, n.id_parametro_balanca FROM "
                     u"korva_pcp.parametro_balanca n WHERE n.estacao = :nome "
                     u"ON CONFLICT DO NOTHING"_s,
                     {{u"o"_s, ordemDo(i)}, {u"nome"_s, nomeTerminal(i)}});
        executar(m_db, u"UPDATE korva_pcp.ordem_producao SET quantidade = 100000000 WHERE "
                       u"id_ordem_producao = ANY (CAST(:o AS numeric[]))"_s,
                 {{u"o"_s, listaOrdens()}});
        if (m_o.perfil)
            executar(m_db, u"CREATE EXTENSION IF NOT EXISTS pg_stat_statements"_s);
        QSqlQuery agora = executar(m_db, u"SELECT localtimestamp(0)"_s);
        agora.next();
        m_inicio = agora.value(0);
    }

    double ordemDo(int terminal) const { return m_ordens[size_t(terminal) % m_ordens.size()]; }
    QString listaOrdens() const
    {
        QStringList l;
        for (double o : m_ordens)
            l << QString::number(qint64(o));
        return u"{"_s + l.join(u',') + u"}"_s;
    }

    void iniciar(Terminal& t)
    {
        const qint64 ini = m_poolIni + m_quentes + qint64(t.indice) * m_o.caixasPorTerminal;
        if (t.processo)
            t.processo.release()->deleteLater(); // it may be in its own signal
        t.processo = std::make_unique<QProcess>();
        t.processo->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        t.pronto = false;
        t.confirmando = false;
        t.resto.clear();
        QProcess* p = t.processo.get();
        connect(p, &QProcess::readyReadStandardOutput, this, [this, &t] { ler(t); });
        connect(p, &QProcess::finished, this, [this, &t, p] {
            if (t.processo.get() == p)
                terminou(t);
        });
        QStringList args = {u"--terminal"_s, t.nome, u"--indice"_s, QString::number(t.indice),
                            u"--ordem"_s, QString::number(qint64(ordemDo(t.indice))),
                            u"--forma"_s, m_o.forma, u"--colisao"_s, QString::number(m_o.colisao),
                            u"--segundos"_s, QString::number(m_o.falhas > 0 ? 1e6 : m_o.segundos),
                            u"--quentes"_s,
                            u"%1:%2"_s.arg(m_poolIni).arg(m_poolIni + m_quentes),
                            u"--proprias"_s,
                            u"%1:%2"_s.arg(ini).arg(ini + m_o.caixasPorTerminal)};
        if (m_o.falhas > 0)
            args << u"--marcar-inicio"_s;
        p->start(m_programa, args);
    }

    void ler(Terminal& t)
    {
        t.resto += t.processo->readAllStandardOutput();
        qsizetype fim;
        while ((fim = t.resto.indexOf('\n')) >= 0) {
            const QByteArray linha = t.resto.left(fim);
            t.resto.remove(0, fim + 1);
            if (linha == "P") {
                t.pronto = true;
                if (m_comecou) {
                    t.processo->write("\n"); // started again mid-run
                } else if (std::all_of(m_terminais.begin(), m_terminais.end(),
                                       [](const Terminal& x) { return x.pronto; })) {
                    // Everyone ready: the room starts at once.
                    m_comecou = true;
                    if (m_o.perfil)
                        executar(m_db, u"SELECT pg_stat_statements_reset()"_s);
                    m_relogio.start();
                    m_maquinaIni = cpuMaquina();
                    m_cpuSalaIni = cpuMs(::getpid());
                    for (Terminal& x : m_terminais)
                        x.processo->write("\n");
                }
            } else if (linha.startsWith("T ")) {
                const QList<QByteArray> c = linha.split(' ');
                m_cpuCliente += c.value(1).toDouble();
                if (c.value(2).toDouble() >= 0)
                    m_cpuServidor += c.value(2).toDouble();
                else
                    m_servidorRemoto = true;
            } else if (linha == "I") {
                t.confirmando = true;
            } else if (linha.startsWith("C ")) {
                t.confirmando = false;
                const double ms = linha.mid(2).toDouble();
                t.ms.push_back(ms);
                m_ms.push_back(ms);
            } else if (linha.startsWith("R ")) {
                t.confirmando = false;
                const qsizetype espaco = linha.indexOf(' ', 2);
                QString motivo = QString::fromUtf8(linha.mid(espaco + 1));
                static const QRegularExpression numeros(u"\\d+"_s);
                motivo.replace(numeros, u"N"_s);
                ++t.recusas[motivo];
            }
        }
    }

    void terminou(Terminal& t)
    {
        if (m_matando.count(t.nome)) {
            m_matando.erase(t.nome);
            if (!m_encerrando) {
                iniciar(t); // the host started again after its crash
                return;
            }
        } else if (t.processo->exitStatus() != QProcess::NormalExit ||
                   t.processo->exitCode() != 0) {
            std::fprintf(stderr, "bench_sala: %s terminou com erro (%d)\n", qPrintable(t.nome),
                         t.processo->exitCode());
            m_erro = true;
            if (!m_comecou) {
                // A terminal that cannot open stops the room.
                m_encerrando = true;
                for (Terminal& x : m_terminais)
                    if (x.processo && x.processo->state() != QProcess::NotRunning)
                        x.processo->kill();
            }
        }
        if (std::all_of(m_terminais.begin(), m_terminais.end(), [](const Terminal& x) {
                return !x.processo || x.processo->state() == QProcess::NotRunning;
            })) {
            m_segundos = m_comecou ? double(m_relogio.nsecsElapsed()) / 1e9 : 0;
            m_maquinaFim = cpuMaquina();
            m_laco.quit();
        }
    }

    // --falhas: a terminal in the middle of a confirmation is killed at a
    // random moment of it, as a host that crashes or is killed by the operator.
    void matarUm()
    {
        if (m_encerrando)
            return;
        if (m_mortes >= m_o.falhas) {
            m_encerrando = true;
            for (Terminal& x : m_terminais)
                if (x.processo->state() != QProcess::NotRunning)
                    ::kill(pid_t(x.processo->processId()), SIGTERM);
            return;
        }
        std::vector<Terminal*> em;
        for (Terminal& x : m_terminais)
            if (x.confirmando && !m_matando.count(x.nome) &&
                x.processo->state() == QProcess::Running)
                em.push_back(&x);
        // Anywhere inside a confirmation: up to one and a half of the usual one.
        const int usual = m_ms.size() < 20 ? 60 : int(bench::percentil(m_ms, 0.5));
        std::uniform_int_distribution<int> espera(0, std::max(10, usual * 3 / 2));
        if (!em.empty()) {
            Terminal* alvo = em[std::uniform_int_distribution<size_t>(0, em.size() - 1)(m_sorte)];
            const QString nome = alvo->nome;
            QTimer::singleShot(espera(m_sorte), this, [this, alvo, nome] {
                if (alvo->processo->state() != QProcess::Running || !alvo->confirmando ||
                    m_matando.count(nome) || m_mortes >= m_o.falhas)
                    return;
                m_matando.insert(nome);
                ++m_mortes;
                ++alvo->mortes;
                ::kill(pid_t(alvo->processo->processId()), SIGKILL);
            });
        }
        QTimer::singleShot(std::uniform_int_distribution<int>(40, 160)(m_sorte), this,
                           [this] { matarUm(); });
    }

    void relatorio()
    {
        std::printf("\n%-8s %8s %9s %9s %6s  %s\n", "terminal", "confirm.", "p50 ms", "p99 ms",
                    "kills", "refusals by reason");
        int total = 0;
        for (const Terminal& t : m_terminais) {
            QStringList r;
            for (const auto& [motivo, n] : t.recusas)
                r << u"%1× %2"_s.arg(n).arg(motivo);
            std::printf("%-8s %8zu %9.1f %9.1f %6d  %s\n", qPrintable(t.nome), t.ms.size(),
                        bench::percentil(t.ms, 0.5), bench::percentil(t.ms, 0.99), t.mortes,
                        r.isEmpty() ? "-" : qPrintable(r.join(u"; "_s)));
            total += int(t.ms.size());
        }
        if (m_o.falhas > 0)
            std::printf("hosts killed mid-confirmation: %d\n", m_mortes);

        // Judged on what the server holds: the pool's boxes and the weighings
        // and quarterings of the run's terminals.
        const QList<QPair<QString, QVariant>> binds = {{u"ini"_s, m_poolIni},
                                                       {u"fim"_s, m_poolFim},
                                                       {u"nomes"_s, m_nomes},
                                                       {u"inicio"_s, m_inicio}};
        QSqlQuery duplas = executar(m_db, SqlCaixasDuplas, binds);
        duplas.next();
        QSqlQuery parciais = executar(m_db, SqlParciais, binds);
        parciais.next();
        QSqlQuery gravadas = executar(m_db, SqlGravadas, binds);
        gravadas.next();
        if (m_o.perfil)
            perfil(total);
        std::printf("weighings recorded by the room: %d (reported %d)\n", gravadas.value(0).toInt(),
                    total);
        // Where the time goes: CPU of the terminals' processes and of their
        // sessions' server processes per weighing tried (recorded or
        // refused), and how busy the whole machine was (with two cores, a
        // room bound by CPU reaches about 2000 / (client + server) per second).
        const int tentadas = total + std::accumulate(m_terminais.begin(), m_terminais.end(), 0,
                                                     [](int n, const Terminal& t) {
                                                         for (const auto& [m, k] : t.recusas)
                                                             n += k;
                                                         return n;
                                                     });
        if (tentadas > 0 && m_o.falhas == 0) {
            std::printf("client CPU ms per weighing: %.2f (the tool's own room process: %.2f)\n",
                        m_cpuCliente / tentadas, (cpuMs(::getpid()) - m_cpuSalaIni) / tentadas);
            if (!m_servidorRemoto)
                std::printf("server CPU ms per weighing: %.2f (the sessions' processes)\n",
                            m_cpuServidor / tentadas);
            const double tiques = m_maquinaFim.second - m_maquinaIni.second;
            if (tiques > 0)
                std::printf("machine CPU busy: %.0f %% of %ld cores (everything on it)\n",
                            100.0 * (m_maquinaFim.first - m_maquinaIni.first) / tiques,
                            ::sysconf(_SC_NPROCESSORS_ONLN));
        }
        std::printf("room confirmations/s: %.1f\n", m_segundos > 0 ? total / m_segundos : 0.0);
        std::printf("room confirm p99 ms: %.1f\n", bench::percentil(m_ms, 0.99));
        std::printf("double-consumed boxes: %d\n", duplas.value(0).toInt());
        std::printf("partial confirmations: %d\n", parciais.value(0).toInt());
    }

    // The statements of the run's terminals that took most of the server's
    // time (planning and execution), per confirmation recorded.
    void perfil(int confirmacoes)
    {
        QSqlQuery q = executar(
            m_db,
            uR"(SELECT s.calls, s.total_plan_time + s.total_exec_time, s.total_plan_time,
       regexp_replace(s.query, '\s+', ' ', 'g'),
       sum(s.total_plan_time + s.total_exec_time) OVER (), sum(s.calls) OVER (),
       sum(s.total_plan_time) OVER ()
  FROM pg_stat_statements s
 WHERE s.dbid = (SELECT oid FROM pg_database WHERE datname = current_database())
   AND s.query NOT LIKE '%pg_stat_statements%'
 ORDER BY 2 DESC)"_s);
        const double n = std::max(1, confirmacoes);
        std::printf("\nserver time per statement (pg_stat_statements; per confirmation recorded):\n");
        std::printf("%8s %9s %9s %9s  %s\n", "calls/c", "ms/c", "plan ms/c", "ms/call", "statement");
        int linhas = 0;
        while (q.next()) {
            if (linhas == 0)
                std::printf("all statements: %.1f calls and %.2f ms per confirmation, "
                            "%.2f ms of it planning\n",
                            q.value(5).toDouble() / n, q.value(4).toDouble() / n,
                            q.value(6).toDouble() / n);
            if (++linhas > 15)
                continue;
            std::printf("%8.1f %9.3f %9.3f %9.3f  %s\n", q.value(0).toDouble() / n,
                        q.value(1).toDouble() / n, q.value(2).toDouble() / n,
                        q.value(1).toDouble() / std::max(1.0, q.value(0).toDouble()),
                        qPrintable(q.value(3).toString().left(150)));
        }
    }

public:
    // A box of the pool that more than one weighing names (the room weighs
    // one piece per box).
    static inline const QString SqlCaixasDuplas =
        uR"(SELECT count(*) FROM (SELECT p.id_lote_entrada FROM korva_pec.pesagem_desossa p
 WHERE p.id_lote_entrada >= :ini AND p.id_lote_entrada < :fim
 GROUP BY p.id_lote_entrada HAVING count(*) > 1) d)"_s;
    // A weighing whose box was not consumed, a box of the pool consumed
    // without a weighing, a quartering of the run's terminals without its box.
    static inline const QString SqlParciais =
        uR"(SELECT (SELECT count(*) FROM korva_pec.pesagem_desossa p
          JOIN korva_pcp.lote_entrada l ON l.id_lote_entrada = p.id_lote_entrada
         WHERE p.nome_terminal = ANY (CAST(:nomes AS text[])) AND p.data_movimento >= :inicio
           AND coalesce(l.cancelado, 0) = 0)
     + (SELECT count(*) FROM korva_pcp.lote_entrada l
         WHERE l.id_lote_entrada >= :ini AND l.id_lote_entrada < :fim AND l.cancelado = 1
           AND NOT EXISTS (SELECT 1 FROM korva_pec.pesagem_desossa p
                            WHERE p.id_lote_entrada = l.id_lote_entrada))
     + (SELECT count(*) FROM korva_pcp.quarteio q
         WHERE q.nome_terminal = ANY (CAST(:nomes AS text[])) AND q.data_movimentacao >= :inicio
           AND NOT EXISTS (SELECT 1 FROM korva_pcp.lote_entrada l
                            WHERE l.id_lote_entrada = q.id_lote_entrada)))"_s;
    static inline const QString SqlGravadas =
        uR"(SELECT count(*) FROM korva_pec.pesagem_desossa p
 WHERE p.nome_terminal = ANY (CAST(:nomes AS text[])) AND p.data_movimento >= :inicio)"_s;

private:
    OpcoesSala m_o;
    QString m_programa;
    QSqlDatabase m_db;
    qint64 m_poolIni = 0, m_poolFim = 0, m_quentes = 0;
    QString m_nomes;
    std::vector<double> m_ordens;
    QVariant m_inicio;
    std::vector<Terminal> m_terminais;
    std::vector<double> m_ms;
    std::set<QString> m_matando;
    QEventLoop m_laco;
    QElapsedTimer m_relogio;
    bool m_comecou = false;
    bool m_encerrando = false;
    bool m_erro = false;
    int m_mortes = 0;
    double m_segundos = 0;
    double m_cpuCliente = 0, m_cpuServidor = 0, m_cpuSalaIni = 0;
    bool m_servidorRemoto = false;
    std::pair<double, double> m_maquinaIni{0, 0}, m_maquinaFim{0, 0};
    std::mt19937 m_sorte{20261215};
};

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser p;
    p.addOptions({
        {u"terminais"_s, u"terminals"_s, u"N"_s, u"20"_s},
        {u"segundos"_s, u"length of the run"_s, u"S"_s, u"20"_s},
        {u"forma"_s, u"entry form B, M or L"_s, u"F"_s, u"L"_s},
        {u"colisao"_s, u"share of contested boxes"_s, u"R"_s, u"0.3"_s},
        {u"ordens"_s, u"orders the terminals spread over (default: one per terminal)"_s, u"K"_s},
        {u"falhas"_s, u"hosts killed mid-confirmation (with --falhas=K, K)"_s},
        {u"perfil"_s, u"server time per statement (pg_stat_statements)"_s},
        {u"mortes"_s, u"number of kills of --falhas"_s, u"K"_s, u"200"_s},
        {u"terminal"_s, u"(internal) run one terminal"_s, u"NOME"_s},
        {u"indice"_s, u"(internal)"_s, u"I"_s, u"0"_s},
        {u"ordem"_s, u"(internal)"_s, u"ID"_s, u"2001"_s},
        {u"marcar-inicio"_s, u"(internal)"_s},
        {u"quentes"_s, u"(internal)"_s, u"INI:FIM"_s},
        {u"proprias"_s, u"(internal)"_s, u"INI:FIM"_s},
    });
    p.addHelpOption();
    p.process(app);
    try {
        if (p.isSet(u"terminal"_s)) {
            OpcoesTerminal o;
            o.nome = p.value(u"terminal"_s);
            o.indice = p.value(u"indice"_s).toInt();
            o.ordem = p.value(u"ordem"_s).toDouble();
            o.marcarInicio = p.isSet(u"marcar-inicio"_s);
            o.forma = formaEntrada(p.value(u"forma"_s));
            o.colisao = p.value(u"colisao"_s).toDouble();
            o.segundos = p.value(u"segundos"_s).toDouble();
            const QStringList q = p.value(u"quentes"_s).split(u':');
            const QStringList r = p.value(u"proprias"_s).split(u':');
            if (q.size() != 2 || r.size() != 2)
                throw Erro(u"--quentes INI:FIM --proprias INI:FIM"_s);
            o.quentesIni = q[0].toLongLong();
            o.quentesFim = q[1].toLongLong();
            o.propriasIni = r[0].toLongLong();
            o.propriasFim = r[1].toLongLong();
            return rodarTerminal(o);
        }
        OpcoesSala o;
        o.terminais = p.value(u"terminais"_s).toInt();
        o.segundos = p.value(u"segundos"_s).toDouble();
        o.forma = p.value(u"forma"_s).toUpper();
        formaEntrada(o.forma);
        o.colisao = p.value(u"colisao"_s).toDouble();
        if (p.isSet(u"ordens"_s))
            o.ordens = p.value(u"ordens"_s).toInt();
        o.perfil = p.isSet(u"perfil"_s);
        if (p.isSet(u"falhas"_s))
            o.falhas = p.value(u"mortes"_s).toInt();
        if (o.terminais < 1 || o.terminais > 99 || o.segundos <= 0 || o.colisao < 0 ||
            o.colisao > 1 || (p.isSet(u"ordens"_s) && (o.ordens < 1 || o.ordens > o.terminais)))
            throw Erro(u"--terminais 1..99, --segundos > 0, --colisao 0..1, --ordens 1..N"_s);
        Sala sala(o, QCoreApplication::applicationFilePath());
        return sala.rodar();
    } catch (const Erro& e) {
        std::fprintf(stderr, "bench_sala: %s\n", qPrintable(e.mensagem()));
        return 1;
    }
}
