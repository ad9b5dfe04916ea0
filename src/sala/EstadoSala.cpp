/*
 * Keeps a JSON picture of terminals, orders and charts read from PostgreSQL and emits just the
 * parts that changed. Notifications enter through aoAviso, which marks what to read; agendar sets
 * the m_lote timer, and ler takes the marks, reads, merges the rows into the kept maps and emits
 * atualizado. Two more timers mark everything for a full round and reopen lost sessions. Sessions
 * are found by connection name rather than held as members, so abrir must have succeeded before
 * ler does anything. Ages are kept with a reading of m_relogio, which lets completo bring them up
 * to date without a query.
 */
#include "EstadoSala.h"

#include "BaseDados.h"
#include "ConsultasSala.h"
#include "Erro.h"
#include "SessaoBanco.h"

#include <atomic>
#include <QDateTime>
#include <QJsonDocument>
#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

const QString Canal = u"desossa_sala"_s;

// Tables the service's login must not be able to change.
const QString SqlPodeEscrever = uR"(SELECT r.rolsuper
    OR has_table_privilege('korva_pec.pesagem_desossa', 'INSERT, UPDATE, DELETE')
    OR has_table_privilege('korva_pcp.estado_terminal', 'INSERT, UPDATE, DELETE')
    OR has_table_privilege('korva_pcp.controle_parada_producao', 'INSERT, UPDATE, DELETE')
    OR has_table_privilege('korva_pcp.lote_entrada', 'INSERT, UPDATE, DELETE')
    OR has_table_privilege('korva_pcp.ordem_producao', 'INSERT, UPDATE, DELETE')
  FROM pg_roles r WHERE r.rolname = current_user)"_s;

// Connection names are global to the process, so two EstadoSala objects need different numbers.
// The counter is atomic because objects may be created on different threads.
int proximoNumero()
{
    static std::atomic<int> n{0};
    return ++n;
}

// Registers and opens a session under `nome`. Errors are raised as Erro. If one is raised after
// open() succeeded, the session stays registered under its name, and fechar removes it at the next
// abrir or on destruction.
QSqlDatabase abrirSessao(const ConfiguracaoConexao& c, const QString& nome,
                         const QString& servidores, const QString& atributo)
{
    if (!QSqlDatabase::isDriverAvailable(u"QPSQL"_s))
        throw Erro(u"O driver PostgreSQL do Qt (QPSQL) não está instalado."_s);
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QPSQL"_s, nome);
    // With no host set, libpq uses its own default, which the error message below calls local.
    if (!servidores.isEmpty())
        db.setHostName(servidores);
    db.setPort(c.porta);
    db.setDatabaseName(c.nomeBanco);
    db.setUserName(c.usuario);
    QString senha = c.lerSenha();
    // An empty password is not passed on, which leaves libpq to its own sources, such as a
    // password file.
    if (!senha.isEmpty())
        db.setPassword(senha);
    // The QPSQL driver separates options with semicolons. The session attribute matters when
    // several servers are listed: libpq tries them until one fits.
    db.setConnectOptions(QString::fromLatin1(SessaoBanco::OpcoesLimite) +
                         u";application_name=desossa-sala"_s +
                         (atributo.isEmpty() ? QString() : u";target_session_attrs="_s + atributo));
    const bool ok = db.open();
    if (!ok) {
        // The reason must be taken before the handle is dropped below. Failures that carry no
        // server text fall back to the driver's general message.
        const QString motivo = db.lastError().databaseText().trimmed().isEmpty()
                                   ? db.lastError().text().trimmed()
                                   : db.lastError().databaseText().trimmed();
        // removeDatabase expects no live handle to the connection, so the local one is emptied
        // first. Removing the name lets a later attempt register it again.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(nome);
        throw Erro(u"Não foi possível conectar ao banco de dados %1 (%2): %3"_s.arg(
            servidores.isEmpty() ? u"local"_s : servidores, c.nomeBanco, motivo));
    }
    BaseDados::prepararSessao(db);
    // The setting belongs to the session, so it is made again on every opening, including
    // reopenings.
    QSqlQuery q(db);
    // Every transaction of the service only reads, whatever the login may do.
    if (!q.exec(u"SET default_transaction_read_only = on"_s))
        throw ErroBanco(q.lastError().databaseText(), u"SET default_transaction_read_only = on"_s);
    return db;
}

