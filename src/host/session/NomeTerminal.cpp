/*
 * Picks the workstation's name from the ClientName environment variable or, failing that, the host
 * name.
 */
#include "NomeTerminal.h"

#include <QSysInfo>
#include <QtGlobal>

using namespace Qt::StringLiterals;

namespace desossa {

QString escolherNomeTerminal(const QString& clientName, const QString& nomeComputador)
{
    const QString aparado = clientName.trimmed();
    // Length is tested on the trimmed text: "PC1 " has three characters left and gives way to the
    // host name, while "PC12" is kept.
    const bool usarComputador = aparado.isEmpty() || aparado == u"Console"_s ||
                                aparado == u"MS Sans Serif"_s || aparado.size() < 4 ||
                                aparado.contains(u'?') || aparado.contains(u'\u00ff');
    // A client name that passes is used as read, not trimmed.
    return (usarComputador ? nomeComputador : clientName).toUpper();
}

QString ObterNomeTerminal()
{
    return escolherNomeTerminal(qEnvironmentVariable("ClientName"), QSysInfo::machineHostName());
}

} // namespace desossa
