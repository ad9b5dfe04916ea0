/*
 * Turns a label code into raw material that is weighed or confirmed. processarEtiqueta runs a
 * pre-check, then despachar sorts the code into hook rack, pallet, lot-grouped pallet, or the
 * shared path of boxes and traceability labels. The readers fill m_mp and the station's state and
 * end by starting the scale or confirming the box's own weight; a refusal shows a message and
 * often raises v_erro. m_codBarra, m_caixa and a cached box row carry the current code between
 * methods, so the cache must be dropped whenever a new code begins, as processarEtiqueta and
 * lerGancheira do.
 */
#include "LeituraEtiqueta.h"

#include "BaseDados.h"
#include "CicloPesagemEstacao.h"
#include "ConfirmacaoPesagem.h"
#include "Consulta.h"
#include "DialogosEstacao.h"
#include "Erro.h"
#include "EstacaoPesagem.h"
#include "EstadoPesagem.h"
#include "ExigenciasDestino.h"
#include "LayoutCodigoBarras.h"
#include "ProdutoTarasEstacao.h"
#include "RotinasSessao.h"
#include "TarasEstacao.h"
#include "Transacao.h"

#include <cmath>
#include <optional>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

// Q_VerificaEtqGancheira: the hook rack a box number hangs on.
const QString SqlVerificaEtqGancheira =
    uR"(SELECT /*PRG #5107*/ L.ID_GANCHEIRA FROM KORVA_PCP.LOTE_ENTRADA L
 WHERE L.NUMERO_CAIXA = :NUMERO_CAIXA AND L.ID_GANCHEIRA IS NOT NULL
 ORDER BY L.ID_LOTE_ENTRADA DESC LIMIT 1)"_s;

// Q_HistoricoBloqueioLoteEntrada.
const QString SqlHistoricoBloqueio =
    uR"(SELECT /*PRG #5107*/ H.MENSAGEM_ERRO, H.MENSAGEM_ERRO_PALLET
  FROM KORVA_PCP.V_HIST_BLOQUEIO_LOTE_ENTRADA H
 WHERE H.ID_LOTE_ENTRADA = CAST(:ID_LOTE_ENTRADA AS numeric)
 ORDER BY H.DATA_BLOQUEIO DESC LIMIT 1)"_s;

// Order and planning table must both match; the same pair is the key under which recusaSif caches
// the answer.
const QString SqlSifOrdem = uR"(SELECT /*PRG #5107*/ LMP.SIF FROM KORVA_PCP.ORDEM_PRODUCAO LMP
 WHERE LMP.ID_ORDEM_PRODUCAO = CAST(:ID_ORDEM_PRODUCAO AS numeric)
   AND LMP.ID_TABELA_PCP = CAST(:ID_TABELA_PCP AS numeric))"_s;

// Q_RegistroAbate: the slaughter record of a carcass weighing, or (boxes of
// a reception of kind "R") the one of the box's quarter.
const QString SqlRegistroAbate =
    uR"(SELECT /*PRG#7794*/ R.ID_REGISTRO_ABATE, R.ID_CARCACA_PESAGEM, R.ID_ENDERECO_ALMOXARIFADO,
       R.DATA_ABATE, R.ID_ESPECIE, R.ID_TIPIFICACAO, R.ID_QUALIDADE,
       nvl(R.resultado_classificacao,'AA') RESULTADO_CLASSIFICACAO,
       NVL(I.MESES_INICIO, 0) IDADE_MINIMA, NVL(I.MESES_FIM, 0) IDADE_MAXIMA,
       TO_CHAR(R.SEQUENCIA_ABATE, '0000') LOTE_ETIQUETA, COALESCE(CAST(DI.NUMERO_DIA AS varchar), R.NUMERO_BRINCO) DIA
  FROM KORVA_PEC.REGISTRO_ABATE R
  LEFT JOIN KORVA_PEC.IDADE I ON I.ID_IDADE = R.ID_IDADE
  LEFT JOIN KORVA_PEC.DIA DI ON DI.ID_DIA = R.ID_DIA
 WHERE (CAST(:id_lote_entrada AS numeric) IS NULL AND R.ID_CARCACA_PESAGEM = CAST(:Id_Carcaca_Pesagem AS numeric))
    OR (CAST(:id_registro_abate AS numeric) IS NOT NULL AND R.ID_REGISTRO_ABATE = CAST(:id_registro_abate AS numeric))
    OR R.ID_REGISTRO_ABATE = (SELECT Q.ID_REGISTRO_ABATE FROM KORVA_PCP.QUARTEIO Q
                               WHERE Q.ID_LOTE_ENTRADA = CAST(:id_lote_entrada AS numeric)
                                 AND Q.DATA_ESTORNO IS NULL ORDER BY Q.ID_QUARTEIO DESC LIMIT 1)
 LIMIT 1)"_s;

// The quarter test of the slaughter-date check: the box number's quarter
// with a slaughter record.
const QString SqlQuarteioComRegistro = uR"(SELECT /*PRG #5107*/ 1
  FROM korva_pcp.lote_entrada l, korva_pcp.quarteio q
 WHERE q.id_lote_entrada = l.id_lote_entrada AND q.id_registro_abate IS NOT NULL
   AND l.numero_caixa = :numero_caixa LIMIT 1)"_s;

// Gives no row unless GERAR_ESTOQUE_ABATE is 'X', and quarteioAutomatico takes a missing row as 0.
const QString SqlQuarteioAutomatico =
    uR"(select /*PRG #5107*/ pkg_regra_quarteio_automatico.PRODUTO_QUARTEIO_AUTOMATICO(PR.SEQUENCIAL_PRODUTO) quarteio_automatico ,pr.sequencial_produto ,pr.codigo_produto from KORVA_VEN.PRODUTO PR , KORVA.CONFIG_KORVA C WHERE PR.CODIGO_PRODUTO = :CODIGO_PRODUTO AND C.GERAR_ESTOQUE_ABATE = 'X')"_s;

// Internal-market destination's slaughter-date rule (orders without
// destinations of their own).
const QString SqlDestinoInterno =
    uR"(SELECT /*PRG #5107*/ NVL(D.DATA_ABATE, 0) FROM KORVA_PEC.DESTINO_ABATE D
 WHERE D.MERCADO_INTERNO = 1 AND D.TIPO_DESTINO = 'D' ORDER BY D.ID_DESTINO_ABATE LIMIT 1)"_s;

// reservar reads the result as 1 for reserved, 0 for a box already consumed, -1 for a box held by
// another terminal, and other values as an order held by another terminal.
const QString SqlReservarCaixa =
    uR"(SELECT /*PRG #5107*/ pkg_lote_entrada.reservar_caixa(CAST(:ID_LOTE_ENTRADA AS numeric), CAST(:ID_ORDEM_PRODUCAO AS numeric), CAST(:ESPERA_MS AS numeric)))"_s;

// A null flag counts as 0, that is, not consumed yet.
const QString SqlCaixaConsumida =
    uR"(SELECT /*PRG #5107*/ NVL(L.CANCELADO, 0) FROM KORVA_PCP.LOTE_ENTRADA L
 WHERE L.ID_LOTE_ENTRADA = CAST(:ID_LOTE_ENTRADA AS numeric))"_s;

const QString SqlDesmontarPallet =
    uR"(SELECT /*PRG #5107*/ pkg_pallet.desmontar_pallet(CAST(:ID_PALLET AS numeric), 1))"_s;

// Q_VerificaGancheira and Q_EtiquetasGancheira.
const QString SqlVerificaGancheira =
    uR"(SELECT /*PRG #5107*/ G.DATA_DESMONTAGEM, G.USUARIO_DESMONTAGEM
  FROM KORVA_PCP.GANCHEIRA G WHERE G.ID_GANCHEIRA = :ID_GANCHEIRA)"_s;
const QString SqlEtiquetasGancheira =
    uR"(SELECT /*PRG #5107*/ L.NUMERO_CAIXA FROM KORVA_PCP.LOTE_ENTRADA L
 WHERE L.ID_GANCHEIRA = :ID_GANCHEIRA ORDER BY L.ID_LOTE_ENTRADA)"_s;

// Q_VerificaRegistroAbate: the read flag of a side and piece of a record.
const QString SqlVerificaRegistroAbate = uR"(SELECT /*PRG#7794*/ 1 FROM KORVA_PEC.REGISTRO_ABATE R
 WHERE R.ID_REGISTRO_ABATE = CAST(:ID_REGISTRO_ABATE AS numeric)
   AND CASE CAST(:campo AS varchar) WHEN 'A1' THEN R.A1 WHEN 'A2' THEN R.A2 WHEN 'A3' THEN R.A3
                                     WHEN 'B1' THEN R.B1 WHEN 'B2' THEN R.B2 WHEN 'B3' THEN R.B3 END = 1)"_s;

// Q_VerificaComposicao: the pieces of a composite product other than the
// label's: the families (piece references) of its child products.
const QString SqlVerificaComposicao = uR"(SELECT /*PRG#7794*/ DISTINCT F.REFERENCIA_RASTREABILIDADE
  FROM KORVA_VEN.PRODUTO P
  JOIN KORVA_VEN.COMPOSICAO C ON C.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
  JOIN KORVA_VEN.PRODUTO PF ON PF.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_FILHO
  JOIN KORVA_PCP.GRUPO G ON G.ID_GRUPO = PF.ID_GRUPO
  JOIN KORVA_PCP.FAMILIA F ON F.ID_FAMILIA = G.ID_FAMILIA
 WHERE P.CODIGO_PRODUTO = :codigo_produto
   AND F.REFERENCIA_RASTREABILIDADE <> CAST(:referencia AS numeric)
 ORDER BY 1)"_s;

// Already weighed in this order with this traceability label.
const QString SqlRastreabilidadePesada =
    uR"(SELECT /*PRG #5107*/ P.ID_PESAGEM_DESOSSA FROM KORVA_PEC.PESAGEM_DESOSSA P
 WHERE P.ETIQUETA_RASTREABILIDADE = :ETIQUETA
   AND P.ID_ORDEM_PRODUCAO = CAST(:ID_ORDEM_PRODUCAO AS numeric) LIMIT 1)"_s;

