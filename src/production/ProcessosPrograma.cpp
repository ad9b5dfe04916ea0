#include "ProcessosPrograma.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

// Files of /proc report size 0: read to the end, not up to a size.
std::optional<QByteArray> lerArquivo(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

QString caminhoDe(const QString& raiz, qint64 pid, const char* arquivo)
{
    return u"%1/%2/%3"_s.arg(raiz).arg(pid).arg(QLatin1StringView(arquivo));
}

// Real user id of a process from /proc/<pid>/status ("Uid:  real effective
// saved fs"); -1 when it cannot be read (the process is gone).
qint64 usuarioDe(const QString& raiz, qint64 pid)
{
    const auto conteudo = lerArquivo(caminhoDe(raiz, pid, "status"));
    if (!conteudo)
        return -1;
    for (const QByteArray& linha : conteudo->split('\n')) {
        if (linha.startsWith("Uid:")) {
            const QList<QByteArray> partes = linha.mid(4).simplified().split(' ');
            bool ok = false;
            const qint64 uid = partes.value(0).toLongLong(&ok);
            return ok ? uid : -1;
        }
    }
    return -1;
}

// The fields of /proc/<pid>/stat after the command in parentheses (which may
// itself hold spaces and parentheses): the first one is field 3, the state.
struct Estado
{
    char letra = 0;
    quint64 inicio = 0;
};

std::optional<Estado> estadoDe(const QString& raiz, qint64 pid)
{
    const auto s = lerArquivo(caminhoDe(raiz, pid, "stat"));
    if (!s)
        return std::nullopt;
    const qsizetype fim = s->lastIndexOf(')');
    if (fim < 0 || fim + 2 >= s->size())
        return std::nullopt;
    const QList<QByteArray> campos = s->mid(fim + 2).simplified().split(' ');
    // Field 22, the start time, is the 20th after the command.
    constexpr int CampoInicio = 22 - 3;
    if (campos.size() <= CampoInicio || campos.first().size() != 1)
        return std::nullopt;
    bool ok = false;
    const quint64 inicio = campos.at(CampoInicio).toULongLong(&ok);
    if (!ok)
        return std::nullopt;
    return Estado{campos.first().at(0), inicio};
}

bool vivo(const Estado& e)
{
    // A zombie has ended already; only its parent's bookkeeping is left.
    return e.letra != 'Z' && e.letra != 'X';
}

QString executavelDe(const QString& raiz, qint64 pid)
{
    return QFile::symLinkTarget(caminhoDe(raiz, pid, "exe"));
}

// "Unset" in /proc/<pid>/sessionid is (unsigned) -1.
constexpr quint64 SessaoNaoDefinida = 4294967295ULL;

// Process descriptors give a signal that can only reach the process opened;
// where the kernel lacks them (or filters the call) the signal goes by id,
// right after the caller's check.
bool sinalizarPorDescritor(const ProcessoPrograma& p, int sinal, const QString& caminhoExe,
                           uint uid)
{
#if defined(SYS_pidfd_open) && defined(SYS_pidfd_send_signal)
    const int fd = int(::syscall(SYS_pidfd_open, pid_t(p.pid), 0));
    if (fd >= 0) {
        // The descriptor holds one process for good: checked once more, the
        // signal cannot reach a process that took the id meanwhile.
        bool enviado = false;
        if (mesmoProcesso(p, caminhoExe, uid))
            enviado = ::syscall(SYS_pidfd_send_signal, fd, sinal, nullptr, 0) == 0;
        ::close(fd);
        return enviado;
    }
    if (errno == ESRCH)
        return false;
#else
    Q_UNUSED(caminhoExe);
    Q_UNUSED(uid);
#endif
    return ::kill(pid_t(p.pid), sinal) == 0;
}

} // namespace

bool SessaoProcesso::contem(const SessaoProcesso& outra) const
{
    if (!identificada())
        return false;
    if (display != outra.display || waylandDisplay != outra.waylandDisplay)
        return false;
    return sessao < 0 || sessao == outra.sessao;
}

uint usuarioDoProcesso()
{
    return uint(::getuid());
}

