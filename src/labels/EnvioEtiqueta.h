#pragma once

#include "desossa_labels_export.h"
#include "EtiquetaZpl.h"

#include <QList>
#include <QString>

namespace desossa {

class CanalImpressora;

// Sending finished labels, kept apart from rendering: a label is rendered
// (and its encoding chosen) first, then sent whole. The port name is read as
// the channels read it (classificarPorta: "GENERIC" the CUPS queue, "TSPRN"
// the text printer, "tcp:HOST:PORT", portas.ini names, devices); the channel
// is opened in the label's encoding, so the bytes match the label's ^CI.
//
// Every failure raises Erro with the channel's message and the label never
// counts as printed: a port this workstation does not know gives the
// portas.ini message and opens nothing; otherwise, by Mensagens:
//   Conexao: "Problemas ao abrir conexão com a porta <port> da impressora !"
//            for any failure (the template engine's wording);
//   Etapa:   "Problemas ao abrir a porta <port> da impressora !",
//            "Problemas ao enviar dados para a impressora !" or
//            "Problemas ao fechar a conexão com a impressora !" (the station).
// A raw queue job whose write failed is cancelled, so nothing half-written
// prints.
class DESOSSA_LABELS_EXPORT EnvioEtiqueta
{
public:
    enum class Mensagens { Conexao, Etapa };

    // The labels one after another in one opening of the port (one job on a
    // queue). Blank labels are skipped; with nothing to send the port is not
    // opened.
    static void imprimir(const QList<EtiquetaZpl>& etiquetas, const QString& porta,
                         Mensagens mensagens = Mensagens::Conexao);

    // The labels on a channel the caller opened and will close (a test or a
    // benchmark channel). The channel's encoding must be each label's.
    // Returns false when a write failed (the reason in canal.erro()).
    static bool escrever(const QList<EtiquetaZpl>& etiquetas, CanalImpressora& canal);
};

} // namespace desossa
