#pragma once

#include "desossa_production_export.h"
#include "EstadoEstacao.h"

#include <QDate>
#include <QList>
#include <QSqlRecord>

namespace desossa {

// Totals and history of the weighing station (AtualizaGrids): the weighings of
// the chosen order for the panel's location (Q_Principal, newest first) and
// one row of registered, to-produce and remaining quantities and weights of
// the product, the order's planning table and the day (Q_Total).
class DESOSSA_PRODUCTION_EXPORT TotaisEstacao
{
public:
    struct Binds
    {
        double idTabelaPcp = 0;
        QString codigoProduto;          // Edit3, else the order's product
        QString codigoProdutoPrincipal; // the order's product
        QString tipoLinha;              // ORIGEM of the panel's order
        QDate dataProducao;
    };
    static QSqlRecord Q_Total(const Binds& b);
    // Location 0: every location.
    static QList<QSqlRecord> Q_Principal(double idOrdemProducao, int idLocalProducao);
    // Brings estado.Q_Principal up to the station's order and location in one
    // round trip: only the weighings newer than those it holds when the
    // order's running totals show nothing else changed (the usual case after
    // this terminal's own confirmation), else the whole history. Result:
    // whether the whole history was read.
    static bool lerHistorico(EstadoEstacao& estado);

    // Refreshes estado.Q_Total, estado.Q_Principal, the totals columns, the
    // order number shown and "F10-&Ultima".
    static void AtualizaGrids(EstadoEstacao& estado);

    // Display formats: "0000" for quantities, "##,###,##0.00" for weights.
    static QString formatarQuantidade(const QVariant& v);
    static QString formatarPeso(const QVariant& v);
    static QString formatarPesoGrade(const QVariant& v); // "##,###,##0.000"
};

} // namespace desossa
