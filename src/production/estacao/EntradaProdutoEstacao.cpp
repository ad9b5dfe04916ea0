/*
 * Decides which products and lots may be entered for the current production order and answers each
 * entry with a result that tells the caller what to show, enable or refuse. atualizar has to come
 * first, because the order, the parameters and the station data are read from members.
 * entrarProduto has sqlBuscaProduto build the statement of allowed products, looks the typed code
 * up in it and, when accepted, stores the product and its minimum weight. The lot id kept by
 * carregarLoteOrdem, entrarLote and entrarProduto is shared state: entrarProduto lets the weighing
 * open only while it is above 0.
 */
#include "EntradaProdutoEstacao.h"

#include "Consulta.h"
#include "TarasEstacao.h"
#include "ValorDigitado.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

// --- Statements of product and lot entry (program 5107) ---

// Columns of every inner block of the candidate product statement.
const QString ColunasProduto =
    u"p.forma_movimentacao, p.sequencial_produto, p.descricao, p.codigo_produto, "
    u"p.tara_carretilha, "
    u"p.tara_gancheira, p.apuracao_quantidade_expedida, p.tara_balancim"_s;
// Every block selects the same columns because sqlBuscaProduto joins the blocks with UNION ALL. A
// new column has to be added to ColunasProduto and to the outer column list there. The text is put
// together when the constants are initialised, so it must stay below ColunasProduto.
const QString BlocoProduto = u"SELECT "_s + ColunasProduto + u" FROM KORVA_VEN.PRODUTO P WHERE "_s;

// Products of any order of the order's PCP table.
const QString CondicaoItensOrdem = u"EXISTS (SELECT 1 FROM KORVA_PCP.ORDEM_PRODUCAO OP WHERE "
                                   u"OP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO "
                                   u"AND OP.ID_TABELA_PCP = CAST(:ID_TABELA_PCP AS numeric))"_s;
// Products whose material belongs to the order's family.
const QString CondicaoFamilia = u"EXISTS (SELECT 1 FROM KORVA_PCP.FAMILIA_MATERIA_PRIMA F WHERE "
                                u"F.ID_FAMILIA = CAST(:ID_FAMILIA AS numeric) "
                                u"AND F.CODIGO_MATERIAL = P.CODIGO_MATERIAL)"_s;
// The order's own product.
const QString CondicaoMesmoProduto =
    u"EXISTS (SELECT 1 FROM KORVA_PCP.ORDEM_PRODUCAO OP WHERE OP.SEQUENCIAL_PRODUTO = "
    u"P.SEQUENCIAL_PRODUTO "
    u"AND OP.SEQUENCIAL_PRODUTO = CAST(:SEQUENCIAL_PRODUTO AS numeric) "
    u"AND OP.ID_TABELA_PCP = CAST(:ID_TABELA_PCP AS numeric))"_s;
// Products with exactly one composition whose child is the product of an
// order of the table.
const QString CondicaoComposicaoUnica =
    u"P.ROMANEIO_COMPOSICAO = 0 "
    u"AND (SELECT COUNT(1) FROM KORVA_VEN.COMPOSICAO C WHERE C.SEQUENCIAL_PRODUTO = "
    u"P.SEQUENCIAL_PRODUTO) = 1 "
    u"AND EXISTS (SELECT 1 FROM KORVA_VEN.COMPOSICAO C, KORVA_PCP.ORDEM_PRODUCAO OP "
    u"WHERE C.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO AND OP.SEQUENCIAL_PRODUTO = "
    u"C.SEQUENCIAL_PRODUTO_FILHO "
    u"AND OP.ID_TABELA_PCP = CAST(:ID_TABELA_PCP AS numeric))"_s;
// Products whose material substitutes an item of the technical sheet of a
// product the table produces, the item being the material of the order's
// product.
const QString CondicaoSubstitutoFicha =
    u"EXISTS (SELECT 1 FROM KORVA_PCP.FICHA_TECNICA_ITEM_SUB S, KORVA_PCP.FICHA_TECNICA_ITEM I, "
    u"KORVA_PCP.ITEM_TABELA_PCP IT, KORVA_PCP.ORDEM_PRODUCAO OP, KORVA_VEN.PRODUTO PM "
    u"WHERE S.ID_FICHA_TECNICA_ITEM = I.ID_FICHA_TECNICA_ITEM AND I.ALTERACAO_PRODUCAO = 1 "
    u"AND S.CODIGO_MATERIAL = P.CODIGO_MATERIAL AND I.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO "
    u"AND IT.ID_TABELA_PCP = CAST(:ID_TABELA_PCP AS numeric) AND OP.ID_TABELA_PCP = "
    u"CAST(:ID_TABELA_PCP AS numeric) "
    u"AND OP.SEQUENCIAL_PRODUTO = CAST(:SEQUENCIAL_PRODUTO AS numeric) "
    u"AND PM.SEQUENCIAL_PRODUTO = OP.SEQUENCIAL_PRODUTO AND PM.CODIGO_MATERIAL = I.CODIGO_MATERIAL)"_s;

// The gross weight is not among the candidate columns, so entrarProduto reads it separately for
// the accepted product.
const QString SqlPesoBruto =
    u"SELECT /*PRG #5107*/ PESO_BRUTO FROM KORVA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :PRODUTO"_s;
// Ends inside the WHERE clause and names the table p, so descricaoProdutoPesquisado can append the
// family condition, which refers to that alias.
const QString SqlProdutoPesquisado =
    u"Select /*PRG #5107*/ p.sequencial_produto, p.descricao, p.codigo_produto, "
    u"p.apuracao_quantidade_expedida "
    u"from korva_ven.produto p Where p.codigo_produto = :codigo_produto"_s;
