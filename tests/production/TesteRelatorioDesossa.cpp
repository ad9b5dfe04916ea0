// "Resumo de Pesagem para Desossa": the content read back from the PDF
// (pdftotext), the weights fetched grouped against the statement per line,
// the screen's buttons and the panel's "&Imprime".

#include "ArquivosTeste.h"
#include "BancoTeste.h"
#include "Consulta.h"
#include "DadosRelatorioDesossa.h"
#include "ExportacaoArquivo.h"
#include "FilaCupsTeste.h"
#include "Janelas.h"
#include "LeituraRelatorio.h"
#include "RelatorioPesagemDesossa.h"
#include "RotinasSessao.h"
#include "TF_PesagemDesossa.h"
#include "TF_Preview.h"
#include "TF_RelatorioPesagemDesossa.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QMessageBox>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace desossa;
using desossa::teste::aoAbrirModal;
using desossa::teste::TesteComBanco;

namespace {

// The seeded rows in SetUpTestSuite() carry this date as the literal '2026-03-10', so the two must
// change together. The report selects by order and date at once: asking for order 9101 one day
// later finds nothing to print.
const QDate DataOrdem(2026, 3, 10);
// Small order with known groups, whose expected figures are worked out by hand in the tests. It
// covers weighings without quality, without species and with null tares.
constexpr double Ordem = 9101;
// Exists in ordem_producao but gets no rows in pesagem_desossa, which is what the "nothing to
// print" test relies on.
constexpr double OrdemVazia = 9102;
// Holds 1,200 generated weighings, enough to make the report break into several pages.
constexpr double OrdemLonga = 9103;

// Builds the parameter set for company 1, the company of the seeded orders. `analitico` chooses
// between the report with the single weights and the one with totals, and `quebra` turns the
// grouping by quality on.
ParametrosRelatorioDesossa parametros(double ordem, bool analitico, bool quebra,
                                      QDate data = DataOrdem)
{
    ParametrosRelatorioDesossa p;
    p.codigoEmpresa = 1;
    p.dataDesossa = data;
    p.ordemProducao = ordem;
    p.analitico = analitico;
    p.quebraQualidade = quebra;
    return p;
}

// The lines of pdftotext's layout that start with `rotulo`, blanks folded.
QStringList linhasCom(const QString& texto, const QString& rotulo)
{
    // Folding the blanks removes the column spacing of the layout, so expected lines can be
    // written with single spaces. The prefix is matched from the start of the line: "Espécie:"
    // does not pick up "Total da Espécie:", while "Total Geral" would also match "Total Geral:".
    // Lines come back in page order, which lets the tests check the order of the groups too.
    QStringList linhas;
    for (const QString& l : texto.split(u'\n'))
        if (l.simplified().startsWith(rotulo))
            linhas << l.simplified();
    return linhas;
}

} // namespace

