#pragma once

#include <QApplication>

namespace desossa {

// The host program's application object. Exceptions that escape an event
// handler are caught here and handed to the handler a module installed
// (desossa_host_instalar_tratador); without one they are written to the log.
class HostApplication : public QApplication
{
public:
    HostApplication(int& argc, char** argv);
    bool notify(QObject* receptor, QEvent* evento) override;
};

} // namespace desossa
