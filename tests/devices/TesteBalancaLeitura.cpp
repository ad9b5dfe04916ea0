// The station's scale reading: generic and fixed routines, frame arrival,
// the scale switch, the scale choice and the "Peso Confirmado!" timer,
// on the station state without a window.

#include "Erro.h"
#include "EstadoLeituraBalanca.h"
#include "LeitorBalanca.h"
#include "RotinasLeituraBalanca.h"

#include "BalancaGenerica.h"
#include "ImpressaoQt.h"

#include <gtest/gtest.h>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace desossa;
using teste::quadroGenerico;

namespace {

// The weighing open; each confirmation is counted, records the weight and
// waits for the next piece.
void abrirPesagem(EstadoLeituraBalanca& e, int& confirmacoes)
{
    e.Pesando = true;
    e.Nova_Pesagem = true;
    // Both the state and the counter are captured by reference, so they must outlive any emit.
    // Passing e as the context object ends the connection together with e.
    QObject::connect(&e, &EstadoLeituraBalanca::confirmar, &e, [&e, &confirmacoes] {
        ++confirmacoes;
        // Lowering the flag is what makes a piece that stays on the scale count once: later stable
        // frames then find no new piece to confirm.
        e.Nova_Pesagem = false;
    });
}

// A station with the simulator's generic scale, the weighing open.
class Generica : public testing::Test
{
protected:
    void SetUp() override
    {
        // p is a reference to the state's own record, so what is set here is what the routine
        // reads later.
        TParametrizacaoPeriferico& p = e.parametroPeriferico;
        p.TipoRotinaBalanca = u"G"_s;
        teste::layoutGenerico(p);
        // The layout must be in p before this call. A later change of protocol needs another call,
        // as the serial Prix test makes.
        e.objBalanca.prepararRotinaGenerica(p);
        abrirPesagem(e, confirmacoes);
    }

    EstadoLeituraBalanca e;
    int confirmacoes = 0;
};

} // namespace

TEST_F(Generica, PecaEstavelAtivaConfirmaEAutomaticaConfirma)
{
    // The tare is held twice with opposite signs: a positive amount to take off the weight to
    // record and a negative figure for the display. Both must describe the same 0.5 kg or the two
    // nets would disagree.
    e.taraBobina = 0.5;
    e.taraExibida = -0.5;
    e.pesagemAutomatica = true;
    // 'M' makes the frame a moving one: 10.000 less 0.5 shows 9.500 in yellow, and nothing can be
    // confirmed yet.
    LeituraGenerica(e, quadroGenerico("010.000", 'M'));
    EXPECT_EQ(e.brutoExibido, u"10.000"_s);
    EXPECT_EQ(e.liquidoExibido, u"9.500"_s);
    EXPECT_EQ(e.corLiquido, QColor(Qt::yellow));
    EXPECT_FALSE(e.confirmaHabilitado);

    // Without a second argument the frame is stable. 12.345 less 0.5 gives 11.845, which goes to
    // the record, the typed weight and the display alike. Automatic weighing then confirms it
    // within the same call.
    LeituraGenerica(e, quadroGenerico("012.345"));
    EXPECT_DOUBLE_EQ(e.Peso_Gravar, 11.845);
    EXPECT_EQ(e.pesoDigitado, u"11.845"_s);
    EXPECT_EQ(e.liquidoExibido, u"11.845"_s);
    EXPECT_EQ(e.corLiquido, QColor(Qt::green));
    EXPECT_TRUE(e.confirmaHabilitado);
    EXPECT_EQ(confirmacoes, 1);

    // The same piece stays on the scale: no second confirmation.
    LeituraGenerica(e, quadroGenerico("012.345"));
    EXPECT_EQ(confirmacoes, 1);
    EXPECT_FALSE(e.confirmaHabilitado);

    // It leaves (unstable below 1 kg net) and the next piece is taken.
    LeituraGenerica(e, quadroGenerico("001.200", 'M'));
    EXPECT_TRUE(e.Nova_Pesagem);
    LeituraGenerica(e, quadroGenerico("008.000"));
    EXPECT_EQ(confirmacoes, 2);
    EXPECT_DOUBLE_EQ(e.Peso_Gravar, 7.5);
}

