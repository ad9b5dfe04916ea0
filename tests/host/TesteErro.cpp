// The error dialog as the handler of escaped exceptions.

#include "BancoTeste.h"
#include "BaseDados.h"
#include "Espera.h"
#include "Janelas.h"
#include "TF_Erro.h"
#include "TF_ProcessarContabilizacaoInconsistencia.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace desossa;
using desossa::teste::aoAbrirModal;
using desossa::teste::BancoTeste;
using desossa::teste::esperar;
using desossa::teste::TesteComBanco;

// The tests feed raw error text to TF_Erro::Translate() and check what the user gets to see. The
// dialog is modal, so a callback is registered with aoAbrirModal() before the call; it runs while
// the window is open, copies what the test needs into local variables and closes the window. The
// checks follow once Translate() has returned. Where a test needs a broken database, it replaces
// the connection registered as BaseDados::Principal and undoes that at its end.
class DialogoErro : public TesteComBanco
{
};

TEST_F(DialogoErro, MostraOTextoDoBancoEGuardaOTecnico)
{
    const QString bruto =
        u"ERROR:  duplicate key value violates unique constraint \"pk_lote_entrada\"\nDETAIL:  Key (id_lote_entrada)=(5) already exists."_s;
    // The expected wording is asked from the database, so the test holds no copy of it. Dollar
    // quoting passes the raw text without escaping.
    const QString esperado = valor(u"select pkg_erro.mensagem_erro($$%1$$)"_s.arg(bruto)).toString();
    // If both texts were equal, the check on the displayed text could not tell a translated
    // message from a raw one.
    ASSERT_NE(esperado, bruto) << "the database maps this message";

    TF_Erro erro;
    QString mostrado;
    bool visivel = false;
    aoAbrirModal([&](QWidget* w) {
        visivel = w == &erro;
        mostrado = erro.Memo1->toPlainText();
        // Called while the dialog is still open; the clipboard is compared after it has closed.
        erro.CopiarInformacoesTecnicasClick();
        erro.accept();
    });
    erro.Translate(nullptr, bruto);
    EXPECT_TRUE(visivel);
    EXPECT_EQ(mostrado, esperado);
    EXPECT_EQ(erro.sMensagemTecnica, bruto);
    // The copy holds both versions, first the wording shown and then the untouched database text.
    EXPECT_EQ(QApplication::clipboard()->text(),
              u"****** Mensagem Exibida ******\n"_s + esperado +
                  u"\n\n****** Mensagem Técnica ******\n"_s + bruto);
}

TEST_F(DialogoErro, MensagemDoProprioModuloChegaComoE)
{
    TF_Erro erro;
    QString mostrado;
    aoAbrirModal([&](QWidget*) {
        mostrado = erro.Memo1->toPlainText();
        erro.accept();
    });
    erro.Translate(nullptr, u"Sequence KORVA_PCP.SQ_X não existe!"_s);
    EXPECT_EQ(mostrado, u"Sequence KORVA_PCP.SQ_X não existe!"_s);
}

TEST_F(DialogoErro, SemBancoMostraOTextoBruto)
{
    QSqlDatabase fechada = QSqlDatabase::addDatabase(u"QPSQL"_s, u"fechada"_s);
    // The lookup of the wording now meets a closed connection, so the raw text is the only one
    // left to show. The lambda holds a reference to the local variable.
    BaseDados::registrar(BaseDados::Principal, [&] { return fechada; });
    TF_Erro erro;
    QString mostrado;
    aoAbrirModal([&](QWidget*) {
        mostrado = erro.Memo1->toPlainText();
        erro.accept();
    });
    erro.Translate(nullptr, u"server closed the connection unexpectedly"_s);
    EXPECT_EQ(mostrado, u"server closed the connection unexpectedly"_s);
    // Must come before the variable is cleared and the connection removed, because the registered
    // lambda still refers to it.
    BaseDados::remover(BaseDados::Principal);
    fechada = QSqlDatabase();
    QSqlDatabase::removeDatabase(u"fechada"_s);
}

TEST_F(DialogoErro, CaminhoContabilListaEEsvazia)
{
    // Two pending rows: one dated now with a description of 300 characters, and one a day older
    // with a short description.
    executar(u"insert into korva_fis.inconsistencia_contabil_pendente (codigo_empresa, data, chave, especie, documento, descricao_erro) "
             "values (1, localtimestamp(0), 'NF 10', 'NFE', '10', repeat('x', 300)), "
             "(1, localtimestamp(0) - interval '1 day', 'NF 9', 'NFE', '9', 'conta sem contrapartida')"_s);
    TF_Erro erro;
    // Stays at -1 if some other window opens, so the row count check then fails.
    int linhas = -1;
    QString descricao;
    aoAbrirModal([&](QWidget* w) {
        auto* janela = qobject_cast<TF_ProcessarContabilizacaoInconsistencia*>(w);
        if (janela) {
            linhas = janela->grade()->rowCount();
            // Index 1 is the second row. The long description is expected there, so the older
            // entry comes first in the grid.
            descricao = janela->grade()->item(1, 5)->text();
        }
        w->close();
    });
    erro.Translate(nullptr, u"ORA-20001: falha na contabilização CTB_ONLINE lote 7"_s);
    EXPECT_EQ(linhas, 2);
    EXPECT_EQ(descricao.size(), 250) << "the description column holds the first 250 characters";
    // Once the list has been shown and closed, neither table may keep a row.
    EXPECT_EQ(valor(u"select count(*) from korva_fis.inconsistencia_contabilizacao"_s).toInt(), 0);
    EXPECT_EQ(valor(u"select count(*) from korva_fis.inconsistencia_contabil_pendente"_s).toInt(), 0);
}

