#pragma once

#include "ConfiguracaoSala.h"
#include "desossa_sala_export.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QSqlDriver>
#include <QTimer>

namespace desossa {

// What the room's page shows, kept up to date: the service's sessions (one
// on the primary that LISTENs to desossa_sala, one that reads, on a standby
// when one is configured; the same session otherwise), the state read from
// them as JSON parts, and the updates to push.
//
// A notification marks what it touches (a terminal, an order, the charts);
// the marked parts are read again shortly after (40 ms; in a busy room at
// most every 400 ms, the notifications of the meantime read together) and
// only what changed is handed on (atualizado). A terminal's round that
// changed nothing is not read: the page is only told it was heard (vivos).
// The terminals and orders are read whole every 10 seconds and the charts at
// most every 5 seconds, so a silent terminal's age and the time axis move
// on. A standby may not have replayed a notified change yet: with a separate
// read server the marked parts are read again after 250 ms and 1 s.
//
// A lost session is opened again every 2 seconds; meanwhile the page is told
// the database is away (banco false). Runs on the thread that created it.
class DESOSSA_SALA_EXPORT EstadoSala : public QObject
{
    Q_OBJECT

public:
    explicit EstadoSala(ConfiguracaoSala configuracao, QObject* pai = nullptr);
    ~EstadoSala() override;

    // Opens the sessions, checks that the login can only read, LISTENs and
    // reads everything. Raises Erro with a clear message.
    void iniciar();

    // Everything, as a new page receives it first.
    QByteArray completo() const;

    // Figures for the benchmark.
    qint64 leituras() const { return m_leituras; }
    qint64 avisos() const { return m_avisos; }

signals:
    // A JSON object with the parts that changed.
    void atualizado(const QByteArray& json);

private:
    void abrir();
    void fechar();
    void aoAviso(const QString& nome, QSqlDriver::NotificationSource origem, const QVariant& carga);
    void marcarTudo();
    void agendar();
    void ler();
    void lerGraficos(QJsonObject& mudou);
    void perdeuBanco(const QString& motivo);
    QJsonObject partesCompletas() const;

    ConfiguracaoSala m_c;
    QString m_nomeAvisos, m_nomeLeitura;
    bool m_aberto = false;
    bool m_bancoOk = false;
    QString m_motivoBanco;

    QMap<QString, QJsonObject> m_terminais;
    QMap<double, QJsonObject> m_ordens;
    QJsonObject m_ritmo;
    QJsonArray m_histogramas, m_paradas;

    QSet<QString> m_terminaisMarcados; // to read and push whole
    QSet<QString> m_vivos;             // heard from, nothing new
    QSet<double> m_ordensMarcadas;
    bool m_todosTerminais = false, m_todasOrdens = false, m_graficos = false;
    QJsonArray m_pesagens; // weighings notified since the last push
    QSet<QString> m_repetirTerminais;
    QSet<double> m_repetirOrdens;

    QTimer m_lote;      // reads what the notifications marked
    QTimer m_periodico; // everything every 10 s
    QTimer m_reabrir;   // a lost session
    QElapsedTimer m_ultimosGraficos;
    QElapsedTimer m_relogio;
    QElapsedTimer m_ultimoEnvio;
    static constexpr int IntervaloLote = 40;       // ms after the first notification
    static constexpr int IntervaloMinimo = 400;    // ms between two pushes
    static constexpr int IntervaloVivos = 2000;    // ms a push of only "heard from" may wait
    static constexpr int IntervaloGraficos = 5000; // ms between two reads of the charts
    qint64 m_leituras = 0, m_avisos = 0;
};

} // namespace desossa
