#pragma once

#include "ClausulasConsulta.h"
#include "PesquisaBase.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace desossa {

// The search dialog of the module's flows (caption "Pesquisa "). Open() shows
// the rows of a statement; the operator narrows them with a condition on one
// column (search panel Panel1: text Word_Search, column list ComboBox1,
// operator list ComboBox2, case options), sorts them by a title click and
// picks one. The typed text is always a bound value.
//
//   QVariant codigo = F_PesquisaGlobal5->Open(
//       u"SELECT CODIGO_PRODUTO, DESCRICAO FROM ... WHERE CODIGO_EMPRESA = :EMPRESA"_s,
//       1, u"DESCRICAO"_s, pgWordSearch, 3, 2, {{u"EMPRESA"_s, empresa}});
//   if (!codigo.isNull()) ...
class DESOSSA_FORMS_EXPORT TF_PesquisaGlobal5 : public PesquisaBase
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);

    // Value of column ResultField (1-based) of the chosen row; null when
    // cancelled. OrderField may be empty; DefaultOperator and DefaultField are
    // 1-based choices of the operator and column lists. `binds` are the
    // statement's own parameters. Database errors reach the caller.
    QVariant Open(const QString& statement, int ResultField, const QString& OrderField = {},
                  pgStyle Style = pgWordSearch, int DefaultOperator = 1, int DefaultField = 1,
                  const ParametrosSql& binds = {});

    QWidget* Panel1 = nullptr;
    QLineEdit* Word_Search = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QRadioButton* rbMaiusculas = nullptr;
    QRadioButton* rbMinusculas = nullptr;
    QRadioButton* rbIdentico = nullptr;

    // The statement text as it stands (lines).
    const QStringList& linhasSql() const { return m_linhas; }

public slots:
    void B_LocalizarClick() override;
    void DBGrid1TitleClick(int coluna) override;

protected:
    // Operators of ComboBox2, in its order.
    virtual QList<ClausulasConsulta::Operador> operadores() const;
    // Whether a ROWID column stays in the column list.
    virtual bool listaRowid() const { return false; }
    // Whether a search with exactly one row closes the dialog with it.
    virtual bool escolheUnicaLinha() const { return true; }
    // The search statement built from scratch (a variant wraps it its way).
    virtual QStringList montarTexto(const QString& statement, const QString& OrderField) const;
    // Runs after the condition line has been put in place, before opening.
    virtual void completarCondicao(QStringList& linhas) const { Q_UNUSED(linhas); }
    // Shows the dialog for the statement and returns whether OK closed it.
    bool executar(const QString& statement, int ResultField, const QString& OrderField,
                  pgStyle Style, int DefaultOperator, int DefaultField, const ParametrosSql& binds);

    bool teclaEnter(QWidget* foco) override;
    void showEvent(QShowEvent* e) override;
    void traduzirTela() override;

    QStringList m_linhas;
    ParametrosSql m_binds;

private:
    void traduzirPesquisa5();
    void preencherOperadores();
    void atualizarLocalizar();

    QAction* m_localizarGrade = nullptr;
};

} // namespace desossa
