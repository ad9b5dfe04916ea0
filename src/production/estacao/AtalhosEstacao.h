#pragma once

#include "desossa_production_export.h"

#include <Qt>

namespace desossa {

// The station's keyboard shortcuts: which action a key with its modifiers
// stands for.
class DESOSSA_PRODUCTION_EXPORT AtalhosEstacao
{
public:
    enum class Acao {
        Nenhuma,
        FocarLote,       // Ctrl+F2
        FocarProduto,    // Ctrl+F3
        Abrir,           // F1  "F1-&Abrir"
        Produto,         // F2  "F2-P&roduto"
        Especie,         // F3  "F3-&Espécie"
        Tipificacao,     // F4  "F4-&Tipif."
        Confirmar,       // F5  "F5 - &Confirma"
        Qualidade,       // F6  "F6-&Qual."
        Peso,            // F7  "F7-Pe&so"
        Gancheira,       // F8  "F8-&Gancheira"
        Tara,            // F9  "F9-&Tara"
        EstornoEtiqueta, // Alt+F10 "Alt+F10-Et&iq."
        Ultima,          // F10 "F10-&Ultima"
        Lote,            // F11 "F11-&Lote"
        Parar,           // Alt+F12 "Alt+F12-Parar"
        Manual,          // F12 "F12 - Manual "
        CodigoDigitado,  // Shift+Ctrl+E
    };
    static Acao acao(int tecla, Qt::KeyboardModifiers modificadores);
};

} // namespace desossa
