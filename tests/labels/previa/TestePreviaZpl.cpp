// The label preview without a database: barcodes read back with zbar to the
// value printed, accents by every route the label engine sends them, field
// blocks, boxes, rotation, graphics, and inputs that must never crash it.
#include "LeituraCodigos.h"
#include "RenderizadorZpl.h"

#include <gtest/gtest.h>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;
using namespace desossa;
using desossa::teste::lerCodigos;

namespace {

EtiquetaDesenhada umaEtiqueta(const QByteArray& zpl, int dpi = 203)
{
    RenderizadorZpl r(dpi);
    const QList<EtiquetaDesenhada> e = r.renderizar(zpl);
    EXPECT_EQ(e.size(), 1) << zpl.constData();
    return e.value(0);
}

// The box around the black pixels (null when the label is blank).
QRect areaImpressa(const QImage& img)
{
    QRect r;
    for (int y = 0; y < img.height(); ++y) {
        const uchar* linha = img.constScanLine(y);
        for (int x = 0; x < img.width(); ++x)
            if (linha[x] < 128)
                r |= QRect(x, y, 1, 1);
    }
    return r;
}

bool preto(const QImage& img, int x, int y)
{
    return qGray(img.pixel(x, y)) < 128;
}

} // namespace

TEST(PreviaZpl, CadaCodigoDeBarrasLidoDeVoltaComOValorImpresso)
{
    struct Caso
    {
        QByteArray zpl;
        QString comando;
        QString valor;
    };
    const Caso casos[] = {
        // Code 128 as the demo's box label writes it (subset C), and plain
        // text in the default subset B.
        {"^XA^FO20,20^BY2^BCN,100,Y,N,N^FD>;0178912345000123^FS^XZ", u"^BC"_s,
         u"0178912345000123"_s},
        {"^XA^FO20,20^BY2^BCN,80,N,N,N^FDLOTE-42 abc^FS^XZ", u"^BC"_s, u"LOTE-42 abc"_s},
        // Rotated, and with a ^FH escape in the data.
        {"^XA^FO40,20^BY2^BCR,90,Y,N,N^FD>;12345678^FS^XZ", u"^BC"_s, u"12345678"_s},
        {"^XA^FO20,20^BY2^FH^BCB,90,Y,N,N^FDCX_2D77^FS^XZ", u"^BC"_s, u"CX-77"_s},
        {"^XA^FO20,20^BY2^BCI,90,Y,N,N^FD>;0042^FS^XZ", u"^BC"_s, u"0042"_s},
        // EAN/UPC: the printer computes the check digit.
        {"^XA^FO40,20^BY2^BEN,100,Y,N^FD789123456789^FS^XZ", u"^BE"_s, u"7891234567895"_s},
        {"^XA^FO40,20^BY2^B8N,100,Y,N^FD1234567^FS^XZ", u"^B8"_s, u"12345670"_s},
        {"^XA^FO40,20^BY2^BUN,100,Y,N,Y^FD03600029145^FS^XZ", u"^BU"_s, u"036000291452"_s},
        // Interleaved 2 of 5: an odd count is padded with a leading zero.
        {"^XA^FO20,20^BY3^B2N,100,Y,N,N^FD12345678^FS^XZ", u"^B2"_s, u"12345678"_s},
        {"^XA^FO20,20^BY3^B2N,100,Y,N,N^FD1234567^FS^XZ", u"^B2"_s, u"01234567"_s},
        {"^XA^FO20,20^BY2^B3N,N,100,Y,N^FDCAIXA-77^FS^XZ", u"^B3"_s, u"CAIXA-77"_s},
        // QR: the "QA," prefix is not part of the value.
        {"^XA^FO20,20^BQN,2,4^FDQA,https://planta.local/caixa/00012345^FS^XZ", u"^BQ"_s,
         u"https://planta.local/caixa/00012345"_s},
        {"^XA^FO20,20^BQN,2,5^FDHM,N0123456789^FS^XZ", u"^BQ"_s, u"0123456789"_s},
        // The whole label printed upside down.
        {"^XA^POI^PW600^LL400^FO20,20^BY2^BCN,80,Y,N,N^FD>;998877^FS^XZ", u"^BC"_s, u"998877"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.zpl.constData());
        const EtiquetaDesenhada e = umaEtiqueta(c.zpl);
        EXPECT_TRUE(e.ignorados.isEmpty()) << e.ignorados.join(u"; "_s).toStdString();
        ASSERT_EQ(e.codigos.size(), 1);
        EXPECT_EQ(e.codigos[0].comando, c.comando);
        EXPECT_EQ(e.codigos[0].valor, c.valor);
        EXPECT_TRUE(e.imagem.rect().contains(e.codigos[0].area));
        EXPECT_EQ(lerCodigos(e.imagem, e.codigos[0].area), QStringList{c.valor});
    }
}

