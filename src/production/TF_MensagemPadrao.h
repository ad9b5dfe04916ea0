#pragma once

#include "desossa_production_export.h"
#include "RespostaMensagem.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace desossa {

class TocadorSom;

// The standard message box "Mensagem": dialog border, on top of everything, a
// red centred word-wrapped text (Verdana, lblMensagem) and the buttons "Ok"
// (B_Ok, default, exec() gives RespostaOk), "&Sim" (B_Sim, RespostaSim) and
// "&Não" (B_Nao, RespostaNao); Esc closes without an answer (Rejected). With
// DisparaSomErro set, the error sound plays when it shows.
class DESOSSA_PRODUCTION_EXPORT TF_MensagemPadrao : public QDialog
{
    Q_OBJECT
public:
    explicit TF_MensagemPadrao(QWidget* parent = nullptr);

    void setTexto(const QString& texto, int tamanhoFonte);
    QString texto() const;

    bool DisparaSomErro = false;

    QLabel* lblMensagem = nullptr;
    QPushButton* B_Ok = nullptr;
    QPushButton* B_Sim = nullptr;
    QPushButton* B_Nao = nullptr;

    TocadorSom* PlayerErro() const { return m_playerErro; }

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void traduzirTela();

    TocadorSom* m_playerErro = nullptr;
};

// The standard message routine: a TF_MensagemPadrao with the trimmed `texto`
// at `tamanhoFonte` points and only "Ok", the error sound when `tocarSom` is
// set; shown modally and released afterwards. The label worker reaches it
// through a blocking call onto the user-interface thread.
DESOSSA_PRODUCTION_EXPORT void mostrarMensagemPadrao(const QString& texto, int tamanhoFonte,
                                                     bool tocarSom);

} // namespace desossa