TEST_F(Generica, PesoIgualAoUltimoGravadoNaoRearma)
{
    e.pesoUltimaPesagem = 12.341; // 12.34 after rounding, like the reading
    e.v_validar_nova_pesagem = true;
    // 12.338 and 12.341 both round to 12.34, so they count as the same weight although the raw
    // values differ by 0.003.
    LeituraGenerica(e, quadroGenerico("012.338"));
    // The fixture left this flag raised, so the reading itself lowered it. The validation request
    // is used up by the same reading.
    EXPECT_FALSE(e.Nova_Pesagem);
    EXPECT_FALSE(e.v_validar_nova_pesagem);
    EXPECT_FALSE(e.confirmaHabilitado);
    EXPECT_TRUE(e.pesoDigitado.isEmpty());

    // A different weight re-arms once validation is asked again.
    e.v_validar_nova_pesagem = true;
    // 12.400 rounds to 12.40 and no longer matches 12.34, so the flag comes back up.
    LeituraGenerica(e, quadroGenerico("012.400"));
    EXPECT_TRUE(e.Nova_Pesagem);
    EXPECT_TRUE(e.confirmaHabilitado);
}

TEST_F(Generica, ConfirmaLivreComPesagemManualOuPrix)
{
    // With no new piece waiting, the button can only be enabled by the manual or the Prix setting.
    // Each is tried alone, also with a moving frame.
    e.Nova_Pesagem = false;
    e.pesagemManual = true;
    LeituraGenerica(e, quadroGenerico("012.345"));
    EXPECT_TRUE(e.confirmaHabilitado);
    LeituraGenerica(e, quadroGenerico("012.345", 'M'));
    EXPECT_TRUE(e.confirmaHabilitado);

    e.pesagemManual = false;
    e.parametroPeriferico.protocoloBalancaPrix = 1;
    LeituraGenerica(e, quadroGenerico("012.345", 'M'));
    EXPECT_TRUE(e.confirmaHabilitado);
}

TEST_F(Generica, NegativoVermelhoEPesoZeroSoExibe)
{
    // A tare larger than the load: 2.000 less 3 shows -1.000. The frame is stable, yet the
    // negative net decides the colour and keeps confirmation off.
    e.taraExibida = -3;
    LeituraGenerica(e, quadroGenerico("002.000"));
    EXPECT_EQ(e.liquidoExibido, u"-1.000"_s);
    EXPECT_EQ(e.corLiquido, QColor(Qt::red));
    EXPECT_FALSE(e.confirmaHabilitado);

    // 99 is a marker that no reading here could produce, so any write to the recorded weight by
    // the zero frame would show.
    e.Peso_Gravar = 99;
    LeituraGenerica(e, quadroGenerico("000.000"));
    EXPECT_EQ(e.brutoExibido, u"0.000"_s);
    EXPECT_DOUBLE_EQ(e.Peso_Gravar, 99); // only the displays
}

TEST_F(Generica, InstavelAbaixoDoMinimoVermelho)
{
    e.PesoMinimoBalanca = 5;
    e.taraGancheira = 1;
    // Lowered first so that the check below sees the routine raise it.
    e.Nova_Pesagem = false;
    LeituraGenerica(e, quadroGenerico("004.000", 'M'));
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
    // 4.000 less 1 is 3, above the minimum of 2, so nothing re-arms. Were the container's 100
    // counted, the net would be far below the minimum and the flag would already rise here.
    LeituraGenerica(e, quadroGenerico("004.000"));
    EXPECT_FALSE(e.Nova_Pesagem);
    EXPECT_TRUE(e.brutoExibido.isEmpty());
    // 3.000 less 1 is exactly 2: the limit itself counts as an empty scale.
    LeituraGenerica(e, quadroGenerico("003.000"));
    EXPECT_TRUE(e.Nova_Pesagem);
}

