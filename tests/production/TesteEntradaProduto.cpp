// Product, lot and tare entry of the weighing station, without windows,
// against the demo database: the candidate products of each configuration,
// what a typed product, lot or tare gives (the message, the values, nothing
// written), the species look-ups, the weighing number, the family rule and
// the order of a raw material read. Demo terminal DESOSSA01, today's table
// 101 of line 1 (orders 1001 TRASEIRO BOVINO, 1002 PONTA DE AGULHA).

#include "BancoTeste.h"
#include "Consulta.h"
#include "ContextoEstacaoTeste.h"
#include "EntradaProdutoEstacao.h"
#include "TarasEstacao.h"
#include "ValorDigitado.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <QScopeGuard>
#include <set>

using namespace Qt::StringLiterals;
using namespace desossa;
using desossa::teste::TesteComBanco;
using Situacao = EntradaProdutoEstacao::ResultadoProduto::Situacao;
using Foco = TarasEstacao::Foco;

namespace {

// The switches that decide which products are candidates.
struct Configuracao
{
    // Order matters: the tests fill this struct by position, so {1, 1, 0, 0, 0} reads as version 1
    // with yield control and the other three switches off. The defaults agree with what SetUp
    // writes to the configuration table.
    int versao = 2;
    int rendimento = 0;
    int exige = 1;
    int reclassifica = 0;
    int substitui = 0;
};

// Assertion messages are standard streams, so a QString goes through std::string before it can be
// printed there.
std::string texto(const QString& s)
{
    return s.toStdString();
}

} // namespace

// Fixture for the tests that need the database. A test builds an EntradaProdutoEstacao, feeds it
// through atualizar with a context and a set of station data, and then compares results, stored
// rows or both with the demo values.
class EntradaProduto : public TesteComBanco
{
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // Each test starts from the demo's configuration.
        executar(
            u"UPDATE korva.config_korva SET utiliza_rendimento = 0, versao_controle_estoque = 2"_s);
        // The tare 3.3 is asserted again once a product is accepted, so changing it here means
        // changing that test as well.
        executar(u"UPDATE korva_pcp.parametros SET tara_fixa_desossa = 0, tara_carretilha = 3.3, "
                 u"tara_gancheira = 1.5 WHERE codigo_empresa = 1"_s);
        // Clears the leftover flag that the family rule test writes to orders 1001 and 1002 and
        // leaves behind.
        executar(u"UPDATE korva_pcp.ordem_producao SET sobra = 0"_s);
    }

    // Reads the order's context from the database and then overrides two of the five switches,
    // reclassification and substitution. The other three travel through dados(), so a case has to
    // pass the same Configuracao to both functions or it runs half configured.
    static ContextoPainel contexto(double idOrdem, const Configuracao& c = {})
    {
        ContextoPainel ctx = teste::contextoDaOrdem(db(), idOrdem);
        ctx.parametros.reclasProdutosEntrDesossa = c.reclassifica;
        ctx.linha.permitirSubstMpEntProd = c.substitui;
        return ctx;
    }
    // Demo station data with the version, yield control and raw material switches replaced. A test
    // that needs another reader state, user or entry form changes the returned copy before calling
    // atualizar.
    static DadosEstacaoProduto dados(const Configuracao& c = {})
    {
        DadosEstacaoProduto d = teste::dadosDemo();
        d.versaoControleEstoque = c.versao;
        d.utilizaRendimento = c.rendimento;
        d.exigeMateriaPrimaOP = c.exige;
        return d;
    }

    // What a refused entry must leave as it was.
    static QString retrato()
    {
        // Joins four row counts and the id and state of each order into one text, so that a single
        // comparison shows a row added or removed in those tables or an order whose state changed.
        // The ORDER BY inside string_agg keeps the text equal between two calls when nothing
        // changed.
        return valor(u"SELECT (SELECT count(*) FROM korva_pec.pesagem_desossa) || '/' || "
                     u"(SELECT string_agg(id_ordem_producao || situacao, ',' ORDER BY "
                     u"id_ordem_producao) "
                     u"FROM korva_pcp.ordem_producao) || '/' || (SELECT count(*) FROM "
                     u"korva_ven.produto) || '/' || "
                     u"(SELECT count(*) FROM korva_pcp.parametro_lote) || '/' || "
                     u"(SELECT count(*) FROM korva_pec.pesagem_desossa_log)"_s)
            .toString();
    }

    // Runs a search statement as the station would hand it over, with its binds set by name, and
    // returns the values of the Código column.
    static QStringList codigos(const EntradaProdutoEstacao::Instrucao& i)
    {
        Consulta q;
        q.setSql(i.sql);
        for (const auto& [nome, v] : i.binds)
            q.bind(nome, v);
        q.abrir();
        QStringList r;
        for (; !q.eof(); q.proximo())
            r << q.campo(u"Código"_s).toString();
        // Sorted as text, so the expected lists must be written in ascending text order and the
        // order of the statement's own rows is not tested.
        std::sort(r.begin(), r.end());
        return r;
    }
};