// Q_RegistroQuarteio (quarter lookup of a traceability label).
const QString SqlRegistroQuarteio =
    uR"(SELECT S.NUMERO_CAIXA CodBarra , S.ID_LOTE_ENTRADA FROM KORVA_PCP.QUARTEIO Q , KORVA_PCP.LOTE_ENTRADA L , KORVA_PCP.LOTE_ENTRADA S WHERE Q.ID_REGISTRO_ABATE = CAST(:ID_REGISTRO_ABATE AS numeric) AND Q.TIPO_PECA = CAST(:TIPO_PECA AS numeric) AND Q.BANDA = CAST(:BANDA AS numeric) AND Q.DATA_ESTORNO IS NULL AND L.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA AND S.NUMERO_CAIXA = L.NUMERO_CAIXA AND NVL(S.EXPEDIDO,0) = 0 AND NVL(S.CANCELADO,0) = 0 union all SELECT S.NUMERO_CAIXA CodBarra , S.ID_LOTE_ENTRADA FROM KORVA_PCP.QUARTEIO Q , KORVA_PCP.LOTE_ENTRADA L , KORVA_PCP.LOTE_ENTRADA S WHERE l.numero_caixa = :numero_caixa AND Q.DATA_ESTORNO IS NULL AND L.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA AND S.NUMERO_CAIXA = L.NUMERO_CAIXA and q.tipo_peca is null AND NVL(S.EXPEDIDO,0) = 0 AND NVL(S.CANCELADO,0) = 0)"_s;

// The automatic order choice: the slaughter date and lot of a record, and
// the started order of this date for the product whose raw material is that
// lot (bound to this terminal when orders are).
const QString SqlDataAbateRegistro =
    uR"(SELECT /*PRG #5107*/ R.DATA_ABATE, LA.NUMERO_LOTE, LA.SEQUENCIA
  FROM KORVA_PEC.REGISTRO_ABATE R LEFT JOIN KORVA_PEC.LOTE_ABATE LA ON LA.ID_LOTE_ABATE = R.ID_LOTE_ABATE
 WHERE R.ID_REGISTRO_ABATE = CAST(:ID_REGISTRO_ABATE AS numeric))"_s;
// With several matching orders the lowest id wins. A controla_producao_terminal of 0 switches the
// terminal test off; otherwise the order must be linked to a scale parameter whose ESTACAO is this
// terminal.
const QString SqlOrdemPorRegistroAbate = uR"(SELECT /*PRG #5107*/ ordp.id_ordem_producao
  FROM KORVA_PCP.ORDEM_PRODUCAO_LOTE opl
  JOIN KORVA_PCP.ORDEM_PRODUCAO ordp ON ordp.id_ordem_producao = opl.id_ordem_producao
  JOIN KORVA_PEC.REGISTRO_ABATE ra ON ra.id_lote_abate = opl.id_lote_abate
 WHERE ra.id_registro_abate = CAST(:id_registro_abate AS numeric)
   AND ordp.sequencial_produto = CAST(:sequencial_produto AS numeric)
   AND CAST(ordp.data AS date) = CAST(:data_desossa AS date)
   AND (CAST(:controla_producao_terminal AS numeric) = 0
        OR EXISTS (SELECT 1 FROM KORVA_PCP.ORDEM_PRODUCAO_TERMINAL OPT
                     JOIN KORVA_PCP.PARAMETRO_BALANCA PB ON PB.ID_PARAMETRO_BALANCA = OPT.ID_PARAMETRO_BALANCA
                    WHERE OPT.ID_ORDEM_PRODUCAO = ordp.id_ordem_producao AND PB.ESTACAO = :terminal))
 ORDER BY ordp.id_ordem_producao LIMIT 1)"_s;

// Null gives 0, and so does text that is not a number. Fractions round to the nearest integer with
// halves away from zero, so 2.5 gives 3.
int inteiro(const QVariant& v)
{
    return v.isNull() ? 0 : int(std::lround(v.toDouble()));
}

// An invalid date gives an empty string, so a message built with it shows empty parentheses.
QString data(const QDate& d)
{
    return d.toString(u"dd/MM/yyyy"_s);
}

} // namespace

// Members are initialised in the order the class declares them, so m_base must be declared before
// m_consultaCaixa, which is built from it. nomeBase has been moved from by then and must not be
// used in its place.
LeituraEtiqueta::LeituraEtiqueta(EstacaoPesagem& estacao, ConfirmacaoPesagem& confirmacao,
                                 QString nomeBase)
    : m_estacao(estacao), m_confirmacao(confirmacao), m_e(estacao.estado()), m_l(estacao.pesagem()),
      m_base(std::move(nomeBase)), m_consultaCaixa(m_base)
{}

LeituraEtiqueta::~LeituraEtiqueta() = default;

bool LeituraEtiqueta::reservarCaixaLida()
{
    // Answers true without a query in three cases: continuar has just probed the box, a
    // transaction is already open, or there is no box. Forms 0 and 1 count as having none. The
    // probe passes order 0, so it asks for the box alone.
    const QSqlDatabase db = BaseDados::obter(m_base);
    const int forma = m_e.tela.formaEntrada;
    const double caixa = forma == 2 || forma == 3 ? m_mp.id_lote_entrada : 0;
    return m_caixaSondada || Transacao::ativa(db) || caixa == 0 || reservar(caixa, 0);
}

// ---------------------------------------------------------------------------
// Endings
// ---------------------------------------------------------------------------

bool LeituraEtiqueta::leitorTecladoManual() const
{
    const int forma = m_e.tela.formaEntrada;
    // Refusals use this to decide whether to raise erroUSB as well: the typed field must be
    // active, the form must read labels and the reader must be of type L.
    return m_l.manualF12 && (forma == 2 || forma == 3) &&
           m_l.parametroPeriferico.TipoLeitor == u"L"_s;
}

// Empties m_codBarra along with the field, so a message that quotes the code has to be built
// before this call. Later steps take the empty code as a sign that nothing is left to process.
void LeituraEtiqueta::limparEtiqueta()
{
    m_e.tela.edit6Habilitado = true;
    m_e.tela.textoEtiqueta.clear();
    m_codBarra.clear();
}

// The ending that also throws away the station's data through LimpaDados. v_erro is raised last,
// so the caller sees the refusal whatever the clean-up did to the flag. The product is cleared
// here only when its field is read-only, since the operator could not clear it.
void LeituraEtiqueta::finalH(const QString& texto, int fonte)
{
    m_e.dialogos->mensagemOperador(texto, fonte);
    limparEtiqueta();
    m_estacao.LimpaDados();
    if (m_e.tela.produtoSomenteLeitura)
        m_e.codigoProduto.clear();
    m_e.v_erro = true;
}

// Leaves v_erro as it is and moves the focus back to the label field. Callers that need the error
// raise it themselves, as lerGancheira and produtoDiferente do.
void LeituraEtiqueta::finalD(const QString& texto, int fonte)
{
    m_estacao.TocarSom(1);
    m_e.dialogos->mensagemOperador(texto, fonte);
    limparEtiqueta();
    m_estacao.pedirFoco(EstacaoPesagem::Controle::Etiqueta);
}

// The ending for a refused box or piece; it raises v_erro. With marcaGancheira false the rack flag
// stays down and lerGancheira goes on to its next box; with true it stops there and undoes the
// rack. The label is emptied here only while codes are typed; processarEtiqueta empties it
// afterwards for the other cases.
void LeituraEtiqueta::finalR(const QString& texto, int fonte, bool marcaGancheira)
{
    m_estacao.TocarSom(1);
    m_e.dialogos->mensagemOperador(texto, fonte);
    if (leitorTecladoManual())
        m_e.erroUSB = true;
    if (marcaGancheira && m_mp.lendo_gancheira)
        m_mp.erroEtqGancheira = true;
    if (m_l.manualF12) {
        limparEtiqueta();
        m_estacao.pedirFoco(EstacaoPesagem::Controle::Etiqueta);
    }
    m_e.v_erro = true;
}

// ---------------------------------------------------------------------------
// Small look-ups
// ---------------------------------------------------------------------------

// The box query for a number; the pre-check, the dispatcher and the read of
// one code ask for the same number and get the row read first.
void LeituraEtiqueta::abrirCaixa(const QString& numero)
{
    // The key is the number as text. processarEtiqueta and lerGancheira lower m_caixaLida for a
    // new code, so a row read before a box was consumed is not served again.
    if (!m_caixaLida || m_chaveCaixa != numero) {
        m_caixaGuardada = m_consultaCaixa.abrir(numero, m_e.painel.linha.codigoEmpresa);
        m_chaveCaixa = numero;
        m_caixaLida = true;
    }
    // Copied even on a cache hit, because despachar blanks m_caixa between the pre-check and the
    // read.
    m_caixa = m_caixaGuardada;
}

LayoutCodigoBarras::NumeroCaixa LeituraEtiqueta::cortar(bool comFabrica)
{
    // Where the box number sits is cached by code length and comFabrica, which assumes that equal
    // lengths share a layout. Two codes of 16 characters use the same position and size.
    const QPair<int, bool> chave(int(m_codBarra.size()), comFabrica);
    auto it = m_cortes.constFind(chave);
    if (it == m_cortes.cend())
        it = m_cortes.insert(chave, LayoutCodigoBarras::cortarNumeroCaixa(
                                        m_codBarra, m_e.painel.linha.codigoEmpresa, comFabrica));
    LayoutCodigoBarras::NumeroCaixa n = *it;
    // The cached entry still carries the number of the code that first filled it, so the number is
    // cut again from the current code.
    n.numero = cortarTrecho(m_codBarra, n.posicao, n.tamanho);
    return n;
}

QDate LeituraEtiqueta::hoje()
{
    // The server date that came with the box row saves a query; the clock is asked only without
    // one. processarEtiqueta resets m_hoje for each code, so a station left running past midnight
    // does not go on with yesterday's date.
    if (!m_hoje.isValid() && m_caixa.hojeServidor.isValid())
        m_hoje = m_caixa.hojeServidor;
    if (!m_hoje.isValid())
        m_hoje = DataHoraServidor().date();
    return m_hoje;
}

// The flag for the order's product, kept per product code; a missing row is stored as 0 so that it
// is not asked for again. codigoProduto may be null and is written only when the result is 1, so
// callers must not use it otherwise.
int LeituraEtiqueta::quarteioAutomatico(QString* codigoProduto)
{
    const QString codigo = m_e.codigoProdutoOrdem().trimmed();
    if (codigo.isEmpty())
        return 0;
    if (!m_quarteioAutomatico.contains(codigo)) {
        Consulta q(m_base);
        q.setSql(SqlQuarteioAutomatico);
        q.bind(u"CODIGO_PRODUTO"_s, codigo);
        q.abrir();
        m_quarteioAutomatico.insert(codigo,
                                    q.eof() ? qMakePair(0, QString())
                                            : qMakePair(inteiro(q.campo(u"quarteio_automatico"_s)),
                                                        q.campo(u"codigo_produto"_s).toString()));
    }
    const auto r = m_quarteioAutomatico.value(codigo);
    if (codigoProduto && r.first == 1)
        *codigoProduto = r.second;
    return r.first;
}

