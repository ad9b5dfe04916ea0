// The terminal's scale ports (montarListaBalancas) on the test database,
// and which of them the scale choice makes current.

#include "BalancaTerminal.h"
#include "BancoTeste.h"
#include "LeitorBalanca.h"
#include "RotinasLeituraBalanca.h"

#include <gtest/gtest.h>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace desossa;
using desossa::teste::TesteComBanco;

class ListaBalancas : public TesteComBanco
{
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        executar(
            u"INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'EMPRESA') "
            u"ON CONFLICT DO NOTHING"_s);
        executar(
            u"DELETE FROM korva_pcp.parametro_balanca_item WHERE id_parametro_balanca IN (9101, 9102)"_s);
        executar(
            u"DELETE FROM korva_pcp.parametro_balanca WHERE id_parametro_balanca IN (9101, 9102)"_s);
        executar(u"INSERT INTO korva_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, "
                 u"estacao) "
                 u"VALUES (9101, 1, 'TERMINAL-BALANCAS'), (9102, 1, 'OUTRO-TERMINAL')"_s);
        // Two items share COM1 (the smaller id counts), one on COM2, one
        // network scale (no port) and one item of another terminal.
        executar(
            u"INSERT INTO korva_pcp.parametro_balanca_item "
            u"(id_parametro_balanca_item, id_parametro_balanca, porta, comunicacao, ip, ip_porta) "
            u"VALUES "
            u"(9205, 9101, 'COM2', 'S', NULL, NULL), (9207, 9101, 'COM1', 'S', NULL, NULL), "
            u"(9203, 9101, 'COM1', 'S', NULL, NULL), (9201, 9101, NULL, 'I', '127.0.0.1', 4001), "
            u"(9209, 9102, 'COM9', 'S', NULL, NULL)"_s);
    }

    // The record of an item as the terminal routine would load it.
    CarregadorParametrizacao carregador()
    {
        return [this](double id) {
            pedidos.append(id);
            TParametrizacaoPeriferico p;
            p.Parametrizado = true;
            p.id_parametro_balanca_item = id;
            p.balancaComunicacao = id == 9201 ? u"I"_s : u"S"_s;
            return p;
        };
    }

    QList<double> pedidos;
};

TEST_F(ListaBalancas, UmaPortaPorPortaDistintaNaOrdemDaPorta)
{
    BalancaTerminal e;
    ASSERT_TRUE(e.montarLista(1, u"TERMINAL-BALANCAS"_s, carregador()));
    EXPECT_EQ(pedidos, (QList<double>{9203, 9205, 9201}));
    ASSERT_EQ(e.portas().size(), 3);
    EXPECT_EQ(e.portas().at(0)->tipo(), LeitorBalanca::Tipo::Serial);
    EXPECT_EQ(e.portas().at(1)->tipo(), LeitorBalanca::Tipo::Serial);
    EXPECT_EQ(e.portas().at(2)->tipo(), LeitorBalanca::Tipo::Tcp);
    for (LeitorBalanca* porta : e.portas())
        EXPECT_EQ(porta->parent(), &e);

    // Once per station.
    pedidos.clear();
    EXPECT_TRUE(e.montarLista(1, u"TERMINAL-BALANCAS"_s, carregador()));
    EXPECT_TRUE(pedidos.isEmpty());
    EXPECT_EQ(e.portas().size(), 3);
}

TEST_F(ListaBalancas, TerminalSemBalancaAvisa)
{
    BalancaTerminal e;
    QSignalSpy avisos(&e, &BalancaTerminal::aviso);
    EXPECT_FALSE(e.montarLista(1, u"TERMINAL-SEM-BALANCA"_s, carregador()));
    ASSERT_EQ(avisos.count(), 1);
    EXPECT_EQ(avisos.at(0).at(0).toString(),
              u"ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique."_s);
    EXPECT_TRUE(e.portas().isEmpty());
    EXPECT_TRUE(pedidos.isEmpty());
}

// The chosen scale's port takes the framer with the record's start and end
// characters; the others drop what they get; a Prix scale's generic routine
// counts every weight as stable.
TEST(BalancaEscolha, FramerSoNaPortaDaBalancaEscolhida)
{
    BalancaTerminal e;
    TParametrizacaoPeriferico p;
    p.TipoRotinaBalanca = u"G"_s;
    p.balancaComunicacao = u"S"_s;
    p.CaracterInicio = 91;
    p.CaracterFim = 93;
    p.TamanhoString = 7;
    p.PosicoesInicioPeso = 2;
    p.NumeroDecimais = 3;
    p.protocoloBalancaPrix = 1;
    e.montarPortas({p, p});
    e.escolher(p);
    e.conectar(p, false, 1);
    EXPECT_EQ(e.portaSerial(), e.portas().at(1));
    EXPECT_TRUE(e.portaSerial()->molduraAnexada());
    EXPECT_FALSE(e.portas().at(0)->molduraAnexada());
    EXPECT_EQ(e.portaSerial()->moldura().inicio(), QByteArray("["));
    EXPECT_EQ(e.portaSerial()->moldura().fim(), QByteArray("]"));
    EXPECT_TRUE(e.ler(u"[0012345]"_s).estavel);

    p.protocoloBalancaPrix = 0;
    e.escolher(p);
    EXPECT_FALSE(e.portaSerial()->molduraAnexada());
    e.conectar(p, false, 0);
    EXPECT_EQ(e.portaSerial(), e.portas().at(0));
    EXPECT_TRUE(e.portaSerial()->molduraAnexada());
    EXPECT_FALSE(e.portas().at(1)->molduraAnexada());
}
