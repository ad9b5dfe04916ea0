// Printer graphics: the packages the order's layouts need are ticked (also
// when two layouts need the same one), the files go to the port and are
// logged, GENERIC is refused per file, a second sending sends only what
// failed; the package and sending screens.
#include "ArquivosTeste.h"
#include "BancoTeste.h"
#include "EnvioGraficos.h"
#include "RotinasSessao.h"
#include "TF_ImpressaoEtiquetaInternaGRF.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace desossa;
using desossa::teste::TesteComBanco;

// Exercises the path of printer graphics from layouts to port. carregarLayouts ticks packages,
// arquivos turns the packages into files, and enviar writes the ticked files to a port, updating
// each file's status and the database log. A port mapped to a file in a temporary folder stands in
// for the printer, so the bytes sent can be read back. The last test drives the same steps through
// the two windows.
class Graficos : public TesteComBanco
{
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        ASSERT_TRUE(m_pasta.isValid());
        // Points the station's folder to the temporary one before the port map is written there,
        // so the sending code finds ETIQUETAS and the machine's own setup is not used.
        qputenv("DESOSSA_PASTA_ESTACAO", m_pasta.path().toUtf8());
        teste::mapearPortas(m_pasta.path(), {{"ETIQUETAS", "etiquetas.prn"}});
        // The tests compare absolute row counts, so the log has to start empty.
        executar(u"DELETE FROM korva_pcp.arquivos_grf_impressao"_s);
    }
    void TearDown() override { qunsetenv("DESOSSA_PASTA_ESTACAO"); }
    static QList<double> marcados(const QList<EnvioGraficos::Pacote>& p)
    {
        QList<double> r;
        for (const auto& x : p)
            if (x.selecionado)
                r << x.id;
        return r;
    }
    // GoogleTest builds a new fixture for each test, so each one gets its own folder and port
    // file.
    QTemporaryDir m_pasta;
};

TEST_F(Graficos, PacotesDosLayoutsMarcados)
{
    struct Caso
    {
        double destino, entrada;
        QList<double> esperado;
    } casos[] = {
        {0, 0, {}},
        {2, 0, {2}},
        {1, 2, {1, 2}},
        // Layout 3 needs both, layout 1 the first again.
        {1, 3, {1, 2}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.destino << "/" << c.entrada);
        // A new object per case, so ticks from one set of layouts cannot carry over to the next.
        EnvioGraficos e;
        e.carregarLayouts(c.destino, 0, c.entrada);
        EXPECT_EQ(marcados(e.pacotes()), c.esperado);
    }
}

TEST_F(Graficos, EnviaRegistraEReenviaSoOQueFalhou)
{
    EnvioGraficos e;
    e.carregarLayouts(3, 0, 0);
    QList<EnvioGraficos::Arquivo> arquivos = e.arquivos(e.pacotes());
    ASSERT_EQ(arquivos.size(), 2);
    QStringList log;
    // The return value is the number of files that failed: 2 here, 0 in the second sending.
    EXPECT_EQ(e.enviar(arquivos, u"GENERIC"_s, u"DESOSSA01"_s, &log), 2);
    EXPECT_EQ(log, (QStringList{u"FALHA: Porta inválida! (GENERIC). Arquivo LOGO.GRF"_s,
                                u"FALHA: Porta inválida! (GENERIC). Arquivo SIF.GRF"_s}));
    EXPECT_EQ(valor(u"SELECT count(*) FROM korva_pcp.arquivos_grf_impressao"_s).toInt(), 0);
    EXPECT_EQ(arquivos[0].status, u"Falhou"_s);

    // The first file was sent before; only the second goes now.
    arquivos[0].selecionado = false;
    // Cleared by the test itself so that the comparison below covers the second sending alone.
    log.clear();
    EXPECT_EQ(e.enviar(arquivos, u"ETIQUETAS"_s, u"DESOSSA01"_s, &log), 0);
    EXPECT_EQ(log, QStringList{u"SUCESSO: Arquivo SIF.GRF OK!"_s});
    EXPECT_EQ(arquivos[1].status, u"Enviado com sucesso!"_s);
    // A file sent is unticked, so sending the same list again would leave it out.
    EXPECT_FALSE(arquivos[1].selecionado);
    QFile f(m_pasta.filePath(u"etiquetas.prn"_s));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // ~DG is the ZPL command that downloads a graphic. Finding SIF.GRF at the very start shows
    // that LOGO.GRF was not written.
    EXPECT_TRUE(f.readAll().startsWith("~DGSIF.GRF"));
    EXPECT_EQ(
        valor(u"SELECT count(*) FROM korva_pcp.arquivos_grf_impressao WHERE nome_arquivo = "
              u"'SIF.GRF' AND estacao_trabalho = 'DESOSSA01' AND porta_impressao = 'ETIQUETAS'"_s)
            .toInt(),
        1);
}

TEST_F(Graficos, TelasDePacotesEArquivos)
{
    EnvioGraficos e;
    e.carregarLayouts(2, 0, 0);
    TF_ImpressaoEtiquetaInternaGRF tela(e, u"ETIQUETAS"_s, u"DESOSSA01"_s);
    QStringList mensagens;
    // Collects the messages that would otherwise be shown to the operator. The sending window's
    // closing message arrives here too.
    tela.mensagem = [&](const QString& t) {
        mensagens << t;
    };
    EXPECT_EQ(tela.grdPacotes->item(0, 0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(tela.grdPacotes->item(1, 0)->checkState(), Qt::Checked);
    // 0 unticks the packages and -1, further down, ticks them, which gives first the refusal and
    // then both files.
    tela.marcarTodos(0);
    tela.btnConfirmarClick();
    EXPECT_EQ(mensagens, QStringList{u"É Necessário selecionar ao menos um pacote com arquivo!"_s});
    tela.marcarTodos(-1);
    int arquivos = 0;
    // Queued before the click because btnConfirmarClick opens the sending window and waits for it.
    // The timer fires while that window is open, confirms in it and closes it, which lets the
    // click return.
    QTimer::singleShot(0, &tela, [&] {
        auto* enviar = tela.F_Enviar;
        ASSERT_NE(enviar, nullptr);
        arquivos = enviar->grdArquivos->rowCount();
        enviar->btnConfirmarClick();
        enviar->reject();
    });
    tela.btnConfirmarClick();
    // Also proves that the timer ran, since the counter starts at 0.
    EXPECT_EQ(arquivos, 2);
    EXPECT_EQ(mensagens.last(), u"Procedimento de Envio concluído!"_s);
    EXPECT_EQ(valor(u"SELECT count(*) FROM korva_pcp.arquivos_grf_impressao"_s).toInt(), 2);
}