// Inside a hook rack's or pallet's transaction the reservation holds the box
// and the order until that transaction ends, and bounds its later lock
// waits. Outside one (a single box, "F5 - &Confirma") it is a probe in a
// transaction of its own: the box or order held by another terminal's open
// hook rack or pallet is told at once; the confirmation then takes its
// locks itself.
bool LeituraEtiqueta::reservar(double idLoteEntrada, double idOrdemProducao)
{
    const QSqlDatabase db = BaseDados::obter(m_base);
    std::optional<Transacao> sonda;
    if (!Transacao::ativa(db))
        sonda.emplace(db);
    Consulta q(m_base);
    q.setSql(SqlReservarCaixa);
    // An id of 0 means none and is bound as NULL. reservarCaixaLida uses this to leave the order
    // out.
    q.bind(u"ID_LOTE_ENTRADA"_s, idLoteEntrada != 0 ? QVariant(idLoteEntrada) : QVariant());
    q.bind(u"ID_ORDEM_PRODUCAO"_s, idOrdemProducao != 0 ? QVariant(idOrdemProducao) : QVariant());
    q.bind(u"ESPERA_MS"_s, esperaTravaMs);
    q.abrir();
    const int r = inteiro(q.campo(0));
    // The probe ends before a refusal is shown, so its locks are not held while the operator reads
    // the message.
    if (sonda)
        sonda->confirmar();
    if (r == 1)
        return true;
    // Without a box row the message falls back on the code that was read.
    const QString caixa = m_caixa.existe() ? m_caixa.numeroCaixa : m_mp.CodBarra;
    if (r == 0)
        finalR(tr("A caixa %1 já foi consumida em outra pesagem!").arg(caixa), 20);
    else if (r == -1)
        finalR(tr("A caixa %1 está sendo gravada em outro terminal! Aguarde e leia a etiqueta "
                  "novamente.")
                   .arg(caixa),
               20);
    else
        finalR(tr("A Ordem de Produção %1 está sendo gravada em outro terminal! Aguarde e leia a "
                  "etiqueta novamente.")
                   .arg(QString::number(m_e.idTabelaEstacao(), 'f', 0)),
               20);
    return false;
}

bool LeituraEtiqueta::caixaConsumida(double idLoteEntrada)
{
    Consulta q(m_base);
    q.setSql(SqlCaixaConsumida);
    q.bind(u"ID_LOTE_ENTRADA"_s, idLoteEntrada);
    q.abrir();
    // A box that cannot be found counts as not consumed, which makes lerGancheira stop the rack.
    return !q.eof() && inteiro(q.campo(0)) == 1;
}

void LeituraEtiqueta::desmontarPallet(double idPallet)
{
    Consulta q(m_base);
    q.setSql(SqlDesmontarPallet);
    q.bind(u"ID_PALLET"_s, idPallet);
    q.abrir();
}

// True means refused and already reported. It needs an expiry date on the box and the line's
// setting at 1. The expiry day itself still passes: a box valid until the 10th is accepted on the
// 10th and refused from the 11th.
bool LeituraEtiqueta::recusaValidade(bool comMarcaGancheira, bool final_D)
{
    if (!m_caixa.dataValidade.isValid() || m_e.painel.linha.bloqueiaMateriaPrimaVencida != 1)
        return false;
    if (hoje() <= m_caixa.dataValidade)
        return false;
    const QString texto =
        m_e.vLendoPallet
            ? tr("Operação não permitida! Produto com data validade vencida (%1) dentro deste "
                 "Pallet! Verifique!")
                  .arg(data(m_caixa.dataValidade))
            : tr("Operação não permitida! Produto com data validade vencida (%1)! Verifique!")
                  .arg(data(m_caixa.dataValidade));
    // caminhoCaixa asks for finalD, which leaves v_erro alone; lerCaixa asks for finalR, which
    // raises it.
    if (final_D)
        finalD(texto, 20);
    else
        finalR(texto, 20, comMarcaGancheira);
    return true;
}

// The text comes from the latest block in the history, in its pallet wording while a pallet is
// read; the fixed text serves a blocked box without history. finalR is told not to mark the rack,
// so the remaining boxes can still go through.
bool LeituraEtiqueta::recusaBloqueio(bool final_D)
{
    if (m_caixa.bloqueado != 1)
        return false;
    Consulta q(m_base);
    q.setSql(SqlHistoricoBloqueio);
    q.bind(u"ID_LOTE_ENTRADA"_s, m_caixa.idLoteEntrada);
    q.abrir();
    QString texto;
    if (!q.eof())
        texto =
            q.campo(m_e.vLendoPallet ? u"MENSAGEM_ERRO_PALLET"_s : u"MENSAGEM_ERRO"_s).toString();
    else
        texto = tr("Operação não permitida! Esse produto foi bloqueado pelo processo de Bloqueio "
                   "Produção dentro deste Pallet! Verifique!");
    if (final_D)
        finalD(texto, 20);
    else
        finalR(texto, 20, false);
    return true;
}

// The box's SIF against the order's (read once per order of the station):
// a box of another SIF is refused.
bool LeituraEtiqueta::recusaSif()
{
    EstadoEstacao& e = m_e;
    if (!m_caixa.existe() || m_caixa.codigoSif.isEmpty())
        return false;
    // A missing order is stored as an empty SIF, which refuses nothing. Empty text on either side
    // means there is nothing to compare.
    const QPair<double, double> chave(e.idOrdemEstacao(), e.painel.ordem.idTabelaPcp);
    if (!m_sifOrdem.contains(chave)) {
        Consulta q(m_base);
        q.setSql(SqlSifOrdem);
        q.bind(u"ID_ORDEM_PRODUCAO"_s, chave.first);
        q.bind(u"ID_TABELA_PCP"_s, chave.second);
        q.abrir();
        m_sifOrdem.insert(chave, q.eof() ? QString() : q.campo(0).toString());
    }
    const QString sif = m_sifOrdem.value(chave);
    if (sif.isEmpty() || sif == m_caixa.codigoSif)
        return false;
    m_estacao.TocarSom(1);
    e.dialogos->mensagemOperador(
        tr("Não é permitido gravar o SIF %1!").arg(m_caixa.codigoSif) + u"\r"_s +
            tr("O lote de Matéria-Prima %1, da Ordem de Produção %2 pertence ao SIF %3!")
                .arg(QString::number(e.painel.ordem.idOrdemProducao, 'f', 0),
                     QString::number(e.painel.ordem.idTabelaPcp, 'f', 0), sif),
        25);
    e.erroUSB = true;
    e.v_erro = true;
    if (m_mp.lendo_gancheira)
        m_mp.erroEtqGancheira = true;
    return true;
}

// ---------------------------------------------------------------------------
// The code: pre-checks and dispatcher
// ---------------------------------------------------------------------------

void LeituraEtiqueta::processarEtiqueta(const CodigoEtiqueta& c)
{
    m_codBarra = c.codigo;
    // The row is dropped even when the same code comes twice, since the first read may have
    // consumed the box.
    m_caixaLida = false;
    m_hoje = QDate();
    if (m_codBarra.isEmpty())
        return;
    const bool agrupado = c.tipo == TipoCodigoEtiqueta::PalletAgrupado;
    bool aceito = true;
    // Codes starting with R take the stricter pre-check. The others just locate the box and its
    // product, and only if the product field can be edited. Lot-grouped codes skip both, as they
    // name no single box.
    if (m_codBarra.startsWith(u'R') && !agrupado)
        aceito = preChecagemQuarto();
    else if (!agrupado && !m_e.tela.produtoSomenteLeitura)
        aceito = preLocalizacaoCaixa();
    if (aceito)
        despachar(c);
    // 17. The code confirmed last, read again while the scale still holds a
    // stable weight: that weight is the piece already recorded, not a new
    // weighing (the scale confirms again only after the piece has left it).
    if (aceito && !m_e.v_erro && !m_codBarra.isEmpty() && m_l.leituraEstavel &&
        m_e.vUltimoCodigoBarraConfirmado == m_codBarra)
        m_l.Nova_Pesagem = false;
    // A refused code never stays in the label field as if it had been read
    // (the confirmation takes the field's text for the raw material read).
    if (m_e.v_erro)
        limparEtiqueta();
}

// Screens an R code before dispatch: movement settings, open returns, tracking, automatic
// quartering, slaughter record and procedence, in that order. False keeps processarEtiqueta from
// dispatching. The box row is opened first because most of the tests read it.
bool LeituraEtiqueta::preChecagemQuarto()
{
    abrirCaixa(m_codBarra);
    if (m_caixa.formaMovimentacao == u"S"_s && m_caixa.movimentacaoProducao == u"M"_s) {
        m_e.codigoProduto = m_caixa.codigoProduto;
        m_estacao.produto().Edit3Exit();
        finalH(tr("Operação não permitida! Produto não configurado para utilizar movimentação da "
                  "produção com Etiqueta!"),
               20);
        return false;
    }
    if (m_caixa.existe() && m_caixa.especieMovimento == u"DEV"_s && m_caixa.liberado == 0) {
        finalH(tr("Operação não permitida! Esta etiqueta é de origem \"Devolução\" e a mesma "
                  "encontra-se em aberto! É necessário concluir a Devolução para efetuar a saida "
                  "desta etiqueta!"),
               20);
        return false;
    }
    const double rastreio = m_e.ordemEstacao().value(u"ID_RECEPCAO_ITEM_RASTREADO"_s).toDouble();
    if (m_caixa.existe() && rastreio != 0) {
        // A box without tracking is told as such (it also differs from the
        // order's tracking).
        if (m_caixa.idRastreioOrigem == 0) {
            finalH(tr("Operação não permitida! Etiqueta lida não possui o Rastreio informado !"),
                   20);
            return false;
        }
        if (m_caixa.idRastreioOrigem != rastreio) {
            finalH(tr("Operação não permitida! Rastreio da Ordem de Produção esta divergente do "
                      "rastreio da etiqueta Lida ( %1 ) !")
                       .arg(QString::number(m_caixa.idRastreioOrigem, 'f', 0)),
                   20);
            return false;
        }
    }
    QString codigoQa;
    const int qa = quarteioAutomatico(&codigoQa);
    // With automatic quartering the product comes from the order, and it must be in place before
    // localizarOrdemTendal looks for an order. If none is found the read ends here.
    if (qa == 1) {
        m_e.codigoProduto = codigoQa;
        m_estacao.produto().Edit3Exit();
        if (!m_estacao.localizarOrdemTendal())
            return false;
    }
    const int forma = m_e.tela.formaEntrada;
    // A code without a box gets through only in forms 2 and 3 with automatic quartering at 1. With
    // no row to name the product, the order's product is used for the look-up.
    if (m_caixa.existe() || ((forma == 2 || forma == 3) && qa == 1)) {
        const double sequencial =
            m_caixa.existe() ? m_caixa.sequencialProduto
                             : m_e.ordemEstacao().value(u"SEQUENCIAL_PRODUTO"_s).toDouble();
        // A refused slaughter date ends the read (the dispatcher would start
        // it again with the error cleared).
        if (!localizarOrdemPorRegistroAbate(sequencial, m_codBarra.mid(1, 13).toDouble()))
            return false;
        if (procedenciaRecusada())
            return false;
        if (m_caixa.existe())
            m_estacao.produto().localizarOrdemMateriaPrima(m_caixa.sequencialProduto);
        return true;
    }
    finalH(tr("Etiqueta não localizada no estoque!"), 20);
    return false;
}