// --- Candidate products ----------------------------------------------------------------

TEST_F(EntradaProduto, CandidatosDeCadaConfiguracao)
{
    struct Caso
    {
        const char* nome;
        Configuracao c;
        double ordem;
        QStringList esperado;
    };
    // The five numbers follow the field order of Configuracao: {1, 1, 1, 0, 1} is version 1, yield
    // control on, the order's raw material demanded, no reclassification, substitutes allowed.
    // That case gives 1001 plus its substitute 1042, while the same case without the last switch
    // gives 1001 alone.
    const std::vector<Caso> casos{
        {"version 2: the products of the table's orders",
         {2, 0, 1, 0, 0},
         1001,
         {u"1001"_s, u"1003"_s}},
        {"version 2 of another table", {2, 0, 1, 0, 0}, 2002, {u"1004"_s, u"1005"_s}},
        {"reclassification adds the single composition, not the double one",
         {2, 0, 1, 1, 0},
         1001,
         {u"1001"_s, u"1003"_s, u"1041"_s}},
        {"yield control: the materials of the order's family (TRASEIRO takes ponta de agulha)",
         {1, 1, 0, 0, 0},
         1001,
         {u"1001"_s, u"1003"_s, u"1041"_s, u"1042"_s, u"1043"_s}},
        {"yield control demanding the order's raw material", {1, 1, 1, 0, 0}, 1001, {u"1001"_s}},
        {"... plus the substitutes of the technical sheet",
         {1, 1, 1, 0, 1},
         1001,
         {u"1001"_s, u"1042"_s}},
        {"version 1 demanding the order's raw material", {1, 0, 1, 0, 0}, 1002, {u"1003"_s}},
        {"... with composition and substitutes of the family",
         {1, 0, 1, 1, 1},
         1001,
         {u"1001"_s, u"1041"_s, u"1042"_s}},
        {"a substitute counts only for the material of the order's product",
         {1, 0, 1, 0, 1},
         1002,
         {u"1003"_s}},
    };
    for (const Caso& c : casos) {
        // A new object for each case, so no candidate list or remembered product passes from one
        // configuration to the next.
        EntradaProdutoEstacao e;
        e.atualizar(contexto(c.ordem, c.c), dados(c.c));
        EXPECT_EQ(codigos(e.sqlBuscaProduto(true)), c.esperado) << c.nome;
        // The other form of the statement is not run here; only its marker comment is checked.
        EXPECT_TRUE(e.sqlBuscaProduto(false).sql.contains(u"/*PRG #5107*/"_s));
    }

    // No rule restricts the products: any product found by its code.
    EntradaProdutoEstacao livre;
    livre.atualizar(contexto(1001), dados({1, 0, 0, 0, 0}));
    // Sizes are compared, so a product listed twice by the search would fail here just as a
    // missing one would.
    EXPECT_EQ(codigos(livre.sqlBuscaProduto(true)).size(),
              valor(u"SELECT count(*) FROM korva_ven.produto"_s).toInt());
}

// --- Product typed ----------------------------------------------------------------

