#pragma once

// Barcodes read back from a drawn label with zbar, as a scanner at the
// packing line would read them.
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QStringList>
#include <zbar.h>

namespace desossa::teste {

using namespace zbar;

// Every symbol zbar finds on the image (8-bit grey), UPC-A reported as such.
inline QStringList lerCodigos(const QImage& imagem)
{
    const QImage g = imagem.convertToFormat(QImage::Format_Grayscale8);
    QByteArray dados;
    dados.reserve(qsizetype(g.width()) * g.height());
    for (int y = 0; y < g.height(); ++y)
        dados.append(reinterpret_cast<const char*>(g.constScanLine(y)), g.width());
    zbar_image_scanner_t* leitor = zbar_image_scanner_create();
    zbar_image_scanner_set_config(leitor, ZBAR_NONE, ZBAR_CFG_ENABLE, 1);
    zbar_image_scanner_set_config(leitor, ZBAR_UPCA, ZBAR_CFG_ENABLE, 1);
    zbar_image_t* img = zbar_image_create();
    zbar_image_set_format(img, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(img, unsigned(g.width()), unsigned(g.height()));
    zbar_image_set_data(img, dados.constData(), unsigned(dados.size()), nullptr);
    zbar_scan_image(leitor, img);
    QStringList lidos;
    for (const zbar_symbol_t* s = zbar_image_first_symbol(img); s; s = zbar_symbol_next(s))
        lidos << QString::fromUtf8(zbar_symbol_get_data(s));
    zbar_image_destroy(img);
    zbar_image_scanner_destroy(leitor);
    return lidos;
}

// The symbols inside `area` of the label, read on a white sheet with a quiet
// zone around it (so nothing else on the label is read with it).
inline QStringList lerCodigos(const QImage& etiqueta, const QRect& area)
{
    const int margem = 40;
    const QRect recorte = area.adjusted(-2, -2, 2, 2).intersected(etiqueta.rect());
    QImage folha(recorte.width() + 2 * margem, recorte.height() + 2 * margem,
                 QImage::Format_Grayscale8);
    folha.fill(Qt::white);
    QPainter p(&folha);
    p.drawImage(QPoint(margem, margem), etiqueta.copy(recorte));
    p.end();
    return lerCodigos(folha);
}

} // namespace desossa::teste
