#pragma once

#include "desossa_previa_export.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

namespace desossa {

// A barcode drawn on a label: its command ("^BC"), the value it carries as a
// reader gives it back (check digits included) and where it lies on the image.
struct DESOSSA_PREVIA_EXPORT CodigoBarrasDesenhado
{
    QString comando;
    QString valor;
    QRect area;
};

// One label (^XA … ^XZ) drawn: one image pixel per printer dot, white
// background, black print.
struct DESOSSA_PREVIA_EXPORT EtiquetaDesenhada
{
    QImage imagem;
    QList<CodigoBarrasDesenhado> codigos;
    // Commands met and not drawn, each once, in the order met: commands this
    // preview does not know ("^ZZ"), and fields it could not draw with the
    // reason after the command ("^XG LOGO.GRF: gráfico não carregado",
    // "^BE: ..." from the barcode encoder).
    QStringList ignorados;
};

// Draws the printer language the label engine produces (ZPL) the way the
// printer would print it, for a preview: text fields (scalable font 0 and
// the bitmap fonts, size and width, ^FB field blocks, ^FH hexadecimal
// escapes, ^FR reversed fields), ^GB boxes and lines, ^GC/^GE/^GD, graphics
// (^GF, and ^XG of graphics downloaded with ~DG), the barcodes Code 128,
// EAN-13, EAN-8, UPC-A, interleaved 2 of 5, Code 39, QR Code and Data
// Matrix (libzint), the four orientations, ^LH/^PW/^LL, ^PO and ^LR, and the
// character sets ^CI28 (UTF-8) and the 8-bit code pages (^CI27 and the
// others read as Latin-1).
//
// Coordinates are printer dots at any resolution; the resolution gives the
// label size when the label does not set it (4 x 3 inches) and the image's
// dots per metre. Whatever the input, nothing crashes: unknown commands are
// skipped and listed, numbers out of range are brought into the printer's
// range, and the image never exceeds 8 inches or 4,800 dots a side.
class DESOSSA_PREVIA_EXPORT RenderizadorZpl
{
public:
    explicit RenderizadorZpl(int dpi = 203);

    int dpi() const { return m_dpi; }

    // Every label of the bytes, in order. ~DG graphics met on the way are
    // kept for the following labels and calls, as the printer keeps them.
    QList<EtiquetaDesenhada> renderizar(const QByteArray& zpl);

    // Graphics the printer already holds (the station's ~DG files): ~DG
    // commands of `zpl` are stored, everything else is left.
    void carregarGraficos(const QByteArray& zpl);
    bool temGrafico(const QString& nome) const;

    // The name a graphic is kept under: device prefix dropped ("R:"),
    // upper case, ".GRF" when there is no extension.
    static QString nomeGrafico(const QString& nome);

private:
    int m_dpi;
    QHash<QString, QImage> m_graficos;
};

} // namespace desossa
