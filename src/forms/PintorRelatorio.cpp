/*
 * Paints a report from top to bottom, moving a cursor in millimetres and converting to device
 * pixels only when drawing. The constructor starts the first page and its header; lines,
 * paragraphs and rules reserve their height first, which may close the page with its footer and
 * open another. finalizar must be called at the end, since it draws the last footer and reports a
 * failed finish. Header and footer callbacks receive this same painter and draw with its methods.
 */
#include "PintorRelatorio.h"

#include "Erro.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPagedPaintDevice>

using namespace Qt::StringLiterals;

namespace desossa {

PintorRelatorio::PintorRelatorio(QPagedPaintDevice& dispositivo, Faixa cabecalho, Faixa rodape,
                                 double alturaRodapeMm)
    : m_dispositivo(dispositivo), m_cabecalho(std::move(cabecalho)), m_rodape(std::move(rodape)),
      m_alturaRodapeMm(alturaRodapeMm)
{
    if (!m_painter.begin(&dispositivo))
        throw Erro(QCoreApplication::translate(
            "desossa::PintorRelatorio", "Não foi possível iniciar a impressão do relatório."));
    // At 300 dpi this is about 11.81 pixels per mm. An A4 sheet of 210 x 297 mm then leaves 190 x
    // 277 mm inside the 10 mm margins.
    m_pixelsPorMm = dispositivo.logicalDpiX() / 25.4;
    m_larguraMm = dispositivo.width() / m_pixelsPorMm - 2 * m_margemMm;
    m_alturaMm = dispositivo.height() / m_pixelsPorMm - 2 * m_margemMm;
    // The origin moves to the margin corner, so every later position is relative to it. Sizes and
    // origin must be set before the header callback below draws.
    m_painter.translate(mm(m_margemMm), mm(m_margemMm));
    m_pagina = 1;
    m_y = 0;
    if (m_cabecalho)
        m_cabecalho(*this);
}

PintorRelatorio::~PintorRelatorio()
{
    // Reached with an active painter when finalizar did not complete, such as after an exception;
    // the painter is ended without drawing a footer.
    if (m_painter.isActive())
        m_painter.end();
}

int PintorRelatorio::finalizar()
{
    // A repeated call only returns the page count, so the footer is not drawn twice.
    if (!m_finalizado) {
        m_finalizado = true;
        desenharRodape();
        if (!m_painter.end())
            throw Erro(QCoreApplication::translate(
                "desossa::PintorRelatorio", "Não foi possível concluir a impressão do relatório."));
    }
    return m_pagina;
}

void PintorRelatorio::desenharRodape()
{
    if (!m_rodape)
        return;
    const double y = m_y;
    // While this is set, reservar never breaks the page. The footer lies below the limit for
    // bands, so its own lines would otherwise start a new page, which would draw the footer again.
    m_noRodape = true;
    m_y = m_alturaMm - m_alturaRodapeMm;
    m_rodape(*this);
    m_noRodape = false;
    m_y = y;
}

void PintorRelatorio::novaPagina()
{
    desenharRodape();
    if (!m_dispositivo.newPage())
        throw Erro(QCoreApplication::translate(
            "desossa::PintorRelatorio", "Não foi possível iniciar uma nova página do relatório."));
    ++m_pagina;
    m_y = 0;
    if (m_cabecalho)
        m_cabecalho(*this);
}

void PintorRelatorio::reservar(double alturaMm)
{
    if (m_noRodape)
        return;
    // With 277 mm of height and an 8 mm footer the limit is 269: a 4 mm band fits at 265 but
    // breaks at 266. At the top of a page nothing breaks, so a band taller than the page is still
    // drawn.
    if (m_y + alturaMm > m_alturaMm - m_alturaRodapeMm && m_y > 0)
        novaPagina();
}

double PintorRelatorio::alturaLinha(const QFont& fonte) const
{
    return QFontMetricsF(fonte, &m_dispositivo).lineSpacing() / m_pixelsPorMm;
}

void PintorRelatorio::textoEm(double x, double yMm, double largura, const QString& texto,
                              const QFont& fonte, Qt::Alignment alinhamento)
{
    if (largura <= 0)
        largura = m_larguraMm - x;
    m_painter.setFont(fonte);
    const QRectF area(mm(x), mm(yMm), mm(largura), mm(alturaLinha(fonte)));
    // A text wider than its cell is cut with "…" instead of running over the next one.
    const QFontMetricsF medida(fonte, &m_dispositivo);
    const QString cabe = medida.horizontalAdvance(texto) > area.width()
                             ? medida.elidedText(texto, Qt::ElideRight, area.width())
                             : texto;
    m_painter.drawText(area, int(alinhamento | Qt::AlignVCenter) | Qt::TextSingleLine, cabe);
}

double PintorRelatorio::linha(const QList<Celula>& celulas, const QFont& fonte)
{
    const double altura = alturaLinha(fonte);
    // The height is reserved once, before any cell is drawn, so all cells of the line land on the
    // same page at the same y.
    reservar(altura);
    for (const Celula& c : celulas)
        textoEm(c.x, m_y, c.largura, c.texto, fonte, c.alinhamento);
    m_y += altura;
    return altura;
}

void PintorRelatorio::paragrafo(double x, double largura, const QString& texto, const QFont& fonte)
{
    if (largura <= 0)
        largura = m_larguraMm - x;
    const QFontMetricsF medida(fonte, &m_dispositivo);
    const double limite = mm(largura);
    // Words are kept whole; a line takes words while they fit.
    // A lone "-" stays with the word before it ("12,345 -").
    QStringList palavras;
    for (const QString& p : texto.split(u' ', Qt::SkipEmptyParts)) {
        if (p == u"-"_s && !palavras.isEmpty())
            palavras.last() += u" -"_s;
        else
            palavras << p;
    }
    QString atual;
    for (const QString& palavra : palavras) {
        const QString tentativa = atual.isEmpty() ? palavra : atual + u' ' + palavra;
        // A word that is too wide on its own still gets a line, where textoEm cuts it with an
        // ellipsis. Each finished line goes through linha, which makes its own page break.
        if (!atual.isEmpty() && medida.horizontalAdvance(tentativa) > limite) {
            linha({{x, largura, atual}}, fonte);
            atual = palavra;
        } else {
            atual = tentativa;
        }
    }
    // Writes the words left over from the loop; blank text leaves nothing here and does not move
    // the cursor.
    if (!atual.isEmpty())
        linha({{x, largura, atual}}, fonte);
}

void PintorRelatorio::traco(double x, double largura)
{
    if (largura <= 0)
        largura = m_larguraMm - x;
    reservar(1);
    // The rule takes a 1 mm band and is drawn through its middle.
    const double y = mm(m_y + 0.5);
    m_painter.drawLine(QPointF(mm(x), y), QPointF(mm(x + largura), y));
    m_y += 1;
}

void PintorRelatorio::espaco(double alturaMm)
{
    // No page break here: if the space runs past the limit, the next line or rule breaks the page.
    m_y += alturaMm;
}

} // namespace desossa
