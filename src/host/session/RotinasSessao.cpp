/*
 * Reads values from the database session and changes a few things in it, each routine through a
 * Consulta of its own. Identifiers are joined into the SQL text as IdentificadorSql, while values
 * travel as binds. textoDoValor supplies the text form for keys bound here and for the comparisons
 * in RegistroAlterado. SetEmpresa also hands the company to SessaoBanco, which needs it to rebuild
 * a lost session.
 */
#include "RotinasSessao.h"

#include "Consulta.h"
#include "Erro.h"
#include "SessaoBanco.h"

#include <QDate>
#include <QMetaType>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {
// A value bound "as text" keeps its type when it is a date: as text it would
// depend on the session's date style.
QVariant textoOuData(const QVariant& valor)
{
    const int tipo = valor.typeId();
    if (tipo == QMetaType::QDate || tipo == QMetaType::QDateTime)
        return valor;
    return textoDoValor(valor);
}
} // namespace

QString UsuarioBanco()
{
    Consulta q;
    q.setSql(u"select user \"USER\" from dual"_s);
    q.abrir();
    return q.campo(u"USER"_s).toString();
}

QVariant EmpresaAtual()
{
    Consulta q;
    q.setSql(u"select pkg_korva.get_empresa() EMPRESA from dual"_s);
    q.abrir();
    const QVariant v = q.campo(u"EMPRESA"_s);
    // Tested before toInt, which would turn "no company" into code 0.
    if (v.isNull())
        return QVariant();
    return QVariant(v.toInt());
}

QString NomeEmpresa(double codigoEmpresa)
{
    if (codigoEmpresa <= 0)
        return u"<Todas>"_s;
    Consulta q;
    q.setSql(u"select RAZAO_SOCIAL NOME from KORVA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"_s);
    q.bind(u"empresa"_s, codigoEmpresa);
    q.abrir();
    return q.campo(u"NOME"_s).toString().toUpper();
}

QDateTime DataHoraServidor()
{
    Consulta q;
    // SYSDATE: the plant's local time (the session's zone), to the second.
    q.setSql(u"SELECT LOCALTIMESTAMP(0) \"Data\" FROM DUAL"_s);
    q.abrir();
    return q.campo(u"Data"_s).toDateTime();
}

QVariant LerConfiguracao(IdentificadorSql coluna)
{
    Consulta q;
    q.setSql(u"SELECT "_s + coluna.texto() + u" FROM KORVA.CONFIG_KORVA"_s);
    q.abrir();
    // Read by position, because coluna may be an expression with no predictable column name.
    return q.eof() ? QVariant() : q.campo(0);
}

QVariant BuscaValor(IdentificadorSql tabela, IdentificadorSql coluna, IdentificadorSql colunaChave,
                    const QVariant& valorChave, IdentificadorSql condicaoExtra)
{
    Consulta q;
    // The key side may be an expression: with upper(ESTACAO) the caller has to pass the key
    // already in upper case.
    q.setSql(u"SELECT "_s + coluna.texto() + u" FROM "_s + tabela.texto() + u" WHERE "_s +
             colunaChave.texto() + u" = :1"_s);
    // The parentheses keep an OR inside the condition from escaping the key test: key = :1 AND (A
    // OR B).
    if (!condicaoExtra.vazio())
        q.adicionarLinha(u"AND ("_s + condicaoExtra.texto() + u")"_s);
    q.bind(u"1"_s, textoOuData(valorChave));
    q.abrir();
    // Nothing orders the rows, so if several match, which one is returned is up to the server.
    return q.eof() ? QVariant() : q.campo(0);
}

double ProximoValorSequencia(const QString& nomeSequencia)
{
    const QString nome = nomeSequencia.trimmed();
    try {
        Consulta q;
        // The name is bound and resolved by the server as a relation name, so
        // it can only ever name a sequence.
        q.setSql(u"SELECT nextval(:nome::regclass) SEQUENCIAL FROM DUAL"_s);
        q.bind(u"nome"_s, nome);
        q.abrir();
        bool ok = false;
        const double valor = q.campo(u"SEQUENCIAL"_s).toDouble(&ok);
        if (ok)
            return valor;
    } catch (const ErroConexao&) {
        // Must stand before the catch-all, which would turn a lost connection into a message about
        // a missing sequence.
        throw; // the session, not the sequence
    } catch (...) {
    }
    throw Erro(u"Sequence "_s + nome + u" não existe!"_s);
}

