#pragma once

#include "desossa_forms_export.h"

#include <functional>
#include <QFont>
#include <QList>
#include <QPainter>
#include <QString>

class QPagedPaintDevice;

namespace desossa {

// Lays a report out top to bottom on a paged device: a cursor (y), a page
// header and footer drawn on every page, and a page break whenever a band
// does not fit above the footer. Positions are millimetres from the left and
// top margins; the painter works in the device's pixels, so fonts keep their
// point sizes on a PDF writer and on a printer alike.
class DESOSSA_FORMS_EXPORT PintorRelatorio
{
public:
    using Faixa = std::function<void(PintorRelatorio&)>;

    struct Celula
    {
        double x = 0;       // mm from the left margin
        double largura = 0; // mm; 0: up to the right margin
        QString texto;
        Qt::Alignment alinhamento = Qt::AlignLeft;
    };

    PintorRelatorio(QPagedPaintDevice& dispositivo, Faixa cabecalho, Faixa rodape,
                    double alturaRodapeMm = 8);
    ~PintorRelatorio();

    // Ends the last page (its footer); returns the number of pages.
    int finalizar();

    QPainter& painter() { return m_painter; }
    double mm(double milimetros) const { return milimetros * m_pixelsPorMm; }
    double larguraMm() const { return m_larguraMm; }
    double alturaMm() const { return m_alturaMm; }
    int pagina() const { return m_pagina; }
    double y() const { return m_y; } // mm from the top margin

    // Breaks the page unless `alturaMm` fits above the footer.
    void reservar(double alturaMm);
    // One line of cells in `fonte`; returns its height in mm.
    double linha(const QList<Celula>& celulas, const QFont& fonte);
    // Text wrapped at blanks within [x, x + largura], line by line (a page
    // break may fall between two lines).
    void paragrafo(double x, double largura, const QString& texto, const QFont& fonte);
    // A horizontal rule across the page (or from x, largura mm long).
    void traco(double x = 0, double largura = 0);
    void espaco(double alturaMm);
    // Draws at a given height without moving the cursor (headers, footers).
    void textoEm(double x, double yMm, double largura, const QString& texto, const QFont& fonte,
                 Qt::Alignment alinhamento = Qt::AlignLeft);
    double alturaLinha(const QFont& fonte) const;

private:
    void novaPagina();
    void desenharRodape();

    QPagedPaintDevice& m_dispositivo;
    QPainter m_painter;
    Faixa m_cabecalho;
    Faixa m_rodape;
    double m_pixelsPorMm = 1;
    double m_margemMm = 10;
    double m_larguraMm = 0;
    double m_alturaMm = 0;
    double m_alturaRodapeMm = 8;
    double m_y = 0;
    int m_pagina = 0;
    bool m_finalizado = false;
    bool m_noRodape = false;
};

} // namespace desossa
