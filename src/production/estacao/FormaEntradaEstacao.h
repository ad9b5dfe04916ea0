#pragma once

#include "desossa_production_export.h"
#include "EstadoEstacao.h"

namespace desossa {

class BalancaEstacao;
class CicloPesagemEstacao;
class LeitorCodigoBarras;

// The four entry forms ("Balança", "Manual", "Leitor", "Leitor e Balança"):
// the default at opening, the manual item, applying a form to the screen and
// the devices (cxRadioGroup1Click), the manual weight inside the
// reader-and-scale form, "F12 - Manual " and the form chosen from the
// order's product.
class DESOSSA_PRODUCTION_EXPORT FormaEntradaEstacao
{
public:
    enum Forma : int { FormaBalanca = 0, FormaManual = 1, FormaLeitor = 2, FormaLeitorBalanca = 3 };

    FormaEntradaEstacao(EstadoEstacao& estado, BalancaEstacao& balanca, CicloPesagemEstacao& ciclo,
                        LeitorCodigoBarras& leitor);

    // The entry form from the line's FORMA_ENTRADA_PADRAO and whether the
    // order has a slaughter date; `atual` stays for unknown defaults.
    static int formaPadrao(const QString& formaEntradaPadrao, bool comDataAbate, int atual);
    // The value stored in FORMA_ENTRADA for an index: 'B', 'M', 'L', 'A'.
    static QString valor(int forma);

    // Opening steps: default form and the manual item.
    void aplicarPadrao();
    // cxRadioGroup1Editing: remembers the form before the operator changes it.
    void cxRadioGroup1Editing();
    // The operator (or the station) chose a form: applies it. A refused manual
    // item keeps the form as it was.
    void escolher(int forma);
    void cxRadioGroup1Click();
    void ChkPesagemManualClick(bool marcado);
    void CheckBox2Click(bool marcado);
    void definirFormaEntradaProduto();
    void exibirEnderecamento();
    void abrirPortaLeitor();

private:
    // The terminal's configuration for a form; false after the error dialog.
    bool terminalConfigurado(int forma);
    void atualizarPaineisTara();

    EstadoEstacao& m_estado;
    BalancaEstacao& m_balanca;
    CicloPesagemEstacao& m_ciclo;
    LeitorCodigoBarras& m_leitor;
};

} // namespace desossa
