// Printer channels through a real CUPS scheduler: raw jobs, spool jobs and
// the text printer on the queues of tests/ambiente/cups.sh, whose device is
// a loopback listener that keeps every job it receives in a file.
#include "ArquivosTeste.h"
#include "FilaCupsTeste.h"
#include "CanalImpressora.h"
#include "Erro.h"
#include "ImpressaoQt.h"
#include "ImpressoraAtual.h"
#include "RotinasImpressora.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

using namespace Qt::StringLiterals;
using desossa::teste::CapturaFila;
using desossa::teste::comandoCups;
using namespace desossa;
using teste::conteudo;
using teste::gravar;

namespace {

// Prints through the raw, spool, port-file and text channels and compares what each of two queues
// received with the expected bytes. SetUpTestSuite reads the queue names and capture folder once;
// SetUp then gives each test its own station folder, clears the printer selection and attaches one
// CapturaFila per queue. The selection is state that all channels share: choosing a queue by name
// makes it the target of later prints that name none, so it is cleared before and after each test.
// Messages that a channel reports through coletor() are collected in the fixture for the checks.
class CanaisImpressaoCups : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // An unset variable gives an empty string here, and SetUp turns an empty capture folder
        // into a failure.
        s_generic = qEnvironmentVariable("DESOSSA_CUPS_FILA_GENERIC");
        s_padrao = qEnvironmentVariable("DESOSSA_CUPS_FILA_PADRAO");
        s_captura = qEnvironmentVariable("DESOSSA_CUPS_CAPTURA");
        // The tests' default printer, whatever the machine's default is.
        qputenv("LPDEST", s_padrao.toUtf8());
    }

    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, though TearDown still
        // runs.
        ASSERT_FALSE(s_captura.isEmpty())
            << "no test print queues: run through './desossa test' (tests/ambiente/cups.sh)";
        ASSERT_TRUE(m_pasta.isValid());
        // The directory is new for each test and QTemporaryDir deletes it with the fixture, so
        // label files from one test do not reach the next.
        qputenv("DESOSSA_PASTA_ESTACAO", m_pasta.path().toUtf8());
        ImpressoraAtual::limparSelecao();
        m_generic = std::make_unique<CapturaFila>(s_captura + u"/generic"_s);
        m_padrao = std::make_unique<CapturaFila>(s_captura + u"/padrao"_s);
    }
    void TearDown() override
    {
        ImpressoraAtual::limparSelecao();
        // The directory is about to be deleted, so the variable must not go on naming it.
        qunsetenv("DESOSSA_PASTA_ESTACAO");
    }

    QString caminho(const QString& nome) const { return m_pasta.path() + u'/' + nome; }
    // The callback captures this, so it may be used only while the fixture lives. Text and source
    // number are appended together: index i of both lists belongs to the same message.
    MostrarMensagemImpressao coletor()
    {
        return [this](const QString& texto, int fonte) {
            m_mensagens << texto;
            m_fontes << fonte;
        };
    }

    static inline QString s_generic, s_padrao, s_captura;
    QTemporaryDir m_pasta;
    std::unique_ptr<CapturaFila> m_generic, m_padrao;
    QStringList m_mensagens;
    QList<int> m_fontes;
};

// In UTF-8 the "ç" and "ã" take two bytes each and the Chinese characters three each. Latin-1
// could not carry the Chinese ones, so a channel that converted to a single-byte code page would
// show up as different bytes.
const QString etiquetaUnicode = u"^XA^CI28^FO20,20^FDCoração 北京^FS^XZ"_s;

} // namespace

