#pragma once

#include "desossa_devices_export.h"

#include <memory>
#include <QByteArray>
#include <QString>

namespace desossa {

// How label text becomes bytes on a channel. The label engine writes its
// files in the workstation's 8-bit code page, ISO-8859-1: every byte is one
// character, so a label file read and written in it reaches the printer
// unchanged.
enum class Codificacao { Utf8, PaginaCodigo8Bits };

DESOSSA_DEVICES_EXPORT QByteArray codificar(const QString& texto, Codificacao codificacao);
DESOSSA_DEVICES_EXPORT QString decodificar(const QByteArray& bytes, Codificacao codificacao);

// One way out to a label printer: a device or file, the text printer of the
// print system, a raw job on a CUPS queue, or a network printer's socket.
// Used once: abrir() (rewrite: a file starts empty, a queue gets a new job),
// any number of escrever(), fechar(). Each step returns false on failure and
// leaves the reason in erro()/codigoErro(); fechar() must be called also after
// a failed write, and after a failed step the label never counts as printed
// (a raw job whose write failed is cancelled, not finished).
//
// Not thread-bound: a channel is created, used and destroyed by one thread
// (the label worker or the screen), without an event loop; every call blocks.
class DESOSSA_DEVICES_EXPORT CanalImpressora
{
public:
    explicit CanalImpressora(Codificacao codificacao) : m_codificacao(codificacao) {}
    virtual ~CanalImpressora();
    CanalImpressora(const CanalImpressora&) = delete;
    CanalImpressora& operator=(const CanalImpressora&) = delete;

    virtual bool abrir() = 0;
    // The text converted to the channel's encoding.
    virtual bool escrever(const QString& texto);
    // The text followed by carriage return and line feed.
    bool escreverLinha(const QString& texto) { return escrever(texto + QStringLiteral("\r\n")); }
    virtual bool fechar() = 0;

    Codificacao codificacao() const { return m_codificacao; }
    // Technical reason of the last failure (for logs), and its system code
    // (errno, CUPS/IPP status or socket error), 0 when unknown.
    const QString& erro() const { return m_erro; }
    int codigoErro() const { return m_codigoErro; }

protected:
    virtual bool escreverBytes(const QByteArray& dados) = 0;
    bool falhar(const QString& erro, int codigo = 0);
    void limparErro();

private:
    Codificacao m_codificacao;
    QString m_erro;
    int m_codigoErro = 0;
};

// What a port name stands for on this workstation.
//   "GENERIC" (any case)  → raw job on the CUPS queue whose name contains it
//   "TSPRN"               → the text printer (current printer, through Qt)
//   "PRN" (exact)         → the text printer when prnImpressoraTexto, else
//                           the device PRN, below
// and anything else is resolved by MapaPortas (portas.ini, LPTn, COMn):
//   "tcp:HOST:PORT"       → a network printer's raw socket
//   "PRN" (any case, not mapped to a device) → raw job on the current printer
//                           (the device behind PRN is the default printer)
//   a device path         → that device
//   a path portas.ini names → that file or device (a file is rewritten)
//   anything else         → Recusada, with the operator's message: nothing
//                           is opened, created or overwritten
struct DESOSSA_DEVICES_EXPORT DestinoPorta
{
    enum class Tipo { Dispositivo, ImpressoraTexto, FilaGeneric, FilaAtual, Tcp, Recusada };
    Tipo tipo = Tipo::Dispositivo;
    QString destino; // path, or "HOST:PORT" for Tcp; the message for Recusada
    // Dispositivo named in portas.ini: a plain file there may be rewritten.
    bool arquivoPermitido = false;
};

DESOSSA_DEVICES_EXPORT DestinoPorta classificarPorta(const QString& porta, bool prnImpressoraTexto);

// The channel for a destination. FilaGeneric selects the GENERIC queue as the
// current printer first (as ImprimirSpoolRaw does). Recusada gives a device
// channel that fails to open with the refusal.
DESOSSA_DEVICES_EXPORT std::unique_ptr<CanalImpressora> criarCanal(const DestinoPorta& destino,
                                                                   Codificacao codificacao);

} // namespace desossa
