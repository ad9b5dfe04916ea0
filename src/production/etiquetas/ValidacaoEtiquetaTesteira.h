#pragma once

#include "desossa_production_export.h"
#include "TEtiqueta.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlDatabase>

namespace desossa {

// ValidarEtiquetaTesteira: the ordered checklist that decides whether a
// label of a request may be issued. The first failing check gives its
// message and font size; the statements run on the worker's connection.
//
// Checks: the pieces traceability allows for the plan's item; the factory code for quartering lines ("T"); for other requests
// that are not "RE"/"RP": order, lot, product, pieces, tare, weight, minimum
// and maximum pieces, the order item (paused, finished, manual production),
// the quantity of a generic order's item (the label that completes it
// closes it), the product's language and the weight limits; then for every
// request the latest production date the materials parameters allow, the
// validity date, the order started in production control and the yield
// parameter (yield lines), the balance of the traced origin, and for a
// raw-material return the balance that entered the production.
class DESOSSA_PRODUCTION_EXPORT ValidacaoEtiquetaTesteira
{
    Q_DECLARE_TR_FUNCTIONS(desossa::ValidacaoEtiquetaTesteira)

public:
    struct Resultado
    {
        bool valido = true;
        QString mensagem;
        int tamanhoFonte = 0;
    };

    // agora: the server's date and time, read once for the checklist.
    static Resultado validar(const TEtiqueta& etq, const QSqlDatabase& db, const QDateTime& agora);

    // TRastreioOrigem: what a traced receiving item received and what was
    // already produced from it (kg).
    struct TRastreioOrigem
    {
        bool encontrado = false;
        double idOrdemRecebimento = 0;
        QDateTime dataRecebimento;
        double idRastreioOrigem = 0;
        double pesoRecepcionado = 0;
        double pesoProduzido = 0;
        double saldoProduzir = 0;
        QString unidadeMedida;
    };
    static TRastreioOrigem ConsultarRastreioOrigem(double idRecepcaoItemRastreado,
                                                   const QSqlDatabase& db);
};

} // namespace desossa
