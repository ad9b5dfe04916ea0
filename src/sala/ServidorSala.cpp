/*
 * Serves a live page over HTTP or HTTPS and pushes state changes to it as server-sent events.
 * escutar opens the listening socket; each connection gets a GuardaPedidos that sees its bytes
 * first, after which Qt calls handleRequest, which routes by path and writes the answers straight
 * to the socket. A login stores a token in m_sessoes, which autenticado looks up on later
 * requests. abrirEventos adds a socket to m_paginas, and enviar writes to those sockets when
 * EstadoSala changes or the pulse fires. exigeLogin() decides both TLS and login, so the two
 * always go together.
 */
#include "ServidorSala.h"

#include "AutenticacaoSala.h"
#include "Erro.h"
#include "EstadoSala.h"

#include <optional>
#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QRandomGenerator>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

using Status = QHttpServerResponder::StatusCode;

// Tighter than the guard's MaxCorpo: a login body of 5000 bytes passes the guard and is answered
// 413 by entrar.
constexpr qint64 MaxCorpoLogin = 4096;
// Compared with the bytes still queued in a page's socket before each write, so the event that
// crosses the limit is still queued and the next one finds the page too far behind.
constexpr qint64 MaxAtrasoPagina = 4 * 1024 * 1024;
// Used for both the server-side expiry and the cookie's Max-Age (12 * 3600 = 43200 seconds), so
// that the two lapse together.
constexpr int HorasSessao = 12;
const QString CaminhoChart = u"/usr/share/javascript/chart.js/chart.min.js"_s;

