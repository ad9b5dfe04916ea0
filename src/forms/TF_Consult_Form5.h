#pragma once

#include "TF_Single_Form5.h"

class QTableView;

namespace desossa {

class TabelaEdicao;

// Consultation screen: toolbar "&Localizar", "&Detalhes", "&Imprime",
// "&Gráfico" before "&Sair". The buttons do nothing in the base: a screen
// connects their triggered() signals. A click on a grid column title
// (ligarGrade) sorts the grid's data set by that column (CliqueTitulo).
class DESOSSA_FORMS_EXPORT TF_Consult_Form5 : public TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_Consult_Form5(QWidget* parent = nullptr);

    QAction* B_Localizar = nullptr;
    QAction* B_Detalhes = nullptr;
    QAction* B_Imprime = nullptr;
    QAction* B_Grafico = nullptr;

    // Shows `tabela` in `grade` with the module's grid colours; title clicks
    // sort it.
    void ligarGrade(QTableView* grade, TabelaEdicao* tabela);
    // Sorts the data set of the linked grid by its column `coluna` (0-based).
    void CliqueTitulo(int coluna);

protected:
    void traduzirTela() override;

private:
    void traduzirConsult();

    QTableView* m_grade = nullptr;
    TabelaEdicao* m_tabelaGrade = nullptr;
};

} // namespace desossa
