/*
 * Issues box labels on a worker thread, from its own copy of the request. CriarEtq registers and
 * starts a worker; run() opens a private database connection and calls Execute, which for each
 * label gets a number, validates, records the box and its slaughter batches, and prints. When a
 * step fails after the box was recorded, CancelarCaixaNaoImpressa deletes the box again.
 * Everything shown to the operator goes through naTela, which blocks the worker until the screen's
 * thread has run it. encerrarTodos stops the registered workers and must keep that thread's events
 * running meanwhile.
 */
#include "TGeraEtiquetaTesteira.h"

#include <QThread>

#include "BaseDados.h"
#include "Consulta.h"
#include "EnvioEtiqueta.h"
#include "Erro.h"
#include "LayoutListaCampos.h"
#include "NumeroCaixaQuarteio.h"
#include "TFixCriticalSection.h"
#include "TParametrosEtiquetaList.h"
#include "Transacao.h"
#include "ValidacaoEtiquetaTesteira.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

// Gives each worker a different connection name, because Qt's connection names are shared by the
// whole process. Atomic, since workers printing through the spooler may run at the same time.
std::atomic<int> g_sequencia{0};

// The workers still running.
QMutex& travaAtivos()
{
    static QMutex m;
    return m;
}
QSet<TGeraEtiquetaTesteira*>& ativos()
{
    // Read and changed only with travaAtivos() held. CriarEtq adds a worker and the destructor
    // removes it, so one that has finished stays listed until its object is deleted.
    static QSet<TGeraEtiquetaTesteira*> s;
    return s;
}

const QString SqlCodigoFabrica = uR"(select /*PRG #8214*/ lp.codigo_fabrica, lp.codigo_empresa
  from korva_pcp.linha_producao lp
 where lp.id_linha_producao = CAST(:id_linha_producao AS numeric))"_s;

const QString SqlNumeroEtiqueta = uR"(select /*PRG #8214*/ p.*, e.sif, p.imprime_empresa
  from korva_pcp.parametro_numero_etiqueta p, korva_fis.empresa e
 where p.codigo_empresa = e.codigo_empresa
   and e.codigo_empresa = CAST(:codigo_empresa AS numeric))"_s;

// Takes the sequence's name as a parameter and so serves box numbers, box ids and batch link ids
// alike. nextval is not undone by a rollback, so gaps in the numbers are normal.
const QString SqlProximoValor = u"SELECT /*PRG #8214*/ nextval(CAST(:seq AS regclass))"_s;

const QString SqlSegundaVia = uR"( update /*PRG #8214*/ korva_pcp.lote_entrada
    set segunda_via = CAST(:segunda_via AS numeric)
  where numero_caixa = :numero_caixa )"_s;

// The reason and the user who asked for the copy are always kept.
const QString SqlRegistraSegundaVia = uR"( INSERT /*PRG #8214*/ INTO KORVA_PCP.SEGUNDA_VIA (
    ID_LOTE_ENTRADA,
    ID_MOTIVO_SEGUNDA_VIA,
    ESTACAO,
    USUARIO_CRIACAO)
 VALUES (
    CAST(:ID_LOTE_ENTRADA AS numeric),
    CAST(:ID_MOTIVO_SEGUNDA_VIA AS numeric),
    :ESTACAO,
    coalesce(nullif(trim(:USUARIO), ''), current_user)))"_s;

