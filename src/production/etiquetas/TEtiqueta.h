#pragma once

#include <functional>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

class QObject;

namespace desossa {

// One slaughter batch and the pieces of the box taken from it.
struct TLoteAbate
{
    QVariant idLoteAbate;
    QVariant quantidadePeca;
};

// The label request of the label worker (TGeraEtiquetaTesteira): what to
// create, validate and print, copied whole into the worker. The screen hooks
// are a context object of the calling screen and functions the worker calls
// on that object's thread, waiting for each; without a context nothing is
// shown.
struct TEtiqueta
{
    // --- screen hooks (run on tela's thread; absent: nothing shown) ---------
    QPointer<QObject> tela;
    // Standard message (text, font size, error sound); the worker waits until
    // it is closed.
    std::function<void(const QString&, int, bool)> mostrarMensagem;
    // Status text of the request ("Etiquetas : 1 de 3", "Etiquetas
    // Impressas: 1 de 3").
    std::function<void(const QString&)> textoStatus;
    // Progress: labels done and labels to issue.
    std::function<void(int, int)> progresso;
    // After each label (Q_Rastreabilidade, Q_Resumo, Q_SaldoProducao).
    std::function<void()> reabrirConsultas;
    // pnlConfirmaPesagem of the screen: shown (true) for 800 ms after each
    // label issued, then hidden (false).
    std::function<void(bool)> painelConfirmacao;
    // When the worker has finished, with its copy of the request (results:
    // idLoteEntradaGerado, retornoValidacaoTesteira, iteracaoEtiquetas).
    std::function<void(const TEtiqueta&)> aoTerminar;

    // --- counters and switches --------------------------------------------
    int iteracaoEtiquetas = 0;
    int qtdEtiquetas = 1;
    bool geraLoteEntrada = false;
    bool validaTesteira = false;
    bool seta2ViaImpressa = false;
    QVariant idMotivoSegundaVia;
    // Who asked for the second copy (the login of the release dialog); the
    // database user when empty.
    QString usuarioSegundaVia;
    bool usaSpoolImpressora = false;
    bool imprimeTesteira = true;
    bool OrdemProducaoGenerica = false;
    bool validaPcPrdRastreabilidade = false;
    bool utilizaRendimento = false;
    bool retornoValidacaoTesteira = false;

    // --- limits ---------------------------------------------------------------
    bool validaQtdMinima = false;
    int qtdPcMinima = 0;
    bool validaQtdMaxima = false;
    int qtdPcMaxima = 0;
    bool validaPesoMinimoMaximo = false;
    double pesoMinimo = 0;
    double pesoMaximo = 0;

    // --- result -----------------------------------------------------------------
    QVariant idLoteEntradaGerado;

    // --- process and product ------------------------------------------------
    QString origemProcessoLinha;
    QString operacaoProcessoTela;
    double sequencialProduto = 0;
    QString codigoProduto;
    QString unidadeMedidaProduto;
    QString portaImpressora;
    int qtdPC = 0;

    // --- weights (kg) ---------------------------------------------------------
    bool validaTara = false;
    double tara = 0;
    double taraEmbalagem = 0;
    double taraCaixa = 0;
    bool validaPeso = false;
    double pesoLiquido = 0;
    double pesoBruto = 0;

    // --- dates ------------------------------------------------------------------
    QDateTime dataProducao;
    QDateTime dataImpressa;
    bool validarDataValidade = false;
    QDateTime dataValidade;
    QVariant dataAbate;
    QVariant dataCongelamento;
    QVariant sexo;

    // --- box flags and movement ---------------------------------------------
    int producao = 0;
    int reimpressao = 0;
    int reprocessamento = 0;
    double tipoMovimento = 0;
    QString especieMovimento;
    QString numeroCaixa; // "ISENTO" (any case): no number
    QString codigoSif;
    double numeroLote = 0;
    double idParametroLote = 0;

    // --- references ---------------------------------------------------------
    QVariant idLocalProducao;
    QVariant tipoEmbalagem;
    QVariant idOrdemVenda;
    QVariant idTabelaPcp;
    QVariant idItemTabelaPcp;
    QVariant idLoteAnteriorRep;
    QVariant idLoteEntrada; // box the label belongs to (second copies)
    double idLinhaProducao = 0;
    QVariant codigoEmpresa;
    bool validaIdiomaProduto = false;
    QVariant idIdioma;
    QVariant idPallet;

    // --- layouts --------------------------------------------------------------
    double idLayoutImpressao = 0;
    double idLayoutImpressaoSecundaria = 0;
    QString codigoFabricaCodBar;

    // --- slaughter batches --------------------------------------------------
    int atualizaLoteAbate = 0;
    QString nomeTerminal;
    QList<TLoteAbate> listaLoteAbate;

    // --- process data ---------------------------------------------------------
    double pesoPadraoReal = 0;
    bool utilizaProcessoProducao = false;
    double idProcesso = 0;
    QString agruparProcesso;

    // --- database ---------------------------------------------------------------
    // The connection whose settings the worker's own connection copies;
    // empty: the module's connection ("data_base").
    QString dataBaseName;

    // --- origin ------------------------------------------------------------------
    QVariant idRecepcaoOrigem;
    QVariant idRastreioOrigem; // traced receiving item the box is produced from

    // --- raw-material return ------------------------------------------------
    bool etiquetaRetornoMateriaPrima = false;
    double pesoRetornoMateriaPrima = 0;
    double qtdeEtiquetaRetorno = 0;
};

} // namespace desossa
