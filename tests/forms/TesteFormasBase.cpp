// The base forms driven as an operator would: Enter, Esc, toolbar buttons,
// the save/cancel protocol with the user's restrictions, re-labelling.

#include "BancoTeste.h"
#include "BaseDados.h"
#include "Erro.h"
#include "Janelas.h"
#include "TabelaEdicao.h"
#include "TF_Consult_Form5.h"
#include "TF_DetailGrid5.h"
#include "TF_Print_Form5.h"
#include "TFilter5.h"
#include "Transacao.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace desossa;
using desossa::teste::aoAbrirModal;
using desossa::teste::TesteComBanco;

namespace {

// Works the base screens with synthetic keys and clicks, then checks the widgets and the rows left
// in the database. TF_CadastroTeste is the sample record screen: its bound fields and its grid
// share one TabelaEdicao, whose SQL writes to a table that FormasBase recreates before each test.
// Calls such as NovoRegistro block while the screen is open, so the steps to perform inside it are
// registered with aoAbrirModal first and the results are asserted afterwards. The
// FormasBaseSemBanco suite needs no database and covers the filter, query and print screens,
// translation and toolbar keys.
void clicar(QToolBar* barra, QAction* botao)
{
    // widgetForAction returns null for an action that is not in this toolbar. The ASSERT then
    // leaves only this helper, and the calling test carries on.
    QWidget* w = barra->widgetForAction(botao);
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton);
}

// Answers the next message box with `botao` and keeps its text.
void responder(QMessageBox::StandardButton botao, QString* texto = nullptr)
{
    // The lambda runs after responder has returned, so it captures by value; the string behind
    // `texto` must outlive the box.
    aoAbrirModal([botao, texto](QWidget* w) {
        auto* caixa = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(caixa, nullptr);
        if (texto)
            *texto = caixa->text();
        // The box must offer `botao`, since QMessageBox::button returns null for a standard button
        // it lacks. The text is read before this click because the click closes the box.
        caixa->button(botao)->click();
    });
}

// A record screen as later screens build them: two fields bound to MainTable.
class TF_CadastroTeste : public TF_DetailGrid5
{
public:
    TF_CadastroTeste()
    {
        edtCodigo = new QLineEdit(this);
        edtCodigo->setObjectName(u"edtCodigo"_s);
        edtDescricao = new QLineEdit(this);
        edtDescricao->setObjectName(u"edtDescricao"_s);
        memo = new QPlainTextEdit(this);
        grade = new QTableView(this);
        areaTela()->addWidget(edtCodigo);
        areaTela()->addWidget(edtDescricao);
        areaTela()->addWidget(memo);
        areaTela()->addWidget(grade);
        // A fixed order makes CODIGO 1 the first row, which later tests rely on when they edit
        // without moving first.
        tabela.setSql(u"SELECT CODIGO, DESCRICAO FROM teste_cadastro ORDER BY CODIGO"_s);
        tabela.sqlInclusao =
            u"INSERT INTO teste_cadastro (CODIGO, DESCRICAO) VALUES (:CODIGO, :DESCRICAO)"_s;
        // :OLD_CODIGO stands for the key as it was read, so a record whose CODIGO was edited is
        // still found by its former key.
        tabela.sqlAlteracao =
            u"UPDATE teste_cadastro SET CODIGO = :CODIGO, DESCRICAO = :DESCRICAO WHERE CODIGO = :OLD_CODIGO"_s;
        tabela.sqlExclusao = u"DELETE FROM teste_cadastro WHERE CODIGO = :OLD_CODIGO"_s;
        tabela.abrir();
        // vincularCampo receives only a widget and a column name, so the table has to reach the
        // base class through MainTable.
        MainTable = &tabela;
        vincularCampo(edtCodigo, u"CODIGO"_s);
        vincularCampo(edtDescricao, u"DESCRICAO"_s);
        ligarGrade(grade, &tabela);
        FirstTabField = edtCodigo;
        // Records the type passed on each commit; the tests expect 0 after a save and 1 after a
        // deletion.
        OnCommit = [this](int tipo) {
            commits.append(tipo);
        };
    }

