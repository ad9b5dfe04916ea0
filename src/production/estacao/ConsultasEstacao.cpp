/*
 * Holds the SELECT texts of the weighing station as constants and runs each one through a Consulta
 * that lives only as long as its static method, so no state passes from one call to the next.
 * Parameters go in as named binds; only lerParametroProducao joins a column name into its text.
 * Lists are read to the end by todas, while single-row lookups take the first row and fall back to
 * an empty record, 0, false or an empty string. contextoDaOrdem instead calls RotinasPainel step
 * by step to rebuild a ContextoPainel and ends with ordemDoPainel, which fills in the order.
 */
#include "ConsultasEstacao.h"

#include "Consulta.h"
#include "ConsultaOrdensPainel.h"
#include "IdentificadorSql.h"
#include "RotinasPainel.h"
#include "RotinasSessao.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

// Q_OrdemProducao. The derived situation is 'Programada' for a table that
// is started but whose history is not active ('A' or 'E').
const QString SqlOrdemProducao = uR"(SELECT Y.*
  FROM (SELECT X.*,
               CASE WHEN X.D_SITUACAO_TABELA_PCP = 'Iniciada'
                     AND NVL(X.SITUACAO_HISTORICO, ' ') NOT IN ('A', 'E') THEN 'Programada'
                    ELSE X.D_SITUACAO_TABELA_PCP END SITUACAO_TABELA_PCP
          FROM (SELECT /*PRG #5107*/
                       SUBSTR('OP: ' || ORDP.ID_TABELA_PCP || ' - ' ||
                              CASE WHEN PR.CODIGO_PRODUTO IS NULL THEN T.DESCRICAO
                                   ELSE ' Produto: ' || PR.CODIGO_PRODUTO || ' - ' || NVL(PR.DESCRICAO, T.DESCRICAO) END,
                              1, 200) DESCRICAO_OP,
                       ORDP.ID_TABELA_PCP, ORDP.SEQUENCIAL_PRODUTO, ORDP.ID_ORDEM_PRODUCAO,
                       SUBSTR(pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(ORDP.ID_TABELA_PCP), 1, 30) D_SITUACAO_TABELA_PCP,
                       SUBSTR(pkg_historico_horas_tabela_pcp.situacao_historico(ORDP.ID_TABELA_PCP), 1, 1) SITUACAO_HISTORICO,
                       PR.CODIGO_PRODUTO, ORDP.ID_RECEPCAO_PRODUTO, ORDP.CODIGO_UNIDADE_MEDIDA,
                       PR.FORMA_MOVIMENTACAO, ORDP.IGNORA_LEITURA_ETIQUETA, ORDP.ID_RECEPCAO_ITEM_RASTREADO
                  FROM KORVA_PCP.ORDEM_PRODUCAO ORDP
                  JOIN KORVA_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = ORDP.ID_TABELA_PCP
                  LEFT JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = ORDP.SEQUENCIAL_PRODUTO
                  JOIN KORVA_PCP.LINHA_PRODUCAO L ON L.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO
                  LEFT JOIN KORVA_PCP.PARAMETROS P ON P.CODIGO_EMPRESA = L.CODIGO_EMPRESA
                 WHERE L.ID_LINHA_PRODUCAO = CAST(:ID_LINHA_PRODUCAO AS numeric)
                   AND CAST(ORDP.DATA AS date) = CAST(:DATA_DESOSSA AS date)
                   AND (CAST(:ID_PROCESSO AS numeric) = 0 OR NVL(ORDP.ID_PROCESSO, 0) = CAST(:ID_PROCESSO AS numeric))
                   AND ((NVL(L.TIPO_PROCESSO, ' ') = 'T' AND T.OPERACAO = 'R') OR NVL(L.TIPO_PROCESSO, ' ') <> 'T')
                   AND (CAST(:CONTROLA_PRODUCAO_TERMINAL AS numeric) = 0
                        OR EXISTS (SELECT 1
                                     FROM KORVA_PCP.ORDEM_PRODUCAO_TERMINAL OPT
                                     JOIN KORVA_PCP.PARAMETRO_BALANCA PB
                                       ON PB.ID_PARAMETRO_BALANCA = OPT.ID_PARAMETRO_BALANCA
                                    WHERE OPT.ID_ORDEM_PRODUCAO = ORDP.ID_ORDEM_PRODUCAO
                                      AND PB.ESTACAO = :TERMINAL))) X) Y
 WHERE Y.SITUACAO_TABELA_PCP = 'Iniciada'
 ORDER BY Y.ID_ORDEM_PRODUCAO)"_s;

