// Printer channels without a print system: files, devices (/dev/full, a
// pseudo-terminal), network printers on loopback TCP, the text printer into a
// PDF file, and the port name mapping.
#include "ArquivosTeste.h"
#include "CanalImpressora.h"
#include "CanalImpressoraTexto.h"
#include "Erro.h"
#include "ImpressaoQt.h"
#include "PseudoTerminal.h"
#include "RotinasImpressora.h"

#include <future>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

using namespace Qt::StringLiterals;
using namespace desossa;
using teste::conteudo;
using teste::gravar;
using teste::PseudoTerminal;

namespace {

// One call of the message callback, kept with both arguments so that a test can check the text and
// the number sent with it.
struct Mensagem
{
    QString texto;
    int fonte;
};

// Runs `acao` on another thread (as the label worker does) while this thread
// serves the test's sockets; gives up after the limit.
template <typename F> auto emOutraThread(F acao, int limiteMs = 30000)
{
    // launch::async forces a real thread. The test's sockets live on the calling thread and move
    // only when its event loop runs, so a blocking print made there would wait for a server that
    // never answers.
    auto futuro = std::async(std::launch::async, std::move(acao));
    QElapsedTimer t;
    t.start();
    while (futuro.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready &&
           t.elapsed() < limiteMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // get() still waits for the action when the limit has passed: the limit ends only the event
    // serving. An exception from the action is thrown again here.
    return futuro.get();
}

// Gives each test an empty workstation folder of its own, named to the code under test through the
// environment. Tests write portas.ini there with mapear() and gather messages with coletor().
class CanaisImpressao : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes the test body be skipped, so no test runs without its
        // folder.
        ASSERT_TRUE(m_pasta.isValid());
        qputenv("DESOSSA_PASTA_ESTACAO", m_pasta.path().toUtf8());
    }
    // The variable belongs to the whole process; left set, it would point later tests at a folder
    // that has been deleted.
    void TearDown() override { qunsetenv("DESOSSA_PASTA_ESTACAO"); }

    QString caminho(const QString& nome) const { return m_pasta.path() + u'/' + nome; }
    // Replaces the whole mapping, so a second call in one test drops the first one's names;
    // mapear("") leaves no port mapped.
    void mapear(const QByteArray& linhas) { gravar(caminho(u"portas.ini"_s), linhas); }
    // The callback holds the fixture's pointer and appends without a lock. With emOutraThread it
    // may run on the worker, so tests read m_mensagens only after the result has come back.
    MostrarMensagemImpressao coletor()
    {
        return [this](const QString& texto, int fonte) {
            m_mensagens.push_back({texto, fonte});
        };
    }
    // Texts alone, in order of arrival, so that one comparison checks how many messages came,
    // their order and their wording.
    QStringList textos() const
    {
        QStringList l;
        for (const auto& m : m_mensagens)
            l << m.texto;
        return l;
    }

    QTemporaryDir m_pasta;
    std::vector<Mensagem> m_mensagens;
};

// The one error EnviarTextoImpressora gives for a failed open and a failed write alike. An empty
// name leaves two spaces in a row: "a porta  da impressora !".
QString erroConexao(const QString& porta)
{
    return u"Problemas ao abrir conexão com a porta "_s + porta + u" da impressora !"_s;
}

// Used for both print routes: ImprimirArquivoPorta hands this text to the callback,
// EnviarTextoImpressora throws it. A refused DestinoPorta carries it in destino.
QString naoConfigurada(const QString& porta)
{
    return u"A porta \""_s + porta + u"\" não está configurada nesta estação (portas.ini)."_s;
}

} // namespace

