// The label worker against the demo database: boxes created and printed on
// its own thread and connection, a CUPS queue and a network printer that
// fail in the middle of a request (the boxes of the unprinted labels undone,
// the rest untouched), the port lock, second copies (reason and user kept,
// no second box); the request checklist as a table.
#include "ArquivosTeste.h"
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
        teste::mapearPortas(m_pasta.path(), {{"ETIQUETAS", "etiquetas.prn"}});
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

// The checks of the plan and the origins: a generic order's item closed by
// the label that completes it (a return that would pass it is refused and
// leaves the item open), the order started in production control and the
// yield parameter on yield lines, the traced origin's balance, and the
// balance a raw-material return needs.
TEST_F(TrabalhadorEtiquetas, ValidacaoDoPlanoEDasOrigens)
{
    const QDateTime agora = QDateTime::currentDateTime();
    // A generic item of plan 201 (30 kg + 10 %) with 20 kg already produced;
    // a plan not started in production control; a traced reception item of
    // 50 kg with 30 kg produced from it; a return piece type of product 5.
    for (const char* sql : {
             "INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, "
             "sequencial_produto, situacao, quantidade_produzir, tolerancia, quantidade_produzida) "
             "VALUES (9901, 201, 5, 'A', 30, 10, 0)",
             "INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, "
             "peso, id_tabela_pcp, id_item_tabela_pcp) VALUES (99901, 'T99901', 5, 20, 201, 9901)",
             "INSERT INTO korva_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, codigo_empresa, "
             "descricao) VALUES (9902, 2, 1, 'NAO INICIADA')",
             "UPDATE korva_ven.produto SET codigo_unidade_medida = 'KG' WHERE sequencial_produto = 4",
             "INSERT INTO korva_pcp.recepcao_item_rastreado (id_recepcao_item_rastreado, "
             "id_recepcao_produto, sequencial_produto) VALUES (9906, 801, 4)",
             "INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, "
             "peso, id_item_recepcao_produto, id_rastreio_origem) "
             "VALUES (99907, 'T99907', 4, 50, 8101, 9906)",
             "INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, "
             "peso, id_tabela_pcp, id_rastreio_origem) VALUES (99908, 'T99908', 5, 30, 201, 9906)",
             "INSERT INTO korva_pcp.parametros_produto_retorno (id_parametros_produto_retorno, "
             "id_parametros, sequencial_produto, tipo_peca) SELECT 9909, id_parametros, 5, 1 "
             "FROM korva_pcp.parametros WHERE codigo_empresa = 1",
         })
        executar(QString::fromLatin1(sql));
    const QString dataRecepcao =
        valor(u"SELECT to_char(data_recepcao, 'DD/MM/YYYY') FROM korva_ven.recepcao_produto "
              u"WHERE id_recepcao_produto = 801"_s)
            .toString();
    const auto situacaoItem = [&] {
        return valor(u"SELECT situacao FROM korva_pcp.item_tabela_pcp WHERE id_item_tabela_pcp = 9901"_s)
            .toString();
    };
    const auto base = [&] {
        TEtiqueta e = pedido(1, u"ETIQUETAS"_s);
        e.numeroLote = 1;
        e.idItemTabelaPcp = QVariant();
        return e;
    };
    const auto generico = [](TEtiqueta& e) {
        e.OrdemProducaoGenerica = true;
        e.idItemTabelaPcp = 9901;
        e.unidadeMedidaProduto = u"KG"_s;
    };
    const auto retorno = [](TEtiqueta& e, double kg) {
        e.etiquetaRetornoMateriaPrima = true;
        e.pesoRetornoMateriaPrima = kg;
        e.pesoLiquido = kg;
    };
    struct Caso
    {
        const char* nome;
        std::function<void(TEtiqueta&)> ajuste;
        QString mensagem;     // empty: valid
        QString itemDepois;   // situation of item 9901 afterwards
    } casos[] = {
        {"generico abaixo da quantidade",
         [&](TEtiqueta& e) {
             generico(e);
             e.pesoLiquido = 12; // 32 kg <= 33 kg
         },
         QString(), u"A"_s},
        {"retorno que ultrapassa o item",
         [&](TEtiqueta& e) {
             generico(e);
             retorno(e, 14);
         },
         u"Peso do retorno Matéria-Prima, ultrapassou o item programado na OP!"_s, u"A"_s},
        {"etiqueta que completa o item o fecha",
         [&](TEtiqueta& e) {
             generico(e);
             e.pesoLiquido = 13.5;
         },
         QString(), u"C"_s},
        {"ordem nao iniciada",
         [](TEtiqueta& e) {
             e.utilizaRendimento = true;
             e.origemProcessoLinha = u"D"_s;
             e.idTabelaPcp = 9902;
         },
         u"Ordem de Produção não Iniciada pelo Controle de Produção!"_s, u"C"_s},
        {"ordem nao iniciada sem rendimento passa",
         [](TEtiqueta& e) { e.idTabelaPcp = 9902; }, QString(), u"C"_s},
        {"produto sem parametro de rendimento",
         [](TEtiqueta& e) {
             e.utilizaRendimento = true;
             e.origemProcessoLinha = u"D"_s;
             e.producao = 1;
             e.sequencialProduto = 99999;
             e.codigoProduto = u"1005"_s;
         },
         u"Rendimento ativado!!!\rProduto 1005 não possui \"parâmetro de rendimento\" "
         u"cadastrado.\rProcesso abortado!"_s,
         u"C"_s},
        {"origem rastreada com saldo", [](TEtiqueta& e) {
             e.idRastreioOrigem = 9906;
             e.pesoLiquido = 20;
         },
         QString(), u"C"_s},
        {"origem rastreada sem saldo",
         [](TEtiqueta& e) {
             e.idRastreioOrigem = 9906;
             e.pesoLiquido = 20.01;
         },
         u"Atenção! Saldo a produzir insuficiente! Quantidade recepcionada: 50.00 Kg, Quantidade "
         u"Produzida 30.00 Kg. Ordem de Recebimento 7001 de "_s +
             dataRecepcao + u" ID. Rastreio: 9906"_s,
         u"C"_s},
        {"retorno sem saldo de entrada",
         [&](TEtiqueta& e) { retorno(e, 2); },
         u"Atenção! Não há saldo para realizar o Retorno de Estoque. Para esta operação é "
         u"necessário que exista ao menos 2.000Kg lançados na Entrada da Produção !"_s,
         u"C"_s},
        {"retorno de ordem nao iniciada",
         [&](TEtiqueta& e) {
             retorno(e, 2);
             e.idTabelaPcp = 9902;
         },
         u"Ordem de Produção não Iniciada pelo Controle de Produção!"_s, u"C"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TEtiqueta e = base();
        c.ajuste(e);
        const auto r = ValidacaoEtiquetaTesteira::validar(e, db(), agora);
        EXPECT_EQ(r.valido, c.mensagem.isEmpty());
        EXPECT_EQ(r.mensagem, c.mensagem);
        EXPECT_EQ(situacaoItem(), c.itemDepois);
    }

    // The return balance: 10 kg of a return piece type weighed in order 2001.
    executar(u"INSERT INTO korva_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, "
             u"numero, peso, usuario, sequencial_produto, data_movimento, forma_entrada, "
             u"id_lote_entrada, nome_terminal) VALUES (99911, 2001, 1, 10, 'operador', 4, "
             u"localtimestamp(0), 'L', 99907, 'DESOSSA01')"_s);
    executar(u"INSERT INTO korva_pcp.quarteio (id_quarteio, id_lote_entrada, tipo_peca) "
             u"VALUES (99912, 99907, 1)"_s);
    TEtiqueta e = base();
    retorno(e, 10);
    EXPECT_TRUE(ValidacaoEtiquetaTesteira::validar(e, db(), agora).valido);
    retorno(e, 10.5);
    EXPECT_EQ(ValidacaoEtiquetaTesteira::validar(e, db(), agora).mensagem,
              u"Atenção! Não há saldo para realizar o Retorno de Estoque. Para esta operação é "
              u"necessário que exista ao menos 0.500Kg lançados na Entrada da Produção !"_s);
}

// After each label issued the screen's confirmation panel is shown and
// hidden again; a label that could not be printed shows nothing.
TEST_F(TrabalhadorEtiquetas, PainelDeConfirmacaoDepoisDeCadaEtiqueta)
{
    QList<bool> painel;
    TEtiqueta e = pedido(2, u"ETIQUETAS"_s);
    e.painelConfirmacao = [&](bool visivel) { painel << visivel; };
    const TEtiqueta fim = emitir(e);
    EXPECT_TRUE(fim.retornoValidacaoTesteira);
    EXPECT_EQ(painel, (QList<bool>{true, false, true, false}));

    painel.clear();
    TEtiqueta falha = pedido(1, u"tcp:127.0.0.1:1"_s);
    falha.painelConfirmacao = [&](bool visivel) { painel << visivel; };
    EXPECT_FALSE(emitir(falha).retornoValidacaoTesteira);
    EXPECT_TRUE(painel.isEmpty());
}
