// The room's page under a busy room (./desossa bench sala).
//
// desossa-sala runs as a process of its own on the benchmark's database
// (the demo's read-only login). N terminals (default 20) publish their
// heartbeat (PublicacaoTerminal, every 5 s and on each change) and confirm
// weighings at a total rate (default 10 per second, round robin): each
// confirmation is an INSERT of a weighing of the terminal's demo order, the
// row the station's confirmation writes, committed on the terminal's own
// session. 50 pages are open for the whole run: one in headless Chromium,
// whose listener of the page's "sala-pesagens" event stamps when each
// weighing is on the page, and 49 plain event streams read and discarded.
//
// Figures (last lines):
//   page update p99 ms            commit of a confirmation -> the page's
//                                 listener, p99 (the same machine's clock)
//   sala cpu per confirmation ms  the service process's CPU over the run,
//                                 per confirmation
//   open pages held               pages still receiving at the end
// Options: --terminais N, --taxa R (confirmations/s in all), --segundos S,
// --paginas P, --capturas PASTA (screenshots of the page in the three
// languages after the run, with a stop in progress and a silent terminal).

#include "ApoioBench.h"
#include "BaseDados.h"
#include "ConfiguracaoConexao.h"
#include "Erro.h"
#include "Navegador.h"
#include "PublicacaoTerminal.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpSocket>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;
using namespace desossa;

