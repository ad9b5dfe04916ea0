#include "TF_LoginLiberacaoPesagemDesossa.h"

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
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace desossa {

TF_LoginLiberacaoPesagemDesossa::TF_LoginLiberacaoPesagemDesossa(QWidget* parent) : TFilter5(parent)
{
    setObjectName(u"F_LoginLiberacaoPesagemDesossa"_s);
    auto* imagem = new QLabel(this);
    imagem->setObjectName(u"Image1"_s);
    imagem->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
    m_titulo = new QLabel(this);
    m_titulo->setObjectName(u"Label1"_s);
    QFont negrito = m_titulo->font();
    negrito.setBold(true);
    m_titulo->setFont(negrito);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(u"Edit1"_s);
    Edit1->setMaxLength(128);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(u"Edit2"_s);
    Edit2->setEchoMode(QLineEdit::Password);
    Edit2->setMaxLength(128);
    m_rotuloUsuario = new QLabel(this);
    m_rotuloSenha = new QLabel(this);
    m_rotuloUsuario->setBuddy(Edit1);
    m_rotuloSenha->setBuddy(Edit2);

    auto* campos = new QFormLayout;
    campos->addRow(m_rotuloUsuario, Edit1);
    campos->addRow(m_rotuloSenha, Edit2);
    auto* direita = new QVBoxLayout;
    direita->addWidget(m_titulo);
    direita->addLayout(campos);
    auto* corpo = new QHBoxLayout;
    corpo->addWidget(imagem, 0, Qt::AlignTop);
    corpo->addLayout(direita, 1);
    areaTela()->addLayout(corpo);
    setTabOrder(Edit1, Edit2);
    resize(380, 170);
    traduzirLogin();
}

void TF_LoginLiberacaoPesagemDesossa::traduzirTela()
{
    TFilter5::traduzirTela();
    traduzirLogin();
}

void TF_LoginLiberacaoPesagemDesossa::traduzirLogin()
{
    setWindowTitle(tr("Login para Liberação"));
    m_titulo->setText(tr("Digite o nome e a Senha do Usuário"));
    m_rotuloUsuario->setText(tr("Usuário"));
    m_rotuloSenha->setText(tr("Senha"));
}

void TF_LoginLiberacaoPesagemDesossa::showEvent(QShowEvent* e)
{
    TFilter5::showEvent(e);
    if (!m_preenchido) {
        m_preenchido = true;
        try {
            Edit1->setText(UsuarioBanco());
        } catch (const Erro&) {
            // Without the session's user the field simply stays empty.
        }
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
    TFilter5::keyPressEvent(e);
}

void TF_LoginLiberacaoPesagemDesossa::B_OKClick()
{
    sairDoControleAtivo();
    const QString usuario = nomeDoPapel(Edit1->text());
    QString senha = Edit2->text();
    Edit2->clear();
    Conected = conferirCredenciais(usuario, senha);
    senha.fill(u'\0');
    senha.clear();
    Username.clear();
    UserCode = 0;
    if (Conected) {
        Username = usuario;
        Consulta q;
        q.adicionarLinha(u" SELECT USER_ID ID FROM ALL_USERS "_s);
        q.adicionarLinha(u"  WHERE USERNAME = :USUARIO "_s);
        q.bind(u"USUARIO"_s, Username);
        q.abrir();
        if (!q.eof())
            UserCode = q.campo(u"ID"_s).toLongLong();
    }
    done(Conected ? QDialog::Accepted : QDialog::Rejected);
}

void TF_LoginLiberacaoPesagemDesossa::B_CancelaClick()
{
    Edit2->clear();
    Conected = false;
    TFilter5::B_CancelaClick();
}

} // namespace desossa
