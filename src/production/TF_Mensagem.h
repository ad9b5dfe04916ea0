#pragma once

#include "desossa_production_export.h"

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace desossa {

class TocadorSom;

// The operator message window: borderless, centred, on top of everything,
// with the error sound when it shows (the beep without a sound file).
//
// Two layouts:
// - main panel (pnlPrincipal): a large centred text (setTexto), optional
//   detail lines "Produto:", "Número Caixa:", "Peso Bruto:", "Tara:",
//   "Peso Líquido:" (setDetalhes) and the buttons "&Sim" (btnSim), "&Ok <F5>"
//   (btnOk) and "&Não" (btnNao), which the caller shows or hides;
// - line panel (pnlMsg): a word-wrapped text lblPnlMsg at a size the caller
//   chooses, with one button "&Ok <F5>" (btnOkMsg) — see mostrarMensagem.
// When the main text is not blank at show time, the line panel and the detail
// lines are hidden.
//
// exec() gives Accepted for "&Sim" and "&Ok <F5>", Rejected for "&Não". F5
// presses the visible "&Ok <F5>"; Enter presses the focused button; Esc does
// nothing (the operator must answer). The window is made for one message.
class DESOSSA_PRODUCTION_EXPORT TF_Mensagem : public QDialog
{
    Q_OBJECT
public:
    explicit TF_Mensagem(QWidget* parent = nullptr);

    // The main panel's text (set while the window is hidden).
    void setTexto(const QString& texto);
    QString texto() const;
    void setDetalhes(const QString& produto, const QString& numeroCaixa, const QString& pesoBruto,
                     const QString& tara, const QString& pesoLiquido);
    // Line layout: the main panel emptied and hidden, the line panel with
    // `texto` at `tamanhoFonte` points.
    void usarLinha(const QString& texto, int tamanhoFonte);

    // Set by the pallet screens that use this window; false after creation.
    bool montagem_pallet = false;

    QFrame* pnlPrincipal = nullptr;
    QLabel* lblTexto = nullptr;
    QWidget* pnlDetalhes = nullptr;
    QLabel* lblProdutoValor = nullptr;
    QLabel* lblNumeroCaixaValor = nullptr;
    QLabel* lblPesoBrutoValor = nullptr;
    QLabel* lblTaraValor = nullptr;
    QLabel* lblPesoLiquidoValor = nullptr;
    QPushButton* btnSim = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnNao = nullptr;
    QFrame* pnlMsg = nullptr;
    QLabel* lblPnlMsg = nullptr;
    QPushButton* btnOkMsg = nullptr;

    TocadorSom* PlayerErro() const { return m_playerErro; }

public slots:
    void btnSimClick();
    void btnOkClick();
    void btnNaoClick();
    void btnOkMsgClick();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void traduzirTela();
    void tirarFoco();

    QLabel* m_rotuloProduto = nullptr;
    QLabel* m_rotuloNumeroCaixa = nullptr;
    QLabel* m_rotuloPesoBruto = nullptr;
    QLabel* m_rotuloTara = nullptr;
    QLabel* m_rotuloPesoLiquido = nullptr;
    TocadorSom* m_playerErro = nullptr;
};

// The operator message routine: a TF_Mensagem in its line layout with `texto`
// at `tamanhoFonte` points, shown modally until "&Ok <F5>" or F5, with the
// error sound; released afterwards.
DESOSSA_PRODUCTION_EXPORT void mostrarMensagem(const QString& texto, int tamanhoFonte);

} // namespace desossa