// CondicaoFamilia refers to P, so the product table must keep this alias, and the constant must
// stay below the condition it uses.
const QString SqlProdutoDaFamilia =
    u"SELECT /*PRG #5107*/ 1 FROM KORVA_VEN.PRODUTO P WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO AND "_s +
    CondicaoFamilia;
const QString SqlProdutoSobra =
    u"SELECT op.sobra FROM korva_pcp.ordem_producao op, korva_ven.produto p "
    u"WHERE op.sequencial_produto = p.sequencial_produto AND op.id_tabela_pcp = :ID_TABELA_PCP "
    u"AND p.codigo_produto = :CODIGO_PRODUTO"_s;
const QString SqlSequencialOrdem =
    u"SELECT /*PRG #5107*/ SEQUENCIAL_PRODUTO FROM KORVA_PCP.ORDEM_PRODUCAO "
    u"WHERE ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO"_s;

// Gives no row both for an unknown lot number and for a lot outside the family; entrarLote
// therefore answers both cases with the same message.
const QString SqlLoteFamilia =
    u"select /*PRG #5107*/ p.id_parametro_lote from korva_pcp.parametro_lote p "
    u"WHERE p.codigo_empresa = :codigo_empresa AND p.numero_lote = CAST(:numero_lote AS numeric) "
    u"and exists (SELECT 1 FROM korva_pcp.familia_lote f WHERE f.id_parametro_lote = "
    u"p.id_parametro_lote "
    u"and id_familia = :id_familia)"_s;
// The lot of the company by its number (id and description).
const QString SqlLoteEmpresa =
    u"SELECT /*PRG #5107*/ ID_PARAMETRO_LOTE, DESCRICAO FROM KORVA_PCP.PARAMETRO_LOTE "
    u"WHERE NUMERO_LOTE = CAST(:NUMERO_LOTE AS numeric) AND CODIGO_EMPRESA = :CODIGO_EMPRESA"_s;
// The quoted aliases are the column names of the result, so code that reads a field must use them,
// accents included. A lot is listed only when it is linked to both the user and the cattle
// species.
const QString SqlPesquisaLote =
    u"SELECT /*PRG #5107*/ l.numero_lote \"Número Lote\", l.descricao \"Descrição\", "
    u"l.codigo_empresa \"Empresa\", "
    u"l.origem \"Origem\", l.operacao \"Operação\" FROM korva_pcp.parametro_lote l "
    u"WHERE l.codigo_empresa = CAST(:codigo_empresa AS numeric) "
    u"AND EXISTS (SELECT 1 FROM korva_pcp.parametro_lote_usuario u WHERE l.id_parametro_lote = "
    u"u.id_parametro_lote "
    u"AND u.usuario LIKE CAST(:usuario AS varchar)) "
    u"AND EXISTS (SELECT 1 FROM korva_pcp.parametro_lote_especie e WHERE l.id_parametro_lote = "
    u"e.id_parametro_lote "
    u"AND e.id_especie_gado = CAST(:id_especie_gado AS numeric))"_s;
// Starts with a space and AND because it is appended to SqlPesquisaLote, whose alias l it uses.
const QString CondicaoPesquisaLoteFamilia = u" AND EXISTS (SELECT 1 FROM korva_pcp.familia_lote f "
                                            u"WHERE f.id_parametro_lote = l.id_parametro_lote "
                                            u"AND f.id_familia = CAST(:id_familia AS numeric))"_s;
// Q_Lote.
const QString SqlLote =
    u"SELECT /*PRG #5107*/ l.numero_lote, l.descricao, l.codigo_empresa, l.origem, l.operacao, "
    u"COUNT(1) over() quantidade FROM korva_pcp.parametro_lote l, korva.config_korva c "
    u"WHERE l.codigo_empresa = :codigo_empresa "
    u"AND EXISTS (SELECT 1 FROM korva_pcp.parametro_lote_usuario u WHERE l.Id_Parametro_Lote = "
    u"u.Id_Parametro_Lote "
    u"AND u.usuario LIKE :usuario) "
    u"AND EXISTS (SELECT 1 FROM korva_pcp.parametro_lote_especie e WHERE l.Id_Parametro_Lote = "
    u"e.Id_Parametro_Lote "
    u"AND e.Id_Especie_Gado = :id_especie_gado) "
    u"AND l.id_parametro_lote = decode(CAST(:id_parametro_lote AS numeric),CAST(0 AS "
    u"numeric),l.id_parametro_lote,"
    u"CAST(:id_parametro_lote AS numeric)) "
    u"AND ((c.utiliza_rendimento = 1) and exists (SELECT 1 FROM korva_pcp.familia_lote f "
    u"WHERE f.id_parametro_lote = l.id_parametro_lote and id_familia = :id_familia) OR (c.utiliza_rendimento = 0))"_s;

// Q_Especie, Q_SiglaTipificacao, Q_QualidadeCarcaca.
const QString SqlEspecie =
    u"select * from korva_pec.especie_gado e where exists (select 1 from "
    u"korva_pcp.parametro_lote_especie ple , "
    u"korva_pcp.parametro_lote pl , korva_pcp.parametro_lote_usuario plu "
    u"where pl.id_parametro_lote = ple.id_parametro_lote and pl.Id_Parametro_Lote = "
    u"plu.Id_Parametro_Lote "
    u"and plu.usuario LIKE :usuario and pl.codigo_empresa = :codigo_empresa "
    u"and ple.id_especie_gado = e.id_especie_gado "
    u"and exists (SELECT 1 FROM korva_pcp.familia_lote f where f.id_parametro_lote = "
    u"pl.id_parametro_lote "
    u"and id_familia = :familia union all select 1 from korva.config_korva c where "
    u"utiliza_rendimento = 0 "
    u"union all select 1 from dual where CAST(:ORIGEM AS varchar) = 'T' ) ) order by e.id_especie_gado"_s;
