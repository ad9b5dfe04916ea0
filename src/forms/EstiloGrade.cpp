/*
 * Colours a grid from an EstilosGrade record: the rows through the palette, the two headers
 * through style sheets.
 */
#include "EstiloGrade.h"

#include <QHeaderView>
#include <QPalette>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace desossa {

void aplicarEstiloGrade(QTableView* grade, const EstilosGrade& estilos)
{
    QPalette p = grade->palette();
    p.setColor(QPalette::Base, estilos.linhaBranca);
    p.setColor(QPalette::AlternateBase, estilos.linhaCinza);
    grade->setPalette(p);
    // AlternateBase is painted only while this is on.
    grade->setAlternatingRowColors(true);
    const QString cabecalho =
        u"QHeaderView::section { background-color: %1; }"_s.arg(estilos.cabecalho.name());
    grade->horizontalHeader()->setStyleSheet(cabecalho);
    // QTableView has no footer, so the footer colour goes to the row headers.
    grade->verticalHeader()->setStyleSheet(
        u"QHeaderView::section { background-color: %1; }"_s.arg(estilos.rodape.name()));
}

} // namespace desossa
