// The station's scale: what each reading of the generic and fixed routines
// does to the weighing (displays, colours, the stable net weight, a new
// piece, "F5 - &Confirma" pressed by the scale), frame arrival, the scale
// switch and the "Peso Confirmado!" timer, on the station state without a
// window or a database.

#include "BalancaEstacao.h"
#include "BalancaTerminal.h"
#include "DialogosEstacao.h"
#include "Erro.h"
#include "EstadoEstacao.h"
#include "EstadoPesagem.h"
#include "RotinasLeituraBalanca.h"

#include "BalancaGenerica.h"
#include "ImpressaoQt.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace desossa;
using teste::quadroGenerico;

namespace {

class DialogosGravados : public DialogosEstacao
{
public:
    QStringList textos;
    void aviso(const QString& t) override { textos << t; }
    void erro(const QString& t) override { textos << t; }
    void informacao(const QString& t) override { textos << t; }
    bool pergunta(const QString& t) override
    {
        textos << t;
        return false;
    }
    void mensagemOperador(const QString& t, int) override { textos << t; }
    QString entradaTexto(const QString&, const QString&) override { return {}; }
};

// The station's scale over its state, the weighing open (F1): each press of
// "F5 - &Confirma" by the scale is counted, records the weight and waits for
// the next piece.
class Estacao
{
public:
    Estacao()
    {
        estado.pesagem = &e;
        estado.dialogos = &dialogos;
        estado.tela.f1Aberta = true;
        e.Pesando = true;
        e.Nova_Pesagem = true;
        QObject::connect(&balanca, &BalancaEstacao::confirmarPelaBalanca, &balanca,
                         [this](double liquido) {
                             ++confirmacoes;
                             confirmados << liquido;
                             // A refused confirmation leaves the piece as it
                             // was; the station marks it (EstacaoPesagem).
                             if (recusar)
                                 e.aguardandoBalancaVazia = true;
                             else
                                 e.Nova_Pesagem = false;
                         });
    }
    // The record of the terminal's scale taken as the current one.
    void usar(const TParametrizacaoPeriferico& p)
    {
        e.parametroPeriferico = p;
        balanca.terminal().escolher(p);
    }
    // A frame through the TCP path (read whether or not the weighing is
    // open) or the serial path (only while it is open, Prix confirmed).
    void quadro(const QString& q) { balanca.aoReceberQuadro(q, false); }
    void pacote(const QString& q) { balanca.aoReceberQuadro(q, true); }

    EstadoEstacao estado;
    EstadoPesagem e;
    DialogosGravados dialogos;
    BalancaEstacao balanca{estado};
    int confirmacoes = 0;
    QList<double> confirmados;
    bool recusar = false; // the confirmations the scale presses are refused
};

// A station with the simulator's generic scale, the weighing open.
class Generica : public testing::Test, public Estacao
{
protected:
    void SetUp() override
    {
        TParametrizacaoPeriferico p;
        p.TipoRotinaBalanca = u"G"_s;
        teste::layoutGenerico(p);
        usar(p);
    }
};

} // namespace

TEST_F(Generica, PecaEstavelAtivaConfirmaEAutomaticaConfirma)
{
    e.taraBobina = 0.5;
    e.taraExibida = -0.5;
    e.pesagemAutomatica = true;
    quadro(quadroGenerico("010.000", 'M'));
    EXPECT_EQ(e.brutoExibido, u"10.000"_s);
    EXPECT_EQ(e.liquidoExibido, u"9.500"_s);
    EXPECT_EQ(e.corLiquido, QColor(Qt::yellow));
    EXPECT_FALSE(e.confirmaHabilitado);

    quadro(quadroGenerico("012.345"));
    EXPECT_DOUBLE_EQ(e.Peso_Gravar, 11.845);
    EXPECT_EQ(e.pesoDigitado, u"11.845"_s);
    EXPECT_EQ(e.liquidoExibido, u"11.845"_s);
    EXPECT_EQ(e.corLiquido, QColor(Qt::green));
    EXPECT_TRUE(e.confirmaHabilitado);
    EXPECT_EQ(confirmacoes, 1);

    // The same piece stays on the scale: no second confirmation.
    quadro(quadroGenerico("012.345"));
    EXPECT_EQ(confirmacoes, 1);
    EXPECT_FALSE(e.confirmaHabilitado);

    // It leaves (unstable below 1 kg net) and the next piece is taken.
    quadro(quadroGenerico("001.200", 'M'));
    EXPECT_TRUE(e.Nova_Pesagem);
    quadro(quadroGenerico("008.000"));
    EXPECT_EQ(confirmacoes, 2);
    EXPECT_DOUBLE_EQ(e.Peso_Gravar, 7.5);
}

