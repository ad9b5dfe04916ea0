#pragma once

#include "AtalhosEstacao.h"
#include "ContextoPainel.h"
#include "desossa_production_export.h"
#include "EstacaoLeitor.h"
#include "EstadoEstacao.h"

#include <memory>
#include <QObject>

namespace desossa {

class BalancaEstacao;
class CicloPesagemEstacao;
class ConfirmacaoPesagem;
class DialogosEstacao;
class JanelasEstacao;
class LeituraEtiqueta;
class ParadaEstacao;
struct PesoConfirmacao;
class EstadoPesagem;
class FormaEntradaEstacao;
class LeitorCodigoBarras;
class ProdutoTarasEstacao;
class TocadorSom;

// The weighing station's logic without its window: the state, the devices
// (scale ports, TCP client, barcode reader) and one class per concern
// (BalancaEstacao, FormaEntradaEstacao, CicloPesagemEstacao, TotaisEstacao,
// EstornoUltimaPesagem), driven by the operations the screen's buttons and
// keys call. MontagemEstacao builds it with its confirmation
// (ConfirmacaoPesagem, "F5 - &Confirma") and its label reading
// (LeituraEtiqueta, every code read); TF_PesagemDesossaDetalhe shows it, tests
// and the room-load tool drive the same assembly without a window.
//
// Everything runs on the thread that created it (the UI thread): the devices
// deliver their data there. Database errors of the operations propagate to
// the caller (the application's error handling).
class DESOSSA_PRODUCTION_EXPORT EstacaoPesagem : public QObject, public EstacaoLeitor
{
    Q_OBJECT
public:
    enum class Controle { Produto, Lote, Especie, Tipificacao, Qualidade, Peso, Etiqueta, Proximo };

    // `janelas`: the windows the station opens (the screen); `parada`: the
    // panel's production stop control, none when null.
    EstacaoPesagem(const ContextoPainel& painel, DialogosEstacao& dialogos,
                   JanelasEstacao& janelas, ParadaEstacao* parada = nullptr,
                   QObject* parent = nullptr);
    ~EstacaoPesagem() override;

    EstadoEstacao& estado() { return m_estado; }
    const EstadoEstacao& estado() const { return m_estado; }
    EstadoPesagem& pesagem() { return *m_pesagem; }
    BalancaEstacao& balanca() { return *m_balanca; }
    FormaEntradaEstacao& formas() { return *m_formas; }
    CicloPesagemEstacao& ciclo() { return *m_ciclo; }
    LeitorCodigoBarras& leitor() { return *m_leitor; }

    // Product, lot, species and tare entry over the station state.
    ProdutoTarasEstacao& produto() { return *m_produto; }

    // The confirmation and the label reading of the station (MontagemEstacao
    // connects them once, before abrir()).
    void ligar(ConfirmacaoPesagem& confirmacao, LeituraEtiqueta& leitura);
    ConfirmacaoPesagem& confirmacao() { return *m_confirmacao; }
    LeituraEtiqueta& leituraEtiqueta() { return *m_leituraEtiqueta; }
    JanelasEstacao& janelas() { return m_janelas; }

    // FormCreate and FormShow: reads everything and brings the station into
    // its working state, devices connected.
    void abrir();
    // FormClose and FormDestroy: closes the devices.
    void fechar();

    // A key of the form-level handler; true when it was a shortcut.
    bool FormKeyDown(int tecla, Qt::KeyboardModifiers modificadores);
    void executar(AtalhosEstacao::Acao acao);

