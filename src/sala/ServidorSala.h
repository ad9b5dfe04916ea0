#pragma once

#include "ConfiguracaoSala.h"
#include "desossa_sala_export.h"

#include <QAbstractHttpServer>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QTimer>

class QTcpSocket;

namespace desossa {

class EstadoSala;

// The room's page over HTTP (Qt HttpServer): the page and its script and
// style, Debian's chart library (/chart.js), the state as JSON (/estado) and
// its updates as Server-Sent Events (/eventos: the whole state first, then
// each change of EstadoSala as an "estado" event).
//
// On 127.0.0.1 (or ::1) anyone on the machine may look. On any other address
// (0.0.0.0, the plant network's, even another loopback one) the server
// speaks only HTTPS and every path but the login form answers 401 until a
// supervisor logged in (conferirLoginSala); the login gets a random session
// cookie (HttpOnly, Secure, SameSite=Strict) kept in memory for 12 hours. A
// wrong login gets the form again and nothing else.
//
// Bad input gets a clear status: an unknown path 404, another method 405, a
// login body over 4 KiB 413; a page that stops reading its events is dropped
// once 4 MiB wait for it; at most 1000 pages are served events at once (503
// beyond). Nothing here writes to the database.
class DESOSSA_SALA_EXPORT ServidorSala : public QAbstractHttpServer
{
    Q_OBJECT

public:
    ServidorSala(EstadoSala& estado, ConfiguracaoSala configuracao, QObject* pai = nullptr);
    ~ServidorSala() override;

    // Listens on the configured address and port (HTTPS but on 127.0.0.1 and ::1) and
    // returns the port served. Raises Erro.
    quint16 escutar();
    QString endereco() const; // "http://127.0.0.1:8080/"
    int paginasAbertas() const;

    static constexpr int MaxPaginas = 1000;

protected:
    bool handleRequest(const QHttpServerRequest& pedido, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& pedido, QTcpSocket* socket) override;

private:
    bool autenticado(const QHttpServerRequest& pedido);
    void abrirEventos(const QHttpServerRequest& pedido, QTcpSocket* socket);
    void entrar(const QHttpServerRequest& pedido, QTcpSocket* socket);
    void enviar(const QByteArray& evento);

    EstadoSala& m_estado;
    ConfiguracaoSala m_c;
    quint16 m_porta = 0;
    QHash<QByteArray, QDateTime> m_sessoes; // cookie -> valid until
    QList<QPointer<QTcpSocket>> m_paginas;
    QTimer m_pulso;
};

} // namespace desossa
