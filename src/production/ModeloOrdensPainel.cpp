/*
 * Presents a list of order records as a read-only table, optionally with group rows in between.
 * The records stay in m_ordens in the order given, while m_linhas maps each grid row to a record
 * index or to a group caption. montarLinhas() rebuilds that map inside a model reset whenever the
 * records or the grouping change. data() goes through the map first, then formats or colours the
 * record it finds.
 */
#include "ModeloOrdensPainel.h"

#include <QDateTime>
#include <QFont>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace desossa {

const QColor ModeloOrdensPainel::CorCinza = QColor(128, 128, 128);
const QColor ModeloOrdensPainel::CorVerde = QColor(0, 128, 0);
const QColor ModeloOrdensPainel::CorPreta = QColor(0, 0, 0);

namespace {

// Field names indexed by Coluna, so their order must match the enum. The assertion below checks
// only the count: two swapped names would compile and show the wrong data.
const char* const CamposColunas[] = {
    "ID_TABELA_PCP",      "DESCRICAO_LOCAL", "SITUACAO",           "DESCRICAO_TABELA_PCP",
    "CODIGO_PRODUTO",     "DESCRICAO_PRODUTO", "DESC_QUEBRA",      "QUANTIDADE",
    "PESADAS",            "CODIGO_UNIDADE_MEDIDA", "DATA_ABATE",   "PLACA",
    "SITUACAO_TABELA_PCP", "SITUACAO_OP",
};
static_assert(std::size(CamposColunas) == ModeloOrdensPainel::QuantidadeColunas);

} // namespace

ModeloOrdensPainel::ModeloOrdensPainel(QObject* parent) : QAbstractTableModel(parent) {}

void ModeloOrdensPainel::definirOrdens(const QList<QSqlRecord>& ordens)
{
    // The reset must enclose both steps: until montarLinhas() has run, m_linhas may hold indexes
    // that do not exist in the new m_ordens.
    beginResetModel();
    m_ordens = ordens;
    montarLinhas();
    endResetModel();
}

void ModeloOrdensPainel::limpar()
{
    // Going through definirOrdens() resets the views too; the grouping choice is kept.
    definirOrdens({});
}

void ModeloOrdensPainel::setAgrupar(bool agrupar)
{
    // An unchanged value must not cause a reset, which would cost the views their selection.
    if (agrupar == m_agrupar)
        return;
    beginResetModel();
    m_agrupar = agrupar;
    montarLinhas();
    endResetModel();
}

void ModeloOrdensPainel::setUtilizaRendimento(bool s)
{
    m_rendimento = s;
    // Only the text colour depends on this flag, so no reset is needed. With no rows the last row
    // would be -1, which gives no valid index.
    if (!m_linhas.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, QuantidadeColunas - 1),
                         {Qt::ForegroundRole});
}

void ModeloOrdensPainel::montarLinhas()
{
    m_linhas.clear();
    if (!m_agrupar) {
        for (int i = 0; i < m_ordens.size(); ++i)
            m_linhas.append(LinhaGrade{i, {}});
        return;
    }
    // Groups in the order of their first order (the list is ordered by PCP
    // table), each followed by all its orders.
    QStringList grupos;
    for (const QSqlRecord& r : m_ordens) {
        const QString g = r.value(u"DESC_QUEBRA"_s).toString();
        if (!grupos.contains(g))
            grupos.append(g);
    }
    // Orders with the groups X, Y, X give the rows: caption X, order 0, order 2, caption Y, order
    // 1. Orders of one group need not be adjacent in the list.
    for (const QString& g : grupos) {
        m_linhas.append(LinhaGrade{-1, g});
        for (int i = 0; i < m_ordens.size(); ++i)
            if (m_ordens[i].value(u"DESC_QUEBRA"_s).toString() == g)
                m_linhas.append(LinhaGrade{i, {}});
    }
}

int ModeloOrdensPainel::ordemDaLinha(int linha) const
{
    return linha >= 0 && linha < m_linhas.size() ? m_linhas[linha].ordem : -1;
}

int ModeloOrdensPainel::linhaDaOrdem(int ordem) const
{
    // Grouping can move an order away from its own index, so the row is searched for: order 1 of
    // the X, Y, X example is on row 4.
    for (int i = 0; i < m_linhas.size(); ++i)
        if (m_linhas[i].ordem == ordem)
            return i;
    return -1;
}

bool ModeloOrdensPainel::linhaDeGrupo(int linha) const
{
    // Rows out of range answer false here, whereas ordemDaLinha() gives -1 both for them and for
    // group rows.
    return linha >= 0 && linha < m_linhas.size() && m_linhas[linha].ordem < 0;
}

double ModeloOrdensPainel::somaQuantidade() const
{
    double s = 0;
    // Summed over the records, not the grid rows, so grouping does not change the total; a null
    // quantity counts as 0.
    for (const QSqlRecord& r : m_ordens)
        s += r.value(u"QUANTIDADE"_s).toDouble();
    return s;
}

double ModeloOrdensPainel::somaPesadas() const
{
    double s = 0;
    for (const QSqlRecord& r : m_ordens)
        s += r.value(u"PESADAS"_s).toDouble();
    return s;
}

