/*
 * Encodes one barcode field with libzint and hands back its modules as a flat grid of 0 and 1, row
 * after row. codificar picks the symbology from the command name, brings the field data into the
 * form the encoder expects, runs it and copies the result out of the zint symbol. A failure is
 * told in Simbolo::erro and leaves the grid empty, so callers check erro before they call modulo.
 */
#include "CodigoBarrasZpl.h"

#include <zint.h>

#include <cctype>
#include <memory>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

char letra(const QList<QByteArray>& p, int i, char padrao)
{
    if (i >= p.size() || p[i].trimmed().isEmpty())
        return padrao;
    return char(std::toupper(static_cast<unsigned char>(p[i].trimmed()[0])));
}

QByteArray digitos(const QByteArray& dados)
{
    QByteArray r;
    for (const char c : dados)
        if (c >= '0' && c <= '9')
            r += c;
    return r;
}

// The data of ^BC without its invocation codes, and whether the printer
// starts in subset B for want of a start code.
QByteArray semInvocacoes(const QByteArray& dados, bool& subconjuntoB)
{
    QByteArray r;
    subconjuntoB = true;
    // Example: ">;1234" gives "1234" and clears the flag, so the encoder picks the subsets; ">:AB"
    // gives "AB" and keeps subset B. A ">" at the very end is kept as data.
    for (qsizetype i = 0; i < dados.size(); ++i) {
        if (dados[i] != '>' || i + 1 >= dados.size()) {
            r += dados[i];
            continue;
        }
        const char c = dados[++i];
        switch (c) {
        case ';': // start subset C
        case '9': // start subset A
        case '5': // switches: the encoder chooses
        case '6':
        case '7':
            subconjuntoB = false;
            break;
        case ':': // start subset B
        case '1': // FNC1 … FNC4
        case '2':
        case '3':
        case '4':
        case '8':
            break;
        case '<':
        case '0':
            r += '>';
            break;
        case '=':
            r += '~';
            break;
        default:
            r += '>';
            r += c;
        }
    }
    return r;
}

} // namespace

CodigoBarrasZpl::Simbolo CodigoBarrasZpl::codificar(const Pedido& pedido)
{
    Simbolo s;
    const QByteArray& k = pedido.comando;
    const QList<QByteArray>& p = pedido.parametros;
    auto texto = [&](const QByteArray& b) {
        return pedido.utf8 ? QString::fromUtf8(b) : QString::fromLatin1(b);
    };

    // The deleter frees the symbol on the early returns too.
    std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> z(ZBarcode_Create(), ZBarcode_Delete);
    if (!z) {
        s.erro = u"libzint"_s;
        return s;
    }
    z->input_mode = DATA_MODE;
    QByteArray dados = pedido.dados;
    enum class Valor { Dados, TextoZint } valor = Valor::Dados;

    if (k == "BC") {
        bool subconjuntoB = true;
        // In mode A the bytes are taken as they are, and the encoder chooses the subsets.
        if (letra(p, 5, 'N') == 'A') {
            subconjuntoB = false;
        } else {
            dados = semInvocacoes(dados, subconjuntoB);
        }
        z->symbology = subconjuntoB ? BARCODE_CODE128B : BARCODE_CODE128;
    } else if (k == "BE" || k == "B8" || k == "BU") {
        const int n = k == "BE" ? 12 : k == "B8" ? 7 : 11;
        // Surplus digits are cut from the right and missing ones become zeros on the left: for
        // ^B8, "123" turns into "0000123". libzint then adds the check digit.
        dados = digitos(dados).left(n);
        dados = QByteArray(n - dados.size(), '0') + dados;
        z->symbology = k == "BU" ? BARCODE_UPCA : BARCODE_EANX;
        valor = Valor::TextoZint;
    } else if (k == "B2") {
        dados = digitos(dados);
        z->symbology = BARCODE_C25INTER;
        z->option_2 = letra(p, 4, 'N') == 'Y' ? 1 : 0;
        valor = Valor::TextoZint;
    } else if (k == "B3") {
        // Plain Code 39 has no lower-case letters.
        dados = dados.toUpper();
        z->symbology = BARCODE_CODE39;
        z->option_2 = letra(p, 1, 'N') == 'Y' ? 1 : 0;
        valor = Valor::TextoZint;
    } else if (k == "BQ") {
        // "QA,data": error correction H/Q/M/L, input mode A (automatic) or
        // M (manual: a mode letter, and for bytes a four-digit count).
        char correcao = 'Q';
        // "QA,123" gives level Q and the data "123". "MM,B0003abc" loses the prefix and then
        // "B0003", which leaves "abc".
        if (dados.size() >= 3 && dados[2] == ',') {
            correcao = char(std::toupper(static_cast<unsigned char>(dados[0])));
            const char modo = char(std::toupper(static_cast<unsigned char>(dados[1])));
            dados = dados.mid(3);
            if (modo == 'M' && !dados.isEmpty())
                dados = dados.mid(dados[0] == 'B' || dados[0] == 'b' ? 5 : 1);
        }
        z->symbology = BARCODE_QRCODE;
        z->option_1 = correcao == 'L' ? 1 : correcao == 'M' ? 2 : correcao == 'H' ? 4 : 3;
    } else if (k == "BX") {
        z->symbology = BARCODE_DATAMATRIX;
        z->option_3 = DM_SQUARE; // the printer chooses square symbols
    } else {
        s.erro = u"?"_s;
        return s;
    }

    const int r = ZBarcode_Encode(
        z.get(), reinterpret_cast<const unsigned char*>(dados.constData()), int(dados.size()));
    // Results below ZINT_ERROR are warnings, and their symbol is still used.
    if (r >= ZINT_ERROR || z->rows <= 0 || z->width <= 0) {
        s.erro = QString::fromLatin1(z->errtxt).trimmed();
        if (s.erro.isEmpty())
            s.erro = u"libzint %1"_s.arg(r);
        return s;
    }
    s.linhas = std::min(z->rows, 200);
    s.largura = std::min(z->width, 144 * 8);
    s.modulos.resize(size_t(s.linhas) * s.largura);
    // Modules are packed eight to a byte, lowest bit first: column 10 is bit 2 of byte 1.
    for (int l = 0; l < s.linhas; ++l)
        for (int c = 0; c < s.largura; ++c)
            s.modulos[size_t(l) * s.largura + c] = (z->encoded_data[l][c >> 3] >> (c & 7)) & 1;
    if (valor == Valor::TextoZint) {
        s.valor = QString::fromUtf8(reinterpret_cast<const char*>(z->text));
        // The asterisks are Code 39's start and stop signs, not data.
        s.valor.remove(u'*');
        s.valor.remove(u' ');
    } else {
        // The data as encoded, after codes and prefixes were taken off.
        s.valor = texto(dados);
    }
    s.legenda = s.valor;
    return s;
}

} // namespace desossa
