/*
 * Runs a modal screen that inserts, edits, views or deletes records of a table holding its changes
 * until they are applied. The entry methods read the user's rights, prepare the table and the lock
 * state, and then run the dialog. Saving checks the rights, posts the record and applies the
 * changes in a transaction, and only after the commit are they confirmed in the table. Closing
 * passes through done, which may ask whether to save first. A user who may not update gets the
 * screen locked when it is shown, and a later call unlocks it from the saved states.
 */
#include "TF_DetailGrid5.h"

#include "BaseDados.h"
#include "GradeOrdenavel.h"
#include "Consulta.h"
#include "Erro.h"
#include "TabelaEdicao.h"
#include "Transacao.h"

#include <algorithm>
#include <QAbstractItemView>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {
// The restrictions of the signed-in user (1 = not allowed).
const auto SqlRestricoes = u"SELECT NVL(pkg_korva.get_no_insert(),0) NO_INSERT, "
                           u"NVL(pkg_korva.get_no_update(),0) NO_UPDATE, "
                           u"NVL(pkg_korva.get_no_delete(),0) NO_DELETE from DUAL"_s;
} // namespace

TF_DetailGrid5::TF_DetailGrid5(QWidget* parent) : TF_Global_Form5(parent)
{
    B_Novo = adicionarBotao(u"B_Novo"_s);
    B_Grava = adicionarBotao(u"B_Grava"_s);
    B_Sair = adicionarBotao(u"B_Sair"_s);
    connect(B_Novo, &QAction::triggered, this, &TF_DetailGrid5::B_NovoClick);
    connect(B_Grava, &QAction::triggered, this, &TF_DetailGrid5::B_GravaClick);
    connect(B_Sair, &QAction::triggered, this, &TF_DetailGrid5::B_SairClick);

    m_popup2 = new QMenu(this);
    m_popup2->setObjectName(u"PopupMenu2"_s);
    B_Adiciona = m_popup2->addAction(QString());
    B_Adiciona->setObjectName(u"B_Adiciona"_s);
    B_Modifica = m_popup2->addAction(QString());
    B_Modifica->setObjectName(u"B_Modifica"_s);
    B_Exclui = m_popup2->addAction(QString());
    B_Exclui->setObjectName(u"B_Exclui"_s);
    traduzirDetail();
}

TF_DetailGrid5::~TF_DetailGrid5() = default;

QString TF_DetailGrid5::IDS_0()
{
    return tr("Deseja excluir registro?");
}

QString TF_DetailGrid5::IDS_1()
{
    return tr("Dados alterados. Deseja gravar o registro?");
}

QString TF_DetailGrid5::textoSemPermissao()
{
    return tr("Usuário sem permissão para esta operação. Procure o administrador do sistema.");
}

// Run again for each operation, so the flags follow the user's present rights. Only the value 1
// forbids; the query turns null into 0, which allows. The query uses MainTable's database, or the
// main one before a table is set.
void TF_DetailGrid5::lerRestricoes()
{
    Consulta q(MainTable ? MainTable->nomeBase() : BaseDados::Principal);
    q.setSql(SqlRestricoes);
    q.abrir();
    NO_Insert = q.campo(u"NO_INSERT"_s).toInt() == 1;
    NO_Update = q.campo(u"NO_UPDATE"_s).toInt() == 1;
    NO_Delete = q.campo(u"NO_DELETE"_s).toInt() == 1;
}

// Cleans up after exec: a record still being inserted or edited when the dialog ends is cancelled,
// so the caller gets its table back in browsing state.
void TF_DetailGrid5::cancelarPendentes(TabelaEdicao* tabela)
{
    if (tabela && tabela->estado() != RegistroEdicao::Estado::Navegando)
        tabela->cancelar();
}

