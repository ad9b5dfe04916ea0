#pragma once

#include "desossa_production_export.h"
#include "ContextoPainel.h"
#include "TF_Consult_Form5.h"

#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QSqlRecord>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QTableView;

namespace desossa {

class FaixaGrade;
class ModeloOrdensPainel;
class TF_ControleParadaProducao;

// The production order panel "Entrada Produção" (F_PesagemDesossa): the
// operator picks a line, a process of it and a date; the panel lists the
// production orders of that line and date this terminal may work on, and from
// the list starts the weighing station ("I&niciar"), closes orders by hand
// ("Encerrar Ordem"), ends the production entry of a PCP table ("Finalizar"),
// reports stops ("&Parar") and prints the weighing report ("&Imprime").
//
// The panel is the context of every production screen: they read it through
// contexto() (a copy) or the const getters, and never change it. While the
// station is open (modal) the panel's current rows do not move.
//
// The statements and writes live in RotinasPainel and ConsultaOrdensPainel;
// this class keeps only the screen state. Refusals are shown in message
// boxes (object name "MensagemPainel") and abandon the action.
class DESOSSA_PRODUCTION_EXPORT TF_PesagemDesossa : public TF_Consult_Form5
{
    Q_OBJECT
public:
    explicit TF_PesagemDesossa(QWidget* parent = nullptr);
    ~TF_PesagemDesossa() override;

    // --- Context read by the production screens ---
    ContextoPainel contexto() const;
    LinhaPainel linhaAtual() const;     // current row of Q_Linha (empty when none)
    double idProcesso() const;          // selected process; 0 when "Processo" is hidden
    OrdemPainel ordemAtual() const;     // current row of Q_PesagemDesossa (id 0 when none)
    QDate dataProducao() const;         // the date field
    const ParametrosPainel& parametros() const { return m_parametros; }
    const QSqlRecord& registroParametroBalanca() const { return m_parametroBalanca; }
    QString NomeTerminal() const { return m_nomeTerminal; }
    QString AliasTerminal() const { return m_aliasTerminal; }
    bool UsandoLocalProducao() const { return m_usandoLocalProducao; }
    int LocalProducao() const { return m_localProducao; }
    QVariant v_utiliza_rendimento() const { return m_utilizaRendimento; }
    double numero_decimais() const { return m_numeroDecimais; }
    bool parametro_balanca() const { return m_temParametroBalanca; }

    // The lines of Q_Linha and the orders listed (tests and the benchmark).
    const QList<QSqlRecord>& linhas() const { return m_linhas; }
    const QList<QSqlRecord>& ordens() const;

    // --- Hooks for the screens opened from the panel ---
    // The weighing station for the current order (shown modally, released
    // afterwards). Without a factory a placeholder dialog
    // "Detalhes Entrada Produção" stands in for it.
    using FabricaJanela = std::function<QDialog*(TF_PesagemDesossa* painel)>;
    static void setFabricaEstacao(FabricaJanela fabrica);
    // The deboning weighing report; without a factory "&Imprime" says that
    // the report is not available.
    static void setFabricaRelatorio(FabricaJanela fabrica);
    // The station created by the last "I&niciar" (null once released).
    QDialog* F_PesagemDesossaDetalhe() const { return m_estacao; }
    TF_ControleParadaProducao* F_ControleParadaProducao() const { return m_controleParada; }

    // --- Operator actions (also what tests drive) ---
    // Moves to a line as if chosen in "Linha"; runs the line change and the search.
    void selecionarLinha(double idLinhaProducao);
    // Moves to a process as if chosen in "Processo"; runs the search.
    void selecionarProcesso(double idProcesso);
    // Makes an order of the list the current row; false when not listed.
    bool selecionarOrdem(double idOrdemProducao);

    // Controls.
    QAction* B_Iniciar = nullptr;
    QAction* B_Parar = nullptr;
    QAction* B_EncerrarOrdem = nullptr;
    QAction* B_Finalizar = nullptr;
    QComboBox* cmbLinha = nullptr;
    QLabel* lblProcesso = nullptr;
    QComboBox* cmbProcesso = nullptr;
    QDateEdit* AdrockDateTimeEdit1 = nullptr;
    QLabel* lblTerminal = nullptr;
    QLabel* lblAliasTerminal = nullptr;
    QWidget* pnlSituacao = nullptr;
    QCheckBox* chkProgramada = nullptr;
    QCheckBox* chkAtiva = nullptr;
    QCheckBox* chkDesativada = nullptr;
    QTableView* cxGrid = nullptr;
    FaixaGrade* faixaBandas = nullptr;
    FaixaGrade* rodape = nullptr;
    QPlainTextEdit* memoObservacao = nullptr;
    ModeloOrdensPainel* modelo() const { return m_modelo; }
    // Legend (kept hidden, as the plant has always had it).
    QWidget* pnlLegenda = nullptr;
    QLabel* lblLegendaProgramado = nullptr;
    QLabel* lblLegendaIniciada = nullptr;

    // Footer segments of rodape.
    int rodapeProgramada() const { return m_rodapeQuantidade; }
    int rodapeRealizada() const { return m_rodapePesadas; }

public slots:
    void B_IniciarClick();
    void B_PararClick();
    void B_LocalizarClick();
    void B_ImprimeClick();
    void B_EncerrarOrdemClick();
    void B_FinalizarClick();

protected:
    void showEvent(QShowEvent* e) override;
    void traduzirTela() override;

private:
    void montarTela();
    void montarBarra();
    void traduzirPainel();
    void FormShow();
    void layoutLinha();
    void linhaAlterada();
    // "&Localizar"; false when it stopped at a check.
    bool localizar();
    bool dataNoFuturo() const;
    void aposAbrirOrdens();
    void ordemAlterada();
    void AdrockDateTimeEdit1Exit();
    void aplicarRendimento();
    QString textoSemLocal() const;
    QMessageBox::StandardButton mensagem(QMessageBox::Icon icone, const QString& texto,
                                         QMessageBox::StandardButtons botoes = QMessageBox::Ok);
    void liberarEstacao();

    ModeloOrdensPainel* m_modelo = nullptr;
    TF_ControleParadaProducao* m_controleParada = nullptr;
    QPointer<QDialog> m_estacao;

    QList<QSqlRecord> m_linhas;          // Q_Linha
    int m_indiceLinha = -1;              // its current row
    double m_idLinhaPadrao = 0;          // Q_LinhaPadrao
    QList<QSqlRecord> m_processos;       // Q_Processo
    ParametrosPainel m_parametros;       // Q_Parametros
    QSqlRecord m_parametroBalanca;       // Q_Parametro_Balanca
    QString m_nomeTerminal;
    QString m_aliasTerminal;
    bool m_usandoLocalProducao = false;
    int m_localProducao = 0;
    QVariant m_utilizaRendimento;
    double m_numeroDecimais = 2;
    bool m_temParametroBalanca = false;

    bool m_carregando = false; // controls being filled: their signals run nothing
    bool m_localizando = false; // the search runs: leaving the date checks nothing
    QDate m_dataRecusada;      // future date already reported by the search
    int m_rodapeQuantidade = -1;
    int m_rodapePesadas = -1;
    int m_faixaQuantidade = -1;
};

} // namespace desossa
