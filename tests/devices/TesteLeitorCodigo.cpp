// Code normalisation and recognition, box number cutting and the packet
// framer, without ports or database.
#include "CodigoEtiqueta.h"
#include "ImpressaoQt.h"
#include "QuadroPacote.h"
#include "RotinasPeriferico.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

using namespace desossa;
using namespace Qt::StringLiterals;

namespace {

// Runs tables of literal inputs through the code normaliser, the recogniser and the cutter, and
// byte chunks through the packet framer. Recognition normalises first, picks the type from the
// leading characters and, for "R", the length, then fills that type's fields and camposValidos.
// The framer keeps an unfinished packet between calls to alimentar, so the order of chunks matters
// and limpar is needed to start over. The last test joins both halves by sending random chunks
// through the framer and each resulting packet through recognition and cutting.
TEST(NormalizarCodigo, RemoveBlancosEControlesDasPontas)
{
    // Literals are split after an escape because the digits that follow would be read as part of
    // it: "\x02123456" is one hex escape and "\0123456" starts with octal 012. The _s suffix keeps
    // embedded NULs, since the length comes from the literal and not from a terminator.
    struct Caso
    {
        QString entrada;
        QString esperado;
    } casos[] = {
        {u"  123456 \r\n"_s, u"123456"_s},
        {u"\r\n 123456\r\n"_s, u"123456"_s},
        {u"\x02" u"123456\x03"_s, u"123456"_s},
        {QString(u"\0\0" u"123456\0"_s), u"123456"_s},
        {u"\t12 34\t"_s, u"12 34"_s}, // blanks inside stay
        {u"\x7f" u"ABC\x1b"_s, u"ABC"_s},
        {u" \r\n\t "_s, QString()},
        {QString(), QString()},
        // A NUL inside a code never reaches a statement.
        {QString(u"1234\0" u"56"_s), u"123456"_s},
        {QString(u"\x02R0000000\0" u"012345A2\0\x03"_s), u"R0000000012345A2"_s},
    };
    // A failure prints the input as hex, which makes control characters visible.
    for (const Caso& c : casos)
        EXPECT_EQ(normalizarCodigo(c.entrada), c.esperado) << c.entrada.toUtf8().toHex().toStdString();
}

TEST(ReconhecerCodigo, TiposPelosPrimeirosCaracteres)
{
    using T = TipoCodigoEtiqueta;
    // "RP000000012345A2" has exactly 16 characters, so it would also pass as traceability if "R"
    // were tested before "RP". Whatever matches no prefix rule, including an empty code, is a box.
    struct Caso
    {
        QString codigo;
        T tipo;
    } casos[] = {
        {u"G000000000000123"_s, T::Gancheira},
        {u"P12"_s, T::Pallet},
        {u"OP00000012300000045"_s, T::PalletAgrupado},
        {u"RP00000077700000045"_s, T::PalletAgrupado},
        {u"R0000000012345A2"_s, T::Rastreabilidade},
        {u"R000000001234"_s, T::Caixa},       // "R" without 16 characters: box path
        {u"R0000000012345A2X"_s, T::Caixa},   // 17 characters
        {u"RP000000012345A2"_s, T::PalletAgrupado}, // "RP" is never traceability
        {u"010012340253401234000012340011"_s, T::Caixa},
        {u"00001234"_s, T::Caixa},
        {u"O123"_s, T::Caixa},
        {QString(), T::Caixa},
        {u"g123"_s, T::Caixa}, // letter case counts
    };
    // The casts make a failure print plain numbers for the scoped enum.
    for (const Caso& c : casos)
        EXPECT_EQ(static_cast<int>(CodigoEtiqueta::reconhecer(c.codigo).tipo), static_cast<int>(c.tipo)) << c.codigo.toStdString();
}

TEST(ReconhecerCodigo, CamposDeRastreabilidade)
{
    // After "R" come 13 digits of record, one character for the side and one for the piece: "R",
    // "0000000012345", "A", "2" gives 12345, 1, 2. A bad part yields 0 for record or side and -1
    // for the piece, while the good parts are still filled in.
    struct Caso
    {
        QString codigo;
        double registro;
        int banda;
        int peca;
        bool valido;
    } casos[] = {
        {u"R0000000012345A2"_s, 12345, 1, 2, true},
        {u"R0000000012345" u"12"_s, 12345, 1, 2, true}, // "1" is side 1 as well
        {u"R0000000012345B3"_s, 12345, 2, 3, true},
        {u"R000000001234522"_s, 12345, 2, 2, true},
        {u"R0000000012345C2"_s, 12345, 0, 2, false},
        {u"R0000000012345AX"_s, 12345, 1, -1, false},
        {u"R00000000123X5A2"_s, 0, 1, 2, false},
        {u"R0000000012345" u"02"_s, 12345, 0, 2, false},
    };
    for (const Caso& c : casos) {
        const CodigoEtiqueta r = CodigoEtiqueta::reconhecer(c.codigo);
        // Every row starts with "R" and has 16 characters, so a bad field clears camposValidos but
        // never changes the type.
        ASSERT_EQ(r.tipo, TipoCodigoEtiqueta::Rastreabilidade) << c.codigo.toStdString();
        // Exact comparison of doubles holds here, because whole numbers of 13 digits lie well
        // below 2^53.
        EXPECT_EQ(r.idRegistroAbate, c.registro) << c.codigo.toStdString();
        EXPECT_EQ(r.banda, c.banda) << c.codigo.toStdString();
        EXPECT_EQ(r.tipoPeca, c.peca) << c.codigo.toStdString();
        EXPECT_EQ(r.camposValidos, c.valido) << c.codigo.toStdString();
    }
}

TEST(ReconhecerCodigo, CamposDeGancheiraEAgrupado)
{
    // Positions count from the "G" after normalisation. The two blanks, "ABC123" and seven blanks
    // fill 2 to 16, so "XYZ" starts at 17 and is cut off.
    auto g = CodigoEtiqueta::reconhecer(u" G  ABC123       XYZ\r\n"_s);
    EXPECT_EQ(g.idGancheira, u"ABC123"_s); // positions 2 to 16, trimmed
    EXPECT_EQ(CodigoEtiqueta::reconhecer(u"G000000000000123"_s).idGancheira, u"000000000000123"_s);
    // The 19 characters split into 2 of type, 9 of key and 8 of product code.
    auto a = CodigoEtiqueta::reconhecer(u"OP00000012300000045"_s);
    EXPECT_EQ(a.tipoAgrupado, u"OP"_s);
    EXPECT_EQ(a.chaveAgrupado, u"000000123"_s);
    EXPECT_EQ(a.codigoProdutoAgrupado, u"00000045"_s);
    EXPECT_TRUE(a.camposValidos);
    // A short code fills the fields as far as it goes: "12" lands in the key, nothing is left for
    // the product, and the code is marked invalid.
    auto curto = CodigoEtiqueta::reconhecer(u"RP12"_s);
    EXPECT_EQ(curto.chaveAgrupado, u"12"_s);
    EXPECT_TRUE(curto.codigoProdutoAgrupado.isEmpty());
    EXPECT_FALSE(curto.camposValidos);
    // One letter in the last place of the product code is enough to make it invalid.
    EXPECT_FALSE(CodigoEtiqueta::reconhecer(u"OP0000001230000004X"_s).camposValidos);
}

// A pallet id is made of digits only: what a number conversion would also
// take (infinity, NaN, signs, exponents, decimals, hex) is an invalid code.
TEST(ReconhecerCodigo, IdDoPalletSoDeDigitos)
{
    // Blanks around the number are dropped, so "P 42 " gives 42, but a blank between digits makes
    // the code invalid. Invalid rows, including a bare "P", leave the id at 0.
    struct Caso
    {
        QString codigo;
        double id;
        bool valido;
    } casos[] = {
        {u"P000123"_s, 123, true},  {u"P 42 "_s, 42, true}, {u"P12"_s, 12, true},
        {u"PABC"_s, 0, false},      {u"Pinf"_s, 0, false},  {u"PINF"_s, 0, false},
        {u"Pinfinity"_s, 0, false}, {u"Pnan"_s, 0, false},  {u"PNaN"_s, 0, false},
        {u"P-5"_s, 0, false},       {u"P+5"_s, 0, false},   {u"P1e5"_s, 0, false},
        {u"P12.5"_s, 0, false},     {u"P0x1A"_s, 0, false}, {u"P12 34"_s, 0, false},
        {u"P"_s, 0, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo.toStdString());
        const CodigoEtiqueta r = CodigoEtiqueta::reconhecer(c.codigo);
        ASSERT_EQ(r.tipo, TipoCodigoEtiqueta::Pallet);
        EXPECT_EQ(r.idPallet, c.id);
        EXPECT_TRUE(std::isfinite(r.idPallet));
        EXPECT_EQ(r.camposValidos, c.valido);
    }
}

TEST(CortarTrecho, PosicaoEQuantidade)
{
    // Positions count from 1 on the normalised code. In the first row 18 characters precede the
    // box number, so position 19 with length 8 gives "00001234". A start past the end yields an
    // empty text.
    struct Caso
    {
        QString codigo;
        int posicao, qtd;
        QString esperado;
    } casos[] = {
        {u"010012340253401234000012340011"_s, 19, 8, u"00001234"_s},
        {u"010012340253401234000012340011"_s, 19, 11, u"00001234001"_s},
        {u"AB0123456789WXYZ"_s, 3, 14, u"0123456789WXYZ"_s},
        {u"AB0123"_s, 3, 10, u"0123"_s}, // shorter: fewer characters, invalid for the caller
        {u"AB0123"_s, 0, 0, QString()},  // no layout
        {u"AB0123"_s, 0, 2, u"AB"_s},    // position below 1 counts as 1
        {u"AB0123"_s, 9, 2, QString()},
        {u" \r\nAB0123\r\n"_s, 1, 6, u"AB0123"_s},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(cortarTrecho(c.codigo, c.posicao, c.qtd), c.esperado) << c.codigo.toStdString() << c.posicao << c.qtd;
}

TEST(TextoPequeno, SomenteDigitosSubstituirNvl)
{
    // Sign and separators vanish with the unit, so the result is a string of digits and no longer
    // the same quantity.
    EXPECT_EQ(SomenteDigitos(u"-12.345,67 kg"_s), u"1234567"_s);
    EXPECT_EQ(SomenteDigitos(u"abc"_s), QString());
    EXPECT_EQ(SubstituirCaractere(u"1.234.5"_s, u'.', u','), u"1,234,5"_s);
    EXPECT_EQ(Nvl(QVariant(), 5).toInt(), 5);
    // Zero is a value, not a null, so the substitute is not used.
    EXPECT_EQ(Nvl(0, 5).toInt(), 0);
    EXPECT_EQ(Nvl(QVariant(QMetaType(QMetaType::Int)), u"x"_s).toString(), u"x"_s); // typed null
}

TEST(ConversaoTextos, ParidadeEFluxo)
{
    // Letter case does not matter. Unknown or empty text gives ppEspaco for parity, not ppNenhum,
    // whereas for flow control it gives cfNenhum.
    EXPECT_EQ(paridadeDoTexto(u"nenhum"_s), ppNenhum);
    EXPECT_EQ(paridadeDoTexto(u"PAR"_s), ppPar);
    EXPECT_EQ(paridadeDoTexto(u"ímpar"_s), ppImpar);
    EXPECT_EQ(paridadeDoTexto(u"Marca"_s), ppMarca);
    EXPECT_EQ(paridadeDoTexto(QString()), ppEspaco);
    EXPECT_EQ(paridadeDoTexto(u"IMPAR"_s), ppEspaco); // only the accented spelling is odd
    EXPECT_EQ(controleFluxoDoTexto(u"hardware"_s), cfHardware);
    EXPECT_EQ(controleFluxoDoTexto(u"SOFTWARE"_s), cfSoftware);
    EXPECT_EQ(controleFluxoDoTexto(QString()), cfNenhum);
    EXPECT_EQ(controleFluxoDoTexto(u"XON"_s), cfNenhum);
}

// --- Framer -----------------------------------------------------------------

QList<QByteArray> alimentarEmPedacos(QuadroPacote& q, const QByteArray& dados, int pedaco)
{
    QList<QByteArray> r;
    // The minimum keeps the last slice inside the data, as sliced() requires: 7 bytes in pieces of
    // 3 give 3, 3 and 1. The piece size must be positive or the loop would not advance.
    for (qsizetype i = 0; i < dados.size(); i += pedaco)
        r += q.alimentar(QByteArrayView(dados).sliced(i, std::min<qsizetype>(pedaco, dados.size() - i)));
    return r;
}

TEST(QuadroPacote, CasosDeEnquadramento)
{
    // With only an end text, a packet begins right after the previous end, so two ends in a row
    // give an empty packet. Bytes after the last end, like "res", stay pending and are not
    // returned.
    struct Caso
    {
        const char* nome;
        QByteArray inicio, fim, dados;
        QList<QByteArray> esperados;
    } casos[] = {
        {"inicio e fim", "\x02", "\x03", "lixo\x02" "123\x03" "x\x02" "456\x03", {"123", "456"}},
        {"so fim", "", "\r\n", "123\r\n\r\n456\r\nres", {"123", "", "456"}},
        {"fim de dois caracteres", "", "\r\n", "12\r3\r\n", {"12\r3"}},
        {"inicio repetido dentro do pacote", "<", ">", "<a<b>", {"a<b"}},
        {"fim sem inicio e ignorado", "<", ">", "a>b<c>", {"c"}},
        {"delimitadores longos", "BEGIN", "END", "xxBEGIN123ENDBEGIN45END", {"123", "45"}},
        {"pacote vazio", "<", ">", "<><1>", {"", "1"}},
    };
    for (const Caso& c : casos) {
        // Small pieces split the delimiters across calls: at 3 bytes "BEGIN" arrives as "xxB",
        // "EGI", "N12". The piece of 1000 covers each input in one call, and the packets must be
        // the same.
        for (int pedaco : {1, 2, 3, 1000}) {
            // A new framer for each size, since bytes still pending from one run would lead into
            // the next.
            QuadroPacote q;
            q.setInicio(c.inicio);
            q.setFim(c.fim);
            EXPECT_EQ(alimentarEmPedacos(q, c.dados, pedaco), c.esperados) << c.nome << " pedaco " << pedaco;
        }
    }
}

TEST(QuadroPacote, SemDelimitadoresCadaPedacoEUmPacote)
{
    QuadroPacote q;
    EXPECT_EQ(q.alimentar("abc"), QList<QByteArray>{"abc"});
    EXPECT_TRUE(q.alimentar("").isEmpty());
    q.setInicio("#");
    EXPECT_EQ(q.alimentar("x#12"), QList<QByteArray>{"12"}); // start only: rest of the chunk
    // With a start text alone, each packet needs its own start: "34" does not continue the one
    // just returned.
    EXPECT_TRUE(q.alimentar("34").isEmpty());
}

TEST(QuadroPacote, DescartaNulosQuandoPedido)
{
    QuadroPacote q;
    q.setFim("\r");
    q.setDescartarNulos(true);
    // The explicit length is needed because the data holds NULs, at which the array would
    // otherwise end. Both NULs go, leaving "12".
    EXPECT_EQ(q.alimentar(QByteArray("1\0" "2\0\r", 5)), QList<QByteArray>{"12"});
    q.setDescartarNulos(false);
    EXPECT_EQ(q.alimentar(QByteArray("1\0" "2\r", 4)), QList<QByteArray>{QByteArray("1\0" "2", 3)});
}

TEST(QuadroPacote, PacoteSemFimAlemDoLimiteEDescartado)
{
    QuadroPacote q;
    q.setInicio("<");
    q.setFim(">");
    q.setTamanhoMaximo(16);
    EXPECT_TRUE(q.alimentar("<" + QByteArray(40, 'x')).isEmpty());
    // The 40 bytes passed the limit of 16 and were dropped, so the framer waits for a start again:
    // "yy>" is ignored and "ok" comes out.
    EXPECT_EQ(q.alimentar("yy><ok>"), QList<QByteArray>{"ok"});
    q.limpar();
    EXPECT_EQ(q.alimentar("<a"), QList<QByteArray>{});
    // limpar drops the pending bytes but keeps the delimiters; without them "b>" would come back
    // as a whole packet.
    q.limpar();
    EXPECT_EQ(q.alimentar("b>"), QList<QByteArray>{}); // the half packet was forgotten
}

// Random bytes and random delimiters through the framer and the recognition:
// nothing may crash, packets never hold an end text, memory stays bounded.
TEST(Fuzz, QuadroEReconhecimentoComEntradasAleatorias)
{
    // The fixed seed repeats the same sequence on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 gerador(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> tamanho(0, 40);
    const char alfabeto[] = "GPORAB0123456789\r\n\x02\x03 \0";
    // Both bounds are included, so the literal's own terminator can be drawn as well as the
    // explicit NUL before it.
    std::uniform_int_distribution<int> letra(0, sizeof alfabeto - 1);
    auto aleatorio = [&](int n, bool doAlfabeto) {
        QByteArray b;
        for (int i = 0; i < n; ++i)
            b += doAlfabeto ? alfabeto[letra(gerador)] : static_cast<char>(byte(gerador));
        return b;
    };
    // One framer serves all rounds, so delimiters also change while a packet is half read.
    QuadroPacote q;
    for (int i = 0; i < 200000; ++i) {
        if (i % 1000 == 0) {
            // Since i is a multiple of 1000 here, start texts have 0, 2 or 3 characters and end
            // texts 0 or 1: i = 1000 gives 2 and 1, i = 2000 gives 3 and 0.
            q.setInicio(aleatorio(i % 3000 == 0 ? 0 : 1 + i % 3, true));
            q.setFim(aleatorio(i % 2000 == 0 ? 0 : 1 + i % 2, true));
            q.setDescartarNulos(i % 4000 == 0);
        }
        const QByteArray dados = aleatorio(tamanho(gerador), i % 2 == 0);
        for (const QByteArray& p : q.alimentar(dados)) {
            // An empty end text is contained in every array, so the check makes sense only when
            // one is set.
            if (!q.fim().isEmpty())
                ASSERT_FALSE(p.contains(q.fim()));
            // Latin-1 turns each byte into one character, so any packet can be decoded. The cut
            // then gets positions from -2 to 17 and lengths from 0 to 16, which includes starts
            // before the first character.
            const CodigoEtiqueta c = CodigoEtiqueta::reconhecer(QString::fromLatin1(p));
            (void)cortarTrecho(c.codigo, static_cast<int>(p.size() % 20) - 2, static_cast<int>(p.size() % 17));
        }
        const CodigoEtiqueta c = CodigoEtiqueta::reconhecer(QString::fromLatin1(dados));
        // Normalising only removes characters, so the code can never be longer than the bytes it
        // came from.
        ASSERT_LE(c.codigo.size(), dados.size());
    }
}

} // namespace