void InserirClausulaIn(int chave, const QVariant& valor)
{
    QString coluna;
    // The value's type picks the column to fill: 7 goes to NUMERO, a date to DATA, "A1" to
    // CARACTER. Null is mapped to UnknownType and refused, as is any type not listed, such as a
    // boolean.
    switch (valor.isNull() ? QMetaType::UnknownType : valor.typeId()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
    case QMetaType::UChar:
    case QMetaType::SChar:
        coluna = u"NUMERO ) "_s;
        break;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        coluna = u"DATA )"_s;
        break;
    case QMetaType::QString:
    case QMetaType::QByteArray:
        coluna = u"CARACTER ) "_s;
        break;
    default:
        throw Erro(u"Tipo de dado inválido!"_s);
    }
    Consulta q;
    // The list opened here is closed by the text in coluna, so each case above must bring its own
    // parenthesis.
    q.setSql(u"INSERT INTO KORVA.CLAUSULA_IN ( CHAVE , "_s);
    q.adicionarLinha(coluna);
    q.adicionarLinha(u"VALUES ( :CHAVE , :DADOS )"_s);
    q.bind(u"CHAVE"_s, chave);
    q.bind(u"DADOS"_s, textoOuData(valor));
    q.executar();
}

void ExcluirClausulaIn(int chave)
{
    Consulta q;
    // Removes all rows under the key, whichever column they filled.
    q.setSql(u"DELETE FROM KORVA.CLAUSULA_IN WHERE CHAVE = :Chave"_s);
    q.bind(u"Chave"_s, chave);
    q.executar();
}

void RegistrarUsoLayout(const QString& nomeBase, double idLayout)
{
    Consulta q(nomeBase);
    q.setSql(u" select "_s);
    // Selected for its effect on the server; the value it returns is not read.
    q.adicionarLinha(u"   pkg_layout_exp.setar_data_utilizacao(:id_layout_exp) "_s);
    q.adicionarLinha(u" from dual "_s);
    q.bind(u"ID_LAYOUT_EXP"_s, idLayout);
    q.abrir();
}

void SetEmpresa(double codigoEmpresa)
{
    Consulta q;
    q.setSql(u"SELECT pkg_korva.set_empresa(:empresa) FROM DUAL"_s);
    q.bind(u"empresa"_s, codigoEmpresa);
    // When this throws, lembrarEmpresa is not reached, so a re-opened session gets back the last
    // company that was set successfully.
    q.abrir();
    // A session setting: chosen again when the session has to be re-opened.
    SessaoBanco::lembrarEmpresa(q.banco(), codigoEmpresa);
}

QString textoDoValor(const QVariant& valor)
{
    if (valor.isNull())
        return QString();
    switch (valor.typeId()) {
    case QMetaType::QDate:
        return valor.toDate().toString(QString::fromLatin1(FormatoDataCurta));
    case QMetaType::QDateTime: {
        const QDateTime dt = valor.toDateTime();
        // Midnight is written as a plain date: 05/03/2024 00:00 gives "05/03/2024", while 14:30
        // gives "05/03/2024 14:30:00". A date and a date-time at its midnight therefore compare
        // equal as text.
        if (dt.time() == QTime(0, 0))
            return dt.date().toString(QString::fromLatin1(FormatoDataCurta));
        return dt.toString(QString::fromLatin1(FormatoDataCurta) + u" hh:mm:ss"_s);
    }
    case QMetaType::Double:
    case QMetaType::Float:
        // Fifteen significant digits hide binary rounding: 0.1 + 0.2 is written "0.3". Values from
        // 1e15 up take exponent form.
        return QString::number(valor.toDouble(), 'g', 15);
    case QMetaType::QByteArray:
        return QString::fromLatin1(valor.toByteArray());
    default:
        return valor.toString();
    }
}

} // namespace desossa
