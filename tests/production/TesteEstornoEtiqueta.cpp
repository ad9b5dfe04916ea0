// Label reversal against the demo database: a box label, a hook rack reversed
// whole, a hook rack with a box not weighed in the order (nothing reversed),
// codes refused with their messages, a reversal racing a confirmation of the
// same box, and the dialog opened from the station with Alt+F10 (with the
// return weighing and the graphics screens beside it).
#include "ArquivosTeste.h"
#include "BancoTeste.h"
#include "DialogosTextos.h"
#include "BaseDados.h"
#include "ConsultasEstacao.h"
#include "DialogosEstacao.h"
#include "EstornoEtiqueta.h"
#include "PseudoTerminal.h"
#include "RotinasPeriferico.h"
#include "RotinasSessao.h"
#include "TF_ImpressaoEtiquetaInternaGRF.h"
#include "TF_PesagemDesossaDetalhe.h"
#include "TF_PesagemDesossaDetalheEstorno.h"
#include "TF_PesagemDesossaRetorno.h"

#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <thread>

using namespace Qt::StringLiterals;
using namespace desossa;
using desossa::teste::TesteComBanco;

namespace {

using DialogosGravados = desossa::teste::DialogosTextos;

} // namespace

class EstornoEtiquetaTeste : public TesteComBanco
{
public:
    static void SetUpTestSuite()
    {
        TesteComBanco::SetUpTestSuite();
        qputenv("ClientName", "DESOSSA01");
        operadorDaDesossa();
    }

protected:
    void TearDown() override { qunsetenv("DESOSSA_PASTA_ESTACAO"); }

    // The workstation folder of the demo terminal: its serial scale on a
    // pseudo-terminal.
    void estacaoComBalanca()
    {
        ASSERT_TRUE(m_pasta.isValid());
        qputenv("DESOSSA_PASTA_ESTACAO", m_pasta.path().toLocal8Bit());
        teste::mapearPortas(m_pasta.path(), {{"COM1", "balanca"}});
        m_pty = std::make_unique<teste::PseudoTerminal>();
        ASSERT_TRUE(m_pty->ligar(m_pasta.filePath(u"balanca"_s)));
        m_pty->manterEscravoAberto();
    }
    QTemporaryDir m_pasta;
    std::unique_ptr<teste::PseudoTerminal> m_pty;

    void SetUp() override
    {
        TesteComBanco::SetUp();
        SetEmpresa(1);
        executar(
            u"DELETE FROM korva_pec.pesagem_desossa WHERE id_ordem_producao IN (2001, 2002)"_s);
        executar(u"UPDATE korva_pcp.lote_entrada SET cancelado = 0, data_cancelamento = NULL, "
                 u"usuario_cancelamento = NULL WHERE id_lote_entrada IN (510, 511, 23, 26, 33)"_s);
    }

    // A reader weighing of the order that consumed the box, with its stock
    // movement rows, as a confirmation leaves it.
    void pesagemDaCaixa(double id, double ordem, double idLote)
    {
        executar(u"INSERT INTO korva_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, "
                 u"numero, peso, usuario, sequencial_produto, data_movimento, forma_entrada, "
                 u"id_lote_entrada, etiqueta_rastreabilidade, nome_terminal) "
                 u"SELECT %1, %2, %1, l.peso, 'operador', l.sequencial_produto, localtimestamp(0), "
                 u"'L', l.id_lote_entrada, l.numero_caixa, 'DESOSSA01' "
                 u"FROM korva_pcp.lote_entrada l WHERE l.id_lote_entrada = %3"_s.arg(id)
                     .arg(ordem)
                     .arg(idLote));
        ASSERT_EQ(
            valor(u"SELECT pkg_lote_entrada.consumir_caixa_disponivel(%1)"_s.arg(idLote)).toInt(),
            1);
    }
    int pesagens(double ordem)
    {
        return valor(
                   u"SELECT count(*) FROM korva_pec.pesagem_desossa WHERE id_ordem_producao = %1"_s
                       .arg(ordem))
            .toInt();
    }
    int cancelada(double idLote)
    {
        return valor(
                   u"SELECT coalesce(cancelado, 0) FROM korva_pcp.lote_entrada WHERE id_lote_entrada = %1"_s
                       .arg(idLote))
            .toInt();
    }
    QString numeroCaixa(double idLote)
    {
        return valor(u"SELECT numero_caixa FROM korva_pcp.lote_entrada WHERE id_lote_entrada = %1"_s
                         .arg(idLote))
            .toString();
    }
};