const QString SqlSiglaTipificacao = u"SELECT /*PRG #5107*/ ID_TIPIFICACAO_GADO, DESCRICAO, "
                                    u"DESCONTO, SIGLA FROM KORVA_PEC.TIPIFICACAO_GADO "
                                    u"ORDER BY ID_TIPIFICACAO_GADO"_s;
const QString SqlQualidadeCarcaca =
    u"SELECT /*PRG #5107*/ ID_QUALIDADE_CARCACA, DESCRICAO FROM KORVA_PEC.QUALIDADE_CARCACA "
    u"ORDER BY ID_QUALIDADE_CARCACA"_s;

// MAX without grouping gives one row even for an order without weighings, with NUMERO null.
// AtualizaNumeroCarcaca must therefore test the value and not just the end of the result.
const QString SqlNumeroCarcaca =
    u"SELECT /*PRG #5107*/ MAX(NUMERO) NUMERO FROM KORVA_PEC.PESAGEM_DESOSSA "
    u"WHERE ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO ORDER BY NUMERO"_s;
const QString SqlOrdemEmProducao =
    u"UPDATE /*PRG #5107*/ KORVA_PCP.ORDEM_PRODUCAO SET SITUACAO = :SITUACAO "
    u"WHERE ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO"_s;

// The station's order list (Q_OrdemProducao) for one raw material: the
// started orders of the line, date and process that this terminal may work
// on.
const QString SqlOrdemMateriaPrima =
    u"SELECT Y.* FROM (SELECT /*PRG #5107*/ ORDP.ID_ORDEM_PRODUCAO, ORDP.ID_TABELA_PCP, "
    u"ORDP.SEQUENCIAL_PRODUTO, "
    u"PR.CODIGO_PRODUTO, "
    u"'O.P: ' || T.ID_TABELA_PCP || ' - ' || T.DESCRICAO || ', Matéria-Prima: ' || PR.DESCRICAO "
    u"DESCRICAO_OP, "
    u"CASE WHEN pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(T.ID_TABELA_PCP) = 'Iniciada' "
    u"AND NVL(pkg_historico_horas_tabela_pcp.situacao_historico(T.ID_TABELA_PCP), ' ') NOT IN "
    u"('A', 'E') "
    u"THEN 'Programada' ELSE pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(T.ID_TABELA_PCP) "
    u"END "
    u"SITUACAO_TABELA_PCP "
    u"FROM KORVA_PCP.ORDEM_PRODUCAO ORDP "
    u"JOIN KORVA_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = ORDP.ID_TABELA_PCP "
    u"LEFT JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = ORDP.SEQUENCIAL_PRODUTO "
    u"JOIN KORVA_PCP.LINHA_PRODUCAO L ON L.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO "
    u"WHERE L.ID_LINHA_PRODUCAO = CAST(:ID_LINHA_PRODUCAO AS numeric) "
    u"AND ORDP.DATA = CAST(:DATA_DESOSSA AS date) "
    u"AND (CAST(:ID_PROCESSO AS numeric) = 0 OR NVL(ORDP.ID_PROCESSO, 0) = CAST(:ID_PROCESSO AS "
    u"numeric)) "
    u"AND (((L.TIPO_PROCESSO = 'T') AND (T.OPERACAO = 'R')) OR (L.TIPO_PROCESSO <> 'T')) "
    u"AND (NVL(CAST(:CONTROLA_PRODUCAO_TERMINAL AS numeric), 0) <> 1 "
    u"OR EXISTS (SELECT 1 FROM KORVA_PCP.ORDEM_PRODUCAO_TERMINAL OPT "
    u"JOIN KORVA_PCP.PARAMETRO_BALANCA PB ON PB.ID_PARAMETRO_BALANCA = OPT.ID_PARAMETRO_BALANCA "
    u"WHERE OPT.ID_ORDEM_PRODUCAO = ORDP.ID_ORDEM_PRODUCAO AND PB.ESTACAO = CAST(:TERMINAL AS "
    u"varchar))) "
    u"AND ORDP.SEQUENCIAL_PRODUTO = CAST(:SEQUENCIAL_PRODUTO AS numeric)) Y "
    u"WHERE Y.SITUACAO_TABELA_PCP = 'Iniciada' ORDER BY Y.ID_ORDEM_PRODUCAO"_s;

// Reads the rows from the first to the last; a result without rows gives an empty list.
QList<QSqlRecord> lerTudo(Consulta& q)
{
    QList<QSqlRecord> linhas;
    q.abrir();
    for (; !q.eof(); q.proximo())
        linhas.append(q.registro());
    return linhas;
}

// Writes an id held as a double without decimals or exponent: 1234567 stays 1234567 in messages
// and in the lot field.
QString textoId(double id)
{
    return QString::number(id, 'f', 0);
}

} // namespace

// A null pointer is accepted: each later use of m_taras tests it first, and the tare steps are
// then skipped.
EntradaProdutoEstacao::EntradaProdutoEstacao(TarasEstacao* taras) : m_taras(taras) {}

// Hands the same pair to the tares, so both objects judge an entry by the same state. The lot id,
// the last product code and the accepted product are not touched here and carry over from one call
// to the next.
void EntradaProdutoEstacao::atualizar(const ContextoPainel& contexto,
                                      const DadosEstacaoProduto& dados)
{
    m_contexto = contexto;
    m_dados = dados;
    if (m_taras)
        m_taras->atualizar(contexto, dados);
}

