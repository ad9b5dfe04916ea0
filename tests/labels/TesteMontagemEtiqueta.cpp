// Pieces of the label engine that need no database: the encoding a label
// goes out in, the column expressions of field-list layouts, the line
// grouping, the template placeholders and the escaping of data in ZPL
// fields.
#include "Erro.h"
#include "EscapeZpl.h"
#include "EtiquetaZpl.h"
#include "LayoutListaCampos.h"
#include "TParametrosEtiquetaList.h"

#include <gtest/gtest.h>
#include <QSqlField>
#include <QSqlRecord>

using namespace Qt::StringLiterals;
using namespace desossa;
using Variante = LayoutListaCampos::Variante;

// preparar() decides the encoding from the ^CI commands and the characters together, and may
// rewrite the text so that the declaration matches the bytes sent. A printer told one character
// set and fed another would print wrong accents.
TEST(EtiquetaZpl, CodificacaoSegueOComandoDeCaracteres)
{
    struct Caso
    {
        QString texto;
        QString esperado; // text that goes out
        Codificacao codificacao;
    };
    // When UTF-8 is chosen for a text that did not declare it, ^CI28 goes right after each ^XA, so
    // two labels in one text get one each. An existing ^CI is replaced along with its parameters,
    // as ^CI0,21,36 shows, and a text without ^XA gets the command at its very start. Plain ASCII
    // without ^CI stays untouched, as its bytes are the same either way.
    const Caso casos[] = {
        // Declared UTF-8: as it is.
        {u"^XA^CI28^FDAção ñ^FS^XZ"_s, u"^XA^CI28^FDAção ñ^FS^XZ"_s, Codificacao::Utf8},
        // Declared code page 1252 with Latin-1 text: 8-bit bytes.
        {u"^XA\r\n^CI27\r\n^FDAção é ñ^FS\r\n^XZ\r\n"_s,
         u"^XA\r\n^CI27\r\n^FDAção é ñ^FS\r\n^XZ\r\n"_s, Codificacao::PaginaCodigo8Bits},
        // ASCII: nothing to choose, nothing changed.
        {u"^XA^FDABC^FS^XZ"_s, u"^XA^FDABC^FS^XZ"_s, Codificacao::PaginaCodigo8Bits},
        {u"^XA^CI28^FDABC^FS^XZ"_s, u"^XA^CI28^FDABC^FS^XZ"_s, Codificacao::Utf8},
        // No character set, or another one, with accents: UTF-8 and says so.
        {u"^XA^FDPresunto ç^FS^XZ\r\n^XA^FDé^FS^XZ"_s,
         u"^XA^CI28^FDPresunto ç^FS^XZ\r\n^XA^CI28^FDé^FS^XZ"_s, Codificacao::Utf8},
        {u"^XA^CI0,21,36^FDã^FS^XZ"_s, u"^XA^CI28^FDã^FS^XZ"_s, Codificacao::Utf8},
        {u"^FDsem inicio ç^FS"_s, u"^CI28^FDsem inicio ç^FS"_s, Codificacao::Utf8},
        // Mixed declarations, or characters code page 1252 lacks in Latin-1.
        {u"^XA^CI27^FDç^FS^CI28^XZ"_s, u"^XA^CI28^FDç^FS^CI28^XZ"_s, Codificacao::Utf8},
        {u"^XA^CI27^FD€ 北京^FS^XZ"_s, u"^XA^CI28^FD€ 北京^FS^XZ"_s, Codificacao::Utf8},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        const EtiquetaZpl e = EtiquetaZpl::preparar(c.texto);
        EXPECT_EQ(e.texto(), c.esperado);
        EXPECT_EQ(e.codificacao(), c.codificacao);
        // The expected bytes follow from the encoding. toLatin1() loses characters outside
        // Latin-1, which is why the text with € and 北京 has to end up as UTF-8.
        EXPECT_EQ(e.bytes(),
                  c.codificacao == Codificacao::Utf8 ? c.esperado.toUtf8() : c.esperado.toLatin1());
    }
    // A literal byte, so that this check does not rest on the same Qt conversion as the loop
    // above.
    EXPECT_EQ(EtiquetaZpl::preparar(u"^XA^CI27^FDç^FS^XZ"_s).bytes(),
              QByteArray("^XA^CI27^FD\xe7^FS^XZ"));
    // Blanks and line breaks alone count as an empty label.
    EXPECT_TRUE(EtiquetaZpl::preparar(u" \r\n "_s).vazia());
}