// Fixture that seeds its orders once for the whole suite and gives each test a folder of its own.
// Most tests take one of two routes: textoRelatorio() loads the data, writes a PDF and returns its
// text, or a TF_RelatorioPesagemDesossa screen is driven through its actions. The tests read the
// seeded weighings without changing them, so the totals hold in whatever order they run.
class RelatorioDesossa : public TesteComBanco
{
public:
    // The base class runs first because the inserts below need its database. The row numbers from
    // 9101 and 90001 upwards are fixed, since the expected texts and totals refer to them.
    static void SetUpTestSuite()
    {
        TesteComBanco::SetUpTestSuite();
        qputenv("ClientName", "DESOSSA01");
        // The report's numbers and dates are the module's ("1.904,030",
        // "10/03/2026") whatever the workstation's locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Order 9101 has a plate and a certificate so the header can be checked with its fields
        // filled. Its quantity of 12 is printed as "Total Estimado" and is independent of the nine
        // pieces really weighed.
        executar(u"INSERT INTO korva_pcp.ordem_producao (id_ordem_producao, id_procedencia, "
                 u"codigo_empresa, sequencial_produto, codigo_unidade_medida, data, quantidade, "
                 u"situacao, placa, numero_certificado) VALUES "
                 u"(9101, 1, 1, 1, 'KG', '2026-03-10', 12, 'A', 'ABC1D23', 'GTA 99.000.001'), "
                 u"(9102, 1, 1, 1, 'KG', '2026-03-10', 5, 'A', NULL, NULL), "
                 u"(9103, 3, 1, 4, 'KG', '2026-03-10', 900, 'A', NULL, NULL)"_s);
        // Order 9101: species 1 (BOVINO) products 1001 and 1002 with qualities
        // 1, 2 and none; species 2 (BUBALINO); a weighing without species.
        executar(u"INSERT INTO korva_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, "
                 u"numero, peso, id_especie_gado, sequencial_produto, id_qualidade_carcaca, "
                 u"tara_gancheira, tara_carretilha, tara_balancim) VALUES "
                 u"(90001, 9101, 1, 100.000, 1, 1, 1, 1.5, 3.3, NULL), "
                 u"(90002, 9101, 2, 99.250, 1, 1, 2, 1.5, 3.3, NULL), "
                 u"(90003, 9101, 3, 101.500, 1, 1, 1, 1.5, 3.3, NULL), "
                 u"(90004, 9101, 4, 98.000, 1, 1, NULL, NULL, NULL, 2.0), "
                 u"(90005, 9101, 5, 80.125, 1, 2, 1, 0, 0, 0), "
                 u"(90006, 9101, 6, 1234.875, 1, 2, 1, 0, 0, 0.001), "
                 u"(90007, 9101, 7, 90.000, 2, 1, 3, 0, 0, 0), "
                 u"(90008, 9101, 8, 48.860, NULL, 5, NULL, 0, 0, 0), "
                 u"(90009, 9101, 9, 51.420, NULL, 5, NULL, 0, 0, 0)"_s);
        // Order 9103: 1,200 weighings of one product, several pages.
        executar(u"INSERT INTO korva_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, "
                 u"numero, peso, id_especie_gado, sequencial_produto, id_qualidade_carcaca) "
                 u"SELECT 91000 + n, 9103, n, 20 + n / 1000.0, 1, 4, 1 + n % 3 "
                 u"FROM generate_series(1, 1200) n"_s);
    }

protected:
    // The company is set again before each test, as the screens and queries run in the session's
    // company.
    void SetUp() override
    {
        TesteComBanco::SetUp();
        SetEmpresa(1);
    }
    void TearDown() override
    {
        // The factory is static, so a value left by the panel test would still be there for the
        // tests that follow.
        TF_PesagemDesossa::setFabricaRelatorio(nullptr);
        // Objects released with deleteLater() wait for an event loop, and none runs between tests.
        // Delivering the deferred deletions here destroys them before the next test begins.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The report written as a PDF file and read back as text.
    QString textoRelatorio(const ParametrosRelatorioDesossa& p, int* paginas = nullptr)
    {
        // Follows the same path as the program: load the grouped data, build the report from it,
        // write the file. `paginas` may be null when the caller has no interest in the page count.
        RelatorioPesagemDesossa relatorio(carregarRelatorioDesossa(p));
        const QString caminho = m_pasta.filePath(u"relatorio.pdf"_s);
        // A test may call this twice with the same file name, as the synthetic one does. Removing
        // the earlier file keeps a failed write from being read back as the previous report.
        QFile::remove(caminho);
        gravarPdf(relatorio, caminho);
        if (paginas)
            *paginas = teste::paginasDoPdf(caminho);
        return teste::textoDoPdf(caminho);
    }

    // googletest builds a new fixture object for each test, so the folder starts empty and is
    // deleted with the object.
    QTemporaryDir m_pasta;
};

TEST_F(RelatorioDesossa, AnaliticoComQuebraPelaQualidade)
{
    // An empty text would make the checks below fail one by one with misleading differences, so
    // the test stops at once if nothing could be read back.
    const QString t = textoRelatorio(parametros(Ordem, true, true));
    ASSERT_FALSE(t.isEmpty());
    EXPECT_TRUE(t.contains(u"Resumo de Pesagem para Desossa - Analítico"_s));
    // Header of the order.
    EXPECT_EQ(linhasCom(t, u"Ordem de Produção:"_s),
              QStringList{u"Ordem de Produção: 9101 Data: 10/03/2026"_s});
    EXPECT_EQ(linhasCom(t, u"Procedência:"_s),
              QStringList{u"Procedência: ABATE PRÓPRIO - FAZENDA BOA VISTA (MT) Placa: ABC1D23"_s});
    EXPECT_EQ(linhasCom(t, u"Total Estimado:"_s),
              QStringList{u"Total Estimado: 12,00 N. Certificado: GTA 99.000.001"_s});
    // Groups, in order: species, product, quality (none last).
    EXPECT_EQ(linhasCom(t, u"Espécie:"_s),
              (QStringList{u"Espécie: BOVINO"_s, u"Espécie: BUBALINO"_s, u"Espécie:"_s}));
    // The first three belong to product 1 of BOVINO, where the weighing without quality forms a
    // group of its own with a blank name. PRIME then appears again for product 2, because
    // qualities are grouped inside the product. INDUSTRIAL is the BUBALINO line and the last blank
    // one belongs to the weighings without species.
    EXPECT_EQ(linhasCom(t, u"Qualidade:"_s),
              (QStringList{u"Qualidade: PRIME"_s, u"Qualidade: PADRÃO"_s, u"Qualidade:"_s,
                           u"Qualidade: PRIME"_s, u"Qualidade: INDUSTRIAL"_s, u"Qualidade:"_s}));
    // Each line: its weights in weighing order, its pieces and kilograms.
    EXPECT_TRUE(t.contains(QRegularExpression(u"100,000 - 101,500 -\\s+2,00\\s+201,500"_s)))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression(u"80,125 - 1.234,875 -\\s+2,00\\s+1.315,000"_s)));
    // One subtotal for each product and quality pair: three for product 1 of BOVINO, one for its
    // product 2, one for BUBALINO and one for the weighings without species.
    EXPECT_EQ(linhasCom(t, u"Subtotal"_s).size(), 6);
    EXPECT_TRUE(linhasCom(t, u"Subtotal"_s).contains(u"Subtotal 2,00 201,500"_s));
    // Footers: product (with the average tare, rounded half up), species, total.
    EXPECT_EQ(linhasCom(t, u"Total do Produto:"_s),
              (QStringList{u"Total do Produto: 4,00 398,75"_s, u"Total do Produto: 2,00 1.315,00"_s,
                           u"Total do Produto: 1,00 90,00"_s, u"Total do Produto: 2,00 100,28"_s}));
    // The average divides by the number of weighings, with a missing tare counted as zero. First
    // product: (4.8 + 4.8 + 4.8 + 2.0) / 4 = 4.100. Second product: (0 + 0.001) / 2 = 0.0005,
    // which prints as 0,001 and so pins the rounding.
    EXPECT_EQ(linhasCom(t, u"Tara Média"_s),
              (QStringList{u"Tara Média 4,100"_s, u"Tara Média 0,001"_s, u"Tara Média 0,000"_s,
                           u"Tara Média 0,000"_s}));
    EXPECT_EQ(linhasCom(t, u"Total da Espécie:"_s),
              (QStringList{u"Total da Espécie: 6,00 1.713,75"_s, u"Total da Espécie: 1,00 90,00"_s,
                           u"Total da Espécie: 2,00 100,28"_s}));
    // The species totals added up: 1,713.75 + 90.00 + 100.28 = 1,904.03 kg in 6 + 1 + 2 = 9
    // pieces.
    EXPECT_EQ(linhasCom(t, u"Total Geral"_s), QStringList{u"Total Geral 9,00 1.904,030"_s});
    EXPECT_TRUE(t.contains(u"Korva - Sistemas Corporativos"_s));
}

