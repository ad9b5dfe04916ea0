/*
 * Takes each barcode, from the serial reader or from elsewhere, through one handler that pauses
 * the scale, lets the station process the label, moves the focus and brings the scale back.
 * Packets from the port enter by aoReceberPacote, which turns them away while m_processando is
 * set; other sources call the handler directly. Progress is kept in the EstadoLeitor owned by the
 * station, so changes made here are seen there. The parameters must be set before abrirPorta,
 * which reads the reader type from them.
 */
#include "LeitorCodigoBarras.h"

#include "AvisoDispositivo.h"
#include "CodigoEtiqueta.h"
#include "DialogoPortaSerial.h"
#include "RotinasPeriferico.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace desossa {

EstacaoLeitor::~EstacaoLeitor() = default;

LeitorCodigoBarras::LeitorCodigoBarras(EstacaoLeitor& estacao, QObject* parent)
    : QObject(parent)
    , m_estacao(estacao)
{
    // Design defaults of the reader port.
    m_porta.setObjectName(u"ComPortLeitor"_s);
    definirNomePorta(m_porta, u"COM1"_s);
    m_porta.setBaudRate(9600);
    m_porta.setDataBits(QSerialPort::Data8);
    m_porta.setParity(QSerialPort::NoParity);
    m_porta.setStopBits(QSerialPort::OneStop);
    m_porta.setFlowControl(QSerialPort::NoFlowControl);
    m_pacote.setObjectName(u"DataPacketLeitor"_s);
    m_pacote.setPorta(&m_porta);
    connect(&m_pacote, &PacoteSerial::pacote, this, &LeitorCodigoBarras::aoReceberPacote);
}

LeitorCodigoBarras::~LeitorCodigoBarras()
{
    m_pacote.setPorta(nullptr);
    if (m_porta.isOpen())
        m_porta.close();
}

bool LeitorCodigoBarras::abrirPorta()
{
    if (m_parametros.TipoLeitor != u"S"_s)
        return false;
    return ConfigurarPortaLeitor(&m_porta, m_pacote, m_parametros);
}

void LeitorCodigoBarras::fecharPorta()
{
    FecharPorta(&m_porta);
}

bool LeitorCodigoBarras::leitorSerialAberto() const
{
    return m_parametros.TipoLeitor == u"S"_s && m_porta.isOpen();
}

void LeitorCodigoBarras::aoReceberPacote(const QString& texto)
{
    if (m_processando) {
        // Noise that normalizes to an empty code is dropped without a report.
        if (!normalizarCodigo(texto).isEmpty())
            emit leituraDescartada(normalizarCodigo(texto));
        return;
    }
    DataPacketLeitorPacket(&m_pacote, texto);
}

void LeitorCodigoBarras::LerCodigoBarraAcumulado(const QString& StringLida)
{
    DataPacketLeitorPacket(nullptr, StringLida);
}

void LeitorCodigoBarras::bloquearLeitor()
{
    // Failures are swallowed, so trouble with the port does not stop the label from being
    // processed.
    try {
        if (leitorSerialAberto())
            m_pacote.setDescartarNulos(true);
    } catch (...) {
    }
}

void LeitorCodigoBarras::liberarLeitor()
{
    // Nothing may escape from here: the handler also calls this inside its catch block, where a
    // second exception would replace the original and skip the scale's reconnection.
    try {
        if (leitorSerialAberto()) {
            // What arrived meanwhile is not read; a whole code among it is
            // told as discarded.
            m_porta.clear(QSerialPort::AllDirections);
            const QByteArray resto = m_porta.readAll(); // what Qt had already taken
            // During handling m_processando is still set, so a packet completed by these bytes
            // comes back through aoReceberPacote and is reported as discarded. Any unfinished
            // remainder is cleared next.
            if (!resto.isEmpty())
                m_pacote.alimentar(resto);
            m_pacote.limpar();
        }
        m_pacote.setDescartarNulos(false);
    } catch (...) {
    }
}

