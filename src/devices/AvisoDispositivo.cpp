#include "AvisoDispositivo.h"

#include <QApplication>
#include <QMessageBox>

namespace desossa {

namespace {
ReceptorAvisos& receptorAtual()
{
    static ReceptorAvisos r;
    return r;
}
} // namespace

QString tituloAdvertencia()
{
    return QCoreApplication::translate("desossa::RotinasPeriferico", ".:: Advertência ::.");
}

void mostrarAviso(const QString& texto, const QString& titulo)
{
    if (receptorAtual()) {
        receptorAtual()(titulo, texto);
        return;
    }
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QMessageBox::warning(QApplication::activeWindow(), titulo, texto);
        return;
    }
    qWarning("%s: %s", qUtf8Printable(titulo), qUtf8Printable(texto));
}

ReceptorAvisos definirReceptorAvisos(ReceptorAvisos receptor)
{
    ReceptorAvisos anterior = std::move(receptorAtual());
    receptorAtual() = std::move(receptor);
    return anterior;
}

} // namespace desossa
