/*
 * Turns one confirmed weight into recorded weighings: it checks the station, the order, the raw
 * material read and the weight, writes one record per piece, prints the labels and resets the
 * station. B_ConfirmaClick builds a Contexto for the press and hands it to verificar, then to
 * gravar or straight to apos, and last to fim. verificar fills in the weight, the piece count, the
 * limits and the first weighing id, so gravar relies on a verificar that returned true. Flags and
 * screen fields live in m_e and m_l, which belong to the station, and the raw material is the
 * caller's object, changed in place. Receptions, products, quartering flags and destination rules
 * are kept in memory after the first read.
 */
#include "ConfirmacaoPesagem.h"

#include "ArquivoEtiquetas.h"
#include "BalancaEstacao.h"
#include "BaseDados.h"
#include "Consulta.h"
#include "DialogosEstacao.h"
#include "DivisaoPeso.h"
#include "EntradaProdutoAcoes.h"
#include "Erro.h"
#include "EstacaoPesagem.h"
#include "EstadoPesagem.h"
#include "ExigenciasDestino.h"
#include "LeituraEtiqueta.h"
#include "LiberacaoPesoEstacao.h"
#include "LogRecusaPesagem.h"
#include "NumeroCaixaQuarteio.h"
#include "ProdutoTarasEstacao.h"
#include "RotinasLeituraBalanca.h"
#include "RotinasSessao.h"
#include "Transacao.h"

#include <cmath>
#include <QDateTime>
#include <QHash>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

// Only an order tied to a reception gives rows, so an empty result means that the reception check
// of step 3 does not apply. verificar reads just the first column.
const QString SqlRecepcaoOrdem =
    uR"(SELECT /*PRG #5107*/ lmp.id_recepcao_produto, lmp.sif FROM korva_pcp.ordem_producao lmp ,korva_pcp.tabela_pcp op WHERE op.id_tabela_pcp = lmp.id_tabela_pcp AND lmp.id_recepcao_produto IS NOT NULL and lmp.id_ordem_producao = CAST(:id_ordem_producao AS numeric) AND op.id_tabela_pcp = CAST(:id_tabela_pcp AS numeric))"_s;

// The receptions come from clausula_in under key 3, which verificar fills just before running
// this. A product counts as received either through its material code or through its own
// sequential number. The two halves may both give a row, which does no harm because only the
// existence of a row is tested.
const QString SqlProdutoRecepcionado =
    uR"(SELECT 1 existe FROM korva_ven.item_recepcao_material i ,korva_ven.produto p ,korva.clausula_in c WHERE p.codigo_material = i.codigo_material AND i.id_recepcao_produto = c.numero AND p.codigo_produto = :codigo_produto AND c.chave = 3 UNION ALL SELECT 1 existe FROM korva_ven.item_recepcao_produto irp ,korva_ven.produto p ,korva.clausula_in c WHERE p.sequencial_produto =irp.sequencial_produto AND irp.id_recepcao_produto = c.numero AND p.codigo_produto = :codigo_produto AND c.chave = 3)"_s;

// Situation C refuses the weighing in step 5.
const QString SqlSituacaoTabela =
    u"select /*PRG #5107*/ situacao from korva_pcp.tabela_pcp where id_tabela_pcp = CAST(:id_tabela_pcp AS numeric)"_s;

// Average weight and sequential number of the product, in one statement.
const QString SqlProduto =
    uR"(Select /*PRG #5107*/ sequencial_produto, descricao, codigo_produto, NVL(peso_bruto, 0) peso_bruto, dias_validade from korva_ven.produto Where codigo_produto = :codigo_produto)"_s;

// The order row is locked for the whole confirmation, as the undo of the last
// weighing locks it: the two never interleave.
// The same statement bounds every lock wait of the transaction (lock_timeout,
// local to it; set before the row is locked), so a row held by another
// terminal gives a message within ESPERA_MS instead of a frozen station.
const QString SqlTravaOrdem = uR"(SELECT /*PRG #5107*/ O.SITUACAO
 FROM (SELECT set_config('lock_timeout', CAST(:ESPERA_MS AS text) || 'ms', true)) E,
      KORVA_PCP.ORDEM_PRODUCAO O
 WHERE O.ID_ORDEM_PRODUCAO = CAST(:ID_ORDEM_PRODUCAO AS numeric) FOR UPDATE OF O)"_s;

// The first half finds the quartering by slaughter record, piece type and side; the second finds
// it by box number, for quarterings without a piece type. A null slaughter record equals nothing
// in SQL, so then only the second half can match. Undone quarterings and boxes shipped or
// cancelled are left out in both.
const QString SqlRegistroQuarteio =
    uR"(SELECT S.NUMERO_CAIXA CodBarra , S.ID_LOTE_ENTRADA FROM KORVA_PCP.QUARTEIO Q , KORVA_PCP.LOTE_ENTRADA L , KORVA_PCP.LOTE_ENTRADA S WHERE Q.ID_REGISTRO_ABATE = CAST(:ID_REGISTRO_ABATE AS numeric) AND Q.TIPO_PECA = CAST(:TIPO_PECA AS numeric) AND Q.BANDA = CAST(:BANDA AS numeric) AND Q.DATA_ESTORNO IS NULL AND L.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA AND S.NUMERO_CAIXA = L.NUMERO_CAIXA AND NVL(S.EXPEDIDO,0) = 0 AND NVL(S.CANCELADO,0) = 0 union all SELECT S.NUMERO_CAIXA CodBarra , S.ID_LOTE_ENTRADA FROM KORVA_PCP.QUARTEIO Q , KORVA_PCP.LOTE_ENTRADA L , KORVA_PCP.LOTE_ENTRADA S WHERE l.numero_caixa = :numero_caixa AND Q.DATA_ESTORNO IS NULL AND L.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA AND S.NUMERO_CAIXA = L.NUMERO_CAIXA and q.tipo_peca is null AND NVL(S.EXPEDIDO,0) = 0 AND NVL(S.CANCELADO,0) = 0)"_s;

// Gives no row when GERAR_ESTOQUE_ABATE is not X, and gravar reads no row as "not quartered
// automatically".
const QString SqlVerificaQuarteioAutomatico =
    uR"(select pkg_regra_quarteio_automatico.PRODUTO_QUARTEIO_AUTOMATICO(PR.SEQUENCIAL_PRODUTO) quarteio_automatico ,pr.sequencial_produto ,pr.codigo_produto from KORVA_VEN.PRODUTO PR , KORVA.CONFIG_KORVA C WHERE PR.CODIGO_PRODUTO = :CODIGO_PRODUTO AND C.GERAR_ESTOQUE_ABATE = 'X')"_s;

// The right join keeps a product that has no packaging registered; its peso_embalagem then comes
// as 0 instead of the row being lost.
const QString SqlTara =
    uR"(Select /*PRG#7794*/ p.tipo_classificacao, p.utiliza_gancheira, p.tara_gancheira, p.tara_carretilha, NVL(P.embalagem_individual,0) embalagem_individual, NVL(P.embalagem_coletiva,0) embalagem_coletiva, korva_ven.peso_bruto_produto(P.Sequencial_Produto,0, CAST(:p_qtd_pc AS numeric), CAST(:p_qtd_cx AS numeric)) tara_total, NVL(E.Peso,0) peso_embalagem from korva_ven.embalagem E right join korva_ven.produto P on P.id_embalagem = E.id_embalagem Where P.sequencial_produto = CAST(:sequencial_produto AS numeric))"_s;

// Piece type 9 is looked up as family reference 2, the other types as themselves. One row is
// enough for the product to belong.
const QString SqlFamiliaRendimento =
    uR"(SELECT /*PRG#7794*/ m.* FROM korva_pcp.familia f, korva_pcp.familia_materia_prima m, korva_ven.produto p WHERE f.id_familia = m.Id_Familia AND p.codigo_material = m.codigo_material AND f.referencia_rastreabilidade = CASE WHEN CAST(:tipo_peca AS numeric) = 9 THEN 2 ELSE CAST(:tipo_peca AS numeric) END AND p.codigo_produto = :codigo_produto)"_s;

const QString SqlFamiliaOrdem =
    uR"(SELECT F.CODIGO_MATERIAL FROM KORVA_PCP.FAMILIA_MATERIA_PRIMA F, KORVA_VEN.PRODUTO P WHERE F.ID_FAMILIA = CAST(:ID_FAMILIA AS numeric) AND F.CODIGO_MATERIAL = P.CODIGO_MATERIAL AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO)"_s;

// An ID_LOTE_ENTRADA of 0 stands for no particular box: the CASE then compares the column with
// itself, so a shipped box of that slaughter record, side and piece type is enough. With another
// value only that box counts.
const QString SqlEtiquetaExpedida =
    uR"(SELECT 1 FROM korva_pcp.quarteio q, korva_pcp.lote_entrada le, korva_mat.almoxarifado a WHERE q.id_lote_entrada = le.id_lote_entrada AND le.codigo_almoxarifado = a.codigo_almoxarifado AND q.id_registro_abate = CAST(:id_registro_abate AS numeric) AND q.banda = CAST(:banda AS numeric) AND q.tipo_peca = CAST(:tipo_peca AS numeric) and a.codigo_empresa = CAST(:codigo_empresa AS numeric) AND le.expedido = 1 AND le.cancelado = 0 AND q.data_estorno IS NULL AND q.usuario_estorno IS NULL AND le.id_lote_entrada = CASE WHEN CAST(:id_lote_entrada AS numeric) = 0 THEN le.id_lotE_entrada ELSE CAST(:id_lote_entrada AS numeric) END)"_s;