// trunc drops the time from the production, expiry and printing dates, while the slaughter and
// freezing dates keep theirs. The casts give a type to parameters that may arrive null.
const QString SqlLoteEntrada = uR"( INSERT INTO /*PRG #8214*/ korva_pcp.lote_entrada
 (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, peso, tipo_movimento,
  especie_movimento, id_parametro_lote, data_validade, quantidade, tipo_embalagem, tara_total,
  reimpressao, producao, reprocessamento, tara_embalagem, tara_caixa, id_tabela_pcp, id_idioma,
  id_item_tabela_pcp, data_impressa, data_abate, id_lote_anterior, data_congelamento, sexo,
  codigo_sif, id_local_producao, id_linha_producao, id_ordem_venda, id_pallet, nome_terminal,
  peso_padrao_real, ID_PROCESSO, AGRUPARPROCESSO, UTILIZA_PROCESSO_PRODUCAO)
 VALUES
 (CAST(:id_lote_entrada AS numeric), :numero_caixa, trunc(CAST(:data_producao AS timestamp(0))),
  CAST(:sequencial_produto AS numeric), CAST(:peso AS numeric), CAST(:tipo_movimento AS numeric),
  :especie_movimento, CAST(:id_parametro_lote AS numeric), trunc(CAST(:data_validade AS timestamp(0))),
  CAST(:quantidade AS numeric), CAST(:tipo_embalagem AS numeric), CAST(:tara AS numeric),
  CAST(:reimpressao AS numeric), CAST(:producao AS numeric), CAST(:reprocessamento AS numeric),
  CAST(:tara_embalagem AS numeric), CAST(:tara_caixa AS numeric), CAST(:id_tabela_pcp AS numeric),
  CAST(:id_idioma AS numeric), CAST(:id_item_tabela_pcp AS numeric),
  trunc(CAST(:data_impressa AS timestamp(0))), CAST(:data_abate AS timestamp(0)),
  CAST(:id_lote_anterior AS numeric), CAST(:data_congelamento AS timestamp(0)), :sexo, :codigo_sif,
  CAST(:id_local_producao AS numeric), CAST(:id_linha_producao AS numeric),
  CAST(:id_ordem_venda AS numeric), CAST(:id_pallet AS numeric), :nome_terminal,
  CAST(:peso_padrao_real AS numeric), CAST(:id_processo AS numeric), :agruparprocesso,
  CAST(:utiliza_processo_producao AS numeric)))"_s;

// Adds to an existing link between box and batch, or creates it. If the link holds 3 pieces and 2
// more arrive, the update makes it 5 and returns a row, so the insert finds u filled and does
// nothing.
const QString SqlLoteAbate = uR"(WITH u AS (
  update /*prg #8214*/ korva_pcp.lote_entrada_lote_abate
     set quantidade_peca = quantidade_peca + CAST(:quantidade_peca AS numeric)
   where id_lote_entrada = CAST(:id_lote_entrada AS numeric)
     and id_lote_abate = CAST(:id_lote_abate AS numeric)
  returning 1)
insert into korva_pcp.lote_entrada_lote_abate
  (quantidade_peca, id_lote_entrada_lote_abate, id_lote_entrada, id_lote_abate)
select CAST(:quantidade_peca AS numeric), CAST(:id_lote_entrada_lote_abate AS numeric),
       CAST(:id_lote_entrada AS numeric), CAST(:id_lote_abate AS numeric)
 where not exists (select 1 from u))"_s;

// Frees the shelf place that points at the box; it runs before the box row is deleted, so no shelf
// is left naming a box that is gone.
const QString SqlDesocupaPrateleira = uR"( UPDATE /*PRG #8214*/ korva_pcp.item_prateleira
    SET id_lote_entrada = null
  WHERE id_lote_entrada = CAST(:id_lote_entrada AS numeric) )"_s;

// The package variables tell the database side that this deletion is the
// cancellation of an unprinted label, and why; they hold for this
// transaction only.
const QString SqlCancelando =
    u"SELECT /*PRG #8214*/ pkg_lote_entrada.set_v_cancelando_impressao(CAST(:valor AS numeric))"_s;
const QString SqlMotivo =
    u"SELECT /*PRG #8214*/ pkg_lote_entrada.set_v_motivo_nao_impressao(:motivo)"_s;
const QString SqlApagaCaixa = uR"(delete /*PRG #8214*/ from korva_pcp.lote_entrada
 where id_lote_entrada = CAST(:id_lote_entrada AS numeric))"_s;

const QString SqlEmpresa =
    u"SELECT /*PRG #8214*/ pkg_korva.set_empresa(CAST(:empresa AS numeric))"_s;
const QString SqlAgora = u"SELECT /*PRG #8214*/ localtimestamp(0)"_s;