namespace {

// An empty record that only describes columns: the name and type of each one decide the SQL
// expression built for a field, and no value is needed.
QSqlRecord registroDados()
{
    QSqlRecord r;
    r.append(QSqlField(u"PESO"_s, QMetaType(QMetaType::Double)));
    // Lower case on purpose. Layout fields ask for NOME, and the expression has to quote the
    // column's real name, "nome", because quoted identifiers are case-sensitive in SQL.
    r.append(QSqlField(u"nome"_s, QMetaType(QMetaType::QString)));
    r.append(QSqlField(u"DATA_PRODUCAO"_s, QMetaType(QMetaType::QDateTime)));
    // A binary column has no text form for a label, so a field naming it yields no column at all.
    r.append(QSqlField(u"FOTO"_s, QMetaType(QMetaType::QByteArray)));
    // A double quote inside a name has to be doubled in the quoted identifier: "A""B".
    r.append(QSqlField(u"A\"B"_s, QMetaType(QMetaType::QString)));
    return r;
}

// Builds a field with the rarely used settings last. The argument order differs from the member
// order below.
LayoutListaCampos::Campo campo(const QString& tipo, const QString& conteudo, bool fixo = false,
                               QVariant tamanho = {}, QVariant formato = {}, bool elimina = false,
                               const QString& registro = u"1"_s)
{
    // Format comes before size here and `elimina` before `fixo`. Each pair shares a type, so the
    // compiler would not notice a swap.
    return {registro, tipo, formato, tamanho, conteudo, elimina, fixo};
}

} // namespace

// Checks the SQL text for each kind of field under both variants, Estacao and Trabalhador, which
// treat some fields differently.
TEST(MontagemLayout, ExpressaoDeCadaCampo)
{
    // The tail of a numeric TO_CHAR call, including its closing parenthesis. The inner quotes are
    // doubled because the setting is itself an SQL literal; it names the comma as decimal mark and
    // the point as thousands separator.
    const QString nls = u"'NLS_NUMERIC_CHARACTERS='',.''')"_s;
    struct Caso
    {
        const char* nome;
        LayoutListaCampos::Campo campo;
        Variante variante;
        QString esperado; // empty: no column
    };
    // The alias is X plus the record, here X1, and it later groups columns into lines. Quotes in
    // constants and formats are doubled: D'AGUA becomes 'D''AGUA'. A fixed field is padded with
    // RPAD to its size, or to NULL if it has none. For a fixed text field that also asks for
    // trimming the variants part: Estacao pads and ignores the trimming, Trabalhador trims and
    // does not pad. Type U is a column with the alias X1UNICODE for Trabalhador but a plain
    // constant for Estacao.
    const Caso casos[] = {
        {"constante", campo(u"C"_s, u"^XA"_s), Variante::Trabalhador, u"'^XA' AS X1"_s},
        {"constante com aspas", campo(u"C"_s, u"D'AGUA"_s), Variante::Estacao,
         u"'D''AGUA' AS X1"_s},
        {"constante fixa", campo(u"C"_s, u"OP"_s, true, 4), Variante::Estacao,
         u" RPAD('OP', 4) AS X1"_s},
        {"constante fixa sem tamanho", campo(u"C"_s, u"OP"_s, true), Variante::Estacao,
         u" RPAD('OP', NULL) AS X1"_s},
        {"constante aparada", campo(u"C"_s, u" A "_s, false, {}, {}, true), Variante::Trabalhador,
         u" TRIM(' A ') AS X1"_s},
        {"número fixo", campo(u"V"_s, u"peso"_s, true, 8, u"FM9G990D00"_s), Variante::Estacao,
         u" RPAD(TRIM(TO_CHAR(\"PESO\", 'FM9G990D00', "_s + nls + u"), 8) AS X1"_s},
        {"número livre", campo(u"V"_s, u"PESO"_s, false, {}, u"FM0'0"_s), Variante::Trabalhador,
         u" TO_CHAR(\"PESO\", 'FM0''0', "_s + nls + u" AS X1"_s},
        {"número aparado", campo(u"V"_s, u"PESO"_s, false, {}, u"FM0"_s, true),
         Variante::Trabalhador, u" TRIM( TO_CHAR(\"PESO\", 'FM0', "_s + nls + u") AS X1"_s},
        {"data fixa", campo(u"V"_s, u"DATA_PRODUCAO"_s, true, 10, u"DD/MM/YYYY"_s),
         Variante::Estacao, u" RPAD(TO_CHAR(\"DATA_PRODUCAO\" , 'DD/MM/YYYY'), 10) AS X1"_s},
        {"texto", campo(u"V"_s, u"NOME"_s), Variante::Estacao, u" \"nome\" AS X1"_s},
        {"texto fixo aparado na estação", campo(u"V"_s, u"NOME"_s, true, 5, {}, true),
         Variante::Estacao, u" RPAD(\"nome\", 5) AS X1"_s},
        {"texto fixo aparado no trabalhador", campo(u"V"_s, u"NOME"_s, true, 5, {}, true),
         Variante::Trabalhador, u" TRIM(\"nome\") AS X1"_s},
        {"unicode", campo(u"U"_s, u"NOME"_s), Variante::Trabalhador, u" \"nome\" AS X1UNICODE"_s},
        {"U é constante na estação", campo(u"U"_s, u"NOME"_s), Variante::Estacao,
         u"'NOME' AS X1"_s},
        {"nome com aspas duplas", campo(u"V"_s, u"A\"B"_s), Variante::Estacao,
         u" \"A\"\"B\" AS X1"_s},
        {"coluna binária", campo(u"V"_s, u"FOTO"_s), Variante::Estacao, QString()},
    };
    const QSqlRecord dados = registroDados();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The 7 is the layout number and matters only in the error message checked further down.
        const auto col = LayoutListaCampos::montarColuna(c.campo, dados, c.variante, 7);
        // The result is optional. An absent column is compared as an empty string, the value the
        // table uses for the binary field.
        EXPECT_EQ(col ? col->expressao : QString(), c.esperado);
    }
    try {
        LayoutListaCampos::montarColuna(campo(u"V"_s, u"NAO_EXISTE"_s), dados, Variante::Estacao,
                                        7);
        // Reached only if the unknown column was accepted; without it a silent return would pass
        // the test.
        ADD_FAILURE() << "no error";
    } catch (const Erro& e) {
        EXPECT_EQ(e.mensagem(),
                  u"O campo NAO_EXISTE do Layout de Etiqueta (7) não existe no Comando "
                  "SQL do layout."_s);
    }
}