TEST_F(Generica, LeitorDeTecladoMantemF12Manual)
{
    e.formaEntrada = 3;
    e.parametroPeriferico.TipoLeitor = u"L"_s;
    e.manualF12 = true;
    // The spy only records the signal and changes nothing, so the manual flag checked below is as
    // the routine left it.
    QSignalSpy f12(&e, &EstadoLeituraBalanca::manualF12Clicado);
    LeituraGenerica(e, quadroGenerico("012.345"));
    EXPECT_TRUE(e.leitor_usb);
    EXPECT_TRUE(e.manualF12);
    EXPECT_EQ(f12.count(), 1);
}

TEST_F(Generica, ErroNaConfirmacaoViraMensagem)
{
    e.pesagemAutomatica = true;
    // Qt runs slots in the order they were connected, so the fixture's slot has already counted
    // the piece and lowered Nova_Pesagem when this one throws. The exception must be caught inside
    // the reading and reach the user as a message.
    QObject::connect(&e, &EstadoLeituraBalanca::confirmar, &e,
                     [] { throw Erro(u"sem produto"_s); });
    QSignalSpy mensagens(&e, &EstadoLeituraBalanca::mensagem);
    LeituraGenerica(e, quadroGenerico("012.345"));
    // A fatal check, because reading the first entry of an empty spy list would be out of range.
    ASSERT_EQ(mensagens.count(), 1);
    EXPECT_EQ(mensagens.at(0).at(0).toString(),
              u"Erro na Rotina de Pesagem Genérica. Erro:sem produto"_s);
    EXPECT_FALSE(e.Nova_Pesagem);
}

TEST_F(Generica, QuadroRuimNaoMudaNada)
{
    // A good frame first, so that there are values for the bad ones to disturb.
    LeituraGenerica(e, quadroGenerico("012.345"));
    const QString digitado = e.pesoDigitado;
    e.Nova_Pesagem = false;
    // In turn: no frame, a minus sign, a letter among the digits, and a short run of control
    // characters. The string literal operator keeps the length, so the embedded null does not cut
    // the last one short.
    for (const QString& q : {u""_s, quadroGenerico("-12.345"), quadroGenerico("01A.345"), u"\x02\x00\xff"_s}) {
        LeituraGenerica(e, q);
        EXPECT_EQ(e.brutoExibido, u"12.345"_s);
        EXPECT_FALSE(e.Nova_Pesagem);
    }
    EXPECT_EQ(e.pesoDigitado, digitado);
}

// ---------------------------------------------------------------------------
// Frame arrival

TEST_F(Generica, PacoteSerialSoComPesagemAbertaEPrixConfirmaNaHora)
{
    // The serial path drops the frame while the weighing is closed, before even the displays are
    // touched.
    e.Pesando = false;
    aoReceberPacoteSerial(e, quadroGenerico("012.345"));
    EXPECT_TRUE(e.brutoExibido.isEmpty());
    EXPECT_EQ(confirmacoes, 0);

    e.Pesando = true;
    e.parametroPeriferico.protocoloBalancaPrix = 1;
    e.objBalanca.prepararRotinaGenerica(e.parametroPeriferico);
    e.Nova_Pesagem = false; // even without a new piece: every stable Prix answer is confirmed
    aoReceberPacoteSerial(e, quadroGenerico("012.345"));
    EXPECT_EQ(e.brutoExibido, u"12.345"_s);
    EXPECT_EQ(confirmacoes, 1);
    // A moving or unreadable answer is refused, never confirmed with the
    // previous weight.
    QStringList recusas;
    // The list is captured by reference and collects one entry per refused answer: the moving
    // frame and the one with unreadable digits.
    QObject::connect(&e, &EstadoLeituraBalanca::prixRecusado, &e, [&](const QString& t) { recusas << t; });
    aoReceberPacoteSerial(e, quadroGenerico("013.000", 'M'));
    aoReceberPacoteSerial(e, quadroGenerico("01?.0X0"));
    EXPECT_EQ(confirmacoes, 1);
    EXPECT_EQ(recusas.size(), 2);
}

TEST_F(Generica, DadosTcpRodamComPesagemFechadaSemConfirmarPrix)
{
    // Unlike the serial path, the TCP path still runs the routine with the weighing closed. A zero
    // frame therefore re-arms, while the Prix confirmation stays out.
    e.Pesando = false;
    e.Nova_Pesagem = false;
    e.parametroPeriferico.protocoloBalancaPrix = 1;
    aoReceberDadosTcp(e, quadroGenerico("000.000"));
    EXPECT_TRUE(e.Nova_Pesagem);
    EXPECT_EQ(confirmacoes, 0);
}