// qryBalanca. Port objects are numbered over the distinct item ports in
// ascending order; network scales (no port) come after every serial port.
const QString SqlBalancas =
    uR"(SELECT /*PRG #5107*/ NVL(B.DESCRICAO_BALANCA, PB.BALANCA) DESCRICAO_BALANCA, B.ID_BALANCA,
       PBI.ID_PARAMETRO_BALANCA_ITEM,
       CASE WHEN PBI.COMUNICACAO = 'I' THEN PBI.IP || ':' || PBI.IP_PORTA ELSE PBI.PORTA END PORTA,
       PB.ID_PARAMETRO_BALANCA,
       DENSE_RANK() OVER (ORDER BY PBI.PORTA) - 1 INDICE,
       PBI.PADRAO
  FROM KORVA_PCP.PARAMETRO_BALANCA_ITEM PBI
  JOIN KORVA_PCP.PARAMETRO_BALANCA PB ON PB.ID_PARAMETRO_BALANCA = PBI.ID_PARAMETRO_BALANCA
  LEFT JOIN KORVA_PCP.BALANCA B ON B.ID_BALANCA = PBI.ID_BALANCA
 WHERE PB.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)
   AND PB.ESTACAO = :NOME_ESTACAO
 ORDER BY NVL(PBI.PADRAO, 1) DESC, PBI.ID_PARAMETRO_BALANCA_ITEM)"_s;

// The left join keeps the company's row when tipo_mov_quarteio_entrada is null or has no match;
// only especie_relacionada_quarteio is null then. hora_transacao is not a stored column but the
// database clock at the moment the query runs, cut to hours and minutes.
const QString SqlParametros =
    uR"(select /*PRG #5107*/ TO_CHAR(t.hora_inicio_dia, 'HH24:MI') hora_inicio_dia,
       TO_CHAR(localtimestamp(0), 'HH24:MI') hora_transacao, t.limite_peso_minimo, t.limite_peso_maximo,
       t.pecas_maxima_gancheira, t.tipo_mov_quarteio_entrada, tm.especie_relacionada especie_relacionada_quarteio,
       t.utiliza_quebra_frio_desossa, t.data_abate_mercado_destino, t.EXIGE_PRODUTO_MATERIA_PRIMA_OP
  from korva_pcp.parametros t
  left join korva_mat.tipo_movimentacao tm on tm.codigo_tipo_movimentacao = t.tipo_mov_quarteio_entrada
 WHERE t.codigo_empresa = CAST(:codigo_empresa AS numeric))"_s;

// Also left joined: a company without a return warehouse still gives a row, with descricao and
// devolucao null.
const QString SqlParametrosVendas =
    uR"(select t.almoxarifado_devolucao, al.nome descricao, al.devolucao
  from korva_ven.parametros t
  left join korva_mat.almoxarifado al on al.codigo_almoxarifado = t.almoxarifado_devolucao
 WHERE t.codigo_empresa = CAST(:codigo_empresa AS numeric))"_s;

// An inner join, so a company without a row in parametro_numero_etiqueta gives no row at all, not
// even its sif.
const QString SqlParametroNumeroEtiqueta = uR"(select /*PRG#7794*/ p.*, e.sif
  from korva_pcp.parametro_numero_etiqueta p, korva_fis.empresa e
 where p.codigo_empresa = e.codigo_empresa and e.codigo_empresa = CAST(:codigo_empresa AS numeric))"_s;

// The rows are sorted by busca, which is not selected, so a caller that needs this order must keep
// the list as it arrives.
const QString SqlEnderecamento = uR"(select /*PRG# 7184*/ ea.id_endereco_almoxarifado, ea.descricao
  from korva_mat.endereco_almoxarifado ea
 where ea.codigo_almoxarifado = CAST(:codigo_almoxarifado AS numeric)
 order by ea.busca)"_s;