TEST_F(EntradaProduto, ProdutoDigitado)
{
    struct Caso
    {
        const char* nome;
        Configuracao c;
        double ordem;
        QString digitado;
        Situacao situacao;
        QString mensagem; // exact text; empty: none
        QString descricao;
    };
    // The number in the message is the order's table, not the order id: orders 1001 and 1002 both
    // belong to table 101. The %1 takes the typed text after it was shortened for display.
    const QString naoCadastrado =
        u"O Produto %1 não está cadastrado como Matéria-Prima na OP 101! Verifique!"_s;
    // Empty, blank and zero entries are ignored without a message, while other text that matches
    // no candidate is refused. The message shows at most 30 characters followed by three dots: the
    // 33 digits of the huge number lose their last three, and in the pasted statement the line
    // break first becomes a blank.
    const std::vector<Caso> casos{
        {"accepted", {}, 1001, u"1001"_s, Situacao::Aceito, {}, u"TRASEIRO BOVINO"_s},
        {"blanks and leading zeros",
         {},
         1001,
         u"  01003 "_s,
         Situacao::Aceito,
         {},
         u"PONTA DE AGULHA"_s},
        {"empty", {}, 1001, u""_s, Situacao::Ignorado, {}, {}},
        {"blanks", {}, 1001, u"   "_s, Situacao::Ignorado, {}, {}},
        {"zero", {}, 1001, u"0"_s, Situacao::Ignorado, {}, {}},
        {"another table's product",
         {},
         1001,
         u"1004"_s,
         Situacao::NaoCadastrado,
         naoCadastrado.arg(u"1004"_s),
         {}},
        {"letters", {}, 1001, u"abc"_s, Situacao::NaoCadastrado, naoCadastrado.arg(u"abc"_s), {}},
        {"negative",
         {},
         1001,
         u"-1001"_s,
         Situacao::NaoCadastrado,
         naoCadastrado.arg(u"-1001"_s),
         {}},
        {"decimal",
         {},
         1001,
         u"1001.5"_s,
         Situacao::NaoCadastrado,
         naoCadastrado.arg(u"1001.5"_s),
         {}},
        {"huge number",
         {},
         1001,
         u"123456789012345678901234567890123"_s,
         Situacao::NaoCadastrado,
         naoCadastrado.arg(u"123456789012345678901234567890..."_s),
         {}},
        {"pasted text with a statement",
         {},
         1001,
         u"1001\n'; DELETE FROM korva_ven.produto; --"_s,
         Situacao::NaoCadastrado,
         naoCadastrado.arg(u"1001 '; DELETE FROM korva_ven...."_s),
         {}},
        {"the order's product under version 1",
         {1, 0, 1, 0, 0},
         1002,
         u"1001"_s,
         Situacao::NaoCadastrado,
         naoCadastrado.arg(u"1001"_s),
         {}},
    };
    for (const Caso& c : casos) {
        // Taken before the entry and compared at the end of the case, so accepted and ignored
        // entries are also held to writing nothing.
        const QString antes = retrato();
        // Built without a TarasEstacao, which shows that a product can be entered with no tare
        // object attached.
        EntradaProdutoEstacao e;
        e.atualizar(contexto(c.ordem, c.c), dados(c.c));
        const auto r = e.entrarProduto(c.digitado);
        EXPECT_EQ(r.situacao, c.situacao) << c.nome;
        // A null QString compares equal to an empty one, so the cases with {} demand that no
        // message was set.
        EXPECT_EQ(r.aviso.texto, c.mensagem) << c.nome;
        if (!c.mensagem.isEmpty()) {
            EXPECT_EQ(r.aviso.forma, AvisoOperador::Forma::Linha) << c.nome;
            EXPECT_EQ(r.aviso.tamanhoFonte, 20) << c.nome;
            // A refused product must mark the error and restart the reading together; the next
            // check makes sure it neither opens the weighing nor refreshes the grids.
            EXPECT_TRUE(r.erro && r.aviso.marcaErro && r.reiniciarLeitura) << c.nome;
            EXPECT_FALSE(r.habilitarAbrir || r.atualizarGrids) << c.nome;
        }
        EXPECT_EQ(r.descricao, c.descricao) << c.nome;
        EXPECT_EQ(retrato(), antes) << c.nome << ": nothing is written";
    }
}

TEST_F(EntradaProduto, SemCandidatosCadaVersaoComSuaMensagem)
{
    // Only the context in memory is changed, so the search finds no candidates while the orders in
    // the database stay as they are.
    ContextoPainel semItens = contexto(1001);
    semItens.ordem.idTabelaPcp = 999; // a table without orders
    EntradaProdutoEstacao v2;
    v2.atualizar(semItens, dados());
    auto r = v2.entrarProduto(u"1001"_s);
    EXPECT_EQ(r.situacao, Situacao::SemCandidatos);
    // The 999 put into the context comes back in the text, which shows that the message takes its
    // number from idTabelaPcp.
    EXPECT_EQ(r.aviso.texto,
              u"Este Produto não está cadastrado como Matéria-Prima na OP 999! Verifique!"_s);
    EXPECT_TRUE(r.desabilitarAbrir && r.reiniciarLeitura && r.erro);

    // A reader error still pending: only the description "-".
    DadosEstacaoProduto comErroLeitor = dados();
    comErroLeitor.erroUSB = true;
    // The same object gets the new station data through atualizar. The pending reader error
    // silences the message and the error flag, but opening the weighing stays disabled.
    v2.atualizar(semItens, comErroLeitor);
    r = v2.entrarProduto(u"1001"_s);
    EXPECT_TRUE(r.aviso.vazio());
    EXPECT_TRUE(r.desabilitarAbrir);
    EXPECT_FALSE(r.erro);
    EXPECT_EQ(r.descricao, u"-"_s);

    // Version 1 under yield control, a family without materials.
    ContextoPainel semFamilia = contexto(1001);
    // No material is linked to family 99, so yield control finds no candidates; the description is
    // set too because the message quotes it.
    semFamilia.ordem.idFamilia = 99;
    semFamilia.ordem.descFamilia = u"COSTELA"_s;
    EntradaProdutoEstacao v1;
    v1.atualizar(semFamilia, dados({1, 1, 0, 0, 0}));
    r = v1.entrarProduto(u"1001"_s);
    EXPECT_EQ(r.aviso.texto,
              u"Este Produto não pertence à Família COSTELA ou não é o produto selecionado na "
              u"Ordem de Produção!"_s);
    // Version 1 sends the operator back to the product field, where version 2 restarts the
    // reading.
    EXPECT_TRUE(r.focarProduto && r.erro && r.desabilitarAbrir);
    EXPECT_FALSE(r.reiniciarLeitura);
}

