// The tares of the weighing station without windows, against the demo
// database: default and fixed tares, the tares of each product, hook rack,
// balancer, industrial container and rods, the F8 and F9 actions, and what a
// tare typed wrong gives. Demo terminal DESOSSA01; products 1001 TRASEIRO
// (reel 3.3, hook rack 1.5, balancer 2.0), 1003 PONTA DE AGULHA (no
// balancer), 1041 (no tares of its own), 1005 GORDURA (containers, rods of
// 1.5 kg); the company's reel and hook-rack tares 3.3 and 1.5.

#include "BancoTeste.h"
#include "ContextoEstacaoTeste.h"
#include "EntradaProdutoEstacao.h"
#include "TarasEstacao.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace desossa;
using desossa::teste::TesteComBanco;
using Foco = TarasEstacao::Foco;
using Forma = AvisoOperador::Forma;

// Fixture for TarasEstacao without a window. SetUp() puts the company's tares, the context and the
// demo data back to a known state; abrir() then brings a station to the point where an operator
// could start, and produto() types a product into it. Tests that loop over cases call SetUp()
// themselves at the end of a round, so a case does not inherit fixed tares or changed data from
// the one before.
class Taras : public TesteComBanco
{
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // fixarTaras() writes to this same row, so it is set back here explicitly, with the
        // fixed-tare flag off.
        executar(u"UPDATE korva_pcp.parametros SET tara_fixa_desossa = 0, tara_carretilha = 3.3, "
                 u"tara_gancheira = 1.5 WHERE codigo_empresa = 1"_s);
        m_contexto = teste::contextoDaOrdem(db(), 1001);
        m_dados = teste::dadosDemo();
    }

    // Locks the company's tares at the given values. It has to run before the station is opened:
    // one that is already open goes on with the tares it started with, as the F8 and F9 test
    // shows. QString::arg() writes doubles with a decimal point whatever the locale, so the SQL
    // stays valid.
    static void fixarTaras(double carretilha, double gancheira)
    {
        executar(u"UPDATE korva_pcp.parametros SET tara_fixa_desossa = 1, tara_carretilha = %1, "
                 u"tara_gancheira = %2 WHERE codigo_empresa = 1"_s.arg(carretilha)
                     .arg(gancheira));
    }

    // A station opened on an order (FormShow step 14, entry form applied),
    // then the product typed.
    void abrir(TarasEstacao& t, double ordem = 1001)
    {
        // The order matters: the context and data are handed over first, iniciar() sets the
        // opening tares from them, and the entry form is applied last with no product yet.
        // m_contexto is replaced too, so a later produto() works on the same order.
        m_contexto = teste::contextoDaOrdem(db(), ordem);
        t.atualizar(m_contexto, m_dados);
        t.iniciar();
        t.aplicarFormaEntrada(m_dados.formaEntrada, QString());
    }
    // The entry object works on the station passed in, so the tares of an accepted product are
    // found in `t` afterwards. It uses the context left by abrir(), which therefore has to be
    // called first.
    EntradaProdutoEstacao::ResultadoProduto produto(TarasEstacao& t, const QString& codigo)
    {
        EntradaProdutoEstacao e(&t);
        e.atualizar(m_contexto, m_dados);
        return e.entrarProduto(codigo);
    }

    ContextoPainel m_contexto;
    DadosEstacaoProduto m_dados;
};

TEST_F(Taras, AberturaETarasFixas)
{
    struct Caso
    {
        const char* nome;
        bool fixa;
        double empresa;
        double carretilha, gancheira;
        bool habilitados;
    };
    // Company 1 with fixed tares gets 2.8 and 1.2, different from the defaults, so the source of
    // the value can be told. Company 2 has no parameter row and must open like a station without
    // fixed tares.
    const std::vector<Caso> casos{
        {"not fixed: the default reel tare", false, 1, 3.3, 0, true},
        {"fixed: the company's tares, locked", true, 1, 2.8, 1.2, false},
        {"a company without parameters", false, 2, 3.3, 0, true},
    };
    for (const Caso& c : casos) {
        if (c.fixa)
            fixarTaras(2.8, 1.2);
        TarasEstacao t;
        // A copy, so the case's company does not stay in the fixture's context.
        ContextoPainel ctx = m_contexto;
        ctx.linha.codigoEmpresa = c.empresa;
        t.atualizar(ctx, m_dados);
        t.iniciar();
        EXPECT_DOUBLE_EQ(t.taraCarretilha(), c.carretilha) << c.nome;
        EXPECT_DOUBLE_EQ(t.taraGancheira(), c.gancheira) << c.nome;
        EXPECT_DOUBLE_EQ(t.tara_carretilha_produto(), c.carretilha) << c.nome;
        EXPECT_DOUBLE_EQ(t.tara_gancheira_produto(), c.gancheira) << c.nome;
        EXPECT_EQ(t.tara_fixa(), c.fixa) << c.nome;
        EXPECT_EQ(t.camposTaraHabilitados(), c.habilitados) << c.nome;
        // With fixed tares the hook-rack field already holds 1.2, yet the total is 2.8 and not 4.0
        // until the box is ticked.
        EXPECT_DOUBLE_EQ(t.taraTotal(), c.carretilha)
            << c.nome << ": an unticked hook rack weighs nothing";
        // Turns the fixed tares off again; without this the third case would start from the second
        // one's parameters.
        SetUp();
    }
}

