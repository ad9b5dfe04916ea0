/*
 * Turns a single-shot timer into a repeating idle signal: input seen by the application's event
 * filter restarts it, and esgotou starts it again once the signal's handlers have returned.
 */
#include "SupervisaoOciosidade.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace desossa {

SupervisaoOciosidade::SupervisaoOciosidade(QObject* parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(30000);
    connect(&m_timer, &QTimer::timeout, this, &SupervisaoOciosidade::esgotou);
}

SupervisaoOciosidade::~SupervisaoOciosidade()
{
    parar();
}

void SupervisaoOciosidade::setIntervalo(int ms)
{
    // A zero interval would fire at every pass of the event loop, so values below 1 become 1 ms.
    m_timer.setInterval(ms > 0 ? ms : 1);
    if (m_timer.isActive())
        m_timer.start();
}

void SupervisaoOciosidade::iniciar()
{
    // The flag ties one installation to one removal; calling iniciar again only restarts the
    // countdown.
    if (!m_filtroInstalado && QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
        m_filtroInstalado = true;
    }
    m_ativa = true;
    m_timer.start();
}

void SupervisaoOciosidade::parar()
{
    m_ativa = false;
    m_timer.stop();
    if (m_filtroInstalado) {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(this);
        m_filtroInstalado = false;
    }
}

bool SupervisaoOciosidade::ehAtividade(const QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        return true;
    default:
        return false;
    }
}

void SupervisaoOciosidade::notarAtividade()
{
    if (m_ativa)
        m_timer.start();
}

bool SupervisaoOciosidade::eventFilter(QObject* objeto, QEvent* e)
{
    // Only watches: the event goes on to its receiver unchanged.
    if (m_ativa && ehAtividade(e))
        m_timer.start();
    return QObject::eventFilter(objeto, e);
}

void SupervisaoOciosidade::esgotou()
{
    // A handler may delete this object, so the members are read after the signal only if the
    // pointer still holds.
    QPointer<SupervisaoOciosidade> vivo(this);
    // The handler may open a modal window; activity inside it restarts the
    // countdown, and when it returns without activity the countdown starts
    // again from here.
    emit tempoEsgotado();
    // A timer already running was restarted by activity during the handler, and starting it again
    // would lose the time counted since.
    if (vivo && m_ativa && !m_timer.isActive())
        m_timer.start();
}

} // namespace desossa
