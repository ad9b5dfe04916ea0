#pragma once

// Contract between the host program and the module for exceptions that
// escape an event handler. The host's application object catches them (in
// its notify) and hands their message to the handler installed here; the
// module installs its error dialog through this function in DBSync. The host
// exports the function from its executable; the module finds it at run time.
extern "C" {

using DesossaTratadorExcecao = void (*)(void* contexto, const char* mensagemUtf8);

// Installs (or, with null, removes) the application-wide handler.
using DesossaInstalarTratador = void (*)(DesossaTratadorExcecao tratador, void* contexto);

}

inline constexpr const char* NomeFuncaoInstalarTratador = "desossa_host_instalar_tratador";