// Looks the whole code up as a box number. A miss is accepted, since the code may be a rack, a
// pallet or a longer code that caminhoCaixa cuts first. Procedence is tested before the station
// takes over the box's product, so a refused box does not replace it.
bool LeituraEtiqueta::preLocalizacaoCaixa()
{
    abrirCaixa(m_codBarra);
    if (m_caixa.formaMovimentacao == u"S"_s && m_caixa.movimentacaoProducao == u"M"_s) {
        m_e.codigoProduto = m_caixa.codigoProduto;
        m_estacao.produto().Edit3Exit();
        finalH(tr("Operação não permitida! Produto não configurado para utilizar movimentação da "
                  "produção com Etiqueta!"),
               20);
        return false;
    }
    if (m_caixa.existe()) {
        m_estacao.produto().localizarOrdemMateriaPrima(m_caixa.sequencialProduto);
        if (procedenciaRecusada())
            return false;
        m_e.codigoProduto = m_caixa.codigoProduto;
        m_estacao.pedirFoco(EstacaoPesagem::Controle::Produto);
        m_estacao.produto().Edit3Exit();
    }
    return true;
}

// The box's slaughter record must be of a procedence the order allows
// (lines that validate it); a refusal empties the label field silently
// after its own error box.
bool LeituraEtiqueta::procedenciaRecusada()
{
    if (m_e.tela.textoEtiqueta.trimmed().isEmpty() || !m_caixa.existe())
        return false;
    // The line's setting, read once per station like its other settings.
    if (!m_validaProcedencia)
        m_validaProcedencia = m_estacao.validaProcedenciaAtiva();
    // Held in an optional, so that "not asked yet" differs from a stored false.
    if (!*m_validaProcedencia)
        return false;
    const double carcaca = m_caixa.idCarcacaPesagemQuarteio;
    ExigenciasDestino destino(m_base);
    const VerificacaoDestino v = destino.verificarProcedencia(
        m_e.idOrdemEstacao(), m_e.painel.linha.idLinhaProducao, carcaca, m_caixa.idLoteEntrada);
    if (v.aceita)
        return false;
    // v_erro is not raised here; the pre-checks return false on this result, and that is enough to
    // keep the code from being dispatched.
    m_e.dialogos->avisoOperador(v.aviso);
    m_e.tela.textoEtiqueta.clear();
    m_e.tela.edit6Habilitado = true;
    m_codBarra.clear();
    return true;
}

// localizarOrdemPorRegistroAbate: false when the read is refused.
bool LeituraEtiqueta::localizarOrdemPorRegistroAbate(double sequencialProduto,
                                                     double idRegistroAbate)
{
    EstadoEstacao& e = m_e;
    // Nothing is looked up when loteAbateEtiqueta is 0 or when the destination allows another
    // slaughter date; the read goes on with the current order.
    if (e.painel.ordem.loteAbateEtiqueta == 0 || !exigeDataAbateIgual())
        return true;
    Consulta r(m_base);
    r.setSql(SqlDataAbateRegistro);
    r.bind(u"ID_REGISTRO_ABATE"_s, idRegistroAbate);
    r.abrir();
    const QDate d = r.eof() ? QDate() : r.campo(u"DATA_ABATE"_s).toDate();
    // A record that is not found leaves d invalid. With a slaughter date on the order the two then
    // differ, so an unknown record is refused like a wrong date.
    if (e.painel.ordem.dataAbate != d) {
        finalR(
            tr("Data de Abate lido(%1) diferente da Matéria-Prima Informada na OP!").arg(data(d)),
            15);
        return false;
    }
    Consulta q(m_base);
    q.setSql(SqlOrdemPorRegistroAbate);
    q.bind(u"id_registro_abate"_s, idRegistroAbate);
    q.bind(u"sequencial_produto"_s, sequencialProduto);
    q.bind(u"data_desossa"_s, e.painel.dataProducao);
    q.bind(u"controla_producao_terminal"_s, e.painel.parametros.controlaProducaoTerminal);
    q.bind(u"terminal"_s, e.painel.nomeTerminal);
    q.abrir();
    if (!q.eof()) {
        // While a pallet is being validated the station's order must stay put, so only the product
        // is taken from it.
        if (!e.ValidandoPallet)
            m_estacao.selecionarOrdem(q.campo(0).toDouble());
        const QString produto = e.codigoProdutoOrdem();
        // With reclassification on, a product already entered wins; in the other cases the order's
        // product replaces it.
        if (!(e.painel.parametros.reclasProdutosEntrDesossa != 0 &&
              !e.codigoProduto.trimmed().isEmpty()))
            e.codigoProduto = produto;
        m_estacao.produto().Edit3Exit();
        return true;
    }
    // Finding no order for the lot is a refusal only with versaoControleEstoque 2 and no erroUSB
    // pending. Otherwise the read continues on the order already selected.
    if (e.versaoControleEstoque == 2 && !e.erroUSB) {
        finalH(tr("O Lote (%1) Sequência ( %2 ) deste Produto não está cadastrado na Matéria-Prima "
                  "da OP %3! Verifique!")
                   .arg(r.campo(u"NUMERO_LOTE"_s).toString(), r.campo(u"SEQUENCIA"_s).toString(),
                        QString::number(e.idTabelaEstacao(), 'f', 0)),
               20);
        return false;
    }
    return true;
}

// The order of steps matters. The refusals of steps 3 and 5 return before step 6 clears the raw
// material, so they leave the ids of the previous read as they were. v_erro is cleared in step 4,
// which means that an error seen later belongs to this code.
void LeituraEtiqueta::despachar(const CodigoEtiqueta& c)
{
    EstadoEstacao& e = m_e;
    // 1. A cancelled labels-read dialog gives up its rows.
    if (m_estacao.janelas().etiquetasLidasCanceladas()) {
        // Both go together: rows left in the list would count towards the pieces of the next rack.
        m_mp.etiquetasLidas.clear();
        m_mp.leituraEtiquetasAberta = false;
    }
    if (m_codBarra.isEmpty())
        return;
    const QSqlRecord ordem = e.ordemEstacao();
    // 3.
    if (inteiro(ordem.value(u"IGNORA_LEITURA_ETIQUETA"_s)) == 1) {
        m_estacao.TocarSom(1);
        e.dialogos->mensagemOperador(
            tr("Leitura de Etiqueta desativada na Ordem de Produção (%1) para esta Matéria-Prima!")
                .arg(QString::number(e.idTabelaEstacao(), 'f', 0)),
            14);
        e.v_erro = true;
        return;
    }
    // 4.
    e.v_erro = false;
    m_mp.lendo_pallet = false;
    // 5. The panel lot.
    const OrdemPainel& lote = e.painel.ordem;
    QString aviso;
    // With utiliza_rendimento 1 the planning table decides and must be "Iniciada"; a table id of 0
    // passes. Otherwise the lot decides, and situacao "A" refuses.
    if (e.utiliza_rendimento == 1) {
        if (lote.situacaoTabelaPcp != u"Iniciada"_s && lote.idTabelaPcp != 0)
            aviso = tr("A Ordem de Produção %1 não foi iniciada pelo Controle de Produção! ")
                        .arg(QString::number(lote.idTabelaPcp, 'f', 0));
    } else if (lote.situacao == u"A"_s) {
        aviso = tr("Não é possível abrir Pesagem! Lote de Matéria-Prima já encerrado! ");
    }
    if (!aviso.isEmpty()) {
        e.dialogos->aviso(aviso);
        // Stronger than the other refusals: the whole screen is disabled, because further codes
        // would meet the same closed lot.
        e.tela.habilitada = false;
        e.v_erro = true;
        return;
    }
    // 6.
    m_mp.id_lote_entrada = 0;
    // Cleared so that a box without a quarter or slaughter record does not inherit the ids of the
    // one before it. etiquetasLidas is left out on purpose, as the pieces of a rack gather over
    // several codes.
    m_mp.id_endereco_almoxarifado = 0;
    m_mp.id_carcaca_pesagem = 0;
    m_mp.id_registro_abate = 0;
    m_mp.banda = 0;
    m_mp.tipo_peca = 0;
    m_mp.CodBarra = m_codBarra;
    m_mp.Q_LoteEntrada = CaixaLidaConfirmacao{};
    m_mp.minimoMesesCronologia = 0;
    m_mp.maximoMesesCronologia = 0;
    // Written for each dispatched code, so the first code that is not a pallet lowers it again.
    // The expiry and block messages choose their wording by it.
    e.vLendoPallet = c.tipo == TipoCodigoEtiqueta::Pallet;
    // Blanks the working row only. The cached one stays, and abrirCaixa hands it back if the same
    // number is asked for.
    m_caixa = LoteEntrada{};
    // 7.
    const int forma = e.tela.formaEntrada;
    // A rack needs form 2 because its boxes are confirmed with their own weights. Lot-grouped
    // pallets need form 3, and a plain pallet is passed on in any form. The two form refusals
    // leave v_erro down.
    switch (c.tipo) {
    case TipoCodigoEtiqueta::Gancheira:
        if (forma == 2)
            lerGancheira(c);
        else
            finalD(tr("É Necessário informar a Forma de Entrada Leitor para a leitura de Etiqueta "
                      "de Gancheira! "),
                   20);
        return;
    case TipoCodigoEtiqueta::Pallet:
        lerPallet(c);
        return;
    case TipoCodigoEtiqueta::PalletAgrupado:
        if (forma == 3)
            lerPalletAgrupado(c);
        else
            finalD(tr("É Necessário informar a Forma de Entrada Leitor e Balança para a leitura de "
                      "Produtos Agrupados por Lote! "),
                   20);
        return;
    case TipoCodigoEtiqueta::Rastreabilidade:
    case TipoCodigoEtiqueta::Caixa:
        caminhoCaixa(c);
        return;
    }
}

