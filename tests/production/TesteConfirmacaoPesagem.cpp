// Confirming a weighing: the weight over the pieces and the quartering box
// numbers without a database; the checks, the writes, the consumption of a
// box raced by two sessions, all-or-none and the printer outage against the
// demo database with the station headless; F5 on the real screen against a
// pseudo-terminal scale.
#include "BancoTeste.h"
#include "FilaCupsTeste.h"
#include "BaseDados.h"
#include "ConfirmacaoPesagem.h"
#include "ConsultasEstacao.h"
#include "DialogosEstacao.h"
#include "DivisaoPeso.h"
#include "EstacaoPesagem.h"
#include "ProdutoTarasEstacao.h"
#include "EstadoLeituraBalanca.h"
#include "LogRecusaPesagem.h"
#include "NumeroCaixaQuarteio.h"
#include "PseudoTerminal.h"
#include "RotinasSessao.h"
#include "TF_PesagemDesossaDetalhe.h"

#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <thread>

using namespace Qt::StringLiterals;
using desossa::teste::CapturaFila;
using desossa::teste::comandoCups;
using namespace desossa;
using desossa::teste::PseudoTerminal;
using desossa::teste::TesteComBanco;

// --- Without a database ---------------------------------------------------------

TEST(ConfirmacaoRegras, PesoDivididoPelasPecas)
{
    struct Caso
    {
        double peso;
        int pecas;
        QList<double> esperado;
    } casos[] = {
        {10, 3, {3.333, 3.333, 3.334}},
        {10, 1, {10}},
        {10, 0, {10}},
        // Half a gram rounds to the even gram: 2.5 g -> 2 g, 3.5 g -> 4 g.
        {0.005, 2, {0.002, 0.003}},
        {0.007, 2, {0.004, 0.003}},
        {1.001, 2, {0.5, 0.501}},
        {1.003, 2, {0.502, 0.501}},
        {25.34, 4, {6.335, 6.335, 6.335, 6.335}},
        {100, 7, {14.286, 14.286, 14.286, 14.286, 14.286, 14.286, 14.284}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.peso << " / " << c.pecas);
        const QList<double> r = DivisaoPeso::dividir(c.peso, c.pecas);
        EXPECT_EQ(r, c.esperado);
        long long soma = 0;
        for (double p : r)
            soma += std::llround(p * 1000);
        EXPECT_EQ(soma, std::llround(c.peso * 1000)); // not a gram lost
        EXPECT_EQ(DivisaoPeso::pesoPeca(c.peso, c.pecas), c.esperado.first());
    }
    long long g = 0;
    EXPECT_TRUE(DivisaoPeso::emGramas(25.34, &g));
    EXPECT_EQ(g, 25340);
    EXPECT_TRUE(DivisaoPeso::emGramas(0.001, &g));
    EXPECT_FALSE(DivisaoPeso::emGramas(1.2345, &g));
    EXPECT_FALSE(DivisaoPeso::emGramas(std::nan(""), &g));
    EXPECT_FALSE(DivisaoPeso::emGramas(1e300, &g));
}

TEST(ConfirmacaoRegras, NumeroDaCaixaDoQuarteio)
{
    struct Caso
    {
        qint64 sequencia;
        const char* formato;
        bool imprimeEmpresa;
        qint64 linha;
        const char* esperado;
    } casos[] = {
        {123, "", true, 7, "00000123007"},        {123, "", false, 7, "00000123"},
        {123, "  ", false, 7, "00000123"},        {123, "000000", true, 12, "000123012"},
        {123, "######", false, 7, "123"},         {123, "CX-0000", false, 7, "CX-0123"},
        {1234567, "0000", true, 1, "1234567001"}, // never loses digits
        {5, "0000", true, 1234, "00051234"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado);
        EXPECT_EQ(NumeroCaixaQuarteio::numero(c.sequencia, QString::fromLatin1(c.formato),
                                              c.imprimeEmpresa, c.linha),
                  QString::fromLatin1(c.esperado));
    }
}

