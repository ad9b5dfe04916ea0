#pragma once

#include "TF_PesquisaGlobal5.h"

#include <optional>

class QCheckBox;
class QPushButton;

namespace desossa {

// What TF_PesquisaGlobal5Report searches.
struct TParametrosPesquisa
{
    QString Sql;
    int CampoResultado = 1; // 1-based column returned
    QString CampoAtivo;     // column holding 1 (active) or 0; "ATIVO" when the statement has it
    bool MultiplaSelecao = false; // the statement then has a column "SEL" (0/1)
    QString CampoOrdem;
    ParametrosSql Binds;
};

// Search with an active/inactive filter ("Ativos", "Inativos") and, with
// MultiplaSelecao, ticks in the "SEL" column and the buttons "Selecionar
// Todos", "Desmarcar Todos", "Inverter Seleção". Returns the texts of column
// CampoResultado of the ticked rows (the only row when there is one; the
// current row without multiple selection); nothing when cancelled.
class DESOSSA_FORMS_EXPORT TF_PesquisaGlobal5Report : public TF_PesquisaGlobal5
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);

    std::optional<QStringList> Open(const TParametrosPesquisa& parametros);

    QWidget* pnlAtivo = nullptr;
    QCheckBox* chkAtivos = nullptr;
    QCheckBox* chkInativos = nullptr;
    QWidget* pnlSelecao = nullptr;
    QPushButton* btnSelecionarTodos = nullptr;
    QPushButton* btnDesmarcarTodos = nullptr;
    QPushButton* btnInverterSelecao = nullptr;

    static QString textoInformeSituacao();

public slots:
    void B_LocalizarClick() override;

protected:
    QStringList montarTexto(const QString& statement, const QString& OrderField) const override;
    void completarCondicao(QStringList& linhas) const override;
    bool escolheUnicaLinha() const override { return true; }
    void traduzirTela() override;

private:
    void traduzirReport();
    void marcarTodos(int modo); // 0 clear, 1 set, 2 invert

    QString m_campoAtivo;
};

} // namespace desossa
