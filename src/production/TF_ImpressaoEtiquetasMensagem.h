#pragma once

#include "desossa_production_export.h"
#include "RespostaMensagem.h"

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace desossa {

class TocadorSom;

// Message box of the label printing screens: borderless, centred, a dark red
// text panel (pnlMensagem with lblMensagem) and the buttons "&Sim" (btnSim),
// "&Não" (btnNao) and "&OK" (btnOk), which the caller shows or hides. The
// answer is kept in `resultado`: RespostaSim (6), RespostaNao (7) or
// RespostaOk (1); exec() gives Accepted for "&Sim" and "&OK", Rejected for
// "&Não". Esc means "&Não". The error sound plays when it shows.
class DESOSSA_PRODUCTION_EXPORT TF_ImpressaoEtiquetasMensagem : public QDialog
{
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetasMensagem(QWidget* parent = nullptr);

    void setTexto(const QString& texto);
    QString texto() const;

    int resultado = 0;

    QFrame* pnlMensagem = nullptr;
    QLabel* lblMensagem = nullptr;
    QPushButton* btnSim = nullptr;
    QPushButton* btnNao = nullptr;
    QPushButton* btnOk = nullptr;

    TocadorSom* PlayerErro() const { return m_playerErro; }

public slots:
    void btnSimClick();
    void btnNaoClick();
    void btnOkClick();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void traduzirTela();
    void tirarFoco();

    TocadorSom* m_playerErro = nullptr;
};

} // namespace desossa
