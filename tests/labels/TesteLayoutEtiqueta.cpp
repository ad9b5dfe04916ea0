// Stored label layouts rendered against the database: field-list layouts
// through the station's routines, template layouts at each resolution, and
// every way a layout can fail.
#include "BancoTeste.h"
#include "Erro.h"
#include "EtiquetasEstacao.h"
#include "RotinasSessao.h"
#include "TParametrosEtiquetaList.h"

#include <functional>
#include <gtest/gtest.h>
#include <QDate>

using namespace Qt::StringLiterals;
using namespace desossa;
using desossa::teste::TesteComBanco;

namespace {

// Layouts of the tests: 901 field list, 902 template with three
// resolutions, 903 template without statement, 904 template without its
// 300 dpi text, 905 field list whose statement fails, 906 field list naming
// a column its statement lacks.
const char* const layoutsTeste = R"SQL(
INSERT INTO korva_ven.layout_exp (id_layout_exp, descricao, sql, ativo, novo_layout,
                                  layout_etiqueta, layout_etiqueta_300dpi, layout_etiqueta_600dpi)
VALUES
 (901, 'TESTE LISTA', 'SELECT CAST(:LOTE AS varchar(60)) AS "LOTE", CAST(:DIA AS varchar(10)) AS "DIA",
        CAST(:DATA_PRODUCAO AS date) AS "DATA_PRODUCAO", CAST(1234.5 AS numeric(12,2)) AS "PESO",
        ''Coração ñ'' AS "PRODUTO"
   FROM generate_series(1, CASE WHEN :LOTE = ''VAZIO'' THEN 0 ELSE 1 END) -- rows', 1, 0, NULL, NULL, NULL),
 (902, 'TESTE MODELO', 'SELECT CAST(:NUMERO_CAIXA AS varchar(20)) AS "NUMERO_CAIXA",
        ''Presunto defumado ç'' AS "DESCRICAO", CAST(:PESO AS numeric(10,3)) AS "PESO"
   FROM generate_series(1, CAST(:QUANTIDADE AS integer))', 1, 1,
  '^XA^CI28^PW812^FO10,10^FD<<NUMERO_CAIXA>> <<DESCRICAO>> <<PESO>> <<FALTA>>^FS^XZ',
  '^XA^CI28^PW1218^FO15,15^FD<<NUMERO_CAIXA>> <<DESCRICAO>>^FS^XZ',
  '^XA^CI28^PW2436^FO30,30^FD<<NUMERO_CAIXA>> <<DESCRICAO>>^FS^XZ'),
 (903, 'SEM SQL', '  ', 1, 1, '^XA^XZ', '^XA^XZ', '^XA^XZ'),
 (904, 'SEM 300', 'SELECT 1 AS "UM"', 1, 1, '^XA^XZ', NULL, '^XA^XZ'),
 (905, 'SQL FALHA', 'SELECT * FROM korva_ven.tabela_que_nao_existe', 1, 0, NULL, NULL, NULL),
 (906, 'CAMPO FALTA', 'SELECT 1 AS "UM"', 1, 0, NULL, NULL, NULL);
INSERT INTO korva_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) VALUES
 (9011, 901, 1, 0), (9012, 901, 2, 0), (9013, 901, 3, 0), (9014, 901, 4, 0), (9015, 901, 10, 0),
 (9016, 901, 11, 1), (9017, 901, 12, 0), (9051, 905, 1, 0), (9061, 906, 1, 0);
INSERT INTO korva_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo,
                                        formato, tamanho, conteudo, elimina_espaco_vazio) VALUES
 (90101, 9011, 1, 'C', NULL, NULL, '^XA', 0),
 (90102, 9012, 1, 'C', NULL, NULL, '^CI27', 0),
 (90103, 9013, 1, 'C', NULL, NULL, '^FO10,10^FDLOTE ', 0),
 (90104, 9013, 2, 'V', NULL, 40, 'lote', 0),
 (90105, 9013, 3, 'C', NULL, NULL, '^FS', 0),
 (90106, 9014, 1, 'C', NULL, NULL, '^FD', 0),
 (90107, 9014, 2, 'V', 'FM9G990D00', 12, 'PESO', 0),
 (90108, 9014, 3, 'C', NULL, NULL, ' KG^FS', 0),
 (90109, 9015, 1, 'C', NULL, NULL, '^FD', 0),
 (90110, 9015, 2, 'V', 'DD/MM/YYYY', 10, 'DATA_PRODUCAO', 1),
 (90111, 9015, 3, 'C', NULL, NULL, ' ', 0),
 (90112, 9015, 4, 'V', NULL, 10, 'DIA', 0),
 (90113, 9015, 5, 'C', NULL, NULL, '^FS', 0),
 (90114, 9016, 1, 'C', NULL, 8, 'D''AGUA', 0),
 (90115, 9016, 2, 'V', NULL, 12, 'PRODUTO', 0),
 (90116, 9016, 3, 'C', NULL, 1, '|', 0),
 (90117, 9017, 1, 'C', NULL, NULL, '^XZ', 0),
 (90501, 9051, 1, 'C', NULL, NULL, '^XA', 0),
 (90601, 9061, 1, 'V', NULL, NULL, 'NAO_EXISTE', 0);
)SQL";

