#pragma once

#include <functional>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace desossa::teste {

// Runs the event loop until `condicao` holds; false when `ms` passed first.
inline bool esperar(const std::function<bool()>& condicao, int ms = 3000)
{
    QDeadlineTimer prazo(ms);
    while (!condicao()) {
        if (prazo.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

} // namespace desossa::teste
