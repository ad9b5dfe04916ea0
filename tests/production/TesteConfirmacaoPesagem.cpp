// Confirming a weighing: the weight over the pieces and the quartering box
// numbers without a database; the checks, the writes, the consumption of a
// box raced by two sessions, all-or-none and the printer outage against the
// demo database with the station headless; F5 on the real screen against a
// pseudo-terminal scale.
#include "ArquivosPortaImpressora.h"
#include "ArquivosTeste.h"
#include "BancoTeste.h"
#include "BaseDados.h"
#include "ConfirmacaoPesagem.h"
#include "ConsultasEstacao.h"
#include "DialogosEstacao.h"
#include "DivisaoPeso.h"
#include "EstacaoPesagem.h"
#include "MontagemEstacao.h"
#include "ProdutoTarasEstacao.h"
#include "TarasEstacao.h"
#include "EstadoPesagem.h"
#include "FilaCupsTeste.h"
#include "Janelas.h"
#include "LiberacaoPesoEstacao.h"
#include "LogRecusaPesagem.h"
#include "NumeroCaixaQuarteio.h"
#include "ProdutoTarasEstacao.h"
#include "PseudoTerminal.h"
#include "RotinasSessao.h"
#include "TF_MensagensPesagemDesossa.h"
#include "TF_PesagemDesossaDetalhe.h"
#include "TotaisEstacao.h"
#include "TF_PesagemQuarteioImpressora.h"

#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QAction>
#include <QComboBox>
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
    // The weight release window: its text is kept with the messages and it
    // is closed as `resposta` says; the release login accepts `supervisor`.
    RespostaLiberacao resposta = RespostaLiberacao::Fechada;
    QString supervisor;
    QList<bool> comLiberacao;
    RespostaLiberacao janelaLiberacaoPeso(const QString& t, int, bool liberacao) override
    {
        mensagens << t;
        comLiberacao << liberacao;
        return resposta;
    }
    QString loginLiberacao() override { return supervisor; }
    QStringList tudo() const { return avisos + erros + informacoes + mensagens; }
    void limpar()
    {
        avisos.clear();
        erros.clear();
        informacoes.clear();
        mensagens.clear();
        comLiberacao.clear();
        resposta = RespostaLiberacao::Fechada;
        supervisor.clear();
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
        operadorDaDesossa();
        qputenv("LPDEST", qgetenv("DESOSSA_CUPS_FILA_PADRAO"));
    }

protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        SetEmpresa(1);
        ASSERT_TRUE(m_pasta.isValid());
        qputenv("DESOSSA_PASTA_ESTACAO", m_pasta.path().toLocal8Bit());
        teste::mapearPortas(m_pasta.path(), {{"COM1", "balanca"}, {"ETIQUETAS", "etiquetas.prn"}});
        m_pty = std::make_unique<PseudoTerminal>();
        ASSERT_TRUE(m_pty->ligar(m_pasta.filePath(u"balanca"_s)));
        m_pty->manterEscravoAberto();
        for (const char* o : {"1001", "2001", "2002", "2009"}) {
            executar(u"DELETE FROM korva_pec.pesagem_desossa WHERE id_ordem_producao = %1"_s.arg(
                QString::fromLatin1(o)));
        }
        executar(u"UPDATE korva_pcp.lote_entrada SET cancelado = 0, data_cancelamento = NULL, "
                 u"usuario_cancelamento = NULL WHERE id_lote_entrada IN (510, 511, 512)"_s);
        dialogos.limpar();
    }
    void TearDown() override
    {
        fechar();
        qunsetenv("DESOSSA_PASTA_ESTACAO");
    }
    void fechar()
    {
        montagem.reset();
        estacao = nullptr;
        confirmacao = nullptr;
    }

    // The station of an order, opened headless, its confirmation connected;
    // labels go to the file port ETIQUETAS.
    EstacaoPesagem& abrir(double idLinha, double idOrdem)
    {
        const ContextoPainel c = ConsultasEstacao::contextoDaOrdem(idLinha, idOrdem, u"DESOSSA01"_s,
                                                                   QDate::currentDate());
        montagem = std::make_unique<MontagemEstacao>(c, dialogos);
        montagem->abrir();
        estacao = &montagem->estacao();
        confirmacao = &montagem->confirmacao();
        estacao->estado().portaImpressora = u"ETIQUETAS"_s;
        return *estacao;
    }
    // A weighing of the order in the "Balança" form, weighing open, the
    // weight as the scale gave it.
    void pesoDaBalanca(EstacaoPesagem& s, double peso, const QString& produto = u"1005"_s)
    {
        EstadoEstacao& e = s.estado();
        EstadoPesagem& l = s.pesagem();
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
        s.pesagem().pesoDigitado = peso;
        s.pesagem().confirmaHabilitado = true;
        s.pesagem().Nova_Pesagem = true;
        MateriaPrimaConfirmacao& mp = s.leituraEtiqueta().materiaPrima();
        mp.id_lote_entrada = idLote;
        mp.CodBarra = numero;
        mp.Q_LoteEntrada.idLoteEntrada = idLote;
        mp.Q_LoteEntrada.numeroCaixa = numero;
    }
    // A hook rack of two pieces read label by label (traceability labels of
    // slaughter records 1002 and 1004, whose boxes are 21 and 41).
    void duasEtiquetasDaGancheira()
    {
        estacao->produto().taras().definirPecasGancheira(2);
        MateriaPrimaConfirmacao& mp = estacao->leituraEtiqueta().materiaPrima();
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
    std::unique_ptr<MontagemEstacao> montagem;
    EstacaoPesagem* estacao = nullptr;
    ConfirmacaoPesagem* confirmacao = nullptr;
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
    EXPECT_EQ(s.pesagem().Peso_Gravar, 0);
    EXPECT_TRUE(s.pesagem().pesoConfirmadoVisivel);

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
         [](EstacaoPesagem& s, ConfirmacaoPesagem&) {
             s.leituraEtiqueta().materiaPrima().LeuProdutoCompostoBalanca = true;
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
         [](EstacaoPesagem& s, ConfirmacaoPesagem&) { s.pesagem().confirmaHabilitado = false; },
         QString()},
        {"peso zero", [](EstacaoPesagem& s, ConfirmacaoPesagem&) { s.pesagem().Peso_Gravar = 0; },
         u"Peso inválido! Informe um peso maior que zero."_s},
        {"peso negativo",
         [](EstacaoPesagem& s, ConfirmacaoPesagem&) { s.pesagem().Peso_Gravar = -3; },
         u"Peso inválido! Informe um peso maior que zero."_s},
        {"casas demais",
         [](EstacaoPesagem& s, ConfirmacaoPesagem&) { s.pesagem().Peso_Gravar = 25.3401; },
         u"Peso inválido! O peso tem mais de 3 casas decimais."_s},
        {"acima do máximo",
         [](EstacaoPesagem& s, ConfirmacaoPesagem&) { s.pesagem().Peso_Gravar = 1234.5; },
         u"Peso Inválido !!! 1,234.50 acima do peso máximo 40.00"_s, true},
        {"abaixo do mínimo",
         [](EstacaoPesagem& s, ConfirmacaoPesagem&) { s.pesagem().Peso_Gravar = 12.49; },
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
             s.produto().taras().definirPecasGancheira(4);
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
        fechar();
    }
}