    // Owned by the screen; MainTable and the grid merely refer to it.
    TabelaEdicao tabela;
    QLineEdit* edtCodigo;
    QLineEdit* edtDescricao;
    QPlainTextEdit* memo;
    QTableView* grade;
    QList<int> commits;
    // Counts FormShow calls, which can exceed one per opening: saving with B_Novo shows the next
    // record through the same handler.
    int mostrado = 0;

protected:
    void FormShow() override { ++mostrado; }
};

} // namespace

// Each test starts with rows 1 CARNE and 2 OSSO and with no restrictions, so the row counts
// asserted below build on two.
class FormasBase : public TesteComBanco
{
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        executar(u"DROP TABLE IF EXISTS teste_cadastro"_s);
        executar(
            u"CREATE TABLE teste_cadastro (codigo numeric PRIMARY KEY, descricao varchar(40) NOT NULL)"_s);
        executar(u"INSERT INTO teste_cadastro VALUES (1, 'CARNE'), (2, 'OSSO')"_s);
        executar(u"DELETE FROM korva.usuario_restricao"_s);
    }
    // A 1 forbids the operation in that position for the connected database user: restringir(0, 1,
    // 0) blocks only updates. It adds a row and replaces none, so clear the table before calling
    // it again.
    void restringir(int insert, int update, int del)
    {
        executar(
            u"INSERT INTO korva.usuario_restricao VALUES (current_user, %1, %2, %3)"_s.arg(insert)
                .arg(update)
                .arg(del));
    }
};

TEST_F(FormasBase, NovoRegistroDigitadoEGravadoComEnterEBotao)
{
    TF_CadastroTeste tela;
    QWidget* focoInicial = nullptr;
    // The lambda runs inside NovoRegistro, once the screen is open. The initial focus exists only
    // then, so it is stored here and asserted after the call.
    aoAbrirModal([&](QWidget*) {
        focoInicial = tela.focusWidget();
        QTest::keyClicks(tela.edtCodigo, u"7"_s);
        QTest::keyClick(tela.edtCodigo, Qt::Key_Return); // Enter: next control
        EXPECT_EQ(tela.focusWidget(), tela.edtDescricao);
        QTest::keyClicks(tela.edtDescricao, u"PALETA"_s);
        clicar(tela.barra(), tela.B_Grava);
    });
    EXPECT_EQ(tela.NovoRegistro(&tela.tabela), QDialog::Accepted);
    EXPECT_EQ(focoInicial, tela.edtCodigo);
    EXPECT_EQ(tela.mostrado, 1);
    EXPECT_EQ(valor(u"SELECT descricao FROM teste_cadastro WHERE codigo = 7"_s).toString(),
              u"PALETA"_s);
    // Exactly one entry: the insert was committed once, as a save.
    EXPECT_EQ(tela.commits, QList<int>{0});
    EXPECT_FALSE(tela.tabela.atualizacoesPendentes());
    EXPECT_FALSE(Transacao::ativa(db()));
}

TEST_F(FormasBase, NovoGravaEAbreOutroRegistroEMostraDeNovo)
{
    TF_CadastroTeste tela;
    aoAbrirModal([&](QWidget*) {
        QTest::keyClicks(tela.edtCodigo, u"8"_s);
        QTest::keyClicks(tela.edtDescricao, u"COSTELA"_s);
        // Saves row 8 and starts another insert in the same open screen, which is why the field is
        // empty again.
        clicar(tela.barra(), tela.B_Novo);
        EXPECT_EQ(tela.edtCodigo->text(), QString());
        EXPECT_EQ(tela.tabela.estado(), RegistroEdicao::Estado::Inserindo);
        clicar(tela.barra(), tela.B_Sair); // nothing typed in the new one: no question
    });
    tela.NovoRegistro(&tela.tabela);
    // Once for the opening and once for the record started by B_Novo.
    EXPECT_EQ(tela.mostrado, 2);
    EXPECT_EQ(valor(u"SELECT descricao FROM teste_cadastro WHERE codigo = 8"_s).toString(),
              u"COSTELA"_s);
    // Two seeded rows plus COSTELA; the blank record abandoned at the end is not written.
    EXPECT_EQ(valor(u"SELECT count(*) FROM teste_cadastro"_s).toInt(), 3);
}

