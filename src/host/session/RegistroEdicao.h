#pragma once

#include "desossa_session_export.h"

#include <QString>
#include <QVariant>

namespace desossa {

// What RegistroAlterado needs to know of an editable result set: its state
// and, for the current row, each field's old and new value. The base forms'
// data sets implement it.
class DESOSSA_SESSION_EXPORT RegistroEdicao
{
public:
    enum class Estado { Navegando, Editando, Inserindo };

    struct Campo
    {
        QVariant valorNovo;
        QVariant valorAntigo;
        bool objetoGrande = false; // large object (text or picture blob)
        bool modificado = false;   // large objects: changed since the row was read
    };

    virtual ~RegistroEdicao();
    virtual bool aberto() const = 0;
    virtual bool temLinhaAtual() const = 0;
    virtual Estado estado() const = 0;
    virtual int quantidadeCampos() const = 0;
    virtual Campo campo(int i) const = 0;
};

// Whether the current row holds changes not yet saved: a large object whose
// modified flag is set; while editing, a field whose new and old values differ
// as text; while inserting, a field that is not null. False for a result set
// that is absent, not open or without a current row.
DESOSSA_SESSION_EXPORT bool RegistroAlterado(const RegistroEdicao* registro);

} // namespace desossa