// Keeps what was read (stamped `_em`, ms of the service's clock, so a page
// opened later gets the ages as they are then) and lists what changed.
void guardarObjetos(QMap<QString, QJsonObject>& guardados, const QJsonArray& lidos,
                    const QString& chave, const QSet<QString>& sempre, bool tudo, qint64 carimbo,
                    QJsonArray& mudou, QJsonArray& saiu)
{
    // Keys present in this reading; after a full reading, a kept key missing from here has left
    // the room.
    QSet<QString> vistos;
    // The ages move by themselves on the page; a change of them alone is not
    // pushed, unless the terminal itself wrote (it is in `sempre`).
    auto semIdades = [](QJsonObject o) {
        o.remove(u"silencio"_s);
        o.remove(u"desdePesagem"_s);
        o.remove(u"_em"_s);
        if (o.value(u"parada"_s).isObject()) {
            QJsonObject p = o.value(u"parada"_s).toObject();
            p.remove(u"segundos"_s);
            o.insert(u"parada"_s, p);
        }
        return o;
    };
    for (const QJsonValue& v : lidos) {
        const QJsonObject o = v.toObject();
        // The key may be text (nome) or a number (id); going through a variant gives both one text
        // form.
        const QString k = o.value(chave).toVariant().toString();
        vistos.insert(k);
        const auto it = guardados.constFind(k);
        // Pushed when new, when listed in `sempre`, or when something besides the ages differs. A
        // terminal whose silencio alone went from 5 to 15 is stored again but not pushed.
        if (it == guardados.cend() || sempre.contains(k) || semIdades(*it) != semIdades(o))
            mudou.append(o);
        // Stored even when nothing is pushed, so that the ages and their stamp stay a matching
        // pair. The pushed object `o` does not carry the stamp.
        QJsonObject guardado = o;
        guardado.insert(u"_em"_s, double(carimbo));
        guardados.insert(k, guardado);
    }
    // Absence means something just after a full reading. After a partial one, this loop would drop
    // every object that was not asked for.
    if (tudo) {
        for (auto it = guardados.begin(); it != guardados.end();) {
            if (!vistos.contains(it.key())) {
                saiu.append(it.key());
                // erase returns the next valid iterator, so the loop advances by hand in the other
                // branch.
                it = guardados.erase(it);
            } else {
                ++it;
            }
        }
    }
}

} // namespace

// Sets up names and timers only; no session is opened until iniciar.
EstadoSala::EstadoSala(ConfiguracaoSala configuracao, QObject* pai)
    : QObject(pai), m_c(std::move(configuracao))
{
    const int n = proximoNumero();
    m_nomeAvisos = u"sala_avisos_%1"_s.arg(n);
    // Equal names are how the rest of the class recognises that one session does both jobs.
    m_nomeLeitura = m_c.servidorLeitura.isEmpty() ? m_nomeAvisos : u"sala_leitura_%1"_s.arg(n);
    m_relogio.start();
    m_lote.setSingleShot(true);
    // Notifications of one burst (a confirmation and the terminal's row
    // written right after it) are read together.
    m_lote.setInterval(IntervaloLote);
    connect(&m_lote, &QTimer::timeout, this, &EstadoSala::ler);
    m_periodico.setInterval(10000);
    // Reads directly instead of through agendar. If m_lote is also pending, it fires later and
    // finds few or no marks.
    connect(&m_periodico, &QTimer::timeout, this, [this] {
        m_todosTerminais = m_todasOrdens = m_graficos = true;
        ler();
    });
    m_reabrir.setInterval(2000);
    connect(&m_reabrir, &QTimer::timeout, this, [this] {
        try {
            abrir();
            // Stopped before ler, because ler may lose the session again and perdeuBanco then
            // restarts this timer; stopping afterwards would cancel that. When abrir throws, the
            // timer keeps running and the next tick tries again.
            m_reabrir.stop();
            // Notifications sent while no session was listening are gone, so everything must be
            // read again.
            marcarTudo();
            ler();
        } catch (const Erro& e) {
            m_motivoBanco = e.mensagem();
        }
    });
}

