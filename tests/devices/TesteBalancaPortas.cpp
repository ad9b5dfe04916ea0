// The scale through the real device stacks: a pseudo-terminal opened by
// QSerialPort (cable pulled and plugged back) and a loopback TCP scale
// (refused, dropped, reconnected), as the terminal's scales
// (BalancaTerminal) open and read them.

#include "BalancaTerminal.h"
#include "LeitorBalanca.h"
#include "RotinasLeituraBalanca.h"

#include "BalancaGenerica.h"
#include "ImpressaoQt.h"
#include "PseudoTerminal.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace desossa;

using teste::parametrosBalancaGenerica;
using teste::PseudoTerminal;

namespace {

// The workstation folder of a test (the port settings file goes there).
struct PastaDaEstacao
{
    PastaDaEstacao() { qputenv("DESOSSA_PASTA_ESTACAO", pasta.path().toLocal8Bit()); }
    ~PastaDaEstacao() { qunsetenv("DESOSSA_PASTA_ESTACAO"); }
    QTemporaryDir pasta;
};

// The weights the terminal reads from its frames, in order.
struct Leituras
{
    explicit Leituras(BalancaTerminal& e)
    {
        QObject::connect(&e, &BalancaTerminal::quadroRecebido, &e,
                         [this, &e](const QString& q) { pesos << e.ler(q).bruto; });
    }
    QList<double> pesos;
};

} // namespace

TEST(BalancaPty, QuadrosChegamPelaSerialEAPortaVoltaDepoisDeDesligada)
{
    PastaDaEstacao estacao;
    const QString link = estacao.pasta.filePath(u"balanca"_s);
    auto pty = std::make_unique<PseudoTerminal>();
    ASSERT_TRUE(pty->ligar(link));

    BalancaTerminal e;
    TParametrizacaoPeriferico p = parametrosBalancaGenerica(u"S"_s);
    p.PortaComunicacao = link;
    e.montarPortas({p});
    e.portas().at(0)->setIntervaloReconexao(50);
    e.escolher(p);
    e.conectar(p, true, 0);
    ASSERT_TRUE(e.aberta());
    Leituras lidas(e);

    // A frame split over two writes, preceded by noise.
    ASSERT_TRUE(pty->escrever("ruido\x02M005.0"));
    QTest::qWait(20);
    ASSERT_TRUE(pty->escrever("00\x03\x02"
                              "E012.345\x03"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return lidas.pesos.size() == 2; }, 5000));
    EXPECT_EQ(lidas.pesos, (QList<double>{5.0, 12.345}));

    // The scale goes away: the terminal reports it and opens it again as
    // soon as a scale is on that name again.
    QSignalSpy perdida(&e, &BalancaTerminal::conexaoPerdida);
    QSignalSpy voltou(&e, &BalancaTerminal::conexaoRestabelecida);
    pty->fechar();
    // The device node goes with it (as an unplugged USB adapter's): the
    // pseudo-terminal's number may be handed to another program meanwhile.
    QFile::remove(link);
    ASSERT_TRUE(QTest::qWaitFor([&] { return perdida.count() == 1; }, 5000));
    EXPECT_EQ(perdida.at(0).at(0).toString(), link);
    EXPECT_FALSE(e.aberta());
    EXPECT_TRUE(e.perdida());
    QTest::qWait(150); // a few failed attempts on the dead link
    EXPECT_EQ(voltou.count(), 0);

    pty = std::make_unique<PseudoTerminal>();
    ASSERT_TRUE(pty->ligar(link));
    ASSERT_TRUE(QTest::qWaitFor([&] { return voltou.count() == 1; }, 5000));
    ASSERT_TRUE(pty->escrever("\x02"
                              "E008.500\x03"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return lidas.pesos.size() == 3; }, 5000));
    EXPECT_DOUBLE_EQ(lidas.pesos.last(), 8.5);

    // The framer detached (a code being read): frames are dropped.
    e.desanexar();
    ASSERT_TRUE(pty->escrever("\x02"
                              "E009.500\x03"));
    QTest::qWait(100);
    EXPECT_EQ(lidas.pesos.size(), 3);
}

// A port name of the workstation's mapping ("COM1" in portas.ini) opens the
// device it names, and a port that cannot be opened is warned through the
// terminal's signal, never by a window of its own.
TEST(BalancaPty, NomeDoMapaDePortasEAvisoPeloSinal)
{
    PastaDaEstacao estacao;
    PseudoTerminal pty;
    ASSERT_TRUE(pty.ligar(estacao.pasta.filePath(u"balanca"_s)));
    QFile mapa(estacao.pasta.filePath(u"portas.ini"_s));
    ASSERT_TRUE(mapa.open(QIODevice::WriteOnly));
    mapa.write("COM1=" + estacao.pasta.filePath(u"balanca"_s).toLocal8Bit() + "\n");
    mapa.close();

    BalancaTerminal e;
    TParametrizacaoPeriferico p = parametrosBalancaGenerica(u"S"_s);
    p.PortaComunicacao = u"COM1"_s;
    e.montarPortas({p});
    e.escolher(p);
    e.conectar(p, true, 0);
    EXPECT_TRUE(e.aberta());

    BalancaTerminal outro;
    QSignalSpy avisos(&outro, &BalancaTerminal::aviso);
    p.PortaComunicacao = u"COM7"_s;
    outro.montarPortas({p});
    outro.portas().at(0)->setIntervaloReconexao(0);
    outro.conectar(p, true, 0);
    EXPECT_FALSE(outro.aberta());
    ASSERT_GE(avisos.count(), 1);
    EXPECT_TRUE(avisos.at(0).at(0).toString().contains(u"COM7"_s));
}

