// The production order panel against the demo database, offscreen: what it
// lists for each line, date, process and situation filter, its colours and
// visibility rules, and what its toolbar actions write. The demo terminal is
// DESOSSA01; the test's database user is linked to the demo lines here.

#include "BancoTeste.h"
#include "ConsultaOrdensPainel.h"
#include "FaixaGrade.h"
#include "IdiomaModulo.h"
#include "Janelas.h"
#include "ModeloOrdensPainel.h"
#include "RotinasPainel.h"
#include "RotinasSessao.h"
#include "TF_ControleParadaProducao.h"
#include "TF_LoginLiberacaoPesagemDesossa.h"
#include "TF_PesagemDesossa.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRandomGenerator>
#include <QSqlField>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <atomic>
#include <memory>
#include <set>
#include <thread>

using namespace Qt::StringLiterals;
using namespace desossa;
using desossa::teste::aoAbrirModal;
using desossa::teste::BancoTeste;
using desossa::teste::TesteComBanco;
using M = ModeloOrdensPainel;

namespace {

// Records every message box of the panel and answers it: `resposta` when the
// box has that button, else it is closed as with Esc.
class Caixas : public QObject
{
public:
    // Installed on the application object, the filter sees the events of all objects in the GUI
    // thread, so a box is caught whatever its parent is. A test that checks the boxes of the
    // opening must create this before it calls abrir().
    Caixas() { qApp->installEventFilter(this); }
    ~Caixas() override { qApp->removeEventFilter(this); }

