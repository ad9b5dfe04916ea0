/*
 * Adds the consultation buttons to the single-record screen and makes one linked grid sortable by
 * its titles. A title click travels from the grid through the handler given in ligarGrade to
 * CliqueTitulo, which sorts the table remembered there.
 */
#include "TF_Consult_Form5.h"

#include "GradeOrdenavel.h"
#include "TabelaEdicao.h"

#include <QAction>
#include <QMenu>
#include <QTableView>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace desossa {

TF_Consult_Form5::TF_Consult_Form5(QWidget* parent) : TF_Single_Form5(parent)
{
    auto criar = [this](const QString& nome) {
        auto* a = new QAction(this);
        a->setObjectName(nome);
        // Each action goes just before B_Sair, so the order of creation is the order shown.
        // Toolbar and menu share one action, and disabling it affects both.
        barra()->insertAction(B_Sair, a);
        PopupMenu1()->insertAction(B_Sair, a);
        return a;
    };
    B_Localizar = criar(u"B_Localizar"_s);
    B_Detalhes = criar(u"B_Detalhes"_s);
    B_Imprime = criar(u"B_Imprime"_s);
    B_Grafico = criar(u"B_Grafico"_s);
    traduzirConsult();
}

void TF_Consult_Form5::ligarGrade(QTableView* grade, TabelaEdicao* tabela)
{
    m_grade = grade;
    m_tabelaGrade = tabela;
    // The screen is the connection's context, so the handler that captures it is dropped with it.
    ligarGradeOrdenavel(grade, tabela, this, [this](int coluna) { CliqueTitulo(coluna); });
}

void TF_Consult_Form5::CliqueTitulo(int coluna)
{
    ordenarGradePeloTitulo(m_tabelaGrade, coluna);
}

void TF_Consult_Form5::traduzirTela()
{
    TF_Single_Form5::traduzirTela();
    traduzirConsult();
}

void TF_Consult_Form5::traduzirConsult()
{
    B_Localizar->setText(tr("&Localizar"));
    B_Detalhes->setText(tr("&Detalhes"));
    B_Imprime->setText(tr("&Imprime"));
    B_Grafico->setText(tr("&Gráfico"));
}

} // namespace desossa
