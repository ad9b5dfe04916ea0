/*
 * Reads the room's figures from PostgreSQL and shapes them as JSON for the page: terminals,
 * orders, weighing rhythm, weight histograms and stops. Each reader runs its statement through
 * executar(), which prepares it once per connection and reuses it afterwards. Rows are read by
 * column position, so a SELECT list and the value() indexes that read it must change together.
 * Database failures leave as exceptions, ErroConexao for a lost session and ErroBanco for the
 * rest. The prepared statements are shared state, which esquecer() drops for one connection.
 */
#include "ConsultasSala.h"

#include "Erro.h"

#include <QHash>
#include <QJsonDocument>
#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTime>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace desossa::ConsultasSala {

namespace {

// The terminals written today; the counts use the index on
// (nome_terminal, data_movimento).
const QString SqlTerminais = uR"(SELECT et.nome_terminal, et.usuario, et.id_ordem_producao,
       pr.codigo_produto, pr.descricao AS descricao_produto, et.forma_entrada, et.pesagem_aberta,
       et.situacao_balanca, to_char(et.balanca_ausente_desde, 'HH24:MI') AS balanca_desde,
       et.situacao_impressora, to_char(et.impressora_ausente_desde, 'HH24:MI') AS impressora_desde,
       et.situacao_banco, to_char(et.banco_ausente_desde, 'HH24:MI') AS banco_desde,
       round(extract(epoch FROM now() - et.atualizado_em)::numeric, 1) AS silencio,
       round(extract(epoch FROM localtimestamp - et.ultima_pesagem)::numeric, 0) AS desde_pesagem,
       (SELECT count(*) FROM korva_pec.pesagem_desossa p
         WHERE p.nome_terminal = et.nome_terminal
           AND p.data_movimento >= localtimestamp - interval '1 hour') AS hora,
       (SELECT count(*) FROM korva_pec.pesagem_desossa p
         WHERE p.nome_terminal = et.nome_terminal AND p.data_movimento >= current_date) AS dia,
       pa.motivo AS parada_motivo, to_char(pa.data_hora_inicio, 'HH24:MI') AS parada_inicio,
       round(extract(epoch FROM localtimestamp - pa.data_hora_inicio)::numeric, 0) AS parada_segundos
  FROM korva_pcp.estado_terminal et
  LEFT JOIN korva_pcp.ordem_producao o ON o.id_ordem_producao = et.id_ordem_producao
  LEFT JOIN korva_ven.produto pr ON pr.sequencial_produto = o.sequencial_produto
  LEFT JOIN LATERAL (
        SELECT c.data_hora_inicio, m.descricao AS motivo
          FROM korva_pcp.controle_parada_producao c
          LEFT JOIN korva_pcp.categoria_parada_motivo m
                 ON m.id_categoria_parada_motivo = c.id_categoria_parada_motivo
         WHERE c.estacao_trabalho = et.nome_terminal AND c.data_hora_final IS NULL
         ORDER BY c.data_hora_inicio DESC
         LIMIT 1) pa ON true
 WHERE et.atualizado_em >= current_date
   AND (CAST(:todos AS integer) = 1 OR et.nome_terminal = ANY (CAST(:nomes AS text[])))
 ORDER BY et.nome_terminal)"_s;

// The orders of the day: running totals (korva_pec.pesagem_desossa_resumo),
// refusals logged by the weight release (liberacao 1) grouped by the text
// before the weighing id, and the yield of the weighings whose consumed box
// tells the raw material's weight.
const QString SqlOrdens = uR"(WITH escolhidas AS (
    SELECT p.id_ordem_producao FROM korva_pec.pesagem_desossa p
     WHERE p.data_movimento >= current_date AND p.id_ordem_producao IS NOT NULL
       AND CAST(:todas AS integer) = 1
    UNION
    SELECT et.id_ordem_producao FROM korva_pcp.estado_terminal et
     WHERE et.atualizado_em >= current_date AND et.id_ordem_producao IS NOT NULL
       AND CAST(:todas AS integer) = 1
    UNION
    SELECT unnest(CAST(:ids AS numeric[])))