TEST_F(FormasBase, EnterNaGradeVaiParaAProximaColunaENoMemoNaoMexe)
{
    TF_CadastroTeste tela;
    aoAbrirModal([&](QWidget*) {
        tela.grade->setFocus();
        // The grid has two columns, so two Enters go 0, 1 and back to 0 while the focus stays in
        // the grid.
        tela.grade->setCurrentIndex(tela.tabela.index(0, 0));
        QTest::keyClick(tela.grade, Qt::Key_Return);
        EXPECT_EQ(tela.grade->currentIndex().column(), 1);
        QTest::keyClick(tela.grade, Qt::Key_Return); // wraps to the first column
        EXPECT_EQ(tela.grade->currentIndex().column(), 0);
        EXPECT_EQ(tela.focusWidget(), tela.grade);
        // In a multi-line editor Enter has to remain a line break and must not move the focus on.
        tela.memo->setFocus();
        QTest::keyClicks(tela.memo, u"a"_s);
        QTest::keyClick(tela.memo, Qt::Key_Return);
        QTest::keyClicks(tela.memo, u"b"_s);
        EXPECT_EQ(tela.memo->toPlainText(), u"a\nb"_s);
        EXPECT_EQ(tela.focusWidget(), tela.memo);
        // The memo is not bound to a column, so typing in it does not count as a change and no
        // question interrupts the closing.
        tela.reject();
    });
    tela.ConsultaRegistro(&tela.tabela);
}

TEST_F(FormasBase, FecharComAlteracoesPergunta)
{
    struct Caso
    {
        QMessageBox::StandardButton resposta;
        bool fechou;
        QString gravado;
    };
    // Cancel keeps the screen and the typed text, Yes saves and closes, No closes and leaves the
    // row as it was.
    for (const Caso& c : {Caso{QMessageBox::Cancel, false, u"CARNE"_s},
                          Caso{QMessageBox::Yes, true, u"CARNE MOIDA"_s},
                          Caso{QMessageBox::No, true, u"CARNE"_s}}) {
        // The Yes round leaves CARNE MOIDA in the row, so each round puts the starting value back.
        executar(u"UPDATE teste_cadastro SET descricao = 'CARNE' WHERE codigo = 1"_s);
        TF_CadastroTeste tela;
        QString pergunta;
        bool abertaDepois = false;
        QString textoDepois;
        aoAbrirModal([&](QWidget*) {
            // Focus set this way selects nothing and the cursor is at the end, so typing turns
            // CARNE into CARNE MOIDA instead of replacing it.
            tela.edtDescricao->setFocus();
            QTest::keyClicks(tela.edtDescricao, u" MOIDA"_s);
            // Registered before Escape because the question opens while that key is still being
            // processed.
            responder(c.resposta, &pergunta);
            QTest::keyClick(tela.edtDescricao, Qt::Key_Escape);
            abertaDepois = tela.isVisible();
            textoDepois = tela.edtDescricao->text();
            if (abertaDepois) {
                // After Cancel the screen is still modal and AlteraRegistro would not return. A
                // second closing attempt answered with No ends it without saving.
                responder(QMessageBox::No);
                tela.reject();
            }
        });
        tela.AlteraRegistro(&tela.tabela);
        EXPECT_EQ(pergunta, u"Dados alterados. Deseja gravar o registro?"_s);
        EXPECT_EQ(abertaDepois, !c.fechou) << c.resposta;
        if (!c.fechou)
            EXPECT_EQ(textoDepois, u"CARNE MOIDA"_s);
        EXPECT_EQ(valor(u"SELECT descricao FROM teste_cadastro WHERE codigo = 1"_s).toString(),
                  c.gravado);
    }
}

