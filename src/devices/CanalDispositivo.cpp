/*
 * Writes label bytes to a path, choosing at opening time between a device descriptor and a plain
 * file. Both end up in the same unbuffered QFile, so writing and closing need not know which one
 * it is.
 */
#include "CanalDispositivo.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace desossa {

CanalDispositivo::CanalDispositivo(QString caminho, Codificacao codificacao, bool arquivoPermitido)
    : CanalImpressora(codificacao), m_caminho(std::move(caminho)),
      m_arquivoPermitido(arquivoPermitido)
{}

CanalDispositivo::~CanalDispositivo()
{
    m_arquivo.close();
}

bool CanalDispositivo::abrir()
{
    limparErro();
    if (m_caminho.isEmpty())
        return falhar(u"porta sem nome"_s, ENOENT);
    m_arquivo.setFileName(m_caminho);
    struct stat info
    {};
    const QByteArray nativo = QFile::encodeName(m_caminho);
    const bool existe = ::stat(nativo.constData(), &info) == 0;
    // stat follows links, so a link to a device counts as a device. A missing /dev path also takes
    // this branch, where open fails instead of creating a file; a missing path elsewhere is
    // treated as a plain file.
    if ((existe && !S_ISREG(info.st_mode)) || (!existe && m_caminho.startsWith(u"/dev/"_s))) {
        // Device, FIFO or socket: opened as it is (no O_TRUNC, no O_CREAT,
        // never the controlling terminal).
        const int fd = ::open(nativo.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            return falhar(QString::fromLocal8Bit(std::strerror(errno)), errno);
        // QFile owns the descriptor only once this open succeeds; until then it must be closed by
        // hand.
        if (!m_arquivo.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered,
                            QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return falhar(m_arquivo.errorString());
        }
        return true;
    }
    if (!m_arquivoPermitido)
        return falhar(u"%1 não é um dispositivo e não está em portas.ini"_s.arg(m_caminho), EPERM);
    // Cleared so that a failure without a system error reports 0 rather than a stale code.
    errno = 0;
    if (!m_arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return falhar(m_arquivo.errorString(), errno);
    return true;
}

bool CanalDispositivo::escreverBytes(const QByteArray& dados)
{
    if (!m_arquivo.isOpen())
        return falhar(u"porta fechada"_s);
    errno = 0;
    if (m_arquivo.write(dados) != dados.size())
        return falhar(m_arquivo.errorString(), errno);
    return true;
}

bool CanalDispositivo::fechar()
{
    if (!m_arquivo.isOpen())
        return true;
    // Drops the error of an earlier failed write, so the check below concerns only the closing.
    m_arquivo.unsetError();
    m_arquivo.close();
    if (m_arquivo.error() != QFileDevice::NoError)
        return falhar(m_arquivo.errorString(), errno);
    return true;
}

} // namespace desossa