// For request fields where 0 means "none": the column then gets null instead of a zero.
QVariant nuloSeZero(double v)
{
    return v == 0 ? QVariant() : QVariant(v);
}

} // namespace

TGeraEtiquetaTesteira::TGeraEtiquetaTesteira(const TEtiqueta& etq) : etiqueta_(etq) {}

TGeraEtiquetaTesteira::~TGeraEtiquetaTesteira()
{
    // Waits first, because destroying a QThread that is still running ends the program. The mutex
    // is taken only after that, so other workers can register or leave during the wait.
    wait();
    QMutexLocker l(&travaAtivos());
    ativos().remove(this);
}

// The worker deletes itself once finished, so the caller must not rely on the returned pointer
// after that. An empty dataBaseName, or "data_base" in any case, selects the main connection, and
// its name is resolved here on the caller's thread.
TGeraEtiquetaTesteira* TGeraEtiquetaTesteira::CriarEtq(const TEtiqueta& etq, bool etqInterna)
{
    auto* w = new TGeraEtiquetaTesteira(etq);
    Q_UNUSED(etqInterna) // internal labels are not issued by this module
    const QString nome = etq.dataBaseName.trimmed();
    w->m_conexaoOrigem = nome.isEmpty() || nome.compare(u"data_base"_s, Qt::CaseInsensitive) == 0
                             ? BaseDados::obter(BaseDados::Principal).connectionName()
                             : nome;
    connect(w, &QThread::finished, w, &QObject::deleteLater);
    {
        // Registered before start(), so a running worker is already in the set when encerrarTodos
        // looks at it.
        QMutexLocker l(&travaAtivos());
        ativos().insert(w);
    }
    w->start();
    return w;
}