// The scale presses "F5 - &Confirma" once per piece: after a refusal, ten
// more stable frames of the same piece (or the piece moving on the scale)
// press nothing; only a piece put on after the scale was emptied does. With
// the weighing closed it presses nothing at all.
TEST_F(Generica, UmaRecusaPorPecaESoComAPesagemAberta)
{
    e.pesagemAutomatica = true;
    e.taraBobina = 3.3;
    e.taraExibida = -3.3;
    recusar = true;
    quadro(quadroGenerico("012.345"));
    EXPECT_EQ(confirmacoes, 1);
    for (int i = 0; i < 10; ++i)
        quadro(quadroGenerico("012.345"));
    quadro(quadroGenerico("011.000", 'M'));
    quadro(quadroGenerico("012.345"));
    EXPECT_EQ(confirmacoes, 1);
    EXPECT_TRUE(e.confirmaHabilitado); // the operator may still press F5
    quadro(quadroGenerico("003.300")); // only the reel on the scale
    quadro(quadroGenerico("009.000", 'M'));
    quadro(quadroGenerico("009.000"));
    EXPECT_EQ(confirmacoes, 2);
    EXPECT_DOUBLE_EQ(confirmados.last(), 5.7);

    estado.tela.f1Aberta = false;
    recusar = false;
    quadro(quadroGenerico("000.000"));
    quadro(quadroGenerico("008.000", 'M'));
    quadro(quadroGenerico("008.000"));
    EXPECT_EQ(confirmacoes, 2);
}

// While the scale is away nothing it gave is shown or confirmable; the
// notice says so until it is back.
TEST_F(Generica, BalancaAusenteNaoDeixaPesoConfirmavel)
{
    quadro(quadroGenerico("012.345"));
    ASSERT_TRUE(e.confirmaHabilitado);
    ASSERT_TRUE(e.estavelExibido);
    emit balanca.terminal().conexaoPerdida(u"COM1"_s);
    EXPECT_FALSE(e.confirmaHabilitado);
    EXPECT_FALSE(e.estavelExibido);
    EXPECT_DOUBLE_EQ(e.Peso_Gravar, 0);
    EXPECT_EQ(e.brutoExibido, u"---"_s);
    EXPECT_EQ(estado.tela.avisoBalanca, u"Balança desconectada (COM1). Tentando reconectar..."_s);
    // A typed weight ("Pesagem Manual") does not need the scale.
    e.pesagemManual = true;
    emit balanca.terminal().conexaoPerdida(u"COM1"_s);
    EXPECT_TRUE(e.confirmaHabilitado);
    e.pesagemManual = false;
    emit balanca.terminal().conexaoRestabelecida();
    EXPECT_TRUE(estado.tela.avisoBalanca.isEmpty());
    EXPECT_FALSE(e.balancaAusente);
    quadro(quadroGenerico("007.000", 'M'));
    quadro(quadroGenerico("007.000"));
    EXPECT_DOUBLE_EQ(e.Peso_Gravar, 7.0);
}

TEST_F(Generica, PesoIgualAoUltimoGravadoNaoRearma)
{
    e.pesoUltimaPesagem = 12.341; // 12.34 after rounding, like the reading
    e.v_validar_nova_pesagem = true;
    quadro(quadroGenerico("012.338"));
    EXPECT_FALSE(e.Nova_Pesagem);
    EXPECT_FALSE(e.v_validar_nova_pesagem);
    EXPECT_FALSE(e.confirmaHabilitado);
    EXPECT_TRUE(e.pesoDigitado.isEmpty());

    // A different weight re-arms once validation is asked again.
    e.v_validar_nova_pesagem = true;
    quadro(quadroGenerico("012.400"));
    EXPECT_TRUE(e.Nova_Pesagem);
    EXPECT_TRUE(e.confirmaHabilitado);
}

