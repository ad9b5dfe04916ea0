/*
 * Records the stops of a workstation and holds the screen until the operator gives the reason.
 * gerenciarParada sets the terminal, program and line, starts the idle supervision and shows stops
 * left open earlier. A new stop comes from the idle signal or from ativaParadaProducao; both set
 * m_dataInicial before registrarParada, which inserts the row and opens the window. The tiles fill
 * m_categoria and m_motivo, and done() refuses to close until both are set, then writes the final
 * time and the reason. Logoff sets m_encerrando, which skips that check and leaves the stop open
 * in the database.
 */
#include "TF_ControleParadaProducao.h"

#include "AreaTiles.h"
#include "BaseDados.h"
#include "Consulta.h"
#include "Erro.h"
#include "NomeTerminal.h"
#include "ProcessosPrograma.h"
#include "RotinasSessao.h"
#include "SupervisaoOciosidade.h"
#include "Transacao.h"

#include <QAction>
#include <QCoreApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSqlDatabase>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

// Screen colours (the red of a stopped workstation).
constexpr auto CorFundo = "#ec0000";     // red
constexpr auto CorAreaTiles = "#8c0000"; // dark red
constexpr auto CorTile = "#ffcece";      // light pink
constexpr auto CorTileEscolhido = "#ffff00";
constexpr auto CorTileEfeito = "#808080"; // work-space grey of the flash
constexpr auto CorTextoTile = "#800000";  // maroon
constexpr int LinhasTiles = 5;
constexpr int ColunasMotivos = 3;
constexpr int DuracaoEfeitoMs = 150;
// In force until gerenciarParada reads the company's own time, and kept when that time is missing,
// null or less than one minute.
constexpr int IntervaloOciosoPadraoMs = 30000;

// The focus rule thickens the border only, so the tile reached by keyboard can be seen while its
// colour goes on telling whether it is chosen.
QString estiloTile(const char* cor)
{
    return u"QPushButton { background-color: %1; color: %2; border: 1px solid %3; padding: 6px; }"
           u"QPushButton:focus { border: 3px solid #000000; }"_s.arg(
               QLatin1StringView(cor), QLatin1StringView(CorTextoTile),
               QLatin1StringView(CorAreaTiles));
}

const QString& sqlParadasAbertas()
{
    // A stop is open while its final time is null. The outer join keeps a stop without a line; the
    // station's alias is then null, since it is looked up by the line's company. MAX reduces
    // several aliases to one, because a subquery in the column list may return only one row.
    static const QString sql = uR"(SELECT CPP.ID_CONTROLE_PARADA_PRODUCAO,
       CPP.ID_LINHA_PRODUCAO,
       CPP.ID_TABELA_PCP,
       CPP.ESTACAO_TRABALHO,
       CPP.DATA_HORA_INICIO,
       CPP.OPERADOR,
       CPP.ORIGEM_PARADA,
       CPP.DATA_HORA_FINAL,
       CPP.ID_CATEGORIA_PARADA_MOTIVO,
       LP.DESCRICAO DESCRICAO_LINHA_PRODUCAO,
       (SELECT MAX(PB.NOME_ALIAS)
          FROM KORVA_PCP.PARAMETRO_BALANCA PB
         WHERE PB.ESTACAO = CPP.ESTACAO_TRABALHO
           AND PB.CODIGO_EMPRESA = LP.CODIGO_EMPRESA) DESCRICAO_ESTACAO_TRABALHO
  FROM KORVA_PCP.CONTROLE_PARADA_PRODUCAO CPP
  LEFT OUTER JOIN KORVA_PCP.LINHA_PRODUCAO LP ON LP.ID_LINHA_PRODUCAO = CPP.ID_LINHA_PRODUCAO
 WHERE CPP.ESTACAO_TRABALHO = :ESTACAO_TRABALHO
   AND CPP.DATA_HORA_FINAL IS NULL
 ORDER BY CPP.DATA_HORA_INICIO, CPP.ID_CONTROLE_PARADA_PRODUCAO)"_s;
    return sql;
}

