#pragma once

#include "PesquisaBase.h"

class QLineEdit;
class QRadioButton;

namespace desossa {

// Search through a parameter of the caller's statement: the statement holds
// the bind :WordSearch, which receives the typed text (trimmed, upper case)
// with "%" around it ("Conteúdo"), after it ("Iniciado por") or before it
// ("Terminado por"). The statement runs on showing and on "&Pesquisar"
// (B_Localizar). On OK the value of column ResultField is returned and every
// column of the chosen row is kept for GetResults.
class DESOSSA_FORMS_EXPORT TF_PesquisaGlobal : public PesquisaBase
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);

    QVariant Open(const QString& statement, int ResultField, const ParametrosSql& binds = {});
    // Column `posicao` (1-based) of the row chosen by the last OK.
    QVariant GetResults(int posicao) const;

    QLineEdit* Word_Search = nullptr;
    QRadioButton* rbConteudo = nullptr;
    QRadioButton* rbIniciado = nullptr;
    QRadioButton* rbTerminado = nullptr;

    const QString& sqlAtual() const { return m_sql; }
    static QString textoErroFiltro(); // "Erro no filtro!"

public slots:
    void B_LocalizarClick() override;
    void DBGrid1TitleClick(int coluna) override;

protected:
    bool teclaEnter(QWidget* foco) override;
    void showEvent(QShowEvent* e) override;
    void traduzirTela() override;

private:
    void traduzirPesquisa();
    void rodar();

    QString m_sql;
    ParametrosSql m_binds;
    QVariantList m_resultados;
};

} // namespace desossa

// The module creates and frees every search dialog through this header.
#include "TF_PesquisaGlobal2.h"
#include "TF_PesquisaGlobal5.h"
#include "TF_PesquisaGlobal5Report.h"
