#include "Consulta.h"

#include "BaseDados.h"
#include "Erro.h"
#include "SessaoBanco.h"
#include "Transacao.h"

#include <QCoreApplication>
#include <QSqlError>

using namespace Qt::StringLiterals;

namespace desossa {

QStringList nomesDeBinds(const QString& sql)
{
    // Same reading as Qt's own placeholder parser: text between single or
    // double quotes is skipped, "::" is a cast, ":name" is a bind.
    QStringList nomes;
    QChar aspas;
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql.at(i);
        if (!aspas.isNull()) {
            if (c == aspas)
                aspas = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"') {
            aspas = c;
        } else if (c == u':') {
            if (i + 1 < n && sql.at(i + 1) == u':') {
                ++i;
                continue;
            }
            qsizetype j = i + 1;
            while (j < n && (sql.at(j).isLetterOrNumber() || sql.at(j) == u'_'))
                ++j;
            if (j > i + 1) {
                const QString nome = sql.mid(i, j - i);
                if (!nomes.contains(nome))
                    nomes.append(nome);
                i = j - 1;
            }
        }
    }
    return nomes;
}

Consulta::Consulta(const QString& nomeBase) : Consulta(BaseDados::obter(nomeBase)) {}

Consulta::Consulta() : Consulta(BaseDados::obter(BaseDados::Principal)) {}

Consulta::Consulta(const QSqlDatabase& db) : m_db(db), m_query(db) {}

void Consulta::setSql(const QString& sql)
{
    fechar();
    m_linhas = QStringList{sql};
}

void Consulta::adicionarLinha(const QString& linha)
{
    fechar();
    m_linhas.append(linha);
}

QString Consulta::sql() const
{
    return m_linhas.join(u'\n');
}

void Consulta::bind(const QString& nome, const QVariant& valor)
{
    const QString chave = nome.startsWith(u':') ? nome.mid(1) : nome;
    for (auto& [n, v] : m_binds) {
        if (n.compare(chave, Qt::CaseInsensitive) == 0) {
            v = valor;
            return;
        }
    }
    m_binds.emplace_back(chave, valor);
}

QVariant Consulta::paraEnvio(const QVariant& valor) const
{
    // Qt sends a date-time as an instant of the workstation's zone, and the
    // server turns it into the session's zone: a workstation set to another
    // zone than the plant's would shift every date-time it writes. The
    // module's date-times are the plant's wall clock, so they go out as such.
    if (valor.typeId() != QMetaType::QDateTime)
        return valor;
    const QDateTime dt = valor.toDateTime();
    if (!dt.isValid() || dt.timeSpec() != Qt::LocalTime)
        return valor;
    const QTimeZone fuso = BaseDados::fusoDaSessao(m_db);
    if (!fuso.isValid())
        return valor;
    return QDateTime(dt.date(), dt.time(), fuso);
}

void Consulta::rodar()
{
    fechar();
    const QString texto = sql();
    // PostgreSQL aborts the whole transaction at a failed statement. Inside a
    // transaction each statement gets a savepoint, so a failure undoes only
    // that statement and the caller may go on, as the routines expect.
    const bool protegida = Transacao::ativa(m_db);
    // A transaction whose session was lost is gone: nothing of it may run on
    // the new session. Outside one, a session already known to be lost is
    // opened again first (nothing has been sent yet).
    if (protegida)
        Transacao::conferirSessao(m_db);
    else
        SessaoBanco::garantirAberta(m_db);
    const bool aberta = SessaoBanco::sessaoUtil(m_db);
    const auto falhar = [&](const QSqlError& e) {
        QString motivo = e.databaseText().trimmed();
        if (motivo.isEmpty())
            motivo = e.text().trimmed();
        m_query.finish();
        // The session itself is gone: it is opened again and the operator
        // told so; the statement is not run again.
        if (aberta && (SessaoBanco::erroDeConexao(e) || !SessaoBanco::sessaoUtil(m_db)))
            SessaoBanco::perdida(m_db, motivo);
        if (protegida)
            QSqlQuery(m_db).exec(u"ROLLBACK TO SAVEPOINT desossa_instrucao"_s);
        if (motivo.isEmpty())
            motivo =
                m_db.isOpen()
                    ? QCoreApplication::translate(
                          "desossa::Consulta",
                          "O banco de dados recusou a instrução sem informar o motivo.")
                    : QCoreApplication::translate(
                          "desossa::Consulta", "A conexão com o banco de dados não está aberta.");
        throw ErroBanco(motivo, texto);
    };
    if (protegida && !m_query.exec(u"SAVEPOINT desossa_instrucao"_s))
        falhar(m_query.lastError());
    bool ok;
    if (m_binds.empty()) {
        ok = m_query.exec(texto);
    } else {
        ok = m_query.prepare(texto);
        if (ok) {
            // Qt binds by the placeholder's exact spelling; statements spell a
            // name in any case, so bind every spelling present in the text.
            const auto nomes = nomesDeBinds(texto);
            for (const QString& espaco : nomes) {
                const QString semDoisPontos = espaco.startsWith(u':') ? espaco.mid(1) : espaco;
                bool achou = false;
                for (const auto& [n, v] : m_binds) {
                    if (n.compare(semDoisPontos, Qt::CaseInsensitive) == 0) {
                        m_query.bindValue(espaco, paraEnvio(v));
                        achou = true;
                        break;
                    }
                }
                if (!achou)
                    m_query.bindValue(espaco, QVariant());
            }
            ok = m_query.exec();
        }
    }
    if (!ok)
        falhar(m_query.lastError());
    if (protegida)
        QSqlQuery(m_db).exec(u"RELEASE SAVEPOINT desossa_instrucao"_s);
}

void Consulta::abrir()
{
    rodar();
    m_aberta = true;
    m_temLinha = m_query.isSelect() && m_query.first();
}

void Consulta::executar()
{
    rodar();
    m_aberta = false;
    m_temLinha = false;
}

void Consulta::fechar()
{
    if (m_query.isActive())
        m_query.finish();
    m_aberta = false;
    m_temLinha = false;
}

bool Consulta::proximo()
{
    m_temLinha = m_aberta && m_query.next();
    return m_temLinha;
}

int Consulta::linhasAfetadas() const
{
    return m_query.numRowsAffected();
}

int Consulta::quantidadeCampos() const
{
    return m_query.record().count();
}

QString Consulta::nomeCampo(int i) const
{
    return m_query.record().fieldName(i);
}

bool Consulta::temCampo(const QString& nome) const
{
    return m_query.record().indexOf(nome) >= 0;
}

QVariant Consulta::campo(const QString& nome) const
{
    const int i = m_query.record().indexOf(nome);
    if (i < 0)
        throw Erro(u"Campo \"%1\" não encontrado."_s.arg(nome));
    return campo(i);
}

QVariant Consulta::campo(int i) const
{
    if (!m_temLinha)
        return QVariant();
    return m_query.value(i);
}

QSqlRecord Consulta::registro() const
{
    return m_query.record();
}

} // namespace desossa
