/*
 * Builds the common part of a search dialog and connects it: title clicks and the search button go
 * to handlers the derived dialog implements, and a double click confirms. A derived dialog runs
 * its statement through abrirQuery, which fills the model, hides ROWID columns and selects the
 * first row. The chosen row is then read back from the model through the grid's current index.
 */
#include "PesquisaBase.h"

#include "EstiloGrade.h"
#include "ModeloPesquisa.h"

#include <QAction>
#include <QHeaderView>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace desossa {

PesquisaBase::PesquisaBase(QWidget* parent) : TFilter5(parent)
{
    B_Localizar = adicionarBotao(u"B_Localizar"_s);
    B_Tabela = new QAction(this);
    B_Tabela->setObjectName(u"B_Tabela"_s);
    barra()->addAction(B_Tabela);
    connect(B_Localizar, &QAction::triggered, this, [this] { B_LocalizarClick(); });
    connect(B_Tabela, &QAction::triggered, this, [this] {
        if (DBGrid1->isEnabled())
            DBGrid1->setFocus(Qt::OtherFocusReason);
    });

    Query = new ModeloPesquisa(this);
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(u"DBGrid1"_s);
    DBGrid1->setModel(Query);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->horizontalHeader()->setSectionsClickable(true);
    aplicarEstiloGrade(DBGrid1);
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int coluna) { DBGrid1TitleClick(coluna); });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid())
            B_OKClick();
    });
    resize(640, 420);
    // The non-virtual part is called directly, because a virtual call made here would not reach a
    // derived dialog's override.
    traduzirBase();
}

QVariant PesquisaBase::valorLinhaAtual(int coluna) const
{
    const int linha = linhaAtual();
    if (linha < 0 || coluna < 1)
        return {};
    // The caller counts columns from 1 and the model from 0, so column 1 reads model column 0.
    return Query->valor(linha, coluna - 1);
}

int PesquisaBase::linhaAtual() const
{
    const QModelIndex i = DBGrid1->currentIndex();
    if (i.isValid())
        return i.row();
    // Without a current cell the first row counts as current; -1 means there are no rows.
    return Query->rowCount() > 0 ? 0 : -1;
}

void PesquisaBase::posicionar(int linha)
{
    if (linha < 0 || linha >= Query->rowCount())
        return;
    int coluna = 0;
    // The current cell goes on the first visible column: with ROWID hidden in column 0, it is
    // column 1. The search stops at the last column even if that is hidden too.
    while (coluna < Query->columnCount() - 1 && DBGrid1->isColumnHidden(coluna))
        ++coluna;
    DBGrid1->setCurrentIndex(Query->index(linha, coluna));
}

void PesquisaBase::abrirQuery(const QStringList& linhas, const ParametrosSql& binds)
{
    Query->abrir(linhas, binds);
    const QSqlRecord campos = Query->campos();
    // Every column is set either way, so one hidden for an earlier statement shows again. The
    // fields are known only after abrir.
    for (int i = 0; i < campos.count(); ++i)
        DBGrid1->setColumnHidden(i, campos.fieldName(i).toUpper() == u"ROWID"_s);
    posicionar(0);
}

void PesquisaBase::traduzirTela()
{
    TFilter5::traduzirTela();
    traduzirBase();
}

void PesquisaBase::traduzirBase()
{
    setWindowTitle(tr("Pesquisa "));
    B_Localizar->setText(tr("&Localizar"));
    B_Tabela->setText(tr("&Tabela"));
}

} // namespace desossa