// The row is picked by USER, the login of the database connection, which is why this statement has
// no bind.
const QString SqlFuncionario =
    uR"(SELECT /*PRG #5107*/ F.PERMITE_PESAGEM_DESOSSA_MANUAL, F.PERMITIR_PESAGEM_DESOSSA_AUT,
       F.PESAGEM_DESOSSA_MANUAL, F.PESAGEM_DESOSSA_LEITOR
  FROM KORVA_RH.FUNCIONARIO F
 WHERE F.USERNAME LIKE TRIM(USER))"_s;

const QString SqlHabilitadoUe =
    u"select habilitado_ue from korva_pec.parametros t where codigo_empresa = CAST(:codigo_empresa AS numeric)"_s;

// Leading zeros are stripped on both sides, so a stored '00123' matches a bound '123'.
const QString SqlFlagsProduto = uR"(SELECT op.ignora_pesagem_conferencia, op.ignora_leitura_etiqueta
  FROM korva_pcp.ordem_producao op, korva_ven.produto p
 WHERE op.sequencial_produto = p.sequencial_produto
   AND op.id_tabela_pcp = CAST(:ID_TABELA_PCP AS numeric)
   AND LTRIM(p.codigo_produto, '0') = LTRIM(:CODIGO_PRODUTO, '0'))"_s;

// Reads the stored column as it is, unlike SqlSituacaoTabela, which derives its text from the
// package functions.
const QString SqlSituacaoOrdem =
    u"SELECT /*PRG #5107*/ SITUACAO FROM KORVA_PCP.ORDEM_PRODUCAO WHERE ID_ORDEM_PRODUCAO = CAST(:ID AS numeric)"_s;

// The situation as the panel shows it: a started table whose history is
// not active counts as 'Programada'.
const QString SqlSituacaoTabela =
    uR"(SELECT CASE WHEN X.D = 'Iniciada' AND NVL(X.H, ' ') NOT IN ('A', 'E') THEN 'Programada'
            ELSE X.D END S
  FROM (SELECT SUBSTR(pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(CAST(:ID AS numeric)), 1, 30) D,
               SUBSTR(pkg_historico_horas_tabela_pcp.situacao_historico(CAST(:ID AS numeric)), 1, 1) H
          FROM DUAL) X)"_s;

// Only the existence of a row matters, hence the constant 1. Without production control (flag 0,
// null, or no parameter row because of the left join) an active table is enough; with flag 1 the
// table must also be 'Iniciada' with history 'A' or 'E'. Another flag value satisfies neither
// branch and finds nothing.
const QString SqlOrdemAtivaProduto = uR"(SELECT /*PRG #5107*/ 1
  FROM korva_pcp.tabela_pcp t
  JOIN korva_pcp.ordem_producao op ON op.id_tabela_pcp = t.id_tabela_pcp
  JOIN korva_pcp.linha_producao lp ON lp.id_linha_producao = t.id_linha_producao
  JOIN korva_ven.produto pr ON pr.sequencial_produto = op.sequencial_produto
  LEFT JOIN korva_pcp.parametros p ON p.codigo_empresa = lp.codigo_empresa
 WHERE t.situacao = 'A'
   AND t.id_linha_producao = CAST(:id_linha_producao AS numeric)
   AND CAST(op.data AS date) = CAST(:data AS date)
   AND pr.codigo_produto = CAST(:codigo_produto AS varchar)
   AND (nvl(p.utiliza_controle_producao, 0) = 0
        OR (p.utiliza_controle_producao = 1
            AND pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(t.id_tabela_pcp) = 'Iniciada'
            AND pkg_historico_horas_tabela_pcp.situacao_historico(t.id_tabela_pcp) IN ('A', 'E'))))"_s;

const QString SqlProcedenciaAtiva =
    u"SELECT /*PRG #5107*/ ATIVAR_VALIDACAO_PROCEDENCIA FROM KORVA_PCP.LINHA_PRODUCAO "
    u"WHERE ID_LINHA_PRODUCAO = CAST(:ID_LINHA_PRODUCAO AS numeric)"_s;

// DISTINCT folds several open history rows of one table into one. The descending order matters
// because ordemTendalAtiva reads just the first row.
const QString SqlOrdemTendal = uR"(SELECT /*PRG #5107*/ DISTINCT h.id_tabela_pcp
  FROM korva_pcp.historico_horas_tabela_pcp h, korva_pcp.tabela_pcp t, korva_pcp.linha_producao l
 WHERE t.id_tabela_pcp = h.id_tabela_pcp
   AND l.id_linha_producao = t.id_linha_producao
   AND t.origem = 'T'
   AND h.situacao = 'A'
   AND l.codigo_empresa = CAST(:codigo_empresa AS numeric)
   AND h.data_fim IS NULL
 ORDER BY h.id_tabela_pcp DESC)"_s;