EstadoSala::~EstadoSala()
{
    // The connections live in Qt's global registry and would outlive the object if not removed
    // here.
    fechar();
}

// May be called with nothing open or with a half-finished opening, since each name is checked
// first. When both names are the same, the second pass finds the connection already gone.
void EstadoSala::fechar()
{
    for (const QString& n : {m_nomeAvisos, m_nomeLeitura}) {
        // Prepared statements hold on to their connection, so they have to go before it is closed
        // and removed.
        ConsultasSala::esquecer(n);
        if (QSqlDatabase::contains(n)) {
            {
                // The inner block ends this handle's life before removeDatabase runs. The false
                // argument avoids opening a session merely to close it.
                QSqlDatabase db = QSqlDatabase::database(n, false);
                db.close();
            }
            QSqlDatabase::removeDatabase(n);
        }
    }
    m_aberto = false;
}

// Opens everything or throws. m_aberto becomes true at the very end, so ler does nothing after a
// partial opening; starting with fechar clears what an earlier attempt left.
void EstadoSala::abrir()
{
    fechar();
    // The notifications come only from the primary (a standby cannot LISTEN).
    const bool lista = m_c.banco.servidor.contains(u',');
    // With a comma-separated list, libpq is asked for the primary among the servers; a single
    // server is taken as it is.
    QSqlDatabase avisos =
        abrirSessao(m_c.banco, m_nomeAvisos, m_c.banco.servidor, lista ? u"primary"_s : QString());
    // The returned handle is not needed: the session stays registered, and ler looks it up by
    // name.
    if (m_nomeLeitura != m_nomeAvisos)
        abrirSessao(m_c.banco, m_nomeLeitura, m_c.servidorLeitura, u"prefer-standby"_s);
    {
        QSqlQuery q(avisos);
        if (!q.exec(SqlPodeEscrever))
            throw Erro(u"Não foi possível verificar os direitos do login %1: %2"_s.arg(
                m_c.banco.usuario, q.lastError().databaseText().trimmed()));
        // has_table_privilege with several rights is true when the login holds any one of them, so
        // a single write right on one listed table is enough to refuse. Superusers are refused by
        // the first term.
        if (q.next() && q.value(0).toBool())
            throw Erro(
                u"O login %1 pode alterar dados da produção. A página da sala lê com um "
                u"login que só pode ler (membro de korva_sala_leitura, sem outros papéis): "
                u"configure-o em [sala] usuario= e arquivo_senha=."_s.arg(m_c.banco.usuario));
    }
    QSqlDriver* d = avisos.driver();
    if (!d->subscribeToNotification(Canal))
        throw Erro(u"Não foi possível ouvir as notificações (LISTEN %1): %2"_s.arg(
            Canal, d->lastError().text()));
    // A reopened session has a new driver object, so both the LISTEN and this connection are made
    // again each time; the old connection ends with the old driver.
    connect(d, &QSqlDriver::notification, this, &EstadoSala::aoAviso, Qt::UniqueConnection);
    m_aberto = true;
    m_bancoOk = true;
    m_motivoBanco.clear();
}

void EstadoSala::iniciar()
{
    abrir();
    marcarTudo();
    ler();
    // ler reports a lost session through perdeuBanco instead of throwing, so the failure is turned
    // into an exception here for the caller.
    if (!m_bancoOk)
        throw Erro(m_motivoBanco);
    m_periodico.start();
}

void EstadoSala::marcarTudo()
{
    m_todosTerminais = m_todasOrdens = m_graficos = true;
}