TEST(ConfirmacaoRegras, MensagemDoLog)
{
    EXPECT_EQ(LogRecusaPesagem::mensagem(1234, 7, 3.333, false),
              u" ID_PESAGEM: 1234 NÚMERO: 7 PESO: 3.333 "_s);
    EXPECT_EQ(LogRecusaPesagem::mensagem(1234, 7, 45.5, true),
              u"PESO INVÁLIDO - ID_PESAGEM: 1234 NÚMERO: 7 PESO: 45.5 "_s);
    EXPECT_LE(LogRecusaPesagem::mensagem(1e200, 1e200, 1e200, true).size(), 250);
}

// --- Against the demo database -----------------------------------------------------

namespace {

class DialogosGravados : public DialogosEstacao
{
public:
    QStringList avisos, erros, informacoes, mensagens;
    void aviso(const QString& t) override { avisos << t; }
    void erro(const QString& t) override { erros << t; }
    void informacao(const QString& t) override { informacoes << t; }
    bool pergunta(const QString&) override { return true; }
    void mensagemOperador(const QString& t, int) override { mensagens << t; }
    QString entradaTexto(const QString&, const QString&) override { return {}; }
    QStringList tudo() const { return avisos + erros + informacoes + mensagens; }
    void limpar()
    {
        avisos.clear();
        erros.clear();
        informacoes.clear();
        mensagens.clear();
    }
};

} // namespace

class Confirmacao : public TesteComBanco
{
public:
    static void SetUpTestSuite()
    {
        TesteComBanco::SetUpTestSuite();
        qputenv("ClientName", "DESOSSA01");
        executar(u"INSERT INTO korva_pcp.usuario_linha_producao (id_linha_producao, usuario) "
                 u"SELECT l, current_user FROM unnest(ARRAY[1, 2]) l"_s);
        executar(u"INSERT INTO korva_rh.funcionario (codigo_funcionario, nome, username, "
                 u"permitir_pesagem_desossa_aut, permite_pesagem_desossa_manual, "
                 u"pesagem_desossa_manual, pesagem_desossa_leitor) "
                 u"VALUES (90, 'TESTE', current_user, 1, 1, 1, 1)"_s);
        qputenv("LPDEST", qgetenv("DESOSSA_CUPS_FILA_PADRAO"));
    }

protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        SetEmpresa(1);
        ASSERT_TRUE(m_pasta.isValid());
        qputenv("DESOSSA_PASTA_ESTACAO", m_pasta.path().toLocal8Bit());
        QFile mapa(m_pasta.filePath(u"portas.ini"_s));
        ASSERT_TRUE(mapa.open(QIODevice::WriteOnly));
        mapa.write("COM1=" + m_pasta.filePath(u"balanca"_s).toLocal8Bit() +
                   "\nETIQUETAS=" + m_pasta.filePath(u"etiquetas.prn"_s).toLocal8Bit() + "\n");
        mapa.close();
        m_pty = std::make_unique<PseudoTerminal>();
        ASSERT_TRUE(m_pty->ligar(m_pasta.filePath(u"balanca"_s)));
        m_pty->manterEscravoAberto();
        for (const char* o : {"2001", "2002"}) {
            executar(u"DELETE FROM korva_pec.pesagem_desossa WHERE id_ordem_producao = %1"_s.arg(
                QString::fromLatin1(o)));
        }
        executar(u"UPDATE korva_pcp.lote_entrada SET cancelado = 0, data_cancelamento = NULL, "
                 u"usuario_cancelamento = NULL WHERE id_lote_entrada IN (510, 511)"_s);
        dialogos.limpar();
    }
    void TearDown() override
    {
        confirmacao.reset();
        estacao.reset();
        qunsetenv("DESOSSA_PASTA_ESTACAO");
    }

    // The station of an order, opened headless, its confirmation connected;
    // labels go to the file port ETIQUETAS.
    EstacaoPesagem& abrir(double idLinha, double idOrdem)
    {
        const ContextoPainel c = ConsultasEstacao::contextoDaOrdem(idLinha, idOrdem, u"DESOSSA01"_s,
                                                                   QDate::currentDate());
        estacao = std::make_unique<EstacaoPesagem>(c, dialogos);
        estacao->abrir();
        confirmacao = std::make_unique<ConfirmacaoPesagem>(*estacao);
        confirmacao->conectar();
        confirmacao->portaImpressora = [this] {
            return porta;
        };
        return *estacao;
    }
    // A weighing of the order in the "Balança" form, weighing open, the
    // weight as the scale gave it.
    void pesoDaBalanca(EstacaoPesagem& s, double peso, const QString& produto = u"1005"_s)
    {
        EstadoEstacao& e = s.estado();
        EstadoLeituraBalanca& l = s.leitura();
        e.codigoProduto = produto;
        if (!e.tela.f1Aberta)
            s.SpeedButton10Click();
        l.Peso_Gravar = peso;
        l.Nova_Pesagem = true;
        l.confirmaHabilitado = true;
    }
    // A box read in the "Leitor" form (order 2001, retalho): the box's
    // weight is the weight recorded.
    void caixaLida(EstacaoPesagem& s, ConfirmacaoPesagem& c, double idLote, const QString& numero,
                   const QString& peso)
    {
        EstadoEstacao& e = s.estado();
        s.escolherFormaEntrada(2);
        e.codigoProduto = u"1004"_s;
        e.tela.textoEtiqueta = numero;
        s.leitura().pesoDigitado = peso;
        s.leitura().confirmaHabilitado = true;
        s.leitura().Nova_Pesagem = true;
        MateriaPrimaConfirmacao& mp = c.materiaPrima();
        mp.id_lote_entrada = idLote;
        mp.CodBarra = numero;
        mp.Q_LoteEntrada.idLoteEntrada = idLote;
        mp.Q_LoteEntrada.numeroCaixa = numero;
    }
    int pesagens(double idOrdem)
    {
        return valor(
                   u"SELECT count(*) FROM korva_pec.pesagem_desossa WHERE id_ordem_producao = %1"_s
                       .arg(idOrdem))
            .toInt();
    }
    int cancelada(double idLote)
    {
        return valor(
                   u"SELECT coalesce(cancelado, 0) FROM korva_pcp.lote_entrada WHERE id_lote_entrada = %1"_s
                       .arg(idLote))
            .toInt();
    }
    double sequencia()
    {
        return valor(u"SELECT last_value FROM korva_pec.sq_pesagem_desossa"_s).toDouble();
    }

    QTemporaryDir m_pasta;
    std::unique_ptr<PseudoTerminal> m_pty;
    DialogosGravados dialogos;
    std::unique_ptr<EstacaoPesagem> estacao;
    std::unique_ptr<ConfirmacaoPesagem> confirmacao;
    QString porta = u"ETIQUETAS"_s;
};