SELECT o.id_ordem_producao, t.descricao AS tabela, l.descricao AS linha, pr.codigo_produto,
       pr.descricao AS descricao_produto, coalesce(o.codigo_unidade_medida, 'UN') AS unidade,
       o.quantidade, pr.peso_bruto,
       coalesce(r.qtde, 0) AS pecas, coalesce(r.peso, 0) AS kg,
       (SELECT count(DISTINCT (p.nome_terminal, p.data_movimento)) FROM korva_pec.pesagem_desossa p
         WHERE p.id_ordem_producao = o.id_ordem_producao) AS pesagens,
       (SELECT json_agg(json_build_object('motivo', x.motivo, 'n', x.n) ORDER BY x.n DESC, x.motivo)
          FROM (SELECT trim(regexp_replace(g.descricao, '\s*-?\s*ID_PESAGEM.*$', '')) AS motivo,
                       count(*) AS n
                  FROM korva_pec.pesagem_desossa_log g
                 WHERE g.id_ordem_producao = o.id_ordem_producao AND g.liberacao = 1
                 GROUP BY 1) x) AS recusas,
       (SELECT CASE WHEN sum(le.peso) > 0 THEN round(sum(p.peso) / sum(le.peso) * 100, 2) END
          FROM korva_pec.pesagem_desossa p
          JOIN korva_pcp.lote_entrada le ON le.id_lote_entrada = p.id_lote_entrada
         WHERE p.id_ordem_producao = o.id_ordem_producao AND le.peso > 0) AS rendimento,
       (SELECT json_agg(json_build_object('nome', et.nome_terminal, 'usuario', et.usuario)
                        ORDER BY et.nome_terminal)
          FROM korva_pcp.estado_terminal et
         WHERE et.id_ordem_producao = o.id_ordem_producao
           AND et.atualizado_em >= now() - interval '15 seconds') AS terminais
  FROM (SELECT DISTINCT id_ordem_producao FROM escolhidas) e
  JOIN korva_pcp.ordem_producao o ON o.id_ordem_producao = e.id_ordem_producao
  LEFT JOIN korva_pcp.tabela_pcp t ON t.id_tabela_pcp = o.id_tabela_pcp
  LEFT JOIN korva_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
  LEFT JOIN korva_ven.produto pr ON pr.sequencial_produto = o.sequencial_produto
  LEFT JOIN (SELECT id_ordem_producao, sum(qtde) AS qtde, sum(peso) AS peso
               FROM korva_pec.pesagem_desossa_resumo GROUP BY id_ordem_producao) r
         ON r.id_ordem_producao = o.id_ordem_producao
 ORDER BY l.descricao, o.id_ordem_producao)"_s;

// Counts today's weighings per production line and 10-minute slot, named by its start: 14:37 gives
// 14:00 plus floor(37 / 10) = 3 times 10 minutes, so 14:30. Weighings without an order or a line
// are counted under an empty name. A slot without weighings has no row here; ritmo() fills it in.
const QString SqlRitmo = uR"(SELECT coalesce(l.descricao, '') AS linha,
       to_char(date_trunc('hour', p.data_movimento)
               + floor(extract(minute FROM p.data_movimento) / 10) * interval '10 minutes',
               'HH24:MI') AS faixa,
       count(*) AS n
  FROM korva_pec.pesagem_desossa p
  LEFT JOIN korva_pcp.ordem_producao o ON o.id_ordem_producao = p.id_ordem_producao
  LEFT JOIN korva_pcp.tabela_pcp t ON t.id_tabela_pcp = o.id_tabela_pcp
  LEFT JOIN korva_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
 WHERE p.data_movimento >= current_date
 GROUP BY 1, 2
 ORDER BY 1, 2)"_s;