TEST_F(EntradaProduto, ProdutoAceitoCarregaDadosLoteEAbertura)
{
    // Declared before the entry object that receives its address, so it is destroyed after it and
    // the pointer stays valid throughout the test.
    TarasEstacao taras;
    EntradaProdutoEstacao e(&taras);
    e.atualizar(contexto(1001), dados());
    taras.iniciar();
    QString numero, descricao;
    // The order's lot is loaded before any product is entered, and the ASSERT stops the test if
    // that fails, since the lot values checked further down rest on it.
    ASSERT_TRUE(e.carregarLoteOrdem(&numero, &descricao));
    EXPECT_EQ(numero, u"1"_s);
    EXPECT_EQ(e.id_parametro_lote(), 1);

    auto r = e.entrarProduto(u"1001"_s);
    ASSERT_EQ(r.situacao, Situacao::Aceito);
    EXPECT_TRUE(r.aviso.vazio());
    EXPECT_EQ(r.produto.sequencialProduto, 1);
    EXPECT_DOUBLE_EQ(e.PesoMedioProduto(), 95.0);
    // Half of the average weight: 95.0 x 0.5 = 47.5. The minimum for the scale has the same value
    // for this product.
    EXPECT_DOUBLE_EQ(e.PesoMinimo(), 47.5) << "50 % of the average weight";
    EXPECT_DOUBLE_EQ(e.PesoMinimoBalanca(), 47.5);
    EXPECT_TRUE(r.mostrarLoteOrdem) << "a new product shows the order's lot";
    EXPECT_EQ(r.numeroLote, u"1"_s);
    EXPECT_EQ(r.descricaoLote, u"LOTE PADRÃO DESOSSA"_s);
    EXPECT_TRUE(r.habilitarAbrir) << "form 0 with a lot parameter";
    EXPECT_TRUE(r.localizarOrdem && r.definirFormaEntrada) << "version 2";
    EXPECT_FALSE(r.mostrarBtnOp);
    EXPECT_TRUE(r.atualizarGrids && r.redesenharTara);
    // The value SetUp wrote to tara_carretilha, reached through the tare object that was given to
    // the constructor.
    EXPECT_DOUBLE_EQ(taras.taraCarretilha(), 3.3);
    EXPECT_DOUBLE_EQ(taras.vTaraBalancim(), 2.0);

    // The object remembers the last product, so entering it again does not ask for the order's lot
    // to be shown a second time.
    r = e.entrarProduto(u"1001"_s);
    EXPECT_FALSE(r.mostrarLoteOrdem) << "the same product again";

    // A lot typed meanwhile gives way to the order's lot with a new product.
    e.setIdParametroLote(3);
    DadosEstacaoProduto leitor = dados();
    leitor.formaEntrada = 2;
    e.atualizar(contexto(1001), leitor);
    r = e.entrarProduto(u"1003"_s);
    EXPECT_TRUE(r.mostrarLoteOrdem);
    EXPECT_EQ(e.id_parametro_lote(), 1);
    EXPECT_FALSE(r.habilitarAbrir) << "form 2 never opens the weighing";
    EXPECT_TRUE(r.mostrarBtnOp) << "PONTA DE AGULHA moves by lot";
    EXPECT_EQ(e.vFormaMovimentacao(), u"L"_s);
}

TEST_F(EntradaProduto, ProdutoPesquisadoERegraDaFamilia)
{
    // The TRASEIRO family without the ponta de agulha of order 1002, so that
    // the order's own raw material falls outside the family.
    executar(
        u"DELETE FROM korva_pcp.familia_materia_prima WHERE id_familia = 1 AND codigo_material = 12"_s);
    // Set up right after the delete, so the row returns at whatever point the test ends and the
    // tests that follow find the family complete.
    const auto devolver = qScopeGuard([] {
        executar(u"INSERT INTO korva_pcp.familia_materia_prima (id_familia, codigo_material) "
                 u"VALUES (1, 12)"_s);
    });
    EntradaProdutoEstacao e;
    e.atualizar(contexto(1001), dados({1, 1, 0, 0, 0}));
    EXPECT_EQ(e.descricaoProdutoPesquisado(u"1042"_s), u"TRASEIRO BOVINO PISTOLA"_s);
    EXPECT_EQ(e.descricaoProdutoPesquisado(u"2001"_s), QString()) << "PICANHA is not of the family";
    // The quotes stay part of the searched code and do not widen the condition, so no product
    // matches.
    EXPECT_EQ(e.descricaoProdutoPesquisado(u"x' OR '1'='1"_s), QString());

    struct Caso
    {
        const char* nome;
        Configuracao c;
        double ordem;
        QString codigo;
        bool sobra;
        bool esperado;
    };
    // Yield control decides first. Order 1002 marked as leftover is refused with it on and
    // accepted with it off, and without yield control the same order is refused again once the
    // flag is 0. Under version 2 even a product outside the family passes.
    const std::vector<Caso> casos{
        {"yield control, the family's product", {1, 1, 0, 0, 0}, 1001, u"1001"_s, false, true},
        {"yield control, another family", {1, 1, 0, 0, 0}, 1001, u"2001"_s, false, false},
        {"yield control applies even to leftovers", {1, 1, 0, 0, 0}, 1002, u"1003"_s, true, false},
        {"not a leftover: the rule applies", {1, 0, 1, 0, 0}, 1002, u"1003"_s, false, false},
        {"a leftover product without yield control", {1, 0, 1, 0, 0}, 1002, u"1003"_s, true, true},
        {"letters", {1, 1, 0, 0, 0}, 1001, u"abc"_s, false, false},
        {"version 2 has no family rule", {2, 1, 0, 0, 0}, 1001, u"2001"_s, false, true},
    };
    for (const Caso& c : casos) {
        // The flag is stored before contexto() reads the order, so the context cannot hold an
        // older state. The order id is a double, which arg writes in its short form, 1001 and not
        // 1001.0.
        executar(u"UPDATE korva_pcp.ordem_producao SET sobra = %1 WHERE id_ordem_producao = %2"_s
                     .arg(c.sobra ? 1 : 0)
                     .arg(c.ordem));
        EntradaProdutoEstacao f;
        f.atualizar(contexto(c.ordem, c.c), dados(c.c));
        AvisoOperador aviso;
        EXPECT_EQ(f.verificarFamiliaProduto(c.codigo, &aviso), c.esperado) << c.nome;
        if (!c.esperado) {
            EXPECT_EQ(aviso.texto, u"O Produto %1 não pertence à Família TRASEIRO"_s.arg(c.codigo))
                << c.nome;
            // The family rule uses a larger font than the refusals of a typed product, which have
            // 20.
            EXPECT_EQ(aviso.tamanhoFonte, 27) << c.nome;
        }
    }

    // An order without a family leaves nothing to compare with.
    ContextoPainel semFamilia = contexto(2001);
    e.atualizar(semFamilia, dados({1, 1, 0, 0, 0}));
    // With no family on the order the rule lets the product pass, and the call also works without
    // a place for the message.
    EXPECT_TRUE(e.verificarFamiliaProduto(u"2001"_s));
}

