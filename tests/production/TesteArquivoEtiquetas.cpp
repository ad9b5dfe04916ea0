// The archive of printed labels: a confirmed weighing keeps the bytes its
// printer got with the box and the time; a weighing rolled back keeps none;
// an archive that cannot write never cancels a weighing whose label is
// printed; old labels go, recent ones stay whoever asks; operators add and
// read labels. The station's pane draws the terminal's last label.
#include "ArquivoEtiquetas.h"
#include "ArquivosTeste.h"
#include "BancoTeste.h"
#include "DialogosTextos.h"
#include "ConfirmacaoPesagem.h"
#include "ConsultasEstacao.h"
#include "DialogosEstacao.h"
#include "EstacaoPesagem.h"
#include "MontagemEstacao.h"
#include "EstadoPesagem.h"
#include "PainelUltimaEtiqueta.h"
#include "PseudoTerminal.h"
#include "RenderizadorZpl.h"

#include <QSqlError>
#include <QSqlQuery>
#include "RotinasSessao.h"
#include "TF_PesagemDesossaDetalhe.h"
#include "VisorEtiqueta.h"
#include "Janelas.h"

#include <gtest/gtest.h>
#include <memory>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace desossa;
using desossa::teste::PseudoTerminal;
using desossa::teste::TesteComBanco;

namespace {

using DialogosGravados = desossa::teste::DialogosTextos;

} // namespace

class ArquivoEtiquetasTeste : public TesteComBanco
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
        teste::mapearPortas(m_pasta.path(), {{"COM1", "balanca"}, {"ETIQUETAS", "etiquetas.prn"}});
        m_pty = std::make_unique<PseudoTerminal>();
        ASSERT_TRUE(m_pty->ligar(m_pasta.filePath(u"balanca"_s)));
        m_pty->manterEscravoAberto();
        executar(u"DELETE FROM korva_pec.pesagem_desossa WHERE id_ordem_producao = 2001"_s);
        executar(u"DELETE FROM korva_pec.etiqueta_impressa"_s);
        executar(u"UPDATE korva_pcp.lote_entrada SET cancelado = 0, data_cancelamento = NULL, "
                 u"usuario_cancelamento = NULL WHERE id_lote_entrada = 510"_s);
        QFile::remove(m_pasta.filePath(u"etiquetas.prn"_s));
    }
    void TearDown() override
    {
        montagem.reset();
        qunsetenv("DESOSSA_PASTA_ESTACAO");
    }

    // Order 2001 on the station headless, its entry label (layout 6) on,
    // the box 510 read with its weight; labels go to the file port.
    void confirmarCaixaLida(const QString& porta)
    {
        const ContextoPainel c =
            ConsultasEstacao::contextoDaOrdem(2, 2001, u"DESOSSA01"_s, QDate::currentDate());
        montagem = std::make_unique<MontagemEstacao>(c, dialogos);
        montagem->abrir();
        estacao = &montagem->estacao();
        confirmacao = &montagem->confirmacao();
        lerCaixa(*estacao, *confirmacao, porta);
        dialogos.textos.clear();
        estacao->B_ConfirmaClick();
    }
    // Box 510 read in the "Leitor" form with its weight, the entry label
    // (layout 6) on and sent to `porta`: ready for F5.
    static void lerCaixa(EstacaoPesagem& s, ConfirmacaoPesagem& confirmacao, const QString& porta)
    {
        s.estado().portaImpressora = porta;
        LinhaPainel& linha = s.estado().painel.linha;
        linha.localizaOpSaidProdCodbarra = 1;
        linha.idLayoutEtqEntradaDesossa = 6;
        linha.etiquetaAtiva = 1;
        linha.descricaoEtiqueta = u"ENTRADA"_s;
        EstadoEstacao& e = s.estado();
        s.escolherFormaEntrada(2);
        e.codigoProduto = u"1004"_s;
        e.tela.textoEtiqueta = u"00010010"_s;
        s.pesagem().pesoDigitado = u"20.210"_s;
        s.pesagem().confirmaHabilitado = true;
        s.pesagem().Nova_Pesagem = true;
        MateriaPrimaConfirmacao& mp = s.leituraEtiqueta().materiaPrima();
        mp.id_lote_entrada = 510;
        mp.CodBarra = u"00010010"_s;
        mp.Q_LoteEntrada.idLoteEntrada = 510;
        mp.Q_LoteEntrada.numeroCaixa = u"00010010"_s;
    }
    int guardadas() { return valor(u"SELECT count(*) FROM korva_pec.etiqueta_impressa"_s).toInt(); }
    int pesagens()
    {
        return valor(
                   u"SELECT count(*) FROM korva_pec.pesagem_desossa WHERE id_ordem_producao = 2001"_s)
            .toInt();
    }
    QByteArray impressa()
    {
        QFile f(m_pasta.filePath(u"etiquetas.prn"_s));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir m_pasta;
    std::unique_ptr<PseudoTerminal> m_pty;
    DialogosGravados dialogos;
    std::unique_ptr<MontagemEstacao> montagem;
    EstacaoPesagem* estacao = nullptr;
    ConfirmacaoPesagem* confirmacao = nullptr;
};

