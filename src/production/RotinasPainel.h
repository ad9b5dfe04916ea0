#pragma once

#include "desossa_production_export.h"
#include "ConsultaOrdensPainel.h"
#include "ContextoPainel.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

namespace desossa {

// The statements of the production order panel and the writes it makes,
// without any widget. Each routine runs its statements on "Data_Base" (or the
// connection given) and releases them before returning; database errors reach
// the caller as ErroBanco unless a routine says otherwise.
class DESOSSA_PRODUCTION_EXPORT RotinasPainel
{
public:
    // Q_Linha: the active lines of kinds D, T, I, M that the session's user
    // may work on, ordered by description.
    static QList<QSqlRecord> lerLinhas(const QVariant& versaoControleEstoque);
    // Q_LinhaPadrao: the first deboning line ('D') of the company; 0 when none.
    static double linhaPadrao(const QVariant& codigoEmpresa);
    // Q_Processo: the stages of a line, in sequence.
    static QList<QSqlRecord> lerProcessos(double idLinhaProducao);
    // Q_Parametros (/*PRG# 4814*/); all zero without a row.
    static ParametrosPainel lerParametros(double codigoEmpresa);
    // Company produces per location (producao_por_local = 1). False when
    // there is no row or the statement fails.
    static bool producaoPorLocal(double codigoEmpresa);
    // The user's production location (null counting as 0); -1 when the user
    // has no row or the statement fails.
    static int localProducaoUsuario(double codigoEmpresa);
    // Q_PesagemDesossa.
    static QList<QSqlRecord> lerOrdens(const FiltroOrdensPainel& filtro);
    // Q_Parametro_Balanca: the terminal's default scale parameters; an empty
    // record when the terminal has none.
    static QSqlRecord lerParametroBalanca(int codigoEmpresa, const QString& estacao);

    // The PCP table's situation as the list shows it (SITUACAO_TABELA_PCP),
    // read again from the database.
    static QString situacaoTabelaPcp(double idTabelaPcp);
    // Ends production entry of a PCP table ("Produção Finalizada") and commits.
    static void finalizarTabelaPcp(double idTabelaPcp);

    enum class Encerramento { Encerrada, JaEncerrada };
    // Closes an order by hand: in one transaction the order goes to 'A' only
    // if it is not 'A' already, and only then the log row is written. When
    // another terminal closed it first, nothing is written and JaEncerrada
    // comes back. `situacaoAnterior` is the situation the operator saw.
    static Encerramento encerrarOrdem(double idOrdemProducao, const QString& situacaoAnterior,
                                      const QSqlDatabase& db);
    static Encerramento encerrarOrdem(double idOrdemProducao, const QString& situacaoAnterior);
    // "ENCERRAMENTO MANUAL - SITUACAO ANTERIOR: X "
    static QString motivoEncerramento(const QString& situacaoAnterior);

    // Fills the typed views of the context from result rows.
    static LinhaPainel linhaDoRegistro(const QSqlRecord& r);
    static OrdemPainel ordemDoRegistro(const QSqlRecord& r);
};

} // namespace desossa
