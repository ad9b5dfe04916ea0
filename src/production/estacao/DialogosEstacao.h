#pragma once

#include "desossa_production_export.h"

#include <QString>

namespace desossa {

struct AvisoOperador;

// The questions and messages of the weighing station. The screen answers them
// with message boxes and the operator message window; tests and the room-load
// tool answer them without windows.
class DESOSSA_PRODUCTION_EXPORT DialogosEstacao
{
public:
    virtual ~DialogosEstacao();

    virtual void aviso(const QString& texto) = 0;      // warning, OK button
    virtual void erro(const QString& texto) = 0;       // error, OK button
    virtual void informacao(const QString& texto) = 0; // information, OK button
    // Yes / No; true only for Yes.
    virtual bool pergunta(const QString& texto) = 0;
    // The operator message window (TF_Mensagem) at a font size.
    virtual void mensagemOperador(const QString& texto, int tamanhoFonte) = 0;
    // An input box; empty when cancelled.
    virtual QString entradaTexto(const QString& titulo, const QString& rotulo) = 0;
    // A message of product, lot and tare entry. By default: the operator
    // message window for its line and main layouts, the error and
    // information boxes for the others.
    virtual void avisoOperador(const AvisoOperador& aviso);

    // How the weight release window (TF_MensagensPesagemDesossa) was closed:
    // "&Continuar", "Cancela&r", or any other way.
    enum class RespostaLiberacao { Continuar, Cancelar, Fechada };
    // The weight release window with a text at a font size, "&Continuar"
    // shown only `comLiberacao`. By default: the operator message window,
    // answered as closed.
    virtual RespostaLiberacao janelaLiberacaoPeso(const QString& texto, int tamanhoFonte,
                                                  bool comLiberacao);
    // The release login (TF_LoginLiberacaoPesagemDesossa): the user whose
    // name and password the database accepted; empty when none was (the
    // default).
    virtual QString loginLiberacao();
};

} // namespace desossa