TEST_F(ArquivoEtiquetasTeste, PesagemConfirmadaGuardaOsBytesImpressosComACaixa)
{
    confirmarCaixaLida(u"ETIQUETAS"_s);
    EXPECT_TRUE(dialogos.textos.isEmpty()) << dialogos.textos.join(u" | "_s).toStdString();
    ASSERT_EQ(pesagens(), 1);
    ASSERT_EQ(guardadas(), 1);
    QSqlQuery q(db());
    ASSERT_TRUE(
        q.exec(u"SELECT e.nome_terminal, e.porta, e.id_ordem_producao, e.numero_caixa, "
               "e.codificacao, e.usuario, "
               "abs(extract(epoch FROM localtimestamp(0) - e.data_impressao)) < 120, e.bytes, "
               "e.id_pesagem_desossa = p.id_pesagem_desossa, e.id_lote_entrada "
               "FROM korva_pec.etiqueta_impressa e, korva_pec.pesagem_desossa p "
               "WHERE p.id_ordem_producao = 2001"_s));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), u"DESOSSA01"_s);
    EXPECT_EQ(q.value(1).toString(), u"ETIQUETAS"_s);
    EXPECT_EQ(q.value(2).toInt(), 2001);
    EXPECT_EQ(q.value(3).toString(), u"00010010"_s);
    EXPECT_EQ(q.value(4).toString(), u"L"_s); // layout 6 is ^CI27
    EXPECT_EQ(q.value(5).toString(), UsuarioBanco());
    EXPECT_TRUE(q.value(6).toBool()); // the plant's clock, now
    // Exactly what the printer got.
    EXPECT_EQ(q.value(7).toByteArray(), impressa());
    EXPECT_TRUE(q.value(7).toByteArray().contains("Produ\xe7\xe3o"));
    EXPECT_TRUE(q.value(8).toBool());
    EXPECT_EQ(q.value(9).toInt(), 510);

    // Found again by box and by terminal, and drawn without a gap.
    ArquivoEtiquetas arquivo;
    const QList<ArquivoEtiquetas::Guardada> daCaixa = arquivo.daCaixa(u"00010010"_s);
    ASSERT_EQ(daCaixa.size(), 1);
    const auto ultima = arquivo.ultima(u"DESOSSA01"_s);
    ASSERT_TRUE(ultima.has_value());
    EXPECT_EQ(ultima->id, daCaixa[0].id);
    EXPECT_FALSE(arquivo.ultima(u"OUTRO"_s).has_value());
    // The graphics the printers hold come with it.
    const QByteArray graficos = arquivo.graficos();
    EXPECT_TRUE(graficos.startsWith("~DGLOGO.GRF,"));
    EXPECT_TRUE(graficos.contains("~DGSIF.GRF,"));
    const QList<EtiquetaDesenhada> d = RenderizadorZpl().renderizar(ultima->bytes);
    ASSERT_EQ(d.size(), 1);
    EXPECT_TRUE(d[0].ignorados.isEmpty());
}

TEST_F(ArquivoEtiquetasTeste, PesagemDesfeitaNaoGuardaEtiqueta)
{
    // An unknown port: the weighing rolls back, no label was printed.
    confirmarCaixaLida(u"ZEBRA"_s);
    EXPECT_FALSE(dialogos.textos.isEmpty());
    EXPECT_EQ(pesagens(), 0);
    EXPECT_EQ(guardadas(), 0);
}

