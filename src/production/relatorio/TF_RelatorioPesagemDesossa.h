#pragma once

#include "DadosRelatorioDesossa.h"
#include "desossa_production_export.h"
#include "TF_Print_Form5.h"

#include <memory>
#include <QImage>

class QCheckBox;
class QGroupBox;
class QRadioButton;

namespace desossa {

class Consulta;
class RelatorioPesagemDesossa;
class TF_PesagemDesossa;

// "Resumo de Pesagem para Desossa" for the panel's current order and date:
// "Tipo de Impressão do Relatório" ("&Analítico" / "&Sintético (Resumo)"),
// "Fazer Quebra Pela Qualidade da Carcaça", "&Visualiza" (the preview),
// "&Imprime" (the system print dialog, printing to a file allowed) and
// "E&xportar" (the export dialog: the order's weighings to a spreadsheet or
// the report to a PDF file). An order without weighings on that date says
// "Não há nada a ser impresso!!!" and nothing opens.
class DESOSSA_PRODUCTION_EXPORT TF_RelatorioPesagemDesossa : public TF_Print_Form5
{
    Q_OBJECT
public:
    TF_RelatorioPesagemDesossa(double codigoEmpresa, const QDate& dataDesossa, double ordemProducao,
                               QWidget* parent = nullptr);
    ~TF_RelatorioPesagemDesossa() override;

    // Makes the panel's "&Imprime" open this screen.
    static void instalarNoPainel();
    static QDialog* criar(TF_PesagemDesossa* painel);

    QGroupBox* rgTipoImpressao = nullptr;
    QRadioButton* rbAnalitico = nullptr;
    QRadioButton* rbSintetico = nullptr;
    QCheckBox* chkQuebraQualidade = nullptr;
    QAction* B_Exportar = nullptr;

    // What "&Visualiza" and "&Imprime" ask for now.
    ParametrosRelatorioDesossa parametros() const;
    // The report as the buttons produce it; null (after the message) when
    // there is nothing to print.
    std::unique_ptr<RelatorioPesagemDesossa> montarRelatorio();

    // What "&Imprime" does with the report; by default the print dialog
    // (tests print to a file or a queue without it).
    std::function<void(RelatorioPesagemDesossa&)> impressao;
    // The export's statement for the current order (the weighings, one row
    // each) and its column titles.
    std::unique_ptr<Consulta> consultaExportacao() const;
    static QStringList titulosExportacao();

public slots:
    void B_ExportarClick();

protected:
    void traduzirTela() override;

private:
    void traduzirRelatorio();
    void visualizar();
    void imprimirRelatorio();
    QImage logotipo();

    double m_codigoEmpresa;
    QDate m_dataDesossa;
    double m_ordemProducao;
    bool m_logotipoLido = false;
    QImage m_logotipo;
};

} // namespace desossa