// --- Lot ----------------------------------------------------------------

TEST_F(EntradaProduto, LoteDigitado)
{
    struct Caso
    {
        const char* nome;
        int rendimento;
        QString digitado;
        double id;
        QString descricao;
        QString mensagem;
        // Two flags and not one, because both may be false: a lot accepted or not found without
        // yield control leaves the opening of the weighing as it was.
        bool habilita, desabilita;
    };
    const QString invalido = u"Número de lote inválido: %1! Informe somente números."_s;
    // A lot of another family is refused but its description is still returned, so the operator
    // can see which lot was typed. The same unknown lot 77 gets a different message with and
    // without yield control. As with products, text above 30 characters is cut and gets three
    // dots, so the 22 digits appear whole.
    const std::vector<Caso> casos{
        {"yield control, lot of the family",
         1,
         u"1"_s,
         1,
         u"LOTE PADRÃO DESOSSA"_s,
         {},
         true,
         false},
        {"yield control, lot of another family", 1, u"41"_s, 0, u"LOTE DIANTEIRO - RENDIMENTO"_s,
         u"Este Lote não pertence à Família TRASEIRO!"_s, false, true},
        {"yield control, lot of no family", 1, u" 3 "_s, 0, u"LOTE INDUSTRIALIZADOS"_s,
         u"Este Lote não pertence à Família TRASEIRO!"_s, false, true},
        {"yield control, unknown lot",
         1,
         u"77"_s,
         0,
         {},
         u"Este Lote não pertence à Família TRASEIRO!"_s,
         false,
         true},
        {"no yield control: any lot of the company",
         0,
         u"003"_s,
         3,
         u"LOTE INDUSTRIALIZADOS"_s,
         {},
         false,
         false},
        {"no yield control, unknown lot",
         0,
         u"77"_s,
         0,
         {},
         u"Lote 77 não cadastrado!"_s,
         false,
         false},
        {"letters", 1, u"L1"_s, 0, {}, invalido.arg(u"L1"_s), false, true},
        {"negative", 0, u"-1"_s, 0, {}, invalido.arg(u"-1"_s), false, true},
        {"decimal", 0, u"1,5"_s, 0, {}, invalido.arg(u"1,5"_s), false, true},
        {"huge",
         1,
         u"9999999999999999999999"_s,
         0,
         {},
         invalido.arg(u"9999999999999999999999"_s),
         false,
         true},
        {"pasted statement",
         1,
         u"1; UPDATE korva_pcp.parametro_lote SET numero_lote = 0"_s,
         0,
         {},
         invalido.arg(u"1; UPDATE korva_pcp.parametro_..."_s),
         false,
         true},
    };
    for (const Caso& c : casos) {
        const QString antes = retrato();
        EntradaProdutoEstacao e;
        Configuracao cfg{1, c.rendimento, 0, 0, 0};
        e.atualizar(contexto(1001, cfg), dados(cfg));
        // Plants an earlier lot id, so that the 0 expected after a refusal proves that the old lot
        // was dropped and not just never set.
        e.setIdParametroLote(5);
        const auto r = e.entrarLote(c.digitado);
        EXPECT_TRUE(r.processado) << c.nome;
        EXPECT_EQ(r.idParametroLote, c.id) << c.nome;
        EXPECT_EQ(e.id_parametro_lote(), c.id) << c.nome;
        EXPECT_EQ(r.descricao, c.descricao) << c.nome;
        EXPECT_EQ(r.aviso.texto, c.mensagem) << c.nome;
        if (!c.mensagem.isEmpty()) {
            EXPECT_EQ(r.aviso.forma, AvisoOperador::Forma::Erro) << c.nome;
        }
        EXPECT_EQ(r.habilitarAbrir, c.habilita) << c.nome;
        EXPECT_EQ(r.desabilitarAbrir, c.desabilita) << c.nome;
        EXPECT_EQ(retrato(), antes) << c.nome;
    }

    // Version 2 and an empty field: no lot entry at all.
    EntradaProdutoEstacao v2;
    v2.atualizar(contexto(1001), dados());
    // The id set here must survive the ignored entry of lot 41, which is checked at the end of the
    // test.
    v2.setIdParametroLote(1);
    EXPECT_FALSE(v2.entrarLote(u"41"_s).processado);
    EntradaProdutoEstacao vazio;
    vazio.atualizar(contexto(1001), dados({1, 1, 0, 0, 0}));
    EXPECT_FALSE(vazio.entrarLote(u"  "_s).processado);
    EXPECT_EQ(v2.id_parametro_lote(), 1);
}

