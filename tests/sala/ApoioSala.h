#pragma once

// What the room's tests share: logins of their own on the suite's database
// (the service's read-only login, a supervisor, an operator), with SCRAM
// verifiers computed here (no password travels as statement text), dropped
// at the end of the suite; and a raw HTTP(S) exchange with the service.

#include "BancoTeste.h"
#include "BaseDados.h"
#include "ConfiguracaoSala.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <QDir>
#include <QEventLoop>
#include <QSqlError>
#include <QSqlQuery>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTimer>

namespace desossa::teste {

using namespace Qt::StringLiterals;

class TesteSala : public TesteComBanco
{
public:
    static void TearDownTestSuite()
    {
        QSqlDatabase db = TesteComBanco::db();
        TesteComBanco::TearDownTestSuite();
        // The roles outlive the database (they are the cluster's).
        QSqlDatabase postgres = BancoTeste::abrir(u"postgres"_s, u"sala_papeis"_s);
        for (const QString& p : std::as_const(papeis()))
            QSqlQuery(postgres).exec(u"DROP ROLE IF EXISTS "_s + p);
        papeis().clear();
        postgres.close();
        postgres = QSqlDatabase();
        QSqlDatabase::removeDatabase(u"sala_papeis"_s);
    }

protected:
    static QStringList& papeis()
    {
        static QStringList p;
        return p;
    }

    // A login of this suite, member of `grupo` (empty: of none), with a
    // password; returns its name.
    static QString criarLogin(const QString& prefixo, const QString& grupo, const QString& senha)
    {
        const QString nome = (prefixo + u'_' + nomeBanco()).toLower().left(63);
        executar(u"CREATE ROLE "_s + nome + u" LOGIN"_s);
        papeis() << nome;
        if (!grupo.isEmpty())
            executar(u"GRANT "_s + grupo + u" TO "_s + nome);
        PGconn* c = BaseDados::conexaoLibpq(db());
        char* v = PQencryptPasswordConn(c, senha.toUtf8().constData(), nome.toUtf8().constData(),
                                        "scram-sha-256");
        char* literal = PQescapeLiteral(c, v, qstrlen(v));
        executar(u"ALTER ROLE "_s + nome + u" PASSWORD "_s + QString::fromUtf8(literal));
        PQfreemem(literal);
        PQfreemem(v);
        return nome;
    }

    // The service's settings: the suite's database through `usuario`.
    static ConfiguracaoSala configuracao(const QString& usuario, const QString& senha)
    {
        static QTemporaryDir pasta;
        ConfiguracaoSala c;
        c.banco = BancoTeste::configuracao(nomeBanco());
        c.banco.usuario = usuario;
        c.banco.arquivoSenha =
            gravarArquivoPrivado(pasta.path(), usuario + u".senha"_s, senha.toUtf8());
        c.porta = 0;
        return c;
    }

    // Sends `pedido` and returns what came back until the server closed, the
    // answer was complete (Content-Length) or `ms` passed.
    static QByteArray http(const QHostAddress& endereco, quint16 porta, const QByteArray& pedido,
                           bool tls = false, int ms = 5000)
    {
        QSslSocket s;
        QByteArray r;
        QEventLoop laco;
        QTimer prazo;
        prazo.setSingleShot(true);
        QObject::connect(&prazo, &QTimer::timeout, &laco, &QEventLoop::quit);
        QObject::connect(&s, &QAbstractSocket::disconnected, &laco, &QEventLoop::quit);
        QObject::connect(&s, &QAbstractSocket::errorOccurred, &laco, &QEventLoop::quit);
        QObject::connect(&s, &QIODevice::readyRead, &laco, [&] {
            r += s.readAll();
            const qsizetype fim = r.indexOf("\r\n\r\n");
            if (fim < 0)
                return;
            const qsizetype i = r.toLower().indexOf("content-length:");
            if (i >= 0 && i < fim) {
                const qsizetype nl = r.indexOf("\r\n", i);
                const qsizetype n = r.mid(i + 15, nl - i - 15).trimmed().toLongLong();
                if (r.size() >= fim + 4 + n)
                    laco.quit();
            }
        });
        if (tls) {
            s.setPeerVerifyMode(QSslSocket::VerifyNone);
            QObject::connect(&s, &QSslSocket::encrypted, &laco, [&] { s.write(pedido); });
            s.connectToHostEncrypted(endereco.toString(), porta);
        } else {
            QObject::connect(&s, &QAbstractSocket::connected, &laco, [&] { s.write(pedido); });
            s.connectToHost(endereco, porta);
        }
        prazo.start(ms);
        laco.exec();
        r += s.readAll();
        s.abort();
        return r;
    }

    static int status(const QByteArray& resposta)
    {
        return resposta.startsWith("HTTP/1.1 ") ? resposta.mid(9, 3).toInt() : 0;
    }
};

} // namespace desossa::teste
