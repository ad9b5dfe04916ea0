/*
 * Searches the result of any statement by a column, an operator and a typed value chosen in a
 * panel, and returns one column of the accepted row. Open calls executar(), which runs the
 * statement unfiltered, fills the panel and shows the dialog modally. Each search or title click
 * then takes the statement's lines, changes them, runs them and keeps them in m_linhas for the
 * next step. m_binds keeps the caller's own values, to which a search adds its value in a copy.
 * Tag tells showEvent whether the panel is in use.
 */
#include "TF_PesquisaGlobal5.h"

#include "CursorEspera.h"
#include "ModeloPesquisa.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSqlField>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace desossa {

using namespace ClausulasConsulta;

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent) : PesquisaBase(parent)
{
    setObjectName(u"F_PesquisaGlobal5"_s);
    // The search controls share one parent so that executar() can hide them together when the
    // style has no word search.
    Panel1 = new QWidget(this);
    Panel1->setObjectName(u"Panel1"_s);
    auto* painel = new QVBoxLayout(Panel1);
    painel->setContentsMargins(0, 0, 0, 0);
    auto* linha1 = new QHBoxLayout;
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(u"Word_Search"_s);
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(u"ComboBox1"_s);
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(u"ComboBox2"_s);
    linha1->addWidget(Word_Search, 2);
    linha1->addWidget(ComboBox1, 1);
    linha1->addWidget(ComboBox2, 1);
    painel->addLayout(linha1);
    auto* linha2 = new QHBoxLayout;
    rbMaiusculas = new QRadioButton(Panel1);
    rbMaiusculas->setObjectName(u"rbMaiusculas"_s);
    rbMinusculas = new QRadioButton(Panel1);
    rbMinusculas->setObjectName(u"rbMinusculas"_s);
    rbIdentico = new QRadioButton(Panel1);
    rbIdentico->setObjectName(u"rbIdentico"_s);
    auto* grupo = new QButtonGroup(this);
    for (QRadioButton* rb : {rbMaiusculas, rbMinusculas, rbIdentico}) {
        grupo->addButton(rb);
        linha2->addWidget(rb);
    }
    linha2->addStretch();
    rbMaiusculas->setChecked(true);
    painel->addLayout(linha2);
    areaTela()->addWidget(Panel1);
    areaTela()->addWidget(DBGrid1, 1);

    // Second pop-up, on the grid: "Localizar" searches, then the grid has the focus.
    m_localizarGrade = new QAction(this);
    m_localizarGrade->setObjectName(u"Localizar1"_s);
    DBGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
    DBGrid1->addAction(m_localizarGrade);
    connect(m_localizarGrade, &QAction::triggered, this, [this] {
        B_LocalizarClick();
        // A search that finds a single row may already have accepted and closed the dialog, and
        // then the focus is left alone.
        if (isVisible() && DBGrid1->isEnabled())
            DBGrid1->setFocus(Qt::OtherFocusReason);
    });
    connect(Word_Search, &QLineEdit::textChanged, this, &TF_PesquisaGlobal5::atualizarLocalizar);
    // The box starts empty and textChanged has not fired yet, so the button is disabled here.
    atualizarLocalizar();
    traduzirPesquisa5();
}

QList<Operador> TF_PesquisaGlobal5::operadores() const
{
    // The order matters to callers: DefaultOperator is a position in this list counted from 1, so
    // 3 selects Contendo.
    return {Operador::Iniciado, Operador::Finalizado, Operador::Contendo,
            Operador::Igual,    Operador::Menor,      Operador::MenorIgual,
            Operador::Maior,    Operador::MaiorIgual, Operador::Diferente};
}

void TF_PesquisaGlobal5::preencherOperadores()
{
    // Clearing the list loses the selection, so the position is kept and set again after a change
    // of language. On the first fill it is -1, which becomes 0, the first operator.
    const int atual = ComboBox2->currentIndex();
    ComboBox2->clear();
    for (Operador o : operadores()) {
        QString texto;
        switch (o) {
        case Operador::Iniciado:
            texto = tr("Iniciado");
            break;
        case Operador::Finalizado:
            texto = tr("Finalizado");
            break;
        case Operador::Contendo:
            texto = tr("Contendo");
            break;
        default:
            texto = simboloComparacao(o);
            break;
        }
        // The operator itself travels as item data, so a search depends neither on the translated
        // caption nor on the order of the list.
        ComboBox2->addItem(texto, int(o));
    }
    ComboBox2->setCurrentIndex(std::max(atual, 0));
}

void TF_PesquisaGlobal5::atualizarLocalizar()
{
    // The text is not trimmed, so a single space is enough to enable the button.
    const bool pode = !Word_Search->text().isEmpty();
    B_Localizar->setEnabled(pode);
}

QStringList TF_PesquisaGlobal5::montarTexto(const QString& statement,
                                            const QString& OrderField) const
{
    return montarPesquisa(statement, OrderField);
}

