// The reader and scale ports through the real serial port stack on
// pseudo-terminals: opening with the terminal's settings, "PORT.INI", framing,
// ports missing, held by another port object or unplugged while open, the
// simulator program, the TCP scale connection.
#include "AvisoDispositivo.h"
#include "CodigoEtiqueta.h"
#include "Espera.h"
#include "ImpressaoQt.h"
#include "LeitorCodigoBarras.h"
#include "MapaPortas.h"
#include "PacoteSerial.h"
#include "PseudoTerminal.h"
#include "RotinasPeriferico.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

using namespace desossa;
using namespace Qt::StringLiterals;
using teste::esperar;
using teste::PseudoTerminal;

namespace {

// Workstation folder of its own with a port mapping; warnings collected.
class TestePortas : public ::testing::Test
{
protected:
    // Points the workstation folder at the temporary one before a test resolves a port or saves
    // PORT.INI, so both files land there. The receiver collects each warning and captures this
    // fixture, so TearDown must put the previous one back.
    void SetUp() override
    {
        ASSERT_TRUE(m_pasta.isValid());
        qputenv("DESOSSA_PASTA_ESTACAO", m_pasta.path().toLocal8Bit());
        m_anterior = definirReceptorAvisos([this](const QString& titulo, const QString& texto) {
            m_titulos << titulo;
            m_avisos << texto;
        });
    }
    // The installed receiver writes into this fixture's lists, so it has to be replaced before the
    // fixture is destroyed.
    void TearDown() override
    {
        definirReceptorAvisos(m_anterior);
        qunsetenv("DESOSSA_PASTA_ESTACAO");
    }
    // Replaces the whole file, as WriteOnly truncates it: names from an earlier call fall back to
    // their defaults. Leaving the scope closes f, so the text is on disk before a port is
    // resolved.
    void mapear(const QString& linhas)
    {
        QFile f(MapaPortas::arquivo());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(linhas.toUtf8());
    }
    QString link(const QString& nome) const { return m_pasta.path() + u'/' + nome; }
    // The text carries the configured name, such as COM9, and not the device path it maps to.
    static QString avisoPorta(const QString& nome)
    {
        return u"Porta de Comunicação parametrizada \""_s + nome + u"\" não existe ou está indisponível."_s;
    }
    // Reader record with 9600 baud, 8 data bits, 1 stop bit and no parity; tests override single
    // fields. Without Parametrizado, ConfigurarPortaLeitor would take the settings saved in
    // PORT.INI instead.
    static TParametrizacaoPeriferico leitorSerial(const QString& porta, const QString& inicio, const QString& fim)
    {
        TParametrizacaoPeriferico r;
        r.Parametrizado = true;
        r.TipoLeitor = u"S"_s;
        r.PortaComunicacaoLeitor = porta;
        r.StringInicioLeitor = inicio;
        r.StringFimLeitor = fim;
        r.BitsSegundosLeitor = 9600;
        r.BitsDadosLeitor = 8;
        r.BitsParadaLeitor = 1;
        r.ParidadeLeitor = ppNenhum;
        r.ControleFluxoLeitor = cfNenhum;
        return r;
    }