// Only classifies names and opens nothing, so the devices and addresses in the table need not
// exist.
TEST_F(CanaisImpressao, NomeDaPortaEscolheOCanal)
{
    // The key "etiquetas" is in small letters while the table asks for "ETIQUETAS": names in the
    // mapping match in either case. A mapped value may itself be a tcp: address, as LPT1 shows.
    mapear("LPT1=tcp:10.1.1.5:9100\nCOM4=/tmp/pty-simulado\nPRN=/dev/usb/lp3\netiquetas=/tmp/"
           "etiqueta.txt\n");
    using T = DestinoPorta::Tipo;
    struct Caso
    {
        QString porta;
        bool prnTexto;
        T tipo;
        QString destino;
    };
    // GENERIC is taken in any case, but the text printer's names only in capitals: "tsprn" is
    // refused. prnTexto makes PRN the text printer even though it is mapped. An unmapped LPT
    // number counts from one and the device from zero, so LPT2 gives /dev/usb/lp1 and LPT0 has no
    // device.
    const Caso casos[] = {
        {u"GENERIC"_s, false, T::FilaGeneric, u"GENERIC"_s},
        {u"generic"_s, true, T::FilaGeneric, u"GENERIC"_s},
        {u"Generic"_s, false, T::FilaGeneric, u"GENERIC"_s},
        {u"TSPRN"_s, false, T::ImpressoraTexto, {}},
        {u"tsprn"_s, false, T::Recusada, naoConfigurada(u"tsprn"_s)},
        {u"PRN"_s, true, T::ImpressoraTexto, {}},
        {u"PRN"_s, false, T::Dispositivo, u"/dev/usb/lp3"_s}, // mapped in portas.ini
        {u"LPT1"_s, false, T::Tcp, u"10.1.1.5:9100"_s},
        {u"LPT2"_s, false, T::Dispositivo, u"/dev/usb/lp1"_s},
        {u"COM4"_s, false, T::Dispositivo, u"/tmp/pty-simulado"_s},
        {u"tcp:127.0.0.1:9100"_s, false, T::Tcp, u"127.0.0.1:9100"_s},
        {u"TCP:[::1]:9101"_s, false, T::Tcp, u"[::1]:9101"_s},
        {u"ETIQUETAS"_s, false, T::Dispositivo, u"/tmp/etiqueta.txt"_s}, // a file portas.ini names
        {u"/dev/null"_s, false, T::Dispositivo, u"/dev/null"_s},         // a device by its path
        {u"/dev/usb/lp7"_s, false, T::Dispositivo,
         u"/dev/usb/lp7"_s}, // missing device: fails to open
        // Names that are no port of this workstation open nothing.
        {u"ZEBRA"_s, false, T::Recusada, naoConfigurada(u"ZEBRA"_s)},
        {u"etiqueta.prn"_s, false, T::Recusada, naoConfigurada(u"etiqueta.prn"_s)},
        {u"../etiqueta.prn"_s, false, T::Recusada, naoConfigurada(u"../etiqueta.prn"_s)},
        {u"\\\\servidor\\zebra"_s, false, T::Recusada, naoConfigurada(u"\\\\servidor\\zebra"_s)},
        {u"LPT0"_s, false, T::Recusada, naoConfigurada(u"LPT0"_s)},
        {u"/tmp/etiqueta.txt"_s, false, T::Recusada, naoConfigurada(u"/tmp/etiqueta.txt"_s)},
        {caminho(u"portas.ini"_s), false, T::Recusada, naoConfigurada(caminho(u"portas.ini"_s))},
        {m_pasta.path(), false, T::Recusada, naoConfigurada(m_pasta.path())},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porta.toStdString());
        const DestinoPorta d = classificarPorta(c.porta, c.prnTexto);
        EXPECT_EQ(int(d.tipo), int(c.tipo));
        EXPECT_EQ(d.destino, c.destino);
        // Only what portas.ini names may be a plain file.
        const bool mapeada = QStringList{u"PRN"_s, u"COM4"_s, u"ETIQUETAS"_s}.contains(c.porta);
        EXPECT_EQ(d.arquivoPermitido, mapeada && c.tipo == T::Dispositivo);
    }
    // Without a mapping, the device PRN is the current printer's queue.
    mapear("");
    EXPECT_EQ(int(classificarPorta(u"PRN"_s, false).tipo), int(T::FilaAtual));
    // Small letters again miss the text printer, so prnTexto changes nothing here and the queue is
    // chosen.
    EXPECT_EQ(int(classificarPorta(u"prn"_s, true).tipo), int(T::FilaAtual));
}