TEST_F(DialogoErro, CaminhoContabilSemInconsistenciasNaoMostraNada)
{
    executar(u"delete from korva_fis.inconsistencia_contabilizacao"_s);
    executar(u"delete from korva_fis.inconsistencia_contabil_pendente"_s);
    TF_Erro erro;
    bool abriu = false;
    const auto vigia = aoAbrirModal([&](QWidget* w) {
        abriu = true;
        w->close();
    }, 500);
    erro.Translate(nullptr, u"CTB_ONLINE"_s);
    // Keeps the event loop running after Translate() has returned, so a window that opens late is
    // noticed as well.
    QTest::qWait(600);
    // The callback writes to a local variable by reference, so it must not stay registered after
    // the test ends.
    teste::cancelarModal(vigia);
    EXPECT_FALSE(abriu);
    EXPECT_EQ(valor(u"select count(*) from korva_fis.inconsistencia_contabilizacao"_s).toInt(), 0);
}

TEST_F(DialogoErro, NuncaMostraTextoVazio)
{
    // A wording left empty in the table.
    executar(
        u"insert into korva.erro_mensagem (padrao, mensagem, prioridade) values ('^mensagem sem redação', '', 1)"_s);
    // A session that the server ended under the wording lookup.
    QSqlDatabase perdida = BancoTeste::abrir(nomeBanco(), u"perdida"_s);
    // The process id has to be asked through the session that is about to be ended.
    const int pid = valor(u"select pg_backend_pid()"_s, perdida).toInt();
    executar(u"select pg_terminate_backend(%1)"_s.arg(pid));
    // pg_terminate_backend() only sends a signal. The test goes on once the process has left
    // pg_stat_activity, so the cases below surely meet a dead session.
    ASSERT_TRUE(esperar([&] {
        return valor(u"select count(*) from pg_stat_activity where pid = %1"_s.arg(pid)).toInt() ==
               0;
    }));

    struct Caso
    {
        QString mensagem;
        bool sessaoPerdida;
        QString esperado; // empty: any text that is not empty
    };
    // Two cases with a live session and two with the lost one. A message with text falls back to
    // that text: "mensagem sem redação 42" matches the pattern whose wording is empty, and the
    // deadlock text cannot be looked up. An empty message must still produce some text.
    const Caso casos[] = {
        {u"mensagem sem redação 42"_s, false, u"mensagem sem redação 42"_s},
        {u""_s, false, u""_s},
        {u"ERROR:  deadlock detected"_s, true, u"ERROR:  deadlock detected"_s},
        {u""_s, true, u""_s},
    };
    for (const Caso& c : casos) {
        if (c.sessaoPerdida)
            BaseDados::registrar(BaseDados::Principal, [&] { return perdida; });
        TF_Erro erro;
        QString mostrado;
        aoAbrirModal([&](QWidget*) {
            mostrado = erro.Memo1->toPlainText();
            erro.accept();
        });
        erro.Translate(nullptr, c.mensagem);
        if (c.esperado.isEmpty())
            EXPECT_FALSE(mostrado.trimmed().isEmpty())
                << "message \"" << c.mensagem.toStdString() << "\"";
        else
            EXPECT_EQ(mostrado, c.esperado);
        // The technical text stays exactly what was passed in, even when that is empty and the
        // dialog displays something else.
        EXPECT_EQ(erro.sMensagemTecnica, c.mensagem);
        // Restores the live connection after every round, so a case without a lost session never
        // inherits the dead one.
        BaseDados::registrar(BaseDados::Principal, [] { return db(); });
    }
    // The pattern would otherwise keep matching messages of later tests on this database.
    executar(u"delete from korva.erro_mensagem where padrao = '^mensagem sem redação'"_s);
}

TEST_F(DialogoErro, CaminhoContabilSemBancoMostraAMensagem)
{
    // The inconsistency list cannot be read: the accounting error itself is
    // shown instead of nothing.
    QSqlDatabase fechada = QSqlDatabase::addDatabase(u"QPSQL"_s, u"fechada_ctb"_s);
    BaseDados::registrar(BaseDados::Principal, [&] { return fechada; });
    TF_Erro erro;
    QString mostrado;
    aoAbrirModal([&](QWidget* w) {
        mostrado = erro.Memo1->toPlainText();
        w->close();
    });
    const QString bruto = u"ORA-20001: falha na contabilização CTB_ONLINE lote 7"_s;
    erro.Translate(nullptr, bruto);
    EXPECT_EQ(mostrado, bruto);
    EXPECT_EQ(erro.sMensagemTecnica, bruto);
    // Replaces the lambda that refers to the local connection before that connection is cleared
    // and removed.
    BaseDados::registrar(BaseDados::Principal, [] { return db(); });
    fechada = QSqlDatabase();
    QSqlDatabase::removeDatabase(u"fechada_ctb"_s);
}