void LeitorCodigoBarras::DataPacketLeitorPacket(QObject* /*Sender*/, const QString& Str)
{
    EstadoLeitor& e = m_estacao.estadoLeitor();
    const int forma = m_estacao.formaEntrada();
    const bool usaBalanca = forma == EstacaoLeitor::FormaBalanca || forma == EstacaoLeitor::FormaLeitorBalanca;

    // Step 9, also when processing ends early.
    auto reconectar = [&] {
        if (usaBalanca) {
            // Weighing resumes only if processing left no error in v_erro; a new weighing must be
            // validated in either case.
            e.Pesando = !e.v_erro;
            e.v_validar_nova_pesagem = true;
        } else {
            e.Pesando = false;
        }
        m_estacao.reconectarBalanca(usaBalanca);
    };

    struct Marca
    {
        // Resets the flag on every way out, exceptions included. As it lives until the function
        // returns, packets arriving while codigoTratado is being delivered are still discarded.
        bool& b;
        explicit Marca(bool& x) : b(x) { b = true; }
        ~Marca() { b = false; }
    } marca(m_processando);

    m_estacao.fecharBalanca();
    try {
        const CodigoEtiqueta codigo = CodigoEtiqueta::reconhecer(Str);
        e.CodBarra = codigo.codigo;
        if (m_estacao.textoEtiqueta().trimmed() != e.CodBarra)
            m_estacao.mostrarEtiqueta(e.CodBarra);

        // An empty code skips the processing, yet the scale is still re-established and
        // codigoTratado emitted.
        if (!e.CodBarra.isEmpty()) {
            bloquearLeitor();
            m_estacao.processarEtiqueta(codigo);

            if (!m_estacao.manualMarcado()) {
                // With the reader as the sole input there is no weight to take, so the focus moves
                // on; the other forms go to the weight field.
                if (forma == EstacaoLeitor::FormaLeitor)
                    m_estacao.focarProximoControle();
                else
                    m_estacao.focarPeso();
            }
            liberarLeitor();
            if (!m_estacao.manualMarcado() && forma == EstacaoLeitor::FormaLeitor)
                m_estacao.habilitarLimparEtiqueta();
            e.CodBarra.clear();
        }

        if (m_estacao.manualMarcado() && m_estacao.manualVisivel() && forma == EstacaoLeitor::FormaLeitor)
            m_estacao.desmarcarManual();
    } catch (...) {
        // The throw may have come after bloquearLeitor, so the reader is released before the scale
        // returns. codigoTratado is not emitted on this path.
        liberarLeitor();
        reconectar();
        throw;
    }
    reconectar();
    emit codigoTratado(Str);
}

void LeitorCodigoBarras::B_ConfLeitorClick(QWidget* pai)
{
    if (m_parametros.TipoLeitor != u"S"_s)
        return;
    // The port is closed before the dialog, so new settings are applied to a closed port.
    if (m_porta.isOpen()) {
        m_porta.clear(QSerialPort::AllDirections);
        m_porta.close();
    }
    DialogoPortaSerial dialogo(ConfiguracaoPortaSerial::daPorta(m_porta), pai);
    if (dialogo.exec() == QDialog::Accepted) {
        dialogo.configuracao().aplicar(m_porta);
        GravarConfiguracaoPorta(m_porta, QString(), u"PORT.INI"_s);
    }
    // Read after the dialog, which may have changed the name; on cancel it is still the old one.
    const QString nome = nomePorta(m_porta);
    if (!PortaExiste(nome)) {
        mostrarAviso(QCoreApplication::translate("desossa::RotinasPeriferico",
                                                 "Porta de Comunicação parametrizada %1 não existe ou está indisponível.")
                         .arg(u'"' + nome + u'"'));
        return;
    }
    if (m_porta.open(QIODevice::ReadWrite)) {
        m_porta.clear(QSerialPort::AllDirections);
        m_pacote.limpar();
    }
}

} // namespace desossa
