// Reading raw-material labels at the weighing station, headless against the
// demo database: codes from the serial reader's pseudo-terminal and from the
// keyboard reader's label field reach the dispatcher, a box read in "Leitor"
// is confirmed with its own weight and consumed once, refusals leave nothing
// written and the station ready, hook racks and pallets are confirmed whole
// or not at all, and a box held by another terminal's open transaction gives
// a message instead of a frozen station.
#include "ArquivosTeste.h"
#include "BancoTeste.h"
#include "DialogosTextos.h"
#include "BaseDados.h"
#include "ConfirmacaoPesagem.h"
#include "ConsultasEstacao.h"
#include "DialogosEstacao.h"
#include "Espera.h"
#include "BalancaEstacao.h"
#include "EstacaoPesagem.h"
#include "MontagemEstacao.h"
#include "EstadoPesagem.h"
#include "Janelas.h"
#include "LeitorCodigoBarras.h"
#include "LeituraEtiqueta.h"
#include "LoteEntrada.h"
#include "ProdutoTarasEstacao.h"
#include "PseudoTerminal.h"
#include "RotinasLeituraBalanca.h"
#include "RotinasSessao.h"
#include "TF_PesagemDesossaDetalhe.h"
#include "TF_PesagemDesossaLeituraEtiqueta.h"
#include "ModeloPesquisa.h"
#include "TF_PesquisaGlobal5.h"

#include <gtest/gtest.h>
#include <memory>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

using namespace Qt::StringLiterals;
using namespace desossa;
using desossa::teste::PseudoTerminal;
using desossa::teste::TesteComBanco;

namespace {

using DialogosGravados = desossa::teste::DialogosTextos;

} // namespace

class Leitura : public TesteComBanco
{
public:
    static void SetUpTestSuite()
    {
        TesteComBanco::SetUpTestSuite();
        qputenv("ClientName", "DESOSSA01");
        operadorDaDesossa();
    }

protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        SetEmpresa(1);
        ASSERT_TRUE(m_pasta.isValid());
        qputenv("DESOSSA_PASTA_ESTACAO", m_pasta.path().toLocal8Bit());
        // The scale's COM1 is a pseudo-terminal of the test's own: opening a
        // weighing never depends on the machine's serial ports (a port held
        // elsewhere would stop the test on a warning box).
        teste::mapearPortas(m_pasta.path(), {{"LPT1", "etiquetas.prn"}, {"COM1", "balanca"}});
        m_balanca = std::make_unique<PseudoTerminal>();
        ASSERT_TRUE(m_balanca->ligar(m_pasta.filePath(u"balanca"_s)));
        m_balanca->manterEscravoAberto();
        restaurar();
        dialogos.textos.clear();
    }
    void TearDown() override
    {
        fechar();
        m_balanca.reset();
        qunsetenv("DESOSSA_PASTA_ESTACAO");
    }

    // The demo's raw material as it was: no weighing of the orders read
    // here, their boxes in stock and on their pallets.
    static void restaurar()
    {
        executar(u"DELETE FROM korva_pec.pesagem_desossa WHERE id_ordem_producao IN (2001, 1003, "
                 u"1002, 2006, 1113, 2009) "
                 u"OR (id_ordem_producao = 1001 AND id_registro_abate = 1002)"_s);
        executar(u"UPDATE korva_pcp.lote_entrada SET cancelado = 0, data_cancelamento = NULL, "
                 u"usuario_cancelamento = NULL WHERE id_lote_entrada BETWEEN 501 AND 511 "
                 u"OR id_lote_entrada IN (12, 15, 21, 22, 23, 24, 25, 26, 33, 36, 46, 512, 521, "
                 u"522)"_s);
        // The read flags of the carcasses read here: side A's dianteiro of
        // carcass 1113 was read, nothing of carcass 1002.
        executar(u"UPDATE korva_pec.registro_abate SET a1 = 0, a2 = 0, a3 = CASE WHEN "
                 u"id_registro_abate = 1113 THEN 1 ELSE 0 END, b1 = 0, b2 = 0, b3 = 0 "
                 u"WHERE id_registro_abate IN (1002, 1113)"_s);
        executar(
            u"UPDATE korva_pcp.lote_entrada SET codigo_sif = '1234' WHERE id_lote_entrada = 21"_s);
        executar(
            u"UPDATE korva_pcp.lote_entrada SET id_pallet = 501 WHERE id_lote_entrada BETWEEN 501 AND 504"_s);
        executar(
            u"UPDATE korva_pcp.lote_entrada SET id_pallet = NULL WHERE id_lote_entrada = 507"_s);
        executar(
            u"UPDATE korva_pcp.lote_entrada SET id_pallet = 502 WHERE id_lote_entrada IN (12, 15, 22, 25)"_s);
        executar(u"UPDATE korva_pcp.pallet SET data_desmontagem = NULL, usuario_desmontagem = NULL "
                 u"WHERE id_pallet IN (501, 502, 511)"_s);
        // The lot-grouped boxes of planning table 111 and reception 812,
        // without the boxes, items, automatic exits and stock ledger moves
        // their merges made.
        const QString agrupadas =
            u"SELECT id_lote_entrada FROM korva_pcp.lote_entrada WHERE id_tabela_pcp = 111 OR "
            u"id_lote_entrada BETWEEN 541 AND 544 OR id_item_recepcao_produto IN (SELECT "
            u"id_item_recepcao_produto FROM korva_ven.item_recepcao_produto WHERE "
            u"id_recepcao_produto = 812)"_s;
        executar(u"DELETE FROM korva_pec.pesagem_desossa_saida_auto WHERE id_lote_entrada IN (%1)"_s
                     .arg(agrupadas));
        executar(u"DELETE FROM korva_pec.pesagem_desossa WHERE id_lote_entrada IN (%1)"_s.arg(
            agrupadas));
        executar(u"DELETE FROM korva_ven.conta_corrente_produto WHERE usuario = current_user OR "
                 u"id_conta_corrente_produto BETWEEN 9900 AND 9999"_s);
        executar(u"DELETE FROM korva_ven.item_pedido_lote WHERE id_item_pedido_lote BETWEEN 9900 "
                 u"AND 9999"_s);
        executar(u"INSERT INTO korva_ven.item_recepcao_produto (id_item_recepcao_produto, "
                 u"id_recepcao_produto, sequencial_produto, numero_caixa, peso, peso_bruto, "
                 u"quantidade, usuario) SELECT 7580 + l.id_lote_entrada, 812, 4, l.numero_caixa, "
                 u"l.peso, l.peso + 1.85, 1, 'supervisor' FROM korva_pcp.lote_entrada l WHERE "
                 u"l.id_lote_entrada BETWEEN 541 AND 544 ON CONFLICT DO NOTHING"_s);
        executar(u"UPDATE korva_pcp.lote_entrada SET cancelado = 0, data_cancelamento = NULL, "
                 u"usuario_cancelamento = NULL, bloqueado = 0, id_item_recepcao_produto = 7580 + "
                 u"id_lote_entrada WHERE id_lote_entrada BETWEEN 541 AND 544"_s);
        executar(u"DELETE FROM korva_pcp.lote_entrada WHERE id_item_recepcao_produto IN (SELECT "
                 u"id_item_recepcao_produto FROM korva_ven.item_recepcao_produto WHERE "
                 u"id_recepcao_produto = 812 AND id_item_recepcao_produto NOT BETWEEN 8121 AND "
                 u"8124)"_s);
        executar(u"DELETE FROM korva_ven.item_recepcao_produto WHERE id_recepcao_produto = 812 AND "
                 u"id_item_recepcao_produto NOT BETWEEN 8121 AND 8124"_s);
        executar(u"UPDATE korva_ven.recepcao_produto SET tipo_recepcao = 'T' WHERE "
                 u"id_recepcao_produto = 812"_s);
        executar(u"DELETE FROM korva_pcp.ordem_producao_terminal WHERE id_ordem_producao = 2099"_s);
        executar(u"DELETE FROM korva_pcp.ordem_producao WHERE id_ordem_producao = 2099"_s);
        executar(u"DELETE FROM korva_pcp.lote_entrada WHERE id_tabela_pcp = 111 AND "
                 u"id_lote_entrada NOT IN (531, 532, 533)"_s);
        executar(u"UPDATE korva_pcp.lote_entrada SET cancelado = 0, data_cancelamento = NULL, "
                 u"usuario_cancelamento = NULL, bloqueado = 0, especie_movimento = 'PRO', liberado = 1, "
                 u"id_pallet = CASE WHEN "
                 u"id_lote_entrada = 533 THEN NULL ELSE 511 END WHERE id_lote_entrada IN (531, "
                 u"532, 533)"_s);
    }

    // The station of an order, headless, in the entry form given, with
    // confirmation and label reading connected as the screen connects them.
    EstacaoPesagem& abrir(double idLinha, double idOrdem, int forma = 2)
    {
        const ContextoPainel c = ConsultasEstacao::contextoDaOrdem(idLinha, idOrdem, u"DESOSSA01"_s,
                                                                   QDate::currentDate());
        janelas.pesquisa = nullptr;
        janelas.etiquetasLidas = nullptr;
        montagem = std::make_unique<MontagemEstacao>(c, dialogos, &janelas);
        montagem->abrir();
        estacao = &montagem->estacao();
        confirmacao = &montagem->confirmacao();
        leitura = &montagem->leituraEtiqueta();
        estacao->estado().portaImpressora = u"LPT1"_s;
        leitura->esperaTravaMs = 400;
        estacao->escolherFormaEntrada(forma);
        dialogos.textos.clear();
        return *estacao;
    }
    // A code typed into the label field Edit6 and Enter (keyboard reader).
    void digitar(const QString& codigo) { estacao->Edit6Enter(codigo); }
    // A lot-grouped label read (typed, or as a packet of the serial reader)
    // and its weighing confirmed with the scale's weight.
    void pesarAgrupado(const QString& etiqueta, double peso, bool serial = false)
    {
        if (serial)
            estacao->leitor().DataPacketLeitorPacket(nullptr, etiqueta);
        else
            digitar(etiqueta);
        ASSERT_TRUE(leitura->materiaPrima().vLendoPalletAgrupadoPorLote)
            << dialogos.textos.join(u" | "_s).toStdString();
        estacao->pesagem().Peso_Gravar = peso;
        estacao->pesagem().Nova_Pesagem = true;
        estacao->pesagem().confirmaHabilitado = true;
        estacao->B_ConfirmaClick();
    }
    // E − S of product 1004 in the product stock ledger.
    static double saldoEstoque()
    {
        return valor(u"SELECT coalesce(sum(CASE operacao WHEN 'E' THEN quantidade ELSE "
                     u"-quantidade END), 0) FROM korva_ven.conta_corrente_produto WHERE "
                     u"sequencial_produto = 4"_s)
            .toDouble();
    }

    int pesagens(double idOrdem)
    {
        return valor(
                   u"SELECT count(*) FROM korva_pec.pesagem_desossa WHERE id_ordem_producao = %1"_s
                       .arg(idOrdem))
            .toInt();
    }
    int consumidas(const QString& ids)
    {
        return valor(u"SELECT count(*) FROM korva_pcp.lote_entrada WHERE cancelado = 1 AND "
                     u"id_lote_entrada IN (%1)"_s.arg(ids))
            .toInt();
    }
    // The station waits for the next code: label field empty and enabled.
    void pronta()
    {
        EXPECT_TRUE(estacao->estado().tela.textoEtiqueta.isEmpty())
            << estacao->estado().tela.textoEtiqueta.left(40).toStdString();
        EXPECT_FALSE(estacao->leitor().processando());
    }

    QTemporaryDir m_pasta;
    std::unique_ptr<PseudoTerminal> m_balanca;
    DialogosGravados dialogos;
    void fechar()
    {
        montagem.reset();
        estacao = nullptr;
        confirmacao = nullptr;
        leitura = nullptr;
    }

    // The station's windows as the tests answer them: the search of
    // lot-grouped labels and the labels-read dialog.
    struct JanelasGravadas : JanelasEstacao
    {
        std::function<QVariant(const PesquisaEtiquetaAgrupada&)> pesquisa;
        std::function<void(int, bool)> etiquetasLidas;
        QVariant pesquisarEtiquetaAgrupada(const PesquisaEtiquetaAgrupada& p) override
        {
            return pesquisa ? pesquisa(p) : QVariant();
        }
        void mostrarEtiquetasLidas(int pecas, bool completa) override
        {
            if (etiquetasLidas)
                etiquetasLidas(pecas, completa);
        }
    } janelas;
    std::unique_ptr<MontagemEstacao> montagem;
    EstacaoPesagem* estacao = nullptr;
    ConfirmacaoPesagem* confirmacao = nullptr;
    LeituraEtiqueta* leitura = nullptr;
};