    // Filled in step with `icones`, one entry in each per box shown, in the order of showing. The
    // lists keep growing until a test clears them, so tests either compare sizes or clear them
    // between steps.
    QStringList textos;
    QList<QMessageBox::Icon> icones;
    // With the default no button matches, so each box ends through reject(). A test that needs
    // "Yes" or "No" sets this before it triggers the action, because the value is read when the
    // box shows.
    QMessageBox::StandardButton resposta = QMessageBox::NoButton;

protected:
    // The filter only watches: it returns false for every event, so the box is still shown and
    // handled as usual.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show) {
            if (auto* caixa = qobject_cast<QMessageBox*>(o)) {
                textos << caixa->text();
                icones << caixa->icon();
                // Copied now, so a change of `resposta` between the showing and the queued answer
                // does not alter the answer to this box.
                const auto r = resposta;
                // The answer has to wait for the event loop. During the Show event exec() has not
                // started its own loop yet, and a box finished at this point would leave that loop
                // with nothing to end it. With the box as context object, Qt drops the call if the
                // box is destroyed first.
                QMetaObject::invokeMethod(
                    caixa,
                    [caixa, r] {
                        if (auto* b = caixa->button(r))
                            b->click();
                        else
                            caixa->reject();
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }
};

// Titles of the dialogs (other than message boxes) shown while it lives;
// each is closed at once.
class Janelas : public QObject
{
public:
    Janelas() { qApp->installEventFilter(this); }
    ~Janelas() override { qApp->removeEventFilter(this); }
    QStringList titulos;
    // Called with each dialog caught instead of rejecting it. The action must then end the dialog
    // itself, or a modal exec() keeps the test waiting. Left empty, the dialog is rejected.
    std::function<void(QDialog*)> acao;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show) {
            auto* d = qobject_cast<QDialog*>(o);
            // Message boxes are dialogs too and are left to Caixas, so the two recorders can live
            // side by side. The panel is left out by its object name, otherwise opening it would
            // be recorded and it would be closed at once.
            if (d && !qobject_cast<QMessageBox*>(d) && d->objectName() != u"F_PesagemDesossa"_s) {
                titulos << d->windowTitle();
                QPointer<QDialog> p(d);
                // Copied like the answer in Caixas: a new `acao` set after the dialog shows counts
                // only for later dialogs.
                auto a = acao;
                QMetaObject::invokeMethod(
                    d,
                    [p, a] {
                        if (!p)
                            return;
                        if (a)
                            a(p);
                        else
                            p->reject();
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }
};

QString hoje()
{
    return QDate::currentDate().toString(Qt::ISODate);
}

} // namespace

// Fixture that owns one panel at a time. The suite prepares environment and database once, each
// test opens its own panel with abrir(), and what a test changes in the parameters or the
// environment it puts back itself, because the suite set-up does not run again between tests.
class Painel : public TesteComBanco
{
public:
    static void SetUpTestSuite()
    {
        TesteComBanco::SetUpTestSuite();
        // The panel takes its terminal name from this variable when it opens, as
        // TerminalSemParametroDeBalanca shows by changing it before abrir(). It is set once for
        // the suite, so a test that changes it must set it back.
        qputenv("ClientName", "DESOSSA01");
        // Fixes the default locale for the process, so that texts formatted through QLocale do not
        // depend on the settings of the machine that runs the tests.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        // The test's user works on the demo lines 1 (D) and 2 (I).
        executar(u"INSERT INTO korva_pcp.usuario_linha_producao (id_linha_producao, usuario) "
                 u"SELECT l, current_user FROM unnest(ARRAY[1, 2]) l"_s);
    }

protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        SetEmpresa(1);
    }
    void TearDown() override
    {
        // The station factory is static and outlives the panel. It is cleared here because a
        // test's lambda may hold references to that test's local variables, which are gone by now.
        TF_PesagemDesossa::setFabricaEstacao(nullptr);
        painel.reset();
        // Objects released with deleteLater() go only when their deferred delete event is
        // delivered. Sending those events here keeps the objects from living on into the next
        // test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Opens a fresh panel and hands out a reference to it. On a second call within a test the new
    // panel is built before the assignment destroys the old one, and references from the earlier
    // call are then no longer valid.
    TF_PesagemDesossa& abrir()
    {
        painel = std::make_unique<TF_PesagemDesossa>();
        painel->show();
        QCoreApplication::processEvents();
        return *painel;
    }

    QList<double> ordensListadas() const
    {
        QList<double> ids;
        for (const QSqlRecord& r : painel->ordens())
            ids << r.value(u"ID_ORDEM_PRODUCAO"_s).toDouble();
        return ids;
    }
    bool colunaVisivel(int c) const { return !painel->cxGrid->isColumnHidden(c); }
    // Reads the displayed text by making the order current first, so the call moves the selection
    // and whatever depends on the current row follows. The result of selecionarOrdem is not
    // checked; use it for ids known to be in the list.
    QString celula(double idOrdem, int coluna) const
    {
        painel->selecionarOrdem(idOrdem);
        return painel->cxGrid->currentIndex().siblingAtColumn(coluna).data().toString();
    }
    // Moves the current row as celula() does. The foreground comes back as a QVariant, which the
    // caller converts to a QColor.
    QVariant cor(double idOrdem) const
    {
        painel->selecionarOrdem(idOrdem);
        return painel->cxGrid->currentIndex().data(Qt::ForegroundRole);
    }
    // Goes by the visibility of the actions, in toolbar order, with "|" for each visible
    // separator. A wrong order, an extra button and a stray separator therefore all fail the same
    // comparison.
    QStringList barraVisivel() const
    {
        QStringList nomes;
        for (QAction* a : painel->barra()->actions())
            if (a->isVisible())
                nomes << (a->isSeparator() ? u"|"_s : a->objectName());
        return nomes;
    }

    // A double click on the current row of the grid.
    void duploClique() const
    {
        // visualRect() answers in viewport coordinates, so the mouse events must go to the
        // viewport and not to the grid itself.
        QWidget* area = painel->cxGrid->viewport();
        const QPoint ponto = painel->cxGrid->visualRect(painel->cxGrid->currentIndex()).center();
        // An item view takes a double click as such only on the index that was pressed before it;
        // the plain click on the same point sets that index.
        QTest::mouseClick(area, Qt::LeftButton, {}, ponto);
        QTest::mouseDClick(area, Qt::LeftButton, {}, ponto);
    }

    std::unique_ptr<TF_PesagemDesossa> painel;
};

// --- The screen at opening, line 1 (deboning, with stages) ----------------

TEST_F(Painel, AberturaNaLinhaPadrao)
{
    Caixas caixas;
    TF_PesagemDesossa& p = abrir();
    // The recorder was created before the panel, so this covers the whole opening: no message may
    // appear on the default line.
    EXPECT_TRUE(caixas.textos.isEmpty()) << caixas.textos.join(u'\n').toStdString();
    EXPECT_EQ(p.windowTitle(), u"Entrada Produção"_s);
    EXPECT_EQ(p.objectName(), u"F_PesagemDesossa"_s);

    // A copy of the context as it stands right after opening; later selections in this test do not
    // change it.
    const ContextoPainel c = p.contexto();
    EXPECT_EQ(c.linha.idLinhaProducao, 1);
    EXPECT_EQ(c.linha.tipoProcesso, u"D"_s);
    EXPECT_EQ(c.linha.codigoEmpresa, 1);
    EXPECT_EQ(p.cmbLinha->currentText(), u"DESOSSA BOVINOS"_s);
    EXPECT_EQ(c.nomeTerminal, u"DESOSSA01"_s);
    EXPECT_EQ(c.aliasTerminal, u"Balança Desossa 01"_s);
    EXPECT_TRUE(c.parametroBalanca);
    // Comes with the scale parameters of this terminal. A terminal without them gets 2 decimals,
    // as TerminalSemParametroDeBalanca checks.
    EXPECT_EQ(c.numeroDecimais, 3);
    EXPECT_FALSE(c.usandoLocalProducao);
    // Zero has two readings, so it is checked together with the flag above: here locations are not
    // in use, while in ProducaoPorLocal zero stands for a user row without a location.
    EXPECT_EQ(c.localProducao, 0);
    EXPECT_EQ(c.dataProducao, QDate::currentDate());
    EXPECT_EQ(c.parametros.controlaProducaoTerminal, 1);
    EXPECT_EQ(c.parametros.utilizaControleParadas, 1);
    EXPECT_EQ(c.utilizaRendimento.toInt(), 0);

    // Line with stages: "Processo" with its first stage.
    EXPECT_FALSE(p.cmbProcesso->isHidden());
    EXPECT_EQ(c.idProcesso, 1);
    EXPECT_EQ(p.cmbProcesso->currentText(), u"Recepção de Quartos"_s);
    // Terminal control on: terminal and alias shown.
    EXPECT_FALSE(p.lblTerminal->isHidden());
    EXPECT_EQ(p.lblAliasTerminal->text(), u"Balança Desossa 01"_s);
    // isHidden() reads the widget's own state and does not depend on its parents being on the
    // screen, which isVisible() does.
    EXPECT_TRUE(p.pnlSituacao->isHidden());
    EXPECT_TRUE(p.pnlLegenda->isHidden());

    // Today's orders of line 1 linked to DESOSSA01 (1010 is DESOSSA02's only;
    // 1011 is the export order of the destination demo, 1113 the composite
    // product's of the traceability demo).
    EXPECT_EQ(ordensListadas(),
              (QList<double>{1001, 1002, 1003, 1004, 1005, 1006, 1007, 1011, 1113}));
    EXPECT_TRUE(p.B_Iniciar->isEnabled());

    // Columns of a deboning line, without yield control.
    EXPECT_TRUE(colunaVisivel(M::ColIdTabelaPcp));
    EXPECT_TRUE(colunaVisivel(M::ColDescricaoTabelaPcp));
    EXPECT_TRUE(colunaVisivel(M::ColDataAbate));
    EXPECT_TRUE(colunaVisivel(M::ColPlaca));
    EXPECT_TRUE(colunaVisivel(M::ColQuantidade)) << "EXIBIR_QNTD_PROG_ENT_PROD = 1";
    EXPECT_FALSE(colunaVisivel(M::ColUnidade)) << "GERA_MATERIA_PRIMA_PRODUTO = 0";
    EXPECT_FALSE(colunaVisivel(M::ColSituacaoOp));
    EXPECT_FALSE(colunaVisivel(M::ColSituacaoTabelaPcp)) << "no yield control";
    EXPECT_FALSE(colunaVisivel(M::ColSituacao));
    EXPECT_FALSE(colunaVisivel(M::ColDescQuebra));
    EXPECT_EQ(p.faixaBandas->texto(1), u"Quantidade"_s);

    // Toolbar in its order; "Finalizar" only for lines of kind 'I'.
    EXPECT_EQ(barraVisivel(),
              (QStringList{u"B_Iniciar"_s, u"B_Parar"_s, u"|"_s, u"B_Sair"_s, u"|"_s,
                           u"B_Localizar"_s, u"B_Imprime"_s, u"B_EncerrarOrdem"_s}));
    // Both actions exist but stay hidden, which is why they are absent from the toolbar list
    // above.
    EXPECT_FALSE(p.B_Detalhes->isVisible());
    EXPECT_FALSE(p.B_Grafico->isVisible());

    // Realised: weighings for UN orders, kilograms for KG orders; footers.
    EXPECT_EQ(celula(1001, M::ColPesadas), u"2"_s);
    EXPECT_EQ(celula(1003, M::ColQuantidade), u"1.500"_s);
    EXPECT_EQ(celula(1007, M::ColPesadas), u"4"_s);
    EXPECT_EQ(p.rodape->texto(p.rodapeProgramada()), u"3000"_s);
    // Matches the cells read above: 2 weighings of order 1001 and 4 of order 1007 make 6.
    EXPECT_EQ(p.rodape->texto(p.rodapeRealizada()), u"6"_s);
    EXPECT_EQ(celula(1001, M::ColDataAbate), QDate::currentDate().toString(u"dd/MM/yyyy"_s));
    EXPECT_EQ(celula(1001, M::ColPlaca), u"QWE4R21"_s);

    // Row change: report only for closed orders; the observation below.
    p.selecionarOrdem(1007);
    EXPECT_TRUE(p.B_Imprime->isEnabled());
    EXPECT_EQ(p.memoObservacao->toPlainText(),
              u"Traseiros do abate de ontem (lote 0095). Encerrada pelo supervisor."_s);
    // 'A' in an order's situation means closed and 'P' not yet closed. The report button goes by
    // it, which is why 1007 enables the button and 1001 below disables it.
    EXPECT_EQ(p.ordemAtual().situacao, u"A"_s);
    p.selecionarOrdem(1001);
    EXPECT_FALSE(p.B_Imprime->isEnabled());

    // Colours without yield control: closed grey, in production black.
    EXPECT_EQ(cor(1007).value<QColor>(), M::CorCinza);
    EXPECT_EQ(cor(1001).value<QColor>(), M::CorPreta);

    // Esc closes the panel.
    p.activateWindow();
    // activateWindow() only asks the window system for activation. This call makes the panel Qt's
    // active window at once, and keyboard shortcuts are matched against the active window.
    QApplication::setActiveWindow(&p);
    QTest::keyClick(&p, Qt::Key_Escape);
    EXPECT_FALSE(p.isVisible());
}

// --- Filters ---------------------------------------------------------------

TEST_F(Painel, FiltrosDeDataProcessoETerminal)
{
    // An order of the second stage, linked to DESOSSA01.
    executar(u"INSERT INTO korva_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, id_procedencia,"
             u" codigo_empresa, sequencial_produto, id_processo, codigo_unidade_medida, data, quantidade,"
             u" situacao) VALUES (1901, 101, 1, 1, 1, 2, 'UN', current_date, 3, 'P');"
             u"INSERT INTO korva_pcp.ordem_producao_terminal VALUES (1901, 1)"_s);
    Caixas caixas;
    TF_PesagemDesossa& p = abrir();
    EXPECT_FALSE(ordensListadas().contains(1901)) << "process 1 selected";

    p.selecionarProcesso(2);
    // The inserted order is now the only one listed, which shows that the process filter alone
    // kept it out before, and not its date or its terminal link.
    EXPECT_EQ(ordensListadas(), QList<double>{1901});
    EXPECT_EQ(p.contexto().idProcesso, 2);
    // Back to the first process, since the filters act together: with process 2 still selected the
    // lists for the other dates would be narrowed as well.
    p.selecionarProcesso(1);

    // Yesterday.
    p.AdrockDateTimeEdit1->setDate(QDate::currentDate().addDays(-1));
    // Changing the date is enough to run the search; nothing is triggered between the change and
    // this check.
    EXPECT_EQ(ordensListadas(), (QList<double>{1008, 1009}));
    EXPECT_TRUE(caixas.textos.isEmpty());

    // Tomorrow: the error, and yesterday's list stays.
    p.AdrockDateTimeEdit1->setDate(QDate::currentDate().addDays(1));
    // An ASSERT, because the next lines read element 0 and must not run on an empty list.
    ASSERT_EQ(caixas.textos.size(), 1);
    EXPECT_EQ(caixas.textos[0], u"Data ordem não pode ser maior que a atual !"_s);
    EXPECT_EQ(caixas.icones[0], QMessageBox::Critical);
    EXPECT_EQ(ordensListadas(), (QList<double>{1008, 1009}));
    // "&Localizar" refuses the same way.
    p.B_Localizar->trigger();
    // The date field still holds tomorrow, so the button meets the same refusal: one more box, and
    // the list stays as it was.
    EXPECT_EQ(caixas.textos.size(), 2);
    EXPECT_EQ(ordensListadas(), (QList<double>{1008, 1009}));

    // Terminal control off: every order of the line and date, no terminal.
    p.AdrockDateTimeEdit1->setDate(QDate::currentDate());
    executar(u"UPDATE korva_pcp.parametros SET controla_producao_terminal = 0"_s);
    // The search reads the parameters again, so a change made in the database shows in the open
    // panel: order 1010, linked only to the other terminal, appears and the terminal labels go.
    p.B_Localizar->trigger();
    EXPECT_TRUE(ordensListadas().contains(1010));
    EXPECT_TRUE(p.lblTerminal->isHidden());
    EXPECT_TRUE(p.lblAliasTerminal->isHidden());
    // The parameters are shared by the tests of the suite, so the value is put back, and the
    // second search shows that the open panel follows in this direction too.
    executar(u"UPDATE korva_pcp.parametros SET controla_producao_terminal = 1"_s);
    p.B_Localizar->trigger();
    EXPECT_FALSE(ordensListadas().contains(1010));
    executar(u"DELETE FROM korva_pcp.ordem_producao_terminal WHERE id_ordem_producao = 1901;"
             u"DELETE FROM korva_pcp.ordem_producao WHERE id_ordem_producao = 1901"_s);
}

TEST_F(Painel, LinhaIndustrialAgrupadaComFiltroDeSituacao)
{
    Caixas caixas;
    TF_PesagemDesossa& p = abrir();
    p.selecionarLinha(2);
    EXPECT_EQ(p.contexto().linha.tipoProcesso, u"I"_s);
    EXPECT_TRUE(p.cmbProcesso->isHidden()) << "line without stages";
    EXPECT_EQ(p.contexto().idProcesso, 0);
    EXPECT_FALSE(p.pnlSituacao->isHidden());
    // Programmed orders are left out at first, which is the first case below. RecusasSemGravar has
    // to click this box before it can reach order 2003.
    EXPECT_FALSE(p.chkProgramada->isChecked());
    EXPECT_TRUE(p.chkAtiva->isChecked());
    EXPECT_TRUE(p.chkDesativada->isChecked());
    EXPECT_TRUE(p.B_Finalizar->isVisible());
    EXPECT_FALSE(colunaVisivel(M::ColIdTabelaPcp));
    EXPECT_FALSE(colunaVisivel(M::ColDescricaoTabelaPcp));
    EXPECT_TRUE(colunaVisivel(M::ColSituacaoOp));
    EXPECT_FALSE(colunaVisivel(M::ColSituacaoTabelaPcp));
    EXPECT_FALSE(colunaVisivel(M::ColDataAbate));
    EXPECT_TRUE(colunaVisivel(M::ColUnidade));

    struct Caso
    {
        const char* nome;
        bool programada, ativa, desativada;
        QList<double> ordens;
    };
    // Order 2003 is the only programmed one and 2004 the only deactivated one, so all three boxes
    // give 7 orders and leaving out the programmed gives 6. Order 2006 stands before 2005: the
    // list does not run by order id, and the comparison checks that sequence.
    const std::vector<Caso> casos{
        {"ativas e desativadas", false, true, true, {2001, 2002, 2004, 2006, 2005, 2009}},
        {"todas", true, true, true, {2001, 2002, 2003, 2004, 2006, 2005, 2009}},
        {"só programadas", true, false, false, {2003}},
        {"só desativadas", false, false, true, {2004}},
        {"nenhuma", false, false, false, {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        p.chkProgramada->setChecked(caso.programada);
        p.chkAtiva->setChecked(caso.ativa);
        p.chkDesativada->setChecked(caso.desativada);
        // setChecked() emits no clicked signal, so the search has to come from a real click. Two
        // clicks leave the box as the case wants it: with "só programadas" it goes from off to on
        // and back to off, and the list compared is the one from the second search.
        p.chkAtiva->click(); // a click on a box runs the search
        p.chkAtiva->click();
        EXPECT_EQ(ordensListadas(), caso.ordens);
        // An empty list, as in the case "nenhuma", must leave nothing to start.
        EXPECT_EQ(p.B_Iniciar->isEnabled(), !caso.ordens.isEmpty());
    }

    // Grouped by PCP table, groups expanded.
    for (QCheckBox* c : {p.chkProgramada, p.chkAtiva, p.chkDesativada})
        c->setChecked(true);
    p.B_Localizar->trigger();
    M* m = p.modelo();
    EXPECT_TRUE(m->agrupando());
    QStringList grupos;
    // Group headers are rows of the same model as the orders, so they are picked out by
    // linhaDeGrupo() and their text is read from column 0.
    for (int i = 0; i < m->rowCount(); ++i)
        if (m->linhaDeGrupo(i))
            grupos << m->index(i, 0).data().toString();
    EXPECT_EQ(grupos, (QStringList{u"O. P.: 201 - CARNE MOÍDA BOVINA 1 KG"_s,
                                   u"O. P.: 202 - HAMBÚRGUER BOVINO 56 G"_s,
                                   u"O. P.: 203 - CARNE MOÍDA BOVINA - REPROGRAMADA"_s,
                                   u"O. P.: 204 - HAMBÚRGUER BOVINO - LOTE ESPECIAL"_s,
                                   u"O. P.: 207 - CARNE MOÍDA - PALETA COM QUARTEIO AUTOMÁTICO"_s}));
    // 5 group headers plus 7 orders; the total holds only while each group is expanded.
    EXPECT_EQ(m->rowCount(), 12);
    // Row 0 is the header of table 201. A header stands for no order of its own, so it must not be
    // selectable.
    EXPECT_FALSE(m->flags(m->index(0, 0)) & Qt::ItemIsSelectable);
    EXPECT_EQ(celula(2004, M::ColSituacaoOp), u"Desativada"_s);
    EXPECT_EQ(celula(2003, M::ColSituacaoOp), u"Programada"_s);
    EXPECT_EQ(celula(2006, M::ColSituacaoOp), u"Ativa"_s);
    // The current order is 2006 here, because the celula() call just above selected it. Moving
    // these lines changes which order is read.
    EXPECT_DOUBLE_EQ(p.ordemAtual().registro.value(u"PESADAS"_s).toDouble(), 0);
    p.selecionarOrdem(2005);
    EXPECT_DOUBLE_EQ(p.ordemAtual().registro.value(u"PESADAS"_s).toDouble(), 100.28)
        << "KG order: the weighed kilograms";
    EXPECT_TRUE(caixas.textos.isEmpty());

    // Back to line 1: no grouping, no filter row.
    p.selecionarLinha(1);
    EXPECT_FALSE(p.modelo()->agrupando());
    EXPECT_TRUE(p.pnlSituacao->isHidden());
    EXPECT_FALSE(p.B_Finalizar->isVisible());
}

// The colour rule (yield control on and off), without a screen.
TEST(ModeloOrdensPainel, CoresPorSituacao)
{
    // One row of the colour table: the yield control flag, the order's own situation, that of its
    // PCP table, and the colour expected.
    struct Caso
    {
        bool rendimento;
        const char* situacao;
        const char* situacaoPcp;
        QColor cor;
    };
    // The table's situation counts only with yield control: 'P' with "Iniciada" is black without
    // it and green with it, and "Finalizada" then gives no colour. A closed order is grey in both
    // modes. QColor() is the invalid colour, meaning that the rule sets none, as for the situation
    // 'X'.
    const std::vector<Caso> casos{
        {false, "A", "Iniciada", M::CorCinza},    {false, "P", "Iniciada", M::CorPreta},
        {false, "P", "Programada", M::CorPreta},  {false, "X", "Iniciada", QColor()},
        {true, "A", "Iniciada", M::CorCinza},     {true, "P", "Programada", M::CorPreta},
        {true, "P", "Iniciada", M::CorVerde},     {true, "P", "Finalizada", QColor()},
        {true, "X", "Iniciada", QColor()},
    };
    M modelo;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.situacao) + "/" + c.situacaoPcp);
        modelo.setUtilizaRendimento(c.rendimento);
        // A record built by hand with just these two fields is enough for the rule; their names
        // must match the ones the model looks up.
        QSqlRecord r;
        r.append(QSqlField(u"SITUACAO"_s, QMetaType(QMetaType::QString)));
        r.append(QSqlField(u"SITUACAO_TABELA_PCP"_s, QMetaType(QMetaType::QString)));
        r.setValue(0, QString::fromLatin1(c.situacao));
        r.setValue(1, QString::fromLatin1(c.situacaoPcp));
        EXPECT_EQ(modelo.corDaOrdem(r), c.cor);
    }
}

// --- Production per location ------------------------------------------------

TEST_F(Painel, ProducaoPorLocal)
{
    executar(u"UPDATE korva_pcp.parametros SET producao_por_local = 1, utiliza_controle_paradas = 0"_s);
    // The expected message names the database user, so the name is asked from the database instead
    // of being written into the test.
    const QString usuario = valor(u"select current_user"_s).toString();

    // No location row for the user: the message and an empty list.
    {
        Caixas caixas;
        TF_PesagemDesossa& p = abrir();
        EXPECT_TRUE(p.UsandoLocalProducao());
        // -1 means that the user has no location row at all, which is different from the 0 in the
        // next block, where a row exists without a location. Only -1 brings the message at opening
        // and an empty list.
        EXPECT_EQ(p.LocalProducao(), -1);
        ASSERT_EQ(caixas.textos.size(), 1);
        EXPECT_EQ(caixas.textos[0],
                  u"Nenhum \"Local de Produção\" cadastrado para o usuário "_s + usuario +
                      u".\n Informe o Local de Produção nos Parâmetros para continuar !"_s);
        EXPECT_TRUE(ordensListadas().isEmpty());
        EXPECT_FALSE(p.B_Iniciar->isEnabled());
        EXPECT_FALSE(p.B_Parar->isVisible()) << "stop control off";
    }

    // A row without a location: listed with location 0, but no station.
    executar(u"INSERT INTO korva_pcp.local_producao_usuario (id_parametros, usuario, id_local_producao)"
             u" VALUES (1, current_user, NULL)"_s);
    {
        // New recorders for each block, so the counts start at zero with each panel that is
        // opened.
        Caixas caixas;
        Janelas janelas;
        TF_PesagemDesossa& p = abrir();
        EXPECT_EQ(p.LocalProducao(), 0);
        EXPECT_TRUE(caixas.textos.isEmpty());
        ASSERT_TRUE(p.selecionarOrdem(1001));
        p.B_Iniciar->trigger();
        // With location 0 the orders are listed, but starting one is refused with the same kind of
        // message that the previous block gets at opening.
        ASSERT_EQ(caixas.textos.size(), 1);
        EXPECT_TRUE(caixas.textos[0].startsWith(u"Nenhum \"Local de Produção\""_s));
        EXPECT_TRUE(janelas.titulos.isEmpty()) << "the station is not shown";
    }

    // Location 1: its description; weighings of location 2 are left out.
    executar(u"UPDATE korva_pcp.local_producao_usuario SET id_local_producao = 1 WHERE usuario = current_user;"
             u"INSERT INTO korva_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, peso, id_local_producao)"
             u" VALUES (nextval('korva_pec.sq_pesagem_desossa'), 1001, 10, 2),"
             u"        (nextval('korva_pec.sq_pesagem_desossa'), 1003, 10, 2)"_s);
    {
        TF_PesagemDesossa& p = abrir();
        EXPECT_EQ(p.LocalProducao(), 1);
        EXPECT_EQ(celula(1001, M::ColDescricaoLocal), u"1 - SALA DE DESOSSA 1"_s);
        // The same 2 as without locations: the weighing added for location 2 would have made it 3
        // if it were counted.
        EXPECT_EQ(celula(1001, M::ColPesadas), u"2"_s);
        EXPECT_EQ(celula(1003, M::ColPesadas), u"0"_s)
            << "an order weighed only at another location is still listed";
    }
    // Puts back both parameters, since the other tests expect orders without locations and a
    // visible stop button. The weighings are removed by location, so each one recorded at location
    // 2 goes.
    executar(u"DELETE FROM korva_pec.pesagem_desossa WHERE id_local_producao = 2;"
             u"DELETE FROM korva_pcp.local_producao_usuario WHERE usuario = current_user;"
             u"UPDATE korva_pcp.parametros SET producao_por_local = 0, utiliza_controle_paradas = 1"_s);
}

// A terminal without scale parameters.
TEST_F(Painel, TerminalSemParametroDeBalanca)
{
    qputenv("ClientName", "DESOSSA09");
    // With terminal control on, the list would hold only orders linked to this terminal. Switching
    // it off lets the check below show that orders are listed even without scale parameters.
    executar(u"UPDATE korva_pcp.parametros SET controla_producao_terminal = 0"_s);
    TF_PesagemDesossa& p = abrir();
    EXPECT_EQ(p.NomeTerminal(), u"DESOSSA09"_s);
    EXPECT_FALSE(p.parametro_balanca());
    EXPECT_EQ(p.numero_decimais(), 2);
    EXPECT_TRUE(p.AliasTerminal().isEmpty());
    EXPECT_TRUE(p.registroParametroBalanca().isEmpty());
    EXPECT_FALSE(ordensListadas().isEmpty());
    // The environment belongs to the whole process and the suite sets it only once, so the demo
    // terminal is put back for the tests that follow.
    qputenv("ClientName", "DESOSSA01");
    executar(u"UPDATE korva_pcp.parametros SET controla_producao_terminal = 1"_s);
}

// --- "I&niciar" --------------------------------------------------------------

TEST_F(Painel, IniciarAbreAEstacaoComOContexto)
{
    // The station reads the panel while it is open.
    ContextoPainel lido;
    // Stands in for the real station with a plain dialog. The lambda holds `lido` by reference, so
    // it must not stay registered after this test; it is removed further down, and TearDown does
    // so as well.
    TF_PesagemDesossa::setFabricaEstacao([&](TF_PesagemDesossa* painel) {
        auto* d = new QDialog(painel);
        d->setWindowTitle(u"Detalhes Entrada Produção"_s);
        // The context is taken when the dialog finishes, not when the factory runs, so it shows
        // what a station can read from the panel up to its end.
        QObject::connect(d, &QDialog::finished, [&lido, painel] { lido = painel->contexto(); });
        return d;
    });
    // Rejects the dialog as soon as the event loop runs, which lets the modal call behind
    // "I&niciar" return.
    Janelas janelas;
    Caixas caixas;
    TF_PesagemDesossa& p = abrir();
    ASSERT_TRUE(p.selecionarOrdem(1002));
    p.B_Iniciar->trigger();
    EXPECT_TRUE(caixas.textos.isEmpty());
    EXPECT_EQ(janelas.titulos, QStringList{u"Detalhes Entrada Produção"_s});
    EXPECT_EQ(lido.ordem.idOrdemProducao, 1002);
    EXPECT_EQ(lido.ordem.idTabelaPcp, 101);
    EXPECT_EQ(lido.ordem.situacaoTabelaPcp, u"Iniciada"_s);
    EXPECT_EQ(lido.ordem.situacaoHistorico, u"A"_s);
    EXPECT_EQ(lido.ordem.codigoProduto, u"1003"_s);
    EXPECT_EQ(lido.ordem.data, QDate::currentDate());
    // The expected id is read from the order itself, so the test does not depend on the number the
    // demo data gave it.
    EXPECT_EQ(lido.ordem.idParametroLote, valor(u"select id_parametro_lote from korva_pcp.ordem_producao where id_ordem_producao = 1002"_s).toDouble());
    EXPECT_EQ(lido.linha.idLinhaProducao, 1);
    EXPECT_EQ(lido.linha.formaEntradaPadrao, u"A"_s);
    EXPECT_EQ(lido.linha.idEnderecoAlmoxarifado, 101);
    EXPECT_EQ(lido.idProcesso, 1);
    EXPECT_EQ(lido.nomeTerminal, u"DESOSSA01"_s);
    EXPECT_EQ(lido.registroParametroBalanca.value(u"ESTACAO"_s).toString(), u"DESOSSA01"_s);
    EXPECT_TRUE(lido.registroParametroBalanca.contains(u"ROTINA"_s));
    // Released after it closed; the list read again, the order still current.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The pointer becomes null only through the deferred delete sent just above; no event loop
    // runs here that would deliver it by itself.
    EXPECT_EQ(p.F_PesagemDesossaDetalhe(), nullptr);
    EXPECT_EQ(p.ordemAtual().idOrdemProducao, 1002);

    // Without a station the stand-in opens, with the station's caption.
    TF_PesagemDesossa::setFabricaEstacao(nullptr);
    // Without this the second opening would be added to the first title and the comparison with a
    // single title would fail.
    janelas.titulos.clear();
    // Order 1002 is still current, so this also shows that a double click on the grid starts the
    // order just as the button does.
    duploClique();
    EXPECT_EQ(janelas.titulos, QStringList{u"Detalhes Entrada Produção"_s});
}

TEST_F(Painel, IniciarRecusaOrdemNaoIniciada)
{
    Janelas janelas;
    Caixas caixas;
    TF_PesagemDesossa& p = abrir();
    for (double ordem : {1005.0, 1006.0}) { // programmed; deactivated
        SCOPED_TRACE(ordem);
        // Each round counts only its own box, so the second order cannot pass on the message of
        // the first.
        caixas.textos.clear();
        ASSERT_TRUE(p.selecionarOrdem(ordem));
        duploClique();
        ASSERT_EQ(caixas.textos.size(), 1);
        EXPECT_EQ(caixas.textos[0], u"Operação não permitida! Esta Ordem de Produção não foi "
                                    u"iniciada pelo Controle da Produção. "_s);
        EXPECT_EQ(caixas.icones[0], QMessageBox::Warning);
    }
    EXPECT_TRUE(janelas.titulos.isEmpty());
}

// --- "Encerrar Ordem" ----------------------------------------------------------

class PainelEncerrar : public Painel
{
public:
    // Static functions are not virtual: this one hides the one of Painel, which therefore has to
    // be called by name, and first, because the statements below need the database it prepares.
    static void SetUpTestSuite()
    {
        Painel::SetUpTestSuite();
        // In PostgreSQL roles belong to the whole server and not to one database. The random
        // suffix keeps runs that share a server from creating the same role.
        papel() = u"teste_painel_sup_"_s +
                  QString::number(QRandomGenerator::global()->bounded(100000000));
        executar(u"CREATE ROLE %1 LOGIN PASSWORD '%2'"_s.arg(papel(), senha()));
        executar(u"GRANT CONNECT ON DATABASE \"%1\" TO %2"_s.arg(nomeBanco(), papel()));
    }
    static void TearDownTestSuite()
    {
        // PostgreSQL does not drop a role that still holds privileges, so the grant on the
        // database is withdrawn first. The suite of Painel is torn down last, since these
        // statements still need its connection.
        executar(u"REVOKE ALL ON DATABASE \"%1\" FROM %2"_s.arg(nomeBanco(), papel()));
        executar(u"DROP ROLE IF EXISTS %1"_s.arg(papel()));
        Painel::TearDownTestSuite();
    }

protected:
    // Returns a reference to one shared string, which the suite set-up fills before any test reads
    // it.
    static QString& papel()
    {
        static QString s;
        return s;
    }
    static QString senha() { return u"Libera.Painel-7"_s; }

    // The release login answers with the given password.
    static void liberarCom(const QString& senhaDigitada)
    {
        // Has to be armed before the button is triggered: the trigger stays inside the modal login
        // until this callback has filled it in. The tests arm it anew before each attempt.
        aoAbrirModal([senhaDigitada](QWidget* w) {
            auto* login = qobject_cast<TF_LoginLiberacaoPesagemDesossa*>(w);
            ASSERT_NE(login, nullptr);
            login->Edit1->setText(papel());
            login->Edit2->setText(senhaDigitada);
            login->B_OKClick();
        });
    }
    static int logs(double ordem)
    {
        return valor(u"select count(*) from korva_pec.pesagem_desossa_log where id_ordem_producao = %1"_s
                         .arg(ordem))
            .toInt();
    }
    // Reads the stored situation, which can differ from the one in the panel's list, as the list
    // is not read again after closing.
    static QString situacao(double ordem)
    {
        return valor(u"select situacao from korva_pcp.ordem_producao where id_ordem_producao = %1"_s
                         .arg(ordem))
            .toString();
    }
};

TEST_F(PainelEncerrar, EncerraComLiberacao)
{
    Caixas caixas;
    TF_PesagemDesossa& p = abrir();
    ASSERT_TRUE(p.selecionarOrdem(1001));
    const int antes = logs(1001); // the demo has a weight release log of it

    // Login refused: nothing happens.
    liberarCom(u"errada"_s);
    p.B_EncerrarOrdem->trigger();
    EXPECT_EQ(situacao(1001), u"P"_s);
    EXPECT_EQ(logs(1001), antes);
    EXPECT_TRUE(caixas.textos.isEmpty());

    // The same order and the same row as in the refused attempt, so the password is the only
    // difference between no change and a closed order.
    liberarCom(senha());
    p.B_EncerrarOrdem->trigger();
    EXPECT_TRUE(caixas.textos.isEmpty());
    EXPECT_EQ(situacao(1001), u"A"_s);
    ASSERT_EQ(logs(1001), antes + 1);
    QSqlQuery q(db());
    // Newest first, because the order may already have log rows from the demo data and only the
    // one just written is of interest.
    ASSERT_TRUE(q.exec(u"select id_pesagem_desossa, username, descricao, liberacao, data "
                       u"from korva_pec.pesagem_desossa_log where id_ordem_producao = 1001 "
                       u"order by id_pesagem_desossa_log desc"_s));
    ASSERT_TRUE(q.next());
    // The log entry concerns the order as a whole, so it carries 0 in place of the id of a
    // weighing.
    EXPECT_EQ(q.value(0).toInt(), 0);
    // The entry names the database user of the panel's session, not the role that released the
    // closing in the login.
    EXPECT_EQ(q.value(1).toString(), UsuarioBanco());
    // The previous situation is written into the text, here 'P'. The space at the end is part of
    // the stored text and of the comparison.
    EXPECT_EQ(q.value(2).toString(), u"ENCERRAMENTO MANUAL - SITUACAO ANTERIOR: P "_s);
    EXPECT_EQ(q.value(3).toInt(), 0);
    EXPECT_EQ(q.value(4).toDate(), QDate::currentDate()) << "the workstation's clock";
    // The list is not read again.
    EXPECT_EQ(p.ordemAtual().situacao, u"P"_s);

    // The same row again (the list still says 'P'): the database refuses.
    liberarCom(senha());
    p.B_EncerrarOrdem->trigger();
    EXPECT_EQ(caixas.textos, QStringList{u"Ordem Já Encerrada ou Finalizada Automaticamente!"_s});
    EXPECT_EQ(logs(1001), antes + 1);
}

TEST_F(PainelEncerrar, OrdemJaEncerrada)
{
    // The two ways to meet a closed order: 1007 is already 'A' in the list, while 1003 is still
    // 'P' in the list but 'A' in the database. Both must end with the same message and without a
    // new log row.
    struct Caso
    {
        const char* nome;
        double ordem;
        bool outroTerminal; // closed by another terminal after the list was read
    };
    for (const Caso& c : {Caso{"encerrada na lista", 1007, false},
                          Caso{"encerrada por outro terminal", 1003, true}}) {
        SCOPED_TRACE(c.nome);
        Caixas caixas;
        TF_PesagemDesossa& p = abrir();
        ASSERT_TRUE(p.selecionarOrdem(c.ordem));
        const int antes = logs(c.ordem);
        // The change goes through a second connection after the panel has read its list, so the
        // list knows nothing of it.
        if (c.outroTerminal)
            executar(u"UPDATE korva_pcp.ordem_producao SET situacao = 'A' WHERE id_ordem_producao = %1"_s
                         .arg(c.ordem),
                     outraSessao(u"outro_terminal"_s));
        liberarCom(senha());
        p.B_EncerrarOrdem->trigger();
        EXPECT_EQ(caixas.textos,
                  QStringList{u"Ordem Já Encerrada ou Finalizada Automaticamente!"_s});
        EXPECT_EQ(logs(c.ordem), antes);
    }
}

// Two terminals close the same order at the same moment: one log row, one
// update; the other terminal is told that it is closed.
TEST_F(PainelEncerrar, DoisTerminaisAoMesmoTempo)
{
    const double ordem = 1004;
    const int antes = logs(ordem);
    // Holds the order's row so that both terminals reach their update before
    // either may go on.
    QSqlDatabase trava = outraSessao(u"trava"_s);
    QSqlQuery q(trava);
    // An explicit transaction, because a row lock lasts only until its transaction ends; it is
    // held until the COMMIT below.
    ASSERT_TRUE(q.exec(u"BEGIN"_s));
    ASSERT_TRUE(q.exec(u"SELECT 1 FROM korva_pcp.ordem_producao WHERE id_ordem_producao = 1004 FOR UPDATE"_s));

    // Atomic, since both threads count into them. Together they must come to 2, one result for
    // each terminal.
    std::atomic<int> encerradas{0}, jaEncerradas{0}, falhas{0};
    const QString banco = nomeBanco();
    // Body of one thread. It opens its own connection, because a QSqlDatabase connection may be
    // used only in the thread that created it. The counters and the order are held by reference,
    // so the threads must be joined before the test returns.
    auto terminal = [&](const QString& conexao) {
        {
            QSqlDatabase db = BancoTeste::abrir(banco, conexao);
            // An exception that left a std::thread would end the whole program, so it is caught
            // here and counted as a failure.
            try {
                if (RotinasPainel::encerrarOrdem(ordem, u"P"_s, db) ==
                    RotinasPainel::Encerramento::Encerrada)
                    ++encerradas;
                else
                    ++jaEncerradas;
            } catch (...) {
                ++falhas;
            }
            db.close();
        }
        // Outside the inner block on purpose: the connection may be removed only after the last
        // handle to it, `db`, has gone out of scope.
        QSqlDatabase::removeDatabase(conexao);
    };
    std::thread a(terminal, u"terminal_a"_s);
    std::thread b(terminal, u"terminal_b"_s);
    int esperando = 0;
    // Asks the server how many sessions of this database wait on a lock, until both do. It gives
    // up after 200 rounds of 25 ms, about 5 seconds plus the time of the queries.
    for (int i = 0; i < 200 && esperando < 2; ++i) {
        esperando = valor(u"select count(*) from pg_stat_activity where datname = current_database() "
                          u"and wait_event_type = 'Lock'"_s)
                        .toInt();
        if (esperando < 2)
            QTest::qWait(25);
    }
    // An EXPECT and not an ASSERT, so that a failure here still goes on to the COMMIT and the
    // joins; otherwise the threads would stay blocked on the row.
    EXPECT_EQ(esperando, 2) << "both terminals wait on the order";
    // Frees the row for the two waiting updates. PostgreSQL lets one of them have it at a time, so
    // the second goes on only after the first has ended its transaction.
    ASSERT_TRUE(q.exec(u"COMMIT"_s));
    a.join();
    b.join();
    EXPECT_EQ(falhas, 0);
    EXPECT_EQ(encerradas, 1);
    EXPECT_EQ(jaEncerradas, 1);
    EXPECT_EQ(logs(ordem), antes + 1);
    EXPECT_EQ(situacao(ordem), u"A"_s);
}

// --- "Finalizar" --------------------------------------------------------------

class PainelFinalizar : public Painel
{
protected:
    // A period without an end date is an open one: 1 means that the production entry of the table
    // is active, 0 that it has been deactivated.
    static int periodosAbertos(int tabela)
    {
        return valor(u"select count(*) from korva_pcp.historico_horas_tabela_pcp "
                     u"where id_tabela_pcp = %1 and data_fim is null"_s.arg(tabela))
            .toInt();
    }
};

TEST_F(PainelFinalizar, DesativaAEntradaDaOP)
{
    Caixas caixas;
    TF_PesagemDesossa& p = abrir();
    // "Finalizar" exists only for lines of kind 'I', so the panel has to leave its default line
    // first.
    p.selecionarLinha(2);
    ASSERT_TRUE(p.selecionarOrdem(2001));

    caixas.resposta = QMessageBox::No;
    p.B_Finalizar->trigger();
    EXPECT_EQ(caixas.textos, QStringList{u"Deseja desativar a Entrada da Produção da O.P. 201 ? "_s});
    // Answering "No" must leave the open period alone; this also gives the starting value for the
    // check after "Yes".
    EXPECT_EQ(periodosAbertos(201), 1);

    caixas.textos.clear();
    caixas.resposta = QMessageBox::Yes;
    p.B_Finalizar->trigger();
    // Only the question appears; success brings no further message.
    EXPECT_EQ(caixas.textos.size(), 1);
    EXPECT_EQ(periodosAbertos(201), 0);
    // PostgreSQL puts nulls first in a descending sort. "nulls last" keeps a period that is still
    // open from being taken for the one that ended most recently.
    EXPECT_EQ(valor(u"select motivo_parada from korva_pcp.historico_horas_tabela_pcp "
                    u"where id_tabela_pcp = 201 order by data_fim desc nulls last limit 1"_s)
                  .toString(),
              u"Produção Finalizada"_s);
    // The list is read again: the order now shows as deactivated.
    EXPECT_EQ(celula(2001, M::ColSituacaoOp), u"Desativada"_s);
}

TEST_F(PainelFinalizar, RecusasSemGravar)
{
    Caixas caixas;
    // Each question is answered "Yes", so what stops the action in both parts below is the panel's
    // own check and not the user.
    caixas.resposta = QMessageBox::Yes;
    TF_PesagemDesossa& p = abrir();
    p.selecionarLinha(2);
    p.chkProgramada->click(); // lists the programmed table 202 too

    // Changed by another program between the list and "Finalizar".
    ASSERT_TRUE(p.selecionarOrdem(2006));
    // Deactivates table 204, to which order 2006 belongs, from another session. The list on the
    // screen still shows it as it was before.
    executar(u"SELECT pkg_historico_horas_tabela_pcp.ativa_desativa(204, 'TROCA DE TURNO', 'E')"_s,
             outraSessao(u"outro_programa"_s));
    // Counted after the other program's change, so any difference found later could only come from
    // the panel.
    const int historico = valor(u"select count(*) from korva_pcp.historico_horas_tabela_pcp"_s).toInt();
    p.B_Finalizar->trigger();
    // The first box is the question and the second the refusal, which is why the texts below are
    // read at index 1.
    ASSERT_EQ(caixas.textos.size(), 2);
    EXPECT_EQ(caixas.textos[1],
              u"Atenção!A OP 204 pode ter sido alterada por outro programa e não está com a situação "
              u"correta! Para prosseguir é necessário atualizar a tela."_s);
    EXPECT_EQ(caixas.icones[1], QMessageBox::Warning);
    EXPECT_EQ(celula(2006, M::ColSituacaoOp), u"Desativada"_s) << "the screen was refreshed";
    EXPECT_EQ(valor(u"select count(*) from korva_pcp.historico_horas_tabela_pcp"_s).toInt(), historico);
    EXPECT_EQ(valor(u"select motivo_parada from korva_pcp.historico_horas_tabela_pcp "
                    u"where id_tabela_pcp = 204 order by id_historico_horas_tabela_pcp desc limit 1"_s)
                  .toString(),
              u"TROCA DE TURNO"_s);

    // A table the production control has not started.
    caixas.textos.clear();
    // Cleared together with the texts, so that index 1 again means the second box of this attempt
    // in both lists.
    caixas.icones.clear();
    ASSERT_TRUE(p.selecionarOrdem(2003));
    p.B_Finalizar->trigger();
    ASSERT_EQ(caixas.textos.size(), 2);
    EXPECT_EQ(caixas.textos[1], u"Atenção! A O. P. 202 não esta iniciada. Por favor, verifique!"_s);
    EXPECT_EQ(caixas.icones[1], QMessageBox::Critical);
    // Still the count taken before the first refusal, so neither attempt has added a row.
    EXPECT_EQ(valor(u"select count(*) from korva_pcp.historico_horas_tabela_pcp"_s).toInt(), historico);
}

// --- "&Parar" and "&Imprime" ----------------------------------------------------

TEST_F(Painel, PararAbreOControleDeParada)
{
    TF_PesagemDesossa& p = abrir();
    ASSERT_TRUE(p.B_Parar->isVisible());
    ASSERT_TRUE(p.selecionarOrdem(1001));
    const int antes = valor(u"select count(*) from korva_pcp.controle_parada_producao"_s).toInt();
    // Starting values that no good run leaves behind: if no stop window opens, both checks after
    // the trigger fail.
    double tabelaDaParada = -1;
    bool janelaDeParada = false;
    // Runs while the trigger below is still inside the modal window, so the local variables it
    // holds by reference are alive. They can be checked as soon as trigger() returns.
    aoAbrirModal([&](QWidget* w) {
        auto* parada = qobject_cast<TF_ControleParadaProducao*>(w);
        janelaDeParada = parada != nullptr;
        if (parada)
            tabelaDaParada = parada->vIdTabelaPCP();
        w->hide(); // leaves the stop open; this test only looks at how it starts
    });
    p.B_Parar->trigger();
    EXPECT_TRUE(janelaDeParada);
    EXPECT_EQ(tabelaDaParada, 101);
    EXPECT_EQ(p.F_ControleParadaProducao()->vIdLinhaProducaoAtiva(), 1);
    // The stop is recorded when the window opens: the window was only hidden, with nothing
    // confirmed in it, and there is one row more.
    EXPECT_EQ(valor(u"select count(*) from korva_pcp.controle_parada_producao"_s).toInt(), antes + 1);
    EXPECT_EQ(valor(u"select id_tabela_pcp from korva_pcp.controle_parada_producao "
                    u"where data_hora_final is null and estacao_trabalho = 'DESOSSA01'"_s)
                  .toInt(),
              101);
    // The stop was left without an end time. It is removed so that no later test finds one open
    // for this terminal.
    executar(u"DELETE FROM korva_pcp.controle_parada_producao WHERE data_hora_final IS NULL"_s);
}

TEST_F(Painel, ImprimeSemRelatorio)
{
    Caixas caixas;
    TF_PesagemDesossa& p = abrir();
    ASSERT_TRUE(p.selecionarOrdem(1007));
    // Order 1007 is closed, which is what enables the button. On a disabled action trigger() does
    // nothing, and the comparison below would fail for the wrong reason.
    ASSERT_TRUE(p.B_Imprime->isEnabled());
    p.B_Imprime->trigger();
    EXPECT_EQ(caixas.textos,
              QStringList{u"O relatório de pesagem da desossa ainda não está disponível."_s});
}

// --- Keys of the toolbar -----------------------------------------------------

// Alt + the underlined key of each caption presses the button, in each of the
// module's languages; a disabled button neither reacts nor looks enabled.
TEST_F(Painel, MnemonicosDaBarraChegamAosBotoes)
{
    struct Caso
    {
        IdiomaModulo::Idioma idioma;
        // I&niciar, &Parar, &Localizar, &Imprime, &Sair
        Qt::Key iniciar, parar, localizar, imprime, sair;
    };
    // The same letter changes its meaning between languages: P stops in Portuguese and Spanish but
    // prints in English, and S leaves the panel in the first two but stops in English. A shortcut
    // left over from the previous language would therefore press the wrong button.
    const Caso casos[] = {
        {IdiomaModulo::Portugues, Qt::Key_N, Qt::Key_P, Qt::Key_L, Qt::Key_I, Qt::Key_S},
        {IdiomaModulo::Espanhol, Qt::Key_N, Qt::Key_P, Qt::Key_B, Qt::Key_I, Qt::Key_S},
        {IdiomaModulo::Ingles, Qt::Key_T, Qt::Key_S, Qt::Key_F, Qt::Key_P, Qt::Key_X},
    };
    Caixas caixas;
    Janelas janelas;
    // The station stand-in and the stop window are closed at once.
    janelas.acao = [](QDialog* d) {
        if (qobject_cast<TF_ControleParadaProducao*>(d))
            d->hide(); // leaves the stop open; deleted below
        else
            d->reject();
    };
    IdiomaModulo idioma;
    TF_PesagemDesossa& p = abrir();
    // Needed before each key: "&Sair" closes the panel and the dialogs take the activation away,
    // and Alt shortcuts reach only an active, visible window.
    const auto ativar = [&] {
        p.show();
        p.activateWindow();
        QApplication::setActiveWindow(&p);
    };
    for (const Caso& c : casos) {
        // The language changes while the panel is open, so its captions and shortcuts have to
        // follow without a new panel.
        idioma.definir(c.idioma);
        SCOPED_TRACE(p.B_Iniciar->text().toStdString());
        ativar();
        ASSERT_TRUE(p.selecionarOrdem(1007)); // closed: "&Imprime" enabled
        ASSERT_TRUE(p.B_Imprime->isEnabled());

        // Each key of a visible button once, shown on the button.
        QList<QKeySequence> teclas;
        for (QAction* a : p.barra()->actions()) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            EXPECT_EQ(static_cast<QAbstractButton*>(p.barra()->widgetForAction(a))->text(),
                      a->text());
            // Empty for a caption without an underlined key. Several captions may lack one, so the
            // check for duplicates lets empty sequences pass.
            const QKeySequence k = QKeySequence::mnemonic(a->text());
            EXPECT_TRUE(k.isEmpty() || !teclas.contains(k)) << a->text().toStdString();
            teclas << k;
        }

        const std::pair<QAction*, Qt::Key> botoes[] = {{p.B_Localizar, c.localizar},
                                                       {p.B_Imprime, c.imprime},
                                                       {p.B_Iniciar, c.iniciar},
                                                       {p.B_Parar, c.parar},
                                                       {p.B_Sair, c.sair}};
        for (const auto& [acao, tecla] : botoes) {
            SCOPED_TRACE(acao->objectName().toStdString());
            EXPECT_EQ(QKeySequence::mnemonic(acao->text()), QKeySequence(Qt::ALT | tecla));
            ativar();
            // Chosen again for every key, because "&Imprime" reacts only with a closed order
            // current and an earlier handler may have read the list again.
            ASSERT_TRUE(p.selecionarOrdem(1007));
            QSignalSpy pressionado(acao, &QAction::triggered);
            // The recorders run through all languages and keys without being cleared, so each key
            // is judged by what it adds to these counts.
            const int caixasAntes = int(caixas.textos.size());
            const int janelasAntes = int(janelas.titulos.size());
            QTest::keyClick(&p, tecla, Qt::AltModifier);
            EXPECT_EQ(pressionado.count(), 1);
            // What each handler shows.
            if (acao == p.B_Imprime)
                EXPECT_EQ(caixas.textos.size(), caixasAntes + 1);
            // Either a dialog or a message counts as a reaction; what the handlers do in detail is
            // checked in their own tests.
            if (acao == p.B_Iniciar || acao == p.B_Parar)
                EXPECT_GT(janelas.titulos.size() + caixas.textos.size(),
                          janelasAntes + caixasAntes);
            if (acao == p.B_Sair)
                EXPECT_FALSE(p.isVisible());
        }
        // "&Parar" has left an open stop behind; it goes before the next language presses that
        // button again.
        executar(u"DELETE FROM korva_pcp.controle_parada_producao WHERE data_hora_final IS NULL"_s);

        // Disabled: no reaction, and drawn otherwise.
        ativar();
        // Order 1001 is not closed, so the print action is disabled and its key must not trigger
        // it.
        ASSERT_TRUE(p.selecionarOrdem(1001));
        ASSERT_FALSE(p.B_Imprime->isEnabled());
        QSignalSpy imprimiu(p.B_Imprime, &QAction::triggered);
        QTest::keyClick(&p, c.imprime, Qt::AltModifier);
        EXPECT_EQ(imprimiu.count(), 0);
    }
    // The panel follows the language without being handed this object, so the setting reaches
    // beyond it. Portuguese is put back because the other tests compare Portuguese captions.
    idioma.definir(IdiomaModulo::Portugues);
}

TEST_F(Painel, BotaoDesabilitadoApareceDesabilitado)
{
    TF_PesagemDesossa& p = abrir();
    // "I&niciar" is green and "&Parar" red while they can be pressed.
    for (QAction* a : {p.B_Iniciar, p.B_Parar, p.B_Localizar}) {
        SCOPED_TRACE(a->objectName().toStdString());
        ASSERT_TRUE(a->isVisible());
        QWidget* botao = p.barra()->widgetForAction(a);
        // Set by hand, so that the first picture shows the enabled look whatever state the panel
        // gave the action.
        a->setEnabled(true);
        // grab() draws the button into a picture of its own, so the comparison needs no real
        // screen. One differing pixel is enough to make the images unequal.
        const QImage habilitado = botao->grab().toImage();
        a->setEnabled(false);
        const QImage desabilitado = botao->grab().toImage();
        EXPECT_NE(habilitado, desabilitado);
        a->setEnabled(true);
    }
}