TEST_F(Generica, ConfirmaLivreComPesagemManualOuPrix)
{
    e.Nova_Pesagem = false;
    e.pesagemManual = true;
    quadro(quadroGenerico("012.345"));
    EXPECT_TRUE(e.confirmaHabilitado);
    quadro(quadroGenerico("012.345", 'M'));
    EXPECT_TRUE(e.confirmaHabilitado);

    e.pesagemManual = false;
    e.parametroPeriferico.protocoloBalancaPrix = 1;
    quadro(quadroGenerico("012.345", 'M'));
    EXPECT_TRUE(e.confirmaHabilitado);
}

TEST_F(Generica, NegativoVermelhoEPesoZeroSoExibe)
{
    e.taraExibida = -3;
    quadro(quadroGenerico("002.000"));
    EXPECT_EQ(e.liquidoExibido, u"-1.000"_s);
    EXPECT_EQ(e.corLiquido, QColor(Qt::red));
    EXPECT_FALSE(e.confirmaHabilitado);

    e.Peso_Gravar = 99;
    quadro(quadroGenerico("000.000"));
    EXPECT_EQ(e.brutoExibido, u"0.000"_s);
    EXPECT_DOUBLE_EQ(e.Peso_Gravar, 99); // only the displays
}

TEST_F(Generica, InstavelAbaixoDoMinimoVermelho)
{
    e.PesoMinimoBalanca = 5;
    e.taraGancheira = 1;
    e.Nova_Pesagem = false;
    quadro(quadroGenerico("004.000", 'M'));
    EXPECT_EQ(e.corLiquido, QColor(Qt::red));
    EXPECT_EQ(e.liquidoExibido, u"3.000"_s);
    EXPECT_TRUE(e.Nova_Pesagem); // net 3 <= minimum 5: the piece left
}

TEST_F(Generica, PesagemFechadaSoRearmaPelaTaraSemRecipiente)
{
    e.Pesando = false;
    e.Nova_Pesagem = false;
    e.PesoMinimoBalanca = 2;
    e.taraRecipiente = 100; // not counted with the weighing closed
    e.taraBobina = 1;
    quadro(quadroGenerico("004.000"));
    EXPECT_FALSE(e.Nova_Pesagem);
    EXPECT_TRUE(e.brutoExibido.isEmpty());
    quadro(quadroGenerico("003.000"));
    EXPECT_TRUE(e.Nova_Pesagem);
}

TEST_F(Generica, LeitorDeTecladoMantemF12Manual)
{
    estado.tela.formaEntrada = 3;
    e.parametroPeriferico.TipoLeitor = u"L"_s;
    e.manualF12 = true;
    QSignalSpy f12(&balanca, &BalancaEstacao::manualF12Clicado);
    quadro(quadroGenerico("012.345"));
    EXPECT_TRUE(e.leitor_usb);
    EXPECT_TRUE(e.manualF12);
    EXPECT_EQ(f12.count(), 1);
}

TEST_F(Generica, ErroNaConfirmacaoViraMensagem)
{
    e.pesagemAutomatica = true;
    QObject::connect(&balanca, &BalancaEstacao::confirmarPelaBalanca, &balanca,
                     [] { throw Erro(u"sem produto"_s); });
    quadro(quadroGenerico("012.345"));
    EXPECT_EQ(dialogos.textos,
              QStringList{u"Erro na Rotina de Pesagem Genérica. Erro:sem produto"_s});
    EXPECT_FALSE(e.Nova_Pesagem);
}

TEST_F(Generica, QuadroRuimNaoMudaNada)
{
    quadro(quadroGenerico("012.345"));
    const QString digitado = e.pesoDigitado;
    e.Nova_Pesagem = false;
    for (const QString& q : {u""_s, quadroGenerico("-12.345"), quadroGenerico("01A.345"), u"\x02\x00\xff"_s}) {
        quadro(q);
        EXPECT_EQ(e.brutoExibido, u"12.345"_s);
        EXPECT_FALSE(e.Nova_Pesagem);
    }
    EXPECT_EQ(e.pesoDigitado, digitado);
}

// ---------------------------------------------------------------------------
// Frame arrival

