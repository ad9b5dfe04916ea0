/*
 * Turns the operator's answer to a weight outside its limits into the station's `Cancelou` flag
 * and, for some answers, a log row. The row is taken from the station state once the window has
 * closed, then has its user replaced if a second person releases the weight. The return value is
 * `Cancelou` inverted, so flag and result agree.
 */
#include "LiberacaoPesoEstacao.h"

#include "DialogosEstacao.h"
#include "Erro.h"
#include "EstadoEstacao.h"

using namespace Qt::StringLiterals;

namespace desossa {

LogRecusaPesagem::Registro LiberacaoPesoEstacao::registro(const EstadoEstacao& e)
{
    LogRecusaPesagem::Registro r;
    if (!e.Q_Principal.isEmpty())
        r.idPesagemDesossa = e.Q_Principal.first().value(u"ID_PESAGEM_DESOSSA"_s).toDouble();
    r.data = QDateTime::currentDateTime();
    r.usuario = e.Usuario_conectado;
    r.descricao = e.Mensagem;
    r.idOrdemProducao = e.idOrdemEstacao();
    return r;
}

bool LiberacaoPesoEstacao::liberar(EstadoEstacao& e, const QString& texto, int tamanhoFonte,
                                   bool comLiberacao, const QString& nomeBase)
{
    using Resposta = DialogosEstacao::RespostaLiberacao;
    e.Cancelou = false;
    const Resposta resposta = e.dialogos->janelaLiberacaoPeso(texto, tamanhoFonte, comLiberacao);
    LogRecusaPesagem::Registro r = registro(e);
    bool gravarLog = false;
    if (resposta == Resposta::Continuar && comLiberacao) {
        // A weight outside its limits is accepted only on a second person's
        // word, proved by the database.
        const QString quem = e.dialogos->loginLiberacao();
        // An empty name means no accepted login, which cancels without a log row.
        e.Cancelou = quem.isEmpty();
        if (!e.Cancelou) {
            r.usuario = quem;
            gravarLog = true;
        }
    } else {
        // Continuar with comLiberacao false also ends here: cancelled, not logged.
        e.Cancelou = true;
        gravarLog = resposta == Resposta::Cancelar;
    }
    if (gravarLog) {
        // The outcome is settled before the insert, so a release also stands when its row fails.
        try {
            LogRecusaPesagem::GravaLog(r, nomeBase);
        } catch (const Erro& x) {
            e.dialogos->erro(x.mensagem());
        }
    }
    return !e.Cancelou;
}

} // namespace desossa
