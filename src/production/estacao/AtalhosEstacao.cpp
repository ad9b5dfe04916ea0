/*
 * Maps a pressed key and its modifiers to one station action, keeping no state. The modifier
 * combination is settled first and the key is compared only within it, so a key with no meaning in
 * its combination gives Nenhuma instead of falling back to the plain key: Ctrl+F5 is not F5.
 */
#include "AtalhosEstacao.h"

namespace desossa {

AtalhosEstacao::Acao AtalhosEstacao::acao(int tecla, Qt::KeyboardModifiers m)
{
    // Other modifier bits, such as the keypad flag, are dropped here; with them the exact
    // comparisons below would fail.
    m &= Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    if (m == (Qt::ShiftModifier | Qt::ControlModifier))
        return tecla == Qt::Key_E ? Acao::CodigoDigitado : Acao::Nenhuma;
    if (m == Qt::ControlModifier) {
        if (tecla == Qt::Key_F2)
            return Acao::FocarLote;
        if (tecla == Qt::Key_F3)
            return Acao::FocarProduto;
        return Acao::Nenhuma;
    }
    if (m == Qt::AltModifier) {
        if (tecla == Qt::Key_F10)
            return Acao::EstornoEtiqueta;
        if (tecla == Qt::Key_F12)
            return Acao::Parar;
        return Acao::Nenhuma;
    }
    if (m != Qt::NoModifier)
        return Acao::Nenhuma;
    switch (tecla) {
    case Qt::Key_F1:
        return Acao::Abrir;
    case Qt::Key_F2:
        return Acao::Produto;
    case Qt::Key_F3:
        return Acao::Especie;
    case Qt::Key_F4:
        return Acao::Tipificacao;
    case Qt::Key_F5:
        return Acao::Confirmar;
    case Qt::Key_F6:
        return Acao::Qualidade;
    case Qt::Key_F7:
        return Acao::Peso;
    case Qt::Key_F8:
        return Acao::Gancheira;
    case Qt::Key_F9:
        return Acao::Tara;
    case Qt::Key_F10:
        return Acao::Ultima;
    case Qt::Key_F11:
        return Acao::Lote;
    case Qt::Key_F12:
        return Acao::Manual;
    default:
        return Acao::Nenhuma;
    }
}

} // namespace desossa
