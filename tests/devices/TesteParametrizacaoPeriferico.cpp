// Loading the terminal's equipment record and storing a discovered scale
// port, against the database (demo terminal DESOSSA01 and rows of the test).
#include "AvisoDispositivo.h"
#include "BancoTeste.h"
#include "MapaPortas.h"
#include "PseudoTerminal.h"
#include "RotinasPeriferico.h"

#include <QFile>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <thread>
#include <unistd.h>

using namespace desossa;
using namespace Qt::StringLiterals;
using desossa::teste::TesteComBanco;

namespace {

// Fixture with a terminal of its own in the test database, whose values differ by source so that a
// wrong one shows. The loading tests compare the record field by field: an item's value comes
// first, then the terminal's, and defaults remain when no row matches. criarTerminal has to run
// before a test uses TESTE_PARAM. The discovery tests build on this class and start from item 901,
// whose stored port is either kept or rewritten.
class Parametrizacao : public TesteComBanco
{
protected:
    // Terminal TESTE_PARAM (company 1): the item's columns win over the
    // terminal's unless null; item 901 is not the default, 902 is (PADRAO
    // null) and has no scale model.
    static void criarTerminal()
    {
        // Clears what an earlier run may have left, items before the terminal row they refer to,
        // so that the fixed ids 900 to 902 can be inserted again.
        executar(u"DELETE FROM korva_pcp.parametro_balanca_item WHERE id_parametro_balanca = 900"_s);
        executar(u"DELETE FROM korva_pcp.parametro_balanca WHERE id_parametro_balanca = 900"_s);
        // The values exercise the conversions too: lower-case ports, a null parity, several
        // letters where the record keeps one, and 0.4 and 2.6 where it keeps whole numbers.
        executar(u"INSERT INTO korva_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, balanca,"
                 u" terminal_sem_porta_serial, trocar_prod_balanca_zerada, utiliza_estabilizacao_balancao,"
                 u" bits_segundos, bits_dados, bits_parada, paridade, controle_fluxo, porta, sleep,"
                 u" variacao_verificacao_peso, caracter_estab, caracter_zerada, armazena_buffer,"
                 u" porta_leitor, tipo_leitor, string_inicio_leitor, string_fim_leitor, bits_segundos_leitor,"
                 u" bits_dados_leitor, bits_parada_leitor, paridade_leitor, controle_fluxo_leitor,"
                 u" ativa_leitor_2, porta_leitor_2, paridade_leitor_2, utiliza_leitor_ph, porta_leitor_ph,"
                 u" equip_clas_bits_parada, equip_clas_porta, equip_clas_confirmacao_auto,"
                 u" porta_impressora_1, usa_spool_impressao_etiqueta, terminal_dif, utiliza_rfid)"
                 u" VALUES (900, 1, 'TESTE_PARAM', 'lider', 1, 1, 0,"
                 u" 4800, 7, 2, NULL, NULL, 'com7', 15,"
                 u" 0.4, 'EST', 'OSC', 1,"
                 u" 'com4', 'S', chr(2), chr(13)||chr(10), 19200,"
                 u" 8, 1.5, 'ímpar', 'software',"
                 u" 1, 'com5', 'MARCA', 1, 'com6',"
                 u" 2.6, 'com8', 1,"
                 u" 'LPT2', 1, 1, 1)"_s);
        // Data bits are left out and the weight sending form is null, so 901 shows two fallbacks:
        // to the terminal's 7 data bits and to the scale model.
        executar(u"INSERT INTO korva_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca,"
                 u" id_balanca, padrao, comunicacao, porta, bits_segundos, paridade, controle_fluxo,"
                 u" variacao_verificacao_peso, forma_envio_peso, tamanho_buffer, detectar_porta_serial,"
                 u" comando_leitura_balanca, protocolo_captura_peso)"
                 u" VALUES (901, 900, 1, 0, 'S', 'com3', 115200, 'par', 'hardware', 2.6, NULL, NULL, 1, 5, 1)"_s);
        executar(u"INSERT INTO korva_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca,"
                 u" id_balanca, padrao, comunicacao, ip, ip_porta, forma_envio_peso)"
                 u" VALUES (902, 900, NULL, NULL, 'I', '10.0.0.9', 40001, 1)"_s);
    }
};

TEST_F(Parametrizacao, TerminalDeDemonstracao)
{
    // Item 0 asks for the terminal's default item, which is item 1 for DESOSSA01.
    const auto r = CarregarParametrizacaoPeriferico(1, u"DESOSSA01"_s, 0);
    ASSERT_TRUE(r.Parametrizado);
    EXPECT_EQ(r.id_parametro_balanca.toDouble(), 1);
    EXPECT_EQ(r.id_parametro_balanca_item.toDouble(), 1);
    EXPECT_EQ(r.Balanca, u"GENERICA"_s);
    EXPECT_EQ(r.TipoRotinaBalanca, u"G"_s);
    EXPECT_EQ(r.balancaComunicacao, u"S"_s);
    EXPECT_EQ(r.PortaComunicacao, u"COM1"_s);
    EXPECT_EQ(r.BitsSegundos, 9600);
    EXPECT_EQ(r.BitsDados, 8);
    EXPECT_EQ(r.BitsParada, 1);
    EXPECT_EQ(r.Paridade, ppNenhum);
    EXPECT_EQ(r.CaracterInicio, 2);
    EXPECT_EQ(r.CaracterFim, 3);
    EXPECT_EQ(r.CaracterEstab, u"E"_s);
    EXPECT_EQ(r.TamanhoString, 7); // the simulator's generic frame "E012.345"
    EXPECT_EQ(r.TipoLeitor, u"L"_s);
    EXPECT_EQ(r.PortaComunicacaoLeitor, u"COM2"_s);
    EXPECT_EQ(r.StringFimLeitor, u"\r"_s);
    EXPECT_EQ(r.portaImpressora1, u"LPT1"_s);

    // The network scale, chosen by its item although it is not the default.
    const auto ip = CarregarParametrizacaoPeriferico(1, u"DESOSSA01"_s, 2);
    ASSERT_TRUE(ip.Parametrizado);
    EXPECT_EQ(ip.id_parametro_balanca_item.toDouble(), 2);
    EXPECT_EQ(ip.balancaComunicacao, u"I"_s);
    EXPECT_EQ(ip.balancaIP, u"127.0.0.1"_s);
    EXPECT_EQ(ip.balancaIpPorta, 4001);
    EXPECT_EQ(ip.PortaComunicacao, u"COM1"_s); // item null: the terminal's
    EXPECT_EQ(ip.BitsSegundos, 9600);
}

TEST_F(Parametrizacao, SemLinhaFicamOsPadroes)
{
    struct Caso
    {
        int empresa;
        QString terminal;
        int item;
    } casos[] = {{1, u"NAO_EXISTE"_s, 0}, {2, u"DESOSSA01"_s, 0}, {1, u"DESOSSA01"_s, 3}, {1, u"desossa01"_s, 0}};
    // None of these finds a row: an unknown terminal, another company, an item that does not match
    // the terminal, and the right name in lower case, as terminal names are compared with their
    // case.
    for (const Caso& c : casos) {
        const auto r = CarregarParametrizacaoPeriferico(c.empresa, c.terminal, c.item);
        EXPECT_FALSE(r.Parametrizado) << c.terminal.toStdString() << c.item;
        EXPECT_EQ(r.UtilizaEstabilizacaoBalanca, 1);
        EXPECT_EQ(r.UtilizaEstabilizacaoBalancao, 1);
        EXPECT_EQ(r.Paridade, ppNenhum);
        EXPECT_EQ(r.id_parametro_balanca_item.toInt(), 0);
        EXPECT_TRUE(r.PortaComunicacao.isEmpty());
    }
}

TEST_F(Parametrizacao, ItemSenaoTerminalConversoesEArredondamento)
{
    criarTerminal();
    // Item 0: the default item (PADRAO null), without a scale model.
    const auto p = CarregarParametrizacaoPeriferico(1, u"TESTE_PARAM"_s, 0);
    ASSERT_TRUE(p.Parametrizado);
    EXPECT_EQ(p.id_parametro_balanca_item.toDouble(), 902);
    EXPECT_EQ(p.id_parametro_balanca.toDouble(), 900);
    EXPECT_EQ(p.Balanca, u"LIDER"_s);      // the terminal's, upper case
    EXPECT_EQ(p.TipoRotinaBalanca, u"G"_s); // no model: generic
    EXPECT_EQ(p.PortaComunicacao, u"COM7"_s);
    EXPECT_EQ(p.BitsSegundos, 4800);
    EXPECT_EQ(p.BitsParada, 2);
    EXPECT_EQ(p.Paridade, ppEspaco);        // null parity is space
    EXPECT_EQ(p.ControleFluxo, cfNenhum);   // null flow control is none
    EXPECT_EQ(p.VariacaoVerificacaoPeso, 0); // 0.4
    // Only the first letter of the stored text is kept: EST gives E and OSC gives O.
    EXPECT_EQ(p.CaracterEstab, u"E"_s);
    EXPECT_EQ(p.CaracterOsc, u"O"_s);
    EXPECT_TRUE(p.ArmazenaBuffer);
    EXPECT_EQ(p.TempoEspera, 15);
    EXPECT_EQ(p.balancaComunicacao, u"I"_s);
    EXPECT_EQ(p.balancaIP, u"10.0.0.9"_s);
    EXPECT_EQ(p.balancaIpPorta, 40001);
    EXPECT_EQ(p.FormaEnvioPeso, 1);
    // The item sets no buffer size and has no scale model to supply one, which leaves 0.
    EXPECT_EQ(p.TamanhoBuffer, 0);
    EXPECT_EQ(p.TerminalSemPortaSerial, 1);
    EXPECT_EQ(p.trocarProdBalancaZerada, 1);
    EXPECT_EQ(p.UtilizaEstabilizacaoBalancao, 0);
    // reader 1, reader 2, pH reader, classification equipment, printers
    EXPECT_EQ(p.PortaComunicacaoLeitor, u"COM4"_s);
    EXPECT_EQ(p.TipoLeitor, u"S"_s);
    EXPECT_EQ(p.StringInicioLeitor, u"\x02"_s);
    EXPECT_EQ(p.StringFimLeitor, u"\r\n"_s);
    EXPECT_EQ(p.BitsSegundosLeitor, 19200);
    // The reader's stop bits keep their fraction because 1.5 is a real setting, unlike the
    // equipment's below, where 2.6 is rounded to 3.
    EXPECT_EQ(p.BitsParadaLeitor, 1.5);
    EXPECT_EQ(p.ParidadeLeitor, ppImpar);
    EXPECT_EQ(p.ControleFluxoLeitor, cfSoftware);
    EXPECT_EQ(p.AtivaLeitor2, 1);
    EXPECT_EQ(p.PortaComunicacaoLeitor2, u"COM5"_s);
    // Parity words are matched without regard to case: ímpar and MARCA are both understood.
    EXPECT_EQ(p.ParidadeLeitor2, ppMarca);
    EXPECT_EQ(p.ControleFluxoLeitor2, cfNenhum);
    EXPECT_EQ(p.TerminalPossuiLeitorPH, 1);
    EXPECT_EQ(p.PortaComunicacaoLeitorPH, u"COM6"_s);
    EXPECT_EQ(p.EquipClasBitsParada, 3); // 2.6
    EXPECT_EQ(p.EquipClasPortaComunicacao, u"COM8"_s);
    EXPECT_TRUE(p.EquipClasConfirmacaoAuto);
    EXPECT_EQ(p.portaImpressora1, u"LPT2"_s);
    EXPECT_TRUE(p.UsaSpoolImpressaoEtiqueta);
    EXPECT_EQ(p.terminalDIF, 1);
    EXPECT_EQ(p.utilizaRFID, 1);

    // Item 901 by its id although it is not the default: its values win.
    const auto i = CarregarParametrizacaoPeriferico(1, u"TESTE_PARAM"_s, 901);
    ASSERT_TRUE(i.Parametrizado);
    EXPECT_EQ(i.id_parametro_balanca_item.toDouble(), 901);
    // The name now comes from the scale model the item points to, not from the terminal's own
    // lider.
    EXPECT_EQ(i.Balanca, u"TOLEDO"_s);
    EXPECT_EQ(i.TipoRotinaBalanca, u"F"_s);
    EXPECT_EQ(i.PortaComunicacao, u"COM3"_s);
    EXPECT_EQ(i.BitsSegundos, 115200);
    EXPECT_EQ(i.BitsDados, 7); // null on the item: the terminal's
    EXPECT_EQ(i.Paridade, ppPar);
    EXPECT_EQ(i.ControleFluxo, cfHardware);
    EXPECT_EQ(i.VariacaoVerificacaoPeso, 3); // 2.6
    EXPECT_EQ(i.FormaEnvioPeso, 0);          // null on the item: the model's
    EXPECT_EQ(i.detectar_porta_serial, 1);
    EXPECT_EQ(i.ComandoLeituraPrix, 5);
    EXPECT_EQ(i.protocoloBalancaPrix, 1);
    EXPECT_EQ(i.protocoloCapturaPeso, 1);

    // With both items marked as not default, item 0 finds nothing.
    executar(u"UPDATE korva_pcp.parametro_balanca_item SET padrao = 0 WHERE id_parametro_balanca = 900"_s);
    // PADRAO null counts as default but 0 does not. With items present and none of them default,
    // the terminal's own row is not loaded either, in contrast to the terminal without items
    // below.
    EXPECT_FALSE(CarregarParametrizacaoPeriferico(1, u"TESTE_PARAM"_s, 0).Parametrizado);
    // A terminal without any item still loads its own row.
    executar(u"DELETE FROM korva_pcp.parametro_balanca_item WHERE id_parametro_balanca = 900"_s);
    const auto s = CarregarParametrizacaoPeriferico(1, u"TESTE_PARAM"_s, 0);
    EXPECT_TRUE(s.Parametrizado);
    EXPECT_EQ(s.id_parametro_balanca_item.toInt(), 0);
    EXPECT_EQ(s.PortaComunicacao, u"COM7"_s);
}

TEST_F(Parametrizacao, GravarPortaSerialBalanca)
{
    criarTerminal();
    auto r = CarregarParametrizacaoPeriferico(1, u"TESTE_PARAM"_s, 901);
    // A blank name leaves the row alone: the column still reads com3 in lower case, while the
    // loaded record holds COM3.
    GravarPortaSerialBalanca(r, u"  "_s); // nothing to store
    EXPECT_EQ(valor(u"SELECT porta FROM korva_pcp.parametro_balanca_item WHERE id_parametro_balanca_item = 901"_s),
              QVariant(u"com3"_s));
    GravarPortaSerialBalanca(r, u"COM12"_s);
    EXPECT_EQ(valor(u"SELECT porta FROM korva_pcp.parametro_balanca_item WHERE id_parametro_balanca_item = 901"_s),
              QVariant(u"COM12"_s));
}

// Discovery over COM1..COM20 with a scale on a pseudo-terminal that sends
// frames all the time.
class Descoberta : public Parametrizacao
{
protected:
    // The base class goes first. The thread starts last, once the folder, the receiver and the
    // pseudo-terminal are ready, and then sends its frame about every 5 ms whether or not a port
    // is reading.
    void SetUp() override
    {
        Parametrizacao::SetUp();
        ASSERT_TRUE(m_pasta.isValid());
        qputenv("DESOSSA_PASTA_ESTACAO", m_pasta.path().toLocal8Bit());
        m_anterior = definirReceptorAvisos([this](const QString&, const QString& t) { m_avisos << t; });
        ASSERT_TRUE(m_pty.ok());
        m_balanca = std::thread([this] {
            while (!m_parar) {
                // The result is ignored because a write may fail while nobody reads and the buffer
                // is full; the next round tries again.
                [[maybe_unused]] bool escrito = m_pty.escrever("\x02" "E025340\x03");
                QThread::msleep(5);
            }
        });
    }
    // The order matters: the flag ends the loop, join waits for it, and only then is the
    // pseudo-terminal closed, so the thread cannot write to a closed device. The receiver captures
    // this fixture and is restored before the fixture goes.
    void TearDown() override
    {
        m_parar = true;
        m_balanca.join();
        m_pty.fechar();
        definirReceptorAvisos(m_anterior);
        qunsetenv("DESOSSA_PASTA_ESTACAO");
        Parametrizacao::TearDown();
    }
    // Every COMn to nowhere, except the scale's.
    void mapear(int comBalanca)
    {
        // With comBalanca 0 no n matches and all twenty names lead nowhere. A new call replaces
        // the file, so the scale can move within a test.
        QFile f(MapaPortas::arquivo());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (int n = 1; n <= 20; ++n)
            f.write(u"COM%1=%2\n"_s
                        .arg(n)
                        .arg(n == comBalanca ? m_pty.escravo() : m_pasta.path() + u"/nada"_s)
                        .toUtf8());
    }
    // The scale (configured on COM3) found on COMn: no warning, the port
    // open, the parameter row holding `gravada`.
    void encontrarBalanca(int comBalanca, const QString& gravada, const QString& aberta)
    {
        criarTerminal();
        mapear(comBalanca);
        const auto r = CarregarParametrizacaoPeriferico(1, u"TESTE_PARAM"_s, 901);
        QSerialPort porta;
        definirNomePorta(porta, r.PortaComunicacao);
        DetectarPortaSerial(r, porta);
        EXPECT_TRUE(m_avisos.isEmpty());
        EXPECT_EQ(portaGravada(), gravada);
        EXPECT_EQ(nomePorta(porta), aberta);
        EXPECT_TRUE(porta.isOpen());
    }
    // Reads the column afresh, since the record loaded earlier would not show whether anything was
    // stored.
    QString portaGravada()
    {
        return valor(u"SELECT porta FROM korva_pcp.parametro_balanca_item WHERE id_parametro_balanca_item = 901"_s)
            .toString();
    }

