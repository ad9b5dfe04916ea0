// Return weighing against the demo database: the label number padding, the
// label check, a return saved (new box and return row) and its label
// printed by the worker, a second copy of it, the weight still available on
// the box read, and the reversal of a return.
#include "BalancaGenerica.h"
#include "BalancaRetorno.h"
#include "ArquivosTeste.h"
#include "BancoTeste.h"
#include "Janelas.h"
#include "PortaLeitorSerial.h"
#include "PseudoTerminal.h"
#include "ModeloPesquisa.h"
#include "PesagemRetorno.h"
#include "RotinasSessao.h"
#include "TF_PesagemDesossaRetorno.h"
#include "TF_PesagemDesossaRetornoEstorno.h"
#include "TF_PesquisaGlobal5.h"
#include "TF_VerificaSenha.h"
#include "TGeraEtiquetaTesteira.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QCheckBox>
#include <QToolButton>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace desossa;
using desossa::teste::TesteComBanco;

TEST(PesagemRetornoRegras, NumeroCompletadoParaDezesseisPosicoes)
{
    struct Caso
    {
        const char* digitado;
        int qtdLayout;
        const char* esperado;
    } casos[] = {
        {"123456789012", 0, "R000123456789012"},
        {"A123", 0, "A000000000000123"},
        {"R77", 8, "R000000000000077"},
        {"00010010", 8, "00010010"}, // the layout knows that length
        {"PA", 0, "PA"},
        {"R000000000100211", 16, "R000000000100211"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        EXPECT_EQ(PesagemRetorno::completarNumero(QString::fromLatin1(c.digitado), c.qtdLayout),
                  QString::fromLatin1(c.esperado));
    }
}

// The scale rules of the return weighing, frame by frame: frames count only
// while a label is read; a weighing is confirmable only after the scale was
// emptied; "Pesagem Automática" confirms a stable positive weight by itself.
TEST(PesagemRetornoRegras, BalancaLiberaConfirmacaoSoDepoisDeEsvaziada)
{
    TParametrizacaoPeriferico p = teste::parametrosBalancaGenerica(u"I"_s);
    BalancaRetorno b(p);
    b.tara = 0.5;
    int confirmacoes = 0;
    QObject::connect(&b, &BalancaRetorno::confirmar, [&] { ++confirmacoes; });
    struct Passo
    {
        const char* peso;
        char estab;
        bool pesando;
        bool automatica;
        bool novaEsperada;
        bool confirmaEsperado;
        int confirmacoesEsperadas;
    } passos[] = {
        {"005.000", 'E', false, false, false, false, 0}, // no label read: ignored
        {"005.000", 'E', true, false, false, false, 0},  // not emptied since the last one
        {"000.000", 'E', true, false, true, false, 0},   // stable zero: emptied
        {"003.700", 'M', true, false, true, false, 0},   // moving: not yet
        {"003.700", 'E', true, false, true, true, 0},    // stable positive: confirmable
        {"003.700", 'E', true, true, true, true, 1},     // automatic: confirms by itself
    };
    for (const Passo& s : passos) {
        SCOPED_TRACE(s.peso);
        b.Pesando = s.pesando;
        b.automatica = s.automatica;
        b.processarQuadro(teste::quadroGenerico(s.peso, s.estab));
        EXPECT_EQ(b.Nova_Pesagem, s.novaEsperada);
        EXPECT_EQ(b.confirmaHabilitado(), s.confirmaEsperado);
        EXPECT_EQ(confirmacoes, s.confirmacoesEsperadas);
    }
    EXPECT_DOUBLE_EQ(b.liquido(), 3.2);

    // After a confirmation the scale must show zero (stable) again.
    b.Nova_Pesagem = false;
    b.confirmaDoProtocolo();
    b.automatica = false;
    b.processarQuadro(teste::quadroGenerico("003.700"));
    EXPECT_FALSE(b.confirmaHabilitado());
    b.processarQuadro(teste::quadroGenerico("000.000"));
    EXPECT_TRUE(b.Nova_Pesagem);
    EXPECT_FALSE(b.confirmaHabilitado());
    b.processarQuadro(teste::quadroGenerico("001.000"));
    EXPECT_TRUE(b.confirmaHabilitado());

    // A terminal without serial port has no scale here: the weight is typed.
    p.TerminalSemPortaSerial = 1;
    EXPECT_FALSE(BalancaRetorno(p).temBalanca());
}

class Retorno : public TesteComBanco
{
protected:
    static void SetUpTestSuite()
    {
        TesteComBanco::SetUpTestSuite();
        qputenv("ClientName", "DESOSSA01");
    }
    void SetUp() override
    {
        TesteComBanco::SetUp();
        SetEmpresa(1);
        ASSERT_TRUE(m_pasta.isValid());
        qputenv("DESOSSA_PASTA_ESTACAO", m_pasta.path().toUtf8());
        teste::mapearPortas(m_pasta.path(), {{"ETIQUETAS", "etiquetas.prn"}});
        executar(u"DELETE FROM korva_pec.entrada_desossa_retorno"_s);
        executar(u"DELETE FROM korva_pec.pesagem_desossa WHERE id_ordem_producao = 2001"_s);
        // Box 510 weighed in order 2001 (10 kg of it entered the production).
        executar(u"INSERT INTO korva_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, "
                 u"numero, peso, usuario, sequencial_produto, data_movimento, forma_entrada, "
                 u"id_lote_entrada, nome_terminal) VALUES (9101, 2001, 1, 10, 'operador', 4, "
                 u"localtimestamp(0), 'L', 510, 'DESOSSA01')"_s);
    }
    void TearDown() override { qunsetenv("DESOSSA_PASTA_ESTACAO"); }

    // Order 2001 of line 2 (table 201) on the terminal DESOSSA01.
    static PesagemRetorno::Contexto contexto()
    {
        PesagemRetorno::Contexto c;
        c.idOrdemProducao = 2001;
        c.idTabelaPcp = 201;
        c.idLinhaProducao = 2;
        c.codigoEmpresa = 1;
        c.nomeTerminal = u"DESOSSA01"_s;
        return c;
    }
    PesagemRetorno retorno() const
    {
        return PesagemRetorno(contexto());
    }
    void emitir(const TEtiqueta& pedido, QStringList* mensagens)
    {
        TEtiqueta e = pedido;
        bool acabou = false;
        e.tela = &m_tela;
        e.mostrarMensagem = [mensagens](const QString& t, int, bool) {
            *mensagens << t;
        };
        e.aoTerminar = [&](const TEtiqueta&) {
            acabou = true;
        };
        TGeraEtiquetaTesteira::CriarEtq(e);
        ASSERT_TRUE(QTest::qWaitFor([&] { return acabou; }, 30000));
    }
    QByteArray impresso()
    {
        QFile f(m_pasta.filePath(u"etiquetas.prn"_s));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    int contar(const QString& sql) { return valor(sql).toInt(); }

    QObject m_tela;
    QTemporaryDir m_pasta;
};

TEST_F(Retorno, EtiquetaVerificadaNaOrdem)
{
    const PesagemRetorno r = retorno();
    PesagemRetorno::Etiqueta e;
    QString mensagem;
    ASSERT_TRUE(r.verificarEtiqueta(u"00010010"_s, &e, &mensagem)) << mensagem.toStdString();
    EXPECT_EQ(e.idLoteEntrada, 510);
    EXPECT_EQ(e.pesoDesossa, 10);
    EXPECT_EQ(e.idTabelaPcpProducao, 201);
    EXPECT_EQ(e.idLayoutExp.toInt(), 3);
    EXPECT_FALSE(r.verificarEtiqueta(u"00010011"_s, &e, &mensagem)); // never weighed in the order
    EXPECT_EQ(mensagem, u"\nEtiqueta inválida, ou não Efetuada a Entrada na Desossa!"_s);
}

// Saved, printed, reprinted and reversed.
TEST_F(Retorno, GravadaImpressaReimpressaEEstornada)
{
    const PesagemRetorno r = retorno();
    PesagemRetorno::Etiqueta e;
    QString mensagem;
    ASSERT_TRUE(r.verificarEtiqueta(u"00010010"_s, &e, &mensagem));
    const int caixas = contar(u"SELECT count(*) FROM korva_pcp.lote_entrada"_s);
    PesagemRetorno::PedidoEtiqueta pedido;
    const auto res = r.confirmar(u"00010010"_s, u"1004"_s, e, 4.25, 1.5, 3, &pedido);
    ASSERT_TRUE(res.ok) << res.mensagem.toStdString();
    EXPECT_EQ(res.mensagem, u"Etiqueta : 00010010. Peso Liquido: 4.25, Gravada com Sucesso"_s);
    EXPECT_EQ(contar(u"SELECT count(*) FROM korva_pcp.lote_entrada"_s), caixas + 1);
    QSqlQuery q(db());
    ASSERT_TRUE(
        q.exec(
            u"SELECT l.numero_caixa, l.peso, l.tara_total, l.quantidade, l.tipo_movimento, "
            u"l.especie_movimento, l.codigo_almoxarifado, l.producao, l.desossa, "
            u"e.id_lote_entrada_lido, e.peso_retorno, e.qtde_pecas_retorno, e.id_ordem_producao "
            u"FROM korva_pec.entrada_desossa_retorno e "
            u"JOIN korva_pcp.lote_entrada l ON l.id_lote_entrada = e.id_lote_entrada_retorno"_s) &&
        q.next());
    EXPECT_EQ(q.value(0).toString(), res.numeroCaixa);
    EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 4.25);
    EXPECT_DOUBLE_EQ(q.value(2).toDouble(), 1.5);
    EXPECT_EQ(q.value(3).toInt(), 3);
    EXPECT_EQ(q.value(4).toInt(), 4);
    EXPECT_EQ(q.value(5).toString(), u"RET"_s);
    EXPECT_EQ(q.value(6).toInt(), 1);
    EXPECT_EQ(q.value(7).toInt(), 1);
    EXPECT_EQ(q.value(8).toInt(), 1);
    EXPECT_EQ(q.value(9).toInt(), 510);
    EXPECT_DOUBLE_EQ(q.value(10).toDouble(), 4.25);
    EXPECT_EQ(q.value(11).toInt(), 3);
    EXPECT_EQ(q.value(12).toInt(), 2001);
    EXPECT_FALSE(q.next());

    // The new box's label (layout 3 of the material) through the worker.
    EXPECT_EQ(pedido.idLoteEntrada, res.idLoteEntrada);
    EXPECT_EQ(pedido.idLayoutImpressao, 3);
    QStringList mensagens;
    pedido.imprimir = true;
    emitir(r.requisicao(pedido, u"ETIQUETAS"_s), &mensagens);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(u" | "_s).toStdString();
    EXPECT_TRUE(impresso().contains("CAIXA " + res.numeroCaixa.toUtf8()));
    EXPECT_TRUE(impresso().contains("4,250"));

    // A second copy: marked and recorded with reason and user, no new box.
    const QList<PesagemRetorno::Retorno> lista = r.retornos();
    ASSERT_EQ(lista.size(), 1);
    QFile::remove(m_pasta.filePath(u"etiquetas.prn"_s));
    emitir(r.requisicao(PesagemRetorno::pedidoSegundaVia(lista.first(), 1), u"ETIQUETAS"_s,
                        u"supervisor"_s),
           &mensagens);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(u" | "_s).toStdString();
    EXPECT_TRUE(impresso().contains("CAIXA " + res.numeroCaixa.toUtf8()));
    EXPECT_EQ(contar(u"SELECT count(*) FROM korva_pcp.lote_entrada"_s), caixas + 1);
    EXPECT_EQ(contar(u"SELECT count(*) FROM korva_pcp.segunda_via WHERE id_lote_entrada = %1 "
                     u"AND id_motivo_segunda_via = 1 AND usuario_criacao = 'supervisor'"_s.arg(
                         res.idLoteEntrada)),
              1);
    EXPECT_EQ(r.retornos().first().segundaVia, 1);

    // Reversed: a number of no return of the order deletes nothing; the
    // newest return goes with its box.
    EXPECT_EQ(r.estornar(u"99999999"_s).mensagem,
              u"Número de Etiqueta inexistente ou não foi lida na Conferência de Abate !"_s);
    EXPECT_EQ(r.retornos().size(), 1);
    const auto est = r.estornar(QString());
    EXPECT_TRUE(est.ok);
    EXPECT_EQ(est.mensagem, u"Estorno realizado com sucesso!"_s);
    EXPECT_TRUE(r.retornos().isEmpty());
    EXPECT_EQ(
        contar(u"SELECT count(*) FROM korva_pcp.lote_entrada WHERE id_lote_entrada = %1"_s.arg(
            res.idLoteEntrada)),
        0);
}

TEST_F(Retorno, RecusasDaConfirmacao)
{
    const PesagemRetorno r = retorno();
    PesagemRetorno::Etiqueta e;
    QString mensagem;
    ASSERT_TRUE(r.verificarEtiqueta(u"00010010"_s, &e, &mensagem));
    // 8.5 kg of the 10 kg already went back.
    ASSERT_TRUE(r.confirmar(u"00010010"_s, u"1004"_s, e, 8.5, 0, 1, nullptr).ok);
    struct Caso
    {
        QString etiqueta, produto;
        double peso, tara;
        QString mensagem;
    } casos[] = {
        {u"00010010"_s, u"1004"_s, 1, -0.5, u"Valor Tara (-0.50) não pode ser menor que zero!"_s},
        {u" "_s, u"1004"_s, 1, 0, u"É necessário informar o Código de Barras!"_s},
        {u"00010010"_s, QString(), 1, 0, u"É necessário informar o Código do Produto!"_s},
        {u"00010010"_s, u"1004"_s, 0, 0, u"Peso Zerado(0)!\rPeso Inválido!!"_s},
        {u"00010010"_s, u"1004"_s, 2, 0,
         u"Atenção! O Peso da Etiqueta Lida: 10.000 é Menor que o Peso de Retorno: 10.500 ! "_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        const auto res = r.confirmar(c.etiqueta, c.produto, e, c.peso, c.tara, 1, nullptr);
        EXPECT_FALSE(res.ok);
        EXPECT_EQ(res.mensagem, c.mensagem);
    }
    EXPECT_EQ(r.retornos().size(), 1); // nothing written
    // The rest of the box, to the gram, is still accepted.
    EXPECT_TRUE(r.confirmar(u"00010010"_s, u"1004"_s, e, 1.5, 0, 1, nullptr).ok);

    // A return whose new box was shipped cannot be reversed.
    executar(u"UPDATE korva_pcp.lote_entrada SET expedido = 1 WHERE id_lote_entrada = "
             u"(SELECT max(id_lote_entrada_retorno) FROM korva_pec.entrada_desossa_retorno)"_s);
    EXPECT_EQ(r.estornar(QString()).mensagem,
              u"Operação não permitida! Esta Etiqueta já foi baixada no estoque!"_s);
    EXPECT_EQ(r.retornos().size(), 2);
}

// The screen: a label typed, the weight confirmed, the label printed by the
// worker while the screen answers; a second copy after the release; the
// reversal dialog.
TEST_F(Retorno, TelaGravaImprimeEEstorna)
{
    const PesagemRetorno::Contexto c = contexto();
    TF_PesagemDesossaRetorno tela(c, u"ETIQUETAS"_s, 0.5);
    QStringList mensagens;
    tela.mensagem = [&](const QString& t, int) {
        mensagens << t;
    };
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
    tela.btnAbrirPesagemClick();
    tela.edtManualID->setText(u"00010010"_s);
    tela.edtManualIDExit();
    EXPECT_EQ(tela.edtProduto->text(), u"1004"_s);
    EXPECT_EQ(tela.txtPesoEtiqueta->text(), u"10.000"_s);
    ASSERT_TRUE(tela.btnConfirma->isEnabled());
    tela.edtLiquido->setValue(3.2);
    tela.edtPecas->setValue(2);
    QTest::mouseClick(tela.btnConfirma, Qt::LeftButton);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(u" | "_s).toStdString();
    EXPECT_EQ(tela.lblMensagem->text(),
              u"Etiqueta : 00010010. Peso Liquido: 3.20, Gravada com Sucesso"_s);
    EXPECT_EQ(tela.grdRetorno->rowCount(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tela.etiquetasPendentes() == 0; }, 30000));
    const QString numero = tela.grdRetorno->item(0, 0)->text();
    EXPECT_TRUE(impresso().contains("CAIXA " + numero.toUtf8()));

    // Second copy: released for "supervisor" with reason 4.
    tela.liberarSegundaVia = [] {
        return u"supervisor"_s;
    };
    tela.motivoSegundaVia = [](double) {
        return 4.0;
    };
    tela.btnSegundaViaGarraoClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tela.etiquetasPendentes() == 0; }, 30000));
    // Said on the message line once printed.
    EXPECT_EQ(tela.lblMensagem->text(), u"Segunda via da etiqueta %1 impressa."_s.arg(numero));
    EXPECT_EQ(contar(u"SELECT count(*) FROM korva_pcp.segunda_via s JOIN korva_pcp.lote_entrada l "
                     u"ON l.id_lote_entrada = s.id_lote_entrada WHERE l.numero_caixa = '%1' "
                     u"AND s.id_motivo_segunda_via = 4 AND s.usuario_criacao = 'supervisor'"_s.arg(
                         numero)),
              1);

    // Reversal of the newest return through its dialog.
    QTimer::singleShot(0, &tela, [&] {
        TF_PesagemDesossaRetornoEstorno* d = tela.F_PesagemDesossaRetornoEstorno;
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->edtEtiqueta->text(), numero);
        d->B_OK->trigger();
    });
    tela.btnEstornoClick();
    EXPECT_EQ(mensagens.last(), u"Estorno realizado com sucesso!"_s);
    EXPECT_EQ(tela.grdRetorno->rowCount(), 0);
    EXPECT_TRUE(retorno().retornos().isEmpty());
}

