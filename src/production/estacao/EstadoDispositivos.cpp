/*
 * Polls the scale, the printer and the database in rounds and keeps one Item for each, whose
 * changes go out through alterado(). iniciar() sets the timer going, and each round runs the three
 * checks in atualizar(). The scale's answer is read from the station state and the database's
 * comes from a statement run on the spot, while a network printer answers later through a probe
 * socket, so its item can change between rounds. Every result passes through definir(), which
 * drops repeats. The texto functions turn an item into the line that is shown.
 */
#include "EstadoDispositivos.h"

#include "BaseDados.h"
#include "Consulta.h"
#include "Erro.h"
#include "EstadoEstacao.h"
#include "MapaPortas.h"
#include "Transacao.h"

#include <QFileInfo>
#include <QTcpSocket>

using namespace Qt::StringLiterals;

namespace desossa {

// The station state is held by reference and must outlive this object. The port is a function, so
// each round asks for it again and a port changed meanwhile counts from the next probe.
EstadoDispositivos::EstadoDispositivos(const EstadoEstacao& estacao,
                                       std::function<QString()> portaImpressora, QString nomeBase,
                                       QObject* pai)
    : QObject(pai), m_estacao(estacao), m_portaImpressora(std::move(portaImpressora)),
      m_base(std::move(nomeBase))
{
    connect(&m_timer, &QTimer::timeout, this, &EstadoDispositivos::atualizar);
}

// The probe's handlers write to the items, so the socket goes here, while the members still exist.
// Left to QObject's own clean-up of children, it would be deleted after them.
EstadoDispositivos::~EstadoDispositivos()
{
    if (m_sonda)
        m_sonda->abort();
    delete m_sonda;
}

void EstadoDispositivos::iniciar(int ms)
{
    // The timer gives its first tick only after `ms`, so one round runs at once and the items have
    // a state from the start.
    m_timer.start(ms);
    atualizar();
}

// Only a change of state gets past the first test. An item that stays Ausente for ten rounds
// therefore keeps the time of the first failure in `desde` and emits alterado() once.
void EstadoDispositivos::definir(Item& item, Situacao s)
{
    if (item.situacao == s)
        return;
    if (s == Situacao::Ausente)
        item.desde = QDateTime::currentDateTime();
    item.situacao = s;
    emit alterado();
}

void EstadoDispositivos::atualizar()
{
    // The scale: what BalancaEstacao says while it reconnects.
    const bool usaBalanca = m_estacao.formaUsaBalanca();
    // An entry form without the scale, such as 1, gives NaoVerificado even if an old notice is
    // still set; with form 0 or 3 an empty notice means connected.
    definir(m_balanca, !usaBalanca                             ? Situacao::NaoVerificado
                       : m_estacao.tela.avisoBalanca.isEmpty() ? Situacao::Conectado
                                                               : Situacao::Reconectando);
    verificarImpressora();
    verificarBanco();
}

void EstadoDispositivos::verificarImpressora()
{
    const QString porta = m_portaImpressora ? m_portaImpressora().trimmed() : QString();
    if (porta.startsWith(u"tcp:"_s, Qt::CaseInsensitive)) {
        // "tcp:printer:9100" splits into "tcp", "printer" and "9100". Any other number of parts
        // cannot be connected to and counts as away.
        const QStringList partes = porta.split(u':');
        if (partes.size() != 3) {
            definir(m_impressora, Situacao::Ausente);
            return;
        }
        if (m_sonda) // the last try has not answered yet
            return;
        // m_sonda is a QPointer: it becomes null when deleteLater() has removed the socket, which
        // is what lets a later round start a new probe. Each of the three handlers below therefore
        // ends by deleting the socket.
        m_sonda = new QTcpSocket(this);
        QTcpSocket* s = m_sonda;
        connect(s, &QTcpSocket::connected, this, [this, s] {
            definir(m_impressora, Situacao::Conectado);
            s->abort();
            s->deleteLater();
        });
        connect(s, &QTcpSocket::errorOccurred, this, [this, s] {
            definir(m_impressora, Situacao::Ausente);
            s->deleteLater();
        });
        // The socket is the timer's context object, so the timeout is dropped when the socket is
        // deleted after an earlier answer. The 3000 ms bound a host that neither accepts nor
        // refuses.
        QTimer::singleShot(3000, s, [this, s] {
            definir(m_impressora, Situacao::Ausente);
            s->abort();
            s->deleteLater();
        });
        s->connectToHost(partes[1], quint16(partes[2].toUInt()), QIODevice::WriteOnly);
        return;
    }
    const QString caminho = MapaPortas::resolver(porta);
    if (caminho.isEmpty() || !caminho.startsWith(u'/')) {
        definir(m_impressora, Situacao::NaoVerificado); // a queue or the system printer
        return;
    }
    const QFileInfo f(caminho);
    definir(m_impressora, f.exists() && f.isWritable() ? Situacao::Conectado : Situacao::Ausente);
}

void EstadoDispositivos::verificarBanco()
{
    const QSqlDatabase db = BaseDados::obter(m_base);
    // (A session closed by a failed re-opening is still tried: the
    // statement opens it again.)
    if (!db.isValid() || Transacao::ativa(db))
        return;
    // Taken before the statement, because definir() overwrites the state that the test after the
    // try block compares with.
    const Situacao antes = m_banco.situacao;
    bool reaberta = false;
    try {
        Consulta q(m_base);
        q.setSql(u"SELECT 1"_s);
        q.abrir();
        definir(m_banco, Situacao::Conectado);
    } catch (const ErroConexao& e) {
        // Opened again: connected; not yet: away since the first failure.
        reaberta = e.restabelecida();
        definir(m_banco, reaberta ? Situacao::Conectado : Situacao::Ausente);
    } catch (const Erro&) {
        // The statement failed without a connection error. The state is not Ausente, so a later
        // success returns to connected without emitting bancoRestabelecido().
        definir(m_banco, Situacao::Reconectando);
    }
    // The statement above met the loss and swallowed its message, or the
    // session the strip saw away was opened again without a word (before a
    // statement, SessaoBanco::garantirAberta re-opens a lost session
    // silently, whether for the strip or for an operator action).
    if (m_banco.situacao == Situacao::Conectado && (reaberta || antes == Situacao::Ausente))
        emit bancoRestabelecido();
}

QString EstadoDispositivos::textoBancoRestabelecido()
{
    return tr("A conexão com o banco de dados foi perdida e foi restabelecida.");
}

QString EstadoDispositivos::texto(const QString& dispositivo, const Item& item)
{
    QString s;
    switch (item.situacao) {
    case Situacao::Conectado:
        s = QCoreApplication::translate("desossa::EstadoDispositivos", "conectado");
        break;
    case Situacao::Reconectando:
        s = QCoreApplication::translate("desossa::EstadoDispositivos", "reconectando");
        break;
    case Situacao::Ausente:
        s = QCoreApplication::translate("desossa::EstadoDispositivos", "ausente desde %1")
                .arg(item.desde.toString(u"HH:mm"_s));
        break;
    case Situacao::NaoVerificado:
        s = u"—"_s;
        break;
    }
    return dispositivo + u": "_s + s;
}

QString EstadoDispositivos::textoBalanca() const
{
    return texto(tr("Balança"), m_balanca);
}

QString EstadoDispositivos::textoImpressora() const
{
    return texto(tr("Impressora"), m_impressora);
}

QString EstadoDispositivos::textoBanco() const
{
    return texto(tr("Banco"), m_banco);
}

} // namespace desossa