// Active order of the terminal for production entry: its weighings.
const QString& sqlOrdemAtivaEntrada()
{
    // The table id works as a switch. With 0, weighings of today in an unclosed table count; with
    // 57, only those of table 57 count, whatever their day. inserirParada uses just the first row,
    // so the descending order makes the latest weighing decide.
    static const QString sql = uR"(SELECT OP.CODIGO_EMPRESA,
       L.ID_LINHA_PRODUCAO,
       TP.ID_TABELA_PCP,
       L.DESCRICAO DESCRICAO_LINHA_PRODUCAO
  FROM KORVA_PEC.PESAGEM_DESOSSA PD,
       KORVA_PCP.ORDEM_PRODUCAO OP,
       KORVA_PCP.TABELA_PCP TP,
       KORVA_PCP.LINHA_PRODUCAO L
 WHERE PD.ID_ORDEM_PRODUCAO = OP.ID_ORDEM_PRODUCAO
   AND OP.ID_TABELA_PCP = TP.ID_TABELA_PCP
   AND TP.ID_LINHA_PRODUCAO = L.ID_LINHA_PRODUCAO
   AND PD.NOME_TERMINAL = :NOME_TERMINAL
   AND L.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO
   AND TP.DATA_ENCERRAMENTO IS NULL
   AND ((:ID_TABELA_PCP = 0 AND TRUNC(PD.DATA_MOVIMENTO) = TRUNC(LOCALTIMESTAMP(0)))
     OR (:ID_TABELA_PCP > 0 AND TP.ID_TABELA_PCP = :ID_TABELA_PCP))
 ORDER BY PD.DATA_MOVIMENTO DESC)"_s;
    return sql;
}

// Active order of the terminal for production output: its boxes.
const QString& sqlOrdemAtivaSaida()
{
    // The column names must match those of the entry query, because inserirParada reads either
    // result by the same names. The table id switches the date filter in the same way, here on the
    // production date of the boxes.
    static const QString sql = uR"(SELECT TP.CODIGO_EMPRESA,
       L.ID_LINHA_PRODUCAO,
       TP.ID_TABELA_PCP,
       L.DESCRICAO DESCRICAO_LINHA_PRODUCAO
  FROM KORVA_PCP.LOTE_ENTRADA LE,
       KORVA_PCP.TABELA_PCP TP,
       KORVA_PCP.LINHA_PRODUCAO L
 WHERE LE.ID_TABELA_PCP = TP.ID_TABELA_PCP
   AND LE.ID_LINHA_PRODUCAO = L.ID_LINHA_PRODUCAO
   AND LE.NOME_TERMINAL = :NOME_TERMINAL
   AND LE.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO
   AND TP.DATA_ENCERRAMENTO IS NULL
   AND ((:ID_TABELA_PCP = 0 AND TRUNC(LE.DATA_PRODUCAO) = TRUNC(LOCALTIMESTAMP(0)))
     OR (:ID_TABELA_PCP > 0 AND TP.ID_TABELA_PCP = :ID_TABELA_PCP))
 ORDER BY LE.DATA_PRODUCAO DESC)"_s;
    return sql;
}

// Writes the columns of an open stop that change after its insert.
void gravarParada(double id, const QString& operador, const QVariant& dataHoraFinal,
                  const QVariant& idMotivo)
{
    // All three columns are written at each call, so a caller must pass the present value of a
    // column it means to keep; a null would erase it.
    Transacao t;
    Consulta q;
    q.setSql(uR"(UPDATE KORVA_PCP.CONTROLE_PARADA_PRODUCAO
   SET OPERADOR = :OPERADOR,
       DATA_HORA_FINAL = :DATA_HORA_FINAL,
       ID_CATEGORIA_PARADA_MOTIVO = :ID_CATEGORIA_PARADA_MOTIVO
 WHERE ID_CONTROLE_PARADA_PRODUCAO = :OLD_ID_CONTROLE_PARADA_PRODUCAO)"_s);
    q.bind(u"OPERADOR"_s, operador);
    q.bind(u"DATA_HORA_FINAL"_s, dataHoraFinal);
    q.bind(u"ID_CATEGORIA_PARADA_MOTIVO"_s, idMotivo);
    q.bind(u"OLD_ID_CONTROLE_PARADA_PRODUCAO"_s, id);
    q.executar();
    t.confirmar();
}

QVariant nuloSeZero(double v)
{
    // The null carries the type double, so the bind still has a numeric type. 0 is stored as NULL,
    // and 57 as 57.
    return v == 0 ? QVariant(QMetaType(QMetaType::Double)) : QVariant(v);
}

} // namespace

TF_ControleParadaProducao::TF_ControleParadaProducao(QWidget* parent) : TF_Single_Form5(parent)
{
    setObjectName(u"F_ControleParadaProducao"_s);
    // Without a frame there is no title bar with a close button; the window is left through
    // Voltar, Logoff or the keyboard.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);

    m_supervisao = new SupervisaoOciosidade(this);
    m_supervisao->setIntervalo(IntervaloOciosoPadraoMs);
    // The countdown does not run yet: gerenciarParada starts it once the company's interval is
    // known.
    connect(m_supervisao, &SupervisaoOciosidade::tempoEsgotado, this,
            &TF_ControleParadaProducao::tempoOciosoEsgotado);

    m_cronometro = new QTimer(this);
    m_cronometro->setInterval(1000);
    connect(m_cronometro, &QTimer::timeout, this, &TF_ControleParadaProducao::atualizarCronometro);

    montarTela();
    // Comes after montarTela because it writes to the labels and buttons created there. It is
    // called directly since a virtual call made by the base constructor would not reach this
    // class.
    traduzirControle();
}