// The screen with the terminal's devices: the scale on TCP gives the weight
// (the typed weight is off), a label read by the serial reader, and an
// automatic weighing saved without a key; the next one waits for the scale
// to be emptied.
TEST_F(Retorno, TelaComBalancaELeitor)
{
    QTcpServer servidor;
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost));
    TParametrizacaoPeriferico p = teste::parametrosBalancaGenerica(u"I"_s);
    p.balancaIP = u"127.0.0.1"_s;
    p.balancaIpPorta = servidor.serverPort();
    teste::PseudoTerminal leitor;
    ASSERT_TRUE(leitor.ligar(m_pasta.filePath(u"leitor"_s)));
    leitor.manterEscravoAberto();
    {
        QFile mapa(m_pasta.filePath(u"portas.ini"_s));
        ASSERT_TRUE(mapa.open(QIODevice::Append));
        mapa.write("COM7=" + m_pasta.filePath(u"leitor"_s).toUtf8() + "\n");
    }
    p.TipoLeitor = u"S"_s;
    p.PortaComunicacaoLeitor = u"COM7"_s;
    p.BitsSegundosLeitor = 9600;
    p.BitsDadosLeitor = 8;
    p.BitsParadaLeitor = 1;
    p.StringFimLeitor = u"\r\n"_s;

    const PesagemRetorno::Contexto c = contexto();
    TF_PesagemDesossaRetorno tela(c, u"ETIQUETAS"_s, 0.5, p);
    QStringList mensagens;
    tela.mensagem = [&](const QString& t, int) { mensagens << t; };
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
    ASSERT_TRUE(QTest::qWaitFor([&] { return servidor.hasPendingConnections(); }, 5000));
    QTcpSocket* balanca = servidor.nextPendingConnection();
    EXPECT_FALSE(tela.chkManual->isChecked()) << "a serial reader reads the label";
    EXPECT_TRUE(tela.edtLiquido->isReadOnly());

    tela.btnAbrirPesagemClick();
    ASSERT_TRUE(tela.leitor().aberta());
    ASSERT_TRUE(leitor.escrever("00010010\r\n"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tela.edtProduto->text() == u"1004"_s; }, 5000))
        << mensagens.join(u" | "_s).toStdString();
    EXPECT_EQ(tela.edtManualID->text(), u"00010010"_s);

    const auto enviar = [&](const char* peso) {
        balanca->write(teste::quadroGenerico(peso).toLatin1());
        balanca->flush();
    };
    enviar("003.700");
    ASSERT_TRUE(QTest::qWaitFor([&] { return tela.txtPesoBruto->text() == u"3.700"_s; }, 5000));
    EXPECT_DOUBLE_EQ(tela.edtLiquido->value(), 3.2);
    EXPECT_TRUE(tela.btnConfirma->isEnabled()) << "the scale was emptied when the weighing opened";
    tela.chkPesagemAuto->setChecked(true);
    enviar("003.710");
    ASSERT_TRUE(QTest::qWaitFor([&] { return tela.grdRetorno->rowCount() == 1; }, 5000))
        << mensagens.join(u" | "_s).toStdString();
    EXPECT_NEAR(retorno().retornos().value(0).pesoRetorno, 3.21, 1e-9);

    // The same label again: the weight still on the scale is not confirmed.
    ASSERT_TRUE(leitor.escrever("00010010\r\n"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tela.edtProduto->text() == u"1004"_s; }, 5000));
    enviar("003.710");
    QTest::qWait(200);
    EXPECT_FALSE(tela.btnConfirma->isEnabled());
    EXPECT_EQ(tela.grdRetorno->rowCount(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tela.etiquetasPendentes() == 0; }, 30000));
    tela.reject();
    EXPECT_FALSE(tela.leitor().aberta());
}