// ---------------------------------------------------------------------------
// Fixed routine

namespace {

// One scale model for the parameterised tests. The same four weights are written in each model's
// own frame format, so one test body can expect the same numbers from them all.
struct CasoFixo
{
    // Becomes the suffix of the test name, so GoogleTest needs it unique and made of letters and
    // digits.
    const char* nome;
    ParametroBalancaPainel painel;
    QString estavel;  // frame of 12.345 kg, stable
    QString instavel; // frame of 12.345 kg, moving
    QString leve;     // stable frame below 1 kg
    QString negativo; // stable frame of -9.876 kg
};

// Builds a panel record. Start and end are character codes, as 2 for \x02 and 13 for \r. The last
// three arguments place the stability mark and the weight field, and stay 0 for the models whose
// calls leave them out.
ParametroBalancaPainel painel(const char* modelo, int inicio, int fim, int decimais,
                              int posEstab = 0, int posPeso = 0, int tamanho = 0)
{
    ParametroBalancaPainel p;
    // Upper or lower case makes no difference to the reading: the suite passes "lider" and a later
    // test "LIDER", and both are read.
    p.balanca = QString::fromLatin1(modelo);
    p.Inicio_String = inicio;
    p.Fim_String = fim;
    p.numero_decimais = decimais;
    p.POSICOES_ESTAB = posEstab;
    p.POSICOES_PESO = posPeso;
    p.TAMANHO_STRING = tamanho;
    p.Caracter_Estab = u"E"_s;
    return p;
}

class Fixa : public testing::TestWithParam<CasoFixo>
{
protected:
    void SetUp() override
    {
        e.parametroPeriferico.TipoRotinaBalanca = u"F"_s;
        e.Q_Parametro_Balanca = GetParam().painel;
        // With automatic weighing on, an accepted piece emits the confirmation at once, so the
        // counter shows acceptance.
        e.pesagemAutomatica = true;
        abrirPesagem(e, confirmacoes);
    }
    EstadoLeituraBalanca e;
    int confirmacoes = 0;
};

} // namespace

TEST_P(Fixa, DuasLeiturasEstaveisIguaisAceitamAPeca)
{
    const CasoFixo& c = GetParam();
    e.taraBobina = 0.345;
    e.taraExibida = -0.345;

    // 12.345 less 0.345 shows 12.000. A moving frame leaves the pair count at 0 and the first
    // stored weight at its start value of 1.
    LeituraFixa(e, c.instavel);
    EXPECT_EQ(e.brutoExibido, u"12.345"_s);
    EXPECT_EQ(e.liquidoExibido, u"12.000"_s);
    EXPECT_EQ(e.corLiquido, QColor(Qt::yellow));
    EXPECT_EQ(e.contador, 0);
    EXPECT_EQ(e.nPeso1, 1);

    // One stable reading turns the display green but is not enough. Only the second equal one
    // accepts the piece and records 12.000.
    LeituraFixa(e, c.estavel);
    EXPECT_EQ(e.corLiquido, QColor(Qt::green));
    EXPECT_EQ(confirmacoes, 0);
    LeituraFixa(e, c.estavel);
    EXPECT_EQ(confirmacoes, 1);
    EXPECT_DOUBLE_EQ(e.Peso_Gravar, 12.0);
    EXPECT_EQ(e.pesoDigitado, u"12.000"_s);

    // Still on the scale: not again.
    LeituraFixa(e, c.estavel);
    LeituraFixa(e, c.estavel);
    EXPECT_EQ(confirmacoes, 1);

    // Moving again re-arms; two stable readings take the next piece.
    LeituraFixa(e, c.instavel);
    EXPECT_TRUE(e.Nova_Pesagem);
    LeituraFixa(e, c.estavel);
    LeituraFixa(e, c.estavel);
    EXPECT_EQ(confirmacoes, 2);
}

