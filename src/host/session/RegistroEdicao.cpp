/*
 * Decides whether the current row has unsaved changes, stopping at the first changed field.
 */
#include "RegistroEdicao.h"

#include "RotinasSessao.h"

namespace desossa {

RegistroEdicao::~RegistroEdicao() = default;

bool RegistroAlterado(const RegistroEdicao* registro)
{
    if (!registro || !registro->aberto() || !registro->temLinhaAtual())
        return false;
    const auto estado = registro->estado();
    for (int i = 0; i < registro->quantidadeCampos(); ++i) {
        const RegistroEdicao::Campo c = registro->campo(i);
        // Tested before the state, so a large object's flag counts even while only browsing.
        if (c.objetoGrande) {
            if (c.modificado)
                return true;
        } else if (estado == RegistroEdicao::Estado::Editando) {
            // Comparing as text makes an integer 5 equal to a double 5.0, and null equal to an
            // empty string.
            if (textoDoValor(c.valorNovo) != textoDoValor(c.valorAntigo))
                return true;
        } else if (estado == RegistroEdicao::Estado::Inserindo) {
            if (!c.valorNovo.isNull())
                return true;
        }
    }
    return false;
}

} // namespace desossa