// The box look-up others use: by number and company, never a consumed,
// shipped or sold box; the number is a value whatever it holds.
TEST_F(Leitura, CaixaPorNumero)
{
    const Q_LoteEntrada q;
    const LoteEntrada c = q.abrir(u"00010002"_s, 1);
    ASSERT_TRUE(c.existe());
    EXPECT_EQ(c.idLoteEntrada, 502);
    EXPECT_DOUBLE_EQ(c.peso, 19.87);
    EXPECT_EQ(c.codigoProduto, u"1004"_s);
    EXPECT_EQ(c.idPallet, 501);
    EXPECT_FALSE(q.abrir(u"00010002"_s, 2).existe());
    EXPECT_FALSE(q.abrir(u"00010002' OR '1'='1"_s, 1).existe());
    EXPECT_EQ(q.abrir(u"00010007"_s, 1).bloqueado, 1);
    executar(u"UPDATE korva_pcp.lote_entrada SET cancelado = 1 WHERE id_lote_entrada = 502"_s);
    EXPECT_FALSE(q.abrir(u"00010002"_s, 1).existe());
}

// A box label read in "Leitor" through either input is confirmed with the
// box's own weight, and the box is consumed; read again it is refused.
TEST_F(Leitura, CaixaLidaNoLeitorEConfirmadaEConsumida)
{
    EstacaoPesagem& s = abrir(2, 2001);
    digitar(u"00010002"_s);
    EXPECT_TRUE(dialogos.textos.isEmpty()) << dialogos.textos.join(u" | "_s).toStdString();
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(u"SELECT peso, forma_entrada, id_lote_entrada, etiqueta_rastreabilidade "
                       u"FROM korva_pec.pesagem_desossa WHERE id_ordem_producao = 2001"_s));
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 19.87);
    EXPECT_EQ(q.value(1).toString(), u"L"_s);
    EXPECT_EQ(q.value(2).toInt(), 502);
    EXPECT_EQ(q.value(3).toString(), u"00010002"_s);
    EXPECT_FALSE(q.next());
    EXPECT_EQ(consumidas(u"502"_s), 1);
    pronta();

    // The same label again: the box is gone from stock.
    digitar(u"00010002"_s);
    EXPECT_EQ(dialogos.textos, QStringList{u"Etiqueta não localizada no estoque!"_s});
    EXPECT_EQ(pesagens(2001), 1);
    pronta();

    // The serial reader: the packet between its start and end texts.
    PseudoTerminal pty;
    ASSERT_TRUE(pty.ok());
    pty.manterEscravoAberto();
    TParametrizacaoPeriferico p = s.leitor().parametros();
    p.TipoLeitor = u"S"_s;
    p.PortaComunicacaoLeitor = pty.escravo();
    p.StringInicioLeitor.clear();
    p.StringFimLeitor = u"\r"_s;
    s.leitor().setParametros(p);
    ASSERT_TRUE(s.leitor().abrirPorta());
    // The 30-digit box label: product, weight, SIF, box number, factory.
    ASSERT_TRUE(pty.escrever(" 010010040204301234000100030025 \r"));
    EXPECT_TRUE(teste::esperar([&] { return pesagens(2001) == 2; }));
    EXPECT_EQ(consumidas(u"503"_s), 1);
    s.leitor().fecharPorta();
}

// Refused codes: the message of the check, nothing written, nothing
// consumed, the station ready for the next code. Codes are values: quotes,
// wildcards, control characters, nothing, 10,000 characters and a good code
// followed by garbage.
TEST_F(Leitura, CodigosRecusadosComSuasMensagens)
{
    // Line 2 refuses expired raw material.
    struct Caso
    {
        QString codigo;
        QString mensagem; // empty: nothing at all happens
    };
    const QString naoLocalizada = u"Etiqueta não localizada no estoque!"_s;
    const QList<Caso> casos = {
        {u"00010007"_s,
         u"Operação não permitida! Esse produto foi bloqueado pelo Setor: 1-GARANTIA DA "
         u"QUALIDADE! Pelo motivo: 1-TEMPERATURA ACIMA DE 7 °C NO RECEBIMENTO! Verifique!"_s},
        {u"00010008"_s,
         u"Operação não permitida! Produto com data validade vencida (%1)! Verifique!"_s.arg(
             QDate::currentDate().addDays(-1).toString(u"dd/MM/yyyy"_s))},
        {u"0001'0002"_s, naoLocalizada},
        {u"00010002' OR '1'='1"_s, naoLocalizada},
        {u"0001000%"_s, naoLocalizada},
        {u"%"_s, naoLocalizada},
        {u"0001\x01\x02"
         u"0002"_s,
         naoLocalizada},
        {u"00010002XYZ"_s, naoLocalizada},
        {QString(10000, u'9'), naoLocalizada},
        {u"R0000000001X11Z9"_s, naoLocalizada},
        {u"\r\n\x03"_s, QString()},
        {QString(), QString()},
        {u"P501'; DELETE FROM korva_pcp.lote_entrada; --"_s,
         u"Não foi encontrado o Pallet 501'; DELETE FROM korva_pcp.lote_entrada; --, verifique se "
         u"o mesmo foi desmontado!"_s},
        {u"G70%"_s, u"A Etiqueta de Gancheira não Encontrada no Sistema! "_s},
        {u"OP00000030200001003"_s,
         u"É Necessário informar a Forma de Entrada Leitor e Balança para a leitura de Produtos "
         u"Agrupados por Lote! "_s},
    };
    EstacaoPesagem& s = abrir(2, 2001);
    const int caixas = valor(u"SELECT count(*) FROM korva_pcp.lote_entrada"_s).toInt();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo.left(40).toStdString());
        dialogos.textos.clear();
        digitar(c.codigo);
        s.leitor().DataPacketLeitorPacket(nullptr, c.codigo); // the same code from a packet
        if (c.mensagem.isEmpty())
            EXPECT_TRUE(dialogos.textos.isEmpty()) << dialogos.textos.join(u" | "_s).toStdString();
        else
            EXPECT_EQ(dialogos.textos, (QStringList{c.mensagem, c.mensagem}));
        EXPECT_EQ(pesagens(2001), 0);
        pronta();
    }
    EXPECT_EQ(consumidas(u"501, 502, 503, 504, 505, 506, 507, 508"_s), 0);
    EXPECT_EQ(valor(u"SELECT count(*) FROM korva_pcp.lote_entrada"_s).toInt(), caixas);
    // After all of them a good box is still read and confirmed.
    digitar(u"00010004"_s);
    EXPECT_EQ(pesagens(2001), 1);
}

// A hook rack in "Leitor": every box on it confirmed with its own weight in
// one transaction; a box that cannot be read (consumed elsewhere) rolls the
// whole rack back, nothing of it weighed or consumed.
TEST_F(Leitura, GancheiraInteiraOuNada)
{
    abrir(1, 1003);
    // The demo's rack with a box labelled at zero weight after two good ones.
    digitar(u"G703"_s);
    EXPECT_EQ(
        dialogos.textos,
        QStringList{u"Atenção, peso do produto não pode ser menor ou igual a zero! Verifique!"_s});
    EXPECT_EQ(pesagens(1003), 0);
    EXPECT_EQ(consumidas(u"36, 46, 520"_s), 0);
    pronta();

    dialogos.textos.clear();
    executar(u"UPDATE korva_pcp.lote_entrada SET cancelado = 1 WHERE id_lote_entrada = 33"_s);
    digitar(u"G701"_s);
    EXPECT_EQ(dialogos.textos, QStringList{u"Etiqueta Inexistente!"_s});
    EXPECT_EQ(pesagens(1003), 0);
    EXPECT_EQ(consumidas(u"23, 26"_s), 0);
    pronta();

    executar(u"UPDATE korva_pcp.lote_entrada SET cancelado = 0 WHERE id_lote_entrada = 33"_s);
    dialogos.textos.clear();
    digitar(u"G701"_s);
    EXPECT_TRUE(dialogos.textos.isEmpty()) << dialogos.textos.join(u" | "_s).toStdString();
    EXPECT_EQ(pesagens(1003), 3);
    EXPECT_EQ(consumidas(u"23, 26, 33"_s), 3);
    EXPECT_EQ(valor(u"SELECT sum(p.peso) - sum(l.peso) FROM korva_pec.pesagem_desossa p JOIN "
                    u"korva_pcp.lote_entrada l ON l.id_lote_entrada = p.id_lote_entrada "
                    u"WHERE p.id_ordem_producao = 1003"_s)
                  .toDouble(),
              0);
    pronta();

    // A rack taken apart, and one that does not exist.
    dialogos.textos.clear();
    digitar(u"G702"_s);
    digitar(u"G799"_s);
    EXPECT_EQ(dialogos.textos,
              (QStringList{
                  u"Etiqueta da Gancheira já foi desmontada em %1 pelo usuário supervisor! "_s.arg(
                      QDate::currentDate().addDays(-1).toString(u"dd/MM/yyyy"_s)),
                  u"A Etiqueta de Gancheira não Encontrada no Sistema! "_s}));
}