TEST_F(FormasBase, GravacaoRecusadaPelasRestricoesMantemOsValores)
{
    struct Caso
    {
        int insert, update, del;
        std::function<void(TF_CadastroTeste&)> acao;
        const char* nome;
    };
    // Each case forbids one operation and attempts just that one, calling the methods directly so
    // that no modal loop is involved. The false passed to ExcluiRegistro skips the confirmation.
    const std::vector<Caso> casos{
        {1, 0, 0,
         [](TF_CadastroTeste& t) {
             t.Novo();
             t.tabela.setValor(u"CODIGO"_s, 9);
             t.tabela.setValor(u"DESCRICAO"_s, u"X"_s);
             t.Grava();
         },
         "inclusao"},
        {0, 1, 0,
         [](TF_CadastroTeste& t) {
             t.tabela.setValor(u"DESCRICAO"_s, u"X"_s);
             t.Grava();
         },
         "alteracao"},
        {0, 0, 1, [](TF_CadastroTeste& t) { t.ExcluiRegistro(&t.tabela, false); }, "exclusao"},
    };
    for (const Caso& c : casos) {
        // Removes the previous case's row, which would otherwise go on forbidding its own
        // operation.
        executar(u"DELETE FROM korva.usuario_restricao"_s);
        restringir(c.insert, c.update, c.del);
        TF_CadastroTeste tela;
        try {
            c.acao(tela);
            // Reached only when the action did not throw.
            ADD_FAILURE() << c.nome << ": not refused";
        } catch (const Erro& e) {
            EXPECT_EQ(e.mensagem(), TF_DetailGrid5::textoSemPermissao()) << c.nome;
        }
        // Gathers the whole table into one string, so an unwanted insert, update or delete would
        // show in the same comparison.
        EXPECT_EQ(
            valor(
                u"SELECT string_agg(codigo || descricao, ',' ORDER BY codigo) FROM teste_cadastro"_s)
                .toString(),
            u"1CARNE,2OSSO"_s)
            << c.nome;
        // The deletion case types nothing. In the other two the typed X must survive the refusal
        // so that the user does not lose it.
        if (c.del == 0)
            EXPECT_EQ(tela.tabela.valor(u"DESCRICAO"_s).toString(), u"X"_s) << c.nome;
    }
    // Without restrictions the same writes go through.
    executar(u"DELETE FROM korva.usuario_restricao"_s);
    TF_CadastroTeste tela;
    tela.tabela.setValor(u"DESCRICAO"_s, u"X"_s);
    tela.Grava();
    EXPECT_TRUE(tela.ExcluiRegistro(&tela.tabela, false));
    // The update of row 1 reports 0 and its deletion reports 1, leaving just OSSO.
    EXPECT_EQ(tela.commits, (QList<int>{0, 1}));
    EXPECT_EQ(
        valor(u"SELECT string_agg(codigo || descricao, ',') FROM teste_cadastro"_s).toString(),
        u"2OSSO"_s);
}

TEST_F(FormasBase, GravacaoQueFalhaDesfazEMantemATela)
{
    TF_CadastroTeste tela;
    // Throws after the row has been written. That row 5 is missing afterwards shows that OnCommit
    // runs inside the transaction and that an error in it undoes the write.
    tela.OnCommit = [](int) {
        throw Erro(u"falha depois de gravar"_s);
    };
    tela.Novo();
    tela.tabela.setValor(u"CODIGO"_s, 5);
    tela.tabela.setValor(u"DESCRICAO"_s, u"PERNIL"_s);
    EXPECT_THROW(tela.Grava(), Erro);
    EXPECT_EQ(valor(u"SELECT count(*) FROM teste_cadastro WHERE codigo = 5"_s).toInt(), 0);
    EXPECT_FALSE(Transacao::ativa(db()));
    // The record must still be in edit with its values and count as changed, otherwise the retries
    // below would have nothing to save.
    EXPECT_NE(tela.tabela.estado(), RegistroEdicao::Estado::Navegando);
    EXPECT_EQ(tela.tabela.valor(u"DESCRICAO"_s).toString(), u"PERNIL"_s);
    EXPECT_TRUE(RegistroAlterado(&tela.tabela));

    // A duplicate key fails on the server: same outcome, then a fixed key saves.
    tela.OnCommit = [](int) {
    };
    // Code 1 is seeded, so the primary key rejects the insert and the error arrives as ErroBanco.
    tela.tabela.setValor(u"CODIGO"_s, 1);
    EXPECT_THROW(tela.Grava(), ErroBanco);
    EXPECT_EQ(tela.tabela.valor(u"DESCRICAO"_s).toString(), u"PERNIL"_s);
    // Saves without calling Novo again: the insert that failed twice is still pending and needs
    // only a free key.
    tela.tabela.setValor(u"CODIGO"_s, 6);
    tela.Grava();
    EXPECT_EQ(valor(u"SELECT descricao FROM teste_cadastro WHERE codigo = 6"_s).toString(),
              u"PERNIL"_s);
    // The two seeded rows plus row 6; neither failed attempt left anything behind.
    EXPECT_EQ(valor(u"SELECT count(*) FROM teste_cadastro"_s).toInt(), 3);
}