// Consecutive columns of the same record are joined into one line, and a change of record starts
// the next.
TEST(MontagemLayout, LinhasAgrupadasPorRegistro)
{
    // Only the record matters for grouping, so the expression stays empty.
    auto col = [](const QString& r) {
        return LayoutListaCampos::Coluna{QString(), r, false};
    };
    // Records 1 (three fields), 10 (one field): X1 and X10 are two lines.
    const QList<LayoutListaCampos::Coluna> colunas{col(u"1"_s), col(u"1"_s), col(u"1"_s),
                                                   col(u"10"_s)};
    // The first row joins "OP  ", "000123  " and a null into "OP  000123": the null adds nothing,
    // the inner blanks stay and those at the end go. The " fim  " of record 10 becomes "fim", so a
    // line is trimmed at both ends.
    const QList<QVariantList> linhas{{u"OP  "_s, u"000123  "_s, QVariant(), u" fim  "_s},
                                     {u"OP  "_s, u"000124"_s, u"x"_s, u"fim"_s}};
    // Each row starts anew: no line is written twice or carried into the
    // next label.
    EXPECT_EQ(LayoutListaCampos::escreverLinhas(linhas, colunas),
              (QStringList{u"OP  000123"_s, u"fim"_s, u"OP  000124x"_s, u"fim"_s}));
    // One record, two rows: one line each.
    EXPECT_EQ(LayoutListaCampos::escreverLinhas({{u"a"_s}, {u"b"_s}}, {col(u"1"_s)}),
              (QStringList{u"a"_s, u"b"_s}));
    // A layout without fields: an empty line per row.
    EXPECT_EQ(LayoutListaCampos::escreverLinhas({{QVariant()}, {QVariant()}}, {}),
              (QStringList{QString(), QString()}));
    // With no fields a NULL column keeps the outer SELECT valid. The layout's statement stands on
    // its own lines, so one that ends in a "--" comment cannot swallow the closing parenthesis.
    EXPECT_EQ(LayoutListaCampos::montarSqlFinal({}, u"SELECT 1"_s),
              u"SELECT NULL LINHA FROM (\nSELECT 1\n) DADOS"_s);
}