// One statement both consumes the composite box and enters its movement in the current account.
// gravar looks at the first column, where 1 means that the box was consumed.
const QString SqlComposto =
    uR"(SELECT /*PRG #5107*/ pkg_lote_entrada.consumir_caixa_disponivel(CAST(:ID_LOTE_ENTRADA_COMPOSTO AS numeric)) consumida, pkg_lote_entrada.incluir_conta_corrente(localtimestamp(0), :especie_movimento_composicao, CAST(:ID_LOTE_ENTRADA_COMPOSTO AS numeric), CAST(:peso_composicao AS numeric), CAST(:sequencial_produto AS numeric), CAST(:tipo_movimento_composicao AS numeric), :numero_caixa_composicao, 0, 0, 0, pkg_korva.get_empresa(), CAST(:id_parametro_lote_composicao AS numeric), CAST(:quantidade_composicao AS numeric), CAST(:id_linha_producao_composicao AS numeric), CAST(:codigo_almoxarifado_composicao AS numeric), 0, 0, 'S', null))"_s;

// The row goes in without its box, which does not exist yet; SqlLigaQuarteio fills id_lote_entrada
// afterwards. The address that came with the raw material wins over the production line's.
const QString SqlInsereQuarteio =
    uR"(INSERT INTO /*PRG #5107*/ Korva_Pcp.Quarteio (id_quarteio, codigo_almoxarifado, id_endereco_almoxarifado, sequencial_produto, id_carcaca_pesagem, data_movimentacao, peso, tara, usuario_criacao, id_linha_producao, forma_pesagem, tipo_peca, id_registro_abate, banda, origem, nome_terminal, id_tabela_pcp) VALUES (CAST(:id_quarteio AS numeric), CAST(:codigo_almoxarifado AS numeric), nvl(CAST(:id_endereco_almoxarifado_abate AS numeric),CAST(:id_endereco_almoxarifado AS numeric)), CAST(:sequencial_produto AS numeric), CAST(:id_carcaca_pesagem AS numeric), localtimestamp(0), CAST(:peso AS numeric), CAST(:tara AS numeric), TRIM(USER), CAST(:id_linha_producao AS numeric), :forma_pesagem, CAST(:tipo_peca AS numeric), CAST(:id_registro_abate AS numeric), CAST(:banda AS numeric), 'D', :nome_terminal, CAST(:id_tabela_pcp_tendal AS numeric)))"_s;

const QString SqlInsereCaixaQuarteio =
    uR"(INSERT INTO /*PRG #5107*/ korva_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, peso, tipo_movimento, especie_movimento, data_validade, quantidade, tipo_embalagem, tara_total, reimpressao, producao, reprocessamento, tara_embalagem, tara_caixa, data_impressa, codigo_sif, codigo_almoxarifado, id_endereco_almoxarifado, quarteio, desossa, origem, data_etiqueta, nome_terminal, id_tabela_pcp, liberado) VALUES (CAST(:id_lote_entrada AS numeric), :numero_caixa, trunc(localtimestamp(0)), CAST(:sequencial_produto AS numeric), CAST(:peso AS numeric), CAST(:tipo_movimento AS numeric), :especie_movimento, trunc(CAST(:data_validade AS timestamp)), CAST(:quantidade AS numeric), CAST(:tipo_embalagem AS numeric), CAST(:tara_total AS numeric), 0, 1, 0, CAST(:tara_embalagem AS numeric), CAST(:tara_caixa AS numeric), trunc(localtimestamp(0)), :codigo_sif, CAST(:codigo_almoxarifado AS numeric), nvl(CAST(:id_endereco_almoxarifado_abate AS numeric),CAST(:id_endereco_almoxarifado AS numeric)), 1, 1, 'QA', localtimestamp(0), :nome_terminal, CAST(:id_tabela_pcp_tendal AS numeric), 0))"_s;

// Runs after both inserts, since it joins the quartering to the box created for it, and before
// SqlGerarQuarteio.
const QString SqlLigaQuarteio =
    uR"(UPDATE /*PRG #5107*/ korva_pcp.quarteio SET id_lote_entrada = CAST(:id_lote_entrada AS numeric) WHERE id_quarteio = CAST(:id_quarteio AS numeric))"_s;

const QString SqlGerarQuarteio =
    uR"(SELECT /*PRG #5107*/ PKG_QUARTEIO.gerar_quarteio_automatico(CAST(:id_registro_abate AS numeric),CAST(:banda AS numeric),CAST(:id_quarteio AS numeric),CAST(:sequencial_produto AS numeric)))"_s;

// The writes of one piece (migration 0017), in the order they always ran:
// the hook-rack tare of the piece's box (multi-label path), the weighing
// record, the consumption of the raw-material box, only while it is
// available, and the capote registration. NUMERO is the order's next
// weighing number, taken under the order lock (what AtualizaNumeroCarcaca
// reads, without another terminal slipping in between). Returns 1 when the
// box was consumed (or there was none to consume), 0 when it already was.
const QString SqlGravarPeca =
    uR"(SELECT /*PRG #5107*/ pkg_pesagem_desossa.gravar_peca_pesagem(CAST(:ATUALIZAR_TARA_CAIXA AS numeric), CAST(:TARA_GANCHEIRA_CAIXA AS numeric), CAST(:PESO AS numeric), CAST(:ID_PESAGEM_DESOSSA AS numeric), CAST(:ID_ORDEM_PRODUCAO AS numeric), CAST(:ID_QUALIDADE_CARCACA AS numeric), CAST(:ID_TIPIFICACAO_GADO AS numeric), CAST(:ID_ESPECIE_GADO AS numeric), CAST(:USUARIO AS varchar), CAST(:SEQUENCIAL_PRODUTO AS numeric), CAST(:ID_PARAMETRO_LOTE AS numeric), CAST(:DIAS_ANTES AS integer), CAST(:ID_LOCAL_PRODUCAO AS numeric), CAST(:FORMA_ENTRADA AS varchar), CAST(:ID_LOTE_ENTRADA AS numeric), CAST(:ID_ENDERECO_ALMOXARIFADO AS numeric), CAST(:ID_REGISTRO_ABATE AS numeric), CAST(:ETIQUETA_RASTREABILIDADE AS varchar), CAST(:BANDA AS numeric), CAST(:TARA_GANCHEIRA AS numeric), CAST(:TARA_CARRETILHA AS numeric), CAST(:TARA_GANCHEIRA_PRODUTO AS numeric), CAST(:TARA_CARRETILHA_PRODUTO AS numeric), CAST(:NOME_TERMINAL AS varchar), CAST(:ID_RECIPIENTE_INDUSTRIAL AS numeric), CAST(:PESO_RECIPIENTE AS numeric), CAST(:QTDE_VARA AS numeric), CAST(:TARA_TOTAL_VARA AS numeric), CAST(:TARA_BALANCIM AS numeric), CAST(:CONSUMIR_LOTE AS numeric)) consumida)"_s;

// Null becomes 0, as does text that is not a number. Rounding keeps a flag stored as 0.9999 equal
// to 1, where a plain cast would give 0.
int inteiro(const QVariant& v)
{
    return v.isNull() ? 0 : int(std::lround(v.toDouble()));
}

// In this code a 0 in an id means that there is none. It is written as NULL, so the column does
// not point to a record 0.
QVariant ouNulo(double v)
{
    return v == 0 ? QVariant() : QVariant(v);
}

// A refusal inside the saving: the whole confirmation is rolled back and the
// message shown (font size, error sound).
struct Recusa
{
    QString texto;
    // The sign selects the path in gravar's handler. A positive value is the font size of a plain
    // message; a negative one logs the refusal and opens the release window with the size made
    // positive, so -14 is shown at 14.
    int fonte;
};

} // namespace

// The state of a single press, created on the stack by B_ConfirmaClick. verificar fills it, gravar
// completes it and apos and fim read the entry mode from it. Nothing here survives to the next
// press except what is changed through mp, which refers to the caller's object.
struct ConfirmacaoPesagem::Contexto
{
    explicit Contexto(MateriaPrimaConfirmacao& materiaPrima) : mp(materiaPrima) {}
    MateriaPrimaConfirmacao& mp; // the raw material read, confirmed
    PesoConfirmacao peso;
    // True when the scale delivered the weight, false when the operator pressed the button. It
    // tells the two passes of a Prix weighing apart and keeps a repeated scale packet from showing
    // the "already confirmed" message.
    bool pacoteBalanca = false;
    bool pesoDigitado = false; // W is the weight field's (step 14)
    // Entry mode, 0 to 3 once step 12 has passed. Modes 1 and 2 take a typed weight, modes 2 and 3
    // work with a label read, and mode 0 has neither unless manual weighing is on.
    int forma = 0;
    double W = 0;
    // Pieces covered by this weight, at least 1. gravar writes one record for each of them.
    int N = 1;
    // Weight of one piece, used for the limits and the refusal texts. The weights written come
    // from DivisaoPeso::dividir instead.
    double P = 0;
    // verificar takes the id of the first piece and gravar replaces it for each further one, so
    // after the loop it is the id of the last piece. The label archive and the refusal log use
    // whichever value it holds then.
    double idPesagem = 0;
    double pesoMedio = 0, minimo = 0, maximo = 0;
    double sequencialProduto = 0;
    QString descricaoProduto;
    double diasValidade = 0;
    bool gancheira = false;
    // Copy of the entry fields taken in step 14, so that the saving works with the values that
    // stood when the weight was accepted.
    EntradaConfirmacao entrada;
    bool irParaReset = false; // step 21: nothing saved, reset as after a weighing
    RegrasDestino regras;
};

