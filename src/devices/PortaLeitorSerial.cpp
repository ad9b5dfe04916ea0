#include "PortaLeitorSerial.h"

#include "DialogoPortaSerial.h"
#include "RotinasPeriferico.h"

using namespace Qt::StringLiterals;

namespace desossa {

PortaLeitorSerial::PortaLeitorSerial(QObject* parent) : QObject(parent)
{
    // Design values of the reader port until the terminal's are applied.
    m_porta.setObjectName(u"ComPortLeitor"_s);
    definirNomePorta(m_porta, u"COM1"_s);
    m_porta.setBaudRate(9600);
    m_porta.setDataBits(QSerialPort::Data8);
    m_porta.setParity(QSerialPort::NoParity);
    m_porta.setStopBits(QSerialPort::OneStop);
    m_pacote.setObjectName(u"ComDataPacketLeitor"_s);
    m_pacote.setPorta(&m_porta);
    connect(&m_pacote, &PacoteSerial::pacote, this, &PortaLeitorSerial::aoReceberPacote);
    connect(&m_pacote, &PacoteSerial::portaPerdida, this, [this] { emit conexaoAlterada(false); });
}

PortaLeitorSerial::~PortaLeitorSerial()
{
    m_pacote.setPorta(nullptr);
    if (m_porta.isOpen())
        m_porta.close();
}

bool PortaLeitorSerial::serial() const
{
    return m_parametros.TipoLeitor == u"S"_s;
}

bool PortaLeitorSerial::abrir()
{
    if (!serial())
        return false;
    bool ok = false;
    try {
        ok = ConfigurarPortaLeitor(&m_porta, m_pacote, m_parametros);
        if (!m_fim.isEmpty())
            m_pacote.setFim(m_fim);
    } catch (...) {
        ok = false;
    }
    emit conexaoAlterada(m_porta.isOpen());
    return ok;
}

void PortaLeitorSerial::fechar()
{
    const bool estava = m_porta.isOpen();
    FecharPorta(&m_porta);
    if (estava)
        emit conexaoAlterada(false);
}

void PortaLeitorSerial::bloquear()
{
    if (serial() && m_porta.isOpen())
        m_pacote.setDescartarNulos(true);
}

void PortaLeitorSerial::liberar()
{
    if (serial() && m_porta.isOpen()) {
        m_porta.clear(QSerialPort::AllDirections);
        m_porta.readAll();
        m_pacote.limpar();
    }
    m_pacote.setDescartarNulos(false);
}

void PortaLeitorSerial::aoReceberPacote(const QString& texto)
{
    // A code that arrives while the previous one is still being processed
    // (a message box turning the loop) is dropped, as the buffer flush at
    // the end of the processing would drop it.
    if (m_processando)
        return;
    const QString codigo = texto.trimmed();
    if (codigo.isEmpty())
        return;
    m_processando = true;
    bloquear();
    try {
        emit codigoLido(codigo);
    } catch (...) {
        liberar();
        m_processando = false;
        throw;
    }
    liberar();
    m_processando = false;
}

void PortaLeitorSerial::configurar(QWidget* pai)
{
    if (!serial())
        return;
    fechar();
    DialogoPortaSerial dialogo(ConfiguracaoPortaSerial::daPorta(m_porta), pai);
    if (dialogo.exec() == QDialog::Accepted) {
        dialogo.configuracao().aplicar(m_porta);
        GravarConfiguracaoPorta(m_porta, QString(), u"PORT.INI"_s);
        // The settings chosen are kept: the next opening reads them from
        // "PORT.INI" instead of the terminal's record.
        m_parametros.Parametrizado = false;
    }
    abrir();
}

} // namespace desossa
