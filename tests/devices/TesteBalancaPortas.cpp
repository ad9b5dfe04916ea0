// The scale through the real device stacks: a pseudo-terminal opened by
// QSerialPort (cable pulled and plugged back) and a loopback TCP scale
// (refused, dropped, reconnected).

#include "EstadoLeituraBalanca.h"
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

TEST(BalancaPty, QuadrosChegamPelaSerialEAPortaVoltaDepoisDeDesligada)
{
    QTemporaryDir pasta;
    const QString link = pasta.filePath(u"balanca"_s);
    auto pty = std::make_unique<PseudoTerminal>();
    ASSERT_TRUE(pty->ligar(link));

    EstadoLeituraBalanca e;
    e.adicionarPorta(true);
    TParametrizacaoPeriferico p = parametrosBalancaGenerica(u"S"_s);
    p.PortaComunicacao = link;
    e.FListaDeBalanca.at(0)->setIntervaloReconexao(50);
    escolherBalanca(e, p, 0, true);
    conectarBalanca(e, p, true, 0);
    ASSERT_TRUE(e.ComPortBalanca && e.ComPortBalanca->aberto());
    e.Pesando = true;
    e.Nova_Pesagem = true;
    int confirmacoes = 0;
    QObject::connect(&e, &EstadoLeituraBalanca::confirmar, &e, [&] {
        ++confirmacoes;
        e.Nova_Pesagem = false;
    });

    // A frame split over two writes, preceded by noise.
    ASSERT_TRUE(pty->escrever("ruido\x02M005.0"));
    QTest::qWait(20);
    ASSERT_TRUE(pty->escrever("00\x03\x02"
                              "E012.345\x03"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return confirmacoes == 1; }, 5000));
    EXPECT_DOUBLE_EQ(e.Peso_Gravar, 12.345);
    EXPECT_EQ(e.brutoExibido, u"12.345"_s);

    // The scale goes away: the port reports it and is opened again as soon
    // as a scale is on that name again.
    QSignalSpy perdida(e.ComPortBalanca, &LeitorBalanca::conexaoPerdida);
    QSignalSpy voltou(e.ComPortBalanca, &LeitorBalanca::conexaoRestabelecida);
    pty->fechar();
    // The device node goes with it (as an unplugged USB adapter's): the
    // pseudo-terminal's number may be handed to another program meanwhile.
    QFile::remove(link);
    ASSERT_TRUE(QTest::qWaitFor([&] { return perdida.count() == 1; }, 5000));
    EXPECT_FALSE(e.ComPortBalanca->aberto());
    QTest::qWait(150); // a few failed attempts on the dead link
    EXPECT_EQ(voltou.count(), 0);

    pty = std::make_unique<PseudoTerminal>();
    ASSERT_TRUE(pty->ligar(link));
    ASSERT_TRUE(QTest::qWaitFor([&] { return voltou.count() == 1; }, 5000));
    e.Nova_Pesagem = true;
    ASSERT_TRUE(pty->escrever("\x02"
                              "E008.500\x03"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return confirmacoes == 2; }, 5000));
    EXPECT_DOUBLE_EQ(e.Peso_Gravar, 8.5);
}