double EntradaProdutoEstacao::sequencialProdutoOrdem() const
{
    // Prefers the value the panel already read with the order; the query runs only when the column
    // is missing from that record or null.
    const QSqlRecord& r = m_contexto.ordem.registro;
    const int i = r.indexOf(u"SEQUENCIAL_PRODUTO"_s);
    if (i >= 0 && !r.value(i).isNull())
        return r.value(i).toDouble();
    // Without an order there is nothing to look up, so the answer is 0 without a query.
    if (m_contexto.ordem.idOrdemProducao == 0)
        return 0;
    Consulta q;
    q.setSql(SqlSequencialOrdem);
    q.bind(u"ID_ORDEM_PRODUCAO"_s, m_contexto.ordem.idOrdemProducao);
    q.abrir();
    return q.eof() ? 0 : q.campo(0).toDouble();
}

// --- Product ----------------------------------------------------------------

EntradaProdutoEstacao::Instrucao EntradaProdutoEstacao::sqlBuscaProduto(bool FiltroPesquisa) const
{
    // The rules are reduced to flags first. The first matching branch below then picks the base
    // set of products, and further flags add blocks that widen it.
    const int versao = m_dados.versaoControleEstoque;
    const bool rendimento = m_dados.utilizaRendimento == 1;
    const bool familia = m_contexto.ordem.idFamilia != 0;
    const bool exige = m_dados.exigeMateriaPrimaOP == 1;
    const bool reclassifica = m_contexto.parametros.reclasProdutosEntrDesossa == 1;
    const bool substitui = m_contexto.linha.permitirSubstMpEntProd == 1;

    QStringList blocos;
    bool usaSequencial = false, usaFamilia = false;
    const auto bloco = [&](const QString& condicao) {
        blocos << BlocoProduto + condicao;
    };
    // Version 2 allows the products of any order of the PCP table. Otherwise yield control with a
    // family allows the family, version 1 with a required raw material allows the order's own
    // product, and when none of these applies any product is a candidate.
    if (versao == 2) {
        bloco(CondicaoItensOrdem);
        if (reclassifica)
            bloco(CondicaoComposicaoUnica);
    } else if (rendimento && familia) {
        usaFamilia = true;
        // With a required raw material the family alone is not enough: the product must also be
        // the order's own, which needs the SEQUENCIAL_PRODUTO bind.
        if (versao == 1 && exige) {
            usaSequencial = true;
            bloco(CondicaoFamilia + u" AND "_s + CondicaoMesmoProduto);
        } else {
            bloco(CondicaoFamilia);
        }
        if (reclassifica)
            bloco(CondicaoComposicaoUnica);
        // Blocks add up: with version 1, yield control, a family and all three options set, the
        // statement holds three blocks, namely the order's product, single compositions and
        // substitutes.
        if (versao == 1 && exige && substitui)
            bloco(CondicaoSubstitutoFicha);
    } else if (versao == 1 && exige) {
        usaSequencial = true;
        bloco(CondicaoMesmoProduto);
        if (reclassifica)
            bloco(CondicaoComposicaoUnica);
        // In this branch a substitute must also belong to the order's family, unlike in the branch
        // above, so ID_FAMILIA has to be bound although the base block does not use it.
        if (substitui) {
            usaFamilia = true;
            bloco(CondicaoSubstitutoFicha + u" AND "_s + CondicaoFamilia);
        }
    } else {
        // No rule restricts the products: any product found by its code.
        blocos << u"SELECT "_s + ColunasProduto + u" FROM KORVA_VEN.PRODUTO P"_s;
    }

    // DISTINCT is needed because UNION ALL keeps a product once for each block it matches.
    // FiltroPesquisa swaps the data columns for two captioned ones meant for a search list;
    // entrarProduto must pass false, since it filters and reads by the plain column names.
    Instrucao i;
    i.sql = u"SELECT /*PRG #5107*/ DISTINCT "_s +
            (FiltroPesquisa ? u"CODIGO_PRODUTO \"Código\", DESCRICAO \"Descrição\""_s
                            : u"forma_movimentacao, sequencial_produto, descricao, codigo_produto, "
                              u"tara_carretilha, "
                              u"tara_gancheira, apuracao_quantidade_expedida, tara_balancim"_s) +
            u" FROM ("_s + blocos.join(u" UNION ALL "_s) + u") TMP"_s;
    // Binds follow the finished text, so a marker is bound only when some block really contains
    // it. The family block alone, for example, has no :ID_TABELA_PCP.
    if (i.sql.contains(u":ID_TABELA_PCP"_s))
        i.binds.emplace_back(u"ID_TABELA_PCP"_s, m_contexto.ordem.idTabelaPcp);
    // The text test catches the substitute block, which uses this marker as well. Filling it can
    // cost another query in sequencialProdutoOrdem, so it is done only when needed.
    if (usaSequencial || i.sql.contains(u":SEQUENCIAL_PRODUTO"_s))
        i.binds.emplace_back(u"SEQUENCIAL_PRODUTO"_s, sequencialProdutoOrdem());
    if (usaFamilia)
        i.binds.emplace_back(u"ID_FAMILIA"_s, m_contexto.ordem.idFamilia);
    return i;
}

// Goes through the text form, so a lot number that is null, 0 or blank counts as no lot.
bool EntradaProdutoEstacao::temLoteOrdem() const
{
    return !textoNumeroLote().isEmpty();
}

// A numeric value loses decimals and leading zeros, so 152.0 gives 152 and the text 007 gives 7; 0
// means no lot. Other text is returned trimmed.
QString EntradaProdutoEstacao::textoNumeroLote() const
{
    const QVariant& n = m_contexto.ordem.numeroLote;
    if (n.isNull())
        return {};
    bool numero = false;
    const double v = n.toDouble(&numero);
    if (numero)
        return v == 0 ? QString() : textoId(v);
    return n.toString().trimmed();
}