// 20 classes from the lower of the product's minimum and the lightest piece
// to the higher of its maximum and the heaviest piece. The limits are the
// station's: minimum = limite_peso_minimo % of the product's average weight
// (peso_bruto), maximum = the average plus limite_peso_maximo % of it.
const QString SqlHistogramas = uR"(WITH p AS (
    SELECT p.sequencial_produto, p.peso, o.codigo_empresa
      FROM korva_pec.pesagem_desossa p
      LEFT JOIN korva_pcp.ordem_producao o ON o.id_ordem_producao = p.id_ordem_producao
     WHERE p.data_movimento >= current_date AND p.peso IS NOT NULL AND p.sequencial_produto IS NOT NULL),
lim AS (
    SELECT p.sequencial_produto, min(pr.codigo_produto) AS codigo, min(pr.descricao) AS descricao,
           min(CASE WHEN pr.peso_bruto > 0 THEN par.limite_peso_minimo * pr.peso_bruto / 100 END) AS minimo,
           min(CASE WHEN pr.peso_bruto > 0
                    THEN pr.peso_bruto + par.limite_peso_maximo * pr.peso_bruto / 100 END) AS maximo,
           min(p.peso) AS menor, max(p.peso) AS maior, count(*) AS n
      FROM p
      JOIN korva_ven.produto pr ON pr.sequencial_produto = p.sequencial_produto
      LEFT JOIN korva_pcp.parametros par ON par.codigo_empresa = p.codigo_empresa
     GROUP BY p.sequencial_produto),
faixa AS (
    SELECT lim.*, least(coalesce(minimo, menor), menor) AS de,
           greatest(greatest(coalesce(maximo, maior), maior) - least(coalesce(minimo, menor), menor), 0.001) / 20
               AS largura
      FROM lim)
SELECT f.sequencial_produto, f.codigo, f.descricao, f.minimo, f.maximo, f.de, f.largura, f.n,
       (SELECT json_agg(coalesce(c.n, 0) ORDER BY g.i)
          FROM generate_series(0, 19) g(i)
          LEFT JOIN (SELECT least(floor((p.peso - f.de) / f.largura), 19) AS i, count(*) AS n
                       FROM p WHERE p.sequencial_produto = f.sequencial_produto GROUP BY 1) c
                 ON c.i = g.i) AS classes
  FROM faixa f
 ORDER BY f.n DESC, f.codigo)"_s;

// Minutes stopped today per reason. A stop counts from midnight at the earliest and, while open,
// up to now: one from 23:50 to 00:20 adds 20 minutes to the new day. Stops without a reason share
// an empty name. Each station's stop is added in full, so simultaneous stops can total more
// minutes than have passed.
const QString SqlParadas = uR"(SELECT coalesce(m.descricao, '') AS motivo,
       round(sum(extract(epoch FROM coalesce(c.data_hora_final, localtimestamp)
                                    - greatest(c.data_hora_inicio, current_date)))::numeric / 60, 1)
           AS minutos
  FROM korva_pcp.controle_parada_producao c
  LEFT JOIN korva_pcp.categoria_parada_motivo m
         ON m.id_categoria_parada_motivo = c.id_categoria_parada_motivo
 WHERE coalesce(c.data_hora_final, localtimestamp) >= current_date
   AND c.data_hora_inicio <= localtimestamp
 GROUP BY 1
 ORDER BY 2 DESC, 1)"_s;

// The statements stay prepared on their session between reads: the page is
// read again on every confirmation, and preparing each time cost the service
// and the server a parse and two more round trips.
QHash<QString, QHash<QString, QSqlQuery>>& preparadas()
{
    // Keyed by connection name, then by the statement's text. A prepared statement belongs to the
    // session that prepared it, so two connections cannot share one.
    static QHash<QString, QHash<QString, QSqlQuery>> p;
    return p;
}