TEST_F(Taras, TarasDoProduto)
{
    struct Caso
    {
        const char* nome;
        bool fixa;
        bool gancheira;
        QString produto;
        double carretilha, taraGancheira, total;
    };
    // The typed 4.2 tells the cases apart. Product 1001 replaces it with its own 3.3, while 1041
    // has none and leaves it alone. With fixed tares, 1041 takes 2.8 + 1.2 = 4.0 from the company.
    const std::vector<Caso> casos{
        {"the product's reel tare", false, false, u"1001"_s, 3.3, 0, 3.3},
        {"... and its hook-rack tare when ticked", false, true, u"1001"_s, 3.3, 1.5, 4.8},
        {"no tares, not fixed: the field keeps its value", false, false, u"1041"_s, 4.2, 0, 4.2},
        {"no tares, fixed: the company's tares", true, true, u"1041"_s, 2.8, 1.2, 4.0},
    };
    for (const Caso& c : casos) {
        if (c.fixa)
            fixarTaras(2.8, 1.2);
        m_dados.versaoControleEstoque = 1;
        m_dados.utilizaRendimento = 1; // 1041 is of the TRASEIRO family
        m_dados.exigeMateriaPrimaOP = 0;
        TarasEstacao t;
        abrir(t);
        // With fixed tares the fields are locked, so the typing is left out for that case.
        if (!c.fixa) {
            ASSERT_FALSE(t.sairTaraCarretilha(u"4.2"_s, false).recusado);
        }
        // Ticked before the product is entered, because it is the product entry that has to fill
        // in the hook-rack tare here.
        if (c.gancheira)
            t.marcarGancheira(true);
        const auto r = produto(t, c.produto);
        // A product refused for another reason would leave the old tares in place and make the
        // checks below misleading, so the test stops here.
        ASSERT_EQ(r.situacao, EntradaProdutoEstacao::ResultadoProduto::Situacao::Aceito) << c.nome;
        EXPECT_DOUBLE_EQ(t.taraCarretilha(), c.carretilha) << c.nome;
        EXPECT_DOUBLE_EQ(t.vTaraCarretilha(), c.carretilha) << c.nome;
        EXPECT_DOUBLE_EQ(t.taraGancheira(), c.taraGancheira) << c.nome;
        EXPECT_DOUBLE_EQ(t.tara_carretilha_produto(), c.carretilha) << c.nome;
        EXPECT_DOUBLE_EQ(t.taraTotal(), c.total) << c.nome;
        SetUp();
    }
}

