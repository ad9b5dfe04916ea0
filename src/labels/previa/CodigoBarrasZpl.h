#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <vector>

namespace desossa {

// A barcode command of a label (^BC, ^BE, ^B8, ^BU, ^B2, ^B3, ^BQ, ^BX)
// encoded by libzint the way the printer encodes it: Code 128 invocation
// codes (">;" subset C, ">:" subset B, ...; subset B when the data names
// none), EAN/UPC data cut or padded to its digits and the check digit
// computed, interleaved 2 of 5 padded to an even count, QR's "QA," prefix
// (error correction, input mode) read off the data.
class CodigoBarrasZpl
{
public:
    struct Pedido
    {
        QByteArray comando; // "BC"
        QList<QByteArray> parametros;
        QByteArray dados; // ^FD bytes, ^FH escapes already undone
        bool utf8 = false;
        int dpi = 203;
    };
    struct Simbolo
    {
        int linhas = 0;  // 1 for linear codes
        int largura = 0; // modules
        std::vector<unsigned char> modulos;
        QString valor;   // what a reader gives back
        QString legenda; // interpretation line
        QString erro;    // the encoder's reason when nothing could be drawn

        bool modulo(int linha, int coluna) const
        {
            return modulos[size_t(linha) * largura + coluna];
        }
    };

    static Simbolo codificar(const Pedido& pedido);
};

} // namespace desossa