// Reads a file from the Qt resources under :/sala/. A name that cannot be opened gives an empty
// array, which the caller cannot tell from an empty file.
QByteArray recurso(const QString& nome)
{
    QFile f(u":/sala/"_s + nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Headers every answer carries: nothing from elsewhere runs on the page, and
// the browser guesses no type.
QList<std::pair<QByteArray, QByteArray>> cabecalhos(const QByteArray& tipo, bool https)
{
    // With only 'self' allowed, inline scripts and inline styles are blocked, so page code must
    // stay in files served from here. The default-src also covers the page's connection to
    // /eventos.
    QList<std::pair<QByteArray, QByteArray>> h{
        {"Content-Type", tipo},
        {"Cache-Control", "no-store"},
        {"X-Content-Type-Options", "nosniff"},
        {"Content-Security-Policy",
         "default-src 'self'; img-src 'self' data:; style-src 'self'; script-src 'self'; "
         "frame-ancestors 'none'; form-action 'self'"},
        {"Referrer-Policy", "no-referrer"},
    };
    // Browsers ignore this header over plain HTTP, so it goes out only with TLS. The age is 365
    // days in seconds.
    if (https)
        h.append(
            std::pair<QByteArray, QByteArray>("Strict-Transport-Security", "max-age=31536000"));
    return h;
}

// Writes a complete answer by hand. The connection stays open for further requests, so
// Content-Length is what tells the client where this answer ends.
void escrever(QTcpSocket* socket, const QHttpServerRequest& pedido, Status status,
              const QByteArray& tipo, const QByteArray& corpo, bool https,
              const QList<std::pair<QByteArray, QByteArray>>& extra = {})
{
    // The status line, our headers, the length and the body (none for HEAD).
    QByteArray r = "HTTP/1.1 " + QByteArray::number(int(status)) + ' ';
    switch (status) {
    case Status::Ok:
        r += "OK";
        break;
    case Status::SeeOther:
        r += "See Other";
        break;
    case Status::BadRequest:
        r += "Bad Request";
        break;
    case Status::Unauthorized:
        r += "Unauthorized";
        break;
    case Status::NotFound:
        r += "Not Found";
        break;
    case Status::MethodNotAllowed:
        r += "Method Not Allowed";
        break;
    case Status::PayloadTooLarge:
        r += "Payload Too Large";
        break;
    case Status::ServiceUnavailable:
        r += "Service Unavailable";
        break;
    // A status without a case above still gives a valid line, since clients go by the number. Add
    // a case when a new status comes into use.
    default:
        r += "Status";
        break;
    }
    r += "\r\n";
    for (const auto& [k, v] : cabecalhos(tipo, https))
        r += k + ": " + v + "\r\n";
    for (const auto& [k, v] : extra)
        r += k + ": " + v + "\r\n";
    r += "Content-Length: " + QByteArray::number(corpo.size()) + "\r\n\r\n";
    socket->write(r);
    // A HEAD answer keeps the Content-Length that GET would send, but must have no body or the
    // client would take it for the next answer.
    if (pedido.method() != QHttpServerRequest::Method::Head)
        socket->write(corpo);
}

QByteArray texto(const QString& s)
{
    return s.toUtf8() + '\n';
}

// Finds the session token among the request's cookies: "a=1; sala=abc" is split at the semicolons,
// trimmed, and gives "abc" after the five characters of "sala=". The first match wins; without one
// the result is empty, which autenticado refuses.
QByteArray cookie(const QHttpServerRequest& pedido)
{
    for (const auto& [k, v] : pedido.headers()) {
        if (k.compare("cookie", Qt::CaseInsensitive) != 0)
            continue;
        for (const QByteArray& parte : v.split(';')) {
            const QByteArray p = parte.trimmed();
            if (p.startsWith("sala="))
                return p.mid(5);
        }
    }
    return {};
}

// What a request may be before Qt HttpServer parses it. Qt's parser reads
// every byte a socket receives; the guard sees the same bytes first (its
// slot is connected before the server's) and keeps its own account of where
// each request starts. A request out of bounds is answered here with a clear
// status and its connection closed: the guard takes the bytes out of the
// socket first, so the server never sees them.
constexpr qsizetype MaxCabecalho = 16 * 1024;
// Measured on the whole request target, path and query together.
constexpr qsizetype MaxAlvo = 4096;
// Counts the request line too, so 100 leaves room for 99 headers.
constexpr qsizetype MaxLinhasCabecalho = 100;
// Checked against the declared Content-Length, before the body has arrived.
constexpr qint64 MaxCorpo = 64 * 1024;
constexpr int MsCabecalho = 10000;

// Alternates between two states: collecting a header block in m_cabecalho, then skipping
// m_corpoFalta bytes of body. m_recusado ends both for good. The guard is a child of its socket
// and is deleted with it, so nobody needs to keep the pointer.
class GuardaPedidos : public QObject
{
public:
    GuardaPedidos(QTcpSocket* socket, bool https)
        : QObject(socket), m_socket(socket), m_https(https)
    {
        m_prazo.setSingleShot(true);
        m_prazo.setInterval(MsCabecalho);
        connect(&m_prazo, &QTimer::timeout, this,
                [this] { recusar(408, "Request Timeout", "Pedido incompleto: tempo esgotado."); });
        connect(socket, &QTcpSocket::readyRead, this, &GuardaPedidos::ler);
    }

private:
    void ler()
    {
        // After a refusal the closing socket may still receive data; it is emptied here so that
        // the server's slot, which runs next, finds nothing.
        if (m_recusado) {
            m_socket->readAll();
            return;
        }
        // Only peeks, because the server's slot must still read these bytes. The account relies on
        // that slot emptying the socket: bytes left behind would be counted again at the next
        // readyRead.
        const QByteArray novos = m_socket->peek(m_socket->bytesAvailable());
        qsizetype i = 0;
        while (i < novos.size() && !m_recusado) {
            // Body bytes are counted, not inspected. With 100 missing and 60 at hand, 40 stay for
            // the next call; when more is at hand than missing, the rest is the start of the next
            // request.
            if (m_corpoFalta > 0) {
                const qint64 n = qMin<qint64>(m_corpoFalta, novos.size() - i);
                m_corpoFalta -= n;
                i += qsizetype(n);
                continue;
            }
            // Started on the first piece of a header block only. Later pieces find m_cabecalho
            // filled and do not extend the deadline, so sending a byte at a time gains no time.
            if (m_cabecalho.isEmpty())
                m_prazo.start();
            // Searched over the old and new bytes together, because the blank line may be split
            // between two reads.
            const qsizetype fim = (m_cabecalho + novos.mid(i)).indexOf("\r\n\r\n");
            if (fim < 0) {
                m_cabecalho += novos.mid(i);
                i = novos.size();
                // Checked on the unfinished block as well, so a header that never ends does not
                // grow without limit in memory.
                if (m_cabecalho.size() > MaxCabecalho)
                    recusar(431, "Request Header Fields Too Large", "Cabeçalhos grandes demais.");
                break;
            }
            // Counts how many of the new bytes belong to this block. With 10 bytes kept and the
            // blank line found at 12, the block is 16 bytes long and 6 of them are new.
            const qsizetype usados = fim + 4 - m_cabecalho.size();
            m_cabecalho += novos.mid(i, usados);
            i += usados;
            // examinar needs the complete block in m_cabecalho, so the clearing comes after it.
            // The empty buffer then marks the start of the next request, which gets its own
            // deadline.
            examinar();
            m_cabecalho.clear();
            m_prazo.stop();
        }
    }

    // Judges one complete header block. It either refuses the request or sets m_corpoFalta, from
    // which ler knows how many bytes to skip before the next request line.
    void examinar()
    {
        // Needed besides the check in ler: a block that arrives whole in one read never goes
        // through the unfinished case.
        if (m_cabecalho.size() > MaxCabecalho)
            return recusar(431, "Request Header Fields Too Large", "Cabeçalhos grandes demais.");
        // The closing blank line is cut off first, so it yields no empty lines. Splitting at '\n'
        // leaves a '\r' on every properly ended line but the last, which is why lines are trimmed
        // or chopped below.
        const QList<QByteArray> linhas = m_cabecalho.left(m_cabecalho.size() - 4).split('\n');
        if (linhas.size() > MaxLinhasCabecalho)
            return recusar(431, "Request Header Fields Too Large", "Cabeçalhos demais.");
        const QList<QByteArray> pedido = linhas.first().trimmed().split(' ');
        static const QByteArrayList metodos{"GET",    "HEAD",    "POST", "PUT",
                                            "DELETE", "OPTIONS", "PATCH"};
        // The size test comes first because the others index into the list. Single spaces must
        // separate the parts: a doubled space makes a fourth, empty part and gives 400. Full URLs
        // and the "*" form of OPTIONS are refused too, as the target must start with '/'.
        if (pedido.size() != 3 || !metodos.contains(pedido[0]) || !pedido[1].startsWith('/') ||
            (pedido[2] != "HTTP/1.1" && pedido[2] != "HTTP/1.0") || !imprimivel(pedido[1]))
            return recusar(400, "Bad Request", "Pedido malformado.");
        if (pedido[1].size() > MaxAlvo)
            return recusar(414, "URI Too Long", "Endereço longo demais.");
        // Stays 0 without a Content-Length, so the next byte is taken as the start of another
        // request.
        qint64 tamanho = 0;
        for (qsizetype n = 1; n < linhas.size(); ++n) {
            const QByteArray l = linhas[n].endsWith('\r') ? linhas[n].chopped(1) : linhas[n];
            const qsizetype doisPontos = l.indexOf(':');
            // Covers both a line without a colon (-1) and one with an empty name (0). Tabs are
            // allowed here, unlike in the request line.
            if (doisPontos <= 0 || !imprimivel(l, true))
                return recusar(400, "Bad Request", "Cabeçalho malformado.");
            const QByteArray nome = l.left(doisPontos).trimmed().toLower();
            const QByteArray valor = l.mid(doisPontos + 1).trimmed();
            // A body sent this way does not declare its length up front, and without a length the
            // guard cannot tell where the next request starts.
            if (nome == "transfer-encoding")
                return recusar(411, "Length Required",
                               "Envie o tamanho do corpo (Content-Length).");
            if (nome == "content-length") {
                bool ok = false;
                tamanho = valor.toLongLong(&ok);
                if (!ok || tamanho < 0)
                    return recusar(400, "Bad Request", "Content-Length inválido.");
            }
        }
        // A body of exactly 65536 bytes passes; 65537 gets 413.
        if (tamanho > MaxCorpo)
            return recusar(413, "Payload Too Large", "Pedido grande demais.");
        m_corpoFalta = tamanho;
    }

    // Refuses control characters and DEL. The cast to uchar matters: where char is signed, UTF-8
    // bytes from 0x80 up would be negative and count as below 0x20.
    static bool imprimivel(const QByteArray& b, bool tab = false)
    {
        for (const char c : b)
            if ((uchar(c) < 0x20 && !(tab && c == '\t')) || c == 0x7f)
                return false;
        return true;
    }

    // Answers and closes, from the deadline as well as from the parsing. m_recusado is set first,
    // so the loop in ler stops and later bytes are thrown away.
    void recusar(int status, const QByteArray& razao, const char* texto)
    {
        m_recusado = true;
        m_prazo.stop();
        m_socket->readAll(); // never reaches the server's parser
        const QByteArray corpo = QString::fromUtf8(texto).toUtf8() + '\n';
        QByteArray r = "HTTP/1.1 " + QByteArray::number(status) + ' ' + razao + "\r\n";
        for (const auto& [k, v] : cabecalhos("text/plain; charset=utf-8", m_https))
            r += k + ": " + v + "\r\n";
        r += "Connection: close\r\nContent-Length: " + QByteArray::number(corpo.size()) +
             "\r\n\r\n" + corpo;
        m_socket->write(r);
        // Closes only after the queued answer has been written; abort() would discard it.
        m_socket->disconnectFromHost();
    }

    QTcpSocket* m_socket;
    bool m_https;
    // The header block received so far; empty between requests, which ler uses to start the
    // deadline.
    QByteArray m_cabecalho;
    // Body bytes of the current request still to come; above 0, the next bytes are not a header.
    qint64 m_corpoFalta = 0;
    bool m_recusado = false;
    QTimer m_prazo;
};

// The listening socket: each connection gets its guard before Qt HttpServer
// sees it; with a TLS configuration the connection is handed over once its
// handshake is done (10 s at most).
class EscutaSala : public QTcpServer
{
public:
    // Without a configuration the listener speaks plain HTTP.
    explicit EscutaSala(std::optional<QSslConfiguration> tls, QObject* pai)
        : QTcpServer(pai), m_tls(std::move(tls))
    {}

protected:
    // Replaces QTcpServer's own handling, so it must create the socket and queue it itself.
    void incomingConnection(qintptr descritor) override
    {
        if (!m_tls) {
            auto* s = new QTcpSocket(this);
            if (!s->setSocketDescriptor(descritor)) {
                delete s;
                return;
            }
            // The guard has to exist before the socket is queued: Qt calls slots in the order they
            // were connected, and the server connects its own once it takes the socket.
            new GuardaPedidos(s, false);
            addPendingConnection(s);
            return;
        }
        auto* s = new QSslSocket(this);
        if (!s->setSocketDescriptor(descritor)) {
            delete s;
            return;
        }
        s->setSslConfiguration(*m_tls);
        new GuardaPedidos(s, true);
        auto* prazo = new QTimer(s);
        prazo->setSingleShot(true);
        // The timer is a child of the socket, and the socket is also the context of the lambda, so
        // nothing fires on a deleted socket.
        connect(prazo, &QTimer::timeout, s, [s] { s->abort(); });
        connect(s, &QSslSocket::encrypted, this, [this, s, prazo] {
            prazo->stop();
            // QTcpServer announces new connections right after incomingConnection returns, but the
            // handshake ends later. The signal must therefore be emitted here, or the server would
            // not learn of the queued socket.
            addPendingConnection(s);
            emit newConnection();
        });
        // Until the handshake is done the server does not know the socket, so one that fails or
        // leaves early has to be deleted from here. An abort from the deadline ends here too.
        connect(s, &QAbstractSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QSslSocket::sslErrors, s, [s](const QList<QSslError>&) { s->abort(); });
        prazo->start(10000);
        s->startServerEncryption();
    }

private:
    std::optional<QSslConfiguration> m_tls;
};

} // namespace

// Only wires the signals; nothing listens until escutar. The state is kept by reference and must
// outlive the server.
ServidorSala::ServidorSala(EstadoSala& estado, ConfiguracaoSala configuracao, QObject* pai)
    : QAbstractHttpServer(pai), m_estado(estado), m_c(std::move(configuracao))
{
    // A blank line ends an event and a line break ends its data field, so the JSON must come on a
    // single line.
    connect(&m_estado, &EstadoSala::atualizado, this,
            [this](const QByteArray& json) { enviar("event: estado\ndata: " + json + "\n\n"); });
    // A comment now and then: a page gone without a word is noticed when the
    // write fails, and proxies keep the stream open.
    m_pulso.setInterval(15000);
    connect(&m_pulso, &QTimer::timeout, this, [this] { enviar(": pulso\n\n"); });
    m_pulso.start();
}

// Event streams have no end of their own, so the open ones are cut here. Sockets already deleted
// show as null pointers.
ServidorSala::~ServidorSala()
{
    for (const QPointer<QTcpSocket>& s : std::as_const(m_paginas))
        if (s)
            s->abort();
}

// Checks the configuration, loads the certificate and key if needed, and only then listens, so a
// bad file is reported before the port is taken.
quint16 ServidorSala::escutar()
{
    if (const QString p = m_c.problema(); !p.isEmpty())
        throw Erro(p);
    std::optional<QSslConfiguration> configuracaoTls;
    if (m_c.exigeLogin()) {
        QFile fc(m_c.certificado), fk(m_c.chave);
        if (!fc.open(QIODevice::ReadOnly) || !fk.open(QIODevice::ReadOnly))
            throw Erro(u"Não foi possível ler o certificado ou a chave da página."_s);
        // Reads every certificate in the file, so intermediate ones are sent along. The server's
        // own certificate must come first.
        const QList<QSslCertificate> cadeia = QSslCertificate::fromData(fc.readAll(), QSsl::Pem);
        if (cadeia.isEmpty())
            throw Erro(u"O certificado %1 não é um certificado PEM."_s.arg(m_c.certificado));
        const QByteArray bytesChave = fk.readAll();
        // QSslKey has to be told the algorithm, so RSA is tried first and EC second; a key is
        // refused only when both come out null.
        QSslKey k(bytesChave, QSsl::Rsa, QSsl::Pem);
        if (k.isNull())
            k = QSslKey(bytesChave, QSsl::Ec, QSsl::Pem);
        if (k.isNull())
            throw Erro(
                u"A chave %1 não é uma chave privada PEM (RSA ou EC) sem senha."_s.arg(m_c.chave));
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificateChain(cadeia);
        tls.setPrivateKey(k);
        tls.setProtocol(QSsl::TlsV1_2OrLater);
        // Browsers are not asked for a certificate of their own; users identify themselves through
        // the login form.
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        configuracaoTls = tls;
    }
    auto* escuta = new EscutaSala(configuracaoTls, this);
    if (escuta->listen(m_c.endereco, quint16(m_c.porta))) {
        m_porta = escuta->serverPort();
        // bind comes after listen because Qt HttpServer accepts only a server that is already
        // listening.
        bind(escuta);
    } else {
        delete escuta;
    }
    // m_porta is set only when listening worked, so 0 stands for failure here.
    if (m_porta == 0)
        throw Erro(u"Não foi possível escutar em %1, porta %2 (já em uso?)."_s.arg(
            m_c.endereco.toString(), QString::number(m_c.porta)));
    return m_porta;
}

QString ServidorSala::endereco() const
{
    const QString host = m_c.endereco.protocol() == QAbstractSocket::IPv6Protocol
                             ? u'[' + m_c.endereco.toString() + u']'
                             : m_c.endereco.toString();
    return u"%1://%2:%3/"_s.arg(m_c.exigeLogin() ? u"https"_s : u"http"_s, host).arg(m_porta);
}

// Counts without pruning, so closed pages may still be in the list; abrirEventos removes them.
int ServidorSala::paginasAbertas() const
{
    int n = 0;
    for (const QPointer<QTcpSocket>& s : m_paginas)
        n += s && s->state() == QAbstractSocket::ConnectedState;
    return n;
}

// Lets everyone through when no login is required. Otherwise the cookie must name a session that
// has not expired; use does not extend it.
bool ServidorSala::autenticado(const QHttpServerRequest& pedido)
{
    if (!m_c.exigeLogin())
        return true;
    const QByteArray c = cookie(pedido);
    const auto it = m_sessoes.find(c);
    if (c.isEmpty() || it == m_sessoes.end())
        return false;
    // An expired session is erased when its cookie turns up; those that never return are removed
    // by entrar.
    if (it.value() < QDateTime::currentDateTimeUtc()) {
        m_sessoes.erase(it);
        return false;
    }
    return true;
}

// Answers every request itself and so returns true on every path; false would make Qt call
// missingHandler. The order of the checks matters: /entrar comes first as the one path that takes
// POST, then unknown paths, wrong methods, the open files, the login check, and last the protected
// paths.
bool ServidorSala::handleRequest(const QHttpServerRequest& pedido, QTcpSocket* socket)
{
    const bool https = m_c.exigeLogin();
    const QString caminho = pedido.url().path();
    const auto metodo = pedido.method();
    const bool leitura =
        metodo == QHttpServerRequest::Method::Get || metodo == QHttpServerRequest::Method::Head;
    struct Arquivo
    {
        QString nome;
        QByteArray tipo;
    };
    static const QHash<QString, Arquivo> arquivos{
        {u"/sala.js"_s, {u"sala.js"_s, "text/javascript; charset=utf-8"}},
        {u"/sala.css"_s, {u"sala.css"_s, "text/css; charset=utf-8"}},
    };
    if (caminho == u"/entrar"_s) {
        if (metodo == QHttpServerRequest::Method::Post)
            entrar(pedido, socket);
        else if (leitura)
            escrever(socket, pedido, Status::Ok, "text/html; charset=utf-8",
                     recurso(u"entrar.html"_s), https);
        else
            escrever(socket, pedido, Status::MethodNotAllowed, "text/plain; charset=utf-8",
                     texto(u"Método não permitido."_s), https, {{"Allow", "GET, HEAD, POST"}});
        return true;
    }
    // A new path must be added here as well as to a branch below, or it gets 404.
    const bool conhecido = caminho == u"/"_s || caminho == u"/eventos"_s ||
                           caminho == u"/estado"_s || caminho == u"/chart.js"_s ||
                           caminho == u"/entrar.js"_s || arquivos.contains(caminho);
    if (!conhecido) {
        escrever(socket, pedido, Status::NotFound, "text/plain; charset=utf-8",
                 texto(u"Não encontrado."_s), https);
        return true;
    }
    if (!leitura) {
        escrever(socket, pedido, Status::MethodNotAllowed, "text/plain; charset=utf-8",
                 texto(u"Método não permitido."_s), https, {{"Allow", "GET, HEAD"}});
        return true;
    }
    // The login form's own script and style are open to all.
    if (caminho == u"/sala.css"_s || caminho == u"/entrar.js"_s) {
        const QString nome = caminho.mid(1);
        escrever(socket, pedido, Status::Ok,
                 nome.endsWith(u".js"_s) ? "text/javascript; charset=utf-8"
                                         : "text/css; charset=utf-8",
                 recurso(nome), https);
        return true;
    }
    if (!autenticado(pedido)) {
        // Someone opening the page is led to the form. The page's scripts get a plain 401 instead,
        // as a redirect would hand them the form's HTML in place of data.
        if (caminho == u"/"_s)
            escrever(socket, pedido, Status::SeeOther, "text/plain; charset=utf-8", {}, https,
                     {{"Location", "/entrar"}});
        else
            escrever(socket, pedido, Status::Unauthorized, "text/plain; charset=utf-8",
                     texto(u"Entre com um usuário supervisor."_s), https);
        return true;
    }
    if (caminho == u"/"_s) {
        escrever(socket, pedido, Status::Ok, "text/html; charset=utf-8", recurso(u"sala.html"_s),
                 https);
    } else if (caminho == u"/estado"_s) {
        escrever(socket, pedido, Status::Ok, "application/json", m_estado.completo(), https);
    } else if (caminho == u"/chart.js"_s) {
        // Read once, on the first request, and kept until the process ends; a library installed or
        // updated later shows only after a restart.
        static const QByteArray chart = [] {
            QFile f(CaminhoChart);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        if (chart.isEmpty())
            escrever(socket, pedido, Status::NotFound, "text/plain; charset=utf-8",
                     texto(u"Biblioteca de gráficos ausente (pacote libjs-chart.js)."_s), https);
        else
            escrever(socket, pedido, Status::Ok, "text/javascript; charset=utf-8", chart, https);
    } else if (caminho == u"/eventos"_s) {
        abrirEventos(pedido, socket);
    } else {
        // Only paths in arquivos get this far, since conhecido has turned away the others.
        const Arquivo& a = arquivos[caminho];
        escrever(socket, pedido, Status::Ok, a.tipo, recurso(a.nome), https);
    }
    return true;
}

void ServidorSala::missingHandler(const QHttpServerRequest& pedido, QTcpSocket* socket)
{
    escrever(socket, pedido, Status::NotFound, "text/plain; charset=utf-8",
             texto(u"Não encontrado."_s), m_c.exigeLogin());
}

// Starts an answer without Content-Length that lasts as long as the connection. The socket then
// stays in m_paginas, where enviar finds it.
void ServidorSala::abrirEventos(const QHttpServerRequest& pedido, QTcpSocket* socket)
{
    // Pages closed since are forgotten first.
    m_paginas.removeIf([](const QPointer<QTcpSocket>& s) {
        return !s || s->state() != QAbstractSocket::ConnectedState;
    });
    // Counted after the pruning, so only connected pages take a place: with 1000 open, the next
    // one gets 503 and is told to retry after 10 seconds.
    if (m_paginas.size() >= MaxPaginas) {
        escrever(socket, pedido, Status::ServiceUnavailable, "text/plain; charset=utf-8",
                 texto(u"Páginas demais abertas; tente mais tarde."_s), m_c.exigeLogin(),
                 {{"Retry-After", "10"}});
        return;
    }
    QByteArray r = "HTTP/1.1 200 OK\r\n";
    for (const auto& [k, v] : cabecalhos("text/event-stream; charset=utf-8", m_c.exigeLogin()))
        r += k + ": " + v + "\r\n";
    r += "Connection: keep-alive\r\n\r\n";
    // The retry line asks the browser to reconnect 2000 ms after a loss. The full state goes
    // first, so a new page need not wait for the next change.
    r += "retry: 2000\n\nevent: estado\ndata: " + m_estado.completo() + "\n\n";
    socket->write(r);
    m_paginas.append(QPointer<QTcpSocket>(socket));
}

void ServidorSala::enviar(const QByteArray& evento)
{
    for (const QPointer<QTcpSocket>& s : std::as_const(m_paginas)) {
        if (!s || s->state() != QAbstractSocket::ConnectedState)
            continue;
        // The browser reconnects by itself and gets the whole state again, so the events dropped
        // here need no replay.
        if (s->bytesToWrite() > MaxAtrasoPagina) {
            s->abort(); // a page that stopped reading
            continue;
        }
        s->write(evento);
        // Out now, while the event is in hand: leaving it to the event loop
        // costs a write notifier and a poll per page.
        s->flush();
    }
}

void ServidorSala::entrar(const QHttpServerRequest& pedido, QTcpSocket* socket)
{
    const bool https = m_c.exigeLogin();
    const QByteArray corpo = pedido.body();
    if (corpo.size() > MaxCorpoLogin) {
        escrever(socket, pedido, Status::PayloadTooLarge, "text/plain; charset=utf-8",
                 texto(u"Pedido grande demais."_s), https);
        return;
    }
    if (!https) {
        // On the machine's own address there is nothing to log in to.
        escrever(socket, pedido, Status::SeeOther, "text/plain; charset=utf-8", {}, https,
                 {{"Location", "/"}});
        return;
    }
    // Forms send a space as '+', which QUrlQuery does not decode. The replacement must come before
    // the percent decoding: "a+b%2Bc" gives "a b+c", while decoding first would lose the typed
    // plus.
    const QUrlQuery campos(QString::fromUtf8(corpo).replace(u'+', u' '));
    const QString usuario = campos.queryItemValue(u"usuario"_s, QUrl::FullyDecoded);
    QString senha = campos.queryItemValue(u"senha"_s, QUrl::FullyDecoded);
    const ResultadoLoginSala r = conferirLoginSala(m_c.banco, usuario, senha);
    senha.fill(u'\0');
    // Every result other than Aceito gets the same page, so the answer does not tell why the login
    // failed.
    if (r != ResultadoLoginSala::Aceito) {
        QByteArray pagina = recurso(u"entrar.html"_s);
        // Shows the error message by replacing this exact text; if entrar.html changes the tag,
        // the message stays hidden.
        pagina.replace("<p id=\"erro\" hidden>", "<p id=\"erro\">");
        escrever(socket, pedido, Status::Unauthorized, "text/html; charset=utf-8", pagina, https);
        return;
    }
    // Fills 32 bytes as 8 words of 32 bits from the system's generator. In hexadecimal that is 64
    // characters, none of which needs escaping in a cookie.
    QByteArray token(32, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(token.data()), 8);
    token = token.toHex();
    // Sessions past their time are dropped now and then.
    const QDateTime agora = QDateTime::currentDateTimeUtc();
    // autenticado erases only the session it was asked about, so the rest are cleared at each
    // accepted login.
    m_sessoes.removeIf([&agora](const auto& it) { return it.value() < agora; });
    m_sessoes.insert(token, agora.addSecs(HorasSessao * 3600));
    escrever(
        socket, pedido, Status::SeeOther, "text/plain; charset=utf-8", {}, https,
        {{"Location", "/"},
         {"Set-Cookie", "sala=" + token + "; Path=/; HttpOnly; Secure; SameSite=Strict; Max-Age=" +
                            QByteArray::number(HorasSessao * 3600)}});
}

} // namespace desossa
