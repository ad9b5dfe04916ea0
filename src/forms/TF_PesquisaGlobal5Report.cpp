/*
 * Extends the search dialog with a filter on an active flag and with rows that can be ticked.
 * Open() settles which column holds the flag and whether rows can be ticked, runs the dialog
 * through executar(), then reads the chosen texts from Query before its guard closes the model. In
 * between, montarTexto() wraps the caller's statement and completarCondicao() adds the flag
 * condition to the resulting lines. m_campoAtivo ties these steps together: while it is empty, the
 * filter panel stays hidden and no flag condition is added.
 */
#include "TF_PesquisaGlobal5Report.h"

#include "ModeloPesquisa.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace desossa {

using namespace ClausulasConsulta;

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent) : TF_PesquisaGlobal5(parent)
{
    setObjectName(u"F_PesquisaGlobal5Report"_s);
    pnlAtivo = new QWidget(this);
    pnlAtivo->setObjectName(u"pnlAtivo"_s);
    auto* la = new QHBoxLayout(pnlAtivo);
    la->setContentsMargins(0, 0, 0, 0);
    chkAtivos = new QCheckBox(pnlAtivo);
    chkAtivos->setObjectName(u"chkAtivos"_s);
    chkAtivos->setChecked(true);
    chkInativos = new QCheckBox(pnlAtivo);
    chkInativos->setObjectName(u"chkInativos"_s);
    la->addWidget(chkAtivos);
    la->addWidget(chkInativos);
    la->addStretch();

    pnlSelecao = new QWidget(this);
    pnlSelecao->setObjectName(u"pnlSelecao"_s);
    auto* ls = new QHBoxLayout(pnlSelecao);
    ls->setContentsMargins(0, 0, 0, 0);
    btnSelecionarTodos = new QPushButton(pnlSelecao);
    btnSelecionarTodos->setObjectName(u"btnSelecionarTodos"_s);
    btnDesmarcarTodos = new QPushButton(pnlSelecao);
    btnDesmarcarTodos->setObjectName(u"btnDesmarcarTodos"_s);
    btnInverterSelecao = new QPushButton(pnlSelecao);
    btnInverterSelecao->setObjectName(u"btnInverterSelecao"_s);
    // Push buttons in a dialog are auto-default, so without this Enter could press one of them and
    // change the ticks.
    for (QPushButton* b : {btnSelecionarTodos, btnDesmarcarTodos, btnInverterSelecao}) {
        b->setAutoDefault(false);
        ls->addWidget(b);
    }
    ls->addStretch();
    connect(btnSelecionarTodos, &QPushButton::clicked, this, [this] { marcarTodos(1); });
    connect(btnDesmarcarTodos, &QPushButton::clicked, this, [this] { marcarTodos(0); });
    connect(btnInverterSelecao, &QPushButton::clicked, this, [this] { marcarTodos(2); });

    // Between the search panel and the grid.
    const int posGrade = areaTela()->indexOf(DBGrid1);
    // Inserting at the grid's index pushes the grid down, so the second panel goes one further:
    // with the grid at 1, the panels land at 1 and 2 and the grid at 3.
    areaTela()->insertWidget(posGrade, pnlAtivo);
    areaTela()->insertWidget(posGrade + 1, pnlSelecao);
    traduzirReport();
}

QString TF_PesquisaGlobal5Report::textoInformeSituacao()
{
    return tr("Informe uma das situações, \"Ativo\" ou \"Inativo\" !");
}

void TF_PesquisaGlobal5Report::marcarTodos(int modo)
{
    // Every row of the search, also those the grid has not shown yet.
    Query->lerTudo();
    // Any mode other than 0 or 1 inverts, reading each row's own tick.
    for (int i = 0; i < Query->rowCount(); ++i)
        Query->marcar(i, modo == 1 ? true : modo == 0 ? false : !Query->marcado(i));
}

QStringList TF_PesquisaGlobal5Report::montarTexto(const QString& statement,
                                                  const QString& OrderField) const
{
    // The statement becomes the derived table T, so conditions can name its output columns
    // whatever joins or WHERE it has inside. Each marker keeps a line of its own because
    // completarCondicao() inserts by line index.
    QStringList linhas{u"SELECT T.*  FROM ("_s, statement, u") T "_s,
                       QString::fromLatin1(MarcaWhere), QString::fromLatin1(MarcaOrderBy)};
    if (!OrderField.trimmed().isEmpty())
        linhas.append(u"ORDER BY "_s + identificador(nomeDoPrograma(OrderField.trimmed())));
    return linhas;
}

