#include "AreaTiles.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

constexpr int Margem = 6;        // around the grid
constexpr int Espaco = 6;        // between tiles
constexpr int MargemTexto = 10;  // between a tile's border and its text
constexpr int AlturaMinima = 60; // of a row

// Lays `layout` out in lines of `largura` pixels (breaking between words, and
// inside a word only when the word alone is wider) and returns its height.
int disporLinhas(QTextLayout& layout, int largura)
{
    QTextOption opcao(Qt::AlignHCenter);
    opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(opcao);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine linha = layout.createLine(); linha.isValid(); linha = layout.createLine()) {
        linha.setLineWidth(std::max(largura, 1));
        linha.setPosition(QPointF(0, y));
        y += linha.height();
    }
    layout.endLayout();
    return int(std::ceil(y));
}

// A push button whose text wraps: QPushButton draws its text on one line and
// cuts what does not fit. The height follows the width (heightForWidth).
class TileTexto : public QPushButton
{
public:
    TileTexto(const QString& texto, QWidget* pai) : QPushButton(texto, pai)
    {
        QSizePolicy politica(QSizePolicy::Expanding, QSizePolicy::Expanding);
        politica.setHeightForWidth(true);
        setSizePolicy(politica);
    }

    // Wide enough for the longest word on a line of its own.
    int larguraMinima() const
    {
        static const QRegularExpression espacos(u"\\s+"_s);
        // Fractional advances, rounded up: the line breaking measures so too.
        const QFontMetricsF fm(font());
        qreal maior = 0;
        for (const QString& palavra : text().split(espacos, Qt::SkipEmptyParts))
            maior = std::max(maior, fm.horizontalAdvance(palavra));
        return int(std::ceil(maior)) + 1 + 2 * MargemTexto;
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int largura) const override
    {
        QTextLayout layout(text(), font());
        return disporLinhas(layout, largura - 2 * MargemTexto) + 2 * MargemTexto;
    }
    QSize sizeHint() const override
    {
        const int largura = larguraMinima();
        return {largura, std::max(heightForWidth(largura), AlturaMinima)};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter p(this);
        QStyleOptionButton opcao;
        initStyleOption(&opcao);
        opcao.text.clear();
        opcao.icon = QIcon();
        p.drawControl(QStyle::CE_PushButtonBevel, opcao);

        const QRect area = rect().adjusted(MargemTexto, MargemTexto, -MargemTexto, -MargemTexto);
        QTextLayout layout(text(), font());
        const int altura = disporLinhas(layout, area.width());
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                 QPalette::ButtonText));
        // Centred; a text taller than the tile starts at its top.
        const int y = area.top() + std::max(0, (area.height() - altura) / 2);
        layout.draw(&p, QPointF(area.left(), y));
    }
};

} // namespace

AreaTiles::AreaTiles(int colunasMaximas, int linhasVisiveis, QWidget* parent)
    : QScrollArea(parent), m_colunasMaximas(std::max(colunasMaximas, 1)),
      m_linhasVisiveis(std::max(linhasVisiveis, 1))
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidget(new QWidget);
}

QPushButton* AreaTiles::adicionar(const QString& nome, const QString& texto)
{
    auto* tile = new TileTexto(texto, widget());
    tile->setObjectName(nome);
    tile->setFont(m_fonte);
    tile->show();
    m_tiles.append(tile);
    organizar();
    updateGeometry();
    return tile;
}

void AreaTiles::limpar()
{
    for (QPushButton* t : std::as_const(m_tiles)) {
        t->hide();
        t->setObjectName(QString()); // the new tile of the same id is the one found by name
        t->deleteLater();
    }
    m_tiles.clear();
    organizar();
    updateGeometry();
}

int AreaTiles::larguraMinimaTile() const
{
    int maior = 1;
    for (QPushButton* t : m_tiles)
        maior = std::max(maior, static_cast<TileTexto*>(t)->larguraMinima());
    return maior;
}

QSize AreaTiles::minimumSizeHint() const
{
    // Room for the vertical scroll bar, so that it never makes the tiles
    // narrower than their longest word.
    const int largura = larguraMinimaTile() + 2 * Margem + verticalScrollBar()->sizeHint().width() +
                        2 * frameWidth();
    return {largura, AlturaMinima + 2 * Margem};
}

void AreaTiles::resizeEvent(QResizeEvent* e)
{
    // Also the resizes of the viewport (a scroll bar shown or hidden).
    QScrollArea::resizeEvent(e);
    organizar();
}

void AreaTiles::organizar()
{
    // Resizing the grid may show or hide the scroll bar, which resizes the
    // viewport and asks again: repeated here until it settles.
    if (m_organizando) {
        m_deNovo = true;
        return;
    }
    m_organizando = true;
    for (int i = 0; i < 4; ++i) {
        m_deNovo = false;
        organizarUmaVez();
        if (!m_deNovo)
            break;
    }
    m_organizando = false;
}

void AreaTiles::organizarUmaVez()
{
    const int largura = viewport()->width();
    const int alturaVisivel = viewport()->height();
    const int util = std::max(largura - 2 * Margem, 1);
    const int minimo = larguraMinimaTile();
    m_colunas = std::clamp((util + Espaco) / (minimo + Espaco), 1, m_colunasMaximas);
    const int larguraTile = std::max((util - (m_colunas - 1) * Espaco) / m_colunas, 1);
    // The visible height holds m_linhasVisiveis rows.
    const int vaga =
        std::max((alturaVisivel - 2 * Margem - (m_linhasVisiveis - 1) * Espaco) / m_linhasVisiveis,
                 AlturaMinima);

    int y = Margem;
    for (qsizetype inicio = 0; inicio < m_tiles.size(); inicio += m_colunas) {
        const qsizetype fim = std::min<qsizetype>(inicio + m_colunas, m_tiles.size());
        int altura = vaga;
        for (qsizetype i = inicio; i < fim; ++i)
            altura = std::max(altura, m_tiles[i]->heightForWidth(larguraTile));
        for (qsizetype i = inicio; i < fim; ++i) {
            const int coluna = int(i - inicio);
            m_tiles[i]->setGeometry(Margem + coluna * (larguraTile + Espaco), y, larguraTile,
                                    altura);
        }
        y += altura + Espaco;
    }
    const int total = (m_tiles.isEmpty() ? Margem : y - Espaco) + Margem;
    widget()->resize(std::max(largura, 1), std::max(total, alturaVisivel));
}

} // namespace desossa