TEST_F(Confirmacao, BalancaGravaUmaPesagemComOsValoresDaEstacao)
{
    EstacaoPesagem& s = abrir(2, 2002);
    pesoDaBalanca(s, 25.34);
    const int antes = int(s.estado().Q_Principal.size());
    s.FormKeyDown(Qt::Key_F5, Qt::NoModifier);
    EXPECT_TRUE(dialogos.tudo().isEmpty()) << dialogos.tudo().join(u" | "_s).toStdString();
    QSqlQuery q(db());
    ASSERT_TRUE(
        q.exec(u"SELECT numero, peso, forma_entrada, usuario, nome_terminal, "
               u"id_lote_entrada, sequencial_produto, tara_carretilha, data_movimento::date "
               u"FROM korva_pec.pesagem_desossa WHERE id_ordem_producao = 2002"_s));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 25.34);
    EXPECT_EQ(q.value(2).toString(), u"B"_s);
    EXPECT_EQ(q.value(3).toString(), UsuarioBanco());
    EXPECT_EQ(q.value(4).toString(), u"DESOSSA01"_s);
    EXPECT_TRUE(q.value(5).isNull());
    EXPECT_EQ(q.value(6).toInt(), 5);
    EXPECT_EQ(q.value(8).toDate(), QDate::currentDate());
    EXPECT_FALSE(q.next());
    // History and totals refreshed, the station ready for the next weighing.
    EXPECT_EQ(s.estado().Q_Principal.size(), antes + 1);
    EXPECT_EQ(s.leitura().Peso_Gravar, 0);
    EXPECT_TRUE(s.leitura().pesoConfirmadoVisivel);

    // A second weighing gets the next number.
    pesoDaBalanca(s, 30);
    s.FormKeyDown(Qt::Key_F5, Qt::NoModifier);
    EXPECT_EQ(
        valor(u"SELECT max(numero) FROM korva_pec.pesagem_desossa WHERE id_ordem_producao = 2002"_s)
            .toInt(),
        2);
}

