#pragma once

#include "TF_Consult_Form5.h"

#include <QStringList>

class QComboBox;
class QLineEdit;
class QToolButton;

namespace desossa {

class Consulta;
class DialogosExportacao;
class RelatorioImpresso;

// The export dialog "Exportar": "Formato" ("Excel" writes the query Q_Registro
// to an .xlsx spreadsheet, "PDF" the report ppRelatorio to a PDF file) and
// "Caminho" with a browse button; "&Salvar" writes. The inherited consult
// buttons are hidden. Messages go through dialogos() (message boxes unless a
// test gives its own).
class DESOSSA_FORMS_EXPORT TF_RelatorioExportar : public TF_Consult_Form5
{
    Q_OBJECT
public:
    explicit TF_RelatorioExportar(QWidget* parent = nullptr);
    ~TF_RelatorioExportar() override;

    Consulta* Q_Registro = nullptr;
    RelatorioImpresso* ppRelatorio = nullptr;
    int NumeroTotalColunas = 0;
    QStringList titulosColunas; // header row of the sheet; field names when empty

    QAction* B_Salvar = nullptr;
    QComboBox* cmbFormato = nullptr;
    QLineEdit* edtCaminho = nullptr;
    QToolButton* btnProcurar = nullptr;

    // The file written by the last "&Salvar" (empty when none).
    QString arquivoGravado() const { return m_arquivoGravado; }
    void setDialogos(DialogosExportacao* dialogos) { m_dialogos = dialogos; }

public slots:
    void B_SalvarClick();
    void btnProcurarClick();

protected:
    void showEvent(QShowEvent* e) override;
    void traduzirTela() override;

private:
    void traduzirExportar();
    DialogosExportacao& dialogos();

    DialogosExportacao* m_dialogos = nullptr;
    DialogosExportacao* m_dialogosTela = nullptr;
    QString m_arquivoGravado;
};

} // namespace desossa