// An ordinary pallet in "Leitor": box by box, each confirmed and consumed
// once, then the pallet dismantled; a blocked box on it rolls every box
// back.
TEST_F(Leitura, PalletComumCaixaACaixa)
{
    abrir(2, 2001);
    executar(u"UPDATE korva_pcp.lote_entrada SET id_pallet = 501 WHERE id_lote_entrada = 507"_s);
    digitar(u"P501"_s);
    EXPECT_EQ(dialogos.textos,
              QStringList{u"Operação não permitida! Existem etiquetas bloqueadas pelo Setor: "
                          u"1-GARANTIA DA QUALIDADE! Pelo motivo: 1-TEMPERATURA ACIMA DE 7 °C NO "
                          u"RECEBIMENTO dentro deste Pallet! Verifique!"_s});
    EXPECT_EQ(pesagens(2001), 0);
    EXPECT_EQ(consumidas(u"501, 502, 503, 504"_s), 0);
    EXPECT_TRUE(
        valor(u"SELECT data_desmontagem FROM korva_pcp.pallet WHERE id_pallet = 501"_s).isNull());
    pronta();

    executar(u"UPDATE korva_pcp.lote_entrada SET id_pallet = NULL WHERE id_lote_entrada = 507"_s);
    dialogos.textos.clear();
    digitar(u"P501"_s);
    EXPECT_TRUE(dialogos.textos.isEmpty()) << dialogos.textos.join(u" | "_s).toStdString();
    EXPECT_EQ(pesagens(2001), 4);
    EXPECT_EQ(valor(u"SELECT count(DISTINCT id_lote_entrada) FROM korva_pec.pesagem_desossa "
                    u"WHERE id_ordem_producao = 2001"_s)
                  .toInt(),
              4);
    EXPECT_EQ(consumidas(u"501, 502, 503, 504"_s), 4);
    EXPECT_FALSE(
        valor(u"SELECT data_desmontagem FROM korva_pcp.pallet WHERE id_pallet = 501"_s).isNull());
    pronta();

    // Dismantled: nothing left to read on it.
    dialogos.textos.clear();
    digitar(u"P501"_s);
    EXPECT_EQ(
        dialogos.textos,
        QStringList{u"Não foi encontrado o Pallet 501, verifique se o mesmo foi desmontado!"_s});
    EXPECT_EQ(pesagens(2001), 4);
}

// Another terminal holds a box of the pallet in its open transaction (its
// own pallet or hook rack): this station is told within the wait limit,
// and nothing of the pallet is written; once the other side rolls back the
// pallet is read whole. A box the other side consumed is not read again.
TEST_F(Leitura, CaixaPresaEmOutroTerminal)
{
    abrir(2, 2001);
    QSqlDatabase outro = outraSessao(u"outro_terminal"_s);
    executar(u"BEGIN"_s, outro);
    executar(u"SELECT pkg_lote_entrada.consumir_caixa_disponivel(503)"_s, outro);

    QElapsedTimer relogio;
    relogio.start();
    digitar(u"P501"_s);
    EXPECT_LT(relogio.elapsed(), 5000);
    EXPECT_EQ(
        dialogos.textos,
        QStringList{u"A caixa 00010003 está sendo gravada em outro terminal! Aguarde e leia a "
                    u"etiqueta novamente."_s});
    EXPECT_EQ(pesagens(2001), 0);
    EXPECT_EQ(consumidas(u"501, 502"_s), 0);
    pronta();

    // The single box too.
    dialogos.textos.clear();
    digitar(u"00010003"_s);
    EXPECT_EQ(
        dialogos.textos,
        QStringList{u"A caixa 00010003 está sendo gravada em outro terminal! Aguarde e leia a "
                    u"etiqueta novamente."_s});
    EXPECT_EQ(pesagens(2001), 0);

    executar(u"COMMIT"_s, outro);
    dialogos.textos.clear();
    digitar(u"P501"_s);
    EXPECT_TRUE(dialogos.textos.isEmpty()) << dialogos.textos.join(u" | "_s).toStdString();
    EXPECT_EQ(pesagens(2001), 3);
    EXPECT_EQ(valor(u"SELECT count(*) FROM korva_pec.pesagem_desossa WHERE id_lote_entrada = 503"_s)
                  .toInt(),
              0);
    digitar(u"00010003"_s);
    EXPECT_EQ(pesagens(2001), 3);
}

// A carcass quarter's traceability label in "Leitor e Balança": the
// slaughter record, side and piece fill the station, the weighing opens
// for the scale, and the confirmation records them with the quarter's box,
// which is consumed. The same label again finds no box in stock; in
// "Leitor" the label is refused.
TEST_F(Leitura, EtiquetaDeQuartoNoLeitorEBalanca)
{
    EstacaoPesagem& s = abrir(1, 1001, 3);
    // The operator chose the product (version 1).
    s.estado().codigoProduto = u"1001"_s;
    s.produto().Edit3Exit();
    ASSERT_TRUE(dialogos.textos.isEmpty()) << dialogos.textos.join(u" | "_s).toStdString();
    digitar(u"R000000000100211"_s);
    EXPECT_TRUE(dialogos.textos.isEmpty()) << dialogos.textos.join(u" | "_s).toStdString();
    const MateriaPrimaConfirmacao& mp = leitura->materiaPrima();
    EXPECT_EQ(mp.id_registro_abate, 1002);
    EXPECT_EQ(mp.banda, 1);
    EXPECT_EQ(mp.tipo_peca, 1);
    EXPECT_TRUE(mp.LeuEtiquetaRastreabilidade);
    EXPECT_EQ(s.estado().codigoProduto, u"1001"_s);
    EXPECT_TRUE(s.estado().tela.f1Aberta);

    // The scale's stable weight confirms it.
    s.pesagem().Peso_Gravar = 60.7;
    s.pesagem().Nova_Pesagem = true;
    s.pesagem().confirmaHabilitado = true;
    s.B_ConfirmaClick();
    EXPECT_TRUE(dialogos.textos.isEmpty()) << dialogos.textos.join(u" | "_s).toStdString();
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(u"SELECT peso, forma_entrada, id_lote_entrada, id_registro_abate, banda, "
                       u"etiqueta_rastreabilidade FROM korva_pec.pesagem_desossa "
                       u"WHERE id_ordem_producao = 1001 AND id_registro_abate = 1002"_s));
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 60.7);
    EXPECT_EQ(q.value(1).toString(), u"A"_s);
    EXPECT_EQ(q.value(2).toInt(), 21);
    EXPECT_EQ(q.value(4).toInt(), 1);
    EXPECT_EQ(q.value(5).toString(), u"R000000000100211"_s);
    EXPECT_EQ(consumidas(u"21"_s), 1);

    dialogos.textos.clear();
    digitar(u"R000000000100211"_s);
    EXPECT_EQ(dialogos.textos, QStringList{u"Etiqueta não localizada no estoque!"_s});

    dialogos.textos.clear();
    s.escolherFormaEntrada(2);
    digitar(u"R000000000100212"_s.replace(15, 1, u'1').replace(14, 1, u'2'));
    EXPECT_EQ(
        dialogos.textos,
        QStringList{u"Operação não permitida!\rPara ler etiqueta da Rastreabilidade é necessário "
                    u"informar a forma entrada \"Leitor e Balança\"!"_s});
    EXPECT_EQ(consumidas(u"24"_s), 0);
    pronta();
}