TEST_F(ArquivoEtiquetasTeste, ArquivoQueFalhaNaoCancelaAPesagemImpressa)
{
    // The label is on the printer: a failed archive must not undo the
    // weighing (that would leave a printed label without its weighing).
    executar(u"ALTER TABLE korva_pec.etiqueta_impressa RENAME TO etiqueta_impressa_fora"_s);
    confirmarCaixaLida(u"ETIQUETAS"_s);
    executar(u"ALTER TABLE korva_pec.etiqueta_impressa_fora RENAME TO etiqueta_impressa"_s);
    EXPECT_TRUE(dialogos.textos.isEmpty()) << dialogos.textos.join(u" | "_s).toStdString();
    EXPECT_EQ(pesagens(), 1);
    EXPECT_TRUE(impressa().startsWith("^XA"));
    EXPECT_EQ(guardadas(), 0);
}

TEST_F(ArquivoEtiquetasTeste, AntigasApagadasRecentesFicam)
{
    executar(u"INSERT INTO korva_pec.etiqueta_impressa (data_impressao, nome_terminal, "
             "numero_caixa, codificacao, bytes) "
             "SELECT localtimestamp(0) - make_interval(days => d), 'DESOSSA01', 'CX' || d, 'U', "
             "'^XA^XZ'::bytea FROM unnest(ARRAY[0, 10, 29, 31, 60, 91, 400]) d"_s);
    ArquivoEtiquetas arquivo;
    // Nobody removes the last 30 days, whatever retention is asked for.
    EXPECT_EQ(arquivo.apagarAntigas(-5), 4);
    EXPECT_EQ(arquivo.apagarAntigas(0), 0);
    EXPECT_EQ(guardadas(), 3);
    executar(u"INSERT INTO korva_pec.etiqueta_impressa (data_impressao, codificacao, bytes) "
             "VALUES (localtimestamp(0) - interval '95 days', 'U', '^XA^XZ'), "
             "(localtimestamp(0) - interval '80 days', 'U', '^XA^XZ')"_s);
    EXPECT_EQ(arquivo.apagarAntigas(), 1); // 90 days by default
    EXPECT_EQ(valor(u"SELECT string_agg(coalesce(numero_caixa, '-'), ',' ORDER BY data_impressao) "
                    "FROM korva_pec.etiqueta_impressa"_s)
                  .toString(),
              u"-,CX29,CX10,CX0"_s);
}

TEST_F(ArquivoEtiquetasTeste, OperadorGuardaELeEtiquetas)
{
    // The application role's own rights, as an operator's login has them.
    QSqlDatabase outra = outraSessao(u"operador_arquivo"_s);
    executar(u"SET ROLE korva_user"_s, outra);
    executar(u"INSERT INTO korva_pec.etiqueta_impressa (nome_terminal, codificacao, bytes) "
             "VALUES ('DESOSSA09', 'U', '^XA^XZ')"_s,
             outra);
    EXPECT_EQ(valor(u"SELECT count(*) FROM korva_pec.etiqueta_impressa "
                    "WHERE nome_terminal = 'DESOSSA09'"_s,
                    outra)
                  .toInt(),
              1);
    EXPECT_EQ(valor(u"SELECT pkg_etiqueta_impressa.apagar_antigas(1)"_s, outra).toInt(), 0);
    // The archive's own routine, as the station calls it: null when kept.
    EXPECT_TRUE(valor(u"SELECT pkg_etiqueta_impressa.guardar('DESOSSA09', 'PRN', NULL, NULL, NULL, "
                      u"'CX1', 'U', '^XA^XZ')"_s,
                      outra)
                    .isNull());
    EXPECT_TRUE(valor(u"SELECT pkg_etiqueta_impressa.guardar('DESOSSA09', 'PRN', NULL, NULL, NULL, "
                      u"'CX1', 'X', '^XA^XZ')"_s,
                      outra)
                    .toString()
                    .startsWith(u"23514: "_s))
        << "an encoding the archive does not know is answered, not raised";
    // What was printed stays as it was printed.
    for (const QString& sql : {u"UPDATE korva_pec.etiqueta_impressa SET bytes = '^XA^XZ'"_s,
                               u"DELETE FROM korva_pec.etiqueta_impressa"_s,
                               u"TRUNCATE korva_pec.etiqueta_impressa"_s}) {
        QSqlQuery q(outra);
        EXPECT_FALSE(q.exec(sql)) << sql.toStdString();
        EXPECT_TRUE(q.lastError().nativeErrorCode() == u"42501"_s) << sql.toStdString();
    }
    executar(u"RESET ROLE"_s, outra);
}

