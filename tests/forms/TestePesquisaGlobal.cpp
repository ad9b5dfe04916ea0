// The search dialogs: statement rewriting, typed conditions always bound,
// large results read as the grid needs them, the variants' contracts.

#include "BancoTeste.h"
#include "ClausulasConsulta.h"
#include "Janelas.h"
#include "ModeloPesquisa.h"
#include "TF_PesquisaGlobal.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolBar>

using namespace Qt::StringLiterals;
using namespace desossa;
using namespace desossa::ClausulasConsulta;
using desossa::teste::aoAbrirModal;
using desossa::teste::TesteComBanco;

// Three starting lists cover the ways the markers can be found. With no markers, all three lines
// are appended. With an ORDER BY line already after its marker, that line is replaced, so "x"
// gives way to "nome". A marker glued to the statement's own first line is ignored, and a full new
// set is appended below it.
TEST(ClausulasConsulta, OrdenarGrade)
{
    struct Caso
    {
        QStringList antes, depois;
    };
    const QString w = u"/* Clausula WHERE */"_s, o = u"/* Clausula ORDER BY */"_s,
                  ob = u"ORDER BY \"nome\""_s;
    const std::vector<Caso> casos{
        {{u"SELECT 1"_s}, {u"SELECT 1"_s, w, o, ob}},
        {{u"SELECT 1"_s, w, o, u"ORDER BY \"x\""_s}, {u"SELECT 1"_s, w, o, ob}},
        // A marker on the first line counts as none.
        {{o + u" SELECT 1"_s}, {o + u" SELECT 1"_s, w, o, ob}},
    };
    for (const Caso& c : casos) {
        // The function edits the list it is given, so each case works on a copy and keeps its
        // constant input.
        QStringList l = c.antes;
        ordenarGrade(l, u"nome"_s);
        EXPECT_EQ(l, c.depois);
    }
}

// The caller's statement is wrapped as a subselect, so a condition or an order can be put after it
// without parsing it. The order column arrives as " DESCRICAO " and comes out trimmed, in lower
// case and quoted.
TEST(ClausulasConsulta, CondicaoEOrdemDaPesquisaFicamUmaSo)
{
    QStringList l = montarPesquisa(u"SELECT A FROM T"_s, u" DESCRICAO "_s);
    EXPECT_EQ(l, (QStringList{u"SELECT * FROM ("_s, u"SELECT A FROM T"_s, u") P"_s,
                              u"/* Clausula WHERE */"_s, u"/* Clausula ORDER BY */"_s,
                              u"ORDER BY \"descricao\""_s}));
    // Each kind of clause has one slot after its marker. Applying c1 and then c2 must leave only
    // c2; if both stayed, the statement would hold two WHERE lines and fail.
    aplicarCondicao(l, u"WHERE c1"_s);
    aplicarCondicao(l, u"WHERE c2"_s);
    ordenarPesquisa(l, u"a"_s);
    // A double quote inside a column name has to be doubled to stay within the quoted identifier:
    // b"c becomes "b""c".
    ordenarPesquisa(l, u"b\"c"_s);
    EXPECT_EQ(l, (QStringList{u"SELECT * FROM ("_s, u"SELECT A FROM T"_s, u") P"_s,
                              u"/* Clausula WHERE */"_s, u"WHERE c2"_s,
                              u"/* Clausula ORDER BY */"_s, u"ORDER BY \"b\"\"c\""_s}));
}

class Pesquisa : public TesteComBanco
{
protected:
    // This hides the base's static method of the same name, so the base has to be called by hand,
    // and before the first statement is sent. The tests below only read the table, which is why
    // they can all count on the same five rows.
    static void SetUpTestSuite()
    {
        TesteComBanco::SetUpTestSuite();
        executar(
            u"CREATE TABLE teste_pesquisa (codigo numeric, descricao varchar(60), ativo numeric, sel numeric)"_s);
        // The rows are picked for their differences: 1, 2 and 5 hold "carne" in three spellings of
        // case, 4 has a quote and semicolons, 5 has both a percent sign and an underscore, and 3
        // and 5 are the inactive ones.
        executar(u"INSERT INTO teste_pesquisa VALUES (1, 'Carne bovina', 1, 0), (2, 'CARNE SUINA', "
                 u"1, 0), "
                 u"(3, 'Osso', 0, 0), (4, 'O''Brien; DROP TABLE teste_pesquisa; --', 1, 0), "
                 u"(5, '100% carne_moida', 0, 0)"_s);
    }
    // Open counts result columns from 1 in this order, so 1 returns CODIGO and 2 returns
    // DESCRICAO, while the model's valor counts them from 0.
    static inline const QString sql = u"SELECT CODIGO, DESCRICAO, ATIVO, SEL FROM teste_pesquisa"_s;