// Works through the entry in numbered steps and returns early on a refusal. What earlier steps put
// into the result, such as the order's lot, is still delivered with a refusal, and m_produto and
// m_pesoMinimo change only when a product is accepted.
EntradaProdutoEstacao::ResultadoProduto
EntradaProdutoEstacao::entrarProduto(const QString& digitado)
{
    ResultadoProduto r;
    const QString texto = digitado.trimmed();
    // An empty field or a lone 0 is no entry: the result keeps its defaults, and neither the tares
    // nor the lot are touched.
    if (texto.isEmpty() || texto == u"0"_s)
        return r;
    // codigo is empty when the text cannot be used as a product code. chave then falls back to the
    // typed text, so that step 1 still notices a change.
    const QString codigo = codigoDigitado(texto, DigitosProduto);
    const QString chave = codigo.isEmpty() ? texto : codigo;

    // 1. A new product of an order with a lot shows the order's lot again.
    if (m_taras)
        m_taras->esquecerTaraBalancim();
    // Entering the same code again skips this block, so a lot the operator has meanwhile set
    // through entrarLote is not replaced by the order's lot.
    if (chave != m_codigoProdutoOld && temLoteOrdem()) {
        m_codigoProdutoOld = chave;
        r.mostrarLoteOrdem = true;
        r.numeroLote = textoNumeroLote();
        r.descricaoLote = m_contexto.ordem.descricaoLote;
        // An order can show a lot number and still have no lot id; the id in use is then kept
        // rather than overwritten with 0.
        if (m_contexto.ordem.idParametroLote != 0)
            m_idParametroLote = m_contexto.ordem.idParametroLote;
    }

    // 2. Tare panels for the product.
    if (m_taras)
        m_taras->atualizarPaineis(texto);

    // 3. The candidates of the order.
    const int versao = m_dados.versaoControleEstoque;
    // Set before the checks, so version 2 asks for the order to be located even when the product
    // is refused below.
    r.localizarOrdem = versao == 2;
    const Instrucao candidatos = sqlBuscaProduto(false);
    // Asks first whether the order has any candidate at all, without regard to the typed code.
    // This separates step 4 (candidates, but not this one) from step 5 (none), which differ in
    // message and follow-up.
    bool existem = false;
    {
        Consulta q;
        q.setSql(u"SELECT 1 FROM ("_s + candidatos.sql + u") C LIMIT 1"_s);
        for (const auto& [nome, valor] : candidatos.binds)
            q.bind(nome, valor);
        q.abrir();
        existem = !q.eof();
    }
    QSqlRecord linha;
    // The same statement with the same binds, now narrowed to the typed code; the stored code is
    // trimmed to match padded values. An unusable code skips the query, leaves linha empty and
    // ends in step 4.
    if (existem && !codigo.isEmpty()) {
        Consulta q;
        q.setSql(u"SELECT * FROM ("_s + candidatos.sql +
                 u") C WHERE TRIM(C.CODIGO_PRODUTO) = CAST(:CODIGO_PRODUTO_DIGITADO AS varchar)"_s);
        for (const auto& [nome, valor] : candidatos.binds)
            q.bind(nome, valor);
        q.bind(u"CODIGO_PRODUTO_DIGITADO"_s, codigo);
        q.abrir();
        if (!q.eof())
            linha = q.registro();
    }
    const QString mostrado = textoParaMensagem(texto);
    // The OP number in the messages is the PCP table id, not the id of the production order.
    const QString op = textoId(m_contexto.ordem.idTabelaPcp);

    // 4. Candidates, but not this product.
    if (existem && linha.isEmpty()) {
        r.situacao = ResultadoProduto::Situacao::NaoCadastrado;
        r.aviso = AvisoOperador::linha(
            tr("O Produto %1 não está cadastrado como Matéria-Prima na OP %2! Verifique!")
                .arg(mostrado, op),
            20, true);
        r.erro = true;
        r.reiniciarLeitura = true;
        return r;
    }
    // 5. No candidates at all.
    if (!existem) {
        r.situacao = ResultadoProduto::Situacao::SemCandidatos;
        // Applies to all three cases below: without candidates the weighing may not be opened.
        r.desabilitarAbrir = true;
        // Version 2 refuses and restarts the reading, while version 1 sends the operator back to
        // the product field. Version 2 with a reading error still pending gets only a dash as
        // description, so no second message is raised on top of the first.
        if (versao == 2 && !m_dados.erroUSB) {
            r.aviso = AvisoOperador::linha(
                tr("Este Produto não está cadastrado como Matéria-Prima na OP %1! Verifique!")
                    .arg(op),
                20, true);
            r.erro = true;
            r.reiniciarLeitura = true;
        } else if (versao == 1) {
            r.aviso =
                AvisoOperador::linha(tr("Este Produto não pertence à Família %1 ou não é o produto "
                                        "selecionado na Ordem de Produção!")
                                         .arg(m_contexto.ordem.descFamilia),
                                     20, true);
            r.erro = true;
            r.focarProduto = true;
        } else {
            r.mostrarDescricao = true;
            r.descricao = u"-"_s;
        }
        return r;
    }

    // 6. The product's data and weight limits.
    r.situacao = ResultadoProduto::Situacao::Aceito;
    // Filled completely before it goes to m_produto, so an error in the weight query below leaves
    // the previous product in place. Null tares become 0.
    ProdutoEstacao p;
    const auto campo = [&](const char* nome) {
        return linha.value(QString::fromLatin1(nome));
    };
    p.codigoProduto = campo("codigo_produto").toString().trimmed();
    p.sequencialProduto = campo("sequencial_produto").toDouble();
    p.descricao = campo("descricao").toString();
    p.formaMovimentacao = campo("forma_movimentacao").toString().trimmed();
    p.taraCarretilha = campo("tara_carretilha").toDouble();
    p.taraGancheira = campo("tara_gancheira").toDouble();
    p.taraBalancim = campo("tara_balancim").toDouble();
    p.apuracaoQuantidadeExpedida = campo("apuracao_quantidade_expedida").toInt();
    {
        // Looks up by the code from the candidate row, not by the typed text. A product that is
        // not found, or has no gross weight, counts as 0.
        Consulta q;
        q.setSql(SqlPesoBruto);
        q.bind(u"PRODUTO"_s, p.codigoProduto);
        q.abrir();
        p.pesoBruto = q.eof() ? 0 : q.campo(0).toDouble();
    }
    m_produto = p;
    m_vFormaMovimentacao = p.formaMovimentacao;
    // The limit is a percentage: 80 with a gross weight of 25 gives a minimum of 20. A gross
    // weight of 0 gives a minimum of 0, which refuses no positive weight.
    m_pesoMinimo = m_dados.limitePesoMinimo * p.pesoBruto / 100.0;
    r.produto = p;
    r.mostrarDescricao = true;
    r.descricao = p.descricao;

    // 7, 8. Tares of the product.
    if (m_taras) {
        // A notice from the tares travels with an accepted product: erro is not set here and the
        // situation stays Aceito.
        const TarasEstacao::Resultado t = m_taras->aplicarTarasProduto(p);
        r.aviso = t.aviso;
    }
    r.redesenharTara = true;

    // 9. Opening the weighing; the entry form of version 2.
    const int forma = m_dados.formaEntrada;
    // Only the forms "Balança" and "Manual" enable the opening here, and only once a lot is set,
    // be it in step 1 or by an earlier lot call.
    r.habilitarAbrir = (forma == 0 || forma == 1) && m_idParametroLote > 0;
    r.definirFormaEntrada = versao == 2;
    // 10, 11.
    r.mostrarBtnOp = m_vFormaMovimentacao == u"L"_s;
    r.atualizarGrids = true;
    return r;
}