TEST_F(Generica, PacoteSerialSoComPesagemAbertaEPrixConfirmaNaHora)
{
    e.Pesando = false;
    pacote(quadroGenerico("012.345"));
    EXPECT_TRUE(e.brutoExibido.isEmpty());
    EXPECT_EQ(confirmacoes, 0);

    e.Pesando = true;
    TParametrizacaoPeriferico prix = e.parametroPeriferico;
    prix.protocoloBalancaPrix = 1;
    usar(prix);
    e.Nova_Pesagem = false; // even without a new piece: every stable Prix answer is confirmed
    pacote(quadroGenerico("012.345"));
    EXPECT_EQ(e.brutoExibido, u"12.345"_s);
    EXPECT_EQ(confirmacoes, 1);
    // A moving or unreadable answer is refused, never confirmed with the
    // previous weight.
    pacote(quadroGenerico("013.000", 'M'));
    EXPECT_EQ(estado.tela.mensagem, u"Peso instável ou ilegível na balança. Pese novamente."_s);
    estado.tela.mensagem.clear();
    pacote(quadroGenerico("01?.0X0"));
    EXPECT_EQ(confirmacoes, 1);
    EXPECT_EQ(estado.tela.mensagem, u"Peso instável ou ilegível na balança. Pese novamente."_s);
    // With the weighing closed (F1) the scale presses nothing.
    estado.tela.f1Aberta = false;
    pacote(quadroGenerico("014.000"));
    EXPECT_EQ(confirmacoes, 1);
}

TEST_F(Generica, DadosTcpRodamComPesagemFechadaSemConfirmarPrix)
{
    e.Pesando = false;
    e.Nova_Pesagem = false;
    e.parametroPeriferico.protocoloBalancaPrix = 1;
    quadro(quadroGenerico("000.000"));
    EXPECT_TRUE(e.Nova_Pesagem);
    EXPECT_EQ(confirmacoes, 0);
}

// ---------------------------------------------------------------------------
// Fixed routine

namespace {

struct CasoFixo
{
    const char* nome;
    TParametrizacaoPeriferico painel;
    QString estavel;  // frame of 12.345 kg, stable
    QString instavel; // frame of 12.345 kg, moving
    QString leve;     // stable frame below 1 kg
    QString negativo; // stable frame of -9.876 kg
};

// A terminal's record for the fixed routine of a model.
TParametrizacaoPeriferico painel(const char* modelo, int inicio, int fim, int decimais,
                                 int posEstab = 0, int posPeso = 0, int tamanho = 0)
{
    TParametrizacaoPeriferico p;
    p.TipoRotinaBalanca = u"F"_s;
    p.Balanca = QString::fromLatin1(modelo);
    p.CaracterInicio = inicio;
    p.CaracterFim = fim;
    p.NumeroDecimais = decimais;
    p.PosicoesInicioEstab = posEstab;
    p.PosicoesInicioPeso = posPeso;
    p.TamanhoString = tamanho;
    p.CaracterEstab = u"E"_s;
    return p;
}

class Fixa : public testing::TestWithParam<CasoFixo>, public Estacao
{
protected:
    void SetUp() override
    {
        usar(GetParam().painel);
        e.pesagemAutomatica = true;
    }
};

// A station whose terminal reads the fixed routine of a model.
struct EstacaoFixa : Estacao
{
    explicit EstacaoFixa(const TParametrizacaoPeriferico& p) { usar(p); }
};

} // namespace

TEST_P(Fixa, DuasLeiturasEstaveisIguaisAceitamAPeca)
{
    const CasoFixo& c = GetParam();
    e.taraBobina = 0.345;
    e.taraExibida = -0.345;

    quadro(c.instavel);
    EXPECT_EQ(e.brutoExibido, u"12.345"_s);
    EXPECT_EQ(e.liquidoExibido, u"12.000"_s);
    EXPECT_EQ(e.corLiquido, QColor(Qt::yellow));
    EXPECT_EQ(e.pares.contador, 0);
    EXPECT_EQ(e.pares.nPeso1, 1);

    quadro(c.estavel);
    EXPECT_EQ(e.corLiquido, QColor(Qt::green));
    EXPECT_EQ(confirmacoes, 0);
    quadro(c.estavel);
    EXPECT_EQ(confirmacoes, 1);
    EXPECT_DOUBLE_EQ(e.Peso_Gravar, 12.0);
    EXPECT_EQ(e.pesoDigitado, u"12.000"_s);

    // Still on the scale: not again.
    quadro(c.estavel);
    quadro(c.estavel);
    EXPECT_EQ(confirmacoes, 1);

    // Moving again re-arms; two stable readings take the next piece.
    quadro(c.instavel);
    EXPECT_TRUE(e.Nova_Pesagem);
    quadro(c.estavel);
    quadro(c.estavel);
    EXPECT_EQ(confirmacoes, 2);
}