// F3 in the product and label fields: the search dialog lists the products
// weighed in the plan and the order's boxes of the product with the weight
// already returned; a choice fills the field and runs its check.
TEST_F(Retorno, PesquisasDeProdutoEEtiqueta)
{
    const PesagemRetorno::Contexto c = contexto();
    TF_PesagemDesossaRetorno tela(c, u"ETIQUETAS"_s, 0.5);
    QStringList mensagens;
    tela.mensagem = [&](const QString& t, int) { mensagens << t; };
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
    tela.btnAbrirPesagemClick();
    tela.edtProduto->clear();

    // Without a product the label search is refused.
    tela.btnEtiquetaClick();
    EXPECT_EQ(mensagens.value(0), u"É Necessário Informar o Produto!"_s);

    QStringList produtos;
    teste::aoAbrirModal([&](QWidget* w) {
        auto* p = qobject_cast<TF_PesquisaGlobal5*>(w);
        ASSERT_TRUE(p);
        for (int i = 0; i < p->Query->rowCount(); ++i)
            produtos << p->Query->valor(i, 0).toString();
        p->posicionar(produtos.indexOf(u"1004"_s));
        p->B_OK->trigger();
    });
    tela.edtProduto->setFocus();
    QTest::keyClick(tela.edtProduto, Qt::Key_F3);
    EXPECT_TRUE(produtos.contains(u"1004"_s)) << produtos.join(u","_s).toStdString();
    EXPECT_EQ(tela.edtProduto->text(), u"1004"_s);
    EXPECT_FALSE(tela.lblDescricaoProduto->text().isEmpty());

    {
        // 1.25 kg already returned from the box.
        const PesagemRetorno r = retorno();
        PesagemRetorno::Etiqueta e;
        QString msg;
        ASSERT_TRUE(r.verificarEtiqueta(u"00010010"_s, &e, &msg)) << msg.toStdString();
        PesagemRetorno::PedidoEtiqueta pedido;
        ASSERT_TRUE(r.confirmar(u"00010010"_s, u"1004"_s, e, 1.25, 0, 1, &pedido).ok);
    }
    // The order's boxes of the product with what was returned from each.
    const PesagemRetorno::Pesquisa etiquetas = retorno().pesquisaEtiquetas(u" 1004 "_s);
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare(etiquetas.sql));
    for (const auto& [nome, v] : etiquetas.binds)
        q.bindValue(u':' + nome, v);
    ASSERT_TRUE(q.exec());
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), u"00010010"_s);
    EXPECT_DOUBLE_EQ(q.value(4).toDouble(), 1.25);
    EXPECT_FALSE(q.next());
    int linhasListadas = -1;
    teste::aoAbrirModal([&](QWidget* w) {
        auto* p = qobject_cast<TF_PesquisaGlobal5*>(w);
        ASSERT_TRUE(p) << w->metaObject()->className();
        linhasListadas = p->Query->rowCount();
        p->posicionar(0);
        p->B_OK->trigger();
    });
    // The screen active again after the product search.
    tela.activateWindow();
    QApplication::setActiveWindow(&tela);
    tela.edtManualID->setFocus();
    QTest::keyClick(tela.edtManualID, Qt::Key_F3);
    EXPECT_EQ(linhasListadas, 1);
    EXPECT_EQ(tela.edtManualID->text(), u"00010010"_s);
    EXPECT_EQ(tela.txtPesoEtiqueta->text(), u"10.000"_s) << "the label check ran";

    // A product not weighed in the plan.
    tela.edtProduto->setText(u"1003"_s);
    tela.edtProdutoExit();
    EXPECT_EQ(mensagens.last(), u"Produto não Localizado!"_s);
    EXPECT_TRUE(tela.lblDescricaoProduto->text().isEmpty());
    tela.reject();
}