// The weight release window: "Cancela&r" logs the refusal (GravaLog), any
// other way of closing it refuses without a log; "&Continuar" releases only
// on an accepted release login, logged under that name.
TEST_F(Confirmacao, JanelaDeLiberacaoDoPesoEOLogDaEstacao)
{
    using R = DialogosEstacao::RespostaLiberacao;
    const auto logs = [this] {
        return valor(u"SELECT count(*) FROM korva_pec.pesagem_desossa_log "
                     u"WHERE id_ordem_producao = 2002"_s)
            .toInt();
    };
    executar(u"DELETE FROM korva_pec.pesagem_desossa_log WHERE id_ordem_producao = 2002"_s);
    EstacaoPesagem& s = abrir(2, 2002);
    pesoDaBalanca(s, 25);
    s.B_ConfirmaClick(); // a weighing in the history
    ASSERT_EQ(pesagens(2002), 1);
    const double ultima = valor(u"SELECT id_pesagem_desossa FROM korva_pec.pesagem_desossa "
                                u"WHERE id_ordem_producao = 2002"_s)
                              .toDouble();

    // Closed by Esc or the window's button: refused, no log.
    pesoDaBalanca(s, 99);
    dialogos.limpar();
    s.B_ConfirmaClick();
    EXPECT_EQ(dialogos.mensagens,
              QStringList{u"Peso Inválido !!! 99.00 acima do peso máximo 40.00"_s});
    EXPECT_EQ(dialogos.comLiberacao, QList<bool>{false}); // no release button
    EXPECT_TRUE(s.estado().Cancelou);
    EXPECT_EQ(logs(), 0);

    // "Cancela&r": refused and logged.
    pesoDaBalanca(s, 99);
    dialogos.limpar();
    dialogos.resposta = R::Cancelar;
    const double id = sequencia() + 1;
    s.B_ConfirmaClick();
    EXPECT_TRUE(s.estado().Cancelou);
    EXPECT_EQ(pesagens(2002), 1);
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(u"SELECT id_pesagem_desossa, username, descricao, liberacao, data::date "
                       u"FROM korva_pec.pesagem_desossa_log WHERE id_ordem_producao = 2002"_s));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toDouble(), ultima); // the history's current row
    EXPECT_EQ(q.value(1).toString(), UsuarioBanco());
    EXPECT_EQ(q.value(2).toString(),
              LogRecusaPesagem::mensagem(id, s.estado().numero_carcaca, 99, true));
    EXPECT_EQ(q.value(3).toInt(), 1);
    EXPECT_EQ(q.value(4).toDate(), QDate::currentDate());
    EXPECT_FALSE(q.next());

    // Where the release button is shown: released only with a release login.
    EstadoEstacao& e = s.estado();
    e.Mensagem = u"PESO INVÁLIDO - liberação"_s;
    dialogos.resposta = R::Continuar;
    EXPECT_FALSE(LiberacaoPesoEstacao::liberar(e, u"Peso Inválido !!!"_s, 16, true));
    EXPECT_TRUE(e.Cancelou);
    EXPECT_EQ(logs(), 1);
    dialogos.supervisor = u"supervisor01"_s;
    EXPECT_TRUE(LiberacaoPesoEstacao::liberar(e, u"Peso Inválido !!!"_s, 16, true));
    EXPECT_FALSE(e.Cancelou);
    EXPECT_EQ(valor(u"SELECT username FROM korva_pec.pesagem_desossa_log WHERE descricao = "
                    u"'PESO INVÁLIDO - liberação'"_s)
                  .toString(),
              u"supervisor01"_s);
    // A "&Continuar" answer without the release button is no release.
    dialogos.supervisor.clear();
    EXPECT_FALSE(LiberacaoPesoEstacao::liberar(e, u"x"_s, 16, false));
    EXPECT_EQ(logs(), 2);
}