// Runs a statement and returns its query, placed before the first row. The reference points into
// the cache: finish reading it before running another statement on the same connection, since an
// insertion may move the entries and a second run of the same text replaces the rows. Bind names
// are given without the colon.
QSqlQuery& executar(const QSqlDatabase& db, const QString& sql,
                    const QList<QPair<QString, QVariant>>& binds = {})
{
    QHash<QString, QSqlQuery>& daSessao = preparadas()[db.connectionName()];
    auto it = daSessao.find(sql);
    if (it == daSessao.end()) {
        QSqlQuery nova(db);
        // The rows are read once, in order, so the driver need not keep them for moving back. It
        // has to be set before the query runs.
        nova.setForwardOnly(true);
        if (!nova.prepare(sql)) {
            const QSqlError e = nova.lastError();
            const QString m = e.databaseText().trimmed().isEmpty() ? e.text() : e.databaseText();
            // A lost session gets its own exception type, so that a caller can tell it from a
            // statement the server refused.
            if (!db.isOpen() || e.type() == QSqlError::ConnectionError)
                throw ErroConexao(m, false, m);
            throw ErroBanco(m, sql, e.nativeErrorCode());
        }
        // Only a statement that prepared well is kept; after a failure the next call tries again.
        it = daSessao.insert(sql, nova);
    }
    QSqlQuery& q = *it;
    // A reused query still holds the values of its last run, so callers pass the full set of binds
    // each time.
    for (const auto& [n, v] : binds)
        q.bindValue(u':' + n, v);
    const bool ok = q.exec();
    if (!ok) {
        const QSqlError e = q.lastError();
        if (!db.isOpen() || e.type() == QSqlError::ConnectionError) {
            const QString m = e.databaseText().trimmed().isEmpty() ? e.text() : e.databaseText();
            throw ErroConexao(m, false, m);
        }
        throw ErroBanco(e.databaseText().trimmed().isEmpty() ? e.text() : e.databaseText(), sql,
                        e.nativeErrorCode());
    }
    return q;
}

// SQL null becomes JSON null, which keeps "not known" apart from a real 0.
QJsonValue numero(const QVariant& v)
{
    return v.isNull() ? QJsonValue() : QJsonValue(v.toDouble());
}

QJsonValue texto(const QVariant& v)
{
    return v.isNull() ? QJsonValue() : QJsonValue(v.toString());
}

// For columns built with json_agg, which gives null rather than an empty list when there are no
// rows. The page therefore gets an array in both cases.
QJsonValue json(const QVariant& v)
{
    if (v.isNull())
        return QJsonArray();
    return QJsonDocument::fromJson(v.toString().toUtf8()).array();
}

// One device's state: the code in `s` and, in `desde`, the HH24:MI text of its absence, or null
// when there is none.
QJsonObject dispositivo(const QVariant& situacao, const QVariant& desde)
{
    return {{u"s"_s, situacao.toInt()}, {u"desde"_s, texto(desde)}};
}

// Writes the names as a PostgreSQL array literal, so that one bind can carry them all. The quotes
// let a name contain commas or braces. Backslashes are doubled before the quotes are escaped; the
// other order would double the backslashes just added. Names A and B,1 give {"A","B,1"}, and an
// empty list gives {}.
QString listaTexto(const QStringList& l)
{
    QStringList aspas;
    for (QString s : l)
        aspas << u'"' + s.replace(u'\\', u"\\\\"_s).replace(u'"', u"\\\""_s) + u'"';
    return u'{' + aspas.join(u',') + u'}';
}

} // namespace

// Call it when a connection is closed or replaced: the cached queries are tied to that session,
// and Qt expects none to be left when a connection is removed. The next read prepares them again.
void esquecer(const QString& conexao)
{
    preparadas().remove(conexao);
}