int TF_DetailGrid5::NovoRegistro(TabelaEdicao* tabela)
{
    // The first table received becomes MainTable unless the screen has set one; Grava, Cancela and
    // the closing check work on it.
    if (!MainTable)
        MainTable = tabela;
    lerRestricoes();
    // An earlier AlteraRegistro may have left the screen locked, and inserting needs the buttons
    // and grids back. Without saved states this only clears the flag.
    destravarTela();
    tabela->inserir();
    const int r = exec();
    cancelarPendentes(tabela);
    return r;
}

int TF_DetailGrid5::AlteraRegistro(TabelaEdicao* tabela)
{
    if (!MainTable)
        MainTable = tabela;
    lerRestricoes();
    // The lock follows the user's rights of this call: a user who may update
    // gets back what an earlier locked call disabled.
    if (NO_Update)
        SaveObjectsNow = true;
    else
        destravarTela();
    tabela->editar();
    const int r = exec();
    cancelarPendentes(tabela);
    return r;
}

bool TF_DetailGrid5::ExcluiRegistro(TabelaEdicao* tabela, bool perguntar,
                                    QMessageBox::StandardButton resposta)
{
    // With perguntar false, the answer passed by the caller decides, and anything but Yes deletes
    // nothing.
    if (perguntar)
        resposta =
            QMessageBox::question(this, windowTitle(), IDS_0(), QMessageBox::Yes | QMessageBox::No);
    if (resposta != QMessageBox::Yes || !tabela || !tabela->temLinhaAtual())
        return false;
    lerRestricoes();
    if (NO_Delete)
        throw Erro(textoSemPermissao());
    try {
        // The transaction covers the delete and OnCommit, so an exception from OnCommit also
        // prevents the commit. OnCommit receives 1 for a deletion and 0 for a save.
        Transacao transacao(BaseDados::obter(tabela->nomeBase()));
        tabela->excluir();
        tabela->aplicarAtualizacoes();
        OnCommit(1);
        transacao.confirmar();
    } catch (...) {
        // Unwinding has already destroyed the Transacao when this runs; what remains is to drop
        // the pending deletion from the table.
        tabela->cancelarAtualizacoes();
        throw;
    }
    // Done only after the commit, because the pending changes are needed until the database has
    // them.
    tabela->confirmarAtualizacoes();
    return true;
}

int TF_DetailGrid5::ConsultaRegistro(TabelaEdicao* tabela)
{
    if (!MainTable)
        MainTable = tabela;
    const bool grava = B_Grava->isEnabled();
    const bool novo = B_Novo->isEnabled();
    B_Grava->setEnabled(false);
    B_Novo->setEnabled(false);
    // Puts the buttons back when the method leaves, even through an exception from exec. It
    // restores their earlier states, so a button that was already disabled stays disabled.
    struct Restaurar
    {
        TF_DetailGrid5* tela;
        bool grava, novo;
        ~Restaurar()
        {
            tela->B_Grava->setEnabled(grava);
            tela->B_Novo->setEnabled(novo);
        }
    } restaurar{this, grava, novo};
    return exec();
}

void TF_DetailGrid5::Novo()
{
    if (MainTable)
        MainTable->inserir();
}

void TF_DetailGrid5::Altera()
{
    if (MainTable)
        MainTable->editar();
}

void TF_DetailGrid5::Grava()
{
    gravarComProtocolo(MainTable);
}

void TF_DetailGrid5::Cancela()
{
    if (!MainTable)
        return;
    MainTable->cancelar();
    MainTable->cancelarAtualizacoes();
    OnCancel();
}

void TF_DetailGrid5::gravarComProtocolo(TabelaEdicao* tabela)
{
    if (!tabela || !tabela->aberto())
        return;
    // What the user may not write is refused before anything is written; the
    // record stays as typed.
    lerRestricoes();
    if ((NO_Insert && tabela->temInclusaoPendente()) ||
        (NO_Update && tabela->temAlteracaoPendente()) ||
        (NO_Delete && tabela->temExclusaoPendente()))
        throw Erro(textoSemPermissao());
    // Outside the try block on purpose: if post fails, no transaction has been started and the
    // error goes straight to the caller.
    tabela->post();
    try {
        Transacao transacao(BaseDados::obter(tabela->nomeBase()));
        tabela->aplicarAtualizacoes();
        OnCommit(0);
        transacao.confirmar();
    } catch (...) {
        // Rolled back by the Transacao; the screen keeps the values typed.
        if (tabela->temLinhaAtual())
            tabela->editar();
        throw;
    }
    tabela->confirmarAtualizacoes();
}