TEST_F(Taras, GancheiraMarcadaAMao)
{
    TarasEstacao t;
    abrir(t);
    produto(t, u"1001"_s);
    // Ticking the box by hand copies the reel tare, 3.3, even though product 1001 has a hook-rack
    // tare of 1.5. F8 behaves differently and keeps the 1.5, as the next test shows.
    auto r = t.marcarGancheira(true);
    EXPECT_TRUE(r.redesenhar);
    EXPECT_TRUE(t.gancheiraMarcada() && t.taraGancheiraVisivel() && t.pecasHabilitadas());
    EXPECT_DOUBLE_EQ(t.taraGancheira(), 3.3) << "the reel tare goes into the hook-rack tare";
    t.definirPecasGancheira(3);
    EXPECT_EQ(t.pecasGancheira(), 3);
    // A number above the limit is cut down to it, not refused: 9 becomes 4.
    t.definirPecasGancheira(9);
    EXPECT_EQ(t.pecasGancheira(), 4) << "the company allows 4 pieces";
    // Unticking goes back to one piece and a zero tare, so nothing of the hook rack stays in the
    // total.
    t.marcarGancheira(false);
    EXPECT_EQ(t.pecasGancheira(), 1);
    EXPECT_DOUBLE_EQ(t.taraGancheira(), 0);
    EXPECT_FALSE(t.taraGancheiraVisivel() || t.pecasHabilitadas());

    // Refused while the traceability labels are being read: nothing moves.
    t.marcarGancheira(true);
    // Changing the fixture's data has no effect on the station until atualizar() passes it on.
    m_dados.leituraRastreabilidadeAberta = true;
    t.atualizar(m_contexto, m_dados);
    // The refusal leaves the box as it was, so the caller has to read the state back instead of
    // assuming that its click took effect.
    r = t.marcarGancheira(false);
    EXPECT_TRUE(r.recusado);
    EXPECT_EQ(r.aviso.texto, u"Está iniciado a leitura de Etiquetas da Rastreabilidade!\n"
                             u"Termine esse processo para poder alterar a gancheira!"_s);
    EXPECT_EQ(r.aviso.tamanhoFonte, 25);
    EXPECT_TRUE(t.gancheiraMarcada());
    EXPECT_TRUE(t.acaoGancheira(true).recusado) << "F8 as well";
    EXPECT_TRUE(t.gancheiraMarcada());

    // The manual and reader forms disable and untick the box.
    m_dados.leituraRastreabilidadeAberta = false;
    t.atualizar(m_contexto, m_dados);
    t.aplicarFormaEntrada(1, u"1001"_s);
    EXPECT_FALSE(t.gancheiraMarcada() || t.gancheiraHabilitada() || t.painelVisivel());
    EXPECT_TRUE(t.marcarGancheira(true).recusado);
}

TEST_F(Taras, F8GancheiraEF9Tara)
{
    TarasEstacao t;
    abrir(t);
    produto(t, u"1001"_s);
    // The balancer is ticked as well, so that the total further down covers the three tares
    // together: 3.3 + 1.5 + 2.0 = 6.8.
    t.marcarBalancim(true);
    // The action toggles the box, so the same call ticks here and unticks below. It asks for the
    // scale to be switched off in both directions.
    auto r = t.acaoGancheira(true);
    EXPECT_TRUE(r.desligarBalanca);
    EXPECT_TRUE(t.gancheiraMarcada());
    EXPECT_DOUBLE_EQ(t.taraGancheira(), 1.5) << "the product's hook-rack tare stays";
    EXPECT_DOUBLE_EQ(t.taraBalancim(), 2.0);
    EXPECT_EQ(r.aviso.forma, Forma::Informacao);
    EXPECT_EQ(r.aviso.texto,
              u"A tara da Gancheira foi fixada nos parâmetros com o valor atual de acordo com o "
              u"produto informado!"_s);
    EXPECT_EQ(r.foco, Foco::PecasGancheira);
    EXPECT_EQ(r.formatoLiquido, TarasEstacao::FormatoPeso::Longo);
    EXPECT_DOUBLE_EQ(t.taraTotal(), 3.3 + 1.5 + 2.0);
    r = t.acaoGancheira(true);
    EXPECT_FALSE(t.gancheiraMarcada()) << "F8 again unticks";
    EXPECT_TRUE(r.desligarBalanca);

    // A product without hook-rack tare under fixed tares: the company's tare
    // from the key, 0 when the station runs the action itself.
    fixarTaras(2.8, 1.2);
    m_dados.versaoControleEstoque = 1;
    m_dados.utilizaRendimento = 1;
    m_dados.exigeMateriaPrimaOP = 0;
    TarasEstacao f;
    abrir(f);
    produto(f, u"1041"_s);
    // With `false` the box is ticked silently and the tare is 0. The second call with `false` just
    // unticks it, so that the call with `true` starts from an unticked box and can take the
    // company's 1.2.
    r = f.acaoGancheira(false);
    EXPECT_TRUE(r.aviso.vazio());
    EXPECT_DOUBLE_EQ(f.taraGancheira(), 0);
    f.acaoGancheira(false);
    r = f.acaoGancheira(true);
    EXPECT_EQ(r.aviso.texto, u"A tara da Gancheira foi fixada nos parâmetros com o valor atual!"_s);
    EXPECT_DOUBLE_EQ(f.taraGancheira(), 1.2);

    // F9: the fixed reel tare is only announced; otherwise the reel field or
    // the container list gets the focus.
    r = f.acaoTara(true);
    EXPECT_EQ(r.aviso.texto,
              u"A tara da Carretilha foi fixada nos parâmetros com o valor atual!"_s);
    EXPECT_EQ(r.foco, Foco::Nenhum);
    EXPECT_TRUE(r.desligarBalanca);
    // Under the same fixed tares, `false` skips the announcement and sends the focus to the field.
    EXPECT_EQ(f.acaoTara(false).foco, Foco::TaraCarretilha);
    EXPECT_EQ(t.acaoTara(true).foco, Foco::TaraCarretilha);
    // 1005 is weighed in containers, so the same key now leads to the container list instead of
    // the reel field.
    t.atualizarPaineis(u"1005"_s);
    EXPECT_EQ(t.acaoTara(true).foco, Foco::Recipiente);
}

