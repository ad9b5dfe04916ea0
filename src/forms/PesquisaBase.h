#pragma once

#include "TabelaEdicao.h"
#include "TFilter5.h"

#include <QVariant>

class QTableView;
class QModelIndex;

namespace desossa {

class ModeloPesquisa;

enum pgStyle { pgSingle, pgWordSearch };

// What the module's search dialogs share: the OK/cancel toolbar plus
// "&Localizar" (B_Localizar) and "&Tabela" (B_Tabela), the result grid DBGrid1
// over the rows of the search (Query, read as the grid scrolls), ROWID
// columns hidden, double click on a row presses OK.
class DESOSSA_FORMS_EXPORT PesquisaBase : public TFilter5
{
    Q_OBJECT
public:
    explicit PesquisaBase(QWidget* parent = nullptr);

    QAction* B_Localizar = nullptr;
    QAction* B_Tabela = nullptr;
    QTableView* DBGrid1 = nullptr;
    ModeloPesquisa* Query = nullptr;
    int Tag = 0; // 1 while the search panel is shown

    // Value of column `coluna` (1-based) of the grid's current row; null
    // without rows.
    QVariant valorLinhaAtual(int coluna) const;
    int linhaAtual() const;
    void posicionar(int linha);

public slots:
    virtual void B_LocalizarClick() = 0;
    virtual void DBGrid1TitleClick(int coluna) = 0;

protected:
    // Runs the search statement (linhas + binds) and hides the ROWID columns.
    void abrirQuery(const QStringList& linhas, const ParametrosSql& binds);
    void traduzirTela() override;

private:
    void traduzirBase();
};

} // namespace desossa