TEST_F(RelatorioDesossa, AnaliticoSemQuebraJuntaAsQualidades)
{
    const QString t = textoRelatorio(parametros(Ordem, true, false));
    EXPECT_TRUE(linhasCom(t, u"Qualidade:"_s).isEmpty());
    EXPECT_TRUE(linhasCom(t, u"Subtotal"_s).isEmpty());
    // One line per product with every weight of it, each line its own sums.
    EXPECT_TRUE(t.contains(
        QRegularExpression(u"100,000 - 99,250 - 101,500 - 98,000 -\\s+4,00\\s+398,750"_s)))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression(u"90,000 -\\s+1,00\\s+90,000"_s)));
    EXPECT_EQ(linhasCom(t, u"Total Geral"_s), QStringList{u"Total Geral 9,00 1.904,030"_s});
}

TEST_F(RelatorioDesossa, SinteticoComESemQuebra)
{
    // In this form pieces are whole numbers ("2", not "2,00"), kilograms have three decimals in
    // the footers as well, and the labels differ from the analytic ones ("Total Produto:" instead
    // of "Total do Produto:").
    const QString com = textoRelatorio(parametros(Ordem, false, true));
    EXPECT_TRUE(com.contains(u"Resumo de Pesagem para Desossa - Sintético"_s));
    EXPECT_EQ(linhasCom(com, u"Qualidade:"_s).first(), u"Qualidade: PRIME 2 201,500"_s);
    EXPECT_EQ(linhasCom(com, u"Total Produto:"_s).first(), u"Total Produto: 4 398,750"_s);
    EXPECT_EQ(linhasCom(com, u"Total Espécie:"_s).first(), u"Total Espécie: 6 1.713,750"_s);
    EXPECT_EQ(linhasCom(com, u"Total Geral:"_s), QStringList{u"Total Geral: 9 1.904,030"_s});
    // Looks for the separator together with the second PRIME weight, as an analytic line would
    // print them. The separator alone would not do, because the title itself contains " - ".
    EXPECT_FALSE(com.contains(u" - "_s + u"101,500"_s)) << "no weights in the synthetic report";

    // Turning the break off removes the quality lines but must leave the product and grand totals
    // as they were.
    const QString sem = textoRelatorio(parametros(Ordem, false, false));
    EXPECT_TRUE(linhasCom(sem, u"Qualidade:"_s).isEmpty());
    EXPECT_EQ(linhasCom(sem, u"Total Produto:"_s).first(), u"Total Produto: 4 398,750"_s);
    EXPECT_EQ(linhasCom(sem, u"Total Geral:"_s), QStringList{u"Total Geral: 9 1.904,030"_s});
}

