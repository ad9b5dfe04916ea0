#pragma once

#include "desossa_production_export.h"

#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

namespace desossa {

// The search of lot-grouped labels (btnOp; F3 in the label field): the
// statement and its bound values. Columns "OP/RP", "Data Produção", "Peso",
// "Etiqueta".
struct PesquisaEtiquetaAgrupada
{
    QString sql;
    std::vector<std::pair<QString, QVariant>> binds;
};

// The windows the weighing station opens beyond its questions and messages
// (DialogosEstacao): the label reversal, the return weighing, the search of
// lot-grouped labels and the labels-read dialog of a multi-piece hook rack.
// The screen (TF_PesagemDesossaDetalhe) opens them; without a screen (tests
// of the logic, the room tool) the defaults below apply.
class DESOSSA_PRODUCTION_EXPORT JanelasEstacao
{
public:
    virtual ~JanelasEstacao();

    // Before "F5 - &Confirma": a tare still being typed counts (false: it
    // was refused, nothing is confirmed). Default: nothing being typed.
    virtual bool aplicarEdicaoPendente();
    // "Alt+F10-Et&iq." and "&Retornar Matéria-Prima". Default: false, the
    // station says the window is not available here.
    virtual bool estornarEtiqueta();
    virtual bool retornarMateriaPrima();
    // The search opened on the statement; the chosen row's "Etiqueta" (null:
    // none chosen). Default: none.
    virtual QVariant pesquisarEtiquetaAgrupada(const PesquisaEtiquetaAgrupada& pesquisa);
    // "Etiquetas Lidas": shown (or refreshed) with the pieces announced, hidden
    // once every piece is read; and whether the operator cancelled it (the
    // rows read are then given up). Default: no window, never cancelled.
    virtual void mostrarEtiquetasLidas(int pecas, bool completa);
    virtual bool etiquetasLidasCanceladas();
};

// The panel's production stop control as the station uses it: the planning
// table of the order on the station, and "Alt+F12-Parar".
class DESOSSA_PRODUCTION_EXPORT ParadaEstacao
{
public:
    virtual ~ParadaEstacao();
    virtual void setIdTabelaPCP(double idTabelaPCP) = 0;
    virtual void ativaParadaProducao() = 0;
};

} // namespace desossa