// Shared by boxes and traceability labels. Steps 8 to 14 find the box and turn it away for reasons
// that hold for both kinds; versaoControleEstoque then decides whether the product is compared
// before or after the read.
void LeituraEtiqueta::caminhoCaixa(const CodigoEtiqueta& c)
{
    EstadoEstacao& e = m_e;
    const int forma = e.tela.formaEntrada;
    // 8.
    const LayoutCodigoBarras::NumeroCaixa corte = cortar(false);
    abrirCaixa(corte.numero);
    // 9.
    QString codigoQa;
    const int qa = quarteioAutomatico(&codigoQa);
    // The product must be set before localizarOrdemTendal, as in the pre-check. A qa of 1 also
    // lets a code without a box pass step 10, since its box may not exist yet.
    if (qa == 1) {
        e.codigoProduto = codigoQa;
        m_estacao.produto().Edit3Exit();
        if (!m_estacao.localizarOrdemTendal())
            return;
    }
    // 10.
    if (!m_caixa.existe() && (forma == 2 || forma == 3) && qa == 0) {
        // Reached only in forms 2 and 3. Forms 0 and 1 carry on without a box and skip the tests
        // of the next block.
        finalD(tr("Etiqueta não localizada no estoque!"), 27);
        return;
    }
    if (m_caixa.existe()) {
        // 11., 12.
        if (recusaValidade(false, true) || recusaBloqueio(true))
            return;
        // 13.
        const double devolucao = e.Q_ParametrosVendas.value(u"almoxarifado_devolucao"_s).toDouble();
        // Three conditions together: a return warehouse is configured, the box lies in it, and the
        // devolucao parameter is 1. A warehouse of 0 means none is configured.
        if (devolucao != 0 && m_caixa.codigoAlmoxarifado == devolucao &&
            inteiro(e.Q_ParametrosVendas.value(u"devolucao"_s)) == 1) {
            finalD(tr("Operação não Permitida! Etiqueta se Encontra no Almoxarifado Devolução: "
                      "\"%1\".")
                           .arg(e.Q_ParametrosVendas.value(u"descricao"_s).toString()) +
                       u"\r"_s +
                       tr(" É Necessário Finalizar o Controle de Qualidade para Transferir esta "
                          "Etiqueta para o Almoxarifado de Produção!"),
                   18);
            return;
        }
        // 14.
        if (m_caixa.desmontarAutomatico == 1 && m_caixa.idPallet != 0)
            desmontarPallet(m_caixa.idPallet);
    }
    const bool reclassifica = e.painel.parametros.reclasProdutosEntrDesossa != 0;
    // Refuses a box of another product unless reclassification is on. finalD does not raise
    // v_erro, so that is done here, and Pesando is lowered so that no weighing stays open for the
    // wrong product.
    const auto produtoDiferente = [&] {
        if (!m_caixa.existe() || m_caixa.codigoProduto == e.codigoProduto.trimmed() || reclassifica)
            return false;
        finalD(tr("Etiqueta não pertence ao produto selecionado! Etiqueta do produto %1 - %2")
                   .arg(m_caixa.codigoProduto, m_caixa.descProduto),
               18);
        e.v_erro = true;
        m_l.Pesando = false;
        return true;
    };
    const bool codigoR = m_codBarra.startsWith(u'R');
    // Position 15 tells the two kinds of R code apart: R000000001234512 has 1 there and goes to
    // the traceability read. A shorter code gives a null character, which equals none of the
    // tested digits.
    const QChar p15 = m_codBarra.size() >= 15 ? m_codBarra.at(14) : QChar();
    if (e.versaoControleEstoque != 2) {
        // 15.
        if (produtoDiferente())
            return;
        if (codigoR && (p15 == u'1' || p15 == u'2'))
            lerEtiquetaRastreabilidade();
        else
            lerEtiquetaCaixa();
    } else {
        // 16.
        if (m_caixa.existe()) {
            // A product already entered is kept only while reclassification is on; otherwise the
            // box decides.
            if (!(reclassifica && !e.codigoProduto.trimmed().isEmpty()))
                e.codigoProduto = m_caixa.codigoProduto;
            m_estacao.produto().Edit3Exit();
            m_mp.id_lote_entrada = m_caixa.idLoteEntrada;
            // despachar cleared v_erro for this code, so an error found here was raised since
            // then, for instance while the product was being applied.
            if (e.v_erro)
                return;
        }
        if (codigoR && m_codBarra.size() != 16) {
            finalD(tr("Etiqueta Inválida!"), 16);
            return;
        }
        // Form 2 or operation "R" reads a box, and forms 0 and 1 read a traceability label. Form 3
        // goes by the code: no leading R, or a 0 at position 15, means a box; the rest are
        // traceability labels.
        if (forma == 2 || e.painel.ordem.operacao == u"R"_s)
            lerEtiquetaCaixa();
        else if (forma == 0 || forma == 1)
            lerEtiquetaRastreabilidade();
        else if (!codigoR || p15 == u'0')
            lerEtiquetaCaixa();
        else
            lerEtiquetaRastreabilidade();
        if (qa == 0 && produtoDiferente())
            return;
    }
    (void)c;
}

// ---------------------------------------------------------------------------
// Box read
// ---------------------------------------------------------------------------

void LeituraEtiqueta::lerEtiquetaCaixa()
{
    lerCaixa(Leitura::Caixa);
}

// Runs the box checks on the current m_codBarra without confirming anything. This mode skips the
// rack, tracking, expiry, block and reception tests, the piece count and continuar, but it still
// writes the station's product, m_mp and the weight. v_erro is cleared first because the answer is
// read from it.
bool LeituraEtiqueta::validarEtiqueta()
{
    m_e.v_erro = false;
    lerCaixa(Leitura::Validacao);
    return !m_e.v_erro;
}

