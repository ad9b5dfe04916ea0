// The reader handler's frame of steps with a recording station, the reader
// settings button and its dialog (offscreen), and the handler fed by the
// reader port on a pseudo-terminal.
#include "AvisoDispositivo.h"
#include "DialogoPortaSerial.h"
#include "Espera.h"
#include "ImpressaoQt.h"
#include "Janelas.h"
#include "LeitorCodigoBarras.h"
#include "MapaPortas.h"
#include "PseudoTerminal.h"
#include "RotinasPeriferico.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <stdlib.h>
#include <unistd.h>

using namespace desossa;
using namespace Qt::StringLiterals;
using teste::esperar;

namespace {

// Records what the handler asks of the station.
class EstacaoGravadora : public EstacaoLeitor
{
public:
    // Shared with the handler through the reference that estadoLeitor returns: a test sets v_erro
    // here during processing and reads the handler's results here afterwards.
    EstadoLeitor estado;
    int forma = FormaLeitor;
    bool manual = false;
    bool manualVisivelValor = true;
    // Stands for the label field: mostrarEtiqueta fills it, habilitarLimparEtiqueta empties it,
    // and the handler reads it through textoEtiqueta.
    QString etiqueta;
    // Optional hook that runs inside processarEtiqueta, where a test can set an error, throw or
    // let more input arrive.
    std::function<void(const QString&)> aoProcessar;
    // The actions in call order, with any argument after a colon. Plain queries are not logged, so
    // asking for the form or the manual box leaves no trace here.
    QStringList passos;

