#pragma once

#include "CodigoEtiqueta.h"
#include "ConfirmacaoPesagem.h"
#include "desossa_production_export.h"
#include "JanelasEstacao.h"
#include "LayoutCodigoBarras.h"
#include "LoteEntrada.h"

#include <optional>
#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

namespace desossa {

using LayoutCodigoBarras_NumeroCaixa = LayoutCodigoBarras::NumeroCaixa;

class ConfirmacaoPesagem;
class EstacaoPesagem;
struct EstadoEstacao;
class EstadoPesagem;
struct MateriaPrimaConfirmacao;

// Raw-material label reading at the weighing station, without a window: the
// pre-checks of the reader handler and the label dispatcher processarEtiqueta
// for every code the reader handler passes on (serial reader packets, the
// keyboard reader's label field, typed codes), the box-label read
// lerEtiquetaCaixa and its lean twin validarEtiqueta, the traceability
// (carcass quarter) read, whole hook racks and pallets (the pallet labels
// code is in LeituraPallet.cpp).
//
// A read fills the station (product, weight, pieces, the raw-material data
// of the confirmation) and then opens the weighing ("Leitor e Balança") or
// presses "F5 - &Confirma" ("Leitor"). A code is only ever a bound value.
//
// Transactions: a hook rack or a pallet confirms its boxes one after another
// inside one transaction and commits only when every box went through; a
// refused box rolls every box of it back. Each box is first reserved
// (pkg_lote_entrada.reservar_caixa) with a wait limit (esperaTravaMs), which
// then bounds every lock wait of that transaction. A single box, and the
// station's "F5 - &Confirma" (conectar()), probe the box the same way before
// the confirmation: a box held by another terminal's open hook rack or
// pallet gives a clear message within the limit instead of a frozen station.
class DESOSSA_PRODUCTION_EXPORT LeituraEtiqueta
{
    Q_DECLARE_TR_FUNCTIONS(desossa::LeituraEtiqueta)

public:
    LeituraEtiqueta(EstacaoPesagem& estacao, ConfirmacaoPesagem& confirmacao,
                    QString nomeBase = QStringLiteral("Data_Base"));
    ~LeituraEtiqueta();

    // Before "F5 - &Confirma" outside a hook rack or pallet: the box read is
    // reserved with the wait limit (false: held by another terminal or
    // consumed, the message shown), which then bounds every lock wait of the
    // confirmation.
    bool reservarCaixaLida();

    // The pre-checks and the dispatcher for a code read.
    void processarEtiqueta(const CodigoEtiqueta& codigo);

    void lerEtiquetaCaixa();
    // The box read without its continuation (pallet consumption); result:
    // accepted (v_erro unset).
    bool validarEtiqueta();
    void lerEtiquetaRastreabilidade();
    // Whether a carcass's slaughter date must equal the order's.
    bool exigeDataAbateIgual();
    // The confirmation's slaughter-date check of the box read (false:
    // refused, the message shown).
    bool validarDataAbateCaixa();
    void desmontarPallet(double idPallet);
    // A tendal pallet read in "Leitor e Balança" is listed and waits for its
    // weighing; the confirmation shares the weight among its boxes in
    // proportion to their recorded weights (whole grams, half to even, the
    // last box takes the rest) and confirms each box with its share, in one
    // transaction.
    bool alimentarPalletTendal(const CodigoEtiqueta& codigo);
    void consumirPalletTendal(double peso);
    // Shares of `peso` for boxes of `pesos`.
    static QList<double> partesPallet(const QList<double>& pesos, double peso);
    // A lot-grouped label ("OP" + planning table + product, or "RP" +
    // reception + product) read in "Leitor e Balança" lists the planning
    // table's (the reception's) boxes of the product, moves the order list
    // to the label's order and waits for its weighing; the confirmation
    // takes the weight from them in list order: one box of exactly that
    // weight as it is, else the first boxes that cover it merged into a new
    // box of that weight (and one with the rest: pkg_lote_entrada.
    // agrupar_caixas, or agrupar_itens_recepcao for a reception's items),
    // weighed once without the product's weight limits, in one transaction;
    // complete pallets of an "OP" list are dismantled.
    bool alimentarPalletAgrupadoPorLote(const CodigoEtiqueta& codigo);
    void consumirPalletAgrupadoPorLote(double peso);

    // The search of lot-grouped labels (btnOp; F3 in the label field): the
    // labels of the product's production orders ("OP", boxes of products
    // that move by lot) and receptions ("RP") with their weights, the
    // product code a bound value. Columns "OP/RP", "Data Produção", "Peso",
    // "Etiqueta".
    using PesquisaAgrupada = PesquisaEtiquetaAgrupada;
    static PesquisaAgrupada pesquisaEtiquetasAgrupadas(const QString& codigoProduto);
    // btnOpClick: only while the button is shown; without a product a
    // warning; else the search (JanelasEstacao::pesquisarEtiquetaAgrupada)
    // and the chosen label read as if typed into the label field.
    void btnOpClick();