// A traceability label in "Leitor e Balança" is refused as already read
// when its own piece was read (the record's flag of its side and piece), or,
// with a composite product in the product field, when another piece of the
// set was read on the same side; the box of another SIF is refused before.
// A refused label opens nothing and leaves the station ready.
TEST_F(Leitura, EtiquetaDeRastreabilidadeJaLida)
{
    struct Caso
    {
        const char* nome;
        double ordem;
        QString produto;
        QString sql; // run before the station opens
        QString codigo;
        QString mensagem; // empty: accepted, the weighing opens
    };
    const QString lida = u"A Etiqueta já foi lida!"_s;
    // Product 1043 is the set of a side's traseiro (piece 1) and dianteiro
    // (piece 3); carcass 1113 had side A's dianteiro read (demo).
    const QList<Caso> casos = {
        {"conjunto, nada da banda B lido", 1113, u"1043"_s, {}, u"R000000000111321"_s, {}},
        {"conjunto, o traseiro B já lido", 1113, u"1043"_s,
         u"UPDATE korva_pec.registro_abate SET b1 = 1 WHERE id_registro_abate = 1113"_s,
         u"R000000000111321"_s, lida},
        {"conjunto, o dianteiro B já lido", 1113, u"1043"_s,
         u"UPDATE korva_pec.registro_abate SET b3 = 1 WHERE id_registro_abate = 1113"_s,
         u"R000000000111321"_s, lida},
        {"conjunto, o dianteiro A já lido", 1113, u"1043"_s, {}, u"R000000000111311"_s, lida},
        {"conjunto, a ponta de agulha B não é do conjunto",
         1113,
         u"1043"_s,
         u"UPDATE korva_pec.registro_abate SET b2 = 1 WHERE id_registro_abate = 1113"_s,
         u"R000000000111321"_s,
         {}},
        {"produto simples, o dianteiro da banda lido",
         1001,
         u"1001"_s,
         u"UPDATE korva_pec.registro_abate SET a3 = 1 WHERE id_registro_abate = 1002"_s,
         u"R000000000100211"_s,
         {}},
        {"produto simples, o traseiro já lido", 1001, u"1001"_s,
         u"UPDATE korva_pec.registro_abate SET a1 = 1 WHERE id_registro_abate = 1002"_s,
         u"R000000000100211"_s, lida},
        {"caixa de outro SIF", 1001, u"1001"_s,
         u"UPDATE korva_pcp.lote_entrada SET codigo_sif = '9999' WHERE id_lote_entrada = 21"_s,
         u"R000000000100211"_s,
         u"Não é permitido gravar o SIF 9999!\rO lote de Matéria-Prima 1001, da Ordem de Produção "
         u"101 pertence ao SIF 1234!"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        restaurar();
        if (!c.sql.isEmpty())
            executar(c.sql);
        EstacaoPesagem& s = abrir(1, c.ordem, 3);
        s.estado().codigoProduto = c.produto;
        s.produto().Edit3Exit();
        ASSERT_TRUE(dialogos.textos.isEmpty()) << dialogos.textos.join(u" | "_s).toStdString();
        const int antes = pesagens(c.ordem);
        digitar(c.codigo);
        const MateriaPrimaConfirmacao& mp = leitura->materiaPrima();
        if (c.mensagem.isEmpty()) {
            EXPECT_TRUE(dialogos.textos.isEmpty()) << dialogos.textos.join(u" | "_s).toStdString();
            EXPECT_TRUE(s.estado().tela.f1Aberta);
            EXPECT_EQ(mp.id_registro_abate, c.codigo.mid(1, 13).toDouble());
        } else {
            EXPECT_EQ(dialogos.textos, QStringList{c.mensagem});
            EXPECT_FALSE(s.estado().tela.f1Aberta);
            EXPECT_EQ(mp.id_registro_abate, 0);
            pronta();
        }
        EXPECT_EQ(pesagens(c.ordem), antes);
        fechar();
    }
    restaurar();
}

// The demo's composite box: PALETA BOVINA received from a third party,
// composed from RETALHO BOVINO 80/20, typed into the label field in "Leitor
// e Balança" on order 2009. The weighing opens for the scale; the
// confirmation consumes the box and moves it out of stock; read again it is
// refused.
TEST_F(Leitura, CaixaCompostaDoDemo)
{
    EstacaoPesagem& s = abrir(2, 2009, 3);
    digitar(u"00010012"_s);
    EXPECT_TRUE(dialogos.textos.isEmpty()) << dialogos.textos.join(u" | "_s).toStdString();
    EXPECT_TRUE(leitura->materiaPrima().LeuProdutoCompostoBalanca);
    EXPECT_EQ(leitura->materiaPrima().id_lote_entrada, 512);
    EXPECT_EQ(s.estado().codigoProduto, u"1006"_s);
    EXPECT_TRUE(s.estado().tela.f1Aberta);

    s.pesagem().Peso_Gravar = 48.5;
    s.pesagem().Nova_Pesagem = true;
    s.pesagem().confirmaHabilitado = true;
    s.B_ConfirmaClick();
    EXPECT_TRUE(dialogos.textos.isEmpty()) << dialogos.textos.join(u" | "_s).toStdString();
    EXPECT_EQ(pesagens(2009), 1);
    EXPECT_EQ(consumidas(u"512"_s), 1);
    EXPECT_EQ(valor(u"SELECT count(*) FROM korva_pcp.conta_corrente_lote WHERE id_lote_entrada = "
                    u"512 AND operacao = 'S'"_s)
                  .toInt(),
              1);
    pronta();

    // PALETA BOVINA is quartered automatically, so a box not in stock is
    // told by the box read.
    dialogos.textos.clear();
    digitar(u"00010012"_s);
    EXPECT_EQ(dialogos.textos, QStringList{u"Etiqueta Inexistente!"_s});
    EXPECT_EQ(pesagens(2009), 1);
    pronta();
}

// The same code read twice with the scale holding a stable weight records
// one weighing: read in "Leitor e Balança", the scale's stable weight
// confirms it (automatic weighing); read again right after, with the same
// weight still on the scale, nothing more is recorded.
//
// The dispatcher's last step on its own: when the code read is the one
// confirmed last and the scale is stable, the weight on the scale is not a
// new weighing (Nova_Pesagem false until the scale says otherwise); a
// moving scale or another code confirmed last leave it a new one. (The
// demo's composite box on order 2009; the last confirmed code is set as the
// confirmation leaves it, the box still in stock.)
TEST_F(Leitura, MesmoCodigoComABalancaEstavelNaoGravaDeNovo)
{
    // The demo scale's frames: STX, stability ('E' stable), weight, ETX.
    // A frame of the scale as its TCP data arrives (read whether or not the
    // weighing is open).
    const auto quadro = [this](EstadoPesagem&, char estab) {
        estacao->balanca().aoReceberQuadro(u"\x02"_s + QChar::fromLatin1(estab) + u"049.000\x03"_s,
                                           false);
    };
    {
        EstacaoPesagem& s = abrir(2, 2009, 3);
        EstadoPesagem& l = s.pesagem();
        l.pesagemAutomatica = true;
        quadro(l, 'E');
        digitar(u"00010012"_s);
        ASSERT_TRUE(s.estado().tela.f1Aberta);
        quadro(l, 'E');
        EXPECT_TRUE(dialogos.textos.isEmpty()) << dialogos.textos.join(u" | "_s).toStdString();
        EXPECT_EQ(pesagens(2009), 1);
        EXPECT_EQ(s.estado().vUltimoCodigoBarraConfirmado, u"00010012"_s);
        digitar(u"00010012"_s);
        quadro(l, 'E');
        quadro(l, 'E');
        EXPECT_EQ(pesagens(2009), 1);
        EXPECT_EQ(consumidas(u"512"_s), 1);
        pronta();
        fechar();
    }

    struct Caso
    {
        const char* nome;
        QString ultimoConfirmado; // the confirmation's last code
        char estabilidade;        // of the scale's frame when the code is read
        bool novaPesagem;
    };
    const QList<Caso> casos = {
        {"o mesmo código, balança estável", u"00010012"_s, 'E', false},
        {"o mesmo código, balança em movimento", u"00010012"_s, 'M', true},
        {"outro código confirmado por último", u"00010011"_s, 'E', true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        restaurar();
        dialogos.textos.clear();
        EstacaoPesagem& s = abrir(2, 2009, 3);
        EstadoPesagem& l = s.pesagem();
        quadro(l, c.estabilidade);
        ASSERT_EQ(l.leituraEstavel, c.estabilidade == 'E');
        s.estado().vUltimoCodigoBarraConfirmado = c.ultimoConfirmado;
        digitar(u"00010012"_s);
        EXPECT_TRUE(dialogos.textos.isEmpty()) << dialogos.textos.join(u" | "_s).toStdString();
        ASSERT_TRUE(s.estado().tela.f1Aberta);
        EXPECT_EQ(l.Nova_Pesagem, c.novaPesagem);
        EXPECT_EQ(pesagens(2009), 0);
        fechar();
    }
    restaurar();
}

// The demo's export order: a carcass whose age the destination refuses, and
// one it accepts.
TEST_F(Leitura, DestinoRecusaACarcaca)
{
    EstacaoPesagem& s = abrir(1, 1011, 3);
    s.estado().codigoProduto = u"1002"_s;
    s.produto().Edit3Exit();
    dialogos.textos.clear();
    digitar(u"R000000000101113"_s);
    ASSERT_EQ(dialogos.textos.size(), 1);
    EXPECT_TRUE(
        dialogos.textos.first().startsWith(u"Esta carcaça possui uma cronologia(30 - 36)"_s))
        << dialogos.textos.first().toStdString();
    EXPECT_FALSE(s.estado().tela.f1Aberta);
    pronta();

    dialogos.textos.clear();
    digitar(u"R000000000101213"_s);
    EXPECT_TRUE(dialogos.textos.isEmpty()) << dialogos.textos.join(u" | "_s).toStdString();
    EXPECT_TRUE(s.estado().tela.f1Aberta);
}

// The carcass's age range read with its label is the one the confirmation
// checks against the destination's window: a window of 24 to 36 months takes
// the carcass of 30 to 36 months at the read and at the confirmation, which
// records its weighing.
TEST_F(Leitura, IdadeDaCarcacaChegaAConfirmacao)
{
    executar(u"UPDATE korva_pec.destino_abate SET mes_minimo_cronologia = 24, "
             u"mes_maximo_cronologia = 36 WHERE id_destino_abate = 7"_s);
    EstacaoPesagem& s = abrir(1, 1011, 3);
    s.estado().codigoProduto = u"1002"_s;
    s.produto().Edit3Exit();
    s.pesagem().pesagemAutomatica = true;
    dialogos.textos.clear();
    digitar(u"R000000000101113"_s);
    EXPECT_TRUE(dialogos.textos.isEmpty()) << dialogos.textos.join(u" | "_s).toStdString();
    ASSERT_TRUE(s.estado().tela.f1Aberta);
    s.balanca().aoReceberQuadro(u"\x02"
                                u"E088.300\x03"_s,
                                false);
    EXPECT_TRUE(dialogos.textos.isEmpty()) << dialogos.textos.join(u" | "_s).toStdString();
    EXPECT_EQ(pesagens(1011), 1);
    executar(u"UPDATE korva_pec.destino_abate SET mes_minimo_cronologia = 0, "
             u"mes_maximo_cronologia = 30 WHERE id_destino_abate = 7"_s);
    executar(u"DELETE FROM korva_ven.conta_corrente_produto WHERE id_pesagem_desossa IN (SELECT "
             u"id_pesagem_desossa FROM korva_pec.pesagem_desossa WHERE id_ordem_producao = 1011)"_s);
    executar(u"DELETE FROM korva_pec.pesagem_desossa WHERE id_ordem_producao = 1011"_s);
}

TEST(LeituraRegras, PartesDoPalletTendal)
{
    struct Caso
    {
        QList<double> pesos;
        double peso;
        QList<double> partes;
    } casos[] = {
        {{10, 20, 30}, 61, {10.167, 20.333, 30.5}},
        {{10, 10}, 0.001, {0, 0.001}}, // half a gram goes to the even gram
        {{10, 10, 10}, 10, {3.333, 3.333, 3.334}},
        {{20.15}, 19.5, {19.5}},
    };
    for (const Caso& c : casos) {
        const QList<double> r = LeituraEtiqueta::partesPallet(c.pesos, c.peso);
        EXPECT_EQ(r, c.partes);
        long long soma = 0;
        for (double p : r)
            soma += std::llround(p * 1000);
        EXPECT_EQ(soma, std::llround(c.peso * 1000));
    }
}

// A tendal pallet in "Leitor e Balança": listed and weighed once; the
// weight shared among its boxes, one weighing per box, each box consumed,
// the pallet dismantled.
TEST_F(Leitura, PalletTendalPesadoInteiro)
{
    // The planning table's family (TRASEIRO) takes the ponta de agulha too
    // (demo data), so nothing is set up by hand.
    EstacaoPesagem& s = abrir(1, 1002, 3);
    digitar(u"P502"_s);
    EXPECT_TRUE(dialogos.textos.isEmpty()) << dialogos.textos.join(u" | "_s).toStdString();
    EXPECT_TRUE(leitura->materiaPrima().vLendoPalletTendal);
    EXPECT_EQ(s.estado().codigoProduto, u"1003"_s);
    EXPECT_EQ(pesagens(1002), 0);

    s.pesagem().Peso_Gravar = 80;
    s.pesagem().Nova_Pesagem = true;
    s.pesagem().confirmaHabilitado = true;
    s.B_ConfirmaClick();
    EXPECT_TRUE(dialogos.textos.isEmpty()) << dialogos.textos.join(u" | "_s).toStdString();
    EXPECT_EQ(pesagens(1002), 4);
    EXPECT_DOUBLE_EQ(
        valor(u"SELECT sum(peso) FROM korva_pec.pesagem_desossa WHERE id_ordem_producao = 1002"_s)
            .toDouble(),
        80);
    EXPECT_EQ(consumidas(u"12, 15, 22, 25"_s), 4);
    EXPECT_FALSE(
        valor(u"SELECT data_desmontagem FROM korva_pcp.pallet WHERE id_pallet = 502"_s).isNull());
    EXPECT_FALSE(leitura->materiaPrima().vLendoPalletTendal);
    pronta();
}

// A lot-grouped label in "Leitor e Balança": the planning table's boxes of
// the product listed (12 and 14 kg on pallet 511, 16 kg loose) and weighed
// once. 20 kg merges the 12 and 14 kg boxes into a new 20 kg box, which is
// weighed and consumed, and a new 6 kg box left in stock; the pallet is
// taken apart. 16 kg then takes the 16 kg box as it is. No box is consumed
// twice.
TEST_F(Leitura, PalletAgrupadoPorLotePesado)
{
    const QString etiqueta = u"OP00000011100001004"_s;
    EstacaoPesagem& s = abrir(2, 2001, 3);
    const auto pesar = [&](double peso) {
        dialogos.textos.clear();
        digitar(etiqueta);
        EXPECT_TRUE(dialogos.textos.isEmpty()) << dialogos.textos.join(u" | "_s).toStdString();
        EXPECT_TRUE(leitura->materiaPrima().vLendoPalletAgrupadoPorLote);
        EXPECT_EQ(s.estado().codigoProduto, u"1004"_s);
        s.pesagem().Peso_Gravar = peso;
        s.pesagem().Nova_Pesagem = true;
        s.pesagem().confirmaHabilitado = true;
        s.B_ConfirmaClick();
        EXPECT_TRUE(dialogos.textos.isEmpty()) << dialogos.textos.join(u" | "_s).toStdString();
        EXPECT_FALSE(leitura->materiaPrima().vLendoPalletAgrupadoPorLote);
        pronta();
    };

    pesar(20);
    EXPECT_EQ(pesagens(2001), 1);
    EXPECT_EQ(consumidas(u"531, 532"_s), 2);
    EXPECT_EQ(consumidas(u"533"_s), 0);
    // The weighing holds the new 10 kg box, consumed; the 2 kg rest stays.
    EXPECT_EQ(valor(u"SELECT string_agg(l.peso || '/' || l.cancelado || '/' || "
                    u"coalesce(l.id_pallet, 0) || '/' || (SELECT count(*) FROM "
                    u"korva_pec.pesagem_desossa p WHERE p.id_lote_entrada = l.id_lote_entrada "
                    u"AND p.peso = 20), ' ' ORDER BY l.id_lote_entrada) FROM "
                    u"korva_pcp.lote_entrada l WHERE l.id_tabela_pcp = 111 AND "
                    u"l.id_lote_entrada > 533"_s)
                  .toString(),
              u"20.000/1/0/1 6.000/0/0/0"_s);
    EXPECT_FALSE(
        valor(u"SELECT data_desmontagem FROM korva_pcp.pallet WHERE id_pallet = 511"_s).isNull());

    pesar(16);
    EXPECT_EQ(pesagens(2001), 2);
    EXPECT_EQ(valor(u"SELECT count(*) FROM korva_pec.pesagem_desossa WHERE id_lote_entrada = 533 "
                    u"AND peso = 16"_s)
                  .toInt(),
              1);
    EXPECT_EQ(valor(u"SELECT count(*) FROM korva_pcp.lote_entrada WHERE id_tabela_pcp = 111"_s)
                  .toInt(),
              5);
    EXPECT_EQ(valor(u"SELECT count(*) - count(DISTINCT id_lote_entrada) FROM "
                    u"korva_pec.pesagem_desossa WHERE id_ordem_producao = 2001"_s)
                  .toInt(),
              0);
}

// A lot-grouped weighing refused before its boxes are taken, or after they
// were merged and split: nothing of the list is weighed, merged, consumed
// or taken apart.
TEST_F(Leitura, PalletAgrupadoPorLoteRecusadoInteiro)
{
    struct Caso
    {
        const char* nome;
        double peso;
        QString mensagem;
        QString antes; // a statement run before the read
    };
    const QList<Caso> casos = {
        {"acima do total", 42.5,
         u"O Peso da Etiqueta informada é menor do que o peso informadado na pesagem!"_s, {}},
        {"peso zero", 0, u"O Peso deve ser maior que zero!"_s, {}},
        // The 12 and 14 kg boxes merged into 20 and 6 kg, and the new 20 kg
        // box (a copy of the 14 kg box of an open return) refused by the box
        // read: the merge is undone too.
        {"caixa recusada", 20,
         u"Operação não permitida! Esta etiqueta é de origem \"Devolução\" e a mesma "
         u"encontra-se em aberto! É necessário concluir a Devolução para efetuar a saida desta "
         u"etiqueta!"_s,
         u"UPDATE korva_pcp.lote_entrada SET especie_movimento = 'DEV', liberado = 0 WHERE "
         u"id_lote_entrada = 532"_s},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        restaurar();
        if (!caso.antes.isEmpty())
            executar(caso.antes);
        EstacaoPesagem& s = abrir(2, 2001, 3);
        digitar(u"OP00000011100001004"_s);
        ASSERT_TRUE(leitura->materiaPrima().vLendoPalletAgrupadoPorLote);
        s.pesagem().Peso_Gravar = caso.peso;
        s.pesagem().Nova_Pesagem = true;
        s.pesagem().confirmaHabilitado = true;
        dialogos.textos.clear();
        s.B_ConfirmaClick();
        EXPECT_EQ(dialogos.textos, QStringList{caso.mensagem});
        EXPECT_FALSE(leitura->materiaPrima().vLendoPalletAgrupadoPorLote);
        EXPECT_EQ(pesagens(2001), 0);
        EXPECT_EQ(consumidas(u"531, 532, 533"_s), 0);
        EXPECT_EQ(valor(u"SELECT count(*) FROM korva_pcp.lote_entrada WHERE id_tabela_pcp = 111"_s)
                      .toInt(),
                  3);
        EXPECT_TRUE(
            valor(u"SELECT data_desmontagem FROM korva_pcp.pallet WHERE id_pallet = 511"_s)
                .isNull());
        pronta();
    }

    // A box of the list held by another terminal: told within the limit.
    restaurar();
    EstacaoPesagem& s = abrir(2, 2001, 3);
    QSqlDatabase outro = outraSessao(u"outro_terminal_agrupado"_s);
    executar(u"BEGIN"_s, outro);
    executar(u"SELECT 1 FROM korva_pcp.lote_entrada WHERE id_lote_entrada = 531 FOR UPDATE"_s,
             outro);
    digitar(u"OP00000011100001004"_s);
    s.pesagem().Peso_Gravar = 20;
    s.pesagem().Nova_Pesagem = true;
    s.pesagem().confirmaHabilitado = true;
    dialogos.textos.clear();
    QElapsedTimer relogio;
    relogio.start();
    s.B_ConfirmaClick();
    EXPECT_LT(relogio.elapsed(), 5000);
    executar(u"ROLLBACK"_s, outro);
    EXPECT_EQ(dialogos.textos,
              QStringList{u"A caixa 00019531, 00019532 está sendo gravada em outro terminal! "
                          u"Aguarde e leia a etiqueta novamente."_s});
    EXPECT_EQ(pesagens(2001), 0);
    EXPECT_EQ(consumidas(u"531, 532, 533"_s), 0);
    EXPECT_EQ(valor(u"SELECT count(*) FROM korva_pcp.lote_entrada WHERE id_tabela_pcp = 111"_s)
                  .toInt(),
              3);
}

// A lot-grouped weighing has no weight limits: its box is made of the
// weight itself. A weighing of the product on the scale is still held to
// the product's limits.
TEST_F(Leitura, PesagemAgrupadaSemLimitesDePeso)
{
    struct Caso
    {
        QString codigo; // empty: the product typed, form "Balança"
        QString mensagem; // empty: recorded
    };
    const QList<Caso> casos = {
        {u"OP00000011100001004"_s, QString()},
        {u"RP00000081200001004"_s, QString()},
        {QString(), u"Peso Inválido !!! 8.00 abaixo do peso mínimo 10.00"_s},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.codigo.toStdString());
        restaurar();
        EstacaoPesagem& s = abrir(2, 2001, caso.codigo.isEmpty() ? 0 : 3);
        if (caso.codigo.isEmpty()) {
            s.estado().codigoProduto = u"1004"_s;
            s.produto().Edit3Exit();
        } else {
            digitar(caso.codigo);
        }
        ASSERT_TRUE(dialogos.textos.isEmpty()) << dialogos.textos.join(u" | "_s).toStdString();
        s.pesagem().Peso_Gravar = 8;
        s.pesagem().Nova_Pesagem = true;
        s.pesagem().confirmaHabilitado = true;
        s.B_ConfirmaClick();
        EXPECT_EQ(dialogos.textos.join(u" | "_s), caso.mensagem);
        EXPECT_EQ(valor(u"SELECT count(*) FROM korva_pec.pesagem_desossa WHERE "
                        u"id_ordem_producao = 2001 AND peso = 8"_s)
                      .toInt(),
                  caso.mensagem.isEmpty() ? 1 : 0);
        EXPECT_FALSE(leitura->materiaPrima().pesagemAgrupadaPorLote);
    }
}

// A lot-grouped label moves the order list to its order (the planning
// table's order of the product, or the reception's), and sets the reel and
// hook-rack tares to 0 with the tare and net labels following.
TEST_F(Leitura, EtiquetaAgrupadaLevaAListaDeOrdens)
{
    executar(u"INSERT INTO korva_pcp.ordem_producao SELECT (jsonb_populate_record(NULL::"
             u"korva_pcp.ordem_producao, to_jsonb(o) || jsonb_build_object('id_ordem_producao', "
             u"2099, 'id_recepcao_produto', 812))).* FROM korva_pcp.ordem_producao o WHERE "
             u"o.id_ordem_producao = 2006"_s);
    executar(u"INSERT INTO korva_pcp.ordem_producao_terminal (id_ordem_producao, "
             u"id_parametro_balanca) VALUES (2099, 1)"_s);
    struct Caso
    {
        QString etiqueta;
        double ordem;
    };
    const QList<Caso> casos = {
        // No order of planning table 111 today: the list stays where it is.
        {u"OP00000011100001004"_s, 2001},
        {u"RP00000081200001004"_s, 2099},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.etiqueta.toStdString());
        EstacaoPesagem& s = abrir(2, 2001, 3);
        s.produto().sairTaraCarretilha(u"2.5"_s);
        ASSERT_DOUBLE_EQ(s.produto().taras().taraCarretilha(), 2.5);
        s.pesagem().brutoExibido = u"30.000"_s;
        digitar(caso.etiqueta);
        EXPECT_TRUE(dialogos.textos.isEmpty()) << dialogos.textos.join(u" | "_s).toStdString();
        EXPECT_TRUE(leitura->materiaPrima().vLendoPalletAgrupadoPorLote);
        EXPECT_EQ(s.estado().idOrdemEstacao(), caso.ordem);
        EXPECT_EQ(s.estado().codigoProduto, u"1004"_s);
        EXPECT_DOUBLE_EQ(s.produto().taras().taraCarretilha(), 0);
        EXPECT_DOUBLE_EQ(s.produto().taras().taraGancheira(), 0);
        EXPECT_DOUBLE_EQ(s.pesagem().taraBobina, 0);
        EXPECT_DOUBLE_EQ(s.pesagem().taraExibida, s.produto().taras().taraTotal());
        EXPECT_EQ(s.pesagem().liquidoExibido,
                  TarasEstacao::formatarPeso(30 - s.produto().taras().taraTotal()));
    }
}

