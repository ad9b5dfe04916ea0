/*
 * Creates the fields, lookups, tare area and history table of a carcass-weighing screen, leaving
 * nearly all their placement to the derived class. The constructor finishes by calling
 * traduzirBase, and traduzirTela calls it again after the parent form's own texts. The history
 * model starts without rows or column titles.
 */
#include "TCF_PesagemDesossaDetalhe.h"

#include "PainelEspecie.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleValidator>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace desossa {

TCF_PesagemDesossaDetalhe::TCF_PesagemDesossaDetalhe(QWidget* parent) : TF_DetailGrid5(parent)
{
    setObjectName(u"CF_PesagemDesossaDetalhe"_s);
    B_Novo->setVisible(false);
    B_Grava->setVisible(false);

    pnlDadosEspecie = new PainelEspecie(this);
    // These pointers name the same combo boxes the species panel holds, so code working on either
    // one changes the same lookup.
    DBLookupComboBox1 = pnlDadosEspecie->DBLookupComboBox1;
    DBLookupComboBox2 = pnlDadosEspecie->DBLookupComboBox2;
    DBLookupComboBox3 = pnlDadosEspecie->DBLookupComboBox3;

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(u"Edit1"_s);
    Edit1->setReadOnly(true);
    Edit1->setAlignment(Qt::AlignRight);
    Edit1->setMaximumWidth(90);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(u"Edit2"_s);
    Edit2->setAlignment(Qt::AlignRight);
    Edit2->setMaximumWidth(120);
    // The C locale makes the point the decimal separator whatever the system language is; up to
    // three decimals are accepted.
    auto* validador = new QDoubleValidator(-999999, 999999, 3, Edit2);
    validador->setLocale(QLocale::c());
    Edit2->setValidator(validador);
    QFont grande = Edit2->font();
    grande.setPointSize(14);
    grande.setBold(true);
    Edit1->setFont(grande);
    Edit2->setFont(grande);
    m_lblNumero = new QLabel(this);
    m_lblPeso = new QLabel(this);

    Panel3 = new QFrame(this);
    Panel3->setObjectName(u"Panel3"_s);
    layoutPanel3 = new QVBoxLayout(Panel3);
    layoutPanel3->setContentsMargins(0, 0, 0, 0);

    modeloHistorico = new QStandardItemModel(this);
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(u"DBGrid1"_s);
    DBGrid1->setModel(modeloHistorico);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setFocusPolicy(Qt::NoFocus);
    DBGrid1->setAlternatingRowColors(true);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->verticalHeader()->setDefaultSectionSize(22);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    // traduzirBase is called directly because a virtual call made here would not reach a derived
    // traduzirTela, whose widgets do not exist yet.
    traduzirBase();
}

void TCF_PesagemDesossaDetalhe::traduzirTela()
{
    TF_DetailGrid5::traduzirTela();
    traduzirBase();
}

void TCF_PesagemDesossaDetalhe::traduzirBase()
{
    setWindowTitle(tr("Detalhes da Pesagem da Carcaça"));
    m_lblNumero->setText(tr("Número"));
    m_lblPeso->setText(tr("Peso"));
    // The derived screen finds both labels by these names while building its layout, so they must
    // be set during construction.
    m_lblNumero->setObjectName(u"lblNumero"_s);
    m_lblPeso->setObjectName(u"lblPeso"_s);
}

} // namespace desossa