// Relies on abrir leaving the cursor on the first row, so each record is taken before proximo
// moves on. No rows give an empty list.
QList<QSqlRecord> todas(Consulta& q)
{
    QList<QSqlRecord> r;
    q.abrir();
    while (!q.eof()) {
        r << q.registro();
        q.proximo();
    }
    return r;
}

// Further rows are ignored. A missing row comes back as a record without fields, so isEmpty()
// tells it from a row whose columns are null.
QSqlRecord primeira(Consulta& q)
{
    q.abrir();
    return q.eof() ? QSqlRecord() : q.registro();
}

// Reads a numeric flag column: null and text that is no number become 0, and a fraction is rounded
// rather than cut, so 0.9999 counts as 1.
int inteiro(const QVariant& v)
{
    return v.isNull() ? 0 : int(std::lround(v.toDouble()));
}

} // namespace

// idProcesso 0 accepts orders of any process; with 7, an order without a process counts as 0 and
// drops out. Any controlaProducaoTerminal other than 0 limits the list to orders assigned to this
// terminal. A marker that occurs several times in the text is bound once by its name.
QList<QSqlRecord> ConsultasEstacao::ordensProducao(double idLinhaProducao, const QDate& dataDesossa,
                                                   double idProcesso, const QString& terminal,
                                                   int controlaProducaoTerminal)
{
    Consulta q;
    q.setSql(SqlOrdemProducao);
    q.bind(u"ID_LINHA_PRODUCAO"_s, idLinhaProducao);
    q.bind(u"DATA_DESOSSA"_s, dataDesossa);
    q.bind(u"ID_PROCESSO"_s, idProcesso);
    q.bind(u"TERMINAL"_s, terminal);
    q.bind(u"CONTROLA_PRODUCAO_TERMINAL"_s, controlaProducaoTerminal);
    return todas(q);
}

// Scales on the same port share an INDICE: ports COM1, COM1 and COM3 give 0, 0 and 1. In the sort
// a null PADRAO ranks like 1, and ties fall back to the item id, which keeps the order stable.
QList<QSqlRecord> ConsultasEstacao::balancas(double codigoEmpresa, const QString& terminal)
{
    Consulta q;
    q.setSql(SqlBalancas);
    q.bind(u"CODIGO_EMPRESA"_s, codigoEmpresa);
    q.bind(u"NOME_ESTACAO"_s, terminal);
    return todas(q);
}

// An empty record means the company has no parameter row; the same holds for the two lookups
// below.
QSqlRecord ConsultasEstacao::parametros(double codigoEmpresa)
{
    Consulta q;
    q.setSql(SqlParametros);
    q.bind(u"codigo_empresa"_s, codigoEmpresa);
    return primeira(q);
}

QSqlRecord ConsultasEstacao::parametrosVendas(double codigoEmpresa)
{
    Consulta q;
    q.setSql(SqlParametrosVendas);
    q.bind(u"codigo_empresa"_s, codigoEmpresa);
    return primeira(q);
}

QSqlRecord ConsultasEstacao::parametroNumeroEtiqueta(double codigoEmpresa)
{
    Consulta q;
    q.setSql(SqlParametroNumeroEtiqueta);
    q.bind(u"codigo_empresa"_s, codigoEmpresa);
    return primeira(q);
}

QList<QSqlRecord> ConsultasEstacao::enderecamento(double codigoAlmoxarifado)
{
    Consulta q;
    q.setSql(SqlEnderecamento);
    q.bind(u"codigo_almoxarifado"_s, codigoAlmoxarifado);
    return todas(q);
}