// An empty `nomes` asks for all the terminals written today. A named terminal not written today is
// simply absent from the result, so the caller cannot count on one entry per name.
QJsonArray terminais(const QSqlDatabase& db, const QStringList& nomes)
{
    QSqlQuery& q = executar(
        db, SqlTerminais, {{u"todos"_s, nomes.isEmpty() ? 1 : 0}, {u"nomes"_s, listaTexto(nomes)}});
    QJsonArray r;
    while (q.next()) {
        // The ages are in seconds and worked out by the server. `hora` covers the last 60 minutes
        // and `dia` starts at midnight, so just after midnight `hora` can be the larger: a
        // weighing at 23:50 read at 00:10 counts only there.
        QJsonObject t{
            {u"nome"_s, q.value(0).toString()},
            {u"usuario"_s, q.value(1).toString()},
            {u"ordem"_s, numero(q.value(2))},
            {u"produto"_s, q.value(3).isNull() ? QJsonValue()
                                               : QJsonValue(q.value(3).toString() + u" - "_s +
                                                            q.value(4).toString())},
            {u"forma"_s, texto(q.value(5))},
            {u"aberta"_s, q.value(6).toInt() == 1},
            {u"balanca"_s, dispositivo(q.value(7), q.value(8))},
            {u"impressora"_s, dispositivo(q.value(9), q.value(10))},
            {u"banco"_s, dispositivo(q.value(11), q.value(12))},
            {u"silencio"_s, q.value(13).toDouble()},
            {u"desdePesagem"_s, numero(q.value(14))},
            {u"hora"_s, q.value(15).toInt()},
            {u"dia"_s, q.value(16).toInt()},
        };
        // The start time tells whether a stop is open, because an open stop may have no reason.
        // With several open, the statement gives the one begun last.
        if (!q.value(18).isNull())
            t.insert(u"parada"_s, QJsonObject{{u"motivo"_s, q.value(17).toString()},
                                              {u"inicio"_s, q.value(18).toString()},
                                              {u"segundos"_s, q.value(19).toDouble()}});
        else
            t.insert(u"parada"_s, QJsonValue());
        r.append(t);
    }
    return r;
}

// An empty `ids` picks the orders weighed today or held by a terminal written today. Given ids are
// taken whatever their date, and those without a production order yield no row. An order chosen by
// both routes still comes once.
QJsonArray ordens(const QSqlDatabase& db, const QList<double>& ids)
{
    QStringList l;
    // Written without decimals or exponent: the default format would turn 12345678 into
    // 1.23457e+07 and lose digits.
    for (double id : ids)
        l << QString::number(id, 'f', 0);
    QSqlQuery q =
        executar(db, SqlOrdens,
                 {{u"todas"_s, ids.isEmpty() ? 1 : 0}, {u"ids"_s, u'{' + l.join(u',') + u'}'}});
    QJsonArray r;
    while (q.next()) {
        // The statement turns a missing unit into UN, so such an order is counted in pieces. Upper
        // case makes "kg" match the comparison below.
        const QString unidade = q.value(5).toString().toUpper();
        const double quantidade = q.value(6).toDouble();
        const QVariant pesoMedio = q.value(7);
        // The programmed weight: the quantity itself for orders in kg, the
        // pieces times the product's average weight otherwise.
        QJsonValue programadoKg;
        // 200 pieces averaging 12.5 kg give 2500, while 200 in KG stays 200. Without a positive
        // average weight the value remains JSON null, not 0.
        if (unidade == u"KG"_s)
            programadoKg = quantidade;
        else if (!pesoMedio.isNull() && pesoMedio.toDouble() > 0)
            programadoKg = quantidade * pesoMedio.toDouble();
        // `pesagens` counts distinct pairs of terminal and time, so pieces recorded together on
        // one terminal are a single weighing. `recusas` comes with the most frequent reason first,
        // and `terminais` lists only those written in the last 15 seconds. `rendimento` is null
        // when no weighing leads to a box with a weight.
        r.append(QJsonObject{
            {u"id"_s, q.value(0).toDouble()},
            {u"tabela"_s, q.value(1).toString()},
            {u"linha"_s, q.value(2).toString()},
            {u"produto"_s, q.value(3).isNull()
                               ? QString()
                               : q.value(3).toString() + u" - "_s + q.value(4).toString()},
            {u"unidade"_s, unidade},
            {u"programado"_s, quantidade},
            {u"programadoKg"_s, programadoKg},
            {u"pecas"_s, q.value(8).toDouble()},
            {u"kg"_s, q.value(9).toDouble()},
            {u"pesagens"_s, q.value(10).toDouble()},
            {u"recusas"_s, json(q.value(11))},
            {u"rendimento"_s, numero(q.value(12))},
            {u"esperado"_s, QJsonValue()},
            {u"terminais"_s, json(q.value(13))},
        });
    }
    return r;
}