    // Types a condition and presses Enter, as the operator does.
    static void pesquisar(TF_PesquisaGlobal5& p, const QString& texto, const QString& coluna,
                          int operador)
    {
        // findText gives -1 for a name that is not listed, which would leave no column chosen, so
        // the name must match the list's spelling and case.
        p.ComboBox1->setCurrentIndex(p.ComboBox1->findText(coluna));
        p.ComboBox2->setCurrentIndex(operador);
        p.Word_Search->setFocus();
        // Without the selection a second search in the same dialog would be typed after the first,
        // and "zzz" followed by "carne" would search for "zzzcarne".
        p.Word_Search->selectAll();
        QTest::keyClicks(p.Word_Search, texto);
        QTest::keyClick(p.Word_Search, Qt::Key_Return);
    }
    static QList<int> codigos(const ModeloPesquisa& q)
    {
        // Column 0 has to be the numeric code, because toInt turns any other text into 0. The list
        // covers the rows the model reports at that moment, in grid order.
        QList<int> r;
        for (int i = 0; i < q.rowCount(); ++i)
            r << q.valor(i, 0).toInt();
        return r;
    }
};

// Each text is typed into a real dialog and judged twice: by the rows it finds, and by the
// statement, which must hold the parameter name and not the text.
TEST_F(Pesquisa, CondicaoDigitadaEValorNuncaTextoDaInstrucao)
{
    struct Caso
    {
        QString texto;
        QString coluna;
        int operador; // index in ComboBox2
        QList<int> esperado;
    };
    const std::vector<Caso> casos{
        {u"carne"_s, u"DESCRICAO"_s, 2, {1, 2, 5}},   // Contendo, upper case option
        {u"O'Brien; DROP"_s, u"DESCRICAO"_s, 0, {4}}, // quote and semicolon found by value
        {u"' OR '1'='1"_s, u"DESCRICAO"_s, 2, {}},
        {u"x'; DELETE FROM teste_pesquisa; --"_s, u"DESCRICAO"_s, 3, {}},
        {u"%"_s, u"DESCRICAO"_s, 2, {5}},      // no wildcard: the character itself
        {u"_"_s, u"DESCRICAO"_s, 2, {4, 5}},   // "teste_pesquisa" and "carne_moida"
        {u"1 OR 1=1"_s, u"CODIGO"_s, 3, {}},   // not a number: nothing
        {u"2"_s, u"CODIGO"_s, 6, {3, 4, 5}},   // > compares numbers
        {u"bovina"_s, u"DESCRICAO"_s, 1, {1}}, // Finalizado
    };
    for (const Caso& c : casos) {
        TF_PesquisaGlobal5 p;
        QList<int> achados;
        QStringList linhas;
        // The handler runs once the dialog is up. It has to be registered before Open, because
        // Open does not return until the dialog closes.
        aoAbrirModal([&](QWidget*) {
            pesquisar(p, c.texto, c.coluna, c.operador);
            // Rows and statement are copied out here since the query is already closed when Open
            // returns.
            achados = codigos(*p.Query);
            linhas = p.linhasSql();
            // A search that finds exactly one row, as "bovina" does, has already closed the
            // dialog. In the other cases it is still open and must be cancelled, or Open would
            // wait forever.
            if (p.isVisible())
                p.B_CancelaClick();
        });
        p.Open(sql, 1, u"CODIGO"_s, pgWordSearch, 1, 1);
        // Only the set of rows matters in this test, so the codes are sorted to match the
        // ascending lists above.
        std::sort(achados.begin(), achados.end());
        EXPECT_EQ(achados, c.esperado) << c.texto.toStdString();
        // One-character texts are left out because they can occur in the statement for other
        // reasons: "_" is part of the table name itself.
        if (c.texto.size() > 1)
            EXPECT_FALSE(linhas.join(u'\n').contains(c.texto)) << c.texto.toStdString();
        EXPECT_TRUE(linhas.join(u'\n').contains(u":PESQUISA_VALOR"_s));
    }
    // All five rows are still there after the texts with DROP and DELETE, so none of them ran as a
    // statement.
    EXPECT_EQ(valor(u"SELECT count(*) FROM teste_pesquisa"_s).toInt(), 5);
}

