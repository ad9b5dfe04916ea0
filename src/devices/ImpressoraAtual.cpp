/*
 * Holds one queue name for the whole process behind a mutex and asks CUPS for everything else. An
 * empty stored name means nothing is selected, and reading the current name then falls back to the
 * CUPS default at each call.
 */
#include "ImpressoraAtual.h"

#include <QMutex>
#include <QMutexLocker>

#include <cups/cups.h>

namespace desossa {

namespace {

QMutex& trava()
{
    static QMutex m;
    return m;
}

QString& selecionada()
{
    static QString nome;
    return nome;
}

} // namespace

QStringList ImpressoraAtual::filas()
{
    cups_dest_t* destinos = nullptr;
    const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &destinos);
    QStringList nomes;
    for (int i = 0; i < n; ++i) {
        // CUPS lists saved option sets as name/instance; including them would repeat the queue's
        // name.
        if (destinos[i].instance == nullptr)
            nomes << QString::fromUtf8(destinos[i].name);
    }
    cupsFreeDests(n, destinos);
    return nomes;
}

QString ImpressoraAtual::filaPadrao()
{
    cups_dest_t* padrao = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!padrao)
        return {};
    const QString nome = QString::fromUtf8(padrao->name);
    cupsFreeDests(1, padrao);
    return nome;
}

QString ImpressoraAtual::nome()
{
    {
        // The lock ends with this block, so the CUPS query below does not hold up other threads.
        QMutexLocker l(&trava());
        if (!selecionada().isEmpty())
            return selecionada();
    }
    return filaPadrao();
}

void ImpressoraAtual::selecionar(const QString& nomeFila)
{
    QMutexLocker l(&trava());
    selecionada() = nomeFila;
}

bool ImpressoraAtual::selecionarPorParteNome(const QString& parteNome)
{
    const QString parte = parteNome.toUpper();
    const QStringList nomes = filas();
    for (const QString& nome : nomes) {
        // An empty fragment is contained in any name and picks the first queue.
        if (nome.toUpper().contains(parte)) {
            selecionar(nome);
            return true;
        }
    }
    return false;
}

void ImpressoraAtual::limparSelecao()
{
    selecionar(QString());
}

} // namespace desossa