TEST_F(EntradaProduto, PesquisaELotesPermitidos)
{
    struct Caso
    {
        const char* nome;
        QString usuario;
        int rendimento;
        double especie;
        // A set, so neither the order of the rows nor a repeated lot number affects the
        // comparison.
        std::set<int> lotes;
    };
    // The supervisor has lots 1, 2, 3 and 41; under yield control lots 3 and 41 drop out because
    // they are not of the TRASEIRO family. The name % matches as a pattern and reaches the same
    // four lots, while the name with quotes matches no user.
    const std::vector<Caso> casos{
        {"operator, bovine", u"operador"_s, 0, 1, {1, 3, 41}},
        {"operator, buffalo", u"operador"_s, 0, 2, {1, 3}},
        {"supervisor also has the leftover lot", u"supervisor"_s, 0, 1, {1, 2, 3, 41}},
        {"yield control: the order's family", u"supervisor"_s, 1, 1, {1, 2}},
        {"a user name is a value, not text of the statement", u"x' OR '1'='1"_s, 0, 1, {}},
        {"LIKE patterns of the user name stay patterns", u"%"_s, 0, 1, {1, 2, 3, 41}},
    };
    for (const Caso& c : casos) {
        EntradaProdutoEstacao e;
        DadosEstacaoProduto d = dados({1, c.rendimento, 0, 0, 0});
        d.usuarioConectado = c.usuario;
        e.atualizar(contexto(1001), d);
        const EntradaProdutoEstacao::Instrucao i = e.sqlPesquisaLote(c.especie);
        Consulta q;
        q.setSql(i.sql);
        for (const auto& [nome, v] : i.binds)
            q.bind(nome, v);
        q.abrir();
        std::set<int> lotes;
        for (; !q.eof(); q.proximo())
            lotes.insert(q.campo(u"Número Lote"_s).toInt());
        EXPECT_EQ(lotes, c.lotes) << c.nome;

        // The switch goes into the configuration table as well as into the station data, so both
        // look-ups run under the same setting.
        executar(u"UPDATE korva.config_korva SET utiliza_rendimento = %1"_s.arg(c.rendimento));
        const QList<QSqlRecord> permitidos = e.lotesPermitidos(c.especie, 0);
        std::set<int> numeros;
        for (const QSqlRecord& r : permitidos) {
            numeros.insert(r.value(u"numero_lote"_s).toInt());
            // Each row carries the total number of rows in quantidade, so a caller can tell from
            // the first one whether there is a choice to make.
            EXPECT_EQ(r.value(u"quantidade"_s).toInt(), permitidos.size());
        }
        EXPECT_EQ(numeros, c.lotes) << c.nome << " (Q_Lote)";
        if (!c.lotes.empty()) {
            // A lot number other than 0 narrows the list to that lot. Empty cases are skipped
            // because begin() of an empty set must not be dereferenced.
            EXPECT_EQ(e.lotesPermitidos(c.especie, *c.lotes.begin()).size(), 1) << c.nome;
        }
    }
}

// --- Species, numbering, order state
// ----------------------------------------------------------------