TEST(PreviaZpl, DataMatrixDesenhadoNoTamanhoDoModulo)
{
    // zbar does not read Data Matrix: its size and place are checked.
    const EtiquetaDesenhada e = umaEtiqueta("^XA^FO30,40^BXN,6,200^FDCAIXA 00012345^FS^XZ");
    ASSERT_EQ(e.codigos.size(), 1);
    EXPECT_EQ(e.codigos[0].valor, u"CAIXA 00012345"_s);
    const QRect a = e.codigos[0].area;
    EXPECT_EQ(a.topLeft(), QPoint(30, 40));
    EXPECT_EQ(a.width(), a.height());
    EXPECT_EQ(a.width() % 6, 0);
    EXPECT_EQ(areaImpressa(e.imagem), a);
}

TEST(PreviaZpl, AcentosPorCadaCaminhoDaMesmaForma)
{
    // The same text in UTF-8 under ^CI28, in code page 1252 under ^CI27 and
    // as ^FH escapes of its UTF-8 bytes prints the same; without accents it
    // does not.
    const QString modelo = u"^XA^CI%1^PW400^LL100^FO10,10^A0N,40,40%2^FD%3^FS^XZ"_s;
    const QImage utf8 =
        umaEtiqueta(modelo.arg(28).arg(QString(), u"Produção ÁÉÇ"_s).toUtf8()).imagem;
    const QImage latin1 =
        umaEtiqueta(modelo.arg(27).arg(QString(), u"Produção ÁÉÇ"_s).toLatin1()).imagem;
    const QImage hex =
        umaEtiqueta(
            modelo.arg(28).arg(u"^FH"_s, u"Produ_C3_A7_C3_A3o _C3_81_C3_89_C3_87"_s).toLatin1())
            .imagem;
    const QImage sem =
        umaEtiqueta(modelo.arg(28).arg(QString(), u"Producao AEC"_s).toUtf8()).imagem;
    EXPECT_EQ(utf8, latin1);
    EXPECT_EQ(utf8, hex);
    EXPECT_NE(utf8, sem);
    EXPECT_FALSE(areaImpressa(utf8).isNull());
    // ^FH with a custom indicator; a broken escape stays as written.
    EXPECT_EQ(umaEtiqueta("^XA^PW400^LL100^FO10,10^A0N,40,40^FH#^FDA#2DB^FS^XZ").imagem,
              umaEtiqueta("^XA^PW400^LL100^FO10,10^A0N,40,40^FDA-B^FS^XZ").imagem);
    EXPECT_EQ(umaEtiqueta("^XA^PW400^LL100^FO10,10^A0N,40,40^FH^FDA_Z^FS^XZ").imagem,
              umaEtiqueta("^XA^PW400^LL100^FO10,10^A0N,40,40^FDA_Z^FS^XZ").imagem);
}

TEST(PreviaZpl, TamanhoDaFonteEOrientacao)
{
    const QByteArray base = "^XA^PW600^LL600^FO100,100^A0%1,60,40^FDLOTE 12^FS^XZ";
    auto area = [&](char o) {
        return areaImpressa(
            umaEtiqueta(QString::fromLatin1(base).arg(QChar::fromLatin1(o)).toLatin1()).imagem);
    };
    const QRect n = area('N'), r = area('R'), i = area('I'), b = area('B');
    // Height of the capitals about the font height, starting near the origin.
    EXPECT_NEAR(n.height(), 44, 8);
    EXPECT_NEAR(n.top(), 100 + 60 - 44 - 11, 10);
    EXPECT_GE(n.left(), 100);
    // Turned fields keep their size, turned.
    EXPECT_NEAR(r.width(), n.height(), 2);
    EXPECT_NEAR(r.height(), n.width(), 2);
    EXPECT_NEAR(b.width(), n.height(), 2);
    EXPECT_NEAR(b.height(), n.width(), 2);
    EXPECT_NEAR(i.width(), n.width(), 2);
    EXPECT_NEAR(i.height(), n.height(), 2);
    EXPECT_GE(r.left(), 100);
    EXPECT_GE(b.top(), 100);
    // ^FT puts the baseline at y: capitals end there.
    const QRect ft =
        areaImpressa(umaEtiqueta("^XA^PW600^LL600^FT100,300^A0N,60,40^FDLOTE 12^FS^XZ").imagem);
    EXPECT_NEAR(ft.bottom(), 300, 3);
    EXPECT_EQ(ft.size(), n.size());
    // ^LH moves every field.
    const QRect lh = areaImpressa(
        umaEtiqueta("^XA^PW600^LL600^LH30,40^FO100,100^A0N,60,40^FDLOTE 12^FS^XZ").imagem);
    EXPECT_EQ(lh, n.translated(30, 40));
    // Width: twice the width, about twice as wide.
    const QRect larga =
        areaImpressa(umaEtiqueta("^XA^PW900^LL300^FO100,100^A0N,60,80^FDLOTE 12^FS^XZ").imagem);
    EXPECT_NEAR(double(larga.width()) / n.width(), 2.0, 0.15);
    // The default font (^CF) applies to fields without ^A.
    EXPECT_EQ(umaEtiqueta("^XA^PW600^LL600^CF0,60,40^FO100,100^FDLOTE 12^FS^XZ").imagem,
              umaEtiqueta(QString::fromLatin1(base).arg(u'N').toLatin1()).imagem);
}

