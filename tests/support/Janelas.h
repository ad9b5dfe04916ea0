#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace desossa::teste {

// Acts on the next modal window that opens (a dialog run with exec()): calls
// `acao` with it once it is up. The action usually inspects and closes it.
// Gives up after the time limit, so a window that never opens cannot hang the
// test (the test then sees that the action never ran).
inline void aoAbrirModal(std::function<void(QWidget*)> acao, int limiteMs = 10000)
{
    auto* timer = new QTimer;
    auto inicio = std::make_shared<qint64>(0);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, acao, inicio, limiteMs] {
        *inicio += 10;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            acao(modal);
        } else if (*inicio > limiteMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

} // namespace desossa::teste