// m_destino and m_etiquetas are built from m_base, not from nomeBase, which has been moved from by
// then. Members are initialised in the order of their declaration, so m_base has to be declared
// before those two.
ConfirmacaoPesagem::ConfirmacaoPesagem(EstacaoPesagem& estacao, QString nomeBase)
    : m_estacao(estacao), m_e(estacao.estado()), m_l(estacao.pesagem()),
      m_base(std::move(nomeBase)), m_destino(std::make_unique<ExigenciasDestino>(m_base)),
      m_etiquetas(std::make_unique<EtiquetasEstacao>(m_base))
{}

// Destroying what the unique_ptr members own needs the complete types, which are available here.
ConfirmacaoPesagem::~ConfirmacaoPesagem() = default;

QString ConfirmacaoPesagem::textoCancelado()
{
    return tr("Problemas ao confirmar processo. Processo cancelado!");
}

EntradaConfirmacao ConfirmacaoPesagem::entrada() const
{
    ProdutoTarasEstacao& produto = m_estacao.produto();
    const TarasEstacao& t = produto.taras();
    const EstadoEstacao& e = m_estacao.estado();
    EntradaConfirmacao x;
    x.pecasGancheira = t.pecasGancheira();
    x.especieVisivel = produto.contexto().ordem.origem != u"I"_s;
    x.idEspecieGado = e.idEspecieGado;
    x.idTipificacaoGado = e.idTipificacaoGado;
    x.idQualidadeCarcaca = e.idQualidadeCarcaca;
    x.recipienteVisivel = t.painelRecipienteVisivel();
    x.idRecipienteIndustrial = t.idRecipienteIndustrial();
    x.pesoRecipiente = t.pesoRecipiente();
    x.qtdeVara = t.varas();
    x.vTaraTotalVara = t.vTaraTotalVara();
    return x;
}

// The family rule of product entry (false: refused, the message shown).
bool ConfirmacaoPesagem::verificarFamiliaProduto()
{
    ProdutoTarasEstacao& produto = m_estacao.produto();
    produto.sincronizar();
    AvisoOperador aviso;
    if (produto.entrada().verificarFamiliaProduto(m_e.codigoProduto, &aviso))
        return true;
    // Only the notice is shown here. On false, verificar itself sets v_erro and, for a keyboard
    // reader, erroUSB.
    produto.avisar(aviso);
    return false;
}

// Q_Lote of product entry has a row for the species and lot chosen.
bool ConfirmacaoPesagem::loteExiste()
{
    ProdutoTarasEstacao& produto = m_estacao.produto();
    produto.sincronizar();
    return !produto.entrada().lotesPermitidos(m_e.idEspecieGado, m_e.id_parametro_lote).isEmpty();
}

// Takes the next value of a database sequence. PostgreSQL does not give such values back on a
// rollback, so a refused or failed confirmation leaves gaps in the numbers; nothing may rely on
// them being consecutive.
double ConfirmacaoPesagem::sequencia(const char* nome)
{
    ++m_idas;
    Consulta q(m_base);
    q.setSql(u"SELECT nextval(:nome)"_s);
    q.bind(u"nome"_s, QString::fromLatin1(nome));
    q.abrir();
    return q.campo(0).toDouble();
}

// The weight release window: Cancelou and the station's log.
bool ConfirmacaoPesagem::liberar(const QString& texto, int fonte, bool comLiberacao)
{
    return LiberacaoPesoEstacao::liberar(m_e, texto, fonte, comLiberacao, m_base);
}

// The common refusal: sound, message and error flags. It does not stop the caller, which has to
// return false itself. erroUSB is set only with F12 manual on, entry mode 2 or 3 and a reader type
// other than S; a hook-rack reading is marked as failed as well. The code read is not remembered
// as the last confirmed.
void ConfirmacaoPesagem::recusar(Contexto& c, const QString& texto, int fonte)
{
    m_estacao.TocarSom(1);
    m_e.dialogos->mensagemOperador(texto, fonte);
    m_e.v_erro = true;
    const bool formaLeitor = m_e.tela.formaEntrada == 2 || m_e.tela.formaEntrada == 3;
    if (m_l.manualF12 && formaLeitor && m_l.parametroPeriferico.TipoLeitor != u"S"_s)
        m_e.erroUSB = true;
    if (c.mp.lendo_gancheira)
        c.mp.erroEtqGancheira = true;
}

// Returns true only when gravar committed the weighing. A false may be a refusal, a Prix read
// command just sent, a pallet handled by the reading object, or a reset with nothing to save;
// v_erro tells the operator-facing errors apart from the rest.
bool ConfirmacaoPesagem::B_ConfirmaClick(const PesoConfirmacao& peso,
                                         MateriaPrimaConfirmacao& materiaPrima)
{
    m_idas = 0;
    Contexto c(materiaPrima);
    c.peso = peso;
    c.pacoteBalanca = peso.pelaBalanca;
    c.forma = m_e.tela.formaEntrada;
    m_e.v_erro = false;
    // The code of this weighing: the reset after the writes clears CodBarra
    // before the weighing is remembered as the last one confirmed.
    const QString codigo = c.mp.CodBarra;
    bool gravou = false;
    if (verificar(c)) {
        if (!c.irParaReset) {
            gravou = gravar(c);
            if (gravou)
                m_e.vUltimoCodigoBarraConfirmado = codigo;
        } else {
            // gravar calls apos itself after a commit, so only the case with nothing to save needs
            // the call here.
            apos(c);
        }
    }
    // Must come after gravar, because fim looks at whether gravar has already started the wait for
    // the Prix scale.
    fim(c);
    return gravou;
}

