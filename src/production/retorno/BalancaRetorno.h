#pragma once

#include "desossa_production_export.h"
#include "LeitorBalanca.h"
#include "TBalanca.h"
#include "TParametrizacaoPeriferico.h"

#include <QObject>
#include <QPointer>

namespace desossa {


// The scale of the return weighing: the terminal's scale (the station's
// parameters) on its serial port or TCP connection through LeitorBalanca,
// its frames parsed by TBalanca, and the rules that decide when a weighing
// may be confirmed:
// - frames count only while a valid label has been read (Pesando);
// - a stable reading at or below PesoMinimoNovaPesagem, or any reading below
//   it, means the scale was emptied (Nova_Pesagem);
// - a stable positive reading after the scale was emptied enables the
//   confirmation, and with "Pesagem Automática" confirms at once;
// - otherwise the confirmation is left as the protocol wants it (a Prix
//   scale weighs on demand: enabled with the light on; any other disabled).
// Without a scale (terminal without serial port, or no scale configured)
// nothing is opened and the screen takes the typed weight.
class DESOSSA_PRODUCTION_EXPORT BalancaRetorno : public QObject
{
    Q_OBJECT
public:
    explicit BalancaRetorno(const TParametrizacaoPeriferico& parametros,
                            QObject* parent = nullptr);
    ~BalancaRetorno() override;

    const TParametrizacaoPeriferico& parametros() const { return m_parametros; }
    // The terminal has a scale this screen reads ("S" serial, "I" TCP).
    bool temBalanca() const;
    bool prix() const { return m_parametros.protocoloBalancaPrix == 1; }

    // Opening and closing the scale's port or connection.
    void abrir();
    void fechar();
    LeitorBalanca* porta() const { return m_porta; }

    // One frame of the scale.
    void processarQuadro(const QString& quadro);
    // The confirmation as the protocol wants it while nothing enables it.
    void confirmaDoProtocolo();
    // Asks a Prix scale for one reading; false when the port is closed.
    bool solicitarLeituraPrix();

    bool Pesando = false;
    bool Nova_Pesagem = false;
    bool automatica = false; // "Pesagem Automática"
    double tara = 0;
    double PesoMinimoNovaPesagem = 0;

    double bruto() const { return m_bruto; }
    double liquido() const { return m_bruto - tara; }
    bool confirmaHabilitado() const { return m_confirma; }
    bool luz() const { return m_luz; }
    void definirConfirma(bool habilitado, bool luz);

signals:
    // Gross, net or the confirmation changed.
    void alterada();
    // A stable weight confirms by itself (automatic weighing, or a Prix
    // frame).
    void confirmar();
    void aviso(const QString& texto);

private:
    TParametrizacaoPeriferico m_parametros;
    TBalanca objBalanca;
    QPointer<LeitorBalanca> m_porta;
    double m_bruto = 0;
    bool m_confirma = false;
    bool m_luz = false;
};

} // namespace desossa
