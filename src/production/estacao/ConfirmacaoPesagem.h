#pragma once

#include "desossa_production_export.h"
#include "EtiquetasEstacao.h"
#include "ExigenciasDestino.h"
#include "PesoConfirmacao.h"

#include <memory>
#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariantList>

namespace desossa {

class EstacaoPesagem;
class ExigenciasDestino;
class LeituraEtiqueta;
struct EstadoEstacao;
class EstadoPesagem;

// The raw-material box read (Q_LoteEntrada): what the composite-product
// movement and the family check need of it.
struct DESOSSA_PRODUCTION_EXPORT CaixaLidaConfirmacao
{
    double idLoteEntrada = 0;
    QString especieMovimento;
    QString numeroCaixa;
    double tipoMovimento = 0;
    double peso = 0;
    double idParametroLote = 0;
    double quantidade = 0;
    double idLinhaProducao = 0;
    double codigoAlmoxarifado = 0;
    double idItemTabelaPcp = 0; // 0: the box has no planning item
};

// A row of the labels-read dialog (hook-rack multi-label path).
struct DESOSSA_PRODUCTION_EXPORT EtiquetaLidaConfirmacao
{
    int idEtiqueta = 0; // 1 … N: the piece it feeds
    double idRegistroAbate = 0;
    int banda = 0;
    QString codbarEtiqueta;
    double sequencialProduto = 0;
    double idOrdemProducao = 0;
    double idQualidade = 0, idTipificacao = 0, idEspecie = 0;
    double idCarcacaPesagem = 0;
    double idEnderecoAlmoxarifado = 0;
};

// The raw material the label reading left on the station (the station's
// fields of label, pallet and hook-rack reading). The reading routines fill
// it; the confirmation reads it and resets it after each weighing.
struct DESOSSA_PRODUCTION_EXPORT MateriaPrimaConfirmacao
{
    double id_lote_entrada = 0;
    double id_registro_abate = 0;
    double id_carcaca_pesagem = 0;
    double id_endereco_almoxarifado = 0;
    int banda = 0;     // 1 or 2; anything else is written as null
    int tipo_peca = 0; // 1 hindquarter, 2 PA, 3 forequarter, 9 …
    QString CodBarra;  // the code read
    bool LeuEtiquetaRastreabilidade = false;
    bool LeuProdutoCompostoBalanca = false;
    bool lendo_gancheira = false;
    bool lendo_pallet = false;
    bool vLendoPalletTendal = false;
    bool vLendoPalletAgrupadoPorLote = false;
    // A lot-grouped weighing is being confirmed: its box was made of the
    // weight itself, so the product's weight limits do not apply.
    bool pesagemAgrupadaPorLote = false;
    bool erroEtqGancheira = false;
    CaixaLidaConfirmacao Q_LoteEntrada;
    QVariant loteEtiqueta; // Q_RegistroAbate: LOTE_ETIQUETA
    QVariant diaAbate;     // Q_RegistroAbate: DIA
    // The carcass's age range in months (IDADE_MINIMA, IDADE_MAXIMA of its
    // slaughter record), checked against the destinations' age window.
    double minimoMesesCronologia = 0;
    double maximoMesesCronologia = 0;
    // The labels-read dialog is open with these rows (multi-label path).
    bool leituraEtiquetasAberta = false;
    QList<EtiquetaLidaConfirmacao> etiquetasLidas;
};

// What product, species and tare entry hold for the weighing (their panels
// own these values; the station's integration hands them over).
struct DESOSSA_PRODUCTION_EXPORT EntradaConfirmacao
{
    int pecasGancheira = 1; // SpinGancheira
    bool especieVisivel = false;
    double idEspecieGado = 0, idTipificacaoGado = 0, idQualidadeCarcaca = 0;
    bool recipienteVisivel = false;
    double idRecipienteIndustrial = 0;
    double pesoRecipiente = 0;
    double qtdeVara = 0;
    double vTaraTotalVara = 0;
};

// The confirmation of a weighing ("F5 - &Confirma", B_ConfirmaClick) without
// a window: the checks in their order with their messages, the split of the
// weight over the pieces, the weighing records, the quartering box, the
// consumption of the raw-material box, the production labels and the reset.
// The station's dialogs (DialogosEstacao) show what it says, so tests and the
// room-load tool drive it headless.
//
// Everything from the order lock to the labels is one transaction: a refusal
// or an error anywhere inside it (a box another terminal consumed first, a
// negative tare, a family refusal, a shipped label, a printer that fails)
// rolls the whole confirmation back, so a weighing is recorded with all its
// pieces and its label, or not at all.
class DESOSSA_PRODUCTION_EXPORT ConfirmacaoPesagem
{
    Q_DECLARE_TR_FUNCTIONS(desossa::ConfirmacaoPesagem)

public:
    explicit ConfirmacaoPesagem(EstacaoPesagem& estacao,
                                QString nomeBase = QStringLiteral("Data_Base"));
    ~ConfirmacaoPesagem();

