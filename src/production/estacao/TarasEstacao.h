#pragma once

#include "AvisoOperador.h"
#include "ContextoPainel.h"
#include "DadosEstacaoProduto.h"
#include "desossa_production_export.h"
#include "ProdutoEstacao.h"

#include <optional>
#include <QCoreApplication>
#include <QList>
#include <QString>

namespace desossa {

// The tares of the weighing station, without any widget: reel ("Tara
// Carretilha", NumEdit1), hook rack ("Gancheira" with its piece counter and
// "Tara Gancheira"), balancer ("Balancim"), industrial container
// ("Recipiente") with its rods ("Varas"), and the company's fixed tares.
//
// The object is the model of the tare panels (Panel3): it keeps what the
// fields hold and which of them are shown or enabled; PainelTaras draws it.
// Each operation takes what the operator typed or chose and returns what the
// screen must do besides redrawing: a message, where the focus goes, whether
// the scale switch goes off. The station reads the tares in force from the
// getters (the fields and the station values vTaraCarretilha, vTaraBalancim,
// vtaraVara, vTaraTotalVara, vTaraTotalRecipiente, tara_carretilha_produto,
// tara_gancheira_produto, tara_fixa).
//
// Statements run on "Data_Base"; every value is bound. Database errors reach
// the caller as ErroBanco, except where an operation says otherwise. All
// weights are kilograms with three decimals.
class DESOSSA_PRODUCTION_EXPORT TarasEstacao
{
    Q_DECLARE_TR_FUNCTIONS(desossa::TarasEstacao)
public:
    // The largest tare a field accepts, and the largest rod count.
    static constexpr double TaraMaxima = 9999.999;
    static constexpr int VarasMaximas = 9999;
    // The default reel tare shown at opening, kg.
    static constexpr double TaraCarretilhaPadrao = 3.3;

    struct Recipiente
    {
        double idRecipienteIndustrial = 0;
        QString codigo;
        QString descricao;
        double peso = 0;
    };

    enum class Foco {
        Nenhum,
        Produto,
        TaraCarretilha,
        TaraGancheira,
        PecasGancheira,
        Recipiente,
        Varas
    };
    // "0.000" or, for the net weight recomputed on leaving the hook-rack tare,
    // "0000.000".
    enum class FormatoPeso { Curto, Longo };

    struct Resultado
    {
        AvisoOperador aviso;
        Foco foco = Foco::Nenhum;
        // Turn the scale switch off and put "F1-&Abrir" back (green).
        bool desligarBalanca = false;
        // What the operator asked for was refused (the model is unchanged).
        bool recusado = false;
        // The tare total may have changed: redraw the tare and net labels in
        // this format and put the net weight into Edit2.
        bool redesenhar = false;
        FormatoPeso formatoLiquido = FormatoPeso::Curto;
    };

    // The context and station values read by the next operations.
    void atualizar(const ContextoPainel& contexto, const DadosEstacaoProduto& dados);
    const ContextoPainel& contexto() const { return m_contexto; }
    const DadosEstacaoProduto& dados() const { return m_dados; }

    // --- Opening and entry form ---
    // FormShow step 14: without the container panel the reel tare takes the
    // default 3.3; the hook-rack tare 0; both copied into the product tares;
    // then carregarTarasFixas. Also sets the piece counter's maximum.
    void iniciar();
    // Fixed tares of the company (KORVA_PCP.PARAMETROS.TARA_FIXA_DESOSSA).
    void carregarTarasFixas();
    // Entry form applied (cxRadioGroup1Click): the panel is shown and
    // "Gancheira" enabled only for "Balança" and "Leitor e Balança" (a
    // disabled box is unticked); for every form but "Leitor" the reel and
    // hook-rack tare fields are enabled for those two forms unless tares are
    // fixed; then the panels for the product (atualizarPaineis).
    Resultado aplicarFormaEntrada(int formaEntrada, const QString& codigoProduto);
    // habilitaPaineisTara, atualizarRecipienteProduto and setTaraRecipiente
    // for a product code (as typed in the product field).
    void atualizarPaineis(const QString& codigoProduto);

    // --- Operations named by the station ---
    void habilitaPaineisTara(const QString& codigoProduto);
    void setTaraRecipiente();
    void atualizarRecipienteProduto(const QString& codigoProduto);
    // Product entry step 7 and 11: the product's tares (or the company's
    // when tares are fixed) into the reel and hook-rack fields, the balancer
    // box applied again, the tares in force copied.
    Resultado aplicarTarasProduto(const ProdutoEstacao& produto);
    // The product code the balancer and the hook-rack action look at (the
    // product field's text).
    void setCodigoProduto(const QString& codigo) { m_codigoProduto = codigo.trimmed(); }
    // Product entry starts: the product's balancer tare is forgotten.
    void esquecerTaraBalancim() { m_vTaraBalancim = 0; }

    // --- Operator actions ---
    // marcarGancheira with the box's current state applies it again as it
    // stands (FormShow step 28).
    Resultado marcarGancheira(bool marcada);              // cbGancheiraClick
    Resultado acaoGancheira(bool porBotaoOuTecla);        // "F8-&Gancheira"
    Resultado sairTaraGancheira(const QString& digitado); // edtTaraGancheiraExit
    Resultado acaoTara(bool porBotaoOuTecla);             // "F9-&Tara"
    Resultado sairTaraCarretilha(const QString& digitado, bool especieHabilitada); // NumEdit1Exit
    Resultado marcarBalancim(bool marcado);       // chkBalancimClick
    Resultado escolherRecipiente(int indice);     // cmbRecipienteIndustrial closed
    Resultado sairVaras(const QString& digitado); // edtVaras left
    void definirPecasGancheira(int pecas);        // SpinGancheira
    // A lot-grouped label was listed: the reel and hook-rack tare fields
    // are set to 0 (its weight is the merged boxes' net weight).
    void zerarTarasCarretilhaGancheira()
    {
        m_taraCarretilha = 0;
        m_taraGancheira = 0;
    }
    // NumEdit1 or the hook-rack tare field is shown.
    bool camposTaraVisiveis() const
    {
        return m_painelVisivel && (painelGancheiraVisivel() || taraGancheiraVisivel());
    }