// Returns an empty text alike for an unusable code, an unknown product and, under yield control
// with a family, a product outside that family.
QString EntradaProdutoEstacao::descricaoProdutoPesquisado(const QString& codigo) const
{
    const QString c = codigoDigitado(codigo, DigitosProduto);
    if (c.isEmpty())
        return {};
    Consulta q;
    // Works on its own string, so the family condition never ends up in the shared constant. The
    // same flag guards the condition and its bind, which must go together.
    QString sql = SqlProdutoPesquisado;
    const bool familia = m_dados.utilizaRendimento == 1 && m_contexto.ordem.idFamilia != 0;
    if (familia)
        sql += u" and "_s + CondicaoFamilia;
    q.setSql(sql);
    q.bind(u"codigo_produto"_s, c);
    if (familia)
        q.bind(u"ID_FAMILIA"_s, m_contexto.ordem.idFamilia);
    q.abrir();
    return q.eof() ? QString() : q.campo(u"descricao"_s).toString();
}

// Judged by the first matching order of the PCP table; an unusable code or a product without an
// order there counts as not marked.
bool EntradaProdutoEstacao::produtoSobra(const QString& codigoProduto) const
{
    const QString c = codigoDigitado(codigoProduto, DigitosProduto);
    if (c.isEmpty())
        return false;
    Consulta q;
    q.setSql(SqlProdutoSobra);
    q.bind(u"ID_TABELA_PCP"_s, m_contexto.ordem.idTabelaPcp);
    q.bind(u"CODIGO_PRODUTO"_s, c);
    q.abrir();
    return !q.eof() && q.campo(0).toInt() == 1;
}

bool EntradaProdutoEstacao::verificarFamiliaProduto(const QString& codigoProduto,
                                                    AvisoOperador* aviso) const
{
    // The family rule exists for version 1 only; version 2 accepts the product without a query.
    if (m_dados.versaoControleEstoque != 1)
        return true;
    const bool familia = m_contexto.ordem.idFamilia != 0;
    // Under yield control with a family the check applies to every product, and the short circuit
    // spares the query in produtoSobra. Without yield control a product marked as sobra in the
    // order's table is exempt.
    const bool aplica = (m_dados.utilizaRendimento == 1 && familia) || !produtoSobra(codigoProduto);
    // Without a family on the order there is nothing to compare with.
    if (!aplica || !familia)
        return true;
    // A code that cannot be used leaves pertence false and is refused like a product of another
    // family.
    const QString c = codigoDigitado(codigoProduto, DigitosProduto);
    bool pertence = false;
    if (!c.isEmpty()) {
        Consulta q;
        q.setSql(SqlProdutoDaFamilia);
        q.bind(u"CODIGO_PRODUTO"_s, c);
        q.bind(u"ID_FAMILIA"_s, m_contexto.ordem.idFamilia);
        q.abrir();
        pertence = !q.eof();
    }
    // aviso may be null when the caller only wants the answer; it is written only on a refusal.
    if (!pertence && aviso)
        *aviso = AvisoOperador::linha(
            tr("O Produto %1 não pertence à Família %2")
                .arg(textoParaMensagem(codigoProduto), m_contexto.ordem.descFamilia),
            27, true);
    return pertence;
}

// --- Lot ----------------------------------------------------------------

bool EntradaProdutoEstacao::carregarLoteOrdem(QString* numeroLote, QString* descricaoLote)
{
    // Without a lot on the order the two texts and the current lot id stay as they are.
    if (!temLoteOrdem())
        return false;
    if (numeroLote)
        *numeroLote = textoNumeroLote();
    if (descricaoLote)
        *descricaoLote = m_contexto.ordem.descricaoLote;
    // Takes the id even when it is 0, unlike step 1 of entrarProduto; a 0 keeps the weighing from
    // being enabled until a lot is entered.
    m_idParametroLote = m_contexto.ordem.idParametroLote;
    return true;
}

