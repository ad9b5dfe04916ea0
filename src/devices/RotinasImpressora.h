#pragma once

#include "desossa_devices_export.h"

#include <functional>
#include <QString>

namespace desossa {

// The four ways a finished label leaves the workstation. None keeps state
// between calls, except that ImprimirSpoolRaw selects the application's
// current printer (ImpressoraAtual). Port names: see classificarPorta.
// Each call blocks until the port, queue or printer has taken the label.

// Shows a message of the label worker's printing routines with its font size;
// the error sound goes with it. The worker passes its synchronised display
// (the call returns when the operator has closed the message).
using MostrarMensagemImpressao = std::function<void(const QString& texto, int tamanhoFonte)>;

// Sends one label text (UTF-8, followed by CR LF) to the port. A blank text
// sends nothing. "GENERIC" (any case) goes as a raw job through
// ImprimirSpoolRaw without a line end. A port name this workstation does not
// know (MapaPortas) raises Erro "A porta "<port>" não está configurada nesta
// estação (portas.ini)." and opens nothing; any other failure raises Erro
// "Problemas ao abrir conexão com a porta <port> da impressora !"; the port
// is closed also after a failed write. The Unicode flag has no effect.
DESOSSA_DEVICES_EXPORT void EnviarTextoImpressora(const QString& texto, const QString& porta,
                                                  bool unicode = false);

// Sends the text's UTF-8 bytes (no line end added) as one raw job on the
// first queue whose name contains parteNomeImpressora (any case), which
// becomes the current printer; with no such queue, on the current printer.
// Returns whether the queue accepted the whole job (it never shows anything):
// a queue that is missing, rejects jobs, or breaks off the transfer gives
// false and the job, if created, is cancelled.
DESOSSA_DEVICES_EXPORT bool ImprimirSpoolRaw(const QString& parteNomeImpressora,
                                             const QString& texto);

// Label worker: writes the content of a label file (its lines joined without
// separator, then CR LF, in the 8-bit code page) to the port. Returns true
// when it failed (the worker's error-sound flag): a missing file fails
// silently; every other failure shows its message (font size 20) through
// `mostrar`, an unknown port name (MapaPortas) the message naming it. False
// means the label went out.
DESOSSA_DEVICES_EXPORT bool ImprimirArquivoPorta(const QString& arquivo, const QString& porta,
                                                 const MostrarMensagemImpressao& mostrar = {});

// Label worker: hands a label file to a CUPS queue (empty name: the current
// printer) as a new raw job. Returns 0 when the job was released for printing,
// otherwise the error code shown in the message (font size 9): the CUPS/IPP
// status, or errno for the label file.
DESOSSA_DEVICES_EXPORT int ImprimirArquivoSpool(const QString& arquivo, const QString& impressora,
                                                const MostrarMensagemImpressao& mostrar = {});

} // namespace desossa