// Stops at the first refusal. m_mp may by then hold part of the box, so callers must go by v_erro
// or erroEtqGancheira and not by what m_mp contains.
void LeituraEtiqueta::lerCaixa(Leitura modo)
{
    EstadoEstacao& e = m_e;
    EstadoPesagem& l = m_l;
    const bool leitura = modo == Leitura::Caixa;
    const int forma = e.tela.formaEntrada;
    const QSqlRecord ordem = e.ordemEstacao();

    // 1.
    const LayoutCodigoBarras::NumeroCaixa corte = cortar(true);
    const QString X = corte.numero;
    // The piece is the 16th character of an R code, so R000000001234512 gives 2. Shorter codes,
    // codes without R and forms 0 and 1 keep 0.
    m_mp.tipo_peca = 0;
    if ((forma == 2 || forma == 3) && m_codBarra.startsWith(u'R') && m_codBarra.size() >= 16 &&
        m_codBarra.at(15).isDigit())
        m_mp.tipo_peca = m_codBarra.at(15).digitValue();
    v_tipo_recepcao.clear();
    m_mp.CodBarra = m_codBarra;
    e.tela.textoEtiqueta = m_codBarra;

    // 2.
    if (leitura && !m_mp.lendo_gancheira && !X.isEmpty()) {
        // A box on a rack has to be read through the rack's label. The test is left out while a
        // rack is being read, since its own boxes would fail it.
        Consulta q(m_base);
        q.setSql(SqlVerificaEtqGancheira);
        q.bind(u"NUMERO_CAIXA"_s, X);
        q.abrir();
        if (!q.eof()) {
            m_estacao.TocarSom(1);
            e.dialogos->mensagemOperador(
                tr("Operação não permitida.\r A Etiqueta lida pertence à Gancheira %1 !")
                    .arg(q.campo(0).toString()),
                24);
            if (leitorTecladoManual())
                e.erroUSB = true;
            if (l.manualF12)
                limparEtiqueta();
            e.v_erro = true;
            return;
        }
    }
    // 3.
    if (!corte.valido()) {
        finalR(tr("Código de Barras Inválido!"), 24);
        return;
    }
    // 4.
    abrirCaixa(X);
    // Tested again although preChecagemQuarto does it, because codes without R and the boxes of a
    // rack do not pass through that method.
    if (m_caixa.existe() && m_caixa.especieMovimento == u"DEV"_s && m_caixa.liberado == 0) {
        finalH(tr("Operação não permitida! Esta etiqueta é de origem \"Devolução\" e a mesma "
                  "encontra-se em aberto! É necessário concluir a Devolução para efetuar a saida "
                  "desta etiqueta!"),
               20);
        // finalH does not know about racks, so the flag that stops lerGancheira is raised here.
        if (m_mp.lendo_gancheira)
            m_mp.erroEtqGancheira = true;
        return;
    }
    const double rastreio = ordem.value(u"ID_RECEPCAO_ITEM_RASTREADO"_s).toDouble();
    // An order with tracking 0 is not tracked and takes boxes of any origin.
    if (leitura && m_caixa.existe() && rastreio != 0) {
        QString texto;
        if (m_caixa.idRastreioOrigem == 0)
            texto = tr("Operação não permitida! Etiqueta lida não possui o Rastreio informado !");
        else if (m_caixa.idRastreioOrigem != rastreio)
            texto = tr("Operação não permitida! Rastreio da Ordem de Produção esta divergente do "
                       "rastreio da etiqueta Lida ( %1 ) !")
                        .arg(QString::number(m_caixa.idRastreioOrigem, 'f', 0));
        if (!texto.isEmpty()) {
            finalH(texto, 20);
            if (m_mp.lendo_gancheira)
                m_mp.erroEtqGancheira = true;
            return;
        }
    }
    // 5.
    const int quebraFrio = inteiro(e.Q_Parametros.value(u"utiliza_quebra_frio_desossa"_s));
    // In form 2 the box would be confirmed with its recorded weight, whereas form 3 weighs it on
    // the scale. With this parameter on, a quarter's box therefore has to go through form 3.
    if (quebraFrio == 1 && forma == 2 && m_caixa.idQuarteio != 0 && e.versaoControleEstoque == 1) {
        finalR(tr("Essa etiqueta de quarteio só pode ser lida na opção Leitor/Balança!"), 18);
        return;
    }
    // 6.
    if (recusaSif())
        return;
    // 7.
    e.v_apuracao_quantidade_expedida = m_caixa.apuracaoQuantidadeExpedida;
    e.v_tipo_classificacao = m_caixa.tipoClassificacao;
    m_mp.LeuProdutoCompostoBalanca = m_caixa.produtoComposto == 1;
    // 8.
    if (!m_caixa.existe()) {
        finalR(tr("Etiqueta Inexistente!"), 24);
        return;
    }
    // Copied only after the existence test, so an unknown number puts nothing into the record that
    // goes with the raw material.
    m_mp.Q_LoteEntrada.idLoteEntrada = m_caixa.idLoteEntrada;
    m_mp.Q_LoteEntrada.especieMovimento = m_caixa.especieMovimento;
    m_mp.Q_LoteEntrada.numeroCaixa = m_caixa.numeroCaixa;
    m_mp.Q_LoteEntrada.tipoMovimento = m_caixa.tipoMovimento;
    m_mp.Q_LoteEntrada.peso = m_caixa.peso;
    m_mp.Q_LoteEntrada.idParametroLote = m_caixa.idParametroLote;
    m_mp.Q_LoteEntrada.quantidade = m_caixa.quantidade;
    m_mp.Q_LoteEntrada.idLinhaProducao = m_caixa.idLinhaProducao;
    m_mp.Q_LoteEntrada.codigoAlmoxarifado = m_caixa.codigoAlmoxarifado;
    m_mp.Q_LoteEntrada.idItemTabelaPcp = m_caixa.idItemTabelaPcp;
    // 9.
    if (m_caixa.pesadaNaDesossa) {
        finalR(tr("Etiqueta já lida na Desossa!"), 24);
        return;
    }
    if (leitura) {
        // 10., 11. An expired or blocked box is not confirmed; a hook rack
        // goes on with its next box.
        if (recusaValidade(false, false) || recusaBloqueio(false))
            return;
        // 12.
        const double recepcaoOrdem = ordem.value(u"ID_RECEPCAO_PRODUTO"_s).toDouble();
        // An order without a reception takes any box. With one the two ids must be equal; a box
        // whose id is 0 is refused too, with a text of its own.
        if (recepcaoOrdem != 0 && recepcaoOrdem != m_caixa.idRecepcaoProduto) {
            const QString o = QString::number(recepcaoOrdem, 'f', 0);
            finalR(
                m_caixa.idRecepcaoProduto != 0
                    ? tr("Esta etiqueta possui entrada de Recepção Física (%1) e a matéria-prima "
                         "Informada está com à ( %2) ")
                          .arg(QString::number(m_caixa.idRecepcaoProduto, 'f', 0), o)
                    : tr("Esta etiqueta não possui entrada de Recepção Física e a matéria-prima "
                         "está com a Recepção ( %1) ")
                          .arg(o),
                12);
            return;
        }
    }
    const bool reclassifica = e.painel.parametros.reclasProdutosEntrDesossa != 0;
    // Keeps the product already chosen when reclassification is on. In the other cases the station
    // switches to the box's product and description.
    const auto produtoDaCaixa = [&] {
        if (!(reclassifica && !e.codigoProduto.trimmed().isEmpty())) {
            e.codigoProduto = m_caixa.codigoProduto;
            e.descricaoProduto = m_caixa.descProduto;
        }
    };
    // A box of several pieces is handled as a rack: a quantity of 4 marks the rack and sets 4
    // pieces. Quantities that round to 0 count as 1. Validation leaves the piece count alone.
    const auto pecas = [&] {
        if (!leitura)
            return;
        const int q = std::max(1, int(std::lround(m_caixa.quantidade)));
        ProdutoTarasEstacao& produto = m_estacao.produto();
        if (q > 1) {
            produto.marcarGancheira(true);
            produto.taras().definirPecasGancheira(q);
        } else {
            produto.taras().definirPecasGancheira(1);
        }
    };
    // 13. Direct acceptance.
    if (e.painel.ordem.operacao == u"R"_s || e.vFormaMovimentacao == u"S"_s ||
        (m_caixa.idItemTabelaPcp != 0 && m_caixa.idItemRecepcaoProduto != 0)) {
        // A box accepted directly returns from this block, so steps 14 to 21 do not apply to it,
        // among them the tests of weight, active order and slaughter date.
        m_mp.id_lote_entrada = m_caixa.idLoteEntrada;
        m_mp.id_endereco_almoxarifado = m_caixa.idEnderecoAlmoxarifado;
        produtoDaCaixa();
        // In form 3 the weight comes from the scale, so the recorded one must not be filled in.
        // Three decimals are written, as in 12.500 for 12.5.
        if (forma != 3)
            l.definirPesoDigitado(QString::number(m_caixa.peso, 'f', 3));
        pecas();
        if (leitura)
            continuar();
        return;
    }
    // 14., 15. The box's quarter and lot parameter came with the box.
    m_mp.id_lote_entrada = m_caixa.idLoteEntrada;
    m_mp.id_endereco_almoxarifado = m_caixa.idEnderecoAlmoxarifado;
    m_mp.id_carcaca_pesagem = m_caixa.idCarcacaPesagemQuarteio;
    m_mp.banda = m_caixa.bandaQuarteio;
    sobraProducao = m_caixa.sobraProducao;
    produtoDaCaixa();
    // 16.
    if (m_caixa.peso <= 0) {
        // Applies to form 3 as well, although the piece would be weighed again. Neither finalR nor
        // finalH is used here, so v_erro and the rack flag are set by hand.
        e.dialogos->mensagemOperador(
            tr("Atenção, peso do produto não pode ser menor ou igual a zero! Verifique!"), 20);
        e.v_erro = true;
        if (m_mp.lendo_gancheira)
            m_mp.erroEtqGancheira = true;
        return;
    }
    if (forma != 3)
        l.definirPesoDigitado(QString::number(m_caixa.peso, 'f', 3));
    // 17.
    if (e.versaoControleEstoque == 2 && !m_estacao.existeOrdemAtivaProduto()) {
        finalR(tr("Este Produto não está cadastrado como Matéria-Prima em nenhuma das OP Ativas! "
                  "Verifique!"),
               20);
        // Replaces the true that finalR has just set. For a single box the error is taken back and
        // the operator goes on in the product field; within a rack or pallet it must stand.
        e.v_erro = m_mp.lendo_gancheira || m_e.vLendoPallet;
        m_estacao.pedirFoco(EstacaoPesagem::Controle::Produto);
        return;
    }
    // 18.
    const int maximo = inteiro(e.Q_Parametros.value(u"pecas_maxima_gancheira"_s));
    // A limit of 0 means no limit. With 4 configured, a box of 4 pieces passes and one of 5 is
    // refused.
    if (maximo > 0 && m_caixa.quantidade > maximo) {
        finalR(tr("Operação não Permitida! A Quantidade de Peças da Etiqueta é maior que a "
                  "Quantidade Máxima Configurada nos Parâmetros da Produção."),
               20);
        return;
    }
    pecas();
    // 19.
    if (e.codigoProduto.trimmed().isEmpty()) {
        e.dialogos->informacao(tr("É necessário informar o produto!"));
        m_estacao.pedirFoco(EstacaoPesagem::Controle::Produto);
        e.v_erro = true;
        return;
    }
    // 20.
    v_tipo_recepcao = m_caixa.tipoRecepcaoRastreada;
    if (v_tipo_recepcao == u"R"_s)
        m_mp.id_carcaca_pesagem = 1;
    // 21.
    if (m_mp.id_carcaca_pesagem != 0) {
        const bool recepcaoR = v_tipo_recepcao == u"R"_s;
        Consulta q(m_base);
        q.setSql(SqlRegistroAbate);
        q.bind(u"Id_Carcaca_Pesagem"_s, m_mp.id_carcaca_pesagem);
        q.bind(u"id_lote_entrada"_s, recepcaoR ? QVariant(m_caixa.idLoteEntrada) : QVariant());
        q.bind(u"id_registro_abate"_s, QVariant());
        q.abrir();
        if (!q.eof()) {
            m_mp.id_registro_abate = q.campo(u"ID_REGISTRO_ABATE"_s).toDouble();
            m_mp.loteEtiqueta = q.campo(u"LOTE_ETIQUETA"_s);
            m_mp.diaAbate = q.campo(u"DIA"_s);
            m_mp.minimoMesesCronologia = q.campo(u"IDADE_MINIMA"_s).toDouble();
            m_mp.maximoMesesCronologia = q.campo(u"IDADE_MAXIMA"_s).toDouble();
            ProdutoTarasEstacao& produto = m_estacao.produto();
            produto.escolherEspecie(q.campo(u"ID_ESPECIE"_s).toDouble());
            produto.escolherTipificacao(q.campo(u"ID_TIPIFICACAO"_s).toDouble());
            produto.escolherQualidade(q.campo(u"ID_QUALIDADE"_s).toDouble());
            const QDate registro = q.campo(u"DATA_ABATE"_s).toDate();
            const QDate daOrdem = e.painel.ordem.dataAbate;
            // Dates are compared only when both are known. exigeDataAbateIgual comes last because
            // it may run queries, which equal dates make needless.
            if (daOrdem.isValid() && registro.isValid() && registro != daOrdem &&
                exigeDataAbateIgual()) {
                finalR(tr("Data de Abate lido(%1) diferente da Matéria-Prima Informada na OP!")
                           .arg(data(registro)),
                       15);
                return;
            }
        }
        if (recepcaoR)
            m_mp.id_carcaca_pesagem = 0;
    }
    // 22., 23.
    if (leitura)
        continuar();
}

// The box read went through: "Leitor e Balança" opens the weighing for the
// scale, the other forms confirm the box's own weight at once.
bool LeituraEtiqueta::continuar()
{
    EstadoEstacao& e = m_e;
    EstadoPesagem& l = m_l;
    if (e.tela.formaEntrada == 3) {
        // With manual weighing the scale is not started, as the weight is typed by the operator.
        if (!l.pesagemManual && !e.v_erro)
            m_estacao.iniciarPesagemAposLeitura();
        return !e.v_erro;
    }
    // Asked before the confirmation starts, so a box or order held elsewhere is reported at once.
    // reservar has already shown the message when it answers false.
    if (!reservar(m_caixa.idLoteEntrada, e.idOrdemEstacao()))
        return false;
    l.confirmaHabilitado = true;
    // The read is the new weighing (a refused read may have closed it).
    l.Nova_Pesagem = true;
    // Spares reservarCaixaLida a second probe if it is called during the confirmation. The guard
    // lowers the flag on leaving the method, even by an exception, because a flag left up would
    // skip the probe of the next box.
    m_caixaSondada = true;
    const auto fimSonda = qScopeGuard([this] { m_caixaSondada = false; });
    m_estacao.B_ConfirmaClick();
    return !e.v_erro;
}

