/*
 * Sends label text and label files to printers, through a port channel or as a job in a CUPS
 * queue. Functions that take a port classify it first, and the result picks a refusal, the generic
 * queue or a channel that is opened, written and closed. They report failure differently:
 * EnviarTextoImpressora throws, ImprimirSpoolRaw returns false, ImprimirArquivoPorta returns true,
 * and ImprimirArquivoSpool returns a nonzero code. The two that print files also pass their
 * messages to an optional callback.
 */
#include "RotinasImpressora.h"

#include "CanalFilaCups.h"
#include "CanalImpressora.h"
#include "Erro.h"
#include "ImpressoraAtual.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <cerrno>
#include <cups/cups.h>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

Q_LOGGING_CATEGORY(logImpressao, "desossa.impressao")

QString traduzir(const char* texto)
{
    return QCoreApplication::translate("desossa::RotinasImpressora", texto);
}

QString aspas(const QString& texto)
{
    return u"\""_s + texto + u"\""_s;
}

void mostrarOuRegistrar(const MostrarMensagemImpressao& mostrar, const QString& texto, int fonte)
{
    qCWarning(logImpressao, "%s", qUtf8Printable(texto));
    if (mostrar)
        mostrar(texto, fonte);
}

QString erroConexao(const QString& porta)
{
    return traduzir("Problemas ao abrir conexão com a porta ") + porta +
           traduzir(" da impressora !");
}

// The lines of a label file joined without separator (CR, LF or CR LF end a
// line). Reading stops at the first failure, keeping what was read.
QString lerArquivoEtiqueta(QFile& arquivo, bool& falhou)
{
    QByteArray conteudo;
    falhou = false;
    char bloco[65536];
    for (;;) {
        const qint64 n = arquivo.read(bloco, sizeof bloco);
        if (n < 0) {
            falhou = true;
            break;
        }
        if (n == 0)
            break;
        conteudo.append(bloco, n);
    }
    // Line breaks are removed after the whole file is gathered, so "A\r\nB\n" becomes "AB" even
    // when a block ends between the CR and the LF.
    conteudo.replace("\r\n", "");
    conteudo.replace('\r', "");
    conteudo.replace('\n', "");
    return decodificar(conteudo, Codificacao::PaginaCodigo8Bits);
}

} // namespace

// Blank text returns before the port is looked at, so it raises no error even for a refused port.
// After that, a refusal or a failure to open, write or close ends in an Erro.
void EnviarTextoImpressora(const QString& texto, const QString& porta, bool unicode)
{
    Q_UNUSED(unicode);
    if (texto.trimmed().isEmpty())
        return;
    const DestinoPorta destino = classificarPorta(porta, false);
    if (destino.tipo == DestinoPorta::Tipo::Recusada) {
        // For a refused port the destino field carries the message for the user, not a
        // destination.
        qCWarning(logImpressao, "%s", qUtf8Printable(destino.destino));
        throw Erro(destino.destino);
    }
    if (destino.tipo == DestinoPorta::Tipo::FilaGeneric) {
        if (!ImprimirSpoolRaw(u"Generic"_s, texto))
            throw Erro(erroConexao(porta));
        return;
    }
    auto canal = criarCanal(destino, Codificacao::Utf8);
    if (!canal->abrir()) {
        qCWarning(logImpressao, "%s: %s", qUtf8Printable(porta), qUtf8Printable(canal->erro()));
        throw Erro(erroConexao(porta));
    }
    const bool escreveu = canal->escreverLinha(texto);
    // The write error is saved before fechar(), which runs even after a failed write and may set
    // an error of its own. The log then names the step that failed first.
    const QString erroEscrita = canal->erro();
    const bool fechou = canal->fechar();
    if (!escreveu || !fechou) {
        qCWarning(logImpressao, "%s: %s", qUtf8Printable(porta),
                  qUtf8Printable(escreveu ? canal->erro() : erroEscrita));
        throw Erro(erroConexao(porta));
    }
}

bool ImprimirSpoolRaw(const QString& parteNomeImpressora, const QString& texto)
{
    // The selection must come first, because the queue name is read from ImpressoraAtual right
    // after it.
    ImpressoraAtual::selecionarPorParteNome(parteNomeImpressora);
    CanalFilaCups canal(ImpressoraAtual::nome(), Codificacao::Utf8);
    if (!canal.abrir()) {
        qCWarning(logImpressao, "ImprimirSpoolRaw %s: %s", qUtf8Printable(canal.fila()),
                  qUtf8Printable(canal.erro()));
        return false;
    }
    const bool escreveu = canal.escrever(texto);
    const bool fechou = canal.fechar();
    if (!escreveu || !fechou)
        qCWarning(logImpressao, "ImprimirSpoolRaw %s: %s", qUtf8Printable(canal.fila()),
                  qUtf8Printable(canal.erro()));
    return escreveu && fechou;
}