std::optional<SessaoProcesso> sessaoDoProcesso(qint64 pid, const QString& raizProc)
{
    // The environment as the process started: NUL-separated NAME=value. Only
    // the owner (or root) may read it.
    const auto ambiente = lerArquivo(caminhoDe(raizProc, pid, "environ"));
    if (!ambiente)
        return std::nullopt;
    SessaoProcesso s;
    for (const QByteArray& item : ambiente->split('\0')) {
        if (item.startsWith("DISPLAY="))
            s.display = QString::fromLocal8Bit(item.mid(8));
        else if (item.startsWith("WAYLAND_DISPLAY="))
            s.waylandDisplay = QString::fromLocal8Bit(item.mid(16));
    }
    if (const auto id = lerArquivo(caminhoDe(raizProc, pid, "sessionid"))) {
        bool ok = false;
        const quint64 n = id->trimmed().toULongLong(&ok);
        if (ok && n != SessaoNaoDefinida)
            s.sessao = qint64(n);
    }
    return s;
}

QList<ProcessoPrograma> processosDoPrograma(const QString& caminhoExe, uint uid,
                                            const SessaoProcesso& sessao, const QString& raizProc)
{
    QList<ProcessoPrograma> achados;
    const QString canonico = QFileInfo(caminhoExe).canonicalFilePath();
    if (canonico.isEmpty() || !sessao.identificada())
        return achados;
    const QStringList entradas = QDir(raizProc).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& nome : entradas) {
        bool numero = false;
        const qint64 pid = nome.toLongLong(&numero);
        if (!numero || pid <= 0)
            continue;
        const auto estado = estadoDe(raizProc, pid);
        if (!estado || !vivo(*estado) || usuarioDe(raizProc, pid) != qint64(uid) ||
            executavelDe(raizProc, pid) != canonico)
            continue;
        const auto sessaoDele = sessaoDoProcesso(pid, raizProc);
        if (!sessaoDele || !sessao.contem(*sessaoDele))
            continue;
        // Read again: the start time taken must be the process just checked.
        const auto depois = estadoDe(raizProc, pid);
        if (!depois || depois->inicio != estado->inicio)
            continue;
        achados.append({pid, estado->inicio});
    }
    std::sort(achados.begin(), achados.end(),
              [](const ProcessoPrograma& a, const ProcessoPrograma& b) { return a.pid < b.pid; });
    return achados;
}

bool mesmoProcesso(const ProcessoPrograma& p, const QString& caminhoExe, uint uid,
                   const QString& raizProc)
{
    const auto estado = estadoDe(raizProc, p.pid);
    if (!estado || !vivo(*estado) || estado->inicio != p.inicio)
        return false;
    const QString canonico = QFileInfo(caminhoExe).canonicalFilePath();
    return !canonico.isEmpty() && usuarioDe(raizProc, p.pid) == qint64(uid) &&
           executavelDe(raizProc, p.pid) == canonico;
}

QList<qint64> encerrarProcessos(const QList<ProcessoPrograma>& alvos, const QString& caminhoExe,
                                uint uid, int esperaMs, const QString& raizProc,
                                const SinalProcesso& sinal)
{
    const SinalProcesso enviar =
        sinal ? sinal : [&caminhoExe, uid](const ProcessoPrograma& p, int s) {
            return sinalizarPorDescritor(p, s, caminhoExe, uid);
        };
    const auto aindaEle = [&](const ProcessoPrograma& p) {
        return mesmoProcesso(p, caminhoExe, uid, raizProc);
    };

    QList<qint64> pedidos;
    QList<ProcessoPrograma> esperados;
    for (const ProcessoPrograma& p : alvos) {
        if (aindaEle(p) && enviar(p, SIGTERM)) {
            pedidos.append(p.pid);
            esperados.append(p);
        }
    }

    QDeadlineTimer prazo(std::max(esperaMs, 0));
    for (;;) {
        const bool algumVivo = std::any_of(esperados.cbegin(), esperados.cend(), aindaEle);
        if (!algumVivo || prazo.hasExpired())
            break;
        QThread::msleep(50);
    }
    for (const ProcessoPrograma& p : std::as_const(esperados)) {
        // Checked again: the id could have been reused meanwhile.
        if (aindaEle(p))
            enviar(p, SIGKILL);
    }
    return pedidos;
}

QList<qint64> encerrarOutrosProcessos(const QString& caminhoExe, uint uid,
                                      const SessaoProcesso& sessao, int esperaMs,
                                      const QString& raizProc, const SinalProcesso& sinal)
{
    const qint64 proprio = qint64(::getpid());
    QList<ProcessoPrograma> alvos = processosDoPrograma(caminhoExe, uid, sessao, raizProc);
    alvos.removeIf([proprio](const ProcessoPrograma& p) { return p.pid == proprio; });
    return encerrarProcessos(alvos, caminhoExe, uid, esperaMs, raizProc, sinal);
}

} // namespace desossa