TEST_F(CanaisImpressao, TextoVaiEmUtf8ComFimDeLinhaESubstituiOArquivo)
{
    // A plain file is a port when portas.ini names it; it is then rewritten.
    const QString saida = caminho(u"saida.prn"_s);
    mapear("LPT9=" + saida.toUtf8() + "\n");
    // The old content is longer than the label, so a file opened without truncation would keep a
    // tail and fail the comparison.
    gravar(saida, "conteúdo anterior bem mais longo que a etiqueta");
    EnviarTextoImpressora(u"^XA^FDCoração^FS^XZ"_s, u"LPT9"_s);
    // The text route encodes as UTF-8, so the seven letters of "Coração" take nine bytes, and it
    // adds one CR LF at the end.
    EXPECT_EQ(conteudo(saida), u"^XA^FDCoração^FS^XZ\r\n"_s.toUtf8());
}

// A port name nobody configured never becomes a file: an existing file of
// that name or path is left as it was, none is created, and the operator is
// told which name is not configured.
TEST_F(CanaisImpressao, PortaNaoConfiguradaNaoTocaEmArquivo)
{
    const QString existente = caminho(u"dados.txt"_s);
    const QByteArray original = "dados que não são uma porta\n";
    gravar(existente, original);
    const QString etiqueta = caminho(u"etiqueta.txt"_s);
    gravar(etiqueta, "^XA\n^XZ\n");
    // A bare name is looked up in the working folder by the file calls: run
    // there, with a file of that name present.
    const QString anterior = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_pasta.path()));
    gravar(caminho(u"ZEBRA"_s), original);
    struct Caso
    {
        QString porta;
        QString arquivo; // the file that must stay as it was (or absent)
    };
    const Caso casos[] = {
        {existente, existente},
        {u"ZEBRA"_s, caminho(u"ZEBRA"_s)},
        {u"tsprn"_s, caminho(u"tsprn"_s)},
        {caminho(u"nova.prn"_s), caminho(u"nova.prn"_s)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porta.toStdString());
        // A null array stands for "no such file" and picks the check at the end of the loop. The
        // first two cases exist with text in them, the last two do not.
        const QByteArray antes = QFile::exists(c.arquivo) ? conteudo(c.arquivo) : QByteArray();
        m_mensagens.clear();
        // The return value means failure: true when the label was not printed, false when it was.
        EXPECT_TRUE(ImprimirArquivoPorta(etiqueta, c.porta, coletor()));
        EXPECT_EQ(textos(), QStringList{naoConfigurada(c.porta)});
        ASSERT_EQ(m_mensagens.size(), 1u);
        EXPECT_EQ(m_mensagens[0].fonte, 20);
        // The text route has no callback; it reports by throwing, so reaching the line after the
        // call is itself a failure.
        try {
            EnviarTextoImpressora(u"^XA^XZ"_s, c.porta);
            ADD_FAILURE() << "no error";
        } catch (const Erro& e) {
            EXPECT_EQ(e.mensagem(), naoConfigurada(c.porta));
        }
        if (antes.isNull())
            EXPECT_FALSE(QFile::exists(c.arquivo));
        else
            EXPECT_EQ(conteudo(c.arquivo), antes);
    }
    // The working folder is shared by the process and this one is removed with the fixture, so the
    // former one is put back.
    QDir::setCurrent(anterior);
}

TEST_F(CanaisImpressao, TextoEmBrancoNaoEnviaNada)
{
    // This path is not mapped and would be refused with an error, and /dev/full fails every write.
    // Neither call throwing shows that blank text returns before the port matters.
    const QString porta = caminho(u"nada.prn"_s);
    EnviarTextoImpressora(u"  \t "_s, porta);
    EnviarTextoImpressora(QString(), u"/dev/full"_s);
    EXPECT_FALSE(QFile::exists(porta));
}