// The result is true when something went wrong, the reverse of ImprimirSpoolRaw. The mensagem
// helper sets that flag along with each text it reports, so a failure that shows a message is also
// returned to the caller.
bool ImprimirArquivoPorta(const QString& arquivo, const QString& porta,
                          const MostrarMensagemImpressao& mostrar)
{
    constexpr int fonte = 20;
    bool disparaSomErro = false;
    auto mensagem = [&](const QString& texto) {
        disparaSomErro = true;
        mostrarOuRegistrar(mostrar, texto, fonte);
    };

    // A missing file counts as an error but gives no message or log entry.
    if (!QFileInfo::exists(arquivo))
        return true;

    QString texto;
    {
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly)) {
            mensagem(traduzir("Problemas ao acessar o arquivo de impressão ") + aspas(arquivo) +
                     u"!"_s);
        } else {
            bool falhouLeitura = false;
            texto = lerArquivoEtiqueta(f, falhouLeitura);
            if (falhouLeitura)
                mensagem(traduzir("Problemas ao ler o arquivo de impressão ") + aspas(arquivo) +
                         u"!"_s);
        }
    }
    // With nothing to send, the flag tells a file that could not be read (true) from one that was
    // empty (false). A read that failed partway can leave some text, and that part is still
    // printed.
    if (texto.isEmpty())
        return disparaSomErro;

    const DestinoPorta destino = classificarPorta(porta, true);
    if (destino.tipo == DestinoPorta::Tipo::Recusada) {
        mensagem(destino.destino);
        return disparaSomErro;
    }
    if (destino.tipo == DestinoPorta::Tipo::FilaGeneric) {
        if (!ImprimirSpoolRaw(porta, texto))
            mensagem(erroConexao(porta));
        return disparaSomErro;
    }

    auto canal = criarCanal(destino, Codificacao::PaginaCodigo8Bits);
    if (!canal->abrir()) {
        qCWarning(logImpressao, "%s: %s", qUtf8Printable(porta), qUtf8Printable(canal->erro()));
        mensagem(traduzir("Problemas ao abrir a porta ") + porta + traduzir(" da impressora !"));
        return disparaSomErro;
    }
    // A failed write does not return early: the channel still has to be closed, so both messages
    // can appear in one call.
    if (!canal->escreverLinha(texto)) {
        qCWarning(logImpressao, "%s: %s", qUtf8Printable(porta), qUtf8Printable(canal->erro()));
        mensagem(traduzir("Problemas ao enviar dados para a impressora !"));
    }
    if (!canal->fechar()) {
        qCWarning(logImpressao, "%s: %s", qUtf8Printable(porta), qUtf8Printable(canal->erro()));
        mensagem(traduzir("Problemas ao fechar a conexão com a impressora !"));
    }
    return disparaSomErro;
}

// Returns 0 on success. A failure on the label file gives a system errno and one on the queue
// gives the channel's own code, so the number alone does not tell which side failed.
int ImprimirArquivoSpool(const QString& arquivo, const QString& impressora,
                         const MostrarMensagemImpressao& mostrar)
{
    constexpr int fonte = 9;
    const QString codigoTecnico = u"\r\r"_s + traduzir("Código Técnico do Erro => ");
    const QString nome = impressora.isEmpty() ? ImpressoraAtual::nome() : impressora;

    CanalFilaCups canal(nome, Codificacao::PaginaCodigo8Bits, QFileInfo(arquivo).fileName());
    if (!canal.criarTrabalho()) {
        if (canal.codigoErro() == IPP_STATUS_ERROR_NOT_FOUND) {
            mostrarOuRegistrar(mostrar,
                               traduzir("Impressora Padrão não localizada !") + u"\r"_s +
                                   traduzir("Caso não exista impressora Padrão Instale uma ou use "
                                            "impressão diretamente para porta da Impressora "
                                            "selecionando por exemplo a porta ") +
                                   aspas(u"LPT1"_s) + u"!"_s,
                               fonte);
        } else {
            mostrarOuRegistrar(
                mostrar,
                traduzir("Problemas ao adicionar a impressão na fila de Impressão!") +
                    codigoTecnico + QString::number(canal.codigoErro()),
                fonte);
        }
        return canal.codigoErro();
    }

    // The label file becomes the job's one document, byte for byte.
    auto transferir = [&]() -> int {
        QFile f(arquivo);
        // errno is cleared so that an old value is not taken for this failure. If opening sets
        // none, ENOENT stands in, because 0 would read as success below.
        errno = 0;
        if (!f.open(QIODevice::ReadOnly)) {
            const int codigo = errno ? errno : ENOENT;
            // The job already exists by now, so it is discarded rather than left without its
            // document.
            canal.descartar();
            return codigo;
        }
        if (!canal.iniciarDocumento())
            return canal.codigoErro();
        char bloco[65536];
        for (;;) {
            errno = 0;
            const qint64 n = f.read(bloco, sizeof bloco);
            if (n < 0) {
                const int codigo = errno ? errno : EIO;
                canal.descartar();
                return codigo;
            }
            if (n == 0)
                return 0;
            if (!canal.escrever(
                    decodificar(QByteArray(bloco, int(n)), Codificacao::PaginaCodigo8Bits))) {
                // The code is read before descartar(), which could change it.
                const int codigo = canal.codigoErro();
                canal.descartar();
                return codigo;
            }
        }
    };
    if (const int codigo = transferir(); codigo != 0) {
        mostrarOuRegistrar(
            mostrar,
            traduzir("Problemas ao transferir dados da impressão para fila de Impressão!") +
                codigoTecnico + QString::number(codigo),
            fonte);
        return codigo;
    }
    // Closing is the last step that can fail, so 0 is returned only after it.
    if (!canal.fechar()) {
        mostrarOuRegistrar(mostrar,
                           traduzir("Problemas ao escalonar impressão na fila de Impressão!") +
                               codigoTecnico + QString::number(canal.codigoErro()),
                           fonte);
        return canal.codigoErro();
    }
    return 0;
}

} // namespace desossa