bool TF_PesquisaGlobal5::executar(const QString& statement, int ResultField,
                                  const QString& OrderField, pgStyle Style, int DefaultOperator,
                                  int DefaultField, const ParametrosSql& binds)
{
    Q_UNUSED(ResultField);
    // The statement runs before the panel is filled, because the column list comes from the fields
    // of its result.
    Query->fechar();
    m_binds = binds;
    m_linhas = montarTexto(statement, OrderField);
    abrirQuery(m_linhas, m_binds);

    const bool painel = Style == pgWordSearch;
    B_Localizar->setVisible(painel);
    Panel1->setVisible(painel);
    m_localizarGrade->setVisible(painel);
    Tag = painel ? 1 : 0;
    if (painel) {
        ComboBox1->clear();
        int rowid = -1;
        const QSqlRecord campos = Query->campos();
        for (int i = 0; i < campos.count(); ++i) {
            // The caption is in upper case, while the item data keeps the field name as the query
            // gave it, for the search to use.
            ComboBox1->addItem(campos.fieldName(i).toUpper(), campos.fieldName(i));
            if (campos.fieldName(i).toUpper() == u"ROWID"_s)
                rowid = i;
        }
        // DefaultField counts the result's columns from 1, ROWID included, so the selection comes
        // before the removal. With ROWID, CODIGO, NOME and DefaultField 2, index 1 (CODIGO) is
        // selected and stays selected when ROWID goes and it moves to index 0.
        ComboBox1->setCurrentIndex(DefaultField - 1);
        if (rowid >= 0 && !listaRowid())
            ComboBox1->removeItem(rowid);
        ComboBox2->setCurrentIndex(DefaultOperator - 1);
    }
    const bool ok = exec() == QDialog::Accepted;
    return ok;
}

QVariant TF_PesquisaGlobal5::Open(const QString& statement, int ResultField,
                                  const QString& OrderField, pgStyle Style, int DefaultOperator,
                                  int DefaultField, const ParametrosSql& binds)
{
    // Closes the query when Open ends, also by an exception; the chosen value is read before that.
    // A cancel returns an invalid QVariant.
    struct Fechar
    {
        ModeloPesquisa* q;
        ~Fechar() { q->fechar(); }
    } fechar{Query};
    QVariant resultado;
    if (executar(statement, ResultField, OrderField, Style, DefaultOperator, DefaultField, binds))
        resultado = valorLinhaAtual(ResultField);
    return resultado;
}

void TF_PesquisaGlobal5::B_LocalizarClick()
{
    if (Word_Search->text().isEmpty() || !Query->aberto())
        return;
    CursorEspera cursor;
    // The column must be one of the result's own fields.
    const QString campo = ComboBox1->currentData().toString();
    const int indice = Query->campos().indexOf(campo);
    if (campo.isEmpty() || indice < 0)
        return;
    const Caixa caixa = rbMinusculas->isChecked() ? Caixa::Minusculas
                        : rbIdentico->isChecked() ? Caixa::Identico
                                                  : Caixa::Maiusculas;
    // The field's own type goes along with the text, the operator and the letter case; the
    // condition comes back as an SQL line and a separate value, which is bound and not written
    // into the statement.
    const auto op = Operador(ComboBox2->currentData().toInt());
    const Condicao c = montarCondicao(campo, Query->campos().field(indice).metaType(), op, caixa,
                                      Word_Search->text());
    QStringList linhas = m_linhas;
    aplicarCondicao(linhas, c.linha);
    completarCondicao(linhas);
    // Starting from the caller's binds each time leaves one search value in the list, however many
    // searches are made.
    ParametrosSql binds = m_binds;
    binds.emplace_back(QString::fromLatin1(BindPesquisa), c.valor);
    abrirQuery(linhas, binds);
    // Stored after the query has run, so a statement that throws leaves the previous lines in
    // place for the next search.
    m_linhas = linhas;

    // A single match is accepted at once where the class allows it. The row is made current first
    // because Open reads its result from the current row. With no rows neither branch runs and the
    // dialog stays open.
    if (Query->rowCount() == 1 && escolheUnicaLinha()) {
        posicionar(0);
        B_OKClick();
    } else if (Query->rowCount() >= 2) {
        posicionar(0);
    }
}

void TF_PesquisaGlobal5::DBGrid1TitleClick(int coluna)
{
    if (!Query->aberto() || coluna < 0 || coluna >= Query->campos().count())
        return;
    CursorEspera cursor;
    // The rows searched, in another order: the statement and the values of
    // the search shown, whatever is typed or chosen in the panel since.
    QStringList linhas = Query->linhasSql();
    const ParametrosSql binds = Query->binds();
    // The new order is kept in m_linhas below, so the next search starts from the reordered
    // statement.
    ordenarPesquisa(linhas, Query->campos().fieldName(coluna));
    abrirQuery(linhas, binds);
    m_linhas = linhas;
}

bool TF_PesquisaGlobal5::teclaEnter(QWidget* foco)
{
    // Enter counts as handled even when the box is empty and no search runs, so the focus does not
    // move on.
    if (foco == Word_Search) {
        B_LocalizarClick();
        return true;
    }
    return PesquisaBase::teclaEnter(foco);
}

void TF_PesquisaGlobal5::showEvent(QShowEvent* e)
{
    PesquisaBase::showEvent(e);
    // executar() sets Tag before exec(), so it is valid here. Without the panel the search box is
    // hidden and the grid takes the focus.
    if (Tag == 1) {
        Word_Search->setFocus(Qt::OtherFocusReason);
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus(Qt::OtherFocusReason);
    }
}

void TF_PesquisaGlobal5::traduzirTela()
{
    PesquisaBase::traduzirTela();
    traduzirPesquisa5();
}

void TF_PesquisaGlobal5::traduzirPesquisa5()
{
    rbMaiusculas->setText(tr("&Maiúsculas"));
    rbMinusculas->setText(tr("Mi&núsculas"));
    rbIdentico->setText(tr("&Idêntico"));
    m_localizarGrade->setText(tr("Localizar"));
    // The operator names are translated too, so the list is rebuilt with each change of language.
    preencherOperadores();
}

} // namespace desossa