// A bound value made to break out of a statement if it were spliced.
const QString loteMalicioso = u"L'1\"; DELETE FROM korva_ven.layout_exp; --"_s;

// The defaults make the plain call the harshest one: layout 901 with the lot that holds quotes, a
// semicolon and a comment mark. The layout is a QVariant argument so that failure tests can point
// the same data at 905, 906 or 999.
EtiquetasEstacao::DestinoAbate destino(const QVariant& lote = loteMalicioso, QVariant layout = 901)
{
    // The two dates differ by a day so that a mix-up shows: DATA_PRODUCAO must come from the
    // first, printed as 15/12/2026. The 1 marks the layout as active.
    return {layout, 1, lote, u"SEG"_s, QDate(2026, 12, 15), QDate(2026, 12, 14)};
}

// `quantidade` is the upper bound of generate_series in layout 902, so it sets the number of
// labels: 2 gives two and 0 gives none. `peso` is a QVariant so that a test can pass text where a
// Float is expected.
TParametrosEtiquetaList parametros(const QVariant& quantidade = 2, const QVariant& peso = 12.5)
{
    using T = TParametrosEtiqueta::Tipo;
    TParametrosEtiquetaList l;
    // The quote and comment mark must come out of the label unchanged, which shows that the value
    // is bound and not pasted into the statement. The order of the Add calls matters too: the
    // error for a query without rows lists the parameters in this order.
    l.Add({u"NUMERO_CAIXA"_s, u"0001'; --"_s, T::String});
    l.Add({u"PESO"_s, peso, T::Float});
    l.Add({u"QUANTIDADE"_s, quantidade, T::Integer});
    return l;
}

// Turns a failure into its message so that tests can compare it whole. When `f` returns normally
// the result is "(no error)", which matches no expected message, so a missing failure also fails
// the test. Exceptions other than Erro pass through to gtest.
QString erroDe(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Erro& e) {
        return e.mensagem();
    }
    return u"(no error)"_s;
}

} // namespace

// The layouts are inserted once and shared by the tests of the suite, so a test that edits a
// layout row has to put it back before it ends.
class LayoutEtiqueta : public TesteComBanco
{
protected:
    static void SetUpTestSuite()
    {
        // This static method hides the one of the base class, and gtest calls only the one it
        // finds here, so the base set-up has to be called by hand, before the first statement is
        // executed.
        TesteComBanco::SetUpTestSuite();
        executar(QString::fromUtf8(layoutsTeste));
    }
};

// Covers the whole path of a field list: bound parameters, SQL formatting, padding of fixed
// records, line order and the final bytes.
TEST_F(LayoutEtiqueta, ListaDeCamposGeraOsBytesExatos)
{
    EtiquetasEstacao estacao;
    const EtiquetaZpl e = estacao.renderizarDestinoAbate(destino());
    // Each record becomes one line ended by CR LF, in numeric `ordem`: 10, 11 and 12 follow 4. The
    // lot has 42 characters against a `tamanho` of 40 and still prints whole, because its record
    // is not fixed. In the fixed record 9016, D'AGUA (6) is padded to 8 and the product (9) to 12,
    // which gives the two and three spaces. The format FM9G990D00 turns 1234.5 into 1.234,50, with
    // a point for thousands and a comma for decimals.
    const QString esperado = u"^XA\r\n"
                             "^CI27\r\n"
                             "^FO10,10^FDLOTE "_s +
                             loteMalicioso +
                             u"^FS\r\n"
                             "^FD1.234,50 KG^FS\r\n"
                             "^FD15/12/2026 SEG^FS\r\n" // the station pads; it does not trim
                             "D'AGUA  Coração ñ   |\r\n"
                             "^XZ\r\n"_s;
    EXPECT_EQ(e.texto(), esperado);
    // ^CI27: the accents go out in the 8-bit code page.
    EXPECT_EQ(e.codificacao(), Codificacao::PaginaCodigo8Bits);
    // In the 8-bit page ç is E7, ã is E3 and ñ is F1, one byte each; UTF-8 would take two for each
    // of them.
    EXPECT_TRUE(e.bytes().contains("Cora\xe7\xe3o \xf1"));
    // The lot contains a DELETE on this table. Finding row 901 still there shows that the text was
    // handled as data.
    EXPECT_EQ(
        valor(u"select count(*) from korva_ven.layout_exp where id_layout_exp = 901"_s).toInt(), 1);
}

