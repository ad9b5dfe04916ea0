/*
 * Adapts the TF_PesquisaGlobal5 search by overriding its hooks: another operator order, no order
 * field, and Enter in the grid as OK.
 */
#include "TF_PesquisaGlobal2.h"

#include <QTableView>

using namespace Qt::StringLiterals;

namespace desossa {

using namespace ClausulasConsulta;

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent) : TF_PesquisaGlobal5(parent)
{
    setObjectName(u"F_PesquisaGlobal2"_s);
    // The base constructor filled the list with its own operadores(), as a virtual call there does
    // not reach this class.
    traduzirTela(); // the operator list in this variant's order
}

QList<Operador> TF_PesquisaGlobal2::operadores() const
{
    // DefaultOperator counts from 1 in this list, so 1 means Contendo here but Iniciado in the
    // base.
    return {Operador::Contendo, Operador::Iniciado,   Operador::Finalizado,
            Operador::Igual,    Operador::Menor,      Operador::MenorIgual,
            Operador::Maior,    Operador::MaiorIgual, Operador::Diferente};
}

QVariant TF_PesquisaGlobal2::Open(const QString& statement, int ResultField, pgStyle Style,
                                  int DefaultOperator, int DefaultField, const ParametrosSql& binds)
{
    return TF_PesquisaGlobal5::Open(statement, ResultField, QString(), Style, DefaultOperator,
                                    DefaultField, binds);
}

bool TF_PesquisaGlobal2::teclaEnter(QWidget* foco)
{
    if (foco == DBGrid1) {
        B_OKClick();
        return true;
    }
    return TF_PesquisaGlobal5::teclaEnter(foco);
}

} // namespace desossa