TEST_F(Taras, Balancim)
{
    TarasEstacao t;
    abrir(t);
    // The balancer tare belongs to the product, so without one the box cannot stay ticked.
    auto r = t.marcarBalancim(true);
    EXPECT_EQ(r.aviso.texto, u"É Necessário informar o produto!"_s);
    EXPECT_EQ(r.aviso.tamanhoFonte, 18);
    EXPECT_FALSE(t.balancimMarcado());

    produto(t, u"1003"_s);
    r = t.marcarBalancim(true);
    EXPECT_EQ(r.aviso.texto, u"Produto não possui tara balancim cadastrada!"_s);
    EXPECT_FALSE(t.balancimMarcado() || t.taraBalancimVisivel());

    // Back to a product with a balancer tare of 2.0: 3.3 + 2.0 = 5.3, shown with the minus sign of
    // a deduction.
    produto(t, u"1001"_s);
    r = t.marcarBalancim(true);
    EXPECT_TRUE(r.aviso.vazio());
    EXPECT_TRUE(t.taraBalancimVisivel());
    EXPECT_DOUBLE_EQ(t.taraBalancim(), 2.0);
    EXPECT_EQ(TarasEstacao::textoTara(t.taraTotal()), u"-5.300"_s);
    // The ticked box is applied again on the next product.
    EXPECT_EQ(produto(t, u"1003"_s).aviso.texto, u"Produto não possui tara balancim cadastrada!"_s);
    EXPECT_FALSE(t.balancimMarcado()) << "PONTA DE AGULHA has no balancer tare";
    t.marcarBalancim(false);
    EXPECT_DOUBLE_EQ(t.taraBalancim(), 0);
}

