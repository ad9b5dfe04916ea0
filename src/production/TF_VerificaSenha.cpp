#include "TF_VerificaSenha.h"

#include "Consulta.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>

using namespace Qt::StringLiterals;

namespace desossa {

TF_VerificaSenha::TF_VerificaSenha(QWidget* parent)
    : DialogoCredenciais(u"Usuario"_s, u"Senha"_s, parent)
{
    setObjectName(u"F_VerificaSenha"_s);
    Usuario = campoUsuario();
    Senha = campoSenha();

    // The user name is shown in upper case while typing and again on exit.
    connect(Usuario, &QLineEdit::textEdited, this, [this](const QString& texto) {
        const QString maiusculas = texto.toUpper();
        if (maiusculas != texto) {
            const int cursor = Usuario->cursorPosition();
            Usuario->setText(maiusculas);
            Usuario->setCursorPosition(cursor);
        }
    });
    connect(Usuario, &QLineEdit::editingFinished, this, &TF_VerificaSenha::UsuarioExit);
    traduzirVerifica();
}

void TF_VerificaSenha::traduzirTela()
{
    DialogoCredenciais::traduzirTela();
    traduzirVerifica();
}

void TF_VerificaSenha::traduzirVerifica()
{
    mostrarTextos(tr("Login"), tr("Digite o nome do usuário e a senha"), tr("Usuário"),
                  tr("Senha"));
}

void TF_VerificaSenha::UsuarioExit()
{
    Usuario->setText(Usuario->text().toUpper());
}

void TF_VerificaSenha::showEvent(QShowEvent* e)
{
    DialogoCredenciais::showEvent(e);
    mostrarUsuarioDaSessao(true);
    Conectou = false;
    Senha->setFocus(Qt::OtherFocusReason);
}

bool TF_VerificaSenha::teclaEnter(QWidget* foco)
{
    if (foco == Senha) {
        B_OKClick();
        return true;
    }
    return DialogoCredenciais::teclaEnter(foco);
}

void TF_VerificaSenha::keyPressEvent(QKeyEvent* e)
{
    // Esc in the two fields tries the login rather than cancelling.
    if (e->key() == Qt::Key_Escape) {
        QWidget* foco = focusWidget();
        if (foco == Usuario || foco == Senha) {
            B_OKClick();
            return;
        }
    }
    DialogoCredenciais::keyPressEvent(e);
}

void TF_VerificaSenha::B_OKClick()
{
    sairDoControleAtivo();
    {
        // The module's own session must be alive before a second one is
        // opened beside it.
        Consulta q;
        q.setSql(u"SELECT /*PRG #4760*/ * FROM DUAL"_s);
        q.abrir();
    }
    const ResultadoCredenciais resultado = conferirSenhaDigitada(Usuario->text());
    Conectou = resultado == ResultadoCredenciais::Aceitas;
    if (Conectou) {
        accept();
        return;
    }
    // A password the server did not check was already reported.
    if (resultado == ResultadoCredenciais::Recusadas)
        QMessageBox::critical(this, windowTitle(), tr("Senha e usuário não combinam !"));
    Senha->setFocus(Qt::OtherFocusReason);
}

void TF_VerificaSenha::B_CancelaClick()
{
    Conectou = false;
    DialogoCredenciais::B_CancelaClick();
}

} // namespace desossa