// ---------------------------------------------------------------------------
// Slaughter-date rules
// ---------------------------------------------------------------------------

bool LeituraEtiqueta::exigeDataAbateIgual()
{
    // Whether the box and the order must share one slaughter date. Yes unless the parameter is 1.
    // With it, the order's export destinations decide if it has some; otherwise the
    // internal-market rule does, where 1 means yes, 0 or null means no, and a missing rule means
    // yes.
    if (inteiro(m_e.Q_Parametros.value(u"data_abate_mercado_destino"_s)) != 1)
        return true;
    ExigenciasDestino destino(m_base);
    const RegrasDestino regras = destino.regrasDestino(m_e.idOrdemEstacao());
    if (regras.ordemExportacao > 0)
        return regras.dataAbate;
    Consulta q(m_base);
    q.setSql(SqlDestinoInterno);
    q.abrir();
    return q.eof() || inteiro(q.campo(0)) == 1;
}

// True when the box may be used, which includes the cases with nothing to compare: a missing date,
// equal dates or no box. Only a box whose quarter has a slaughter record can be refused. A refusal
// does not raise v_erro, so the caller has to act on the false.
bool LeituraEtiqueta::validarDataAbateCaixa()
{
    const QDate daOrdem = m_e.painel.ordem.dataAbate;
    const QDate daCaixa = m_caixa.dataAbate;
    if (!daOrdem.isValid() || !daCaixa.isValid() || daOrdem == daCaixa || !m_caixa.existe())
        return true;
    Consulta q(m_base);
    q.setSql(SqlQuarteioComRegistro);
    q.bind(u"numero_caixa"_s, m_caixa.numeroCaixa);
    q.abrir();
    if (q.eof() || !exigeDataAbateIgual())
        return true;
    m_estacao.TocarSom(1);
    m_e.dialogos->mensagemOperador(
        tr("Data de Abate lido(%1) diferente da Matéria-Prima Informada na OP!").arg(data(daCaixa)),
        15);
    if (leitorTecladoManual())
        m_e.erroUSB = true;
    if (m_mp.lendo_gancheira)
        m_mp.erroEtqGancheira = true;
    if (m_l.manualF12)
        limparEtiqueta();
    return false;
}

// ---------------------------------------------------------------------------
// Traceability label
// ---------------------------------------------------------------------------

void LeituraEtiqueta::lerEtiquetaRastreabilidade()
{
    EstadoEstacao& e = m_e;
    const int forma = e.tela.formaEntrada;
    // 1.
    if (m_codBarra.size() >= 15) {
        // Some labels carry the side as a letter. It is turned into the digit that later steps
        // compare, so R0000000012345A2 becomes R000000001234512.
        if (m_codBarra.at(14) == u'A')
            m_codBarra[14] = u'1';
        else if (m_codBarra.at(14) == u'B')
            m_codBarra[14] = u'2';
    }
    m_mp.LeuEtiquetaRastreabilidade = true;
    m_mp.CodBarra = m_codBarra;
    // Like finalR, but it leaves v_erro and the rack flag alone. The places below that need the
    // error raise it after the call.
    const auto recusaSemErro = [&](const QString& texto, int fonte) {
        m_estacao.TocarSom(1);
        e.dialogos->mensagemOperador(texto, fonte);
        if (leitorTecladoManual())
            e.erroUSB = true;
        if (m_l.manualF12)
            limparEtiqueta();
    };
    // 2.
    if (forma == 2 || forma == 3) {
        // In these forms the side and piece are read by position, so the length must be settled
        // before character 16 is looked at.
        if (m_codBarra.size() != 16) {
            recusaSemErro(tr("Etiqueta inválida!"), 27);
            e.tela.mensagemVisivel = false;
            return;
        }
        m_mp.tipo_peca = m_codBarra.at(15).isDigit() ? m_codBarra.at(15).digitValue() : 0;
    }
    // 3. The SIF of the box the dispatcher found for the code.
    if (recusaSif())
        return;
    // 4.
    if (!(e.ProcessoEtiqueta || forma == 0 || forma == 1)) {
        // 16. The quarter's box.
        const CodigoEtiqueta c = CodigoEtiqueta::reconhecer(m_codBarra);
        // Without ProcessoEtiqueta, forms 2 and 3 do not weigh the label itself. It is exchanged
        // for the box number its quarter produced, provided that box is neither shipped nor
        // cancelled, and the read goes on as a box.
        Consulta q(m_base);
        q.setSql(SqlRegistroQuarteio);
        q.bind(u"ID_REGISTRO_ABATE"_s, c.idRegistroAbate);
        q.bind(u"TIPO_PECA"_s, m_mp.tipo_peca);
        q.bind(u"BANDA"_s, c.banda);
        q.bind(u"numero_caixa"_s, m_codBarra);
        q.abrir();
        if (q.eof()) {
            recusaSemErro(
                tr("Operação não permitida!\rNão foi gerado Quarteio para esta Etiqueta!"), 20);
            return;
        }
        // From here on the code is the box's number. The cached row belongs to the label, so it is
        // dropped before lerEtiquetaCaixa opens the box.
        m_codBarra = q.campo(0).toString();
        m_caixaLida = false;
        if (!m_codBarra.isEmpty())
            lerEtiquetaCaixa();
        return;
    }
    // 5.
    if (forma != 3) {
        // Forms 0, 1 and 2 end here, so the steps below can count on form 3.
        recusaSemErro(tr("Operação não permitida!\rPara ler etiqueta da Rastreabilidade é "
                         "necessário informar a forma entrada \"Leitor e Balança\"!"),
                      20);
        e.v_erro = true;
        return;
    }
    // 6.
    if (m_codBarra.size() != 16 || !m_codBarra.startsWith(u'R')) {
        // Step 2 has already settled the length for form 3, so what is left to catch here is a
        // code without the leading R.
        e.dialogos->mensagemOperador(tr("Código de Barras Inválido!\rCodBar deve ter 16 posições!"),
                                     27);
        if (leitorTecladoManual())
            e.erroUSB = true;
        if (m_l.manualF12)
            limparEtiqueta();
        e.v_erro = true;
        return;
    }
    // 7.
    const QChar peca = m_codBarra.at(15);
    // The 16 characters split by position: R000000001234512 is the letter R, record 0000000012345,
    // side 1 and piece 2.
    const QChar banda = m_codBarra.at(14);
    if (peca != u'1' && peca != u'2' && peca != u'3') {
        finalR(tr("Código de Barras com Origem (%1) Inválida!").arg(peca), 23);
        return;
    }
    if (banda != u'1' && banda != u'2') {
        finalR(tr("Código de Barras com Banda (%1) Inválida!").arg(banda), 23);
        return;
    }
    // 9. (before 8: the record is the flags' key)
    const QString registroTexto = m_codBarra.mid(1, 13);
    bool numero = true;
    for (QChar ch : registroTexto)
        numero = numero && ch.isDigit();
    if (!numero) {
        finalR(tr("Registro Abate(%1) Inválido!").arg(registroTexto), 20);
        return;
    }
    const double registro = registroTexto.toDouble();
    // 8. The label's own piece, then the other pieces of a composite
    // product of the product field (read with the same side).
    {
        // The read flags are named by side and piece: side 1 with piece 2 asks for A2, side 2 with
        // piece 3 for B3. The query matches no row for a name outside its six.
        const QChar lado = banda == u'1' ? u'A' : u'B';
        const auto lida = [&](const QString& campo) {
            Consulta q(m_base);
            q.setSql(SqlVerificaRegistroAbate);
            q.bind(u"ID_REGISTRO_ABATE"_s, registro);
            q.bind(u"campo"_s, campo);
            q.abrir();
            return !q.eof();
        };
        bool jaLida = lida(QString(lado) + peca);
        // One weighing of a composite product covers several pieces. If it also holds pieces 1 and
        // 3, a label of piece 2 on side 1 is refused when A1 or A3 has been read, not only A2.
        // Without a product just the label's own flag is tested.
        if (!jaLida && !e.codigoProduto.trimmed().isEmpty()) {
            Consulta c(m_base);
            c.setSql(SqlVerificaComposicao);
            c.bind(u"codigo_produto"_s, e.codigoProduto.trimmed());
            c.bind(u"referencia"_s, peca.digitValue());
            c.abrir();
            for (; !c.eof() && !jaLida; c.proximo())
                jaLida = lida(QString(lado) + QString::number(inteiro(c.campo(0))));
        }
        if (jaLida) {
            finalR(tr("A Etiqueta já foi lida!"), 23);
            return;
        }
    }
    m_mp.id_registro_abate = registro;
    m_mp.banda = banda.digitValue();
    // 10.
    {
        Consulta q(m_base);
        q.setSql(SqlRastreabilidadePesada);
        q.bind(u"ETIQUETA"_s, e.tela.textoEtiqueta);
        q.bind(u"ID_ORDEM_PRODUCAO"_s, e.idOrdemEstacao());
        q.abrir();
        if (!q.eof()) {
            finalR(tr("Etiqueta já Lida!"), 30);
            return;
        }
    }
    // 11.
    for (const EtiquetaLidaConfirmacao& r : std::as_const(m_mp.etiquetasLidas))
        if (m_mp.leituraEtiquetasAberta && r.codbarEtiqueta == m_codBarra) {
            // The same label twice in one rack would count as two pieces. Rows of a list that is
            // not open are ignored.
            recusaSemErro(tr("Etiqueta já Lida!"), 30);
            e.v_erro = true;
            return;
        }
    // 12.
    Consulta r(m_base);
    // Only the record id is bound, so the query's other two conditions compare with NULL and match
    // nothing.
    r.setSql(SqlRegistroAbate);
    r.bind(u"Id_Carcaca_Pesagem"_s, QVariant());
    r.bind(u"id_lote_entrada"_s, QVariant());
    r.bind(u"id_registro_abate"_s, registro);
    r.abrir();
    if (r.eof()) {
        finalR(tr("Registro Abate (%1) não encontrado!").arg(QString::number(registro, 'f', 0)),
               20);
        return;
    }
    // 13.
    m_mp.id_carcaca_pesagem = r.campo(u"ID_CARCACA_PESAGEM"_s).toDouble();
    // Boxes from a tracked reception of kind R, E or C may have no carcass weighing. The 1 stands
    // in for it so that they pass the test below, and an empty kind counts as X, which does not.
    if (m_mp.id_carcaca_pesagem == 0 && m_caixa.existe()) {
        const QString tipo =
            m_caixa.tipoRecepcaoRastreada.isEmpty() ? u"X"_s : m_caixa.tipoRecepcaoRastreada;
        if (tipo == u"R"_s || tipo == u"E"_s || tipo == u"C"_s)
            m_mp.id_carcaca_pesagem = 1;
    }
    m_mp.minimoMesesCronologia = r.campo(u"IDADE_MINIMA"_s).toDouble();
    m_mp.maximoMesesCronologia = r.campo(u"IDADE_MAXIMA"_s).toDouble();
    m_mp.loteEtiqueta = r.campo(u"LOTE_ETIQUETA"_s);
    m_mp.diaAbate = r.campo(u"DIA"_s);
    if (m_mp.id_carcaca_pesagem == 0) {
        finalR(tr("Não foi encontrada a pesagem da carcaça para esta etiqueta lida!"), 20);
        return;
    }
    // 14.
    const QDate dataRegistro = r.campo(u"DATA_ABATE"_s).toDate();
    const QDate dataLote = e.painel.ordem.dataAbate;
    // Stricter than the box read: exigeDataAbateIgual is not asked, so two known dates that differ
    // end the read whatever the destination allows.
    if (dataLote.isValid() && dataRegistro.isValid() && dataRegistro != dataLote) {
        finalR(tr("Operação não permitida!\rEsta etiqueta pertence ao abate de \"%1\", diferente "
                  "da data de abate informada no lote \"%2\"!")
                   .arg(data(dataRegistro), data(dataLote)),
               20);
        return;
    }
    {
        MateriaPrimaDestino mp;
        mp.idOrdemProducao = e.idOrdemEstacao();
        mp.codigoEmpresa = e.painel.linha.codigoEmpresa;
        mp.operacao = e.painel.ordem.operacao;
        mp.formaMovimentacao = e.vFormaMovimentacao;
        mp.formaEntrada = forma;
        mp.lendoGancheira = m_mp.lendo_gancheira;
        mp.habilitadoUE = e.habilitadoUE;
        mp.caixa.idLoteEntrada = m_caixa.idLoteEntrada;
        // A label without a box row is identified by its own code instead.
        mp.caixa.numeroCaixa = m_caixa.existe() ? m_caixa.numeroCaixa : m_codBarra;
        mp.caixa.idItemTabelaPcp = m_caixa.idItemTabelaPcp;
        mp.idRegistroAbate = registro;
        mp.idCarcacaPesagem = m_mp.id_carcaca_pesagem;
        mp.minimoMesesCronologia = m_mp.minimoMesesCronologia;
        mp.maximoMesesCronologia = m_mp.maximoMesesCronologia;
        ExigenciasDestino destino(m_base);
        const VerificacaoDestino v = destino.verificarExigenciasDestino(mp, QString(banda));
        if (!v.aceita) {
            // The result itself says whether a sound and the reader error go with the notice. The
            // notice and v_erro come with each refusal.
            if (v.somErro)
                m_estacao.TocarSom(1);
            e.dialogos->avisoOperador(v.aviso);
            if (v.erroLeitor && leitorTecladoManual())
                e.erroUSB = true;
            e.v_erro = true;
            return;
        }
    }
    // 15.
    if (e.codigoProduto.trimmed().isEmpty()) {
        e.dialogos->informacao(tr("É necessário informar o produto!"));
        m_estacao.pedirFoco(EstacaoPesagem::Controle::Produto);
        if (m_l.manualF12)
            limparEtiqueta();
        e.v_erro = true;
        return;
    }
    ProdutoTarasEstacao& produto = m_estacao.produto();
    const int pecasGancheira = produto.taras().pecasGancheira();
    const double especie = r.campo(u"ID_ESPECIE"_s).toDouble();
    const double tipificacao = r.campo(u"ID_TIPIFICACAO"_s).toDouble();
    const double qualidade = r.campo(u"ID_QUALIDADE"_s).toDouble();
    // With the rack marked for 4 pieces, reads 1 to 3 add a row and return to wait for the next
    // label. The fourth completes the list and falls through to start the weighing, and a fifth is
    // refused while those rows are still there.
    if (e.tela.gancheiraMarcada && pecasGancheira > 1) {
        m_mp.leituraEtiquetasAberta = true;
        if (m_mp.etiquetasLidas.size() >= pecasGancheira) {
            e.dialogos->mensagemOperador(
                tr("Já foram lidas todas as %1 etiquetas informadas na Gancheira!")
                        .arg(pecasGancheira) +
                    u"\r"_s + tr("Pese o Produto ou aumente a quantidade de Peças da Gancheira."),
                20);
            if (leitorTecladoManual())
                e.erroUSB = true;
            e.v_erro = true;
            return;
        }
        EtiquetaLidaConfirmacao linha;
        // Rows are numbered from 1 by the size of the list.
        linha.idEtiqueta = int(m_mp.etiquetasLidas.size()) + 1;
        linha.idRegistroAbate = registro;
        linha.idEspecie = especie;
        linha.idTipificacao = tipificacao;
        linha.idQualidade = qualidade;
        linha.codbarEtiqueta = m_codBarra;
        linha.banda = m_mp.banda;
        linha.idEnderecoAlmoxarifado = r.campo(u"ID_ENDERECO_ALMOXARIFADO"_s).toDouble();
        linha.idCarcacaPesagem = m_mp.id_carcaca_pesagem;
        linha.sequencialProduto = e.ordemEstacao().value(u"SEQUENCIAL_PRODUTO"_s).toDouble();
        linha.idOrdemProducao = e.idOrdemEstacao();
        m_mp.etiquetasLidas << linha;
        const bool completa = m_mp.etiquetasLidas.size() >= pecasGancheira;
        m_estacao.janelas().mostrarEtiquetasLidas(pecasGancheira, completa);
        if (!completa)
            return;
    } else {
        // A single piece sets its species, typification and quality on the product at once. In a
        // rack these may differ from piece to piece, so they stay on each row.
        produto.escolherEspecie(especie);
        produto.escolherTipificacao(tipificacao);
        produto.escolherQualidade(qualidade);
    }
    m_mp.id_endereco_almoxarifado = r.campo(u"ID_ENDERECO_ALMOXARIFADO"_s).toDouble();
    // Reached by a single piece or by the last piece of a rack, so the scale starts once per
    // weighing and not once per label.
    m_estacao.iniciarPesagemAposLeitura();
}