    // --- What the panel shows ---
    bool painelVisivel() const { return m_painelVisivel; } // Panel3
    bool painelRecipienteVisivel() const
    {
        return m_painelRecipienteVisivel;
    } // pnlRecipienteIndustrial
    bool painelGancheiraVisivel() const { return !m_painelRecipienteVisivel; } // pnlTaraGancheira
    bool camposTaraHabilitados() const { return m_camposHabilitados; } // NumEdit1, edtTaraGancheira
    bool gancheiraHabilitada() const { return m_gancheiraHabilitada; } // cbGancheira
    bool gancheiraMarcada() const { return m_gancheiraMarcada; }
    bool taraGancheiraVisivel() const
    {
        return m_gancheiraMarcada;
    }                                                            // "Tara Gancheira" and its field
    bool pecasHabilitadas() const { return m_gancheiraMarcada; } // SpinGancheira
    int pecasGancheira() const { return m_pecasGancheira; }
    int pecasMaxima() const { return m_pecasMaxima; }
    bool balancimMarcado() const { return m_balancimMarcado; }
    bool taraBalancimVisivel() const { return m_balancimMarcado; } // edtTaraBalancim
    const QList<Recipiente>& recipientes() const { return m_recipientes; }
    int indiceRecipiente() const { return m_indiceRecipiente; } // -1: none chosen
    int varas() const { return m_varas; }

    // Field values.
    double taraCarretilha() const { return m_taraCarretilha; } // NumEdit1
    double taraGancheira() const { return m_taraGancheira; }   // edtTaraGancheira
    double taraBalancim() const { return m_taraBalancim; }     // edtTaraBalancim

    // Station values.
    double vTaraCarretilha() const { return m_vTaraCarretilha; }
    double vTaraBalancim() const { return m_vTaraBalancim; }
    double vtaraVara() const { return m_vtaraVara; }
    double vTaraTotalVara() const { return m_vTaraTotalVara; }
    double vTaraTotalRecipiente() const { return m_vTaraTotalRecipiente; }
    double pesoRecipiente() const { return m_pesoRecipiente; } // "Recipiente" label
    double tara_carretilha_produto() const { return m_taraCarretilhaProduto; }
    double tara_gancheira_produto() const { return m_taraGancheiraProduto; }
    bool tara_fixa() const { return m_taraFixa; }
    // The chosen container's id (0 when none or the panel is hidden).
    double idRecipienteIndustrial() const;

    // T = reel + hook rack + container + balancer.
    double taraTotal() const;
    // Gross − T.
    double liquido(double bruto) const { return bruto - taraTotal(); }

    // Texts of the labels: the weight formatted "0.000" or "0000.000", and
    // the tare label "-" followed by T formatted "0.000".
    static QString formatarPeso(double peso, FormatoPeso formato = FormatoPeso::Curto);
    static QString textoTara(double total);
    // A tare field's text: one decimal, or three when they count.
    static QString textoCampoTara(double tara);

private:
    struct TarasEmpresa
    {
        bool existe = false;
        int taraFixaDesossa = 0;
        double taraCarretilha = 0;
        double taraGancheira = 0;
    };
    TarasEmpresa lerTarasEmpresa() const;
    double lerParametroTara(bool carretilha) const;
    void copiarTarasProduto();
    // cbGancheiraClick after the value has been decided: visibility, piece
    // counter; `definirValor` puts vTaraCarretilha (ticked) or 0 (unticked)
    // into the hook-rack tare.
    void aplicarCaixaGancheira(bool definirValor);
    void zerarRecipiente();
    static bool ehProduto(const QString& codigo);
    static double arredondar(double peso);
    // Reads a tare typed into a field; a refusal fills `r`.
    std::optional<double> lerTara(const QString& digitado, const QString& negativo,
                                  const QString& invalido, Foco foco, Resultado& r) const;

    ContextoPainel m_contexto;
    DadosEstacaoProduto m_dados;
    QString m_codigoProduto;

    bool m_painelVisivel = true;
    bool m_painelRecipienteVisivel = false;
    bool m_camposHabilitados = true;
    bool m_gancheiraHabilitada = true;
    bool m_gancheiraMarcada = false;
    bool m_alterandoGancheira = false;
    int m_pecasGancheira = 1;
    int m_pecasMaxima = 12;
    bool m_balancimMarcado = false;
    QList<Recipiente> m_recipientes;
    bool m_recipientesAbertos = false;
    int m_indiceRecipiente = -1;
    int m_varas = 0;

    double m_taraCarretilha = 0;
    double m_taraGancheira = 0;
    double m_taraBalancim = 0;

    double m_vTaraCarretilha = 0;
    double m_vTaraBalancim = 0;
    double m_vtaraVara = 0;
    double m_vTaraTotalVara = 0;
    double m_vTaraTotalRecipiente = 0;
    double m_pesoRecipiente = 0;
    double m_taraCarretilhaProduto = 0;
    double m_taraGancheiraProduto = 0;
    bool m_taraFixa = false;
};

} // namespace desossa
