/*
 * Gives a form preview and print actions whose work is supplied as the callbacks
 * EventoVisualizaFilho and EventoImprimeFilho. Both clicks pass through executarGuardado(), which
 * shares the flag BotaoClicado so that one callback cannot start inside another. Preview() and
 * exportar_relatorio() open modal dialogs for a report and return when these close.
 */
#include "TF_Print_Form5.h"

#include "TF_Preview.h"
#include "TF_RelatorioExportar.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace desossa {

TF_Print_Form5::TF_Print_Form5(QWidget* parent) : TF_Single_Form5(parent)
{
    B_Visualiza = new QAction(this);
    B_Visualiza->setObjectName(u"B_Visualiza"_s);
    B_Imprime = new QAction(this);
    B_Imprime->setObjectName(u"B_Imprime"_s);
    // Before "&Sair".
    barra()->insertAction(B_Sair, B_Visualiza);
    barra()->insertAction(B_Sair, B_Imprime);
    // The menu holds the same action objects as the toolbar, so text and enabled state stay common
    // to both.
    PopupMenu1()->insertAction(B_Sair, B_Visualiza);
    PopupMenu1()->insertAction(B_Sair, B_Imprime);
    connect(B_Visualiza, &QAction::triggered, this, &TF_Print_Form5::B_VisualizaClick);
    connect(B_Imprime, &QAction::triggered, this, &TF_Print_Form5::B_ImprimeClick);
    traduzirPrint();
}

void TF_Print_Form5::executarGuardado(const std::function<void()>& evento)
{
    // A toolbar click leaves the focus in the edited field; dropping it makes the field finish its
    // edit before the callback reads it.
    if (QWidget* foco = QApplication::focusWidget(); foco && foco->window() == this)
        foco->clearFocus();
    if (BotaoClicado)
        return;
    BotaoClicado = true;
    // Resets the flag even if the callback throws, or both buttons would stay dead.
    struct Liberar
    {
        bool& flag;
        ~Liberar() { flag = false; }
    } liberar{BotaoClicado};
    // Calling an empty std::function would throw.
    if (evento)
        evento();
}

void TF_Print_Form5::B_VisualizaClick()
{
    executarGuardado(EventoVisualizaFilho);
}

void TF_Print_Form5::B_ImprimeClick()
{
    executarGuardado(EventoImprimeFilho);
}

void TF_Print_Form5::Preview(RelatorioImpresso& relatorio)
{
    TF_Preview preview(this);
    preview.Execute(relatorio);
}

void TF_Print_Form5::exportar_relatorio(Consulta* consulta, RelatorioImpresso* relatorio,
                                        int colunas, const QStringList& titulos)
{
    TF_RelatorioExportar exportar(this);
    exportar.Q_Registro = consulta;
    exportar.ppRelatorio = relatorio;
    exportar.NumeroTotalColunas = colunas;
    exportar.titulosColunas = titulos;
    exportar.exec();
}

void TF_Print_Form5::traduzirTela()
{
    TF_Single_Form5::traduzirTela();
    traduzirPrint();
}

void TF_Print_Form5::traduzirPrint()
{
    B_Visualiza->setText(tr("&Visualiza"));
    B_Imprime->setText(tr("&Imprime"));
}

} // namespace desossa