TEST_F(FormasBase, SemAlteracaoTravaATelaENovoRegistroDestrava)
{
    restringir(0, 1, 0);
    TF_CadastroTeste tela;
    tela.B_Adiciona->setEnabled(false); // disabled before: stays disabled
    // Each flag starts with the opposite of the expected value, so the test also fails if the
    // screen never opens.
    bool gravaHabilitado = true, sairHabilitado = false, gradeEditavel = true;
    aoAbrirModal([&](QWidget*) {
        // Joined with || because a single enabled button would break the lock; the unlocked check
        // further down uses && since all three must be back.
        gravaHabilitado =
            tela.B_Grava->isEnabled() || tela.B_Novo->isEnabled() || tela.B_Modifica->isEnabled();
        sairHabilitado = tela.B_Sair->isEnabled();
        gradeEditavel = tela.grade->editTriggers() != QAbstractItemView::NoEditTriggers;
        QTest::keyClick(tela.edtCodigo, Qt::Key_Escape); // NO_Update: closes without asking
    });
    tela.AlteraRegistro(&tela.tabela);
    EXPECT_FALSE(gravaHabilitado);
    EXPECT_TRUE(sairHabilitado);
    EXPECT_FALSE(gradeEditavel);

    executar(u"DELETE FROM korva.usuario_restricao"_s);
    aoAbrirModal([&](QWidget*) {
        gravaHabilitado =
            tela.B_Grava->isEnabled() && tela.B_Novo->isEnabled() && tela.B_Modifica->isEnabled();
        gradeEditavel = tela.grade->editTriggers() != QAbstractItemView::NoEditTriggers;
        tela.reject(); // nothing typed in the new record: closes without asking
    });
    const int antes = tela.mostrado;
    tela.NovoRegistro(&tela.tabela);
    EXPECT_TRUE(gravaHabilitado);
    // Unlocking restores the earlier state of each control and does not simply enable everything,
    // so a button disabled beforehand stays disabled.
    EXPECT_FALSE(tela.B_Adiciona->isEnabled());
    EXPECT_TRUE(gradeEditavel);
    EXPECT_EQ(tela.mostrado, antes + 1);
}

// The lock follows the rights of the latest call: two locked calls in a row
// and then one by a user who may update leave nothing locked, and the
// controls get back the states they had before the first lock.
TEST_F(FormasBase, TravaSegueAUltimaChamadaDeAlteraRegistro)
{
    TF_CadastroTeste tela;
    tela.B_Adiciona->setEnabled(false); // disabled before: stays disabled
    struct Estado
    {
        bool grava = false, novo = false, modifica = false, adiciona = false, sair = false,
             gradeEditavel = false;
    } visto;
    // Called before each AlteraRegistro because a registered reaction serves the next modal window
    // only.
    auto observar = [&] {
        aoAbrirModal([&](QWidget*) {
            visto = {tela.B_Grava->isEnabled(),
                     tela.B_Novo->isEnabled(),
                     tela.B_Modifica->isEnabled(),
                     tela.B_Adiciona->isEnabled(),
                     tela.B_Sair->isEnabled(),
                     tela.grade->editTriggers() != QAbstractItemView::NoEditTriggers};
            QTest::keyClick(tela.edtCodigo, Qt::Key_Escape);
        });
    };
    restringir(0, 1, 0);
    // The second round locks controls that are already locked. If it saved their disabled state as
    // the one to restore, the later unlock would leave them disabled.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        observar();
        tela.AlteraRegistro(&tela.tabela);
        EXPECT_FALSE(visto.grava || visto.novo || visto.modifica || visto.gradeEditavel);
        EXPECT_TRUE(visto.sair);
    }

    executar(u"DELETE FROM korva.usuario_restricao"_s);
    const int antes = tela.mostrado;
    observar();
    tela.AlteraRegistro(&tela.tabela);
    EXPECT_TRUE(visto.grava && visto.novo && visto.modifica && visto.sair && visto.gradeEditavel);
    EXPECT_FALSE(visto.adiciona);
    EXPECT_EQ(tela.mostrado, antes + 1); // the show handler runs again

    // Locked twice, then a new record: the same states come back.
    restringir(0, 1, 0);
    // Repeats the double lock, this time to leave it through NovoRegistro instead of
    // AlteraRegistro.
    for (int i = 0; i < 2; ++i) {
        observar();
        tela.AlteraRegistro(&tela.tabela);
    }
    executar(u"DELETE FROM korva.usuario_restricao"_s);
    aoAbrirModal([&](QWidget*) {
        // Only grava and gradeEditavel are refreshed here; the other fields of visto still hold
        // the earlier observation.
        visto.grava =
            tela.B_Grava->isEnabled() && tela.B_Novo->isEnabled() && tela.B_Modifica->isEnabled();
        visto.gradeEditavel = tela.grade->editTriggers() != QAbstractItemView::NoEditTriggers;
        tela.reject();
    });
    tela.NovoRegistro(&tela.tabela);
    EXPECT_TRUE(visto.grava);
    EXPECT_TRUE(visto.gradeEditavel);
    EXPECT_FALSE(tela.B_Adiciona->isEnabled());
}

