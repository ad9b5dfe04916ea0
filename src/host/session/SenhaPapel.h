#pragma once

#include "desossa_session_export.h"

#include <QByteArray>
#include <QString>

namespace desossa {

// The application role's password as the server knows it (db migration 0008):
// never the password, only a salted, iterated key and a proof computed here.
//
//   chave salgada  = PBKDF2-HMAC-SHA-256(senha em UTF-8, sal, iteracoes, 32 bytes)
//   chave cliente  = HMAC-SHA-256(chave salgada, "Client Key")
//   chave guardada = SHA-256(chave cliente)                  (stored by the server)
//   prova          = chave cliente XOR HMAC-SHA-256(chave guardada, desafio)
//
// Intermediate keys are wiped before returning.
class DESOSSA_SESSION_EXPORT SenhaPapel
{
public:
    // Iterations of new passwords (about half a second on a terminal); the
    // server keeps the count of each password, so it can be raised later.
    static constexpr int IteracoesPadrao = 100000;
    // Bounds accepted from the server: fewer is too weak, more would only
    // stall the terminal.
    static constexpr int IteracoesMinimas = 4096;
    static constexpr int IteracoesMaximas = 10000000;

    struct Verificador
    {
        QByteArray sal; // 16 random bytes
        int iteracoes = 0;
        QByteArray chaveGuardada; // 32 bytes
    };

    // A new random salt and the stored key of `senha`.
    static Verificador gerar(const QString& senha, int iteracoes = IteracoesPadrao);

    // The proof of `senha` for the server's challenge (32 bytes). Raises Erro
    // when the server's salt, count or challenge are unusable.
    static QByteArray prova(const QString& senha, const QByteArray& sal, int iteracoes,
                            const QByteArray& desafio);

private:
    static QByteArray chaveCliente(const QString& senha, const QByteArray& sal, int iteracoes);
};

} // namespace desossa
