#pragma once

#include "desossa_devices_export.h"
#include "TBalanca.h"
#include "TParametrizacaoPeriferico.h"

#include <functional>
#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

namespace desossa {

class LeitorBalanca;

// The panel's terminal scale row (Q_Parametro_Balanca) read by the fixed
// routine: model and frame layout of the terminal's scale.
struct DESOSSA_DEVICES_EXPORT ParametroBalancaPainel
{
    QString balanca;       // model: "TOLEDO", "LIDER", "DIGITRON", ...
    int Inicio_String = 0; // character code of the frame start
    int Fim_String = 0;    // character code of the frame end
    int POSICOES_ESTAB = 0;
    int POSICOES_PESO = 0;
    int TAMANHO_STRING = 0;
    QString Caracter_Estab;
    int numero_decimais = 2;

    // The same layout from the terminal parameters of the current scale.
    static ParametroBalancaPainel deParametrizacao(const TParametrizacaoPeriferico& p);
};

// The weighing station's working state that the scale reading reads and
// writes. The station (TF_PesagemDesossaDetalhe) owns one and shows its
// display fields; the reading routines (RotinasLeituraBalanca.h) take it.
//
// What the station must do in answer to the reading comes out as signals:
// confirmar() is the click on "F5 - &Confirma" (automatic weighing, Prix
// scale), manualF12Clicado() the click handler of "F12 - Manual ",
// exibicaoAlterada() asks for a repaint of the displays.
//
// Ownership: the scale ports of FListaDeBalanca and the TCP client
// ssClientBalanca are children of this object; ComPortBalanca points into
// the list.
class DESOSSA_DEVICES_EXPORT EstadoLeituraBalanca : public QObject
{
    Q_OBJECT
public:
    explicit EstadoLeituraBalanca(QObject* parent = nullptr);
    ~EstadoLeituraBalanca() override;

    // --- station fields -------------------------------------------------
    bool Pesando = false;      // the weighing is open
    bool Nova_Pesagem = false; // a new piece may be recorded
    bool v_validar_nova_pesagem = false;
    double Peso_Gravar = 0; // net weight the next confirmation records (kg)
    int contador = 0;       // pairing of stable readings (fixed routine)
    double nPeso1 = 1;
    double nPeso2 = 2;
    double nPeso3 = 3;
    bool leitor_usb = false;
    double PesoMinimoBalanca = 0; // product minimum
    QString arquivo_balanca;      // "arquivo_balanca_desossa": scale switch shown when set
    int ligou = 0;
    bool xleu_peso1 = false;
    bool xleu_peso2 = false;
    TBalanca objBalanca;
    TParametrizacaoPeriferico parametroPeriferico;
    ParametroBalancaPainel Q_Parametro_Balanca;
    int formaEntrada = 0;         // 0 Balança, 1 Manual, 2 Leitor, 3 Leitor e Balança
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

    // --- displays -------------------------------------------------------
    QString brutoExibido;            // Label8, "###0.000"
    QString liquidoExibido;          // Label22, "###0.000"
    QColor corLiquido;               // Label22's colour
    QString pesoDigitado;            // Edit2
    bool confirmaHabilitado = false; // "F5 - &Confirma"
    bool pesagemAutomatica = false;  // "&Pesagem Automática" checked
    bool pesagemAutomaticaVisivel = false;
    bool manualF12 = false;                // "F12 - Manual " checked
    bool pesagemManual = false;            // "Pesagem Manual" checked
    bool aguardandoPesagemVisivel = false; // "Aguardando Pesagem ..."
    bool pesoConfirmadoVisivel = false;    // "Peso Confirmado!"

    // --- devices --------------------------------------------------------
    QList<LeitorBalanca*> FListaDeBalanca;
    bool listaBalancasMontada = false;
    LeitorBalanca* ComPortBalanca = nullptr; // current serial scale port, or none
    LeitorBalanca* ssClientBalanca;          // the one TCP client of the station
    // Opens a serial scale port of conectarBalanca (open = true). By default
    // the port takes the record's settings and opens PortaComunicacao; the
    // station may put the terminal routines here (saved settings, port
    // discovery).
    std::function<void(LeitorBalanca&, const TParametrizacaoPeriferico&)> abrirPortaSerial;
    // A new port object of FListaDeBalanca, wired to the reading routines.
    LeitorBalanca* adicionarPorta(bool serial);

    bool balancaPrix() const { return parametroPeriferico.protocoloBalancaPrix == 1; }
    // "F5 - &Confirma" stays enabled whatever the scale says.
    bool confirmaLivre() const { return pesagemManual || balancaPrix(); }

    // "Peso Confirmado!" shown by the confirmation; Timer1 hides it after 3000 ms.
    QTimer Timer1;
    void mostrarPesoConfirmado();
    void Timer1Timer();

signals:
    void confirmar();
    void manualF12Clicado();
    void exibicaoAlterada();
    void mensagem(const QString& texto);
    // Port warnings, shown with the title ".:: Advertência ::.".
    void aviso(const QString& texto);
    void focarPesoDigitado();
    // A Prix answer that was not confirmed (moving or unreadable), with the
    // text for the operator.
    void prixRecusado(const QString& texto);
};

} // namespace desossa