// "osso" matches row 3 alone, so the dialog accepts it without a further key and returns its
// second column. The same object is then opened again and left with Escape, which must give a null
// value and not the earlier result.
TEST_F(Pesquisa, UmaLinhaSoFechaComElaECancelarDevolveNulo)
{
    TF_PesquisaGlobal5 p;
    aoAbrirModal([&](QWidget*) { pesquisar(p, u"osso"_s, u"DESCRICAO"_s, 0); });
    EXPECT_EQ(p.Open(sql, 2, {}, pgWordSearch, 1, 2).toString(), u"Osso"_s);
    EXPECT_FALSE(p.Query->aberto()) << "closed before Open returns";

    aoAbrirModal([&](QWidget*) { QTest::keyClick(p.DBGrid1, Qt::Key_Escape); });
    EXPECT_TRUE(p.Open(sql, 1).isNull());
}

// Covers repeated use of one open dialog: a search without rows, a second search, two title clicks
// and a choice by double click. Each step must replace what the one before put in the statement.
TEST_F(Pesquisa, DuasPesquisasEOrdenacoesPeloTitulo)
{
    TF_PesquisaGlobal5 p;
    QList<int> ordem;
    QString escolhido;
    aoAbrirModal([&](QWidget*) {
        EXPECT_EQ(p.focusWidget(), p.Word_Search);
        EXPECT_FALSE(p.B_Localizar->isEnabled()) << "nothing typed";
        // An empty result must neither close the dialog nor leave its condition behind for the
        // next search.
        pesquisar(p, u"zzz"_s, u"DESCRICAO"_s, 2);
        pesquisar(p, u"carne"_s, u"DESCRICAO"_s, 2);
        auto* cab = p.DBGrid1->horizontalHeader();
        // The few pixels added to the section's start put the click inside the title and not on
        // its border.
        QTest::mouseClick(cab->viewport(), Qt::LeftButton, {},
                          QPoint(cab->sectionViewportPosition(0) + 5, 5));
        QTest::mouseClick(cab->viewport(), Qt::LeftButton, {},
                          QPoint(cab->sectionViewportPosition(1) + 5, 5));
        ordem = codigos(*p.Query);
        const QStringList l = p.linhasSql();
        // Seven lines are the three of the wrapped statement, the two markers, one condition and
        // one order. A larger number would mean that a search or a title click had added a clause
        // instead of replacing it.
        EXPECT_EQ(l.size(), 7) << l.join(u'\n').toStdString();
        EXPECT_EQ(l.last(), u"ORDER BY \"descricao\""_s);
        p.DBGrid1->setFocus();
        // A double click: press and release, then the second press.
        const QPoint ponto = p.DBGrid1->visualRect(p.Query->index(1, 0)).center();
        QTest::mouseClick(p.DBGrid1->viewport(), Qt::LeftButton, {}, ponto);
        QTest::mouseDClick(p.DBGrid1->viewport(), Qt::LeftButton, {}, ponto);
        // If the double click did not close the dialog, the test reports it and closes it here, so
        // that Open returns and the run does not hang.
        if (p.isVisible()) {
            ADD_FAILURE() << "a double click on a row presses OK";
            p.reject();
        }
    });
    escolhido = p.Open(sql, 1, {}, pgWordSearch, 1, 1).toString();
    // The order follows character codes: "100%" first, then "CARNE SUINA" before "Carne bovina",
    // as capitals sort before small letters. The double click was on the second row, hence code 2
    // below.
    EXPECT_EQ(ordem, (QList<int>{5, 2, 1})) << "by description, condition kept";
    EXPECT_EQ(escolhido, u"2"_s);
}