EntradaProdutoEstacao::ResultadoLote EntradaProdutoEstacao::entrarLote(const QString& digitado)
{
    ResultadoLote r;
    const QString texto = digitado.trimmed();
    // processado stays unset for a blank field and for any version but 1, so the caller can tell
    // an ignored entry from a checked one.
    if (m_dados.versaoControleEstoque != 1 || texto.isEmpty())
        return r;
    r.processado = true;
    const bool abre = m_dados.formaEntrada == 0 || m_dados.formaEntrada == 1;
    const QString numero = codigoDigitado(texto, DigitosLote);
    if (numero.isEmpty()) {
        // The earlier lot is dropped on a bad number, so that no weighing can open under a lot the
        // field no longer shows.
        m_idParametroLote = 0;
        r.desabilitarAbrir = true;
        r.erro = true;
        r.aviso = AvisoOperador::erro(tr("Número de lote inválido: %1! Informe somente números.")
                                          .arg(textoParaMensagem(texto)),
                                      true);
        return r;
    }

    // The lot is first looked up by company and number alone. Its description is therefore
    // returned even when the family check below refuses the lot.
    double id = 0;
    QString descricao;
    bool existe = false;
    {
        Consulta q;
        q.setSql(SqlLoteEmpresa);
        q.bind(u"NUMERO_LOTE"_s, numero);
        q.bind(u"CODIGO_EMPRESA"_s, m_contexto.linha.codigoEmpresa);
        q.abrir();
        if (!q.eof()) {
            existe = true;
            id = q.campo(u"ID_PARAMETRO_LOTE"_s).toDouble();
            descricao = q.campo(u"DESCRICAO"_s).toString();
        }
    }
    r.descricao = descricao;

    // Under yield control the family query alone decides and also supplies the id; existe and id
    // from the first lookup are not used in this branch.
    if (m_dados.utilizaRendimento == 1) {
        Consulta q;
        q.setSql(SqlLoteFamilia);
        q.bind(u"codigo_empresa"_s, m_contexto.linha.codigoEmpresa);
        q.bind(u"numero_lote"_s, numero);
        q.bind(u"id_familia"_s, m_contexto.ordem.idFamilia);
        q.abrir();
        if (!q.eof()) {
            m_idParametroLote = q.campo(0).toDouble();
            // Stays false for the reader forms, even though the lot itself is accepted.
            r.habilitarAbrir = abre;
        } else {
            m_idParametroLote = 0;
            r.desabilitarAbrir = true;
            r.erro = true;
            r.aviso = AvisoOperador::erro(
                tr("Este Lote não pertence à Família %1!").arg(m_contexto.ordem.descFamilia), true);
        }
    } else {
        // Without yield control it is enough that the company has the lot. This branch sets
        // neither of the two flags for opening; the id takes effect at the next entrarProduto,
        // which tests whether it is above 0.
        m_idParametroLote = existe ? id : 0;
        if (!existe) {
            r.erro = true;
            r.aviso = AvisoOperador::erro(tr("Lote %1 não cadastrado!").arg(numero), true);
        }
    }
    r.idParametroLote = m_idParametroLote;
    return r;
}

// Only builds the search, leaving the caller to run it with the binds in the same structure. The
// family condition and its bind are added together, because the marker exists only in that
// condition.
EntradaProdutoEstacao::Instrucao EntradaProdutoEstacao::sqlPesquisaLote(double idEspecieGado) const
{
    Instrucao i;
    i.sql = SqlPesquisaLote;
    i.binds = {{u"codigo_empresa"_s, m_contexto.linha.codigoEmpresa},
               {u"usuario"_s, m_dados.usuarioConectado},
               {u"id_especie_gado"_s, idEspecieGado}};
    if (m_dados.utilizaRendimento == 1) {
        i.sql += CondicaoPesquisaLoteFamilia;
        i.binds.emplace_back(u"id_familia"_s, m_contexto.ordem.idFamilia);
    }
    return i;
}

QList<QSqlRecord> EntradaProdutoEstacao::lotesPermitidos(double idEspecieGado,
                                                         double idParametroLote) const
{
    // idParametroLote 0 lists all permitted lots; another value narrows the list to that lot. Each
    // row carries the total in quantidade. The family is always bound because the statement reads
    // the yield setting from config_korva itself instead of using m_dados.
    Consulta q;
    q.setSql(SqlLote);
    q.bind(u"codigo_empresa"_s, m_contexto.linha.codigoEmpresa);
    q.bind(u"usuario"_s, m_dados.usuarioConectado);
    q.bind(u"id_especie_gado"_s, idEspecieGado);
    q.bind(u"id_parametro_lote"_s, idParametroLote);
    q.bind(u"id_familia"_s, m_contexto.ordem.idFamilia);
    return lerTudo(q);
}

// --- Species, typing, quality ----------------------------------------------------------------

QList<QSqlRecord> EntradaProdutoEstacao::lerEspecies() const
{
    // A species is listed when at least one lot of the company and user covers it. That lot must
    // belong to the order's family unless yield control is off or the order's origin is 'T'.
    Consulta q;
    q.setSql(SqlEspecie);
    q.bind(u"usuario"_s, m_dados.usuarioConectado);
    q.bind(u"codigo_empresa"_s, m_contexto.linha.codigoEmpresa);
    q.bind(u"familia"_s, m_contexto.ordem.idFamilia);
    q.bind(u"ORIGEM"_s, m_contexto.ordem.origem);
    return lerTudo(q);
}

