#include "DialogoPortaImpressora.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace desossa {

DialogoPortaImpressora::DialogoPortaImpressora(const QString& nomeGrupo, const QString& nomeLista,
                                               const QString& nomePainel, QWidget* parent)
    : QDialog(parent)
{
    setModal(true);

    QWidget* corpo = nullptr;
    if (!nomePainel.isEmpty()) {
        m_painel = new QFrame(this);
        m_painel->setObjectName(nomePainel);
    }
    m_grupo = new QGroupBox(m_painel ? static_cast<QWidget*>(m_painel) : this);
    m_grupo->setObjectName(nomeGrupo);
    m_lista = new QComboBox(m_grupo);
    m_lista->setObjectName(nomeLista);
    m_lista->setEditable(true);
    m_lista->addItems(
        {u"PRN"_s, u"TSPRN"_s, u"LPT1"_s, u"LPT2"_s, u"LPT3"_s, u"COM1"_s, u"COM2"_s, u"COM3"_s});
    m_lista->setCurrentIndex(0);
    m_lista->setMinimumWidth(220);
    auto* grupo = new QHBoxLayout(m_grupo);
    grupo->addWidget(m_lista);
    if (m_painel) {
        auto* painel = new QVBoxLayout(m_painel);
        painel->addWidget(m_grupo);
        corpo = m_painel;
    } else {
        corpo = m_grupo;
    }

    b_Sair = new QToolButton(this);
    b_Sair->setObjectName(u"b_Sair"_s);
    b_Sair->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(b_Sair, &QToolButton::clicked, this, &QDialog::accept);

    auto* barra = new QHBoxLayout;
    barra->addWidget(b_Sair);
    barra->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(barra);
    layout->addWidget(corpo);
}

void DialogoPortaImpressora::mostrarTextos(const QString& janela, const QString& grupo,
                                           const QString& sair)
{
    setWindowTitle(janela);
    m_grupo->setTitle(grupo);
    b_Sair->setText(sair);
}

void DialogoPortaImpressora::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        traduzirTela();
    QDialog::changeEvent(e);
}

QString DialogoPortaImpressora::porta() const
{
    return m_lista->currentText();
}

void DialogoPortaImpressora::definirPorta(const QString& porta)
{
    m_lista->setCurrentText(porta);
}

} // namespace desossa
