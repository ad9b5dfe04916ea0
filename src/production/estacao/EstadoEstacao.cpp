/*
 * Gives the station's dialogs their default behaviour and reads the order chosen on the station.
 * The defaults pass a notice on to the message line or to the error and information dialogs, and
 * they release nothing by themselves.
 */
#include "EstadoEstacao.h"

#include "AvisoOperador.h"
#include "DialogosEstacao.h"
#include "EntradaProdutoAcoes.h"

using namespace Qt::StringLiterals;

namespace desossa {

EntradaProdutoAcoes::~EntradaProdutoAcoes() = default;
DialogosEstacao::~DialogosEstacao() = default;

// Linha and Principal end up on the same message line here; a screen that tells them apart has to
// override this.
void DialogosEstacao::avisoOperador(const AvisoOperador& a)
{
    switch (a.forma) {
    case AvisoOperador::Forma::Nenhuma:
        return;
    case AvisoOperador::Forma::Linha:
    case AvisoOperador::Forma::Principal:
        mensagemOperador(a.texto, a.tamanhoFonte);
        return;
    case AvisoOperador::Forma::Erro:
        erro(a.texto);
        return;
    case AvisoOperador::Forma::Informacao:
        informacao(a.texto);
        return;
    }
}

// Without a window nobody can release the weight, so the text is shown and the answer is Fechada.
DialogosEstacao::RespostaLiberacao DialogosEstacao::janelaLiberacaoPeso(const QString& texto,
                                                                        int tamanhoFonte, bool)
{
    mensagemOperador(texto, tamanhoFonte);
    return RespostaLiberacao::Fechada;
}

QString DialogosEstacao::loginLiberacao()
{
    return {};
}

// With no valid row the record is empty, so the functions below give 0 or an empty string.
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
