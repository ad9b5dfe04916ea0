#include "ArquivoIniEstacao.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

QStringList lerLinhas(const QString& arquivo, bool& terminaComQuebra)
{
    terminaComQuebra = false;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString texto = QString::fromUtf8(f.readAll());
    terminaComQuebra = texto.endsWith(u'\n');
    texto.replace(u"\r\n"_s, u"\n"_s);
    QStringList linhas = texto.split(u'\n');
    if (terminaComQuebra)
        linhas.removeLast();
    return linhas;
}

// Section name of a "[name]" line (text up to the first ']'); null when the
// line is not a section header.
QString secaoDaLinha(const QString& linha)
{
    const QString t = linha.trimmed();
    if (!t.startsWith(u'['))
        return {};
    const qsizetype fim = t.indexOf(u']');
    return (fim < 0 ? t.mid(1) : t.mid(1, fim - 1)).trimmed();
}

bool chaveDaLinha(const QString& linha, const QString& chave, QString* valor = nullptr)
{
    const qsizetype igual = linha.indexOf(u'=');
    if (igual <= 0 || linha.left(igual).trimmed().compare(chave, Qt::CaseInsensitive) != 0)
        return false;
    if (valor)
        *valor = linha.mid(igual + 1).trimmed();
    return true;
}

} // namespace

QString ArquivoIniEstacao::ler(const QString& arquivo, const QString& secao, const QString& chave,
                               const QString& padrao)
{
    bool quebra = false;
    bool naSecao = false;
    for (const QString& linha : lerLinhas(arquivo, quebra)) {
        const QString s = secaoDaLinha(linha);
        if (!s.isNull()) {
            naSecao = s.compare(secao, Qt::CaseInsensitive) == 0;
            continue;
        }
        QString valor;
        if (naSecao && chaveDaLinha(linha, chave, &valor))
            return valor;
    }
    return padrao;
}

bool ArquivoIniEstacao::gravar(const QString& arquivo, const QString& secao, const QString& chave,
                               const QString& valor)
{
    bool quebra = false;
    QStringList linhas = lerLinhas(arquivo, quebra);
    const QString nova = chave + u'=' + valor;
    qsizetype inicio = -1; // line after the section header
    qsizetype fim = -1;    // line after the section's last non-blank line
    bool gravado = false;
    for (qsizetype i = 0; i < linhas.size() && !gravado; ++i) {
        const QString s = secaoDaLinha(linhas[i]);
        if (!s.isNull()) {
            if (inicio >= 0)
                break;
            if (s.compare(secao, Qt::CaseInsensitive) == 0)
                inicio = fim = i + 1;
            continue;
        }
        if (inicio < 0)
            continue;
        if (chaveDaLinha(linhas[i], chave)) {
            linhas[i] = nova;
            gravado = true;
        } else if (!linhas[i].trimmed().isEmpty()) {
            fim = i + 1;
        }
    }
    if (!gravado) {
        if (inicio >= 0) {
            linhas.insert(fim, nova);
        } else {
            linhas << u'[' + secao + u']' << nova;
        }
    }
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write((linhas.join(u'\n') + u'\n').toUtf8());
    return f.commit();
}

} // namespace desossa