// The weights come from one grouped statement; each line must hold exactly
// what a statement per line (the order's weights of that quality - any with
// the break off - species and product) returns, and the footers what a sum
// per product, species and order gives.
TEST_F(RelatorioDesossa, PesosAgrupadosIguaisAosDaConsultaPorLinha)
{
    // The small order brings the null species and qualities, the long one the volume. Both run
    // with the break on and off.
    for (const double ordem : {Ordem, OrdemLonga}) {
        for (const bool quebra : {true, false}) {
            const DadosRelatorioDesossa d =
                carregarRelatorioDesossa(parametros(ordem, true, quebra));
            ASSERT_FALSE(d.vazio());
            int linhas = 0;
            // Walks species, products and lines as the loader nested them, and checks each level
            // against its own query. The weights are compared as integer grams, so equality is
            // exact.
            for (const auto& e : d.especies) {
                for (const auto& pr : e.produtos) {
                    for (const auto& l : pr.linhas) {
                        ++linhas;
                        Consulta q;
                        // IS NOT DISTINCT FROM lets a null species or quality match the rows that
                        // hold null, where "=" would match none. The casts give a type to
                        // parameters that may arrive as null. With :QUEBRA = 0 the quality
                        // condition is true for each row, so the line's quality plays no part.
                        q.setSql(
                            u"SELECT PESO FROM KORVA_PEC.PESAGEM_DESOSSA "
                            u"WHERE ID_ORDEM_PRODUCAO = :ORDEM "
                            u"AND (CAST(:QUEBRA AS integer) = 0 OR "
                            u"ID_QUALIDADE_CARCACA IS NOT DISTINCT FROM CAST(:QUALIDADE AS "
                            u"numeric)) "
                            u"AND ID_ESPECIE_GADO IS NOT DISTINCT FROM CAST(:ESPECIE AS numeric) "
                            u"AND SEQUENCIAL_PRODUTO = :PRODUTO ORDER BY ID_PESAGEM_DESOSSA"_s);
                        q.bind(u"ORDEM"_s, ordem);
                        q.bind(u"QUEBRA"_s, quebra ? 1 : 0);
                        q.bind(u"QUALIDADE"_s, l.idQualidade);
                        q.bind(u"ESPECIE"_s, e.idEspecie);
                        q.bind(u"PRODUTO"_s, pr.sequencialProduto);
                        q.abrir();
                        QList<qint64> esperados;
                        // The first row is current as soon as the query is open, so it is tested
                        // with eof() and later rows with the result of proximo(). An empty result
                        // skips the loop.
                        for (bool tem = !q.eof(); tem; tem = q.proximo())
                            esperados << gramasDoPeso(q.campo(0));
                        // The lists are compared element by element, so a line with the right
                        // weights in another order also fails.
                        EXPECT_EQ(l.pesos, esperados);
                        EXPECT_EQ(l.pecas, esperados.size());
                        qint64 soma = 0;
                        for (qint64 g : esperados)
                            soma += g;
                        EXPECT_EQ(l.gramas, soma);
                    }
                    // Fetches the sum, the count and the average tare in one value joined by '|',
                    // since valor() returns a single one. NVL turns a missing tare into zero and
                    // COUNT(*) keeps that weighing in the divisor, which is the rule the report's
                    // average has to follow.
                    const auto soma = [&](const QString& filtro) {
                        return valor(
                                   u"SELECT SUM(peso) || '|' || COUNT(peso) || '|' || "
                                   u"ROUND(SUM(NVL(tara_gancheira, 0) + NVL(tara_carretilha, 0) + "
                                   u"NVL(tara_balancim, 0)) / COUNT(*), 3) "
                                   u"FROM korva_pec.pesagem_desossa WHERE id_ordem_producao = "_s +
                                   QString::number(ordem) + filtro)
                            .toString()
                            .split(u'|');
                    };
                    // The group without species is written as the word NULL in the SQL text, which
                    // IS NOT DISTINCT FROM accepts like a number.
                    const QStringList r = soma(
                        u" AND sequencial_produto = %1 AND id_especie_gado IS NOT DISTINCT FROM %2"_s
                            .arg(pr.sequencialProduto.toString(),
                                 e.idEspecie.isNull() ? u"NULL"_s : e.idEspecie.toString()));
                    EXPECT_EQ(pr.gramas, gramasDoPeso(r.value(0)));
                    EXPECT_EQ(pr.pecas, r.value(1).toLongLong());
                    EXPECT_EQ(pr.taraMediaGramas, gramasDoPeso(r.value(2)));
                }
            }
            const QStringList total =
                valor(u"SELECT SUM(peso) || '|' || COUNT(peso) FROM "
                      u"korva_pec.pesagem_desossa WHERE id_ordem_producao = "_s +
                      QString::number(ordem))
                    .toString()
                    .split(u'|');
            EXPECT_EQ(d.gramas, gramasDoPeso(total.value(0)));
            EXPECT_EQ(d.pecas, total.value(1).toLongLong());
            // With the break on, order 9101 has 3 + 1 + 1 + 1 = 6 lines; without it, one for each
            // species and product pair, 4. The count also proves that the loops above did run over
            // the expected groups.
            if (ordem == Ordem)
                EXPECT_EQ(linhas, quebra ? 6 : 4);
        }
    }
}