// Steps 1 to 21: nothing is written before all of them passed.
bool ConfirmacaoPesagem::verificar(Contexto& c)
{
    EstadoEstacao& e = m_e;
    EstadoPesagem& l = m_l;
    const ContextoPainel& p = e.painel;
    const double idOrdem = e.idOrdemEstacao();
    const double idTabela = e.idTabelaEstacao();

    // 2. Prix: a key sends the read command; the scale's answer confirms.
    if (l.balancaPrix()) {
        // A Prix weighing takes two passes. The operator's press sends the read command and ends
        // with false; the scale's answer comes back with pelaBalanca set and goes on to the checks
        // below.
        if (!c.pacoteBalanca) {
            if (e.tela.f1Aberta) {
                // Marks the coming answer as a new piece. Without it step 21 would take the answer
                // for a weight already recorded.
                l.Nova_Pesagem = true;
                l.Pesando = false;
                m_estacao.balanca().enviarComandoPrix();
            } else {
                recusar(c, tr("É Necessário abrir a pesagem! "), 27);
            }
            return false;
        }
        l.aguardandoPesagemVisivel = false;
    }

    // 3. Reception check. The order's receptions, and a product found
    // received, are read once per station.
    if (!m_recepcoesOrdem.contains(idOrdem)) {
        ++m_idas;
        Consulta q(m_base);
        q.setSql(SqlRecepcaoOrdem);
        q.bind(u"id_ordem_producao"_s, idOrdem);
        q.bind(u"id_tabela_pcp"_s, idTabela);
        q.abrir();
        QVariantList ids;
        for (; !q.eof(); q.proximo())
            ids << q.campo(0);
        // An empty list is stored too, so an order without receptions is not asked about again. A
        // reception linked to the order after this read is not noticed by this object.
        m_recepcoesOrdem.insert(idOrdem, ids);
    }
    if (const QVariantList recepcoes = m_recepcoesOrdem.value(idOrdem);
        !recepcoes.isEmpty() && !m_recepcionados.contains({idOrdem, e.codigoProduto.trimmed()})) {
        QStringList ids;
        // The key 3 here, in InserirClausulaIn and in SqlProdutoRecepcionado has to stay the same
        // number, since that is how the statement finds the ids listed.
        ExcluirClausulaIn(3);
        for (const QVariant& id : recepcoes) {
            ids << id.toString();
            InserirClausulaIn(3, id);
        }
        ++m_idas;
        Consulta r(m_base);
        r.setSql(SqlProdutoRecepcionado);
        r.bind(u"codigo_produto"_s, e.codigoProduto.trimmed());
        r.abrir();
        if (r.eof()) {
            m_estacao.TocarSom(1);
            e.dialogos->mensagemOperador(
                tr("Produto não permitido!\nO lote de matéria prima %1 da Ordem de Produção %2 "
                   "está relacionado à recepção [%3] e este produto não foi recepcionado!")
                    .arg(QString::number(idOrdem, 'f', 0), QString::number(idTabela, 'f', 0),
                         ids.join(u", "_s)),
                18);
            e.v_erro = true;
            // Unlike recusar, this refusal remembers the code read as the last confirmed, as step
            // 11 also does.
            e.vUltimoCodigoBarraConfirmado = c.mp.CodBarra;
            return false;
        }
        // Only a product found is remembered. A refused one is looked up again on the next press,
        // so a reception entered meanwhile lets it through.
        m_recepcionados.insert({idOrdem, e.codigoProduto.trimmed()});
    }

    // 4. Family rule of product entry.
    e.PermiteGravar = true;
    if (!verificarFamiliaProduto()) {
        // The same reader rule as in recusar, repeated because verificarFamiliaProduto has already
        // shown its own notice and a second message must not follow.
        const bool formaLeitor = c.forma == 2 || c.forma == 3;
        if (l.manualF12 && formaLeitor && l.parametroPeriferico.TipoLeitor != u"S"_s)
            e.erroUSB = true;
        e.v_erro = true;
        return false;
    }

    // 5. Planning table concluded.
    if (idTabela != 0) {
        // Read on each press instead of being kept, so a table concluded while the station is
        // running is noticed. A table that gives no row passes, as does an order without one (0).
        ++m_idas;
        Consulta q(m_base);
        q.setSql(SqlSituacaoTabela);
        q.bind(u"id_tabela_pcp"_s, idTabela);
        q.abrir();
        if (!q.eof() && q.campo(0).toString() == u"C"_s) {
            recusar(c, tr("Operação não Permitida! Ordem de Produção já conclúida! "), 27);
            return false;
        }
    }

    // 6. A label must have been read.
    const bool leitorTeclado = l.parametroPeriferico.TipoLeitor != u"S"_s;
    // With the label panel visible and the field empty, the press is refused if the field is
    // enabled or the reader is of type S. A reader of another type with the field disabled passes
    // here.
    if ((e.tela.edit6Habilitado || !leitorTeclado) && e.tela.panelEtiquetaVisivel &&
        e.tela.textoEtiqueta.trimmed().isEmpty()) {
        recusar(c, tr("Operação não Permitida! Realize a leitura da etiqueta antes de realizar a "
                   "pesagem! "),
                27);
        return false;
    }

    // 7. Tendal pallet.
    if (c.mp.vLendoPalletTendal) {
        // The reading object takes over with the scale's weight, not the typed one. The false
        // return keeps the normal saving from running for the pallet as well.
        m_leitura->consumirPalletTendal(c.peso.balanca);
        return false;
    }

    // 8., 9.
    const int quebraFrio = inteiro(e.Q_Parametros.value(u"utiliza_quebra_frio_desossa"_s));
    // Entry mode 3 needs one of three readings: a traceability label, a composite product or a
    // lot-grouped pallet. The parameter for cold loss, when not 0, waives this.
    if (c.forma == 3 && !c.mp.LeuEtiquetaRastreabilidade && !c.mp.LeuProdutoCompostoBalanca &&
        !c.mp.vLendoPalletAgrupadoPorLote && quebraFrio == 0) {
        recusar(c, tr("É necessário informar o codigo de barras de rastreabilidade para a forma "
                   "entrada Leitor/Balança!"),
                27);
        return false;
    }
    if (c.mp.LeuProdutoCompostoBalanca && c.forma != 3) {
        recusar(c, tr("É necessário informar a forma entrada Leitor/Balança para ler uma etiqueta de "
                   "terceiro com produto composto!"),
                27);
        return false;
    }
    // 10.
    if (e.codigoProduto.trimmed().isEmpty()) {
        recusar(c, tr("É necessário informar o produto!"), 27);
        return false;
    }
    // 11.
    if (!l.confirmaHabilitado) {
        // A disabled confirm button ends the press without sound, message or v_erro. gravar sets
        // the flag from confirmaLivre and apos turns it on again for the typed modes.
        e.vUltimoCodigoBarraConfirmado = c.mp.CodBarra;
        return false;
    }
    // 12.
    if (c.forma < 0 || c.forma > 3) {
        // Besides informing the operator, this keeps the mode within 0 to 3, which gravar relies
        // on when it uses it as an index into its four letters.
        e.dialogos->mensagemOperador(tr("Informe a \"Forma de Entrada\" para continuar !"), 20);
        m_estacao.TocarSom(1);
        e.v_erro = true;
        return false;
    }
    // 13. Destination of the raw material read.
    if (c.forma == 2 || c.forma == 3) {
        MateriaPrimaDestino mp;
        mp.idOrdemProducao = idOrdem;
        mp.codigoEmpresa = p.linha.codigoEmpresa;
        mp.operacao = p.ordem.operacao;
        mp.formaMovimentacao = e.vFormaMovimentacao;
        mp.formaEntrada = c.forma;
        mp.lendoGancheira = c.mp.lendo_gancheira;
        mp.habilitadoUE = e.habilitadoUE;
        mp.caixa.idLoteEntrada = c.mp.Q_LoteEntrada.idLoteEntrada;
        // Without a box record the code read stands in for the box number.
        mp.caixa.numeroCaixa =
            c.mp.Q_LoteEntrada.idLoteEntrada != 0 ? c.mp.Q_LoteEntrada.numeroCaixa : c.mp.CodBarra;
        mp.caixa.idItemTabelaPcp = c.mp.Q_LoteEntrada.idItemTabelaPcp;
        mp.idRegistroAbate = c.mp.id_registro_abate;
        mp.idCarcacaPesagem = c.mp.id_carcaca_pesagem;
        mp.minimoMesesCronologia = c.mp.minimoMesesCronologia;
        mp.maximoMesesCronologia = c.mp.maximoMesesCronologia;
        ++m_idas;
        const VerificacaoDestino v =
            m_destino->verificarExigenciasDestino(mp, QString::number(c.mp.banda));
        // The verdict carries its own sound, form of notice and flags, so they are applied one by
        // one here instead of going through recusar, which would set them by its own rules.
        if (!v.aceita) {
            if (v.somErro)
                m_estacao.TocarSom(1);
            if (v.aviso.forma == AvisoOperador::Forma::Erro)
                e.dialogos->erro(v.aviso.texto);
            else if (v.aviso.forma == AvisoOperador::Forma::Informacao)
                e.dialogos->informacao(v.aviso.texto);
            else if (v.aviso.forma != AvisoOperador::Forma::Nenhuma)
                e.dialogos->mensagemOperador(v.aviso.texto, v.aviso.tamanhoFonte);
            if (v.erroLeitor && l.manualF12 && leitorTeclado)
                e.erroUSB = true;
            if (v.erroEtqGancheira)
                c.mp.erroEtqGancheira = true;
            e.v_erro = true;
            return false;
        }
        // Runs only after the destination has accepted the raw material. A false ends the press
        // with v_erro set and no further message from here.
        if (!m_leitura->validarDataAbateCaixa()) {
            e.v_erro = true;
            return false;
        }
    }

    // 14. W and N.
    e.Mensagem.clear();
    // Manual weighing makes the weight a typed one in modes 0 and 3 too. The flag matters again in
    // step 21, where a typed weight counts as a new weighing even if Nova_Pesagem is false.
    c.pesoDigitado = c.forma == 1 || c.forma == 2 || l.pesagemManual;
    if (c.pesoDigitado) {
        const std::optional<double> digitado = PesoConfirmacao::lerDigitado(c.peso.digitado);
        if (!digitado) {
            recusar(c, tr("Peso inválido! Informe um peso maior que zero."), 27);
            return false;
        }
        c.W = *digitado;
    } else {
        c.W = c.peso.balanca;
    }
    c.entrada = entrada();
    c.gancheira = e.tela.gancheiraMarcada;
    // A marked hook rack has priority over the typed quantity. The quantity is cut, not rounded,
    // and never goes below 1: 3.7 gives 3 pieces and 0 gives 1, which also keeps the later
    // divisions by N valid.
    if (c.gancheira)
        c.N = std::max(1, c.entrada.pecasGancheira);
    else if (c.forma == 1 && e.tela.pnlQtdManualVisivel)
        c.N = std::max(1, int(std::trunc(e.tela.quantidadeManual)));
    else
        c.N = 1;

    // 15. Pieces left.
    const QString origem = p.ordem.origem;
    const double restanteProduto = e.Q_Total.value(u"QTDE_RESTANTE_PRODUTO"_s).toDouble();
    const double restantes = e.Q_Total.value(u"RESTANTES"_s).toDouble();
    if (((restanteProduto < c.N && origem != u"I"_s) || (restantes <= 0 && origem == u"I"_s)) &&
        (e.exigeMateriaPrimaOP == 1 || e.versaoControleEstoque == 2)) {
        e.dialogos->mensagemOperador(tr("Operação não Permitida! Quantidade de peças esgotada! "),
                                     27);
        // A hook-rack label is dropped and its field opened, so that the label has to be read
        // again before another attempt.
        if (c.mp.lendo_gancheira) {
            c.mp.erroEtqGancheira = true;
            e.tela.edit6Habilitado = true;
            e.tela.textoEtiqueta.clear();
            c.mp.CodBarra.clear();
        }
        l.Pesando = false;
        e.erroUSB = true;
        e.v_erro = true;
        return false;
    }

    // 16. Lot-grouped pallet.
    if (c.mp.vLendoPalletAgrupadoPorLote) {
        // The whole weight goes to the pallet routine, undivided, and the normal saving is skipped
        // by the false return.
        m_leitura->consumirPalletAgrupadoPorLote(c.W);
        e.tela.textoEtiqueta.clear();
        if (c.forma == 3 && leitorTeclado && l.manualF12)
            l.leitor_usb = true;
        return false;
    }

    // 17. The weight itself: a number with the scale's three decimals, above
    // zero; anything else is refused before an id is taken or a row written.
    if (!DivisaoPeso::emGramas(c.W, nullptr)) {
        recusar(c, tr("Peso inválido! O peso tem mais de 3 casas decimais."), 27);
        return false;
    }
    if (c.W <= 0) {
        recusar(c, tr("Peso inválido! Informe um peso maior que zero."), 27);
        return false;
    }
    // N is at least 1 here. With one piece the limits below apply to the full weight, with more to
    // the share of one piece.
    c.P = DivisaoPeso::pesoPeca(c.W, c.N);
    if (l.arquivo_balanca.isEmpty() && !e.qryBalanca.isEmpty())
        l.pares.limpar();

    // 18. Lot of yield control.
    if (e.utiliza_rendimento == 1 && p.ordem.origem != u"T"_s) {
        // A blank lot is tested first, so loteExiste is asked only when there is something to look
        // up. The same distinction then selects the text and its font size.
        if (e.numeroLote.trimmed().isEmpty() || !loteExiste()) {
            const bool semLote = e.numeroLote.trimmed().isEmpty();
            if (e.tela.f1Aberta)
                m_estacao.SpeedButton10Click();
            emit m_estacao.focar(EstacaoPesagem::Controle::Lote);
            e.Mensagem = semLote ? tr("É necessário informar o Lote!!!")
                                 : tr("Lote Inexistente ou não permitido para o usuário ou Espécie "
                                      "de Gado. Checar Cadastro de Lote!!!");
            // The answer is not used: the window only informs here, and the press ends with false
            // whatever the operator does.
            liberar(e.Mensagem, semLote ? 20 : 12, false);
            m_estacao.TocarSom(1);
            e.v_erro = true;
            return false;
        }
    }

    // 19. Average weight, limits, the weighing id. The product's data is
    // read once per station.
    const QString codigoLido = e.codigoProduto.trimmed();
    if (!m_produtos.contains(codigoLido)) {
        ++m_idas;
        Consulta q(m_base);
        q.setSql(SqlProduto);
        q.bind(u"codigo_produto"_s, codigoLido);
        q.abrir();
        // An unknown product is not stored, so registering it is enough for the next press to find
        // it.
        if (q.eof()) {
            recusar(c, tr("Produto %1 não cadastrado!").arg(codigoLido), 27);
            return false;
        }
        ProdutoLido lido;
        lido.sequencialProduto = q.campo(u"sequencial_produto"_s).toDouble();
        lido.descricao = q.campo(u"descricao"_s).toString();
        lido.pesoBruto = q.campo(u"peso_bruto"_s).toDouble();
        lido.diasValidade = q.campo(u"dias_validade"_s).toDouble();
        m_produtos.insert(codigoLido, lido);
    }
    {
        const ProdutoLido& lido = m_produtos[codigoLido];
        c.sequencialProduto = lido.sequencialProduto;
        c.descricaoProduto = lido.descricao;
        c.pesoMedio = lido.pesoBruto;
        c.diasValidade = lido.diasValidade;
    }
    const double limMin = e.Q_Parametros.value(u"limite_peso_minimo"_s).toDouble();
    const double limMax = e.Q_Parametros.value(u"limite_peso_maximo"_s).toDouble();
    // The lower limit is a percentage of the average, the upper one a percentage added to it. With
    // an average of 100 and parameters 70 and 20 the range is 70 to 120, both ends accepted. An
    // average of 0 makes both limits 0, so a positive weight is then above the maximum wherever
    // limits apply.
    c.minimo = limMin * c.pesoMedio / 100.0;
    c.maximo = c.pesoMedio + limMax * c.pesoMedio / 100.0;
    l.PesoMinimoBalanca = c.minimo;
    // Taken before the limits are tested because the refusal message of step 20 carries this id. A
    // press refused from here on uses the number up.
    c.idPesagem = sequencia("KORVA_PEC.SQ_PESAGEM_DESOSSA");

    // 20. Weight limits (none for a lot-grouped weighing).
    const bool semLimite = c.forma == 1 || c.forma == 2 || (c.gancheira && c.N != 1) ||
                           c.mp.pesagemAgrupadaPorLote;
    // Modes 1 and 2 are exempt, and so is a hook rack with more than one piece. A rack with a
    // single piece is still tested, as is a weight typed by manual weighing in mode 0 or 3.
    if (!semLimite && (c.P < c.minimo || c.P > c.maximo)) {
        if (e.tela.f1Aberta) {
            // The weighing closes; the refused weight stays on the display
            // while the release window speaks of it.
            const QString bruto = l.brutoExibido;
            const QString liquido = l.liquidoExibido;
            const QColor cor = l.corLiquido;
            m_estacao.SpeedButton10Click();
            l.brutoExibido = bruto;
            l.liquidoExibido = liquido;
            l.corLiquido = cor;
            emit m_estacao.telaAlterada();
        }
        const QString texto =
            c.P > c.maximo
                ? tr("Peso Inválido !!! %1 acima do peso máximo %2")
                      .arg(DivisaoPeso::formatoRecusa(c.P), DivisaoPeso::formatoRecusa(c.maximo))
                : tr("Peso Inválido !!! %1 abaixo do peso mínimo %2")
                      .arg(DivisaoPeso::formatoRecusa(c.P), DivisaoPeso::formatoRecusa(c.minimo));
        e.Mensagem = LogRecusaPesagem::mensagem(c.idPesagem, e.numero_carcaca, c.P, true);
        m_estacao.TocarSom(1);
        e.v_erro = true;
        if (l.manualF12 && leitorTeclado)
            e.erroUSB = true;
        // This is the one call of liberar in this class whose answer counts: if the weight is
        // released, PermiteGravar stays true and the confirmation goes on to the saving.
        e.Cancelou = !liberar(texto, 16, false);
        e.PermiteGravar = !e.Cancelou;
    }

    // 21. A typed weight is always the weighing the operator means; the
    // scale's is one only for a new piece, and a press on the piece already
    // recorded says so instead of doing nothing.
    const bool pecaJaGravada = !l.Nova_Pesagem && !c.pesoDigitado;
    // Three cases end without a saving. A release denied returns false, so apos does not run. A
    // piece already recorded, or a piece weight not above zero, sets irParaReset and returns true,
    // so B_ConfirmaClick runs apos without gravar.
    if (pecaJaGravada || !e.PermiteGravar || c.P <= 0) {
        e.produto->AtualizaNumeroCarcaca();
        if (!e.PermiteGravar)
            return false;
        // The message answers an operator's press only. A scale that sends the same weight again
        // would otherwise sound the error repeatedly.
        if (pecaJaGravada && !c.pacoteBalanca) {
            e.tela.mensagem = tr("Este peso já foi confirmado. Retire a peça da balança e pese a "
                                 "próxima.");
            e.tela.mensagemVisivel = true;
            m_estacao.TocarSom(1);
        }
        c.irParaReset = true;
    }
    return true;
}