TEST(PreviaZpl, BlocoDeCampoQuebraEJustifica)
{
    const QByteArray texto = "ACEM SEM OSSO RESFRIADO EMBALADO A VACUO";
    auto bloco = [&](const QByteArray& fb) {
        return areaImpressa(
            umaEtiqueta("^XA^PW800^LL400^FO50,50^A0N,30,30^FB" + fb + "^FD" + texto + "^FS^XZ")
                .imagem);
    };
    const QRect linha =
        areaImpressa(umaEtiqueta("^XA^PW800^LL400^FO50,50^A0N,30,30^FD" + texto + "^FS^XZ").imagem);
    const QRect esquerda = bloco("250,4,5,L");
    const QRect direita = bloco("250,4,5,R");
    const QRect centro = bloco("250,4,5,C");
    // Wrapped into the block's width, several lines.
    EXPECT_GT(linha.width(), 250);
    EXPECT_LE(esquerda.right(), 50 + 250);
    EXPECT_GE(esquerda.height(), 2 * 30 + 5);
    EXPECT_NEAR(esquerda.left(), 50, 4);
    EXPECT_NEAR(direita.right(), 50 + 250, 4);
    EXPECT_NEAR(centro.center().x(), 50 + 125, 6);
    // One line only: the rest prints over it, no lower.
    EXPECT_LE(bloco("250,1,0,L").bottom(), linha.bottom());
    // "\&" breaks the line.
    const QRect quebra = areaImpressa(
        umaEtiqueta("^XA^PW800^LL400^FO50,50^A0N,30,30^FB700,3^FDA\\&B\\&C^FS^XZ").imagem);
    EXPECT_GE(quebra.height(), 2 * 30 + 15);
}

TEST(PreviaZpl, CaixasLinhasECampoReverso)
{
    const QImage img = umaEtiqueta("^XA^PW300^LL200^FO10,10^GB100,50,3^FS"
                                   "^FO150,10^GB100,50,50^FS"
                                   "^FO10,100^GB200,0,4^FS"
                                   "^FO150,10^FR^GB50,50,50^FS^XZ")
                           .imagem;
    EXPECT_TRUE(preto(img, 10, 10));
    EXPECT_TRUE(preto(img, 12, 12));
    EXPECT_FALSE(preto(img, 14, 14)); // inside the outline
    EXPECT_TRUE(preto(img, 109, 59));
    EXPECT_FALSE(preto(img, 110, 60));
    EXPECT_TRUE(preto(img, 220, 35));  // filled box
    EXPECT_FALSE(preto(img, 170, 35)); // reversed over it: white
    EXPECT_TRUE(preto(img, 100, 102)); // horizontal line, 4 dots
    EXPECT_FALSE(preto(img, 100, 105));
    // ^LR reverses the whole label.
    const QImage reversa = umaEtiqueta("^XA^LRY^PW300^LL200^FO10,10^GB100,50,3^FS^XZ").imagem;
    EXPECT_TRUE(preto(reversa, 0, 0));
    EXPECT_FALSE(preto(reversa, 10, 10));
    EXPECT_TRUE(preto(reversa, 14, 14));
}

