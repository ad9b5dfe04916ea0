#pragma once

#include "desossa_production_export.h"

#include <QMetaType>
#include <QString>

class QWidget;

namespace desossa {

// A message of product, lot and tare entry for the operator, as the weighing
// station shows it. The entry classes return it and the station's panels
// emit it; the station decides where it appears (exibirAvisoOperador is the
// usual way).
struct DESOSSA_PRODUCTION_EXPORT AvisoOperador
{
    enum class Forma {
        Nenhuma,
        // Operator message window in its line layout (mostrarMensagem): the
        // text at `tamanhoFonte` points, error sound, "&Ok <F5>".
        Linha,
        // Operator message window in its main layout: the text at
        // `tamanhoFonte` points with only the first answer ("&Sim"), error
        // sound.
        Principal,
        // Error dialog with an OK button.
        Erro,
        // Information dialog with an OK button.
        Informacao,
    };

    Forma forma = Forma::Nenhuma;
    QString texto;
    int tamanhoFonte = 0;
    // The refusal sets the station's error flag v_erro.
    bool marcaErro = false;

    bool vazio() const { return forma == Forma::Nenhuma; }

    static AvisoOperador linha(const QString& texto, int tamanhoFonte, bool marcaErro);
    static AvisoOperador principal(const QString& texto, int tamanhoFonte, bool marcaErro);
    static AvisoOperador erro(const QString& texto, bool marcaErro);
    static AvisoOperador informacao(const QString& texto);
};

// Shows the message modally over `pai`'s window: the operator message window
// (TF_Mensagem) for Linha and Principal, a message box titled like the
// window (object name "MensagemEstacao") for Erro and Informacao. Returns
// when the operator has answered; nothing for Nenhuma.
DESOSSA_PRODUCTION_EXPORT void exibirAvisoOperador(const AvisoOperador& aviso, QWidget* pai);

} // namespace desossa

Q_DECLARE_METATYPE(desossa::AvisoOperador)