TEST_F(FormasBase, ConsultaRegistroDesabilitaGravaENovoSoEnquantoMostra)
{
    TF_CadastroTeste tela;
    bool habilitados = true;
    aoAbrirModal([&](QWidget*) {
        habilitados = tela.B_Grava->isEnabled() || tela.B_Novo->isEnabled();
        clicar(tela.barra(), tela.B_Sair);
    });
    tela.ConsultaRegistro(&tela.tabela);
    EXPECT_FALSE(habilitados);
    // Checked after the call has returned: the buttons are disabled only while the record is on
    // display.
    EXPECT_TRUE(tela.B_Grava->isEnabled());
    EXPECT_TRUE(tela.B_Novo->isEnabled());
}

TEST_F(FormasBase, ExcluiRegistroPerguntaAntes)
{
    // The order matters: No must leave both rows, then Yes removes one, which gives the final
    // count of 1.
    for (auto resposta : {QMessageBox::No, QMessageBox::Yes}) {
        TF_CadastroTeste tela;
        QString pergunta;
        responder(resposta, &pergunta);
        EXPECT_EQ(tela.ExcluiRegistro(&tela.tabela), resposta == QMessageBox::Yes);
        EXPECT_EQ(pergunta, u"Deseja excluir registro?"_s);
    }
    EXPECT_EQ(valor(u"SELECT count(*) FROM teste_cadastro"_s).toInt(), 1);
}

TEST_F(FormasBase, TituloDaGradeOrdenaPelaColuna)
{
    TF_CadastroTeste tela;
    // Replaces the sample query with one that has no ORDER BY, so the clause found after the click
    // can only come from the click.
    tela.tabela.setSql(u"SELECT CODIGO, DESCRICAO FROM teste_cadastro"_s);
    tela.tabela.abrir();
    tela.show();
    // Mouse events of a header go to its viewport. The point lies 5 pixels inside column 1, clear
    // of the edge where a drag would resize.
    QTest::mouseClick(tela.grade->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(tela.grade->horizontalHeader()->sectionViewportPosition(1) + 5, 5));
    // The clause goes below its marker comment, with the column quoted in lower case although the
    // SELECT spells it in capitals.
    EXPECT_EQ(
        tela.tabela.linhasSql(),
        (QStringList{u"SELECT CODIGO, DESCRICAO FROM teste_cadastro"_s, u"/* Clausula WHERE */"_s,
                     u"/* Clausula ORDER BY */"_s, u"ORDER BY \"descricao\""_s}));
    tela.tabela.irPara(0);
    EXPECT_EQ(tela.tabela.valor(u"DESCRICAO"_s).toString(), u"CARNE"_s);
    tela.hide();
}