// The two variants treat a ROWID column differently: the first hides it and leaves it out of the
// column list, the second lists it first. In both the result position still counts it, so position
// 2 is CODIGO and the row "Osso" gives 3.
TEST_F(Pesquisa, RowidEscondidoEForaDaListaDeColunas)
{
    TF_PesquisaGlobal5 p;
    QStringList colunas;
    bool escondida = false;
    aoAbrirModal([&](QWidget*) {
        for (int i = 0; i < p.ComboBox1->count(); ++i)
            colunas << p.ComboBox1->itemText(i);
        escondida = p.DBGrid1->isColumnHidden(0);
        p.reject();
    });
    p.Open(u"SELECT ctid::text ROWID, CODIGO, DESCRICAO FROM teste_pesquisa"_s, 2, {}, pgWordSearch,
           1, 2);
    EXPECT_EQ(colunas, (QStringList{u"CODIGO"_s, u"DESCRICAO"_s}));
    EXPECT_TRUE(escondida);

    TF_PesquisaGlobal2 p2;
    aoAbrirModal([&](QWidget*) {
        colunas.clear();
        for (int i = 0; i < p2.ComboBox1->count(); ++i)
            colunas << p2.ComboBox1->itemText(i);
        EXPECT_EQ(p2.ComboBox2->itemText(0), u"Contendo"_s);
        pesquisar(p2, u"osso"_s, u"DESCRICAO"_s, 0); // one row: stays open in this variant
        EXPECT_TRUE(p2.isVisible());
        p2.DBGrid1->setFocus();
        QTest::keyClick(p2.DBGrid1, Qt::Key_Return); // Enter in the grid is OK
        if (p2.isVisible()) {
            ADD_FAILURE() << "Enter in the grid presses OK";
            p2.reject();
        }
    });
    EXPECT_EQ(
        p2.Open(u"SELECT ctid::text ROWID, CODIGO, DESCRICAO FROM teste_pesquisa"_s, 2).toInt(), 3);
    EXPECT_EQ(colunas.first(), u"ROWID"_s);
}

TEST_F(Pesquisa, ResultadoGrandeMostraAsPrimeirasLinhasSemLerTodas)
{
    // A temporary table is visible only in the session that made it, so this also needs the dialog
    // to use the same connection as executar.
    executar(u"CREATE TEMP TABLE teste_grande AS SELECT g AS codigo, 'ITEM ' || g AS descricao "
             u"FROM generate_series(1, 100000) g"_s);
    TF_PesquisaGlobal5 p;
    int lidas = -1;
    bool maisPorLer = false;
    QString primeira;
    aoAbrirModal([&](QWidget*) {
        // Running the event loop for a moment lets the grid ask for all it wants on opening; only
        // then does the count of rows read mean anything.
        QTest::qWait(50);
        lidas = p.Query->linhasLidas();
        maisPorLer = p.Query->canFetchMore();
        primeira = p.Query->valor(0, 1).toString();
        p.DBGrid1->scrollToBottom(); // the grid asks for the next page
        QTest::qWait(50);
        EXPECT_GT(p.Query->linhasLidas(), lidas);
        EXPECT_LT(p.Query->linhasLidas(), 100000);
        // Row 99999 lies far beyond the rows read so far, so it is found by a new query and not by
        // looking through the loaded rows.
        pesquisar(p, u"99999"_s, u"CODIGO"_s, 3);
        if (p.isVisible()) {
            ADD_FAILURE() << "one row found closes the dialog";
            p.reject();
        }
    });
    const QVariant r =
        p.Open(u"SELECT codigo, descricao FROM teste_grande"_s, 2, u"CODIGO"_s, pgWordSearch, 1, 1);
    // The counter starts at -1, so a handler that never ran fails here.
    EXPECT_GT(lidas, 0);
    EXPECT_LE(lidas, 1000);
    EXPECT_TRUE(maisPorLer);
    EXPECT_EQ(primeira, u"ITEM 1"_s);
    EXPECT_EQ(r.toString(), u"ITEM 99999"_s);
}

// The program's own parameters are bound next to the dialog's: ATIVO = 1 and CODIGO < 3 leave rows
// 1 and 2. In this style the search panel is hidden, the grid has the focus, and OK without any
// selection returns the first row.
TEST_F(Pesquisa, BindsDoProprioProgramaEEstiloSimples)
{
    TF_PesquisaGlobal5 p;
    // Starts as true so that the later check for a hidden panel cannot pass unless the handler
    // ran.
    bool painel = true;
    aoAbrirModal([&](QWidget*) {
        painel = p.Panel1->isVisible();
        EXPECT_EQ(p.focusWidget(), p.DBGrid1);
        EXPECT_EQ(p.Query->rowCount(), 2);
        p.B_OKClick();
    });
    const QVariant r = p.Open(sql + u" WHERE ATIVO = :ATIVO AND CODIGO < :MAX"_s, 1, u"CODIGO"_s,
                              pgSingle, 1, 1, {{u"ATIVO"_s, 1}, {u"MAX"_s, 3}});
    EXPECT_FALSE(painel);
    EXPECT_EQ(r.toInt(), 1);
}

