/*
 * Composes the station text for a weighing and inserts one log row per call. Both steps cut the
 * text to 250 characters, so a description composed elsewhere keeps the same limit. Nothing is
 * caught here: a failed insert reaches the caller.
 */
#include "LogRecusaPesagem.h"

#include "Consulta.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {
const QString SqlGravaLog =
    uR"(INSERT INTO /*PRG #5107*/ KORVA_PEC.PESAGEM_DESOSSA_LOG ( ID_PESAGEM_DESOSSA_LOG , ID_PESAGEM_DESOSSA , DATA , USERNAME , DESCRICAO , LIBERACAO , ID_ORDEM_PRODUCAO ) VALUES ( nextval('KORVA_PEC.SQ_PESAGEM_DESOSSA_LOG') , CAST(:ID_PESAGEM_DESOSSA AS numeric) , CAST(:DATA AS timestamp) , :USERNAME , :DESCRICAO , :LIBERACAO , CAST(:ID_ORDEM_PRODUCAO AS numeric) ))"_s;

QString numero(double v)
{
    // The C locale gives a decimal point and no group separators on every workstation, and 'f'
    // avoids exponents: 1234.5 becomes "1234.5".
    return QLocale::c().toString(v, 'f', QLocale::FloatingPointShortest);
}
} // namespace

QString LogRecusaPesagem::mensagem(double idPesagem, double numeroCarcaca, double pesoPeca,
                                   bool recusaPeso)
{
    const QString inicio = recusaPeso ? u"PESO INVÁLIDO - ID_PESAGEM: "_s : u" ID_PESAGEM: "_s;
    return (inicio + numero(idPesagem) + u" NÚMERO: "_s + numero(numeroCarcaca) + u" PESO: "_s +
            numero(pesoPeca) + u' ')
        .left(250);
}

void LogRecusaPesagem::GravaLog(const Registro& r, const QString& nomeBase)
{
    Consulta q(nomeBase);
    q.setSql(SqlGravaLog);
    q.bind(u"ID_PESAGEM_DESOSSA"_s, r.idPesagemDesossa);
    q.bind(u"DATA"_s, r.data);
    q.bind(u"USERNAME"_s, r.usuario);
    q.bind(u"DESCRICAO"_s, r.descricao.left(250));
    // The same value is written for a refusal and for a release.
    q.bind(u"LIBERACAO"_s, 1);
    q.bind(u"ID_ORDEM_PRODUCAO"_s, r.idOrdemProducao);
    q.executar();
}

} // namespace desossa
