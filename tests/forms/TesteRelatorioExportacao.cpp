// Report output: the preview window, the spreadsheet and PDF exports with
// their questions and failures, and the export dialog. Files are read back
// with pdftotext and by unzipping the sheet XML, never through our writers.

#include "ArquivosTeste.h"
#include "BancoTeste.h"
#include "Consulta.h"
#include "DialogosExportacao.h"
#include "ExportacaoArquivo.h"
#include "Janelas.h"
#include "LeituraRelatorio.h"
#include "PintorRelatorio.h"
#include "RelatorioImpresso.h"
#include "TF_Preview.h"
#include "TF_Print_Form5.h"
#include "TF_RelatorioExportar.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPdfDocument>
#include <QPdfView>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace desossa;
using desossa::teste::aoAbrirModal;
using desossa::teste::TesteComBanco;

namespace {

// A report of `paginas` pages, each saying which it is, in large type.
class RelatorioDePaginas : public RelatorioImpresso
{
public:
    explicit RelatorioDePaginas(int paginas) : m_paginas(paginas) {}
    QString titulo() const override { return u"Teste de páginas"_s; }
    // Writes one line of text per page and lets the painter call back for each footer. The return
    // value is the page count from finalizar, which the printer test compares with the number
    // asked for.
    int imprimir(QPagedPaintDevice& d) override
    {
        QFont f;
        f.setPointSize(14);
        // The footer callback gets the painter as an argument and asks it for the page number, so
        // the footer shows the painter's own count and not the loop's.
        PintorRelatorio p(d, {}, [](PintorRelatorio& r) {
            r.textoEm(0, r.y(), 0, u"Rodapé %1"_s.arg(r.pagina()), QFont());
        });
        for (int i = 1; i <= m_paginas; ++i) {
            // Asking for more height than a page has forces the break. The first page is skipped,
            // since a break there would come before any content.
            if (i > 1)
                p.reservar(10000); // a page break
            p.linha({{0, 0, u"Conteúdo da página %1"_s.arg(i)}}, f);
        }
        return p.finalizar();
    }

private:
    int m_paginas;
};

// Answers and records what the export says.
class DialogosGravados : public DialogosExportacao
{
public:
    bool resposta = true;    // to every question
    bool abreArquivo = true; // the desktop has an application for it
    // Kept in call order and compared as whole lists, so a message too many fails a test just as a
    // missing one does.
    QStringList perguntas, informacoes, erros, abertos;

    bool pergunta(const QString& titulo, const QString& texto) override
    {
        // Title and text are joined into one string with " | ", which is why PerguntaVisualizar
        // has that form, while the overwrite question comes without a title and is kept as it is.
        perguntas << (titulo.isEmpty() ? texto : titulo + u" | "_s + texto);
        return resposta;
    }
    void informacao(const QString& texto) override { informacoes << texto; }
    void erro(const QString& texto) override { erros << texto; }
    bool abrirArquivo(const QString& caminho) override
    {
        // Only notes the path; no application is started, and the flag decides what the export is
        // told.
        abertos << caminho;
        return abreArquivo;
    }
};

// These texts are compared character by character, including the blank before the line break.
const QString PerguntaSobrescrever =
    u"O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?"_s;
const QString PerguntaVisualizar =
    u".:: Processo Concluído ::. | Exportação concluída! \r\nDeseja visualizar a planilha?"_s;
// Used as a prefix only, because the message may go on after it.
const QString ErroPlanilha =
    u"Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice."_s;

// Days since 30/12/1899: how a spreadsheet stores a date.
double serialData(const QDate& d)
{
    // Worked example: 01/01/1900 gives 2. The result is a double so that a time of day can be
    // added as a fraction.
    return QDate(1899, 12, 30).daysTo(d);
}

} // namespace

// ---------------------------------------------------------------------------
// Preview
// ---------------------------------------------------------------------------

