#pragma once

#include "desossa_production_export.h"
#include "EstadoEstacao.h"
#include "IdentificadorSql.h"

#include <QDate>
#include <QList>
#include <QSqlRecord>
#include <QString>

namespace desossa {

// The statements the weighing station runs at opening and for its entry
// forms, each with its marker, all on "Data_Base" with bound values. Database
// errors propagate (ErroBanco) unless a routine says otherwise.
class DESOSSA_PRODUCTION_EXPORT ConsultasEstacao
{
public:
    // Q_OrdemProducao: the started orders of the line and date this terminal
    // may work on, ordered by ID_ORDEM_PRODUCAO.
    static QList<QSqlRecord> ordensProducao(double idLinhaProducao, const QDate& dataDesossa,
                                            double idProcesso, const QString& terminal,
                                            int controlaProducaoTerminal);
    // qryBalanca: the terminal's scales, default first; INDICE is the index of
    // the scale's port object (serial ports in ascending order, network
    // scales after them).
    static QList<QSqlRecord> balancas(double codigoEmpresa, const QString& terminal);
    static QSqlRecord parametros(double codigoEmpresa);                // Q_Parametros
    static QSqlRecord parametrosVendas(double codigoEmpresa);          // Q_ParametrosVendas
    static QSqlRecord parametroNumeroEtiqueta(double codigoEmpresa);   // Q_ParametroNumeroEtiqueta
    static QList<QSqlRecord> enderecamento(double codigoAlmoxarifado); // Q_Enderecamento
    static FuncionarioEstacao funcionario();                           // Q_Funcionario
    // One column of KORVA_PCP.PARAMETROS (the program's own constants only);
    // 0 when absent, blank or on any error.
    static double lerParametroProducao(IdentificadorSql coluna, double codigoEmpresa);
    static bool verifica_habilitado_ue(double codigoEmpresa);
    // The order's flags for a product (definirFormaEntradaProduto); false
    // without a row.
    struct FlagsProduto
    {
        int ignoraPesagemConferencia = 0;
        int ignoraLeituraEtiqueta = 0;
    };
    static bool flagsProduto(double idTabelaPcp, const QString& codigoProduto, FlagsProduto& flags);
    // Another active order of the line and date exists for a product (a
    // started planning table when production is controlled).
    static bool existeOrdemAtivaProduto(double idLinhaProducao, const QDate& data,
                                        const QString& codigoProduto);
    // The line checks the procedence of raw material.
    static bool validaProcedenciaAtiva(double idLinhaProducao);
    // The newest active "tendal" planning table of the company; 0 when none.
    static double ordemTendalAtiva(double codigoEmpresa);
    // The order's situation as stored now ('P', 'A', ...); empty when gone.
    static QString situacaoOrdem(double idOrdemProducao);
    // The PCP table's situation ('Iniciada', 'Programada', ...).
    static QString situacaoTabelaPcp(double idTabelaPcp);

    // What the panel would hand the station for an order of a line on a date
    // at a terminal, read without the panel (tools and tests that drive the
    // station headless). The order is empty (id 0) when the panel would not
    // list it.
    // The panel's row of an order (its list for the context's line, date,
    // local, terminal and process); false when the panel does not list it.
    static bool ordemDoPainel(const ContextoPainel& contexto, double idOrdemProducao,
                              OrdemPainel& ordem);
    static ContextoPainel contextoDaOrdem(double idLinhaProducao, double idOrdemProducao,
                                          const QString& terminal, const QDate& data);
};

} // namespace desossa
