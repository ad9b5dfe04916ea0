/*
 * Stores each label sent to a printer as one database row and reads the rows back for display. The
 * hook object ties this to printing: while it is installed, the station's print callback passes
 * label and port to guardar, which inserts the row and, on the first success of a day, also runs
 * the removal of old rows. Database errors in guardar and in the removal are logged and turned
 * into a return value, whereas the reading methods let them reach the caller. The date of the last
 * removal is shared by all instances in the process, under a mutex.
 */
#include "ArquivoEtiquetas.h"

#include "BaseDados.h"
#include "Consulta.h"
#include "Erro.h"
#include "EtiquetasEstacao.h"

#include <QDate>
#include <QLoggingCategory>
#include <QMutex>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

Q_LOGGING_CATEGORY(logArquivo, "desossa.etiquetas.arquivo")

// One round trip: pkg_etiqueta_impressa.guardar inserts in its own
// subtransaction and returns a failure as text (null when archived).
const QString SqlGuardar =
    uR"(SELECT /*PRG #5107*/ pkg_etiqueta_impressa.guardar(CAST(:nome_terminal AS varchar), CAST(:porta AS varchar), CAST(:id_ordem_producao AS numeric), CAST(:id_pesagem_desossa AS numeric), CAST(:id_lote_entrada AS numeric), CAST(:numero_caixa AS varchar), CAST(:codificacao AS varchar), CAST(:bytes AS bytea)))"_s;

// lida reads these columns by position, so a change in their order or number has to be made there
// too. The trailing space lets callers append their WHERE clause directly.
const QString SqlColunas =
    uR"(SELECT /*PRG #5107*/ e.id_etiqueta_impressa, e.data_impressao, e.nome_terminal, e.usuario, e.porta, e.id_ordem_producao, e.id_pesagem_desossa, e.numero_caixa, e.bytes FROM korva_pec.etiqueta_impressa e )"_s;

const QString SqlApagar =
    uR"(SELECT /*PRG #5107*/ pkg_etiqueta_impressa.apagar_antigas(CAST(:dias AS integer)))"_s;

const QString SqlGraficos =
    uR"(SELECT /*PRG #5107*/ g.arquivo FROM korva_pcp.arquivos_grf g ORDER BY g.id_arquivos_grf)"_s;

QVariant ouNulo(double v)
{
    return v == 0 ? QVariant() : QVariant(v);
}

ArquivoEtiquetas::Guardada lida(const Consulta& q)
{
    ArquivoEtiquetas::Guardada g;
    g.id = q.campo(0).toLongLong();
    g.data = q.campo(1).toDateTime();
    g.nomeTerminal = q.campo(2).toString();
    g.usuario = q.campo(3).toString();
    g.porta = q.campo(4).toString();
    g.idOrdemProducao = q.campo(5).toDouble();
    g.idPesagem = q.campo(6).toDouble();
    g.numeroCaixa = q.campo(7).toString();
    g.bytes = q.campo(8).toByteArray();
    return g;
}

// The day the old labels were last removed by this program.
QMutex limpezaMutex;
// Starts as a null date, which differs from any real day, so the first label kept after the
// program starts triggers a removal.
QDate ultimaLimpeza;

} // namespace

ArquivoEtiquetas::ArquivoEtiquetas(QString nomeBase) : m_nomeBase(std::move(nomeBase)) {}

