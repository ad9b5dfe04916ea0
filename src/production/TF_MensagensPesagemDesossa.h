#pragma once

#include "desossa_production_export.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace desossa {

// The weight release window "Mensagem": the weighing station tells the
// operator why a weighing is refused. A centred message line (lblMensagem,
// large red bold Arial; the caller sets text and size with setMensagem), a
// release button "&Continuar" (btnContinuar, which every caller hides) and
// "Cancela&r" (btnCancelar).
//
// Cancelou() is what the station copies into its flag `Cancelou` after
// exec(): false when the window shows, true whenever it was closed other than
// by "&Continuar". "Cancela&r" also emits cancelado() before closing, so the
// station writes its refusal log (GravaLog); closing by Esc or the window's
// close button does not.
class DESOSSA_PRODUCTION_EXPORT TF_MensagensPesagemDesossa : public QDialog
{
    Q_OBJECT
public:
    explicit TF_MensagensPesagemDesossa(QWidget* parent = nullptr);

    void setMensagem(const QString& texto, int tamanhoFonte);
    QString mensagem() const;

    bool Cancelou() const { return m_cancelou; }

    QLabel* lblMensagem = nullptr;
    QPushButton* btnContinuar = nullptr;
    QPushButton* btnCancelar = nullptr;

signals:
    void cancelado();

public slots:
    void btnContinuarClick();
    void btnCancelarClick();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    void changeEvent(QEvent* e) override;

private:
    void traduzirTela();

    bool m_cancelou = false;
    bool m_liberado = false;
};

} // namespace desossa
