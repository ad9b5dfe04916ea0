#pragma once

#include "desossa_production_export.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace desossa {

// Where a process belongs: its login session and its display. Terminals of a
// room may share one operating-system account, each with its own login
// session and display; the program of one terminal must never end another's.
struct DESOSSA_PRODUCTION_EXPORT SessaoProcesso
{
    // Audit session id (/proc/<pid>/sessionid); -1 when unset (4294967295)
    // or not readable.
    qint64 sessao = -1;
    // DISPLAY and WAYLAND_DISPLAY of the process's environment.
    QString display;
    QString waylandDisplay;

    // Whether anything tells this session apart from the others of the user.
    bool identificada() const
    {
        return sessao >= 0 || !display.isEmpty() || !waylandDisplay.isEmpty();
    }

    // Whether a process of session `outra` belongs to this one: the same
    // session id and the same display; when this session id is unknown, the
    // same display only. Without any identification nothing belongs to it.
    bool contem(const SessaoProcesso& outra) const;
};

// A process as found when the list was made: its id and its start time
// (field 22 of /proc/<pid>/stat, clock ticks since boot). A process id may be
// reused after the process ends; the pair never is.
struct DESOSSA_PRODUCTION_EXPORT ProcessoPrograma
{
    qint64 pid = 0;
    quint64 inicio = 0;
    bool operator==(const ProcessoPrograma&) const = default;
};

// Every function below reads the process table under `raizProc` (normally
// /proc; tests give a tree of their own).

// The session of process `pid`; nothing when its environment cannot be read
// (the process is gone or is not ours).
DESOSSA_PRODUCTION_EXPORT std::optional<SessaoProcesso>
sessaoDoProcesso(qint64 pid, const QString& raizProc = QStringLiteral("/proc"));

// The running processes of one program in one user session: real user id
// `uid`, executable (/proc/<pid>/exe) the file `caminhoExe` (compared by
// canonical path, so links to the file count; a process whose file was
// replaced or deleted does not; never by a bare name), and belonging to
// `sessao` (SessaoProcesso::contem). Sorted by process id; the calling
// process is listed when it matches.
DESOSSA_PRODUCTION_EXPORT QList<ProcessoPrograma>
processosDoPrograma(const QString& caminhoExe, uint uid, const SessaoProcesso& sessao,
                    const QString& raizProc = QStringLiteral("/proc"));

// Whether `p` still is the same live process of the program and the user:
// the same start time, executable file and real user id, and not ended.
DESOSSA_PRODUCTION_EXPORT bool mesmoProcesso(const ProcessoPrograma& p, const QString& caminhoExe,
                                             uint uid,
                                             const QString& raizProc = QStringLiteral("/proc"));

// Sends signal `sinal` to process `p`; returns whether it was sent. The
// default one (null) sends it through a process descriptor (pidfd) checked
// once more after opening it, so a reused id is never signalled (by id, right
// after the check, where the kernel has no process descriptors).
using SinalProcesso = std::function<bool(const ProcessoPrograma& p, int sinal)>;

// Ends the processes `alvos` of the program for the user: each one that still
// is the process listed (mesmoProcesso, checked just before signalling) is
// asked to quit (SIGTERM); those still alive after `esperaMs` are checked
// again and killed (SIGKILL). Returns the processes asked to quit.
DESOSSA_PRODUCTION_EXPORT QList<qint64>
encerrarProcessos(const QList<ProcessoPrograma>& alvos, const QString& caminhoExe, uint uid,
                  int esperaMs = 3000, const QString& raizProc = QStringLiteral("/proc"),
                  const SinalProcesso& sinal = {});

// Ends the other processes of the program in the user session `sessao`
// (processosDoPrograma without the calling process) with encerrarProcessos.
DESOSSA_PRODUCTION_EXPORT QList<qint64>
encerrarOutrosProcessos(const QString& caminhoExe, uint uid, const SessaoProcesso& sessao,
                        int esperaMs = 3000, const QString& raizProc = QStringLiteral("/proc"),
                        const SinalProcesso& sinal = {});

// The real user id of the calling process.
DESOSSA_PRODUCTION_EXPORT uint usuarioDoProcesso();

} // namespace desossa
