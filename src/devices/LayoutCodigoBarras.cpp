/*
 * Cuts the box number out of a scanned code by looking up where it lies in layout tables keyed by
 * code length. cortarNumeroCaixa normalizes the code, reads the box field and, if asked, the
 * factory field, then cuts once. Nothing is cached, so each call queries the database again.
 */
#include "LayoutCodigoBarras.h"

#include "CodigoEtiqueta.h"
#include "Consulta.h"

using namespace Qt::StringLiterals;

namespace desossa {

LayoutCodigoBarras::Campo LayoutCodigoBarras::LocalizaParametros(const QString& coluna_relacionada, int campo_chave)
{
    Consulta q;
    q.setSql(u"SELECT /*PRG #7843*/ I.* "
             u"  FROM korva_pcp.item_parametro_codigo_barras I "
             u"  JOIN korva_pcp.parametro_codigo_barras P "
             u"    ON P.id_parametro_codigo_barras = I.id_parametro_codigo_barras "
             u" WHERE P.campo_chave = :campo_chave "
             u"   AND (coalesce(:coluna_relacionada, '') = '' OR I.coluna_relacionada = :coluna_relacionada) "
             u" ORDER BY I.id_parametro_codigo_barras, I.id_item_parametro_codigo_barras"_s);
    q.bind(u"campo_chave"_s, campo_chave);
    q.bind(u"coluna_relacionada"_s, coluna_relacionada);
    q.abrir();
    // Without a row both values stay 0, which callers read as "no such field".
    Campo c;
    if (!q.eof()) {
        c.posicao = q.campo(u"posicao"_s).toInt();
        c.qtd_digitos = q.campo(u"qtd_digitos"_s).toInt();
    }
    return c;
}

int LayoutCodigoBarras::imprimeEmpresa(double codigoEmpresa)
{
    Consulta q;
    q.setSql(u"SELECT /*PRG #7843*/ imprime_empresa "
             u"  FROM korva_pcp.parametro_numero_etiqueta "
             u" WHERE codigo_empresa = :codigo_empresa"_s);
    q.bind(u"codigo_empresa"_s, codigoEmpresa);
    q.abrir();
    return q.eof() ? 0 : q.campo(u"imprime_empresa"_s).toInt();
}

LayoutCodigoBarras::NumeroCaixa LayoutCodigoBarras::cortarNumeroCaixa(const QString& codigo, double codigoEmpresa,
                                                                     bool comFabrica)
{
    const QString c = normalizarCodigo(codigo);
    // The layout key is the length after normalizing, not that of the raw text.
    const int comprimento = static_cast<int>(c.size());
    const Campo caixa = LocalizaParametros(u"NUMERO_CAIXA"_s, comprimento);
    NumeroCaixa r;
    r.posicao = caixa.posicao;
    r.tamanho = caixa.qtd_digitos;
    if (comFabrica) {
        const Campo fabrica = LocalizaParametros(u"CODIGO_FABRICA"_s, comprimento);
        // The factory digits extend the same cut instead of making a second one: a box field at
        // position 3 with 8 digits and a factory field of 2 gives position 3, length 10. The
        // factory field's own position is not used.
        if (imprimeEmpresa(codigoEmpresa) == 1)
            r.tamanho += fabrica.qtd_digitos;
    }
    r.numero = cortarTrecho(c, r.posicao, r.tamanho);
    return r;
}

} // namespace desossa