TEST_F(CanaisImpressao, FalhasDoTextoViramUmSoErro)
{
    // Three different causes: a device that opens but fails every write, a missing device, and a
    // file in a missing folder. The empty name in the loop is a fourth, and it gets the connection
    // error, not the "not configured" one.
    mapear("LPT1=/dev/full\nLPT2=/dev/usb/lp-que-nao-existe\nLPT3=/pasta/que/nao/existe/x.prn\n");
    for (const QString& porta : {u"LPT1"_s, u"LPT2"_s, u"LPT3"_s, u""_s}) {
        SCOPED_TRACE(porta.toStdString());
        try {
            EnviarTextoImpressora(u"^XA^XZ"_s, porta);
            ADD_FAILURE() << "no error";
        } catch (const Erro& e) {
            EXPECT_EQ(e.mensagem(), erroConexao(porta));
        }
    }
    // A missing device is never created as a plain file.
    EXPECT_FALSE(QFile::exists(u"/dev/usb/lp-que-nao-existe"_s));
}

TEST_F(CanaisImpressao, ArquivoDeTresLinhasChegaComoUmaLinha)
{
    const QString arquivo = caminho(u"etiqueta.txt"_s);
    const QString porta = caminho(u"porta.prn"_s);
    mapear("LPT1=" + porta.toUtf8() + "\n");
    // 8-bit code page: the byte 0xE7 (ç) reaches the port unchanged.
    gravar(arquivo, "^XA\r\n^FO10,10^FDA\xe7o^FS\n^XZ\r\n");
    EXPECT_FALSE(ImprimirArquivoPorta(arquivo, u"LPT1"_s, coletor()));
    // The line ends inside the file are dropped and a single CR LF closes the joined line. The
    // bytes are not decoded, unlike the text route, where ç would become two bytes.
    EXPECT_EQ(conteudo(porta), QByteArray("^XA^FO10,10^FDA\xe7o^FS^XZ\r\n"));
    EXPECT_TRUE(m_mensagens.empty());
}

TEST_F(CanaisImpressao, ArquivoDeEtiquetaAusenteFalhaSemMensagem)
{
    const QString porta = caminho(u"porta.prn"_s);
    // The port is not mapped either, yet no refusal is reported: the missing label file is noticed
    // first and fails silently.
    EXPECT_TRUE(ImprimirArquivoPorta(caminho(u"nao-existe.txt"_s), porta, coletor()));
    EXPECT_TRUE(m_mensagens.empty());
    EXPECT_FALSE(QFile::exists(porta));
}

TEST_F(CanaisImpressao, ArquivoDeEtiquetaVazioNaoAbreAPorta)
{
    const QString arquivo = caminho(u"vazia.txt"_s);
    gravar(arquivo, "\r\n\r\n");
    // Two empty lines join to nothing. Since any write to /dev/full fails, the success result
    // shows that not even the closing CR LF was sent.
    EXPECT_FALSE(ImprimirArquivoPorta(arquivo, u"/dev/full"_s, coletor()));
    EXPECT_TRUE(m_mensagens.empty());
}

