// Routines of the session library that need no database.

#include "ConfiguracaoConexao.h"
#include "Consulta.h"
#include "Erro.h"
#include "ImpressaoQt.h"
#include "IdiomaModulo.h"
#include "ModuloDesossa.h"
#include "NomeTerminal.h"
#include "RegistroEdicao.h"
#include "RotinasSessao.h"
#include "Texto.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include "ControlesTela.h"
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace desossa;

// Text put in by a replacement is not searched again: "aaa" with "a" turned into "aa" gives six
// letters, two for each original one. An empty search text has to return the input as it is,
// because an empty string would match at any position.
TEST(SubstituirTexto, CasosDaTabela)
{
    struct Caso { QString texto, procurado, substituto, esperado; };
    const Caso casos[] = {
        {u"1,234,5"_s, u","_s, u"."_s, u"1.234.5"_s},        // every comma
        {u"aaa"_s, u"a"_s, u"aa"_s, u"aaaaaa"_s},             // no re-scan
        {u"abc"_s, QString(), u"x"_s, u"abc"_s},               // empty search: unchanged
        {u"Abc abc"_s, u"abc"_s, u"X"_s, u"Abc X"_s},         // case-sensitive
        {u"/* ClausulaIN */"_s, u"/* ClausulaIN */"_s, u"AND 1=1"_s, u"AND 1=1"_s},
        {QString(), u"a"_s, u"b"_s, QString()},
    };
    for (const auto& c : casos)
        EXPECT_EQ(SubstituirTexto(c.texto, c.procurado, c.substituto), c.esperado)
            << c.texto.toStdString();
}

// Four hex digits make one UTF-16 unit, low byte first: "41004200" is the bytes 41 00 42 00, so
// the units 0x0041 and 0x0042, "AB". In "410042" the byte 42 has no high byte to pair with and is
// dropped.
TEST(HexParaTexto, DecodificaUtf16LittleEndian)
{
    struct Caso { QByteArray hex; QString esperado; };
    const Caso casos[] = {
        {"41004200", u"AB"_s},
        {"410042", u"A"_s},               // half a character at the end is dropped
        {"4100420", u"A"_s},              // odd last digit ignored
        {"e700e300", u"çã"_s},            // lower-case digits, accented letters
        {"E700E300", u"çã"_s},
        {"4100ZZ004200", u"A"_s},         // stops at the first non-hex pair
        {"", QString()},
        {"3d0027002000", u"=' "_s},
    };
    for (const auto& c : casos)
        EXPECT_EQ(HexParaTexto(c.hex), c.esperado) << c.hex.toStdString();
}

// The rule takes both names as arguments, so it can be checked without a remote session. The
// checks look at a trimmed copy, but the name comes back untrimmed: " abc " has five characters,
// three once trimmed, and falls back to the computer, while " term01" passes and keeps its leading
// space. A "?" or the character U+00FF also rejects the client name.
TEST(ObterNomeTerminal, RegraDoNomeDoCliente)
{
    struct Caso { QString cliente, computador, esperado; };
    const Caso casos[] = {
        {u"balanca07"_s, u"host1"_s, u"BALANCA07"_s},         // remote session: client, upper case
        {u"Console"_s, u"host1"_s, u"HOST1"_s},
        {u"MS Sans Serif"_s, u"host1"_s, u"HOST1"_s},
        {QString(), u"host1"_s, u"HOST1"_s},
        {u"   "_s, u"host1"_s, u"HOST1"_s},
        {u"abc"_s, u"host1"_s, u"HOST1"_s},                   // shorter than 4
        {u" abc "_s, u"host1"_s, u"HOST1"_s},                 // tested trimmed
        {u"term?01"_s, u"host1"_s, u"HOST1"_s},
        {u"term\u00ff01"_s, u"host1"_s, u"HOST1"_s},
        {u" term01"_s, u"host1"_s, u" TERM01"_s},             // passes: returned as read
    };
    for (const auto& c : casos)
        EXPECT_EQ(escolherNomeTerminal(c.cliente, c.computador), c.esperado) << c.cliente.toStdString();
}

