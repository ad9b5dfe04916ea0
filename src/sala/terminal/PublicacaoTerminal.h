#pragma once

#include "desossa_sala_terminal_export.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

namespace desossa {

// The terminal's row of the room live (korva_pcp.estado_terminal): what the
// supervisor's page shows of this terminal. Window-free: the caller hands in
// plain values (definir); the row is written at once when they change and
// again every few seconds, so the page tells a silent terminal from an idle
// one.
//
// The row is written on the terminal's own session (the connection named at
// construction), one statement, never inside an open transaction: a write
// that would land inside one (a confirmation waiting on a dialog) is put off
// until the transaction ends. A failed write is dropped without a word: the
// status strip tells the operator about the database, and the next round
// writes again. Nothing here opens or re-opens a session.
class DESOSSA_SALA_TERMINAL_EXPORT PublicacaoTerminal : public QObject
{
    Q_OBJECT

public:
    // The status strip's states (EstadoDispositivos::Situacao): 0 not
    // checked, 1 connected, 2 reconnecting, 3 away since `desde`.
    struct Dispositivo
    {
        int situacao = 0;
        QDateTime desde;
        bool operator==(const Dispositivo&) const = default;
    };
    struct Estado
    {
        QString terminal;
        double idOrdem = 0;         // 0: none
        QString formaEntrada;       // "B", "M", "L", "A" or empty
        bool pesagemAberta = false; // "F1-E&ncerrar" shown
        Dispositivo balanca, impressora, banco;
        QDateTime ultimaPesagem; // null: none yet
        bool operator==(const Estado&) const = default;
    };

    explicit PublicacaoTerminal(QString nomeBase, QObject* pai = nullptr);

    // Rounds every `ms` (and one now).
    void iniciar(int ms = 5000);
    void parar();
    // New values: written now when they differ from the last written.
    void definir(const Estado& estado);
    const Estado& estado() const { return m_estado; }
    // Writes the row now; false when it could not (no session, an open
    // transaction, an error).
    bool publicar();
    // Rows written so far (for tests and benchmarks).
    int publicadas() const { return m_publicadas; }

    // The entry form's letter of the station's form index (0 "Balança",
    // 1 "Manual", 2 "Leitor", 3 "Leitor e Balança").
    static QString letraForma(int formaEntrada);

private:
    QString m_base;
    Estado m_estado;
    Estado m_escrito;
    bool m_jaEscrito = false;
    QTimer m_rodada;
    QTimer m_adiada;
    int m_publicadas = 0;
};

} // namespace desossa
