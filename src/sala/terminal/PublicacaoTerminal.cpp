/*
 * Keeps one database row per terminal up to date. definir takes new values and writes when they
 * differ from the last ones written, m_rodada writes again at each interval, and m_adiada retries
 * after a write met an open transaction. All three go through publicar, which updates m_escrito
 * only on success, so after a failure the same values still count as unwritten.
 */
#include "PublicacaoTerminal.h"

#include "BaseDados.h"
#include "Transacao.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

// Order 0 and an empty form are stored as NULL. The time comes from the database's clock and
// changes on each write, even when nothing else does. The conflict clause needs a unique key on
// nome_terminal.
const QString SqlPublicar = uR"(INSERT INTO korva_pcp.estado_terminal
       (nome_terminal, id_ordem_producao, forma_entrada, pesagem_aberta,
        situacao_balanca, balanca_ausente_desde, situacao_impressora, impressora_ausente_desde,
        situacao_banco, banco_ausente_desde, ultima_pesagem, usuario, atualizado_em)
VALUES (:terminal, NULLIF(CAST(:ordem AS numeric), 0), NULLIF(:forma, ''), :aberta,
        :balanca, CAST(:balanca_desde AS timestamp), :impressora, CAST(:impressora_desde AS timestamp),
        :banco, CAST(:banco_desde AS timestamp), CAST(:ultima AS timestamp), session_user, now())
ON CONFLICT (nome_terminal) DO UPDATE
   SET id_ordem_producao = excluded.id_ordem_producao, forma_entrada = excluded.forma_entrada,
       pesagem_aberta = excluded.pesagem_aberta,
       situacao_balanca = excluded.situacao_balanca, balanca_ausente_desde = excluded.balanca_ausente_desde,
       situacao_impressora = excluded.situacao_impressora,
       impressora_ausente_desde = excluded.impressora_ausente_desde,
       situacao_banco = excluded.situacao_banco, banco_ausente_desde = excluded.banco_ausente_desde,
       ultima_pesagem = excluded.ultima_pesagem, usuario = excluded.usuario, atualizado_em = now())"_s;

// A time as the plant's clock reads it, without a zone (timestamp(0)).
QVariant hora(const QDateTime& t)
{
    // An invalid time becomes a null string, which the CAST in the statement turns into NULL.
    return t.isValid() ? QVariant(t.toString(u"yyyy-MM-dd HH:mm:ss"_s))
                       : QVariant(QMetaType::fromType<QString>());
}

} // namespace

PublicacaoTerminal::PublicacaoTerminal(QString nomeBase, QObject* pai)
    : QObject(pai), m_base(std::move(nomeBase))
{
    connect(&m_rodada, &QTimer::timeout, this, [this] { publicar(); });
    // A write put off by an open transaction is tried again shortly.
    m_adiada.setSingleShot(true);
    m_adiada.setInterval(200);
    connect(&m_adiada, &QTimer::timeout, this, [this] { publicar(); });
}

void PublicacaoTerminal::iniciar(int ms)
{
    m_rodada.start(ms);
    publicar();
}

void PublicacaoTerminal::parar()
{
    m_rodada.stop();
    m_adiada.stop();
}

void PublicacaoTerminal::definir(const Estado& estado)
{
    m_estado = estado;
    // m_jaEscrito covers the first call, when an untouched m_escrito could equal the new values by
    // chance.
    if (!m_jaEscrito || !(m_estado == m_escrito))
        publicar();
}

bool PublicacaoTerminal::publicar()
{
    if (m_estado.terminal.isEmpty())
        return false;
    QSqlDatabase db = BaseDados::obter(m_base);
    if (!db.isValid() || !db.isOpen())
        return false;
    if (Transacao::ativa(db)) {
        m_adiada.start();
        return false;
    }
    QSqlQuery q(db);
    q.prepare(SqlPublicar);
    const Estado& e = m_estado;
    q.bindValue(u":terminal"_s, e.terminal);
    q.bindValue(u":ordem"_s, e.idOrdem);
    q.bindValue(u":forma"_s, e.formaEntrada);
    q.bindValue(u":aberta"_s, e.pesagemAberta ? 1 : 0);
    q.bindValue(u":balanca"_s, e.balanca.situacao);
    // The time is written only in situation 3; in the others a leftover `desde` is ignored and
    // NULL is stored. The printer and the database follow the same rule.
    q.bindValue(u":balanca_desde"_s, hora(e.balanca.situacao == 3 ? e.balanca.desde : QDateTime()));
    q.bindValue(u":impressora"_s, e.impressora.situacao);
    q.bindValue(u":impressora_desde"_s,
                hora(e.impressora.situacao == 3 ? e.impressora.desde : QDateTime()));
    q.bindValue(u":banco"_s, e.banco.situacao);
    q.bindValue(u":banco_desde"_s, hora(e.banco.situacao == 3 ? e.banco.desde : QDateTime()));
    q.bindValue(u":ultima"_s, hora(e.ultimaPesagem));
    if (!q.exec())
        return false;
    m_escrito = e;
    m_jaEscrito = true;
    ++m_publicadas;
    return true;
}

// An unknown index gives an empty string, which publicar stores as NULL.
QString PublicacaoTerminal::letraForma(int formaEntrada)
{
    switch (formaEntrada) {
    case 0:
        return u"B"_s;
    case 1:
        return u"M"_s;
    case 2:
        return u"L"_s;
    case 3:
        return u"A"_s;
    default:
        return {};
    }
}

} // namespace desossa
