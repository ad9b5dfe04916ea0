/*
 * Sends a list of labels to a printer port and turns each failure into an Erro with a translated
 * message. Empty labels are dropped, the port is classified, and the rest goes out in runs of
 * equal encoding, each through its own channel that is opened, written and closed. The channel's
 * own error text goes to the log, while the caller's message mode picks the wording of the
 * exception.
 */
#include "EnvioEtiqueta.h"

#include "CanalImpressora.h"
#include "Erro.h"

#include <QCoreApplication>
#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

Q_LOGGING_CATEGORY(logEnvio, "desossa.etiquetas")

QString traduzir(const char* texto)
{
    return QCoreApplication::translate("desossa::Etiquetas", texto);
}

} // namespace

bool EnvioEtiqueta::escrever(const QList<EtiquetaZpl>& etiquetas, CanalImpressora& canal)
{
    for (const EtiquetaZpl& e : etiquetas) {
        if (e.vazia())
            continue;
        // The channel has one encoding for its whole life, so the caller must pass labels that
        // match it; the check exists only in builds with assertions enabled.
        Q_ASSERT(e.codificacao() == canal.codificacao());
        if (!canal.escrever(e.texto()))
            return false;
    }
    return true;
}

void EnvioEtiqueta::imprimir(const QList<EtiquetaZpl>& etiquetas, const QString& porta,
                             Mensagens mensagens)
{
    QList<EtiquetaZpl> enviar;
    for (const EtiquetaZpl& e : etiquetas)
        if (!e.vazia())
            enviar << e;
    // With nothing to print the port is not even examined, so a refused port raises no error here.
    if (enviar.isEmpty())
        return;

    const DestinoPorta destino = classificarPorta(porta, false);
    // For a refused port, destino holds the message for the operator instead of a target.
    if (destino.tipo == DestinoPorta::Tipo::Recusada) {
        qCWarning(logEnvio, "%s", qUtf8Printable(destino.destino));
        throw Erro(destino.destino);
    }
    const QString conexao = traduzir(QT_TRANSLATE_NOOP("desossa::Etiquetas",
                                                       "Problemas ao abrir conexão com a porta ")) +
                            porta +
                            traduzir(QT_TRANSLATE_NOOP("desossa::Etiquetas", " da impressora !"));
    // Always throws, so the code after a call to it runs only when that step succeeded. In Conexao
    // mode every stage gives the same connection message; otherwise the stage's own text is used.
    auto falhar = [&](const CanalImpressora& canal, const QString& etapa) {
        qCWarning(logEnvio, "%s: %s", qUtf8Printable(porta), qUtf8Printable(canal.erro()));
        throw Erro(mensagens == Mensagens::Conexao ? conexao : etapa);
    };

    // One encoding per opening: labels of different encodings (a template
    // whose rows differ) go out in as many openings, in order.
    qsizetype i = 0;
    // Labels encoded U, U, L give i = 0, fim = 2 and then i = 2, fim = 3: two openings. If the
    // second fails, the first run has already been sent.
    while (i < enviar.size()) {
        qsizetype fim = i + 1;
        while (fim < enviar.size() && enviar[fim].codificacao() == enviar[i].codificacao())
            ++fim;
        auto canal = criarCanal(destino, enviar[i].codificacao());
        if (!canal->abrir())
            falhar(
                *canal,
                traduzir(QT_TRANSLATE_NOOP("desossa::Etiquetas", "Problemas ao abrir a porta ")) +
                    porta + traduzir(QT_TRANSLATE_NOOP("desossa::Etiquetas", " da impressora !")));
        const bool escreveu = escrever(enviar.mid(i, fim - i), *canal);
        // Read before closing, because fechar may change the channel's error text and the write
        // failure is the one to log.
        const QString erroEscrita = canal->erro();
        // Closed also after a failed write (a queue job is then cancelled).
        const bool fechou = canal->fechar();
        if (!escreveu) {
            qCWarning(logEnvio, "%s: %s", qUtf8Printable(porta), qUtf8Printable(erroEscrita));
            throw Erro(
                mensagens == Mensagens::Conexao
                    ? conexao
                    : traduzir(QT_TRANSLATE_NOOP("desossa::Etiquetas",
                                                 "Problemas ao enviar dados para a impressora !")));
        }
        if (!fechou)
            falhar(*canal,
                   traduzir(QT_TRANSLATE_NOOP("desossa::Etiquetas",
                                              "Problemas ao fechar a conexão com a impressora !")));
        i = fim;
    }
}

} // namespace desossa