// A merge takes the listed boxes' automatic-exit records and stock ledger
// along, for a production order's boxes ("OP": the ledger's document is the
// box) and a reception's ("RP": the reception item): the distinct weighings
// of the records go to the new boxes in order (the first new box the first
// one), each new box enters the ledger with its weight, each listed box
// leaves it, and the product's balance does not move.
TEST_F(Leitura, AgrupamentoLevaSaidasAutomaticasEEstoque)
{
    struct Caso
    {
        QString etiqueta;
        double ordem;
        int caixa1, caixa2; // the first two boxes of the list, merged by 20 kg
        QString documento;  // the ledger's document of a box l
        QString resto;      // the second new box's weight
        QString movimentos; // the ledger moves of the merge
    };
    const QList<Caso> casos = {
        {u"OP00000011100001004"_s, 2001, 531, 532, u"l.id_lote_entrada"_s, u"6.000"_s,
         u"E:20.000:1: E:6.000:1: S:14.000:1:00019532 S:12.000:1:00019531"_s},
        {u"RP00000081200001004"_s, 2006, 541, 542, u"l.id_item_recepcao_produto"_s,
         u"5.000"_s, u"E:20.000:1: E:5.000:1: S:15.000:1:00019542 S:10.000:1:00019541"_s},
    };
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(u"SELECT id_pesagem_desossa FROM korva_pec.pesagem_desossa WHERE "
                       u"id_ordem_producao NOT IN (2001, 1003, 1002, 2006, 1001) ORDER BY 1 "
                       u"LIMIT 2"_s));
    ASSERT_TRUE(q.next());
    const QString w1 = q.value(0).toString();
    ASSERT_TRUE(q.next());
    const QString w2 = q.value(0).toString();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.etiqueta.toStdString());
        restaurar();
        // The production boxes' entries (the reception's are in the demo).
        executar(u"INSERT INTO korva_ven.conta_corrente_produto (id_conta_corrente_produto, "
                 u"codigo_empresa, data_movimento, operacao, especie_movimento, tipo_movimento, "
                 u"sequencial_produto, id_documento, historico, quantidade, "
                 u"quantidade_secundaria, codigo_almoxarifado, usuario) SELECT 9370 + "
                 u"id_lote_entrada, 1, localtimestamp(0), 'E', 'PRO', 1, 4, "
                 u"id_lote_entrada, numero_caixa, peso, 1, 1, 'supervisor' FROM "
                 u"korva_pcp.lote_entrada WHERE id_lote_entrada IN (531, 532)"_s);
        // A box id and a reception item id can be the same number: a newer
        // entry of another product under the listed documents' ids is not
        // theirs.
        executar(u"INSERT INTO korva_ven.conta_corrente_produto (id_conta_corrente_produto, "
                 u"codigo_empresa, data_movimento, operacao, sequencial_produto, id_documento, "
                 u"historico, quantidade, quantidade_secundaria, usuario) SELECT 9990 + l.id_lote_entrada, "
                 u"1, localtimestamp(0), 'E', 1, %1, 'OUTRO', 99, 1, 'supervisor' FROM "
                 u"korva_pcp.lote_entrada l WHERE l.id_lote_entrada IN (%2, %3)"_s.arg(caso.documento)
                     .arg(caso.caixa1)
                     .arg(caso.caixa2));
        executar(u"INSERT INTO korva_pec.pesagem_desossa_saida_auto (id_pesagem_desossa_saida_auto, "
                 u"id_pesagem_desossa, id_lote_entrada) VALUES (9901, %1, %3), (9902, %2, %4), "
                 u"(9903, %2, %3)"_s.arg(w2, w1)
                     .arg(caso.caixa1)
                     .arg(caso.caixa2));
        const double saldo = saldoEstoque();
        abrir(2, caso.ordem, 3);
        pesarAgrupado(caso.etiqueta, 20);
        EXPECT_TRUE(dialogos.textos.isEmpty()) << dialogos.textos.join(u" | "_s).toStdString();
        EXPECT_EQ(pesagens(caso.ordem), 1);
        EXPECT_NEAR(saldoEstoque(), saldo, 1e-9);
        const QString listadas = u"%1, %2"_s.arg(caso.caixa1).arg(caso.caixa2);
        const QString novas =
            u"SELECT l.id_lote_entrada FROM korva_pcp.lote_entrada l WHERE l.id_lote_entrada > "
            u"544 AND l.usuario_criacao = current_user AND l.sequencial_produto = 4"_s;
        // The weighings of the records, in order, on the new boxes.
        EXPECT_EQ(valor(u"SELECT string_agg(l.peso || ':' || s.id_pesagem_desossa, ' ' ORDER BY "
                        u"l.id_lote_entrada) FROM korva_pec.pesagem_desossa_saida_auto s JOIN "
                        u"korva_pcp.lote_entrada l ON l.id_lote_entrada = s.id_lote_entrada "
                        u"WHERE l.id_lote_entrada IN (%1) OR l.id_lote_entrada IN (%2)"_s
                            .arg(listadas, novas))
                      .toString(),
                  u"20.000:%1 %2:%3"_s.arg(w1, caso.resto, w2));
        // Each new box entered with its weight, number and one piece; each
        // listed box left with its weight and number.
        EXPECT_EQ(valor(u"SELECT string_agg(c.operacao || ':' || c.quantidade || ':' || "
                        u"c.quantidade_secundaria || ':' || CASE c.operacao WHEN 'S' THEN "
                        u"c.historico ELSE '' END, ' ' ORDER BY c.operacao, c.quantidade DESC) "
                        u"FROM korva_ven.conta_corrente_produto c WHERE c.usuario = "
                        u"current_user"_s)
                      .toString(),
                  caso.movimentos);
        EXPECT_EQ(valor(u"SELECT count(*) FROM korva_ven.conta_corrente_produto c JOIN "
                        u"korva_pcp.lote_entrada l ON %2 = c.id_documento AND l.numero_caixa = "
                        u"c.historico WHERE c.usuario = current_user AND c.operacao = 'E' AND "
                        u"l.id_lote_entrada IN (%1)"_s.arg(novas, caso.documento))
                      .toInt(),
                  2);
    }
}