    EstadoLeitor& estadoLeitor() override { return estado; }
    int formaEntrada() const override { return forma; }
    bool manualMarcado() const override { return manual; }
    bool manualVisivel() const override { return manualVisivelValor; }
    void desmarcarManual() override
    {
        manual = false;
        passos << u"desmarcarManual"_s;
    }
    QString textoEtiqueta() const override { return etiqueta; }
    void mostrarEtiqueta(const QString& t) override
    {
        etiqueta = t;
        passos << u"mostrarEtiqueta:"_s + t;
    }
    void habilitarLimparEtiqueta() override
    {
        etiqueta.clear();
        passos << u"habilitarLimparEtiqueta"_s;
    }
    void fecharBalanca() override { passos << u"fecharBalanca"_s; }
    void reconectarBalanca(bool usa) override
    {
        passos << (usa ? u"reconectarBalanca:1"_s : u"reconectarBalanca:0"_s);
    }
    void processarEtiqueta(const CodigoEtiqueta& c) override
    {
        // Step and type are recorded before the hook runs, so they are kept even when it throws.
        passos << u"processarEtiqueta:"_s + c.codigo;
        tipos << c.tipo;
        if (aoProcessar)
            aoProcessar(c.codigo);
    }
    QList<TipoCodigoEtiqueta> tipos;
    void focarProximoControle() override { passos << u"focarProximoControle"_s; }
    void focarPeso() override { passos << u"focarPeso"_s; }
};

// Each row starts with closing the scale and ends with reconnecting it, with 1 only when the form
// is FormaLeitorBalanca. An empty code is neither shown nor processed. With the manual box ticked
// on the reader form, unticking it takes the place of moving the focus and clearing the label; on
// the manual form the tick is left alone.
TEST(ManipuladorLeitor, PassosPorCodigoEFormaDeEntrada)
{
    using E = EstacaoLeitor;
    struct Caso
    {
        const char* nome;
        QString codigo;
        int forma;
        bool manual;
        TipoCodigoEtiqueta tipo;
        QStringList passos;
    } casos[] = {
        {"caixa no leitor", u" 123456\r\n"_s, E::FormaLeitor, false, TipoCodigoEtiqueta::Caixa,
         {u"fecharBalanca"_s, u"mostrarEtiqueta:123456"_s, u"processarEtiqueta:123456"_s, u"focarProximoControle"_s, u"habilitarLimparEtiqueta"_s,
          u"reconectarBalanca:0"_s}},
        {"caixa na balanca", u"123456"_s, E::FormaLeitorBalanca, false, TipoCodigoEtiqueta::Caixa,
         {u"fecharBalanca"_s, u"mostrarEtiqueta:123456"_s, u"processarEtiqueta:123456"_s, u"focarPeso"_s, u"reconectarBalanca:1"_s}},
        {"quarteio", u"R0000000012345A2"_s, E::FormaLeitorBalanca, false, TipoCodigoEtiqueta::Rastreabilidade,
         {u"fecharBalanca"_s, u"mostrarEtiqueta:R0000000012345A2"_s, u"processarEtiqueta:R0000000012345A2"_s, u"focarPeso"_s, u"reconectarBalanca:1"_s}},
        {"agrupado", u"RP00000077700000045"_s, E::FormaLeitorBalanca, false, TipoCodigoEtiqueta::PalletAgrupado,
         {u"fecharBalanca"_s, u"mostrarEtiqueta:RP00000077700000045"_s, u"processarEtiqueta:RP00000077700000045"_s,
          u"focarPeso"_s, u"reconectarBalanca:1"_s}},
        {"manual marcado no leitor", u"123"_s, E::FormaLeitor, true, TipoCodigoEtiqueta::Caixa,
         {u"fecharBalanca"_s, u"mostrarEtiqueta:123"_s, u"processarEtiqueta:123"_s,
          u"desmarcarManual"_s, u"reconectarBalanca:0"_s}},
        {"NUL dentro do codigo", QString(u"\x02" u"1234\0" u"56\x03"_s), E::FormaLeitorBalanca, false, TipoCodigoEtiqueta::Caixa,
         {u"fecharBalanca"_s, u"mostrarEtiqueta:123456"_s, u"processarEtiqueta:123456"_s, u"focarPeso"_s, u"reconectarBalanca:1"_s}},
        {"codigo vazio", u" \r\n"_s, E::FormaLeitor, true, TipoCodigoEtiqueta::Caixa,
         {u"fecharBalanca"_s, u"desmarcarManual"_s, u"reconectarBalanca:0"_s}},
        {"codigo vazio manual", u""_s, E::FormaManual, true, TipoCodigoEtiqueta::Caixa,
         {u"fecharBalanca"_s, u"reconectarBalanca:0"_s}},
    };
    for (const Caso& c : casos) {
        EstacaoGravadora st;
        st.forma = c.forma;
        st.manual = c.manual;
        // For the code "123" the field holds the text beforehand, which covers the case where the
        // handler has nothing new to show. That step is then taken out of the expected list below.
        st.etiqueta = c.codigo == u"123"_s ? u"123"_s : QString();
        QStringList esperados = c.passos;
        if (c.codigo == u"123"_s)
            esperados.removeAll(u"mostrarEtiqueta:123"_s); // the field already shows it
        LeitorCodigoBarras leitor(st);
        // Called directly with a null sender, as this test opens no port.
        leitor.DataPacketLeitorPacket(nullptr, c.codigo);
        EXPECT_EQ(st.passos, esperados) << c.nome;
        // The code is recognised once, before the dispatcher gets it.
        if (!st.tipos.isEmpty())
            EXPECT_EQ(st.tipos.first(), c.tipo) << c.nome;
        // The accumulated code has to be empty again, or the next reading would be added to this
        // one.
        EXPECT_TRUE(st.estado.CodBarra.isEmpty()) << c.nome;
        EXPECT_FALSE(leitor.processando());
    }
}

TEST(ManipuladorLeitor, PesandoConformeErroEForma)
{
    using E = EstacaoLeitor;
    // Forms with a scale ask for a new weighing to be validated even after an error, but Pesando
    // is set only without one. The forms without a scale set neither.
    struct Caso
    {
        int forma;
        bool erro;
        bool pesando, validar;
    } casos[] = {{E::FormaBalanca, false, true, true},
                 {E::FormaLeitorBalanca, true, false, true},
                 {E::FormaLeitor, false, false, false},
                 {E::FormaManual, false, false, false}};
    for (const Caso& c : casos) {
        EstacaoGravadora st;
        st.forma = c.forma;
        // The error is set from within processing because the handler looks at v_erro only after
        // processarEtiqueta returns. The references to st and c stay valid, as the hook runs
        // within the same pass of the loop.
        st.aoProcessar = [&](const QString&) { st.estado.v_erro = c.erro; };
        LeitorCodigoBarras leitor(st);
        leitor.LerCodigoBarraAcumulado(u"00001234"_s);
        EXPECT_EQ(st.estado.Pesando, c.pesando) << c.forma;
        EXPECT_EQ(st.estado.v_validar_nova_pesagem, c.validar) << c.forma;
    }
}

TEST(ManipuladorLeitor, ExcecaoNaProcessamentoReconectaEPropaga)
{
    EstacaoGravadora st;
    st.forma = EstacaoLeitor::FormaLeitorBalanca;
    // An exception from processing must still reconnect the scale and clear the busy flag, then
    // reach the caller. If processando stayed true, later codes would be dropped as arriving
    // during processing.
    st.aoProcessar = [](const QString&) { throw std::runtime_error("falha"); };
    LeitorCodigoBarras leitor(st);
    EXPECT_THROW(leitor.DataPacketLeitorPacket(nullptr, u"00001234"_s), std::runtime_error);
    EXPECT_EQ(st.passos.last(), u"reconectarBalanca:1"_s);
    EXPECT_TRUE(st.estado.Pesando);
    EXPECT_FALSE(leitor.processando());
}

// --- With a reader port -------------------------------------------------------

class LeitorComPorta : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_pasta.isValid());
        qputenv("DESOSSA_PASTA_ESTACAO", m_pasta.path().toLocal8Bit());
        // The previous receiver is kept and put back in TearDown, since this one captures the
        // fixture and would dangle after the test.
        m_anterior = definirReceptorAvisos([this](const QString&, const QString& t) { m_avisos << t; });
        ASSERT_TRUE(m_pty.ok());
        QFile f(MapaPortas::arquivo());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Maps the name COM2 to the device end of the pseudo-terminal, so the settings can use the
        // port name while the test writes to the other end. The file is closed when SetUp returns,
        // so the map is complete on disk before a test opens the port.
        f.write("COM2=" + m_pty.escravo().toLocal8Bit() + "\n");
    }
    void TearDown() override
    {
        m_pty.fechar();
        definirReceptorAvisos(m_anterior);
        qunsetenv("DESOSSA_PASTA_ESTACAO");
    }
    static TParametrizacaoPeriferico parametros(const QString& tipo)
    {
        // Only an end text is set, so every CR LF closes a packet, even an empty one. Type "S"
        // opens the port with these values; type "L" is the one that opens none.
        TParametrizacaoPeriferico r;
        r.Parametrizado = true;
        r.TipoLeitor = tipo;
        r.PortaComunicacaoLeitor = u"COM2"_s;
        r.StringFimLeitor = u"\r\n"_s;
        r.BitsSegundosLeitor = 9600;
        r.BitsDadosLeitor = 8;
        r.BitsParadaLeitor = 1;
        return r;
    }
    // The assertion leaves only this helper: a failed write is reported, but the calling test goes
    // on.
    void escrever(const QByteArray& b) { ASSERT_TRUE(m_pty.escrever(b)); }
    QString arquivoPortIni() const { return PastaTemporaria() + u"PORT.INI"_s; }
    QByteArray conteudoPortIni() const
    {
        QFile f(arquivoPortIni());
        // The marker tells a file that was never written from one that is empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
    }

    QTemporaryDir m_pasta;
    QStringList m_avisos;
    ReceptorAvisos m_anterior;
    teste::PseudoTerminal m_pty;
};