// Each check refuses with its message before anything is written; only the
// weight refusal takes a weighing id.
TEST_F(Confirmacao, VerificacoesNaOrdemComSuasMensagens)
{
    struct Caso
    {
        const char* nome;
        std::function<void(EstacaoPesagem&, ConfirmacaoPesagem&)> preparar;
        QString mensagem; // empty: refused without a message
        bool consomeId = false;
    };
    const QList<Caso> casos = {
        {"tabela concluída",
         [this](EstacaoPesagem&, ConfirmacaoPesagem&) {
             executar(
                 u"UPDATE korva_pcp.tabela_pcp SET situacao = 'C' WHERE id_tabela_pcp = 201"_s);
         },
         u"Operação não Permitida! Ordem de Produção já conclúida! "_s},
        {"etiqueta não lida",
         [](EstacaoPesagem& s, ConfirmacaoPesagem&) {
             s.estado().tela.panelEtiquetaVisivel = true;
             s.estado().tela.edit6Habilitado = true;
             s.estado().tela.textoEtiqueta.clear();
         },
         u"Operação não Permitida! Realize a leitura da etiqueta antes de realizar a pesagem! "_s},
        {"leitor e balança sem rastreabilidade",
         [](EstacaoPesagem& s, ConfirmacaoPesagem&) { s.estado().tela.formaEntrada = 3; },
         u"É necessário informar o codigo de barras de rastreabilidade para a forma entrada "
         u"Leitor/Balança!"_s},
        {"composto fora de leitor e balança",
         [](EstacaoPesagem&, ConfirmacaoPesagem& c) {
             c.materiaPrima().LeuProdutoCompostoBalanca = true;
         },
         u"É necessário informar a forma entrada Leitor/Balança para ler uma etiqueta de terceiro "
         u"com produto composto!"_s},
        {"sem produto",
         [](EstacaoPesagem& s, ConfirmacaoPesagem&) { s.estado().codigoProduto = u"  "_s; },
         u"É necessário informar o produto!"_s},
        {"produto com aspas",
         [](EstacaoPesagem& s, ConfirmacaoPesagem&) {
             s.estado().codigoProduto = u"1005'; DELETE FROM korva_pec.pesagem_desossa; --"_s;
         },
         u"Produto 1005'; DELETE FROM korva_pec.pesagem_desossa; -- não cadastrado!"_s},
        {"F5 desabilitado",
         [](EstacaoPesagem& s, ConfirmacaoPesagem&) { s.leitura().confirmaHabilitado = false; },
         QString()},
        {"peso zero", [](EstacaoPesagem& s, ConfirmacaoPesagem&) { s.leitura().Peso_Gravar = 0; },
         u"Peso inválido! Informe um peso maior que zero."_s},
        {"peso negativo",
         [](EstacaoPesagem& s, ConfirmacaoPesagem&) { s.leitura().Peso_Gravar = -3; },
         u"Peso inválido! Informe um peso maior que zero."_s},
        {"casas demais",
         [](EstacaoPesagem& s, ConfirmacaoPesagem&) { s.leitura().Peso_Gravar = 25.3401; },
         u"Peso inválido! O peso tem mais de 3 casas decimais."_s},
        {"acima do máximo",
         [](EstacaoPesagem& s, ConfirmacaoPesagem&) { s.leitura().Peso_Gravar = 1234.5; },
         u"Peso Inválido !!! 1,234.50 acima do peso máximo 40.00"_s, true},
        {"abaixo do mínimo",
         [](EstacaoPesagem& s, ConfirmacaoPesagem&) { s.leitura().Peso_Gravar = 12.49; },
         u"Peso Inválido !!! 12.49 abaixo do peso mínimo 12.50"_s, true},
        {"peso médio zero",
         [this](EstacaoPesagem&, ConfirmacaoPesagem&) {
             executar(
                 u"UPDATE korva_ven.produto SET peso_bruto = 0 WHERE sequencial_produto = 5"_s);
         },
         u"Peso Inválido !!! 25.00 acima do peso máximo 0.00"_s, true},
        {"peças esgotadas",
         [](EstacaoPesagem& s, ConfirmacaoPesagem&) {
             // An industrial order counts what is left of its quantity.
             ASSERT_EQ(s.estado().painel.ordem.origem, u"I"_s);
             s.estado().Q_Total.setValue(u"RESTANTES"_s, 0);
         },
         u"Operação não Permitida! Quantidade de peças esgotada! "_s},
        {"peças esgotadas na gancheira",
         [](EstacaoPesagem& s, ConfirmacaoPesagem& c) {
             s.estado().tela.gancheiraMarcada = true;
             c.entrada = [] {
                 EntradaConfirmacao en;
                 en.pecasGancheira = 4;
                 return en;
             };
             // Other orders count pieces.
             s.estado().painel.ordem.origem = u"P"_s;
             s.estado().Q_Total.setValue(u"QTDE_RESTANTE_PRODUTO"_s, 3);
         },
         u"Operação não Permitida! Quantidade de peças esgotada! "_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executar(u"BEGIN"_s);
        EstacaoPesagem& s = abrir(2, 2002);
        pesoDaBalanca(s, 25);
        dialogos.limpar();
        c.preparar(s, *confirmacao);
        const double id = sequencia();
        s.B_ConfirmaClick();
        executar(u"ROLLBACK"_s);
        if (c.mensagem.isEmpty())
            EXPECT_TRUE(dialogos.tudo().isEmpty());
        else
            EXPECT_EQ(dialogos.tudo(), QStringList{c.mensagem});
        EXPECT_EQ(pesagens(2002), 0);
        EXPECT_EQ(sequencia(), c.consomeId ? id + 1 : id);
        if (c.consomeId) {
            EXPECT_TRUE(s.estado().Mensagem.startsWith(u"PESO INVÁLIDO - ID_PESAGEM: "_s))
                << s.estado().Mensagem.toStdString();
            EXPECT_FALSE(s.estado().PermiteGravar);
        }
        EXPECT_TRUE(s.estado().v_erro || c.mensagem.isEmpty());
        confirmacao.reset();
        estacao.reset();
    }
}

TEST_F(Confirmacao, GancheiraDivideOPesoEmPecasComNumerosSeguidos)
{
    EstacaoPesagem& s = abrir(2, 2002);
    pesoDaBalanca(s, 10);
    s.estado().tela.gancheiraMarcada = true;
    s.leitura().taraGancheira = 1.5;
    confirmacao->entrada = [] {
        EntradaConfirmacao en;
        en.pecasGancheira = 3;
        return en;
    };
    s.B_ConfirmaClick();
    EXPECT_TRUE(dialogos.tudo().isEmpty()) << dialogos.tudo().join(u" | "_s).toStdString();
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(u"SELECT numero, peso, tara_gancheira FROM korva_pec.pesagem_desossa "
                       u"WHERE id_ordem_producao = 2002 ORDER BY numero"_s));
    QList<double> pesos;
    int numero = 0;
    while (q.next()) {
        EXPECT_EQ(q.value(0).toInt(), ++numero);
        pesos << q.value(1).toDouble();
        EXPECT_DOUBLE_EQ(q.value(2).toDouble(), 0.5);
    }
    EXPECT_EQ(pesos, (QList<double>{3.333, 3.333, 3.334}));
}

