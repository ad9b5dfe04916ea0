#include "ArquivoIniEstacao.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <vector>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

// One line of the file as it is stored: its bytes and its own line end
// ("\r\n", "\n", "\r" or nothing for an unterminated last line).
struct Linha
{
    QByteArray bytes;
    QByteArray fim;
};

struct ArquivoLido
{
    std::vector<Linha> linhas;
    bool utf8 = true;      // otherwise ISO-8859-1, the terminals' 8-bit code page
    QByteArray fimPadrao;  // line end of the file's first terminated line
    bool ilegivel = false; // exists but cannot be read
};

ArquivoLido lerArquivo(const QString& arquivo)
{
    ArquivoLido a;
    a.fimPadrao = "\n";
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        a.ilegivel = f.exists();
        return a;
    }
    const QByteArray dados = f.readAll();
    // A file that is not valid UTF-8 was written in the 8-bit code page.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)QString(utf8(dados));
    a.utf8 = !utf8.hasError();
    bool estiloDefinido = false;
    qsizetype inicio = 0;
    while (inicio < dados.size()) {
        qsizetype i = inicio;
        while (i < dados.size() && dados[i] != '\n' && dados[i] != '\r')
            ++i;
        Linha l{dados.mid(inicio, i - inicio), {}};
        if (i < dados.size()) {
            const qsizetype tamanhoFim =
                (dados[i] == '\r' && i + 1 < dados.size() && dados[i + 1] == '\n') ? 2 : 1;
            l.fim = dados.mid(i, tamanhoFim);
            i += tamanhoFim;
            if (!estiloDefinido) {
                a.fimPadrao = l.fim;
                estiloDefinido = true;
            }
        }
        a.linhas.push_back(std::move(l));
        inicio = i;
    }
    return a;
}

QString decodificarLinha(const ArquivoLido& a, const QByteArray& bytes)
{
    QString texto = a.utf8 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
    if (texto.startsWith(QChar(0xFEFF)))
        texto.remove(0, 1);
    return texto;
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
    const ArquivoLido a = lerArquivo(arquivo);
    bool naSecao = false;
    for (const Linha& l : a.linhas) {
        const QString linha = decodificarLinha(a, l.bytes);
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
    ArquivoLido a = lerArquivo(arquivo);
    // A file that is there but cannot be read is never replaced by one key.
    if (a.ilegivel)
        return false;
    auto codificar = [&](const QString& texto, QByteArray& bytes) {
        if (a.utf8) {
            bytes = texto.toUtf8();
            return true;
        }
        for (QChar c : texto)
            if (c.unicode() > 0xff)
                return false;
        bytes = texto.toLatin1();
        return true;
    };
    QByteArray nova;
    // A value the file's code page cannot hold is not written mangled.
    if (!codificar(chave + u'=' + valor, nova))
        return false;

    const qsizetype total = qsizetype(a.linhas.size());
    qsizetype inicio = -1; // line after the section header
    qsizetype fim = -1;    // line after the section's last non-blank line
    bool gravado = false;
    for (qsizetype i = 0; i < total && !gravado; ++i) {
        const QString linha = decodificarLinha(a, a.linhas[i].bytes);
        const QString s = secaoDaLinha(linha);
        if (!s.isNull()) {
            if (inicio >= 0)
                break;
            if (s.compare(secao, Qt::CaseInsensitive) == 0)
                inicio = fim = i + 1;
            continue;
        }
        if (inicio < 0)
            continue;
        if (chaveDaLinha(linha, chave)) {
            a.linhas[i].bytes = nova;
            gravado = true;
        } else if (!linha.trimmed().isEmpty()) {
            fim = i + 1;
        }
    }
    if (!gravado) {
        std::vector<Linha> novas;
        if (inicio < 0) {
            QByteArray cabecalho;
            if (!codificar(u'[' + secao + u']', cabecalho))
                return false;
            novas.push_back({cabecalho, a.fimPadrao});
            fim = total;
        }
        novas.push_back({nova, a.fimPadrao});
        // The line before the new ones may be an unterminated last line.
        if (fim > 0 && a.linhas[fim - 1].fim.isEmpty())
            a.linhas[fim - 1].fim = a.fimPadrao;
        a.linhas.insert(a.linhas.begin() + fim, novas.begin(), novas.end());
    }
    QByteArray saida;
    for (const Linha& l : a.linhas)
        saida += l.bytes + l.fim;
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(saida);
    return f.commit();
}

} // namespace desossa