TF_ControleParadaProducao::~TF_ControleParadaProducao()
{
    // Removes the application-wide activity hook before anything else goes.
    m_supervisao->parar();
}

void TF_ControleParadaProducao::montarTela()
{
    // The rule selects the window by its object name, so the name here and the one set in the
    // constructor must stay the same.
    setStyleSheet(u"QDialog#F_ControleParadaProducao { background-color: %1; }"_s.arg(
        QLatin1StringView(CorFundo)));
    setAutoFillBackground(true);

    // The window only has "&Logoff" and "&Voltar", in a bar on the left.
    B_Sair->setVisible(false);
    B_Logoff = adicionarBotao(u"B_Logoff"_s);
    connect(B_Logoff, &QAction::triggered, this, &TF_ControleParadaProducao::B_LogoffClick);
    adicionarVoltar();
    // Takes the bar out of the base layout without deleting it; it is added again below, as the
    // first item of the horizontal layout.
    layout()->removeWidget(barra());
    barra()->setOrientation(Qt::Vertical);
    barra()->setStyleSheet(
        u"QToolBar { background-color: %1; } QToolButton { color: white; "
        u"font: bold 14pt \"Arial\"; padding: 12px; } QToolButton:disabled { color: #c08080; }"_s
            .arg(QLatin1StringView(CorAreaTiles)));

    auto* corpo = new QHBoxLayout;
    corpo->setSpacing(8);
    corpo->addWidget(barra());
    auto* conteudo = new QVBoxLayout;
    corpo->addLayout(conteudo, 1);
    areaTela()->addLayout(corpo, 1);

    // Gives each label its field's name as object name, or a similar one for a caption, so that it
    // can be found by name.
    const auto rotulo = [this](const QString& nome, int tamanho, const char* cor) {
        auto* l = new QLabel(this);
        l->setObjectName(nome);
        QFont f(u"Arial"_s, tamanho);
        f.setBold(true);
        l->setFont(f);
        l->setStyleSheet(u"color: %1;"_s.arg(QLatin1StringView(cor)));
        return l;
    };

    lblTitulo = rotulo(u"lblTitulo"_s, 28, "white");
    lblTitulo->setAlignment(Qt::AlignCenter);
    conteudo->addWidget(lblTitulo);

    auto* linhaTempo = new QHBoxLayout;
    m_rotuloParadoDesde = rotulo(u"lblRotuloParadoDesde"_s, 16, "white");
    lblParadoDesde = rotulo(u"lblParadoDesde"_s, 16, "white");
    lblCronometro = rotulo(u"lblCronometro"_s, 48, "yellow");
    lblCronometro->setText(u"00:00:00"_s);
    linhaTempo->addWidget(m_rotuloParadoDesde);
    linhaTempo->addWidget(lblParadoDesde);
    linhaTempo->addStretch(1);
    linhaTempo->addWidget(lblCronometro);
    conteudo->addLayout(linhaTempo);

    // A column of categories and a grid of reasons; the tiles wrap their
    // texts and the grids scroll vertically only.
    const auto areaTiles = [this](const QString& nome, int colunas) {
        auto* area = new AreaTiles(colunas, LinhasTiles, this);
        area->setObjectName(nome);
        // The grid gets a name of its own so that the rule below colours the grid alone and does
        // not spill over to the tiles inside it.
        area->grade()->setObjectName(nome + u"Tiles"_s);
        area->grade()->setStyleSheet(u"QWidget#%1 { background-color: %2; }"_s.arg(
            area->grade()->objectName(), QLatin1StringView(CorAreaTiles)));
        area->setStyleSheet(
            u"QScrollArea { background-color: %1; }"_s.arg(QLatin1StringView(CorAreaTiles)));
        QFont f(u"Arial"_s, 24);
        f.setBold(true);
        area->setFonteTiles(f);
        return area;
    };
    m_areaCategorias = areaTiles(u"grdCategoria"_s, 1);
    m_areaMotivos = areaTiles(u"grdMotivo"_s, ColunasMotivos);
    auto* tiles = new QHBoxLayout;
    tiles->addWidget(m_areaCategorias, 1);
    // The stretch equals the number of columns, so with 1 against 3 a reason tile gets about the
    // width of a category tile.
    tiles->addWidget(m_areaMotivos, ColunasMotivos);
    conteudo->addLayout(tiles, 1);

    auto* rodape = new QHBoxLayout;
    m_rotuloLinha = rotulo(u"lblRotuloLinhaProducao"_s, 12, "white");
    lblLinhaProducao = rotulo(u"lblLinhaProducao"_s, 12, "yellow");
    m_rotuloEstacao = rotulo(u"lblRotuloEstacaoTrabalho"_s, 12, "white");
    lblEstacaoTrabalho = rotulo(u"lblEstacaoTrabalho"_s, 12, "yellow");
    m_rotuloOperador = rotulo(u"lblRotuloOperador"_s, 12, "white");
    lblOperador = rotulo(u"lblOperador"_s, 12, "yellow");
    // Captions and values alternate, and the gap goes after a value, which keeps each caption next
    // to its own value. The last value needs none, as the stretch follows it.
    for (QLabel* l : {m_rotuloLinha, lblLinhaProducao, m_rotuloEstacao, lblEstacaoTrabalho,
                      m_rotuloOperador, lblOperador}) {
        rodape->addWidget(l);
        if (l == lblLinhaProducao || l == lblEstacaoTrabalho)
            rodape->addSpacing(24);
    }
    rodape->addStretch(1);
    conteudo->addLayout(rodape);
}

