#pragma once

#include "desossa_production_export.h"
#include "EstadoEstacao.h"
#include "TParametrizacaoPeriferico.h"

#include <QObject>
#include <QTimer>

namespace desossa {

// The station's scales: the scale choice over qryBalanca, the terminal's port
// objects (FListaDeBalanca) with their serial ports named ComPortBalanca, so
// that "PORT.INI" keeps their settings under that section, opening a serial
// scale with the terminal routines (saved settings without parameters, port
// discovery), the TCP client, the scale switch b_Liga, the notice shown while
// a lost scale is being reconnected, and the wait after a Prix weighing.
class DESOSSA_PRODUCTION_EXPORT BalancaEstacao : public QObject
{
    Q_OBJECT
public:
    explicit BalancaEstacao(EstadoEstacao& estado, QObject* parent = nullptr);

    // Loads a scale item's terminal record (item 0: the terminal's default).
    TParametrizacaoPeriferico carregarParametrizacao(double idParametroBalancaItem) const;

    // Opening: qryBalanca, its first row chosen, the choice's visibility, the
    // chosen scale's record with the framer characters, the port objects.
    void iniciar();
    // exibirEscolhaBalanca for the current entry form and number of scales.
    void exibirEscolha();
    // Scale choice click (also run by the entry form for forms 0 and 3).
    void cmbBalancaClick();
    // conectarBalanca for the chosen scale.
    void conectar(bool abrir);
    // The chosen scale's INDICE (its port object), -1 without scales.
    int indice() const;
    double idItemEscolhido() const;
    int quantidade() const { return int(m_estado.qryBalanca.size()); }

    // Scale switch b_Liga.
    void ligar();
    void desligar();

    // After a Prix weighing: "F5 - &Confirma" disabled and "Aguardando
    // Pesagem ..." shown for `ms`, without blocking the screen; frames that
    // arrive meanwhile are not confirmed.
    void aguardarPrix(int ms = 3000);
    bool aguardandoPrix() const { return m_esperaPrix.isActive(); }

signals:
    void alterada();

private:
    void acompanhar(class LeitorBalanca* porta);

    EstadoEstacao& m_estado;
    QTimer m_esperaPrix;
};

} // namespace desossa
