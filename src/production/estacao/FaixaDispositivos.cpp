/*
 * A row of three labels that mirrors the device state owned elsewhere. The constructor builds the
 * labels once, subscribes to the state's alterado signal and paints the first values; after that
 * each signal repaints the three together. Only a reference to the state is kept, so that object
 * has to outlive the strip.
 */
#include "FaixaDispositivos.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

// NaoVerificado leaves the switch and shares the gray below with values outside the enum. With no
// default, compilers can warn about a newly added state.
QString cor(EstadoDispositivos::Situacao s)
{
    switch (s) {
    case EstadoDispositivos::Situacao::Conectado:
        return u"color: #1b7a1b;"_s;
    case EstadoDispositivos::Situacao::Reconectando:
        return u"color: #b36b00; font-weight: bold;"_s;
    case EstadoDispositivos::Situacao::Ausente:
        return u"color: #c00000; font-weight: bold;"_s;
    case EstadoDispositivos::Situacao::NaoVerificado:
        break;
    }
    return u"color: gray;"_s;
}

} // namespace

FaixaDispositivos::FaixaDispositivos(EstadoDispositivos& estado, QWidget* pai)
    : QFrame(pai), m_estado(estado)
{
    setObjectName(u"FaixaDispositivos"_s);
    setFrameShape(QFrame::StyledPanel);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(6, 1, 6, 1);
    lblBalanca = new QLabel(this);
    lblBalanca->setObjectName(u"lblEstadoBalanca"_s);
    lblImpressora = new QLabel(this);
    lblImpressora->setObjectName(u"lblEstadoImpressora"_s);
    lblBanco = new QLabel(this);
    lblBanco->setObjectName(u"lblEstadoBanco"_s);
    l->addWidget(lblBalanca);
    l->addSpacing(24);
    l->addWidget(lblImpressora);
    l->addSpacing(24);
    l->addWidget(lblBanco);
    l->addStretch(1);
    connect(&m_estado, &EstadoDispositivos::alterado, this, &FaixaDispositivos::mostrar);
    // The signal reports later changes only; without this call the labels would stay blank until
    // the first one.
    mostrar();
}

void FaixaDispositivos::mostrar()
{
    lblBalanca->setText(m_estado.textoBalanca());
    lblBalanca->setStyleSheet(cor(m_estado.balanca().situacao));
    lblImpressora->setText(m_estado.textoImpressora());
    lblImpressora->setStyleSheet(cor(m_estado.impressora().situacao));
    lblBanco->setText(m_estado.textoBanco());
    lblBanco->setStyleSheet(cor(m_estado.banco().situacao));
}

} // namespace desossa
