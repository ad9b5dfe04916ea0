// The three entry points the host calls, with C linkage and the argument
// order the host expects. The session handle is a pointer to the host's open
// QSqlDatabase; the module keeps a copy of it, which is the same session.

#include "ModuloDesossa.h"

#include <QApplication>
#include <QSqlDatabase>

#define DESOSSA_EXPORTA extern "C" __attribute__((visibility("default")))

using desossa::ModuloDesossa;

DESOSSA_EXPORTA void DBSync(void* /*reservado1*/, void* hostDatabaseHandle, void* /*reservado2*/)
{
    auto* sessao = static_cast<QSqlDatabase*>(hostDatabaseHandle);
    if (!sessao)
        return;
    ModuloDesossa::instancia()->DBSync(*sessao);
}

DESOSSA_EXPORTA void Ex_F_PesagemDesossa(void* /*reservado*/, bool modal)
{
    ModuloDesossa::instancia()->Ex_F_PesagemDesossa(modal);
}

DESOSSA_EXPORTA void LibExit()
{
    ModuloDesossa::instancia()->LibExit();
}

namespace {

// Module start-up when the host loads the library, if the host's Qt
// application already exists; otherwise it happens at the first entry point.
__attribute__((constructor)) void aoCarregar()
{
    if (QApplication::instance())
        ModuloDesossa::instancia();
}

// Module unload: what the module's application object still owns goes with
// it. After the application object is gone there is nothing safe to delete.
__attribute__((destructor)) void aoDescarregar()
{
    if (QApplication::instance())
        ModuloDesossa::destruir();
}

} // namespace