TEST(PreviaZpl, GraficosCarregadosEComprimidos)
{
    RenderizadorZpl r;
    // Two graphics, the second the first compressed (rows FFFF 0000 FFFF 0000).
    r.carregarGraficos("~DGR:LISTRA.GRF,8,2,FFFF0000FFFF0000~DGCOMP,8,2,JF,JF,");
    EXPECT_TRUE(r.temGrafico(u"listra"_s));
    EXPECT_TRUE(r.temGrafico(u"COMP.GRF"_s));
    const auto a = r.renderizar("^XA^PW100^LL100^FO10,10^XGLISTRA.GRF,2,2^FS^XZ");
    const auto b = r.renderizar("^XA^PW100^LL100^FO10,10^XGE:COMP.GRF,2,2^FS^XZ");
    ASSERT_EQ(a.size(), 1);
    ASSERT_EQ(b.size(), 1);
    EXPECT_EQ(a[0].imagem, b[0].imagem);
    EXPECT_EQ(areaImpressa(a[0].imagem), QRect(10, 10, 32, 6)); // rows 0-1 and 4-5 black
    EXPECT_FALSE(preto(a[0].imagem, 20, 12));
    // An inline graphic field draws the same.
    const auto c = r.renderizar("^XA^PW100^LL100^FO10,10^GFA,8,8,2,FFFF0000FFFF0000^FS^XZ");
    EXPECT_EQ(areaImpressa(c[0].imagem), QRect(10, 10, 16, 3));
    // A graphic the printer was never sent is listed, not drawn.
    const auto d = r.renderizar("^XA^PW100^LL100^FO10,10^XGLOGO.GRF,1,1^FS^XZ");
    EXPECT_TRUE(areaImpressa(d[0].imagem).isNull());
    ASSERT_EQ(d[0].ignorados.size(), 1);
    EXPECT_TRUE(d[0].ignorados[0].startsWith(u"^XG LOGO.GRF"_s));
}

TEST(PreviaZpl, ResolucaoDaImpressora)
{
    const int dpis[] = {203, 300, 600};
    for (const int dpi : dpis) {
        SCOPED_TRACE(dpi);
        // Without ^PW/^LL: a 4 x 3 inch label of that resolution.
        const EtiquetaDesenhada e = umaEtiqueta("^XA^FO10,10^A0N,30,30^FDX^FS^XZ", dpi);
        EXPECT_EQ(e.imagem.size(), QSize(4 * dpi, 3 * dpi));
        EXPECT_EQ(e.imagem.dotsPerMeterX(), qRound(dpi / 0.0254));
        // With them: dots are dots at any resolution.
        EXPECT_EQ(umaEtiqueta("^XA^PW812^LL406^XZ", dpi).imagem.size(), QSize(812, 406));
    }
    // Several labels in one stream, in order.
    RenderizadorZpl r;
    const auto varias = r.renderizar("^XA^PW100^LL50^XZ\r\n^XA^PW200^LL50^XZ");
    ASSERT_EQ(varias.size(), 2);
    EXPECT_EQ(varias[1].imagem.width(), 200);
}

TEST(PreviaZpl, ComandosDesconhecidosPuladosEListados)
{
    const EtiquetaDesenhada e =
        umaEtiqueta("^XA^PW400^LL100^ZZ1,2^FO10,10^A0N,30,30^FDok^FS^QQ~XX^ZZ^PQ2,0,1,Y^MMT^XZ");
    EXPECT_EQ(e.ignorados, (QStringList{u"^ZZ"_s, u"^QQ"_s, u"~XX"_s}));
    EXPECT_FALSE(areaImpressa(e.imagem).isNull());
    // A barcode the encoder refuses is listed with its reason and skipped.
    const EtiquetaDesenhada ean =
        umaEtiqueta("^XA^FO10,10^BQN,2,4^FD^FS^FO10,10^A0N,30,30^FDok^FS^XZ");
    ASSERT_EQ(ean.ignorados.size(), 1);
    EXPECT_TRUE(ean.ignorados[0].startsWith(u"^BQ: "_s));
    EXPECT_TRUE(ean.codigos.isEmpty());
}