TEST_F(Confirmacao, PecasESpecieVemDaEntradaDeProdutoETaras)
{
    // Connected as on the screen: the pieces of the hook rack are those of
    // the tare panel and the species that of the station.
    EstacaoPesagem& s = abrir(2, 2002);
    pesoDaBalanca(s, 10);
    s.estado().tela.gancheiraMarcada = true;
    s.produto().taras().definirPecasGancheira(2);
    s.estado().idEspecieGado = 7;
    const EntradaConfirmacao en = confirmacao->entrada();
    EXPECT_EQ(en.pecasGancheira, 2);
    EXPECT_EQ(en.idEspecieGado, 7);
    s.B_ConfirmaClick();
    EXPECT_TRUE(dialogos.tudo().isEmpty()) << dialogos.tudo().join(u" | "_s).toStdString();
    EXPECT_EQ(pesagens(2002), 2);
}

TEST_F(Confirmacao, CaixaLidaEConsumidaUmaVez)
{
    EstacaoPesagem& s = abrir(2, 2001);
    caixaLida(s, *confirmacao, 510, u"00010010"_s, u"20.210"_s);
    s.B_ConfirmaClick();
    EXPECT_TRUE(dialogos.tudo().isEmpty()) << dialogos.tudo().join(u" | "_s).toStdString();
    EXPECT_EQ(pesagens(2001), 1);
    EXPECT_EQ(cancelada(510), 1);
    EXPECT_EQ(
        valor(
            u"SELECT id_lote_entrada FROM korva_pec.pesagem_desossa WHERE id_ordem_producao = 2001"_s)
            .toInt(),
        510);

    // The same box again (read before it was consumed): refused, nothing written.
    caixaLida(s, *confirmacao, 510, u"00010010"_s, u"20.210"_s);
    dialogos.limpar();
    s.B_ConfirmaClick();
    EXPECT_EQ(dialogos.tudo(),
              QStringList{u"A caixa 00010010 já foi consumida em outra pesagem!"_s});
    EXPECT_EQ(pesagens(2001), 1);
}

