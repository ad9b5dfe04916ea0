/*
 * Lets the user choose how the weighing summary of one production order and date is laid out, then
 * previews, prints or exports it. All three actions go through montarRelatorio(), which takes the
 * options from the widgets, loads the data and returns null after a message when there is nothing
 * to show. Company, date and order are fixed at construction, while the options are read again at
 * each action. Preview and printing start through two callbacks of the base form set in the
 * constructor; the export has its own action.
 */
#include "TF_RelatorioPesagemDesossa.h"

#include "Consulta.h"
#include "ConsultasRelatorioDesossa.h"
#include "RelatorioPesagemDesossa.h"
#include "RotinasSessao.h"
#include "TF_PesagemDesossa.h"
#include "TF_Preview.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace desossa {

namespace Q = consultas_relatorio_desossa;

TF_RelatorioPesagemDesossa::TF_RelatorioPesagemDesossa(double codigoEmpresa,
                                                       const QDate& dataDesossa,
                                                       double ordemProducao, QWidget* parent)
    : TF_Print_Form5(parent), m_codigoEmpresa(codigoEmpresa), m_dataDesossa(dataDesossa),
      m_ordemProducao(ordemProducao)
{
    setObjectName(u"F_RelatorioPesagemDesossa"_s);
    B_Exportar = adicionarBotao(u"B_Exportar"_s);
    // Inserted before B_Sair in both the toolbar and the popup menu, so the exit action stays
    // after the export in each.
    barra()->insertAction(B_Sair, B_Exportar);
    PopupMenu1()->insertAction(B_Sair, B_Exportar);
    connect(B_Exportar, &QAction::triggered, this, &TF_RelatorioPesagemDesossa::B_ExportarClick);

    rgTipoImpressao = new QGroupBox(this);
    rgTipoImpressao->setObjectName(u"rgTipoImpressao"_s);
    auto* tipos = new QVBoxLayout(rgTipoImpressao);
    rbAnalitico = new QRadioButton(rgTipoImpressao);
    rbAnalitico->setObjectName(u"rbAnalitico"_s);
    rbSintetico = new QRadioButton(rgTipoImpressao);
    rbSintetico->setObjectName(u"rbSintetico"_s);
    tipos->addWidget(rbAnalitico);
    tipos->addWidget(rbSintetico);
    // One button of the pair starts checked, so parametros() has a definite choice before the user
    // touches the screen.
    rbAnalitico->setChecked(true);
    chkQuebraQualidade = new QCheckBox(this);
    chkQuebraQualidade->setObjectName(u"chkQuebraQualidade"_s);
    chkQuebraQualidade->setChecked(true);
    areaTela()->addWidget(rgTipoImpressao);
    areaTela()->addWidget(chkQuebraQualidade);
    areaTela()->addStretch(1);

    EventoVisualizaFilho = [this] {
        visualizar();
    };
    EventoImprimeFilho = [this] {
        imprimirRelatorio();
    };
    impressao = [this](RelatorioPesagemDesossa& r) {
        imprimirComDialogo(r, this);
    };
    // Runs last because it sets texts on the widgets and the action created above, whose pointers
    // are null until then.
    traduzirRelatorio();
}

TF_RelatorioPesagemDesossa::~TF_RelatorioPesagemDesossa() = default;

void TF_RelatorioPesagemDesossa::instalarNoPainel()
{
    TF_PesagemDesossa::setFabricaRelatorio(&TF_RelatorioPesagemDesossa::criar);
}

// The panel becomes the parent, so Qt deletes the dialog with it if nothing does so earlier. Order
// and date are taken at this moment: a later change in the panel does not reach an open screen.
QDialog* TF_RelatorioPesagemDesossa::criar(TF_PesagemDesossa* painel)
{
    const OrdemPainel ordem = painel->ordemAtual();
    return new TF_RelatorioPesagemDesossa(ordem.codigoEmpresa, painel->dataProducao(),
                                          ordem.idOrdemProducao, painel);
}

