#pragma once

#include "TF_Single_Form5.h"

#include <functional>
#include <QStringList>

namespace desossa {

class Consulta;
class RelatorioImpresso;

// Report screen: toolbar "&Visualiza" (B_Visualiza) and "&Imprime"
// (B_Imprime) before "&Sair". The screen sets EventoVisualizaFilho and
// EventoImprimeFilho; the base runs them guarded against re-entry: a click
// while one of them runs (BotaoClicado) is ignored. Errors reach the caller
// after the guard is cleared.
class DESOSSA_FORMS_EXPORT TF_Print_Form5 : public TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_Print_Form5(QWidget* parent = nullptr);

    QAction* B_Visualiza = nullptr;
    QAction* B_Imprime = nullptr;
    std::function<void()> EventoVisualizaFilho;
    std::function<void()> EventoImprimeFilho;
    bool BotaoClicado = false;

    // The preview window "Visualização" with `relatorio`, modal; released
    // afterwards, also after an error.
    void Preview(RelatorioImpresso& relatorio);
    // The export dialog "Exportar" for the query and the report, modal;
    // released afterwards. `titulos`: the sheet's header row (field names
    // when empty).
    void exportar_relatorio(Consulta* consulta, RelatorioImpresso* relatorio, int colunas,
                            const QStringList& titulos = {});

public slots:
    void B_VisualizaClick();
    void B_ImprimeClick();

protected:
    void traduzirTela() override;

private:
    void executarGuardado(const std::function<void()>& evento);
    void traduzirPrint();
};

} // namespace desossa