    QTemporaryDir m_pasta;
    QStringList m_avisos;
    QStringList m_titulos;
    ReceptorAvisos m_anterior;
};

// Checks the defaults first, while the test has written no mapping, then writes one and resolves
// again. Port names count from 1 and devices from 0: COM12 gives ttyS11 and LPT2 gives lp1.
TEST_F(TestePortas, MapaDePortasPadraoESobreposicao)
{
    EXPECT_EQ(MapaPortas::resolver(u"COM1"_s), u"/dev/ttyS0"_s);
    EXPECT_EQ(MapaPortas::resolver(u"com12"_s), u"/dev/ttyS11"_s);
    EXPECT_EQ(MapaPortas::resolver(u"\\\\.\\COM3"_s), u"/dev/ttyS2"_s);
    EXPECT_EQ(MapaPortas::resolver(u"LPT2"_s), u"/dev/usb/lp1"_s);
    EXPECT_EQ(MapaPortas::resolver(u"GENERIC"_s), u"GENERIC"_s);
    EXPECT_EQ(MapaPortas::resolver(u" /dev/ttyUSB0 "_s), u"/dev/ttyUSB0"_s);
    EXPECT_EQ(MapaPortas::resolver(QString()), QString());
    // One file for several rules: the # line, the section header and the ; line are skipped,
    // blanks around = are dropped and com1 matches COM1. COM2 therefore keeps its default.
    mapear(u"# ports of this bench\n[portas]\ncom1 = /tmp/desossa-balanca\nPRN=/dev/usb/lp0\n; COM2=/x\n"_s);
    EXPECT_EQ(MapaPortas::resolver(u"COM1"_s), u"/tmp/desossa-balanca"_s);
    EXPECT_EQ(MapaPortas::resolver(u"PRN"_s), u"/dev/usb/lp0"_s);
    EXPECT_EQ(MapaPortas::resolver(u"COM2"_s), u"/dev/ttyS1"_s);
}

TEST_F(TestePortas, LeitorRecebeCodigosEnquadradosENormalizados)
{
    PseudoTerminal pty;
    mapear(u"COM2="_s + pty.escravo() + u'\n');
    QSerialPort porta;
    PacoteSerial pacote;
    QStringList recebidos;
    QObject::connect(&pacote, &PacoteSerial::pacote, [&](const QString& t) { recebidos << normalizarCodigo(t); });
    ASSERT_TRUE(ConfigurarPortaLeitor(&porta, pacote, leitorSerial(u"COM2"_s, u"\x02"_s, u"\x03"_s)));
    EXPECT_TRUE(m_avisos.isEmpty());
    EXPECT_EQ(nomePorta(porta), u"COM2"_s);
    // The noise ahead of the first start character is dropped, and normalizarCodigo strips the
    // blanks and line breaks inside the first frame, leaving 123456. The second frame has no end
    // character yet.
    EXPECT_TRUE(pty.escrever("ruido\x02 \r\n123456\r\n \x03\x02" "R0000000012345A2"));
    // Ends the second frame in a write of its own, so the framer has to keep an unfinished frame
    // until its end character comes.
    EXPECT_TRUE(pty.escrever("\x03"));
    ASSERT_TRUE(esperar([&] { return recebidos.size() == 2; })) << recebidos.join(u'|').toStdString();
    EXPECT_EQ(recebidos, (QStringList{u"123456"_s, u"R0000000012345A2"_s}));
    FecharPorta(&porta);
    EXPECT_FALSE(porta.isOpen());
}

TEST_F(TestePortas, PortaInexistenteAvisaENaoAbre)
{
    mapear(u"COM9="_s + link(u"nao-existe"_s) + u'\n');
    QSerialPort porta;
    PacoteSerial pacote;
    EXPECT_FALSE(ConfigurarPortaLeitor(&porta, pacote, leitorSerial(u"COM9"_s, QString(), u"\r"_s)));
    EXPECT_EQ(m_avisos, QStringList{avisoPorta(u"COM9"_s)});
    EXPECT_EQ(m_titulos, QStringList{u".:: Advertência ::."_s});
    EXPECT_FALSE(PortaExiste(u"COM9"_s));
    EXPECT_FALSE(PortaExiste(QString()));
}

TEST_F(TestePortas, PortaPresaPorOutroProgramaContaComoIndisponivel)
{
    PseudoTerminal pty;
    mapear(u"COM2="_s + pty.escravo() + u'\n');
    // QSerialPort opens a device for exclusive use, so this second object can play the part of
    // another program holding the port.
    QSerialPort outro;
    outro.setPortName(pty.escravo());
    ASSERT_TRUE(outro.open(QIODevice::ReadWrite)) << outro.errorString().toStdString();
    // The device file is there, yet the answer is no: PortaExiste depends on whether the port can
    // be opened.
    EXPECT_FALSE(PortaExiste(u"COM2"_s));
    QSerialPort porta;
    PacoteSerial pacote;
    EXPECT_FALSE(ConfigurarPortaLeitor(&porta, pacote, leitorSerial(u"COM2"_s, QString(), u"\r"_s)));
    EXPECT_EQ(m_avisos, QStringList{avisoPorta(u"COM2"_s)});
    outro.close();
    m_avisos.clear();
    EXPECT_TRUE(ConfigurarPortaLeitor(&porta, pacote, leitorSerial(u"COM2"_s, QString(), u"\r"_s)));
    EXPECT_TRUE(m_avisos.isEmpty());
}

TEST_F(TestePortas, DispositivoRetiradoComPortaAbertaAvisaEVoltaQuandoReposto)
{
    // COM2 maps to a symbolic link because the replacement device may get another name. Only the
    // link changes later, and the mapping file stays as written.
    const QString caminho = link(u"leitor"_s);
    mapear(u"COM2="_s + caminho + u'\n');
    auto pty = std::make_unique<PseudoTerminal>();
    ASSERT_TRUE(QFile::link(pty->escravo(), caminho));

    QSerialPort porta;
    PacoteSerial pacote;
    QStringList recebidos, perdidas;
    QObject::connect(&pacote, &PacoteSerial::pacote, [&](const QString& t) { recebidos << t; });
    QObject::connect(&pacote, &PacoteSerial::portaPerdida, [&](const QString& n) { perdidas << n; });
    const auto parametros = leitorSerial(u"COM2"_s, QString(), u"\r\n"_s);
    ASSERT_TRUE(ConfigurarPortaLeitor(&porta, pacote, parametros));

    pty.reset(); // unplugged
    // The framer reports the loss through portaPerdida with the name COM2, not the device path. By
    // then the port is closed and exactly one warning has been given.
    ASSERT_TRUE(esperar([&] { return !perdidas.isEmpty(); }));
    EXPECT_FALSE(porta.isOpen());
    EXPECT_EQ(perdidas, QStringList{u"COM2"_s});
    EXPECT_EQ(m_avisos, QStringList{avisoPorta(u"COM2"_s)});

    m_avisos.clear();
    EXPECT_FALSE(ConfigurarPortaLeitor(&porta, pacote, parametros)); // still away
    EXPECT_EQ(m_avisos, QStringList{avisoPorta(u"COM2"_s)});

    pty = std::make_unique<PseudoTerminal>(); // plugged in again
    // QFile::link does not overwrite, so the link left pointing at the old device must go first.
    QFile::remove(caminho);
    ASSERT_TRUE(QFile::link(pty->escravo(), caminho));
    m_avisos.clear();
    ASSERT_TRUE(ConfigurarPortaLeitor(&porta, pacote, parametros));
    EXPECT_TRUE(pty->escrever("0000123\r\n"));
    ASSERT_TRUE(esperar([&] { return !recebidos.isEmpty(); }));
    EXPECT_EQ(recebidos, QStringList{u"0000123"_s});
    EXPECT_TRUE(m_avisos.isEmpty());
}

TEST_F(TestePortas, ConfiguracoesDoLeitorEDaBalanca)
{
    PseudoTerminal pty;
    // Both names lead to one device, which only one port object can hold, so the reader is closed
    // before the scale is opened.
    mapear(u"COM2="_s + pty.escravo() + u"\nCOM1="_s + pty.escravo() + u'\n');
    QSerialPort porta;
    PacoteSerial pacote;
    auto r = leitorSerial(u"COM2"_s, QString(), u"\r"_s);
    struct Caso
    {
        int baud;
        int esperado;
    } leitor[] = {{4800, 4800}, {115200, 4800}, {38400, 38400}, {2400, 2400}, {56000, 2400}};
    // The order of the cases matters. A rate the reader does not take leaves the port at its
    // previous one: 115200 after 4800 stays 4800, and 56000 after 2400 stays 2400. Each later pass
    // reconfigures a port that is still open.
    for (const Caso& c : leitor) {
        r.BitsSegundosLeitor = c.baud;
        ASSERT_TRUE(ConfigurarPortaLeitor(&porta, pacote, r));
        EXPECT_EQ(porta.baudRate(), c.esperado) << c.baud;
    }
    r.BitsDadosLeitor = 7;
    r.ParidadeLeitor = ppPar;
    r.ControleFluxoLeitor = cfSoftware;
    ASSERT_TRUE(ConfigurarPortaLeitor(&porta, pacote, r));
    EXPECT_EQ(porta.dataBits(), QSerialPort::Data7);
    EXPECT_EQ(porta.parity(), QSerialPort::EvenParity);
    EXPECT_EQ(porta.flowControl(), QSerialPort::SoftwareControl);
    FecharPorta(&porta);

    // The scale takes the faster rates too.
    TParametrizacaoPeriferico b;
    b.Parametrizado = true;
    b.PortaComunicacao = u"COM1"_s;
    b.BitsSegundos = 115200;
    b.BitsDados = 8;
    b.BitsParada = 1;
    b.Paridade = ppNenhum;
    QSerialPort balanca;
    ASSERT_TRUE(ConfigurarPortaBalanca(&balanca, b));
    EXPECT_EQ(balanca.baudRate(), 115200);
    FecharPorta(&balanca);

    // Stop bits and parity on a port that is not there (settings applied, no opening).
    b.PortaComunicacao = u"COM7"_s;
    // The new file drops the COM1 and COM2 lines and sends COM7 to a missing path, so each opening
    // below fails.
    mapear(u"COM7="_s + link(u"nada"_s) + u'\n');
    struct Parada
    {
        double bits;
        QSerialPort::StopBits esperado;
    } paradas[] = {{1, QSerialPort::OneStop}, {1.5, QSerialPort::OneAndHalfStop}, {0, QSerialPort::TwoStop},
                   {3, QSerialPort::TwoStop}, {2, QSerialPort::TwoStop}};
    for (const Parada& p : paradas) {
        b.BitsParada = p.bits;
        EXPECT_FALSE(ConfigurarPortaBalanca(&balanca, b));
        EXPECT_EQ(balanca.stopBits(), p.esperado) << p.bits;
    }
    for (auto [paridade, esperada] : {std::pair{ppImpar, QSerialPort::OddParity}, {ppMarca, QSerialPort::MarkParity},
                                      {ppEspaco, QSerialPort::SpaceParity}, {ppNenhum, QSerialPort::NoParity}}) {
        b.Paridade = paridade;
        ConfigurarPortaBalanca(&balanca, b);
        EXPECT_EQ(balanca.parity(), esperada);
    }
    // Five stop-bit cases and four parity cases make nine failed openings with one warning each;
    // the successful openings added none.
    EXPECT_EQ(m_avisos.size(), 9);
    EXPECT_EQ(m_avisos.value(0), avisoPorta(u"COM7"_s));
}

TEST_F(TestePortas, PortIniGuardaEDevolveAsConfiguracoes)
{
    PseudoTerminal pty;
    mapear(u"COM2="_s + pty.escravo() + u'\n');
    QSerialPort porta;
    // The object name becomes the section in PORT.INI, so it has to be set before saving or
    // loading.
    porta.setObjectName(u"ComPortLeitor"_s);
    PacoteSerial pacote;
    auto r = leitorSerial(u"COM2"_s, QString(), u"\r"_s);
    r.BitsSegundosLeitor = 19200;
    r.BitsDadosLeitor = 7;
    r.BitsParadaLeitor = 2;
    r.ParidadeLeitor = ppImpar;
    ASSERT_TRUE(ConfigurarPortaLeitor(&porta, pacote, r));
    FecharPorta(&porta); // saves PORT.INI

    const QString arquivo = PastaTemporaria() + u"PORT.INI"_s;
    EXPECT_TRUE(arquivo.startsWith(m_pasta.path()));
    {
        QSettings ini(arquivo, QSettings::IniFormat);
        ini.beginGroup(u"ComPortLeitor"_s);
        EXPECT_EQ(ini.value(u"Port"_s).toString(), u"COM2"_s);
        EXPECT_EQ(ini.value(u"BaudRate"_s).toString(), u"19200"_s);
        EXPECT_EQ(ini.value(u"DataBits"_s).toString(), u"7"_s);
        EXPECT_EQ(ini.value(u"StopBits"_s).toString(), u"2"_s);
        EXPECT_EQ(ini.value(u"Parity"_s).toString(), u"Odd"_s);
        EXPECT_EQ(ini.value(u"FlowControl"_s).toString(), u"None"_s);
    }

    // A terminal without parameters opens the reader with the saved settings.
    QSerialPort outra;
    outra.setObjectName(u"ComPortLeitor"_s);
    TParametrizacaoPeriferico semParametros;
    ASSERT_TRUE(ConfigurarPortaLeitor(&outra, pacote, semParametros));
    EXPECT_EQ(nomePorta(outra), u"COM2"_s);
    EXPECT_EQ(outra.baudRate(), 19200);
    EXPECT_EQ(outra.dataBits(), QSerialPort::Data7);
    EXPECT_EQ(outra.parity(), QSerialPort::OddParity);
    outra.close();

    // ... while the scale takes them but stays closed.
    QSerialPort balanca;
    // The scale borrows the reader's section, as the test has not saved a ComPortBalanca section
    // yet.
    balanca.setObjectName(u"ComPortLeitor"_s);
    EXPECT_FALSE(ConfigurarPortaBalanca(&balanca, semParametros));
    EXPECT_FALSE(balanca.isOpen());
    EXPECT_EQ(balanca.baudRate(), 19200);

    // A rate outside the list is kept as "Custom".
    QSerialPort custom;
    custom.setObjectName(u"ComPortBalanca"_s);
    definirNomePorta(custom, u"COM4"_s);
    // 31250 is not a listed rate, so BaudRate holds the word Custom and CustomBaudRate the number;
    // loading has to combine the two again.
    custom.setBaudRate(31250);
    GravarConfiguracaoPorta(custom, QString(), u"PORT.INI"_s);
    QSettings ini(arquivo, QSettings::IniFormat);
    EXPECT_EQ(ini.value(u"ComPortBalanca/BaudRate"_s).toString(), u"Custom"_s);
    EXPECT_EQ(ini.value(u"ComPortBalanca/CustomBaudRate"_s).toString(), u"31250"_s);
    EXPECT_EQ(ini.value(u"ComPortLeitor/Port"_s).toString(), u"COM2"_s); // other sections kept
    QSerialPort lida;
    lida.setObjectName(u"ComPortBalanca"_s);
    ASSERT_TRUE(CarregarConfiguracaoPorta(lida, QString(), u"PORT.INI"_s));
    EXPECT_EQ(lida.baudRate(), 31250);
    EXPECT_EQ(nomePorta(lida), u"COM4"_s);
    EXPECT_TRUE(m_avisos.isEmpty());
}

TEST_F(TestePortas, DispositivoDesconhecido)
{
    QObject coisa;
    PacoteSerial pacote;
    EXPECT_FALSE(ConfigurarPortaBalanca(&coisa, {}));
    EXPECT_FALSE(ConfigurarPortaLeitor(&coisa, pacote, {}));
    const QString texto = u"Dispositivo desconhecido.\rEntre em contato com o suporte técnico!"_s;
    EXPECT_EQ(m_avisos, (QStringList{texto, texto}));
    FecharPorta(nullptr);
    FecharPorta(&coisa);
}

TEST_F(TestePortas, LerPortaDevolveOQueChegaOuVazio)
{
    PseudoTerminal pty;
    mapear(u"COM3="_s + pty.escravo() + u"\nCOM4="_s + link(u"nada"_s) + u'\n');
    QSerialPort porta;
    PacoteSerial pacote; // a framer bound to the port does not take the probe's bytes
    pacote.setPorta(&porta);
    // With this end character each frame would become a packet if the framer read the port, so
    // pacotes staying at 0 shows that LerPorta kept the bytes.
    pacote.setFim(u"\x03"_s);
    int pacotes = 0;
    QObject::connect(&pacote, &PacoteSerial::pacote, [&] { ++pacotes; });
    EXPECT_EQ(LerPorta(porta, u"COM4"_s), QString());
    EXPECT_EQ(LerPorta(porta, u"COM3"_s), QString()); // silent device
    std::atomic<bool> parar{false};
    // LerPorta occupies the calling thread while it reads, so the scale sends from another one and
    // repeats its frame until told to stop.
    std::thread balanca([&] {
        while (!parar) {
            // The literal is split because E is a hexadecimal digit and would otherwise be read as
            // part of the 0x02 escape.
            EXPECT_TRUE(pty.escrever("\x02" "E025340\x03"));
            QThread::msleep(5);
        }
    });
    const QString lido = LerPorta(porta, u"COM3"_s);
    // The thread uses pty and parar by reference and must be joined before they go out of scope.
    parar = true;
    balanca.join();
    // Reading may begin in the middle of a frame and take in several, so only one weight is looked
    // for.
    EXPECT_TRUE(lido.contains(u"E025340"_s)) << lido.toStdString();
    EXPECT_EQ(pacotes, 0);
    EXPECT_TRUE(porta.isOpen());
    EXPECT_EQ(nomePorta(porta), u"COM3"_s);
}

TEST_F(TestePortas, BalancaTcp)
{
    QTcpServer servidor;
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost));
    TParametrizacaoPeriferico r;
    r.Parametrizado = true;
    r.balancaComunicacao = u"I"_s;
    r.balancaIP = u"127.0.0.1"_s;
    r.balancaIpPorta = servidor.serverPort();
    QTcpSocket cliente;
    EXPECT_FALSE(ConfigurarPortaBalanca(&cliente, r)); // completes later
    // The test never accepts the connection; the system completes it in the listening queue, which
    // is enough here.
    EXPECT_TRUE(AguardarConexaoBalancaIP(cliente));
    FecharPorta(&cliente);
    EXPECT_EQ(cliente.state(), QAbstractSocket::UnconnectedState);

    // Read before close, because a closed server reports port 0. The record r still holds the old
    // number.
    const quint16 porta = servidor.serverPort();
    servidor.close();
    ConfigurarPortaBalanca(&cliente, r);
    EXPECT_FALSE(AguardarConexaoBalancaIP(cliente));
    EXPECT_EQ(m_avisos.value(m_avisos.size() - 1), avisoPorta(u"127.0.0.1:"_s + QString::number(porta)));
}