// A reception's lot-grouped label ("RP"): a box of exactly the weight is
// weighed as it is; otherwise the reception items of the first boxes that
// cover the weight are replaced by new items of the weight and of the rest
// (copies of the oldest listed item, numbers of the reception's company),
// each with its new box; the listed boxes are kept as consumed and detached
// from their removed items. Through the keyboard field and the serial
// reader alike.
TEST_F(Leitura, PalletAgrupadoPorRecepcaoPesado)
{
    const QString etiqueta = u"RP00000081200001004"_s;
    abrir(2, 2006, 3);
    pesarAgrupado(etiqueta, 15);
    EXPECT_TRUE(dialogos.textos.isEmpty()) << dialogos.textos.join(u" | "_s).toStdString();
    EXPECT_EQ(valor(u"SELECT count(*) FROM korva_pec.pesagem_desossa WHERE id_lote_entrada = 542 "
                    u"AND peso = 15 AND id_ordem_producao = 2006"_s)
                  .toInt(),
              1);
    const QString itens =
        u"SELECT string_agg(i.peso || '/' || i.peso_bruto || '/' || i.quantidade || '/' || "
        u"coalesce(l.peso || '/' || l.cancelado || '/' || (l.numero_caixa = i.numero_caixa), "
        u"'-'), ' ' ORDER BY i.id_item_recepcao_produto) FROM korva_ven.item_recepcao_produto i "
        u"LEFT JOIN korva_pcp.lote_entrada l ON l.id_item_recepcao_produto = "
        u"i.id_item_recepcao_produto WHERE i.id_recepcao_produto = 812"_s;
    EXPECT_EQ(valor(itens).toString(),
              u"10.000/11.850/1/10.000/0/true 15.000/16.850/1/15.000/1/true "
              u"18.500/20.350/1/18.500/0/true 12.000/13.850/1/12.000/0/true"_s);

    // 20 kg of 10 + 18.5: a new item and box of 20 kg, weighed, and one of
    // 8.5 kg in stock.
    dialogos.textos.clear();
    pesarAgrupado(etiqueta, 20, true);
    EXPECT_TRUE(dialogos.textos.isEmpty()) << dialogos.textos.join(u" | "_s).toStdString();
    EXPECT_EQ(valor(itens).toString(),
              u"15.000/16.850/1/15.000/1/true 12.000/13.850/1/12.000/0/true "
              u"20.000/20.000/1/20.000/1/true 8.500/8.500/1/8.500/0/true"_s);
    EXPECT_EQ(valor(u"SELECT string_agg(id_lote_entrada || ':' || cancelado || ':' || "
                    u"coalesce(id_item_recepcao_produto, 0), ' ' ORDER BY id_lote_entrada) FROM "
                    u"korva_pcp.lote_entrada WHERE id_lote_entrada IN (541, 543)"_s)
                  .toString(),
              u"541:1:0 543:1:0"_s);
    EXPECT_EQ(valor(u"SELECT count(*) FROM korva_pec.pesagem_desossa p JOIN "
                    u"korva_pcp.lote_entrada l ON l.id_lote_entrada = p.id_lote_entrada JOIN "
                    u"korva_ven.item_recepcao_produto i ON i.id_item_recepcao_produto = "
                    u"l.id_item_recepcao_produto WHERE p.id_ordem_producao = 2006 AND p.peso = 20 "
                    u"AND i.usuario = current_user"_s)
                  .toInt(),
              1);
    EXPECT_EQ(pesagens(2006), 2);
    pronta();
}

// A reception's weighing refused before or while its items are merged:
// nothing of the reception is weighed, merged, removed or consumed. An
// export reception's order binding is removed with its item; any other
// reception's binding refuses the merge.
TEST_F(Leitura, PalletAgrupadoPorRecepcaoRecusadoInteiro)
{
    struct Caso
    {
        const char* nome;
        double peso;
        QString mensagem;
        QString antes; // a statement run before the read
        bool trava = false;
        bool doBanco = false; // refused by the server's merge
    };
    const QString vinculo =
        u"INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, id_item_pedido, "
        u"id_item_recepcao_produto, peso, quantidade) VALUES (9901, 77, 8121, 10, 1)"_s;
    const QList<Caso> casos = {
        {"acima do total", 55.6,
         u"O Peso da Etiqueta informada é menor do que o peso informadado na pesagem!"_s, {}},
        {"peso zero", 0, u"O Peso deve ser maior que zero!"_s, {}},
        {"caixa presa", 20,
         u"A caixa 00019541, 00019542 está sendo gravada em outro terminal! Aguarde e leia a "
         u"etiqueta novamente."_s,
         QString(), true},
        {"vinculada a pedido", 20,
         u"A caixa 00019541 está vinculada a um pedido e não pode ser agrupada!"_s, vinculo,
         false, true},
    };
    const QString estado =
        u"SELECT string_agg(l.id_lote_entrada || ':' || l.cancelado || ':' || "
        u"coalesce(l.id_item_recepcao_produto, 0), ' ' ORDER BY l.id_lote_entrada) FROM "
        u"korva_pcp.lote_entrada l WHERE l.id_lote_entrada BETWEEN 541 AND 544 OR "
        u"l.id_item_recepcao_produto IN (SELECT id_item_recepcao_produto FROM "
        u"korva_ven.item_recepcao_produto WHERE id_recepcao_produto = 812)"_s;
    const QString intacto = u"541:0:8121 542:0:8122 543:0:8123 544:0:8124"_s;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        restaurar();
        if (!caso.antes.isEmpty())
            executar(caso.antes);
        const double saldo = saldoEstoque();
        EstacaoPesagem& s = abrir(2, 2006, 3);
        QSqlDatabase outro = outraSessao(u"outro_terminal_recepcao"_s);
        if (caso.trava) {
            executar(u"BEGIN"_s, outro);
            executar(u"SELECT 1 FROM korva_pcp.lote_entrada WHERE id_lote_entrada = 541 FOR "
                     u"UPDATE"_s,
                     outro);
        }
        pesarAgrupado(u"RP00000081200001004"_s, caso.peso);
        if (caso.trava)
            executar(u"ROLLBACK"_s, outro);
        if (caso.doBanco) {
            // The server's refusal in the error box (its wording around it).
            ASSERT_EQ(dialogos.textos.size(), 1);
            EXPECT_TRUE(dialogos.textos.first().contains(caso.mensagem))
                << dialogos.textos.first().toStdString();
            EXPECT_TRUE(dialogos.textos.first().endsWith(u"\r"_s +
                                                         ConfirmacaoPesagem::textoCancelado()));
        } else {
            EXPECT_EQ(dialogos.textos.join(u" | "_s), caso.mensagem);
        }
        EXPECT_EQ(pesagens(2006), 0);
        EXPECT_EQ(valor(estado).toString(), intacto);
        EXPECT_NEAR(saldoEstoque(), saldo, 1e-9);
        EXPECT_FALSE(leitura->materiaPrima().vLendoPalletAgrupadoPorLote);
        pronta();
        (void)s;
    }

    // An export reception: the binding goes with the removed item.
    restaurar();
    executar(vinculo);
    executar(u"UPDATE korva_ven.recepcao_produto SET tipo_recepcao = 'X' WHERE "
             u"id_recepcao_produto = 812"_s);
    abrir(2, 2006, 3);
    pesarAgrupado(u"RP00000081200001004"_s, 20);
    EXPECT_TRUE(dialogos.textos.isEmpty()) << dialogos.textos.join(u" | "_s).toStdString();
    EXPECT_EQ(pesagens(2006), 1);
    EXPECT_EQ(valor(u"SELECT count(*) FROM korva_ven.item_pedido_lote WHERE id_item_pedido_lote = "
                    u"9901"_s)
                  .toInt(),
              0);
}

