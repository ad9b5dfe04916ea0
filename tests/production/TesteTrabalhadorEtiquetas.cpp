// The label worker against the demo database: boxes created and printed on
// its own thread and connection, a CUPS queue and a network printer that
// fail in the middle of a request (the boxes of the unprinted labels undone,
// the rest untouched), the port lock, second copies (reason and user kept,
// no second box); the request checklist as a table.
#include "BancoTeste.h"
#include "BaseDados.h"
#include "FilaCupsTeste.h"
#include "RotinasSessao.h"
#include "TFixCriticalSection.h"
#include "TGeraEtiquetaTesteira.h"
#include "ValidacaoEtiquetaTesteira.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QPointer>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace desossa;
using desossa::teste::CapturaFila;
using desossa::teste::comandoCups;
using desossa::teste::TesteComBanco;

namespace {

// A template layout of the boxes the worker creates.
const char* const layoutTeste = R"(
INSERT INTO korva_ven.layout_exp (id_layout_exp, descricao, tipo, id_idioma, sql, ativo, novo_layout, layout_etiqueta)
VALUES (90, 'CAIXA TESTE', 'Z', 1,
'SELECT l.numero_caixa AS "NUMERO_CAIXA", to_char(l.peso, ''FM990.000'') AS "PESO"
  FROM korva_pcp.lote_entrada l WHERE l.id_lote_entrada = CAST(:ID_LOTE_ENTRADA AS numeric)',
 1, 1, '^XA^FO20,20^A0N,30,30^FDCAIXA <<NUMERO_CAIXA>> <<PESO>>^FS^XZ'))";

} // namespace

class TrabalhadorEtiquetas : public TesteComBanco
{
protected:
    static void SetUpTestSuite()
    {
        TesteComBanco::SetUpTestSuite();
        executar(QString::fromUtf8(layoutTeste));
        qputenv("ClientName", "DESOSSA01");
    }
    void SetUp() override
    {
        TesteComBanco::SetUp();
        ASSERT_TRUE(m_pasta.isValid());
        qputenv("DESOSSA_PASTA_ESTACAO", m_pasta.path().toUtf8());
        QFile mapa(m_pasta.filePath(u"portas.ini"_s));
        ASSERT_TRUE(mapa.open(QIODevice::WriteOnly));
        mapa.write("ETIQUETAS=" + m_pasta.filePath(u"etiquetas.prn"_s).toUtf8() + "\n");
        mapa.close();
        mensagens.clear();
        status.clear();
        m_terminal = u"TRAB%1"_s.arg(++m_n);
    }
    void TearDown() override { qunsetenv("DESOSSA_PASTA_ESTACAO"); }

    // A request of `n` production labels of product 1005 on line 2.
    TEtiqueta pedido(int n, const QString& porta)
    {
        TEtiqueta e;
        e.tela = &m_tela;
        e.mostrarMensagem = [this](const QString& t, int, bool) {
            mensagens << t;
        };
        e.textoStatus = [this](const QString& t) {
            status << t;
        };
        e.qtdEtiquetas = n;
        e.geraLoteEntrada = true;
        e.imprimeTesteira = true;
        e.portaImpressora = porta;
        e.idLayoutImpressao = 90;
        e.idLinhaProducao = 2;
        e.codigoEmpresa = 1;
        e.sequencialProduto = 5;
        e.codigoProduto = u"1005"_s;
        e.pesoLiquido = 20.5;
        e.qtdPC = 1;
        e.tipoMovimento = 1;
        e.especieMovimento = u"PRO"_s;
        e.dataProducao = QDateTime::currentDateTime();
        e.dataImpressa = e.dataProducao;
        e.dataValidade = e.dataProducao.addDays(5);
        e.idTabelaPcp = 201;
        e.nomeTerminal = m_terminal;
        return e;
    }
    // Runs the worker to its end (the screen's event loop keeps turning).
    TEtiqueta emitir(TEtiqueta e)
    {
        bool acabou = false;
        TEtiqueta fim;
        e.aoTerminar = [&](const TEtiqueta& t) {
            fim = t;
            acabou = true;
        };
        TGeraEtiquetaTesteira::CriarEtq(e);
        EXPECT_TRUE(QTest::qWaitFor([&] { return acabou; }, 60000));
        return fim;
    }
    QStringList caixas()
    {
        QStringList r;
        QSqlQuery q(db());
        q.exec(u"SELECT numero_caixa FROM korva_pcp.lote_entrada WHERE nome_terminal = '%1' "
               u"ORDER BY id_lote_entrada"_s.arg(m_terminal));
        while (q.next())
            r << q.value(0).toString();
        return r;
    }

