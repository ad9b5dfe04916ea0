// TBalanca: frame parsing, stability, sequence numbers, bracketed frames,
// frame assembly, the packet framer, bad input and a seeded fuzz run.

#include "MolduraPacotes.h"
#include "TBalanca.h"
#include "TParametrizacaoPeriferico.h"

#include "BalancaGenerica.h"
#include "ImpressaoQt.h"

#include <cmath>
#include <gtest/gtest.h>
#include <QList>
#include <QString>
#include <random>
#include <vector>

using namespace Qt::StringLiterals;
using namespace desossa;
using teste::balancaGenerica;
using teste::quadroGenerico;

namespace {

// One step of a sequence: the frame to feed and the weight, stability and StringProcessada
// expected right after it.
struct Leitura
{
    QString quadro;
    double peso;
    bool estavel;
    bool processada;
};

// Feeds all the frames to the same scale without a reset, so each expectation depends on the
// frames before it. The trace names the step that failed, counting from 1.
void conferir(TBalanca& b, const std::vector<Leitura>& leituras)
{
    int n = 0;
    for (const Leitura& l : leituras) {
        SCOPED_TRACE(testing::Message() << "leitura " << ++n << ": " << l.quadro.toStdString());
        b.processarString(l.quadro);
        EXPECT_DOUBLE_EQ(b.Peso(), l.peso);
        EXPECT_EQ(b.PesoEstavel(), l.estavel);
        EXPECT_EQ(b.StringProcessada, l.processada);
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Weight field and stability character

struct CasoCampo
{
    // Becomes the suffix of the test's name, so it must be unique within the suite and hold only
    // letters, digits and underscores.
    const char* nome;
    QString quadro;
    double peso;
    bool estavel;
};

class CampoPeso : public testing::TestWithParam<CasoCampo>
{};

// Each case starts with a new scale, so the result comes from a single frame and not from earlier
// readings.
TEST_P(CampoPeso, LeDaPrimeiraLeitura)
{
    const CasoCampo& c = GetParam();
    TBalanca b = balancaGenerica();
    b.processarString(c.quadro);
    EXPECT_DOUBLE_EQ(b.Peso(), c.peso);
    EXPECT_EQ(b.PesoEstavel(), c.estavel);
}

// Separators do not place the decimals: "012.345", "1,23.45" and "0012345" all reduce to 12345,
// and three decimals make it 12.345. In the last case the character at position 2 as received is
// the carriage return, not 'E', so the reading is unstable; without the break the weight is again
// at positions 3 to 9 and is read normally.
INSTANTIATE_TEST_SUITE_P(
    Balanca, CampoPeso,
    testing::Values(CasoCampo{"estavel", quadroGenerico("012.345"), 12.345, true},
                    CasoCampo{"instavel", quadroGenerico("012.345", 'M'), 12.345, false},
                    CasoCampo{"virgula", quadroGenerico("012,345"), 12.345, true},
                    CasoCampo{"virgulaEPonto", quadroGenerico("1,23.45"), 12.345, true},
                    CasoCampo{"semSeparador", quadroGenerico("0012345"), 12.345, true},
                    CasoCampo{"brancosNaFrente", quadroGenerico("  12345"), 12.345, true},
                    CasoCampo{"zero", quadroGenerico("000.000"), 0.0, true},
                    // Carriage returns and line feeds do not count for the weight
                    // positions, but do for the stability character.
                    CasoCampo{"quebrasNoFim", quadroGenerico("012.345") + u"\r\n"_s, 12.345, true},
                    CasoCampo{"quebraAntesDoCaractere", u"\x02\r"_s + u"E012.345\x03"_s, 12.345,
                              false}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Balanca, EstabilidadePorCaracterNaPosicaoComoRecebida)
{
    // The character is at position 1 and the weight at positions 2 to 7, without a separator:
    // "E012345" gives 012345, which is 12.345 with three decimals. The last frame carries 'M', so
    // its weight counts but is not stable.
    TBalanca b;
    b.PosicaoCaracterEstabilizacao = 1;
    b.CaracterPesoEstavel = u"E"_s;
    b.PosicaoInicioPeso = 2;
    b.TamanhoPeso = 6;
    b.CasasDecimaisPeso = 3;
    b.UtilizaEstabilizacaoBalanca = 1;
    conferir(b, {{u"E012345\r\n"_s, 12.345, true, true},
                 {u"\r\nE012345"_s, 12.345, false, true}, // position 1 is the carriage return
                 {u"M013000"_s, 13.0, false, true}});
}

// ---------------------------------------------------------------------------
// Stability without a stability character, and the Prt1 protocol

TEST(Balanca, LeiturasIguaisSeguidasFicamEstaveis)
{
    TBalanca b = balancaGenerica();
    b.UtilizaEstabilizacaoBalanca = 0;
    // The 2 counts repeats after the first reading, so stability comes with the third equal one.
    // After the change to 10.5 the count starts again, and two more equal readings are needed.
    b.QuantidadeVerificacoesPeso = 2;
    // Three equal readings in a row are stable; a different value starts over.
    conferir(b, {{quadroGenerico("010.000"), 10.0, false, true},
                 {quadroGenerico("010.000"), 10.0, false, true},
                 {quadroGenerico("010.000"), 10.0, true, true},
                 {quadroGenerico("010.000"), 10.0, true, true},
                 {quadroGenerico("010.500"), 10.5, false, true},
                 {quadroGenerico("010.500"), 10.5, false, true},
                 {quadroGenerico("010.500"), 10.5, true, true}});
}

TEST(Balanca, SemCaracterNemVerificacoesNuncaEstavelSalvoPrt1)
{
    TBalanca b = balancaGenerica();
    b.UtilizaEstabilizacaoBalanca = 0;
    b.QuantidadeVerificacoesPeso = 0;
    // However often the weight repeats, a count of 0 does not make it stable.
    conferir(b, {{quadroGenerico("010.000"), 10.0, false, true},
                 {quadroGenerico("010.000"), 10.0, false, true},
                 {quadroGenerico("010.000"), 10.0, false, true}});

    // The same settings with the protocol on make the very first reading stable. The 'M' frames
    // show that the stability character is not consulted.
    TBalanca prix = balancaGenerica();
    prix.UtilizaEstabilizacaoBalanca = 0;
    prix.QuantidadeVerificacoesPeso = 0;
    prix.UtilizaProtocoloPrt1 = true;
    conferir(prix, {{quadroGenerico("010.000", 'M'), 10.0, true, true},
                    {quadroGenerico("011.000", 'M'), 11.0, true, true}});
}

TEST(Balanca, CaracterDeEstabilidadeComPrt1SempreEstavel)
{
    // The generic layout alone would call an 'M' frame unstable, as the case "instavel" above
    // shows; the protocol flag overrides the character.
    TBalanca b = balancaGenerica();
    b.UtilizaProtocoloPrt1 = true;
    conferir(b, {{quadroGenerico("005.000", 'M'), 5.0, true, true}});
}

// ---------------------------------------------------------------------------
// Bad input keeps the previous weight and stability

struct CasoRuim
{
    const char* nome;
    QByteArray quadro;
    // Length demanded of a frame; 0 leaves the length open, so the frame must be refused for its
    // content.
    int16_t tamanhoBuffer;
};

class QuadroRuim : public testing::TestWithParam<CasoRuim>
{};

TEST_P(QuadroRuim, MantemPesoEEstabilidadeAnteriores)
{
    const CasoRuim& c = GetParam();
    TBalanca b = balancaGenerica();
    b.TamanhoBuffer = c.tamanhoBuffer;
    const QString bom = quadroGenerico("012.345");
    // The good frame must have the demanded length itself. Otherwise it would be refused too, and
    // the test would not start from a known weight.
    if (c.tamanhoBuffer > 0) {
        ASSERT_EQ(bom.size(), c.tamanhoBuffer);
    }
    b.processarString(bom);
    ASSERT_DOUBLE_EQ(b.Peso(), 12.345);
    ASSERT_TRUE(b.PesoEstavel());

    // Latin-1 turns each byte into one character, so zero bytes and those above 0x7f reach the
    // scale unchanged.
    b.processarString(QString::fromLatin1(c.quadro));
    EXPECT_DOUBLE_EQ(b.Peso(), 12.345);
    EXPECT_TRUE(b.PesoEstavel());

    // The bad frame did not disturb the next good one.
    b.processarString(quadroGenerico("008.500", 'M'));
    // This frame differs from the first in both weight and stability, so neither check can pass on
    // values left over from before.
    EXPECT_DOUBLE_EQ(b.Peso(), 8.5);
    EXPECT_FALSE(b.PesoEstavel());
}

// The literals are split after \x02 because a following 'E' or digit would be read as part of the
// hexadecimal escape. Frames with a zero byte state their size, or they would end at that byte. In
// "doisPontos" and "tresSeparadores" one comma and one point may be dropped, but a second point
// remains and spoils the number. In "deslocado" the extra start character moves 'E' into the
// weight field.
INSTANTIATE_TEST_SUITE_P(
    Balanca, QuadroRuim,
    testing::Values(CasoRuim{"vazio", QByteArray(), 0},
                    CasoRuim{"sinalMenos",
                             QByteArray("\x02"
                                        "E-12.345\x03"),
                             0},
                    CasoRuim{"letra",
                             QByteArray("\x02"
                                        "E01A.345\x03"),
                             0},
                    CasoRuim{"doisPontos",
                             QByteArray("\x02"
                                        "E01.3.45\x03"),
                             0},
                    CasoRuim{"tresSeparadores",
                             QByteArray("\x02"
                                        "E1,2.3.4\x03"),
                             0},
                    CasoRuim{"brancoNoMeio",
                             QByteArray("\x02"
                                        "E012 345\x03"),
                             0},
                    CasoRuim{"cortadoNoMeio",
                             QByteArray("\x02"
                                        "E012"),
                             0},
                    CasoRuim{"soInicio", QByteArray("\x02"), 0},
                    CasoRuim{"binario", QByteArray("\x00\xff\x80\x02\x01\xfe\x7f\x00\x10\x03", 10),
                             0},
                    CasoRuim{"controleNoCampo",
                             QByteArray("\x02"
                                        "E01\x00.345\x03",
                                        10),
                             0},
                    CasoRuim{"deslocado",
                             QByteArray("\x02\x02"
                                        "E012.345\x03"),
                             0},
                    CasoRuim{"compridoDemais",
                             QByteArray("\x02"
                                        "E012.3456789\x03"),
                             10},
                    CasoRuim{"curtoDemais",
                             QByteArray("\x02"
                                        "E12.34\x03"),
                             10},
                    CasoRuim{"muitoComprido", QByteArray(100000, '9'), 10}),
    [](const auto& info) { return std::string(info.param.nome); });

// ---------------------------------------------------------------------------
// Sequence number before the weight

TEST(Balanca, NumeroDeSequenciaNovoZeraOPesoEMarcaEstavel)
{
    // The sequence number starts at position 1. For "17 012345" the number and its blank take
    // three characters, so the weight is at positions 4 to 9. No frame contains the 'E' set here,
    // yet every reading is expected to be stable.
    TBalanca b;
    b.FormaEnvioPeso = 1;
    b.PosicaoInicioIndicadorPesagem = 1;
    b.TamanhoPeso = 6;
    b.CasasDecimaisPeso = 3;
    b.UtilizaEstabilizacaoBalanca = 1;
    b.CaracterPesoEstavel = u"E"_s;
    // A new number resets the weight to 0 (stable); the same number again
    // reads the weight after the number and its blank, always stable.
    conferir(b, {{u"17 012345"_s, 0.0, true, true},
                 {u"17 012345"_s, 12.345, true, true},
                 {u"17 012400"_s, 12.4, true, true},
                 {u"18 013000"_s, 0.0, true, true},
                 {u"18 013000\r\n"_s, 13.0, true, true}});
    // The test sets neither field: the scale works them out from the frame, 3 for "17 " or "18 "
    // and then 1 + 3 = 4 for the start of the weight.
    EXPECT_EQ(b.TamanhoIndicadorPesagem, 3);
    EXPECT_EQ(b.PosicaoInicioPeso, 4);
    // A number that is not a number keeps the previous one.
    b.processarString(u"1X 013000"_s);
    // Had "1X" been taken for a new number, the weight would have gone back to 0.
    EXPECT_DOUBLE_EQ(b.Peso(), 13.0);
}

// ---------------------------------------------------------------------------
// Bracketed frames (ProtocoloCapturaPeso 2)

TEST(Balanca, ColchetesContamSoNaTerceiraLeituraIgual)
{
    // Stability follows each frame at once, while the weight waits for the third equal one. The
    // first "[U013.000]" therefore already clears the stability but leaves 12.345 in place until
    // its third reading. The line break after the third frame does not make it a different
    // reading.
    TBalanca b;
    b.ProtocoloCapturaPeso = 2;
    b.UtilizaEstabilizacaoBalanca = 1;
    conferir(b, {{u"[012.345]"_s, 0.0, true, false},
                 {u"[012.345]"_s, 0.0, true, false},
                 {u"[012.345]\r\n"_s, 12.345, true, true},
                 {u"[012.345]"_s, 12.345, true, true},
                 {u"[U013.000]"_s, 12.345, false, false},
                 {u"[U013.000]"_s, 12.345, false, false},
                 {u"[U013.000]"_s, 13.0, false, true},
                 {u"[-001.500]"_s, 13.0, true, false}});
}

struct CasoColchete
{
    const char* nome;
    QString quadro;
};

class ColcheteRejeitado : public testing::TestWithParam<CasoColchete>
{};

TEST_P(ColcheteRejeitado, MantemOPesoAnterior)
{
    TBalanca b;
    b.ProtocoloCapturaPeso = 2;
    b.UtilizaEstabilizacaoBalanca = 1;
    // Three equal readings are needed before 10.0 counts, so this loop sets the starting point.
    for (int i = 0; i < 3; ++i)
        b.processarString(u"[010.000]"_s);
    ASSERT_DOUBLE_EQ(b.Peso(), 10.0);
    // Repeated three times because the third equal reading is the one that would be accepted; a
    // single one would leave the weight alone even for a good frame.
    for (int i = 0; i < 3; ++i) {
        b.processarString(GetParam().quadro);
        EXPECT_DOUBLE_EQ(b.Peso(), 10.0);
        EXPECT_TRUE(b.PesoEstavel());
        EXPECT_FALSE(b.StringProcessada);
    }
}

// The cases break one rule each: one opening and one closing bracket, at most one point, a single
// 'U' and only right after the bracket, and digits for the weight.
INSTANTIATE_TEST_SUITE_P(Balanca, ColcheteRejeitado,
                         testing::Values(CasoColchete{"doisAbre", u"[[010.500]"_s},
                                         CasoColchete{"doisFecha", u"[010.500]]"_s},
                                         CasoColchete{"doisPontos", u"[01.0.500]"_s},
                                         CasoColchete{"uNoMeio", u"[01U0.500]"_s},
                                         CasoColchete{"doisU", u"[UU10.500]"_s},
                                         CasoColchete{"letras", u"[abc]"_s},
                                         CasoColchete{"vazio", u"[]"_s}),
                         [](const auto& info) { return std::string(info.param.nome); });

// ---------------------------------------------------------------------------
// Frame assembly and the packet framer

TEST(Balanca, GeraStringLeituraMontaQuadrosDepoisDoInicio)
{
    // Eight characters are wanted after the start character, which is not part of the result. The
    // first call drops "xx" and keeps "E01", three of eight. The second adds "2.345" and completes
    // "E012.345". Its trailing \x02 opens the next frame, which the third call fills.
    TBalanca b;
    b.CaracterInicioString = 2;
    b.TamanhoBuffer = 8;
    EXPECT_EQ(b.geraStringLeitura(u"xx\x02"
                                  "E01"_s),
              QString());
    EXPECT_EQ(b.geraStringLeitura(u"2.345\x03\x02"_s), u"E012.345"_s);
    EXPECT_EQ(b.geraStringLeitura(u"M008.500"_s), u"M008.500"_s);
    // No start character: nothing, and the buffer stays within 200 characters.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(b.geraStringLeitura(u"0123456789"_s), QString());
    // After 500 characters without a start, a complete frame is still delivered at once.
    EXPECT_EQ(b.geraStringLeitura(u"\x02"
                                  "E012.345"_s),
              u"E012.345"_s);
}

struct CasoMoldura
{
    const char* nome;
    // An empty marker means that packets have no such marker.
    QByteArray inicio;
    QByteArray fim;
    // The data as it arrives, cut at arbitrary places; `pacotes` holds what should come out over
    // all the pieces together.
    QList<QByteArray> pedacos;
    QList<QByteArray> pacotes;
};

class Moldura : public testing::TestWithParam<CasoMoldura>
{};

TEST_P(Moldura, EntregaPacotesComInicioEFim)
{
    const CasoMoldura& c = GetParam();
    MolduraPacotes m;
    m.definir(c.inicio, c.fim);
    QList<QByteArray> recebidos;
    // The results are joined, so the test fixes the packets and their order but not which call
    // delivers them.
    for (const QByteArray& p : c.pedacos)
        recebidos += m.acrescentar(p);
    EXPECT_EQ(recebidos, c.pacotes);
}

// Text outside the markers is dropped, such as "lixo" and the "x" between two packets. With a
// start marker alone, a packet ends where the next one begins: "[012.345][01" gives the first
// packet, and "3.000][" completes "[013.000]" while the last "[" keeps waiting. With no markers
// each piece passes as it is. In "textosLongos" the markers themselves are split between pieces.
INSTANTIATE_TEST_SUITE_P(
    Balanca, Moldura,
    testing::Values(
        CasoMoldura{"inicioEFim",
                    "\x02",
                    "\x03",
                    {"lixo\x02"
                     "E012.345\x03\x02"
                     "M0",
                     "08.500\x03"},
                    {"\x02"
                     "E012.345\x03",
                     "\x02"
                     "M008.500\x03"}},
        CasoMoldura{"soFim", "", "\r", {"E 012345\rM 0", "08500\r"}, {"E 012345\r", "M 008500\r"}},
        CasoMoldura{"soInicio", "[", "", {"[012.345][01", "3.000]["}, {"[012.345]", "[013.000]"}},
        CasoMoldura{"nenhum", "", "", {"abc", "def"}, {"abc", "def"}},
        CasoMoldura{"textosLongos", "<<", ">>", {"<", "<1>", ">x<<2>>"}, {"<<1>>", "<<2>>"}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Balanca, MolduraNaoCresceSemFim)
{
    MolduraPacotes m;
    m.definir("\x02", "\x03");
    // Sends 100 pieces of 1001 bytes, each with a start and none with an end.
    for (int i = 0; i < 100; ++i)
        m.acrescentar(QByteArray("\x02") + QByteArray(1000, 'x'));
    EXPECT_LE(m.pendentes(), MolduraPacotes::limiteBuffer);
    // Only the newest frame comes out: the unfinished ones before it are given up once a later
    // start is followed by an end.
    EXPECT_EQ(m.acrescentar("\x02"
                            "E012.345\x03"),
              QList<QByteArray>{"\x02"
                                "E012.345\x03"});
}

// ---------------------------------------------------------------------------
// Terminal parameters into the generic routine

TEST(Balanca, PrepararRotinaGenericaCopiaOsParametros)
{
    // The values set after layoutGenerico differ from its layout or from the expected result, so a
    // parameter that is not copied, or copied by mistake, shows up. The 30 and the 2 must not
    // arrive: both fields are expected to be 0 in the scale.
    TParametrizacaoPeriferico p;
    teste::layoutGenerico(p); // then without stabilisation
    p.UtilizaEstabilizacaoBalanca = 0;
    p.QuantidadeVerificacaoPeso = 4;
    p.protocoloBalancaPrix = 1;
    p.TamanhoBuffer = 30;       // not used by the forms
    p.protocoloCapturaPeso = 2; // idem
    TBalanca b;
    b.prepararRotinaGenerica(p);
    // The generic layout: stability character at position 2, weight in the seven characters from
    // position 3, three decimals.
    EXPECT_EQ(b.PosicaoCaracterEstabilizacao, 2);
    EXPECT_EQ(b.CaracterPesoEstavel, u"E"_s);
    EXPECT_EQ(b.PosicaoInicioPeso, 3);
    EXPECT_EQ(b.TamanhoPeso, 7);
    EXPECT_EQ(b.CasasDecimaisPeso, 3);
    EXPECT_EQ(b.UtilizaEstabilizacaoBalanca, 0);
    EXPECT_EQ(b.QuantidadeVerificacoesPeso, 4);
    EXPECT_TRUE(b.UtilizaProtocoloPrt1);
    EXPECT_EQ(b.TamanhoBuffer, 0);
    EXPECT_EQ(b.ProtocoloCapturaPeso, 0);
}

// ---------------------------------------------------------------------------
// Fuzz: random and mutated frames never crash, and a weight only ever comes
// from a frame whose weight field is complete and numeric.

namespace {

// The weight a valid generic frame carries, or nothing.
std::optional<double> pesoDoCampo(const QString& quadro)
{
    // Works out the expected weight on its own, without calling TBalanca, so that the fuzz test
    // compares two separate readings of the same rule. For "012.345" in the field the point goes,
    // 012345 remains, and the result is 12.345.
    QString t = quadro;
    t.remove(u'\r');
    t.remove(u'\n');
    // Two characters come before the seven of the weight. The end character is not required, so a
    // frame cut right after the weight still counts.
    if (t.size() < 2 + 7)
        return std::nullopt;
    // mid counts from 0, so index 2 is position 3 of the layout.
    QString w = t.mid(2, 7);
    const qsizetype virgula = w.indexOf(u',');
    // Only the first comma and the first point are removed; any further separator fails the digit
    // check below.
    if (virgula >= 0)
        w.remove(virgula, 1);
    const qsizetype ponto = w.indexOf(u'.');
    if (ponto >= 0)
        w.remove(ponto, 1);
    // Blanks are ignored only for the digit check. The conversion uses the trimmed field, so "
    // 12345" passes, while "012 345" fails because of the blank in the middle.
    const QString digitos = QString(w).remove(u' ');
    if (digitos.isEmpty())
        return std::nullopt;
    for (QChar c : digitos)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    bool ok = false;
    const double v = w.trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return v / 1000.0;
}

// Draws noise in a quarter of the calls, scale characters in another quarter, and a good frame
// with up to two changes in the remaining half.
QByteArray quadroAleatorio(std::mt19937& g)
{
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> tipo(0, 3);
    switch (tipo(g)) {
    case 0: { // pure noise
        QByteArray q(std::uniform_int_distribution<int>(0, 40)(g), '\0');
        for (char& c : q)
            c = char(byte(g));
        return q;
    }
    case 1: { // noise from the characters a scale sends
        static const char alfabeto[] = "0123456789.,- EMU[]\r\n\x02\x03";
        QByteArray q(std::uniform_int_distribution<int>(0, 16)(g), '\0');
        // The array's size includes the closing zero and the upper bound is inclusive, so the last
        // usable index is the size minus 2.
        for (char& c : q)
            c = alfabeto[std::uniform_int_distribution<int>(0, sizeof alfabeto - 2)(g)];
        return q;
    }
    default: { // a good frame, mutated or cut
        // The second draw of tipo only picks between 'E' and 'M'; it does not depend on the branch
        // taken.
        QByteArray q = QByteArray("\x02") + (tipo(g) % 2 ? 'E' : 'M') +
                       QByteArray::number(std::uniform_int_distribution<int>(0, 999999)(g))
                           .rightJustified(6, '0') +
                       '\x03';
        // For 12345 the digits are 012345 and the field becomes "01.2345". The point fills the
        // field to seven characters, and its place does not matter, since the value is still read
        // as 12.345.
        q.insert(4, '.');
        // A third of these frames stay unchanged, about a sixth of all calls. In 200000 rounds
        // that is some 33000 valid frames, well above the 10000 demanded at the end.
        const int mutacoes = std::uniform_int_distribution<int>(0, 2)(g);
        for (int i = 0; i < mutacoes; ++i) {
            const int pos = std::uniform_int_distribution<int>(0, int(q.size()) - 1)(g);
            switch (std::uniform_int_distribution<int>(0, 2)(g)) {
            case 0:
                q[pos] = char(byte(g));
                break;
            case 1:
                q.remove(pos, 1);
                break;
            default:
                q.truncate(pos);
                break;
            }
            // Removing or cutting can leave nothing, and the next round would then ask for a
            // position between 0 and -1, which the distribution does not allow.
            if (q.isEmpty())
                break;
        }
        return q;
    }
    }
}

} // namespace

TEST(Balanca, FuzzQuadrosAleatorios)
{
    // A fixed seed repeats the same frames on each run with the same library, so a failure can be
    // reproduced.
    std::mt19937 g(20240611u);
    // The three scales live through the whole run, so whatever state a bad frame leaves behind
    // meets all the later frames.
    TBalanca b = balancaGenerica();
    TBalanca colchetes;
    colchetes.ProtocoloCapturaPeso = 2;
    colchetes.UtilizaEstabilizacaoBalanca = 1;
    TBalanca montagem;
    montagem.CaracterInicioString = 2;
    int pesosLidos = 0;
    for (int i = 0; i < 200000; ++i) {
        const QString quadro = QString::fromLatin1(quadroAleatorio(g));
        // Kept because a frame without a valid field must leave the weight exactly as it was.
        const double antes = b.Peso();
        b.processarString(quadro);
        const std::optional<double> esperado = pesoDoCampo(quadro);
        ASSERT_TRUE(std::isfinite(b.Peso()));
        if (esperado) {
            ASSERT_DOUBLE_EQ(b.Peso(), *esperado) << quadro.toStdString();
            ++pesosLidos;
        } else {
            ASSERT_EQ(b.Peso(), antes) << quadro.toStdString();
        }
        // Holds because a minus sign makes the field invalid.
        ASSERT_GE(b.Peso(), 0.0);

        colchetes.processarString(quadro);
        ASSERT_TRUE(std::isfinite(colchetes.Peso()));
        const QString montado = montagem.geraStringLeitura(quadro);
        // TamanhoBuffer is not set on this scale, and an assembled string is then expected to be
        // 25 characters long or empty, with no partial result.
        ASSERT_TRUE(montado.isEmpty() || montado.size() == 25);
    }
    // The run did exercise valid frames too.
    EXPECT_GT(pesosLidos, 10000);
}
