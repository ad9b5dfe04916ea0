#pragma once

#include "desossa_production_export.h"
#include "TFilter5.h"
#include "VerificacaoCredenciais.h"

#include <QString>

class QLabel;
class QLineEdit;

namespace desossa {

// What the release login and the password check share: a warning image, a
// bold title, a user-name field and a password field (hidden, up to 128
// characters each) under their labels, and the proof of the typed password.
//
// The screens keep their own object names, texts (tr() in their own context)
// and keys; they give the texts to mostrarTextos() from their traduzirTela().
// "&Cancela" clears the password before closing. A password is proven only
// when the server really checked it: a login that pg_hba.conf lets in without
// a password is refused with "O servidor não conferiu a senha deste usuário;
// peça ao administrador que exija senha (scram-sha-256) no pg_hba.conf.".
class DESOSSA_PRODUCTION_EXPORT DialogoCredenciais : public TFilter5
{
    Q_OBJECT
public:
    // `nomeUsuario` and `nomeSenha` are the object names of the two fields.
    DialogoCredenciais(const QString& nomeUsuario, const QString& nomeSenha,
                       QWidget* parent = nullptr);

public slots:
    void B_CancelaClick() override;

protected:
    QLineEdit* campoUsuario() const { return m_usuario; }
    QLineEdit* campoSenha() const { return m_senha; }

    void mostrarTextos(const QString& janela, const QString& titulo, const QString& usuario,
                       const QString& senha);
    // Fills the user-name field with the session's user (in upper case when
    // asked); without it the field stays as it is.
    void mostrarUsuarioDaSessao(bool maiusculas);
    // Proves `usuario` with the typed password (conferirCredenciais). The
    // password leaves its field before the check and is wiped after it. When
    // the server let the user in without checking the password, the operator
    // is told so (a box) and the answer is SenhaNaoConferida.
    ResultadoCredenciais conferirSenhaDigitada(const QString& usuario);

private:
    QLabel* m_titulo = nullptr;
    QLabel* m_rotuloUsuario = nullptr;
    QLabel* m_rotuloSenha = nullptr;
    QLineEdit* m_usuario = nullptr;
    QLineEdit* m_senha = nullptr;
};

} // namespace desossa
