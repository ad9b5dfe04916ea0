/*
 * Builds the error objects, whose texts are moved in and kept.
 */
#include "Erro.h"

namespace desossa {

// m_utf8 reads m_mensagem, not the moved-from parameter, so m_mensagem must stay declared first.
Erro::Erro(QString mensagem) : m_mensagem(std::move(mensagem)), m_utf8(m_mensagem.toUtf8()) {}

ErroBanco::ErroBanco(QString mensagem, QString sql, QString codigo)
    : Erro(std::move(mensagem)), m_sql(std::move(sql)), m_codigo(std::move(codigo))
{
}

ErroConexao::ErroConexao(QString mensagem, bool restabelecida, QString motivo)
    : Erro(std::move(mensagem)), m_restabelecida(restabelecida), m_motivo(std::move(motivo))
{}

} // namespace desossa
