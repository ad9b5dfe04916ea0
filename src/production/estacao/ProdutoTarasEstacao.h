#pragma once

#include "AvisoOperador.h"
#include "desossa_production_export.h"
#include "EntradaProdutoAcoes.h"
#include "EntradaProdutoEstacao.h"
#include "TarasEstacao.h"

#include <QObject>

namespace desossa {

class EstacaoPesagem;
struct EstadoEstacao;

// Product, lot, species and tare entry of the weighing station, without any
// widget: EntradaProdutoEstacao and TarasEstacao over the station's state.
// It hands them the context (the panel's, with the order chosen on the
// station) and the station values before every operation, and writes what
// they decide back into the station: codigoProduto and its description, the
// lot and id_parametro_lote, numero_carcaca, the tares of the scale state
// (taraBobina, taraGancheira, taraRecipiente, taraBalancim, taraExibida and
// the net display), the tare flags of the screen, and the station's part of
// each result (reset of the label reading, "F1-&Abrir", the entry form of
// the product, totals).
//
// The station calls it through EntradaProdutoAcoes; the screen's panels
// (PainelProdutoLote, PainelTaras) work on the same two entry objects and
// hand their results to the aplicar… operations. Messages go to the
// station's DialogosEstacao.
class DESOSSA_PRODUCTION_EXPORT ProdutoTarasEstacao : public QObject, public EntradaProdutoAcoes
{
    Q_OBJECT
public:
    explicit ProdutoTarasEstacao(EstacaoPesagem& estacao, QObject* parent = nullptr);
    ~ProdutoTarasEstacao() override;

    EntradaProdutoEstacao& entrada() { return m_entrada; }
    TarasEstacao& taras() { return m_taras; }

    // What the entry objects read: the panel's context with the station's
    // order, and the station values.
    ContextoPainel contexto() const;
    DadosEstacaoProduto dados() const;
    // Hands both to the entry objects (done before every operation here).
    void sincronizar();

    // EntradaProdutoAcoes.
    void AtualizaNumeroCarcaca() override;
    void iniciarTaras() override;
    void carregarLoteOrdem() override;
    void abrirEspecies() override;
    void habilitaPaineisTara(const QString& codigoProduto) override;
    void atualizarVaraRecipiente() override;
    void setTaraRecipiente() override;
    void aplicarFormaEntrada(int formaEntrada) override;
    void desmarcarGancheira() override;
    void Edit3Exit() override;
    void F8Gancheira(bool porBotaoOuTecla) override;
    void F9Tara() override;
    void F11Lote() override;
    void cbGancheiraClick() override;

    // Exit of the lot field Edit4 for EstadoEstacao::numeroLote.
    void Edit4Exit();
    // Tare typed or chosen without a window (the fields of the tare panels).
    void sairTaraCarretilha(const QString& digitado);
    void sairTaraGancheira(const QString& digitado);
    void marcarGancheira(bool marcada);
    void marcarBalancim(bool marcado);
    void escolherRecipiente(int indice);
    void sairVaras(const QString& digitado);
    // Species, typing and quality chosen by key; false when not listed.
    bool escolherEspecie(double id);
    bool escolherTipificacao(double id);
    bool escolherQualidade(double id);
    // After a confirmation, with the totals refreshed.
    void TestaNumeracaoPecas(double restantes, double idOrdemProducaoHistorico);
    // A raw material was read (label reading): its started order is selected
    // and product entry runs.
    void localizarOrdemMateriaPrima(double sequencialProduto);

    // The station's part of each outcome (also for the panels' own entries).
    void aplicarProduto(const EntradaProdutoEstacao::ResultadoProduto& r);
    void aplicarLote(const EntradaProdutoEstacao::ResultadoLote& r);
    void aplicarOrdemMateriaPrima(const EntradaProdutoEstacao::ResultadoOrdemMateriaPrima& r);
    void aplicarTaras(const TarasEstacao::Resultado& r);
    // Version 2: the order of the current planning table for a product.
    void localizarOrdemProduto(const QString& codigoProduto);
    // The tares in force into the station state (values and flags).
    void copiarTaras();
    // The tare total changed: tare, net and Edit2 displays follow it.
    void taraAlterada(TarasEstacao::FormatoPeso formato = TarasEstacao::FormatoPeso::Curto);
    // Reel and hook-rack tares set to 0; when either field is shown the tare
    // and net labels follow the new tare total.
    void zerarTarasCarretilhaGancheira();
    // Scale switch off and "F1-&Abrir" back in green.
    void desligarBalanca();
    // Shows a message; a refusal sets v_erro.
    void avisar(const AvisoOperador& aviso);

signals:
    // The entry objects changed outside the panels: the panels draw them again.
    void alterado();
    // A tare field (or the product field) is to get the focus.
    void focarTara(desossa::TarasEstacao::Foco foco);

private:
    // The label reading starts again: Edit6 cleared and enabled, LimpaDados.
    void reiniciarLeitura();

    EstacaoPesagem& m_estacao;
    EstadoEstacao& m_estado;
    TarasEstacao m_taras;
    EntradaProdutoEstacao m_entrada;
};

} // namespace desossa
