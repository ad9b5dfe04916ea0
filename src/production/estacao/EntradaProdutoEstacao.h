#pragma once

#include "AvisoOperador.h"
#include "ContextoPainel.h"
#include "DadosEstacaoProduto.h"
#include "desossa_production_export.h"
#include "ProdutoEstacao.h"
#include "TabelaEdicao.h"

#include <QCoreApplication>
#include <QList>
#include <QSqlRecord>
#include <QString>

namespace desossa {

class TarasEstacao;

// Product and lot entry of the weighing station, without any widget: the
// product typed or chosen (candidate products of the order, product data and
// weight limits), the lot and its lot parameter, the species / typing /
// quality look-ups, the weighing number, the family rule and the order of a
// raw material read.
//
// Each entry takes the text the operator typed (or chose) and returns what
// happened: the message for the operator (AvisoOperador, the station shows
// it), the values to show and what the station must do besides (reset the
// label reading, enable or click "F1-&Abrir", refresh the totals ...). A
// refused entry changes nothing in the database; every value is bound.
//
// With a TarasEstacao the product entry also drives the tares (the tare
// panels for the product, the product's tares).
//
// Statements run on "Data_Base"; database errors reach the caller as
// ErroBanco unless an operation says otherwise.
class DESOSSA_PRODUCTION_EXPORT EntradaProdutoEstacao
{
    Q_DECLARE_TR_FUNCTIONS(desossa::EntradaProdutoEstacao)
public:
    // Product codes and lot numbers are digits only, at most this many.
    static constexpr int DigitosProduto = 20;
    static constexpr int DigitosLote = 18;

    // A statement with its binds (for the search dialog or for reading).
    struct Instrucao
    {
        QString sql;
        ParametrosSql binds;
    };

    struct ResultadoProduto
    {
        enum class Situacao {
            Ignorado,      // empty field or "0": nothing happened
            Aceito,        // the product is a candidate of the order: its data are loaded
            NaoCadastrado, // candidates exist, the product is not one of them
            SemCandidatos, // the order has no candidate product at all
        };
        Situacao situacao = Situacao::Ignorado;
        AvisoOperador aviso;
        // v_erro after the entry.
        bool erro = false;
        // Show the order's lot (Edit4 / Label16): a new product of an order
        // that carries a lot.
        bool mostrarLoteOrdem = false;
        QString numeroLote;
        QString descricaoLote;
        // Stock control version 2: select the order of the order's PCP table
        // for this product in cmbOrdemProducao and in the panel's list.
        bool localizarOrdem = false;
        // Reset the label reading: clear Edit6 and CodBarra, enable Edit6,
        // LimpaDados, ValidandoPallet := false, Nova_Pesagem := true (a
        // read-only product field is cleared by the product panel).
        bool reiniciarLeitura = false;
        bool desabilitarAbrir = false; // "F1-&Abrir" disabled
        bool focarProduto = false;
        // Label13: the product's description, or "-" without candidates.
        bool mostrarDescricao = false;
        QString descricao;
        ProdutoEstacao produto;
        // Entry forms 0 and 1 with a lot parameter: enable "F1-&Abrir" and,
        // when its caption is "F1-&Abrir", click it (opens the weighing).
        bool habilitarAbrir = false;
        // Stock control version 2: definirFormaEntradaProduto.
        bool definirFormaEntrada = false;
        // btnOp shown ("F12 - Manual " at left 281) for a product moved by
        // lot ('L'); hidden (left 265) otherwise. Then the label field gets
        // the focus when it can take it.
        bool mostrarBtnOp = false;
        // The tares may have changed: redraw tare and net labels, Edit2.
        bool redesenharTara = false;
        // AtualizaGrids.
        bool atualizarGrids = false;
    };

    struct ResultadoLote
    {
        bool processado = false; // false: version 2 or an empty field
        AvisoOperador aviso;
        bool erro = false;
        double idParametroLote = 0;
        QString descricao; // Label16
        bool habilitarAbrir = false;
        bool desabilitarAbrir = false;
    };

    struct ResultadoOrdemMateriaPrima
    {
        enum class Situacao {
            Ignorado,   // LOCALIZA_MATERIA_PRIMA_DESOSSA off, or a pending reader error
            Localizado, // at most one order: product entry follows
            Varias,     // two or more started orders: refused
        };
        Situacao situacao = Situacao::Ignorado;
        AvisoOperador aviso;
        bool erro = false;
        bool reiniciarLeitura = false;
        // Select this order in the station's list, cmbOrdemProducao and
        // txtOrdemProducao (0: keep the current one).
        double idOrdemProducao = 0;
        double idTabelaPcp = 0;
        // Put this code into the product field before product entry.
        bool colocarProduto = false;
        QString codigoProduto;
        QStringList descricoes; // DESCRICAO_OP of every order found
    };

