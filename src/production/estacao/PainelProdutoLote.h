#pragma once

#include "AvisoOperador.h"
#include "ContextoPainel.h"
#include "DadosEstacaoProduto.h"
#include "desossa_production_export.h"
#include "EntradaProdutoEstacao.h"

#include <functional>
#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

namespace desossa {

class PainelEspecie;
class PainelTaras;
class TF_PesquisaGlobal5;

// The product and lot fields of the weighing station's header: "Produto
// <Ctrl+F3>" (Edit3, search SpeedButton1, description Label13) and
// "Lote<Ctrl+F2>" (Edit4, search SpeedButton12, description Label16). A thin
// widget over EntradaProdutoEstacao.
//
// Before each action the panel asks the station for the context and the
// station values (setFontes). Linked to the tare and species panels
// (vincular) it drives them: product entry refreshes the tare panels and
// loads the product's tares, the lot search uses the chosen species.
//
// What the station must do is signalled: the message to show (`mensagem`,
// shown by the panel itself when nothing is connected), the scale switch to
// turn off, and the outcome of each product, lot and raw-material entry
// with the station's part of it (see EntradaProdutoEstacao's results).
class DESOSSA_PRODUCTION_EXPORT PainelProdutoLote : public QWidget
{
    Q_OBJECT
public:
    using FonteContexto = std::function<ContextoPainel()>;
    using FonteDados = std::function<DadosEstacaoProduto()>;

    explicit PainelProdutoLote(QWidget* parent = nullptr);
    ~PainelProdutoLote() override;

    // Also given to the linked panels.
    void setFontes(FonteContexto contexto, FonteDados dados);
    void vincular(PainelTaras* taras, PainelEspecie* especie);
    // The module's search dialog; without it the panel makes one of its own.
    void setPesquisa(TF_PesquisaGlobal5* pesquisa);

    EntradaProdutoEstacao& entrada() { return *m_entrada; }
    const EntradaProdutoEstacao& entrada() const { return *m_entrada; }
    // Works on another entry object (the station's, already linked to its
    // tares); null: the panel's own.
    void usarEntrada(EntradaProdutoEstacao* entrada);

    // The product field's text, trimmed.
    QString codigoProduto() const;
    // Puts a code into the product field without running product entry.
    void setCodigoProduto(const QString& codigo);

    // FormShow step 19 (lot part): the lot field, its search and "F11-&Lote"
    // are enabled with yield control; the order's lot is shown and becomes
    // id_parametro_lote; the lot field (yield control) or else the product
    // field gets the focus.
    void iniciar();
    // Lot field and its search enabled ("F11-&Lote" goes with loteHabilitado()).
    void habilitarLote(bool habilitado);
    bool loteHabilitado() const;
    // Stock control version 2: read-only fields with the button-face colour
    // and their search disabled (FormShow step 22, cmbOrdemProducaoClick).
    void bloquearProduto(bool bloqueado);
    bool produtoBloqueado() const;
    void bloquearLote(bool bloqueado);

    // AtualizaNumeroCarcaca for the station's order: the number for Edit1.
    double AtualizaNumeroCarcaca();
    // After a confirmation, the totals refreshed: the order goes to 'P' once,
    // and the species look-ups become editable.
    void TestaNumeracaoPecas(double restantes, double idOrdemProducaoHistorico);

    QLabel* lblProduto = nullptr;
    QLineEdit* Edit3 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* lblLote = nullptr;
    QLineEdit* Edit4 = nullptr;
    QToolButton* SpeedButton12 = nullptr;
    QLabel* Label16 = nullptr;

public slots:
    void Edit3Exit();
    void Edit4Exit();
    void SpeedButton1Click();  // product search
    void SpeedButton12Click(); // lot search
    void SpeedButton13Click(); // "F11-&Lote"
    // Ctrl+F3, F2 / Ctrl+F2: the field gets the focus when it can take it.
    void focarProduto();
    void focarLote();
    // A raw material was read: its started order is selected and
    // product entry runs.
    void localizarOrdemMateriaPrima(double sequencialProduto);

signals:
    void mensagem(const desossa::AvisoOperador& aviso);
    // Entering the product field, F11: scale switch off, "F1-&Abrir" green.
    void desligarBalanca();
    // Stock control version 2: select the order of this product in the
    // order's PCP table (cmbOrdemProducao and the panel's list).
    void localizarOrdemProduto(const QString& codigoProduto);
    void produtoEntrado(const desossa::EntradaProdutoEstacao::ResultadoProduto& resultado);
    void loteEntrado(const desossa::EntradaProdutoEstacao::ResultadoLote& resultado);
    // Emitted before product entry runs for it: the station selects the
    // order found (idOrdemProducao ≠ 0), or resets the reading when refused.
    void ordemMateriaPrimaLocalizada(
        const desossa::EntradaProdutoEstacao::ResultadoOrdemMateriaPrima& resultado);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    void montarTela();
    void traduzirTela();
    void sincronizar();
    void avisar(const AvisoOperador& aviso);
    TF_PesquisaGlobal5* pesquisa();
    static void pintarSomenteLeitura(QLineEdit* campo, bool somenteLeitura);
    void focarDepois(QWidget* alvo);

    EntradaProdutoEstacao m_entradaPropria;
    EntradaProdutoEstacao* m_entrada = &m_entradaPropria;
    FonteContexto m_fonteContexto;
    FonteDados m_fonteDados;
    QPointer<PainelTaras> m_taras;
    QPointer<PainelEspecie> m_especie;
    QPointer<TF_PesquisaGlobal5> m_pesquisa;
    TF_PesquisaGlobal5* m_pesquisaPropria = nullptr;
    bool m_saindo = false;
};

} // namespace desossa