FuncionarioEstacao ConsultasEstacao::funcionario()
{
    Consulta q;
    q.setSql(SqlFuncionario);
    const QSqlRecord r = primeira(q);
    FuncionarioEstacao f;
    // No row for this database user: the flags keep the defaults declared in FuncionarioEstacao.
    if (r.isEmpty())
        return f;
    f.PERMITE_PESAGEM_DESOSSA_MANUAL = inteiro(r.value(u"PERMITE_PESAGEM_DESOSSA_MANUAL"_s));
    f.PERMITIR_PESAGEM_DESOSSA_AUT = inteiro(r.value(u"PERMITIR_PESAGEM_DESOSSA_AUT"_s));
    f.PESAGEM_DESOSSA_MANUAL = inteiro(r.value(u"PESAGEM_DESOSSA_MANUAL"_s));
    f.PESAGEM_DESOSSA_LEITOR = inteiro(r.value(u"PESAGEM_DESOSSA_LEITOR"_s));
    return f;
}

// SQL cannot bind a column name, so coluna becomes part of the statement text and only the company
// code is bound.
double ConsultasEstacao::lerParametroProducao(IdentificadorSql coluna, double codigoEmpresa)
{
    // The catch covers building, opening and reading alike, so a caller cannot tell a failed query
    // from a stored 0. Use it only for parameters where 0 is a fitting default.
    try {
        Consulta q;
        q.setSql(u" SELECT /*PRG #5107*/ "_s + coluna.texto() + u"   FROM KORVA_PCP.Parametros "_s +
                 u"  WHERE CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)"_s);
        q.bind(u"CODIGO_EMPRESA"_s, codigoEmpresa);
        q.abrir();
        if (q.eof())
            return 0;
        bool ok = false;
        const double v = q.campo(0).toDouble(&ok);
        return ok ? v : 0;
    } catch (...) {
        return 0;
    }
}

// A missing row, a null and any value other than 1 all read as not enabled.
bool ConsultasEstacao::verifica_habilitado_ue(double codigoEmpresa)
{
    Consulta q;
    q.setSql(SqlHabilitadoUe);
    q.bind(u"codigo_empresa"_s, codigoEmpresa);
    q.abrir();
    return !q.eof() && inteiro(q.campo(0)) == 1;
}

bool ConsultasEstacao::flagsProduto(double idTabelaPcp, const QString& codigoProduto,
                                    FlagsProduto& flags)
{
    bool ok = false;
    // The code goes through a number, so ' 00123 ' becomes 123 and loses its padding before the
    // comparison. Text that is no number ends here without a query.
    const double codigo = codigoProduto.trimmed().toDouble(&ok);
    if (!ok)
        return false;
    Consulta q;
    q.setSql(SqlFlagsProduto);
    q.bind(u"ID_TABELA_PCP"_s, idTabelaPcp);
    // The 'f' format with no decimals keeps long codes whole; the default format would turn
    // 1234567 into 1.23457e+06, which matches no product.
    q.bind(u"CODIGO_PRODUTO"_s, QString::number(codigo, 'f', 0));
    q.abrir();
    // On false the caller's flags are left as they were, not reset to 0.
    if (q.eof())
        return false;
    flags.ignoraPesagemConferencia = inteiro(q.campo(u"ignora_pesagem_conferencia"_s));
    flags.ignoraLeituraEtiqueta = inteiro(q.campo(u"ignora_leitura_etiqueta"_s));
    return true;
}

// Queries on each call, so it sees changes made since the panel read the order. A null situation
// also comes back as an empty string.
QString ConsultasEstacao::situacaoOrdem(double idOrdemProducao)
{
    Consulta q;
    q.setSql(SqlSituacaoOrdem);
    q.bind(u"ID"_s, idOrdemProducao);
    q.abrir();
    return q.eof() ? QString() : q.campo(0).toString();
}

// Takes no order id, so an order the caller is already working on counts as a match too. The code
// is trimmed but keeps its leading zeros, unlike in flagsProduto: '00123' and '123' are different
// products here.
bool ConsultasEstacao::existeOrdemAtivaProduto(double idLinhaProducao, const QDate& data,
                                               const QString& codigoProduto)
{
    Consulta q;
    q.setSql(SqlOrdemAtivaProduto);
    q.bind(u"id_linha_producao"_s, idLinhaProducao);
    q.bind(u"data"_s, data);
    q.bind(u"codigo_produto"_s, codigoProduto.trimmed());
    q.abrir();
    return !q.eof();
}

bool ConsultasEstacao::validaProcedenciaAtiva(double idLinhaProducao)
{
    Consulta q;
    q.setSql(SqlProcedenciaAtiva);
    q.bind(u"ID_LINHA_PRODUCAO"_s, idLinhaProducao);
    q.abrir();
    return !q.eof() && inteiro(q.campo(0)) == 1;
}