// ---------------------------------------------------------------------------
// Hook rack
// ---------------------------------------------------------------------------

void LeituraEtiqueta::lerGancheira(const CodigoEtiqueta& c)
{
    // The rack must exist and must not have been dismantled. Both refusals come before the
    // transaction, so there is nothing to undo, and v_erro is raised by hand because finalD does
    // not do it.
    EstadoEstacao& e = m_e;
    {
        Consulta q(m_base);
        q.setSql(SqlVerificaGancheira);
        q.bind(u"ID_GANCHEIRA"_s, c.idGancheira);
        q.abrir();
        if (q.eof()) {
            finalD(tr("A Etiqueta de Gancheira não Encontrada no Sistema! "), 20);
            e.v_erro = true;
            return;
        }
        if (!q.campo(u"DATA_DESMONTAGEM"_s).isNull()) {
            finalD(tr("Etiqueta da Gancheira já foi desmontada em %1 pelo usuário %2! ")
                       .arg(data(q.campo(u"DATA_DESMONTAGEM"_s).toDate()),
                            q.campo(u"USUARIO_DESMONTAGEM"_s).toString()),
                   18);
            e.v_erro = true;
            return;
        }
    }
    // The numbers are collected before the first box is handled, so the list stays fixed while the
    // confirmations change those same rows.
    QStringList caixas;
    {
        Consulta q(m_base);
        q.setSql(SqlEtiquetasGancheira);
        q.bind(u"ID_GANCHEIRA"_s, c.idGancheira);
        q.abrir();
        while (!q.eof()) {
            caixas << q.campo(0).toString();
            q.proximo();
        }
    }
    const QSqlDatabase db = BaseDados::obter(m_base);
    // One transaction spans the rack: a box that stops it also takes back the boxes confirmed
    // before it. It is opened after the look-ups so that locks are held no longer than needed.
    Transacao transacao(db);
    // While this is up, refusals can mark erroEtqGancheira and lerCaixa skips its rack test. The
    // station has a flag of its own, so both are raised here and lowered together after the loop.
    m_mp.lendo_gancheira = true;
    m_estacao.lendo_gancheira = true;
    m_mp.erroEtqGancheira = false;
    bool falhou = false;
    try {
        for (const QString& numero : std::as_const(caixas)) {
            // These lines repeat the part of the usual reset that a box read depends on, since the
            // rack's boxes do not pass through processarEtiqueta or despachar.
            m_codBarra = numero;
            e.tela.textoEtiqueta = numero;
            m_mp.id_lote_entrada = 0;
            m_caixa = LoteEntrada{};
            m_caixaLida = false;
            lerEtiquetaCaixa();
            // A box that went through is consumed now, or the rack stops.
            if (!m_mp.erroEtqGancheira && !e.v_erro && m_caixa.existe() &&
                !caixaConsumida(m_caixa.idLoteEntrada))
                m_mp.erroEtqGancheira = true;
            // Only a marked refusal ends the loop. An expired or blocked box does not mark the
            // rack, so it is left out and the next one is read.
            if (m_mp.erroEtqGancheira)
                break;
        }
    } catch (const Erro& x) {
        // falhou records that the rollback is already done, so the end of the method does not
        // repeat it. The rollback comes before the dialog, which would otherwise keep the locks
        // while it waits for the operator.
        falhou = true;
        transacao.desfazer();
        e.dialogos->erro(x.mensagem() + u"\r"_s + ConfirmacaoPesagem::textoCancelado());
    }
    m_mp.lendo_gancheira = false;
    m_estacao.lendo_gancheira = false;
    if (!falhou && !m_mp.erroEtqGancheira) {
        transacao.confirmar();
    } else {
        if (!falhou)
            transacao.desfazer();
        // Raised after the rollback so that processarEtiqueta sees the rack as refused. The grids
        // are refreshed because boxes confirmed before the stop may already be listed in them.
        e.v_erro = true;
        m_estacao.AtualizaGrids();
        m_estacao.LimpaDados();
    }
    // The field still shows the number of the last box, written by the loop. Emptying m_codBarra
    // also keeps processarEtiqueta from comparing that number with the code confirmed last.
    limparEtiqueta();
}

} // namespace desossa