TEST(FormasBaseSemBanco, FiltroOkCancelaESairDoControle)
{
    for (bool ok : {true, false}) {
        TFilter5 dialogo;
        auto* edit = new QLineEdit(&dialogo);
        auto* outro = new QLineEdit(&dialogo);
        dialogo.areaTela()->addWidget(edit);
        dialogo.areaTela()->addWidget(outro);
        int saidas = 0;
        // editingFinished normally comes with a loss of focus, and a click on a toolbar button
        // does not take the focus. The dialog therefore has to end the edit itself, for OK and
        // Cancela alike.
        QObject::connect(edit, &QLineEdit::editingFinished, [&] { ++saidas; });
        aoAbrirModal([&](QWidget*) {
            edit->setFocus();
            QTest::keyClicks(edit, u"abc"_s);
            QTest::mouseClick(
                dialogo.barra()->widgetForAction(ok ? dialogo.B_OK : dialogo.B_Cancela),
                Qt::LeftButton);
        });
        EXPECT_EQ(dialogo.exec(), ok ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(saidas, 1) << "the exit handler ran before closing";
        EXPECT_EQ(dialogo.B_OK->text(), u"&OK"_s);
        EXPECT_EQ(dialogo.B_Cancela->text(), u"&Cancela"_s);
    }
}

TEST(FormasBaseSemBanco, ConsultaTemSuaBarraEEscFecha)
{
    TF_Consult_Form5 tela;
    QStringList textos;
    for (QAction* a : tela.barra()->actions())
        textos << a->text();
    EXPECT_EQ(textos, (QStringList{u"&Localizar"_s, u"&Detalhes"_s, u"&Imprime"_s, u"&Gráfico"_s,
                                   u"&Sair"_s}));
    EXPECT_EQ(tela.PopupMenu1()->actions().size(), 5);
    auto* edit = new QLineEdit(&tela);
    tela.areaTela()->addWidget(edit);
    // The key goes to the edit and not to the screen: a line edit leaves Escape unhandled, so it
    // travels up to the dialog.
    aoAbrirModal([&](QWidget*) { QTest::keyClick(edit, Qt::Key_Escape); });
    EXPECT_EQ(tela.exec(), QDialog::Rejected);
}

TEST(FormasBaseSemBanco, ImpressaoNaoEntraDuasVezes)
{
    TF_Print_Form5 tela;
    int visualizacoes = 0;
    // The handler tries to start both actions again from within. A working guard ignores both
    // attempts, so the count stays at 1 and the print handler never runs.
    tela.EventoVisualizaFilho = [&] {
        ++visualizacoes;
        tela.B_Visualiza->trigger(); // a second click while the first runs
        tela.B_ImprimeClick();
    };
    tela.EventoImprimeFilho = [] {
        ADD_FAILURE() << "runs while Visualiza runs";
    };
    tela.B_Visualiza->trigger();
    EXPECT_EQ(visualizacoes, 1);
    EXPECT_FALSE(tela.BotaoClicado);
    tela.EventoVisualizaFilho = [] {
        throw Erro(u"x"_s);
    };
    // Calls the method directly because Qt does not support exceptions passing through its signal
    // delivery, as they would with trigger().
    EXPECT_THROW(tela.B_VisualizaClick(), Erro);
    EXPECT_FALSE(tela.BotaoClicado) << "cleared after an error";
}

namespace {
// Translates just two captions, each under the class name used as its context. An empty result
// makes Qt fall back to the source text.
class TradutorTeste : public QTranslator
{
public:
    QString translate(const char* contexto, const char* texto, const char*, int) const override
    {
        const QString c = QString::fromUtf8(contexto), t = QString::fromUtf8(texto);
        if (c == u"desossa::TF_DetailGrid5"_s && t == u"&Grava"_s)
            return u"&Save"_s;
        if (c == u"desossa::TF_Single_Form5"_s && t == u"&Sair"_s)
            return u"&Exit"_s;
        return {};
    }
    // A translator with no loaded file counts as empty, and Qt sends no language change for an
    // empty one.
    bool isEmpty() const override { return false; }
};
} // namespace

TEST(FormasBaseSemBanco, TrocaDeIdiomaReescreveTelasAbertas)
{
    TF_DetailGrid5 detalhe;
    TF_Consult_Form5 consulta;
    // The other screen is left hidden on purpose: it must be relabelled as well.
    detalhe.show();
    TradutorTeste tradutor;
    QCoreApplication::installTranslator(&tradutor);
    // installTranslator only posts the language change, so it has to be delivered before the
    // captions are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(detalhe.B_Grava->text(), u"&Save"_s);
    EXPECT_EQ(consulta.B_Sair->text(), u"&Exit"_s);
    TF_Single_Form5 depois; // screens created later start in the language
    EXPECT_EQ(depois.B_Sair->text(), u"&Exit"_s);
    // Removal posts a language change too, which brings back the original captions.
    QCoreApplication::removeTranslator(&tradutor);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(detalhe.B_Grava->text(), u"&Grava"_s);
    EXPECT_EQ(consulta.B_Sair->text(), u"&Sair"_s);
    detalhe.hide();
}

// Every caption with "&" of the toolbars: the button shows it (underlined
// key) and Alt+key presses it at once, only while it can be pressed; no two
// buttons of a screen share a key.
TEST(FormasBaseSemBanco, MnemonicosDaBarraPressionamOBotao)
{
    struct Tela
    {
        const char* nome;
        std::function<TF_Global_Form5*()> criar;
    };
    const Tela telas[] = {
        {"TF_Single_Form5",
         [] {
             return new TF_Single_Form5;
         }},
        {"TF_Consult_Form5",
         [] {
             return new TF_Consult_Form5;
         }},
        {"TF_DetailGrid5",
         [] {
             return new TF_DetailGrid5;
         }},
        {"TF_Print_Form5",
         [] {
             return new TF_Print_Form5;
         }},
        {"TFilter5",
         [] {
             return new TFilter5;
         }},
    };
    for (const Tela& t : telas) {
        SCOPED_TRACE(t.nome);
        std::unique_ptr<TF_Global_Form5> tela(t.criar());
        tela->show();
        tela->activateWindow();
        QApplication::setActiveWindow(tela.get());
        QList<QKeySequence> teclas;
        int comTecla = 0;
        for (QAction* a : tela->barra()->actions()) {
            // Separators have no button, and hidden actions cannot be pressed.
            if (a->isSeparator() || !a->isVisible())
                continue;
            SCOPED_TRACE(a->objectName().toStdString());
            auto* botao = qobject_cast<QToolButton*>(tela->barra()->widgetForAction(a));
            ASSERT_NE(botao, nullptr);
            EXPECT_EQ(botao->objectName(), a->objectName());
            EXPECT_EQ(botao->text(), a->text()) << "the key is shown underlined";
            // "&Sair" gives Alt+S; a caption without "&" gives an empty sequence and has no key to
            // test.
            const QKeySequence tecla = QKeySequence::mnemonic(a->text());
            if (tecla.isEmpty())
                continue;
            ++comTecla;
            // Qt treats a key shared by two shortcuts as ambiguous and triggers neither action
            // normally.
            EXPECT_FALSE(teclas.contains(tecla)) << tecla.toString().toStdString();
            teclas << tecla;

            // Only the key is looked at here, not what the button does.
            QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
            // Must come after the disconnect, which drops every receiver of the signal and would
            // cut off the spy too.
            QSignalSpy pressionado(a, &QAction::triggered);
            const bool habilitado = a->isEnabled();
            QTest::keySequence(tela.get(), tecla);
            EXPECT_EQ(pressionado.count(), habilitado ? 1 : 0) << "at once, once";
            // With the action disabled the same key must add nothing, so the expected count is
            // unchanged from the line above.
            a->setEnabled(false);
            QTest::keySequence(tela.get(), tecla);
            a->setEnabled(habilitado);
            EXPECT_EQ(pressionado.count(), habilitado ? 1 : 0) << "disabled: nothing";
        }
        // Keeps the test from passing on a screen where no caption has a key.
        EXPECT_GT(comTecla, 0);
    }
}

// A disabled toolbar button looks disabled: it is drawn otherwise than when
// it can be pressed.
TEST(FormasBaseSemBanco, BotaoDesabilitadoApareceDesabilitado)
{
    TF_Consult_Form5 tela;
    tela.show();
    for (QAction* a : {tela.B_Localizar, tela.B_Sair}) {
        QWidget* botao = tela.barra()->widgetForAction(a);
        ASSERT_NE(botao, nullptr);
        // grab() renders the button itself in its current state, so the two images differ only if
        // the style draws the disabled state differently.
        const QImage habilitado = botao->grab().toImage();
        a->setEnabled(false);
        const QImage desabilitado = botao->grab().toImage();
        a->setEnabled(true);
        EXPECT_NE(habilitado, desabilitado) << a->objectName().toStdString();
    }
}
