#pragma once

#include "desossa_production_export.h"

#include <QDateTime>
#include <QString>

namespace desossa {

// The log of weighings refused or released (KORVA_PEC.PESAGEM_DESOSSA_LOG),
// written by the buttons of the weight release window, and the station text
// `Mensagem` it records.
class DESOSSA_PRODUCTION_EXPORT LogRecusaPesagem
{
public:
    // Mensagem: " ID_PESAGEM: " id " NÚMERO: " number " PESO: " weight " ",
    // with "PESO INVÁLIDO - ID_PESAGEM: " in front for a weight refusal; at
    // most 250 characters.
    static QString mensagem(double idPesagem, double numero, double pesoPeca, bool recusaPeso);

    struct Registro
    {
        double idPesagemDesossa = 0; // the current history row's weighing
        QDateTime data;              // the workstation's clock
        QString usuario;             // Usuario_conectado
        QString descricao;           // Mensagem
        double idOrdemProducao = 0;  // the order chosen on the station
    };
    // GravaLog: one row, LIBERACAO = 1, on a database name.
    static void GravaLog(const Registro& r, const QString& nomeBase = QStringLiteral("Data_Base"));
};

} // namespace desossa
