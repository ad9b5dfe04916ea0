/*
 * Draws the loaded report on a paged device: a page header and footer, then a block per species
 * with its products, their quality lines and the totals, and the grand total at the end.
 * imprimir() works from m_dados alone and recalculates no sums; it chooses rows, labels and
 * decimals by two switches, analytic or synthetic and with or without the quality break. The
 * header and footer are lambdas handed to PintorRelatorio, while the body moves down the page
 * through the same painter.
 */
#include "RelatorioPesagemDesossa.h"

#include "FormatosProcesso.h"
#include "PintorRelatorio.h"

#include <QCoreApplication>
#include <QDateTime>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

QString numero(double valor, int decimais)
{
    return localeModulo().toString(valor, 'f', decimais);
}

// The division must be by 1000.0: whole-number division would turn 48860 g into 48 kg. Fewer
// decimals round the printed figure, not the stored grams.
QString kg(qint64 gramas, int decimais)
{
    return numero(gramas / 1000.0, decimais);
}

// Columns (mm from the left margin) of the numbers at the right.
constexpr double XRotulo = 92;
// Each column starts where the one before has ended: the label fills 92 to 126, the pieces 126 to
// 148, and the kilograms 150 to 178 after a gap of 2.
constexpr double LRotulo = 34;
constexpr double XPecas = 126;
constexpr double LPecas = 22;
constexpr double XKg = 150;
constexpr double LKg = 28;
constexpr double LargMemo = 120;

QFont fonte(double pontos, bool negrito = false)
{
    QFont f(u"DejaVu Sans"_s);
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    // No ligatures: the PDF's text stays searchable ("fi", not one glyph).
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

} // namespace

QString RelatorioPesagemDesossa::titulo() const
{
    return m_dados.parametros.analitico ? tr("Resumo de Pesagem para Desossa - Analítico")
                                        : tr("Resumo de Pesagem para Desossa - Sintético");
}

// Each weight is written with a space before it and a dash after it, the last one included: 48860
// and 51200 give " 48.860 - 51.200 -", with the decimal sign of the module's locale. An empty list
// gives an empty text.
QString RelatorioPesagemDesossa::textoPesos(const QList<qint64>& gramas)
{
    QString texto;
    texto.reserve(gramas.size() * 10);
    for (qint64 g : gramas)
        texto += u' ' + kg(g, 3) + u" -"_s;
    return texto;
}

