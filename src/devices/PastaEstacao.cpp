/*
 * Tries three sources in turn, moving on when one is blank: the environment variable, Qt's
 * configuration location, then a fixed path under the home folder.
 */
#include "PastaEstacao.h"

#include <QDir>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace desossa {

QString pastaEstacao()
{
    QString pasta = qEnvironmentVariable("DESOSSA_PASTA_ESTACAO").trimmed();
    if (pasta.isEmpty())
        pasta = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (pasta.isEmpty())
        pasta = QDir::homePath() + u"/.config/desossa"_s;
    pasta = QDir::cleanPath(pasta);
    QDir().mkpath(pasta);
    return pasta;
}

} // namespace desossa
