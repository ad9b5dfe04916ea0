#pragma once

#include "ArquivosTeste.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>

namespace desossa::teste {

// Runs a CUPS command of the test scheduler (cupsreject, cupsenable, ...),
// failing the test when it is missing or fails. The queue commands live in
// sbin, which a test's PATH may lack.
inline void comandoCups(const QString& programa, const QStringList& argumentos)
{
    QString caminho = QStandardPaths::findExecutable(programa);
    if (caminho.isEmpty())
        caminho = QStandardPaths::findExecutable(programa, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
    ASSERT_FALSE(caminho.isEmpty()) << programa.toStdString() << " not found";
    QProcess p;
    p.start(caminho, argumentos);
    ASSERT_TRUE(p.waitForFinished(20000)) << programa.toStdString();
    ASSERT_EQ(p.exitCode(), 0) << programa.toStdString() << ": "
                               << p.readAllStandardError().toStdString();
}

// The jobs that reached one test queue's listener, one file per connection
// (tests/ambiente/ouvinte_impressora.pl).
class CapturaFila
{
public:
    explicit CapturaFila(QString pasta) : m_pasta(std::move(pasta)) { m_vistos = arquivos(); }

    // Contents of the jobs that arrived since the last call, waiting until
    // `quantos` have arrived or the limit is reached.
    QList<QByteArray> novos(int quantos = 1, int limiteMs = 30000)
    {
        QElapsedTimer t;
        t.start();
        QStringList chegaram;
        for (;;) {
            chegaram.clear();
            for (const QString& a : arquivos())
                if (!m_vistos.contains(a))
                    chegaram << a;
            if (chegaram.size() >= quantos || t.elapsed() > limiteMs)
                break;
            QThread::msleep(50);
        }
        chegaram.sort();
        QList<QByteArray> conteudos;
        for (const QString& a : chegaram) {
            m_vistos.insert(a);
            conteudos << conteudo(m_pasta + u'/' + a);
        }
        return conteudos;
    }

private:
    QSet<QString> arquivos() const
    {
        const QStringList l = QDir(m_pasta).entryList({QStringLiteral("conexao-*.bin")}, QDir::Files);
        return QSet<QString>(l.begin(), l.end());
    }

    QString m_pasta;
    QSet<QString> m_vistos;
};

} // namespace desossa::teste
