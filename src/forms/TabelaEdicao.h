#pragma once

#include "desossa_forms_export.h"
#include "RegistroEdicao.h"

#include <QAbstractTableModel>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>

namespace desossa {

// Named binds of a statement (":NOME" or "NOME"), in order.
using ParametrosSql = std::vector<std::pair<QString, QVariant>>;

// An editable result set with cached updates: the data set a record screen
// edits (MainTable) or shows in a grid.
//
// The rows of a select statement (sql lines, binds) are read on abrir() and
// kept in memory. Changes are cached: inserir()/editar() open an edit buffer
// on the current row, setValor() changes it, post() moves it into the cache,
// excluir() marks the current row deleted. aplicarAtualizacoes() writes the
// cache with the screen's own statements (sqlInclusao, sqlAlteracao,
// sqlExclusao), where ":CAMPO" is the field's new value and ":OLD_CAMPO" its
// value as read; it does not commit (the caller's Transacao does).
// confirmarAtualizacoes() then makes the written values the read ones;
// cancelarAtualizacoes() discards the cache.
//
// Field names are compared case-insensitively (PostgreSQL returns them in
// lower case; the statements spell them in upper case).
class DESOSSA_FORMS_EXPORT TabelaEdicao : public QAbstractTableModel, public RegistroEdicao
{
    Q_OBJECT
public:
    explicit TabelaEdicao(QObject* parent = nullptr);
    explicit TabelaEdicao(const QString& nomeBase, QObject* parent = nullptr);

    // Statement text, one entry per line (rewritten by the title-click sort).
    const QString& nomeBase() const { return m_nomeBase; }
    void setSql(const QString& sql);
    QStringList& linhasSql() { return m_linhasSql; }
    void bind(const QString& nome, const QVariant& valor);

    QString sqlInclusao, sqlAlteracao, sqlExclusao;

    void abrir();
    void fechar();
    // Closes and opens again, keeping the current row position when possible.
    void reabrir();
    // Title click of a grid: sorts by result column `coluna`
    // (ClausulasConsulta::ordenarGrade) and opens again; a column outside the
    // result does nothing.
    void ordenarPelaColuna(int coluna);

    int linhaAtual() const { return m_atual; }
    void irPara(int linha);
    int quantidadeLinhas() const { return int(m_linhas.size()); }

    // Data set states.
    void inserir();
    void editar(); // nothing when already editing or inserting
    void post();   // nothing when browsing
    void cancelar();
    void excluir(); // the current row, into the cache

    // Current row (the edit buffer while editing or inserting).
    QVariant valor(const QString& campo) const;
    void setValor(const QString& campo, const QVariant& valor); // starts editing
    int indiceCampo(const QString& campo) const;                // -1 when absent
    QSqlRecord campos() const { return m_campos; }

    bool atualizacoesPendentes() const;
    // What the cache holds, for the restriction checks of the screens.
    bool temInclusaoPendente() const;
    bool temAlteracaoPendente() const;
    bool temExclusaoPendente() const;
    void aplicarAtualizacoes();
    void confirmarAtualizacoes();
    void cancelarAtualizacoes();

    // Data set without editing: the grids of consultations.
    void setSomenteLeitura(bool s) { m_somenteLeitura = s; }

    // RegistroEdicao
    bool aberto() const override { return m_aberto; }
    bool temLinhaAtual() const override;
    Estado estado() const override { return m_estado; }
    int quantidadeCampos() const override { return m_campos.count(); }
    Campo campo(int i) const override;

    // QAbstractTableModel
    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& indice, const QVariant& valor,
                 int papel = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    QVariant headerData(int secao, Qt::Orientation o, int papel = Qt::DisplayRole) const override;

signals:
    // The current row or its values changed (bound controls refresh).
    void registroAtual();
    void estadoAlterado(RegistroEdicao::Estado estado);

private:
    enum class Situacao { Lida, Modificada, Inserida };
    struct Linha
    {
        QVector<QVariant> valores;
        QVector<QVariant> originais;
        Situacao situacao = Situacao::Lida;
    };
    void definirEstado(Estado e);
    void executarAlteracao(const QString& sql, const Linha& linha);

    QString m_nomeBase;
    QStringList m_linhasSql;
    ParametrosSql m_binds;
    QSqlRecord m_campos;
    std::vector<Linha> m_linhas;
    std::vector<Linha> m_excluidas;
    QVector<QVariant> m_buffer;
    int m_atual = -1;
    Estado m_estado = Estado::Navegando;
    bool m_aberto = false;
    bool m_somenteLeitura = false;
};

} // namespace desossa
