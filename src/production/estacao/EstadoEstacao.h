#pragma once

#include "ContextoPainel.h"
#include "desossa_production_export.h"
#include "TelaEstacao.h"

#include <QList>
#include <QSqlRecord>
#include <QString>

namespace desossa {

class DialogosEstacao;
class EntradaProdutoAcoes;
class EstadoPesagem;

// The operator's rights on the station (Q_Funcionario); all 0 without a row.
struct FuncionarioEstacao
{
    int PERMITE_PESAGEM_DESOSSA_MANUAL = 0;
    int PERMITIR_PESAGEM_DESOSSA_AUT = 0;
    int PESAGEM_DESOSSA_MANUAL = 0;
    int PESAGEM_DESOSSA_LEITOR = 0;
};

// The weighing station's state between events (TF_PesagemDesossaDetalhe's
// fields): the panel's context copied at opening, what was read at opening,
// the working fields of the weighing and what the screen shows (tela). The
// scale's own working fields (Pesando, Nova_Pesagem, Peso_Gravar, the tares,
// the weight displays) are in `pesagem`.
//
// Plain data: the concern classes and EstacaoPesagem read and write it; it
// holds no widget, so the station's logic runs without a window.
struct DESOSSA_PRODUCTION_EXPORT EstadoEstacao
{
    ContextoPainel painel; // F_PesagemDesossa: line, order, parameters, terminal
    TelaEstacao tela;
    EstadoPesagem* pesagem = nullptr; // owned by EstacaoPesagem
    DialogosEstacao* dialogos = nullptr;
    EntradaProdutoAcoes* produto = nullptr;

    // Product and lot (filled by product and lot entry).
    QString codigoProduto;    // Edit3
    QString descricaoProduto; // Label13
    double codigoProdutoOld = 0;
    double id_parametro_lote = 0;
    QString numeroLote;    // Edit4
    QString descricaoLote; // Label16
    double numero_carcaca = 0;
    double tara_carretilha_produto = 0;
    double tara_gancheira_produto = 0;
    double vTaraCarretilha = 0;
    bool tara_fixa = false;
    // Species, typing and quality look-ups (Q_Especie, Q_SiglaTipificacao,
    // Q_QualidadeCarcaca) and the rows chosen (0 when none).
    QList<QSqlRecord> Q_Especie;
    QList<QSqlRecord> Q_SiglaTipificacao;
    QList<QSqlRecord> Q_QualidadeCarcaca;
    double idEspecieGado = 0;
    double idTipificacaoGado = 0;
    double idQualidadeCarcaca = 0;

    // Weighing cycle.
    bool PermiteGravar = false;
    bool Cancelou = false;
    bool verifica_forma_entrada = true;
    bool erroUSB = false;
    bool v_erro = false;
    bool AtualizouOrdem = false;
    bool ValidandoPallet = false;
    bool vLendoPallet = false;
    QString vUltimoCodigoBarraConfirmado;
    QString Mensagem;

    // Read at opening.
    QString Usuario_conectado;
    QString nomeTerminal;
    QString PastaTemp;
    QString vFormaMovimentacao;
    int versaoControleEstoque = 1;
    int utiliza_rendimento = 0;
    int exigeMateriaPrimaOP = 0;
    int utiliza_controle_producao = 0;
    bool ProcessoEtiqueta = true;
    int v_apuracao_quantidade_expedida = 0;
    QString v_tipo_classificacao;
    double FpLayout = 0;
    double id_tabela_pcp_tendal = 0;
    // Port of every label the station prints (the printer dialog's ComboBox1).
    QString portaImpressora;
    bool habilitadoUE = false;
    int indexFormaEntradaAntigo = -1;
    FuncionarioEstacao funcionario;

    // Result sets.
    QList<QSqlRecord> Q_OrdemProducao; // orders that can be chosen (cmbOrdemProducao)
    int indiceOrdem = -1;              // chosen row
    QList<QSqlRecord> qryBalanca;      // scales of this terminal
    QSqlRecord Q_Parametros;
    QSqlRecord Q_ParametrosVendas;
    QSqlRecord Q_ParametroNumeroEtiqueta;
    QList<QSqlRecord> Q_Enderecamento;
    QList<QSqlRecord> Q_Principal; // weighings of the order, newest first
    QSqlRecord Q_Total;            // one row of totals
    // What Q_Principal holds, so that a refresh reads only newer weighings
    // (TotaisEstacao::lerHistorico): the order and location it was read for,
    // the running totals' count, weight and signature it matched, and its
    // newest id.
    struct HistoricoLido
    {
        double idOrdemProducao = -1;
        int idLocalProducao = -1;
        QString qtde = QStringLiteral("-1");
        QString peso = QStringLiteral("0");
        QString assinatura = QStringLiteral("0");
        double maiorId = -1;
        // Rows the last refresh put on top of those already held; -1 when it
        // read the whole history.
        qsizetype novasNoTopo = -1;
        // Counts the refreshes that changed Q_Principal (for the screen).
        quint64 geracao = 0;
    } historicoLido;

    // The order chosen on the station (empty record when none).
    QSqlRecord ordemEstacao() const;
    double idOrdemEstacao() const;
    double idTabelaEstacao() const;
    QString codigoProdutoOrdem() const;
    // Entry forms that read the scale (0 "Balança", 3 "Leitor e Balança").
    bool formaUsaBalanca() const { return tela.formaEntrada == 0 || tela.formaEntrada == 3; }
    // The panel's order is closed ('A').
    bool ordemFechada() const { return painel.ordem.situacao == QStringLiteral("A"); }
    // The weighing number as Edit1 shows it (no decimals).
    QString textoNumero() const;
};

} // namespace desossa