// Turns a notification into marks and reads nothing itself, so a burst costs one round of ler.
void EstadoSala::aoAviso(const QString& nome, QSqlDriver::NotificationSource, const QVariant& carga)
{
    if (nome != Canal)
        return;
    ++m_avisos;
    // A payload that is not a JSON object yields empty fields, and the function then leaves at the
    // empty-type branch without scheduling.
    const QJsonObject a = QJsonDocument::fromJson(carga.toString().toUtf8()).object();
    const QString tipo = a.value(u"k"_s).toString();
    const QString terminal = a.value(u"t"_s).toString();
    const double ordem = a.value(u"o"_s).toDouble();
    // Type v is held back because a mark here means the terminal is read and pushed whole.
    if (!terminal.isEmpty() && tipo != u"v"_s)
        m_terminaisMarcados.insert(terminal);
    if (ordem > 0)
        m_ordensMarcadas.insert(ordem);
    if (tipo == u"c"_s || tipo == u"e"_s) {
        m_graficos = true;
        // Both types touch the charts, but just c adds an entry to the list of weighings in the
        // next push.
        if (tipo == u"c"_s)
            m_pesagens.append(a.value(u"id"_s));
    } else if (tipo == u"p"_s) {
        m_graficos = true;
    } else if (tipo == u"v"_s) {
        // Alive, nothing new: no read; the page is told it heard from it
        // with the next push, within 2 s (it greys a tile after 15). A
        // terminal the page does not show yet (a new day) is read.
        if (m_terminais.contains(terminal)) {
            m_vivos.insert(terminal);
            // If a push is already due, it carries this terminal as well, so the longer wait is
            // set only when the timer is idle.
            if (!m_lote.isActive())
                m_lote.start(IntervaloVivos);
            return;
        }
        m_terminaisMarcados.insert(terminal);
    } else if (tipo == u"h"_s) {
        // Only the terminal: when its order changed, both orders' "who is on
        // it" are read again after it (ler).
    } else if (tipo.isEmpty()) {
        return;
    }
    agendar();
}

void EstadoSala::agendar()
{
    // Soon after a quiet moment; in a busy room at most every 400 ms, each
    // push carrying what came meanwhile (fifty pages cost fifty writes a
    // push). A push already due sooner stays; one due later (only "heard
    // from" waiting) is brought forward.
    const qint64 desde = m_ultimoEnvio.isValid() ? m_ultimoEnvio.elapsed() : 1000000;
    const int ms = int(qMax<qint64>(IntervaloLote, IntervaloMinimo - desde));
    if (!m_lote.isActive() || m_lote.remainingTime() > ms)
        m_lote.start(ms);
}

// Closes both sessions even if one was lost, since abrir opens them together. The previous flag is
// read first so that repeated failures tell the page once.
void EstadoSala::perdeuBanco(const QString& motivo)
{
    const bool estava = m_bancoOk;
    m_bancoOk = false;
    m_motivoBanco = motivo;
    fechar();
    if (!m_reabrir.isActive())
        m_reabrir.start();
    if (estava)
        emit atualizado(
            QJsonDocument(QJsonObject{{u"banco"_s, false}}).toJson(QJsonDocument::Compact));
}