TEST_P(Fixa, EstavelAbaixoDeUmQuiloRearmaSemAceitar)
{
    e.Nova_Pesagem = false;
    LeituraFixa(e, GetParam().leve);
    EXPECT_TRUE(e.Nova_Pesagem);
    // Two more equal stable readings would make a pair if 0.500 kg could count as a piece.
    LeituraFixa(e, GetParam().leve);
    LeituraFixa(e, GetParam().leve);
    EXPECT_EQ(confirmacoes, 0);
    EXPECT_EQ(e.corLiquido, QColor(Qt::green));
}

// A negative reading stays negative whatever the model: shown in red, never
// counted in a pair, never a piece; a real piece afterwards is taken.
TEST_P(Fixa, LeituraNegativaNuncaViraPesoPositivo)
{
    const CasoFixo& c = GetParam();
    // Three readings, more than the two a pair needs, so a negative weight that was counted would
    // be confirmed.
    for (int i = 0; i < 3; ++i)
        LeituraFixa(e, c.negativo);
    EXPECT_EQ(e.brutoExibido, u"-9.876"_s);
    EXPECT_EQ(e.liquidoExibido, u"-9.876"_s);
    EXPECT_EQ(e.corLiquido, QColor(Qt::red));
    EXPECT_EQ(e.contador, 0);
    EXPECT_EQ(e.nPeso1, 1);
    EXPECT_DOUBLE_EQ(e.Peso_Gravar, 0);
    EXPECT_EQ(confirmacoes, 0);
    EXPECT_TRUE(e.Nova_Pesagem);
    LeituraFixa(e, c.estavel);
    LeituraFixa(e, c.estavel);
    EXPECT_EQ(confirmacoes, 1);
    EXPECT_DOUBLE_EQ(e.Peso_Gravar, 12.345);
}

TEST_P(Fixa, PesagemFechadaNaoLe)
{
    e.Pesando = false;
    // Sent twice, since a single frame would not confirm even with the weighing open.
    LeituraFixa(e, GetParam().estavel);
    LeituraFixa(e, GetParam().estavel);
    EXPECT_TRUE(e.brutoExibido.isEmpty());
    EXPECT_EQ(confirmacoes, 0);
}

// Frames are split after \x02 because a hex escape swallows every hex digit after it: "\x020E0"
// would not start with \x02. TOLEDO's field "012345" with three decimals gives 12.345. LIDER has
// zero decimals configured, as its comma already marks them. DIGITRON has no start character:
// stability is at position 1 and the six weight characters run from position 3.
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
    EstadoLeituraBalanca e;
    e.Pesando = true;
    e.Q_Parametro_Balanca = painel("TOLEDO", 2, 13, 3);
    LeituraFixa(e, u"0E0012345000000\r"_s); // no start character
    LeituraFixa(e, u"\r\x02"
                   "0E0012345000000"_s); // end before the start
    // The frame below is a valid TOLEDO one, so only the unknown model name stops it from being
    // read.
    e.Q_Parametro_Balanca = painel("OUTRA", 2, 13, 3);
    LeituraFixa(e, u"\x02"
                   "0E0012345000000\r"_s);
    EXPECT_TRUE(e.brutoExibido.isEmpty());
    EXPECT_FALSE(e.Nova_Pesagem);
}

// DIGITRON keeps the digits of its weight field; a minus sign is the
// reading's sign only in front of them.
TEST(BalancaFixa, SinalDoPesoDigitron)
{
    // The weight field is the six characters from position 3. Blanks are dropped, so "- 9876"
    // reads as -9.876, but a sign after a digit, a second sign or a field without digits makes the
    // weight unreadable.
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
        // A fresh state for each frame, so a weight shown by an earlier case cannot pass for this
        // one's result.
        EstadoLeituraBalanca e;
        e.Pesando = true;
        e.Nova_Pesagem = true;
        e.Q_Parametro_Balanca = painel("DIGITRON", 0, 13, 3, 1, 3, 6);
        // Read twice to give a pair the chance to form. The count must stay at 0 for the readable
        // negatives as well.
        LeituraFixa(e, c.quadro);
        LeituraFixa(e, c.quadro);
        EXPECT_EQ(e.brutoExibido, c.bruto);
        EXPECT_EQ(e.contador, 0);
        EXPECT_DOUBLE_EQ(e.Peso_Gravar, 0);
    }
}