TEST_F(LeitorComPorta, CodigosDaPortaPassamPeloManipuladorEChegadasDuranteOProcessamentoSaoDescartadas)
{
    EstacaoGravadora st;
    st.forma = EstacaoLeitor::FormaLeitor;
    QStringList processados;
    LeitorCodigoBarras leitor(st);
    // The hook captures leitor by reference, so it is assigned only once the handler exists.
    st.aoProcessar = [&](const QString& c) {
        processados << c;
        EXPECT_TRUE(leitor.DataPacketLeitor().descartarNulos()); // gated while processing
        if (c == u"111"_s) {
            // A code that arrives while this one is processed (a message box
            // would run the event loop the same way) is dropped.
            escrever("222\r\n");
            // The result is not checked, because the bytes may be read and dropped before the
            // condition is tested. Processing the events afterwards gives the port a chance to
            // deliver the code while the handler is busy.
            esperar([&] { return leitor.ComPortLeitor().bytesAvailable() > 0; }, 500);
            QCoreApplication::processEvents();
        }
    };
    leitor.setParametros(parametros(u"S"_s));
    ASSERT_TRUE(leitor.abrirPorta());
    // The leading CR LF forms an empty packet, which never reaches processarEtiqueta. The blanks
    // around 111 are removed, so exactly one code is processed.
    escrever("\r\n 111 \r\n");
    ASSERT_TRUE(esperar([&] { return !processados.isEmpty(); }));
    // The condition is never true, so this is a plain wait of 200 ms in which a 222 that was
    // queued and not dropped would show up.
    esperar([] { return false; }, 200);
    EXPECT_EQ(processados, QStringList{u"111"_s});
    EXPECT_FALSE(leitor.DataPacketLeitor().descartarNulos());
    // The gate must open again after processing: a handler that stayed closed would pass the
    // checks above but lose this code.
    escrever("333\r\n");
    ASSERT_TRUE(esperar([&] { return processados.size() == 2; }));
    EXPECT_EQ(processados.last(), u"333"_s);
    EXPECT_TRUE(m_avisos.isEmpty());
}