namespace {

double agoraMs()
{
    using namespace std::chrono;
    return double(duration_cast<microseconds>(system_clock::now().time_since_epoch()).count()) /
           1000.0;
}

double cpuMs(qint64 pid)
{
    QFile f(u"/proc/%1/stat"_s.arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray linha = f.readAll();
    const QList<QByteArray> c = linha.mid(linha.lastIndexOf(')') + 2).split(' ');
    if (c.size() < 13)
        return -1;
    return (c[11].toDouble() + c[12].toDouble()) * 1000.0 / double(::sysconf(_SC_CLK_TCK));
}

QSqlQuery executar(const QSqlDatabase& db, const QString& sql,
                   const QList<QPair<QString, QVariant>>& binds = {})
{
    QSqlQuery q(db);
    q.prepare(sql);
    for (const auto& [n, v] : binds)
        q.bindValue(u':' + n, v);
    if (!q.exec())
        throw Erro(q.lastError().text() + u"\n"_s + sql);
    return q;
}

void rodarLaco(int ms)
{
    teste::Navegador::esperar(ms);
}

struct Terminal
{
    QString nome;
    double ordem = 0;
    QSqlDatabase db;
    std::unique_ptr<PublicacaoTerminal> publicacao;
};

const QString SqlPesar = uR"(INSERT INTO korva_pec.pesagem_desossa
SELECT (jsonb_populate_record(p, jsonb_build_object(
        'id_pesagem_desossa', nextval('korva_pec.sq_pesagem_desossa'), 'nome_terminal', CAST(:t AS text),
        'peso', CAST(:peso AS numeric), 'data_movimento', localtimestamp(0),
        'id_lote_entrada', NULL, 'etiqueta_rastreabilidade', NULL))).*
  FROM korva_pec.pesagem_desossa p WHERE p.id_pesagem_desossa = :modelo
RETURNING id_pesagem_desossa)"_s;

// Screenshots for the documentation: the busy room with a stop in progress
// (with its reason), a refusal and a silent terminal, in the three languages.
void capturar(const QString& pasta, const QSqlDatabase& admin, const QString& url,
              std::vector<Terminal>& terminais)
{
    QDir().mkpath(pasta);
    executar(admin,
             u"INSERT INTO korva_pcp.controle_parada_producao (id_controle_parada_producao, "
             u"estacao_trabalho, "
             u"data_hora_inicio, operador, origem_parada, id_categoria_parada_motivo) VALUES "
             u"(nextval('korva_pcp.sq_controle_parada_producao'), :t, localtimestamp(0) - interval "
             u"'12 minutes', "
             u"'operador', 0, 12)"_s,
             {{u"t"_s, terminais[std::min<size_t>(2, terminais.size() - 1)].nome}});
    executar(admin,
             u"INSERT INTO korva_pcp.controle_parada_producao (id_controle_parada_producao, "
             u"estacao_trabalho, "
             u"data_hora_inicio, data_hora_final, operador, origem_parada, "
             u"id_categoria_parada_motivo) VALUES "
             u"(nextval('korva_pcp.sq_controle_parada_producao'), :t, localtimestamp(0) - interval "
             u"'40 minutes', "
             u"localtimestamp(0) - interval '15 minutes', 'operador', 0, 31)"_s,
             {{u"t"_s, terminais.front().nome}});
    executar(admin,
             u"INSERT INTO korva_pec.pesagem_desossa_log (id_pesagem_desossa_log, "
             u"id_pesagem_desossa, data, "
             u"username, descricao, liberacao, id_ordem_producao) VALUES "
             u"(nextval('korva_pec.sq_pesagem_desossa_log'), 0, localtimestamp(0), 'operador', "
             u"'PESO INVÁLIDO - ID_PESAGEM: 0 NÚMERO: 0 PESO: 1 ', 1, :o)"_s,
             {{u"o"_s, terminais.front().ordem}});
    terminais.back().publicacao->parar();
    rodarLaco(17000); // the silent terminal turns grey, the charts are read again
    teste::Navegador grande(QSize(1366, 1900));
    for (const QString& idioma : {u"pt"_s, u"es"_s, u"en"_s}) {
        grande.abrir(url + u"?idioma="_s + idioma);
        grande.esperarPor(u"return document.querySelectorAll('[data-terminal]').length > 0"_s,
                          20000);
        rodarLaco(1500);
        QFile f(QDir(pasta).filePath(u"sala-%1.png"_s.arg(idioma)));
        if (!f.open(QIODevice::WriteOnly) || f.write(grande.captura()) <= 0)
            throw Erro(u"could not write "_s + f.fileName());
        std::printf("screenshot: %s\n", qPrintable(f.fileName()));
    }
}

int rodar(const QCommandLineParser& p)
{
    const int nTerminais = p.value(u"terminais"_s).toInt();
    const double taxa = p.value(u"taxa"_s).toDouble();
    const double segundos = p.value(u"segundos"_s).toDouble();
    const int nPaginas = p.value(u"paginas"_s).toInt();
    if (nTerminais < 1 || taxa <= 0 || segundos <= 0 || nPaginas < 1)
        throw Erro(u"--terminais >= 1, --taxa > 0, --segundos > 0, --paginas >= 1"_s);
    const ConfiguracaoConexao c = bench::configuracao(u"desossa_sala"_s);
    QSqlDatabase admin = c.abrir(u"bench_admin"_s);

    // The demo orders of today that have weighings, and one of each to copy.
    std::vector<std::pair<double, double>> modelos;
    {
        QSqlQuery q = executar(
            admin, u"SELECT DISTINCT ON (id_ordem_producao) id_ordem_producao, id_pesagem_desossa, "
                   u"peso FROM korva_pec.pesagem_desossa WHERE data_movimento >= current_date "
                   u"AND peso > 0 ORDER BY id_ordem_producao, id_pesagem_desossa"_s);
        while (q.next())
            modelos.emplace_back(q.value(0).toDouble(), q.value(1).toDouble());
        if (modelos.empty())
            throw Erro(u"no weighing of today in the demo data"_s);
    }

    // The service.
    QProcess servico;
    servico.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    servico.start(
        qEnvironmentVariable("DESOSSA_SALA_PROGRAMA"),
        {u"--config"_s, qEnvironmentVariable("DESOSSA_SALA_CONFIG"), u"--porta"_s, u"0"_s});
    if (!servico.waitForStarted(10000))
        throw Erro(u"desossa-sala did not start"_s);
    QString url;
    for (int i = 0; i < 300 && url.isEmpty(); ++i) {
        servico.waitForReadyRead(100);
        const QByteArray linha = servico.readLine().trimmed();
        if (linha.startsWith("desossa-sala: "))
            url = QString::fromUtf8(linha.mid(14));
        if (servico.state() != QProcess::Running)
            throw Erro(u"desossa-sala stopped at start"_s);
    }
    if (url.isEmpty())
        throw Erro(u"desossa-sala printed no address"_s);
    std::printf("page: %s\n", qPrintable(url));
    const QUrl u(url);

    // The terminals, each with its session and heartbeat.
    std::vector<Terminal> terminais;
    terminais.resize(static_cast<size_t>(nTerminais));
    for (int i = 0; i < nTerminais; ++i) {
        Terminal& t = terminais[size_t(i)];
        t.nome = u"PAG%1"_s.arg(i + 1, 2, 10, QChar(u'0'));
        t.ordem = modelos[size_t(i) % modelos.size()].first;
        const QString conexao = u"terminal_"_s + t.nome;
        t.db = c.abrir(conexao);
        BaseDados::registrar(conexao, [conexao] { return QSqlDatabase::database(conexao, false); });
        t.publicacao = std::make_unique<PublicacaoTerminal>(conexao);
        t.publicacao->definir({t.nome, t.ordem, u"B"_s, true, {1, {}}, {1, {}}, {1, {}}, {}});
        t.publicacao->iniciar(5000);
    }

    // The pages: Chromium and plain event streams.
    teste::Navegador navegador;
    navegador.abrir(url);
    if (!navegador
             .esperarPor(u"return document.querySelectorAll('[data-terminal]').length >= %1"_s.arg(
                             nTerminais),
                         20000)
             .toBool())
        throw Erro(u"the page did not show the terminals"_s);
    navegador.executar(u"window.__vistas = {}; document.addEventListener('sala-pesagens', e => {"
                       u" const t = performance.timeOrigin + performance.now();"
                       u" for (const id of e.detail) window.__vistas[id] = t; });"_s);
    std::vector<std::unique_ptr<QTcpSocket>> fluxos;
    std::vector<qint64> recebidos(size_t(nPaginas - 1), 0);
    for (int i = 0; i < nPaginas - 1; ++i) {
        auto s = std::make_unique<QTcpSocket>();
        QTcpSocket* sp = s.get();
        QObject::connect(sp, &QTcpSocket::connected, sp, [sp] {
            sp->write("GET /eventos HTTP/1.1\r\nHost: x\r\nAccept: text/event-stream\r\n\r\n");
        });
        QObject::connect(sp, &QTcpSocket::readyRead, sp,
                         [sp, &recebidos, i] { recebidos[size_t(i)] += sp->readAll().size(); });
        s->connectToHost(QHostAddress(u.host()), quint16(u.port()));
        fluxos.push_back(std::move(s));
    }
    rodarLaco(1000);

    // The run.
    std::map<qint64, double> commits;
    const qint64 pid = servico.processId();
    const double cpuIni = cpuMs(pid);
    QTimer ritmo;
    ritmo.setTimerType(Qt::PreciseTimer);
    int k = 0;
    const int total = int(segundos * taxa);
    QObject::connect(&ritmo, &QTimer::timeout, &ritmo, [&] {
        if (k >= total)
            return;
        Terminal& t = terminais[size_t(k) % terminais.size()];
        const double modelo = std::find_if(modelos.begin(), modelos.end(), [&](auto& m) {
                                  return m.first == t.ordem;
                              })->second;
        const double peso = 55.0 + (k % 97) * 0.125;
        QSqlQuery q =
            executar(t.db, SqlPesar, {{u"t"_s, t.nome}, {u"peso"_s, peso}, {u"modelo"_s, modelo}});
        const double commit = agoraMs(); // autocommit: the statement returned after its commit
        q.next();
        commits[q.value(0).toLongLong()] = commit;
        PublicacaoTerminal::Estado e = t.publicacao->estado();
        e.ultimaPesagem = QDateTime::currentDateTime();
        t.publicacao->definir(e);
        ++k;
    });
    ritmo.start(int(1000.0 / taxa));
    QElapsedTimer relogio;
    relogio.start();
    while (k < total)
        rodarLaco(50);
    ritmo.stop();
    const double segundosReais = double(relogio.elapsed()) / 1000.0;
    rodarLaco(2000); // the last ones reach the page
    const double cpuServico = cpuMs(pid) - cpuIni;

    const QJsonObject vistas = navegador.executar(u"return window.__vistas"_s).toObject();
    std::vector<double> atrasos;
    int perdidas = 0;
    for (const auto& [id, commit] : commits) {
        const QJsonValue v = vistas.value(QString::number(id));
        if (v.isUndefined())
            ++perdidas;
        else
            atrasos.push_back(v.toDouble() - commit);
    }
    int abertas =
        navegador.executar(u"return document.querySelectorAll('[data-terminal]').length > 0"_s)
                .toBool()
            ? 1
            : 0;
    for (size_t i = 0; i < fluxos.size(); ++i)
        abertas += fluxos[i]->state() == QAbstractSocket::ConnectedState && recebidos[i] > 0;

    if (p.isSet(u"capturas"_s))
        capturar(p.value(u"capturas"_s), admin, url, terminais);

    for (auto& f : fluxos)
        f->abort();
    servico.terminate();
    servico.waitForFinished(5000);

    std::printf("terminals: %d, confirmations: %d in %.1f s (%.1f/s), pages: %d\n", nTerminais, k,
                segundosReais, k / segundosReais, nPaginas);
    std::printf("page update p50 ms: %.1f\n", bench::percentil(atrasos, 0.5));
    std::printf("confirmations not seen on the page: %d\n", perdidas);
    std::printf("page update p99 ms: %.1f\n", bench::percentil(atrasos, 0.99));
    std::printf("sala cpu per confirmation ms: %.3f\n", k > 0 ? cpuServico / k : 0.0);
    std::printf("open pages held: %d\n", abertas);
    return perdidas == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.addOptions({
        {u"terminais"_s, u"terminals"_s, u"N"_s, u"20"_s},
        {u"taxa"_s, u"confirmations per second, all terminals"_s, u"R"_s, u"10"_s},
        {u"segundos"_s, u"length of the run"_s, u"S"_s, u"30"_s},
        {u"paginas"_s, u"pages open (one in Chromium)"_s, u"P"_s, u"50"_s},
        {u"capturas"_s, u"write screenshots of the page into this folder"_s, u"PASTA"_s},
    });
    p.addHelpOption();
    p.process(app);
    try {
        return rodar(p);
    } catch (const Erro& e) {
        std::fprintf(stderr, "bench_pagina_sala: %s\n", qPrintable(e.mensagem()));
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_pagina_sala: %s\n", e.what());
        return 1;
    }
}
