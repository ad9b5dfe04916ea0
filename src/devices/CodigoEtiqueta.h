#pragma once

#include "desossa_devices_export.h"

#include <QString>

namespace desossa {

// Kinds of raw-material label codes, recognised by their first characters in
// this order: hook rack "G", pallet "P", grouped-by-lot pallet "OP"/"RP",
// traceability "R" with 16 characters, box (anything else).
enum class TipoCodigoEtiqueta { Gancheira, Pallet, PalletAgrupado, Rastreabilidade, Caixa };

// A code read and the fields of its kind. Positions in the comments are
// 1-based on the normalised code.
struct DESOSSA_DEVICES_EXPORT CodigoEtiqueta
{
    TipoCodigoEtiqueta tipo = TipoCodigoEtiqueta::Caixa;
    QString codigo; // normalised

    // "G": positions 2 to 16, trimmed
    QString idGancheira;
    // "P": positions 2 to end (trimmed); 0 when they are not all digits
    double idPallet = 0;
    // "OP"/"RP": kind, key (positions 3-11), product code (positions 12-19)
    QString tipoAgrupado;
    QString chaveAgrupado;
    QString codigoProdutoAgrupado;
    // "R", 16 characters: slaughter record (positions 2-14), side (position
    // 15: "A"/"1" → 1, "B"/"2" → 2, else 0), piece type (position 16, -1
    // when not a digit).
    double idRegistroAbate = 0;
    int banda = 0;
    int tipoPeca = -1;
    // The fields of the kind are usable: "P" an id of digits only; "OP"/"RP"
    // key and product code of digits only; "R" 13 digits, a known side and a
    // digit. Always false for hook-rack and box codes.
    bool camposValidos = false;

    // Recognises a code (normalised first).
    static CodigoEtiqueta reconhecer(const QString& codigo);
};

// The code with leading and trailing blanks and control characters removed
// (what a reader sends around a code: CR, LF, STX/ETX, NUL, tabs), and any
// NUL inside it dropped.
DESOSSA_DEVICES_EXPORT QString normalizarCodigo(const QString& codigo);

// Cuts `quantidade` characters from 1-based `posicao` of the normalised code
// (fewer when the code is shorter; positions below 1 count as 1). The result
// is a valid box number only when its length equals `quantidade`.
DESOSSA_DEVICES_EXPORT QString cortarTrecho(const QString& codigo, int posicao, int quantidade);

} // namespace desossa
