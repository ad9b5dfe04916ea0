#pragma once

#include "desossa_labels_export.h"
#include "EtiquetaZpl.h"

#include <memory>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <vector>

namespace desossa {

// One named value for the data statement of a template layout.
struct TParametrosEtiqueta
{
    enum class Tipo { String, Integer, Float, DateTime };
    QString nome;
    QVariant valor;
    Tipo tipoDados = Tipo::String;
};

// The label values of a template layout, and the template engine over them.
//
// A template layout (KORVA_VEN.LAYOUT_EXP with NOVO_LAYOUT = 1) holds one
// printer-language text per resolution with placeholders "<<COLUMN>>" and
// "<<UNICODE COLUMN>>", and a data statement whose columns fill them; one
// label per row. The workstation's resolution comes from
// KORVA_PCP.PARAMETRO_BALANCA.RESOLUCAO_IMPRESSORA_ZEBRA: "1" 203 dpi, "2"
// 300 dpi, "3" 600 dpi ("1" without a row).
class DESOSSA_LABELS_EXPORT TParametrosEtiquetaList
{
public:
    void Add(TParametrosEtiqueta parametro);
    const TParametrosEtiqueta& Get(int indice) const { return *m_itens.at(std::size_t(indice)); }
    int Count() const { return int(m_itens.size()); }
    // The first record whose name equals `nome` ignoring case; null when none.
    const TParametrosEtiqueta* GetParam(const QString& nome) const;

    // Renders the labels of layout `idLayout`, without sending them:
    // resolution = resolucao when not empty, else the workstation's;
    // statement = sqlFixa when not blank, else the layout's. Raises Erro with
    // the layout's messages: "Layout Etiqueta (<id>) não localizado. Por favor
    // verifique.", the empty statement or template of the resolution, a bind
    // of the statement that no record names, a value that does not convert to
    // its type, a statement that fails (the server's text) or returns no row
    // ("Etiqueta não impressa, faça a pesagem novamente.Layout (...").
    // The layout row is read at each call; a caller printing many labels of
    // one layout keeps a ModeloZpl (below) instead.
    QList<EtiquetaZpl> renderizarZPL(const QString& sqlFixa, const QString& resolucao,
                                     double idLayout,
                                     const QString& nomeBase = QStringLiteral("Data_Base")) const;

    // Renders and sends the labels to `porta` (EnvioEtiqueta: one opening for
    // all rows, nothing sent when rendering fails), then stamps the layout's
    // last use. True when every label went out; raises Erro otherwise, with
    // the rendering message or "Problemas ao abrir conexão com a porta <port>
    // da impressora !" (a port this workstation does not know: the portas.ini
    // message).
    bool ImprimirZPL(const QString& porta, const QString& sqlFixa, const QString& resolucao,
                     double idLayout, const QString& nomeBase = QStringLiteral("Data_Base")) const;

private:
    std::vector<std::unique_ptr<TParametrosEtiqueta>> m_itens;
};

// A template layout read once for one resolution: its data statement and
// template, rendered any number of times with a parameter list.
class DESOSSA_LABELS_EXPORT ModeloZpl
{
public:
    // Reads the layout and checks it (messages as renderizarZPL).
    static ModeloZpl carregar(double idLayout, const QString& resolucao,
                              const QString& nomeBase = QStringLiteral("Data_Base"));
    // The workstation's resolution ("1" without a row).
    static QString resolucaoEstacao(const QString& nomeBase = QStringLiteral("Data_Base"));

    QList<EtiquetaZpl> renderizar(const TParametrosEtiquetaList& parametros,
                                  const QString& sqlFixa = QString()) const;

    const QString& modelo() const { return m_modelo; }
    const QString& sql() const { return m_sql; }
    double id() const { return m_id; }

    // The template filled from one row: a placeholder is replaced when it is
    // written at least once exactly as the column is named, then in all its
    // spellings; "<<UNICODE COLUMN>>" takes the column's hexadecimal UTF-16
    // text. One pass over the template: a value is never read again as a
    // placeholder. Placeholders of columns the row lacks stay as written.
    // Values are escaped where they land in field data (EscapeZpl).
    static QString preencher(const QString& modelo, const QSqlRecord& linha);

private:
    double m_id = 0;
    QString m_nomeBase;
    QString m_sql;
    QString m_modelo;
};

} // namespace desossa