void TF_ControleParadaProducao::traduzirTela()
{
    // The base class sets its texts first, so that those of this window prevail where both write.
    TF_Single_Form5::traduzirTela();
    traduzirControle();
}

void TF_ControleParadaProducao::traduzirControle()
{
    setWindowTitle(tr("Controle Parada Produção"));
    lblTitulo->setText(tr("Estação de Trabalho Parada"));
    B_Logoff->setText(tr("&Logoff"));
    B_Logoff->setToolTip(tr("Logoff na aplicação"));
    B_Voltar->setToolTip(tr("Fechar a tela"));
    m_rotuloParadoDesde->setText(tr("Parado desde"));
    m_rotuloLinha->setText(tr("Linha de Produção"));
    m_rotuloEstacao->setText(tr("Estação de Trabalho"));
    m_rotuloOperador->setText(tr("Operador"));
}

// --- Operations of the panel ---------------------------------------------

void TF_ControleParadaProducao::gerenciarParada(TPrograma programa, double idLinhaProducao)
{
    // The name is compared for equality in the SQL, where stray blanks around it would find no
    // rows.
    m_nomeTerminal = ObterNomeTerminal().trimmed();
    m_programaAtivo = programa;
    m_idLinhaProducaoAtiva = idLinhaProducao;

    // Idle time of the company, in whole minutes.
    int intervalo = IntervaloOciosoPadraoMs;
    {
        Consulta q;
        q.setSql(uR"(SELECT P.TEMPO_OCIOSO_CTRL_PARADAS
  FROM KORVA_PCP.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA)"_s);
        q.bind(u"CODIGO_EMPRESA"_s, EmpresaAtual());
        q.abrir();
        if (!q.eof() && !q.campo(0).isNull()) {
            // Fractions of a minute are cut off: 2.9 counts as 2, and 0.5 becomes 0 and so leaves
            // the default in force.
            const qint64 minutos = qint64(q.campo(0).toDouble());
            // The product is formed in 64 bits and then limited to what the timer takes. 5 minutes
            // give 300000 ms; 40000 minutes would give 2400000000, above the int limit of
            // 2147483647, and are held at that limit.
            if (minutos > 0)
                intervalo = int(std::min<qint64>(minutos * 60000, std::numeric_limits<int>::max()));
        }
    }
    m_supervisao->setIntervalo(intervalo);
    m_supervisao->iniciar();

    // Comes last because it blocks while a stop is on screen. The supervision is already running
    // by then, and the visibility test in tempoOciosoEsgotado keeps it from recording a second
    // stop meanwhile.
    apresentarParadaAberta();
}

void TF_ControleParadaProducao::atualizaLinhaProducao(double idLinhaProducao)
{
    m_idLinhaProducaoAtiva = idLinhaProducao;
    // The idle period counts again from the line change.
    m_supervisao->notarAtividade();
}

void TF_ControleParadaProducao::setIdTabelaPCP(double idTabelaPCP)
{
    // With 0 the search for the active order goes by today's date; with a positive id it goes by
    // that table.
    m_idTabelaPCP = idTabelaPCP;
}

void TF_ControleParadaProducao::ativaParadaProducao()
{
    // A visible window means that a stop is already being explained, and one window can hold only
    // one stop.
    if (m_encerrando || isVisible())
        return;
    // A stop asked for directly begins now, unlike an idle one, which is dated back by the
    // interval.
    m_dataInicial = DataHoraServidor();
    registrarParada(true);
}

int TF_ControleParadaProducao::intervaloOcioso() const
{
    return m_supervisao->intervalo();
}

void TF_ControleParadaProducao::setIntervaloOcioso(int ms)
{
    m_supervisao->setIntervalo(ms);
}