TEST_F(EntradaProduto, EspecieTipificacaoQualidade)
{
    struct Caso
    {
        const char* nome;
        QString usuario;
        int rendimento;
        double familia;
        QString origem;
        int especies;
    };
    // Family 99 without lots gives no species under yield control, but the same family gives both
    // when the origin is T, so the origin lifts the family restriction.
    const std::vector<Caso> casos{
        {"the species of the user's lots", u"operador"_s, 0, 1, u"P"_s, 2},
        {"yield control, the family's lots", u"operador"_s, 1, 1, u"P"_s, 2},
        {"yield control, a family without lots", u"operador"_s, 1, 99, u"P"_s, 0},
        {"... but a tendal order takes them all", u"operador"_s, 1, 99, u"T"_s, 2},
        {"a user without lots", u"ninguem"_s, 0, 1, u"P"_s, 0},
    };
    for (const Caso& c : casos) {
        // The station data keeps yield control at 0 in these cases, so the switch reaches the
        // look-up through the configuration table alone.
        executar(u"UPDATE korva.config_korva SET utiliza_rendimento = %1"_s.arg(c.rendimento));
        ContextoPainel ctx = contexto(1001);
        ctx.ordem.idFamilia = c.familia;
        ctx.ordem.origem = c.origem;
        DadosEstacaoProduto d = dados();
        d.usuarioConectado = c.usuario;
        EntradaProdutoEstacao e;
        e.atualizar(ctx, d);
        EXPECT_EQ(e.lerEspecies().size(), c.especies) << c.nome;
    }
    EntradaProdutoEstacao e;
    e.atualizar(contexto(1001), dados());
    const auto tipos = e.lerTipificacoes();
    // ASSERT and not EXPECT, because first() on an empty list is not allowed. The next check also
    // fixes the row order, with M in front.
    ASSERT_EQ(tipos.size(), 4);
    EXPECT_EQ(tipos.first().value(u"sigla"_s).toString(), u"M"_s);
    EXPECT_EQ(e.lerQualidades().size(), 3);
}

TEST_F(EntradaProduto, NumeroDaPesagemESituacaoDaOrdem)
{
    EntradaProdutoEstacao e;
    e.atualizar(contexto(1002), dados());
    EXPECT_EQ(e.AtualizaNumeroCarcaca(), 1) << "an order without weighings";
    // Changing the context is enough to get the number of another order; the getter then returns
    // the number last calculated.
    e.atualizar(contexto(1001), dados());
    EXPECT_EQ(e.AtualizaNumeroCarcaca(), 3);
    EXPECT_EQ(e.numero_carcaca(), 3);

    executar(
        u"UPDATE korva_pcp.ordem_producao SET situacao = 'N' WHERE id_ordem_producao = 1005"_s);
    // Reads the state from the database at each call, so the checks see what was stored and not a
    // value kept in the object.
    const auto situacao = [] {
        return valor(
                   u"SELECT situacao FROM korva_pcp.ordem_producao WHERE id_ordem_producao = 1005"_s)
            .toString();
    };
    EXPECT_TRUE(e.TestaNumeracaoPecas(0, 1005));
    EXPECT_EQ(situacao(), u"N"_s) << "nothing remains: unchanged";
    EXPECT_FALSE(e.AtualizouOrdem());
    // With 12.5 remaining the order goes from N to P and AtualizouOrdem becomes true. That flag
    // stays set, so the same call after the state is put back to N writes nothing.
    e.TestaNumeracaoPecas(12.5, 1005);
    EXPECT_EQ(situacao(), u"P"_s);
    EXPECT_TRUE(e.AtualizouOrdem());
    executar(
        u"UPDATE korva_pcp.ordem_producao SET situacao = 'N' WHERE id_ordem_producao = 1005"_s);
    e.TestaNumeracaoPecas(12.5, 1005);
    EXPECT_EQ(situacao(), u"N"_s) << "once per opening of the station";
    // SetUp does not reset the order's state, so the test gives it back as P. The EXPECT checks
    // above do not leave the test when they fail, so this line is still reached.
    executar(
        u"UPDATE korva_pcp.ordem_producao SET situacao = 'P' WHERE id_ordem_producao = 1005"_s);
}

