#pragma once

#include "TF_PesquisaGlobal5.h"

namespace desossa {

// Older variant of TF_PesquisaGlobal5: no initial order, operators listed
// "Contendo" first, a ROWID column stays in the column list, a search never
// picks a single row by itself, Enter in the grid presses OK.
class DESOSSA_FORMS_EXPORT TF_PesquisaGlobal2 : public TF_PesquisaGlobal5
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);

    QVariant Open(const QString& statement, int ResultField, pgStyle Style = pgWordSearch,
                  int DefaultOperator = 1, int DefaultField = 1, const ParametrosSql& binds = {});

protected:
    QList<ClausulasConsulta::Operador> operadores() const override;
    bool listaRowid() const override { return true; }
    bool escolheUnicaLinha() const override { return false; }
    bool teclaEnter(QWidget* foco) override;
};

} // namespace desossa