// The simulator program through the real serial port stack.
TEST_F(TestePortas, SimuladorDeLeitor)
{
    QString programa;
    // Climbs from the folder of the test program until a parent holds the simulator; at the root
    // cdUp fails and programa stays empty.
    for (QDir d(QCoreApplication::applicationDirPath()); programa.isEmpty(); ) {
        if (QFile::exists(d.filePath(u"bin/desossa-sim-leitor"_s)))
            programa = d.filePath(u"bin/desossa-sim-leitor"_s);
        else if (!d.cdUp())
            break;
    }
    ASSERT_FALSE(programa.isEmpty()) << "desossa-sim-leitor not built";
    const QString caminho = link(u"sim-leitor"_s);
    mapear(u"COM2="_s + caminho + u'\n');
    QProcess sim;
    // The control characters are passed as escape text, which the simulator converts. Its frames
    // end in 0x03 plus a line break, while the reader below ends at 0x03 alone, so the line break
    // falls between frames and is dropped.
    sim.start(programa, {u"--pty"_s, caminho, u"--inicio"_s, u"\\x02"_s, u"--fim"_s, u"\\x03\\r\\n"_s,
                         u"--intervalo"_s, u"20"_s, u"--final"_s, u"3000"_s, u" 123456 "_s, u"P12"_s,
                         u"R0000000012345A2"_s});
    ASSERT_TRUE(sim.waitForStarted());
    // The link appears some time after the start, and opening COM2 before that would fail.
    ASSERT_TRUE(esperar([&] { return QFileInfo::exists(caminho); }));

    QSerialPort porta;
    PacoteSerial pacote;
    QStringList recebidos;
    QObject::connect(&pacote, &PacoteSerial::pacote, [&](const QString& t) { recebidos << normalizarCodigo(t); });
    ASSERT_TRUE(ConfigurarPortaLeitor(&porta, pacote, leitorSerial(u"COM2"_s, u"\x02"_s, u"\x03"_s)));
    ASSERT_TRUE(esperar([&] { return recebidos.size() == 3; }, 10000)) << recebidos.join(u'|').toStdString();
    EXPECT_EQ(recebidos, (QStringList{u"123456"_s, u"P12"_s, u"R0000000012345A2"_s}));
    EXPECT_TRUE(sim.waitForFinished(10000));
    EXPECT_EQ(sim.exitCode(), 0);
}

} // namespace