QColor ModeloOrdensPainel::corDaOrdem(const QSqlRecord& r) const
{
    // Situation A is grey whatever the yield setting. P is black, except that with the yield
    // control on SITUACAO_TABELA_PCP decides: Programada black, Iniciada green, anything else no
    // colour of its own.
    const QString situacao = r.value(u"SITUACAO"_s).toString();
    if (situacao == u"A"_s)
        return CorCinza;
    if (situacao != u"P"_s)
        return {};
    if (!m_rendimento)
        return CorPreta;
    const QString pcp = r.value(u"SITUACAO_TABELA_PCP"_s).toString();
    if (pcp == u"Programada"_s)
        return CorPreta;
    if (pcp == u"Iniciada"_s)
        return CorVerde;
    return {};
}

QString ModeloOrdensPainel::formatarQuantidade(const QVariant& v)
{
    // A null quantity leaves the cell blank, which keeps it distinct from a real 0.
    if (v.isNull())
        return {};
    QLocale local;
    // A locale may omit group separators by default; clearing the option forces them, so 1234567
    // reads 1.234.567 in a Brazilian locale.
    local.setNumberOptions(local.numberOptions() & ~QLocale::OmitGroupSeparator);
    return local.toString(v.toDouble(), 'f', 0);
}

QString ModeloOrdensPainel::formatarRodape(double v)
{
    // No separators here, unlike the cells: 1234567 stays 1234567.
    return QString::number(v, 'f', 0);
}

QVariant ModeloOrdensPainel::valorCelula(const QSqlRecord& r, int coluna) const
{
    const QVariant v = r.value(QString::fromLatin1(CamposColunas[coluna]));
    switch (coluna) {
    case ColQuantidade:
    case ColPesadas:
        return formatarQuantidade(v);
    case ColIdTabelaPcp:
        // Fixed notation without decimals, so a numeric id that arrives as 12.0 reads 12.
        return v.isNull() ? QString() : QString::number(v.toDouble(), 'f', 0);
    case ColDataAbate:
        return v.isNull() ? QString() : v.toDate().toString(u"dd/MM/yyyy"_s);
    default:
        return v.toString();
    }
}

int ModeloOrdensPainel::rowCount(const QModelIndex& pai) const
{
    // A table has no children, so a valid parent must report zero rows.
    return pai.isValid() ? 0 : int(m_linhas.size());
}

int ModeloOrdensPainel::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : QuantidadeColunas;
}

QVariant ModeloOrdensPainel::data(const QModelIndex& indice, int papel) const
{
    if (!indice.isValid() || indice.row() >= m_linhas.size())
        return {};
    const LinhaGrade& l = m_linhas[indice.row()];
    if (l.ordem < 0) {
        // The group row: its caption in the first column, spanned by the grid.
        if (papel == Qt::DisplayRole && indice.column() == 0)
            return tr("O. P.") + u": "_s + l.grupo;
        if (papel == Qt::FontRole) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    }
    // This index is within m_ordens because both lists are only changed together, inside a reset.
    const QSqlRecord& r = m_ordens[l.ordem];
    switch (papel) {
    case Qt::DisplayRole:
        return valorCelula(r, indice.column());
    case Qt::ForegroundRole: {
        const QColor c = corDaOrdem(r);
        // An invalid colour has to become an empty QVariant; wrapped as a QColor it would not
        // count as "no answer" for the view.
        return c.isValid() ? QVariant(c) : QVariant();
    }
    case Qt::TextAlignmentRole:
        if (indice.column() == ColQuantidade || indice.column() == ColPesadas)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case Qt::UserRole:
        // The raw field value, for callers that need it without the display formatting.
        return r.value(QString::fromLatin1(CamposColunas[indice.column()]));
    default:
        return {};
    }
}

QVariant ModeloOrdensPainel::headerData(int secao, Qt::Orientation o, int papel) const
{
    // Vertical headers and other roles keep the base class behaviour, which numbers the rows from
    // 1.
    if (o != Qt::Horizontal || papel != Qt::DisplayRole)
        return QAbstractTableModel::headerData(secao, o, papel);
    switch (secao) {
    case ColIdTabelaPcp:
    case ColDescQuebra:
        return tr("O. P.");
    case ColDescricaoLocal:
        return tr("Procedência");
    case ColSituacao:
        return QString();
    case ColDescricaoTabelaPcp:
        return tr("Descrição OP");
    case ColCodigoProduto:
        return tr("Produto");
    case ColDescricaoProduto:
        return tr("Descrição");
    case ColQuantidade:
        return tr("Programada");
    case ColPesadas:
        return tr("Realizada");
    case ColUnidade:
        return tr("Und.");
    case ColDataAbate:
        return tr("Data Abate");
    case ColPlaca:
        return tr("Placa");
    case ColSituacaoTabelaPcp:
    case ColSituacaoOp:
        return tr("Situação");
    default:
        return {};
    }
}

Qt::ItemFlags ModeloOrdensPainel::flags(const QModelIndex& indice) const
{
    if (!indice.isValid())
        return Qt::NoItemFlags;
    if (linhaDeGrupo(indice.row()))
        return Qt::ItemIsEnabled; // drawn as usual, never selected
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable; // read-only
}

void ModeloOrdensPainel::retraduzir()
{
    // headerData() translates at each call and stores no text, so asking the views to read the
    // headers again is enough to renew them.
    emit headerDataChanged(Qt::Horizontal, 0, QuantidadeColunas - 1);
}

} // namespace desossa