TEST_F(RelatorioDesossa, VariasPaginasComCabecalhoERodapeEmCada)
{
    int paginas = 0;
    const QString t = textoRelatorio(parametros(OrdemLonga, true, true), &paginas);
    // With a single page the header and footer counts below would prove nothing about repetition.
    ASSERT_GT(paginas, 1);
    EXPECT_EQ(linhasCom(t, u"Ordem de Produção:"_s).size(), paginas);
    EXPECT_EQ(linhasCom(t, u"Korva - Sistemas Corporativos"_s).size(), paginas);
    // The number of the last page has to match the page count read from the file.
    EXPECT_TRUE(t.contains(u"Página %1"_s.arg(paginas)));
    // 1,200 weighings of 20.001 .. 21.200 kg: 24,720.600 kg.
    EXPECT_EQ(linhasCom(t, u"Total Geral"_s), QStringList{u"Total Geral 1.200,00 24.720,600"_s});
}

TEST_F(RelatorioDesossa, SemPesagensNaoHaNadaASerImpresso)
{
    // An order without weighings, and an order with weighings on another date.
    for (const auto& [ordem, data] :
         {std::pair{OrdemVazia, DataOrdem}, std::pair{Ordem, DataOrdem.addDays(1)}}) {
        TF_RelatorioPesagemDesossa tela(1, data, ordem);
        tela.show();
        QStringList mensagens;
        int janelas = 0;
        // Installed before the action is triggered, because a modal dialog holds up trigger()
        // until it is closed. The handler counts the dialogs, notes the text of message boxes and
        // rejects what opened, so an unexpected preview shows up in the count instead of hanging
        // the test.
        aoAbrirModal([&](QWidget* w) {
            ++janelas;
            if (auto* m = qobject_cast<QMessageBox*>(w))
                mensagens << m->text();
            static_cast<QDialog*>(w)->reject();
        });
        tela.B_Visualiza->trigger();
        EXPECT_EQ(mensagens, QStringList{u"Não há nada a ser impresso!!!"_s});
        EXPECT_EQ(janelas, 1) << "no preview after the message";
    }
}

