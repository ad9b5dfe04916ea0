#pragma once

#include "IdentificadorSql.h"
#include "desossa_session_export.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace desossa {

// Small questions to the database session. Each routine runs one statement on
// "Data_Base" and releases it before returning, also when it fails. Database
// errors reach the caller as ErroBanco unless a routine says otherwise.

// Database user of the session (the user columns of logs, messages).
DESOSSA_SESSION_EXPORT QString UsuarioBanco();
// Company selected in the session by pkg_korva; null when none.
DESOSSA_SESSION_EXPORT QVariant EmpresaAtual();
// Company name in upper case; "<Todas>" for codes ≤ 0 (without touching the
// database); empty when the company does not exist.
DESOSSA_SESSION_EXPORT QString NomeEmpresa(double codigoEmpresa);
// The server's clock.
DESOSSA_SESSION_EXPORT QDateTime DataHoraServidor();
// A column (or expression) of the one-row installation table; null without row.
DESOSSA_SESSION_EXPORT QVariant LerConfiguracao(IdentificadorSql coluna);
// SELECT coluna FROM tabela WHERE chave = :1 [AND (condicaoExtra)]; null
// without row. The key value is bound as text.
DESOSSA_SESSION_EXPORT QVariant BuscaValor(IdentificadorSql tabela, IdentificadorSql coluna,
                                           IdentificadorSql colunaChave, const QVariant& valorChave,
                                           IdentificadorSql condicaoExtra = "");
// Next value of a sequence; any failure raises "Sequence <name> não existe!".
DESOSSA_SESSION_EXPORT double ProximoValorSequencia(const QString& nomeSequencia);
// Key table KORVA.CLAUSULA_IN.
DESOSSA_SESSION_EXPORT void InserirClausulaIn(int chave, const QVariant& valor);
DESOSSA_SESSION_EXPORT void ExcluirClausulaIn(int chave);
// Records that a label layout was used now, on the given database name.
DESOSSA_SESSION_EXPORT void RegistrarUsoLayout(const QString& nomeBase, double idLayout);
// Selects the session's company.
DESOSSA_SESSION_EXPORT void SetEmpresa(double codigoEmpresa);

// Text of a value as the module writes it: dates in the short format
// "dd/mm/yyyy" (with the time when it is not midnight), numbers with a point.
DESOSSA_SESSION_EXPORT QString textoDoValor(const QVariant& valor);

// The process-wide short date format.
inline constexpr auto FormatoDataCurta = "dd/MM/yyyy";

} // namespace desossa
