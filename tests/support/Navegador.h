/*
 * Starts a chromedriver process on a loopback port, opens one browser session with it, and turns
 * page operations into blocking JSON requests. The constructor must get a session id before it
 * returns, because comando builds its paths from that id. Page calls go through comando, which
 * adds the session prefix and turns WebDriver errors into exceptions, and then through pedir,
 * which does the HTTP exchange. Failures surface as std::runtime_error, except in the destructor,
 * which swallows them while it ends the session and stops the driver.
 */
#pragma once

// Headless Chromium driven through chromedriver (WebDriver over HTTP on
// loopback), for the tests and benchmarks of the room's page: open a page,
// run a script in it, take a screenshot. Debian's chromium and
// chromium-driver; a fresh profile per browser, removed at the end.
// Everything is synchronous: each call runs a local event loop, so servers
// of the same thread (the page's service) go on answering meanwhile.

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QSize>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <stdexcept>

namespace desossa::teste {

class Navegador
{
public:
    static QString chromium() { return QStringLiteral("/usr/bin/chromium"); }
    static QString driver() { return QStringLiteral("/usr/bin/chromedriver"); }
    static bool disponivel()
    {
        return QFileInfo(chromium()).isExecutable() && QFileInfo(driver()).isExecutable();
    }

    explicit Navegador(QSize janela = {1366, 900})
    {
        // Checked before any process starts, so a machine without the packages gets a message
        // naming them.
        if (!disponivel())
            throw std::runtime_error(
                "chromium or chromedriver missing (packages chromium, chromium-driver)");
        {
            // Port 0 lets the system pick a free port. The inner scope destroys the listener, and
            // so releases the number, before chromedriver is told to bind it.
            QTcpServer livre;
            livre.listen(QHostAddress::LocalHost, 0);
            m_porta = livre.serverPort();
        }
        m_driver.setProgram(driver());
        m_driver.setArguments(
            {QStringLiteral("--port=%1").arg(m_porta), QStringLiteral("--allowed-ips=127.0.0.1")});
        // Merging stderr into stdout lets the readAll in the "not ready" message carry both
        // streams.
        m_driver.setProcessChannelMode(QProcess::MergedChannels);
        m_driver.start();
        if (!m_driver.waitForStarted(10000))
            throw std::runtime_error("chromedriver did not start");
        QElapsedTimer t;
        t.start();
        // A started process may not be listening yet. Until it is, pedir throws and the catch
        // leaves `s` empty, which reads as ready = false, so the loop tries again after 100 ms and
        // gives up once 20 s have passed.
        for (;;) {
            QJsonObject s;
            try {
                s = pedir("GET", QStringLiteral("/status")).object();
            } catch (const std::exception&) {
            }
            if (s.value(QStringLiteral("value")).toObject().value(QStringLiteral("ready")).toBool())
                break;
            if (t.elapsed() > 20000)
                throw std::runtime_error("chromedriver not ready: " +
                                         m_driver.readAll().toStdString());
            esperar(100);
        }
        const QJsonArray args{
            QStringLiteral("--headless=new"),
            QStringLiteral("--no-sandbox"),
            QStringLiteral("--disable-gpu"),
            QStringLiteral("--disable-dev-shm-usage"),
            QStringLiteral("--no-first-run"),
            QStringLiteral("--disable-extensions"),
            QStringLiteral("--ignore-certificate-errors"),
            QStringLiteral("--lang=pt-BR"),
            QStringLiteral("--hide-scrollbars"),
            QStringLiteral("--window-size=%1,%2").arg(janela.width()).arg(janela.height()),
            QStringLiteral("--user-data-dir=") + m_perfil.path()};
        const QJsonObject capacidades{
            {QStringLiteral("alwaysMatch"),
             QJsonObject{{QStringLiteral("browserName"), QStringLiteral("chrome")},
                         {QStringLiteral("acceptInsecureCerts"), true},
                         {QStringLiteral("goog:chromeOptions"),
                          QJsonObject{{QStringLiteral("binary"), chromium()},
                                      {QStringLiteral("args"), args}}}}}};
        // Uses pedir directly because comando needs a session id. An error reply has no sessionId,
        // so it ends in the exception below with the whole reply as its text.
        const QJsonObject r = pedir("POST", QStringLiteral("/session"),
                                    QJsonObject{{QStringLiteral("capabilities"), capacidades}})
                                  .object();
        m_sessao = r.value(QStringLiteral("value"))
                       .toObject()
                       .value(QStringLiteral("sessionId"))
                       .toString();
        if (m_sessao.isEmpty())
            throw std::runtime_error("no browser session: " +
                                     QJsonDocument(r).toJson().toStdString());
    }

