#pragma once

#include "desossa_production_export.h"

#include <QDate>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

namespace desossa {

// The current production line of the panel (current row of Q_Linha).
struct DESOSSA_PRODUCTION_EXPORT LinhaPainel
{
    double idLinhaProducao = 0;
    double codigoEmpresa = 0;
    QString descricao;
    double codigoAlmoxarifadoProducao = 0;
    double idEnderecoAlmoxarifado = 0;
    QString formaEntradaPadrao; // 'B', 'M', 'L', 'A' or empty
    double codigoFabrica = 0;
    int utilizaRetornoMateriaPrima = 0;
    double tpMovEntradaRetornoDes = 0;
    QString especieRelacionada; // of the return movement type
    int possuiEtapasProducao = 0;
    int localizaOpSaidProdCodbarra = 0;
    double idLayoutEtqEntradaDesossa = 0;
    QString descricaoEtiqueta;
    int etiquetaAtiva = 0;
    int geraMateriaPrimaProduto = 0;
    int exibirQntdProgEntProd = 0;
    int permitirSubstMpEntProd = 0;
    QString tipoProcesso; // 'D', 'T', 'I', 'M'
    int bloqueiaMateriaPrimaVencida = 0;
    // The whole row, for any other column.
    QSqlRecord registro;
};

// The order selected in the panel's list (current row of Q_PesagemDesossa).
struct DESOSSA_PRODUCTION_EXPORT OrdemPainel
{
    double idOrdemProducao = 0; // 0: no order selected
    double idTabelaPcp = 0;
    double codigoEmpresa = 0;
    QDate data;
    QDate dataAbate;
    QString codigoProduto;
    double idFamilia = 0;
    QString descFamilia;
    QString operacao;
    QString origem;
    QString situacao;           // 'P', 'A' (closed) ...
    QString situacaoHistorico;  // 'A', 'E', 'S' ... or empty
    QString situacaoTabelaPcp;  // 'Iniciada', 'Programada', ...
    QVariant numeroLote;
    QString descricaoLote;
    double idParametroLote = 0;
    QString formaMovimentacao;
    double loteAbateEtiqueta = 0;
    QSqlRecord registro;
};

// Company production parameters of the current line's company (Q_Parametros).
struct DESOSSA_PRODUCTION_EXPORT ParametrosPainel
{
    int controlaProducaoTerminal = 0;
    int reclasProdutosEntrDesossa = 0;
    int localizaMateriaPrimaDesossa = 0;
    int utilizaControleParadas = 0;
};

// What the production screens read from the open panel (F_PesagemDesossa):
// a copy taken when asked, so a screen never changes the panel.
struct DESOSSA_PRODUCTION_EXPORT ContextoPainel
{
    LinhaPainel linha;
    double idProcesso = 0; // selected process; 0 when the line has no stages
    OrdemPainel ordem;
    ParametrosPainel parametros;
    QDate dataProducao; // the panel's date (date only)
    QString nomeTerminal;  // NomeTerminal, upper case
    QString aliasTerminal; // AliasTerminal
    bool usandoLocalProducao = false; // UsandoLocalProducao
    int localProducao = 0;            // LocalProducao: -1 none for the user, 0 not per location
    QVariant utilizaRendimento;       // v_utiliza_rendimento
    double numeroDecimais = 2;        // numero_decimais
    bool parametroBalanca = false;    // parametro_balanca
    // The terminal's default scale parameters (Q_Parametro_Balanca: P.*,
    // NOME_MODELO_BALANCA, ROTINA, ID_PARAMETRO_BALANCA_ITEM); empty without
    // a row.
    QSqlRecord registroParametroBalanca;
};

} // namespace desossa