// Steps 22 to 26: the writes, in one transaction that also holds the labels.
bool ConfirmacaoPesagem::gravar(Contexto& c)
{
    EstadoEstacao& e = m_e;
    EstadoPesagem& l = m_l;
    const ContextoPainel& p = e.painel;
    // Cleared before the writes, so the scale's next packet for the same piece is taken in step 21
    // as already recorded.
    l.Nova_Pesagem = false;
    l.confirmaHabilitado = l.confirmaLivre();
    // In mode 0 a box id left from an earlier reading is dropped, and the loop below determines it
    // anew.
    if (c.forma == 0)
        c.mp.id_lote_entrada = 0;

    const QSqlDatabase db = BaseDados::obter(m_base);
    bool gravou = false;
    try {
        // What the order's destinations print, read before the transaction
        // opens, once per station.
        if (!m_regrasDestino.contains(e.idOrdemEstacao())) {
            // Inside the try, so that a database error while reading the rules gets the same
            // message and the same reset as one during the writes.
            ++m_idas;
            m_regrasDestino.insert(e.idOrdemEstacao(),
                                   m_destino->regrasDestino(e.idOrdemEstacao()));
        }
        c.regras = m_regrasDestino.value(e.idOrdemEstacao());
        // Any failure inside rolls the whole confirmation back: its statements
        // need no savepoint each.
        Transacao transacao(db, Transacao::Instrucoes::TudoOuNada);
        // Builds a statement on the connection that holds the transaction and counts the trip to
        // the database.
        auto consulta = [&](const QString& sql) {
            ++m_idas;
            auto q = std::make_unique<Consulta>(db);
            q->setSql(sql);
            return q;
        };
        {
            auto trava = consulta(SqlTravaOrdem);
            trava->bind(u"ID_ORDEM_PRODUCAO"_s, e.idOrdemEstacao());
            // At least 1, because PostgreSQL reads a lock_timeout of 0 as no limit, and the
            // station would then wait for as long as the other terminal holds the row.
            trava->bind(u"ESPERA_MS"_s, std::max(esperaTravaMs, 1));
            trava->abrir();
            if (trava->eof() || trava->campo(0).toString() == u"A"_s)
                throw Recusa{tr("Operação não Permitida! Ordem de Produção já encerrada! "), 27};
        }

        // One weight per piece; piece i takes pesos[i - 1], both in the quartering rows and in the
        // weighing record.
        const QList<double> pesos = DivisaoPeso::dividir(c.W, c.N);
        const QString codigo = e.codigoProduto.trimmed();
        // Each piece has its own label only in mode 3, with more than one piece, the label reading
        // open and labels in the list. Otherwise the pieces share the one raw material read.
        const bool multiEtiqueta = c.forma == 3 && c.N > 1 && c.mp.leituraEtiquetasAberta &&
                                   !c.mp.etiquetasLidas.isEmpty();
        // Boxes this confirmation has already consumed. Several pieces from the same box consume
        // it once, and the later ones are not refused because of the first.
        QSet<double> consumidas;
        QList<QString> caixasNovas;

        // Once per station: is the product quartered automatically?
        if (!m_quarteioAutomatico.contains(codigo)) {
            auto q = consulta(SqlVerificaQuarteioAutomatico);
            q->bind(u"CODIGO_PRODUTO"_s, codigo);
            q->abrir();
            m_quarteioAutomatico.insert(codigo, {q->eof() ? 0 : inteiro(q->campo(0)),
                                                 q->eof() ? 0 : q->campo(1).toDouble()});
        }
        const int quarteioAutomatico = m_quarteioAutomatico.value(codigo).first;

        const bool rendimento = e.utiliza_rendimento == 1;
        int diasAntes = 0;
        if (rendimento) {
            // The hours are compared as text, so both need the same zero-padded format. With a day
            // starting at "05:00", a transaction at "02:30" counts for the day before (1) and one
            // at "06:10" for the current day (0). Without yield control it stays 0.
            const QString inicio = e.Q_Parametros.value(u"hora_inicio_dia"_s).toString();
            const QString transacaoHora = e.Q_Parametros.value(u"hora_transacao"_s).toString();
            if (!inicio.isEmpty() && transacaoHora < inicio)
                diasAntes = 1;
        }

        // Piece 1 uses the id verificar took; from the second on a new one is drawn.
        for (int i = 1; i <= c.N; ++i) {
            if (i > 1)
                c.idPesagem = sequencia("KORVA_PEC.SQ_PESAGEM_DESOSSA");
            const EtiquetaLidaConfirmacao* linha = nullptr;
            // Label ids count from 1, like the pieces. A piece without a label of its number keeps
            // linha null and falls back to the shared raw material.
            if (multiEtiqueta)
                for (const auto& r : c.mp.etiquetasLidas)
                    if (r.idEtiqueta == i)
                        linha = &r;
            const double registroAbate = linha ? linha->idRegistroAbate : c.mp.id_registro_abate;
            const int banda = linha ? linha->banda : c.mp.banda;

            // 22.1 The quartering of the raw material read.
            double idLoteQuarteio = 0;
            if (registroAbate != 0 || !c.mp.CodBarra.isEmpty()) {
                auto q = consulta(SqlRegistroQuarteio);
                q->bind(u"ID_REGISTRO_ABATE"_s, ouNulo(registroAbate));
                q->bind(u"TIPO_PECA"_s, c.mp.tipo_peca);
                q->bind(u"BANDA"_s, banda);
                q->bind(u"numero_caixa"_s, linha ? linha->codbarEtiqueta : c.mp.CodBarra);
                q->abrir();
                if (!q->eof())
                    idLoteQuarteio = q->campo(u"ID_LOTE_ENTRADA"_s).toDouble();
            }
            // Each label of the multi-label path has its own box.
            if (c.mp.id_lote_entrada == 0 || linha)
                c.mp.id_lote_entrada =
                    idLoteQuarteio != 0 ? idLoteQuarteio : c.mp.Q_LoteEntrada.idLoteEntrada;

            // 22.2 Automatic quartering.
            const bool quarteia =
                idLoteQuarteio == 0 && quarteioAutomatico == 1 && e.vFormaMovimentacao != u"S"_s;
            double idCaixaNova = 0;
            // Creates the quartering and its box when none exists yet. The order matters:
            // quartering, box, link between them, and then the generation, which is given the
            // quartering's id.
            if (quarteia) {
                auto t = consulta(SqlTara);
                t->bind(u"p_qtd_pc"_s, 1);
                t->bind(u"p_qtd_cx"_s, 1);
                t->bind(u"sequencial_produto"_s, c.sequencialProduto);
                t->abrir();
                const double taraTotal = t->eof() ? 0 : t->campo(u"tara_total"_s).toDouble();
                if (taraTotal < 0)
                    throw Recusa{tr("Valor da tara do produto não pode ser menor que zero! "
                                    "Verifique no cadastro do produto as embalagens cadastradas, "
                                    "embalagem individual e coletiva!"),
                                 20};
                const double embIndividual = t->campo(u"embalagem_individual"_s).toDouble();
                const double embColetiva = t->campo(u"embalagem_coletiva"_s).toDouble();
                const double pesoEmbalagem = t->campo(u"peso_embalagem"_s).toDouble();
                const QSqlRecord& pne = e.Q_ParametroNumeroEtiqueta;
                const QString numeroCaixa = NumeroCaixaQuarteio::numero(
                    qint64(sequencia("KORVA_PCP.SQ_NUMERO_CAIXA")),
                    pne.value(u"formato_numero_caixa"_s).toString(),
                    inteiro(pne.value(u"imprime_empresa"_s)) == 1, qint64(p.linha.idLinhaProducao));
                // Both ids are drawn before the inserts, so the link can be written without
                // reading the new rows back.
                const double idQuarteio = sequencia("Korva_Pcp.SQ_quarteio");
                idCaixaNova = sequencia("korva_pcp.sq_lote_entrada");
                if (c.mp.LeuProdutoCompostoBalanca) {
                    const CaixaLidaConfirmacao& cx = c.mp.Q_LoteEntrada;
                    auto k = consulta(SqlComposto);
                    k->bind(u"ID_LOTE_ENTRADA_COMPOSTO"_s, cx.idLoteEntrada);
                    k->bind(u"especie_movimento_composicao"_s, cx.especieMovimento);
                    k->bind(u"peso_composicao"_s, cx.peso);
                    k->bind(u"sequencial_produto"_s, c.sequencialProduto);
                    k->bind(u"tipo_movimento_composicao"_s, cx.tipoMovimento);
                    k->bind(u"numero_caixa_composicao"_s, cx.numeroCaixa);
                    k->bind(u"id_parametro_lote_composicao"_s, ouNulo(cx.idParametroLote));
                    k->bind(u"quantidade_composicao"_s, cx.quantidade);
                    k->bind(u"id_linha_producao_composicao"_s, cx.idLinhaProducao);
                    k->bind(u"codigo_almoxarifado_composicao"_s, cx.codigoAlmoxarifado);
                    k->abrir();
                    // A result other than 1 is a refusal only if an earlier piece of this same
                    // confirmation did not consume the box.
                    if (!consumidas.contains(cx.idLoteEntrada) && inteiro(k->campo(0)) != 1)
                        throw Recusa{
                            tr("A caixa %1 já foi consumida em outra pesagem!").arg(cx.numeroCaixa),
                            27};
                    // Also keeps step 22.7 from trying to consume this box a second time when it
                    // is the one attached to the weighing.
                    consumidas.insert(cx.idLoteEntrada);
                }
                const double idEndLinha = p.linha.idEnderecoAlmoxarifado;
                const double taraExibida = -l.taraTotal();
                auto bindComuns = [&](Consulta& q) {
                    q.bind(u"id_quarteio"_s, idQuarteio);
                    q.bind(u"codigo_almoxarifado"_s, p.linha.codigoAlmoxarifadoProducao);
                    q.bind(u"id_endereco_almoxarifado_abate"_s,
                           ouNulo(c.mp.id_endereco_almoxarifado));
                    q.bind(u"id_endereco_almoxarifado"_s, ouNulo(idEndLinha));
                    q.bind(u"sequencial_produto"_s, c.sequencialProduto);
                    q.bind(u"peso"_s, pesos[i - 1]);
                    q.bind(u"nome_terminal"_s, e.nomeTerminal);
                    q.bind(u"id_tabela_pcp_tendal"_s, ouNulo(e.id_tabela_pcp_tendal));
                };
                auto q1 = consulta(SqlInsereQuarteio);
                bindComuns(*q1);
                q1->bind(u"id_carcaca_pesagem"_s, ouNulo(c.mp.id_carcaca_pesagem));
                q1->bind(u"tara"_s, taraExibida);
                q1->bind(u"id_linha_producao"_s, p.linha.idLinhaProducao);
                q1->bind(u"forma_pesagem"_s, u"Q"_s);
                q1->bind(u"tipo_peca"_s, ouNulo(c.mp.tipo_peca));
                q1->bind(u"id_registro_abate"_s, ouNulo(registroAbate));
                // A side other than 1 or 2 is stored as NULL, here and in the other writes of the
                // piece.
                q1->bind(u"banda"_s, banda == 1 || banda == 2 ? QVariant(banda) : QVariant());
                q1->executar();
                auto q2 = consulta(SqlInsereCaixaQuarteio);
                bindComuns(*q2);
                q2->bind(u"id_lote_entrada"_s, idCaixaNova);
                q2->bind(u"numero_caixa"_s, numeroCaixa);
                q2->bind(u"tipo_movimento"_s, e.Q_Parametros.value(u"tipo_mov_quarteio_entrada"_s));
                q2->bind(u"especie_movimento"_s,
                         e.Q_Parametros.value(u"especie_relacionada_quarteio"_s).toString());
                // Counted from the panel's production date at midnight, not from the current time.
                // A shelf life of 0 days makes the expiry the production date itself.
                q2->bind(u"data_validade"_s,
                         QDateTime(p.dataProducao.addDays(qint64(c.diasValidade)), QTime(0, 0)));
                q2->bind(u"quantidade"_s, 1);
                q2->bind(u"tipo_embalagem"_s, 1);
                q2->bind(u"tara_total"_s, taraTotal);
                q2->bind(u"tara_embalagem"_s, embIndividual * c.N + embColetiva);
                q2->bind(u"tara_caixa"_s, pesoEmbalagem);
                q2->bind(u"codigo_sif"_s, pne.value(u"sif"_s).toString());
                q2->executar();
                auto q3 = consulta(SqlLigaQuarteio);
                q3->bind(u"id_lote_entrada"_s, idCaixaNova);
                q3->bind(u"id_quarteio"_s, idQuarteio);
                q3->executar();
                auto q4 = consulta(SqlGerarQuarteio);
                q4->bind(u"id_quarteio"_s, idQuarteio);
                q4->bind(u"id_registro_abate"_s, ouNulo(registroAbate));
                q4->bind(u"banda"_s, banda == 1 || banda == 2 ? QVariant(banda) : QVariant());
                q4->bind(u"sequencial_produto"_s, c.sequencialProduto);
                q4->abrir();
                caixasNovas << numeroCaixa;
            }

            // 22.3 Negative tares.
            if (l.taraGancheira < 0)
                throw Recusa{tr("Valor da tara gancheira não pode ser menor que zero!"), 20};
            if (l.taraBobina < 0)
                throw Recusa{tr("Valor da tara carretilha não pode ser menor que zero!"), 20};

            // 22.5 Family.
            if (rendimento && c.forma == 3 && c.mp.tipo_peca != 0) {
                // This rule covers mode 3 under yield control with a known piece type; the branch
                // below covers the other modes. Mode 3 without yield control goes through neither.
                auto f = consulta(SqlFamiliaRendimento);
                f->bind(u"tipo_peca"_s, c.mp.tipo_peca);
                f->bind(u"codigo_produto"_s, codigo);
                f->abrir();
                if (f->eof()) {
                    const QString parte =
                        c.mp.tipo_peca == 1 ? tr(" não pertence a família do Traseiro!. Verifique "
                                                 "nos Parâmetros de "
                                                 "Rendimento!!")
                        : c.mp.tipo_peca == 2
                            ? tr(" não pertence a família da PA!. Verifique nos Parâmetros de "
                                 "Rendimento!!")
                            : tr(" não pertence a família do Dianteiro!. Verifique nos Parâmetros "
                                 "de Rendimento!!");
                    // The negative size sends this refusal through the log and the release window
                    // instead of a plain message.
                    throw Recusa{tr("O produto ") + codigo + u" - "_s + c.descricaoProduto + parte,
                                 -14};
                }
            } else if (c.forma != 3 && p.ordem.idFamilia != 0 && p.ordem.operacao != u"R"_s &&
                       e.vFormaMovimentacao != u"S"_s && c.mp.Q_LoteEntrada.idItemTabelaPcp == 0) {
                // Reached only if the order has a family, its operation is not R, the movement is
                // not S and the box read is not already tied to a planning item.
                auto f = consulta(SqlFamiliaOrdem);
                f->bind(u"ID_FAMILIA"_s, p.ordem.idFamilia);
                f->bind(u"CODIGO_PRODUTO"_s, codigo);
                f->abrir();
                if (f->eof())
                    throw Recusa{tr("Produto não permitido porque não pertence à Família %1!")
                                     .arg(p.ordem.descFamilia),
                                 -12};
            }

            // 22.6 A label already shipped.
            if (registroAbate != 0) {
                auto x = consulta(SqlEtiquetaExpedida);
                x->bind(u"id_registro_abate"_s, registroAbate);
                x->bind(u"banda"_s, banda);
                x->bind(u"tipo_peca"_s, c.mp.tipo_peca);
                x->bind(u"codigo_empresa"_s, p.linha.codigoEmpresa);
                // With a label read only its box is tested. In the other modes the 0 makes the
                // statement look at the boxes of the whole piece.
                x->bind(u"id_lote_entrada"_s,
                        c.forma == 2 || c.forma == 3 ? c.mp.id_lote_entrada : 0.0);
                x->abrir();
                if (!x->eof())
                    throw Recusa{tr("Esta etiqueta ja foi expedida no sistema!!"), 20};
            }

            // 22.7 The weighing, the box read consumed once, the capote.
            double idLote = 0;
            // A box read in modes 2 and 3 comes first, then the box just created by the
            // quartering, and last whatever id the raw material holds, which may be 0 for none.
            if ((c.forma == 2 || c.forma == 3) && c.mp.id_lote_entrada != 0)
                idLote = c.mp.id_lote_entrada;
            else if (idCaixaNova != 0)
                idLote = idCaixaNova;
            else
                idLote = c.mp.id_lote_entrada;

            double endereco = 0;
            const int escolhido = e.tela.enderecamentoEscolhido;
            const double enderecoEscolhido =
                e.tela.enderecamentoVisivel && escolhido >= 0 &&
                        escolhido < e.Q_Enderecamento.size()
                    ? e.Q_Enderecamento[escolhido].value(u"id_endereco_almoxarifado"_s).toDouble()
                    : 0;
            if ((c.forma == 2 || c.forma == 3) && c.mp.id_endereco_almoxarifado != 0)
                endereco = c.mp.id_endereco_almoxarifado;
            else
                endereco = enderecoEscolhido;
            // Overrides both choices above: a product quartered automatically goes to the
            // production line's address. Otherwise the raw material's address wins in modes 2 and
            // 3, then the one chosen on screen, and 0 is written as NULL.
            if (quarteioAutomatico == 1)
                endereco = p.linha.idEnderecoAlmoxarifado;

            const bool consumir = idLote != 0 && !consumidas.contains(idLote);
            auto w = consulta(SqlGravarPeca);
            w->bind(u"ATUALIZAR_TARA_CAIXA"_s, multiEtiqueta && linha ? 1 : 0);
            w->bind(u"TARA_GANCHEIRA_CAIXA"_s, l.taraGancheira / c.N);
            w->bind(u"PESO"_s, pesos[i - 1]);
            w->bind(u"ID_PESAGEM_DESOSSA"_s, c.idPesagem);
            w->bind(u"ID_ORDEM_PRODUCAO"_s, linha && linha->idOrdemProducao != 0
                                                ? linha->idOrdemProducao
                                                : e.idOrdemEstacao());
            // A label row brings its own quality, typification and species, so these are written
            // for it even when the screen does not show them.
            const bool especie = linha || c.entrada.especieVisivel;
            w->bind(u"ID_QUALIDADE_CARCACA"_s,
                    especie ? ouNulo(linha ? linha->idQualidade : c.entrada.idQualidadeCarcaca)
                            : QVariant());
            w->bind(u"ID_TIPIFICACAO_GADO"_s,
                    especie ? ouNulo(linha ? linha->idTipificacao : c.entrada.idTipificacaoGado)
                            : QVariant());
            w->bind(u"ID_ESPECIE_GADO"_s,
                    especie ? ouNulo(linha ? linha->idEspecie : c.entrada.idEspecieGado)
                            : QVariant());
            w->bind(u"USUARIO"_s, e.Usuario_conectado);
            w->bind(u"SEQUENCIAL_PRODUTO"_s, linha && linha->sequencialProduto != 0
                                                 ? linha->sequencialProduto
                                                 : c.sequencialProduto);
            w->bind(u"ID_PARAMETRO_LOTE"_s, rendimento ? ouNulo(e.id_parametro_lote) : QVariant());
            w->bind(u"DIAS_ANTES"_s, diasAntes);
            w->bind(u"ID_LOCAL_PRODUCAO"_s, p.usandoLocalProducao && p.localProducao > 0
                                                ? QVariant(p.localProducao)
                                                : QVariant());
            static const char* letras[] = {"B", "M", "L", "A"};
            // Mode 0 is written as B, 1 as M, 2 as L and 3 as A. The order of the letters is the
            // meaning of the stored value, and step 12 keeps the index in range.
            w->bind(u"FORMA_ENTRADA"_s, QString::fromLatin1(letras[c.forma]));
            w->bind(u"ID_LOTE_ENTRADA"_s, ouNulo(idLote));
            w->bind(u"ID_ENDERECO_ALMOXARIFADO"_s, ouNulo(endereco));
            w->bind(u"ID_REGISTRO_ABATE"_s,
                    c.forma == 2 || c.forma == 3 ? ouNulo(registroAbate) : QVariant());
            w->bind(u"ETIQUETA_RASTREABILIDADE"_s, linha ? QVariant(linha->codbarEtiqueta)
                                                   : c.forma == 2 || c.forma == 3
                                                       ? QVariant(e.tela.textoEtiqueta)
                                                       : QVariant());
            w->bind(u"BANDA"_s, banda == 1 || banda == 2 ? QVariant(banda) : QVariant());
            // Several pieces on one hook rack share its tare.
            w->bind(u"TARA_GANCHEIRA"_s, c.N <= 1 ? l.taraGancheira : l.taraGancheira / c.N);
            // Not divided, unlike the hook rack's tare: with a rack tare of 12 on 4 pieces each
            // record gets 3, while the full value of this one goes into each record.
            w->bind(u"TARA_CARRETILHA"_s, l.taraBobina);
            w->bind(u"TARA_GANCHEIRA_PRODUTO"_s, e.tara_gancheira_produto);
            w->bind(u"TARA_CARRETILHA_PRODUTO"_s, e.tara_carretilha_produto);
            w->bind(u"NOME_TERMINAL"_s, e.nomeTerminal);
            w->bind(u"ID_RECIPIENTE_INDUSTRIAL"_s, c.entrada.recipienteVisivel
                                                       ? ouNulo(c.entrada.idRecipienteIndustrial)
                                                       : QVariant());
            w->bind(u"PESO_RECIPIENTE"_s,
                    c.entrada.recipienteVisivel ? QVariant(c.entrada.pesoRecipiente) : QVariant());
            w->bind(u"QTDE_VARA"_s, c.entrada.qtdeVara);
            w->bind(u"TARA_TOTAL_VARA"_s, c.entrada.vTaraTotalVara);
            w->bind(u"TARA_BALANCIM"_s, l.taraBalancim);
            // NULL tells the routine to consume nothing, as for the second piece out of the same
            // box.
            w->bind(u"CONSUMIR_LOTE"_s, consumir ? QVariant(idLote) : QVariant());
            w->abrir();
            if (consumir) {
                // Another weighing consumed the box first. The exception undoes the pieces of this
                // confirmation already written, not just the current one.
                if (inteiro(w->campo(0)) != 1) {
                    // The operator should recognise the box: its number if it is the box read,
                    // else the code read, and the bare id as the last resort.
                    const QString caixa = c.mp.Q_LoteEntrada.idLoteEntrada == idLote &&
                                                  !c.mp.Q_LoteEntrada.numeroCaixa.isEmpty()
                                              ? c.mp.Q_LoteEntrada.numeroCaixa
                                          : !c.mp.CodBarra.isEmpty()
                                              ? c.mp.CodBarra
                                              : QString::number(idLote, 'f', 0);
                    throw Recusa{tr("A caixa %1 já foi consumida em outra pesagem!").arg(caixa),
                                 27};
                }
                consumidas.insert(idLote);
            }
        }

        // 23. Labels, inside the transaction: a label that cannot be printed
        // cancels the weighing.
        l.mostrarPesoConfirmado();
        e.tela.mensagemVisivel = false;
        // Comes after the loop, so an error raised while printing still finds the transaction open
        // and the pieces are undone with it.
        imprimirEtiquetas(c);
        // 24.
        transacao.confirmar();
        // Set after the commit returns, so a commit that fails is handled as a weighing not
        // recorded.
        gravou = true;
    } catch (const Recusa& r) {
        // transacao was destroyed when the exception left the try block, before this handler, so
        // the message does not keep the transaction open while the operator reads it.
        m_estacao.TocarSom(1);
        if (r.fonte < 0) {
            e.Mensagem = LogRecusaPesagem::mensagem(c.idPesagem, e.numero_carcaca, c.P, false);
            // The answer is ignored: the weighing has already been undone, and a release cannot
            // bring it back.
            liberar(r.texto, -r.fonte, false);
        } else
            e.dialogos->mensagemOperador(r.texto, r.fonte);
        e.v_erro = true;
        l.pesoConfirmadoVisivel = false;
    } catch (const Erro& x) {
        // 25.
        l.pesoConfirmadoVisivel = false;
        // 55P03: the wait limit ran out on a row another terminal holds.
        const auto* banco = dynamic_cast<const ErroBanco*>(&x);
        const QString ocupada = banco && banco->codigo() == u"55P03"_s
            ? tr("A ordem de produção ou a caixa está sendo gravada em outro terminal! "
                 "Aguarde e confirme novamente.") + u'\n'
            : QString();
        e.dialogos->erro(ocupada + x.mensagem() + u'\n' + textoCancelado());
    }
    // 24. (also after a refusal or an error)
    if (l.pesagemManual && l.leitor_usb)
        e.tela.edit6Habilitado = true;
    // The labels and the code read are dropped after a failure too, so a new attempt starts from a
    // new reading and not from the previous piece.
    c.mp.leituraEtiquetasAberta = false;
    c.mp.etiquetasLidas.clear();
    e.tela.textoEtiqueta.clear();
    c.mp.CodBarra.clear();
    m_estacao.AtualizaGrids();
    m_estacao.LimpaDados(true); // the history AtualizaGrids just read
    // Refreshed before textoNumero is asked for, so the number on screen is the one after this
    // weighing.
    e.produto->AtualizaNumeroCarcaca();
    e.tela.numero = e.textoNumero();
    if (l.balancaPrix()) {
        // The next Prix answer is awaited from here on; fim sees this and does not start a second
        // wait.
        m_estacao.balanca().aguardarPrix(3000);
        l.aguardandoPesagemVisivel = true;
    }
    // After the reset on purpose: apos sets the focus, F1 and the confirm button for the next
    // piece, and LimpaDados running later could undo that.
    if (gravou)
        apos(c);
    return gravou;
}