TEST_F(CanaisImpressaoCups, FilaGenericEscolhidaPorParteDoNome)
{
    // With no selection made, the name falls back to the default queue that LPDEST fixed for the
    // suite.
    EXPECT_EQ(ImpressoraAtual::nome(), s_padrao);
    // Without this queue in the list, the print below would exercise the fallback to the current
    // printer, not the match by part of the name.
    ASSERT_TRUE(ImpressoraAtual::filas().contains(s_generic));
    EXPECT_TRUE(ImprimirSpoolRaw(u"Generic"_s, etiquetaUnicode));
    // UTF-8 bytes, no line end added.
    EXPECT_EQ(m_generic->novos(), QList<QByteArray>{etiquetaUnicode.toUtf8()});
    // The queue stays the current printer.
    EXPECT_EQ(ImpressoraAtual::nome(), s_generic);
}

TEST_F(CanaisImpressaoCups, TextoParaGenericEmQualquerCaixa)
{
    for (const QString& porta : {u"GENERIC"_s, u"generic"_s, u"GeNeRiC"_s}) {
        SCOPED_TRACE(porta.toStdString());
        // With true as third argument the text arrives without a line end; the two-argument call
        // on PRN further down arrives with CR LF added.
        EnviarTextoImpressora(etiquetaUnicode, porta, true);
        // novos() hands over each job once, so every pass of the loop expects exactly one.
        EXPECT_EQ(m_generic->novos(), QList<QByteArray>{etiquetaUnicode.toUtf8()});
    }
}

TEST_F(CanaisImpressaoCups, SemFilaComONomeVaiParaAImpressoraAtual)
{
    // An unmatched name is no error: the call still returns true and the selection stays as it
    // was.
    EXPECT_TRUE(ImprimirSpoolRaw(u"NENHUMA-FILA-TEM-ESTE-NOME"_s, u"^XA^FDpadrao^FS^XZ"_s));
    EXPECT_EQ(m_padrao->novos(), QList<QByteArray>{"^XA^FDpadrao^FS^XZ"});
    EXPECT_EQ(ImpressoraAtual::nome(), s_padrao);
}

TEST_F(CanaisImpressaoCups, ArquivoNaPortaGeneric)
{
    const QString etiqueta = caminho(u"etiqueta.txt"_s);
    gravar(etiqueta, "^XA\r\n^FDG^FS\r\n^XZ\r\n");
    // The result is inverted compared with ImprimirSpoolRaw: false means the file was printed. Its
    // line ends are dropped on the way, so the three lines arrive as one.
    EXPECT_FALSE(ImprimirArquivoPorta(etiqueta, u"generic"_s, coletor()));
    EXPECT_EQ(m_generic->novos(), QList<QByteArray>{"^XA^FDG^FS^XZ"});
    EXPECT_TRUE(m_mensagens.isEmpty());
}

TEST_F(CanaisImpressaoCups, DispositivoPrnEhAImpressoraAtual)
{
    EnviarTextoImpressora(u"^XA^FDprn^FS^XZ"_s, u"PRN"_s);
    EXPECT_EQ(m_padrao->novos(), QList<QByteArray>{"^XA^FDprn^FS^XZ\r\n"});
}

TEST_F(CanaisImpressaoCups, ArquivoNaFilaDeImpressao)
{
    const QString etiqueta = caminho(u"etiqueta.txt"_s);
    // A lone 0xE7 followed by "o" is not valid UTF-8, so decoding and encoding the file again
    // would change this byte. CR LF must survive too, unlike on the port channel.
    const QByteArray bytes("^XA\r\n^FO10,10^FDA\xe7o^FS\r\n^XZ\r\n");
    gravar(etiqueta, bytes);
    // An empty queue name means the current printer, and 0 means success.
    EXPECT_EQ(ImprimirArquivoSpool(etiqueta, QString(), coletor()), 0);
    EXPECT_EQ(m_padrao->novos(), QList<QByteArray>{bytes}); // the file as it is
    EXPECT_EQ(ImprimirArquivoSpool(etiqueta, s_generic, coletor()), 0);
    EXPECT_EQ(m_generic->novos(), QList<QByteArray>{bytes});
    EXPECT_TRUE(m_mensagens.isEmpty());
}

