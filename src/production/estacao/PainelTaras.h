#pragma once

#include "AvisoOperador.h"
#include "ContextoPainel.h"
#include "DadosEstacaoProduto.h"
#include "desossa_production_export.h"
#include "TarasEstacao.h"

#include <functional>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace desossa {

// The tare panels of the weighing station (Panel3): the industrial container
// panel pnlRecipienteIndustrial ("Recipiente", "Varas" and the container,
// rod and total tares) and the reel / hook-rack / balancer panel
// pnlTaraGancheira ("Tara Carretilha", "Gancheira" with its piece counter,
// "Tara Gancheira", "Balancim"). A thin widget over TarasEstacao, which
// keeps the values and the rules; the station reads the tares in force from
// taras().
//
// Before each action the panel asks the station for the context and the
// station values (setFontes). Messages go out through `mensagem` (shown by
// the panel itself when nothing is connected); a changed tare total through
// `taraAlterada`, for the station's tare and net labels and Edit2.
//
// A tare typed into a field counts once the field is left (or Enter is
// pressed); aplicarEdicaoPendente() takes what is still being typed, for the
// confirmation.
class DESOSSA_PRODUCTION_EXPORT PainelTaras : public QWidget
{
    Q_OBJECT
public:
    using FonteContexto = std::function<ContextoPainel()>;
    using FonteDados = std::function<DadosEstacaoProduto()>;

    explicit PainelTaras(QWidget* parent = nullptr);

    void setFontes(FonteContexto contexto, FonteDados dados);
    // The product field's text (the linked product panel) and whether the
    // species look-up is enabled (the linked species panel).
    void setFonteCodigoProduto(std::function<QString()> fonte) { m_fonteCodigo = std::move(fonte); }
    void setFonteEspecieHabilitada(std::function<bool()> fonte)
    {
        m_fonteEspecie = std::move(fonte);
    }

    TarasEstacao& taras() { return *m_taras; }
    const TarasEstacao& taras() const { return *m_taras; }
    // Works on another model (the station's); null: the panel's own.
    void usarModelo(TarasEstacao* modelo);

    // Takes the text of a tare field still being edited (as leaving it
    // would). False when it was refused (its message was given).
    bool aplicarEdicaoPendente();

    // Container panel.
    QWidget* pnlRecipienteIndustrial = nullptr;
    QComboBox* cmbRecipienteIndustrial = nullptr;
    QLineEdit* edtVaras = nullptr;
    QLabel* lblTaraCarrinho = nullptr;
    QLabel* lblTaraVara = nullptr;
    QLabel* lblTaraTotalRecipiente = nullptr;
    // Reel, hook-rack and balancer panel.
    QWidget* pnlTaraGancheira = nullptr;
    QLabel* lblTaraCarretilha = nullptr;
    QLineEdit* NumEdit1 = nullptr;
    QCheckBox* cbGancheira = nullptr;
    QSpinBox* SpinGancheira = nullptr;
    QLabel* lblTaraGancheira = nullptr;
    QLineEdit* edtTaraGancheira = nullptr;
    QCheckBox* chkBalancim = nullptr;
    QLineEdit* edtTaraBalancim = nullptr;

public slots:
    // FormShow step 14: default and fixed tares.
    void iniciar();
    void carregarTarasFixas();
    // The entry form was applied (cxRadioGroup1Click), for the product code.
    void aplicarFormaEntrada(int formaEntrada, const QString& codigoProduto);
    // habilitaPaineisTara, atualizarRecipienteProduto, setTaraRecipiente.
    void atualizarPaineis(const QString& codigoProduto);
    // "F8-&Gancheira" and "F9-&Tara" from their buttons or keys.
    void SpeedButton4Click() { acaoGancheira(true); }
    void SpeedButton2Click() { acaoTara(true); }
    // The same run by the station itself (FormShow): no company tare, no message.
    void acaoGancheira(bool porBotaoOuTecla);
    void acaoTara(bool porBotaoOuTecla);
    // Opening the weighing in the manual form unticks the hook rack.
    void desmarcarGancheira();
    // Draws the model again (after the product panel changed the tares).
    void atualizarTela();
    // Emits taraAlterada with the current total.
    void avisarTara(desossa::TarasEstacao::FormatoPeso formato = TarasEstacao::FormatoPeso::Curto);
    // Handlers of the panel's controls.
    void cbGancheiraClick(bool marcado);
    void chkBalancimClick(bool marcado);
    void NumEdit1Exit();
    void edtTaraGancheiraExit();
    void edtVarasExit();
    void cmbRecipienteIndustrialCloseUp(int indice);
    // The field for a focus target gets the focus once the current focus
    // change is over.
    void focar(desossa::TarasEstacao::Foco foco);

signals:
    void mensagem(const desossa::AvisoOperador& aviso);
    // T changed: the tare label shows TarasEstacao::textoTara(total), the net
    // label gross − total in `formato`, Edit2 the net value.
    void taraAlterada(double total, desossa::TarasEstacao::FormatoPeso formato);
    // Turn the scale switch off and put "F1-&Abrir" back (green).
    void desligarBalanca();
    // The focus goes to the product field.
    void focoProdutoPedido();
    // An operator action on the panel changed the model.
    void alterada();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    void montarTela();
    void traduzirTela();
    void sincronizar();
    void tratar(const TarasEstacao::Resultado& r);
    void avisar(const AvisoOperador& aviso);
    bool sairCampo(QLineEdit* campo);

    TarasEstacao m_tarasProprio;
    TarasEstacao* m_taras = &m_tarasProprio;
    FonteContexto m_fonteContexto;
    FonteDados m_fonteDados;
    std::function<QString()> m_fonteCodigo;
    std::function<bool()> m_fonteEspecie;
    bool m_tratando = false;
    bool m_ultimoRecusado = false;

    QLabel* m_lblRecipiente = nullptr;
    QLabel* m_lblVaras = nullptr;
    QLabel* m_lblCapRecipiente = nullptr;
    QLabel* m_lblCapVara = nullptr;
    QLabel* m_lblCapTotal = nullptr;
};

} // namespace desossa
