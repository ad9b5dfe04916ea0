#pragma once

#include "desossa_production_export.h"
#include "RotinasLeituraBalanca.h"
#include "TParametrizacaoPeriferico.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QTimer>

namespace desossa {

// The weighing station's working state of the weighing itself: whether it
// is open and may take a new piece, the stable net weight the scale gave,
// the tares, the terminal record of the current scale, and what the weight
// panel shows. The station's scale (BalancaEstacao) turns each reading of
// the scale into these fields; the entry forms, the cycle and the
// confirmation read and write them; the screen shows them.
class DESOSSA_PRODUCTION_EXPORT EstadoPesagem : public QObject
{
    Q_OBJECT
public:
    explicit EstadoPesagem(QObject* parent = nullptr);

    bool Pesando = false;      // the weighing is open
    bool Nova_Pesagem = false; // a new piece may be recorded
    bool v_validar_nova_pesagem = false;
    // The stable, positive net weight the scale gave last (kg); 0 while the
    // scale gives none (after a weighing, with the scale away).
    double Peso_Gravar = 0;
    ParesEstaveis pares; // contador, nPeso1, nPeso2, nPeso3 of the fixed routine
    bool leitor_usb = false;
    double PesoMinimoBalanca = 0; // product minimum
    QString arquivo_balanca;      // "arquivo_balanca_desossa": scale switch shown when set
    int ligou = 0;
    bool xleu_peso1 = false;
    bool xleu_peso2 = false;
    TParametrizacaoPeriferico parametroPeriferico; // the current scale's terminal record
    double pesoUltimaPesagem = 0; // Peso of Q_Principal: the last recorded weighing

    // Tares (kg): reel NumEdit1, hook rack edtTaraGancheira, containers
    // vTaraTotalRecipiente, balancer edtTaraBalancim; taraExibida is the value
    // shown by Label19 ("-" and the total tare).
    double taraBobina = 0;
    double taraGancheira = 0;
    double taraRecipiente = 0;
    double taraBalancim = 0;
    double taraExibida = 0;
    double taraTotal() const { return taraBobina + taraGancheira + taraRecipiente + taraBalancim; }

    // What the weight panel and the controls around it show.
    QString brutoExibido;            // Label8, "###0.000"
    QString liquidoExibido;          // Label22, "###0.000"
    QColor corLiquido;               // Label22's colour
    bool estavelExibido = false;     // the stable mark: the last reading shown is stable
    // The scale's last reading was stable, whether or not it was shown
    // (objBalanca.PesoEstavel: the label reading looks at it).
    bool leituraEstavel = false;
    QString pesoDigitado;            // Edit2, as the station last put it there
    quint64 revisaoPesoDigitado = 0; // counts what the station put in Edit2
    void definirPesoDigitado(const QString& texto)
    {
        pesoDigitado = texto;
        ++revisaoPesoDigitado;
    }
    bool confirmaHabilitado = false; // "F5 - &Confirma"
    bool pesagemAutomatica = false;  // "&Pesagem Automática" checked
    bool pesagemAutomaticaVisivel = false;
    bool manualF12 = false;                // "F12 - Manual " checked
    bool pesagemManual = false;            // "Pesagem Manual" checked
    bool aguardandoPesagemVisivel = false; // "Aguardando Pesagem ..."
    bool pesoConfirmadoVisivel = false;    // "Peso Confirmado!"
    // The scale's connection is lost: no weight is shown or taken from it.
    bool balancaAusente = false;
    // A confirmation the scale pressed was refused for the piece on it: the
    // scale presses "F5 - &Confirma" again only for a new piece, after the
    // scale was emptied.
    bool aguardandoBalancaVazia = false;

    bool balancaPrix() const { return parametroPeriferico.protocoloBalancaPrix == 1; }
    // "F5 - &Confirma" stays enabled whatever the scale says.
    bool confirmaLivre() const { return pesagemManual || (balancaPrix() && !balancaAusente); }

    // "Peso Confirmado!" shown by the confirmation; Timer1 hides it after 3000 ms.
    QTimer Timer1;
    void mostrarPesoConfirmado();
    void Timer1Timer();

signals:
    void exibicaoAlterada();
};

} // namespace desossa