TEST(Consulta, NomesDeBinds)
{
    // Names keep their colon and their case, in order of first appearance, and a repeated one is
    // listed once: ":a" occurs twice here. The colons of the "::" cast, of the quoted literal and
    // of the quoted identifier start no bind.
    EXPECT_EQ(nomesDeBinds(u"select :a, :B from t where x = :a and y::text = ':c' and \"z:d\" = :1"_s),
              (QStringList{u":a"_s, u":B"_s, u":1"_s}));
    // The name ends where the cast begins, so a bind followed directly by "::" is still found
    // whole.
    EXPECT_EQ(nomesDeBinds(u"SELECT nextval(:nome::regclass)"_s), QStringList{u":nome"_s});
    EXPECT_TRUE(nomesDeBinds(u"select 1"_s).isEmpty());
}

TEST(TextoDoValor, DatasNoFormatoCurto)
{
    EXPECT_EQ(textoDoValor(QDate(2026, 3, 7)), u"07/03/2026"_s);
    // At exactly midnight the time is left out, so the text of such a value is the same as that of
    // a plain date.
    EXPECT_EQ(textoDoValor(QDateTime(QDate(2026, 3, 7), QTime(0, 0))), u"07/03/2026"_s);
    EXPECT_EQ(textoDoValor(QDateTime(QDate(2026, 3, 7), QTime(8, 5, 9))), u"07/03/2026 08:05:09"_s);
    // The decimal separator is a point, although dates are written in day/month/year order.
    EXPECT_EQ(textoDoValor(12.5), u"12.5"_s);
    EXPECT_EQ(textoDoValor(QVariant()), QString());
}

// Text that is not a whole number gives language 1. "2.5" is refused as a number rather than cut
// to 2, while spaces around the digits do no harm.
TEST(Idioma, ValorDeLanguage)
{
    EXPECT_EQ(IdiomaModulo::deTexto(u"3"_s), 3);
    EXPECT_EQ(IdiomaModulo::deTexto(u" 2 "_s), 2);
    EXPECT_EQ(IdiomaModulo::deTexto(QString()), 1);
    EXPECT_EQ(IdiomaModulo::deTexto(u"inglês"_s), 1);
    EXPECT_EQ(IdiomaModulo::deTexto(u"2.5"_s), 1);
}