// A station object reads a layout from the database on first use and keeps it. An edit to a stored
// layout therefore reaches the labels only after esquecerLayouts() or through a new object.
TEST_F(LayoutEtiqueta, LayoutLidoUmaVezPorEstacao)
{
    EtiquetasEstacao estacao;
    // This first rendering loads layout 901 into the object, so it has to come before the update.
    const QString antes = estacao.renderizarDestinoAbate(destino(u"A"_s)).texto();
    executar(
        u"update korva_ven.layout_exp_campo set conteudo = '^XZ^XZ' where id_layout_exp_campo = 90117"_s);
    // The stored closing record now differs, yet the text is the same, so the fields came from the
    // object's own copy.
    EXPECT_EQ(estacao.renderizarDestinoAbate(destino(u"A"_s)).texto(), antes);
    // Drops the kept layouts; the next rendering reads the fields again and sees the doubled ^XZ.
    estacao.esquecerLayouts();
    EXPECT_TRUE(estacao.renderizarDestinoAbate(destino(u"A"_s)).texto().endsWith(u"^XZ^XZ\r\n"_s));
    // Puts the shared row back, since other tests compare the ending of layout 901.
    executar(
        u"update korva_ven.layout_exp_campo set conteudo = '^XZ' where id_layout_exp_campo = 90117"_s);
}

// The resolution code picks one of the three stored texts: "1" the base text, "2" the 300 dpi one
// and "3" the 600 dpi one. The differing ^PW widths show which was taken.
TEST_F(LayoutEtiqueta, ModeloEmCadaResolucao)
{
    const TParametrosEtiquetaList lista = parametros();
    struct Caso
    {
        QString resolucao, etiqueta;
    };
    // <<FALTA>> names no column of the statement and stays in the text as written. The weight goes
    // out as 12.5, without the trailing zeros that numeric(10,3) could suggest.
    const Caso casos[] = {
        {u"1"_s,
         u"^XA^CI28^PW812^FO10,10^FD0001'; -- Presunto defumado ç 12.5 <<FALTA>>^FS^XZ\r\n"_s},
        {u"2"_s, u"^XA^CI28^PW1218^FO15,15^FD0001'; -- Presunto defumado ç^FS^XZ\r\n"_s},
        {u"3"_s, u"^XA^CI28^PW2436^FO30,30^FD0001'; -- Presunto defumado ç^FS^XZ\r\n"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.resolucao.toStdString());
        // An empty first argument makes the engine use the statement stored in the layout; a text
        // given there takes its place, as the last check of FalhasDoModelo does.
        const QList<EtiquetaZpl> etiquetas = lista.renderizarZPL(QString(), c.resolucao, 902);
        // QUANTIDADE is 2, so the statement returns two rows.
        ASSERT_EQ(etiquetas.size(), 2); // one label per row
        for (const EtiquetaZpl& e : etiquetas) {
            EXPECT_EQ(e.texto(), c.etiqueta);
            // The template declares ^CI28, so the bytes have to be the UTF-8 form of the same
            // text.
            EXPECT_EQ(e.bytes(), c.etiqueta.toUtf8());
        }
    }
}