// "F10-2ª Via" through the real release login: a user whose employee record
// does not allow second copies is refused with the system's message and
// nothing is printed; an allowed one (the name typed in any case) prints it
// with the reason, recorded under that user.
TEST_F(Retorno, SegundaViaPeloLoginDeLiberacao)
{
    const QString sufixo = QString::number(QRandomGenerator::global()->bounded(100000000));
    const QString semPermissao = u"teste_2via_nao_"_s + sufixo;
    const QString comPermissao = u"teste_2via_sim_"_s + sufixo;
    const QString senha = u"Segunda-Via.7"_s;
    for (const QString& papel : {semPermissao, comPermissao}) {
        executar(u"CREATE ROLE %1 LOGIN PASSWORD '%2'"_s.arg(papel, senha));
        executar(u"GRANT CONNECT ON DATABASE \"%1\" TO %2"_s.arg(nomeBanco(), papel));
    }
    const auto remover = qScopeGuard([&] {
        for (const QString& papel : {semPermissao, comPermissao}) {
            executar(u"REVOKE ALL ON DATABASE \"%1\" FROM %2"_s.arg(nomeBanco(), papel));
            executar(u"DROP ROLE IF EXISTS %1"_s.arg(papel));
        }
    });
    executar(u"INSERT INTO korva_rh.funcionario (codigo_funcionario, nome, username, "
             u"permite_impressao_2_via) VALUES (9801, 'SEM', '%1', 0), (9802, 'COM', '%2', 1)"_s
                 .arg(semPermissao, comPermissao));

    const PesagemRetorno::Contexto c = contexto();
    {
        const PesagemRetorno r = retorno();
        PesagemRetorno::Etiqueta e;
        QString msg;
        ASSERT_TRUE(r.verificarEtiqueta(u"00010010"_s, &e, &msg)) << msg.toStdString();
        PesagemRetorno::PedidoEtiqueta pedido;
        ASSERT_TRUE(r.confirmar(u"00010010"_s, u"1004"_s, e, 2, 0, 1, &pedido).ok);
    }
    TF_PesagemDesossaRetorno tela(c, u"ETIQUETAS"_s, 0.5);
    QStringList mensagens;
    tela.mensagem = [&](const QString& t, int) { mensagens << t; };
    int motivosPedidos = 0;
    tela.motivoSegundaVia = [&](double) {
        ++motivosPedidos;
        return 4.0;
    };
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
    ASSERT_EQ(tela.grdRetorno->rowCount(), 1);
    const QString numero = tela.grdRetorno->item(0, 0)->text();

    const auto liberarCom = [&](const QString& usuario) {
        teste::aoAbrirModal([&, usuario](QWidget* w) {
            auto* login = qobject_cast<TF_VerificaSenha*>(w);
            ASSERT_TRUE(login);
            login->activateWindow();
            login->Usuario->setText(usuario);
            login->Senha->setText(senha);
            login->Senha->setFocus();
            QTest::keyClick(login->Senha, Qt::Key_Return);
        });
        tela.btnSegundaViaGarraoClick();
    };
    const auto segundasVias = [&] {
        return contar(u"SELECT count(*) FROM korva_pcp.segunda_via s JOIN korva_pcp.lote_entrada l "
                      u"ON l.id_lote_entrada = s.id_lote_entrada WHERE l.numero_caixa = '%1'"_s.arg(
                          numero));
    };

    liberarCom(semPermissao);
    EXPECT_EQ(mensagens, QStringList{u"Usuário sem permissão para emitir segunda via de etiqueta! "
                                     u"Verifique as permissões no cadastro de funcionário!"_s});
    EXPECT_EQ(motivosPedidos, 0);
    EXPECT_EQ(tela.etiquetasPendentes(), 0);
    EXPECT_EQ(segundasVias(), 0);

    liberarCom(comPermissao.toUpper());
    EXPECT_EQ(motivosPedidos, 1) << mensagens.join(u" | "_s).toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tela.etiquetasPendentes() == 0; }, 30000));
    EXPECT_EQ(segundasVias(), 1);
    EXPECT_EQ(contar(u"SELECT count(*) FROM korva_pcp.segunda_via s JOIN korva_pcp.lote_entrada l "
                     u"ON l.id_lote_entrada = s.id_lote_entrada WHERE l.numero_caixa = '%1' "
                     u"AND s.id_motivo_segunda_via = 4 AND upper(s.usuario_criacao) = upper('%2')"_s
                         .arg(numero, comPermissao)),
              1);
    tela.reject();
}