TEST_F(ArquivoEtiquetasTeste, PainelMostraAUltimaEtiquetaDoTerminal)
{
    PainelUltimaEtiqueta painel(u"DESOSSA01"_s);
    painel.atualizar();
    EXPECT_TRUE(painel.visor().imagem().isNull());
    EXPECT_EQ(painel.visor().titulo(),
              PainelUltimaEtiqueta::tr("Nenhuma etiqueta impressa nesta estação."));

    confirmarCaixaLida(u"ETIQUETAS"_s);
    ASSERT_EQ(guardadas(), 1);
    // "&Atualizar" reads the archive again.
    painel.show();
    auto* atualizar = painel.findChild<QPushButton*>(u"btnAtualizar"_s);
    ASSERT_NE(atualizar, nullptr);
    QTest::mouseClick(atualizar, Qt::LeftButton);
    EXPECT_EQ(painel.visor().imagem().size(), QSize(812, 406));
    EXPECT_TRUE(painel.visor().titulo().contains(u"00010010"_s));
    EXPECT_TRUE(painel.visor().notas().isEmpty());
}

TEST_F(ArquivoEtiquetasTeste, BotaoDaEstacaoAbreOPainel)
{
    executar(u"INSERT INTO korva_pec.etiqueta_impressa (nome_terminal, porta, numero_caixa, "
             "codificacao, bytes) VALUES ('DESOSSA01', 'LPT1', 'CX-77', 'U', "
             "convert_to('^XA^CI28^PW400^LL200^FO10,10^A0N,30,30^FDCaixa ção^FS^XZ', 'UTF8'))"_s);
    const ContextoPainel c =
        ConsultasEstacao::contextoDaOrdem(2, 2002, u"DESOSSA01"_s, QDate::currentDate());
    TF_PesagemDesossaDetalhe tela(c);
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
    EXPECT_EQ(tela.findChild<PainelUltimaEtiqueta*>(), nullptr); // only on demand
    QWidget* botao = tela.findChild<QWidget*>(u"B_UltimaEtiqueta"_s);
    ASSERT_NE(botao, nullptr);
    QTest::mouseClick(botao, Qt::LeftButton);
    auto* painel = tela.findChild<PainelUltimaEtiqueta*>();
    ASSERT_NE(painel, nullptr);
    EXPECT_TRUE(painel->isVisible());
    EXPECT_EQ(painel->visor().imagem().size(), QSize(400, 200));
    EXPECT_TRUE(painel->visor().titulo().startsWith(u"Caixa CX-77"_s));
    // A second click shows the same pane again.
    painel->close();
    QTest::mouseClick(botao, Qt::LeftButton);
    EXPECT_EQ(tela.findChildren<PainelUltimaEtiqueta*>().size(), 1);
    EXPECT_TRUE(painel->isVisible());
    tela.reject();
}

TEST_F(ArquivoEtiquetasTeste, PainelAbertoAcompanhaAsPesagens)
{
    const ContextoPainel c =
        ConsultasEstacao::contextoDaOrdem(2, 2001, u"DESOSSA01"_s, QDate::currentDate());
    TF_PesagemDesossaDetalhe tela(c);
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
    QWidget* botao = tela.findChild<QWidget*>(u"B_UltimaEtiqueta"_s);
    ASSERT_NE(botao, nullptr);
    QTest::mouseClick(botao, Qt::LeftButton);
    auto* painel = tela.findChild<PainelUltimaEtiqueta*>();
    ASSERT_NE(painel, nullptr);
    EXPECT_TRUE(painel->visor().imagem().isNull()); // nothing printed yet

    // F5 with the pane open: once the weighing is recorded, the pane shows
    // its label without "&Atualizar". (A box the station would show is
    // closed and reported.)
    QStringList caixas;
    const auto vigia = teste::aoAbrirModal([&caixas](QWidget* w) {
        caixas << w->findChild<QLabel*>(u"qt_msgbox_label"_s)->text();
        w->close();
    });
    EstacaoPesagem& s = tela.estacao();
    lerCaixa(s, tela.confirmacao(), u"ETIQUETAS"_s);
    s.B_ConfirmaClick();
    teste::cancelarModal(vigia);
    EXPECT_EQ(caixas, QStringList());
    ASSERT_EQ(pesagens(), 1);
    ASSERT_EQ(guardadas(), 1);
    EXPECT_EQ(painel->visor().imagem().size(), QSize(812, 406));
    EXPECT_TRUE(painel->visor().titulo().contains(u"00010010"_s));

    // Closed, it is left alone (it reads the archive when opened again).
    painel->close();
    executar(u"DELETE FROM korva_pec.etiqueta_impressa"_s);
    emit s.somTocado(0);
    EXPECT_TRUE(painel->visor().titulo().contains(u"00010010"_s));
    tela.reject();
}
