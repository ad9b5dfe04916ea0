#include "TDataModule_Library.h"

#include "BaseDados.h"
#include "ConfiguracaoConexao.h"
#include "Consulta.h"
#include "Erro.h"
#include "RotinasSessao.h"
#include "Segredo.h"
#include "SenhaPapel.h"
#include "SessaoBanco.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {
const QString NomeConexaoPropria = u"desossa_Database1"_s;
const QString Marcador = u"*BDE*"_s;
} // namespace

bool TradutorToolkit::carregar(const QString& arquivo, int idioma)
{
    m_textos.clear();
    if (!QFileInfo::exists(arquivo))
        return false;
    QSettings s(arquivo, QSettings::IniFormat);
    s.beginGroup(QString::number(idioma));
    const QStringList chaves = s.childKeys();
    for (const QString& k : chaves)
        m_textos.insert(k, s.value(k).toString());
    return !m_textos.isEmpty();
}

QString TradutorToolkit::translate(const char* context, const char* sourceText, const char*, int) const
{
    // Only Qt's own contexts: the module's texts have translations of their own.
    if (!context || qstrncmp(context, "Q", 1) != 0)
        return QString();
    return m_textos.value(QString::fromUtf8(sourceText));
}

TDataModule_Library::TDataModule_Library(QObject* parent)
    : QObject(parent), m_parametros(parametrosPadrao()), m_idioma(std::make_unique<IdiomaModulo>()),
      m_localizador(std::make_unique<TradutorToolkit>())
{
    BaseDados::registrar(BaseDados::Principal, [this] { return Database1(); });
}

TDataModule_Library::~TDataModule_Library()
{
    BaseDados::remover(BaseDados::Principal);
    if (!m_localizador->isEmpty())
        QCoreApplication::removeTranslator(m_localizador.get());
    fecharPropria();
}

QStringList TDataModule_Library::parametrosPadrao()
{
    return {u"NET PROTOCOL=TNS"_s,       u"OPEN MODE=READ/WRITE"_s,
            u"SCHEMA CACHE SIZE=8"_s,    u"LANGDRIVER=BLLT1PT0"_s,
            u"SQLQRYMODE=SERVER"_s,      u"SQLPASSTHRU MODE=SHARED AUTOCOMMIT"_s,
            u"SCHEMA CACHE TIME=-1"_s,   u"MAX ROWS=-1"_s,
            u"BATCH COUNT=200"_s,        u"ENABLE SCHEMA CACHE=FALSE"_s,
            u"SCHEMA CACHE DIR="_s,      u"ENABLE BCD=FALSE"_s,
            u"ENABLE INTEGERS=FALSE"_s,  u"LIST SYNONYMS=NONE"_s,
            u"ROWSET SIZE=20"_s,         u"BLOBS TO CACHE=6144"_s,
            u"BLOB SIZE=8192"_s,         u"DEFAULT COMPANY=1"_s};
}

void TDataModule_Library::DataModuleCreate(const QString& pastaExecutavel)
{
    const QString arquivo = QDir(pastaExecutavel).filePath(u"traducaodevexpress.ini"_s);
    if (m_localizador->carregar(arquivo, 1))
        QCoreApplication::installTranslator(m_localizador.get());
}

QString TDataModule_Library::parametro(const QString& nome) const
{
    const QString prefixo = nome + u'=';
    for (const QString& linha : m_parametros)
        if (linha.startsWith(prefixo))
            return linha.mid(prefixo.size());
    return QString();
}

void TDataModule_Library::fecharPropria()
{
    if (!m_propria)
        return;
    m_database1.close();
    m_database1 = QSqlDatabase();
    QSqlDatabase::removeDatabase(NomeConexaoPropria);
    SessaoBanco::esquecer(NomeConexaoPropria);
    m_propria = false;
}

QSqlDatabase TDataModule_Library::Database1()
{
    // A lost session of its own is not replaced here: the statement that
    // meets the loss has it re-opened with its settings (SessaoBanco).
    if (!m_adotada && !m_propria)
        conectarSozinho();
    return m_database1;
}

void TDataModule_Library::sincronizar(const QSqlDatabase& sessaoHost)
{
    // Steps 3 and 4: leave whatever connection was in use and work on the
    // host's session from now on.
    fecharPropria();
    m_database1 = sessaoHost;
    m_adotada = true;
    // The host's session gets the module's session settings (search path,
    // date style, the plant's clock for SYSDATE).
    BaseDados::prepararSessao(m_database1);

    // Step 5: the parameters the host left for the module, in n_value order;
    // every "*BDE*" is removed from the name, not only the first.
    QStringList linhas;
    {
        Consulta q(m_database1);
        q.setSql(u"select * from korva.korva_session where name like '*BDE*%' order by n_value"_s);
        q.abrir();
        for (; !q.eof(); q.proximo()) {
            QString nome = q.campo(u"name"_s).toString();
            nome.replace(Marcador, QString(), Qt::CaseSensitive);
            linhas << nome + u'=' + q.campo(u"c_value"_s).toString();
        }
    }
    // The company the host selected in its session, chosen again if the
    // session has to be re-opened.
    {
        Consulta q(m_database1);
        q.setSql(
            u"select nullif(current_setting('pkg_korva.empresa', true), '') EMPRESA from dual"_s);
        q.abrir();
        const QVariant empresa = q.campo(u"EMPRESA"_s);
        SessaoBanco::lembrarEmpresa(m_database1,
                                    empresa.isNull() ? QVariant() : QVariant(empresa.toDouble()));
    }
    // Step 6: the parameters are consumed.
    {
        Consulta q(m_database1);
        q.setSql(u"delete from korva.korva_session where name like '*BDE*%'"_s);
        q.executar();
    }
    // Step 7: the host's list replaces the built-in one as a whole.
    m_parametros = linhas;
    // Step 8.
    m_idioma->definir(IdiomaModulo::deTexto(parametro(u"LANGUAGE"_s)));
}