// preencher() replaces <<NAME>> marks with the values of one record and leaves everything else in
// the template as it is.
TEST(ModeloZpl, Marcadores)
{
    QSqlRecord r;
    // The field takes its type from the value, so the number stays a double and is formatted by
    // the code under test.
    auto coluna = [&](const QString& nome, const QVariant& v) {
        QSqlField f(nome, v.metaType());
        f.setValue(v);
        r.append(f);
    };
    // A string, so its leading zeros have to survive.
    coluna(u"NUMERO_CAIXA"_s, u"00001234"_s);
    coluna(u"descricao"_s, u"Coração"_s); // folded by the server: DESCRICAO
    coluna(u"Peso"_s, 12.5);
    coluna(u"NOME"_s, u"4100E7006F00"_s);      // UTF-16LE "Aço" in hexadecimal
    coluna(u"TEXTO"_s, u"<<NUMERO_CAIXA>>"_s); // a value that looks like a placeholder

    struct Caso
    {
        QString modelo, esperado;
    };
    // In <<<NUMERO_CAIXA>>> the inner pair is the mark, and the outer < and > stay around the
    // value. The hexadecimal text is decoded only when the mark carries the UNICODE prefix, two
    // bytes per character with the low byte first: 4100 is A, E700 is ç and 6F00 is o. Without the
    // prefix the digits are printed as they are.
    const Caso casos[] = {
        {u"<<NUMERO_CAIXA>>|<<numero_caixa>>"_s, u"00001234|00001234"_s},
        {u"<<DESCRICAO>> <<Peso>>"_s, u"Coração 12.5"_s},
        // Only a lower-case spelling: not replaced. Unknown columns stay.
        {u"<<peso>> <<FALTA>> <<>>"_s, u"<<peso>> <<FALTA>> <<>>"_s},
        {u"<<UNICODE NOME>>/<<unicode nome>>/<<NOME>>"_s, u"Aço/Aço/4100E7006F00"_s},
        // Values are never read again as placeholders.
        {u"<<TEXTO>> <<NUMERO_CAIXA>>"_s, u"<<NUMERO_CAIXA>> 00001234"_s},
        {u"^FD<<<NUMERO_CAIXA>>>^FS <<"_s, u"^FD<00001234>^FS <<"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modelo.toStdString());
        EXPECT_EQ(ModeloZpl::preencher(c.modelo, r), c.esperado);
    }
}