// The lot-grouped label search lists a product's production-order labels
// (products that move by lot) and reception labels with their weights; the
// product code is a bound value, never statement text.
TEST_F(Leitura, PesquisaDeEtiquetasAgrupadas)
{
    const auto etiquetas = [](const QString& produto) {
        const LeituraEtiqueta::PesquisaAgrupada p =
            LeituraEtiqueta::pesquisaEtiquetasAgrupadas(produto);
        EXPECT_FALSE(p.sql.contains(produto.trimmed())) << p.sql.toStdString();
        QSqlQuery q(db());
        EXPECT_TRUE(q.prepare(p.sql));
        for (const auto& [nome, v] : p.binds)
            q.bindValue(u':' + nome, v);
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        QStringList linhas;
        while (q.next())
            linhas << q.value(u"OP/RP"_s).toString() + u' ' + q.value(u"Peso"_s).toString() +
                          u' ' + q.value(u"Etiqueta"_s).toString();
        return linhas;
    };
    // Product 1004 does not move by lot: only its receptions' labels.
    EXPECT_EQ(etiquetas(u" 1004 "_s).filter(u"812 "_s),
              QStringList{u"812 55.500 RP00000081200001004"_s});
    EXPECT_TRUE(etiquetas(u"1004"_s).filter(u"OP"_s).isEmpty());
    EXPECT_FALSE(etiquetas(u"1003"_s).filter(u"OP00000030200001003"_s).isEmpty())
        << etiquetas(u"1003"_s).join(u", "_s).toStdString();
    EXPECT_TRUE(etiquetas(u"1004' OR '1'='1"_s).isEmpty());
}

// btnOp at the station: nothing while the button is hidden, a warning
// without a product, else the search for the product and the chosen label
// read as if typed into the label field.
TEST_F(Leitura, BotaoOpPesquisaEtiquetaAgrupada)
{
    struct Caso
    {
        const char* nome;
        double ordem;
        QString produto;
        QString escolhida; // what the search returns
        QString mensagem;
        bool pesquisou;
        bool listada; // the chosen label's boxes wait for their weighing
    };
    const QList<Caso> casos = {
        {"botão oculto", 2001, u"1004"_s, u"RP00000081200001004"_s, QString(), false, false},
        {"sem produto", 1002, QString(), u"OP00000030200001003"_s,
         u"Atenção! É necessário informar o produto. "_s, false, false},
        {"nada escolhido", 1002, u"1003"_s, QString(), QString(), true, false},
        {"etiqueta escolhida", 1002, u"1003"_s, u"OP00000030200001003"_s, QString(), true, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EstacaoPesagem& s = abrir(1, caso.ordem, 3);
        s.estado().codigoProduto = caso.produto;
        dialogos.textos.clear();
        bool pesquisou = false;
        janelas.pesquisa = [&](const PesquisaEtiquetaAgrupada& p) {
            pesquisou = true;
            EXPECT_EQ(p.binds.size(), 1u);
            EXPECT_EQ(p.binds.at(0).second.toString(), caso.produto);
            return caso.escolhida.isEmpty() ? QVariant() : QVariant(caso.escolhida);
        };
        leitura->btnOpClick();
        EXPECT_EQ(pesquisou, caso.pesquisou);
        EXPECT_EQ(dialogos.textos.join(u" | "_s), caso.mensagem);
        EXPECT_EQ(leitura->materiaPrima().vLendoPalletAgrupadoPorLote, caso.listada);
    }
}

// F3 in the label field of the station's screen opens the search dialog on
// the product's lot-grouped labels; the chosen row's label is read.
TEST_F(Leitura, BotaoOpNaTela)
{
    const ContextoPainel c =
        ConsultasEstacao::contextoDaOrdem(1, 1002, u"DESOSSA01"_s, QDate::currentDate());
    TF_PesagemDesossaDetalhe tela(c);
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
    ASSERT_TRUE(tela.pronta());
    tela.estacao().escolherFormaEntrada(3);
    tela.atualizarTela();
    QPushButton* botao = tela.findChild<QPushButton*>(u"btnOp"_s);
    ASSERT_TRUE(botao);
    ASSERT_TRUE(botao->isVisible());
    QLineEdit* campo = tela.findChild<QLineEdit*>(u"Edit6"_s);
    ASSERT_TRUE(campo);
    if (!campo->isEnabled())
        QTest::keyClick(&tela, Qt::Key_F12);
    ASSERT_TRUE(QTest::qWaitFor([&] { return campo->isEnabled(); }, 2000));
    QStringList etiquetas;
    bool aberta = false;
    teste::aoAbrirModal([&](QWidget* w) {
        auto* p = qobject_cast<TF_PesquisaGlobal5*>(w);
        ASSERT_TRUE(p) << w->metaObject()->className();
        aberta = true;
        for (int i = 0; i < p->Query->rowCount(); ++i)
            etiquetas << p->Query->valor(i, 3).toString();
        p->posicionar(etiquetas.indexOf(u"OP00000030200001003"_s));
        p->B_OK->trigger();
    });
    campo->setFocus();
    QTest::keyClick(campo, Qt::Key_F3);
    EXPECT_TRUE(aberta);
    EXPECT_TRUE(etiquetas.contains(u"OP00000030200001003"_s))
        << etiquetas.join(u","_s).toStdString();
    EXPECT_TRUE(tela.leituraEtiqueta().materiaPrima().vLendoPalletAgrupadoPorLote);
    EXPECT_EQ(tela.estacao().estado().codigoProduto, u"1003"_s);
    tela.reject();
}

// The box read's own checks in "Leitor", each with its message; nothing is
// weighed or consumed.
TEST_F(Leitura, CaixaRecusadaPelaLeitura)
{
    struct Caso
    {
        const char* nome;
        double ordem;
        QString sql; // run before the station opens
        QString codigo;
        QString mensagem;
    };
    const QList<Caso> casos = {
        {"já pesada na desossa", 2001,
         u"INSERT INTO korva_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, "
         u"id_ordem_producao, "
         u"usuario, sequencial_produto, data_movimento, forma_entrada, id_lote_entrada, "
         u"nome_terminal) "
         u"VALUES (990001, 1, 20, 2008, 'operador', 4, localtimestamp(0), 'L', 501, 'DESOSSA01')"_s,
         u"00010001"_s, u"Etiqueta já lida na Desossa!"_s},
        {"peças acima do máximo da gancheira", 2001,
         u"UPDATE korva_pcp.lote_entrada SET quantidade = 5 WHERE id_lote_entrada = 502"_s,
         u"00010002"_s,
         u"Operação não Permitida! A Quantidade de Peças da Etiqueta é maior que a Quantidade "
         u"Máxima Configurada nos Parâmetros da Produção."_s},
        {"outro SIF", 2001,
         u"UPDATE korva_pcp.lote_entrada SET codigo_sif = '9999' WHERE id_lote_entrada = 503"_s,
         u"00010003"_s,
         u"Não é permitido gravar o SIF 9999!\rO lote de Matéria-Prima 2001, da Ordem de Produção "
         u"201 "
         u"pertence ao SIF 1234!"_s},
        {"peso zero", 2001,
         u"UPDATE korva_pcp.lote_entrada SET peso = 0 WHERE id_lote_entrada = 504"_s, u"00010004"_s,
         u"Atenção, peso do produto não pode ser menor ou igual a zero! Verifique!"_s},
        {"sem a recepção da ordem", 2006,
         u"UPDATE korva_pcp.ordem_producao SET id_recepcao_produto = 801 WHERE id_ordem_producao = 2006"_s,
         u"00010001"_s,
         u"Esta etiqueta não possui entrada de Recepção Física e a matéria-prima está com a "
         u"Recepção ( 801) "_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        restaurar();
        executar(u"DELETE FROM korva_pec.pesagem_desossa WHERE id_pesagem_desossa = 990001"_s);
        executar(u"UPDATE korva_pcp.lote_entrada SET quantidade = 1, codigo_sif = '1234' "
                 u"WHERE id_lote_entrada BETWEEN 501 AND 504"_s);
        executar(u"UPDATE korva_pcp.lote_entrada SET peso = 20.020 WHERE id_lote_entrada = 504"_s);
        if (!c.sql.isEmpty())
            executar(c.sql);
        abrir(2, c.ordem);
        digitar(c.codigo);
        EXPECT_EQ(dialogos.textos, QStringList{c.mensagem});
        EXPECT_EQ(pesagens(c.ordem), 0);
        EXPECT_EQ(consumidas(u"501, 502, 503, 504"_s), 0);
        pronta();
        fechar();
    }
    executar(u"DELETE FROM korva_pec.pesagem_desossa WHERE id_pesagem_desossa = 990001"_s);
    executar(u"UPDATE korva_pcp.lote_entrada SET quantidade = 1, codigo_sif = '1234' "
             u"WHERE id_lote_entrada BETWEEN 501 AND 504"_s);
    executar(u"UPDATE korva_pcp.lote_entrada SET peso = 20.020 WHERE id_lote_entrada = 504"_s);
    executar(
        u"UPDATE korva_pcp.ordem_producao SET id_recepcao_produto = NULL WHERE id_ordem_producao = 2006"_s);
}

// The screen: a box label typed into "Etiqueta" and Enter in "Leitor"
// becomes a weighing in the history grid.
TEST_F(Leitura, EtiquetaDigitadaNaTela)
{
    const ContextoPainel c =
        ConsultasEstacao::contextoDaOrdem(2, 2001, u"DESOSSA01"_s, QDate::currentDate());
    TF_PesagemDesossaDetalhe tela(c);
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
    ASSERT_TRUE(tela.pronta());
    tela.estacao().estado().portaImpressora = u"LPT1"_s;
    // Any message window would wait for the operator: close it and fail.
    QStringList mensagens;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            mensagens << w->windowTitle();
            w->close();
        }
    });
    vigia.start(50);
    tela.estacao().escolherFormaEntrada(2);
    const int linhas = tela.modeloHistorico->rowCount();
    QLineEdit* campo = tela.findChild<QLineEdit*>(u"Edit6"_s);
    ASSERT_TRUE(campo);
    if (!campo->isEnabled())
        QTest::keyClick(&tela, Qt::Key_F12);
    ASSERT_TRUE(QTest::qWaitFor([&] { return campo->isEnabled(); }, 2000));
    campo->setFocus();
    QTest::keyClicks(campo, u"00010002"_s);
    QTest::keyClick(campo, Qt::Key_Return);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return tela.modeloHistorico->rowCount() == linhas + 1; }, 5000));
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(u" | "_s).toStdString();
    EXPECT_EQ(pesagens(2001), 1);
    EXPECT_EQ(consumidas(u"502"_s), 1);
    tela.reject();
}

