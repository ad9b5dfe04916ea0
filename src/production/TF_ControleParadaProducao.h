#pragma once

#include "desossa_production_export.h"

#include "TF_Single_Form5.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

class QAction;
class QLabel;
class QPushButton;
class QTimer;

namespace desossa {

class AreaTiles;
class SupervisaoOciosidade;

// Which program controls the stops of the workstation (ORIGEM_PARADA 0 / 1).
enum class TPrograma { EntradaProducao, SaidaProducao };

// The production stop window "Controle Parada Produção" ("Estação de Trabalho
// Parada"): records every stoppage of the workstation with its reason in
// KORVA_PCP.CONTROLE_PARADA_PRODUCAO.
//
// The production order panel creates it once (owned by the panel, so it lives
// as long as the panel) and calls:
// - gerenciarParada(EntradaProducao, line) each time the panel is shown with
//   stop control in use: starts the idle supervision for the line and, when
//   this terminal has a stop left open (no DATA_HORA_FINAL), presents it
//   modally at once (exec) so it is explained before work goes on. Call it
//   when the panel is already visible (e.g. queued from its show event with
//   QTimer::singleShot(0, ...)), since it may open a modal window;
// - atualizaLinhaProducao(line) on every line change;
// - setIdTabelaPCP(id) and then ativaParadaProducao() for "&Parar".
//
// Idle supervision: any key press or mouse button press anywhere in the
// application (an event filter on qApp) restarts the idle timer; when it
// elapses (TEMPO_OCIOSO_CTRL_PARADAS minutes, 30 s when not set) an automatic
// stop is recorded, starting when activity ceased, and the window is shown.
//
// A stop row is inserted and committed when the stop begins; closing the
// window ("&Voltar", Esc or any close) needs a category and a reason and
// completes the row with the end time and the reason. "&Logoff" leaves the
// stop open and ends the host program in this user session (the terminal's
// login session and display), never the programs of other terminals.
//
// The screen takes the whole available area of its screen; the category
// and reason tiles (AreaTiles) wrap their texts and scroll vertically only.
class DESOSSA_PRODUCTION_EXPORT TF_ControleParadaProducao : public TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_ControleParadaProducao(QWidget* parent = nullptr);
    ~TF_ControleParadaProducao() override;

    // --- Operations called by the panel ---
    void gerenciarParada(TPrograma programa, double idLinhaProducao);
    void atualizaLinhaProducao(double idLinhaProducao);
    void setIdTabelaPCP(double idTabelaPCP);
    void ativaParadaProducao();

    // Looks for a stop of this terminal left open and, when there is one,
    // shows it modally (gerenciarParada does this; the panel need not call it
    // separately). Returns true when a stop was presented.
    bool apresentarParadaAberta();

    // --- State (read by tests and by the panel) ---
    TPrograma programaAtivo() const { return m_programaAtivo; }
    QString nomeTerminal() const { return m_nomeTerminal; }
    double vIdLinhaProducaoAtiva() const { return m_idLinhaProducaoAtiva; }
    double vIdTabelaPCP() const { return m_idTabelaPCP; }
    QDateTime dataInicial() const { return m_dataInicial; }
    double vUltimaCategoriaParadaSelecionada() const { return m_categoria; }
    double vUltimoMotivoParadaSelecioado() const { return m_motivo; }
    // Id of the stop row being shown (0 when none).
    double idParadaAtual() const { return m_idParada; }
    // "&Logoff" was confirmed: the window no longer records anything.
    bool encerrando() const { return m_encerrando; }

    // Idle interval in ms (read from the company parameter by
    // gerenciarParada). Tests shorten it after gerenciarParada.
    int intervaloOcioso() const;
    void setIntervaloOcioso(int ms);
    bool supervisaoAtiva() const;

    // What "&Logoff" does once confirmed: by default encerrarAplicacao().
    // Tests replace it (the test program must not end its own copies).
    void setEncerrarAplicacao(std::function<void()> fn) { m_encerrarAplicacao = std::move(fn); }
    // Ends the host program in this user session: first the other processes
    // of this user, login session and display running the same executable
    // file (QCoreApplication::applicationFilePath()), asked to quit and
    // killed when they do not, then this one through QCoreApplication::exit(0).
    static void encerrarAplicacao();

    // Controls (tests press them).
    QAction* B_Logoff = nullptr;
    QLabel* lblTitulo = nullptr;
    QLabel* lblParadoDesde = nullptr;
    QLabel* lblCronometro = nullptr;
    QLabel* lblLinhaProducao = nullptr;
    QLabel* lblEstacaoTrabalho = nullptr;
    QLabel* lblOperador = nullptr;
    QList<QPushButton*> tilesCategoria() const;
    QList<QPushButton*> tilesMotivo() const;
    AreaTiles* areaCategorias() const { return m_areaCategorias; }
    AreaTiles* areaMotivos() const { return m_areaMotivos; }

public slots:
    // Counts as user activity (for devices that deliver input without a key
    // or mouse event, e.g. a serial barcode reader).
    void notarAtividade();
    void B_LogoffClick();

protected:
    void done(int r) override;
    void showEvent(QShowEvent* e) override;
    void traduzirTela() override;

private:
    void montarTela();
    void traduzirControle();
    void tempoOciosoEsgotado();
    void registrarParada(bool comMensagens);
    void registrarParadaEntradaProducao(bool comMensagens);
    void registrarParadaSaidaProducao(bool comMensagens);
    void inserirParada(const QString& sqlOrdemAtiva, bool comMensagens);
    void carregarCategorias();
    void carregarMotivos(double idCategoria);
    void categoriaClick(QPushButton* tile, double id);
    void motivoClick(QPushButton* tile, double id);
    void efeitoBotoes(QPushButton* tile);
    void atualizarCronometro();
    void mostrarDadosParada();
    void exibirModal();

    SupervisaoOciosidade* m_supervisao = nullptr;
    QTimer* m_cronometro = nullptr;
    std::function<void()> m_encerrarAplicacao;

    TPrograma m_programaAtivo = TPrograma::EntradaProducao;
    QString m_nomeTerminal;
    double m_idLinhaProducaoAtiva = 0;
    double m_idTabelaPCP = 0;
    QDateTime m_dataInicial;
    double m_categoria = 0;
    double m_motivo = 0;
    double m_categoriaDosMotivos = 0; // category whose reasons are shown
    qint64 m_diferencaRelogioMs = 0;  // server clock minus local clock
    bool m_encerrando = false;        // "&Logoff" confirmed: the program ends

    // The open stop (current row of Q_ControleParadaProducao).
    double m_idParada = 0;
    QString m_descricaoLinha;
    QString m_descricaoEstacao;
    QString m_operador;

    AreaTiles* m_areaCategorias = nullptr;
    AreaTiles* m_areaMotivos = nullptr;
    QLabel* m_rotuloParadoDesde = nullptr;
    QLabel* m_rotuloLinha = nullptr;
    QLabel* m_rotuloEstacao = nullptr;
    QLabel* m_rotuloOperador = nullptr;
};

} // namespace desossa
