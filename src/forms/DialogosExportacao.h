#pragma once

#include "desossa_forms_export.h"

#include <QString>

class QUrl;
class QWidget;

namespace desossa {

// The questions and messages of exporting a file. The screens answer them
// with message boxes (object name "MensagemExportacao") and open files with
// the desktop's handler; tests answer them without windows.
class DESOSSA_FORMS_EXPORT DialogosExportacao
{
public:
    virtual ~DialogosExportacao();

    // Yes / No; true only for Yes.
    virtual bool pergunta(const QString& titulo, const QString& texto) = 0;
    virtual void informacao(const QString& texto) = 0;
    virtual void erro(const QString& texto) = 0;
    // Opens a file with the desktop's application for it; false when none
    // could be started.
    virtual bool abrirArquivo(const QString& caminho) = 0;
};

// Message boxes over `pai`, files opened through QDesktopServices.
class DESOSSA_FORMS_EXPORT DialogosExportacaoTela : public DialogosExportacao
{
public:
    explicit DialogosExportacaoTela(QWidget* pai) : m_pai(pai) {}
    bool pergunta(const QString& titulo, const QString& texto) override;
    void informacao(const QString& texto) override;
    void erro(const QString& texto) override;
    bool abrirArquivo(const QString& caminho) override;

private:
    QWidget* m_pai;
};

} // namespace desossa