// Runs once per confirmation, not per piece, inside gravar's transaction. The two labels are
// independent: the destination's rules decide on the first and the production line on the second,
// so a weighing may print both, one or none.
void ConfirmacaoPesagem::imprimirEtiquetas(Contexto& c)
{
    EstadoEstacao& e = m_e;
    // Every label sent is kept with its weighing and box (ArquivoEtiquetas).
    const ArquivoEtiquetas::Gancho arquivo(
        *m_etiquetas, m_base,
        {e.idOrdemEstacao(), c.idPesagem, c.mp.id_lote_entrada,
         c.mp.Q_LoteEntrada.numeroCaixa.isEmpty() ? c.mp.CodBarra : c.mp.Q_LoteEntrada.numeroCaixa,
         e.nomeTerminal});
    // The port of the station's printer dialog ("&Impressora"), the one its
    // opening loaded: the same port for every label the station prints.
    const QString porta = e.portaImpressora;
    const RegrasDestino& regras = c.regras;
    // A message returned by the printing is shown and sets v_erro, but throws nothing, so the
    // weighing still goes on to its commit. Only an exception cancels it.
    auto mostrar = [&](const EtiquetasEstacao::Resultado& r) {
        if (!r.mensagem.isEmpty()) {
            e.dialogos->mensagemOperador(r.mensagem, 15);
            e.v_erro = true;
        }
    };
    if (regras.imprimeEtiqueta) {
        EtiquetasEstacao::DestinoAbate d;
        d.layout = regras.layout == 0 ? QVariant() : QVariant(regras.layout);
        d.ativo = regras.ativo ? 1 : 0;
        d.lote = c.mp.loteEtiqueta;
        d.dia = c.mp.diaAbate;
        d.dataProducao = e.painel.dataProducao;
        // The slaughter date from the destination's rules is preferred; the order's date on the
        // panel is used when that one is not valid.
        d.dataAbate = regras.dataAbateOp.isValid() ? QVariant(regras.dataAbateOp)
                                                   : QVariant(e.painel.ordem.dataAbate);
        mostrar(m_etiquetas->ImprimirEtiquetaDestinoAbate(d, porta));
    }
    const LinhaPainel& linha = e.painel.linha;
    if (linha.localizaOpSaidProdCodbarra == 1) {
        EtiquetasEstacao::EntradaDesossa d;
        d.layout = linha.idLayoutEtqEntradaDesossa == 0 ? QVariant()
                                                        : QVariant(linha.idLayoutEtqEntradaDesossa);
        d.ativa = linha.etiquetaAtiva;
        d.descricaoEtiqueta = linha.descricaoEtiqueta;
        d.idOrdemProducao = e.idOrdemEstacao();
        mostrar(m_etiquetas->ImprimirEtiquetaEntradaDesossa(d, porta));
    }
    // Started whether or not a label was due, 3 seconds from now.
    m_l.Timer1.start(3000);
}