int RelatorioPesagemDesossa::imprimir(QPagedPaintDevice& dispositivo)
{
    const DadosRelatorioDesossa& d = m_dados;
    const bool quebra = d.parametros.quebraQualidade;
    const QFont fTitulo = fonte(13, true);
    const QFont fRotulo = fonte(8.5, true);
    const QFont fTexto = fonte(8.5);
    const QFont fGrupo = fonte(9, true);
    const QFont fRodape = fonte(7);
    const QString impressoEm = m_impressoEm.isNull()
                                   ? QString()
                                   : localeModulo().toString(m_impressoEm, u"dd/MM/yyyy HH:mm"_s);

    // Receives the painter as an argument because it is defined before the painter exists. It
    // captures the fonts and data by reference, so these locals must outlive the painter's use of
    // it.
    auto cabecalho = [&](PintorRelatorio& p) {
        double xTitulo = 0;
        if (!m_logotipo.isNull()) {
            // The logo is fitted into a box of 30 by 14 mm without distortion: an image of 600 x
            // 200 pixels becomes 30 by 10 mm. The title then starts at 32, clear of the box.
            const QRectF area(0, 0, p.mm(30), p.mm(14));
            const QSizeF tamanho =
                QSizeF(m_logotipo.size()).scaled(area.size(), Qt::KeepAspectRatio);
            p.painter().drawImage(QRectF(QPointF(0, 0), tamanho), m_logotipo);
            xTitulo = 32;
        }
        p.textoEm(xTitulo, 0, 0, titulo(), fTitulo);
        p.textoEm(0, 0, 0, impressoEm, fRodape, Qt::AlignRight);
        // With a logo the step of 15 clears its 14 mm box.
        p.espaco(std::max(8.0, m_logotipo.isNull() ? 8.0 : 15.0));
        // Two columns of label and value; a value too long is cut with "…".
        const auto par = [&](double x, const QString& rotulo, const QString& valor,
                             double largura) {
            p.textoEm(x, p.y(), 36, rotulo, fRotulo);
            p.textoEm(x + 36, p.y(), largura - 36, valor, fTexto);
        };
        // The left pair ends at 109, 3 before the right one, which takes the rest of the page
        // width.
        const double xDireita = 112;
        const double largEsquerda = xDireita - 3;
        const double largDireita = p.larguraMm() - xDireita;
        // par() does not move down, so both pairs share a row until espaco() is called.
        par(0, tr("Ordem de Produção:"), QString::number(d.ordemProducao, 'f', 0), largEsquerda);
        par(xDireita, tr("Data:"), localeModulo().toString(d.data, u"dd/MM/yyyy"_s), largDireita);
        p.espaco(p.alturaLinha(fTexto));
        par(0, tr("Procedência:"), d.procedencia, largEsquerda);
        par(xDireita, tr("Placa:"), d.placa, largDireita);
        p.espaco(p.alturaLinha(fTexto));
        // An order without an estimate shows a blank, not zero.
        par(0, tr("Total Estimado:"),
            d.totalEstimado.isNull() ? QString() : numero(d.totalEstimado.toDouble(), 2),
            largEsquerda);
        par(xDireita, tr("N. Certificado:"), d.numeroCertificado, largDireita);
        p.espaco(p.alturaLinha(fTexto));
        p.traco();
        // The synthetic report without the break has no quality lines, just totals that carry
        // their own labels, so it goes without these headings.
        if (d.parametros.analitico || quebra) {
            p.textoEm(XPecas, p.y(), LPecas, tr("Peças"), fRotulo, Qt::AlignRight);
            p.textoEm(XKg, p.y(), LKg, tr("Kg"), fRotulo, Qt::AlignRight);
            p.espaco(p.alturaLinha(fRotulo));
        }
        p.espaco(1);
    };
    auto rodape = [&](PintorRelatorio& p) {
        p.traco();
        p.textoEm(0, p.y(), 0, tr("Korva - Sistemas Corporativos"), fRodape);
        p.textoEm(0, p.y(), 0, tr("Página %1").arg(p.pagina()), fRodape, Qt::AlignRight);
    };

    PintorRelatorio p(dispositivo, cabecalho, rodape);
    // Pieces are whole numbers; decPecas only sets how many zeros follow them.
    const auto totais = [&](const QString& rotulo, qint64 pecas, int decPecas, qint64 gramas,
                            int decKg, const QFont& f) {
        p.linha({{XRotulo, LRotulo, rotulo, Qt::AlignRight},
                 {XPecas, LPecas, numero(double(pecas), decPecas), Qt::AlignRight},
                 {XKg, LKg, kg(gramas, decKg), Qt::AlignRight}},
                f);
    };

    for (const EspecieRelatorioDesossa& e : d.especies) {
        // Asks for three rows so that the species heading is not left alone at the foot of a page.
        p.reservar(3 * p.alturaLinha(fGrupo));
        p.linha({{0, 20, tr("Espécie:")}, {20, 0, e.descricao}}, fGrupo);
        for (const ProdutoRelatorioDesossa& pr : e.produtos) {
            p.reservar(2 * p.alturaLinha(fGrupo));
            p.linha({{4, 20, tr("Produto:")}, {24, 0, pr.codigo + u" - "_s + pr.descricao}},
                    fGrupo);
            for (const LinhaRelatorioDesossa& l : pr.linhas) {
                if (!d.parametros.analitico) {
                    // Synthetic: the quality line only with the break.
                    if (quebra)
                        p.linha({{8, 22, tr("Qualidade:")},
                                 {30, XPecas - 30, l.descricaoQualidade},
                                 {XPecas, LPecas, localeModulo().toString(l.pecas), Qt::AlignRight},
                                 {XKg, LKg, kg(l.gramas, 3), Qt::AlignRight}},
                                fTexto);
                    // Without the break nothing is drawn for the line; its figures are already in
                    // the product's total.
                    continue;
                }
                if (quebra)
                    p.linha({{8, 22, tr("Qualidade:")}, {30, 0, l.descricaoQualidade}}, fRotulo);
                // The line's weights, its pieces and kilograms beside the first row.
                p.reservar(p.alturaLinha(fTexto));
                // Read after reservar(), which may change the position, and kept so that both
                // figures stand level with the first row of weights. The paragraph comes last
                // because it moves down by as many rows as it needs.
                const double y = p.y();
                p.textoEm(XPecas, y, LPecas, numero(double(l.pecas), 2), fTexto, Qt::AlignRight);
                p.textoEm(XKg, y, LKg, kg(l.gramas, 3), fTexto, Qt::AlignRight);
                p.paragrafo(8, LargMemo, textoPesos(l.pesos), fTexto);
                // Without the break a product has a single line, and a subtotal would repeat the
                // product's total.
                if (quebra)
                    totais(tr("Subtotal"), l.pecas, 2, l.gramas, 3, fRotulo);
            }
            if (d.parametros.analitico) {
                totais(tr("Total do Produto: "), pr.pecas, 2, pr.gramas, 2, fRotulo);
                // The label runs across the pieces column too: 34 + 22 + 2 = 58 from 92 reaches
                // 150, where the kilograms begin.
                p.linha({{XRotulo, LRotulo + LPecas + 2, tr("Tara Média"), Qt::AlignRight},
                         {XKg, LKg, kg(pr.taraMediaGramas, 3), Qt::AlignRight}},
                        fRotulo);
            } else {
                totais(tr("Total Produto:"), pr.pecas, 0, pr.gramas, 3, fRotulo);
            }
            p.espaco(1);
        }
        if (d.parametros.analitico)
            totais(tr("Total da Espécie: "), e.pecas, 2, e.gramas, 2, fGrupo);
        else
            totais(tr("Total Espécie:"), e.pecas, 0, e.gramas, 3, fGrupo);
        p.espaco(2);
    }
    // A report without species skips the loop and still prints the header and a grand total of
    // zero.
    p.traco();
    if (d.parametros.analitico)
        totais(tr("Total Geral"), d.pecas, 2, d.gramas, 3, fGrupo);
    else
        totais(tr("Total Geral:"), d.pecas, 0, d.gramas, 3, fGrupo);
    return p.finalizar();
}

} // namespace desossa
