#include "AvisoDispositivo.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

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
        // On the heap: the active window may be released while the box is
        // up (a screen closed meanwhile takes its children with it).
        QPointer<QMessageBox> caixa =
            new QMessageBox(QMessageBox::Warning, titulo, texto, QMessageBox::Ok, QApplication::activeWindow());
        caixa->exec();
        delete caixa.data();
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
