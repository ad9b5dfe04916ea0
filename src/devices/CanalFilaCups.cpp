/*
 * Streams label bytes into a CUPS job over the default connection. The job is created, its
 * document started, the data written and the document finished, in that order. A write failure is
 * remembered in m_falhou and acted on at closing, where the job is cancelled rather than released.
 */
#include "CanalFilaCups.h"

#include <cups/cups.h>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

// Last CUPS failure as text and code; a failure that left no IPP error is
// reported as an internal error so that the code is never 0.
int codigoCups()
{
    const int codigo = cupsLastError();
    return codigo >= IPP_STATUS_REDIRECTION_OTHER_SITE ? codigo : IPP_STATUS_ERROR_INTERNAL;
}

QString textoCups()
{
    return QString::fromUtf8(cupsLastErrorString());
}

} // namespace

CanalFilaCups::CanalFilaCups(QString fila, Codificacao codificacao, QString titulo)
    : CanalImpressora(codificacao), m_fila(std::move(fila)),
      m_titulo(titulo.isEmpty() ? u"Spooler Document Name"_s : std::move(titulo))
{}

// A channel destroyed with its document still open gives up the job, so an interrupted label is
// not printed.
CanalFilaCups::~CanalFilaCups()
{
    if (m_documentoAberto)
        descartar();
}

bool CanalFilaCups::criarTrabalho()
{
    limparErro();
    m_falhou = false;
    m_trabalho = 0;
    if (m_fila.isEmpty())
        return falhar(u"nenhuma impressora"_s, IPP_STATUS_ERROR_NOT_FOUND);
    const QByteArray fila = m_fila.toUtf8();
    // Looking the queue up first gives a missing one its own message. The destination is freed at
    // once because the later calls need only the queue name.
    cups_dest_t* destino = cupsGetNamedDest(CUPS_HTTP_DEFAULT, fila.constData(), nullptr);
    if (!destino)
        return falhar(u"fila %1 não encontrada: %2"_s.arg(m_fila, textoCups()),
                      IPP_STATUS_ERROR_NOT_FOUND);
    cupsFreeDests(1, destino);
    m_trabalho = cupsCreateJob(CUPS_HTTP_DEFAULT, fila.constData(), m_titulo.toUtf8().constData(),
                               0, nullptr);
    if (m_trabalho == 0)
        return falhar(textoCups(), codigoCups());
    return true;
}

bool CanalFilaCups::iniciarDocumento()
{
    if (m_trabalho == 0)
        return falhar(u"sem trabalho"_s, IPP_STATUS_ERROR_INTERNAL);
    const http_status_t s =
        cupsStartDocument(CUPS_HTTP_DEFAULT, m_fila.toUtf8().constData(), m_trabalho,
                          m_titulo.toUtf8().constData(), CUPS_FORMAT_RAW, 1);
    if (s != HTTP_STATUS_CONTINUE) {
        // Text and code are taken before cancelar(), whose own CUPS request would overwrite the
        // last error.
        const QString erro = textoCups();
        const int codigo = codigoCups();
        cancelar();
        return falhar(erro, codigo);
    }
    m_documentoAberto = true;
    return true;
}

bool CanalFilaCups::abrir()
{
    return criarTrabalho() && iniciarDocumento();
}

bool CanalFilaCups::escreverBytes(const QByteArray& dados)
{
    if (!m_documentoAberto) {
        m_falhou = true;
        return falhar(u"trabalho não iniciado"_s, IPP_STATUS_ERROR_INTERNAL);
    }
    if (dados.isEmpty())
        return true;
    if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, dados.constData(), size_t(dados.size())) !=
        HTTP_STATUS_CONTINUE) {
        m_falhou = true;
        return falhar(textoCups(), codigoCups());
    }
    return true;
}

bool CanalFilaCups::fechar()
{
    if (!m_documentoAberto)
        return true;
    // Cleared before finishing, so a second fechar() or the destructor does not finish the
    // document again.
    m_documentoAberto = false;
    const ipp_status_t s = cupsFinishDocument(CUPS_HTTP_DEFAULT, m_fila.toUtf8().constData());
    // The document was finished above even after a failed write, to end the pending request before
    // the cancel request uses the same connection. falhar() is not called here, so erro() keeps
    // the reason of the write.
    if (m_falhou) {
        cancelar();
        return false;
    }
    if (s != IPP_STATUS_OK && s != IPP_STATUS_OK_IGNORED_OR_SUBSTITUTED) {
        const QString erro = textoCups();
        const int codigo = codigoCups();
        cancelar();
        return falhar(erro, codigo);
    }
    return true;
}

void CanalFilaCups::descartar()
{
    // With a document open, the flag steers fechar() into its cancelling branch; a job that has no
    // document yet is cancelled directly.
    m_falhou = true;
    if (m_documentoAberto)
        fechar();
    else
        cancelar();
}

void CanalFilaCups::cancelar()
{
    // The final 0 asks for cancellation without purging. m_trabalho keeps its value, so trabalho()
    // still tells the id.
    if (m_trabalho != 0)
        cupsCancelJob2(CUPS_HTTP_DEFAULT, m_fila.toUtf8().constData(), m_trabalho, 0);
}

} // namespace desossa
