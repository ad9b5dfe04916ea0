#include "PacoteSerial.h"

#include "AvisoDispositivo.h"
#include "RotinasPeriferico.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace desossa {

PacoteSerial::PacoteSerial(QObject* parent)
    : QObject(parent)
{
}

void PacoteSerial::setPorta(QSerialPort* porta)
{
    if (m_porta == porta)
        return;
    disconnect(m_conexaoLeitura);
    disconnect(m_conexaoErro);
    m_porta = porta;
    m_quadro.limpar();
    if (porta) {
        m_conexaoLeitura = connect(porta, &QSerialPort::readyRead, this, &PacoteSerial::lerDados);
        m_conexaoErro = connect(porta, &QSerialPort::errorOccurred, this, &PacoteSerial::tratarErro);
    }
}

void PacoteSerial::setInicio(const QString& inicio)
{
    m_quadro.setInicio(inicio.toLatin1());
}

void PacoteSerial::setFim(const QString& fim)
{
    m_quadro.setFim(fim.toLatin1());
}

void PacoteSerial::alimentar(const QByteArray& dados)
{
    for (const QByteArray& p : m_quadro.alimentar(dados))
        emit pacote(QString::fromLatin1(p));
}

void PacoteSerial::lerDados()
{
    if (!m_porta)
        return;
    const QByteArray dados = m_porta->readAll();
    for (const QByteArray& p : m_quadro.alimentar(dados)) {
        emit pacote(QString::fromLatin1(p));
        // A handler may have closed or re-bound the port.
        if (!m_porta || !m_porta->isOpen())
            break;
    }
}

void PacoteSerial::tratarErro(QSerialPort::SerialPortError erro)
{
    // An unplugged adapter reports ResourceError; a line whose other end went
    // away (a pseudo-terminal's master closed) keeps reporting ReadError on
    // every read. Either way the port is closed, or the error would repeat
    // without end.
    if ((erro != QSerialPort::ResourceError && erro != QSerialPort::ReadError) || !m_porta || !m_porta->isOpen())
        return;
    const QString nome = nomePorta(*m_porta);
    m_porta->close();
    m_quadro.limpar();
    emit portaPerdida(nome);
    if (m_avisarPerda)
        mostrarAviso(QCoreApplication::translate("desossa::RotinasPeriferico",
                                                 "Porta de Comunicação parametrizada %1 não existe ou está indisponível.")
                         .arg(u'"' + nome + u'"'));
}

} // namespace desossa