    QObject m_tela;
    QTemporaryDir m_pasta;
    QStringList mensagens, status;
    QString m_terminal;
    static inline int m_n = 0;
};

TEST_F(TrabalhadorEtiquetas, CriaCaixasENumeraCadaEtiqueta)
{
    TEtiqueta e = pedido(3, u"ETIQUETAS"_s);
    const TEtiqueta fim = emitir(e);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(u" | "_s).toStdString();
    const QStringList numeros = caixas();
    ASSERT_EQ(numeros.size(), 3);
    EXPECT_EQ(QSet<QString>(numeros.begin(), numeros.end()).size(), 3);
    EXPECT_EQ(fim.iteracaoEtiquetas, 3);
    EXPECT_TRUE(fim.retornoValidacaoTesteira);
    EXPECT_EQ(status.first(), u"Etiquetas : 1 de 3"_s);
    EXPECT_EQ(status.last(), u"Etiquetas Impressas: 3 de 3"_s);
    // The file port holds the last label.
    QFile f(m_pasta.filePath(u"etiquetas.prn"_s));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("CAIXA " + numeros.last().toUtf8() + " 20.500"));

    // "ISENTO" in any case keeps its text for every label; zero labels is one.
    e = pedido(0, u"ETIQUETAS"_s);
    e.numeroCaixa = u"isento"_s;
    emitir(e);
    EXPECT_EQ(caixas().mid(3), QStringList{u"isento"_s});
    EXPECT_EQ(status.mid(status.size() - 2),
              (QStringList{u"Etiquetas : 1 de 0"_s, u"Etiquetas Impressas: 1 de 1"_s}));
}

// A network printer that goes away after two labels: the boxes of the two
// unprinted labels are undone, the first two stay.
TEST_F(TrabalhadorEtiquetas, ImpressoraDeRedeCaiNoMeioDoPedido)
{
    QTcpServer servidor;
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost));
    QByteArray recebido;
    QObject::connect(&servidor, &QTcpServer::newConnection, &servidor, [&] {
        while (QTcpSocket* s = servidor.nextPendingConnection())
            QObject::connect(s, &QTcpSocket::readyRead, s,
                             [&recebido, s] { recebido += s->readAll(); });
    });
    const QString porta = u"tcp:127.0.0.1:%1"_s.arg(servidor.serverPort());
    TEtiqueta e = pedido(4, porta);
    int feitas = 0;
    e.reabrirConsultas = [&] {
        if (++feitas == 2) {
            QTest::qWait(200); // the second label's bytes arrive
            servidor.close();
        }
    };
    emitir(e);
    const QStringList numeros = caixas();
    ASSERT_EQ(numeros.size(), 2);
    for (const QString& n : numeros)
        EXPECT_TRUE(recebido.contains(n.toUtf8())) << n.toStdString();
    EXPECT_EQ(mensagens, QStringList(2, u"Problemas ao abrir conexão com a porta "_s + porta +
                                            u" da impressora !"_s));
}

// The CUPS queue: every label a job; a queue that starts refusing jobs
// after the first label undoes the boxes of the others.
TEST_F(TrabalhadorEtiquetas, FilaCupsRecusaNoMeioDoPedido)
{
    const QString captura = qEnvironmentVariable("DESOSSA_CUPS_CAPTURA");
    ASSERT_FALSE(captura.isEmpty()) << "no test print queues: run through './desossa test'";
    CapturaFila generic(captura + u"/generic"_s);
    const QString fila = qEnvironmentVariable("DESOSSA_CUPS_FILA_GENERIC");
    TEtiqueta e = pedido(3, u"GENERIC"_s);
    int feitas = 0;
    e.reabrirConsultas = [&] {
        if (++feitas == 1)
            comandoCups(u"cupsreject"_s, {fila});
    };
    emitir(e);
    comandoCups(u"cupsaccept"_s, {fila});
    const QStringList numeros = caixas();
    ASSERT_EQ(numeros.size(), 1);
    const QList<QByteArray> jobs = generic.novos(1);
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_TRUE(jobs.first().contains(numeros.first().toUtf8()));
    EXPECT_EQ(mensagens.size(), 2);
}

