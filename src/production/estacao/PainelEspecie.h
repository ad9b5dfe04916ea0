#pragma once

#include "ContextoPainel.h"
#include "DadosEstacaoProduto.h"
#include "desossa_production_export.h"

#include <functional>
#include <QList>
#include <QSqlRecord>
#include <QWidget>

class QComboBox;
class QLabel;

namespace desossa {

// The species, typing and quality look-ups of the weighing station
// (pnlDadosEspecie): "Espécie" (DBLookupComboBox1 over Q_Especie, key
// ID_ESPECIE_GADO), "Tipificação" (DBLookupComboBox2 over
// Q_SiglaTipificacao, key ID_TIPIFICACAO_GADO) and "Qualidade"
// (DBLookupComboBox3 over Q_QualidadeCarcaca, key ID_QUALIDADE_CARCACA);
// each shows DESCRICAO. The statements are EntradaProdutoEstacao's.
class DESOSSA_PRODUCTION_EXPORT PainelEspecie : public QWidget
{
    Q_OBJECT
public:
    using FonteContexto = std::function<ContextoPainel()>;
    using FonteDados = std::function<DadosEstacaoProduto()>;

    explicit PainelEspecie(QWidget* parent = nullptr);

    void setFontes(FonteContexto contexto, FonteDados dados);

    // FormShow step 16: opens the three look-ups for the order (company,
    // user, the order's family and origin) and selects their first rows.
    void abrir();
    // Shows look-ups read elsewhere (the station's) and selects their first rows.
    void mostrar(const QList<QSqlRecord>& especies, const QList<QSqlRecord>& tipificacoes,
                 const QList<QSqlRecord>& qualidades);
    // The look-ups can be changed by the operator (FormShow step 19,
    // TestaNumeracaoPecas).
    void setEditavel(bool editavel);
    bool editavel() const;
    // LimpaDados: the current rows selected again.
    void reselecionar();

    // The chosen rows (0 / empty when none).
    double idEspecieGado() const;
    double idTipificacaoGado() const;
    QString siglaTipificacao() const;
    double descontoTipificacao() const;
    double idQualidadeCarcaca() const;
    // Selects by key; false when the key is not listed.
    bool selecionarEspecie(double id);
    bool selecionarTipificacao(double id);
    bool selecionarQualidade(double id);

    QComboBox* DBLookupComboBox1 = nullptr;
    QComboBox* DBLookupComboBox2 = nullptr;
    QComboBox* DBLookupComboBox3 = nullptr;

public slots:
    // "F3-&Espécie", "F4-&Tipif.", "F6-&Qual." after the station turned the
    // scale switch off.
    void focarEspecie();
    void focarTipificacao();
    void focarQualidade();

signals:
    void especieAlterada(double idEspecieGado);

protected:
    void changeEvent(QEvent* evento) override;

private:
    void traduzirTela();
    static void preencher(QComboBox* lista, const QList<QSqlRecord>& linhas, const QString& chave);
    static double chaveAtual(const QComboBox* lista);
    static bool selecionar(QComboBox* lista, double id);

    FonteContexto m_fonteContexto;
    FonteDados m_fonteDados;
    QList<QSqlRecord> m_tipificacoes;
    QLabel* m_lblEspecie = nullptr;
    QLabel* m_lblTipificacao = nullptr;
    QLabel* m_lblQualidade = nullptr;
    double m_especie = 0, m_tipificacao = 0, m_qualidade = 0;
};

} // namespace desossa
