#pragma once

#include "desossa_production_export.h"
#include "DialogoCredenciais.h"

#include <QString>

class QLineEdit;

namespace desossa {

// Release login "Login para Liberação": a second person (a supervisor) types
// his database user name (Edit1, prefilled with the session's user) and
// password (Edit2) to allow an action such as closing an order by hand.
//
// "&OK" (or Enter anywhere) proves the credentials with a verification
// session of their own (conferirCredenciais) and closes in both cases; a
// wrong name or password is not shown, a password the server did not check
// is (DialogoCredenciais). "&Cancela" (or Esc) closes without trying. The caller
// reads, after exec():
// - Conected: the database accepted the user name and password;
// - Username: the user's role name (trimmed, lower case, as PostgreSQL knows
//   it);
// - UserCode: its USER_ID in ALL_USERS (the role's id).
// exec() also gives Accepted only when the login was accepted. The password
// is cleared from the field right after the check and kept nowhere.
class DESOSSA_PRODUCTION_EXPORT TF_LoginLiberacaoPesagemDesossa : public DialogoCredenciais
{
    Q_OBJECT
public:
    explicit TF_LoginLiberacaoPesagemDesossa(QWidget* parent = nullptr);

    bool Conected = false;
    QString Username;
    qint64 UserCode = 0;

    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;

public slots:
    void B_OKClick() override;
    void B_CancelaClick() override;

protected:
    void showEvent(QShowEvent* e) override;
    bool teclaEnter(QWidget* foco) override;
    void keyPressEvent(QKeyEvent* e) override;
    void traduzirTela() override;

private:
    void traduzirLogin();

    bool m_preenchido = false;
};

} // namespace desossa
