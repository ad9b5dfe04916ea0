#pragma once

#include "desossa_production_export.h"

#include <QDate>
#include <QString>

namespace desossa {

class Consulta;
class TabelaEdicao;

// What the production order panel asks of its order list: line, date,
// location, terminal, process and the situation filter of lines of kind 'I'.
struct DESOSSA_PRODUCTION_EXPORT FiltroOrdensPainel
{
    double idLinhaProducao = 0;
    QDate dataDesossa;
    // The user's production location (0 when production is not per location).
    double idLocalProducao = 0;
    QString terminal;                   // NomeTerminal of the panel
    double controlaProducaoTerminal = 0; // CONTROLA_PRODUCAO_TERMINAL of Q_Parametros
    double idProcesso = 0;              // 0 accepts every process
    // Situation filter (lines of kind 'I'); the unchecked boxes bind "X".
    bool filtraSituacao = false;
    bool programada = true;
    bool ativa = true;
    bool desativada = true;
};

// The order list statement of the panel (Q_PesagemDesossa): the production
// orders of one line and date this workstation may work on, with their
// realised quantities (kilograms for orders in KG, else number of weighings)
// and the situation of their PCP table.
//
// The panel and the panel benchmark run exactly this text with these binds.
class DESOSSA_PRODUCTION_EXPORT ConsultaOrdensPainel
{
public:
    // The statement text (one line per clause, marker "/*PRG #4814*/").
    static QString sql();
    // Binds every parameter of sql() from the filter.
    static void bindar(Consulta& consulta, const FiltroOrdensPainel& filtro);
    static void bindar(TabelaEdicao& tabela, const FiltroOrdensPainel& filtro);

    // The texts the situation filter compares SITUACAO_OP with.
    static QString textoProgramada() { return QStringLiteral("Programada"); }
    static QString textoAtiva() { return QStringLiteral("Ativa"); }
    static QString textoDesativada() { return QStringLiteral("Desativada"); }
};

} // namespace desossa