TEST_F(Confirmacao, GancheiraDivideOPesoEmPecasComNumerosSeguidos)
{
    EstacaoPesagem& s = abrir(2, 2002);
    pesoDaBalanca(s, 10);
    s.estado().tela.gancheiraMarcada = true;
    s.pesagem().taraGancheira = 1.5;
    s.produto().taras().definirPecasGancheira(3);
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

// Another terminal holds the order's row or the box (an open hook rack or
// pallet) and does not let go: the confirmation gives up after its wait limit
// with a message, instead of freezing the station, and writes nothing.
TEST_F(Confirmacao, LinhaPresaEmOutroTerminalDaMensagemSemTravar)
{
    const struct
    {
        const char* nome;
        QString trava;
    } casos[] = {
        {"order", u"SELECT 1 FROM korva_pcp.ordem_producao WHERE id_ordem_producao = 2001 FOR UPDATE"_s},
        {"box", u"SELECT 1 FROM korva_pcp.lote_entrada WHERE id_lote_entrada = 511 FOR UPDATE"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EstacaoPesagem& s = abrir(2, 2001);
        confirmacao->esperaTravaMs = 300;
        caixaLida(s, *confirmacao, 511, u"00010011"_s, u"20.740"_s);
        dialogos.limpar();
        std::atomic<int> etapa{0};
        std::thread outro([&] {
            {
                QSqlDatabase b = teste::BancoTeste::abrir(nomeBanco(), u"outroTerminal"_s);
                QSqlQuery q(b);
                q.exec(u"BEGIN"_s);
                q.exec(c.trava);
                etapa = 1;
                while (etapa < 2)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                q.exec(u"ROLLBACK"_s);
            }
            QSqlDatabase::removeDatabase(u"outroTerminal"_s);
        });
        while (etapa < 1)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        s.B_ConfirmaClick(); // gives up after 300 ms; the other still holds the row
        etapa = 2;
        outro.join();
        if (QByteArray(c.nome) == "box") {
            // The box read is reserved before the confirmation: held, it is
            // told at once, as its read would tell it.
            EXPECT_EQ(dialogos.tudo(),
                      QStringList{u"A caixa 00010011 está sendo gravada em outro terminal! "
                                  u"Aguarde e leia a etiqueta novamente."_s});
        } else {
            ASSERT_EQ(dialogos.erros.size(), 1) << dialogos.tudo().join(u" | "_s).toStdString();
            EXPECT_TRUE(dialogos.erros[0].startsWith(
                u"A ordem de produção ou a caixa está sendo gravada em outro terminal!"_s))
                << dialogos.erros[0].toStdString();
            EXPECT_TRUE(dialogos.erros[0].endsWith(ConfirmacaoPesagem::textoCancelado()));
        }
        EXPECT_EQ(pesagens(2001), 0);
        EXPECT_EQ(cancelada(511), 0);
    }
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
        s.estado().portaImpressora = c.porta;
        caixaLida(s, *confirmacao, 510, u"00010010"_s, u"20.210"_s);
        s.estado().tela.gancheiraMarcada = true;
        s.produto().taras().definirPecasGancheira(2);
        dialogos.limpar();
        s.B_ConfirmaClick();
        EXPECT_EQ(dialogos.erros,
                  QStringList{c.erro + u'\n' + ConfirmacaoPesagem::textoCancelado()});
        EXPECT_EQ(pesagens(2001), 0);
        EXPECT_EQ(cancelada(510), 0);
        EXPECT_FALSE(s.pesagem().pesoConfirmadoVisivel);
    }
    comandoCups(u"cupsaccept"_s, {qEnvironmentVariable("DESOSSA_CUPS_FILA_GENERIC")});

    // The same weighing with the printer back: both pieces and the label.
    EstacaoPesagem& s = abrir(2, 2001);
    comEtiqueta(s);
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

// Texts read or typed reach the statements as values: a code with quotes and
// SQL is recorded as it was read, and nothing else changes.
TEST_F(Confirmacao, CodigoLidoComAspasEGravadoComoDado)
{
    const QString codigo = u"00010010'); DELETE FROM korva_pec.pesagem_desossa; --"_s;
    EstacaoPesagem& s = abrir(2, 2001);
    caixaLida(s, *confirmacao, 510, codigo, u"20.210"_s);
    s.B_ConfirmaClick();
    EXPECT_TRUE(dialogos.tudo().isEmpty()) << dialogos.tudo().join(u" | "_s).toStdString();
    EXPECT_EQ(valor(u"SELECT etiqueta_rastreabilidade FROM korva_pec.pesagem_desossa "
                    u"WHERE id_ordem_producao = 2001"_s)
                  .toString(),
              codigo);
    EXPECT_GT(valor(u"SELECT count(*) FROM korva_pec.pesagem_desossa"_s).toInt(), 1);
}

// A label whose layout gives no row (or whose statement fails) cancels the
// weighing like a printer that fails: the layout's message, nothing kept.
TEST_F(Confirmacao, LayoutSemLinhaDesfazAPesagem)
{
    const QString sql =
        valor(u"SELECT sql FROM korva_ven.layout_exp WHERE id_layout_exp = 6"_s).toString();
    struct Caso
    {
        const char* nome;
        QString sql;
        QString inicioErro;
    } casos[] = {
        {"sem linha", sql + u" AND false"_s,
         u"Etiqueta não impressa, faça a pesagem novamente.Layout (6) ! Parametros: "
         u"ID_ORDEM_PRODUCAO = 2002\rTotal parametros: 1"_s},
        {"comando que falha", u"SELECT x FROM korva_ven.tabela_que_nao_existe"_s, QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QSqlQuery u(db());
        u.prepare(u"UPDATE korva_ven.layout_exp SET sql = :sql WHERE id_layout_exp = 6"_s);
        u.bindValue(u":sql"_s, c.sql);
        ASSERT_TRUE(u.exec());
        EstacaoPesagem& s = abrir(2, 2002);
        pesoDaBalanca(s, 25);
        dialogos.limpar();
        s.B_ConfirmaClick();
        ASSERT_EQ(dialogos.erros.size(), 1) << dialogos.tudo().join(u" | "_s).toStdString();
        EXPECT_TRUE(dialogos.erros[0].endsWith(u'\n' + ConfirmacaoPesagem::textoCancelado()));
        if (!c.inicioErro.isEmpty())
            EXPECT_TRUE(dialogos.erros[0].startsWith(c.inicioErro))
                << dialogos.erros[0].toStdString();
        EXPECT_EQ(pesagens(2002), 0);
    }
    QSqlQuery u(db());
    u.prepare(u"UPDATE korva_ven.layout_exp SET sql = :sql WHERE id_layout_exp = 6"_s);
    u.bindValue(u":sql"_s, sql);
    ASSERT_TRUE(u.exec());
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
    duasEtiquetasDaGancheira();
    s.B_ConfirmaClick();
    executar(u"UPDATE korva_pcp.lote_entrada SET expedido = 0 WHERE id_lote_entrada = 41"_s);
    EXPECT_EQ(dialogos.tudo(), QStringList{u"Esta etiqueta ja foi expedida no sistema!!"_s});
    EXPECT_EQ(pesagens(2002), 0);
    EXPECT_EQ(cancelada(21), 0); // the first label's box, consumed by the first piece
}

// A product quartered automatically (demo order 2009, PALETA BOVINA): each
// piece gets its quartering row and a box numbered from the box sequence
// ("00000000", company not printed), which the weighing records.
TEST_F(Confirmacao, QuarteioAutomaticoCriaAsCaixasComSeusNumeros)
{
    EstacaoPesagem& s = abrir(2, 2009);
    pesoDaBalanca(s, 100, u"1006"_s);
    s.estado().tela.gancheiraMarcada = true;
    s.produto().taras().definirPecasGancheira(2);
    const qint64 antes = valor(u"SELECT last_value FROM korva_pcp.sq_numero_caixa"_s).toLongLong();
    s.B_ConfirmaClick();
    EXPECT_TRUE(dialogos.tudo().isEmpty()) << dialogos.tudo().join(u" | "_s).toStdString();
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(
        u"SELECT p.numero, p.peso, l.numero_caixa, l.origem, l.quarteio, l.desossa, l.peso, "
        u"l.tara_embalagem, l.sequencial_produto, q.origem, q.forma_pesagem, q.id_linha_producao, "
        u"l.data_validade = current_date + 10 "
        u"FROM korva_pec.pesagem_desossa p "
        u"JOIN korva_pcp.lote_entrada l ON l.id_lote_entrada = p.id_lote_entrada "
        u"JOIN korva_pcp.quarteio q ON q.id_lote_entrada = l.id_lote_entrada "
        u"WHERE p.id_ordem_producao = 2009 ORDER BY p.numero"_s));
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), i);
        EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 50);
        EXPECT_EQ(q.value(2).toString(),
                  NumeroCaixaQuarteio::numero(antes + i, u"00000000"_s, false, 2));
        EXPECT_EQ(q.value(3).toString(), u"QA"_s);
        EXPECT_EQ(q.value(4).toInt(), 1);
        EXPECT_EQ(q.value(5).toInt(), 1);
        EXPECT_DOUBLE_EQ(q.value(6).toDouble(), 50);
        EXPECT_DOUBLE_EQ(q.value(7).toDouble(), 0.1 * 2 + 0.5); // individual × N + collective
        EXPECT_EQ(q.value(8).toInt(), 6);
        EXPECT_EQ(q.value(9).toString(), u"D"_s);
        EXPECT_EQ(q.value(10).toString(), u"Q"_s);
        EXPECT_EQ(q.value(11).toInt(), 2);
        EXPECT_TRUE(q.value(12).toBool());
    }
    EXPECT_FALSE(q.next());
}