TEST(BalancaPty, ComandoDeLeituraPrixEPortaInexistente)
{
    PastaDaEstacao estacao;
    const QString link = estacao.pasta.filePath(u"prix"_s);
    PseudoTerminal pty;
    ASSERT_TRUE(pty.ligar(link));
    BalancaTerminal e;
    TParametrizacaoPeriferico p = parametrosBalancaGenerica(u"S"_s);
    p.PortaComunicacao = link;
    p.ComandoLeituraPrix = 5;
    p.protocoloBalancaPrix = 1;
    e.montarPortas({p});
    e.escolher(p);
    e.conectar(p, false, 0);
    EXPECT_FALSE(e.enviarComandoPrix()); // port still closed
    e.conectar(p, true, 0);
    ASSERT_TRUE(e.enviarComandoPrix());
    ASSERT_TRUE(QTest::qWaitFor([&] { return pty.lerDisponivel() == QByteArray("\x05"); }, 2000));

    // Sent on the port's timer as well.
    e.portaSerial()->setComandoPrixPeriodico(5, 20);
    QByteArray recebido;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            recebido += pty.lerDisponivel();
            return recebido.size() >= 3;
        },
        2000));
    EXPECT_EQ(recebido.count('\x05'), recebido.size());
    e.portaSerial()->setComandoPrixPeriodico(5, 0);

    // A port name that does not exist: the warning naming it.
    LeitorBalanca nenhuma(LeitorBalanca::Tipo::Serial);
    nenhuma.setIntervaloReconexao(0);
    QSignalSpy avisos(&nenhuma, &LeitorBalanca::aviso);
    const QString nome = estacao.pasta.filePath(u"naoexiste"_s);
    EXPECT_FALSE(nenhuma.abrirSerial(nome));
    ASSERT_EQ(avisos.count(), 1);
    EXPECT_EQ(avisos.at(0).at(0).toString(), u"Porta de Comunicação parametrizada \""_s + nome +
                                                 u"\" não existe ou está indisponível."_s);
}

TEST(BalancaTcp, RecusadaAvisaEConectaQuandoABalancaAparece)
{
    // A free loopback port nobody listens on yet.
    quint16 porta;
    {
        QTcpServer livre;
        ASSERT_TRUE(livre.listen(QHostAddress::LocalHost));
        porta = livre.serverPort();
    }
    BalancaTerminal e;
    e.clienteTcp()->setIntervaloReconexao(50);
    e.clienteTcp()->setTempoAguardarConexao(300);
    QSignalSpy avisos(&e, &BalancaTerminal::aviso);
    TParametrizacaoPeriferico p = parametrosBalancaGenerica(u"I"_s);
    p.balancaIP = u"127.0.0.1"_s;
    p.balancaIpPorta = int16_t(porta);
    e.escolher(p);
    e.conectar(p, true, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return avisos.count() == 1; }, 5000));
    EXPECT_EQ(avisos.at(0).at(0).toString(), u"Porta de Comunicação parametrizada \"127.0.0.1:"_s +
                                                 QString::number(porta) +
                                                 u"\" não existe ou está indisponível."_s);

    QTcpServer balanca;
    ASSERT_TRUE(balanca.listen(QHostAddress::LocalHost, porta));
    ASSERT_TRUE(QTest::qWaitFor([&] { return balanca.hasPendingConnections(); }, 5000));
    QTcpSocket* conexao = balanca.nextPendingConnection();
    ASSERT_TRUE(conexao);
    ASSERT_TRUE(QTest::qWaitFor([&] { return e.aberta(); }, 5000));

    Leituras lidas(e);
    conexao->write("\x02"
                   "E012.345\x03");
    ASSERT_TRUE(QTest::qWaitFor([&] { return lidas.pesos.size() == 1; }, 5000));
    EXPECT_DOUBLE_EQ(lidas.pesos.last(), 12.345);

    // The scale drops the connection: silent, and the client comes back.
    QSignalSpy perdida(&e, &BalancaTerminal::conexaoPerdida);
    QSignalSpy voltou(&e, &BalancaTerminal::conexaoRestabelecida);
    conexao->disconnectFromHost();
    ASSERT_TRUE(QTest::qWaitFor([&] { return perdida.count() == 1; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return balanca.hasPendingConnections(); }, 5000));
    QTcpSocket* outra = balanca.nextPendingConnection();
    ASSERT_TRUE(QTest::qWaitFor([&] { return voltou.count() == 1; }, 5000));
    EXPECT_EQ(avisos.count(), 1); // reconnected in time: no second warning
    outra->write("\x02"
                 "E009.000\x03");
    ASSERT_TRUE(QTest::qWaitFor([&] { return lidas.pesos.size() == 2; }, 5000));
    EXPECT_DOUBLE_EQ(lidas.pesos.last(), 9.0);

    // The scale is gone for good: the warning once more, then retries.
    balanca.close();
    outra->abort();
    ASSERT_TRUE(QTest::qWaitFor([&] { return avisos.count() == 2; }, 5000));

    // Switching to a serial scale closes the client.
    const TParametrizacaoPeriferico serial = parametrosBalancaGenerica(u"S"_s);
    e.montarPortas({serial});
    e.conectar(serial, false, 0);
    EXPECT_FALSE(e.clienteTcp()->aberto());
}
