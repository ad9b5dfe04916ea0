#include "Consulta.h"

#include "BaseDados.h"
#include "Erro.h"
#include "SessaoBanco.h"
#include "Transacao.h"

#include <libpq-fe.h>
#include <QCoreApplication>
#include <QHashFunctions>
#include <QMutex>
#include <QPointer>
#include <QSqlDriver>
#include <QSqlError>
#include <unordered_map>
#include <utility>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

// Statements prepared on the server, kept per connection and text for the
// next Consulta of the same text. One Consulta holds a statement at a time
// (it is taken out of the store meanwhile); a text in use twice at once is
// prepared twice and one of them dropped on return.
struct Preparada
{
    Preparada() = default;
    Preparada(Preparada&&) = default;
    Preparada& operator=(Preparada&&) = default;

    QSqlQuery query;
    QPointer<QSqlDriver> driver; // the connection's driver it was prepared on
    quint64 geracao = 0;         // and the session (sessaoAtual)
    quint64 uso = 0;
};

struct PreparadasConexao
{
    std::unordered_map<QString, Preparada> porTexto;
    // Statements to drop once the session is outside any transaction (see
    // sessaoOciosa).
    std::vector<QSqlQuery> descartar;
};

constexpr size_t MaximoPreparadas = 64;
QMutex g_travaPreparadas;
std::unordered_map<QString, PreparadasConexao> g_preparadas;
quint64 g_uso = 0;

PGconn* conexaoPq(const QSqlDatabase& db)
{
    if (!db.isValid() || !db.driver())
        return nullptr;
    const QVariant h = db.driver()->handle();
    if (!h.isValid() ||
        (qstrcmp(h.typeName(), "PGconn*") != 0 && qstrcmp(h.typeName(), "pg_conn*") != 0))
        return nullptr;
    return *static_cast<PGconn* const*>(h.constData());
}

// The server session a statement is prepared on: the connection's generation
// (SessaoBanco::geracao) and libpq's connection and server process, which
// also change when the connection is closed and opened by other means.
quint64 sessaoAtual(const QSqlDatabase& db)
{
    PGconn* c = conexaoPq(db);
    return qHashMulti(0, SessaoBanco::geracao(db), quintptr(c), c ? PQbackendPID(c) : 0);
}

// Dropping a prepared statement sends DEALLOCATE, which fails for one of a
// lost session and, inside a transaction, would abort it: statements are
// dropped only while the session is outside any transaction.
bool sessaoOciosa(const QSqlDatabase& db)
{
    if (!db.isValid() || !db.isOpen() || !db.driver())
        return false;
    if (PGconn* c = conexaoPq(db))
        return PQtransactionStatus(c) == PQTRANS_IDLE;
    return !Transacao::ativa(db);
}

bool tomarPreparada(const QSqlDatabase& db, const QString& texto, quint64 geracao,
                    QSqlQuery& destino)
{
    QSqlQuery achada;
    {
        QMutexLocker l(&g_travaPreparadas);
        const auto c = g_preparadas.find(db.connectionName());
        if (c == g_preparadas.end())
            return false;
        const auto it = c->second.porTexto.find(texto);
        if (it == c->second.porTexto.end() || !it->second.driver ||
            it->second.driver != db.driver() || it->second.geracao != geracao)
            return false;
        achada = std::move(it->second.query);
        c->second.porTexto.erase(it);
    }
    destino = std::move(achada);
    return true;
}

void guardarPreparada(const QSqlDatabase& db, const QString& texto, Preparada p)
{
    const quint64 geracao = sessaoAtual(db);
    const bool ociosa = sessaoOciosa(db);
    std::vector<QSqlQuery> soltar; // dropped after the lock is released
    {
        QMutexLocker l(&g_travaPreparadas);
        PreparadasConexao& c = g_preparadas[db.connectionName()];
        const auto valida = [&](const Preparada& x) {
            return x.driver && x.driver == db.driver() && x.geracao == geracao;
        };
        const auto largar = [&](QSqlQuery q) {
            if (ociosa)
                soltar.push_back(std::move(q));
            else
                c.descartar.push_back(std::move(q));
        };
        for (auto it = c.porTexto.begin(); it != c.porTexto.end();) {
            if (!valida(it->second)) {
                largar(std::move(it->second.query));
                it = c.porTexto.erase(it);
            } else {
                ++it;
            }
        }
        if (!valida(p) || c.porTexto.count(texto) != 0) {
            largar(std::move(p.query));
        } else {
            p.uso = ++g_uso;
            c.porTexto.emplace(texto, std::move(p));
            if (c.porTexto.size() > MaximoPreparadas) {
                auto velha = c.porTexto.begin();
                for (auto it = c.porTexto.begin(); it != c.porTexto.end(); ++it)
                    if (it->second.uso < velha->second.uso)
                        velha = it;
                largar(std::move(velha->second.query));
                c.porTexto.erase(velha);
            }
        }
        if (ociosa) {
            for (auto& q : c.descartar)
                soltar.push_back(std::move(q));
            c.descartar.clear();
        }
    }
}

} // namespace