TEST_F(EstornoEtiquetaTeste, CaixaLidaEstornadaFicaDisponivel)
{
    pesagemDaCaixa(9001, 2001, 510);
    pesagemDaCaixa(9002, 2001, 511);
    EstornoEtiqueta estorno(2001, 1, 2);
    const EstornoEtiqueta::Leitura l = estorno.consultar(u" 00010010 "_s);
    ASSERT_EQ(l.situacao, EstornoEtiqueta::Situacao::Encontrada) << l.mensagem.toStdString();
    EXPECT_EQ(l.etiqueta.idPesagemDesossa, 9001);
    EXPECT_EQ(l.etiqueta.idLoteEntrada, 510);
    EXPECT_EQ(l.detalhes.numeroSerie, u"00010010"_s);
    EXPECT_EQ(l.detalhes.pesoLiquido, u"20.210"_s);
    EXPECT_EQ(l.detalhes.pesoBruto, u"22.060"_s);
    EXPECT_EQ(l.detalhes.quantidade, u"0001"_s);
    EXPECT_EQ(estorno.estornar(l.etiqueta), EstornoEtiqueta::Resultado::Estornada);
    EXPECT_EQ(pesagens(2001), 1); // the other box's weighing stays
    EXPECT_EQ(cancelada(510), 0);
    EXPECT_EQ(cancelada(511), 1);
    // Reversed again (a second terminal with the same label on screen): nothing.
    EXPECT_EQ(estorno.estornar(l.etiqueta), EstornoEtiqueta::Resultado::Alterada);
    EXPECT_EQ(estorno.consultar(u"00010010"_s).situacao, EstornoEtiqueta::Situacao::NaoEncontrada);
}

TEST_F(EstornoEtiquetaTeste, CodigosRecusadosComSuasMensagens)
{
    pesagemDaCaixa(9001, 2002, 23);
    EstornoEtiqueta estorno(2001, 1, 2);
    struct Caso
    {
        QString codigo;
        EstornoEtiqueta::Situacao situacao;
        QString mensagem;
    } casos[] = {
        {u"00010099"_s, EstornoEtiqueta::Situacao::NaoEncontrada, u"Etiqueta não Encontrada !"_s},
        // Weighed, but in another order.
        {u"00010010"_s, EstornoEtiqueta::Situacao::NaoEncontrada, u"Etiqueta não Encontrada !"_s},
        {u"G999"_s, EstornoEtiqueta::Situacao::NaoEncontrada, u"Etiqueta não Encontrada !"_s},
        {u"12345"_s, EstornoEtiqueta::Situacao::Ignorada, QString()},
        {numeroCaixa(23), EstornoEtiqueta::Situacao::NaGancheira,
         u"A Etiqueta lida pertence à Gancheira 701.\rPara estornar informe a etiqueta da Gancheira!"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo.toStdString());
        const auto l = estorno.consultar(c.codigo);
        EXPECT_EQ(l.situacao, c.situacao);
        EXPECT_EQ(l.mensagem, c.mensagem);
        EXPECT_FALSE(l.podeConfirmar());
    }
}

// A product quartered automatically is named for the station's product
// field after its reversal.
TEST_F(EstornoEtiquetaTeste, ProdutoDeQuarteioAutomatico)
{
    EstornoEtiqueta estorno(2001, 1, 1);
    executar(u"UPDATE korva.config_korva SET gerar_estoque_abate = 'X'"_s);
    executar(u"INSERT INTO korva_pcp.regra_quarteio_automatico (sequencial_produto, ativo) "
             u"VALUES (4, 1) ON CONFLICT (sequencial_produto) DO UPDATE SET ativo = 1"_s);
    EXPECT_EQ(estorno.produtoQuarteioAutomatico(u"1004"_s), u"1004"_s);
    EXPECT_EQ(estorno.produtoQuarteioAutomatico(QString()), QString()); // the undo of F10
    executar(
        u"UPDATE korva_pcp.regra_quarteio_automatico SET ativo = 0 WHERE sequencial_produto = 4"_s);
    EXPECT_EQ(estorno.produtoQuarteioAutomatico(u"1004"_s), QString());
}

// Every box of the rack weighed in the order: all reversed in one go.
TEST_F(EstornoEtiquetaTeste, GancheiraEstornadaInteira)
{
    pesagemDaCaixa(9001, 2002, 23);
    pesagemDaCaixa(9002, 2002, 26);
    pesagemDaCaixa(9003, 2002, 33);
    EstornoEtiqueta estorno(2002, 1, 2);
    const auto l = estorno.consultar(u"G701"_s);
    ASSERT_EQ(l.situacao, EstornoEtiqueta::Situacao::Gancheira);
    EXPECT_EQ(l.idGancheira, u"701"_s);
    EXPECT_EQ(l.detalhes.quantidade, u"0003"_s);
    // The rack's product, for the station's product field after the reversal.
    EXPECT_EQ(l.etiqueta.codigoProduto,
              valor(u"SELECT p.codigo_produto FROM korva_pcp.gancheira g JOIN korva_ven.produto p "
                    u"ON p.sequencial_produto = g.sequencial_produto WHERE g.id_gancheira = '701'"_s)
                  .toString());
    EXPECT_EQ(estorno.estornarGancheira(l.idGancheira), EstornoEtiqueta::Resultado::Estornada);
    EXPECT_EQ(pesagens(2002), 0);
    for (double caixa : {23, 26, 33})
        EXPECT_EQ(cancelada(caixa), 0) << caixa;
}