bool ArquivoEtiquetas::guardar(const EtiquetaZpl& etiqueta, const QString& porta,
                               const Origem& origem)
{
    // An empty label is reported as not kept, without touching the database.
    if (etiqueta.vazia())
        return false;
    try {
        // A failed insert is answered, not raised: inside the confirmation's
        // all-or-nothing transaction it would otherwise undo the weighing
        // whose label is already printed.
        Consulta q(BaseDados::obter(m_nomeBase));
        q.setSql(SqlGuardar);
        q.bind(u"nome_terminal"_s, origem.nomeTerminal);
        q.bind(u"porta"_s, porta.left(200));
        q.bind(u"id_ordem_producao"_s, ouNulo(origem.idOrdemProducao));
        q.bind(u"id_pesagem_desossa"_s, ouNulo(origem.idPesagem));
        q.bind(u"id_lote_entrada"_s, ouNulo(origem.idLoteEntrada));
        q.bind(u"numero_caixa"_s,
               origem.numeroCaixa.isEmpty() ? QVariant() : QVariant(origem.numeroCaixa.left(60)));
        q.bind(u"codificacao"_s, etiqueta.codificacao() == Codificacao::Utf8 ? u"U"_s : u"L"_s);
        q.bind(u"bytes"_s, etiqueta.bytes());
        q.abrir();
        // A non-null answer is the server's failure text. Errors raised as Erro, such as those
        // from the statement itself, take the catch below; both ways end in false.
        if (!q.campo(0).isNull()) {
            qCWarning(logArquivo, "%s", qUtf8Printable(q.campo(0).toString()));
            return false;
        }
    } catch (const Erro& e) {
        qCWarning(logArquivo, "%s", qUtf8Printable(e.mensagem()));
        return false;
    }
    bool limpar = false;
    {
        QMutexLocker trava(&limpezaMutex);
        if (ultimaLimpeza != QDate::currentDate()) {
            // The day is marked before the removal runs, so a failed removal is not tried again
            // until the next day or the next program start. The mutex covers only this check, not
            // the query, and lets one thread per day do the work.
            ultimaLimpeza = QDate::currentDate();
            limpar = true;
        }
    }
    if (limpar)
        apagarAntigas();
    // The result does not depend on the removal, since the label itself is already stored.
    return true;
}

std::optional<ArquivoEtiquetas::Guardada>
ArquivoEtiquetas::ultima(const QString& nomeTerminal) const
{
    Consulta q(m_nomeBase);
    q.setSql(
        SqlColunas +
        u"WHERE e.nome_terminal = :nome_terminal ORDER BY e.id_etiqueta_impressa DESC LIMIT 1"_s);
    q.bind(u"nome_terminal"_s, nomeTerminal);
    q.abrir();
    if (q.eof())
        return std::nullopt;
    return lida(q);
}

QList<ArquivoEtiquetas::Guardada> ArquivoEtiquetas::daCaixa(const QString& numeroCaixa) const
{
    Consulta q(m_nomeBase);
    // The id settles the order of labels that share the same print time.
    q.setSql(SqlColunas + u"WHERE e.numero_caixa = :numero_caixa "
                          "ORDER BY e.data_impressao DESC, e.id_etiqueta_impressa DESC"_s);
    q.bind(u"numero_caixa"_s, numeroCaixa);
    q.abrir();
    QList<Guardada> r;
    for (; !q.eof(); q.proximo())
        r << lida(q);
    return r;
}

QByteArray ArquivoEtiquetas::graficos() const
{
    Consulta q(m_nomeBase);
    q.setSql(SqlGraficos);
    QByteArray r;
    // The files are joined in id order with nothing between them, one byte per character, so the
    // result is one continuous stream of printer commands.
    for (q.abrir(); !q.eof(); q.proximo())
        r += q.campo(0).toString().toLatin1();
    return r;
}

int ArquivoEtiquetas::apagarAntigas(int dias) const
{
    try {
        Consulta q(m_nomeBase);
        q.setSql(SqlApagar);
        q.bind(u"dias"_s, dias);
        q.abrir();
        // A return of 0 can mean that nothing was old enough or that the call failed; only the log
        // tells them apart.
        return q.campo(0).toInt();
    } catch (const Erro& e) {
        qCWarning(logArquivo, "%s", qUtf8Printable(e.mensagem()));
        return 0;
    }
}

ArquivoEtiquetas::Gancho::Gancho(EtiquetasEstacao& etiquetas, const QString& nomeBase,
                                 Origem origem)
    : m_etiquetas(etiquetas)
{
    // The lambda owns its archive and its copy of the origin, so neither argument has to outlive
    // the constructor. The result of guardar is dropped: printing goes on whether or not the label
    // was kept.
    m_etiquetas.aoImprimir = [arquivo = ArquivoEtiquetas(nomeBase), origem = std::move(origem)](
                                 const EtiquetaZpl& e, const QString& porta) mutable {
        arquivo.guardar(e, porta, origem);
    };
}

ArquivoEtiquetas::Gancho::~Gancho()
{
    // Clears the callback instead of restoring an earlier one, so only one hook should be
    // installed on an object at a time. The object is held by reference and must outlive the hook.
    m_etiquetas.aoImprimir = nullptr;
}

} // namespace desossa
