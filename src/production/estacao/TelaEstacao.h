#pragma once

#include <QColor>
#include <QString>

namespace desossa {

// What the weighing station shows, as plain values: the station's logic
// (EstacaoPesagem and its concern classes) writes it, the screen
// (TF_PesagemDesossaDetalhe) copies it onto its controls. The weight displays,
// "F5 - &Confirma", "&Pesagem Automática", "F12 - Manual ", "Pesagem Manual"
// and the two waiting/confirmed labels live in the scale state
// (EstadoPesagem), which the scale reading writes directly.
struct TelaEstacao
{
    // Entry form cxRadioGroup1 ("Forma Entrada").
    int formaEntrada = 0;
    bool formaEntradaVisivel = true;
    bool itemManualHabilitado = true;

    // "F1-&Abrir" / "F1-E&ncerrar" (SpeedButton10).
    bool f1Aberta = false; // caption "F1-E&ncerrar" in red; otherwise "F1-&Abrir" in green
    bool f1Habilitado = false;
    bool f10Habilitado = false; // "F10-&Ultima"

    // Scale switch b_Liga and scale choice cmbBalanca.
    bool balancaLigada = false;
    bool b_LigaVisivel = false;
    bool b_LigaHabilitado = true;
    bool escolhaBalancaVisivel = false;
    bool escolhaBalancaHabilitada = false;
    int balancaEscolhida = 0; // row of qryBalanca
    // The scale's connection was lost and is being re-established.
    QString avisoBalanca;

    // Panels.
    bool panel9Visivel = true;         // weight panel
    bool panel3Visivel = true;         // tare panels
    bool panelEtiquetaVisivel = false; // "Etiqueta" Edit6 with btnOp and "F12 - Manual "
    bool edit6Habilitado = false;
    QString textoEtiqueta; // Edit6
    bool manualF12Visivel = true;
    int manualF12Esquerda = -1; // left position of "F12 - Manual " (-1 = layout)
    bool btnOpVisivel = false;
    bool pnlQtdManualVisivel = false;
    double quantidadeManual = 1; // nEdtQtdManual
    bool enderecamentoVisivel = true;
    int enderecamentoEscolhido = -1; // row of Q_Enderecamento
    bool chkPesagemManualVisivel = false;
    bool pesagemAutomaticaHabilitada = true;
    bool gancheiraHabilitada = true; // cbGancheira and SpinGancheira
    bool gancheiraMarcada = false;
    int spinGancheiraMaximo = 12;
    bool taraCarretilhaHabilitada = true; // "Tara Carretilha" NumEdit1
    bool taraGancheiraHabilitada = true;  // edtTaraGancheira
    bool edit2Editavel = false;           // weight field "Peso"
    QString numero;                       // Edit1

    // Header and toolbar.
    bool leitorVisivel = false; // "&Leitor"
    bool retornarMateriaPrimaVisivel = false;
    bool pnlPararVisivel = false; // "Alt+F12-Parar"
    bool especieVisivel = true;   // pnlDadosEspecie
    bool terminalVisivel = false;
    QString txtTerminal;
    QString txtOrdemProducao;
    bool loteHabilitado = false; // Edit4, its search and "F11-&Lote"
    bool loteSomenteLeitura = false;
    bool produtoSomenteLeitura = false; // Edit3 locked, search disabled
    bool habilitada = true;             // false: every control off but "&Sair"

    // Message strip under the history grid.
    bool mensagemVisivel = false;
    QString mensagem;
    bool colunaReprocesso =
        false; // 9th column "Etiqueta Reprocesso" instead of "Etiqueta Rastreabilidade"

    // Totals strip.
    bool colunaOpVisivel = true;
    bool colunaDiaVisivel = true;
    bool quantidadeProdutoVisivel = true;          // product column's quantity and unit texts
    QString unidadeProduto = QStringLiteral("KG"); // lblUnidadeProduto, lblUnidadeProdutoRestante
};

} // namespace desossa
