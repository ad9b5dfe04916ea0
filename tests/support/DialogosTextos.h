#pragma once

#include "DialogosEstacao.h"

#include <QStringList>

namespace desossa::teste {

// The station's dialogs in a test: every text shown (warnings, errors,
// information, operator messages) is kept in `textos` in the order shown;
// questions are answered Yes, and kept too when `guardarPerguntas`.
class DialogosTextos : public DialogosEstacao
{
public:
    QStringList textos;
    bool guardarPerguntas = false;
    void aviso(const QString& t) override { textos << t; }
    void erro(const QString& t) override { textos << t; }
    void informacao(const QString& t) override { textos << t; }
    bool pergunta(const QString& t) override
    {
        if (guardarPerguntas)
            textos << t;
        return true;
    }
    void mensagemOperador(const QString& t, int) override { textos << t; }
    QString entradaTexto(const QString&, const QString&) override { return {}; }
};

} // namespace desossa::teste
