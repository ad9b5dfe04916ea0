#pragma once

#include "desossa_forms_export.h"
#include "TabelaEdicao.h"

#include <QAbstractTableModel>
#include <QSqlRecord>
#include <QStringList>
#include <QVector>

namespace desossa {

// The rows of a search, read page by page as the grid needs them: each page
// is the statement wrapped as SELECT * FROM (...) LIMIT n OFFSET m, run with
// the statement's binds. Nothing stays open on the shared connection between
// pages, so the dialog may stay open while other statements run.
//
// An optional check column (colunaMarcavel) is editable in memory only: the
// multi-select search ticks rows there.
class DESOSSA_FORMS_EXPORT ModeloPesquisa : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ModeloPesquisa(QObject* parent = nullptr);

    void setTamanhoPagina(int n) { m_pagina = n; }
    int tamanhoPagina() const { return m_pagina; }

    // Runs the first page; the database error reaches the caller.
    void abrir(const QStringList& linhasSql, const ParametrosSql& binds);
    void fechar();
    bool aberto() const { return m_aberto; }
    void lerTudo();

    int linhasLidas() const { return int(m_linhas.size()); }
    bool terminou() const { return m_fim; }
    QSqlRecord campos() const { return m_campos; }
    QVariant valor(int linha, int coluna) const;
    // The statement and the values of the search shown (the last abrir).
    const QStringList& linhasSql() const { return m_linhasSql; }
    const ParametrosSql& binds() const { return m_binds; }
    // Statement of the last page read (for diagnosis and tests).
    QString ultimaInstrucao() const { return m_ultimaInstrucao; }

    void setColunaMarcavel(const QString& campo) { m_nomeMarcavel = campo; }
    int colunaMarcavel() const { return m_colunaMarcavel; }
    void marcar(int linha, bool marcado);
    bool marcado(int linha) const;

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& indice, const QVariant& valor,
                 int papel = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    QVariant headerData(int secao, Qt::Orientation o, int papel = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& pai = {}) const override;
    void fetchMore(const QModelIndex& pai = {}) override;

private:
    void lerPagina();

    QStringList m_linhasSql;
    ParametrosSql m_binds;
    QSqlRecord m_campos;
    QVector<QVector<QVariant>> m_linhas;
    QString m_ultimaInstrucao;
    QString m_nomeMarcavel;
    int m_colunaMarcavel = -1;
    int m_pagina = 200;
    bool m_fim = true;
    bool m_aberto = false;
};

} // namespace desossa
