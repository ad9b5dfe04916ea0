#pragma once

#include "desossa_production_export.h"
#include "DialogoCredenciais.h"

class QLineEdit;

namespace desossa {

// Password check "Login": a user proves his database user name (Usuario,
// shown in upper case, prefilled with the session's user) and password
// (Senha) before a guarded action such as a second copy of a label.
//
// "&OK" — also Enter and Esc in the password, and Esc in the user name — asks
// the module's connection first (a database failure there reaches the error
// dialog), then proves the credentials with a verification session of their
// own (conferirCredenciais, which uses the role name in lower case). Accepted:
// Conectou is true and the dialog closes with Accepted. Refused: the error box
// "Senha e usuário não combinam !" (or, for a password the server did not
// check, the message of DialogoCredenciais), the password is cleared and
// focused, and the dialog stays open. "&Cancela" closes with Conectou false. Enter in the
// user name moves to the password.
//
// The caller reads Conectou and Usuario->text() (upper case, as the
// employee table keeps user names).
class DESOSSA_PRODUCTION_EXPORT TF_VerificaSenha : public DialogoCredenciais
{
    Q_OBJECT
public:
    explicit TF_VerificaSenha(QWidget* parent = nullptr);

    bool Conectou = false;
    bool encerra_item = false;

    QLineEdit* Usuario = nullptr;
    QLineEdit* Senha = nullptr;

public slots:
    void B_OKClick() override;
    void B_CancelaClick() override;

protected:
    void showEvent(QShowEvent* e) override;
    bool teclaEnter(QWidget* foco) override;
    void keyPressEvent(QKeyEvent* e) override;
    void traduzirTela() override;

private:
    void traduzirVerifica();
    void UsuarioExit();
};

} // namespace desossa
