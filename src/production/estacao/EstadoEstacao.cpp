#include "EstadoEstacao.h"

#include "DialogosEstacao.h"
#include "EntradaProdutoAcoes.h"

using namespace Qt::StringLiterals;

namespace desossa {

EntradaProdutoAcoes::~EntradaProdutoAcoes() = default;
DialogosEstacao::~DialogosEstacao() = default;

QSqlRecord EstadoEstacao::ordemEstacao() const
{
    if (indiceOrdem < 0 || indiceOrdem >= Q_OrdemProducao.size())
        return {};
    return Q_OrdemProducao.at(indiceOrdem);
}

double EstadoEstacao::idOrdemEstacao() const
{
    return ordemEstacao().value(u"ID_ORDEM_PRODUCAO"_s).toDouble();
}

double EstadoEstacao::idTabelaEstacao() const
{
    return ordemEstacao().value(u"ID_TABELA_PCP"_s).toDouble();
}

QString EstadoEstacao::codigoProdutoOrdem() const
{
    return ordemEstacao().value(u"CODIGO_PRODUTO"_s).toString();
}

QString EstadoEstacao::textoNumero() const
{
    return QString::number(numero_carcaca, 'f', 0);
}

} // namespace desossa