TEST_P(Fixa, EstavelAbaixoDeUmQuiloRearmaSemAceitar)
{
    e.Nova_Pesagem = false;
    quadro(GetParam().leve);
    EXPECT_TRUE(e.Nova_Pesagem);
    quadro(GetParam().leve);
    quadro(GetParam().leve);
    EXPECT_EQ(confirmacoes, 0);
    EXPECT_EQ(e.corLiquido, QColor(Qt::green));
}

// A negative reading stays negative whatever the model: shown in red, never
// counted in a pair, never a piece; a real piece afterwards is taken.
TEST_P(Fixa, LeituraNegativaNuncaViraPesoPositivo)
{
    const CasoFixo& c = GetParam();
    for (int i = 0; i < 3; ++i)
        quadro(c.negativo);
    EXPECT_EQ(e.brutoExibido, u"-9.876"_s);
    EXPECT_EQ(e.liquidoExibido, u"-9.876"_s);
    EXPECT_EQ(e.corLiquido, QColor(Qt::red));
    EXPECT_EQ(e.pares.contador, 0);
    EXPECT_EQ(e.pares.nPeso1, 1);
    EXPECT_DOUBLE_EQ(e.Peso_Gravar, 0);
    EXPECT_EQ(confirmacoes, 0);
    EXPECT_TRUE(e.Nova_Pesagem);
    quadro(c.estavel);
    quadro(c.estavel);
    EXPECT_EQ(confirmacoes, 1);
    EXPECT_DOUBLE_EQ(e.Peso_Gravar, 12.345);
}

TEST_P(Fixa, PesagemFechadaNaoLe)
{
    e.Pesando = false;
    quadro(GetParam().estavel);
    quadro(GetParam().estavel);
    EXPECT_TRUE(e.brutoExibido.isEmpty());
    EXPECT_EQ(confirmacoes, 0);
}