// One round: take the marks, read terminals, then orders, then charts, and push the differences.
// The order matters, because a terminal found on another order adds orders to the list read next.
void EstadoSala::ler()
{
    if (!m_aberto)
        return;
    const QSqlDatabase db = QSqlDatabase::database(m_nomeLeitura, false);
    const QStringList terminais(m_terminaisMarcados.cbegin(), m_terminaisMarcados.cend());
    QList<double> ordens(m_ordensMarcadas.cbegin(), m_ordensMarcadas.cend());
    const bool todosTerminais = m_todosTerminais, todasOrdens = m_todasOrdens;
    // A standby may be a little behind the notification: read again later.
    if (m_nomeLeitura != m_nomeAvisos && (!terminais.isEmpty() || !ordens.isEmpty())) {
        const QSet<QString> t = m_terminaisMarcados;
        const QSet<double> o = m_ordensMarcadas;
        for (int ms : {250, 1000})
            QTimer::singleShot(ms, this, [this, t, o] {
                m_terminaisMarcados.unite(t);
                m_ordensMarcadas.unite(o);
                m_graficos = true;
                agendar();
            });
    }
    // Kept after the marks are cleared: these terminals are pushed even if unchanged, and are left
    // out of the "heard from" list below.
    const QSet<QString> escreveram = m_terminaisMarcados;
    m_terminaisMarcados.clear();
    const QSet<QString> vivos = m_vivos;
    m_vivos.clear();
    m_ordensMarcadas.clear();
    m_todosTerminais = m_todasOrdens = false;
    QJsonObject mudou;
    try {
        ++m_leituras;
        if (todosTerminais || !terminais.isEmpty()) {
            QJsonArray m, saiu;
            // Taken before guardarObjetos overwrites the kept rows. A terminal not known yet
            // counts as order 0.
            QHash<QString, double> ordemAntes;
            for (const QString& t : terminais)
                ordemAntes.insert(t, m_terminais.value(t).value(u"ordem"_s).toDouble());
            guardarObjetos(m_terminais,
                           ConsultasSala::terminais(db, todosTerminais ? QStringList() : terminais),
                           u"nome"_s, escreveram, todosTerminais, m_relogio.elapsed(), m, saiu);
            // A terminal on another order: both orders' "who is on it".
            for (auto it = ordemAntes.cbegin(); it != ordemAntes.cend(); ++it) {
                const double agora = m_terminais.value(it.key()).value(u"ordem"_s).toDouble();
                if (agora != it.value()) {
                    // Going from order 12 to 15 adds both. Coming from no order adds just 15, as 0
                    // is skipped.
                    for (double o : {it.value(), agora})
                        if (o > 0 && !ordens.contains(o))
                            ordens.append(o);
                }
            }
            if (!m.isEmpty())
                mudou.insert(u"terminais"_s, m);
            if (!saiu.isEmpty())
                mudou.insert(u"terminaisSairam"_s, saiu);
        }
        // An empty list asks ConsultasSala for all orders, so this check keeps a round without
        // marked orders from reading everything.
        if (todasOrdens || !ordens.isEmpty()) {
            QJsonArray lidas = ConsultasSala::ordens(db, todasOrdens ? QList<double>() : ordens);
            QMap<QString, QJsonObject> porId;
            // guardarObjetos works with text keys, so the numbers are written in full to match the
            // ids read. The default format would turn 1234567 into 1.23457e+06, and the order
            // would look new.
            for (auto it = m_ordens.cbegin(); it != m_ordens.cend(); ++it)
                porId.insert(QString::number(it.key(), 'f', 0), it.value());
            QJsonArray m, saiu;
            guardarObjetos(porId, lidas, u"id"_s, {}, todasOrdens, m_relogio.elapsed(), m, saiu);
            // Rebuilt from porId so that orders erased there leave this map too.
            m_ordens.clear();
            for (auto it = porId.cbegin(); it != porId.cend(); ++it)
                m_ordens.insert(it.key().toDouble(), it.value());
            if (!m.isEmpty())
                mudou.insert(u"ordens"_s, m);
            if (!saiu.isEmpty())
                mudou.insert(u"ordensSairam"_s, saiu);
        }
        lerGraficos(mudou);
    } catch (const ErroConexao& e) {
        perdeuBanco(e.mensagem());
        return;
    } catch (const Erro& e) {
        // A statement error (not a lost session): what was read stays; the
        // next round tries again.
        qWarning("desossa-sala: %s", qPrintable(e.mensagem()));
        // A lost session can also surface as a plain statement error, so both sessions are
        // checked. If they are still open, the marks taken above are not restored; the periodic
        // full round covers them.
        QSqlDatabase avisos = QSqlDatabase::database(m_nomeAvisos, false);
        if (!avisos.isOpen() || !QSqlDatabase::database(m_nomeLeitura, false).isOpen())
            perdeuBanco(e.mensagem());
        return;
    }
    // The terminals heard from with nothing new (and not read just now).
    QJsonArray ouvidos;
    // A terminal may have left in this round's full reading, or have been read as marked; either
    // way it is not listed here.
    for (const QString& t : vivos) {
        auto it = m_terminais.find(t);
        if (it == m_terminais.end() || escreveram.contains(t))
            continue;
        it->insert(u"silencio"_s, 0);
        it->insert(u"_em"_s, double(m_relogio.elapsed()));
        ouvidos.append(t);
    }
    if (!ouvidos.isEmpty())
        mudou.insert(u"vivos"_s, ouvidos);
    if (!m_bancoOk) {
        m_bancoOk = true;
        mudou.insert(u"banco"_s, true);
    }
    // Emptied only when handed on: a round that failed has returned above, and its weighings wait
    // for the next push.
    if (!m_pesagens.isEmpty()) {
        mudou.insert(u"pesagens"_s, m_pesagens);
        m_pesagens = QJsonArray();
    }
    // A round without changes sends nothing and does not restart m_ultimoEnvio, so it does not
    // delay the next real push.
    if (!mudou.isEmpty()) {
        m_ultimoEnvio.start();
        emit atualizado(QJsonDocument(mudou).toJson(QJsonDocument::Compact));
    }
}