ParametrosRelatorioDesossa TF_RelatorioPesagemDesossa::parametros() const
{
    ParametrosRelatorioDesossa p;
    p.codigoEmpresa = m_codigoEmpresa;
    p.dataDesossa = m_dataDesossa;
    p.ordemProducao = m_ordemProducao;
    p.analitico = rbAnalitico->isChecked();
    p.quebraQualidade = chkQuebraQualidade->isChecked();
    return p;
}

QImage TF_RelatorioPesagemDesossa::logotipo()
{
    // Read once; a company without a logo, or any failure, prints none.
    if (!m_logotipoLido) {
        // Set before the query, so a failed read is not tried again for the next report.
        m_logotipoLido = true;
        try {
            Consulta q;
            q.setSql(Q::Q_Logotipo);
            q.abrir();
            if (!q.eof())
                m_logotipo = QImage::fromData(q.campo(0).toByteArray());
        } catch (...) {
            m_logotipo = QImage();
        }
    }
    return m_logotipo;
}

// The logo and the server time are fetched after the empty check, so an order with nothing to
// print needs neither.
std::unique_ptr<RelatorioPesagemDesossa> TF_RelatorioPesagemDesossa::montarRelatorio()
{
    auto relatorio =
        std::make_unique<RelatorioPesagemDesossa>(carregarRelatorioDesossa(parametros()));
    if (relatorio->dados().vazio()) {
        QMessageBox m(QMessageBox::Information, windowTitle(), tr("Não há nada a ser impresso!!!"),
                      QMessageBox::Ok, this);
        m.setObjectName(u"MensagemRelatorio"_s);
        m.exec();
        return nullptr;
    }
    relatorio->setLogotipo(logotipo());
    relatorio->setImpressoEm(DataHoraServidor());
    return relatorio;
}

void TF_RelatorioPesagemDesossa::visualizar()
{
    if (auto relatorio = montarRelatorio())
        Preview(*relatorio);
}

void TF_RelatorioPesagemDesossa::imprimirRelatorio()
{
    if (auto relatorio = montarRelatorio())
        impressao(*relatorio);
}

// The statement comes back bound but not opened. Its parameters are company, date and order; the
// analytic and quality options play no part in it.
std::unique_ptr<Consulta> TF_RelatorioPesagemDesossa::consultaExportacao() const
{
    auto q = std::make_unique<Consulta>();
    q->setSql(Q::Q_PesagensExportar);
    q->bind(u"CODIGO_EMPRESA"_s, m_codigoEmpresa);
    q->bind(u"DATA_DESOSSA"_s, m_dataDesossa);
    q->bind(u"ORDEM_PRODUCAO"_s, m_ordemProducao);
    return q;
}

QStringList TF_RelatorioPesagemDesossa::titulosExportacao()
{
    // Built at each call, so the titles come out in the language in use at that moment.
    return {tr("Ordem de Produção"), tr("Número"),    tr("Espécie"),
            tr("Produto"),           tr("Descrição"), tr("Qualidade"),
            tr("Peso (kg)"),         tr("Tara (kg)"), tr("Data"),
            tr("Terminal"),          tr("Usuário")};
}

void TF_RelatorioPesagemDesossa::B_ExportarClick()
{
    // Building the report first gives the export the same empty-order message as printing. Both
    // objects are lent as raw pointers and freed when this method ends.
    auto relatorio = montarRelatorio();
    if (!relatorio)
        return;
    auto consulta = consultaExportacao();
    exportar_relatorio(consulta.get(), relatorio.get(), 0, titulosExportacao());
}

void TF_RelatorioPesagemDesossa::traduzirTela()
{
    TF_Print_Form5::traduzirTela();
    // Called after the base class, so the window title set here is the one that stays.
    traduzirRelatorio();
}

void TF_RelatorioPesagemDesossa::traduzirRelatorio()
{
    setWindowTitle(tr("Resumo de Pesagem para Desossa"));
    B_Exportar->setText(tr("E&xportar"));
    rgTipoImpressao->setTitle(tr("Tipo de Impressão do Relatório"));
    rbAnalitico->setText(tr("&Analítico"));
    rbSintetico->setText(tr("&Sintético (Resumo)"));
    chkQuebraQualidade->setText(tr("Fazer Quebra Pela Qualidade da Carcaça"));
}

} // namespace desossa