TEST_F(CanaisImpressao, FalhasDoArquivoNaPorta)
{
    mapear("LPT1=/dev/full\nLPT3=/dev/usb/lp-que-nao-existe\nLPT4=/nao/existe/p.prn\n");
    const QString etiqueta = caminho(u"etiqueta.txt"_s);
    gravar(etiqueta, "^XA\n^XZ\n");
    const QString pasta = caminho(u"uma-pasta"_s);
    QDir().mkpath(pasta);
    struct Caso
    {
        const char* nome;
        QString arquivo, porta;
        QStringList mensagens;
    };
    // The first two cases use unmapped ports but expect the file's message, so the label is read
    // before the port is judged. A folder exists but cannot be opened as a file; /proc/self/mem
    // opens, but reading at address zero fails. The other three show that this route, unlike the
    // text one, tells a failed open from a failed write.
    const Caso casos[] = {
        {"arquivo que nao abre",
         pasta,
         caminho(u"p1.prn"_s),
         {u"Problemas ao acessar o arquivo de impressão \""_s + pasta + u"\"!"_s}},
        {"arquivo que nao se le",
         u"/proc/self/mem"_s,
         caminho(u"p2.prn"_s),
         {u"Problemas ao ler o arquivo de impressão \"/proc/self/mem\"!"_s}},
        {"dispositivo ausente",
         etiqueta,
         u"LPT3"_s,
         {u"Problemas ao abrir a porta LPT3 da impressora !"_s}},
        {"pasta ausente",
         etiqueta,
         u"LPT4"_s,
         {u"Problemas ao abrir a porta LPT4 da impressora !"_s}},
        {"escrita falha",
         etiqueta,
         u"LPT1"_s,
         {u"Problemas ao enviar dados para a impressora !"_s}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        m_mensagens.clear();
        EXPECT_TRUE(ImprimirArquivoPorta(c.arquivo, c.porta, coletor()));
        EXPECT_EQ(textos(), c.mensagens);
        for (const auto& m : m_mensagens)
            EXPECT_EQ(m.fonte, 20);
    }
    // A label that could not be read must leave no output file behind.
    EXPECT_FALSE(QFile::exists(caminho(u"p1.prn"_s)));
    EXPECT_FALSE(QFile::exists(caminho(u"p2.prn"_s)));
}

TEST_F(CanaisImpressao, PortaSerialNumPseudoTerminal)
{
    // The slave is the "serial device" given as port, kept open and raw so
    // that line ends pass unchanged; the test reads what arrives on the master.
    PseudoTerminal pty;
    pty.manterEscravoAberto();
    mapear("COM2=" + pty.escravo().toUtf8() + "\n");
    const QString etiqueta = caminho(u"etiqueta.txt"_s);
    gravar(etiqueta, "^XA\n^FDPTY^FS\n^XZ");
    EXPECT_FALSE(ImprimirArquivoPorta(etiqueta, u"COM2"_s, coletor()));
    // 3 bytes of ^XA, 9 of ^FDPTY^FS, 3 of ^XZ and the CR LF make 17. The file has no final line
    // end, and the port still gets one.
    EXPECT_EQ(pty.lerAte(17), QByteArray("^XA^FDPTY^FS^XZ\r\n"));
    // Here the device is given by its own path, without the COM2 mapping.
    EnviarTextoImpressora(u"^XA^XZ"_s, pty.escravo());
    EXPECT_EQ(pty.lerAte(8), QByteArray("^XA^XZ\r\n"));
    EXPECT_TRUE(m_mensagens.empty());
}

TEST_F(CanaisImpressao, ImpressoraDeRede)
{
    QTcpServer servidor;
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost));
    QByteArray recebido;
    bool fechou = false;
    QObject::connect(&servidor, &QTcpServer::newConnection, [&] {
        QTcpSocket* s = servidor.nextPendingConnection();
        QObject::connect(s, &QTcpSocket::readyRead, [&, s] { recebido += s->readAll(); });
        // Takes what is still buffered when the printer side closes, then marks the label as
        // complete for the wait below.
        QObject::connect(s, &QTcpSocket::disconnected, [&, s] {
            recebido += s->readAll();
            fechou = true;
        });
    });
    const QString porta = u"tcp:127.0.0.1:%1"_s.arg(servidor.serverPort());
    const QString etiqueta = caminho(u"etiqueta.txt"_s);
    gravar(etiqueta, "^XA\n^FDRede \xe9^FS\n^XZ\n");
    // The server is served by this thread, so the print has to run on another one.
    EXPECT_FALSE(emOutraThread([&] { return ImprimirArquivoPorta(etiqueta, porta, coletor()); }));
    QElapsedTimer t;
    t.start();
    // The print may return before its last bytes are handled here, so events run until the
    // connection closes, for at most five seconds.
    while (!fechou && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(recebido, QByteArray("^XA^FDRede \xe9^FS^XZ\r\n"));
    EXPECT_TRUE(m_mensagens.empty());
}