void TDataModule_Library::conectarSozinho()
{
    fecharPropria();
    // "SERVER NAME" is host[:port]/database or a database name; the password
    // comes from the deployment settings or libpq, never from the list.
    ConfiguracaoConexao c = ConfiguracaoConexao::carregar(qEnvironmentVariable("DESOSSA_CONFIG"));
    QString servidor = parametro(u"SERVER NAME"_s);
    if (!servidor.isEmpty()) {
        const qsizetype barra = servidor.lastIndexOf(u'/');
        if (barra >= 0) {
            c.nomeBanco = servidor.mid(barra + 1);
            servidor = servidor.left(barra);
            const qsizetype doisPontos = servidor.lastIndexOf(u':');
            if (doisPontos > 0 && !servidor.startsWith(u'/')) {
                c.porta = servidor.mid(doisPontos + 1).toInt();
                servidor = servidor.left(doisPontos);
            }
            c.servidor = servidor;
        } else {
            c.nomeBanco = servidor;
        }
    }
    if (!parametro(u"USER NAME"_s).isEmpty())
        c.usuario = parametro(u"USER NAME"_s);
    m_database1 = c.abrir(NomeConexaoPropria);
    m_propria = true;
    // What a re-opened session needs besides BaseDados::prepararSessao (the
    // company is kept by SetEmpresa).
    SessaoBanco::definirInstrucoesSessao(NomeConexaoPropria,
                                         {u"SELECT korva.set_nls_parameters() FROM DUAL"_s});
    try {
        Database1AfterConnect();
    } catch (...) {
        fecharPropria();
        throw;
    }
}

void TDataModule_Library::Database1AfterConnect()
{
    // 1. The application role. Its password is a deployment setting (a file
    // only its owner reads, named by DESOSSA_ROLE_PASSWORD_FILE); it never
    // leaves this process: the server hands out the salt, the iteration count
    // and a challenge of this session, and receives only the proof computed
    // from them (SenhaPapel). Nothing of it is logged or shown.
    QString senhaPapel =
        ConfiguracaoConexao::lerArquivoSenha(qEnvironmentVariable("DESOSSA_ROLE_PASSWORD_FILE"));
    auto apagar = qScopeGuard([&] { apagarSegredo(senhaPapel); });
    if (senhaPapel.isEmpty())
        throw Erro(u"A senha do papel KORVA_USER não foi informada: indique o arquivo que a contém "
                   "(somente o dono pode lê-lo) em DESOSSA_ROLE_PASSWORD_FILE."_s);
    {
        Consulta q(m_database1);
        q.setSql(u"SELECT SAL, ITERACOES, DESAFIO FROM korva.desafio_senha_papel('KORVA_USER')"_s);
        q.abrir();
        const QByteArray prova =
            SenhaPapel::prova(senhaPapel, QByteArray::fromHex(q.campo(u"SAL"_s).toString().toLatin1()),
                              q.campo(u"ITERACOES"_s).toInt(),
                              QByteArray::fromHex(q.campo(u"DESAFIO"_s).toString().toLatin1()));
        apagarSegredo(senhaPapel);
        q.setSql(u"SELECT korva.provar_senha_papel('KORVA_USER', :prova) FROM DUAL"_s);
        q.bind(u"prova"_s, QString::fromLatin1(prova.toHex()));
        q.abrir();
        // The login works with the role's rights through its membership. A
        // SET ROLE would also change USER (current_user) in PostgreSQL, and
        // the statements use USER as the login's name, as the database user
        // of the session; so the membership is checked and USER stays.
        q.setSql(u"SELECT pg_has_role(session_user, 'korva_user', 'USAGE') MEMBRO FROM DUAL"_s);
        q.limparBinds();
        q.abrir();
        if (!q.campo(u"MEMBRO"_s).toBool())
            throw Erro(u"O usuário não pertence ao papel KORVA_USER."_s);
    }
    // 2. Session formats.
    {
        Consulta q(m_database1);
        q.setSql(u"SELECT korva.set_nls_parameters() FROM DUAL"_s);
        q.abrir();
    }
    // 3. The default company.
    bool ok = false;
    double empresa = parametro(u"DEFAULT COMPANY"_s).toDouble(&ok);
    if (!ok)
        empresa = 1;
    SetEmpresa(empresa);
}

void TDataModule_Library::SetEmpresa(double codigoEmpresa)
{
    desossa::SetEmpresa(codigoEmpresa);
}

} // namespace desossa
