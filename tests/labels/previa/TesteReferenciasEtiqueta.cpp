// The demo's label layouts, rendered by the label engine from fixed data and
// drawn by the preview at each resolution they are written for, compared
// with the reference images in referencias/ (a few differing dots allowed);
// every barcode read back with zbar to the value printed.
//
// After a deliberate change of the drawing, rewrite the references with
//   DESOSSA_REGRAVAR_REFERENCIAS=1 ./desossa test -R labels_testereferenciasetiqueta
// and look at the new images before committing them.
#include "BancoTeste.h"
#include "LayoutListaCampos.h"
#include "LeituraCodigos.h"
#include "RenderizadorZpl.h"
#include "TParametrosEtiquetaList.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QSqlField>
#include <QSqlRecord>

using namespace Qt::StringLiterals;
using namespace desossa;
using desossa::teste::lerCodigos;
using desossa::teste::TesteComBanco;

namespace {

QString pastaReferencias()
{
    return QStringLiteral(DESOSSA_FONTES) + u"/tests/labels/previa/referencias"_s;
}

QSqlRecord registro(const QList<std::pair<QString, QString>>& valores)
{
    QSqlRecord r;
    for (const auto& [nome, valor] : valores) {
        QSqlField f(nome, QMetaType(QMetaType::QString));
        f.setValue(valor);
        r.append(f);
    }
    return r;
}

// Dots that differ (grey levels more than 64 apart) between two images of
// the same size.
int diferentes(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* la = a.constScanLine(y);
        const uchar* lb = b.constScanLine(y);
        for (int x = 0; x < a.width(); ++x)
            n += std::abs(int(la[x]) - int(lb[x])) > 64;
    }
    return n;
}

int pretos(const QImage& a)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* l = a.constScanLine(y);
        for (int x = 0; x < a.width(); ++x)
            n += l[x] < 128;
    }
    return n;
}

// Dots allowed to differ: 0.25 % of the printed ones, so that another
// FreeType may round a few glyph edges otherwise; one digit changed or a
// field moved differs far more.
int tolerancia(const QImage& referencia)
{
    return std::max(20, pretos(referencia) / 400);
}

struct Referencia
{
    QString nome; // file name without ".png"
    int dpi;
    QByteArray zpl;
    QStringList codigos; // values printed, trimmed
};

} // namespace

class ReferenciasEtiqueta : public TesteComBanco
{
protected:
    // The demo's labels with fixed data: templates 3 and 5 at 203, 300 and
    // 600 dpi; field lists 1, 2 and 6, written for 203 dpi printers.
    QList<Referencia> referencias()
    {
        QList<Referencia> r;
        const QSqlRecord caixa = registro({
            {u"EMPRESA"_s, u"FRIGORÍFICO SANTA LUZIA LTDA"_s},
            {u"SIF"_s, u"1234"_s},
            {u"CODIGO_PRODUTO"_s, u"1001"_s},
            {u"DESCRICAO_PRODUTO"_s, u"TRASEIRO BOVINO"_s},
            {u"PESO_LIQUIDO"_s, u"25,340"_s},
            {u"PESO_BRUTO"_s, u"28,640"_s},
            {u"DATA_PRODUCAO"_s, u"10/03/2026"_s},
            {u"DATA_VALIDADE"_s, u"09/04/2026"_s},
            {u"LOTE"_s, u"0042"_s},
            {u"NUMERO_CAIXA"_s, u"00012345"_s},
            {u"CODIGO_BARRAS"_s, u"010010010253401234000123450015"_s},
        });
        const QSqlRecord entrada = registro({
            {u"LINHA"_s, u"LINHA 2 - DESOSSA"_s},
            {u"OP"_s, u"002002"_s},
            {u"DESCRICAO_OP"_s, u"DIANTEIRO ESPECIAL"_s},
            {u"PRODUTO"_s, u"GORDURA BOVINA"_s},
            {u"EMISSAO"_s, u"10/03/2026 06h15"_s},
        });
        const int dpis[] = {203, 300, 600};
        for (int i = 0; i < 3; ++i) {
            const QString res = QString::number(i + 1);
            r << Referencia{u"layout3-%1dpi"_s.arg(dpis[i]),
                            dpis[i],
                            EtiquetaZpl::preparar(
                                ModeloZpl::preencher(ModeloZpl::carregar(3, res).modelo(), caixa))
                                .bytes(),
                            {u"010010010253401234000123450015"_s}};
            r << Referencia{u"layout5-%1dpi"_s.arg(dpis[i]),
                            dpis[i],
                            EtiquetaZpl::preparar(
                                ModeloZpl::preencher(ModeloZpl::carregar(5, res).modelo(), entrada))
                                .bytes(),
                            {u"002002"_s}};
        }
        auto lista = [](double id, const QString& sql) {
            return LayoutListaCampos::carregar(id, LayoutListaCampos::Variante::Estacao)
                .renderizar({}, sql)
                .bytes();
        };
        r << Referencia{
            u"layout1-203dpi"_s,
            203,
            lista(1, u"SELECT CAST('FRIGORÍFICO SANTA LUZIA LTDA' AS varchar(60)) AS \"EMPRESA\", "
                     "CAST('1234' AS varchar(10)) AS \"SIF\", CAST('LINHA 1' AS varchar(40)) AS "
                     "\"LINHA\", "
                     "CAST(1001 AS numeric) AS \"OP\", CAST('DESOSSA TRASEIRO' AS varchar(40)) AS "
                     "\"DESCRICAO_OP\", "
                     "CAST('1001' AS varchar(10)) AS \"CODIGO_PRODUTO\", "
                     "CAST('TRASEIRO BOVINO' AS varchar(40)) AS \"DESCRICAO_PRODUTO\", "
                     "CAST(3 AS numeric) AS \"NUMERO\", CAST(25.34 AS numeric) AS \"PESO\", "
                     "CAST('2026-03-10 06:15' AS timestamp(0)) AS \"DATA_MOVIMENTO\", "
                     "CAST('R000000000100211' AS varchar(30)) AS \"ETIQUETA\""_s),
            {u"R000000000100211"_s}};
        r << Referencia{u"layout2-203dpi"_s,
                        203,
                        lista(2,
                              u"SELECT CAST('LT42' AS varchar(20)) AS \"LOTE\", CAST('10' AS "
                              u"varchar(20)) AS \"DIA\", "
                              "CAST('2026-03-10' AS timestamp(0)) AS \"DATA_PRODUCAO\", "
                              "CAST('2026-03-09' AS timestamp(0)) AS \"DATA_ABATE\", "
                              "CAST('FRIGORÍFICO SANTA LUZIA LTDA' AS varchar(60)) AS \"EMPRESA\", "
                              "CAST('1234' AS varchar(10)) AS \"SIF\""_s),
                        {}};
        r << Referencia{u"layout6-203dpi"_s,
                        203,
                        lista(6, u"SELECT CAST(2002 AS numeric) AS \"OP\", "
                                 "CAST('DIANTEIRO ESPECIAL' AS varchar(40)) AS \"DESCRICAO_OP\", "
                                 "CAST('LINHA 2' AS varchar(40)) AS \"LINHA\", "
                                 "CAST('2026-03-10' AS timestamp(0)) AS \"DATA_PRODUCAO\""_s),
                        {}};
        return r;
    }