TEST(RelatorioSemBanco, PreviewMostraAsPaginasENavega)
{
    // Page numbers, buttons, zoom and keys are checked on one window in sequence, and each step
    // starts from the page the one before left.
    RelatorioDePaginas relatorio(3);
    TF_Preview preview;
    // A fixed size keeps the later scrolling part predictable, as it needs a page taller than the
    // window.
    preview.resize(800, 600);
    preview.carregar(relatorio);
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));

    EXPECT_EQ(preview.windowTitle(), u"Visualização"_s);
    // The page text can only be read from a loaded document, so anything but Ready ends the test
    // here.
    ASSERT_EQ(preview.documento()->status(), QPdfDocument::Status::Ready);
    EXPECT_EQ(preview.quantidadePaginas(), 3);
    // QPdfDocument counts pages from 0, so index 1 is the second page, while the window's own
    // paginaAtual counts from 1.
    EXPECT_EQ(preview.documento()->getAllText(1).text().contains(u"Conteúdo da página 2"_s), true);
    EXPECT_EQ(preview.cmbZoom->currentText(), u"Largura da Página"_s);
    EXPECT_EQ(preview.visualizador()->zoomMode(), QPdfView::ZoomMode::FitToWidth);
    EXPECT_EQ(preview.edtPagina->text(), u"1"_s);
    EXPECT_EQ(preview.lblStatus->text(), u"Página 1 de 3"_s);
    EXPECT_FALSE(preview.B_Anterior->isEnabled());
    EXPECT_EQ(preview.B_Primeira->toolTip(), u"Primeira página"_s);
    EXPECT_EQ(preview.edtPagina->toolTip(), u"Ir para a página ..."_s);

    preview.B_Proxima->trigger();
    EXPECT_EQ(preview.paginaAtual(), 2);
    EXPECT_EQ(preview.edtPagina->text(), u"2"_s);
    preview.B_Ultima->trigger();
    EXPECT_EQ(preview.paginaAtual(), 3);
    EXPECT_FALSE(preview.B_Proxima->isEnabled());

    // The page field: a typed page on Enter; Ctrl+Home / Ctrl+End.
    preview.edtPagina->setFocus();
    preview.edtPagina->selectAll();
    QTest::keyClicks(preview.edtPagina, u"2"_s);
    QTest::keyClick(preview.edtPagina, Qt::Key_Return);
    EXPECT_EQ(preview.paginaAtual(), 2);
    // The keys are sent to the page field, yet they must turn pages and not just move the text
    // cursor.
    QTest::keyClick(preview.edtPagina, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(preview.paginaAtual(), 1);
    QTest::keyClick(preview.edtPagina, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(preview.paginaAtual(), 3);
    QTest::keyClick(preview.edtPagina, Qt::Key_Home, Qt::ControlModifier);

    // "Tamanho Normal" at 100 %: the page is taller than the window, so Page
    // Down scrolls first and turns the page only at the bottom.
    preview.cmbZoom->setCurrentIndex(2);
    // The new zoom changes the scroll bar's range only once pending events are handled; reading it
    // earlier could give the old range.
    QApplication::processEvents();
    EXPECT_EQ(preview.visualizador()->zoomMode(), QPdfView::ZoomMode::Custom);
    QScrollBar* v = preview.visualizador()->verticalScrollBar();
    // Without a range to scroll, Page Down would turn the page at once and the checks below would
    // prove nothing.
    ASSERT_GT(v->maximum(), 0);
    QTest::keyClick(preview.edtPagina, Qt::Key_PageDown);
    EXPECT_EQ(preview.paginaAtual(), 1);
    EXPECT_GT(v->value(), 0);
    // Without Ctrl, End stays on the page and goes to its bottom, from where the next Page Down
    // turns the page.
    QTest::keyClick(preview.edtPagina, Qt::Key_End);
    EXPECT_EQ(v->value(), v->maximum());
    QTest::keyClick(preview.edtPagina, Qt::Key_PageDown);
    EXPECT_EQ(preview.paginaAtual(), 2);
    EXPECT_EQ(v->value(), v->minimum()) << "the next page starts at its top";
    QTest::keyClick(preview.edtPagina, Qt::Key_PageUp);
    EXPECT_EQ(preview.paginaAtual(), 1) << "at the top Page Up goes to the previous page";
}

TEST(RelatorioSemBanco, ImprimeDoPreviewAbreODialogoDeImpressao)
{
    RelatorioDePaginas relatorio(1);
    TF_Preview preview;
    preview.carregar(relatorio);
    preview.show();
    QString classe;
    bool arquivoPermitido = false;
    // The class name is noted only if the window really is a print dialog; any other leaves it
    // empty and fails below. The dialog is rejected in either case so that the trigger returns.
    aoAbrirModal([&](QWidget* w) {
        if (auto* d = qobject_cast<QPrintDialog*>(w)) {
            classe = u"QPrintDialog"_s;
            arquivoPermitido = d->testOption(QAbstractPrintDialog::PrintToFile);
        }
        static_cast<QDialog*>(w)->reject();
    });
    preview.B_Imprime->trigger(); // cancelled: nothing printed
    EXPECT_EQ(classe, u"QPrintDialog"_s);
    EXPECT_TRUE(arquivoPermitido) << "printing to a file stays allowed";
    // The pop-up holds "Imprime", "Ir para página ...", "Zoom", "Sair".
    QStringList itens;
    // The list is compared whole and in order, so an added, missing or moved entry shows up.
    for (QAction* a : preview.PopupMenu1()->actions())
        itens << a->text();
    EXPECT_EQ(itens, (QStringList{u"Imprime"_s, u"Ir para página ..."_s, u"Zoom"_s, u"Sair"_s}));
}

TEST(RelatorioSemBanco, ImpressoraEPdfSaoOMesmoLayout)
{
    // The printer path (QPrinter) paints the same pages as the PDF file.
    QTemporaryDir pasta;
    RelatorioDePaginas relatorio(2);
    // With the PDF output format QPrinter writes to a file and needs no installed printer, so the
    // printer path can be read back like the export.
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(pasta.filePath(u"impressora.pdf"_s));
    EXPECT_EQ(relatorio.imprimir(impressora), 2);
    gravarPdf(relatorio, pasta.filePath(u"arquivo.pdf"_s));
    for (const QString& nome : {u"impressora.pdf"_s, u"arquivo.pdf"_s}) {
        const QString texto = teste::textoDoPdf(pasta.filePath(nome));
        EXPECT_TRUE(texto.contains(u"Conteúdo da página 1"_s)) << nome.toStdString();
        // The footer of page 2 shows that the last page gets one too, although no page break
        // follows it.
        EXPECT_TRUE(texto.contains(u"Rodapé 2"_s)) << nome.toStdString();
        EXPECT_EQ(teste::paginasDoPdf(pasta.filePath(nome)), 2);
    }
}

// ---------------------------------------------------------------------------
// PDF export: questions and failures
// ---------------------------------------------------------------------------

TEST(RelatorioSemBanco, PdfPerguntaAntesDeSobrescreverENuncaDizSucessoSemArquivo)
{
    QTemporaryDir pasta;
    RelatorioDePaginas relatorio(1);
    const QString caminho = pasta.filePath(u"r.pdf"_s);

    DialogosGravados d;
    EXPECT_TRUE(exportar_pdf(relatorio, caminho, d));
    EXPECT_EQ(d.perguntas, QStringList()) << "a new file is not asked about";
    EXPECT_EQ(d.informacoes, QStringList{u"Relatório exportado com sucesso"_s});
    EXPECT_TRUE(teste::textoDoPdf(caminho).contains(u"Conteúdo da página 1"_s));

    // Existing file, answer No: nothing written, nothing said.
    QFile::remove(caminho);
    // Known bytes stand in the file, so a refused overwrite can be told from one that wrote
    // anyway.
    teste::gravar(caminho, "anterior");
    DialogosGravados nao;
    nao.resposta = false;
    EXPECT_FALSE(exportar_pdf(relatorio, caminho, nao));
    EXPECT_EQ(nao.perguntas, QStringList{PerguntaSobrescrever});
    EXPECT_TRUE(nao.informacoes.isEmpty());
    EXPECT_EQ(teste::conteudo(caminho), QByteArray("anterior"));
    // Answer Yes: replaced.
    DialogosGravados sim;
    // The default answer is Yes, and the old bytes must now be replaced by a real PDF header.
    EXPECT_TRUE(exportar_pdf(relatorio, caminho, sim));
    EXPECT_TRUE(teste::conteudo(caminho).startsWith("%PDF"));

    // Folders that do not exist or cannot be written, a folder as the file:
    // an error, never the success message, and no file.
    struct Caso
    {
        QString caminho;
        QString trechoErro;
    };
    // One path for each kind of failure, with the part of the message that tells them apart: a
    // missing folder, a place where Linux lets no file be created, and a path that is itself a
    // folder.
    const QList<Caso> casos{
        {pasta.filePath(u"nao-existe/r.pdf"_s), u"não existe"_s},
        {u"/proc/relatorio-desossa.pdf"_s, u"Não foi possível gravar o arquivo"_s},
        {pasta.path(), u"é uma pasta"_s},
    };
    for (const Caso& c : casos) {
        DialogosGravados falha;
        EXPECT_FALSE(exportar_pdf(relatorio, c.caminho, falha)) << c.caminho.toStdString();
        EXPECT_TRUE(falha.informacoes.isEmpty()) << c.caminho.toStdString();
        // Exactly one error is expected, and the check must stop the test because first() may not
        // be called on an empty list.
        ASSERT_EQ(falha.erros.size(), 1) << c.caminho.toStdString();
        EXPECT_TRUE(falha.erros.first().contains(c.trechoErro))
            << falha.erros.first().toStdString();
    }
    EXPECT_FALSE(QFile::exists(pasta.filePath(u"nao-existe/r.pdf"_s)));
    // No temporary files left behind.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"r.pdf"_s});
}

// ---------------------------------------------------------------------------
// Spreadsheet export (database: the query's field types)
// ---------------------------------------------------------------------------

class RelatorioExportacao : public TesteComBanco
{
protected:
    // Builds its rows from literals, so no table is needed. The casts in the first row give the
    // columns their types; the second row adds the edge cases: a timestamp at midnight, accented
    // text with quotes, and a value in the column that is null in the first.
    static std::unique_ptr<Consulta> consultaTipos()
    {
        auto q = std::make_unique<Consulta>();
        q->setSql(u"SELECT * FROM (VALUES "
                 u"(CAST(1 AS integer), CAST(12.345 AS numeric(15,3)), DATE '2026-12-15', "
                 u"TIMESTAMP '2026-12-15 08:30:15', 'TRASEIRO BOVINO', CAST(NULL AS numeric)), "
                 u"(2, 1500.250, DATE '2026-01-02', TIMESTAMP '2026-01-02 00:00:00', 'Ação "
                 u"''aspas''', 7)"
                 u") AS t (numero, peso, data, data_hora, descricao, extra) ORDER BY numero"_s);
        return q;
    }
};

TEST_F(RelatorioExportacao, PlanilhaTemCabecalhoNumerosDatasETextos)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(u"planilha.xlsx"_s);
    const auto consulta = consultaTipos();
    Consulta& q = *consulta;
    DialogosGravados d;
    d.resposta = false; // do not open it
    // The file is new, so the only question is the one about opening it, and the answer No must
    // leave the list of opened files empty.
    ASSERT_TRUE(exportar_excel2(q, caminho, d));
    EXPECT_EQ(d.perguntas, QStringList{PerguntaVisualizar});
    EXPECT_TRUE(d.erros.isEmpty());
    EXPECT_TRUE(d.abertos.isEmpty());

    const teste::Planilha p = teste::lerPlanilha(caminho);
    EXPECT_EQ(p.nomeFolha, u"Relatório"_s);
    // One header row and two rows of data.
    EXPECT_EQ(p.linhas, 3);
    // Header row: the field names.
    const QStringList cabecalho{u"NUMERO"_s,    u"PESO"_s,      u"DATA"_s,
                                u"DATA_HORA"_s, u"DESCRICAO"_s, u"EXTRA"_s};
    const QString colunas = u"ABCDEF"_s;
    for (int i = 0; i < cabecalho.size(); ++i) {
        // A cell is looked up by its name, column letter plus row number, so i = 0 reads A1. The
        // field names are expected in capitals although the query writes them in small letters.
        const auto c = p.celulas.value(colunas[i] + u"1"_s);
        EXPECT_EQ(c.tipo, u"s"_s);
        EXPECT_EQ(c.valor, cabecalho[i]);
    }
    // Numbers as numbers.
    EXPECT_EQ(p.celulas.value(u"A2"_s).tipo, u"n"_s);
    EXPECT_EQ(p.celulas.value(u"A2"_s).valor.toDouble(), 1);
    EXPECT_EQ(p.celulas.value(u"B2"_s).tipo, u"n"_s);
    EXPECT_DOUBLE_EQ(p.celulas.value(u"B2"_s).valor.toDouble(), 12.345);
    EXPECT_DOUBLE_EQ(p.celulas.value(u"B3"_s).valor.toDouble(), 1500.25);
    // Dates as date serials with a date format.
    const auto data = p.celulas.value(u"C2"_s);
    EXPECT_EQ(data.tipo, u"n"_s);
    EXPECT_DOUBLE_EQ(data.valor.toDouble(), serialData(QDate(2026, 12, 15)));
    EXPECT_EQ(data.formato, u"dd/mm/yyyy"_s);
    const auto dataHora = p.celulas.value(u"D2"_s);
    // The time is a fraction of a day: 08:30:15 is 30615 seconds, and 30615 / 86400 is about
    // 0.3543. The tolerance of 1e-9 day is less than a millisecond.
    EXPECT_NEAR(dataHora.valor.toDouble(),
                serialData(QDate(2026, 12, 15)) + (8 * 3600 + 30 * 60 + 15) / 86400.0, 1e-9);
    EXPECT_EQ(dataHora.formato, u"dd/mm/yyyy hh:mm:ss"_s);
    EXPECT_EQ(p.celulas.value(u"D3"_s).formato, u"dd/mm/yyyy"_s) << "midnight: the date alone";
    // Text as text; a null stays an empty cell.
    EXPECT_EQ(p.celulas.value(u"E2"_s).valor, u"TRASEIRO BOVINO"_s);
    EXPECT_EQ(p.celulas.value(u"E3"_s).valor, u"Ação 'aspas'"_s);
    // value() returns an empty cell for a missing name, so only contains() can show that a null
    // wrote no cell at all.
    EXPECT_FALSE(p.celulas.contains(u"F2"_s));
    EXPECT_EQ(p.celulas.value(u"F3"_s).valor.toDouble(), 7);
}