TEST_F(Pesquisa, ReportMarcaVariasEFiltraAtivos)
{
    TF_PesquisaGlobal5Report p;
    TParametrosPesquisa par;
    par.Sql = sql;
    par.CampoResultado = 1;
    par.MultiplaSelecao = true;
    par.CampoOrdem = u"CODIGO"_s;

    aoAbrirModal([&](QWidget*) {
        EXPECT_TRUE(p.pnlAtivo->isVisible()) << "the statement has ATIVO";
        // All five rows are marked, then the row at index 2, code 3, is unmarked. Inverting once
        // leaves only 3 marked and inverting again brings back 1, 2, 4 and 5.
        p.btnSelecionarTodos->click();
        p.Query->marcar(2, false);
        p.btnInverterSelecao->click();
        p.btnInverterSelecao->click();
        p.B_OKClick();
    });
    auto lista = p.Open(par);
    // Reading an empty optional is undefined, so the test stops here if nothing was returned.
    ASSERT_TRUE(lista.has_value());
    EXPECT_EQ(*lista, (QStringList{u"1"_s, u"2"_s, u"4"_s, u"5"_s}));

    QString aviso;
    QList<int> achados;
    aoAbrirModal([&](QWidget*) {
        p.chkAtivos->setChecked(false);
        p.chkInativos->setChecked(false);
        // The warning is a second modal window opened during the key press inside pesquisar. Its
        // handler must be in place before that call, and has to close the box for the call to
        // return.
        aoAbrirModal([&](QWidget* w) {
            aviso = static_cast<QMessageBox*>(w)->text();
            static_cast<QMessageBox*>(w)->accept();
        });
        pesquisar(p, u"o"_s, u"DESCRICAO"_s, 2);
        // With only the inactive box checked, rows 1 and 4 also contain an "o" but are filtered
        // out as active.
        p.chkInativos->setChecked(true);
        pesquisar(p, u"o"_s, u"DESCRICAO"_s, 2); // inactive rows with an "o": 3 and 5
        achados = codigos(*p.Query);
        p.B_CancelaClick();
    });
    EXPECT_FALSE(p.Open(par).has_value());
    EXPECT_EQ(aviso, u"Informe uma das situações, \"Ativo\" ou \"Inativo\" !"_s);
    EXPECT_EQ(achados, (QList<int>{3, 5}));
}

// This variant does not build a condition; it fills the statement's own :WordSearch. Because the
// statement compares UPPER(DESCRICAO), the typed "carne" has to be bound in capitals, and as a
// prefix: row 5 holds the word further on and is not found.
TEST_F(Pesquisa, GlobalPesquisaPeloParametroEGuardaALinha)
{
    TF_PesquisaGlobal p;
    QList<int> achados;
    aoAbrirModal([&](QWidget*) {
        p.rbIniciado->setChecked(true);
        QTest::keyClicks(p.Word_Search, u"carne"_s);
        QTest::keyClick(p.Word_Search, Qt::Key_Return);
        achados = codigos(*p.Query);
        auto* cab = p.DBGrid1->horizontalHeader();
        QTest::mouseClick(cab->viewport(), Qt::LeftButton, {},
                          QPoint(cab->sectionViewportPosition(0) + 5, 5));
        QTest::mouseClick(cab->viewport(), Qt::LeftButton, {},
                          QPoint(cab->sectionViewportPosition(0) + 5, 5));
        EXPECT_TRUE(p.sqlAtual().endsWith(u"\"codigo\" DESC /* ORDER DESC */"_s))
            << p.sqlAtual().toStdString();
        // After the second click the order is descending, so the first row is code 2, "CARNE
        // SUINA". GetResults still reads the chosen row once Open has returned.
        p.posicionar(0);
        p.B_OKClick();
    });
    const QVariant r = p.Open(
        u"SELECT CODIGO, DESCRICAO FROM teste_pesquisa WHERE UPPER(DESCRICAO) LIKE :WordSearch"_s,
        2);
    EXPECT_EQ(achados, (QList<int>{1, 2}));
    EXPECT_EQ(r.toString(), u"CARNE SUINA"_s);
    EXPECT_EQ(p.GetResults(1).toInt(), 2);
}