// Two terminals confirm the same box: the other holds it (consumed, not yet
// committed); this one waits for it, then finds it consumed and rolls its
// whole confirmation back.
TEST_F(Confirmacao, DuasSessoesDisputamAMesmaCaixa)
{
    EstacaoPesagem& s = abrir(2, 2001);
    caixaLida(s, *confirmacao, 511, u"00010011"_s, u"20.740"_s);
    std::atomic<int> etapa{0};
    bool consumiu = false;
    std::thread outro([&] {
        {
            QSqlDatabase b = teste::BancoTeste::abrir(nomeBanco(), u"outroTerminal"_s);
            QSqlQuery q(b);
            q.exec(u"BEGIN"_s);
            q.exec(u"SELECT pkg_lote_entrada.consumir_caixa_disponivel(511)"_s);
            consumiu = q.next() && q.value(0).toInt() == 1;
            q.exec(u"INSERT INTO korva_pec.pesagem_desossa (id_ordem_producao, numero, peso, "
                   u"id_lote_entrada) VALUES (2001, 90, 20.74, 511)"_s);
            etapa = 1;
            while (etapa < 2)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            q.exec(u"COMMIT"_s);
        }
        QSqlDatabase::removeDatabase(u"outroTerminal"_s);
    });
    while (etapa < 1)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    etapa = 2;
    s.B_ConfirmaClick(); // waits for the other terminal's commit
    outro.join();
    EXPECT_TRUE(consumiu);
    EXPECT_EQ(dialogos.tudo(),
              QStringList{u"A caixa 00010011 já foi consumida em outra pesagem!"_s});
    // Only the other terminal's weighing is there.
    EXPECT_EQ(pesagens(2001), 1);
    EXPECT_EQ(
        valor(u"SELECT numero FROM korva_pec.pesagem_desossa WHERE id_ordem_producao = 2001"_s)
            .toInt(),
        90);
}