TEST_F(CanaisImpressaoCups, FalhasDaFilaDeImpressao)
{
    const QString etiqueta = caminho(u"etiqueta.txt"_s);
    gravar(etiqueta, "^XA^XZ");
    const QString naoLocalizada =
        u"Impressora Padrão não localizada !\rCaso não exista impressora Padrão Instale uma ou use "
        "impressão diretamente para porta da Impressora selecionando por exemplo a porta \"LPT1\"!"_s;

    // A queue that does not exist.
    const int codigo = ImprimirArquivoSpool(etiqueta, u"FILA_QUE_NAO_EXISTE"_s, coletor());
    // Only "not zero" is required, since the message for a missing queue carries no code to
    // compare.
    EXPECT_NE(codigo, 0);
    EXPECT_EQ(m_mensagens, QStringList{naoLocalizada});
    EXPECT_EQ(m_fontes, QList<int>{9});

    // A missing label file: the job is cancelled, nothing is printed.
    m_mensagens.clear();
    // The same code 2 comes back as the result and at the end of the message. m_fontes still holds
    // the 9 from above and is not read again here.
    EXPECT_EQ(ImprimirArquivoSpool(caminho(u"nao-existe.txt"_s), QString(), coletor()), 2);
    EXPECT_EQ(m_mensagens, QStringList{u"Problemas ao transferir dados da impressão para fila de "
                                       "Impressão!\r\rCódigo Técnico do Erro => 2"_s});
    // The next job is the only one that arrives.
    EXPECT_EQ(ImprimirArquivoSpool(etiqueta, QString(), coletor()), 0);
    EXPECT_EQ(m_padrao->novos(1), QList<QByteArray>{"^XA^XZ"});
    // The extra wait gives a late job from the cancelled print time to show up.
    EXPECT_TRUE(m_padrao->novos(1, 1500).isEmpty());
}

// A queue that rejects jobs (cupsreject): every channel reports the failure.
TEST_F(CanaisImpressaoCups, FilaQueRecusaTrabalhos)
{
    // The rejection is state of the scheduler and would outlast this test. Results are therefore
    // gathered first and the queue is reopened before the fatal assertion, which could otherwise
    // leave it closed for later tests.
    comandoCups(u"cupsreject"_s, {s_generic});
    const QString etiqueta = caminho(u"etiqueta.txt"_s);
    gravar(etiqueta, "^XA^XZ");

    EXPECT_FALSE(ImprimirSpoolRaw(u"GENERIC"_s, u"^XA^XZ"_s));
    EXPECT_TRUE(ImprimirArquivoPorta(etiqueta, u"GENERIC"_s, coletor()));
    // Stays empty if nothing is thrown, so the comparison below also fails when the exception is
    // missing.
    std::optional<QString> erro;
    try {
        EnviarTextoImpressora(u"^XA^XZ"_s, u"Generic"_s);
    } catch (const Erro& e) {
        erro = e.mensagem();
    }
    const int codigo = ImprimirArquivoSpool(etiqueta, s_generic, coletor());
    comandoCups(u"cupsaccept"_s, {s_generic});

    EXPECT_EQ(erro, u"Problemas ao abrir conexão com a porta Generic da impressora !"_s);
    EXPECT_NE(codigo, 0);
    // Fatal, because the next checks index both entries. Only the two file channels get the
    // collector; the raw job answers with false and the text call with an exception.
    ASSERT_EQ(m_mensagens.size(), 2);
    EXPECT_EQ(m_mensagens[0], u"Problemas ao abrir conexão com a porta GENERIC da impressora !"_s);
    EXPECT_EQ(m_mensagens[1], u"Problemas ao adicionar a impressão na fila de Impressão!\r\r"
                              "Código Técnico do Erro => "_s +
                                  QString::number(codigo));
    // The inner parentheses keep the comma in the braces from splitting the macro's arguments. The
    // port channel reports source 20, the spool channel 9.
    EXPECT_EQ(m_fontes, (QList<int>{20, 9}));
    EXPECT_TRUE(m_generic->novos(1, 1500).isEmpty());
}

