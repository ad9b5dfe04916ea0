/*
 * Turns a port name into what opens it, or into a refusal message for the operator. mapear() tries
 * its sources in a fixed order and the first that fits wins: the override file, numbered COM and
 * LPT names, names handed back for the caller to interpret, then device paths. A name that fits
 * none of them is refused. resolver() is the same lookup reduced to the destination.
 */
#include "MapaPortas.h"

#include "PastaEstacao.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace desossa {

QString MapaPortas::arquivo()
{
    return pastaEstacao() + u"/portas.ini"_s;
}

namespace {

QString nomeSemPrefixo(const QString& nome)
{
    // Spaces are trimmed before the prefix is looked for, so " \\.\COM10" becomes "COM10".
    QString n = nome.trimmed();
    if (n.startsWith(u"\\\\.\\"_s))
        n = n.mid(4);
    return n;
}

// The value of an override line for the name, or a null string.
QString sobreposicao(const QString& nome)
{
    QFile f(MapaPortas::arquivo());
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    while (!f.atEnd()) {
        const QString linha = QString::fromUtf8(f.readLine()).trimmed();
        if (linha.isEmpty() || linha.startsWith(u'#') || linha.startsWith(u';') || linha.startsWith(u'['))
            continue;
        // The first '=' splits the line, so a value may itself hold '='. A line with no '=' or
        // with nothing before it is skipped, and the first line that matches the name wins.
        const qsizetype igual = linha.indexOf(u'=');
        if (igual <= 0)
            continue;
        if (linha.left(igual).trimmed().compare(nome, Qt::CaseInsensitive) == 0)
            return linha.mid(igual + 1).trimmed();
    }
    return {};
}

// A path that opens a device rather than a plain file: an existing node
// that is not a regular file or a folder, or a missing path under /dev/
// (opening it fails; it is never created).
bool caminhoDeDispositivo(const QString& caminho)
{
    struct stat info
    {};
    // stat() follows links, so a link to a device counts as a device and a link to a plain file
    // does not.
    if (::stat(QFile::encodeName(caminho).constData(), &info) != 0)
        return caminho.startsWith(u"/dev/"_s);
    return !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
}

} // namespace

QString MapaPortas::textoNaoConfigurada(const QString& nomePorta)
{
    return QCoreApplication::translate(
               "desossa::MapaPortas",
               "A porta \"%1\" não está configurada nesta estação (portas.ini).")
        .arg(nomePorta.trimmed());
}

MapaPortas::Porta MapaPortas::mapear(const QString& nomePorta)
{
    Porta r;
    const QString nome = nomeSemPrefixo(nomePorta);
    if (nome.isEmpty())
        return r;
    const QString valor = sobreposicao(nome);
    if (!valor.isNull()) {
        r.destino = valor;
        r.configurada = true;
        return r;
    }
    static const QRegularExpression numerada(u"^(COM|LPT)(\\d{1,3})$"_s, QRegularExpression::CaseInsensitiveOption);
    const auto m = numerada.match(nome);
    if (m.hasMatch()) {
        const int n = m.captured(2).toInt();
        // Port names count from 1 and the device nodes from 0: COM3 gives /dev/ttyS2 and LPT1
        // gives /dev/usb/lp0. COM0 gets no mapping here and falls through to the refusal.
        if (n >= 1) {
            if (m.captured(1).compare(u"COM"_s, Qt::CaseInsensitive) == 0)
                r.destino = u"/dev/ttyS%1"_s.arg(n - 1);
            else
                r.destino = u"/dev/usb/lp%1"_s.arg(n - 1);
            return r;
        }
    }
    if (nome.compare(u"PRN"_s, Qt::CaseInsensitive) == 0 ||
        nome.compare(u"GENERIC"_s, Qt::CaseInsensitive) == 0 || nome == u"TSPRN"_s ||
        nome.startsWith(u"tcp:"_s, Qt::CaseInsensitive)) {
        r.destino = nome;
        return r;
    }
    if (nome.startsWith(u'/') && caminhoDeDispositivo(nome)) {
        r.destino = nome;
        return r;
    }
    r.recusa = textoNaoConfigurada(nomePorta);
    return r;
}

QString MapaPortas::resolver(const QString& nomePorta)
{
    return mapear(nomePorta).destino;
}

} // namespace desossa