TEST_F(Taras, RecipienteEVaras)
{
    m_contexto = teste::contextoDaOrdem(db(), 2002);
    TarasEstacao t;
    abrir(t, 2002);
    EXPECT_FALSE(t.painelRecipienteVisivel());
    // Ticked on purpose before the container product is entered, to show that the container panel
    // takes over even then and clears both tares.
    t.marcarGancheira(true);
    produto(t, u"1005"_s);
    EXPECT_TRUE(t.painelRecipienteVisivel());
    EXPECT_FALSE(t.painelGancheiraVisivel());
    EXPECT_DOUBLE_EQ(t.vtaraVara(), 1.5);
    EXPECT_DOUBLE_EQ(t.taraCarretilha(), 0)
        << "the container replaces the reel and hook-rack tares";
    EXPECT_DOUBLE_EQ(t.taraGancheira(), 0);
    ASSERT_EQ(t.recipientes().size(), 4);
    EXPECT_EQ(t.recipientes().at(3).codigo, u"CX10"_s);
    // This morning's weighings of GORDURA on the line used CR01 without rods.
    EXPECT_EQ(t.indiceRecipiente(), 0);
    EXPECT_EQ(t.varas(), 0);

    // Container 10.0 plus 3 rods of 1.5 make 14.5, and that is the whole tare. A gross weight of
    // 60.0 therefore leaves 45.5 net.
    EXPECT_TRUE(t.escolherRecipiente(3).redesenhar);
    EXPECT_FALSE(t.sairVaras(u"3"_s).recusado);
    EXPECT_DOUBLE_EQ(t.vTaraTotalRecipiente(), 14.5);
    EXPECT_EQ(TarasEstacao::formatarPeso(t.pesoRecipiente()), u"10.000"_s);
    EXPECT_EQ(TarasEstacao::formatarPeso(t.vTaraTotalVara()), u"4.500"_s);
    EXPECT_EQ(TarasEstacao::formatarPeso(t.pesoRecipiente() + t.vTaraTotalVara()), u"14.500"_s);
    EXPECT_EQ(TarasEstacao::textoTara(t.taraTotal()), u"-14.500"_s);
    EXPECT_DOUBLE_EQ(t.idRecipienteIndustrial(), 41);
    EXPECT_DOUBLE_EQ(t.liquido(60.0), 45.5);

    // The latest weighing of today on the line gives container and rods.
    executar(u"INSERT INTO korva_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, "
             u"numero, peso, "
             u"usuario, sequencial_produto, data_movimento, forma_entrada, nome_terminal, "
             u"id_recipiente_industrial, qtde_vara) VALUES "
             u"(nextval('korva_pec.sq_pesagem_desossa'), 2002, 1, "
             u"40, 'operador', 5, localtimestamp(0), 'B', 'DESOSSA01', 2, 4)"_s);
    // Refreshing the panels replaces the choice made by hand, CX10 with 3 rods, by that of the
    // latest weighing: 52.0 for CR02 plus 4 × 1.5 = 58.0.
    t.atualizarPaineis(u"1005"_s);
    EXPECT_EQ(t.recipientes().at(t.indiceRecipiente()).codigo, u"CR02"_s);
    EXPECT_EQ(t.varas(), 4);
    EXPECT_DOUBLE_EQ(t.vTaraTotalRecipiente(), 52.0 + 6.0);
    // Removes the row again, since a later look-up of the last weighing would otherwise find it.
    executar(u"DELETE FROM korva_pec.pesagem_desossa WHERE id_ordem_producao = 2002"_s);

    // The reader form never shows the container panel.
    t.aplicarFormaEntrada(2, u"1005"_s);
    EXPECT_FALSE(t.painelRecipienteVisivel());
    EXPECT_DOUBLE_EQ(t.vTaraTotalRecipiente(), 0);
    EXPECT_EQ(t.varas(), 0);
    EXPECT_DOUBLE_EQ(t.idRecipienteIndustrial(), 0);
    t.aplicarFormaEntrada(0, u"1005"_s);
    EXPECT_TRUE(t.painelRecipienteVisivel());
    EXPECT_DOUBLE_EQ(t.tara_carretilha_produto(), 0);
}