TEST_F(RelatorioDesossa, TelaImprimeOQueSeEscolhe)
{
    TF_RelatorioPesagemDesossa tela(1, DataOrdem, Ordem);
    tela.show();
    EXPECT_EQ(tela.windowTitle(), u"Resumo de Pesagem para Desossa"_s);
    EXPECT_TRUE(tela.rbAnalitico->isChecked()) << "\"&Analítico\" on opening";
    EXPECT_TRUE(tela.chkQuebraQualidade->isChecked());
    EXPECT_EQ(tela.rgTipoImpressao->title(), u"Tipo de Impressão do Relatório"_s);

    // "&Imprime" to a printer (here one printing into a PDF file).
    const QString caminho = m_pasta.filePath(u"impressora.pdf"_s);
    // Replaces the step that would pick a real printer. The screen still builds the report from
    // the chosen options and hands it over, so what the options do to the output can be read from
    // the file.
    tela.impressao = [&](RelatorioPesagemDesossa& r) {
        QPrinter impressora(QPrinter::HighResolution);
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(caminho);
        r.imprimir(impressora);
    };
    // Both options are moved away from their opening state, so a report that ignored the screen
    // would come out analytic and with quality lines.
    tela.rbSintetico->setChecked(true);
    tela.chkQuebraQualidade->setChecked(false);
    tela.B_Imprime->trigger();
    const QString t = teste::textoDoPdf(caminho);
    EXPECT_TRUE(t.contains(u"Resumo de Pesagem para Desossa - Sintético"_s));
    EXPECT_TRUE(linhasCom(t, u"Qualidade:"_s).isEmpty());
    EXPECT_EQ(linhasCom(t, u"Total Geral:"_s), QStringList{u"Total Geral: 9 1.904,030"_s});
}

// Printing goes through CUPS: the job reaches the test scheduler's default
// queue (a raw queue whose listener keeps what arrives) as the report's PDF.
TEST_F(RelatorioDesossa, ImprimeNaFilaCups)
{
    const QString fila = qEnvironmentVariable("DESOSSA_CUPS_FILA_PADRAO");
    const QString captura = qEnvironmentVariable("DESOSSA_CUPS_CAPTURA");
    // A missing queue fails the test rather than skipping it, so a wrongly prepared run cannot
    // pass unnoticed.
    ASSERT_FALSE(fila.isEmpty()) << "the test command sets up a CUPS scheduler";
    // Set up before the print action, since novos(1) is asked afterwards for what has arrived.
    teste::CapturaFila chegadas(captura + u"/padrao"_s);
    TF_RelatorioPesagemDesossa tela(1, DataOrdem, Ordem);
    tela.impressao = [&](RelatorioPesagemDesossa& r) {
        QPrinter impressora(QPrinter::HighResolution);
        impressora.setPrinterName(fila);
        // A failed ASSERT leaves just this lambda, not the test. No job is then sent, and the
        // check on the number of jobs below ends the test.
        ASSERT_TRUE(impressora.isValid()) << fila.toStdString();
        impressora.setDocName(r.titulo());
        r.imprimir(impressora);
    };
    tela.B_Imprime->trigger();
    const QList<QByteArray> trabalhos = chegadas.novos(1);
    ASSERT_EQ(trabalhos.size(), 1);
    const QString arquivo = m_pasta.filePath(u"fila.pdf"_s);
    teste::gravar(arquivo, trabalhos.first());
    const QString t = teste::textoDoPdf(arquivo);
    // No option was touched, so the screen's opening choice, analytic, is what must arrive. The
    // first bytes of the job are shown on failure because they tell which format reached the
    // queue.
    EXPECT_TRUE(t.contains(u"Resumo de Pesagem para Desossa - Analítico"_s))
        << trabalhos.first().left(40).toStdString();
    EXPECT_EQ(linhasCom(t, u"Total Geral"_s), QStringList{u"Total Geral 9,00 1.904,030"_s});
}

