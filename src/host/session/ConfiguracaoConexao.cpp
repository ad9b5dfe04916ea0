/*
 * Turns a settings file and environment variables into an open PostgreSQL connection. carregar
 * fills the struct, taking the [banco] values from lerSecaoBanco and then letting the DESOSSA_DB_*
 * variables replace them. abrir works from those fields alone: it reads the password, registers
 * and opens the Qt connection, and passes it through BaseDados::prepararSessao before handing it
 * out. Problems found on the way raise Erro with a message for the operator.
 */
#include "ConfiguracaoConexao.h"

#include "BaseDados.h"
#include "Erro.h"
#include "SessaoBanco.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

// The keys of the [banco] section, read from the file's own lines: a value is
// taken whole (a comma in a path is part of it) and a section or key that is
// not exactly one of these is an error naming the file, never a silent
// fallback to other settings.
QHash<QString, QString> lerSecaoBanco(const QString& arquivo)
{
    // Compared with exact letter case, so "Porta" is refused; the same list is printed in the
    // unknown-key message.
    static const QStringList chaves{u"servidor"_s, u"porta"_s, u"nome"_s, u"usuario"_s,
                                    u"arquivo_senha"_s};
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw Erro(u"Não foi possível ler o arquivo de configuração %1."_s.arg(arquivo));
    // Splitting at "\n" leaves the "\r" of Windows line ends, which trimmed() takes off below.
    const QStringList linhas = QString::fromUtf8(f.readAll()).split(u'\n');
    QHash<QString, QString> valores;
    bool temSecao = false;
    bool naSecao = false;
    QStringList outrasSecoes;
    for (qsizetype n = 0; n < linhas.size(); ++n) {
        QString linha = linhas[n].trimmed();
        // A byte order mark is not white space to trimmed(); left in place it would hide the "["
        // of a header on the first line.
        if (n == 0 && linha.startsWith(QChar(0xFEFF)))
            linha = linha.mid(1).trimmed();
        if (linha.isEmpty() || linha.startsWith(u';') || linha.startsWith(u'#'))
            continue;
        if (linha.startsWith(u'[')) {
            // "[ banco ]" is accepted, but a header without its "]" is kept whole and so never
            // equals "banco".
            const QString secao =
                linha.endsWith(u']') ? linha.mid(1, linha.size() - 2).trimmed() : linha;
            naSecao = secao == u"banco"_s;
            temSecao = temSecao || naSecao;
            if (!naSecao)
                outrasSecoes << u'[' + secao + u']';
            continue;
        }
        // Lines of other sections are skipped unchecked; the strict rules below hold for [banco]
        // only.
        if (!naSecao)
            continue;
        const qsizetype igual = linha.indexOf(u'=');
        // Covers both a missing "=" (-1) and an empty key (0).
        if (igual <= 0)
            throw Erro(
                u"O arquivo de configuração %1 tem na seção [banco] a linha %2 sem \"chave=valor\": %3"_s
                    .arg(arquivo, QString::number(n + 1), linha));
        // Only the first "=" separates: "nome=a=b" gives the key "nome" and the value "a=b".
        const QString chave = linha.left(igual).trimmed();
        if (!chaves.contains(chave))
            throw Erro(
                u"O arquivo de configuração %1 tem na seção [banco] a chave desconhecida \"%2\" "
                "(linha %3); as chaves são: %4."_s.arg(arquivo, chave, QString::number(n + 1),
                                                       chaves.join(u", "_s)));
        QString valor = linha.mid(igual + 1).trimmed();
        // A value written between double quotes (as QSettings writes some).
        if (valor.size() >= 2 && valor.startsWith(u'"') && valor.endsWith(u'"'))
            valor = valor.mid(1, valor.size() - 2);
        // A repeated key keeps its last value, also when [banco] appears twice.
        valores.insert(chave, valor);
    }
    if (!temSecao)
        throw Erro(u"O arquivo de configuração %1 não tem a seção [banco]%2."_s.arg(
            arquivo, outrasSecoes.isEmpty()
                         ? QString()
                         : u" (seções encontradas: %1)"_s.arg(outrasSecoes.join(u", "_s))));
    return valores;
}

} // namespace

