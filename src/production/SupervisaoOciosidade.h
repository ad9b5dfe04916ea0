#pragma once

#include "desossa_production_export.h"

#include <QObject>
#include <QTimer>

class QEvent;

namespace desossa {

// Watches the whole application for user activity and tells when there was
// none for a given interval.
//
// While active, an event filter on the application object sees every event
// of the user-interface thread; a key press, a mouse button press (also a
// double click, a touch or a tablet press) restarts the countdown. When the
// countdown elapses tempoEsgotado() is emitted and the countdown starts
// again, so a long idle period is signalled once per interval. Input that
// does not come as such an event (a serial reader, for instance) can count as
// activity through notarAtividade().
class DESOSSA_PRODUCTION_EXPORT SupervisaoOciosidade : public QObject
{
    Q_OBJECT
public:
    explicit SupervisaoOciosidade(QObject* parent = nullptr);
    ~SupervisaoOciosidade() override;

    // Interval in ms; a running countdown restarts with the new value.
    void setIntervalo(int ms);
    int intervalo() const { return m_timer.interval(); }

    // Installs the application-wide filter and starts the countdown.
    void iniciar();
    // Removes the filter and stops the countdown.
    void parar();
    bool ativa() const { return m_ativa; }
    // Whether the countdown is running (it is, whenever the supervision is
    // active, except while tempoEsgotado() is being handled).
    bool contando() const { return m_timer.isActive(); }

    // Whether an event counts as user activity.
    static bool ehAtividade(const QEvent* e);

public slots:
    // Restarts the countdown (when active).
    void notarAtividade();

signals:
    void tempoEsgotado();

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void esgotou();

    QTimer m_timer;
    bool m_ativa = false;
    bool m_filtroInstalado = false;
};

} // namespace desossa
