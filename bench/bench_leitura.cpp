// Reading raw-material labels on the demo data (./desossa bench reading):
// - "read-to-ready": a box label written to the serial reader's
//   pseudo-terminal → the station ready for the next code, on order 2001 in
//   entry form "Leitor": the reader handler, the pre-checks, the dispatcher,
//   the box read, the reservation of the box and the confirmation of its
//   weight (entry label rendered and sent to /dev/null), the reset; 300
//   boxes;
// - "pallet-100": a pallet of 100 boxes read whole (every box confirmed and
//   consumed, the pallet dismantled, one transaction); 3 pallets.
// The boxes are copies of the demo box 00010002 made for the run (the
// database is a throwaway copy). The last lines are "read-to-ready p99 ms"
// and "pallet-100 ms" (median of the pallets).

#include "../tests/support/PseudoTerminal.h"
#include "ApoioBench.h"
#include "BaseDados.h"
#include "ConfiguracaoConexao.h"
#include "ConfirmacaoPesagem.h"
#include "ConsultasEstacao.h"
#include "DialogosEstacao.h"
#include "Erro.h"
#include "EstacaoPesagem.h"
#include "EstadoPesagem.h"
#include "LeitorCodigoBarras.h"
#include "LeituraEtiqueta.h"
#include "RotinasSessao.h"
#include "TerminalSemTela.h"

#include <cstdio>
#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <vector>

using namespace Qt::StringLiterals;
using namespace desossa;

using bench::percentil;

