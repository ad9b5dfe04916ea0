#pragma once

#include "desossa_production_export.h"
#include "EstadoEstacao.h"
#include "RotinasLeituraBalanca.h"
#include "TParametrizacaoPeriferico.h"

#include <QObject>
#include <QTimer>

namespace desossa {

class BalancaTerminal;

// The station's scale: the terminal's scale devices (BalancaTerminal), the
// scale choice over qryBalanca, the scale switch b_Liga, and what each
// reading of the scale does to the weighing (EstadoPesagem): gross, net and
// colour on the weight panel, the stable net weight a confirmation records,
// whether a new piece is on the scale, and "F5 - &Confirma" pressed by the
// scale itself (automatic weighing, a Prix scale's answer). Also the notice
// and the state while a lost scale is reconnected, and the wait after a Prix
// weighing.
//
// The scale presses "F5 - &Confirma" only while the weighing is open, and
// once per piece: after a confirmation it pressed was refused, only a piece
// put on the scale after it was emptied.
class DESOSSA_PRODUCTION_EXPORT BalancaEstacao : public QObject
{
    Q_OBJECT
public:
    explicit BalancaEstacao(EstadoEstacao& estado, QObject* parent = nullptr);
    ~BalancaEstacao() override;

    BalancaTerminal& terminal() { return *m_terminal; }

    // Loads a scale item's terminal record (item 0: the terminal's default).
    TParametrizacaoPeriferico carregarParametrizacao(double idParametroBalancaItem) const;

    // Opening: qryBalanca, its first row chosen, the choice's visibility, the
    // chosen scale's record, the port objects.
    void iniciar();
    // exibirEscolhaBalanca for the current entry form and number of scales.
    void exibirEscolha();
    // Scale choice click (also run by the entry form for forms 0 and 3).
    void cmbBalancaClick();
    // The chosen scale made current (conectarBalanca); `abrir` opens it, and
    // without it the weighing stops reading (Pesando false).
    void conectar(bool abrir);
    // The chosen scale's INDICE (its port object), -1 without scales.
    int indice() const;
    double idItemEscolhido() const;
    int quantidade() const { return int(m_estado.qryBalanca.size()); }
    // The record of the chosen item loaded as the current one, the reading
    // routine prepared, the scale connected without opening it (the entry
    // forms that weigh).
    void recarregarEscolhida();

    // Scale switch b_Liga.
    void ligar();
    void desligar();

    // After a Prix weighing: "F5 - &Confirma" disabled and "Aguardando
    // Pesagem ..." shown for `ms`, without blocking the screen; frames that
    // arrive meanwhile are not confirmed.
    void aguardarPrix(int ms = 3000);
    bool aguardandoPrix() const { return m_esperaPrix.isActive(); }
    // Asks a Prix scale for one weighing.
    bool enviarComandoPrix();

    // A frame of the scale (the devices' frames come here); `serial`: from
    // the serial port, read only while the weighing is open.
    void aoReceberQuadro(const QString& quadro, bool serial);

signals:
    void alterada();
    // The scale presses "F5 - &Confirma" with the stable net weight it gave.
    void confirmarPelaBalanca(double liquido);
    // The click handler of "F12 - Manual " is to run (a new piece with a
    // keyboard reader).
    void manualF12Clicado();
    void focarPesoDigitado();

private:
    void aplicarGenerica(const LeituraBalanca& r);
    void aplicarFixa(const LeituraBalanca& r);
    void aceitarNovaPeca();
    void exibir(double bruto, double liquido, const QColor& cor, bool estavel);
    void liberarConfirmaSomenteManual();
    void balancaPerdida(const QString& porta);
    void balancaRestabelecida();

    EstadoEstacao& m_estado;
    BalancaTerminal* m_terminal = nullptr;
    QTimer m_esperaPrix;
};

} // namespace desossa