    ~Navegador()
    {
        // The session is ended while the driver still runs to answer. An exception must not leave
        // a destructor, and a failed request must not keep the process from being stopped.
        try {
            if (!m_sessao.isEmpty())
                pedir("DELETE", QStringLiteral("/session/") + m_sessao);
        } catch (const std::exception&) {
        }
        m_driver.terminate();
        // The driver gets 5 s to end by itself before it is killed; the last wait collects the
        // killed process and returns at once if it had already ended.
        if (!m_driver.waitForFinished(5000))
            m_driver.kill();
        m_driver.waitForFinished(2000);
    }

    void abrir(const QString& url)
    {
        comando("POST", QStringLiteral("/url"), QJsonObject{{QStringLiteral("url"), url}});
    }

    // The value of `return ...` in the page.
    QJsonValue executar(const QString& script, const QJsonArray& argumentos = {})
    {
        return comando(
            "POST", QStringLiteral("/execute/sync"),
            QJsonObject{{QStringLiteral("script"), script}, {QStringLiteral("args"), argumentos}});
    }

    // Runs `script` until it returns something other than null or false, at
    // most `ms`; returns the last value.
    QJsonValue esperarPor(const QString& script, int ms = 10000)
    {
        QElapsedTimer t;
        t.start();
        QJsonValue v;
        // The script runs at least once, even with `ms` at 0. Only null and false keep the wait
        // going: 0 or an empty text counts as a result and is returned immediately. On timeout the
        // caller gets that last null or false, not an exception.
        do {
            v = executar(script);
            if (!v.isNull() && !(v.isBool() && !v.toBool()))
                return v;
            esperar(50);
        } while (t.elapsed() < ms);
        return v;
    }

    QByteArray captura()
    {
        // WebDriver sends the screenshot as base64 text; the result is the decoded image file.
        return QByteArray::fromBase64(
            comando("GET", QStringLiteral("/screenshot")).toString().toLatin1());
    }

    QString urlAtual() { return comando("GET", QStringLiteral("/url")).toString(); }

    // Runs the event loop for `ms` (the servers of this thread go on).
    static void esperar(int ms)
    {
        QEventLoop laco;
        QTimer::singleShot(ms, &laco, &QEventLoop::quit);
        laco.exec();
    }

private:
    QJsonValue comando(const char* metodo, const QString& caminho, const QJsonObject& corpo = {})
    {
        const QJsonObject r =
            pedir(metodo, QStringLiteral("/session/") + m_sessao + caminho, corpo).object();
        const QJsonValue v = r.value(QStringLiteral("value"));
        // WebDriver reports a failure as an object with an "error" member inside "value". A script
        // that returns an object with a member of that name takes this path too.
        if (v.isObject() && v.toObject().contains(QStringLiteral("error")))
            throw std::runtime_error(QJsonDocument(v.toObject()).toJson().toStdString());
        return v;
    }

    QJsonDocument pedir(const char* metodo, const QString& caminho, const QJsonObject& corpo = {})
    {
        QNetworkRequest pedido(
            QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_porta).arg(caminho)));
        pedido.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        pedido.setTransferTimeout(120000);
        const QByteArray dados = QJsonDocument(corpo).toJson(QJsonDocument::Compact);
        // GET goes out without a body; other methods send at least "{}", the compact form of an
        // empty `corpo`.
        QNetworkReply* r = m_rede.sendCustomRequest(
            pedido, metodo, qstrcmp(metodo, "GET") == 0 ? QByteArray() : dados);
        QEventLoop laco;
        QObject::connect(r, &QNetworkReply::finished, &laco, &QEventLoop::quit);
        laco.exec();
        const QByteArray resposta = r->readAll();
        // An HTTP error status also sets error(), but its body holds the WebDriver explanation, so
        // it is passed on for the caller to examine. Only an error with an empty body, such as a
        // refused connection, throws here.
        const bool erroRede = r->error() != QNetworkReply::NoError && resposta.isEmpty();
        const std::string erro = r->errorString().toStdString();
        r->deleteLater();
        if (erroRede)
            throw std::runtime_error("webdriver: " + erro);
        return QJsonDocument::fromJson(resposta);
    }

    // Declared before m_driver so that it is destroyed after it: the profile folder is removed
    // once the driver's process object is gone.
    QTemporaryDir m_perfil;
    QProcess m_driver;
    quint16 m_porta = 0;
    QString m_sessao;
    QNetworkAccessManager m_rede;
};

} // namespace desossa::teste