// A label that cannot be printed cancels the whole weighing: no piece, the
// box not consumed; the operator reads the channel's message.
TEST_F(Confirmacao, ImpressoraForaDoArDesfazTudo)
{
    QTcpServer servidor;
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost));
    const QString recusa = u"tcp:127.0.0.1:%1"_s.arg(servidor.serverPort());
    servidor.close();

    const auto comEtiqueta = [](EstacaoPesagem& s) {
        LinhaPainel& linha = s.estado().painel.linha;
        linha.localizaOpSaidProdCodbarra = 1;
        linha.idLayoutEtqEntradaDesossa = 6;
        linha.etiquetaAtiva = 1;
        linha.descricaoEtiqueta = u"ENTRADA"_s;
    };
    struct Caso
    {
        QString porta;
        QString erro;
    } casos[] = {
        {recusa, u"Problemas ao abrir a porta "_s + recusa + u" da impressora !"_s},
        {u"GENERIC"_s, u"Problemas ao abrir a porta GENERIC da impressora !"_s},
        {u"ZEBRA"_s, u"A porta \"ZEBRA\" não está configurada nesta estação (portas.ini)."_s},
    };
    comandoCups(u"cupsreject"_s, {qEnvironmentVariable("DESOSSA_CUPS_FILA_GENERIC")});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porta.toStdString());
        EstacaoPesagem& s = abrir(2, 2001);
        comEtiqueta(s);
        porta = c.porta;
        caixaLida(s, *confirmacao, 510, u"00010010"_s, u"20.210"_s);
        s.estado().tela.gancheiraMarcada = true;
        confirmacao->entrada = [] {
            EntradaConfirmacao en;
            en.pecasGancheira = 2;
            return en;
        };
        dialogos.limpar();
        s.B_ConfirmaClick();
        EXPECT_EQ(dialogos.erros,
                  QStringList{c.erro + u'\n' + ConfirmacaoPesagem::textoCancelado()});
        EXPECT_EQ(pesagens(2001), 0);
        EXPECT_EQ(cancelada(510), 0);
        EXPECT_FALSE(s.leitura().pesoConfirmadoVisivel);
    }
    comandoCups(u"cupsaccept"_s, {qEnvironmentVariable("DESOSSA_CUPS_FILA_GENERIC")});

    // The same weighing with the printer back: both pieces and the label.
    EstacaoPesagem& s = abrir(2, 2001);
    comEtiqueta(s);
    porta = u"ETIQUETAS"_s;
    caixaLida(s, *confirmacao, 510, u"00010010"_s, u"20.210"_s);
    dialogos.limpar();
    s.B_ConfirmaClick();
    EXPECT_TRUE(dialogos.tudo().isEmpty()) << dialogos.tudo().join(u" | "_s).toStdString();
    EXPECT_EQ(pesagens(2001), 1);
    EXPECT_EQ(cancelada(510), 1);
    QFile etiqueta(m_pasta.filePath(u"etiquetas.prn"_s));
    ASSERT_TRUE(etiqueta.open(QIODevice::ReadOnly));
    EXPECT_TRUE(etiqueta.readAll().startsWith("^XA"));
}

// A refusal inside the piece loop (here the second label of a hook rack was
// already shipped) rolls back the pieces already written.
TEST_F(Confirmacao, RecusaNoMeioDaGancheiraNaoDeixaPecaGravada)
{
    executar(
        u"UPDATE korva_pcp.lote_entrada SET expedido = 1, cancelado = 0 WHERE id_lote_entrada = 41"_s);
    EstacaoPesagem& s = abrir(2, 2002);
    pesoDaBalanca(s, 10);
    s.estado().tela.gancheiraMarcada = true;
    s.estado().tela.formaEntrada = 3;
    confirmacao->entrada = [] {
        EntradaConfirmacao en;
        en.pecasGancheira = 2;
        return en;
    };
    MateriaPrimaConfirmacao& mp = confirmacao->materiaPrima();
    mp.LeuEtiquetaRastreabilidade = true;
    mp.tipo_peca = 1;
    mp.leituraEtiquetasAberta = true;
    EtiquetaLidaConfirmacao a;
    a.idEtiqueta = 1;
    a.idRegistroAbate = 1002;
    a.banda = 1;
    a.codbarEtiqueta = u"R000000000100211"_s;
    EtiquetaLidaConfirmacao b = a;
    b.idEtiqueta = 2;
    b.idRegistroAbate = 1004;
    b.codbarEtiqueta = u"R000000000100411"_s;
    mp.etiquetasLidas = {a, b};
    s.B_ConfirmaClick();
    executar(u"UPDATE korva_pcp.lote_entrada SET expedido = 0 WHERE id_lote_entrada = 41"_s);
    EXPECT_EQ(dialogos.tudo(), QStringList{u"Esta etiqueta ja foi expedida no sistema!!"_s});
    EXPECT_EQ(pesagens(2002), 0);
    EXPECT_EQ(cancelada(21), 0); // the first label's box, consumed by the first piece
}

