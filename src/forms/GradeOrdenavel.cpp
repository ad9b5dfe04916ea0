/*
 * Shows an editable table in a grid and passes title clicks to a handler supplied by the screen,
 * which can in turn call the sorting function here.
 */
#include "GradeOrdenavel.h"

#include "CursorEspera.h"
#include "EstiloGrade.h"
#include "TabelaEdicao.h"

#include <QHeaderView>
#include <QTableView>

namespace desossa {

void ligarGradeOrdenavel(QTableView* grade, TabelaEdicao* tabela, QObject* contexto,
                         std::function<void(int)> cliqueTitulo)
{
    grade->setModel(tabela);
    aplicarEstiloGrade(grade);
    grade->horizontalHeader()->setSectionsClickable(true);
    QObject::connect(grade->horizontalHeader(), &QHeaderView::sectionClicked, contexto,
                     std::move(cliqueTitulo));
}

void ordenarGradePeloTitulo(TabelaEdicao* tabela, int coluna)
{
    // Valid columns run from 0 to the field count minus one: with 5 fields, column 5 is ignored.
    if (!tabela || coluna < 0 || coluna >= tabela->quantidadeCampos())
        return;
    CursorEspera espera;
    tabela->ordenarPelaColuna(coluna);
}

} // namespace desossa