    // The raw material the reads leave for the confirmation (the station's
    // fields of label, pallet and hook-rack reading).
    MateriaPrimaConfirmacao& materiaPrima() { return m_mp; }

    // The code being processed (CodBarra) and the box query's current row.
    const QString& codBarra() const { return m_codBarra; }
    const LoteEntrada& caixa() const { return m_caixa; }

    // The station reads labels with a keyboard reader into its fields:
    // "F12 - Manual" ticked, form "Leitor" or "Leitor e Balança", reader
    // kind "L".
    bool leitorTecladoManual() const;

    // How long a box or order held by another terminal is waited for.
    int esperaTravaMs = 3000;

    // Station fields of the reads besides the confirmation's.
    double sobraProducao = 0;
    QString v_tipo_recepcao;
    // The new reception item of the last "RP" merge.
    double id_item_recepcao_produto = 0;

private:
    enum class Leitura { Caixa, Validacao };
    void despachar(const CodigoEtiqueta& codigo);
    bool preChecagemQuarto();
    bool preLocalizacaoCaixa();
    bool procedenciaRecusada();
    bool localizarOrdemPorRegistroAbate(double sequencialProduto, double idRegistroAbate);
    void caminhoCaixa(const CodigoEtiqueta& codigo);
    void lerCaixa(Leitura modo);
    void lerGancheira(const CodigoEtiqueta& codigo);
    void lerPallet(const CodigoEtiqueta& codigo);
    struct CaixaPallet
    {
        QString numero;
        double id = 0;
        QString produto;
        double peso = 0;
    };
    QList<CaixaPallet> caixasPallet(double idPallet, QStringList* foraDaFamilia);
    struct CaixaAgrupada
    {
        CaixaPallet caixa;
        double idPallet = 0;
        double pesoTotalPallet = 0;
    };
    void lerPalletAgrupado(const CodigoEtiqueta& codigo);
    bool continuar();
    bool reservar(double idLoteEntrada, double idOrdemProducao);
    bool caixaConsumida(double idLoteEntrada);
    // A box of a tendal or lot-grouped pallet read (validarEtiqueta),
    // reserved and confirmed with `peso` inside the pallet's transaction;
    // false when refused or not consumed.
    bool confirmarCaixaPallet(const QString& numero, double idLoteEntrada, double peso);
    void abrirCaixa(const QString& numero);
    int quarteioAutomatico(QString* codigoProduto);
    bool recusaValidade(bool comMarcaGancheira, bool final_D);
    bool recusaBloqueio(bool final_D);
    bool recusaSif();

    // Endings of a refused read: H (handler), D (dispatcher), R (read).
    void finalH(const QString& texto, int fonte);
    void finalD(const QString& texto, int fonte);
    void finalR(const QString& texto, int fonte, bool marcaGancheira = true);
    void limparEtiqueta();

    LayoutCodigoBarras_NumeroCaixa cortar(bool comFabrica);
    QDate hoje();

    EstacaoPesagem& m_estacao;
    ConfirmacaoPesagem& m_confirmacao;
    EstadoEstacao& m_e;
    EstadoPesagem& m_l;
    MateriaPrimaConfirmacao m_mp; // the raw material of the current read
    QString m_base;
    QString m_codBarra;
    LoteEntrada m_caixa;
    LoteEntrada m_caixaGuardada; // the box query's row for m_chaveCaixa (this code only)
    QString m_chaveCaixa;
    bool m_caixaLida = false;
    Q_LoteEntrada m_consultaCaixa;
    QDate m_hoje;                                     // the server's date, read once per code
    QHash<QPair<double, double>, QString> m_sifOrdem; // (order, planning table) → SIF
    std::optional<bool> m_validaProcedencia;          // ATIVAR_VALIDACAO_PROCEDENCIA of the line
    bool m_caixaSondada = false; // the read confirms a box it has just reserved
    // Read once per station: the barcode layout's cut per code length and
    // with or without the factory code, the automatic quartering of a
    // product code.
    QHash<QPair<int, bool>, LayoutCodigoBarras_NumeroCaixa> m_cortes;
    QHash<QString, QPair<int, QString>> m_quarteioAutomatico;
    // cdsPalletTendal: the tendal pallet listed for its weighing.
    QList<CaixaPallet> m_palletTendal;
    double m_idPalletTendal = 0;
    // cdsPalletAgrupadoPorLote and vTipoEtqAgrupadaPorLote.
    QList<CaixaAgrupada> m_palletAgrupado;
    double m_pesoAgrupado = 0;
    QString vTipoEtqAgrupadaPorLote;
};

} // namespace desossa
