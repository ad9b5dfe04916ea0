/*
 * Draws ZPL as preview images, one per label. renderizar splits the bytes with lerComandos and
 * feeds them in order to a Desenho, created at a label's first command and finished at ^XZ or at
 * the end of the input. Desenho keeps the settings and the open field as state; ^FS turns the
 * field into a queued drawing operation, while boxes and graphics queue theirs at once. terminar
 * runs the queue when the label's size is known. Graphics from ~DG belong to the renderer and
 * outlast a label, so they must arrive before the ^XG that recalls them.
 */
#include "RenderizadorZpl.h"

#include "CodigoBarrasZpl.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <mutex>
#include <optional>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

// Bounds the sides of the label image and of a decoded graphic; the size limit for text is derived
// from it as well.
constexpr int LadoMaximo = 4800;        // dots, whatever the resolution
constexpr int CoordenadaMaxima = 32000; // the printer's own limit

QString traduzir(const char* texto)
{
    return QCoreApplication::translate("desossa::RenderizadorZpl", texto);
}

// ---------------------------------------------------------------- reading

struct Comando
{
    char prefixo = '^';
    QByteArray nome; // upper case: "XA", "FO", "A" (font), "BC"
    QByteArray parametros;
};

// Splits the bytes into commands. A command is its prefix (^ or ~) and two
// characters (one for ^A, whose font letter is its first parameter); its
// parameters run to the next prefix. Field data (^FD, ^FV) and comments (^FX)
// end only at the next ^, so a ~ inside them is text. Line ends between
// commands mean nothing to the printer and are dropped.
QList<Comando> lerComandos(const QByteArray& zpl)
{
    QList<Comando> comandos;
    const qsizetype n = zpl.size();
    qsizetype i = 0;
    while (i < n) {
        const char c = zpl[i];
        if (c != '^' && c != '~') {
            ++i;
            continue;
        }
        Comando k;
        k.prefixo = c;
        ++i;
        // "^A0N,30,20" yields the name "A" and the parameters "0N,30,20"; under the general rule
        // the name would come out as "A0" and match no branch of Desenho::comando.
        if (c == '^' && i < n && (zpl[i] == 'A' || zpl[i] == 'a')) {
            k.nome = "A";
            ++i;
        } else {
            // Stops at a prefix, so a cut-off command such as "^F^FS" does not swallow the next
            // one.
            while (i < n && k.nome.size() < 2 && zpl[i] != '^' && zpl[i] != '~') {
                k.nome += char(std::toupper(static_cast<unsigned char>(zpl[i])));
                ++i;
            }
        }
        const bool dados = k.nome == "FD" || k.nome == "FV" || k.nome == "FX";
        qsizetype j = i;
        while (j < n && zpl[j] != '^' && (dados || zpl[j] != '~'))
            ++j;
        k.parametros = zpl.mid(i, j - i);
        // Line ends inside the parameters go as well, which joins graphic data broken over several
        // lines.
        k.parametros.replace('\r', QByteArray()).replace('\n', QByteArray());
        i = j;
        comandos << k;
    }
    return comandos;
}

// Parameters separated by commas; the last one keeps the commas beyond
// `maximo` (graphic data, field data).
QList<QByteArray> partes(const QByteArray& texto, int maximo = 64)
{
    QList<QByteArray> r;
    qsizetype inicio = 0;
    // Stops one short of maximo, so the rest becomes the last element. With maximo 4,
    // "LOGO,80,8,FF,00" gives "LOGO", "80", "8" and "FF,00". The result has at least one element,
    // even for an empty text.
    while (r.size() < maximo - 1) {
        const qsizetype virgula = texto.indexOf(',', inicio);
        if (virgula < 0)
            break;
        r << texto.mid(inicio, virgula - inicio);
        inicio = virgula + 1;
    }
    r << texto.mid(inicio);
    return r;
}

// A missing, blank or unreadable parameter gives padrao as it is, without clamping. A readable
// number is clamped and loses its fraction, so "10.7" gives 10. The clamp works on the double,
// before the cast, because casting a double outside int's range is undefined.
int numero(const QList<QByteArray>& p, int i, int padrao, int minimo, int maximo)
{
    if (i >= p.size())
        return padrao;
    bool ok = false;
    const double v = p[i].trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return padrao;
    return int(std::clamp(v, double(minimo), double(maximo)));
}

// Follows the rules of numero but keeps the fraction.
double real(const QList<QByteArray>& p, int i, double padrao, double minimo, double maximo)
{
    if (i >= p.size())
        return padrao;
    bool ok = false;
    const double v = p[i].trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? std::clamp(v, minimo, maximo) : padrao;
}

// Takes the first character of the trimmed parameter in upper case, so "n" and " N" count the
// same. A blank parameter gives padrao.
char letra(const QList<QByteArray>& p, int i, char padrao)
{
    if (i >= p.size() || p[i].trimmed().isEmpty())
        return padrao;
    return char(std::toupper(static_cast<unsigned char>(p[i].trimmed()[0])));
}