TEST(BalancaPty, ComandoDeLeituraPrixEPortaInexistente)
{
    QTemporaryDir pasta;
    const QString link = pasta.filePath(u"prix"_s);
    PseudoTerminal pty;
    ASSERT_TRUE(pty.ligar(link));
    EstadoLeituraBalanca e;
    e.adicionarPorta(true);
    TParametrizacaoPeriferico p = parametrosBalancaGenerica(u"S"_s);
    p.PortaComunicacao = link;
    p.ComandoLeituraPrix = 5;
    p.protocoloBalancaPrix = 1;
    escolherBalanca(e, p, 0, true);
    EXPECT_FALSE(enviarComandoLeituraPrix(e)); // port still closed
    conectarBalanca(e, p, true, 0);
    ASSERT_TRUE(enviarComandoLeituraPrix(e));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pty.lerDisponivel() == QByteArray("\x05"); }, 2000));

    // Sent on the port's timer as well.
    e.ComPortBalanca->setComandoPrixPeriodico(5, 20);
    QByteArray recebido;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            recebido += pty.lerDisponivel();
            return recebido.size() >= 3;
        },
        2000));
    EXPECT_EQ(recebido.count('\x05'), recebido.size());
    e.ComPortBalanca->setComandoPrixPeriodico(5, 0);

    // A port name that does not exist: the warning naming it.
    LeitorBalanca nenhuma(LeitorBalanca::Tipo::Serial);
    nenhuma.setIntervaloReconexao(0);
    QSignalSpy avisos(&nenhuma, &LeitorBalanca::aviso);
    const QString nome = pasta.filePath(u"naoexiste"_s);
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
    EstadoLeituraBalanca e;
    e.ssClientBalanca->setIntervaloReconexao(50);
    e.ssClientBalanca->setTempoAguardarConexao(300);
    QSignalSpy avisos(&e, &EstadoLeituraBalanca::aviso);
    TParametrizacaoPeriferico p = parametrosBalancaGenerica(u"I"_s);
    p.balancaIP = u"127.0.0.1"_s;
    p.balancaIpPorta = int16_t(porta);
    escolherBalanca(e, p, 0, true);
    conectarBalanca(e, p, true, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return avisos.count() == 1; }, 5000));
    EXPECT_EQ(avisos.at(0).at(0).toString(), u"Porta de Comunicação parametrizada \"127.0.0.1:"_s +
                                                 QString::number(porta) +
                                                 u"\" não existe ou está indisponível."_s);

    QTcpServer balanca;
    ASSERT_TRUE(balanca.listen(QHostAddress::LocalHost, porta));
    ASSERT_TRUE(QTest::qWaitFor([&] { return balanca.hasPendingConnections(); }, 5000));
    QTcpSocket* conexao = balanca.nextPendingConnection();
    ASSERT_TRUE(conexao);
    ASSERT_TRUE(QTest::qWaitFor([&] { return e.ssClientBalanca->aberto(); }, 5000));

    // TCP frames are read even with the weighing closed; with it open they
    // reach the displays.
    e.Pesando = true;
    e.Nova_Pesagem = true;
    conexao->write("\x02"
                   "E012.345\x03");
    ASSERT_TRUE(QTest::qWaitFor([&] { return e.brutoExibido == u"12.345"_s; }, 5000));
    EXPECT_DOUBLE_EQ(e.Peso_Gravar, 12.345);

    // The scale drops the connection: silent, and the client comes back.
    QSignalSpy perdida(e.ssClientBalanca, &LeitorBalanca::conexaoPerdida);
    QSignalSpy voltou(e.ssClientBalanca, &LeitorBalanca::conexaoRestabelecida);
    conexao->disconnectFromHost();
    ASSERT_TRUE(QTest::qWaitFor([&] { return perdida.count() == 1; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return balanca.hasPendingConnections(); }, 5000));
    QTcpSocket* outra = balanca.nextPendingConnection();
    ASSERT_TRUE(QTest::qWaitFor([&] { return voltou.count() == 1; }, 5000));
    EXPECT_EQ(avisos.count(), 1); // reconnected in time: no second warning
    outra->write("\x02"
                 "E009.000\x03");
    ASSERT_TRUE(QTest::qWaitFor([&] { return e.brutoExibido == u"9.000"_s; }, 5000));

    // The scale is gone for good: the warning once more, then retries.
    balanca.close();
    outra->abort();
    ASSERT_TRUE(QTest::qWaitFor([&] { return avisos.count() == 2; }, 5000));

    // Switching to a serial scale closes the client.
    e.adicionarPorta(true);
    conectarBalanca(e, parametrosBalancaGenerica(u"S"_s), false, 0);
    EXPECT_FALSE(e.ssClientBalanca->aberto());
}
