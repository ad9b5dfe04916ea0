#pragma once

#include "CodigoEtiqueta.h"
#include "desossa_devices_export.h"

#include <QString>

namespace desossa {

// Station fields that the reader handler reads and writes (fields of
// TF_PesagemDesossaDetalhe).
struct EstadoLeitor
{
    QString CodBarra;      // the code being processed, normalised
    bool v_erro = false;   // set by a check that rejects the code
    bool erroUSB = false;  // rejection with a keyboard reader in manual mode
    bool leitor_usb = false;
    bool Pesando = false;
    bool v_validar_nova_pesagem = false;
};

// What the reader handler (LeitorCodigoBarras) needs from the weighing
// station. The station implements it; tests implement it with a recorder.
class DESOSSA_DEVICES_EXPORT EstacaoLeitor
{
public:
    // Entry forms (index of cxRadioGroup1).
    enum FormaEntrada : int { FormaBalanca = 0, FormaManual = 1, FormaLeitor = 2, FormaLeitorBalanca = 3 };

    virtual ~EstacaoLeitor();

    virtual EstadoLeitor& estadoLeitor() = 0;
    virtual int formaEntrada() const = 0;

    // CheckBox2 "F12 - Manual ".
    virtual bool manualMarcado() const = 0;
    virtual bool manualVisivel() const = 0;
    virtual void desmarcarManual() = 0;

    // Label field Edit6.
    virtual QString textoEtiqueta() const = 0;
    virtual void mostrarEtiqueta(const QString& texto) = 0;
    virtual void habilitarLimparEtiqueta() = 0;

    // Scale connection: closed at the start of every code; re-established at
    // the end (usaBalanca: the entry form uses the scale).
    virtual void fecharBalanca() = 0;
    virtual void reconectarBalanca(bool usaBalanca) = 0;

    // The pre-checks and the label dispatcher (processarEtiqueta) for a code
    // read, recognised once.
    virtual void processarEtiqueta(const CodigoEtiqueta& codigo) = 0;

    // Focus after a code: the next control (entry form "Leitor"), or the
    // weight field Edit2 when it can take focus (other forms).
    virtual void focarProximoControle() = 0;
    virtual void focarPeso() = 0;
};

} // namespace desossa