// Without an explicit resolution the engine asks for the one registered for the workstation, which
// is found through the ClientName environment variable.
TEST_F(LayoutEtiqueta, ResolucaoDaEstacao)
{
    qputenv("ClientName", "DESOSSA01");
    SetEmpresa(1);
    executar(
        u"update korva_pcp.parametro_balanca set resolucao_impressora_zebra = '2' where estacao = 'DESOSSA01'"_s);
    // The value comes from the row of DESOSSA01 updated above, so both the variable and the
    // company have to be set before this call.
    EXPECT_EQ(ModeloZpl::resolucaoEstacao(), u"2"_s);
    // The empty second argument selects the station's resolution, hence the 300 dpi text with
    // ^PW1218. value(0) yields a default label if the list is empty, so the check then fails
    // without an out-of-range access.
    EXPECT_TRUE(parametros()
                    .renderizarZPL(QString(), QString(), 902)
                    .value(0)
                    .texto()
                    .contains(u"^PW1218"_s));
    qputenv("ClientName", "TERMINAL_SEM_CADASTRO");
    // A station without a row falls back to "1", the base text.
    EXPECT_EQ(ModeloZpl::resolucaoEstacao(), u"1"_s);
    // The environment belongs to the whole process, so a name left behind would change the
    // resolution seen by later tests.
    qunsetenv("ClientName");
}