TEST_F(LeitorComPorta, TecladoNaoAbrePortaNemDialogo)
{
    EstacaoGravadora st;
    LeitorCodigoBarras leitor(st);
    leitor.setParametros(parametros(u"L"_s));
    EXPECT_FALSE(leitor.abrirPorta());
    EXPECT_FALSE(leitor.ComPortLeitor().isOpen());
    bool abriu = false;
    // If a dialog does open, it is closed at once, because a modal window left open would block
    // the test.
    const auto vigia = teste::aoAbrirModal([&](QWidget* w) { abriu = true; w->close(); }, 300);
    leitor.B_ConfLeitorClick();
    // The wait of 400 outlasts the 300 given to the watcher, so a dialog that opens late is still
    // noticed.
    esperar([] { return false; }, 400);
    // The watcher refers to the local abriu, so it must not fire after the test has returned.
    teste::cancelarModal(vigia);
    EXPECT_FALSE(abriu);
    EXPECT_EQ(conteudoPortIni(), QByteArray("<sem arquivo>"));
}

TEST_F(LeitorComPorta, DialogoDeConfiguracaoOkGravaCancelarMantem)
{
    EstacaoGravadora st;
    LeitorCodigoBarras leitor(st);
    leitor.setParametros(parametros(u"S"_s));
    ASSERT_TRUE(leitor.abrirPorta());

    bool viu = false;
    // Registered before the click, because B_ConfLeitorClick returns only after the modal dialog
    // closes; the callback runs while it is open.
    teste::aoAbrirModal([&](QWidget* w) {
        auto* d = qobject_cast<DialogoPortaSerial*>(w);
        // The assertion leaves only the lambda. viu is set after it, so the check following the
        // click also fails when the window was of another type.
        ASSERT_NE(d, nullptr);
        viu = true;
        // The dialog shows the mapped name, not the path of the pseudo-terminal behind it.
        EXPECT_EQ(d->findChild<QComboBox*>(u"cmbPorta"_s)->currentText(), u"COM2"_s);
        EXPECT_EQ(d->findChild<QComboBox*>(u"cmbVelocidade"_s)->currentText(), u"9600"_s);
        d->findChild<QComboBox*>(u"cmbVelocidade"_s)->setCurrentText(u"4800"_s);
        auto* bits = d->findChild<QComboBox*>(u"cmbBitsDados"_s);
        // Entries are found by their stored value and not by the text shown, so neither list order
        // nor wording matters. The enum values are stored as int, hence the casts below.
        bits->setCurrentIndex(bits->findData(7));
        auto* par = d->findChild<QComboBox*>(u"cmbParidade"_s);
        par->setCurrentIndex(par->findData(static_cast<int>(QSerialPort::EvenParity)));
        auto* parada = d->findChild<QComboBox*>(u"cmbBitsParada"_s);
        parada->setCurrentIndex(parada->findData(static_cast<int>(QSerialPort::TwoStop)));
        auto* fluxo = d->findChild<QComboBox*>(u"cmbControleFluxo"_s);
        fluxo->setCurrentIndex(fluxo->findData(static_cast<int>(QSerialPort::HardwareControl)));
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    leitor.B_ConfLeitorClick();
    ASSERT_TRUE(viu);
    // OK applies the new settings to the port and leaves it open, without another call to
    // abrirPorta.
    EXPECT_TRUE(leitor.ComPortLeitor().isOpen());
    EXPECT_EQ(leitor.ComPortLeitor().baudRate(), 4800);
    {
        // The inner scope ends this reader before the file is compared byte for byte. Parity and
        // flow control are stored as words and the numbers as plain digits.
        QSettings ini(arquivoPortIni(), QSettings::IniFormat);
        ini.beginGroup(u"ComPortLeitor"_s);
        EXPECT_EQ(ini.value(u"Port"_s).toString(), u"COM2"_s);
        EXPECT_EQ(ini.value(u"BaudRate"_s).toString(), u"4800"_s);
        EXPECT_EQ(ini.value(u"DataBits"_s).toString(), u"7"_s);
        EXPECT_EQ(ini.value(u"Parity"_s).toString(), u"Even"_s);
        EXPECT_EQ(ini.value(u"StopBits"_s).toString(), u"2"_s);
        EXPECT_EQ(ini.value(u"FlowControl"_s).toString(), u"Hardware"_s);
    }

    const QByteArray antes = conteudoPortIni();
    // Reset, or the true left from the first dialog would hide a second one that never opened.
    viu = false;
    teste::aoAbrirModal([&](QWidget* w) {
        auto* d = qobject_cast<DialogoPortaSerial*>(w);
        ASSERT_NE(d, nullptr);
        viu = true;
        // Both fields are changed before cancelling, so the file and the open port are checked
        // against edits that really were made: the speed must stay 4800, not 19200.
        d->findChild<QComboBox*>(u"cmbVelocidade"_s)->setCurrentText(u"19200"_s);
        d->findChild<QComboBox*>(u"cmbPorta"_s)->setCurrentText(u"COM7"_s);
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    });
    leitor.B_ConfLeitorClick();
    ASSERT_TRUE(viu);
    EXPECT_EQ(conteudoPortIni(), antes);
    EXPECT_EQ(leitor.ComPortLeitor().baudRate(), 4800);
    EXPECT_TRUE(leitor.ComPortLeitor().isOpen());
    EXPECT_TRUE(m_avisos.isEmpty());
}

TEST(DialogoPortaSerial, DevolveOQueFoiEscolhido)
{
    // Mark parity and one and a half stop bits are rarely used values, so a dialog that lacked
    // them in its lists would not return the same configuration.
    ConfiguracaoPortaSerial c;
    c.porta = u"COM3"_s;
    c.velocidade = 38400;
    c.paridade = QSerialPort::MarkParity;
    c.bitsParada = QSerialPort::OneAndHalfStop;
    DialogoPortaSerial d(c);
    EXPECT_EQ(d.configuracao(), c);
    d.findChild<QComboBox*>(u"cmbVelocidade"_s)->setCurrentText(u"abc"_s); // rejected by the validator
    // This path is typed in and not picked from the list, and the blanks around it must be trimmed
    // off.
    d.findChild<QComboBox*>(u"cmbPorta"_s)->setCurrentText(u" /dev/ttyUSB0 "_s);
    EXPECT_EQ(d.configuracao().porta, u"/dev/ttyUSB0"_s);
    // "abc" would convert to 0, which is no usable speed. The test asks only for a positive value
    // and does not fix which one.
    EXPECT_GT(d.configuracao().velocidade, 0);
}

} // namespace
