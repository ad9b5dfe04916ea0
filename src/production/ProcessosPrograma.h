#pragma once

#include "desossa_production_export.h"

#include <QList>
#include <QString>

namespace desossa {

// The running processes of one program and one user: every process whose
// real user id is `uid` and whose executable (/proc/<pid>/exe) is the file
// `caminhoExe` (compared by canonical path, so links to the file count; a
// process whose file was replaced or deleted does not). Never matches by a
// bare name. Sorted by process id.
DESOSSA_PRODUCTION_EXPORT QList<qint64> processosDoPrograma(const QString& caminhoExe, uint uid);

// Ends the other processes of the program for the user (never the calling
// process): each is asked to quit (SIGTERM); those still alive after
// `esperaMs` are killed (SIGKILL), after checking again that the process id
// still belongs to the program and the user. Returns the processes signalled.
DESOSSA_PRODUCTION_EXPORT QList<qint64> encerrarOutrosProcessos(const QString& caminhoExe, uint uid,
                                                                int esperaMs = 3000);

// The real user id of the calling process.
DESOSSA_PRODUCTION_EXPORT uint usuarioDoProcesso();

} // namespace desossa
