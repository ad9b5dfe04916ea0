/*
 * Lines up a row of labels with the columns of a table view. Header changes, horizontal scrolling
 * and resizes of the strip all lead to atualizar(), which works out each label's geometry afresh
 * from the header. The strip stores only column ranges and labels, never positions.
 */
#include "FaixaGrade.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>

namespace desossa {

FaixaGrade::FaixaGrade(QTableView* grade, QWidget* parent) : QWidget(parent), m_grade(grade)
{
    setFixedHeight(fontMetrics().height() + 8);
    auto* cabecalho = grade->horizontalHeader();
    connect(cabecalho, &QHeaderView::sectionResized, this, &FaixaGrade::atualizar);
    connect(cabecalho, &QHeaderView::sectionMoved, this, &FaixaGrade::atualizar);
    connect(cabecalho, &QHeaderView::geometriesChanged, this, &FaixaGrade::atualizar);
    connect(grade->horizontalScrollBar(), &QScrollBar::valueChanged, this, &FaixaGrade::atualizar);
}

int FaixaGrade::adicionarSegmento(int primeira, int ultima, const QString& texto,
                                  Qt::Alignment alinhamento)
{
    auto* rotulo = new QLabel(texto, this);
    rotulo->setAlignment(alinhamento);
    rotulo->setFrameShape(QFrame::Panel);
    rotulo->setFrameShadow(QFrame::Raised);
    rotulo->setAutoFillBackground(true);
    // Segments are only appended, so an index once returned stays valid; the accessors below use
    // it without a range check.
    m_segmentos.append({primeira, ultima, rotulo});
    atualizar();
    return int(m_segmentos.size()) - 1;
}

void FaixaGrade::setTexto(int segmento, const QString& texto)
{
    m_segmentos[segmento].rotulo->setText(texto);
}

QString FaixaGrade::texto(int segmento) const
{
    return m_segmentos[segmento].rotulo->text();
}

QLabel* FaixaGrade::rotulo(int segmento) const
{
    return m_segmentos[segmento].rotulo;
}

void FaixaGrade::atualizar()
{
    // Positions are translated through window(), so the grid and the strip must sit in the same
    // window.
    auto* cabecalho = m_grade->horizontalHeader();
    // The grid's viewport starts after its frame and the vertical header.
    const int origem =
        mapFrom(window(), m_grade->viewport()->mapTo(window(), QPoint(0, 0))).x();
    for (const Segmento& s : m_segmentos) {
        int esquerda = -1;
        int direita = -1;
        // The range holds logical column indexes. Moved columns may appear in another order, hence
        // the search for the outermost edges.
        for (int c = s.primeira; c <= s.ultima; ++c) {
            if (cabecalho->isSectionHidden(c))
                continue;
            const int x = cabecalho->sectionViewportPosition(c);
            const int w = cabecalho->sectionSize(c);
            if (esquerda < 0 || x < esquerda)
                esquerda = x;
            direita = std::max(direita, x + w);
        }
        if (esquerda < 0) {
            s.rotulo->hide();
            continue;
        }
        // With origem 20 and two visible columns at 100 (50 wide) and 150 (80 wide), the label
        // starts at 120 and is 130 wide.
        s.rotulo->setGeometry(origem + esquerda, 0, direita - esquerda, height());
        s.rotulo->show();
    }
}

void FaixaGrade::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The labels are not in a layout, so they must be placed by hand after a resize.
    atualizar();
}

} // namespace desossa
