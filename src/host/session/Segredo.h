#pragma once

#include "desossa_session_export.h"

#include <QByteArray>
#include <QString>

namespace desossa {

// Overwrites the characters of a password (or a key derived from it) held in
// this object and empties it. A buffer shared with another object is copied
// first by Qt and only this copy is overwritten: wipe every object that held
// the secret, as soon as it is no longer needed.
DESOSSA_SESSION_EXPORT void apagarSegredo(QString& segredo);
DESOSSA_SESSION_EXPORT void apagarSegredo(QByteArray& segredo);

} // namespace desossa