bool TF_ControleParadaProducao::supervisaoAtiva() const
{
    return m_supervisao->ativa();
}

void TF_ControleParadaProducao::notarAtividade()
{
    m_supervisao->notarAtividade();
}

// --- Stops -----------------------------------------------------------------

void TF_ControleParadaProducao::tempoOciosoEsgotado()
{
    // The countdown goes on while the window is open, so its signal has to be ignored here.
    if (m_encerrando || isVisible())
        return;
    // A stop is written in its own committed transaction; while another
    // routine holds one open on the session the stop waits for the next
    // idle period instead of joining (and maybe losing) it.
    if (Transacao::ativa(BaseDados::obter()))
        return;
    // The stop began when the activity ceased.
    m_dataInicial = DataHoraServidor().addMSecs(-qint64(m_supervisao->intervalo()));
    // With an interval of 5 minutes running out at 10:05:00, the stop begins at 10:00:00. Messages
    // are off because nobody may be at the terminal; without an active order nothing is recorded
    // and the next idle period tries again.
    registrarParada(false);
}

void TF_ControleParadaProducao::registrarParada(bool comMensagens)
{
    // A program other than production entry is treated as production output, here and in the
    // origin written by inserirParada.
    if (m_programaAtivo == TPrograma::EntradaProducao)
        registrarParadaEntradaProducao(comMensagens);
    else
        registrarParadaSaidaProducao(comMensagens);
}

void TF_ControleParadaProducao::registrarParadaEntradaProducao(bool comMensagens)
{
    inserirParada(sqlOrdemAtivaEntrada(), comMensagens);
}

void TF_ControleParadaProducao::registrarParadaSaidaProducao(bool comMensagens)
{
    inserirParada(sqlOrdemAtivaSaida(), comMensagens);
}

void TF_ControleParadaProducao::inserirParada(const QString& sqlOrdemAtiva, bool comMensagens)
{
    // The results are copied into locals inside a block, so the query is gone before the insert
    // and before the window, which may stay open for hours.
    double idLinha = 0, idTabelaPcp = 0;
    QString descricaoLinha;
    {
        Consulta q;
        q.setSql(sqlOrdemAtiva);
        q.bind(u"NOME_TERMINAL"_s, m_nomeTerminal);
        q.bind(u"ID_LINHA_PRODUCAO"_s, m_idLinhaProducaoAtiva);
        q.bind(u"ID_TABELA_PCP"_s, m_idTabelaPCP);
        q.abrir();
        // A stop is recorded only against an active order. Without one the method ends here, with
        // a warning if the caller asked for messages.
        if (q.eof()) {
            if (comMensagens)
                QMessageBox::warning(this, windowTitle(),
                                     tr("ATENÇÃO! Não existe Ordem de Produção Ativa."));
            return;
        }
        idLinha = q.campo(u"ID_LINHA_PRODUCAO"_s).toDouble();
        idTabelaPcp = q.campo(u"ID_TABELA_PCP"_s).toDouble();
        descricaoLinha = q.campo(u"DESCRICAO_LINHA_PRODUCAO"_s).toString();
    }

    double id = 0;
    QString operador, descricaoEstacao;
    // The members describing the stop are untouched inside this block, so a failure leaves them as
    // they were and the window is not opened.
    try {
        operador = UsuarioBanco();
        {
            Consulta q;
            q.setSql(uR"(SELECT MAX(PB.NOME_ALIAS) NOME_ALIAS
  FROM KORVA_PCP.PARAMETRO_BALANCA PB
 WHERE PB.ESTACAO = :ESTACAO
   AND PB.CODIGO_EMPRESA = :CODIGO_EMPRESA)"_s);
            q.bind(u"ESTACAO"_s, m_nomeTerminal);
            q.bind(u"CODIGO_EMPRESA"_s, EmpresaAtual());
            q.abrir();
            // An aggregate without GROUP BY returns a row even when nothing matches; the alias is
            // then null and the description stays empty.
            if (!q.eof())
                descricaoEstacao = q.campo(0).toString();
        }
        Transacao t;
        // The id is drawn beforehand because done() needs it later to update this very row. A
        // sequence does not go back on rollback, so a failed insert leaves a gap in the numbers.
        id = ProximoValorSequencia(u"KORVA_PCP.SQ_CONTROLE_PARADA_PRODUCAO"_s);
        Consulta q;
        q.setSql(uR"(insert into korva_pcp.controle_parada_producao
  (ID_CONTROLE_PARADA_PRODUCAO, ID_LINHA_PRODUCAO, ID_TABELA_PCP, ESTACAO_TRABALHO,
   DATA_HORA_INICIO, OPERADOR, ORIGEM_PARADA)
values
  (:ID_CONTROLE_PARADA_PRODUCAO, :ID_LINHA_PRODUCAO, :ID_TABELA_PCP, :ESTACAO_TRABALHO,
   :DATA_HORA_INICIO, :OPERADOR, :ORIGEM_PARADA))"_s);
        q.bind(u"ID_CONTROLE_PARADA_PRODUCAO"_s, id);
        q.bind(u"ID_LINHA_PRODUCAO"_s, nuloSeZero(idLinha));
        q.bind(u"ID_TABELA_PCP"_s, nuloSeZero(idTabelaPcp));
        q.bind(u"ESTACAO_TRABALHO"_s, m_nomeTerminal);
        q.bind(u"DATA_HORA_INICIO"_s, m_dataInicial);
        q.bind(u"OPERADOR"_s, operador);
        // 0 marks a stop in production entry, 1 one in production output.
        q.bind(u"ORIGEM_PARADA"_s, m_programaAtivo == TPrograma::EntradaProducao ? 0 : 1);
        q.executar();
        t.confirmar();
    } catch (const Erro& e) {
        // The transaction ended when the exception left the block, so no lock is held while the
        // operator reads the message.
        QMessageBox aviso(QMessageBox::Warning, windowTitle(), tr("Erro na inserção da Parada!"),
                          QMessageBox::Ok, this);
        aviso.setDetailedText(e.mensagem());
        aviso.exec();
        return;
    }

    // Set only after the commit, so that done() writes to a row that exists.
    m_idParada = id;
    m_descricaoLinha = descricaoLinha;
    m_descricaoEstacao = descricaoEstacao;
    m_operador = operador;
    // Returns when the window has been closed, so the caller waits until the stop is explained or
    // logoff is confirmed.
    exibirModal();
}