// Every case is expected to stop with an Erro whose full text names the layout or the parameter at
// fault, so that the operator knows what to correct.
TEST_F(LayoutEtiqueta, FalhasDoModelo)
{
    using T = TParametrosEtiqueta::Tipo;
    // Layout 902 uses :PESO in its statement, and this list leaves it out on purpose.
    TParametrosEtiquetaList semPeso;
    semPeso.Add({u"NUMERO_CAIXA"_s, u"1"_s, T::String});
    semPeso.Add({u"QUANTIDADE"_s, 1, T::Integer});
    struct Caso
    {
        const char* nome;
        std::function<void()> acao;
        QString mensagem;
    };
    // Some cases share a message or depend on the stored rows. Layout 901 exists but is a field
    // list, so the template engine reports it as not found, just like 999. The statement of 903 is
    // two spaces and counts as empty. Layout 904 lacks only its 300 dpi text, so it has to be
    // asked for resolution "2". With quantity 0 the statement runs but yields no row, and the
    // message lists each parameter followed by a carriage return, then the total.
    const Caso casos[] = {
        {"não existe", [] { parametros().renderizarZPL({}, u"1"_s, 999); },
         u"Layout Etiqueta (999) não localizado. Por favor verifique."_s},
        {"lista de campos não é modelo", [] { parametros().renderizarZPL({}, u"1"_s, 901); },
         u"Layout Etiqueta (901) não localizado. Por favor verifique."_s},
        {"sem SQL", [] { parametros().renderizarZPL({}, u"1"_s, 903); },
         u"O campo Comando SQL do Layout Etiqueta (903) está vazio. Por favor verifique."_s},
        {"sem 300 dpi", [] { parametros().renderizarZPL({}, u"2"_s, 904); },
         u"O campo Código ZPL 300 dpi do Layout Etiqueta (904) está vazio. Por favor verifique."_s},
        {"resolução desconhecida", [] { parametros().renderizarZPL({}, u"4"_s, 902); },
         u"Resolução de impressora (4) não prevista no Layout Etiqueta (902). Por favor verifique."_s},
        {"parâmetro não previsto", [&] { semPeso.renderizarZPL({}, u"1"_s, 902); },
         u"Parâmetro (PESO) informado no SQL do Layout de Etiqueta (902) não previsto na Rotina de Impressão"_s},
        {"valor de outro tipo", [] { parametros(1, u"doze"_s).renderizarZPL({}, u"1"_s, 902); },
         u"Atenção Problemas no parâmetro PESO com valor doze e tipo de dados 6"_s},
        {"sem linha", [] { parametros(0).renderizarZPL({}, u"1"_s, 902); },
         u"Etiqueta não impressa, faça a pesagem novamente.Layout (902) ! Parametros: "
         "NUMERO_CAIXA = 0001'; --\rPESO = 12.5\rQUANTIDADE = 0\rTotal parametros: 3"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(erroDe(c.acao), c.mensagem);
    }
    // A statement that fails: the server's text.
    EXPECT_TRUE(erroDe([] {
                    // The statement passed here replaces the stored one. Only the table name is
                    // compared, because the rest of the wording belongs to the server.
                    parametros().renderizarZPL(u"SELECT x FROM korva_ven.tabela_que_nao_existe"_s,
                                               u"1"_s, 902);
                }).contains(u"tabela_que_nao_existe"_s));
}

// The same kinds of failure as for templates, reached through the station's routine, which builds
// its parameters from the DestinoAbate data.
TEST_F(LayoutEtiqueta, FalhasDaListaDeCampos)
{
    EtiquetasEstacao estacao;
    // The lot VAZIO makes the statement of 901 run generate_series(1, 0), which has no rows. The
    // message shows the three parameters that were bound, with the date as DD/MM/YYYY.
    EXPECT_EQ(erroDe([&] { estacao.renderizarDestinoAbate(destino(u"VAZIO"_s)); }),
              u"Etiqueta não impressa, faça a pesagem novamente.Layout (901) ! Parametros: "
              "LOTE = VAZIO\rDIA = SEG\rDATA_PRODUCAO = 15/12/2026\rTotal parametros: 3"_s);
    EXPECT_TRUE(erroDe([&] {
                    estacao.renderizarDestinoAbate(destino(u"A"_s, 905));
                }).contains(u"tabela_que_nao_existe"_s));
    // The only field of 906 is a variable one naming a column that its statement, SELECT 1 AS
    // "UM", does not return.
    EXPECT_EQ(
        erroDe([&] { estacao.renderizarDestinoAbate(destino(u"A"_s, 906)); }),
        u"O campo NAO_EXISTE do Layout de Etiqueta (906) não existe no Comando SQL do layout."_s);
    EXPECT_EQ(erroDe([&] { estacao.renderizarDestinoAbate(destino(u"A"_s, 999)); }),
              u"Layout Etiqueta (999) não localizado. Por favor verifique."_s);
}

// The demo's layouts render: the deboning entry label (field list) of an
// order and the box label (template) of a box at every resolution.
TEST_F(LayoutEtiqueta, LayoutsDaDemonstracao)
{
    SetEmpresa(1);
    EtiquetasEstacao estacao;
    // The lowest existing id is taken so that the test does not depend on how the demo orders are
    // numbered.
    const QVariant ordem = valor(u"select min(id_ordem_producao) from korva_pcp.ordem_producao"_s);
    const EtiquetaZpl entrada = estacao.renderizarEntradaDesossa({1, 1, u"ENTRADA"_s, ordem});
    EXPECT_TRUE(entrada.texto().startsWith(u"^XA\r\n^CI27"_s)) << entrada.texto().toStdString();
    EXPECT_TRUE(entrada.texto().endsWith(u"^XZ\r\n"_s));

    // The accented entry labels of 0104: code page 1252 and UTF-8.
    const EtiquetaZpl campos = estacao.renderizarEntradaDesossa({6, 1, u"ENTRADA"_s, ordem});
    // The searched text spans a line break, so it checks the accents and also that the next record
    // starts right after CR LF.
    EXPECT_TRUE(campos.texto().contains(u"PRODUÇÃO^FS\r\n^FO20,80^A0N,30,30^FDOP "_s))
        << campos.texto().toStdString();
    EXPECT_EQ(campos.codificacao(), Codificacao::PaginaCodigo8Bits);
    TParametrosEtiquetaList op;
    op.Add({u"ID_ORDEM_PRODUCAO"_s, ordem, TParametrosEtiqueta::Tipo::Float});
    for (const QString& r : {u"1"_s, u"2"_s, u"3"_s}) {
        const QList<EtiquetaZpl> e = op.renderizarZPL({}, r, 5);
        // Stops here when the list does not hold exactly one label, since the lines below index
        // e[0].
        ASSERT_EQ(e.size(), 1);
        // Unknown placeholders are left in the text, so a remaining "<<" would mean that a demo
        // template names a column its statement lacks.
        EXPECT_FALSE(e[0].texto().contains(u"<<"_s)) << e[0].texto().toStdString();
        EXPECT_TRUE(e[0].bytes().contains(u"Matéria-prima"_s.toUtf8()));
    }

    const QVariant caixa = valor(u"select min(id_lote_entrada) from korva_pcp.lote_entrada"_s);
    TParametrosEtiquetaList lista;
    lista.Add({u"ID_LOTE_ENTRADA"_s, caixa, TParametrosEtiqueta::Tipo::Float});
    for (const QString& r : {u"1"_s, u"2"_s, u"3"_s}) {
        const QList<EtiquetaZpl> e = lista.renderizarZPL({}, r, 3);
        ASSERT_EQ(e.size(), 1);
        EXPECT_FALSE(e[0].texto().contains(u"<<"_s)) << e[0].texto().toStdString();
        EXPECT_EQ(e[0].codificacao(), Codificacao::Utf8);
    }
}