    // Buttons and controls.
    // "F5 - &Confirma" with the weight field "Peso" as the screen shows it
    // (without it: as the station last showed it).
    void B_ConfirmaClick();
    void B_ConfirmaClick(const QString& pesoNaTela);
    // "F5 - &Confirma" with a weight: from the keys, a read, or the scale.
    void confirmarPesagem(const PesoConfirmacao& peso);
    void SpeedButton10Click();            // F1
    void SpeedButton11Click();            // F10: undo of the last weighing
    void b_pararClick();                  // Alt+F12
    void escolherFormaEntrada(int forma); // cxRadioGroup1
    void ChkPesagemManualClick(bool marcado);
    void CheckBox2Click(bool marcado);
    void cmbBalancaClick(int linha);
    void cmbOrdemProducaoClick(int linha);
    // Selects an order of Q_OrdemProducao on the station (cmbOrdemProducao,
    // txtOrdemProducao) and in the panel's order list (painel.ordem); false
    // when it is not among them.
    bool selecionarOrdem(double idOrdemProducao);
    // A control is to get the focus (the screen moves it).
    void pedirFoco(Controle controle) { emit focar(controle); }
    void Edit2Exit(const QString& texto);
    // Enter in the label field Edit6 (keyboard reader or typed code).
    void Edit6Enter(const QString& texto);

    // Another active order of the line and date exists for the product in
    // Edit3.
    bool existeOrdemAtivaProduto() const;
    // The line checks the procedence of raw material.
    bool validaProcedenciaAtiva() const;
    // The active "tendal" planning table of the company into
    // id_tabela_pcp_tendal; without one the operator is told (error sound)
    // and the result is false.
    bool localizarOrdemTendal();
    // A hook-rack or traceability read is complete: on to the weighing.
    void iniciarPesagemAposLeitura();
    // The hook rack is being read (lendo_gancheira).
    bool lendo_gancheira = false;

    // A code read that could not be processed (another read or a message
    // was under way): the error sound, and the message line asks for it
    // again.
    void leituraDescartada(const QString& codigo);

    void AtualizaGrids();
    // `historicoLido`: the history (Q_Principal) was just read by
    // AtualizaGrids and is not read again.
    void LimpaDados(bool historicoLido = false);
    // 0 success, 1 error.
    void TocarSom(int tipo);

    // EstacaoLeitor: the reader handler's view of the station.
    EstadoLeitor& estadoLeitor() override;
    int formaEntrada() const override;
    bool manualMarcado() const override;
    bool manualVisivel() const override;
    void desmarcarManual() override;
    QString textoEtiqueta() const override;
    void mostrarEtiqueta(const QString& texto) override;
    void habilitarLimparEtiqueta() override;
    void fecharBalanca() override;
    void reconectarBalanca(bool usaBalanca) override;
    void processarEtiqueta(const CodigoEtiqueta& codigo) override;
    void focarProximoControle() override;
    void focarPeso() override;

signals:
    void telaAlterada();
    void focar(EstacaoPesagem::Controle controle);
    void somTocado(int tipo);
    // A confirmation ran ("F5 - &Confirma" went through to it); `gravou`: it
    // recorded a weighing.
    void confirmacaoTerminada(bool gravou);

private:
    void FormShow();
    void aplicarTravaProduto(bool limpar);
    void naoDisponivel(const QString& oque);
    void informarTabelaParada();
    // Tells on the message line why "F5 - &Confirma" confirms nothing now.
    void informarSemConfirmacao();

    EstadoEstacao m_estado;
    JanelasEstacao& m_janelas;
    ParadaEstacao* m_parada = nullptr;
    ConfirmacaoPesagem* m_confirmacao = nullptr;
    LeituraEtiqueta* m_leituraEtiqueta = nullptr;
    EstadoLeitor m_estadoLeitor;
    EstadoPesagem* m_pesagem = nullptr;
    BalancaEstacao* m_balanca = nullptr;
    std::unique_ptr<CicloPesagemEstacao> m_ciclo;
    std::unique_ptr<LeitorCodigoBarras> m_leitor;
    std::unique_ptr<FormaEntradaEstacao> m_formas;
    ProdutoTarasEstacao* m_produto = nullptr;
    TocadorSom* m_playerOk = nullptr;
    TocadorSom* m_playerErro = nullptr;
};

} // namespace desossa