// A stopped queue (cupsdisable) still takes the job and prints it, whole,
// once it is started again.
TEST_F(CanaisImpressaoCups, FilaParadaGuardaOTrabalho)
{
    comandoCups(u"cupsdisable"_s, {s_generic});
    const QString etiqueta = caminho(u"etiqueta.txt"_s);
    gravar(etiqueta, "^XA\n^FDparada^FS\n^XZ\n");
    // The result is kept and checked only after cupsenable, so no check stands between stopping
    // the queue and starting it again.
    const bool falhou = ImprimirArquivoPorta(etiqueta, u"GENERIC"_s, coletor());
    const QList<QByteArray> enquantoParada = m_generic->novos(1, 1500);
    comandoCups(u"cupsenable"_s, {s_generic});
    EXPECT_FALSE(falhou);
    EXPECT_TRUE(enquantoParada.isEmpty());
    EXPECT_EQ(m_generic->novos(), QList<QByteArray>{"^XA^FDparada^FS^XZ"});
    EXPECT_TRUE(m_mensagens.isEmpty());
}

TEST_F(CanaisImpressaoCups, SemImpressoraNenhumCanalDizQueImprimiu)
{
    // Selects a queue that does not exist, so every channel that falls back to the current printer
    // has to fail in its own way: false, true, a non-zero code or an Erro.
    ImpressoraAtual::selecionar(u"FILA_REMOVIDA"_s);
    EXPECT_FALSE(ImprimirSpoolRaw(u"NENHUMA-FILA-TEM-ESTE-NOME"_s, u"^XA^XZ"_s));
    const QString etiqueta = caminho(u"etiqueta.txt"_s);
    gravar(etiqueta, "^XA^XZ");
    EXPECT_TRUE(ImprimirArquivoPorta(etiqueta, u"TSPRN"_s, coletor()));
    EXPECT_NE(ImprimirArquivoSpool(etiqueta, QString(), coletor()), 0);
    EXPECT_THROW(EnviarTextoImpressora(u"^XA^XZ"_s, u"PRN"_s), Erro);
    // value() yields an empty string when a message is missing, so the check fails instead of
    // reading past the list.
    EXPECT_EQ(m_mensagens.value(0), u"Problemas ao abrir a porta TSPRN da impressora !"_s);
    EXPECT_TRUE(m_mensagens.value(1).startsWith(u"Impressora Padrão não localizada !"_s));
}

// The text printer is a job on the current printer, drawn by Qt (a PDF
// document reaches the raw queue).
TEST_F(CanaisImpressaoCups, ImpressoraDeTexto)
{
    const QString etiqueta = caminho(u"etiqueta.txt"_s);
    gravar(etiqueta, "^XA\n^FDtexto^FS\n^XZ\n");
    // A file sent to PRN is drawn by the text printer, whereas EnviarTextoImpressora on PRN
    // delivers the text itself.
    EXPECT_FALSE(ImprimirArquivoPorta(etiqueta, u"PRN"_s, coletor()));
    const QList<QByteArray> trabalhos = m_padrao->novos();
    ASSERT_EQ(trabalhos.size(), 1);
    EXPECT_TRUE(trabalhos[0].startsWith("%PDF")) << trabalhos[0].left(40).toStdString();

    // After GENERIC was selected, the text printer uses that queue.
    ASSERT_TRUE(ImprimirSpoolRaw(u"GENERIC"_s, u"^XA^XZ"_s));
    // Takes away the raw job that made this queue current, so the next call counts only the drawn
    // one.
    m_generic->novos();
    EnviarTextoImpressora(u"^XA^FDtexto^FS^XZ"_s, u"TSPRN"_s);
    const QList<QByteArray> naGeneric = m_generic->novos();
    ASSERT_EQ(naGeneric.size(), 1);
    EXPECT_TRUE(naGeneric[0].startsWith("%PDF"));
    EXPECT_TRUE(m_mensagens.isEmpty());
}
