#include "ConfiguracaoConexao.h"

#include "BaseDados.h"
#include "Erro.h"
#include "SessaoBanco.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSqlError>

using namespace Qt::StringLiterals;

namespace desossa {

ConfiguracaoConexao ConfiguracaoConexao::carregar(const QString& arquivoConfiguracao)
{
    ConfiguracaoConexao c;
    if (!arquivoConfiguracao.isEmpty()) {
        if (!QFileInfo::exists(arquivoConfiguracao))
            throw Erro(u"Arquivo de configuração %1 não encontrado."_s.arg(arquivoConfiguracao));
        QSettings s(arquivoConfiguracao, QSettings::IniFormat);
        s.beginGroup(u"banco"_s);
        c.servidor = s.value(u"servidor"_s).toString();
        c.porta = s.value(u"porta"_s, 5432).toInt();
        c.nomeBanco = s.value(u"nome"_s).toString();
        c.usuario = s.value(u"usuario"_s).toString();
        c.arquivoSenha = s.value(u"arquivo_senha"_s).toString();
        if (QFileInfo(c.arquivoSenha).isRelative() && !c.arquivoSenha.isEmpty())
            c.arquivoSenha = QFileInfo(arquivoConfiguracao).absoluteDir().filePath(c.arquivoSenha);
    }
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
    if (permissoes & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                      QFileDevice::WriteOther))
        throw Erro(u"O arquivo de senha %1 pode ser lido por outros usuários; "
                   "restrinja-o ao dono (chmod 600)."_s.arg(arquivoSenha));
    if (!f.open(QIODevice::ReadOnly))
        throw Erro(u"Não foi possível ler o arquivo de senha %1."_s.arg(arquivoSenha));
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
    const QString senha = lerSenha();
    if (!senha.isEmpty())
        db.setPassword(senha);
    // Time limits: an unreachable server or a dead network becomes an error
    // within seconds instead of a frozen screen.
    db.setConnectOptions(QString::fromLatin1(SessaoBanco::OpcoesLimite) +
                         u";application_name=desossa"_s);
    if (!db.open()) {
        const QString motivo = db.lastError().databaseText().trimmed().isEmpty()
                                   ? db.lastError().text().trimmed()
                                   : db.lastError().databaseText().trimmed();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(nomeConexao);
        throw Erro(u"Não foi possível conectar ao banco de dados %1: %2"_s.arg(descricao(), motivo));
    }
    BaseDados::prepararSessao(db);
    return db;
}

} // namespace desossa