TEST(BalancaFixa, LiderUsaOUltimoQuadroCompleto)
{
    EstadoLeituraBalanca e;
    e.Pesando = true;
    e.Q_Parametro_Balanca = painel("LIDER", 2, 3, 0);
    // One arrival holding a complete moving frame of 5.000, a complete stable one of 12.345 and
    // the start of a third. The cut tail is ignored and the stable frame counts as the first
    // reading of a pair.
    LeituraFixa(e, u"\x02"
                   "005,000M\x03\x02"
                   "012,345E\x03\x02"
                   "01"_s);
    EXPECT_EQ(e.brutoExibido, u"12.345"_s);
    EXPECT_EQ(e.contador, 1);
}

TEST(BalancaFixa, PesoIlegivelNaoConta)
{
    EstadoLeituraBalanca e;
    e.Pesando = true;
    e.Nova_Pesagem = true;
    e.Q_Parametro_Balanca = painel("TOLEDO", 2, 13, 3);
    // The field is "-1A345". The weighing is open, a piece is awaited and the frame is stable, so
    // only the letter keeps these repeated readings from being taken.
    for (int i = 0; i < 3; ++i)
        LeituraFixa(e, u"\x02"
                       "0E0-1A345000000\r"_s);
    EXPECT_TRUE(e.brutoExibido.isEmpty());
    EXPECT_EQ(e.contador, 0);
    EXPECT_FALSE(e.confirmaHabilitado);
}

// ---------------------------------------------------------------------------
// Scale switch, timer, scale choice

TEST(BalancaChave, LigarEDesligar)
{
    EstadoLeituraBalanca e;
    e.taraBobina = 1.25;
    e.taraRecipiente = 0.5;
    e.Nova_Pesagem = true;
    b_LigaOn(e); // no file configured: nothing
    EXPECT_EQ(e.ligou, 0);

    QTemporaryDir pasta;
    e.arquivo_balanca = pasta.filePath(u"peso.txt"_s);
    QFile arquivo(e.arquivo_balanca);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    // Closed before switching on, because that deletes the file and some systems refuse to delete
    // one that is open.
    arquivo.close();
    // Any value but 0, so that the reset can be seen.
    e.contador = 7;
    QSignalSpy foco(&e, &EstadoLeituraBalanca::focarPesoDigitado);
    b_LigaOn(e);
    EXPECT_EQ(e.ligou, 1);
    EXPECT_EQ(e.contador, 0);
    // The three start values differ, so no two stored weights are equal before a reading arrives.
    EXPECT_EQ(e.nPeso1, 1);
    EXPECT_EQ(e.nPeso2, 2);
    EXPECT_EQ(e.nPeso3, 3);
    EXPECT_FALSE(e.xleu_peso1);
    EXPECT_TRUE(e.xleu_peso2);
    EXPECT_EQ(foco.count(), 1);
    EXPECT_FALSE(QFile::exists(e.arquivo_balanca));

    // Switching off shows an empty scale: 0 gross less 1.25 and 0.5 of tare is -1.750, red like
    // other negative nets. The new-piece flag raised at the start is lowered too.
    b_LigaOff(e);
    EXPECT_EQ(e.pesoDigitado, u"-1.750"_s);
    EXPECT_EQ(e.brutoExibido, u"0.000"_s);
    EXPECT_EQ(e.liquidoExibido, u"-1.750"_s);
    EXPECT_EQ(e.corLiquido, QColor(Qt::red));
    EXPECT_FALSE(e.Nova_Pesagem);
    EXPECT_FALSE(e.confirmaHabilitado);
}