QStringList nomesDeBinds(const QString& sql)
{
    // Same reading as Qt's own placeholder parser: text between single or
    // double quotes is skipped, "::" is a cast, ":name" is a bind.
    QStringList nomes;
    QChar aspas;
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql.at(i);
        if (!aspas.isNull()) {
            if (c == aspas)
                aspas = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"') {
            aspas = c;
        } else if (c == u':') {
            if (i + 1 < n && sql.at(i + 1) == u':') {
                ++i;
                continue;
            }
            qsizetype j = i + 1;
            while (j < n && (sql.at(j).isLetterOrNumber() || sql.at(j) == u'_'))
                ++j;
            if (j > i + 1) {
                const QString nome = sql.mid(i, j - i);
                if (!nomes.contains(nome))
                    nomes.append(nome);
                i = j - 1;
            }
        }
    }
    return nomes;
}

Consulta::Consulta(const QString& nomeBase) : Consulta(BaseDados::obter(nomeBase)) {}

Consulta::Consulta() : Consulta(BaseDados::obter(BaseDados::Principal)) {}

Consulta::Consulta(const QSqlDatabase& db) : m_db(db), m_query(db) {}

Consulta::~Consulta()
{
    devolverPreparada();
}

void Consulta::devolverPreparada()
{
    if (m_textoPreparado.isEmpty())
        return;
    m_query.finish();
    Preparada p;
    p.query = std::move(m_query);
    p.driver = m_db.driver();
    p.geracao = m_geracaoPreparada;
    m_query = QSqlQuery(m_db);
    guardarPreparada(m_db, std::exchange(m_textoPreparado, QString()), std::move(p));
}

void Consulta::setSql(const QString& sql)
{
    fechar();
    m_linhas = QStringList{sql};
}

void Consulta::adicionarLinha(const QString& linha)
{
    fechar();
    m_linhas.append(linha);
}

QString Consulta::sql() const
{
    return m_linhas.join(u'\n');
}

void Consulta::bind(const QString& nome, const QVariant& valor)
{
    const QString chave = nome.startsWith(u':') ? nome.mid(1) : nome;
    for (auto& [n, v] : m_binds) {
        if (n.compare(chave, Qt::CaseInsensitive) == 0) {
            v = valor;
            return;
        }
    }
    m_binds.emplace_back(chave, valor);
}

QVariant Consulta::paraEnvio(const QVariant& valor) const
{
    // Qt sends a date-time as an instant of the workstation's zone, and the
    // server turns it into the session's zone: a workstation set to another
    // zone than the plant's would shift every date-time it writes. The
    // module's date-times are the plant's wall clock, so they go out as such.
    if (valor.typeId() != QMetaType::QDateTime)
        return valor;
    const QDateTime dt = valor.toDateTime();
    if (!dt.isValid() || dt.timeSpec() != Qt::LocalTime)
        return valor;
    const QTimeZone fuso = BaseDados::fusoDaSessao(m_db);
    if (!fuso.isValid())
        return valor;
    return QDateTime(dt.date(), dt.time(), fuso);
}