// Turns the rows into a table: `faixas` holds the slots, and each line carries one value per slot
// in the same order. Without weighings today both lists are empty.
QJsonObject ritmo(const QSqlDatabase& db)
{
    QSqlQuery& q = executar(db, SqlRitmo);
    QMap<QString, QMap<QString, int>> porLinha;
    QString primeira;
    while (q.next()) {
        const QString faixa = q.value(1).toString();
        porLinha[q.value(0).toString()][faixa] = q.value(2).toInt();
        // The rows come sorted by line first, so the earliest slot may be in a later row.
        // Zero-padded HH:MI texts sort in time order, which makes the plain comparison enough.
        if (primeira.isEmpty() || faixa < primeira)
            primeira = faixa;
    }
    QJsonArray faixas;
    QStringList chaves;
    if (!primeira.isEmpty()) {
        // Every 10 minutes from the first weighing to now, gaps included.
        QSqlQuery& agora = executar(db, u"SELECT to_char(localtimestamp, 'HH24:MI')"_s);
        agora.next();
        QTime t = QTime::fromString(primeira, u"HH:mm"_s);
        // The end comes from the database clock, the same one the statement uses for the current
        // day. A first slot of 07:20 read at 07:45 gives 07:20, 07:30 and 07:40.
        const QTime fim = QTime::fromString(agora.value(0).toString(), u"HH:mm"_s);
        while (t.isValid() && t <= fim) {
            chaves << t.toString(u"HH:mm"_s);
            const QTime proxima = t.addSecs(600);
            // QTime wraps at midnight: 23:50 plus 600 seconds is 00:00. Without this stop, a read
            // at 23:55 would start the day over and never end.
            if (proxima < t)
                break;
            t = proxima;
        }
        for (const QString& c : std::as_const(chaves))
            faixas.append(c);
    }
    QJsonArray linhas;
    for (auto it = porLinha.cbegin(); it != porLinha.cend(); ++it) {
        QJsonArray valores;
        // A slot in which this line weighed nothing is missing from its map and becomes 0, keeping
        // all lines the same length.
        for (const QString& c : std::as_const(chaves))
            valores.append(it.value().value(c, 0));
        linhas.append(QJsonObject{{u"nome"_s, it.key()}, {u"valores"_s, valores}});
    }
    return {{u"faixas"_s, faixas}, {u"linhas"_s, linhas}};
}

// One histogram per product weighed today, the most weighed first. With limits 9.5 and 12 and
// pieces from 10 to 13.5 kg, the classes start at 9.5 and are (13.5 - 9.5) / 20 = 0.2 wide. The 10
// kg piece falls in class floor(0.5 / 0.2) = 2; the heaviest would give 20 and is put in the last
// class, 19.
QJsonArray histogramas(const QSqlDatabase& db)
{
    QSqlQuery& q = executar(db, SqlHistogramas);
    QJsonArray r;
    // The limits are null for a product without average weight or company parameters. `classes`
    // still has 20 entries, zeros included, and the statement's minimum span of 0.001 avoids a
    // division by zero when all the pieces weigh the same.
    while (q.next())
        r.append(QJsonObject{
            {u"codigo"_s, q.value(1).toString()},
            {u"descricao"_s, q.value(2).toString()},
            {u"minimo"_s, numero(q.value(3))},
            {u"maximo"_s, numero(q.value(4))},
            {u"de"_s, q.value(5).toDouble()},
            {u"largura"_s, q.value(6).toDouble()},
            {u"n"_s, q.value(7).toDouble()},
            {u"classes"_s, json(q.value(8))},
        });
    return r;
}

// The reasons with the most minutes come first, equal ones by name. An open stop grows with each
// read, as its end is the moment of reading.
QJsonArray paradas(const QSqlDatabase& db)
{
    QSqlQuery& q = executar(db, SqlParadas);
    QJsonArray r;
    while (q.next())
        r.append(QJsonObject{{u"motivo"_s, q.value(0).toString()},
                             {u"minutos"_s, q.value(1).toDouble()}});
    return r;
}

} // namespace desossa::ConsultasSala