QList<QSqlRecord> EntradaProdutoEstacao::lerTipificacoes() const
{
    Consulta q;
    q.setSql(SqlSiglaTipificacao);
    return lerTudo(q);
}

QList<QSqlRecord> EntradaProdutoEstacao::lerQualidades() const
{
    Consulta q;
    q.setSql(SqlQualidadeCarcaca);
    return lerTudo(q);
}

// --- Numbering ----------------------------------------------------------------

double EntradaProdutoEstacao::AtualizaNumeroCarcaca()
{
    Consulta q;
    q.setSql(SqlNumeroCarcaca);
    q.bind(u"ID_ORDEM_PRODUCAO"_s, m_contexto.ordem.idOrdemProducao);
    q.abrir();
    const QVariant maximo = q.eof() ? QVariant() : q.campo(u"NUMERO"_s);
    // After weighing 41 the next number is 42, and an order without weighings starts at 1. Nothing
    // is reserved in the database, so asking again before a weighing is recorded gives the same
    // number.
    m_numeroCarcaca = maximo.isNull() ? 1 : maximo.toDouble() + 1;
    return m_numeroCarcaca;
}

bool EntradaProdutoEstacao::TestaNumeracaoPecas(double restantes, double idOrdemProducaoHistorico)
{
    // The result is true in every case; the real effect is to set the order to situation 'P' once,
    // when pieces remain and an order id is given. Later calls skip the update.
    if (restantes != 0 && !m_atualizouOrdem && idOrdemProducaoHistorico != 0) {
        Consulta q;
        q.setSql(SqlOrdemEmProducao);
        q.bind(u"SITUACAO"_s, u"P"_s);
        q.bind(u"ID_ORDEM_PRODUCAO"_s, idOrdemProducaoHistorico);
        q.executar();
        // Set only after the update has run, so an error thrown by executar leaves it false and
        // the next call tries again.
        m_atualizouOrdem = true;
    }
    return true;
}

// --- Raw material read ----------------------------------------------------------------

EntradaProdutoEstacao::ResultadoOrdemMateriaPrima
EntradaProdutoEstacao::localizarOrdemMateriaPrima(double sequencialProduto,
                                                  const QString& campoProduto)
{
    ResultadoOrdemMateriaPrima r;
    // With the parameter off no query runs and the result keeps its defaults, so the current order
    // stays in use.
    if (m_contexto.parametros.localizaMateriaPrimaDesossa != 1)
        return r;
    Consulta q;
    q.setSql(SqlOrdemMateriaPrima);
    q.bind(u"ID_LINHA_PRODUCAO"_s, m_contexto.linha.idLinhaProducao);
    q.bind(u"DATA_DESOSSA"_s, m_contexto.dataProducao);
    // A line without production stages passes 0, which lifts the process filter whatever process
    // the context holds.
    q.bind(u"ID_PROCESSO"_s,
           m_contexto.linha.possuiEtapasProducao == 1 ? m_contexto.idProcesso : 0.0);
    // In this statement only the value 1 turns the terminal check on; 0 and other values let
    // orders of every terminal through.
    q.bind(u"CONTROLA_PRODUCAO_TERMINAL"_s, m_contexto.parametros.controlaProducaoTerminal);
    q.bind(u"TERMINAL"_s, m_contexto.nomeTerminal);
    q.bind(u"SEQUENCIAL_PRODUTO"_s, sequencialProduto);
    const QList<QSqlRecord> ordens = lerTudo(q);
    for (const QSqlRecord& o : ordens)
        r.descricoes << o.value(u"DESCRICAO_OP"_s).toString();

    // No order at all also counts as Localizado, but then no id and no product are filled in.
    // Callers must check the ids before switching orders.
    if (ordens.size() <= 1) {
        r.situacao = ResultadoOrdemMateriaPrima::Situacao::Localizado;
        if (ordens.size() == 1) {
            const QSqlRecord& o = ordens.first();
            // While a pallet is being validated the ids are left out, so the result gives the
            // caller no order to switch to; the product may still be filled in below.
            if (!m_dados.validandoPallet) {
                r.idOrdemProducao = o.value(u"ID_ORDEM_PRODUCAO"_s).toDouble();
                r.idTabelaPcp = o.value(u"ID_TABELA_PCP"_s).toDouble();
            }
            // With reclassification on, a code already in the field is kept, as it may differ from
            // the order's raw material; it is filled in only when the field is blank.
            if (m_contexto.parametros.reclasProdutosEntrDesossa == 0 ||
                campoProduto.trimmed().isEmpty()) {
                r.colocarProduto = true;
                r.codigoProduto = o.value(u"CODIGO_PRODUTO"_s).toString().trimmed();
            }
        }
        return r;
    }
    // Several orders match, but an earlier reading error is still pending, so no second message is
    // raised. descricoes is filled all the same.
    if (m_dados.erroUSB)
        return r;
    r.situacao = ResultadoOrdemMateriaPrima::Situacao::Varias;
    r.aviso = AvisoOperador::linha(
        tr("Operação não Permitida! Existem mais de uma OP Ativa para a Matéria-Prima ") +
            r.descricoes.join(u",\n"_s),
        20, true);
    r.erro = true;
    r.reiniciarLeitura = true;
    return r;
}

bool EntradaProdutoEstacao::TestaReal(const QString& texto)
{
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    return ok && std::isfinite(v);
}

// Form 1 is "Manual"; weight and quantity must both be above 0. A NaN fails the comparison and
// gives false.
bool EntradaProdutoEstacao::confirmaQuantidadeManual(int formaEntrada, double peso,
                                                     double quantidade)
{
    return formaEntrada == 1 && peso > 0 && quantidade > 0;
}

} // namespace desossa