// One box of the rack was not weighed in the order: nothing is reversed,
// not even the boxes before it.
TEST_F(EstornoEtiquetaTeste, GancheiraComCaixaDesconhecidaNadaEstorna)
{
    pesagemDaCaixa(9001, 2002, 23);
    pesagemDaCaixa(9002, 2002, 26);
    EstornoEtiqueta estorno(2002, 1, 2);
    EXPECT_EQ(estorno.estornarGancheira(u"701"_s), EstornoEtiqueta::Resultado::GancheiraIncompleta);
    EXPECT_EQ(pesagens(2002), 2);
    EXPECT_EQ(cancelada(23), 1);
    EXPECT_EQ(cancelada(26), 1);
}

// A confirmation of the same box on another terminal, both ways round: the
// box ends consumed once or available, never both.
TEST_F(EstornoEtiquetaTeste, EstornoDisputaACaixaComUmaConfirmacao)
{
    pesagemDaCaixa(9001, 2001, 510);
    EstornoEtiqueta::Etiqueta etiqueta;
    ASSERT_TRUE(EstornoEtiqueta(2001, 1, 2).localizar(u'C', u"00010010"_s, &etiqueta));

    // The other terminal's confirmation holds the order lock; the reversal
    // waits for it; the confirmation finds the box still consumed and rolls
    // back; then the reversal runs.
    QSqlDatabase outro = outraSessao(u"outroTerminal"_s);
    QSqlQuery q(outro);
    ASSERT_TRUE(q.exec(u"BEGIN"_s));
    ASSERT_TRUE(q.exec(
        u"SELECT 1 FROM korva_pcp.ordem_producao WHERE id_ordem_producao = 2001 FOR UPDATE"_s));
    std::atomic<int> resultado{-1};
    std::thread reversao([&] {
        {
            teste::BancoTeste::abrir(nomeBanco(), u"terminalEstorno"_s);
            resultado = int(EstornoEtiqueta(2001, 1, 2, u"terminalEstorno"_s).estornar(etiqueta));
        }
        QSqlDatabase::removeDatabase(u"terminalEstorno"_s);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(resultado, -1); // still waiting
    ASSERT_TRUE(q.exec(u"SELECT pkg_lote_entrada.consumir_caixa_disponivel(510)"_s) && q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
    ASSERT_TRUE(q.exec(u"ROLLBACK"_s));
    reversao.join();
    EXPECT_EQ(resultado, int(EstornoEtiqueta::Resultado::Estornada));
    EXPECT_EQ(pesagens(2001), 0);
    EXPECT_EQ(cancelada(510), 0);

    // Weighed again: the other terminal consumes it first and holds it; a
    // reversal of the old weighing (gone by then) changes nothing.
    pesagemDaCaixa(9002, 2001, 510);
    EstornoEtiqueta::Etiqueta nova;
    ASSERT_TRUE(EstornoEtiqueta(2001, 1, 2).localizar(u'C', u"00010010"_s, &nova));
    EXPECT_EQ(EstornoEtiqueta(2001, 1, 2).estornar(etiqueta), EstornoEtiqueta::Resultado::Alterada);
    EXPECT_EQ(pesagens(2001), 1);
    EXPECT_EQ(cancelada(510), 1);
    EXPECT_EQ(valor(u"SELECT count(*) FROM korva_pec.pesagem_desossa WHERE id_lote_entrada = 510"_s)
                  .toInt(),
              1);
}

// Alt+F10 on the station: the dialog finds the typed box and F5 reverses it.
TEST_F(EstornoEtiquetaTeste, DialogoAbertoDaEstacao)
{
    estacaoComBalanca();
    pesagemDaCaixa(9001, 2001, 510);
    const ContextoPainel c =
        ConsultasEstacao::contextoDaOrdem(2, 2001, u"DESOSSA01"_s, QDate::currentDate());
    TF_PesagemDesossaDetalhe tela(c);
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
    ASSERT_TRUE(tela.pronta());
    QStringList detalhes;
    bool okAntes = true;
    QTimer::singleShot(0, &tela, [&] {
        TF_PesagemDesossaDetalheEstorno* d = tela.F_PesagemDesossaDetalheEstorno;
        ASSERT_NE(d, nullptr);
        okAntes = d->B_OK->isEnabled();
        d->chkManual->click();
        d->ComDataPacket1Packet(u"00010010"_s);
        detalhes << d->txtNumeroSerie->text() << d->txtPesoLiquido->text();
        d->B_OK->trigger(); // "<F5> &OK"
    });
    tela.estacao().FormKeyDown(Qt::Key_F10, Qt::AltModifier);
    EXPECT_FALSE(okAntes);
    EXPECT_EQ(detalhes, (QStringList{u"00010010"_s, u"20.210"_s}));
    EXPECT_EQ(pesagens(2001), 0);
    EXPECT_EQ(cancelada(510), 0);

    // The return weighing and the graphics open from the station's toolbar.
    QString titulos;
    QTimer::singleShot(0, &tela, [&] {
        ASSERT_NE(tela.F_PesagemDesossaRetorno, nullptr);
        titulos += tela.F_PesagemDesossaRetorno->windowTitle();
        tela.F_PesagemDesossaRetorno->reject();
    });
    tela.btnRetornarMateriaPrima->trigger();
    QTimer::singleShot(0, &tela, [&] {
        ASSERT_NE(tela.F_ImpressaoEtiquetaInternaGRF, nullptr);
        titulos += u'|' + tela.F_ImpressaoEtiquetaInternaGRF->windowTitle();
        tela.F_ImpressaoEtiquetaInternaGRF->reject();
    });
    tela.B_CarregarGRF->trigger();
    EXPECT_EQ(titulos, u"Pesagem Retorno de Matéria-Prima|Selecionar Pacotes GRF"_s);
    tela.reject();
}

// The dialog's own serial reader: opened when shown (light green), a code
// read is looked up as a typed one, the port closed however the dialog
// closes (light red); "<F8> Configurar" only for a serial reader.
TEST_F(EstornoEtiquetaTeste, DialogoLeCodigosDoLeitorSerial)
{
    ASSERT_TRUE(m_pasta.isValid());
    qputenv("DESOSSA_PASTA_ESTACAO", m_pasta.path().toLocal8Bit());
    teste::PseudoTerminal pty;
    ASSERT_TRUE(pty.ligar(m_pasta.filePath(u"leitor"_s)));
    pty.manterEscravoAberto();
    {
        QFile mapa(m_pasta.filePath(u"portas.ini"_s));
        ASSERT_TRUE(mapa.open(QIODevice::WriteOnly));
        mapa.write("COM8=" + m_pasta.filePath(u"leitor"_s).toLocal8Bit() + "\n");
    }
    pesagemDaCaixa(9001, 2001, 510);
    TParametrizacaoPeriferico p;
    p.Parametrizado = true;
    p.TipoLeitor = u"S"_s;
    p.PortaComunicacaoLeitor = u"COM8"_s;
    p.BitsSegundosLeitor = 9600;
    p.BitsDadosLeitor = 8;
    p.BitsParadaLeitor = 1;
    p.StringFimLeitor = u"#"_s; // the dialog frames at CR LF whatever the terminal says

    EstornoEtiqueta estorno(2001, 1, 2);
    DialogosGravados dialogos;
    {
        TF_PesagemDesossaDetalheEstorno d(estorno, dialogos, true);
        d.leitor().setParametros(p);
        EXPECT_FALSE(d.ledLeitor->property("aberta").toBool());
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        EXPECT_TRUE(d.B_Configurar->isVisible());
        ASSERT_TRUE(d.leitor().aberta());
        EXPECT_TRUE(d.ledLeitor->property("aberta").toBool());
        ASSERT_TRUE(pty.escrever("00010010\r\n"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return d.B_OK->isEnabled(); }, 5000))
            << dialogos.textos.join(u" | "_s).toStdString();
        EXPECT_EQ(d.edtEtiqueta->text(), u"00010010"_s);
        EXPECT_EQ(d.txtNumeroSerie->text(), u"00010010"_s);
        ASSERT_TRUE(pty.escrever("00010099\r\n"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !d.B_OK->isEnabled(); }, 5000));
        EXPECT_EQ(dialogos.textos, QStringList{u"Etiqueta não Encontrada !"_s});
        d.reject();
        EXPECT_FALSE(d.leitor().aberta());
        EXPECT_FALSE(d.ledLeitor->property("aberta").toBool());
    }
    // The settings of the port are kept for the next opening.
    EXPECT_TRUE(QFile::exists(PastaTemporaria() + u"PORT.INI"_s));

    // A keyboard reader: no port, no "<F8> Configurar".
    TF_PesagemDesossaDetalheEstorno teclado(estorno, dialogos, false);
    teclado.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&teclado));
    EXPECT_FALSE(teclado.B_Configurar->isVisible());
    EXPECT_FALSE(teclado.leitor().aberta());
    EXPECT_TRUE(teclado.chkManual->isChecked());
    teclado.reject();
}