TEST_F(EntradaProduto, OrdemDaMateriaPrimaLida)
{
    ContextoPainel ctx = contexto(1001);
    // Turns the search for the order on; the last check of the test shows that the call is ignored
    // without it.
    ctx.parametros.localizaMateriaPrimaDesossa = 1;
    EntradaProdutoEstacao e;
    e.atualizar(ctx, dados());
    using S = EntradaProdutoEstacao::ResultadoOrdemMateriaPrima::Situacao;

    // PONTA DE AGULHA: only order 1002 is started (table 105 is deactivated).
    auto r = e.localizarOrdemMateriaPrima(3, QString());
    EXPECT_EQ(r.situacao, S::Localizado);
    EXPECT_EQ(r.idOrdemProducao, 1002);
    EXPECT_EQ(r.idTabelaPcp, 101);
    EXPECT_TRUE(r.colocarProduto);
    EXPECT_EQ(r.codigoProduto, u"1003"_s);

    // Reclassification keeps a product already typed; a pallet being
    // validated keeps the order.
    ctx.parametros.reclasProdutosEntrDesossa = 1;
    DadosEstacaoProduto d = dados();
    d.validandoPallet = true;
    e.atualizar(ctx, d);
    // Two rules at once: the typed 1041 is not replaced by 1003, and the order id 0 tells the
    // caller to stay on the current order.
    r = e.localizarOrdemMateriaPrima(3, u"1041"_s);
    EXPECT_FALSE(r.colocarProduto);
    EXPECT_EQ(r.idOrdemProducao, 0);

    // TRASEIRO BOVINO: orders 1001 (table 101) and 1004 (table 103) are both
    // started on this terminal (1010 belongs to DESOSSA02 only).
    ctx = contexto(1001);
    // The context was just rebuilt, which drops the reclassification switch of the step before, so
    // the parameter has to be set again.
    ctx.parametros.localizaMateriaPrimaDesossa = 1;
    e.atualizar(ctx, dados());
    r = e.localizarOrdemMateriaPrima(1, QString());
    EXPECT_EQ(r.situacao, S::Varias);
    // The message lists each started order with its table number, 101 and 103, and not with the
    // order ids 1001 and 1004; entries are separated by a comma and a line break.
    EXPECT_EQ(r.aviso.texto,
              u"Operação não Permitida! Existem mais de uma OP Ativa para a Matéria-Prima "
              u"O.P: 101 - DESOSSA TRASEIRO - MERCADO INTERNO, Matéria-Prima: TRASEIRO BOVINO,\n"
              u"O.P: 103 - DESOSSA TRASEIRO - EXPORTAÇÃO CHILE, Matéria-Prima: TRASEIRO BOVINO"_s);
    EXPECT_EQ(r.aviso.tamanhoFonte, 20);
    EXPECT_TRUE(r.reiniciarLeitura && r.erro);

    // With a reader error pending, nothing; without the parameter, nothing.
    d = dados();
    d.erroUSB = true;
    e.atualizar(ctx, d);
    // The same product that gave several orders a moment ago is ignored now, so the pending reader
    // error comes before the search.
    EXPECT_EQ(e.localizarOrdemMateriaPrima(1, QString()).situacao, S::Ignorado);
    e.atualizar(contexto(1001), dados());
    EXPECT_EQ(e.localizarOrdemMateriaPrima(3, QString()).situacao, S::Ignorado);
}

// --- Typed values ----------------------------------------------------------------

TEST(ValorDigitado, NumerosECodigos)
{
    struct Numero
    {
        QString texto;
        // An empty optional means the text was refused, which keeps a refused entry apart from a
        // typed zero.
        std::optional<double> valor;
    };
    // Point and comma both serve as decimal separator, with blanks around the number and a missing
    // digit on one side allowed. Thousands separators, exponents, inner blanks, nan, inf and
    // digits of other scripts are refused, and so is the ten-digit number.
    const std::vector<Numero> numeros{
        {u"1.5"_s, 1.5},    {u" 1,5 "_s, 1.5}, {u"-2"_s, -2.0}, {u"+3"_s, 3.0},
        {u".5"_s, 0.5},     {u"7."_s, 7.0},    {u""_s, {}},     {u"-"_s, {}},
        {u"1.000,5"_s, {}}, {u"1e5"_s, {}},    {u"abc"_s, {}},  {u"1 5"_s, {}},
        {u"nan"_s, {}},     {u"inf"_s, {}},    {u"١٢"_s, {}},   {u"1234567890"_s, {}},
    };
    // Exact comparison works here because the expected values, such as 1.5 and 0.5, have exact
    // binary forms.
    for (const Numero& n : numeros)
        EXPECT_EQ(numeroDigitado(n.texto), n.valor) << texto(n.texto);

    EXPECT_EQ(codigoDigitado(u" 01001 "_s, 20), u"1001"_s);
    // Leading zeros are removed but one digit must remain, so a code of zeros becomes 0 and not an
    // empty text, which would mean refused.
    EXPECT_EQ(codigoDigitado(u"000"_s, 20), u"0"_s);
    EXPECT_EQ(codigoDigitado(u"12a"_s, 20), QString());
    EXPECT_EQ(codigoDigitado(u"-1"_s, 20), QString());
    // The second argument is the longest code allowed; six digits against a limit of 5 are refused
    // and not cut, since a shortened code could name another product.
    EXPECT_EQ(codigoDigitado(u"123456"_s, 5), QString());
    // A run of white space becomes a single blank and the control character at the end disappears,
    // so the message fits on one line.
    EXPECT_EQ(textoParaMensagem(u"a\nb\t\tc\u0007"_s), u"a b c"_s);
    EXPECT_TRUE(EntradaProdutoEstacao::TestaReal(u" 12.5 "_s));
    // TestaReal accepts only the point, unlike numeroDigitado, which reads 1,5 as 1.5.
    EXPECT_FALSE(EntradaProdutoEstacao::TestaReal(u"12,5"_s));
    // With the same quantity 2.5, setting either the first or the last argument to 0 turns the
    // answer to false.
    EXPECT_TRUE(EntradaProdutoEstacao::confirmaQuantidadeManual(1, 2.5, 1));
    EXPECT_FALSE(EntradaProdutoEstacao::confirmaQuantidadeManual(0, 2.5, 1));
    EXPECT_FALSE(EntradaProdutoEstacao::confirmaQuantidadeManual(1, 2.5, 0));
}
