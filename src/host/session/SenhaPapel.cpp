/*
 * Turns a password into the key the server stores (gerar) and into the answer to one challenge
 * (prova), both starting from chaveCliente. Whoever holds the stored key can XOR a proof with the
 * same HMAC, hash the result and compare, without knowing the password.
 */
#include "SenhaPapel.h"

#include "Erro.h"
#include "Segredo.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QPasswordDigestor>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace desossa {

QByteArray SenhaPapel::chaveCliente(const QString& senha, const QByteArray& sal, int iteracoes)
{
    QByteArray utf8 = senha.toUtf8();
    QByteArray salgada =
        QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, utf8, sal, iteracoes, 32);
    // Only this UTF-8 copy is wiped; senha remains the caller's to erase.
    apagarSegredo(utf8);
    // Qt takes the message first and the key second.
    QByteArray cliente =
        QMessageAuthenticationCode::hash("Client Key", salgada, QCryptographicHash::Sha256);
    apagarSegredo(salgada);
    return cliente;
}

SenhaPapel::Verificador SenhaPapel::gerar(const QString& senha, int iteracoes)
{
    if (senha.isEmpty())
        throw Erro(u"A senha do papel não pode ser vazia."_s);
    Verificador v;
    quint32 sal[4];
    // Four 32-bit numbers give 16 bytes, the least that prova accepts.
    QRandomGenerator::system()->fillRange(sal);
    v.sal = QByteArray(reinterpret_cast<const char*>(sal), sizeof sal);
    v.iteracoes = iteracoes;
    QByteArray cliente = chaveCliente(senha, v.sal, iteracoes);
    v.chaveGuardada = QCryptographicHash::hash(cliente, QCryptographicHash::Sha256);
    apagarSegredo(cliente);
    return v;
}

QByteArray SenhaPapel::prova(const QString& senha, const QByteArray& sal, int iteracoes,
                             const QByteArray& desafio)
{
    // Checked before deriving, since the work grows with the count.
    if (sal.size() < 16 || desafio.size() < 16 || iteracoes < IteracoesMinimas ||
        iteracoes > IteracoesMaximas)
        throw Erro(u"O servidor devolveu parâmetros inválidos para a senha do papel."_s);
    QByteArray cliente = chaveCliente(senha, sal, iteracoes);
    const QByteArray guardada = QCryptographicHash::hash(cliente, QCryptographicHash::Sha256);
    const QByteArray assinatura =
        QMessageAuthenticationCode::hash(desafio, guardada, QCryptographicHash::Sha256);
    QByteArray p(cliente.size(), '\0');
    // Both are 32-byte SHA-256 outputs, so the indexes match. XOR undoes itself: 0x5A ^ 0x3C =
    // 0x66, and 0x66 ^ 0x3C = 0x5A.
    for (qsizetype i = 0; i < p.size(); ++i)
        p[i] = char(cliente[i] ^ assinatura[i]);
    apagarSegredo(cliente);
    return p;
}

} // namespace desossa