TEST_F(Taras, TaraDigitadaErrada)
{
    struct Caso
    {
        const char* campo; // "carretilha", "gancheira", "varas"
        QString digitado;
        QString mensagem; // exact; empty: accepted
        // After a refusal this is the value held before the typing: 3.3 for both tares and 2 for
        // the rods.
        double valor;     // the field's value afterwards
    };
    const QString negCarretilha = u"Valor da tara carretilha não pode ser menor que zero!"_s;
    const QString invCarretilha =
        u"Valor da tara carretilha inválido! Informe um peso de 0 a 9999.999 kg."_s;
    const QString negGancheira = u"Valor da tara gancheira não pode ser menor que zero!"_s;
    const QString invGancheira =
        u"Valor da tara gancheira inválido! Informe um peso de 0 a 9999.999 kg."_s;
    const QString invVaras =
        u"Quantidade de varas inválida! Informe um número inteiro de 0 a 9999."_s;
    // Blanks around the number and a decimal comma are accepted, and an empty field counts as
    // zero. Values are held to three decimals, so 0.0004 becomes 0, and "-0" is zero rather than
    // negative. A tare below zero has its own message however large it is, while exponents, line
    // breaks and values from 10000 up count as invalid. The rods have a single message for the
    // three wrong inputs.
    const std::vector<Caso> casos{
        {"carretilha", u"2.5"_s, {}, 2.5},
        {"carretilha", u" 2,25 "_s, {}, 2.25},
        {"carretilha", u""_s, {}, 0},
        {"carretilha", u"-0"_s, {}, 0},
        {"carretilha", u"0.0004"_s, {}, 0},
        {"carretilha", u"-1"_s, negCarretilha, 3.3},
        {"carretilha", u"-99999999999"_s, negCarretilha, 3.3},
        {"carretilha", u"abc"_s, invCarretilha, 3.3},
        {"carretilha", u"1e3"_s, invCarretilha, 3.3},
        {"carretilha", u"10000"_s, invCarretilha, 3.3},
        {"carretilha", u"1.5\n2"_s, invCarretilha, 3.3},
        {"carretilha", u"123456789012345678901234567890"_s, invCarretilha, 3.3},
        {"gancheira", u"1.2"_s, {}, 1.2},
        {"gancheira", u"-0.5"_s, negGancheira, 3.3},
        {"gancheira", u"x"_s, invGancheira, 3.3},
        {"varas", u"3"_s, {}, 3},
        {"varas", u""_s, {}, 0},
        {"varas", u"-3"_s, invVaras, 2},
        {"varas", u"2.5"_s, invVaras, 2},
        {"varas", u"99999"_s, invVaras, 2},
    };
    for (const Caso& c : casos) {
        const std::string nome = std::string(c.campo) + " '" + c.digitado.toStdString() + "'";
        // Each case opens a new station, so a refused value is compared with a known starting one.
        m_contexto = teste::contextoDaOrdem(db(), 2002);
        TarasEstacao t;
        abrir(t, 2002);
        TarasEstacao::Resultado r;
        double depois = 0;
        const QString campo = QString::fromLatin1(c.campo);
        // The rods belong to the container panel, so product 1005 is entered first. The accepted 2
        // is what a refused entry must fall back to.
        if (campo == u"varas"_s) {
            produto(t, u"1005"_s);
            t.sairVaras(u"2"_s);
            r = t.sairVaras(c.digitado);
            depois = t.varas();
        } else if (campo == u"gancheira"_s) {
            // The hook-rack box is ticked first and 3.3 is entered as the value to fall back to.
            t.marcarGancheira(true);
            t.sairTaraGancheira(u"3.3"_s);
            r = t.sairTaraGancheira(c.digitado);
            depois = t.taraGancheira();
        } else {
            // No earlier entry is needed, because abrir() already leaves the default reel tare of
            // 3.3 in the field.
            r = t.sairTaraCarretilha(c.digitado, true);
            depois = t.taraCarretilha();
        }
        EXPECT_EQ(r.aviso.texto, c.mensagem) << nome;
        EXPECT_DOUBLE_EQ(depois, c.valor) << nome;
        // A refusal and a message go together: neither may appear without the other.
        EXPECT_EQ(r.recusado, !c.mensagem.isEmpty()) << nome;
        if (!c.mensagem.isEmpty()) {
            EXPECT_EQ(r.aviso.forma, Forma::Principal) << nome;
            EXPECT_EQ(r.aviso.tamanhoFonte, 20) << nome;
            EXPECT_TRUE(r.aviso.marcaErro) << nome;
            EXPECT_NE(r.foco, Foco::Nenhum) << nome << ": the field gets the focus again";
            // The field's value has not changed, so there is nothing to draw again.
            EXPECT_FALSE(r.redesenhar) << nome;
        } else if (campo == u"carretilha"_s) {
            EXPECT_EQ(r.foco, Foco::Produto) << nome << ": the species look-up is enabled";
        }
    }
}

// The texts the station shows for weights. formatarPeso() rounds to three decimals, and the long
// form pads the whole part to four digits.
TEST(TextosTara, Formatos)
{
    using F = TarasEstacao::FormatoPeso;
    EXPECT_EQ(TarasEstacao::formatarPeso(12.3456), u"12.346"_s);
    EXPECT_EQ(TarasEstacao::formatarPeso(12.3456, F::Longo), u"0012.346"_s);
    // The sign is placed before the padding and does not use up one of the four digits.
    EXPECT_EQ(TarasEstacao::formatarPeso(-3.3, F::Longo), u"-0003.300"_s);
    // Rounds to zero, and the minus sign has to go with it.
    EXPECT_EQ(TarasEstacao::formatarPeso(-0.0001, F::Longo), u"0000.000"_s);
    // Four digits are a minimum: a longer whole part is printed in full rather than cut.
    EXPECT_EQ(TarasEstacao::formatarPeso(12345.5, F::Longo), u"12345.500"_s);
    // The minus marks a deduction and is put in front even of zero, unlike in formatarPeso().
    EXPECT_EQ(TarasEstacao::textoTara(0), u"-0.000"_s);
    // One decimal is used when it is enough for the value; otherwise three are written, so 2.25
    // becomes "2.250".
    EXPECT_EQ(TarasEstacao::textoCampoTara(3.3), u"3.3"_s);
    EXPECT_EQ(TarasEstacao::textoCampoTara(2.25), u"2.250"_s);
    EXPECT_EQ(TarasEstacao::textoCampoTara(0), u"0.0"_s);
}