bool TF_ControleParadaProducao::apresentarParadaAberta()
{
    if (m_encerrando || isVisible())
        return false;
    // Lets the method work when it is called before gerenciarParada has set the name.
    if (m_nomeTerminal.isEmpty())
        m_nomeTerminal = ObterNomeTerminal().trimmed();

    // The rows are copied first, since the loop below updates the same table and opens a window
    // for each stop, neither of which should happen over an open query.
    struct Aberta
    {
        double id;
        QDateTime inicio;
        QVariant idMotivo;
        QString descricaoLinha, descricaoEstacao;
    };
    QList<Aberta> abertas;
    {
        Consulta q;
        q.setSql(sqlParadasAbertas());
        q.bind(u"ESTACAO_TRABALHO"_s, m_nomeTerminal);
        q.abrir();
        for (; !q.eof(); q.proximo())
            abertas.append({q.campo(u"ID_CONTROLE_PARADA_PRODUCAO"_s).toDouble(),
                            q.campo(u"DATA_HORA_INICIO"_s).toDateTime(),
                            q.campo(u"ID_CATEGORIA_PARADA_MOTIVO"_s),
                            q.campo(u"DESCRICAO_LINHA_PRODUCAO"_s).toString(),
                            q.campo(u"DESCRICAO_ESTACAO_TRABALHO"_s).toString()});
    }

    // Each stop left open is explained in turn (normally there is one).
    QPointer<TF_ControleParadaProducao> vivo(this);
    for (const Aberta& a : abertas) {
        // The window may be destroyed while its own event loop runs, so the pointer is tested
        // before the member is read. After a logoff the remaining stops stay open for the next
        // start.
        if (!vivo || m_encerrando)
            break;
        // The stop is now the signed-in user's to explain.
        m_operador = UsuarioBanco();
        // Only the operator changes: the null final time keeps the stop open, and the reason read
        // from the row is handed back so that it is not erased.
        gravarParada(a.id, m_operador, QVariant(QMetaType(QMetaType::QDateTime)), a.idMotivo);
        m_idParada = a.id;
        m_descricaoLinha = a.descricaoLinha;
        m_descricaoEstacao = a.descricaoEstacao;
        m_categoria = 0;
        m_motivo = 0;
        // The start stored in the database is used, so the chronometer shows the time since the
        // stop began and not since this window opened.
        m_dataInicial = a.inicio;
        exibirModal();
    }
    // Tells whether stops were found, also when a logoff cut the loop short.
    return !abertas.isEmpty();
}

void TF_ControleParadaProducao::exibirModal()
{
    // The labels are filled before the window is shown, so the data of an earlier stop does not
    // appear for a moment.
    mostrarDadosParada();
    // The whole screen, also without a window manager (which is what acts on
    // the maximised state): the geometry is set, the state only added.
    QScreen* tela = parentWidget() ? parentWidget()->window()->screen() : screen();
    if (tela)
        setGeometry(tela->availableGeometry());
    // The flag is added to the present state so that other state flags are kept.
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
}