// A limit of two columns with their own titles cuts both the header and the data after column B.
// The file counts as exported even when no application can open it: the call returns true, and the
// failed opening is reported as an error.
TEST_F(RelatorioExportacao, PlanilhaComTitulosEColunasLimitadasEAbertura)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(u"limitada.xlsx"_s);
    const auto consulta = consultaTipos();
    Consulta& q = *consulta;
    DialogosGravados d; // Yes: open it, but nothing can
    d.abreArquivo = false;
    ASSERT_TRUE(exportar_excel2(q, caminho, d, 2, {u"Número"_s, u"Peso (kg)"_s}));
    EXPECT_EQ(d.abertos, QStringList{caminho});
    EXPECT_EQ(d.erros,
              QStringList{u"Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\r\n"
                          u"Verifique se algum destes softwares estão instalado!"_s});
    const teste::Planilha p = teste::lerPlanilha(caminho);
    EXPECT_EQ(p.celulas.value(u"A1"_s).valor, u"Número"_s);
    EXPECT_EQ(p.celulas.value(u"B1"_s).valor, u"Peso (kg)"_s);
    EXPECT_FALSE(p.celulas.contains(u"C1"_s));
    EXPECT_FALSE(p.celulas.contains(u"C2"_s));
}

// Checks that a failed or refused export leaves the disk as it was: the old file keeps its bytes,
// and the bad paths get no file.
TEST_F(RelatorioExportacao, PlanilhaExistenteOuPastaRuim)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(u"p.xlsx"_s);
    teste::gravar(caminho, "anterior");
    {
        const auto consulta = consultaTipos();
        Consulta& q = *consulta;
        DialogosGravados nao;
        nao.resposta = false;
        EXPECT_FALSE(exportar_excel2(q, caminho, nao));
        EXPECT_EQ(nao.perguntas, QStringList{PerguntaSobrescrever});
        EXPECT_EQ(teste::conteudo(caminho), QByteArray("anterior"));
    }
    for (const QString& ruim :
         {pasta.filePath(u"nao-existe/p.xlsx"_s), u"/proc/planilha-desossa.xlsx"_s}) {
        // Each attempt gets its own query, so none depends on the state in which the one before
        // left it.
        const auto consulta = consultaTipos();
        Consulta& q = *consulta;
        DialogosGravados d;
        EXPECT_FALSE(exportar_excel2(q, ruim, d)) << ruim.toStdString();
        ASSERT_EQ(d.erros.size(), 1);
        EXPECT_TRUE(d.erros.first().startsWith(ErroPlanilha));
        // A question here would be the one that announces a finished export, so the list must stay
        // empty.
        EXPECT_TRUE(d.perguntas.isEmpty()) << "no \"Exportação concluída!\" after a failure";
        EXPECT_FALSE(QFile::exists(ruim));
    }
    // The earlier file is the only one left, hidden names included, so the refused export left no
    // partial file beside it.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"p.xlsx"_s});
}