// The demo's line 1 prints its entry label with the ZPL template layout 5;
// line 2 with the field-list layout 6.
TEST_F(Confirmacao, LinhasDaDemoImprimemOsDoisTiposDeLayout)
{
    struct Caso
    {
        double linha, ordem;
        QString produto;
        QByteArray inicio;
    } casos[] = {
        {1, 1001, u"1001"_s, "^XA^CI28^PW"},
        {2, 2002, u"1005"_s, "^XA^CI27^PW812"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ordem);
        QFile::remove(m_pasta.filePath(u"etiquetas.prn"_s));
        EstacaoPesagem& s = abrir(c.linha, c.ordem);
        s.escolherFormaEntrada(1); // "Manual"
        s.estado().codigoProduto = c.produto;
        s.pesagem().pesoDigitado = u"30"_s;
        s.pesagem().confirmaHabilitado = true;
        s.pesagem().Nova_Pesagem = true;
        dialogos.limpar();
        s.B_ConfirmaClick();
        EXPECT_TRUE(dialogos.tudo().isEmpty()) << dialogos.tudo().join(u" | "_s).toStdString();
        QFile etiqueta(m_pasta.filePath(u"etiquetas.prn"_s));
        ASSERT_TRUE(etiqueta.open(QIODevice::ReadOnly));
        const QByteArray bytes = etiqueta.readAll();
        EXPECT_TRUE(bytes.startsWith(c.inicio)) << bytes.left(40).toStdString();
        EXPECT_TRUE(bytes.contains(u"ENTRADA NA DESOSSA - PRODUÇÃO"_s.toUtf8()) ||
                    bytes.contains(u"ENTRADA NA DESOSSA - PRODUÇÃO"_s.toLatin1()));
    }
}