TEST(BalancaTimer, PesoConfirmadoSomeAposTresSegundos)
{
    EstadoLeituraBalanca e;
    e.mostrarPesoConfirmado();
    EXPECT_TRUE(e.pesoConfirmadoVisivel);
    EXPECT_TRUE(e.Timer1.isActive());
    EXPECT_EQ(e.Timer1.interval(), 3000);
    // Emitted by hand, so the test needs neither the three seconds nor an event loop. The timer
    // has not really expired, so finding it inactive afterwards means the handler stops it itself.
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
    // Forms 0 and 3 show the choice while 1 and 2 hide it. Enabling depends only on having more
    // than one scale, so a hidden choice can still be enabled.
    for (const Caso& c : {Caso{0, 1, true, false}, Caso{0, 2, true, true}, Caso{3, 3, true, true},
                          Caso{1, 2, false, true}, Caso{2, 1, false, false}}) {
        const EscolhaBalancaVisivel r = exibirEscolhaBalanca(c.forma, c.quantidade);
        EXPECT_EQ(r.visivel, c.visivel) << c.forma << ' ' << c.quantidade;
        EXPECT_EQ(r.habilitada, c.habilitada);
        EXPECT_EQ(r.cor, c.habilitada ? QPalette::Base : QPalette::Button);
    }
}

TEST(BalancaEscolha, PrixMostraAguardandoEEscondeAutomatica)
{
    EstadoLeituraBalanca e;
    e.adicionarPorta(true);
    e.adicionarPorta(true);
    e.Pesando = true;
    TParametrizacaoPeriferico p;
    p.TipoRotinaBalanca = u"G"_s;
    p.balancaComunicacao = u"S"_s;
    // Character codes 91 and 93 are "[" and "]", which the port's framing must return below.
    p.CaracterInicio = 91;
    p.CaracterFim = 93;
    p.TamanhoString = 7;
    p.protocoloBalancaPrix = 1;
    // Index 1 picks the second port, and the framing must be attached to that port alone. The last
    // argument is the right to weigh automatically, yet the Prix protocol turns automatic weighing
    // off and hides it.
    escolherBalanca(e, p, 1, true);
    EXPECT_FALSE(e.Pesando); // connected without opening
    EXPECT_EQ(e.ComPortBalanca, e.FListaDeBalanca.at(1));
    EXPECT_TRUE(e.ComPortBalanca->molduraAnexada());
    EXPECT_FALSE(e.FListaDeBalanca.at(0)->molduraAnexada());
    EXPECT_EQ(e.ComPortBalanca->moldura().inicio(), QByteArray("["));
    EXPECT_EQ(e.ComPortBalanca->moldura().fim(), QByteArray("]"));
    EXPECT_TRUE(e.objBalanca.UtilizaProtocoloPrt1);
    EXPECT_EQ(e.objBalanca.TamanhoPeso, 7);
    EXPECT_TRUE(e.aguardandoPesagemVisivel);
    EXPECT_FALSE(e.pesagemAutomatica);
    EXPECT_FALSE(e.pesagemAutomaticaVisivel);

    p.protocoloBalancaPrix = 0;
    // Going back to the first port must detach the framing from the second, and dropping Prix
    // brings automatic weighing back.
    escolherBalanca(e, p, 0, true);
    EXPECT_EQ(e.ComPortBalanca, e.FListaDeBalanca.at(0));
    EXPECT_FALSE(e.FListaDeBalanca.at(1)->molduraAnexada());
    EXPECT_FALSE(e.aguardandoPesagemVisivel);
    EXPECT_TRUE(e.pesagemAutomatica);
    EXPECT_TRUE(e.pesagemAutomaticaVisivel);

    // Without the right to weigh automatically the check box is left alone.
    e.pesagemAutomatica = false;
    e.pesagemAutomaticaVisivel = false;
    escolherBalanca(e, p, 0, false);
    EXPECT_FALSE(e.pesagemAutomatica);
    EXPECT_FALSE(e.pesagemAutomaticaVisivel);

    // A terminal without a serial port only keeps the record.
    p.TerminalSemPortaSerial = 1;
    // 9 differs from the 7 already prepared, which tells the two apart: the stored record takes
    // the new size while the routine and the chosen port stay as they were.
    p.TamanhoString = 9;
    escolherBalanca(e, p, 1, true);
    EXPECT_EQ(e.ComPortBalanca, e.FListaDeBalanca.at(0));
    EXPECT_EQ(e.objBalanca.TamanhoPeso, 7);
    EXPECT_EQ(e.parametroPeriferico.TamanhoString, 9);
}