// 26. After a recorded weighing (or nothing to record).
void ConfirmacaoPesagem::apos(Contexto& c)
{
    EstadoEstacao& e = m_e;
    EstadoPesagem& l = m_l;
    // The OK sound only for a weighing recorded.
    if (!c.irParaReset)
        m_estacao.TocarSom(0);
    l.Peso_Gravar = 0;
    // gravar has cleared Nova_Pesagem, and in the typed modes no scale will announce a new piece,
    // so the next weighing is opened here. In mode 3 the weighing is closed and F1 disabled
    // instead; mode 0 is left as it is.
    if (c.forma == 1 || c.forma == 2) {
        emit m_estacao.focar(EstacaoPesagem::Controle::Peso);
        l.confirmaHabilitado = true;
        l.Nova_Pesagem = true;
    } else if (c.forma == 3) {
        if (e.tela.f1Aberta)
            m_estacao.SpeedButton10Click();
        e.tela.f1Habilitado = false;
    }
    if (l.parametroPeriferico.TipoLeitor != u"S"_s && l.manualF12 && (c.forma == 2 || c.forma == 3))
        l.leitor_usb = true;
    c.mp.LeuEtiquetaRastreabilidade = false;
    // After a saving the code is already empty here, and B_ConfirmaClick then puts back its copy.
    // With nothing to save, the code is still present and this assignment is the one that counts.
    e.vUltimoCodigoBarraConfirmado = c.mp.CodBarra;
}

// 27. End step, always.
void ConfirmacaoPesagem::fim(Contexto& c)
{
    EstadoEstacao& e = m_e;
    EstadoPesagem& l = m_l;
    // After an error the scale's next answer must still be awaited, or the station would stop
    // reacting to it. The wait is skipped when one is already running, such as the one gravar
    // starts.
    if (l.balancaPrix() && (e.v_erro || e.erroUSB) && !m_estacao.balanca().aguardandoPrix()) {
        m_estacao.balanca().aguardarPrix(3000);
        l.Pesando = true;
        l.aguardandoPesagemVisivel = true;
    }
    const bool leitorTeclado = l.parametroPeriferico.TipoLeitor != u"S"_s;
    // For a keyboard reader the label field is opened again whatever the outcome. erroUSB is set
    // after the Prix test above, so on this press it does not trigger that wait.
    if ((c.forma == 2 || c.forma == 3) && leitorTeclado) {
        e.erroUSB = true;
        e.tela.edit6Habilitado = true;
    }
}

} // namespace desossa