TEST(RelogioServidor, TresHorasExatasSaoAceitas)
{
    // A fixed local time keeps the result independent of the machine's clock. The limit is
    // inclusive both ways: 10800 seconds pass, 10801 do not. The row of 24 hours has the same time
    // of day on another date, which shows that whole date-times are compared.
    const QDateTime local(QDate(2026, 12, 15), QTime(10, 0, 0));
    struct Caso { qint64 segundos; bool aceito; };
    const Caso casos[] = {
        {0, true}, {3 * 3600, true}, {-3 * 3600, true},
        {3 * 3600 + 1, false}, {-3 * 3600 - 1, false}, {24 * 3600, false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ModuloDesossa::relogioAceitavel(local.addSecs(c.segundos), local), c.aceito) << c.segundos;
}

namespace {
// A result set of fixed fields for RegistroAlterado.
class RegistroFixo : public RegistroEdicao
{
public:
    // The defaults describe an open result set standing on a row and browsing. The members are
    // public so that a test can change one condition at a time.
    bool aberto_ = true, linha_ = true;
    Estado estado_ = Estado::Navegando;
    std::vector<Campo> campos;
    bool aberto() const override { return aberto_; }
    bool temLinhaAtual() const override { return linha_; }
    Estado estado() const override { return estado_; }
    int quantidadeCampos() const override { return int(campos.size()); }
    // Returns a copy, and at() throws for an index outside the list instead of reading past its
    // end.
    Campo campo(int i) const override { return campos.at(size_t(i)); }
};
} // namespace

// The steps build on one another: r keeps its changed field while the state, the large object and
// the open flag vary, so each expectation isolates the condition set just before it.
TEST(RegistroAlterado, EstadosECampos)
{
    using E = RegistroEdicao::Estado;
    EXPECT_FALSE(RegistroAlterado(nullptr));

    RegistroFixo r;
    // The second field holds the integer 1 and the double 1.0. Both read "1" as text, so the
    // difference in type is not an edit.
    r.campos = {{u"a"_s, u"a"_s}, {1, 1.0}};
    r.estado_ = E::Editando;
    EXPECT_FALSE(RegistroAlterado(&r)) << "same values as text";
    r.campos[1].valorNovo = 2;
    EXPECT_TRUE(RegistroAlterado(&r));
    r.estado_ = E::Navegando;
    EXPECT_FALSE(RegistroAlterado(&r)) << "browsing: plain fields never count";
    // Both values are null, so only the flags can make this field count.
    r.campos.push_back({QVariant(), QVariant(), true, true});
    EXPECT_TRUE(RegistroAlterado(&r)) << "a modified large object counts in any state";
    // The modified large object is still there; a closed result set outweighs it.
    r.aberto_ = false;
    EXPECT_FALSE(RegistroAlterado(&r));

    RegistroFixo novo;
    novo.estado_ = E::Inserindo;
    novo.campos = {{QVariant(), QVariant()}};
    EXPECT_FALSE(RegistroAlterado(&novo));
    // An empty string is not null, so it is enough to make a new row count as altered.
    novo.campos.push_back({u""_s, QVariant()});
    EXPECT_TRUE(RegistroAlterado(&novo)) << "inserting: a non-null field counts";
    novo.linha_ = false;
    EXPECT_FALSE(RegistroAlterado(&novo));
}

// Qt reports a child as disabled when its parent is. The group box must therefore stay enabled for
// the checks on its children to prove that each was disabled on its own.
TEST(HabilitarControles, EditoresEContainers)
{
    QWidget tela;
    auto* edit = new QLineEdit(&tela);
    auto* botao = new QPushButton(&tela);
    auto* rotulo = new QLabel(&tela);
    auto* grupo = new QGroupBox(&tela);
    auto* radio = new QRadioButton(grupo);
    auto* painel = new QFrame(grupo); // nested container, walked too
    auto* combo = new QComboBox(painel);
    // Being editable gives the combo box an inner line edit, which the check on inner parts needs.
    combo->setEditable(true);
    auto* data = new QDateEdit(painel);
    auto* grade = new QTableWidget(2, 2, painel);
    auto* memo = new QPlainTextEdit(&tela);

    HabilitarControles(&tela, false);
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_TRUE(edit->isEnabled()) << "a plain edit box stays enabled, read-only";
    EXPECT_FALSE(botao->isEnabled());
    EXPECT_FALSE(radio->isEnabled());
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_FALSE(combo->lineEdit()->isReadOnly()) << "an editor's inner parts are not walked";
    EXPECT_FALSE(data->isEnabled());
    EXPECT_FALSE(grade->isEnabled());
    EXPECT_FALSE(memo->isEnabled());
    EXPECT_TRUE(rotulo->isEnabled()) << "anything else is left as it is";
    EXPECT_TRUE(grupo->isEnabled());

    HabilitarControles(&tela, true);
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_TRUE(botao->isEnabled() && radio->isEnabled() && combo->isEnabled() && data->isEnabled() &&
                grade->isEnabled() && memo->isEnabled());
}

// The settings file says where the database is; a file that does not say it
// the way it is read is an error naming the file, never a silent fallback to
// the embedded database or the environment.
TEST(ConfiguracaoConexao, ArquivoDeConfiguracao)
{
    // Cleared so that the values checked below come from the file and not from the environment of
    // the test run.
    for (const char* v : {"DESOSSA_DB_HOST", "DESOSSA_DB_PORT", "DESOSSA_DB_NAME",
                          "DESOSSA_DB_USER", "DESOSSA_DB_PASSWORD_FILE"})
        qunsetenv(v);
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(u"conexao.ini"_s);
    // Truncating drops the previous case's text, and the file is closed when the lambda ends, so
    // the text is on disk before carregar reads it.
    const auto gravar = [&](const QByteArray& texto) {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texto);
    };

    // Values are read whole: a comma is part of a path or a name.
    gravar("; planta 2\r\n[geral]\r\nidioma=pt\r\n"
           "[banco]\r\nservidor = db.planta.local\r\nporta=6543\r\nnome=korva\r\n"
           "usuario=operador,01\r\narquivo_senha=/home/op/senha,antiga\r\n"
           "[outra]\r\nnome=x\r\n");
    ConfiguracaoConexao c = ConfiguracaoConexao::carregar(arquivo);
    EXPECT_EQ(c.servidor, u"db.planta.local"_s);
    EXPECT_EQ(c.porta, 6543);
    // The section [outra] has a nome too; only the one in [banco] counts.
    EXPECT_EQ(c.nomeBanco, u"korva"_s);
    EXPECT_EQ(c.usuario, u"operador,01"_s);
    EXPECT_EQ(c.arquivoSenha, u"/home/op/senha,antiga"_s);
    // A relative password file lies beside the settings file.
    gravar("[banco]\nnome=korva\narquivo_senha=senhas/a,b\n");
    c = ConfiguracaoConexao::carregar(arquivo);
    // The path is resolved against the folder of the settings file, not the current directory.
    EXPECT_EQ(c.arquivoSenha, pasta.filePath(u"senhas/a,b"_s));
    // This text has no porta, so the default port applies.
    EXPECT_EQ(c.porta, 5432);

    struct Caso
    {
        const char* nome;
        QByteArray texto;
        QString erro; // the message, after the file name
    };
    const Caso casos[] = {
        {"secao com maiuscula", "[Banco]\nservidor=db\n",
         u" não tem a seção [banco] (seções encontradas: [Banco])."_s},
        {"secao com outro nome", "[bancos]\nservidor=db\n",
         u" não tem a seção [banco] (seções encontradas: [bancos])."_s},
        {"sem secao", "servidor=db\nnome=korva\n", u" não tem a seção [banco]."_s},
        {"arquivo vazio", "", u" não tem a seção [banco]."_s},
        {"chave com erro", "[banco]\nservidor=db\nsenha=/tmp/s\n",
         u" tem na seção [banco] a chave desconhecida \"senha\" (linha 3); as chaves são: "
         "servidor, porta, nome, usuario, arquivo_senha."_s},
        {"chave com maiuscula", "[banco]\nServidor=db\n",
         u" tem na seção [banco] a chave desconhecida \"Servidor\" (linha 2); as chaves são: "
         "servidor, porta, nome, usuario, arquivo_senha."_s},
        {"linha sem igual", "[banco]\nservidor db\n",
         u" tem na seção [banco] a linha 2 sem \"chave=valor\": servidor db"_s},
        {"porta nao numerica", "[banco]\nporta=54,32\n",
         u" tem na seção [banco] a porta inválida \"54,32\"."_s},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        gravar(caso.texto);
        try {
            ConfiguracaoConexao::carregar(arquivo);
            // Reached only when carregar accepted the text, which would otherwise let the case
            // pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const Erro& e) {
            // The whole message is compared, so a change of wording or of the list of keys has to
            // be made in the table too.
            EXPECT_EQ(e.mensagem(), u"O arquivo de configuração "_s + arquivo + caso.erro);
        }
    }
}

TEST(Traducoes, TodoTextoTemEspanholEIngles)
{
    for (const char* arquivo : {"/translations/desossa_es.ts", "/translations/desossa_en.ts"}) {
        QFile f(QStringLiteral(DESOSSA_FONTES) + QString::fromLatin1(arquivo));
        // Stops here if the file cannot be opened: the empty text would contain no unfinished mark
        // and the check below would pass.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo;
        const QString xml = QString::fromUtf8(f.readAll());
        EXPECT_FALSE(xml.contains(u"type=\"unfinished\""_s))
            << arquivo << ": run translations/preencher.py after adding the texts to textos.tsv";
    }
}
