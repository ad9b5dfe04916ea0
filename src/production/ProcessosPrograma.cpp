#include "ProcessosPrograma.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

// Real user id of a process from /proc/<pid>/status ("Uid:  real effective
// saved fs"); -1 when it cannot be read (the process is gone).
qint64 usuarioDe(qint64 pid)
{
    QFile f(u"/proc/%1/status"_s.arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // Files of /proc report size 0: read to the end, not up to a size.
    const QList<QByteArray> linhas = f.readAll().split('\n');
    for (const QByteArray& linha : linhas) {
        if (linha.startsWith("Uid:")) {
            const QList<QByteArray> partes = linha.mid(4).simplified().split(' ');
            bool ok = false;
            const qint64 uid = partes.value(0).toLongLong(&ok);
            return ok ? uid : -1;
        }
    }
    return -1;
}

// State letter of /proc/<pid>/stat (after the command in parentheses);
// 0 when the process is gone.
char estadoDe(qint64 pid)
{
    QFile f(u"/proc/%1/stat"_s.arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray s = f.readAll();
    const qsizetype fim = s.lastIndexOf(')');
    if (fim < 0 || fim + 2 >= s.size())
        return 0;
    return s.at(fim + 2);
}

bool vivo(qint64 pid)
{
    const char estado = estadoDe(pid);
    // A zombie has ended already; only its parent's bookkeeping is left.
    return estado != 0 && estado != 'Z' && estado != 'X';
}

bool ehDoPrograma(qint64 pid, const QString& canonico, uint uid)
{
    if (usuarioDe(pid) != qint64(uid))
        return false;
    const QString exe = QFile::symLinkTarget(u"/proc/%1/exe"_s.arg(pid));
    return !exe.isEmpty() && exe == canonico;
}

} // namespace

uint usuarioDoProcesso()
{
    return uint(::getuid());
}

QList<qint64> processosDoPrograma(const QString& caminhoExe, uint uid)
{
    QList<qint64> pids;
    const QString canonico = QFileInfo(caminhoExe).canonicalFilePath();
    if (canonico.isEmpty())
        return pids;
    const QStringList entradas = QDir(u"/proc"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& nome : entradas) {
        bool numero = false;
        const qint64 pid = nome.toLongLong(&numero);
        if (numero && pid > 0 && vivo(pid) && ehDoPrograma(pid, canonico, uid))
            pids.append(pid);
    }
    std::sort(pids.begin(), pids.end());
    return pids;
}

QList<qint64> encerrarOutrosProcessos(const QString& caminhoExe, uint uid, int esperaMs)
{
    const qint64 proprio = qint64(::getpid());
    QList<qint64> alvos = processosDoPrograma(caminhoExe, uid);
    alvos.removeAll(proprio);
    for (qint64 pid : alvos)
        ::kill(pid_t(pid), SIGTERM);

    const QString canonico = QFileInfo(caminhoExe).canonicalFilePath();
    QDeadlineTimer prazo(std::max(esperaMs, 0));
    for (;;) {
        const bool algumVivo =
            std::any_of(alvos.cbegin(), alvos.cend(), [](qint64 p) { return vivo(p); });
        if (!algumVivo || prazo.hasExpired())
            break;
        QThread::msleep(50);
    }
    for (qint64 pid : alvos) {
        // Checked again: the id could have been reused meanwhile.
        if (vivo(pid) && ehDoPrograma(pid, canonico, uid))
            ::kill(pid_t(pid), SIGKILL);
    }
    return alvos;
}

} // namespace desossa
