/*
 * Rebuilds a label's text character by character, each one paired with a flag that tells whether
 * it came from the data. Field data is held back until the next layout command or the end of the
 * text, because whether it needs escaping depends on all of it; fecharDados then writes it whole.
 * Other characters go out as they are read.
 */
#include "EscapeZpl.h"

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

bool prefixoComando(QChar c)
{
    return c == u'^' || c == u'~';
}

QString escapado(QChar indicador, QChar c)
{
    return indicador + QString::number(c.unicode() & 0xFF, 16).toUpper().rightJustified(2, u'0');
}

} // namespace

QString EscapeZpl::montar(const QList<TrechoZpl>& trechos)
{
    QString t;
    QList<bool> dado;
    bool perigo = false;
    for (const TrechoZpl& p : trechos) {
        t += p.texto;
        for (const QChar c : p.texto) {
            dado.append(p.dado);
            if (p.dado && prefixoComando(c))
                perigo = true;
        }
    }
    // Nothing to escape: no value has a command prefix and no field of the
    // layout reads hexadecimal escapes.
    if (!perigo && !t.contains(u"^FH"_s, Qt::CaseInsensitive))
        return t;

    const qsizetype n = t.size();
    QString saida;
    saida.reserve(n + 16);
    qsizetype campo = 0;     // where the current field's commands start in saida
    qsizetype inicioFd = -1; // where its ^FD (^FV) is in saida
    qsizetype inicioDados = 0;
    bool emDados = false;

    // The field data t[inicioDados, fim) is written to saida, escaped when a
    // value in it needs it.
    const auto fecharDados = [&](qsizetype fim) {
        QChar indicador = u'_';
        bool temFh = false;
        // The search starts at the field's own commands, so a ^FH of a field already closed by ^FS
        // does not count here. In ^FH^FD the character after ^FH is a command prefix, so the
        // indicator stays '_'.
        const QString comandos = saida.mid(campo, inicioFd - campo);
        const qsizetype fh = comandos.lastIndexOf(u"^FH"_s, -1, Qt::CaseInsensitive);
        if (fh >= 0) {
            temFh = true;
            if (fh + 3 < comandos.size() && !prefixoComando(comandos.at(fh + 3)))
                indicador = comandos.at(fh + 3);
        }
        bool escapar = false;
        for (qsizetype k = inicioDados; k < fim && !escapar; ++k)
            escapar = dado[k] && (prefixoComando(t.at(k)) || (temFh && t.at(k) == indicador));
        if (!escapar) {
            saida += t.mid(inicioDados, fim - inicioDados);
            return;
        }
        if (!temFh)
            saida.insert(inicioFd, u"^FH"_s);
        for (qsizetype k = inicioDados; k < fim; ++k) {
            const QChar c = t.at(k);
            // With a ^FH of the layout's own, an indicator in the layout's text already starts an
            // escape and must stay; with one just added it is plain text. So the layout's "A_"
            // followed by the value "B^" goes out as ^FH^FDA_5FB_5E.
            const bool troca =
                dado[k] ? prefixoComando(c) || c == indicador : !temFh && c == indicador;
            if (troca)
                saida += escapado(indicador, c);
            else
                saida += c;
        }
    };

    qsizetype i = 0;
    while (i < n) {
        const QChar c = t.at(i);
        // Only a prefix from the layout starts a command; one in a value never closes the held
        // field data.
        if (!dado[i] && prefixoComando(c)) {
            if (emDados) {
                fecharDados(i);
                emDados = false;
            }
            const bool inteiro = i + 2 < n && !dado[i + 1] && !dado[i + 2];
            const QString nome = inteiro ? t.mid(i + 1, 2).toUpper() : QString();
            if (c == u'^' && (nome == u"FD"_s || nome == u"FV"_s)) {
                inicioFd = saida.size();
                saida += t.mid(i, 3);
                i += 3;
                inicioDados = i;
                emDados = true;
                continue;
            }
            if (c == u'^' && (nome == u"FS"_s || nome == u"XA"_s || nome == u"XZ"_s)) {
                saida += t.mid(i, 3);
                i += 3;
                // The next field's ^FH is looked for from here on.
                campo = saida.size();
                continue;
            }
            saida += c;
            ++i;
            continue;
        }
        if (!emDados && !(dado[i] && prefixoComando(c)))
            saida += c;
        ++i;
    }
    if (emDados)
        fecharDados(n);
    return saida;
}

} // namespace desossa