void TF_DetailGrid5::B_NovoClick()
{
    sairDoControleAtivo();
    // If saving raises an error, Novo is not reached, so the typed record is not replaced by an
    // empty one.
    Grava();
    Novo();
    if (!m_showDesligado)
        FormShow();
}

void TF_DetailGrid5::B_GravaClick()
{
    sairDoControleAtivo();
    Grava();
    // Reached only when Grava raised nothing, so a failed save keeps the dialog open.
    accept();
}

void TF_DetailGrid5::B_SairClick()
{
    // Goes through done like the other ways out, so unsaved changes still lead to the question in
    // podeFechar.
    reject();
}

bool TF_DetailGrid5::podeFechar()
{
    if (!MainTable || !MainTable->aberto() || NO_Update)
        return true;
    if (MainTable->estado() != RegistroEdicao::Estado::Navegando)
        sairDoControleAtivo();
    if (!MainTable->atualizacoesPendentes() && !RegistroAlterado(MainTable))
        return true;
    const auto r = QMessageBox::question(this, windowTitle(), IDS_1(),
                                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Cancel keeps the screen open. After Yes, an error in Grava leaves through done before the
    // base class closes the dialog, so the screen stays open with the record.
    if (r == QMessageBox::Cancel)
        return false;
    if (r == QMessageBox::Yes)
        Grava();
    else
        Cancela();
    return true;
}

// Qt's accept and reject both end here, which makes this the one place that can hold the dialog
// open.
void TF_DetailGrid5::done(int resultado)
{
    if (!podeFechar())
        return;
    TF_Global_Form5::done(resultado);
}

void TF_DetailGrid5::showEvent(QShowEvent* e)
{
    TF_Global_Form5::showEvent(e);
    // The lock requested by AlteraRegistro is applied before the FormShow test, because travarTela
    // sets the flag that suppresses FormShow. The request is cleared so that it works for one
    // showing only.
    if (SaveObjectsNow) {
        SaveObjectsNow = false;
        travarTela();
    }
    if (!m_showDesligado)
        FormShow();
    if (FirstTabField && FirstTabField->isEnabled())
        FirstTabField->setFocus(Qt::OtherFocusReason);
}

void TF_DetailGrid5::travarTela()
{
    // Every button and menu item but "&Sair" disabled, every grid read-only;
    // the previous states are kept for the next NovoRegistro. Locking a screen
    // that is already locked keeps the states saved the first time (saving
    // them again would save "disabled" and the unlock would restore that).
    m_showDesligado = true;
    auto salvo = [this](const QObject* o) {
        return std::any_of(m_salvos.begin(), m_salvos.end(),
                           [o](const TSavedObject& s) { return s.objeto == o; });
    };
    // The toolbar and the two menus may share actions, so each action is gathered once.
    QList<QAction*> acoes = barra()->actions();
    for (QAction* a : PopupMenu1()->actions())
        if (!acoes.contains(a))
            acoes.append(a);
    for (QAction* a : m_popup2->actions())
        if (!acoes.contains(a))
            acoes.append(a);
    for (QAction* a : std::as_const(acoes)) {
        if (a == B_Sair || a->isSeparator())
            continue;
        // The state saved is the one before the lock: an action that was already disabled is saved
        // as false and stays disabled after unlocking.
        if (!salvo(a))
            m_salvos.push_back(
                {a, QString::fromLatin1(a->metaObject()->className()), a->isEnabled()});
        a->setEnabled(false);
    }
    for (QAbstractItemView* g : findChildren<QAbstractItemView*>()) {
        // Views whose window is a menu are left alone.
        if (qobject_cast<QMenu*>(g->window()))
            continue;
        if (!salvo(g)) {
            // For a grid the saved state means "was already read-only". An editable grid is saved
            // as false and keeps its edit triggers in a property, from which destravarTela
            // restores them.
            const bool somenteLeitura = g->editTriggers() == QAbstractItemView::NoEditTriggers;
            m_salvos.push_back(
                {g, QString::fromLatin1(g->metaObject()->className()), somenteLeitura});
            g->setProperty("desossa_gatilhos", int(g->editTriggers()));
        }
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
}

void TF_DetailGrid5::destravarTela()
{
    for (const TSavedObject& s : m_salvos) {
        // An entry whose object pointer is null has nothing to restore.
        if (!s.objeto)
            continue;
        if (auto* a = qobject_cast<QAction*>(s.objeto.data())) {
            a->setEnabled(s.estado);
        } else if (auto* g = qobject_cast<QAbstractItemView*>(s.objeto.data())) {
            if (!s.estado)
                g->setEditTriggers(
                    QAbstractItemView::EditTriggers(g->property("desossa_gatilhos").toInt()));
        }
    }
    // Emptying the list lets the next lock save fresh states; old entries would make travarTela
    // skip those objects.
    m_salvos.clear();
    m_showDesligado = false;
}

void TF_DetailGrid5::ligarGrade(QTableView* grade, TabelaEdicao* tabela)
{
    m_grade = grade;
    m_tabelaGrade = tabela;
    // Must come before the connection below: setting the model gives the grid a new selection
    // model, and that is the one to listen to.
    ligarGradeOrdenavel(grade, tabela, this, [this](int coluna) { CliqueTitulo(coluna); });
    connect(grade->selectionModel(), &QItemSelectionModel::currentRowChanged, tabela,
            [tabela](const QModelIndex& atual) {
                // Keeps the table's current record on the row selected in the grid. An invalid
                // index, as when the selection is cleared, leaves the record where it is.
                if (atual.isValid())
                    tabela->irPara(atual.row());
            });
}

void TF_DetailGrid5::CliqueTitulo(int coluna)
{
    ordenarGradePeloTitulo(m_tabelaGrade, coluna);
}

// Ties a line edit to a field in both directions. Typing writes to the table through textEdited,
// which Qt does not emit for setText, so showing a value never writes it back. MainTable should be
// set before this call, since the refresh on a change of record is connected only then.
void TF_DetailGrid5::vincularCampo(QLineEdit* edit, const QString& campo)
{
    auto mostrar = [this, edit, campo] {
        // A closed table or an unknown field shows an empty edit instead of an old value.
        if (!MainTable || !MainTable->aberto() || MainTable->indiceCampo(campo) < 0) {
            edit->clear();
            return;
        }
        const QVariant v = MainTable->valor(campo);
        // Text that is already equal is not set again, which would move the cursor while the user
        // types.
        if (edit->text() != v.toString() || v.isNull())
            edit->setText(v.toString());
    };
    connect(edit, &QLineEdit::textEdited, this, [this, campo](const QString& texto) {
        // An emptied edit is stored as null, not as an empty string.
        if (MainTable && MainTable->aberto())
            MainTable->setValor(campo, texto.isEmpty() ? QVariant() : QVariant(texto));
    });
    if (MainTable)
        connect(MainTable, &TabelaEdicao::registroAtual, edit, mostrar);
    // Shows the present value at once, without waiting for the next change of record.
    mostrar();
}

void TF_DetailGrid5::traduzirTela()
{
    TF_Global_Form5::traduzirTela();
    traduzirDetail();
}

void TF_DetailGrid5::traduzirDetail()
{
    B_Novo->setText(tr("&Novo"));
    B_Novo->setToolTip(tr("Novo registro"));
    B_Grava->setText(tr("&Grava"));
    B_Grava->setToolTip(tr("Grava o registro"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Sair"));
    B_Adiciona->setText(tr("&Adiciona"));
    B_Modifica->setText(tr("&Modifica"));
    B_Exclui->setText(tr("&Exclui"));
}

} // namespace desossa
