#include "MapaPortas.h"

#include "PastaEstacao.h"

#include <QFile>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace desossa {

QString MapaPortas::arquivo()
{
    return pastaEstacao() + u"/portas.ini"_s;
}

namespace {

QString nomeSemPrefixo(const QString& nome)
{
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
        const qsizetype igual = linha.indexOf(u'=');
        if (igual <= 0)
            continue;
        if (linha.left(igual).trimmed().compare(nome, Qt::CaseInsensitive) == 0)
            return linha.mid(igual + 1).trimmed();
    }
    return {};
}

} // namespace

QString MapaPortas::resolver(const QString& nomePorta)
{
    const QString nome = nomeSemPrefixo(nomePorta);
    if (nome.isEmpty())
        return nome;
    const QString valor = sobreposicao(nome);
    if (!valor.isNull())
        return valor;
    static const QRegularExpression numerada(u"^(COM|LPT)(\\d{1,3})$"_s, QRegularExpression::CaseInsensitiveOption);
    const auto m = numerada.match(nome);
    if (m.hasMatch()) {
        const int n = m.captured(2).toInt();
        if (n >= 1) {
            if (m.captured(1).compare(u"COM"_s, Qt::CaseInsensitive) == 0)
                return u"/dev/ttyS%1"_s.arg(n - 1);
            return u"/dev/usb/lp%1"_s.arg(n - 1);
        }
    }
    return nome;
}

} // namespace desossa
