// The terminal's heartbeat row: what the publisher is given is what the row
// holds, a value that did not change is not written again, a write never
// lands inside the station's open transaction (it waits for its end), and
// the rounds keep the row fresh.

#include "ApoioSala.h"
#include "PublicacaoTerminal.h"
#include "Transacao.h"

#include <QCoreApplication>
#include <QElapsedTimer>

using namespace Qt::StringLiterals;
using namespace desossa;
using namespace desossa::teste;

namespace {

using Estado = PublicacaoTerminal::Estado;

class PublicacaoTerminalTeste : public TesteSala
{
protected:
    static QString linha(const QString& terminal)
    {
        return valor(u"SELECT concat_ws('|', id_ordem_producao, forma_entrada, pesagem_aberta, "
                     u"situacao_balanca, "
                     u"to_char(balanca_ausente_desde, 'HH24:MI'), situacao_impressora, "
                     u"to_char(impressora_ausente_desde, 'HH24:MI'), situacao_banco, "
                     u"to_char(ultima_pesagem, 'HH24:MI:SS'), usuario = session_user) "
                     u"FROM korva_pcp.estado_terminal WHERE nome_terminal = '"_s +
                     terminal + u"'"_s)
            .toString();
    }
    static void rodar(int ms)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
};

TEST_F(PublicacaoTerminalTeste, ALinhaGuardaOQueAEstacaoMostra)
{
    const QDateTime ausente(QDate::currentDate(), QTime(14, 32));
    const QDateTime pesou(QDate::currentDate(), QTime(9, 15, 7));
    struct Caso
    {
        const char* nome;
        Estado e;
        QString linha;
    };
    const std::vector<Caso> casos{
        {"balança, pesagem aberta, tudo conectado",
         {u"PUB01"_s, 1001, u"B"_s, true, {1, {}}, {1, {}}, {1, {}}, pesou},
         u"1001|B|1|1|1|1|09:15:07|t"_s},
        {"leitor, impressora ausente desde 14:32",
         {u"PUB02"_s, 1007, u"L"_s, false, {0, {}}, {3, ausente}, {2, {}}, {}},
         u"1007|L|0|0|3|14:32|2|t"_s},
        {"sem ordem nem forma",
         {u"PUB03"_s, 0, {}, false, {3, ausente}, {0, {}}, {1, {}}, {}},
         u"0|3|14:32|0|1|t"_s},
    };
    for (const Caso& c : casos) {
        PublicacaoTerminal p(BaseDados::Principal);
        p.definir(c.e);
        EXPECT_EQ(p.publicadas(), 1) << c.nome;
        EXPECT_EQ(linha(c.e.terminal), c.linha) << c.nome;
    }
    // Another state of the same terminal replaces its row.
    PublicacaoTerminal p(BaseDados::Principal);
    p.definir({u"PUB01"_s, 2005, u"M"_s, false, {1, {}}, {1, {}}, {1, {}}, pesou});
    EXPECT_EQ(linha(u"PUB01"_s), u"2005|M|0|1|1|1|09:15:07|t"_s);
    EXPECT_EQ(
        valor(u"SELECT count(*) FROM korva_pcp.estado_terminal WHERE nome_terminal LIKE 'PUB%'"_s)
            .toInt(),
        3);
}

TEST_F(PublicacaoTerminalTeste, SoMudancasERodadasEscrevem)
{
    PublicacaoTerminal p(BaseDados::Principal);
    Estado e{u"PUB10"_s, 1001, u"B"_s, false, {1, {}}, {1, {}}, {1, {}}, {}};
    p.definir(e);
    p.definir(e); // the screen repainted, nothing changed
    EXPECT_EQ(p.publicadas(), 1);
    e.pesagemAberta = true;
    p.definir(e);
    EXPECT_EQ(p.publicadas(), 2);
    EXPECT_EQ(linha(u"PUB10"_s), u"1001|B|1|1|1|1|t"_s);
    // The rounds write the same values again: the server's clock moves on.
    const QString antes =
        valor(
            u"SELECT atualizado_em::text FROM korva_pcp.estado_terminal WHERE nome_terminal = 'PUB10'"_s)
            .toString();
    p.iniciar(200);
    rodar(700);
    p.parar();
    EXPECT_GE(p.publicadas(), 4);
    EXPECT_NE(
        valor(
            u"SELECT atualizado_em::text FROM korva_pcp.estado_terminal WHERE nome_terminal = 'PUB10'"_s)
            .toString(),
        antes);
}

TEST_F(PublicacaoTerminalTeste, EscritaEsperaOFimDaTransacaoDaEstacao)
{
    PublicacaoTerminal p(BaseDados::Principal);
    Estado e{u"PUB20"_s, 1001, u"B"_s, false, {1, {}}, {1, {}}, {1, {}}, {}};
    p.definir(e);
    {
        Transacao t(db());
        executar(
            u"UPDATE korva_pcp.ordem_producao SET placa = 'X' WHERE id_ordem_producao = 1001"_s);
        e.pesagemAberta = true;
        p.definir(e); // the confirmation's transaction is open
        EXPECT_EQ(p.publicadas(), 1);
        rodar(400);
        EXPECT_EQ(p.publicadas(), 1) << "written inside the open transaction";
        t.desfazer(); // the confirmation failed: the heartbeat must not go with it
    }
    rodar(500);
    EXPECT_EQ(p.publicadas(), 2);
    EXPECT_EQ(linha(u"PUB20"_s), u"1001|B|1|1|1|1|t"_s);
}

} // namespace
