#pragma once

#include "ConfiguracaoConexao.h"
#include "desossa_sala_export.h"

#include <QHostAddress>
#include <QString>
#include <QStringList>

namespace desossa {

// Settings of the room's page service. The database is the [banco] section of
// the settings file (ConfiguracaoConexao); a section [sala] of the same file
// may add:
//   usuario=sala                 the read-only login the service reads with
//   arquivo_senha=/path          its password file (chmod 600)
//   servidor_leitura=h1,h2       servers to read from, a streaming standby
//                                first (libpq target_session_attrs=
//                                prefer-standby); the notifications always
//                                come from the primary ([banco] servidor)
//   endereco=0.0.0.0             address to listen on (127.0.0.1)
//   porta=8443                   port (8080; 0: any free port)
//   certificado=/path/sala.crt   HTTPS certificate (PEM), needed on any address but
//                                127.0.0.1 and ::1
//   chave=/path/sala.key         its private key (PEM, chmod 600)
// The command line overrides the file (--endereco, --porta, --certificado,
// --chave). Unknown keys in [sala] are an error naming the file.
struct DESOSSA_SALA_EXPORT ConfiguracaoSala
{
    ConfiguracaoConexao banco; // the primary (notifications)
    QString servidorLeitura;   // empty: the primary
    QHostAddress endereco = QHostAddress(QHostAddress::LocalHost);
    int porta = 8080;
    QString certificado;
    QString chave;

    static ConfiguracaoSala carregar(const QString& arquivo);

    // On any address but 127.0.0.1 and ::1 (the machine's own, the default)
    // the page asks for a supervisor's login and speaks HTTPS.
    bool exigeLogin() const
    {
        return endereco != QHostAddress(QHostAddress::LocalHost) &&
               endereco != QHostAddress(QHostAddress::LocalHostIPv6);
    }
    // What is wrong with the settings for serving ("" when nothing).
    QString problema() const;
};

} // namespace desossa
