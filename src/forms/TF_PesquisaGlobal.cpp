/*
 * Runs the caller's SQL statement with a typed text as the value of :WordSearch and returns one
 * column of the row the user accepts. Open keeps the statement and its binds, runs a first search
 * through rodar() and shows the dialog modally; Enter in Word_Search, or B_LocalizarClick,
 * searches again. A title click rewrites the kept statement with a new order, so later searches
 * keep that order. The kept binds stay as the caller gave them.
 */
#include "TF_PesquisaGlobal.h"

#include "CursorEspera.h"
#include "ModeloPesquisa.h"

#include <QAction>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace desossa {

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent) : PesquisaBase(parent)
{
    setObjectName(u"F_PesquisaGlobal"_s);
    auto* linha = new QHBoxLayout;
    Word_Search = new QLineEdit(this);
    Word_Search->setObjectName(u"Word_Search"_s);
    rbConteudo = new QRadioButton(this);
    rbConteudo->setObjectName(u"rbConteudo"_s);
    rbIniciado = new QRadioButton(this);
    rbIniciado->setObjectName(u"rbIniciado"_s);
    rbTerminado = new QRadioButton(this);
    rbTerminado->setObjectName(u"rbTerminado"_s);
    auto* grupo = new QButtonGroup(this);
    linha->addWidget(Word_Search, 1);
    for (QRadioButton* rb : {rbConteudo, rbIniciado, rbTerminado}) {
        grupo->addButton(rb);
        linha->addWidget(rb);
    }
    rbConteudo->setChecked(true);
    areaTela()->addLayout(linha);
    areaTela()->addWidget(DBGrid1, 1);
    traduzirPesquisa();
}

QString TF_PesquisaGlobal::textoErroFiltro()
{
    return tr("Erro no filtro!");
}

void TF_PesquisaGlobal::rodar()
{
    // Typing "ana " gives %ANA%, ANA% or %ANA; an empty box gives %% or %, which as a LIKE pattern
    // matches any non-null text.
    const QString texto = Word_Search->text().trimmed().toUpper();
    QString valor;
    if (rbIniciado->isChecked())
        valor = texto + u'%';
    else if (rbTerminado->isChecked())
        valor = u'%' + texto;
    else
        valor = u'%' + texto + u'%';
    // The pattern goes into a copy, so repeated searches do not pile up values, and a statement
    // that does not name the bind runs with the caller's binds alone.
    ParametrosSql binds = m_binds;
    if (m_sql.contains(u":WordSearch"_s, Qt::CaseInsensitive))
        binds.emplace_back(u"WordSearch"_s, valor);
    abrirQuery(QStringList{m_sql}, binds);
}

QVariant TF_PesquisaGlobal::Open(const QString& statement, int ResultField,
                                 const ParametrosSql& binds)
{
    m_sql = statement;
    m_binds = binds;
    m_resultados.clear();
    Tag = 1;
    // Closes the query on every way out, exceptions included; the values returned are read before
    // that.
    struct Fechar
    {
        ModeloPesquisa* q;
        ~Fechar() { q->fechar(); }
    } fechar{Query};
    rodar();
    if (exec() != QDialog::Accepted)
        return {};
    // The whole row is copied because GetResults is called after the query has closed. After a
    // cancel the list stays empty.
    const int linha = linhaAtual();
    for (int i = 0; i < Query->columnCount(); ++i)
        m_resultados.append(Query->valor(linha, i));
    return valorLinhaAtual(ResultField);
}

QVariant TF_PesquisaGlobal::GetResults(int posicao) const
{
    // Position 1 is index 0; a position outside the row, 0 included, gives an invalid QVariant.
    return m_resultados.value(posicao - 1);
}

void TF_PesquisaGlobal::B_LocalizarClick()
{
    CursorEspera espera;
    rodar();
}

void TF_PesquisaGlobal::DBGrid1TitleClick(int coluna)
{
    if (!Query->aberto() || coluna < 0 || coluna >= Query->campos().count())
        return;
    CursorEspera espera;
    // select part, " where " condition, " order by "column" ASC|DESC.
    const QString anterior = m_sql;
    static const QRegularExpression reWhere(u"\\bwhere\\b"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression reOrder(u"\\border\\s+by\\b"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    // The order is cut off before the condition is looked for, or it would end up inside it:
    // "select A from T where A > 1 order by A" splits into "select A from T", "A > 1" and "A".
    QString selecao = m_sql, condicao, ordem;
    const auto mo = reOrder.match(m_sql);
    if (mo.hasMatch()) {
        ordem = m_sql.mid(mo.capturedEnd());
        selecao = m_sql.left(mo.capturedStart());
    }
    const auto mw = reWhere.match(selecao);
    if (mw.hasMatch()) {
        condicao = selecao.mid(mw.capturedEnd()).trimmed();
        selecao = selecao.left(mw.capturedStart());
    }
    const QString nome = ClausulasConsulta::identificador(Query->campos().fieldName(coluna));
    // The SQL comment marks an order set by a title click: the first click on a column gives ASC,
    // the second finds that mark and gives DESC, the third finds no ASC mark and gives ASC again.
    const QString asc = nome + u" ASC /* ORDER ASC */"_s;
    const QString novaOrdem = ordem.contains(asc) ? nome + u" DESC /* ORDER DESC */"_s : asc;
    m_sql = selecao.trimmed();
    if (!condicao.isEmpty())
        m_sql += u" where "_s + condicao;
    m_sql += u" order by "_s + novaOrdem;
    // The rows searched, in another order: the values of the search shown,
    // not the text typed since.
    const ParametrosSql binds = Query->binds();
    // When the reordered statement fails, the previous one is restored and run again with the same
    // binds; an error in that second run reaches the caller.
    try {
        abrirQuery(QStringList{m_sql}, binds);
    } catch (...) {
        QMessageBox::warning(this, windowTitle(), textoErroFiltro());
        m_sql = anterior;
        abrirQuery(QStringList{m_sql}, binds);
    }
}

bool TF_PesquisaGlobal::teclaEnter(QWidget* foco)
{
    if (foco == Word_Search) {
        B_LocalizarClick();
        return true;
    }
    return PesquisaBase::teclaEnter(foco);
}

void TF_PesquisaGlobal::showEvent(QShowEvent* e)
{
    PesquisaBase::showEvent(e);
    Word_Search->setFocus(Qt::OtherFocusReason);
    Word_Search->selectAll();
}

void TF_PesquisaGlobal::traduzirTela()
{
    PesquisaBase::traduzirTela();
    traduzirPesquisa();
}

void TF_PesquisaGlobal::traduzirPesquisa()
{
    B_Localizar->setText(tr("&Pesquisar"));
    rbConteudo->setText(tr("Conteúdo"));
    rbIniciado->setText(tr("Iniciado por"));
    rbTerminado->setText(tr("Terminado por"));
}

} // namespace desossa