void TF_PesquisaGlobal5Report::completarCondicao(QStringList& linhas) const
{
    // Equal boxes mean no restriction: with both ticked, active and inactive rows are all wanted.
    if (m_campoAtivo.isEmpty() || chkAtivos->isChecked() == chkInativos->isChecked())
        return;
    // The active flag goes with the condition, after the WHERE marker.
    const QSqlRecord campos = Query->campos();
    // The name may come from a mere text match in Open(), so it counts only if the result has such
    // a column. The condition then uses the spelling of the result, not that of the parameter.
    QString campo;
    for (int i = 0; i < campos.count(); ++i)
        if (campos.fieldName(i).compare(m_campoAtivo, Qt::CaseInsensitive) == 0)
            campo = campos.fieldName(i);
    if (campo.isEmpty())
        return;
    const QString valor = chkAtivos->isChecked() ? u"1"_s : u"0"_s;
    const int w = linhaDaMarca(linhas, MarcaWhere, false);
    const bool temCondicao =
        w + 1 < linhas.size() && !linhas.at(w + 1).contains(QString::fromLatin1(MarcaOrderBy));
    const QString linha = (temCondicao ? u"  AND "_s : u"WHERE "_s) + u"T."_s +
                          identificador(campo) + u" = "_s + valor;
    linhas.insert(temCondicao ? w + 2 : w + 1, linha);
}

void TF_PesquisaGlobal5Report::B_LocalizarClick()
{
    // With a flag column, both boxes clear is refused here, since completarCondicao() would treat
    // it like both ticked and show everything.
    if (!m_campoAtivo.isEmpty() && !chkAtivos->isChecked() && !chkInativos->isChecked()) {
        QMessageBox::warning(this, windowTitle(), textoInformeSituacao());
        return;
    }
    TF_PesquisaGlobal5::B_LocalizarClick();
}

std::optional<QStringList> TF_PesquisaGlobal5Report::Open(const TParametrosPesquisa& p)
{
    m_campoAtivo = p.CampoAtivo;
    // A column named by the caller wins; otherwise the word anywhere in the statement, in upper or
    // lower case, turns the filter on.
    if (m_campoAtivo.isEmpty() && p.Sql.toUpper().contains(u"ATIVO"_s))
        m_campoAtivo = u"ATIVO"_s;
    Query->setColunaMarcavel(p.MultiplaSelecao ? u"SEL"_s : QString());
    // The destructor runs on every way out, including an exception from executar(), so the model
    // never stays open or keeps the tick column for the next search. It also runs after the rows
    // below have been read.
    struct Fechar
    {
        ModeloPesquisa* q;
        ~Fechar()
        {
            q->fechar();
            q->setColunaMarcavel(QString());
        }
    } fechar{Query};

    pnlAtivo->setVisible(!m_campoAtivo.isEmpty());
    pnlSelecao->setVisible(p.MultiplaSelecao);
    const bool ok = executar(p.Sql, p.CampoResultado, p.CampoOrdem, pgWordSearch, 3, 1, p.Binds);
    if (!ok)
        return std::nullopt;
    QStringList lista;
    // A single row takes the other branch because it counts as chosen even when it was not ticked.
    if (p.MultiplaSelecao && Query->rowCount() != 1) {
        Query->lerTudo();
        for (int i = 0; i < Query->rowCount(); ++i)
            if (Query->marcado(i))
                lista.append(Query->valor(i, p.CampoResultado - 1).toString());
    } else {
        const QVariant v = valorLinhaAtual(p.CampoResultado);
        // An accepted dialog without rows gives an empty list, which callers can tell from the
        // nullopt of a cancelled one.
        if (Query->rowCount() > 0)
            lista.append(v.toString());
    }
    return lista;
}

void TF_PesquisaGlobal5Report::traduzirTela()
{
    TF_PesquisaGlobal5::traduzirTela();
    traduzirReport();
}

void TF_PesquisaGlobal5Report::traduzirReport()
{
    chkAtivos->setText(tr("Ativos"));
    chkInativos->setText(tr("Inativos"));
    btnSelecionarTodos->setText(tr("Selecionar Todos"));
    btnSelecionarTodos->setToolTip(tr("Selecionar Todos"));
    btnDesmarcarTodos->setText(tr("Desmarcar Todos"));
    btnDesmarcarTodos->setToolTip(tr("Desmarcar Todos"));
    btnInverterSelecao->setText(tr("Inverter Seleção"));
    btnInverterSelecao->setToolTip(tr("Inverter Seleção"));
}

} // namespace desossa