void Consulta::rodar()
{
    fechar();
    const QString texto = sql();
    // PostgreSQL aborts the whole transaction at a failed statement. Inside a
    // transaction each statement gets a savepoint, so a failure undoes only
    // that statement and the caller may go on, as the routines expect.
    // (A transaction opened TudoOuNada is undone as a whole instead.)
    const bool emTransacao = Transacao::ativa(m_db);
    const bool protegida = emTransacao && Transacao::instrucaoProtegida(m_db);
    // A transaction whose session was lost is gone: nothing of it may run on
    // the new session. Outside one, a session already known to be lost is
    // opened again first (nothing has been sent yet).
    if (emTransacao)
        Transacao::conferirSessao(m_db);
    else
        SessaoBanco::garantirAberta(m_db);
    const bool aberta = SessaoBanco::sessaoUtil(m_db);
    const auto falhar = [&](const QSqlError& e) {
        QString motivo = e.databaseText().trimmed();
        if (motivo.isEmpty())
            motivo = e.text().trimmed();
        m_query.finish();
        // The session itself is gone: it is opened again and the operator
        // told so; the statement is not run again.
        if (aberta && (SessaoBanco::erroDeConexao(e) || !SessaoBanco::sessaoUtil(m_db)))
            SessaoBanco::perdida(m_db, motivo);
        if (protegida)
            QSqlQuery(m_db).exec(u"ROLLBACK TO SAVEPOINT desossa_instrucao"_s);
        else if (emTransacao)
            Transacao::instrucaoFalhou(m_db, motivo.isEmpty() ? e.text().trimmed() : motivo, texto);
        if (motivo.isEmpty())
            motivo =
                m_db.isOpen()
                    ? QCoreApplication::translate(
                          "desossa::Consulta",
                          "O banco de dados recusou a instrução sem informar o motivo.")
                    : QCoreApplication::translate(
                          "desossa::Consulta", "A conexão com o banco de dados não está aberta.");
        throw ErroBanco(motivo, texto, e.nativeErrorCode());
    };
    if (protegida && !m_query.exec(u"SAVEPOINT desossa_instrucao"_s))
        falhar(m_query.lastError());
    bool ok;
    if (m_binds.empty()) {
        devolverPreparada();
        ok = m_query.exec(texto);
    } else {
        // The session's prepared statement of this text, or a new one.
        const quint64 geracao = sessaoAtual(m_db);
        if (m_textoPreparado != texto || m_geracaoPreparada != geracao) {
            devolverPreparada();
            if (tomarPreparada(m_db, texto, geracao, m_query)) {
                m_textoPreparado = texto;
                m_geracaoPreparada = geracao;
            }
        }
        ok = !m_textoPreparado.isEmpty() || m_query.prepare(texto);
        if (ok && m_textoPreparado.isEmpty()) {
            m_textoPreparado = texto;
            m_geracaoPreparada = geracao;
        }
        if (ok) {
            // Qt binds by the placeholder's exact spelling; statements spell a
            // name in any case, so bind every spelling present in the text.
            const auto nomes = nomesDeBinds(texto);
            for (const QString& espaco : nomes) {
                const QString semDoisPontos = espaco.startsWith(u':') ? espaco.mid(1) : espaco;
                bool achou = false;
                for (const auto& [n, v] : m_binds) {
                    if (n.compare(semDoisPontos, Qt::CaseInsensitive) == 0) {
                        m_query.bindValue(espaco, paraEnvio(v));
                        achou = true;
                        break;
                    }
                }
                if (!achou)
                    m_query.bindValue(espaco, QVariant());
            }
            ok = m_query.exec();
        }
    }
    if (!ok)
        falhar(m_query.lastError());
    if (protegida)
        QSqlQuery(m_db).exec(u"RELEASE SAVEPOINT desossa_instrucao"_s);
}

void Consulta::abrir()
{
    rodar();
    m_aberta = true;
    m_temLinha = m_query.isSelect() && m_query.first();
}

void Consulta::executar()
{
    rodar();
    m_aberta = false;
    m_temLinha = false;
}

void Consulta::fechar()
{
    if (m_query.isActive())
        m_query.finish();
    m_aberta = false;
    m_temLinha = false;
}

bool Consulta::proximo()
{
    m_temLinha = m_aberta && m_query.next();
    return m_temLinha;
}

int Consulta::linhasAfetadas() const
{
    return m_query.numRowsAffected();
}

int Consulta::quantidadeCampos() const
{
    return m_query.record().count();
}

QString Consulta::nomeCampo(int i) const
{
    return m_query.record().fieldName(i);
}

bool Consulta::temCampo(const QString& nome) const
{
    return m_query.record().indexOf(nome) >= 0;
}

QVariant Consulta::campo(const QString& nome) const
{
    const int i = m_query.record().indexOf(nome);
    if (i < 0)
        throw Erro(u"Campo \"%1\" não encontrado."_s.arg(nome));
    return campo(i);
}

QVariant Consulta::campo(int i) const
{
    if (!m_temLinha)
        return QVariant();
    return m_query.value(i);
}

QSqlRecord Consulta::registro() const
{
    return m_query.record();
}

QList<QSqlRecord> Consulta::registros()
{
    QList<QSqlRecord> r;
    if (!m_temLinha)
        return r;
    // The driver builds a record's fields anew on each call; the rows after
    // the first copy the first one's and put their values in.
    r << m_query.record();
    // Copied fields carry no value worth copying: the row's replace them.
    QSqlRecord modelo = r.first();
    const int n = modelo.count();
    for (int i = 0; i < n; ++i)
        modelo.setValue(i, QVariant());
    while (proximo()) {
        QSqlRecord x = modelo;
        for (int i = 0; i < n; ++i)
            x.setValue(i, m_query.value(i));
        r << x;
    }
    return r;
}

} // namespace desossa