// Later sources win: struct defaults, then the file, then the environment. An empty path skips the
// file, while a named file that does not exist is an error.
ConfiguracaoConexao ConfiguracaoConexao::carregar(const QString& arquivoConfiguracao)
{
    ConfiguracaoConexao c;
    if (!arquivoConfiguracao.isEmpty()) {
        if (!QFileInfo::exists(arquivoConfiguracao))
            throw Erro(u"Arquivo de configuração %1 não encontrado."_s.arg(arquivoConfiguracao));
        const QHash<QString, QString> banco = lerSecaoBanco(arquivoConfiguracao);
        c.servidor = banco.value(u"servidor"_s);
        // Without the key the default 5432 stays; "porta=" with nothing after it fails toInt and
        // is refused.
        if (banco.contains(u"porta"_s)) {
            bool ok = false;
            const int porta = banco.value(u"porta"_s).toInt(&ok);
            if (!ok || porta < 1 || porta > 65535)
                throw Erro(
                    u"O arquivo de configuração %1 tem na seção [banco] a porta inválida \"%2\"."_s
                        .arg(arquivoConfiguracao, banco.value(u"porta"_s)));
            c.porta = porta;
        }
        c.nomeBanco = banco.value(u"nome"_s);
        c.usuario = banco.value(u"usuario"_s);
        c.arquivoSenha = banco.value(u"arquivo_senha"_s);
        // A relative path counts from the settings file's folder, not the working directory:
        // "senha.txt" named in /etc/desossa/a.ini becomes /etc/desossa/senha.txt. The empty check
        // keeps "no file" from turning into the folder itself.
        if (QFileInfo(c.arquivoSenha).isRelative() && !c.arquivoSenha.isEmpty())
            c.arquivoSenha = QFileInfo(arquivoConfiguracao).absoluteDir().filePath(c.arquivoSenha);
    }
    // A variable that is set but empty still replaces the file's value.
    const auto env = [](const char* nome, QString& destino) {
        if (qEnvironmentVariableIsSet(nome))
            destino = qEnvironmentVariable(nome);
    };
    env("DESOSSA_DB_HOST", c.servidor);
    env("DESOSSA_DB_NAME", c.nomeBanco);
    env("DESOSSA_DB_USER", c.usuario);
    env("DESOSSA_DB_PASSWORD_FILE", c.arquivoSenha);
    if (qEnvironmentVariableIsSet("DESOSSA_DB_PORT"))
        c.porta = qEnvironmentVariableIntValue("DESOSSA_DB_PORT");
    return c;
}

// "localhost" is only for display; abrir leaves the host unset when servidor is empty.
QString ConfiguracaoConexao::descricao() const
{
    return u"%1:%2/%3"_s.arg(servidor.isEmpty() ? u"localhost"_s : servidor).arg(porta).arg(nomeBanco);
}

QString ConfiguracaoConexao::lerArquivoSenha(const QString& arquivoSenha)
{
    if (arquivoSenha.isEmpty())
        return QString();
    QFile f(arquivoSenha);
    if (!f.exists())
        throw Erro(u"Arquivo de senha %1 não encontrado."_s.arg(arquivoSenha));
    const auto permissoes = f.permissions();
    // One of these bits is enough to refuse the file: 0640 fails, 0600 and 0400 pass.
    if (permissoes & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                      QFileDevice::WriteOther))
        throw Erro(u"O arquivo de senha %1 pode ser lido por outros usuários; "
                   "restrinja-o ao dono (chmod 600)."_s.arg(arquivoSenha));
    if (!f.open(QIODevice::ReadOnly))
        throw Erro(u"Não foi possível ler o arquivo de senha %1."_s.arg(arquivoSenha));
    // trimmed() drops the line break and any spaces around the password.
    return QString::fromUtf8(f.readLine()).trimmed();
}

QSqlDatabase ConfiguracaoConexao::abrir(const QString& nomeConexao) const
{
    if (!QSqlDatabase::isDriverAvailable(u"QPSQL"_s))
        throw Erro(u"O driver PostgreSQL do Qt (QPSQL) não está instalado."_s);
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QPSQL"_s, nomeConexao);
    if (!servidor.isEmpty())
        db.setHostName(servidor);
    db.setPort(porta);
    db.setDatabaseName(nomeBanco);
    db.setUserName(usuario);
    // An empty result sets no password, which leaves the choice to libpq.
    const QString senha = lerSenha();
    if (!senha.isEmpty())
        db.setPassword(senha);
    // Time limits: an unreachable server or a dead network becomes an error
    // within seconds instead of a frozen screen.
    // Several servers (a primary and its standbys, "db1,db2"): libpq tries
    // them in order and keeps the one that accepts writes, also when the
    // session is opened again after a failover.
    db.setConnectOptions(QString::fromLatin1(SessaoBanco::OpcoesLimite) +
                         u";application_name=desossa"_s +
                         (servidor.contains(u',') ? u";target_session_attrs=read-write"_s : QString()));
    if (!db.open()) {
        // Read before db is replaced below, since the error belongs to that connection.
        const QString motivo = db.lastError().databaseText().trimmed().isEmpty()
                                   ? db.lastError().text().trimmed()
                                   : db.lastError().databaseText().trimmed();
        // Qt wants no QSqlDatabase copy in use when a connection is removed, so the local one is
        // emptied first.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(nomeConexao);
        throw Erro(u"Não foi possível conectar ao banco de dados %1: %2"_s.arg(descricao(), motivo));
    }
    BaseDados::prepararSessao(db);
    return db;
}

} // namespace desossa