// Runs inside the try block of ler, so its errors are handled there with the others.
void EstadoSala::lerGraficos(QJsonObject& mudou)
{
    if (!m_graficos)
        return;
    // At most every 5 s (the charts count by 10 minutes): a busy room would
    // otherwise read the day's weighings on every confirmation.
    if (m_ultimosGraficos.isValid() && m_ultimosGraficos.elapsed() < IntervaloGraficos) {
        // m_graficos stays set, and the rest of the interval is waited out: 2000 ms after the last
        // read, the timer gets 3000. If another round has read the charts by then, the flag is
        // clear and nothing is scheduled.
        const qint64 falta = IntervaloGraficos - m_ultimosGraficos.elapsed();
        QTimer::singleShot(falta, this, [this] {
            if (m_graficos)
                agendar();
        });
        return;
    }
    // Flag and clock are set before the queries, so a failed read also uses up the interval.
    m_graficos = false;
    m_ultimosGraficos.start();
    const QSqlDatabase db = QSqlDatabase::database(m_nomeLeitura, false);
    const QJsonObject ritmo = ConsultasSala::ritmo(db);
    const QJsonArray histogramas = ConsultasSala::histogramas(db);
    const QJsonArray paradas = ConsultasSala::paradas(db);
    // The assignment inside the call stores the new value and passes it on, keeping the copy for
    // completo in step with the push.
    if (ritmo != m_ritmo)
        mudou.insert(u"ritmo"_s, m_ritmo = ritmo);
    if (histogramas != m_histogramas)
        mudou.insert(u"histogramas"_s, m_histogramas = histogramas);
    if (paradas != m_paradas)
        mudou.insert(u"paradas"_s, m_paradas = paradas);
}

QJsonObject EstadoSala::partesCompletas() const
{
    QJsonArray terminais, ordens;
    // Works on copies, so the kept rows retain their stamp. A silencio of 12 stamped at 50000 ms
    // and asked for at 53000 ms goes out as 15; take() also removes the stamp from the output.
    for (QJsonObject t : m_terminais) {
        // The ages as they are now.
        const double passou =
            double(m_relogio.elapsed() - qint64(t.take(u"_em"_s).toDouble())) / 1000;
        t.insert(u"silencio"_s, t.value(u"silencio"_s).toDouble() + passou);
        // Null means there is no weighing to count from, and adding seconds would turn it into a
        // number.
        if (!t.value(u"desdePesagem"_s).isNull())
            t.insert(u"desdePesagem"_s, t.value(u"desdePesagem"_s).toDouble() + passou);
        if (t.value(u"parada"_s).isObject()) {
            // Nested JSON objects are returned by value, so the changed copy has to be inserted
            // again.
            QJsonObject p = t.value(u"parada"_s).toObject();
            p.insert(u"segundos"_s, p.value(u"segundos"_s).toDouble() + passou);
            t.insert(u"parada"_s, p);
        }
        terminais.append(t);
    }
    // Orders get the stamp from guardarObjetos too, but have no ages to move, so it is just
    // removed.
    for (QJsonObject o : m_ordens) {
        o.remove(u"_em"_s);
        ordens.append(o);
    }
    return {{u"completo"_s, true},    {u"banco"_s, m_bancoOk}, {u"terminais"_s, terminais},
            {u"ordens"_s, ordens},    {u"ritmo"_s, m_ritmo},   {u"histogramas"_s, m_histogramas},
            {u"paradas"_s, m_paradas}};
}

// Answers from what is kept, without a query, so it also works while the database is away. The
// parts have the same names as in the pushes, with `completo` marking the whole.
QByteArray EstadoSala::completo() const
{
    return QJsonDocument(partesCompletas()).toJson(QJsonDocument::Compact);
}

} // namespace desossa