// ^FH: the indicator followed by two hexadecimal digits is that byte; an
// indicator without them stays as written.
QByteArray desfazerHex(const QByteArray& dados, char indicador)
{
    QByteArray r;
    r.reserve(dados.size());
    for (qsizetype i = 0; i < dados.size(); ++i) {
        // With "_" as the indicator, "_41" becomes "A", while "_zz" and a final "_4" stay as
        // written.
        if (dados[i] == indicador && i + 2 < dados.size() &&
            std::isxdigit(static_cast<unsigned char>(dados[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(dados[i + 2]))) {
            r += char(dados.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        } else {
            r += dados[i];
        }
    }
    return r;
}

// A monochrome graphic in ZPL's hexadecimal form (~DG, ^GFA), with its
// compression: G–Y and g–z repeat the next digit, "," ends the row with
// zeros, "!" with ones, ":" repeats the row before. Set bits print black;
// clear bits leave what is under them.
QImage graficoHex(const QByteArray& dados, int totalBytes, int bytesPorLinha)
{
    // Both counts come from the label's text. The clamp keeps the division off zero and the row
    // within LadoMaximo dots (600 bytes). A total of 32 with 8 bytes a row gives 4 rows.
    bytesPorLinha = std::clamp(bytesPorLinha, 1, LadoMaximo / 8);
    const int linhas = std::clamp(totalBytes / bytesPorLinha, 0, LadoMaximo);
    if (linhas == 0)
        return {};
    const int digitosLinha = bytesPorLinha * 2;
    QList<QByteArray> feitas;
    QByteArray atual;
    auto fechar = [&](char completar) {
        // Fills the row up to its full width with the given digit, stores it and starts the next
        // one.
        atual.append(digitosLinha - atual.size(), completar);
        feitas << atual;
        atual.clear();
    };
    int repetir = 0;
    for (qsizetype i = 0; i < dados.size() && feitas.size() < linhas; ++i) {
        const char c = dados[i];
        if (c >= 'G' && c <= 'Y') {
            // Counts add up until a digit uses them: G is 1, Y is 19, g is 20 and z is 400, so
            // "gHF" writes F 22 times. The upper limit keeps the sum from overflowing on a long
            // chain of letters.
            repetir = std::min(repetir + (c - 'G' + 1), 1 << 20);
        } else if (c >= 'g' && c <= 'z') {
            repetir = std::min(repetir + (c - 'g' + 1) * 20, 1 << 20);
        } else if (std::isxdigit(static_cast<unsigned char>(c))) {
            // A run may cross the end of a row: a full row is closed and the rest of the run goes
            // on in the next.
            for (int k = std::max(repetir, 1); k > 0 && feitas.size() < linhas; --k) {
                atual += c;
                if (atual.size() == digitosLinha)
                    fechar('0');
            }
            repetir = 0;
        } else if (c == ',') {
            fechar('0');
        } else if (c == '!') {
            fechar('F');
        } else if (c == ':') {
            // An unfinished row is closed first, and ":" then copies that one. On the first row
            // there is nothing to copy, so it gives a blank row.
            if (!atual.isEmpty())
                fechar('0');
            if (feitas.size() < linhas)
                feitas << (feitas.isEmpty() ? QByteArray(digitosLinha, '0') : feitas.last());
        }
    }
    if (!atual.isEmpty() && feitas.size() < linhas)
        fechar('0');

    QImage img(bytesPorLinha * 8, linhas, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    // Rows the data did not reach stay transparent. The highest bit is the leftmost dot, so 0x80
    // paints the first of its eight.
    for (int y = 0; y < feitas.size(); ++y) {
        const QByteArray bytes = QByteArray::fromHex(feitas[y]);
        for (int b = 0; b < bytes.size(); ++b)
            for (int bit = 0; bit < 8; ++bit)
                if (static_cast<unsigned char>(bytes[b]) & (0x80 >> bit))
                    img.setPixel(b * 8 + bit, y, qRgb(0, 0, 0));
    }
    return img;
}

// ---------------------------------------------------------------- fonts

// The printer's scalable font is a bold sans serif; the bitmap fonts are
// fixed width. The preview uses DejaVu (fonts-dejavu-core) when it is
// installed, so that images are the same on every terminal.
QString familia(bool fixa)
{
    static std::once_flag uma;
    static QString proporcional, monoespacada;
    // The fonts are registered once per process, even when several threads ask first. A missing or
    // unreadable file leaves the fallback family name.
    std::call_once(uma, [] {
        auto carregar = [](const QString& arquivo, const QString& reserva) {
            if (QFile::exists(arquivo)) {
                const int id = QFontDatabase::addApplicationFont(arquivo);
                const QStringList f = QFontDatabase::applicationFontFamilies(id);
                if (!f.isEmpty())
                    return f.first();
            }
            return reserva;
        };
        proporcional =
            carregar(u"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"_s, u"Sans Serif"_s);
        monoespacada =
            carregar(u"/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf"_s, u"Monospace"_s);
    });
    return fixa ? monoespacada : proporcional;
}

struct Fonte
{
    char nome = 'A';
    char orientacao = 0; // 0: the ^FW default
    int altura = 0;      // 0: the font's own
    int largura = 0;
};

// Sizes (height, width in dots) of the bitmap fonts.
std::pair<int, int> tamanhoBitmap(char nome)
{
    switch (nome) {
    case 'A':
        return {9, 5};
    case 'B':
        return {11, 7};
    case 'C':
    case 'D':
        return {18, 10};
    case 'E':
        return {28, 15};
    case 'F':
        return {26, 13};
    case 'G':
        return {60, 40};
    case 'H':
        return {21, 13};
    default:
        return {15, 12};
    }
}

struct Metrica
{
    QFont fonte;
    double escalaX = 1;
    double ascendente = 0;
    double altura = 0;
};

// Turns the requested size into a Qt font plus a horizontal scale, because the pixel size alone
// cannot set height and width apart. Callers must apply escalaX both when they measure and when
// they draw, or positions and glyphs drift apart.
Metrica metrica(const Fonte& f, int maximo)
{
    const bool escalavel = f.nome == '0' || f.nome == '@';
    int altura = f.altura, largura = f.largura;
    if (!escalavel) {
        // Font A is 9 by 5: a requested height of 20 gives (20 + 4) / 9 = 2, so 18 dots. Without a
        // width the same factor applies and gives 10.
        const auto [h, w] = tamanhoBitmap(f.nome);
        // Bitmap fonts grow in whole multiples of their size.
        const int mh = altura > 0 ? std::max(1, (altura + h / 2) / h) : 1;
        const int mw = largura > 0 ? std::max(1, (largura + w / 2) / w) : mh;
        altura = h * mh;
        largura = w * mw;
    } else {
        // For the scalable font a missing size takes the value of the other one, and both are 15
        // dots when neither is given.
        if (altura <= 0)
            altura = largura > 0 ? largura : 15;
        if (largura <= 0)
            largura = altura;
    }
    altura = std::clamp(altura, 1, maximo);
    largura = std::clamp(largura, 1, maximo);

    Metrica m;
    m.fonte = QFont(familia(!escalavel));
    m.fonte.setWeight(QFont::Bold);
    m.fonte.setStyleStrategy(QFont::NoAntialias);
    m.fonte.setHintingPreference(QFont::PreferNoHinting);
    // The font is measured at 100 pixels first; the pixel size is then chosen so that its line
    // height comes out at about altura dots.
    m.fonte.setPixelSize(100);
    const QFontMetricsF base(m.fonte);
    m.fonte.setPixelSize(std::max(1, qRound(100.0 * altura / base.height())));
    const QFontMetricsF fm(m.fonte);
    m.altura = altura;
    m.ascendente = fm.ascent();
    if (escalavel) {
        // The printer's font is condensed: about 0.8 of this one's width.
        m.escalaX = 0.8 * largura / altura;
    } else {
        const double avanco = fm.horizontalAdvance(u'M');
        // Fixed-width fonts advance equally for each character, so M is enough to make a cell
        // largura dots wide.
        m.escalaX = avanco > 0 ? largura / avanco : 1;
    }
    return m;
}

// The field's box of `largura` x `altura` turned by the orientation with its
// upper left corner at the origin, as the printer places rotated fields.
QTransform girar(QPointF o, double largura, double altura, char orientacao)
{
    // Points are rotated first and then shifted, and the shift brings the turned box back to the
    // origin. For R, a box of 100 by 20 at 0,0 is shifted 20 to the right and then covers 20
    // across and 100 down.
    QTransform t;
    switch (orientacao) {
    case 'R':
        t.translate(o.x() + altura, o.y());
        t.rotate(90);
        break;
    case 'I':
        t.translate(o.x() + largura, o.y() + altura);
        t.rotate(180);
        break;
    case 'B':
        t.translate(o.x(), o.y() + largura);
        t.rotate(270);
        break;
    default:
        t.translate(o.x(), o.y());
    }
    return t;
}

// ---------------------------------------------------------------- one label

struct BlocoCampo
{
    int largura = 0;
    int linhas = 1;
    int espaco = 0;
    char justificar = 'L';
    int recuo = 0;
};

using Operacao = std::function<void(QPainter&, EtiquetaDesenhada&)>;

// The state of one label. Settings such as ^CF, ^FW, ^BY and ^LH last until the label ends; the
// open field is cleared by campoTerminado. Drawing is queued because ^PW and ^LL may come after
// the fields, and the image cannot be made before its size is known. The graphics map is a
// reference to the caller's and must outlive this object.
class Desenho
{
public:
    Desenho(int dpi, QHash<QString, QImage>& graficos) : m_dpi(dpi), m_graficos(graficos) {}

    bool aberto = false;

    void comando(const Comando& k);
    EtiquetaDesenhada terminar();

private:
    void campoTerminado();
    void texto(const QString& t);
    void codigoBarras(const QByteArray& dados);
    void caixa(char tipo, const QList<QByteArray>& p);
    void grafico(const QImage& img, int mx, int my);
    // Records a note once, however often the label repeats the command.
    void ignorar(const QString& nota)
    {
        if (!m_ignorados.contains(nota))
            m_ignorados << nota;
    }
    QString decodificar(const QByteArray& bytes) const
    {
        return m_utf8 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
    }
    // Zero, which means not given, and unknown letters fall back to the ^FW default in force.
    char orientacao(char o) const { return QByteArray("NRIB").contains(o) ? o : m_fw; }

    int m_dpi;
    QHash<QString, QImage>& m_graficos;
    // terminar runs these in order, so later commands paint over earlier ones. The operations
    // capture values, because the field's state is already cleared when they run.
    QList<Operacao> m_operacoes;
    QStringList m_ignorados;

    int m_pw = 0, m_ll = 0;
    int m_lhx = 0, m_lhy = 0;
    bool m_utf8 = false;
    bool m_invertida = false; // ^PO I
    bool m_reversa = false;   // ^LR Y
    Fonte m_cf;               // ^CF
    char m_fw = 'N';          // ^FW
    int m_byLargura = 2;      // ^BY
    double m_byRazao = 3.0;
    int m_byAltura = 10;

    // The field being built (^FO … ^FS).
    QPointF m_origem;
    bool m_tipografica = false; // ^FT: y is the baseline / the bottom
    std::optional<Fonte> m_fonte;
    std::optional<Comando> m_codigo;
    std::optional<BlocoCampo> m_bloco;
    // Zero while the field has no ^FH, else its indicator character.
    char m_hex = 0;
    bool m_reverso = false;
    std::optional<QByteArray> m_dados;
};

// Updates the state or queues a drawing operation. The "~" branch must stay ahead of the name
// tests, which do not look at the prefix: without it "~FS" would close a field as "^FS" does.
void Desenho::comando(const Comando& k)
{
    const QByteArray& n = k.nome;
    const QList<QByteArray> p = partes(k.parametros);
    const int lim = CoordenadaMaxima;
    if (k.prefixo == '^' && n == "A") {
        Fonte f;
        const QByteArray prm = k.parametros;
        // The font letter is joined to the orientation: "0N,30,20" splits into font 0 and then N,
        // 30 and 20. Sizes left out stay 0, and metrica fills them in.
        f.nome = prm.isEmpty() ? '0' : char(std::toupper(static_cast<unsigned char>(prm[0])));
        const QList<QByteArray> resto = partes(prm.mid(1));
        f.orientacao = letra(resto, 0, 0);
        f.altura = numero(resto, 1, 0, 0, lim);
        f.largura = numero(resto, 2, 0, 0, lim);
        m_fonte = f;
    } else if (k.prefixo == '~') {
        // Printer controls: nothing on the label.
        static const QList<QByteArray> controles = {"SD", "TA", "JS", "JA", "JR", "HS", "HI",
                                                    "HM", "RO", "JD", "JE", "PS", "PH", "PP",
                                                    "PR", "JC", "JL", "JN", "JO", "JB"};
        if (!controles.contains(n))
            ignorar(u'~' + QString::fromLatin1(n));
    } else if (n == "FO" || n == "FT") {
        // The label home is added here, so a later ^LH does not move this field. The origin
        // survives ^FS and holds until the next ^FO or ^FT.
        m_origem = QPointF(m_lhx + numero(p, 0, 0, 0, lim), m_lhy + numero(p, 1, 0, 0, lim));
        m_tipografica = n == "FT";
    } else if (n == "FD" || n == "FV") {
        // Several ^FD before one ^FS join into one text.
        m_dados = m_dados.value_or(QByteArray()) + k.parametros;
    } else if (n == "FS") {
        campoTerminado();
    } else if (n == "FH") {
        // Just stores the indicator. The escapes are undone at ^FS, so ^FH takes effect even when
        // it stands after the data.
        m_hex = k.parametros.isEmpty() ? '_' : k.parametros[0];
    } else if (n == "FR") {
        m_reverso = true;
    } else if (n == "FB") {
        BlocoCampo b;
        b.largura = numero(p, 0, 0, 0, lim);
        b.linhas = numero(p, 1, 1, 1, 9999);
        b.espaco = numero(p, 2, 0, -9999, 9999);
        b.justificar = letra(p, 3, 'L');
        b.recuo = numero(p, 4, 0, 0, 9999);
        m_bloco = b;
    } else if (n == "CF") {
        m_cf.nome = p.value(0).isEmpty() ? m_cf.nome : char(std::toupper(static_cast<unsigned char>(p[0][0])));
        m_cf.altura = numero(p, 1, m_cf.altura, 0, lim);
        // Sees the height set one line above. With a height in force, a missing width becomes 0
        // and metrica derives it, so "^CF0,40" after "^CF0,30,20" does not keep the old 20.
        m_cf.largura = numero(p, 2, m_cf.altura ? 0 : m_cf.largura, 0, lim);
    } else if (n == "FW") {
        const char o = letra(p, 0, 'N');
        m_fw = QByteArray("NRIB").contains(o) ? o : 'N';
    } else if (n == "BY") {
        // Parameters left out keep the values already in force.
        m_byLargura = numero(p, 0, m_byLargura, 1, 10);
        m_byRazao = real(p, 1, m_byRazao, 2.0, 3.0);
        m_byAltura = numero(p, 2, m_byAltura, 1, lim);
    } else if (n == "PW") {
        m_pw = numero(p, 0, 0, 1, lim);
    } else if (n == "LL") {
        m_ll = numero(p, 0, 0, 1, lim);
    } else if (n == "LH") {
        m_lhx = numero(p, 0, 0, 0, lim);
        m_lhy = numero(p, 1, 0, 0, lim);
    } else if (n == "CI") {
        // 28 selects UTF-8; text under other values is read as Latin-1.
        m_utf8 = numero(p, 0, 0, 0, 36) == 28;
    } else if (n == "PO") {
        m_invertida = letra(p, 0, 'N') == 'I';
    } else if (n == "LR") {
        m_reversa = letra(p, 0, 'N') == 'Y';
    } else if (n == "GB" || n == "GC" || n == "GE" || n == "GD") {
        // The second letter (B, C, E or D) selects the shape.
        caixa(n[1], p);
    } else if (n == "GF") {
        // Split into five parts at most, because commas inside the data are row ends for
        // graficoHex and must reach it intact.
        const QList<QByteArray> g = partes(k.parametros, 5);
        const QByteArray dados = g.value(4);
        if (letra(g, 0, 'A') != 'A' || dados.startsWith(":Z64:") || dados.startsWith(":B64:"))
            ignorar(u"^GF: "_s + traduzir(QT_TRANSLATE_NOOP("desossa::RenderizadorZpl",
                                                            "formato do gráfico não suportado")));
        else
            grafico(graficoHex(dados, numero(g, 2, 0, 0, 1 << 24), numero(g, 3, 1, 1, 1 << 16)), 1,
                    1);
    } else if (n == "XG") {
        const QString nome = RenderizadorZpl::nomeGrafico(QString::fromLatin1(p.value(0)));
        const auto it = m_graficos.constFind(nome);
        if (it == m_graficos.constEnd())
            ignorar(
                u"^XG "_s + nome + u": "_s +
                traduzir(QT_TRANSLATE_NOOP("desossa::RenderizadorZpl", "gráfico não carregado")));
        else
            grafico(*it, numero(p, 1, 1, 1, 10), numero(p, 2, 1, 1, 10));
    } else if (n == "BC" || n == "BE" || n == "B8" || n == "BU" || n == "B2" || n == "B3" ||
               n == "BQ" || n == "BX") {
        // Kept until ^FS, as the data to encode come later in ^FD.
        m_codigo = k;
    } else {
        // Settings with nothing to draw, and comments.
        static const QList<QByteArray> semDesenho = {"XA", "PQ", "PR", "MD", "MN", "MM", "MT", "JM",
                                                     "JU", "JZ", "SZ", "XB", "FX", "LT", "MF", "ML",
                                                     "PF", "PP", "PH", "PM", "PN", "LS", "MU"};
        // Three of the listed commands are harmless only in their neutral form. Units other than
        // dots, a shift other than zero and mirroring would change the picture, so they are noted
        // as ignored.
        if (!semDesenho.contains(n) || (n == "MU" && letra(p, 0, 'D') != 'D') ||
            (n == "LS" && numero(p, 0, 0, -9999, 9999) != 0) ||
            (n == "PM" && letra(p, 0, 'N') == 'Y'))
            ignorar(u'^' + QString::fromLatin1(n));
    }
}

void Desenho::campoTerminado()
{
    // A barcode command takes precedence over plain text, and it is tried even without ^FD, on
    // empty data. codigoBarras undoes the hexadecimal escapes itself, so it gets the raw bytes.
    if (m_codigo) {
        codigoBarras(m_dados.value_or(QByteArray()));
    } else if (m_dados) {
        QByteArray bytes = *m_dados;
        // Escapes are undone before decoding, because one UTF-8 character may be written as
        // several of them: "_C3_A7" is a single letter under ^CI28.
        if (m_hex)
            bytes = desfazerHex(bytes, m_hex);
        texto(decodificar(bytes));
    }
    // The next field must start without this one's font, barcode, block or data. Origin and label
    // settings stay.
    m_fonte.reset();
    m_codigo.reset();
    m_bloco.reset();
    m_dados.reset();
    m_hex = 0;
    m_reverso = false;
    m_tipografica = false;
}

void Desenho::texto(const QString& t)
{
    const Fonte f = m_fonte.value_or(m_cf);
    const char o = orientacao(f.orientacao);
    const Metrica m = metrica(f, 4 * LadoMaximo);
    const QFontMetricsF fm(m.fonte);
    // Measures with the scale used for drawing; otherwise lines would break at the wrong word.
    auto largura = [&](const QString& s) {
        return fm.horizontalAdvance(s) * m.escalaX;
    };

    QStringList linhas;
    double larguraCaixa = 0, alturaLinha = m.altura;
    if (m_bloco) {
        // Words wrapped to the block; "\&" starts a new line. Lines beyond
        // the block's count print over its last line, as on the printer.
        const BlocoCampo& b = *m_bloco;
        larguraCaixa = b.largura;
        alturaLinha = m.altura + b.espaco;
        for (const QString& paragrafo : t.split(u"\\&"_s)) {
            QString linha;
            for (const QString& palavra : paragrafo.split(u' ', Qt::SkipEmptyParts)) {
                const QString tentativa = linha.isEmpty() ? palavra : linha + u' ' + palavra;
                // The first word of a line is taken whatever its width, so a word wider than the
                // block runs past its edge and is not split.
                if (!linha.isEmpty() && largura(tentativa) > b.largura) {
                    linhas << linha;
                    linha = palavra;
                } else {
                    linha = tentativa;
                }
            }
            // Adds the paragraph's last line, or an empty one for an empty paragraph: "A\&\&B"
            // gives three lines.
            linhas << linha;
        }
    } else {
        linhas << t;
        larguraCaixa = largura(t);
    }
    const int maxLinhas = m_bloco ? m_bloco->linhas : 1;
    // The box has room for the permitted lines, not for the ones in use, so the number of words
    // does not change where a rotated block lands.
    const double alturaCaixa = alturaLinha * (m_bloco ? maxLinhas : 1);
    QPointF origem = m_origem;
    // ^FT gives the baseline, while the drawing below starts from the top of the text; the ascent
    // is the difference.
    if (m_tipografica)
        origem.ry() -= m.ascendente;
    const QTransform t0 = girar(origem, larguraCaixa, alturaCaixa, o);
    const char justificar = m_bloco ? m_bloco->justificar : 'L';
    const int recuo = m_bloco ? m_bloco->recuo : 0;
    const bool reverso = m_reverso;
    m_operacoes << [=](QPainter& p, EtiquetaDesenhada&) {
        p.save();
        p.setTransform(t0);
        p.setFont(m.fonte);
        // White in difference mode inverts what lies below: black on blank paper, white over a
        // black box.
        p.setPen(reverso ? Qt::white : Qt::black);
        if (reverso)
            p.setCompositionMode(QPainter::CompositionMode_Difference);
        for (qsizetype i = 0; i < linhas.size(); ++i) {
            const qsizetype posicao = std::min<qsizetype>(i, maxLinhas - 1);
            const double w = QFontMetricsF(m.fonte).horizontalAdvance(linhas[i]) * m.escalaX;
            // The indent applies from the second line on; centring and right alignment replace it.
            double x = i > 0 ? recuo : 0;
            if (justificar == 'C')
                x = (larguraCaixa - w) / 2;
            else if (justificar == 'R')
                x = larguraCaixa - w;
            p.save();
            // The shift comes before the scale, so the position is in dots and just the glyphs are
            // condensed.
            p.translate(x, posicao * alturaLinha + m.ascendente);
            p.scale(m.escalaX, 1);
            p.drawText(QPointF(0, 0), linhas[i]);
            p.restore();
        }
        p.restore();
    };
}

void Desenho::codigoBarras(const QByteArray& dadosBrutos)
{
    const Comando k = *m_codigo;
    const QList<QByteArray> p = partes(k.parametros);
    QByteArray dados = m_hex ? desfazerHex(dadosBrutos, m_hex) : dadosBrutos;
    const QString comando = u'^' + QString::fromLatin1(k.nome);

    CodigoBarrasZpl::Pedido pedido;
    pedido.comando = k.nome;
    pedido.parametros = p;
    pedido.dados = dados;
    pedido.utf8 = m_utf8;
    pedido.dpi = m_dpi;
    const CodigoBarrasZpl::Simbolo s = CodigoBarrasZpl::codificar(pedido);
    // Data the encoder refuses draw nothing; the reason goes to the label's list of ignored items.
    if (!s.erro.isEmpty()) {
        ignorar(comando + u": "_s + s.erro);
        return;
    }
    // The orientation is every barcode command's first parameter; QR codes
    // are always upright.
    const char o = k.nome == "BQ" ? 'N' : orientacao(letra(p, 0, 0));
    // A single row means a linear code, whose height comes from the command and not from the
    // module size.
    const bool bidimensional = s.linhas > 1;
    int modulo = m_byLargura;
    int alturaBarras = m_byAltura;
    bool legenda = false, legendaAcima = false;
    if (k.nome == "BQ") {
        // Module size when ^BQ names none: 2 dots at 203 dpi, 3 at 300 and 6 at 600.
        const int padrao = m_dpi >= 600 ? 6 : m_dpi >= 300 ? 3 : 2;
        modulo = numero(p, 2, padrao, 1, 10);
    } else if (k.nome == "BX") {
        modulo = numero(p, 1, std::max(1, m_dpi / 100), 1, 100);
    } else {
        // ^B3 has its check digit flag before the height.
        const int i = k.nome == "B3" ? 2 : 1;
        alturaBarras = numero(p, i, m_byAltura, 1, CoordenadaMaxima);
        legenda = letra(p, i + 1, 'Y') == 'Y';
        legendaAcima = letra(p, i + 2, 'N') == 'Y';
    }
    const double larguraSimbolo = double(s.largura) * modulo;
    const double alturaSimbolo = bidimensional ? double(s.linhas) * modulo : alturaBarras;
    Fonte fl;
    fl.nome = '0';
    // The interpretation line grows with the bars: a module of 2 dots gives text 20 dots high.
    fl.altura = std::clamp(modulo * 10, 9, 200);
    const Metrica ml = metrica(fl, 400);
    // One module of space parts the text from the bars.
    const double alturaLegenda = legenda ? ml.altura + modulo : 0;
    const double alturaCaixa = alturaSimbolo + alturaLegenda;
    QPointF origem = m_origem;
    // The box moves up by the height of the symbol alone; the interpretation line is not counted.
    if (m_tipografica)
        origem.ry() -= alturaSimbolo;
    const QTransform t0 = girar(origem, larguraSimbolo, alturaCaixa, o);
    const double yBarras = legenda && legendaAcima ? alturaLegenda : 0;
    const bool reverso = m_reverso;
    m_operacoes << [=](QPainter& p, EtiquetaDesenhada& e) {
        p.save();
        p.setTransform(t0);
        const QColor cor = reverso ? Qt::white : Qt::black;
        if (reverso)
            p.setCompositionMode(QPainter::CompositionMode_Difference);
        for (int r = 0; r < s.linhas; ++r) {
            const double y = yBarras + (bidimensional ? r * modulo : 0);
            const double h = bidimensional ? modulo : alturaBarras;
            // Neighbouring dark modules are filled as one rectangle: modules 3 to 5 at 2 dots each
            // give a bar that starts at dot 6 and is 6 wide.
            for (int c = 0; c < s.largura;) {
                if (!s.modulo(r, c)) {
                    ++c;
                    continue;
                }
                int fim = c;
                while (fim < s.largura && s.modulo(r, fim))
                    ++fim;
                p.fillRect(QRectF(c * modulo, y, (fim - c) * modulo, h), cor);
                c = fim;
            }
        }
        if (legenda) {
            p.setFont(ml.fonte);
            p.setPen(cor);
            const double w = QFontMetricsF(ml.fonte).horizontalAdvance(s.legenda) * ml.escalaX;
            const double y = legendaAcima ? 0 : alturaSimbolo + modulo;
            // Centred on the symbol; a text wider than the bars gets a negative x and sticks out
            // on both sides.
            p.translate((larguraSimbolo - w) / 2, y + ml.ascendente);
            p.scale(ml.escalaX, 1);
            p.drawText(QPointF(0, 0), s.legenda);
        }
        p.restore();
        // The reported area covers the bars without the interpretation line, after rotation and
        // widened to whole dots.
        const QRect area =
            t0.mapRect(QRectF(0, yBarras, larguraSimbolo, alturaSimbolo)).toAlignedRect();
        e.codigos << CodigoBarrasDesenhado{comando, s.valor, area};
    };
}

void Desenho::caixa(char tipo, const QList<QByteArray>& p)
{
    const int lim = CoordenadaMaxima;
    QPainterPath caminho;
    // Under the odd-even rule the inner contour cuts a hole into the outer one, which leaves a
    // frame. A box of 100 by 50 with thickness 3 has a hole of 94 by 44; with thickness 25 nothing
    // is left inside, no inner contour is added and the box is solid.
    caminho.setFillRule(Qt::OddEvenFill);
    char cor = 'B';
    if (tipo == 'B' || tipo == 'E' || tipo == 'C') {
        int w = 0, h = 0, t = 0, raio = 0;
        if (tipo == 'C') {
            w = h = numero(p, 0, 3, 3, 4095);
            t = numero(p, 1, 1, 1, 4095);
            cor = letra(p, 2, 'B');
        } else {
            t = numero(p, 2, 1, 1, lim);
            w = std::max(numero(p, 0, t, 1, lim), t);
            h = std::max(numero(p, 1, t, 1, lim), t);
            cor = letra(p, 3, 'B');
            if (tipo == 'B')
                raio = numero(p, 4, 0, 0, 8);
        }
        const QRectF fora(0, 0, w, h);
        const QRectF dentro = fora.adjusted(t, t, -t, -t);
        if (tipo == 'B') {
            // Degree 8 rounds by half the shorter side: 8 * 50 / 16 = 25 for a box of 100 by 50.
            const double r = raio * std::min(w, h) / 16.0;
            if (r > 0)
                caminho.addRoundedRect(fora, r, r);
            else
                caminho.addRect(fora);
            if (dentro.width() > 0 && dentro.height() > 0) {
                // The inner radius is smaller by the thickness, so the frame keeps its width round
                // the corner; at zero the inner corner is square.
                const double ri = std::max(0.0, r - t);
                if (ri > 0)
                    caminho.addRoundedRect(dentro, ri, ri);
                else
                    caminho.addRect(dentro);
            }
        } else {
            caminho.addEllipse(fora);
            if (dentro.width() > 0 && dentro.height() > 0)
                caminho.addEllipse(dentro);
        }
    } else { // ^GD diagonal
        const int t = numero(p, 2, 1, 1, lim);
        const int w = std::max(numero(p, 0, t, 1, lim), t);
        const int h = std::max(numero(p, 1, t, 1, lim), t);
        cor = letra(p, 3, 'B');
        const char lado = letra(p, 4, 'R');
        QPolygonF poligono;
        // The line is a parallelogram whose level ends are t dots wide. L runs from the upper left
        // to the lower right, other values from the lower left to the upper right.
        if (lado == 'L' || lado == '\\')
            poligono << QPointF(0, 0) << QPointF(t, 0) << QPointF(w, h) << QPointF(w - t, h);
        else
            poligono << QPointF(0, h) << QPointF(t, h) << QPointF(w, 0) << QPointF(w - t, 0);
        caminho.addPolygon(poligono);
    }
    const QPointF origem = m_origem;
    const bool reverso = m_reverso;
    // In reverse mode the requested colour does not count, because difference mode needs white to
    // invert.
    const QColor c = cor == 'W' && !reverso ? Qt::white : reverso ? Qt::white : Qt::black;
    m_operacoes << [=](QPainter& p, EtiquetaDesenhada&) {
        p.save();
        p.translate(origem);
        if (reverso)
            p.setCompositionMode(QPainter::CompositionMode_Difference);
        p.fillPath(caminho, c);
        p.restore();
    };
}

void Desenho::grafico(const QImage& img, int mx, int my)
{
    // graficoHex gives a null image when the byte count does not fill one row.
    if (img.isNull())
        return;
    const QPointF origem = m_origem;
    m_operacoes << [=](QPainter& p, EtiquetaDesenhada&) {
        p.save();
        p.translate(origem);
        p.scale(mx, my);
        p.drawImage(QPointF(0, 0), img);
        p.restore();
    };
}

EtiquetaDesenhada Desenho::terminar()
{
    // A field left open at the end of the label is drawn as if ^FS had come.
    if (m_dados || m_codigo)
        campoTerminado();
    EtiquetaDesenhada e;
    // A side is at most 8 inches and 4800 dots, which is 1624 dots at 203 dpi. Without ^PW and ^LL
    // the label is 4 by 3 inches, or 812 by 609 dots at 203 dpi.
    const int lado = std::min(LadoMaximo, 8 * m_dpi);
    const int w = std::clamp(m_pw > 0 ? m_pw : 4 * m_dpi, 1, lado);
    const int h = std::clamp(m_ll > 0 ? m_ll : 3 * m_dpi, 1, lado);
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        // Lives in its own block because painting must have ended before the image is changed
        // below.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        for (const Operacao& op : std::as_const(m_operacoes))
            op(p, e);
    }
    if (m_reversa)
        img.invertPixels();
    if (m_invertida) {
        img = img.transformed(QTransform().rotate(180));
        // Barcode areas turn with the picture. On a width of 812, an area from 50 to 249 gets its
        // left edge at 812 - 249 - 1 = 562; the 1 is there because QRect::right is the last column
        // inside.
        for (CodigoBarrasDesenhado& c : e.codigos)
            c.area = QRect(w - c.area.right() - 1, h - c.area.bottom() - 1, c.area.width(),
                           c.area.height());
    }
    e.imagem = img.convertToFormat(QImage::Format_Grayscale8);
    // 203 dpi gives 7992 dots per metre, which lets a viewer or printer show the label in its real
    // size.
    const int pontosPorMetro = qRound(m_dpi / 0.0254);
    e.imagem.setDotsPerMeterX(pontosPorMetro);
    e.imagem.setDotsPerMeterY(pontosPorMetro);
    e.ignorados = m_ignorados;
    return e;
}

} // namespace

// Keeps the resolution between 100 and 600 dpi, so the sizes derived from it stay above zero.
RenderizadorZpl::RenderizadorZpl(int dpi) : m_dpi(std::clamp(dpi, 100, 600)) {}

// Gives one key per graphic: the device before the colon is dropped and a missing extension
// becomes .GRF, so "R:LOGO.GRF", "E:logo" and "LOGO" all name "LOGO.GRF". Storing and recalling
// must both go through here.
QString RenderizadorZpl::nomeGrafico(const QString& nome)
{
    QString n = nome.trimmed().toUpper();
    const qsizetype doisPontos = n.indexOf(u':');
    if (doisPontos >= 0)
        n = n.mid(doisPontos + 1);
    if (!n.contains(u'.'))
        n += u".GRF"_s;
    return n;
}

bool RenderizadorZpl::temGrafico(const QString& nome) const
{
    return m_graficos.contains(nomeGrafico(nome));
}

void RenderizadorZpl::carregarGraficos(const QByteArray& zpl)
{
    for (const Comando& k : lerComandos(zpl)) {
        // Other commands are passed over, so a whole print stream can be given to this method.
        if (k.prefixo != '~' || k.nome != "DG")
            continue;
        const QList<QByteArray> g = partes(k.parametros, 4);
        bool okTotal = false, okLinha = false;
        const int total = g.value(1).trimmed().toInt(&okTotal);
        const int linha = g.value(2).trimmed().toInt(&okLinha);
        const QString nome = nomeGrafico(QString::fromLatin1(g.value(0)));
        // Needs readable totals and row lengths. Once the store holds more than 1000 graphics, no
        // more are taken, not even to replace one.
        if (!okTotal || !okLinha || nome.isEmpty() || m_graficos.size() > 1000)
            continue;
        const QImage img = graficoHex(g.value(3), std::clamp(total, 0, 1 << 24), linha);
        // A graphic that decodes to no rows leaves an earlier one of the same name in place;
        // otherwise the newer one replaces it.
        if (!img.isNull())
            m_graficos.insert(nome, img);
    }
}

QList<EtiquetaDesenhada> RenderizadorZpl::renderizar(const QByteArray& zpl)
{
    QList<EtiquetaDesenhada> etiquetas;
    std::optional<Desenho> atual;
    for (const Comando& k : lerComandos(zpl)) {
        if (k.prefixo == '~' && k.nome == "DG") {
            // Puts the command back together, so ~DG is read by one method whether it comes ahead
            // of the labels or among them.
            carregarGraficos(u"~DG"_s.toLatin1() + k.parametros);
            continue;
        }
        if (k.prefixo == '^' && k.nome == "XZ") {
            // ^XZ without an open label gives no image.
            if (atual)
                etiquetas << atual->terminar();
            atual.reset();
            continue;
        }
        if (!atual) {
            // A field outside ^XA … ^XZ still shows: the label starts there.
            if (k.prefixo == '~' && k.nome != "DG")
                continue;
            // ^XA has no special role: the first "^" command creates the Desenho, and a second ^XA
            // before ^XZ goes on with the same label.
            atual.emplace(m_dpi, m_graficos);
        }
        atual->comando(k);
    }
    // A label cut off before its ^XZ is still returned.
    if (atual)
        etiquetas << atual->terminar();
    return etiquetas;
}

} // namespace desossa
