/*
 * Feeds a search grid with rows read one page at a time and kept in memory. Opening stores the
 * statement and its binds and reads the first page; the view then asks for further pages until one
 * comes back short. Both paths share lerPagina, which uses the number of rows already held as the
 * offset of the next page. Check marks are written into the cached rows only, so opening another
 * search discards them.
 */
#include "ModeloPesquisa.h"

#include "Consulta.h"

using namespace Qt::StringLiterals;

namespace desossa {

ModeloPesquisa::ModeloPesquisa(QObject* parent) : QAbstractTableModel(parent) {}

void ModeloPesquisa::abrir(const QStringList& linhasSql, const ParametrosSql& binds)
{
    beginResetModel();
    m_linhasSql = linhasSql;
    m_binds = binds;
    m_linhas.clear();
    m_campos = QSqlRecord();
    m_colunaMarcavel = -1;
    m_fim = false;
    m_aberto = false;
    try {
        // m_aberto is still false during this read, so canFetchMore answers no until the first
        // page is in.
        lerPagina();
    } catch (...) {
        // The reset begun above has to be ended before the error leaves, or the views would stay
        // in the middle of it. m_fim stops any further paging.
        m_fim = true;
        endResetModel();
        throw;
    }
    m_aberto = true;
    if (!m_nomeMarcavel.isEmpty())
        for (int i = 0; i < m_campos.count(); ++i)
            if (m_campos.fieldName(i).compare(m_nomeMarcavel, Qt::CaseInsensitive) == 0)
                m_colunaMarcavel = i;
    endResetModel();
}

void ModeloPesquisa::fechar()
{
    beginResetModel();
    m_linhas.clear();
    m_campos = QSqlRecord();
    m_aberto = false;
    m_fim = true;
    m_colunaMarcavel = -1;
    endResetModel();
}

void ModeloPesquisa::lerPagina()
{
    // One page: the statement as a derived table, limited; the program's own
    // numbers are bound like any value.
    Consulta q;
    q.linhas() = QStringList{u"SELECT * FROM ("_s} + m_linhasSql +
                 QStringList{u") desossa_pagina LIMIT :DESOSSA_LIMITE OFFSET :DESOSSA_INICIO"_s};
    for (const auto& [n, v] : m_binds)
        q.bind(n, v);
    q.bind(u"DESOSSA_LIMITE"_s, m_pagina);
    // The offset is the count of rows held: with pages of 200, the second read starts at 200 and
    // the third at 400.
    q.bind(u"DESOSSA_INICIO"_s, int(m_linhas.size()));
    m_ultimaInstrucao = q.sql();
    q.abrir();
    // The fields come from the first page; later pages reuse them and their column count.
    if (m_campos.isEmpty())
        m_campos = q.registro();
    int lidas = 0;
    while (!q.eof()) {
        QVector<QVariant> linha;
        linha.reserve(m_campos.count());
        for (int i = 0; i < m_campos.count(); ++i)
            linha.append(q.campo(i));
        m_linhas.append(std::move(linha));
        ++lidas;
        q.proximo();
    }
    // A short page marks the end: 450 rows arrive as 200, 200 and 50. With exactly 400, a third,
    // empty page is read to find out.
    if (lidas < m_pagina)
        m_fim = true;
}

bool ModeloPesquisa::canFetchMore(const QModelIndex& pai) const
{
    return !pai.isValid() && m_aberto && !m_fim;
}

void ModeloPesquisa::fetchMore(const QModelIndex& pai)
{
    if (!canFetchMore(pai))
        return;
    const int antes = int(m_linhas.size());
    // lerPagina may fail after appending some rows, so this copy restores exactly the rows the
    // views already know.
    QVector<QVector<QVariant>> copia = m_linhas;
    try {
        lerPagina();
    } catch (...) {
        m_linhas = std::move(copia);
        m_fim = true;
        throw;
    }
    const int depois = int(m_linhas.size());
    if (depois > antes) {
        // The rows are already in place; tell the views about them.
        QVector<QVector<QVariant>> novas(m_linhas.begin() + antes, m_linhas.end());
        // Qt expects beginInsertRows while the model still has its old row count, so the new rows
        // are taken out and put back between the two calls. Growing from 200 to 250 announces rows
        // 200 to 249.
        m_linhas.resize(antes);
        beginInsertRows({}, antes, depois - 1);
        m_linhas += novas;
        endInsertRows();
    }
}

void ModeloPesquisa::lerTudo()
{
    while (canFetchMore())
        fetchMore();
}

QVariant ModeloPesquisa::valor(int linha, int coluna) const
{
    if (linha < 0 || linha >= m_linhas.size())
        return {};
    // value() gives a null QVariant for a column outside the row.
    return m_linhas.at(linha).value(coluna);
}

void ModeloPesquisa::marcar(int linha, bool m)
{
    if (m_colunaMarcavel < 0 || linha < 0 || linha >= m_linhas.size())
        return;
    m_linhas[linha][m_colunaMarcavel] = m ? 1 : 0;
    const QModelIndex i = index(linha, m_colunaMarcavel);
    emit dataChanged(i, i);
}

bool ModeloPesquisa::marcado(int linha) const
{
    return m_colunaMarcavel >= 0 && valor(linha, m_colunaMarcavel).toInt() == 1;
}

int ModeloPesquisa::rowCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : int(m_linhas.size());
}

int ModeloPesquisa::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : m_campos.count();
}

QVariant ModeloPesquisa::data(const QModelIndex& indice, int papel) const
{
    if (!indice.isValid())
        return {};
    if (indice.column() == m_colunaMarcavel) {
        if (papel == Qt::CheckStateRole)
            return marcado(indice.row()) ? Qt::Checked : Qt::Unchecked;
        // The other roles stay empty, so the cell shows a check box without the 0 or 1 behind it.
        return {};
    }
    if (papel == Qt::DisplayRole)
        return valor(indice.row(), indice.column());
    return {};
}

bool ModeloPesquisa::setData(const QModelIndex& indice, const QVariant& v, int papel)
{
    if (!indice.isValid() || indice.column() != m_colunaMarcavel || papel != Qt::CheckStateRole)
        return false;
    // Qt::Checked is 2 but the cell stores 1 or 0, hence the comparison instead of storing the
    // value itself.
    marcar(indice.row(), v.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags ModeloPesquisa::flags(const QModelIndex& indice) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(indice);
    if (indice.isValid() && indice.column() == m_colunaMarcavel)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant ModeloPesquisa::headerData(int secao, Qt::Orientation o, int papel) const
{
    if (o == Qt::Horizontal && papel == Qt::DisplayRole && secao < m_campos.count())
        return m_campos.fieldName(secao).toUpper();
    return QAbstractTableModel::headerData(secao, o, papel);
}

} // namespace desossa
