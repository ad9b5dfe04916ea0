/*
 * Asks for a user name and password, checks them and publishes the outcome in Conected, Username
 * and UserCode. Showing fills in the name and puts the focus on the password; OK checks and closes
 * with a matching dialog code, while cancelling skips the check.
 */
#include "TF_LoginLiberacaoPesagemDesossa.h"

#include "Consulta.h"

#include <QKeyEvent>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace desossa {

TF_LoginLiberacaoPesagemDesossa::TF_LoginLiberacaoPesagemDesossa(QWidget* parent)
    : DialogoCredenciais(u"Edit1"_s, u"Edit2"_s, parent)
{
    setObjectName(u"F_LoginLiberacaoPesagemDesossa"_s);
    Edit1 = campoUsuario();
    Edit2 = campoSenha();
    // A virtual call made while the base constructor runs cannot reach this class's traduzirTela,
    // so the texts are set here.
    traduzirLogin();
}

void TF_LoginLiberacaoPesagemDesossa::traduzirTela()
{
    DialogoCredenciais::traduzirTela();
    traduzirLogin();
}

void TF_LoginLiberacaoPesagemDesossa::traduzirLogin()
{
    mostrarTextos(tr("Login para Liberação"), tr("Digite o nome e a Senha do Usuário"),
                  tr("Usuário"), tr("Senha"));
}

void TF_LoginLiberacaoPesagemDesossa::showEvent(QShowEvent* e)
{
    DialogoCredenciais::showEvent(e);
    // Prefilled on the first show only, so a name typed earlier is not overwritten when the dialog
    // is shown again.
    if (!m_preenchido) {
        m_preenchido = true;
        mostrarUsuarioDaSessao(false);
    }
    Edit2->setFocus(Qt::OtherFocusReason);
}

bool TF_LoginLiberacaoPesagemDesossa::teclaEnter(QWidget* /*foco*/)
{
    B_OKClick();
    return true;
}

void TF_LoginLiberacaoPesagemDesossa::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        B_CancelaClick();
        return;
    }
    DialogoCredenciais::keyPressEvent(e);
}

void TF_LoginLiberacaoPesagemDesossa::B_OKClick()
{
    sairDoControleAtivo();
    const QString usuario = nomeDoPapel(Edit1->text());
    Conected = conferirSenhaDigitada(usuario) == ResultadoCredenciais::Aceitas;
    // Cleared before the result is examined, so a refused login leaves no identity from an earlier
    // accepted one.
    Username.clear();
    UserCode = 0;
    if (Conected) {
        Username = usuario;
        Consulta q;
        q.adicionarLinha(u" SELECT USER_ID ID FROM ALL_USERS "_s);
        q.adicionarLinha(u"  WHERE USERNAME = :USUARIO "_s);
        q.bind(u"USUARIO"_s, Username);
        q.abrir();
        // With no matching row UserCode stays 0, although Conected remains true.
        if (!q.eof())
            UserCode = q.campo(u"ID"_s).toLongLong();
    }
    done(Conected ? QDialog::Accepted : QDialog::Rejected);
}

void TF_LoginLiberacaoPesagemDesossa::B_CancelaClick()
{
    Conected = false;
    DialogoCredenciais::B_CancelaClick();
}

} // namespace desossa