// A third party's composite product read in "Leitor e Balança" on a product
// quartered automatically: the composite box is consumed and moved out of
// stock with the quartering, once.
TEST_F(Confirmacao, ProdutoCompostoDeTerceiroConsumidoComOQuarteio)
{
    const auto ler = [this](EstacaoPesagem& s) {
        pesoDaBalanca(s, 48.5, u"1006"_s);
        s.estado().tela.formaEntrada = 3;
        s.estado().tela.textoEtiqueta = u"00010012"_s;
        MateriaPrimaConfirmacao& mp = estacao->leituraEtiqueta().materiaPrima();
        mp.LeuProdutoCompostoBalanca = true;
        mp.CodBarra = u"00010012"_s;
        mp.id_lote_entrada = 512;
        CaixaLidaConfirmacao& cx = mp.Q_LoteEntrada;
        cx.idLoteEntrada = 512;
        cx.numeroCaixa = u"00010012"_s;
        cx.especieMovimento = u"REC"_s;
        cx.tipoMovimento = 1;
        cx.peso = 48.5;
        cx.idParametroLote = 3;
        cx.quantidade = 1;
        cx.idLinhaProducao = 2;
        cx.codigoAlmoxarifado = 1;
    };
    const auto quarteios = [this] {
        return valor(u"SELECT count(*) FROM korva_pcp.quarteio q JOIN korva_pcp.lote_entrada l "
                     u"ON l.id_lote_entrada = q.id_lote_entrada WHERE l.origem = 'QA' "
                     u"AND q.sequencial_produto = 6"_s)
            .toInt();
    };
    const int antes = quarteios();
    EstacaoPesagem& s = abrir(2, 2009);
    ler(s);
    s.B_ConfirmaClick();
    EXPECT_TRUE(dialogos.tudo().isEmpty()) << dialogos.tudo().join(u" | "_s).toStdString();
    EXPECT_EQ(pesagens(2009), 1);
    EXPECT_EQ(cancelada(512), 1);
    EXPECT_EQ(valor(u"SELECT id_lote_entrada FROM korva_pec.pesagem_desossa "
                    u"WHERE id_ordem_producao = 2009"_s)
                  .toInt(),
              512);
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(u"SELECT operacao, peso, numero_caixa, sequencial_produto "
                       u"FROM korva_pcp.conta_corrente_lote WHERE id_lote_entrada = 512"_s));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), u"S"_s);
    EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 48.5);
    EXPECT_EQ(q.value(2).toString(), u"00010012"_s);
    EXPECT_EQ(q.value(3).toInt(), 6);
    EXPECT_FALSE(q.next());
    EXPECT_EQ(quarteios(), antes + 1);

    // The same box read again: refused, nothing more written.
    ler(s);
    dialogos.limpar();
    s.B_ConfirmaClick();
    EXPECT_EQ(dialogos.tudo(),
              QStringList{u"A caixa 00010012 já foi consumida em outra pesagem!"_s});
    EXPECT_EQ(pesagens(2009), 1);
    EXPECT_EQ(valor(u"SELECT count(*) FROM korva_pcp.conta_corrente_lote "
                    u"WHERE id_lote_entrada = 512"_s)
                  .toInt(),
              1);
}