TEST(PreviaZpl, EntradasMalFormadasNuncaDerrubam)
{
    const QByteArray casos[] = {
        "",
        "^",
        "~",
        "^XA",
        "^XZ",
        "^XA^XZ^XZ^XZ",
        "^XA^A",
        "^XA^FO^FS^XZ",
        "^XA^FO10,10^FD sem fim",
        "^FO10,10^A0N,30,30^FDsem inicio^FS",
        "^XA^FO-5,-5^GB-1,99999999,0^FS^XZ",
        "^XA^PW999999^LL999999^FO1,1^GB999999,999999,999999,W,8^FS^XZ",
        "^XA^PW0^LL-4^XZ",
        "^XA^FO10,10^A0N,32000,32000^FDW^FS^XZ",
        "^XA^FO10,10^A0N,0,0^FDzero^FS^XZ",
        "^XA^FO10,10^AZN,a,b^FDfonte?^FS^XZ",
        "^XA^FB-1,-1,-1,Q,-3^FDa\\&b\\&\\&c^FS^XZ",
        "^XA^FB1,99999999^FDpalavra palavra palavra^FS^XZ",
        "^XA^BY0,0,0^BCN,0,Y,Y,Y,Q^FD>^FS^XZ",
        "^XA^BCN,100^FD>;>:>9>5>6>7>8>0><>=>^FS^XZ",
        "^XA^BEN,100^FDabc^FS^XZ",
        "^XA^B2N,100^FD^FS^XZ",
        "^XA^BQN,99,99^FDQA,^FS^XZ",
        "^XA^BQN,2,10^FDQA,\xff\xfe\x00\x01^FS^XZ",
        "^XA^BXN,100,200^FD" + QByteArray(3000, 'X') + "^FS^XZ",
        "^XA^BCN,100^FD" + QByteArray(5000, '9') + "^FS^XZ",
        "^XA^FH^FD_^FS^XZ",
        "^XA^FH^FD_C^FS^XZ",
        "^XA^CI28^FD\xc3^FS^XZ",
        "~DG,1,1,",
        "~DGX,999999999,0,FF",
        "~DGX,8,1,zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzF::::::!!!,,,",
        "^XA^GFA,99999999,99999999,1,zzzzzzzzF^FS^XZ",
        "^XA^GFB,4,4,1,\x01\x02\x03\x04^FS^XZ",
        "^XA^GFA,4,4,1,:Z64:eJwrSS0u0S0pSizJBAA^FS^XZ",
        "^XA^XG^FS^XGNADA,0,99^FS^XZ",
        "^XA^FO10,10^GD100,100,200,B,Q^FS^GC-1,-1^FS^GE0,0,0^FS^XZ",
        "^XA^FR^FR^FR^FS^FS^FS^XZ",
        "^XA^LH99999,99999^FO99999,99999^A0R,30,30^FDlonge^FS^XZ",
        "^XA^MUI^LS10^PMY^POI^LRY^XZ",
        QByteArray(2000, '^'),
        QByteArray(2000, '~'),
        QByteArray("\x00\x01\x02^X\x00A^F\x00D^XZ", 14),
    };
    for (const QByteArray& zpl : casos) {
        SCOPED_TRACE(zpl.left(60).toStdString());
        RenderizadorZpl r(203);
        const QList<EtiquetaDesenhada> etiquetas = r.renderizar(zpl);
        for (const EtiquetaDesenhada& e : etiquetas) {
            EXPECT_FALSE(e.imagem.isNull());
            EXPECT_LE(e.imagem.width(), 8 * 203);
            EXPECT_LE(e.imagem.height(), 8 * 203);
        }
    }
    // Random pieces of the language, glued together.
    const QByteArray pecas[] = {
        "^XA", "^XZ",      "^FO",   "^FT", "^A0", "N,",  "R,",  "30,", "-7,", "99999,", "^FD",
        "abc", "\xc3\xa7", "^FS",   "^FB", "^FH", "_4",  "^GB", "^BC", "^BE", "^B2",    "^BQ",
        "^BX", "^BY",      "^CI28", "^CI", "~DG", "^XG", "^GF", "A,",  ",",   ":",      "!",
        "zz",  ">;",       "\\&",   "^FR", "^PO", "I",   "^LL", "^PW", "~",   "^",      "\r\n"};
    QRandomGenerator aleatorio(20260315);
    for (int i = 0; i < 300; ++i) {
        QByteArray zpl;
        const int n = aleatorio.bounded(1, 40);
        for (int j = 0; j < n; ++j)
            zpl += pecas[aleatorio.bounded(int(std::size(pecas)))];
        SCOPED_TRACE(zpl.toStdString());
        RenderizadorZpl r(aleatorio.bounded(2) ? 203 : 300);
        for (const EtiquetaDesenhada& e : r.renderizar(zpl))
            EXPECT_FALSE(e.imagem.isNull());
    }
}
