#pragma once

#include "TParametrizacaoPeriferico.h"
#include "desossa_devices_export.h"

#include <QString>
#include <QVariant>

class QObject;
class QSerialPort;
class QTcpSocket;

namespace desossa {

class PacoteSerial;

// Terminal equipment routines: loading the terminal's parameter record,
// opening and closing the scale and reader ports, the port file "PORT.INI" and
// scale port discovery. Everything runs on the user-interface thread; the
// waits (AguardarConexaoBalancaIP, LerPorta, DetectarPortaSerial) block it
// for the short times the terminals have always waited.
//
// Port names: a serial port object carries the operator's port name ("COM3")
// and opens the device that MapaPortas maps it to. Use definirNomePorta /
// nomePorta instead of QSerialPort::setPortName / portName.
//
// Warnings go through mostrarAviso (AvisoDispositivo.h).

// Loads the record of a terminal for a company; scale item 0 = the terminal's
// default item. Database errors propagate (ErroBanco).
DESOSSA_DEVICES_EXPORT TParametrizacaoPeriferico CarregarParametrizacaoPeriferico(int codigoEmpresa,
                                                                                   const QString& nomeTerminal,
                                                                                   int itemBalanca);

// Conversions of the terminal tables' texts (upper-cased first).
DESOSSA_DEVICES_EXPORT TParidadePeriferico paridadeDoTexto(const QString& texto);
DESOSSA_DEVICES_EXPORT TControleFluxo controleFluxoDoTexto(const QString& texto);

// Scale port: a QSerialPort or a QTcpSocket. True when a serial port was
// opened (a TCP connection completes later: AguardarConexaoBalancaIP).
DESOSSA_DEVICES_EXPORT bool ConfigurarPortaBalanca(QObject* porta, const TParametrizacaoPeriferico& parametros);
// Reader port with its packet framer. True when the port was opened.
DESOSSA_DEVICES_EXPORT bool ConfigurarPortaLeitor(QObject* porta, PacoteSerial& pacote,
                                                  const TParametrizacaoPeriferico& parametros);
// Closes a serial port (saving its settings to "PORT.INI" first) or a TCP
// connection. Null or closed objects are left alone.
DESOSSA_DEVICES_EXPORT void FecharPorta(QObject* porta);

// The port's settings into section <objectName> (or "ComPort") of
// pasta + arquivo; pasta empty = PastaTemporaria(). Errors are ignored.
DESOSSA_DEVICES_EXPORT void GravarConfiguracaoPorta(const QSerialPort& porta, const QString& pasta,
                                                    const QString& arquivo);
// The reverse: settings of the port's section, when the file has it (true).
// The port must be closed.
DESOSSA_DEVICES_EXPORT bool CarregarConfiguracaoPorta(QSerialPort& porta, const QString& pasta,
                                                      const QString& arquivo);

// Sets the operator's port name and the device it maps to.
DESOSSA_DEVICES_EXPORT void definirNomePorta(QSerialPort& porta, const QString& nome);
// The operator's port name of the port (its device path when none was set).
DESOSSA_DEVICES_EXPORT QString nomePorta(const QSerialPort& porta);

// Whether the port can be opened now: the device exists and no other program
// (or port object) holds it.
DESOSSA_DEVICES_EXPORT bool PortaExiste(const QString& nomePorta);
DESOSSA_DEVICES_EXPORT bool AguardarConexaoBalancaIP(QTcpSocket& cliente);
// Opens the port on the name and waits up to ~0.15 s for data; the text read
// (Latin-1) or empty. The port stays open on that name.
DESOSSA_DEVICES_EXPORT QString LerPorta(QSerialPort& porta, const QString& nomePorta);
// Finds the scale on the configured port or on COM1..COM20 (only when the
// record asks for discovery) and stores a new port in the database.
DESOSSA_DEVICES_EXPORT void DetectarPortaSerial(const TParametrizacaoPeriferico& parametros, QSerialPort& porta);
DESOSSA_DEVICES_EXPORT void GravarPortaSerialBalanca(const TParametrizacaoPeriferico& parametros,
                                                     const QString& nomePorta);

// The module's temporary folder: "temp/" inside the workstation folder
// (pastaEstacao()), with a trailing '/', created when missing; the system
// temporary folder + "desossa/" when that cannot be created. The serial
// settings' "PORT.INI" lives here (the printer port's ".\PORT.INI" lives in
// the workstation folder itself).
DESOSSA_DEVICES_EXPORT QString PastaTemporaria();

DESOSSA_DEVICES_EXPORT QString SomenteDigitos(const QString& texto);
DESOSSA_DEVICES_EXPORT QString SubstituirCaractere(const QString& texto, QChar caractere, QChar substituto);
DESOSSA_DEVICES_EXPORT QVariant Nvl(const QVariant& valor, const QVariant& substituto);

} // namespace desossa
