/*
 * Keeps exceptions thrown in event handlers from unwinding into Qt's event loop: notify catches
 * them and passes their text to the installed handler, or to qWarning while none is set.
 */
#include "HostApplication.h"

#include "GanchoExcecoes.h"

#include <QDebug>
#include <exception>

namespace {
DesossaTratadorExcecao g_tratador = nullptr;
void* g_contexto = nullptr;

void entregar(const char* mensagem)
{
    if (g_tratador)
        g_tratador(g_contexto, mensagem);
    else
        qWarning("Exceção não tratada: %s", mensagem);
}
} // namespace

extern "C" __attribute__((visibility("default"))) void
desossa_host_instalar_tratador(DesossaTratadorExcecao tratador, void* contexto)
{
    // Null removes the handler; the context is kept as a bare pointer and handed back on each
    // error.
    g_tratador = tratador;
    g_contexto = contexto;
}

namespace desossa {

HostApplication::HostApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool HostApplication::notify(QObject* receptor, QEvent* evento)
{
    try {
        return QApplication::notify(receptor, evento);
    } catch (const std::exception& e) {
        entregar(e.what());
    } catch (...) {
        entregar("Erro desconhecido.");
    }
    // An event whose handler threw counts as not handled.
    return false;
}

} // namespace desossa
