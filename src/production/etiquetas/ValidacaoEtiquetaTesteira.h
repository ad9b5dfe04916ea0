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
// Checks: the factory code for quartering lines ("T"); for other requests
// that are not "RE"/"RP": order, lot, product, pieces, tare, weight, minimum
// and maximum pieces, the order item (paused, finished, manual production),
// the product's language and the weight limits; then for every request the
// latest production date the materials parameters allow and the validity
// date.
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
};

} // namespace desossa
