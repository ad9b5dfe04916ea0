// The weighing station publishes its row for the room's page: opened on a
// demo order, the real station window writes the terminal's row with its
// order, entry form, weighing open or closed and the status strip's database
// state, and the page's service would read exactly that.

#include "ApoioSala.h"
#include "ArquivosTeste.h"
#include "ConsultasEstacao.h"
#include "EstacaoPesagem.h"
#include "EstadoDispositivos.h"
#include "EstadoEstacao.h"
#include "PseudoTerminal.h"
#include "PublicacaoTerminal.h"
#include "TF_PesagemDesossaDetalhe.h"

#include <QElapsedTimer>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace desossa;
using namespace desossa::teste;

namespace {

class EstacaoPublica : public TesteSala
{
public:
    static void SetUpTestSuite()
    {
        TesteSala::SetUpTestSuite();
        qputenv("ClientName", "DESOSSA01");
        operadorDaDesossa(93);
    }

protected:
    void SetUp() override
    {
        TesteSala::SetUp();
        ASSERT_TRUE(m_pasta.isValid());
        qputenv("DESOSSA_PASTA_ESTACAO", m_pasta.path().toLocal8Bit());
        mapearPortas(m_pasta.path(), {{"COM1", "balanca"}, {"ETIQUETAS", "etiquetas.prn"}});
        ASSERT_TRUE(m_balanca.ligar(m_pasta.filePath(u"balanca"_s)));
        m_balanca.manterEscravoAberto();
    }
    void TearDown() override { qunsetenv("DESOSSA_PASTA_ESTACAO"); }

    QTemporaryDir m_pasta;
    PseudoTerminal m_balanca;
};

TEST_F(EstacaoPublica, AEstacaoAbertaPublicaSuaLinha)
{
    executar(u"DELETE FROM korva_pcp.estado_terminal"_s);
    const ContextoPainel ctx =
        ConsultasEstacao::contextoDaOrdem(2, 2001, u"DESOSSA01"_s, QDate::currentDate());
    TF_PesagemDesossaDetalhe tela(ctx);
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
    auto* faixa = tela.findChild<EstadoDispositivos*>();
    ASSERT_NE(faixa, nullptr);
    const QString sql =
        u"SELECT concat_ws('|', nome_terminal, id_ordem_producao, forma_entrada, pesagem_aberta, "
        u"situacao_banco) FROM korva_pcp.estado_terminal"_s;
    const EstadoEstacao& e = tela.estacao().estado();
    auto esperado = [&] {
        return u"DESOSSA01|2001|"_s + PublicacaoTerminal::letraForma(e.tela.formaEntrada) + u'|' +
               (e.tela.f1Aberta ? u"1"_s : u"0"_s) + u'|' +
               QString::number(int(faixa->banco().situacao));
    };
    QElapsedTimer t;
    t.start();
    while (valor(sql).toString() != esperado() && t.elapsed() < 5000)
        QTest::qWait(50);
    EXPECT_EQ(valor(sql).toString(), esperado());
    EXPECT_EQ(int(faixa->banco().situacao), int(EstadoDispositivos::Situacao::Conectado));
    // Written by the station's own session, stamped by the server's clock.
    EXPECT_EQ(
        valor(u"SELECT usuario = session_user AND atualizado_em > now() - interval '10 seconds' "
              u"FROM korva_pcp.estado_terminal"_s)
            .toBool(),
        true);
    tela.reject();
}

} // namespace