// The hook-rack multi-label path recorded: each label's piece with its own
// box, consumed once, and each box with its share of the hook-rack tare.
TEST_F(Confirmacao, GancheiraComEtiquetasGravaCadaCaixaComSuaTara)
{
    EstacaoPesagem& s = abrir(2, 2002);
    pesoDaBalanca(s, 10);
    s.estado().tela.gancheiraMarcada = true;
    s.estado().tela.formaEntrada = 3;
    s.pesagem().taraGancheira = 1.5;
    duasEtiquetasDaGancheira();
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
    // The port chosen with "&Impressora" is the one the label goes to.
    teste::aoAbrirModal([](QWidget* w) {
        auto* d = qobject_cast<TF_PesagemQuarteioImpressora*>(w);
        ASSERT_TRUE(d);
        d->ComboBox1->setCurrentText(u"ETIQUETAS"_s);
        d->accept();
    });
    tela.b_Impressora->trigger();
    ASSERT_EQ(tela.estacao().estado().portaImpressora, u"ETIQUETAS"_s);
    tela.estacao().estado().codigoProduto = u"1005"_s;
    const int linhas = tela.modeloHistorico->rowCount();
    tela.estacao().pesagem().pesagemAutomatica = false; // F5 confirms, not the stable weight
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
    // The next weighings go on top of the grid; one written meanwhile by
    // another terminal shows too, the grid always in the order of the history.
    const auto pesar = [&](double peso, int esperadas) {
        pesoDaBalanca(tela.estacao(), peso);
        QTest::keyClick(&tela, Qt::Key_F5);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return tela.modeloHistorico->rowCount() == linhas + esperadas; }, 5000));
        QStringList grade, historico;
        for (int i = 0; i < tela.modeloHistorico->rowCount(); ++i)
            grade << tela.modeloHistorico->item(i, 2)->text() + u' ' +
                         tela.modeloHistorico->item(i, 3)->text();
        for (const QSqlRecord& r : TotaisEstacao::Q_Principal(2002, 0))
            historico << QString::number(r.value(u"NUMERO"_s).toDouble(), 'f', 0).rightJustified(4, u'0') +
                             u' ' + TotaisEstacao::formatarPesoGrade(r.value(u"PESO"_s));
        EXPECT_EQ(grade, historico);
    };
    pesar(30, 2);
    executar(u"INSERT INTO korva_pec.pesagem_desossa (id_ordem_producao, numero, peso, "
             u"sequencial_produto) SELECT 2002, 90, 1.5, sequencial_produto FROM korva_ven.produto "
             u"WHERE codigo_produto = '1005'"_s,
             outraSessao(u"outro_terminal"_s));
    pesar(31, 4);
    // The line's entry label went to that port.
    QFile etiqueta(m_pasta.filePath(u"etiquetas.prn"_s));
    ASSERT_TRUE(etiqueta.open(QIODevice::ReadOnly));
    EXPECT_TRUE(etiqueta.readAll().startsWith("^XA"));
    tela.reject();
    // The port chosen stays the station's at its next opening.
    EXPECT_EQ(ArquivosPortaImpressora::lerPortaImpressora(u"F_PesagemDesossaDetalhe"_s, u"PRN"_s),
              u"ETIQUETAS"_s);

    // The weight release window of the screen: without "&Continuar";
    // "Cancela&r" and Esc are told apart (only the first is logged).
    using R = DialogosEstacao::RespostaLiberacao;
    const auto fecharCom = [&](bool cancelar) {
        bool continuarVisivel = true;
        teste::aoAbrirModal([&](QWidget* w) {
            auto* j = qobject_cast<TF_MensagensPesagemDesossa*>(w);
            ASSERT_TRUE(j);
            continuarVisivel = j->btnContinuar->isVisible();
            if (cancelar)
                j->btnCancelar->click();
            else
                QTest::keyClick(j, Qt::Key_Escape);
        });
        const R r = tela.janelaLiberacaoPeso(u"Peso Inválido !!!"_s, 16, false);
        EXPECT_FALSE(continuarVisivel);
        return r;
    };
    EXPECT_EQ(fecharCom(true), R::Cancelar);
    EXPECT_EQ(fecharCom(false), R::Fechada);
}
