#pragma once

#include "desossa_production_export.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QSqlRecord>
#include <QVariant>

namespace desossa {

// The rows of the panel's order list (Q_PesagemDesossa) as the grid shows
// them: fixed columns, numbers formatted "##,###,##0", text colours by
// situation, and optionally one group row per PCP table (DESC_QUEBRA) above
// its orders, always expanded. Group rows carry no order and cannot be
// selected.
class DESOSSA_PRODUCTION_EXPORT ModeloOrdensPainel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Grid columns, in band order.
    enum Coluna {
        ColIdTabelaPcp,        // "O. P."
        ColDescricaoLocal,     // "Procedência"
        ColSituacao,           // hidden, used for colours
        ColDescricaoTabelaPcp, // "Descrição OP"
        ColCodigoProduto,      // "Produto"
        ColDescricaoProduto,   // "Descrição"
        ColDescQuebra,         // "O. P." (grouping column, hidden)
        ColQuantidade,         // band "Quantidade": "Programada"
        ColPesadas,            //   "Realizada"
        ColUnidade,            //   "Und."
        ColDataAbate,          // "Data Abate"
        ColPlaca,              // "Placa"
        ColSituacaoTabelaPcp,  // "Situação"
        ColSituacaoOp,         // "Situação"
        QuantidadeColunas
    };

    explicit ModeloOrdensPainel(QObject* parent = nullptr);

    void definirOrdens(const QList<QSqlRecord>& ordens);
    void limpar();
    const QList<QSqlRecord>& ordens() const { return m_ordens; }

    void setAgrupar(bool agrupar);
    bool agrupando() const { return m_agrupar; }
    // Colour rule of the yield control (v_utiliza_rendimento ≠ 0).
    void setUtilizaRendimento(bool s);

    // Order of a grid row; -1 for group rows and outside.
    int ordemDaLinha(int linha) const;
    // Grid row of an order index; -1 when none.
    int linhaDaOrdem(int ordem) const;
    bool linhaDeGrupo(int linha) const;

    // Footer sums.
    double somaQuantidade() const;
    double somaPesadas() const;

    // Text colour of an order row (invalid = the grid's default).
    QColor corDaOrdem(const QSqlRecord& ordem) const;

    static QString formatarQuantidade(const QVariant& v); // "##,###,##0"
    static QString formatarRodape(double v);             // "0"

    static const QColor CorCinza;
    static const QColor CorVerde;
    static const QColor CorPreta;

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation o, int papel = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;

    void retraduzir();

private:
    struct LinhaGrade
    {
        int ordem = -1;   // index in m_ordens, -1 for a group row
        QString grupo;    // DESC_QUEBRA of a group row
    };
    void montarLinhas();
    QVariant valorCelula(const QSqlRecord& r, int coluna) const;

    QList<QSqlRecord> m_ordens;
    QList<LinhaGrade> m_linhas;
    bool m_agrupar = false;
    bool m_rendimento = false;
};

} // namespace desossa
