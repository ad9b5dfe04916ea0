#include "PainelUltimaEtiqueta.h"

#include "ArquivoEtiquetas.h"
#include "Erro.h"
#include "RenderizadorZpl.h"
#include "TParametrosEtiquetaList.h"
#include "VisorEtiqueta.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace desossa {

PainelUltimaEtiqueta::PainelUltimaEtiqueta(QString nomeTerminal, QString nomeBase, QWidget* parent)
    : QDialog(parent, Qt::Tool), m_terminal(std::move(nomeTerminal)), m_base(std::move(nomeBase)),
      m_visor(new VisorEtiqueta(this))
{
    setObjectName(u"PainelUltimaEtiqueta"_s);
    setWindowTitle(tr("Última etiqueta impressa"));
    auto* atualizar = new QPushButton(tr("&Atualizar"), this);
    auto* fechar = new QPushButton(tr("&Fechar"), this);
    atualizar->setObjectName(u"btnAtualizar"_s);
    connect(atualizar, &QPushButton::clicked, this, &PainelUltimaEtiqueta::atualizar);
    connect(fechar, &QPushButton::clicked, this, &QDialog::close);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(atualizar);
    botoes->addWidget(fechar);
    auto* l = new QVBoxLayout(this);
    l->addWidget(m_visor, 1);
    l->addLayout(botoes);
    resize(520, 400);
}

void PainelUltimaEtiqueta::atualizar()
{
    try {
        const ArquivoEtiquetas arquivo(m_base);
        const auto ultima = arquivo.ultima(m_terminal);
        if (!ultima) {
            m_visor->limpar(tr("Nenhuma etiqueta impressa nesta estação."));
            return;
        }
        const QString resolucao = ModeloZpl::resolucaoEstacao(m_base);
        RenderizadorZpl r(resolucao == u"3"_s ? 600 : resolucao == u"2"_s ? 300 : 203);
        r.carregarGraficos(arquivo.graficos());
        const QList<EtiquetaDesenhada> etiquetas = r.renderizar(ultima->bytes);
        if (etiquetas.isEmpty()) {
            m_visor->limpar(tr("A última etiqueta impressa não tem o que mostrar."));
            return;
        }
        m_visor->mostrar(etiquetas.last(),
                         tr("Caixa %1 — %2 — porta %3")
                             .arg(ultima->numeroCaixa.isEmpty() ? u"-"_s : ultima->numeroCaixa,
                                  ultima->data.toString(u"dd/MM/yyyy HH:mm:ss"_s), ultima->porta));
    } catch (const Erro& e) {
        m_visor->limpar(e.mensagem());
    }
}

} // namespace desossa
