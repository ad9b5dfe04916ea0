/*
 * Keeps the label printer port between sessions in two workstation files. PORT.INI is handled here
 * as a single raw line, while PORTIMPRESSORA.INI is delegated to ArquivoIniEstacao, with the
 * caller choosing the section.
 */
#include "ArquivosPortaImpressora.h"

#include "ArquivoIniEstacao.h"
#include "PastaEstacao.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace desossa {

QString ArquivosPortaImpressora::arquivoPorta()
{
    return pastaEstacao() + u"/PORT.INI"_s;
}

QString ArquivosPortaImpressora::arquivoPortaImpressora()
{
    return pastaEstacao() + u"/PORTIMPRESSORA.INI"_s;
}

QString ArquivosPortaImpressora::lerPortaImpressao()
{
    QFile f(arquivoPorta());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString linha = QString::fromUtf8(f.readLine());
    while (linha.endsWith(u'\n') || linha.endsWith(u'\r'))
        linha.chop(1);
    // The tag "[PORTA]" fills indexes 0 to 6, so "[PORTA] LPT1" yields " LPT1" and, trimmed,
    // "LPT1". A line of seven characters or fewer gives an empty text.
    return linha.mid(7).trimmed();
}

bool ArquivosPortaImpressora::gravarPortaImpressao(const QString& porta, QString* erro)
{
    QFile f(arquivoPorta());
    if (f.exists())
        f.remove();
    // flush() pushes the buffered bytes out now, so a failure there is still reported to the
    // caller.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write((u"[PORTA] "_s + porta).toUtf8()) < 0 || !f.flush()) {
        if (erro)
            *erro = f.errorString();
        return false;
    }
    f.close();
    return true;
}

QString ArquivosPortaImpressora::lerPortaImpressora(const QString& secao, const QString& padrao)
{
    return ArquivoIniEstacao::ler(arquivoPortaImpressora(), secao, u"PORTIMPRESSORA"_s, padrao);
}

bool ArquivosPortaImpressora::gravarPortaImpressora(const QString& secao, const QString& porta)
{
    return ArquivoIniEstacao::gravar(arquivoPortaImpressora(), secao, u"PORTIMPRESSORA"_s, porta);
}

} // namespace desossa