void TF_ControleParadaProducao::mostrarDadosParada()
{
    // The C locale and a fixed pattern give the same form in whatever language the screen is.
    lblParadoDesde->setText(QLocale::c().toString(m_dataInicial, u"dd/MM/yyyy hh:mm:ss"_s));
    lblLinhaProducao->setText(m_descricaoLinha);
    lblEstacaoTrabalho->setText(m_descricaoEstacao);
    lblOperador->setText(m_operador);
    lblCronometro->setText(u"00:00:00"_s);
}

void TF_ControleParadaProducao::showEvent(QShowEvent* e)
{
    TF_Single_Form5::showEvent(e);
    // Reloading at each showing clears category and reason, so the choice made for one stop cannot
    // pass to the next.
    carregarCategorias();
    // The chronometer counts on the server's clock: the difference to the
    // local clock is taken once, then each second is counted locally.
    m_diferencaRelogioMs = QDateTime::currentDateTime().msecsTo(DataHoraServidor());
    // The first tick comes a second after the start, so the time is written once by hand.
    atualizarCronometro();
    m_cronometro->start();
}

void TF_ControleParadaProducao::atualizarCronometro()
{
    // The stored difference is server minus local time: with the server 30 s ahead it is 30000 ms,
    // and adding it to the local clock gives the server's time without asking the database each
    // second.
    const QDateTime agoraServidor = QDateTime::currentDateTime().addMSecs(m_diferencaRelogioMs);
    qint64 segundos = m_dataInicial.isValid() ? m_dataInicial.secsTo(agoraServidor) : 0;
    if (segundos < 0)
        segundos = 0;
    // A time of day: whole days are not shown.
    segundos %= 24 * 3600;
    // Each part is padded to two digits. For 90061 s the remainder above leaves 3661, which gives
    // 1 hour, 1 minute and 1 second, shown as 01:01:01.
    lblCronometro->setText(u"%1:%2:%3"_s.arg(segundos / 3600, 2, 10, QChar(u'0'))
                               .arg((segundos / 60) % 60, 2, 10, QChar(u'0'))
                               .arg(segundos % 60, 2, 10, QChar(u'0')));
}

// --- Tiles -----------------------------------------------------------------

QList<QPushButton*> TF_ControleParadaProducao::tilesCategoria() const
{
    return m_areaCategorias->tiles();
}

QList<QPushButton*> TF_ControleParadaProducao::tilesMotivo() const
{
    return m_areaMotivos->tiles();
}

void TF_ControleParadaProducao::carregarCategorias()
{
    m_areaCategorias->limpar();
    m_categoria = 0;
    // Stays 0 when there are no categories; the reasons are then asked for id 0.
    double primeira = 0;
    Consulta q;
    q.setSql(uR"(SELECT C.ID_CATEGORIA_PARADA, C.DESCRICAO
  FROM KORVA_PCP.CATEGORIA_PARADA C
 ORDER BY C.DESCRICAO)"_s);
    q.abrir();
    for (int i = 0; !q.eof(); q.proximo(), ++i) {
        const double id = q.campo(u"ID_CATEGORIA_PARADA"_s).toDouble();
        if (i == 0)
            primeira = id;
        auto* t = m_areaCategorias->adicionar(u"tileCategoria_%1"_s.arg(id),
                                              q.campo(u"DESCRICAO"_s).toString());
        t->setStyleSheet(estiloTile(CorTile));
        connect(t, &QPushButton::clicked, this, [this, t, id] { categoriaClick(t, id); });
    }
    // The first category's reasons are shown as a start, but m_categoria remains 0: the operator
    // still has to press a category tile.
    carregarMotivos(primeira);
}

void TF_ControleParadaProducao::carregarMotivos(double idCategoria)
{
    m_areaMotivos->limpar();
    // The tile of the earlier reason is gone from the grid, so its choice must go too; otherwise
    // done() would accept a reason of another category.
    m_motivo = 0;
    // Remembered so that categoriaClick can tell whether the grid already shows the reasons of the
    // pressed category.
    m_categoriaDosMotivos = idCategoria;
    Consulta q;
    q.setSql(uR"(SELECT M.ID_CATEGORIA_PARADA_MOTIVO, M.DESCRICAO
  FROM KORVA_PCP.CATEGORIA_PARADA_MOTIVO M
 WHERE M.ID_CATEGORIA_PARADA = :ID_CATEGORIA_PARADA
 ORDER BY M.DESCRICAO)"_s);
    q.bind(u"ID_CATEGORIA_PARADA"_s, idCategoria);
    q.abrir();
    for (; !q.eof(); q.proximo()) {
        const double id = q.campo(u"ID_CATEGORIA_PARADA_MOTIVO"_s).toDouble();
        auto* t = m_areaMotivos->adicionar(u"tileMotivo_%1"_s.arg(id),
                                           q.campo(u"DESCRICAO"_s).toString());
        t->setStyleSheet(estiloTile(CorTile));
        connect(t, &QPushButton::clicked, this, [this, t, id] { motivoClick(t, id); });
    }
}