// "Etiquetas Lidas": the counters of a hook rack of three pieces, "&OK"
// refused until every piece is read, closing without a choice refused, a
// code typed in its manual field handed to the reader.
TEST(EtiquetasLidas, ContaAsPecasDaGancheira)
{
    MateriaPrimaConfirmacao mp;
    DialogosGravados dialogos;
    TF_PesagemDesossaLeituraEtiqueta d(mp, dialogos);
    d.qtd_registros = 3;
    for (int i = 1; i <= 2; ++i) {
        EtiquetaLidaConfirmacao e;
        e.idEtiqueta = i;
        e.codbarEtiqueta = u"R00000000010021%1"_s.arg(i);
        mp.etiquetasLidas << e;
    }
    d.AtualizaResumoEtiquetas();
    EXPECT_EQ(d.lblGancheira->text(), u"003"_s);
    EXPECT_EQ(d.lblLidas->text(), u"002"_s);
    EXPECT_EQ(d.lblRestantes->text(), u"001"_s);
    EXPECT_EQ(d.grid->rowCount(), 2);
    EXPECT_EQ(d.grid->item(1, 1)->text(), u"R000000000100212"_s);

    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    d.B_OKClick();
    EXPECT_EQ(dialogos.textos,
              QStringList{u"Foram lidas 2 etiquetas. Porém foi informado 3 peças na "
                          u"gancheira!\rCancele a operação ou complete a leitura!"_s});
    EXPECT_TRUE(d.isVisible());
    d.close();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(dialogos.textos.size(), 2);

    QStringList lidos;
    d.lerCodigo = [&](const QString& c) {
        lidos << c;
        EtiquetaLidaConfirmacao e;
        e.idEtiqueta = 3;
        e.codbarEtiqueta = c;
        mp.etiquetasLidas << e;
    };
    QTest::keyClick(&d, Qt::Key_F12);
    EXPECT_TRUE(d.edtCodBarManual->isEnabled());
    QTest::keyClicks(d.edtCodBarManual, u"r000000000100213"_s);
    QTest::keyClick(d.edtCodBarManual, Qt::Key_Return);
    EXPECT_EQ(lidos, QStringList{u"R000000000100213"_s});
    EXPECT_TRUE(d.edtCodBarManual->text().isEmpty());
    EXPECT_EQ(d.lblRestantes->text(), u"000"_s);
    d.B_OKClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(d.cancelada());
}

// With a keyboard reader typing into the manual fields, "Etiquetas Lidas"
// opens with its manual box ticked and locked (F12 leaves it so) and takes
// each label in its manual field, ready for the next; otherwise the box is
// the operator's.
TEST(EtiquetasLidas, LeitorDeTecladoTravaOCampoManual)
{
    MateriaPrimaConfirmacao mp;
    DialogosGravados dialogos;
    for (const bool teclado : {true, false}) {
        SCOPED_TRACE(teclado);
        TF_PesagemDesossaLeituraEtiqueta d(mp, dialogos);
        d.qtd_registros = 2;
        d.leitorTeclado = teclado;
        d.lerCodigo = [&](const QString& c) {
            EtiquetaLidaConfirmacao e;
            e.codbarEtiqueta = c;
            mp.etiquetasLidas << e;
        };
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        EXPECT_EQ(d.cbCodBarManual->isChecked(), teclado);
        EXPECT_EQ(d.cbCodBarManual->isEnabled(), !teclado);
        EXPECT_EQ(d.edtCodBarManual->isEnabled(), teclado);
        QTest::keyClick(&d, Qt::Key_F12);
        EXPECT_TRUE(d.cbCodBarManual->isChecked()) << "F12 ticks it, or leaves it locked";
        QTest::keyClicks(d.edtCodBarManual, u"R000000000100211"_s);
        QTest::keyClick(d.edtCodBarManual, Qt::Key_Return);
        EXPECT_TRUE(d.edtCodBarManual->text().isEmpty());
        EXPECT_EQ(d.edtCodBarManual->hasFocus(), teclado);
        mp.etiquetasLidas.clear();
        d.B_CancelaClick();
    }
}

// "Etiquetas Lidas" on the base filter form: its toolbar "&OK" and
// "&Cancela" are the only captions with a key, and each key works (Alt+O is
// refused until every piece is read, then accepts; Alt+C gives the rack
// up); the caption, stays on top, no close icon, and the whole dialog fits
// a terminal's screen of 1366x768.
TEST(EtiquetasLidas, FormaBaseDeFiltroComSeusAtalhos)
{
    MateriaPrimaConfirmacao mp;
    DialogosGravados dialogos;
    {
        TF_PesagemDesossaLeituraEtiqueta d(mp, dialogos);
        EXPECT_EQ(d.windowTitle(), u"Etiquetas Lidas"_s);
        EXPECT_TRUE(d.windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
        QStringList comTecla;
        for (QAction* a : d.barra()->actions())
            if (a->text().contains(u'&'))
                comTecla << a->text();
        for (QAbstractButton* b : d.findChildren<QAbstractButton*>())
            if (b->text().contains(u'&') && !d.barra()->isAncestorOf(b))
                comTecla << b->text();
        for (QLabel* l : d.findChildren<QLabel*>())
            if (l->text().contains(u'&'))
                comTecla << l->text();
        EXPECT_EQ(comTecla, (QStringList{u"&OK"_s, u"&Cancela"_s}));

        d.qtd_registros = 1;
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        EXPECT_LE(d.frameGeometry().width(), 1366);
        EXPECT_LE(d.frameGeometry().height(), 768);
        EXPECT_LE(d.minimumSizeHint().width(), 1366);
        EXPECT_LE(d.minimumSizeHint().height(), 768);
        EXPECT_TRUE(d.grid->isVisible());
        EXPECT_TRUE(d.barra()->widgetForAction(d.B_OK)->isVisible());
        EXPECT_TRUE(d.barra()->widgetForAction(d.B_Cancela)->isVisible());

        QTest::keyClick(&d, Qt::Key_O, Qt::AltModifier);
        EXPECT_EQ(dialogos.textos,
                  QStringList{u"Foram lidas 0 etiquetas. Porém foi informado 1 peças na "
                              u"gancheira!\rCancele a operação ou complete a leitura!"_s});
        EXPECT_TRUE(d.isVisible());
        EtiquetaLidaConfirmacao e;
        e.idEtiqueta = 1;
        e.codbarEtiqueta = u"R000000000100211"_s;
        mp.etiquetasLidas << e;
        QTest::keyClick(&d, Qt::Key_O, Qt::AltModifier);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_FALSE(d.cancelada());
    }
    TF_PesagemDesossaLeituraEtiqueta d(mp, dialogos);
    d.qtd_registros = 2;
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    QTest::keyClick(&d, Qt::Key_C, Qt::AltModifier);
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(d.cancelada());
}

// A hook rack of two quarters in "Leitor e Balança": each traceability
// label is kept for the labels-read dialog; the second completes the rack
// and opens the weighing; the confirmation records one weighing per label
// with its own record and side, and consumes each quarter's box. The same
// label twice is refused.
TEST_F(Leitura, GancheiraDeQuartosComEtiquetasLidas)
{
    EstacaoPesagem& s = abrir(1, 1001, 3);
    s.estado().codigoProduto = u"1001"_s;
    s.produto().Edit3Exit();
    s.produto().marcarGancheira(true);
    s.produto().taras().definirPecasGancheira(2);
    QList<QPair<int, bool>> mostradas;
    janelas.etiquetasLidas = [&](int pecas, bool completa) {
        mostradas << qMakePair(pecas, completa);
    };
    dialogos.textos.clear();
    digitar(u"R000000000100211"_s);
    digitar(u"R000000000100211"_s);
    EXPECT_EQ(dialogos.textos, QStringList{u"Etiqueta já Lida!"_s});
    EXPECT_FALSE(s.estado().tela.f1Aberta);
    digitar(u"R000000000100221"_s);
    EXPECT_EQ(mostradas, (QList<QPair<int, bool>>{{2, false}, {2, true}}));
    ASSERT_EQ(leitura->materiaPrima().etiquetasLidas.size(), 2);
    EXPECT_EQ(leitura->materiaPrima().etiquetasLidas.at(1).banda, 2);
    EXPECT_TRUE(s.estado().tela.f1Aberta);

    dialogos.textos.clear();
    s.pesagem().Peso_Gravar = 121.4;
    s.pesagem().Nova_Pesagem = true;
    s.pesagem().confirmaHabilitado = true;
    s.B_ConfirmaClick();
    EXPECT_TRUE(dialogos.textos.isEmpty()) << dialogos.textos.join(u" | "_s).toStdString();
    EXPECT_EQ(
        valor(u"SELECT string_agg(banda || ':' || etiqueta_rastreabilidade, ',' ORDER BY banda) "
              u"FROM korva_pec.pesagem_desossa WHERE id_ordem_producao = 1001 AND "
              u"id_registro_abate = 1002"_s)
            .toString(),
        u"1:R000000000100211,2:R000000000100221"_s);
    EXPECT_EQ(consumidas(u"21, 24"_s), 2);
}

// Pallet and hook-rack labels through the serial reader reach their paths
// as typed ones do.
TEST_F(Leitura, PalletEGancheiraPeloLeitorSerial)
{
    EstacaoPesagem& s = abrir(2, 2001);
    PseudoTerminal pty;
    ASSERT_TRUE(pty.ok());
    pty.manterEscravoAberto();
    TParametrizacaoPeriferico p = s.leitor().parametros();
    p.TipoLeitor = u"S"_s;
    p.PortaComunicacaoLeitor = pty.escravo();
    p.StringInicioLeitor = u"\x02"_s;
    p.StringFimLeitor = u"\x03"_s;
    s.leitor().setParametros(p);
    ASSERT_TRUE(s.leitor().abrirPorta());
    ASSERT_TRUE(pty.escrever("\x02P501\x03"));
    EXPECT_TRUE(teste::esperar([&] { return pesagens(2001) == 4; }));
    ASSERT_TRUE(pty.escrever("\x02G701\x03"));
    EXPECT_TRUE(teste::esperar([&] { return !dialogos.textos.isEmpty(); }));
    // Order 2001 has no dianteiros left to take: the rack's first box is
    // refused at its confirmation and nothing of the rack is weighed.
    EXPECT_EQ(dialogos.textos,
              QStringList{u"Operação não Permitida! Quantidade de peças esgotada! "_s});
    EXPECT_EQ(pesagens(2001), 4);
    EXPECT_EQ(consumidas(u"23, 26, 33"_s), 0);
    s.leitor().fecharPorta();
}
