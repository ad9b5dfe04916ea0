/*
 * Builds the credentials form with empty captions and runs the check of the typed password.
 * Derived screens supply the texts through mostrarTextos() and read the two fields through their
 * accessors. A check moves the password out of its field, gives it to conferirCredenciais() and
 * returns that result, while cancelling clears the field before the base class handles the click.
 */
#include "DialogoCredenciais.h"

#include "Erro.h"
#include "RotinasSessao.h"
#include "Segredo.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopeGuard>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace desossa {

DialogoCredenciais::DialogoCredenciais(const QString& nomeUsuario, const QString& nomeSenha,
                                       QWidget* parent)
    : TFilter5(parent)
{
    auto* imagem = new QLabel(this);
    imagem->setObjectName(u"Image1"_s);
    imagem->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
    m_titulo = new QLabel(this);
    m_titulo->setObjectName(u"Label1"_s);
    QFont negrito = m_titulo->font();
    negrito.setBold(true);
    m_titulo->setFont(negrito);

    m_usuario = new QLineEdit(this);
    m_usuario->setObjectName(nomeUsuario);
    m_usuario->setMaxLength(128);
    m_senha = new QLineEdit(this);
    m_senha->setObjectName(nomeSenha);
    m_senha->setEchoMode(QLineEdit::Password);
    m_senha->setMaxLength(128);
    m_rotuloUsuario = new QLabel(this);
    m_rotuloSenha = new QLabel(this);
    // The buddy link lets a mnemonic (&) in the caption move the focus to the field.
    m_rotuloUsuario->setBuddy(m_usuario);
    m_rotuloSenha->setBuddy(m_senha);

    // The layouts are created without a parent; adding each to the next, and corpo to areaTela(),
    // gives them an owner.
    auto* campos = new QFormLayout;
    campos->addRow(m_rotuloUsuario, m_usuario);
    campos->addRow(m_rotuloSenha, m_senha);
    auto* direita = new QVBoxLayout;
    direita->addWidget(m_titulo);
    direita->addLayout(campos);
    auto* corpo = new QHBoxLayout;
    corpo->addWidget(imagem, 0, Qt::AlignTop);
    corpo->addLayout(direita, 1);
    areaTela()->addLayout(corpo);
    setTabOrder(m_usuario, m_senha);
    resize(380, 170);
}

void DialogoCredenciais::mostrarTextos(const QString& janela, const QString& titulo,
                                       const QString& usuario, const QString& senha)
{
    setWindowTitle(janela);
    m_titulo->setText(titulo);
    m_rotuloUsuario->setText(usuario);
    m_rotuloSenha->setText(senha);
}

void DialogoCredenciais::mostrarUsuarioDaSessao(bool maiusculas)
{
    try {
        // UsuarioBanco() runs before the field is touched, so an Erro leaves its text intact;
        // other exception types pass through.
        const QString usuario = UsuarioBanco();
        m_usuario->setText(maiusculas ? usuario.toUpper() : usuario);
    } catch (const Erro&) {
        // Without the session's user the field simply stays as it is.
    }
}

ResultadoCredenciais DialogoCredenciais::conferirSenhaDigitada(const QString& usuario)
{
    QString senha = m_senha->text();
    // Cleared whatever the result will be, so a refused user has to type the password again.
    m_senha->clear();
    // Declared outside the block because the result must outlive the password copy.
    ResultadoCredenciais resultado = ResultadoCredenciais::Recusadas;
    {
        // The guard runs apagarSegredo() even when the check throws, and the block ends before the
        // message box below waits for the operator.
        auto apagar = qScopeGuard([&] { apagarSegredo(senha); });
        resultado = conferirCredenciais(usuario, senha);
    }
    if (resultado == ResultadoCredenciais::SenhaNaoConferida)
        QMessageBox::critical(
            this, windowTitle(),
            tr("O servidor não conferiu a senha deste usuário; peça ao administrador "
               "que exija senha (scram-sha-256) no pg_hba.conf."));
    return resultado;
}

void DialogoCredenciais::B_CancelaClick()
{
    m_senha->clear();
    TFilter5::B_CancelaClick();
}

} // namespace desossa