// The hook-rack multi-label path recorded: each label's piece with its own
// box, consumed once, and each box with its share of the hook-rack tare.
TEST_F(Confirmacao, GancheiraComEtiquetasGravaCadaCaixaComSuaTara)
{
    EstacaoPesagem& s = abrir(2, 2002);
    pesoDaBalanca(s, 10);
    s.estado().tela.gancheiraMarcada = true;
    s.estado().tela.formaEntrada = 3;
    s.leitura().taraGancheira = 1.5;
    confirmacao->entrada = [] {
        EntradaConfirmacao en;
        en.pecasGancheira = 2;
        return en;
    };
    MateriaPrimaConfirmacao& mp = confirmacao->materiaPrima();
    mp.LeuEtiquetaRastreabilidade = true;
    mp.tipo_peca = 1;
    mp.leituraEtiquetasAberta = true;
    EtiquetaLidaConfirmacao a;
    a.idEtiqueta = 1;
    a.idRegistroAbate = 1002;
    a.banda = 1;
    a.codbarEtiqueta = u"R000000000100211"_s;
    EtiquetaLidaConfirmacao b = a;
    b.idEtiqueta = 2;
    b.idRegistroAbate = 1004;
    b.codbarEtiqueta = u"R000000000100411"_s;
    mp.etiquetasLidas = {a, b};
    s.B_ConfirmaClick();
    EXPECT_TRUE(dialogos.tudo().isEmpty()) << dialogos.tudo().join(u" | "_s).toStdString();
    // box : piece's hook-rack tare : box tare (grams) : cancelled, label
    EXPECT_EQ(
        valor(u"SELECT string_agg(p.id_lote_entrada || ':' || round(p.tara_gancheira * 1000) || ':' "
              u"|| round(l.tara_total * 1000) || ':' || l.cancelado || ' ' || p.etiqueta_rastreabilidade, "
              u"',' ORDER BY p.numero) FROM korva_pec.pesagem_desossa p JOIN korva_pcp.lote_entrada l "
              u"ON l.id_lote_entrada = p.id_lote_entrada WHERE p.id_ordem_producao = 2002"_s)
            .toString(),
        u"21:750:750:1 R000000000100211,41:750:750:1 R000000000100411"_s);
}

// F5 on the screen: the weight from the scale becomes a weighing in the
// history grid.
TEST_F(Confirmacao, F5NaTelaComABalancaSimulada)
{
    const ContextoPainel c =
        ConsultasEstacao::contextoDaOrdem(2, 2002, u"DESOSSA01"_s, QDate::currentDate());
    TF_PesagemDesossaDetalhe tela(c);
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
    ASSERT_TRUE(tela.pronta());
    tela.confirmacao().portaImpressora = [] {
        return u"ETIQUETAS"_s;
    };
    tela.estacao().estado().codigoProduto = u"1005"_s;
    const int linhas = tela.modeloHistorico->rowCount();
    tela.estacao().leitura().pesagemAutomatica = false; // F5 confirms, not the stable weight
    QTest::keyClick(&tela, Qt::Key_F1);
    m_pty->escrever(QByteArray("\x02") + 'E' + "025.340" + "\x03");
    ASSERT_TRUE(QTest::qWaitFor([&] { return tela.Label8->text() == u"25.340"_s; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tela.B_Confirma->isEnabled(); }, 5000));
    QTest::keyClick(&tela, Qt::Key_F5);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return tela.modeloHistorico->rowCount() == linhas + 1; }, 5000));
    EXPECT_EQ(pesagens(2002), 1);
    // The net weight: the scale's 25.340 less the reel tare of 3.300.
    EXPECT_DOUBLE_EQ(
        valor(u"SELECT peso FROM korva_pec.pesagem_desossa WHERE id_ordem_producao = 2002"_s)
            .toDouble(),
        22.04);
    tela.reject();
}