// A title click sorts the rows searched, whatever the panel holds since: a
// text that would find other rows, letters where the search was numeric, or
// another column.
TEST_F(Pesquisa, TituloOrdenaOQueFoiPesquisadoNaoOQueEstaDigitado)
{
    struct Caso
    {
        const char* nome;
        QString texto, coluna;
        int operador;
        QString textoDepois, colunaDepois; // typed, not searched
        QList<int> pesquisados;            // by CODIGO (the statement's order)
        QList<int> pelaDescricao;          // after a click on DESCRICAO's title
    };
    // Had the title click read the panel again, the first case would show only row 3 for "osso",
    // and the other two would change their condition to the letters "abc". The lists expected
    // after the click hold the same codes as before it, in another order.
    const std::vector<Caso> casos{
        {"other text",
         u"carne"_s,
         u"DESCRICAO"_s,
         2,
         u"osso"_s,
         u"DESCRICAO"_s,
         {1, 2, 5},
         {5, 2, 1}},
        {"letters after a number",
         u"2"_s,
         u"CODIGO"_s,
         6,
         u"abc"_s,
         u"CODIGO"_s,
         {3, 4, 5},
         {5, 4, 3}},
        {"letters on another column",
         u"2"_s,
         u"CODIGO"_s,
         6,
         u"abc"_s,
         u"DESCRICAO"_s,
         {3, 4, 5},
         {5, 4, 3}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TF_PesquisaGlobal5 p;
        QList<int> antes, pelaDescricao, pelaDescricaoDesc, peloCodigo;
        QString aviso;
        aoAbrirModal([&](QWidget*) {
            pesquisar(p, c.texto, c.coluna, c.operador);
            antes = codigos(*p.Query);
            // Typed and chosen, but not searched.
            p.ComboBox1->setCurrentIndex(p.ComboBox1->findText(c.colunaDepois));
            p.Word_Search->selectAll();
            QTest::keyClicks(p.Word_Search, c.textoDepois);
            auto* cab = p.DBGrid1->horizontalHeader();
            const auto clicar = [&](int coluna) {
                QTest::mouseClick(cab->viewport(), Qt::LeftButton, {},
                                  QPoint(cab->sectionViewportPosition(coluna) + 5, 5));
                // A sort may leave rows unread, so they are all fetched before the codes are
                // compared.
                p.Query->lerTudo();
            };
            clicar(1);
            pelaDescricao = codigos(*p.Query);
            // Going back to the code column must restore the list of the first search exactly,
            // which shows that two sorts in a row keep its condition.
            clicar(0);
            peloCodigo = codigos(*p.Query);
            p.B_CancelaClick();
        });
        p.Open(sql, 1, u"CODIGO"_s, pgWordSearch, 1, 1);
        EXPECT_EQ(antes, c.pesquisados);
        EXPECT_EQ(pelaDescricao, c.pelaDescricao);
        EXPECT_EQ(peloCodigo, c.pesquisados);
    }

    // The parameter search the same way.
    TF_PesquisaGlobal g;
    QList<int> achados, ordenados;
    aoAbrirModal([&](QWidget*) {
        g.rbIniciado->setChecked(true);
        QTest::keyClicks(g.Word_Search, u"carne"_s);
        QTest::keyClick(g.Word_Search, Qt::Key_Return);
        achados = codigos(*g.Query);
        g.Word_Search->selectAll();
        QTest::keyClicks(g.Word_Search, u"osso"_s);
        auto* cab = g.DBGrid1->horizontalHeader();
        for (int i = 0; i < 2; ++i) // "codigo" ascending, then descending
            QTest::mouseClick(cab->viewport(), Qt::LeftButton, {},
                              QPoint(cab->sectionViewportPosition(0) + 5, 5));
        ordenados = codigos(*g.Query);
        g.reject();
    });
    g.Open(
        u"SELECT CODIGO, DESCRICAO FROM teste_pesquisa WHERE UPPER(DESCRICAO) LIKE :WordSearch"_s,
        2);
    EXPECT_EQ(achados, (QList<int>{1, 2}));
    // Binding the text typed later, "osso", would have given row 3 here.
    EXPECT_EQ(ordenados, (QList<int>{2, 1}));
}
