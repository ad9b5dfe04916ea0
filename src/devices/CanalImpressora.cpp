/*
 * Turns a port name into a ready channel in two steps: classificarPorta decides what the name
 * means, and criarCanal builds the matching class. It also holds what the channels share, namely
 * the text encoding and the record of the last failure.
 */
#include "CanalImpressora.h"

#include "CanalDispositivo.h"
#include "CanalFilaCups.h"
#include "CanalImpressoraTexto.h"
#include "CanalTcp.h"
#include "ImpressoraAtual.h"
#include "MapaPortas.h"

using namespace Qt::StringLiterals;

namespace desossa {

QByteArray codificar(const QString& texto, Codificacao codificacao)
{
    // The choice changes the byte count: "ã" is the two bytes C3 A3 in UTF-8 but the single byte
    // E3 in ISO-8859-1, which cannot represent characters beyond U+00FF.
    return codificacao == Codificacao::Utf8 ? texto.toUtf8() : texto.toLatin1();
}

QString decodificar(const QByteArray& bytes, Codificacao codificacao)
{
    return codificacao == Codificacao::Utf8 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
}

CanalImpressora::~CanalImpressora() = default;

bool CanalImpressora::escrever(const QString& texto)
{
    return escreverBytes(codificar(texto, m_codificacao));
}

// The result is always false, so a failing step can record its reason and return in one statement.
bool CanalImpressora::falhar(const QString& erro, int codigo)
{
    m_erro = erro;
    m_codigoErro = codigo;
    return false;
}

void CanalImpressora::limparErro()
{
    m_erro.clear();
    m_codigoErro = 0;
}

DestinoPorta classificarPorta(const QString& porta, bool prnImpressoraTexto)
{
    using Tipo = DestinoPorta::Tipo;
    // The special names are tested before the mapping, so portas.ini cannot redirect them.
    if (porta.toUpper() == u"GENERIC"_s)
        return {Tipo::FilaGeneric, u"GENERIC"_s};
    if (porta == u"TSPRN"_s || (prnImpressoraTexto && porta == u"PRN"_s))
        return {Tipo::ImpressoraTexto, {}};
    const MapaPortas::Porta mapeada = MapaPortas::mapear(porta);
    if (mapeada.recusada())
        return {Tipo::Recusada, mapeada.recusa};
    const QString& resolvido = mapeada.destino;
    // The prefix is cut off: "tcp:HOST:9100" becomes "HOST:9100".
    if (resolvido.startsWith(u"tcp:"_s, Qt::CaseInsensitive))
        return {Tipo::Tcp, resolvido.mid(4)};
    if (resolvido.compare(u"PRN"_s, Qt::CaseInsensitive) == 0)
        return {Tipo::FilaAtual, {}};
    // An empty name opens nothing: the device channel fails on it.
    return {Tipo::Dispositivo, resolvido, mapeada.configurada};
}

std::unique_ptr<CanalImpressora> criarCanal(const DestinoPorta& destino, Codificacao codificacao)
{
    using Tipo = DestinoPorta::Tipo;
    switch (destino.tipo) {
    case Tipo::ImpressoraTexto:
        return std::make_unique<CanalImpressoraTexto>(codificacao);
    case Tipo::FilaGeneric:
        // The selection must precede nome(), which supplies the queue for the channel. It also
        // stays in effect for later users of the current printer.
        ImpressoraAtual::selecionarPorParteNome(destino.destino);
        return std::make_unique<CanalFilaCups>(ImpressoraAtual::nome(), codificacao);
    case Tipo::FilaAtual:
        return std::make_unique<CanalFilaCups>(ImpressoraAtual::nome(), codificacao);
    case Tipo::Tcp:
        return std::make_unique<CanalTcp>(destino.destino, codificacao);
    case Tipo::Recusada:
        return std::make_unique<CanalDispositivo>(QString(), codificacao);
    case Tipo::Dispositivo:
        break;
    }
    return std::make_unique<CanalDispositivo>(destino.destino, codificacao,
                                              destino.arquivoPermitido);
}

} // namespace desossa