// Values of a label's data (d) never become printer commands; the layout's
// own text (t) stays as written.
TEST(EscapeZpl, DadosNuncaViramComandos)
{
    // Text written in the layout: its commands have to keep working, so it is marked as not being
    // data.
    auto t = [](const QString& x) {
        return TrechoZpl{x, false};
    };
    // A value from the database, the part that is to be neutralised.
    auto d = [](const QString& x) {
        return TrechoZpl{x, true};
    };
    struct Caso
    {
        const char* nome;
        QList<TrechoZpl> trechos;
        QString esperado;
    };
    const Caso casos[] = {
        {"sem caracteres especiais: igual",
         {t(u"^XA^FO10,10^FD"_s), d(u"PICANHA 1,5 KG_A"_s), t(u"^FS^XZ"_s)},
         u"^XA^FO10,10^FDPICANHA 1,5 KG_A^FS^XZ"_s},
        {"circunflexo e til ganham ^FH",
         {t(u"^XA^FO10,10^A0N,30^FD"_s), d(u"A^FS^XZ~JA"_s), t(u"^FS^XZ"_s)},
         u"^XA^FO10,10^A0N,30^FH^FDA_5EFS_5EXZ_7EJA^FS^XZ"_s},
        {"o indicador no dado e no texto do campo",
         {t(u"^FDLOTE_"_s), d(u"1_^"_s), t(u"^FS"_s)},
         u"^FH^FDLOTE_5F1_5F_5E^FS"_s},
        {"^FH do layout: o dado é escapado, o texto não",
         {t(u"^FO1,1^FH^FD_41"_s), d(u"B_C"_s), t(u"^FS"_s)},
         u"^FO1,1^FH^FD_41B_5FC^FS"_s},
        {"^FH com outro indicador",
         {t(u"^FH\\^FD"_s), d(u"a\\b^_"_s), t(u"^FS"_s)},
         u"^FH\\^FDa\\5Cb\\5E_^FS"_s},
        {"só o campo com o dado muda",
         {t(u"^XA^FO1,1^FD"_s), d(u"OK"_s), t(u"^FS^FO2,2^FD"_s), d(u"x~y"_s),
          t(u"^FS^FO3,3^FDfim_^FS^XZ"_s)},
         u"^XA^FO1,1^FDOK^FS^FO2,2^FH^FDx_7Ey^FS^FO3,3^FDfim_^FS^XZ"_s},
        {"^FV como ^FD", {t(u"^FV"_s), d(u"^"_s), t(u"^FS"_s)}, u"^FH^FV_5E^FS"_s},
        {"dado fora de um campo perde ^ e ~",
         {t(u"^XA^FO"_s), d(u"10^FS~JA"_s), t(u",10^FDx^FS^XZ"_s)},
         u"^XA^FO10FSJA,10^FDx^FS^XZ"_s},
        {"vários valores num campo",
         {t(u"^FD"_s), d(u"A"_s), t(u" - "_s), d(u"B^"_s), t(u"^FS"_s)},
         u"^FH^FDA - B_5E^FS"_s},
        {"acentos ficam",
         {t(u"^CI28^FD"_s), d(u"Ação^ñ"_s), t(u"^FS"_s)},
         u"^CI28^FH^FDAção_5Eñ^FS"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The pieces are passed as a list and not as joined text, because once joined a ^FS from
        // the data could not be told from one of the layout.
        EXPECT_EQ(EscapeZpl::montar(c.trechos), c.esperado);
    }
}

// Both layout kinds escape their data: a template's placeholders and a field
// list's variable columns, never its constants.
TEST(EscapeZpl, NosDoisTiposDeLayout)
{
    QSqlRecord r;
    QSqlField f(u"DESCRICAO"_s, QMetaType(QMetaType::QString));
    f.setValue(u"COXÃO ^MOLE~"_s);
    r.append(f);
    // The value holds both special characters, so the field gains ^FH and "^MOLE~" becomes
    // "_5EMOLE_7E". The accented à is left alone.
    EXPECT_EQ(ModeloZpl::preencher(u"^XA^FO5,5^FD<<DESCRICAO>>^FS^XZ"_s, r),
              u"^XA^FO5,5^FH^FDCOXÃO _5EMOLE_7E^FS^XZ"_s);

    using Coluna = LayoutListaCampos::Coluna;
    // The last member marks a column as data. Only the middle one has it, so the ^FD and ^FS of
    // the constants around it stay commands.
    const QList<Coluna> colunas{Coluna{QString(), u"1"_s, false, false},
                                Coluna{QString(), u"1"_s, false, true},
                                Coluna{QString(), u"1"_s, false, false}};
    // The blanks after ^FS check that trimming the end of a line also works when the line is kept
    // as separate pieces.
    const QList<QVariantList> linhas{{u"^FO5,5^FD"_s, u"A^B"_s, u"^FS  "_s}};
    QList<TrechoZpl> trechos;
    // escreverTrechos() returns one list of pieces per line; there is a single line here, so
    // appending them loses no line break.
    for (const QList<TrechoZpl>& l : LayoutListaCampos::escreverTrechos(linhas, colunas))
        trechos << l;
    EXPECT_EQ(EscapeZpl::montar(trechos), u"^FO5,5^FH^FDA_5EB^FS"_s);
    // escreverLinhas() joins the same pieces without escaping, and the ^ of the value stays. The
    // escaping happens only in EscapeZpl::montar.
    EXPECT_EQ(LayoutListaCampos::escreverLinhas(linhas, colunas),
              QStringList{u"^FO5,5^FDA^B^FS"_s});
}

// Names are looked up without regard to case, and adding a name twice does not replace the first
// entry.
TEST(ModeloZpl, ListaDeParametros)
{
    TParametrosEtiquetaList lista;
    lista.Add({u"NUMERO_CAIXA"_s, u"1"_s, TParametrosEtiqueta::Tipo::String});
    lista.Add({u"numero_caixa"_s, u"2"_s, TParametrosEtiqueta::Tipo::String});
    // Checked with ASSERT because the next line dereferences the pointer.
    ASSERT_NE(lista.GetParam(u"Numero_Caixa"_s), nullptr);
    // Both entries match the name; the one added first, with value "1", is returned.
    EXPECT_EQ(lista.GetParam(u"Numero_Caixa"_s)->valor, QVariant(u"1"_s));
    // An unknown name gives a null pointer and no exception, so callers have to test the result.
    EXPECT_EQ(lista.GetParam(u"PESO"_s), nullptr);
    // The second entry is still in the list and is counted, even though the lookup never reaches
    // it.
    EXPECT_EQ(lista.Count(), 2);
}