// ---------------------------------------------------------------------------
// Export dialog
// ---------------------------------------------------------------------------

TEST_F(RelatorioExportacao, DialogoExportarCaminhoEFormato)
{
    QTemporaryDir pasta;
    RelatorioDePaginas relatorio(1);
    const auto consulta = consultaTipos();
    Consulta& q = *consulta;
    DialogosGravados d;
    d.resposta = false;
    TF_RelatorioExportar tela;
    // The dialog is given plain addresses of the query, the report and the recorder. All three are
    // declared before it, so they are destroyed after it and stay valid as long as it exists.
    tela.Q_Registro = &q;
    tela.ppRelatorio = &relatorio;
    tela.setDialogos(&d);
    tela.show();
    EXPECT_EQ(tela.windowTitle(), u"Exportar"_s);
    EXPECT_EQ(tela.cmbFormato->currentText(), u"Excel"_s);
    EXPECT_EQ(tela.B_Salvar->text(), u"&Salvar"_s);

    // Empty path: the message, the focus on "Caminho", no file.
    QString aviso;
    // This warning is a real message box and does not go through the recorder, so it has to be
    // caught and closed for the trigger below to return.
    aoAbrirModal([&](QWidget* w) {
        if (auto* m = qobject_cast<QMessageBox*>(w)) {
            aviso = m->text();
            m->accept();
        }
    });
    tela.B_Salvar->trigger();
    EXPECT_EQ(aviso, u"Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"_s);
    EXPECT_TRUE(tela.arquivoGravado().isEmpty());
    // The folder must still be empty, as nothing may be written without a path.
    EXPECT_TRUE(QDir(pasta.path()).isEmpty());

    // Excel: the path as typed, extension or not.
    tela.edtCaminho->setText(pasta.filePath(u"pesagens.dat"_s));
    tela.B_Salvar->trigger();
    EXPECT_EQ(tela.arquivoGravado(), pasta.filePath(u"pesagens.dat"_s));
    // The content is still a spreadsheet under the name pesagens.dat: the chosen format decides,
    // not the extension.
    EXPECT_EQ(teste::lerPlanilha(tela.arquivoGravado()).nomeFolha, u"Relatório"_s);

    // PDF: ".pdf" added when missing, not twice.
    tela.cmbFormato->setCurrentIndex(1);
    tela.edtCaminho->setText(pasta.filePath(u"resumo"_s));
    tela.B_Salvar->trigger();
    // The path reported is the one really written, with the added extension, and not the text in
    // the field.
    EXPECT_EQ(tela.arquivoGravado(), pasta.filePath(u"resumo.pdf"_s));
    tela.edtCaminho->setText(pasta.filePath(u"outro.PDF"_s));
    tela.B_Salvar->trigger();
    // The ending is recognised in capitals too, so "outro.PDF" does not become "outro.PDF.pdf".
    EXPECT_EQ(tela.arquivoGravado(), pasta.filePath(u"outro.PDF"_s));
    EXPECT_TRUE(
        teste::textoDoPdf(pasta.filePath(u"resumo.pdf"_s)).contains(u"Conteúdo da página 1"_s));
}