// Asks the workers to stop and waits up to limiteMs for them. On true they are finished and
// deleted; on false at least one was still running and nothing was deleted.
bool TGeraEtiquetaTesteira::encerrarTodos(int limiteMs)
{
    // Returns a copy and lets go of the mutex at once. Deleting a worker takes the same mutex in
    // its destructor, so holding it through that loop would deadlock.
    const auto vivos = [] {
        QMutexLocker l(&travaAtivos());
        return ativos().values();
    };
    for (TGeraEtiquetaTesteira* w : vivos())
        w->requestInterruption();
    QElapsedTimer t;
    t.start();
    for (;;) {
        const QList<TGeraEtiquetaTesteira*> lista = vivos();
        if (std::all_of(lista.begin(), lista.end(), [](auto* w) { return w->isFinished(); })) {
            // Deleted here rather than by their pending deleteLater, which the
            // module being unloaded would never see (deleting an object drops
            // its posted events).
            for (TGeraEtiquetaTesteira* w : lista)
                delete w;
            return true;
        }
        if (t.elapsed() > limiteMs)
            return false;
        // A worker may be blocked in naTela waiting for this very thread. Without handling events
        // here it could never finish, and the loop would run until the time limit.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

// Does nothing without a screen object or once that object is gone. Because it returns only after
// f has run, callers can pass lambdas that capture their locals by reference.
void TGeraEtiquetaTesteira::naTela(const std::function<void()>& f)
{
    QObject* tela = etiqueta_.tela.data();
    if (!tela || !f)
        return;
    // A blocking queued call to the current thread would wait for itself forever, so f is called
    // directly in that case.
    if (tela->thread() == QThread::currentThread())
        f();
    else
        QMetaObject::invokeMethod(tela, f, Qt::BlockingQueuedConnection);
}

void TGeraEtiquetaTesteira::mostrarMensagem(const QString& texto, int tamanho, bool som)
{
    if (etiqueta_.mostrarMensagem)
        naTela([&] { etiqueta_.mostrarMensagem(texto.trimmed(), tamanho, som); });
}

// Returns the first column of the first row, or a null QVariant when there is no row. It also
// serves for SELECTs run for their effect, such as setting the package variables, where the result
// is ignored.
QVariant TGeraEtiquetaTesteira::valor(const QString& sql,
                                      const QList<std::pair<QString, QVariant>>& binds)
{
    Consulta q(m_db);
    q.setSql(sql);
    for (const auto& [n, v] : binds)
        q.bind(n, v);
    q.abrir();
    return q.eof() ? QVariant() : q.campo(0);
}

void TGeraEtiquetaTesteira::executar(const QString& sql,
                                     const QList<std::pair<QString, QVariant>>& binds)
{
    Consulta q(m_db);
    q.setSql(sql);
    for (const auto& [n, v] : binds)
        q.bind(n, v);
    q.executar();
}

// Workers that do not use the spooler hold the common label lock from here until their connection
// is closed, so they run one after another. Those using the spooler skip the lock and may overlap.
void TGeraEtiquetaTesteira::run()
{
    TFixCriticalSection* trava = TFixCriticalSection::travaEtiquetas();
    const bool porta = !etiqueta_.usaSpoolImpressora;
    if (porta)
        trava->Enter();
    m_nomeConexao = u"etiquetas_trabalhador_%1"_s.arg(++g_sequencia);
    try {
        // Cloned inside run() because a Qt database connection may be used only in the thread that
        // created it.
        m_db = QSqlDatabase::cloneDatabase(m_conexaoOrigem, m_nomeConexao);
        if (!m_db.open())
            throw Erro(m_db.lastError().text());
        BaseDados::prepararSessao(m_db);
        if (!etiqueta_.codigoEmpresa.isNull())
            valor(SqlEmpresa, {{u"empresa"_s, etiqueta_.codigoEmpresa}});
        // AbandonoEtiqueta ends the request quietly, as the place that throws it has already shown
        // the message and tried to cancel the box. Other errors are shown by the handlers below.
        Execute();
    } catch (const AbandonoEtiqueta&) {
    } catch (const Erro& e) {
        // The labels not yet issued are not issued; the operator reads why.
        mostrarMensagem(tr("Problemas ao gerar Etiqueta Testeira! ") + u'\r' + e.mensagem(), 12,
                        true);
    } catch (const std::exception& e) {
        mostrarMensagem(tr("Problemas ao gerar Etiqueta Testeira! ") + u'\r' +
                            QString::fromUtf8(e.what()),
                        12, true);
    }
    m_db.close();
    // Qt wants no QSqlDatabase object left on a connection when it is removed, so the member is
    // emptied before removeDatabase.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_nomeConexao);
    m_terminado = true;
    if (porta)
        trava->Leave();
    // Called after the lock is released, so the next worker can start while this one waits for the
    // screen. The callback gets the worker's own request by reference and must copy what it wants
    // to keep.
    naTela([this] {
        if (etiqueta_.aoTerminar)
            etiqueta_.aoTerminar(etiqueta_);
    });
    emit terminou(etiqueta_);
}

// Builds the next box number from the sequence, the company's format and the line's factory code,
// which it also stores in codigoFabricaCodBar. The result is empty when the line is not found or a
// query fails.
QString TGeraEtiquetaTesteira::GerarNumeroCaixa()
{
    try {
        Consulta f(m_db);
        f.setSql(SqlCodigoFabrica);
        f.bind(u"id_linha_producao"_s, etiqueta_.idLinhaProducao);
        f.abrir();
        if (f.eof())
            return {};
        etiqueta_.codigoFabricaCodBar = f.campo(u"codigo_fabrica"_s).toString();
        Consulta p(m_db);
        p.setSql(SqlNumeroEtiqueta);
        p.bind(u"codigo_empresa"_s, f.campo(u"codigo_empresa"_s));
        p.abrir();
        // Drawn after both lookups, so an error in one of them uses up no number.
        const qint64 n =
            valor(SqlProximoValor, {{u"seq"_s, u"korva_pcp.sq_numero_caixa"_s}}).toLongLong();
        // Without a parameter row for the company the number is still built, with an empty format
        // and imprimeEmpresa false.
        const QString formato = p.eof() ? QString() : p.campo(u"formato_numero_caixa"_s).toString();
        const bool imprimeEmpresa = !p.eof() && p.campo(u"imprime_empresa"_s).toInt() == 1;
        return NumeroCaixaQuarteio::numero(n, formato, imprimeEmpresa,
                                           etiqueta_.codigoFabricaCodBar.toLongLong());
    } catch (const Erro&) {
        return {};
    }
}

bool TGeraEtiquetaTesteira::ValidarEtiquetaTesteira()
{
    // The database's clock is used, so the checks do not depend on the time set on the station.
    const QDateTime agora = valor(SqlAgora, {}).toDateTime();
    const auto r = ValidacaoEtiquetaTesteira::validar(etiqueta_, m_db, agora);
    if (!r.valido) {
        // Execute reads this flag and not the return value: once false, it skips the box, the
        // batches and the printing of this label.
        validouEtq = false;
        mostrarMensagem(r.mensagem, r.tamanhoFonte, true);
    }
    return r.valido;
}

// Inserts the box row in one transaction. On an error the operator is told, the box is cancelled
// and AbandonoEtiqueta ends the whole request, so the labels still to come are not issued either.
void TGeraEtiquetaTesteira::GerarLoteEntrada()
{
    TEtiqueta& e = etiqueta_;
    try {
        Transacao t(m_db);
        const double id =
            valor(SqlProximoValor, {{u"seq"_s, u"korva_pcp.sq_lote_entrada"_s}}).toDouble();
        // Stored before the insert, so that CancelarCaixaNaoImpressa knows the id if something
        // fails from here on.
        e.idLoteEntradaGerado = id;
        executar(SqlLoteEntrada,
                 {{u"id_lote_entrada"_s, id},
                  {u"numero_caixa"_s, e.numeroCaixa},
                  {u"data_producao"_s, e.dataProducao},
                  {u"sequencial_produto"_s, e.sequencialProduto},
                  {u"peso"_s, e.pesoLiquido},
                  {u"tipo_movimento"_s, e.tipoMovimento},
                  {u"especie_movimento"_s, e.especieMovimento},
                  {u"id_parametro_lote"_s, nuloSeZero(e.idParametroLote)},
                  {u"data_validade"_s, e.dataValidade},
                  {u"quantidade"_s, e.qtdPC},
                  {u"tipo_embalagem"_s, e.tipoEmbalagem},
                  {u"tara"_s, e.tara},
                  {u"reimpressao"_s, e.reimpressao},
                  {u"producao"_s, e.producao},
                  {u"reprocessamento"_s, e.reprocessamento},
                  {u"tara_embalagem"_s, e.taraEmbalagem},
                  {u"tara_caixa"_s, e.taraCaixa},
                  {u"id_tabela_pcp"_s, e.idTabelaPcp},
                  {u"id_idioma"_s, e.idIdioma},
                  {u"id_item_tabela_pcp"_s, e.idItemTabelaPcp},
                  {u"data_impressa"_s, e.dataImpressa},
                  {u"data_abate"_s, e.dataAbate},
                  {u"id_lote_anterior"_s, e.idLoteAnteriorRep},
                  {u"data_congelamento"_s, e.dataCongelamento},
                  {u"sexo"_s, e.sexo},
                  {u"codigo_sif"_s, e.codigoSif},
                  {u"id_local_producao"_s, e.idLocalProducao},
                  {u"id_linha_producao"_s, e.idLinhaProducao},
                  {u"id_ordem_venda"_s, e.idOrdemVenda},
                  {u"id_pallet"_s, e.idPallet},
                  {u"nome_terminal"_s, e.nomeTerminal},
                  {u"peso_padrao_real"_s, nuloSeZero(e.pesoPadraoReal)},
                  {u"id_processo"_s, nuloSeZero(e.idProcesso)},
                  {u"agruparprocesso"_s, e.agruparProcesso},
                  {u"utiliza_processo_producao"_s, e.utilizaProcessoProducao ? 1 : 0}});
        t.confirmar();
    } catch (const Erro& erro) {
        const QString msg = tr("Problemas ao gerar Etiqueta Testeira! ") + u'\r' + erro.mensagem();
        mostrarMensagem(msg, 12, true);
        // The transaction object is already destroyed when this handler runs, so the cancellation
        // can open its own. The prefix in the reason tells the step: 05 for the box row, 06 for
        // the batches, 03 for preparing the layout and 04 for the sending.
        CancelarCaixaNaoImpressa(u"05-"_s + msg);
        throw AbandonoEtiqueta{};
    }
}

// Links the batches to the box just created, in one transaction: if one fails, none is confirmed.
void TGeraEtiquetaTesteira::AtualizarLoteAbate()
{
    try {
        Transacao t(m_db);
        for (const TLoteAbate& l : etiqueta_.listaLoteAbate) {
            const QVariant id =
                valor(SqlProximoValor, {{u"seq"_s, u"korva_pcp.sq_lote_entrada_lote_abate"_s}});
            executar(SqlLoteAbate, {{u"quantidade_peca"_s, l.quantidadePeca},
                                    {u"id_lote_entrada_lote_abate"_s, id},
                                    {u"id_lote_entrada"_s, etiqueta_.idLoteEntradaGerado},
                                    {u"id_lote_abate"_s, l.idLoteAbate}});
        }
        t.confirmar();
        // Emptied so that the pieces are recorded once per request. With three labels, the batches
        // go to the first box and the loop finds nothing to do for the other two.
        etiqueta_.listaLoteAbate.clear();
    } catch (const Erro& erro) {
        etiqueta_.listaLoteAbate.clear();
        const QString msg = tr("Problemas ao gerar Etiqueta Testeira! ") + u'\r' + erro.mensagem();
        mostrarMensagem(msg, 12, true);
        CancelarCaixaNaoImpressa(u"06-"_s + msg);
        throw AbandonoEtiqueta{};
    }
}

bool TGeraEtiquetaTesteira::ImprimirEtiquetaLayout(double idLayout)
{
    // Reset first and set to true only after the printer call returned, so an early exit leaves it
    // false for Execute to see.
    etiquetaImpressa = false;
    const TEtiqueta& e = etiqueta_;
    // A new label uses the box created by this request; a second copy has none and uses the box it
    // was asked for.
    const QVariant idLote =
        e.idLoteEntradaGerado.isNull() ? e.idLoteEntrada : e.idLoteEntradaGerado;
    QList<EtiquetaZpl> etiquetas;
    try {
        // The connection name is passed along so that the layout is read through this worker's
        // connection, the one that may be used on this thread.
        const LayoutListaCampos layout = LayoutListaCampos::carregar(
            idLayout, LayoutListaCampos::Variante::Trabalhador, m_nomeConexao);
        if (!layout.existe()) {
            mostrarMensagem(tr("Layout Etiqueta (") + QString::number(idLayout) +
                                tr(") não localizado. Por favor verifique."),
                            20, true);
            CancelarCaixaNaoImpressa(u"03-Layout não localizado"_s);
            throw AbandonoEtiqueta{};
        }
        // There are two kinds of layout: a model, which takes typed parameters and may render
        // several labels, and a field list, which renders a single one from named values.
        if (layout.modelo()) {
            TParametrosEtiquetaList p;
            const auto add = [&p](const QString& nome, const QVariant& v,
                                  TParametrosEtiqueta::Tipo t) {
                // Null values are left out of the model's parameters altogether instead of being
                // passed as null.
                if (!v.isNull())
                    p.Add({nome, v, t});
            };
            using T = TParametrosEtiqueta::Tipo;
            add(u"ID_LOTE_ENTRADA"_s, idLote, T::Float);
            add(u"NUMERO_CAIXA"_s, e.numeroCaixa, T::String);
            add(u"CODIGO_PRODUTO"_s, e.codigoProduto, T::String);
            add(u"ID_IDIOMA"_s, e.idIdioma, T::Float);
            add(u"ID_TABELA_PCP"_s, e.idTabelaPcp, T::Float);
            add(u"ID_LINHA_PRODUCAO"_s, e.idLinhaProducao, T::Float);
            const ModeloZpl modelo = ModeloZpl::carregar(
                idLayout, ModeloZpl::resolucaoEstacao(m_nomeConexao), m_nomeConexao);
            etiquetas = modelo.renderizar(p);
        } else {
            etiquetas << layout.renderizar({{u"ID_LOTE_ENTRADA"_s, idLote},
                                            {u"NUMERO_CAIXA"_s, e.numeroCaixa},
                                            {u"CODIGO_PRODUTO"_s, e.codigoProduto},
                                            {u"ID_IDIOMA"_s, e.idIdioma}});
        }
    } catch (const Erro& erro) {
        mostrarMensagem(erro.mensagem(), 20, true);
        CancelarCaixaNaoImpressa(u"03-"_s + erro.mensagem());
        return false;
    }
    // Sending starts only after rendering is complete, so an error while rendering sends nothing.
    // The separate try lets the cancellation record a different reason for each.
    try {
        EnvioEtiqueta::imprimir(etiquetas, e.portaImpressora);
    } catch (const Erro& erro) {
        mostrarMensagem(erro.mensagem(), 20, true);
        CancelarCaixaNaoImpressa(u"04-Falha na impressão"_s);
        return false;
    }
    etiquetaImpressa = true;
    return true;
}

// Deletes a box whose label did not come out. It returns at once unless this request created the
// box, so a failed second copy leaves the original box untouched. It does not throw an Erro of its
// own; it shows the message, and the caller goes on with its own failure path.
void TGeraEtiquetaTesteira::CancelarCaixaNaoImpressa(const QString& motivo)
{
    const TEtiqueta& e = etiqueta_;
    if (!e.geraLoteEntrada || e.idLoteEntradaGerado.isNull())
        return;
    try {
        Transacao t(m_db);
        executar(SqlDesocupaPrateleira, {{u"id_lote_entrada"_s, e.idLoteEntradaGerado}});
        // The flag and the reason must be set before the delete, in the same transaction, for the
        // database side to see them. The flag goes back to 0 before the commit, and the reason is
        // cut to 250 characters.
        valor(SqlCancelando, {{u"valor"_s, 1}});
        valor(SqlMotivo, {{u"motivo"_s, motivo.left(250)}});
        executar(SqlApagaCaixa, {{u"id_lote_entrada"_s, e.idLoteEntradaGerado}});
        valor(SqlCancelando, {{u"valor"_s, 0}});
        t.confirmar();
        // Cleared after the commit, so a second call for the same box does nothing. If the
        // cancellation fails, the id is kept.
        etiqueta_.idLoteEntradaGerado = QVariant();
    } catch (const Erro& erro) {
        mostrarMensagem(erro.mensagem(), 12, true);
    }
}

// Finds the box by its number and not by its id: 1 before a copy is printed, 0 again if the
// printing fails.
void TGeraEtiquetaTesteira::marcarSegundaVia(int v)
{
    executar(SqlSegundaVia, {{u"segunda_via"_s, v}, {u"numero_caixa"_s, etiqueta_.numeroCaixa}});
}

// Runs the steps for one label after another. A failure in validation or printing is kept in
// validouEtq and etiquetaImpressa for that label, while AbandonoEtiqueta and other exceptions
// leave the loop for run() to handle.
void TGeraEtiquetaTesteira::Execute()
{
    TEtiqueta& e = etiqueta_;
    e.iteracaoEtiquetas = 0;
    const int pedidas = e.qtdEtiquetas;
    naTela([&] {
        if (e.textoStatus)
            e.textoStatus(tr("Etiquetas : 1 de ") + QString::number(pedidas));
    });
    // A count of zero or less still issues one label.
    if (e.qtdEtiquetas <= 0)
        e.qtdEtiquetas = 1;
    naTela([&] {
        if (e.progresso)
            e.progresso(0, e.qtdEtiquetas);
    });
    for (int i = 0; i < e.qtdEtiquetas; ++i) {
        // Looked at only between labels, so one already begun is carried through to the end.
        if (isInterruptionRequested())
            return;
        e.iteracaoEtiquetas += 1;
        // A number given in the request serves the first label alone. With three labels and number
        // "A1", the first keeps A1 and the other two get new numbers; "ISENTO" is kept for all
        // three.
        if (e.numeroCaixa.toUpper() != u"ISENTO"_s && (e.numeroCaixa.isEmpty() || i > 0))
            e.numeroCaixa = GerarNumeroCaixa();
        validouEtq = true;
        e.retornoValidacaoTesteira = true;
        // Without this reset, a label that creates no box would be printed with the id of the one
        // before it.
        e.idLoteEntradaGerado = QVariant();
        if (e.validaTesteira) {
            ValidarEtiquetaTesteira();
            if (e.etiquetaRetornoMateriaPrima) {
                e.pesoRetornoMateriaPrima -= e.pesoLiquido;
                e.qtdeEtiquetaRetorno -= 1;
                if (!validouEtq)
                    return;
            }
        }
        if (validouEtq && e.geraLoteEntrada) {
            // Set before the call because GerarLoteEntrada writes it into the box row.
            e.producao = 1;
            GerarLoteEntrada();
        }
        if (validouEtq && e.atualizaLoteAbate == 1)
            AtualizarLoteAbate();
        if (validouEtq && e.imprimeTesteira) {
            // A copy without its reason is never printed nor recorded.
            if (e.seta2ViaImpressa && e.idMotivoSegundaVia.toDouble() == 0) {
                mostrarMensagem(tr("É obrigatório informar o motivo da 2ª Via da Etiqueta!"), 20,
                                true);
                validouEtq = false;
            } else {
                // The mark on the box and the record of the copy are confirmed together, and
                // before printing. The block ends the transaction there, so none is open while the
                // label is rendered and sent.
                if (e.seta2ViaImpressa) {
                    Transacao t(m_db);
                    marcarSegundaVia(1);
                    executar(SqlRegistraSegundaVia,
                             {{u"ID_LOTE_ENTRADA"_s, e.idLoteEntrada},
                              {u"ID_MOTIVO_SEGUNDA_VIA"_s, e.idMotivoSegundaVia.toDouble()},
                              {u"ESTACAO"_s, e.nomeTerminal},
                              {u"USUARIO"_s, e.usuarioSegundaVia}});
                    t.confirmar();
                }
                bool ok = ImprimirEtiquetaLayout(e.idLayoutImpressao);
                // The second layout is optional, 0 meaning none, and is tried only when the first
                // was sent.
                if (ok && e.idLayoutImpressaoSecundaria != 0)
                    ok = ImprimirEtiquetaLayout(e.idLayoutImpressaoSecundaria);
                if (!ok && e.seta2ViaImpressa)
                    marcarSegundaVia(0); // the second-copy row stays
            }
        }
        e.retornoValidacaoTesteira = validouEtq;
        naTela([&] {
            if (e.progresso)
                e.progresso(e.iteracaoEtiquetas, e.qtdEtiquetas);
            if (e.textoStatus)
                e.textoStatus(tr("Etiquetas Impressas: ") + QString::number(e.iteracaoEtiquetas) +
                              tr(" de ") + QString::number(e.qtdEtiquetas));
            if (e.reabrirConsultas) {
                // A failed refresh must not escape into the screen's event loop, nor stop the
                // remaining labels, so it is ignored.
                try {
                    e.reabrirConsultas();
                } catch (const std::exception&) {
                }
            }
        });
        if (validouEtq) {
            // With printing switched off, a validated label counts as done and the panel is shown.
            // If printing was wanted and failed, the result turns false even though the validation
            // passed.
            if (etiquetaImpressa || !e.imprimeTesteira) {
                // "Peso Confirmado" on the screen for 800 ms; the worker
                // waits, the screen does not.
                if (e.painelConfirmacao) {
                    naTela([&] { e.painelConfirmacao(true); });
                    QThread::msleep(800);
                    naTela([&] { e.painelConfirmacao(false); });
                }
            } else {
                e.retornoValidacaoTesteira = false;
            }
        } else {
            e.retornoValidacaoTesteira = etiquetaImpressa;
        }
    }
}

} // namespace desossa
