#include "TF_PesagemDesossa.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace desossa {

TF_PesagemDesossa::TF_PesagemDesossa(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"F_PesagemDesossa"_s);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(1000, 640);
    m_barra = new QToolBar(this);
    m_barra->setToolButtonStyle(Qt::ToolButtonTextOnly);
    B_Iniciar = m_barra->addAction(QString());
    B_Parar = m_barra->addAction(QString());
    m_barra->addSeparator();
    B_Sair = m_barra->addAction(QString());
    m_barra->addSeparator();
    B_Localizar = m_barra->addAction(QString());
    B_Imprime = m_barra->addAction(QString());
    B_EncerrarOrdem = m_barra->addAction(QString());
    B_Finalizar = m_barra->addAction(QString());
    B_Iniciar->setObjectName(u"B_Iniciar"_s);
    B_Parar->setObjectName(u"B_Parar"_s);
    B_Sair->setObjectName(u"B_Sair"_s);
    B_Localizar->setObjectName(u"B_Localizar"_s);
    B_Imprime->setObjectName(u"B_Imprime"_s);
    B_EncerrarOrdem->setObjectName(u"B_EncerrarOrdem"_s);
    B_Finalizar->setObjectName(u"B_Finalizar"_s);
    connect(B_Sair, &QAction::triggered, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_barra);
    layout->addStretch();
    traduzirTela();
}

void TF_PesagemDesossa::traduzirTela()
{
    setWindowTitle(tr("Entrada Produção"));
    B_Iniciar->setText(tr("I&niciar"));
    B_Parar->setText(tr("&Parar"));
    B_Sair->setText(tr("&Sair"));
    B_Localizar->setText(tr("&Localizar"));
    B_Imprime->setText(tr("&Imprime"));
    B_EncerrarOrdem->setText(tr("Encerrar Ordem"));
    B_Finalizar->setText(tr("Finalizar"));
}

void TF_PesagemDesossa::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        traduzirTela();
    QDialog::changeEvent(e);
}

} // namespace desossa
