#include "TF_VerificaSenha.h"

#include "Consulta.h"
#include "Erro.h"
#include "RotinasSessao.h"
#include "VerificacaoCredenciais.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace desossa {

TF_VerificaSenha::TF_VerificaSenha(QWidget* parent) : TFilter5(parent)
{
    setObjectName(u"F_VerificaSenha"_s);
    auto* imagem = new QLabel(this);
    imagem->setObjectName(u"Image1"_s);
    imagem->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
    m_titulo = new QLabel(this);
    m_titulo->setObjectName(u"Label1"_s);
    QFont negrito = m_titulo->font();
    negrito.setBold(true);
    m_titulo->setFont(negrito);

    Usuario = new QLineEdit(this);
    Usuario->setObjectName(u"Usuario"_s);
    Usuario->setMaxLength(128);
    Senha = new QLineEdit(this);
    Senha->setObjectName(u"Senha"_s);
    Senha->setEchoMode(QLineEdit::Password);
    Senha->setMaxLength(128);
    m_rotuloUsuario = new QLabel(this);
    m_rotuloSenha = new QLabel(this);
    m_rotuloUsuario->setBuddy(Usuario);
    m_rotuloSenha->setBuddy(Senha);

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

    auto* campos = new QFormLayout;
    campos->addRow(m_rotuloUsuario, Usuario);
    campos->addRow(m_rotuloSenha, Senha);
    auto* direita = new QVBoxLayout;
    direita->addWidget(m_titulo);
    direita->addLayout(campos);
    auto* corpo = new QHBoxLayout;
    corpo->addWidget(imagem, 0, Qt::AlignTop);
    corpo->addLayout(direita, 1);
    areaTela()->addLayout(corpo);
    setTabOrder(Usuario, Senha);
    resize(380, 170);
    traduzirVerifica();
}

void TF_VerificaSenha::traduzirTela()
{
    TFilter5::traduzirTela();
    traduzirVerifica();
}

void TF_VerificaSenha::traduzirVerifica()
{
    setWindowTitle(tr("Login"));
    m_titulo->setText(tr("Digite o nome do usuário e a senha"));
    m_rotuloUsuario->setText(tr("Usuário"));
    m_rotuloSenha->setText(tr("Senha"));
}

void TF_VerificaSenha::UsuarioExit()
{
    Usuario->setText(Usuario->text().toUpper());
}

void TF_VerificaSenha::showEvent(QShowEvent* e)
{
    TFilter5::showEvent(e);
    try {
        Usuario->setText(UsuarioBanco().toUpper());
    } catch (const Erro&) {
        // Without the session's user the field simply stays as it is.
    }
    Conectou = false;
    Senha->setFocus(Qt::OtherFocusReason);
}

bool TF_VerificaSenha::teclaEnter(QWidget* foco)
{
    if (foco == Senha) {
        B_OKClick();
        return true;
    }
    return TFilter5::teclaEnter(foco);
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
    TFilter5::keyPressEvent(e);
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
    QString senha = Senha->text();
    Senha->clear();
    Conectou = conferirCredenciais(Usuario->text(), senha);
    senha.fill(u'\0');
    senha.clear();
    if (Conectou) {
        accept();
        return;
    }
    QMessageBox::critical(this, windowTitle(), tr("Senha e usuário não combinam !"));
    Senha->setFocus(Qt::OtherFocusReason);
}

void TF_VerificaSenha::B_CancelaClick()
{
    Senha->clear();
    Conectou = false;
    TFilter5::B_CancelaClick();
}

} // namespace desossa