// Port requests wait for the one holding the lock; spool requests do not.
TEST_F(TrabalhadorEtiquetas, PedidosDePortaEsperamATrava)
{
    TFixCriticalSection* trava = TFixCriticalSection::travaEtiquetas();
    std::atomic<bool> segurando{true};
    std::thread outro([&] {
        trava->Enter();
        while (segurando)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        trava->Leave();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    bool acabou = false;
    TEtiqueta e = pedido(1, u"ETIQUETAS"_s);
    e.aoTerminar = [&](const TEtiqueta&) {
        acabou = true;
    };
    TGeraEtiquetaTesteira::CriarEtq(e);
    QTest::qWait(400);
    EXPECT_FALSE(acabou);
    EXPECT_TRUE(caixas().isEmpty());
    segurando = false;
    EXPECT_TRUE(QTest::qWaitFor([&] { return acabou; }, 30000));
    outro.join();
    EXPECT_EQ(caixas().size(), 1);
}

// A termination request between labels ends the request after the current
// label; unloading the module asks every worker for it and waits for them
// (their screen calls still answered). The lock is free afterwards.
TEST_F(TrabalhadorEtiquetas, EncerramentoParaDepoisDaEtiquetaAtual)
{
    TEtiqueta e = pedido(50, u"ETIQUETAS"_s);
    bool acabou = false;
    int feitas = 0;
    QPointer<TGeraEtiquetaTesteira> trabalhador;
    e.reabrirConsultas = [&] {
        if (++feitas == 2)
            trabalhador->requestInterruption();
    };
    e.aoTerminar = [&](const TEtiqueta&) {
        acabou = true;
    };
    trabalhador = TGeraEtiquetaTesteira::CriarEtq(e);
    ASSERT_TRUE(QTest::qWaitFor([&] { return acabou; }, 30000));
    EXPECT_EQ(caixas().size(), 2);

    acabou = false;
    e.reabrirConsultas = nullptr;
    TGeraEtiquetaTesteira::CriarEtq(e);
    EXPECT_TRUE(TGeraEtiquetaTesteira::encerrarTodos());
    EXPECT_TRUE(acabou);
    EXPECT_LT(caixas().size(), 52);
    EXPECT_TRUE(TFixCriticalSection::travaEtiquetas()->TryEnter());
    TFixCriticalSection::travaEtiquetas()->Leave();
}

// A second copy marks the box and records the reason, the station and the
// user who asked; it never creates a box. A copy that fails to print keeps
// its record; one without a reason is neither printed nor recorded.
TEST_F(TrabalhadorEtiquetas, SegundaViaGuardaMotivoEUsuario)
{
    const auto copia = [&](const QString& porta, const QVariant& motivo) {
        TEtiqueta e = pedido(1, porta);
        e.geraLoteEntrada = false;
        e.seta2ViaImpressa = true;
        e.idLoteEntrada = 506;
        e.numeroCaixa = u"00010006"_s;
        e.idMotivoSegundaVia = motivo;
        e.usuarioSegundaVia = u"supervisor"_s;
        e.idLayoutImpressao = 3;
        emitir(e);
    };
    const auto registros = [&] {
        return valor(u"SELECT count(*) FROM korva_pcp.segunda_via WHERE id_lote_entrada = 506"_s)
            .toInt();
    };
    const int caixasAntes = valor(u"SELECT count(*) FROM korva_pcp.lote_entrada"_s).toInt();
    copia(u"ETIQUETAS"_s, 2);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(u" | "_s).toStdString();
    EXPECT_EQ(valor(u"SELECT segunda_via FROM korva_pcp.lote_entrada WHERE id_lote_entrada = 506"_s)
                  .toInt(),
              1);
    QSqlQuery q(db());
    ASSERT_TRUE(
        q.exec(u"SELECT id_motivo_segunda_via, usuario_criacao, estacao FROM korva_pcp.segunda_via "
               u"WHERE id_lote_entrada = 506"_s) &&
        q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);
    EXPECT_EQ(q.value(1).toString(), u"supervisor"_s);
    EXPECT_EQ(q.value(2).toString(), m_terminal);

    copia(u"tcp:127.0.0.1:1"_s, 3);
    EXPECT_EQ(registros(), 2);
    EXPECT_EQ(valor(u"SELECT segunda_via FROM korva_pcp.lote_entrada WHERE id_lote_entrada = 506"_s)
                  .toInt(),
              0);

    mensagens.clear();
    copia(u"ETIQUETAS"_s, QVariant());
    EXPECT_EQ(registros(), 2);
    EXPECT_EQ(mensagens, QStringList{u"É obrigatório informar o motivo da 2ª Via da Etiqueta!"_s});
    EXPECT_EQ(valor(u"SELECT count(*) FROM korva_pcp.lote_entrada"_s).toInt(), caixasAntes);
    // Nor can any other program record one without it.
    QSqlQuery semMotivo(db());
    EXPECT_FALSE(semMotivo.exec(
        u"INSERT INTO korva_pcp.segunda_via (id_lote_entrada, estacao) VALUES (506, 'X')"_s));
}

TEST_F(TrabalhadorEtiquetas, ValidacaoDoPedido)
{
    const QDateTime agora = QDateTime::currentDateTime();
    const auto base = [&] {
        TEtiqueta e = pedido(1, u"ETIQUETAS"_s);
        e.numeroLote = 1;
        e.idItemTabelaPcp = QVariant();
        return e;
    };
    struct Caso
    {
        const char* nome;
        std::function<void(TEtiqueta&)> ajuste;
        QString mensagem; // empty: valid
    } casos[] = {
        {"valida", [](TEtiqueta&) {}, QString()},
        {"quarteio sem fabrica",
         [](TEtiqueta& e) {
             e.origemProcessoLinha = u"T"_s;
             e.codigoProduto.clear(); // the other checks do not apply
         },
         u"É necessário parametrizar o Código de Fábrica no Cadastro de Linhas de Produção! Linha código => 2"_s},
        {"sem ordem", [](TEtiqueta& e) { e.idTabelaPcp = 99999; },
         u"Ordem de Produção não informada!\rÉ necessário Informar!"_s},
        {"sem lote", [](TEtiqueta& e) { e.numeroLote = 777; }, u"Informe o Lote!"_s},
        {"sem produto", [](TEtiqueta& e) { e.codigoProduto = u" "_s; }, u"Informe o Produto!"_s},
        {"sem pecas", [](TEtiqueta& e) { e.qtdPC = 0; }, u"Informe a Quantidade de Peças!"_s},
        {"RE pula as verificacoes da ordem",
         [](TEtiqueta& e) {
             e.operacaoProcessoTela = u"RE"_s;
             e.qtdPC = 0;
             e.idTabelaPcp = 99999;
         },
         QString()},
        {"tara negativa",
         [](TEtiqueta& e) {
             e.validaTara = true;
             e.tara = -0.001;
         },
         u"Tara inválida, não pode ser negativa!"_s},
        {"peso zero",
         [](TEtiqueta& e) {
             e.validaPeso = true;
             e.pesoLiquido = 0;
         },
         u"Peso inválido!\rPeso 0(zerado)!"_s},
        {"minimo",
         [](TEtiqueta& e) {
             e.validaQtdMinima = true;
             e.qtdPcMinima = 2;
         },
         u"Quantidade inferior à quantidade mínima exigida para cada caixa!\r( Mínimo: 2 )"_s},
        {"maximo",
         [](TEtiqueta& e) {
             e.validaQtdMaxima = true;
             e.qtdPC = 5;
             e.qtdPcMaxima = 4;
         },
         u"Quantidade superior à quantidade máxima permitida para cada caixa! ( Máximo: 4 )"_s},
        {"peso igual aos limites",
         [](TEtiqueta& e) {
             e.validaPesoMinimoMaximo = true;
             e.pesoMinimo = 20.5;
             e.pesoMaximo = 20.5;
         },
         QString()},
        {"peso acima",
         [](TEtiqueta& e) {
             e.validaPesoMinimoMaximo = true;
             e.pesoMinimo = 10;
             e.pesoMaximo = 20.499;
         },
         u"Peso inválido!\rDeve estar entre 10.000 Kg e 20.499 Kg"_s},
        {"validade vencida", [&](TEtiqueta& e) { e.dataValidade = agora.addSecs(-60); },
         u"Data de Validade("_s + agora.addSecs(-60).date().toString(u"dd/MM/yyyy"_s) +
             u") inválida!!"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TEtiqueta e = base();
        c.ajuste(e);
        const auto r = ValidacaoEtiquetaTesteira::validar(e, db(), agora);
        EXPECT_EQ(r.valido, c.mensagem.isEmpty());
        EXPECT_EQ(r.mensagem, c.mensagem);
    }

    // A label that fails the checklist is skipped: no box, nothing printed.
    TEtiqueta e = base();
    e.validaTesteira = true;
    e.qtdPC = 0;
    const TEtiqueta fim = emitir(e);
    EXPECT_TRUE(caixas().isEmpty());
    EXPECT_FALSE(fim.retornoValidacaoTesteira);
    EXPECT_EQ(mensagens, QStringList{u"Informe a Quantidade de Peças!"_s});
}
