/*
 * Loads the page service's settings and checks whether they allow serving. carregar() takes the
 * database from the shared loader, then lays the [sala] values over it and throws Erro on a
 * malformed one. problema() is a separate step that looks at the certificate and key files, so it
 * can judge values changed after loading.
 */
#include "ConfiguracaoSala.h"

#include "Erro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

// Returns the keys found under [sala], or an empty map when the section is absent. Lines of other
// sections are skipped unchecked, and a repeated key keeps its last value.
QHash<QString, QString> lerSecaoSala(const QString& arquivo)
{
    static const QStringList chaves{u"usuario"_s,  u"arquivo_senha"_s, u"servidor_leitura"_s,
                                    u"endereco"_s, u"porta"_s,         u"certificado"_s,
                                    u"chave"_s};
    QHash<QString, QString> valores;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw Erro(u"Não foi possível ler o arquivo de configuração %1."_s.arg(arquivo));
    const QStringList linhas = QString::fromUtf8(f.readAll()).split(u'\n');
    bool naSecao = false;
    for (qsizetype n = 0; n < linhas.size(); ++n) {
        const QString linha = linhas[n].trimmed();
        if (linha.isEmpty() || linha.startsWith(u';') || linha.startsWith(u'#'))
            continue;
        if (linha.startsWith(u'[')) {
            naSecao = linha == u"[sala]"_s;
            continue;
        }
        if (!naSecao)
            continue;
        // Only the first equals sign splits, so a value may contain others. A line without one, or
        // starting with one, yields an empty key and is refused below.
        const qsizetype igual = linha.indexOf(u'=');
        const QString chave = igual > 0 ? linha.left(igual).trimmed() : QString();
        if (!chaves.contains(chave))
            throw Erro(u"O arquivo de configuração %1 tem na seção [sala] a linha %2 que não é "
                       u"uma das chaves %3: %4"_s.arg(arquivo, QString::number(n + 1),
                                                      chaves.join(u", "_s), linha));
        valores.insert(chave, linha.mid(igual + 1).trimmed());
    }
    return valores;
}

QString absoluto(const QString& caminho, const QString& arquivo)
{
    if (caminho.isEmpty() || !QFileInfo(caminho).isRelative())
        return caminho;
    return QFileInfo(arquivo).absoluteDir().filePath(caminho);
}

} // namespace

ConfiguracaoSala ConfiguracaoSala::carregar(const QString& arquivo)
{
    ConfiguracaoSala c;
    c.banco = ConfiguracaoConexao::carregar(arquivo);
    if (arquivo.isEmpty())
        return c;
    const QHash<QString, QString> s = lerSecaoSala(arquivo);
    if (s.contains(u"usuario"_s)) {
        c.banco.usuario = s.value(u"usuario"_s);
        // Another login: its own password file or none (libpq's ~/.pgpass).
        c.banco.arquivoSenha = absoluto(s.value(u"arquivo_senha"_s), arquivo);
    } else if (s.contains(u"arquivo_senha"_s)) {
        c.banco.arquivoSenha = absoluto(s.value(u"arquivo_senha"_s), arquivo);
    }
    c.servidorLeitura = s.value(u"servidor_leitura"_s);
    if (s.contains(u"endereco"_s)) {
        // QHostAddress parses only numeric addresses, so a host name ends up null and is refused.
        c.endereco = QHostAddress(s.value(u"endereco"_s));
        if (c.endereco.isNull())
            throw Erro(
                u"O arquivo de configuração %1 tem em [sala] o endereço inválido \"%2\"."_s.arg(
                    arquivo, s.value(u"endereco"_s)));
    }
    if (s.contains(u"porta"_s)) {
        bool ok = false;
        c.porta = s.value(u"porta"_s).toInt(&ok);
        // Text such as "80a" fails the conversion; 0 passes and means any free port.
        if (!ok || c.porta < 0 || c.porta > 65535)
            throw Erro(u"O arquivo de configuração %1 tem em [sala] a porta inválida \"%2\"."_s.arg(
                arquivo, s.value(u"porta"_s)));
    }
    c.certificado = absoluto(s.value(u"certificado"_s), arquivo);
    c.chave = absoluto(s.value(u"chave"_s), arquivo);
    return c;
}

// Returns the first problem met. A loopback address needs neither certificate nor key, so nothing
// is checked there.
QString ConfiguracaoSala::problema() const
{
    if (!exigeLogin())
        return {};
    if (certificado.isEmpty() || chave.isEmpty())
        return u"No endereço %1 (fora de 127.0.0.1) a página exige HTTPS: informe o certificado e "
               u"a "
               u"chave (certificado= e chave= na seção [sala], ou --certificado e --chave)."_s.arg(
                   endereco.toString());
    if (!QFileInfo(certificado).isReadable())
        return u"Não foi possível ler o certificado %1."_s.arg(certificado);
    if (!QFileInfo(chave).isReadable())
        return u"Não foi possível ler a chave %1."_s.arg(chave);
    const auto p = QFile(chave).permissions();
    // One of the two bits is enough to refuse: mode 640 fails, 600 passes.
    if (p & (QFileDevice::ReadGroup | QFileDevice::ReadOther))
        return u"A chave %1 pode ser lida por outros usuários; restrinja-a ao dono (chmod 600)."_s
            .arg(chave);
    return {};
}

} // namespace desossa
