#pragma once

#include "desossa_production_export.h"

#include <QFont>
#include <QList>
#include <QScrollArea>

class QPushButton;

namespace desossa {

// A grid of large tiles for a touch screen (the categories and reasons of
// the stop window). Each tile shows its whole text, wrapped over as many lines
// as it takes, never cut or shortened. The grid fills the area's width in as
// many columns as fit (at most colunasMaximas; a column is at least as wide
// as the longest word of any tile); the visible height holds linhasVisiveis
// rows, a row growing when its text needs more. Further rows scroll
// vertically; the area never scrolls sideways.
class DESOSSA_PRODUCTION_EXPORT AreaTiles : public QScrollArea
{
    Q_OBJECT
public:
    AreaTiles(int colunasMaximas, int linhasVisiveis, QWidget* parent = nullptr);

    // The font of the tiles (of those added from now on).
    void setFonteTiles(const QFont& fonte) { m_fonte = fonte; }

    // A new tile with `texto`, named `nome`, at the end of the grid.
    QPushButton* adicionar(const QString& nome, const QString& texto);
    // Removes (and deletes later) every tile.
    void limpar();
    QList<QPushButton*> tiles() const { return m_tiles; }

    // The widget under the tiles (styled by the window).
    QWidget* grade() const { return widget(); }
    // Columns of the current arrangement.
    int colunas() const { return m_colunas; }

    // Wide enough for the longest word of the tiles in one column.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void organizar();
    void organizarUmaVez();
    int larguraMinimaTile() const;

    QList<QPushButton*> m_tiles;
    QFont m_fonte;
    int m_colunasMaximas;
    int m_linhasVisiveis;
    int m_colunas = 1;
    bool m_organizando = false;
    bool m_deNovo = false;
};

} // namespace desossa
