/*
 * Keeps a query result in memory as a table model and caches its changes until they are written. A
 * row being edited lives in m_buffer, which belongs to row m_atual and is in use while m_estado is
 * not Navegando; post() copies it into the row, and moving to another row posts first. Deleted
 * rows move from m_linhas to m_excluidas. To save, call aplicarAtualizacoes(), commit, then
 * confirmarAtualizacoes(); until that last call the rows keep their pending marks.
 */
#include "TabelaEdicao.h"

#include "BaseDados.h"
#include "ClausulasConsulta.h"
#include "Consulta.h"
#include "Erro.h"

#include <QCoreApplication>
#include <QSqlField>

using namespace Qt::StringLiterals;

namespace desossa {

TabelaEdicao::TabelaEdicao(QObject* parent) : TabelaEdicao(BaseDados::Principal, parent) {}

TabelaEdicao::TabelaEdicao(const QString& nomeBase, QObject* parent)
    : QAbstractTableModel(parent), m_nomeBase(nomeBase)
{}

void TabelaEdicao::setSql(const QString& sql)
{
    m_linhasSql = QStringList{sql};
}

void TabelaEdicao::bind(const QString& nome, const QVariant& valor)
{
    // ":CODIGO" and "codigo" name the same bind: the colon is dropped and case ignored. A repeated
    // name replaces the value in place.
    const QString chave = nome.startsWith(u':') ? nome.mid(1) : nome;
    for (auto& [n, v] : m_binds)
        if (n.compare(chave, Qt::CaseInsensitive) == 0) {
            v = valor;
            return;
        }
    m_binds.emplace_back(chave, valor);
}

void TabelaEdicao::abrir()
{
    Consulta q(m_nomeBase);
    q.linhas() = m_linhasSql;
    for (const auto& [n, v] : m_binds)
        q.bind(n, v);
    // The query runs before the model is touched, so an exception here leaves the old rows and
    // state as they were.
    q.abrir();
    beginResetModel();
    m_campos = q.registro();
    m_linhas.clear();
    m_excluidas.clear();
    m_buffer.clear();
    while (!q.eof()) {
        Linha l;
        l.valores.reserve(m_campos.count());
        for (int i = 0; i < m_campos.count(); ++i)
            l.valores.append(q.campo(i));
        // This copy supplies the OLD_ binds and lets cancelarAtualizacoes() restore the row.
        l.originais = l.valores;
        m_linhas.push_back(std::move(l));
        q.proximo();
    }
    m_atual = m_linhas.empty() ? -1 : 0;
    m_aberto = true;
    endResetModel();
    definirEstado(Estado::Navegando);
    emit registroAtual();
}

void TabelaEdicao::fechar()
{
    beginResetModel();
    m_linhas.clear();
    m_excluidas.clear();
    m_buffer.clear();
    m_campos = QSqlRecord();
    m_atual = -1;
    m_aberto = false;
    endResetModel();
    definirEstado(Estado::Navegando);
    emit registroAtual();
}

void TabelaEdicao::ordenarPelaColuna(int coluna)
{
    if (coluna < 0 || coluna >= quantidadeCampos())
        return;
    // The sort changes the statement text itself, so later openings keep it. Reopening reads the
    // rows again and drops cached changes.
    ClausulasConsulta::ordenarGrade(m_linhasSql, m_campos.fieldName(coluna));
    reabrir();
}

void TabelaEdicao::reabrir()
{
    // The position is a row number, not a key: after a sort it may show another record. With 4
    // saved and 3 rows read, the current row stays at 0.
    const int antes = m_atual;
    abrir();
    if (antes >= 0 && antes < quantidadeLinhas())
        irPara(antes);
}

void TabelaEdicao::irPara(int linha)
{
    if (linha < 0 || linha >= quantidadeLinhas() || linha == m_atual)
        return;
    // The buffer belongs to the old row, so it must be posted before m_atual changes.
    post();
    m_atual = linha;
    emit registroAtual();
}

bool TabelaEdicao::temLinhaAtual() const
{
    return m_aberto && m_atual >= 0 && m_atual < quantidadeLinhas();
}

void TabelaEdicao::definirEstado(Estado e)
{
    if (m_estado == e)
        return;
    m_estado = e;
    emit estadoAlterado(e);
}

void TabelaEdicao::inserir()
{
    if (!m_aberto)
        throw Erro(QCoreApplication::translate("desossa::TabelaEdicao", "Tabela fechada."));
    post();
    Linha l;
    // A new row starts with one invalid QVariant per field and goes to the end, wherever the
    // current row is.
    l.valores = QVector<QVariant>(m_campos.count());
    l.originais = l.valores;
    l.situacao = Situacao::Inserida;
    const int pos = quantidadeLinhas();
    beginInsertRows({}, pos, pos);
    m_linhas.push_back(l);
    endInsertRows();
    m_atual = pos;
    m_buffer = l.valores;
    definirEstado(Estado::Inserindo);
    emit registroAtual();
}

void TabelaEdicao::editar()
{
    // Returning here while inserting or editing keeps what is already in the buffer.
    if (m_estado != Estado::Navegando)
        return;
    if (!temLinhaAtual())
        throw Erro(
            QCoreApplication::translate("desossa::TabelaEdicao", "Não há registro para alterar."));
    m_buffer = m_linhas[size_t(m_atual)].valores;
    definirEstado(Estado::Editando);
}

void TabelaEdicao::post()
{
    if (m_estado == Estado::Navegando)
        return;
    Linha& l = m_linhas[size_t(m_atual)];
    // An edit that changed nothing leaves the row Lida, so no update is sent. An inserted row
    // stays Inserida even when edited again, so it is still written with sqlInclusao.
    if (l.valores != m_buffer || l.situacao == Situacao::Inserida) {
        l.valores = m_buffer;
        if (l.situacao == Situacao::Lida)
            l.situacao = Situacao::Modificada;
    }
    m_buffer.clear();
    // The values are stored before the state changes, so a listener of estadoAlterado() reads the
    // posted ones through valor().
    definirEstado(Estado::Navegando);
    emit dataChanged(index(m_atual, 0), index(m_atual, columnCount() - 1));
}

void TabelaEdicao::cancelar()
{
    if (m_estado == Estado::Navegando)
        return;
    const bool inserindo = m_estado == Estado::Inserindo;
    m_buffer.clear();
    definirEstado(Estado::Navegando);
    // A new row still holding just empty values has never been posted, so it leaves the model.
    // Cancelling an edit drops the buffer and keeps the row.
    if (inserindo && m_linhas[size_t(m_atual)].situacao == Situacao::Inserida &&
        m_linhas[size_t(m_atual)].valores == QVector<QVariant>(m_campos.count())) {
        beginRemoveRows({}, m_atual, m_atual);
        m_linhas.erase(m_linhas.begin() + m_atual);
        endRemoveRows();
        // With 3 rows, a cancelled insertion at index 3 gives min(3, 2) = 2; with no rows left the
        // result is -1.
        m_atual = std::min(m_atual, quantidadeLinhas() - 1);
    }
    emit registroAtual();
}

void TabelaEdicao::excluir()
{
    if (!temLinhaAtual())
        return;
    // A row still being inserted has nothing to delete in the database; cancelling the insertion
    // is enough.
    if (m_estado == Estado::Inserindo) {
        cancelar();
        return;
    }
    m_buffer.clear();
    definirEstado(Estado::Navegando);
    beginRemoveRows({}, m_atual, m_atual);
    Linha l = std::move(m_linhas[size_t(m_atual)]);
    m_linhas.erase(m_linhas.begin() + m_atual);
    endRemoveRows();
    // An inserted row not yet confirmed is simply forgotten; the others are kept with their read
    // values for sqlExclusao.
    if (l.situacao != Situacao::Inserida)
        m_excluidas.push_back(std::move(l));
    m_atual = std::min(m_atual, quantidadeLinhas() - 1);
    emit registroAtual();
}

int TabelaEdicao::indiceCampo(const QString& campo) const
{
    for (int i = 0; i < m_campos.count(); ++i)
        if (m_campos.fieldName(i).compare(campo, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant TabelaEdicao::valor(const QString& campo) const
{
    const int i = indiceCampo(campo);
    if (i < 0)
        throw Erro(
            QCoreApplication::translate("desossa::TabelaEdicao", "Campo \"%1\" não encontrado.")
                .arg(campo));
    if (m_estado != Estado::Navegando)
        return m_buffer.value(i);
    return temLinhaAtual() ? m_linhas[size_t(m_atual)].valores.value(i) : QVariant();
}

void TabelaEdicao::setValor(const QString& campo, const QVariant& valor)
{
    const int i = indiceCampo(campo);
    if (i < 0)
        throw Erro(
            QCoreApplication::translate("desossa::TabelaEdicao", "Campo \"%1\" não encontrado.")
                .arg(campo));
    // Must come before the write: while browsing the buffer is empty, and editar() fills it from
    // the current row. It throws when there is no row.
    editar();
    m_buffer[i] = valor;
}

bool TabelaEdicao::temInclusaoPendente() const
{
    if (m_estado == Estado::Inserindo)
        return true;
    for (const Linha& l : m_linhas)
        if (l.situacao == Situacao::Inserida)
            return true;
    return false;
}

bool TabelaEdicao::temAlteracaoPendente() const
{
    // Counts an edit not yet posted if it differs from the row. Rows already Modificada are found
    // by the loop below, and inserted ones count as insertions.
    if (m_estado == Estado::Editando && temLinhaAtual() &&
        m_linhas[size_t(m_atual)].situacao == Situacao::Lida &&
        m_buffer != m_linhas[size_t(m_atual)].valores)
        return true;
    for (const Linha& l : m_linhas)
        if (l.situacao == Situacao::Modificada)
            return true;
    return false;
}

bool TabelaEdicao::temExclusaoPendente() const
{
    return !m_excluidas.empty();
}

bool TabelaEdicao::atualizacoesPendentes() const
{
    // Looks at the cache alone: an open edit on a row still Lida does not count until post().
    if (!m_excluidas.empty())
        return true;
    // A row being inserted joins the cache when it is posted.
    for (size_t i = 0; i < m_linhas.size(); ++i)
        if (m_linhas[i].situacao != Situacao::Lida &&
            !(m_estado == Estado::Inserindo && int(i) == m_atual))
            return true;
    return false;
}

void TabelaEdicao::executarAlteracao(const QString& sql, const Linha& linha)
{
    if (sql.isEmpty())
        throw Erro(QCoreApplication::translate("desossa::TabelaEdicao",
                                               "Gravação não prevista para esta tabela."));
    Consulta q(m_nomeBase);
    q.setSql(sql);
    for (int i = 0; i < m_campos.count(); ++i) {
        // If "codigo" was read as 5 and is now 7, CODIGO is bound to 7 and OLD_CODIGO to 5, so a
        // statement can find the row by its old key.
        const QString nome = m_campos.fieldName(i).toUpper();
        q.bind(nome, linha.valores.value(i));
        q.bind(u"OLD_"_s + nome, linha.originais.value(i));
    }
    q.executar();
}

void TabelaEdicao::aplicarAtualizacoes()
{
    post();
    // Deletions go first, so that a new or changed row can take over a unique value of a deleted
    // one. Row marks are not touched here, so after an error the pending changes are still in the
    // cache.
    for (const Linha& l : m_excluidas)
        executarAlteracao(sqlExclusao, l);
    for (const Linha& l : m_linhas) {
        if (l.situacao == Situacao::Inserida)
            executarAlteracao(sqlInclusao, l);
        else if (l.situacao == Situacao::Modificada)
            executarAlteracao(sqlAlteracao, l);
    }
}

void TabelaEdicao::confirmarAtualizacoes()
{
    m_excluidas.clear();
    for (Linha& l : m_linhas) {
        l.originais = l.valores;
        l.situacao = Situacao::Lida;
    }
}

void TabelaEdicao::cancelarAtualizacoes()
{
    beginResetModel();
    m_buffer.clear();
    // Set directly, without definirEstado(), so that no listener is called in the middle of the
    // reset; the signal follows after endResetModel().
    m_estado = Estado::Navegando;
    std::vector<Linha> linhas;
    for (Linha& l : m_linhas) {
        if (l.situacao == Situacao::Inserida)
            continue;
        l.valores = l.originais;
        l.situacao = Situacao::Lida;
        linhas.push_back(std::move(l));
    }
    // Restored rows go to the end, not back to their former positions.
    for (Linha& l : m_excluidas) {
        l.valores = l.originais;
        l.situacao = Situacao::Lida;
        linhas.push_back(std::move(l));
    }
    m_excluidas.clear();
    m_linhas = std::move(linhas);
    // From -1 with two rows this gives 0; with no rows it gives -1.
    m_atual = std::min(std::max(m_atual, 0), quantidadeLinhas() - 1);
    endResetModel();
    emit estadoAlterado(m_estado);
    emit registroAtual();
}

RegistroEdicao::Campo TabelaEdicao::campo(int i) const
{
    Campo c;
    if (!temLinhaAtual())
        return c;
    const Linha& l = m_linhas[size_t(m_atual)];
    c.valorNovo = m_estado == Estado::Navegando ? l.valores.value(i) : m_buffer.value(i);
    // The old value is the one read or last confirmed, not the last posted.
    c.valorAntigo = l.originais.value(i);
    return c;
}

int TabelaEdicao::rowCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : quantidadeLinhas();
}

int TabelaEdicao::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : m_campos.count();
}

QVariant TabelaEdicao::data(const QModelIndex& indice, int papel) const
{
    if (!indice.isValid() || indice.row() >= quantidadeLinhas())
        return {};
    if (papel != Qt::DisplayRole && papel != Qt::EditRole)
        return {};
    // Shows the unposted values of the row being edited in the grid.
    if (indice.row() == m_atual && m_estado != Estado::Navegando)
        return m_buffer.value(indice.column());
    return m_linhas[size_t(indice.row())].valores.value(indice.column());
}

bool TabelaEdicao::setData(const QModelIndex& indice, const QVariant& valor, int papel)
{
    if (m_somenteLeitura || papel != Qt::EditRole || !indice.isValid())
        return false;
    // Posts an open edit of another row first; then editar() fills the buffer that the next line
    // writes to.
    irPara(indice.row());
    editar();
    m_buffer[indice.column()] = valor;
    // Views refresh on dataChanged(), bound controls on registroAtual().
    emit dataChanged(indice, indice);
    emit registroAtual();
    return true;
}

Qt::ItemFlags TabelaEdicao::flags(const QModelIndex& indice) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(indice);
    if (!m_somenteLeitura)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant TabelaEdicao::headerData(int secao, Qt::Orientation o, int papel) const
{
    if (o == Qt::Horizontal && papel == Qt::DisplayRole && secao < m_campos.count())
        return m_campos.fieldName(secao).toUpper();
    return QAbstractTableModel::headerData(secao, o, papel);
}

} // namespace desossa