namespace {

QSqlDatabase& conexao()
{
    static QSqlDatabase db;
    return db;
}

void sql(const QString& texto)
{
    QSqlQuery q(conexao());
    if (!q.exec(texto))
        throw Erro(q.lastError().text());
}

int pesagens()
{
    QSqlQuery q(conexao());
    q.exec(u"SELECT count(*) FROM korva_pec.pesagem_desossa WHERE id_ordem_producao = 2001"_s);
    q.next();
    return q.value(0).toInt();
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
    const int leituras = 300, pallets = 3, caixasPallet = 100;
    try {
        bench::mapearPortaDescarte(pasta.path());

        const ConfiguracaoConexao c = bench::configuracao(u"desossa_estacao"_s);
        conexao() = c.abrir(u"bench_leitura"_s);
        BaseDados::registrar(BaseDados::Principal, [] { return conexao(); });
        SetEmpresa(1);
        std::printf("banco: %s\n", qPrintable(c.descricao()));

        // Room for every weighing; the boxes of the run, copies of 00010002:
        // 30000001… read one by one, then pallets 600… of 100 boxes.
        sql(u"UPDATE korva_pcp.ordem_producao SET quantidade = 1000000 WHERE id_ordem_producao = 2001"_s);
        sql(u"INSERT INTO korva_pcp.pallet (id_pallet, desmontar_automatico) "
            u"SELECT 600 + p, 0 FROM generate_series(0, %1) p"_s.arg(pallets - 1));
        sql(u"INSERT INTO korva_pcp.lote_entrada SELECT (jsonb_populate_record(l, "
            u"jsonb_build_object("
            u"'id_lote_entrada', 300000 + g, 'numero_caixa', lpad((30000000 + g)::text, 8, '0'), "
            u"'id_pallet', CASE WHEN g > %1 THEN 600 + (g - %1 - 1) / %2 END))).* "
            u"FROM korva_pcp.lote_entrada l, generate_series(1, %3) g WHERE l.id_lote_entrada = 502"_s
                .arg(leituras + 10)
                .arg(caixasPallet)
                .arg(leituras + 10 + pallets * caixasPallet));
        sql(u"ANALYZE korva_pcp.lote_entrada"_s);

        bench::DialogosBench dialogos; // anything said stops the run
        const ContextoPainel ctx =
            ConsultasEstacao::contextoDaOrdem(2, 2001, u"DESOSSA01"_s, QDate::currentDate());
        MontagemEstacao montagem(ctx, dialogos);
        montagem.abrir();
        EstacaoPesagem& s = montagem.estacao();
        s.estado().portaImpressora = u"DESCARTE"_s;
        s.escolherFormaEntrada(2);

        // The serial reader on a pseudo-terminal, packets ended by CR.
        teste::PseudoTerminal pty;
        if (!pty.ok())
            throw Erro(u"pseudo-terminal"_s);
        pty.manterEscravoAberto();
        TParametrizacaoPeriferico p = s.leitor().parametros();
        p.TipoLeitor = u"S"_s;
        p.PortaComunicacaoLeitor = pty.escravo();
        p.StringInicioLeitor.clear();
        p.StringFimLeitor = u"\r"_s;
        s.leitor().setParametros(p);
        if (!s.leitor().abrirPorta())
            throw Erro(u"porta do leitor"_s);
        int lidas = 0;
        QObject::connect(&s.leitor(), &LeitorCodigoBarras::codigoTratado, [&] { ++lidas; });

        auto lerCaixa = [&](int i) {
            const int antes = pesagens();
            const QByteArray codigo = QByteArray::number(30000000 + i) + "\r";
            const int ja = lidas;
            QElapsedTimer t;
            t.start();
            pty.escrever(codigo);
            QDeadlineTimer prazo(10000);
            while (lidas == ja) {
                if (prazo.hasExpired())
                    throw Erro(u"a caixa %1 não chegou"_s.arg(i));
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            }
            const double ms = double(t.nsecsElapsed()) / 1e6;
            if (pesagens() != antes + 1)
                throw Erro(u"a caixa %1 não foi confirmada"_s.arg(i));
            return ms;
        };
        for (int i = 1; i <= 9; ++i) // warm-up
            lerCaixa(i);
        // Statements of one read, counted in the server's statement log.
        const QString log = c.servidor + u"/server.log"_s;
        sql(u"SET log_statement = 'all'"_s);
        const qint64 inicioLog = QFile(log).size();
        lerCaixa(10);
        sql(u"SET log_statement = 'none'"_s);
        int idas = -1; // less the SET that ends counting
        {
            QFile f(log);
            if (f.open(QIODevice::ReadOnly)) {
                f.seek(inicioLog);
                while (!f.atEnd()) {
                    const QByteArray linha = f.readLine();
                    if (linha.contains("LOG:  statement: "))
                        ++idas;
                    if (qEnvironmentVariableIsSet("DESOSSA_BENCH_SQL") &&
                        linha.contains("statement: "))
                        std::fprintf(stderr, "%s", linha.left(160).constData());
                }
            }
        }
        std::vector<double> tempos;
        for (int i = 11; i <= 10 + leituras; ++i)
            tempos.push_back(lerCaixa(i));
        s.leitor().fecharPorta();

        std::vector<double> tempoPallets;
        for (int k = 0; k < pallets; ++k) {
            const int antes = pesagens();
            QElapsedTimer t;
            t.start();
            s.Edit6Enter(u"P%1"_s.arg(600 + k));
            tempoPallets.push_back(double(t.nsecsElapsed()) / 1e6);
            if (pesagens() != antes + caixasPallet)
                throw Erro(u"o pallet %1 não foi confirmado inteiro"_s.arg(600 + k));
        }

        std::printf("read-to-ready: %zu caixas, mediana %.2f ms, max %.2f ms\n", tempos.size(),
                    percentil(tempos, 0.5), percentil(tempos, 1.0));
        std::printf("pallet-100: %zu pallets, %.0f / %.0f / %.0f ms\n", tempoPallets.size(),
                    tempoPallets[0], tempoPallets[1], tempoPallets[2]);
        std::printf("round trips per read: %d\n", idas);
        std::printf("read-to-ready p99 ms: %.1f\n", percentil(tempos, 0.99));
        std::printf("pallet-100 ms: %.0f\n", percentil(tempoPallets, 0.5));
    } catch (const Erro& e) {
        std::fprintf(stderr, "bench_leitura: %s\n", qPrintable(e.mensagem()));
        return 1;
    }
    return 0;
}
