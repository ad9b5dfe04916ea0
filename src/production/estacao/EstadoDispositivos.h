#pragma once

#include "desossa_production_export.h"

#include <functional>
#include <QCoreApplication>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QTcpSocket;

namespace desossa {

struct EstadoEstacao;

// What the station's status strip shows, without a window: the scale, the
// label printer and the database, each connected, reconnecting or away
// since a time, so the operator knows before pressing F5 why a weighing would
// be refused. A round every few seconds (and on demand):
// - the scale: the station's own reconnection notice (BalancaEstacao);
// - the printer: the label port of the station's printer dialog, tried
//   without sending anything (a network printer is connected to and left;
//   a device or file must exist); queues and the system printer are not tried;
// - the database: a trivial statement on the station's session between two
//   operator actions (never inside a transaction); a lost session is opened
//   again as every statement does (SessaoBanco), so the strip turns back to
//   connected as soon as the server answers. A session the strip found lost
//   and opened again never reached the operator as an error, so the strip
//   tells it once (bancoRestabelecido): when its own statement met the loss
//   and the session was opened again, or when the server answers again after
//   the strip saw it away. A loss an operator action met first was told by
//   that action and is not told again.
class DESOSSA_PRODUCTION_EXPORT EstadoDispositivos : public QObject
{
    Q_OBJECT

public:
    enum class Situacao { NaoVerificado, Conectado, Reconectando, Ausente };
    struct Item
    {
        Situacao situacao = Situacao::NaoVerificado;
        QDateTime desde; // Ausente: since when
    };

    EstadoDispositivos(const EstadoEstacao& estacao, std::function<QString()> portaImpressora,
                       QString nomeBase = QStringLiteral("Data_Base"), QObject* pai = nullptr);
    ~EstadoDispositivos() override;

    // Starts the rounds (every `ms`).
    void iniciar(int ms = 5000);
    // One round now.
    void atualizar();

    const Item& balanca() const { return m_balanca; }
    const Item& impressora() const { return m_impressora; }
    const Item& banco() const { return m_banco; }

    // What the operator reads when the strip found the session lost and
    // opened again.
    static QString textoBancoRestabelecido();

    // "Balança: conectada", "Impressora: ausente desde 14:32", "Banco: reconectando".
    static QString texto(const QString& dispositivo, const Item& item);
    QString textoBalanca() const;
    QString textoImpressora() const;
    QString textoBanco() const;

signals:
    void alterado();
    // The database session was lost and is open again, and no action told
    // the operator (see above): once per loss.
    void bancoRestabelecido();

private:
    void definir(Item& item, Situacao s);
    void verificarImpressora();
    void verificarBanco();

    const EstadoEstacao& m_estacao;
    std::function<QString()> m_portaImpressora;
    QString m_base;
    QTimer m_timer;
    Item m_balanca, m_impressora, m_banco;
    QPointer<QTcpSocket> m_sonda;
};

} // namespace desossa