TEST_F(RelatorioDesossa, ExportacaoDasPesagensNaPlanilha)
{
    TF_RelatorioPesagemDesossa tela(1, DataOrdem, Ordem);
    auto consulta = tela.consultaExportacao();
    const QString caminho = m_pasta.filePath(u"pesagens.xlsx"_s);
    gravarPlanilha(*consulta, caminho, 0, TF_RelatorioPesagemDesossa::titulosExportacao());
    const teste::Planilha p = teste::lerPlanilha(caminho);
    // One heading row plus the nine weighings of order 9101.
    EXPECT_EQ(p.linhas, 10);
    EXPECT_EQ(p.celulas.value(u"A1"_s).valor, u"Ordem de Produção"_s);
    EXPECT_EQ(p.celulas.value(u"G1"_s).valor, u"Peso (kg)"_s);
    // First row: species 1, product 1001, quality 1, first weighing.
    EXPECT_EQ(p.celulas.value(u"A2"_s).tipo, u"n"_s);
    EXPECT_EQ(p.celulas.value(u"A2"_s).valor.toDouble(), 9101);
    EXPECT_EQ(p.celulas.value(u"C2"_s).valor, u"BOVINO"_s);
    EXPECT_EQ(p.celulas.value(u"D2"_s).valor, u"1001"_s);
    EXPECT_EQ(p.celulas.value(u"F2"_s).valor, u"PRIME"_s);
    EXPECT_EQ(p.celulas.value(u"G2"_s).tipo, u"n"_s);
    EXPECT_DOUBLE_EQ(p.celulas.value(u"G2"_s).valor.toDouble(), 100.0);
    // The three tares of weighing 90001 added together: 1.5 + 3.3, with the null balancer tare
    // counted as zero.
    EXPECT_DOUBLE_EQ(p.celulas.value(u"H2"_s).valor.toDouble(), 4.8);
}

// The panel's "&Imprime" on the demo's closed order 1007 opens the report;
// "&Visualiza" shows its pages in the preview.
TEST_F(RelatorioDesossa, ImprimeDoPainelMostraORelatorio)
{
    executar(u"INSERT INTO korva_pcp.usuario_linha_producao (id_linha_producao, usuario) "
             u"SELECT l, current_user FROM unnest(ARRAY[1, 2]) l ON CONFLICT DO NOTHING"_s);
    // Has to come before the panel's "&Imprime" is used. TearDown() clears the panel's report
    // factory again.
    TF_RelatorioPesagemDesossa::instalarNoPainel();
    TF_PesagemDesossa painel;
    painel.show();
    // Lets events posted by show() be handled before an order is selected.
    QCoreApplication::processEvents();
    ASSERT_TRUE(painel.selecionarOrdem(1007));
    ASSERT_TRUE(painel.B_Imprime->isEnabled());

    QString titulo, textoPagina;
    int paginas = 0;
    // Three levels of modal windows run inside the single trigger() below: the report screen, then
    // its preview. The values wanted from them are copied into locals, as the windows are gone
    // when trigger() returns. If the screen had not opened, the title would stay empty and the
    // page count 0.
    aoAbrirModal([&](QWidget* w) {
        auto* tela = qobject_cast<TF_RelatorioPesagemDesossa*>(w);
        // Some other dialog is rejected straight away, since left open it would block the test.
        if (!tela) {
            static_cast<QDialog*>(w)->reject();
            return;
        }
        titulo = tela->windowTitle();
        // The second handler is installed from inside the first, before "&Visualiza" is triggered,
        // because the preview also blocks its caller. The page count and text are read while the
        // preview is still open.
        aoAbrirModal([&](QWidget* v) {
            if (auto* preview = qobject_cast<TF_Preview*>(v)) {
                paginas = preview->quantidadePaginas();
                textoPagina = preview->documento()->getAllText(0).text();
            }
            static_cast<QDialog*>(v)->reject();
        });
        tela->B_Visualiza->trigger();
        // Closes the report screen, which lets the panel's action return.
        tela->reject();
    });
    painel.B_Imprime->trigger();
    EXPECT_EQ(titulo, u"Resumo de Pesagem para Desossa"_s);
    EXPECT_EQ(paginas, 1);
    EXPECT_TRUE(textoPagina.contains(u"Resumo de Pesagem para Desossa - Analítico"_s));
    EXPECT_TRUE(textoPagina.contains(u"1007"_s)) << textoPagina.toStdString();
    EXPECT_TRUE(textoPagina.contains(u"TRASEIRO BOVINO"_s));
}
