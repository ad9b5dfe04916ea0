#pragma once

#include "desossa_sala_export.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QStringList>

namespace desossa {

// The statements of the room's page, each reading one part of what the page
// shows into JSON: the terminals' tiles, the orders, the pace per line, the
// histogram of piece weights per product and the day's stops by reason.
// "Today" is the plant's day (the session's clock); a terminal is in the room
// when its row was written today. Every statement only reads. Errors raise
// ErroBanco (ErroConexao when the session was lost).
namespace ConsultasSala {

// The statements are prepared once per session and kept; before a session
// is closed and removed, its statements are forgotten.
DESOSSA_SALA_EXPORT void esquecer(const QString& conexao);

// Tiles of the terminals (all when `terminais` is empty). Each: nome,
// usuario, ordem, produto, forma, aberta, balanca/impressora/banco
// ({s, desde}), silencio (s since the last row), desdePesagem (s, or null),
// hora and dia (weighings of the last hour and of the day), parada
// ({motivo, inicio, segundos} or null).
DESOSSA_SALA_EXPORT QJsonArray terminais(const QSqlDatabase& db, const QStringList& terminais = {});

// Orders worked today or chosen on a terminal today (only `ordens` when not
// empty). Each: id, tabela, linha, produto, unidade, programado,
// programadoKg, pecas, kg, pesagens, recusas [{motivo, n}], rendimento
// (null when no consumed box tells it), esperado (null: the data has none),
// terminais [{nome, usuario}].
DESOSSA_SALA_EXPORT QJsonArray ordens(const QSqlDatabase& db, const QList<double>& ordens = {});

// Weighings per 10 minutes today per line: {faixas [HH:MM...], linhas [{nome,
// valores []}]}, from the day's first weighing to now.
DESOSSA_SALA_EXPORT QJsonObject ritmo(const QSqlDatabase& db);

// Histogram of today's piece weights per product: [{codigo, descricao,
// minimo, maximo (the product's limits, null when unknown), de, largura,
// classes [n...], n}], most weighed first.
DESOSSA_SALA_EXPORT QJsonArray histogramas(const QSqlDatabase& db);

// Today's stops by reason, largest first: [{motivo, minutos}] (an open stop
// counts until now; motivo empty: none chosen yet).
DESOSSA_SALA_EXPORT QJsonArray paradas(const QSqlDatabase& db);

} // namespace ConsultasSala

} // namespace desossa