TEST_F(CanaisImpressao, ImpressoraDeRedeRecusa)
{
    QTcpServer s;
    ASSERT_TRUE(s.listen(QHostAddress::LocalHost));
    const QString porta = u"tcp:127.0.0.1:%1"_s.arg(s.serverPort());
    s.close(); // nobody listens there any more: the connection is refused
    const QString etiqueta = caminho(u"etiqueta.txt"_s);
    gravar(etiqueta, "^XA^XZ");
    // A refusal comes from the system without any work by a server, so this call can stay on the
    // test's thread.
    EXPECT_TRUE(ImprimirArquivoPorta(etiqueta, porta, coletor()));
    EXPECT_EQ(textos(),
              QStringList{u"Problemas ao abrir a porta "_s + porta + u" da impressora !"_s});
    try {
        EnviarTextoImpressora(u"^XA^XZ"_s, porta);
        ADD_FAILURE() << "no error";
    } catch (const Erro& e) {
        EXPECT_EQ(e.mensagem(), erroConexao(porta));
    }
}

// The printer takes a little of the label and drops the connection: the rest
// cannot be written, and the label does not count as printed.
TEST_F(CanaisImpressao, ImpressoraDeRedeDerrubaConexao)
{
    QTcpServer servidor;
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost));
    QObject::connect(&servidor, &QTcpServer::newConnection, [&] {
        QTcpSocket* s = servidor.nextPendingConnection();
        QObject::connect(s, &QTcpSocket::readyRead, [s] {
            s->read(1000);
            // abort() closes at once and discards what is pending. The socket is inside its own
            // signal here, so it is deleted later, from the event loop.
            s->abort();
            s->deleteLater();
        });
    });
    const QString porta = u"tcp:127.0.0.1:%1"_s.arg(servidor.serverPort());
    const QString etiqueta = caminho(u"grande.txt"_s);
    QByteArray grande = "^XA^FD";
    // Eight megabytes are meant to exceed what the socket buffers hold. A short label could be
    // taken by the system whole, and the drop would then go unnoticed by the writer.
    grande += QByteArray(8 * 1024 * 1024, 'X');
    grande += "^FS^XZ";
    gravar(etiqueta, grande);
    EXPECT_TRUE(emOutraThread([&] { return ImprimirArquivoPorta(etiqueta, porta, coletor()); }));
    EXPECT_EQ(textos(), QStringList{u"Problemas ao enviar dados para a impressora !"_s});

    const QString texto = QString::fromLatin1(grande);
    // The error is caught on the worker and returned as text; an empty result means nothing was
    // thrown and fails the comparison.
    const QString mensagem = emOutraThread([&] {
        try {
            EnviarTextoImpressora(texto, porta);
        } catch (const Erro& e) {
            return e.mensagem();
        }
        return QString();
    });
    EXPECT_EQ(mensagem, erroConexao(porta));
}

TEST_F(CanaisImpressao, ImpressoraDeTextoDesenhaUmaLinhaPorLinha)
{
    const QString pdf = caminho(u"texto.pdf"_s);
    CanalImpressoraTexto canal(Codificacao::Utf8);
    // Sends the drawing to a PDF file, so no printer is needed; it is set before abrir().
    canal.definirArquivoSaida(pdf);
    ASSERT_TRUE(canal.abrir()) << canal.erro().toStdString();
    EXPECT_TRUE(canal.escreverLinha(u"^XA"_s));
    EXPECT_TRUE(canal.escrever(u"^FDLinha "_s));
    EXPECT_TRUE(canal.escrever(u"única^FS\r\n^XZ"_s));
    // escrever() leaves its line open, so "^FDLinha " joins the next piece up to the CR LF. "^XZ"
    // has no line end yet and is not drawn until fechar().
    EXPECT_EQ(canal.linhasDesenhadas(), QStringList({u"^XA"_s, u"^FDLinha única^FS"_s}));
    EXPECT_TRUE(canal.fechar());
    EXPECT_EQ(canal.linhasDesenhadas(), QStringList({u"^XA"_s, u"^FDLinha única^FS"_s, u"^XZ"_s}));
    EXPECT_TRUE(conteudo(pdf).startsWith("%PDF"));
}