    // The graphics the demo terminal sent to its printer (LOGO.GRF, SIF.GRF).
    QByteArray graficos()
    {
        return valor(
                   u"SELECT string_agg(arquivo, '' ORDER BY id_arquivos_grf) FROM korva_pcp.arquivos_grf"_s)
            .toString()
            .toLatin1();
    }
};

TEST_F(ReferenciasEtiqueta, LayoutsDaDemonstracaoComoAsImagensDeReferencia)
{
    const bool regravar = qEnvironmentVariableIntValue("DESOSSA_REGRAVAR_REFERENCIAS") == 1;
    const QByteArray dg = graficos();
    ASSERT_TRUE(dg.startsWith("~DG"));
    for (const Referencia& ref : referencias()) {
        SCOPED_TRACE(ref.nome.toStdString());
        RenderizadorZpl r(ref.dpi);
        r.carregarGraficos(dg);
        const QList<EtiquetaDesenhada> etiquetas = r.renderizar(ref.zpl);
        ASSERT_EQ(etiquetas.size(), 1) << ref.zpl.constData();
        const EtiquetaDesenhada& e = etiquetas[0];
        // Everything the demo's layouts use is drawn.
        EXPECT_TRUE(e.ignorados.isEmpty()) << e.ignorados.join(u"; "_s).toStdString();

        // Each barcode carries the value printed, and a reader gets it back.
        QStringList valores;
        for (const CodigoBarrasDesenhado& c : e.codigos) {
            valores << c.valor.trimmed();
            EXPECT_EQ(lerCodigos(e.imagem, c.area), QStringList{c.valor});
        }
        EXPECT_EQ(valores, ref.codigos);

        const QString arquivo = pastaReferencias() + u'/' + ref.nome + u".png"_s;
        if (regravar) {
            QDir().mkpath(pastaReferencias());
            ASSERT_TRUE(e.imagem.save(arquivo, "PNG")) << arquivo.toStdString();
            continue;
        }
        QImage referencia(arquivo);
        ASSERT_FALSE(referencia.isNull()) << "no reference " << arquivo.toStdString()
                                          << " (DESOSSA_REGRAVAR_REFERENCIAS=1 writes it)";
        referencia = referencia.convertToFormat(QImage::Format_Grayscale8);
        ASSERT_EQ(e.imagem.size(), referencia.size());
        const int limite = tolerancia(referencia);
        const int n = diferentes(e.imagem, referencia);
        if (n > limite) {
            const QString atual = QDir::temp().filePath(ref.nome + u"-atual.png"_s);
            e.imagem.save(atual, "PNG");
            ADD_FAILURE() << n << " dots differ (limit " << limite
                          << "); drawn now: " << atual.toStdString();
        }
    }
}

TEST_F(ReferenciasEtiqueta, ToleranciaNaoEscondeUmCampoMudado)
{
    // The same label with one field moved by 10 dots or one digit changed
    // is far beyond the tolerance.
    const Referencia ref = referencias().first();
    RenderizadorZpl r(ref.dpi);
    r.carregarGraficos(graficos());
    const QImage base = r.renderizar(ref.zpl).value(0).imagem;
    QByteArray movido = ref.zpl;
    movido.replace("^FO35,190^", "^FO45,190^");
    QByteArray digito = ref.zpl;
    digito.replace("25,340", "25,840");
    ASSERT_NE(movido, ref.zpl);
    ASSERT_NE(digito, ref.zpl);
    const int limite = tolerancia(base);
    EXPECT_GT(diferentes(base, r.renderizar(movido).value(0).imagem), limite);
    EXPECT_GT(diferentes(base, r.renderizar(digito).value(0).imagem), limite);
}