void TF_ControleParadaProducao::categoriaClick(QPushButton* tile, double id)
{
    for (QPushButton* t : m_areaCategorias->tiles())
        if (t != tile)
            t->setStyleSheet(estiloTile(CorTile));
    efeitoBotoes(tile);
    m_categoria = id;
    // Pressing the category already shown keeps the reason chosen. If a reason is pressed first
    // and then its own category, both count; pressing another category reloads the grid and clears
    // the reason.
    if (id != m_categoriaDosMotivos)
        carregarMotivos(id);
}

void TF_ControleParadaProducao::motivoClick(QPushButton* tile, double id)
{
    // The other tiles go back to the plain colour; the pressed one is left to efeitoBotoes.
    for (QPushButton* t : m_areaMotivos->tiles())
        if (t != tile)
            t->setStyleSheet(estiloTile(CorTile));
    efeitoBotoes(tile);
    m_motivo = id;
}

void TF_ControleParadaProducao::efeitoBotoes(QPushButton* tile)
{
    // A short flash in the work-space colour, then the tile stays yellow
    // (chosen). The flash does not hold the screen: the choice counts at
    // once.
    tile->setStyleSheet(estiloTile(CorTileEfeito));
    // The tile is the context of the timer, so the call is dropped if the tile is deleted within
    // those 150 ms, for example by a reload of the grid.
    QTimer::singleShot(DuracaoEfeitoMs, tile,
                       [tile] { tile->setStyleSheet(estiloTile(CorTileEscolhido)); });
}

// --- Closing and logoff ----------------------------------------------------

void TF_ControleParadaProducao::done(int r)
{
    // QDialog sends accept, reject and Esc through done(), so the rule about the reason needs this
    // one place only. During a logoff the window must close without a reason.
    if (m_encerrando) {
        TF_Single_Form5::done(r);
        return;
    }
    // Returning without calling the base class keeps the window open.
    if (m_categoria == 0 || m_motivo == 0) {
        QMessageBox::warning(this, windowTitle(),
                             tr("ATENÇÃO! É obrigatório informar o motivo da parada!"));
        return;
    }
    try {
        // The final time is the server's, like the start, so the length of the stop does not
        // depend on the workstation's clock.
        if (m_idParada != 0)
            gravarParada(m_idParada, m_operador, DataHoraServidor(), m_motivo);
        m_idParada = 0;
    } catch (const Erro& e) {
        // A failed write is reported but does not hold the operator: the window closes all the
        // same. A row whose final time was not written stays open and is found again by
        // apresentarParadaAberta.
        QMessageBox erro(QMessageBox::Critical, windowTitle(),
                         tr("Erro ao gravar o motivo da parada!"), QMessageBox::Ok, this);
        erro.setDetailedText(e.mensagem());
        erro.exec();
    }
    m_cronometro->stop();
    TF_Single_Form5::done(r);
}

void TF_ControleParadaProducao::B_LogoffClick()
{
    // Every change of the stop record is already in the database.
    const auto resposta =
        QMessageBox::warning(this, windowTitle(), tr("Confirma o Logoff da Aplicação?"),
                             QMessageBox::Yes | QMessageBox::No);
    // An answer other than Yes, closing the message included, goes back to the stop with the
    // choices intact.
    if (resposta != QMessageBox::Yes)
        return;
    // The stop stays open, to be presented again at the next start.
    m_encerrando = true;
    // m_encerrando has to be set before the program starts to end, since done() and the loop over
    // open stops both look at it.
    m_cronometro->stop();
    m_supervisao->parar();
    // A function set here takes the place of the real ending of the program.
    if (m_encerrarAplicacao)
        m_encerrarAplicacao();
    else
        encerrarAplicacao();
}

void TF_ControleParadaProducao::encerrarAplicacao()
{
    // The other processes of the host program in this user session first,
    // this one last. Terminals sharing one account each have their own
    // session and display: their programs go on. A session that cannot be
    // told apart ends nothing but this program.
    if (const auto sessao = sessaoDoProcesso(qint64(QCoreApplication::applicationPid())))
        encerrarOutrosProcessos(QCoreApplication::applicationFilePath(), usuarioDoProcesso(),
                                *sessao);
    // Asks the running event loops of this thread to end and returns at once; the window's exec()
    // then comes back to its caller, so code after it still runs.
    QCoreApplication::exit(0);
}

} // namespace desossa