    QTemporaryDir m_pasta;
    QStringList m_avisos;
    ReceptorAvisos m_anterior;
    // Non-blocking, since the device may go unread for a while: a blocking write on a full buffer
    // would hang the thread, and TearDown would wait in join.
    teste::PseudoTerminal m_pty{O_NONBLOCK};
    // Atomic because the test thread sets it while the scale thread reads it.
    std::atomic<bool> m_parar{false};
    std::thread m_balanca;
};

TEST_F(Descoberta, NaPortaConfiguradaNadaEGravado)
{
    // The lower-case com3 is the proof: had the found port been stored, the column would read
    // COM3.
    encontrarBalanca(3, u"com3"_s, u"COM3"_s);
}

TEST_F(Descoberta, EmOutraPortaAPortaEGravada)
{
    // The configured COM3 leads nowhere here, so the search goes on until it finds the scale on
    // COM11, and that name replaces com3 in the row.
    encontrarBalanca(11, u"COM11"_s, u"COM11"_s);
}

TEST_F(Descoberta, SemBalancaAvisaEDesligadaNaoProcura)
{
    criarTerminal();
    mapear(0);
    auto r = CarregarParametrizacaoPeriferico(1, u"TESTE_PARAM"_s, 901);
    QSerialPort porta;
    definirNomePorta(porta, r.PortaComunicacao);
    DetectarPortaSerial(r, porta);
    // One warning for the whole search: the ports that cannot be opened are not reported one by
    // one.
    EXPECT_EQ(m_avisos, QStringList{u"Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada "
                                    u"na Estação de Trabalho!!"_s});
    EXPECT_EQ(portaGravada(), u"com3"_s);

    m_avisos.clear();
    // The scale can now be reached on COM11, so the closed port and the empty warning list come
    // from detectar_porta_serial being 0.
    mapear(11);
    r.detectar_porta_serial = 0;
    QSerialPort outra;
    definirNomePorta(outra, u"COM3"_s);
    DetectarPortaSerial(r, outra);
    EXPECT_FALSE(outra.isOpen());
    EXPECT_TRUE(m_avisos.isEmpty());
    EXPECT_EQ(portaGravada(), u"com3"_s);
}

} // namespace