INSTANTIATE_TEST_SUITE_P(Balanca, Fixa,
                         testing::Values(
                             // Start at position 1: stability at position 3, weight in the six
                             // characters after position 4.
                             CasoFixo{"toledo", painel("TOLEDO", 2, 13, 3),
                                      u"\x02"
                                      "0E0012345000000\r"_s,
                                      u"\x02"
                                      "0M0012345000000\r"_s,
                                      u"\x02"
                                      "0E0000500000000\r"_s,
                                      u"\x02"
                                      "0E0-09876000000\r"_s},
                             CasoFixo{"lider", painel("lider", 2, 3, 0),
                                      u"\x02"
                                      "012,345E\x03"_s,
                                      u"\x02"
                                      "012,345M\x03"_s,
                                      u"\x02"
                                      "000,500E\x03"_s,
                                      u"\x02"
                                      "-09,876E\x03"_s},
                             CasoFixo{"digitron", painel("DIGITRON", 0, 13, 3, 1, 3, 6),
                                      u"E 012345\r"_s, u"M 012345\r"_s, u"E 000500\r"_s,
                                      u"E -09876\r"_s}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(BalancaFixa, QuadroSemInicioOuModeloDesconhecidoNaoLe)
{
    EstacaoFixa s(painel("TOLEDO", 2, 13, 3));
    s.e.Nova_Pesagem = false;
    s.quadro(u"0E0012345000000\r"_s); // no start character
    s.quadro(u"\r\x02"
             "0E0012345000000"_s); // end before the start
    s.usar(painel("OUTRA", 2, 13, 3));
    s.quadro(u"\x02"
             "0E0012345000000\r"_s);
    EXPECT_TRUE(s.e.brutoExibido.isEmpty());
    EXPECT_FALSE(s.e.Nova_Pesagem);
}

// DIGITRON keeps the digits of its weight field; a minus sign is the
// reading's sign only in front of them.
TEST(BalancaFixa, SinalDoPesoDigitron)
{
    struct Caso
    {
        QString quadro;
        QString bruto; // empty: the weight is not read
    } casos[] = {
        {u"E -09876\r"_s, u"-9.876"_s}, {u"E - 9876\r"_s, u"-9.876"_s},
        {u"E 0-9876\r"_s, QString()},   {u"E --9876\r"_s, QString()},
        {u"E 09876-\r"_s, QString()},   {u"E -    -\r"_s, QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.quadro.toStdString());
        EstacaoFixa s(painel("DIGITRON", 0, 13, 3, 1, 3, 6));
        s.quadro(c.quadro);
        s.quadro(c.quadro);
        EXPECT_EQ(s.e.brutoExibido, c.bruto);
        EXPECT_EQ(s.e.pares.contador, 0);
        EXPECT_DOUBLE_EQ(s.e.Peso_Gravar, 0);
    }
}

TEST(BalancaFixa, LiderUsaOUltimoQuadroCompleto)
{
    EstacaoFixa s(painel("LIDER", 2, 3, 0));
    s.quadro(u"\x02"
             "005,000M\x03\x02"
             "012,345E\x03\x02"
             "01"_s);
    EXPECT_EQ(s.e.brutoExibido, u"12.345"_s);
    EXPECT_EQ(s.e.pares.contador, 1);
}

TEST(BalancaFixa, PesoIlegivelNaoConta)
{
    EstacaoFixa s(painel("TOLEDO", 2, 13, 3));
    for (int i = 0; i < 3; ++i)
        s.quadro(u"\x02"
                 "0E0-1A345000000\r"_s);
    EXPECT_TRUE(s.e.brutoExibido.isEmpty());
    EXPECT_EQ(s.e.pares.contador, 0);
    EXPECT_FALSE(s.e.confirmaHabilitado);
}

// ---------------------------------------------------------------------------
// Scale switch, timer, scale choice

TEST(BalancaChave, LigarEDesligar)
{
    Estacao s;
    EstadoPesagem& e = s.e;
    e.taraBobina = 1.25;
    e.taraRecipiente = 0.5;
    e.Nova_Pesagem = true;
    s.balanca.ligar(); // no file configured: nothing
    EXPECT_EQ(e.ligou, 0);

    QTemporaryDir pasta;
    e.arquivo_balanca = pasta.filePath(u"peso.txt"_s);
    QFile arquivo(e.arquivo_balanca);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    e.pares.contador = 7;
    QSignalSpy foco(&s.balanca, &BalancaEstacao::focarPesoDigitado);
    s.balanca.ligar();
    EXPECT_EQ(e.ligou, 1);
    EXPECT_EQ(e.pares.contador, 0);
    EXPECT_EQ(e.pares.nPeso1, 1);
    EXPECT_EQ(e.pares.nPeso2, 2);
    EXPECT_EQ(e.pares.nPeso3, 3);
    EXPECT_FALSE(e.xleu_peso1);
    EXPECT_TRUE(e.xleu_peso2);
    EXPECT_EQ(foco.count(), 1);
    EXPECT_FALSE(QFile::exists(e.arquivo_balanca));

    s.balanca.desligar();
    EXPECT_EQ(e.pesoDigitado, u"-1.750"_s);
    EXPECT_EQ(e.brutoExibido, u"0.000"_s);
    EXPECT_EQ(e.liquidoExibido, u"-1.750"_s);
    EXPECT_EQ(e.corLiquido, QColor(Qt::red));
    EXPECT_FALSE(e.Nova_Pesagem);
    EXPECT_FALSE(e.confirmaHabilitado);
}

TEST(BalancaTimer, PesoConfirmadoSomeAposTresSegundos)
{
    EstadoPesagem e;
    e.mostrarPesoConfirmado();
    EXPECT_TRUE(e.pesoConfirmadoVisivel);
    EXPECT_TRUE(e.Timer1.isActive());
    EXPECT_EQ(e.Timer1.interval(), 3000);
    emit e.Timer1.timeout({});
    EXPECT_FALSE(e.pesoConfirmadoVisivel);
    EXPECT_FALSE(e.Timer1.isActive());
}

TEST(BalancaEscolha, VisibilidadePorFormaEQuantidade)
{
    struct Caso
    {
        int forma;
        int quantidade;
        bool visivel;
        bool habilitada;
    };
    for (const Caso& c : {Caso{0, 1, true, false}, Caso{0, 2, true, true}, Caso{3, 3, true, true},
                          Caso{1, 2, false, true}, Caso{2, 1, false, false}}) {
        const EscolhaBalancaVisivel r = exibirEscolhaBalanca(c.forma, c.quantidade);
        EXPECT_EQ(r.visivel, c.visivel) << c.forma << ' ' << c.quantidade;
        EXPECT_EQ(r.habilitada, c.habilitada);
        EXPECT_EQ(r.cor, c.habilitada ? QPalette::Base : QPalette::Button);
    }
}