    explicit EntradaProdutoEstacao(TarasEstacao* taras = nullptr);

    // The context (the panel's line and parameters, the order chosen on the
    // station) and the station values read by the next operations.
    void atualizar(const ContextoPainel& contexto, const DadosEstacaoProduto& dados);
    const ContextoPainel& contexto() const { return m_contexto; }
    const DadosEstacaoProduto& dados() const { return m_dados; }
    TarasEstacao* taras() const { return m_taras; }
    void setTaras(TarasEstacao* taras) { m_taras = taras; }

    // --- Product ---
    // The candidate product statement; with FiltroPesquisa the columns of
    // the search dialog ("Código", "Descrição").
    Instrucao sqlBuscaProduto(bool FiltroPesquisa) const;
    // Edit3Exit.
    ResultadoProduto entrarProduto(const QString& digitado);
    // The description of a product chosen in the search (restricted to the
    // order's family under yield control); empty when not found.
    QString descricaoProdutoPesquisado(const QString& codigo) const;
    // Family rule of the product, used at confirmation; a refusal fills
    // `aviso`.
    bool verificarFamiliaProduto(const QString& codigoProduto,
                                 AvisoOperador* aviso = nullptr) const;
    // The order's item for the product is a leftover item (sobra = 1).
    bool produtoSobra(const QString& codigoProduto) const;

    // --- Lot ---
    // The order's lot at opening (FormShow step 19): id_parametro_lote takes
    // the order's lot parameter; false when the order has no lot.
    bool carregarLoteOrdem(QString* numeroLote, QString* descricaoLote);
    // Edit4Exit.
    ResultadoLote entrarLote(const QString& digitado);
    // The lot search: lots of the company that the user may use, allowed for
    // the species; under yield control only those of the order's family.
    Instrucao sqlPesquisaLote(double idEspecieGado) const;
    // Q_Lote: the lots allowed for a species and lot parameter (0 = any),
    // read at confirmation.
    QList<QSqlRecord> lotesPermitidos(double idEspecieGado, double idParametroLote) const;

    // --- Species, typing, quality (Q_Especie, Q_SiglaTipificacao, Q_QualidadeCarcaca) ---
    QList<QSqlRecord> lerEspecies() const;
    QList<QSqlRecord> lerTipificacoes() const;
    QList<QSqlRecord> lerQualidades() const;

    // --- Weighing number and order state ---
    // numero_carcaca := the order's largest weighing number + 1 (1 without
    // weighings); returned.
    double AtualizaNumeroCarcaca();
    // After a confirmation, with the totals already refreshed: when something
    // remains (`restantes` ≠ 0) the order of the current history row is
    // marked in production ('P'), once per opening of the station. Returns
    // true: the species, typing and quality look-ups become editable.
    bool TestaNumeracaoPecas(double restantes, double idOrdemProducaoHistorico);

    // --- Raw material read ---
    ResultadoOrdemMateriaPrima localizarOrdemMateriaPrima(double sequencialProduto,
                                                          const QString& campoProduto);

    // True when the text converts to a number.
    static bool TestaReal(const QString& texto);
    // "Manual" form, leaving "Quantidade": confirm when weight and quantity
    // are both above 0.
    static bool confirmaQuantidadeManual(int formaEntrada, double peso, double quantidade);

    // --- State kept between events ---
    const ProdutoEstacao& produto() const { return m_produto; }
    QString codigoProdutoOld() const { return m_codigoProdutoOld; }
    QString vFormaMovimentacao() const { return m_vFormaMovimentacao; }
    double PesoMedioProduto() const { return m_produto.pesoBruto; }
    double PesoMinimo() const { return m_pesoMinimo; }
    double PesoMinimoBalanca() const { return m_pesoMinimo; }
    double id_parametro_lote() const { return m_idParametroLote; }
    void setIdParametroLote(double id) { m_idParametroLote = id; }
    double numero_carcaca() const { return m_numeroCarcaca; }
    bool AtualizouOrdem() const { return m_atualizouOrdem; }

private:
    double sequencialProdutoOrdem() const;
    bool temLoteOrdem() const;
    QString textoNumeroLote() const;

    TarasEstacao* m_taras = nullptr;
    ContextoPainel m_contexto;
    DadosEstacaoProduto m_dados;

    ProdutoEstacao m_produto;
    QString m_codigoProdutoOld;
    QString m_vFormaMovimentacao;
    double m_pesoMinimo = 0;
    double m_idParametroLote = 0;
    double m_numeroCarcaca = 1;
    bool m_atualizouOrdem = false;
};

} // namespace desossa