    // The label reading whose raw material is confirmed: the slaughter-date
    // check of the box read and the pallet weighings (MontagemEstacao).
    void ligar(LeituraEtiqueta& leitura) { m_leitura = &leitura; }

    // B_ConfirmaClick with the weight pressed (a key, a read, the scale's
    // own press) and the raw material read (the label reading's, which the
    // confirmation marks: a refused hook-rack label, the labels-read rows
    // and the code given up after the writes); true when a weighing was
    // recorded.
    bool B_ConfirmaClick(const PesoConfirmacao& peso, MateriaPrimaConfirmacao& materiaPrima);


    // What product, species and tare entry hold for the weighing.
    EntradaConfirmacao entrada() const;

    // How long the confirmation waits for the order's row or a box that
    // another terminal holds (an open hook rack or pallet, a confirmation of
    // its own) before it gives up with a message instead of freezing.
    int esperaTravaMs = 3000;

    // Statements sent to the server by the last confirmation (benchmark).
    int idasAoServidor() const { return m_idas; }

    // "Problemas ao confirmar processo. Processo cancelado!"
    static QString textoCancelado();

private:
    struct Contexto;
    bool verificar(Contexto& c);
    bool gravar(Contexto& c);
    void imprimirEtiquetas(Contexto& c);
    void recusar(Contexto& c, const QString& texto, int fonte);
    void fim(Contexto& c);
    void apos(Contexto& c);
    bool liberar(const QString& texto, int fonte, bool comLiberacao);
    double sequencia(const char* nome);
    bool verificarFamiliaProduto();
    bool loteExiste();

    EstacaoPesagem& m_estacao;
    LeituraEtiqueta* m_leitura = nullptr;
    EstadoEstacao& m_e;
    EstadoPesagem& m_l;
    QString m_base;
    std::unique_ptr<ExigenciasDestino> m_destino;
    std::unique_ptr<EtiquetasEstacao> m_etiquetas;
    // Once per station.
    QHash<QString, QPair<int, double>> m_quarteioAutomatico; // product → (flag, sequencial)
    // What the checks and the labels read of the station's order and product
    // that does not change while the station is open, read at the first
    // confirmation that needs it (the order's receptions, a product found
    // received, the product's data, the order's destination label rules).
    struct ProdutoLido
    {
        double sequencialProduto = 0;
        QString descricao;
        double pesoBruto = 0;
        double diasValidade = 0;
    };
    QHash<double, QVariantList> m_recepcoesOrdem; // order → its receptions
    QSet<QPair<double, QString>> m_recepcionados; // (order, product) found received
    QHash<QString, ProdutoLido> m_produtos;       // product code → its data
    QHash<double, RegrasDestino> m_regrasDestino; // order → its destinations' rules
    int m_idas = 0;
};

} // namespace desossa