// Newest means the highest id_tabela_pcp, which the statement sorts first.
double ConsultasEstacao::ordemTendalAtiva(double codigoEmpresa)
{
    Consulta q;
    q.setSql(SqlOrdemTendal);
    q.bind(u"codigo_empresa"_s, codigoEmpresa);
    q.abrir();
    return q.eof() ? 0.0 : q.campo(0).toDouble();
}

// A table reported as 'Iniciada' whose history is null comes back as 'Programada', because the
// null is read as a blank, which is neither 'A' nor 'E'.
QString ConsultasEstacao::situacaoTabelaPcp(double idTabelaPcp)
{
    Consulta q;
    q.setSql(SqlSituacaoTabela);
    q.bind(u"ID"_s, idTabelaPcp);
    q.abrir();
    return q.eof() ? QString() : q.campo(0).toString();
}

bool ConsultasEstacao::ordemDoPainel(const ContextoPainel& c, double idOrdemProducao,
                                     OrdemPainel& ordem)
{
    // The filter is filled from the context, so line, date, local, terminal, parameters and
    // process must be set in it before this call.
    FiltroOrdensPainel f;
    f.idLinhaProducao = c.linha.idLinhaProducao;
    f.dataDesossa = c.dataProducao;
    f.idLocalProducao = c.localProducao;
    f.terminal = c.nomeTerminal;
    f.controlaProducaoTerminal = c.parametros.controlaProducaoTerminal;
    f.idProcesso = c.idProcesso;
    for (const QSqlRecord& r : RotinasPainel::lerOrdens(f))
        if (r.value(u"ID_ORDEM_PRODUCAO"_s).toDouble() == idOrdemProducao) {
            // ordem is written only on a match; when the list ends without one it keeps what the
            // caller put in.
            ordem = RotinasPainel::ordemDoRegistro(r);
            return true;
        }
    return false;
}

ContextoPainel ConsultasEstacao::contextoDaOrdem(double idLinhaProducao, double idOrdemProducao,
                                                 const QString& terminal, const QDate& data)
{
    // The order of the steps matters: the line comes first because its company code is the key for
    // parameters, local and scale, and the process must be known before ordemDoPainel filters by
    // it. If no line matches, c.linha keeps its defaults and the later steps run with that company
    // code.
    ContextoPainel c;
    for (const QSqlRecord& r : RotinasPainel::lerLinhas(LerConfiguracao("VERSAO_CONTROLE_ESTOQUE")))
        if (r.value(u"ID_LINHA_PRODUCAO"_s).toDouble() == idLinhaProducao)
            c.linha = RotinasPainel::linhaDoRegistro(r);
    c.parametros = RotinasPainel::lerParametros(c.linha.codigoEmpresa);
    c.dataProducao = data;
    // The upper-cased name is used for both the scale lookup and the order filter, so the two
    // agree on the terminal.
    c.nomeTerminal = terminal.toUpper();
    c.usandoLocalProducao = RotinasPainel::producaoPorLocal(c.linha.codigoEmpresa);
    c.localProducao =
        c.usandoLocalProducao ? RotinasPainel::localProducaoUsuario(c.linha.codigoEmpresa) : 0;
    c.utilizaRendimento = LerConfiguracao("utiliza_rendimento");
    c.registroParametroBalanca =
        RotinasPainel::lerParametroBalanca(int(c.linha.codigoEmpresa), c.nomeTerminal);
    // Any row found counts as a configured scale; without one the alias below is empty.
    c.parametroBalanca = !c.registroParametroBalanca.isEmpty();
    c.aliasTerminal = c.registroParametroBalanca.value(u"NOME_ALIAS"_s).toString();
    // Only a line with production stages gets a process, the first one listed. Otherwise
    // idProcesso keeps its default.
    if (c.linha.possuiEtapasProducao == 1) {
        const QList<QSqlRecord> processos = RotinasPainel::lerProcessos(idLinhaProducao);
        if (!processos.isEmpty())
            c.idProcesso = processos.first().value(u"ID_PROCESSO"_s).toDouble();
    }
    // The result is not tested: if the panel does not list the order, c.ordem simply keeps its
    // defaults.
    ordemDoPainel(c, idOrdemProducao, c.ordem);
    return c;
}

} // namespace desossa
