#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace desossa::teste {

// Acts on the next modal window that opens (a dialog run with exec()): calls
// `acao` with it once it is up. The action usually inspects and closes it.
// Gives up after the time limit (real time, so a loaded machine that delays the
// polling does not stretch it), so a window that never opens cannot hang the
// test. A test that expects no window must cancel the watch before its locals
// go away (`cancelarModal`): a watch still running would act on the next
// test's window with references to variables that no longer exist.
inline QPointer<QTimer> aoAbrirModal(std::function<void(QWidget*)> acao, int limiteMs = 10000)
{
    auto* timer = new QTimer;
    auto relogio = std::make_shared<QElapsedTimer>();
    relogio->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, acao, relogio, limiteMs] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            acao(modal);
        } else if (relogio->elapsed() > limiteMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
    return QPointer<QTimer>(timer);
}

// Stops a watch of aoAbrirModal that has not acted yet.
inline void cancelarModal(const QPointer<QTimer>& vigia)
{
    if (vigia) {
        vigia->stop();
        delete vigia.data();
    }
}

} // namespace desossa::teste
