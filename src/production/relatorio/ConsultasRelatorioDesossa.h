#pragma once

#include <QString>

namespace desossa::consultas_relatorio_desossa {

using namespace Qt::StringLiterals;

// Statements of the deboning weighing report ("Resumo de Pesagem para
// Desossa"). Binds: CODIGO_EMPRESA, DATA_DESOSSA (date of the order),
// ORDEM_PRODUCAO and QUEBRA_QUALIDADE (1: one group per carcass quality; 0: all
// qualities of a product together, as quality 0 without description).

// Common FROM and WHERE of the report's statements.
inline const QString Origem = uR"(
  FROM KORVA_PEC.PESAGEM_DESOSSA PESD
  JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = PESD.SEQUENCIAL_PRODUTO
  JOIN KORVA_PCP.ORDEM_PRODUCAO OP ON OP.ID_ORDEM_PRODUCAO = PESD.ID_ORDEM_PRODUCAO
  LEFT JOIN KORVA_PCP.PROCEDENCIA PC ON PC.ID_PROCEDENCIA = OP.ID_PROCEDENCIA
  LEFT JOIN KORVA_PEC.QUALIDADE_CARCACA QC ON QC.ID_QUALIDADE_CARCACA = PESD.ID_QUALIDADE_CARCACA
  LEFT JOIN KORVA_PEC.ESPECIE_GADO EG ON EG.ID_ESPECIE_GADO = PESD.ID_ESPECIE_GADO
 WHERE OP.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND CAST(OP.DATA AS date) = CAST(:DATA_DESOSSA AS date)
   AND OP.ID_ORDEM_PRODUCAO = :ORDEM_PRODUCAO)"_s;

inline const QString ColunasCabecalho = uR"(
       OP.ID_ORDEM_PRODUCAO, OP.ID_PROCEDENCIA, OP.CODIGO_EMPRESA, OP.QUANTIDADE QUANTIDADE_ESTIMADA,
       OP.PLACA, OP.NUMERO_CERTIFICADO, PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO,
       PC.DESCRICAO_PROCEDENCIA, EG.DESCRICAO DESCRICAO_ESPECIE,
       CASE WHEN :QUEBRA_QUALIDADE = 1 THEN PESD.ID_QUALIDADE_CARCACA ELSE 0 END ID_QUALIDADE_CARCACA,
       CASE WHEN :QUEBRA_QUALIDADE = 1 THEN QC.DESCRICAO END DESCRICAO_QUALIDADE,
       PESD.ID_ESPECIE_GADO, PESD.SEQUENCIAL_PRODUTO, CAST(:DATA_DESOSSA AS date) DATA_RELATORIO,
       PR.TARA_GANCHEIRA, PR.TARA_CARRETILHA)"_s;

// Analytic rows: one per species, product and quality group.
inline const QString Q_Relatorio =
    u"SELECT /*PRG# 5108*/ DISTINCT"_s + ColunasCabecalho + Origem +
    u"\n ORDER BY ID_ESPECIE_GADO, CODIGO_PRODUTO, ID_QUALIDADE_CARCACA"_s;

// Synthetic rows: the same, with the pieces and kilograms of each group.
inline const QString Q_RelatorioSintetico =
    u"SELECT /*PRG# 5108*/"_s + ColunasCabecalho +
    u",\n       OP.SEQUENCIAL_PRODUTO SEQUENCIAL_PRODUTO_ORDEM, COUNT(PESD.PESO) TOTAL_PECAS, SUM(PESD.PESO) TOTAL_PESO"_s +
    Origem +
    u"\n GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18"
    u"\n ORDER BY ID_ESPECIE_GADO, CODIGO_PRODUTO, ID_QUALIDADE_CARCACA"_s;

// The weights of every analytic line in one statement: one row per species,
// product and quality group (as the lines of Q_Relatorio) with its weights in
// weighing order, their count and sums. Product, species and order totals add
// these rows up, so the report needs no statement per line or per group.
inline const QString Q_Pesos =
    uR"(SELECT /*PRG# 5108*/ PESD.ID_ESPECIE_GADO, PESD.SEQUENCIAL_PRODUTO,
       CASE WHEN :QUEBRA_QUALIDADE = 1 THEN PESD.ID_QUALIDADE_CARCACA ELSE 0 END ID_QUALIDADE_CARCACA,
       COUNT(PESD.PESO) QUANTIDADE, SUM(PESD.PESO) PESO,
       SUM(NVL(PESD.TARA_GANCHEIRA, 0) + NVL(PESD.TARA_CARRETILHA, 0) + NVL(PESD.TARA_BALANCIM, 0)) TARA,
       STRING_AGG(CAST(PESD.PESO AS varchar), ' ' ORDER BY PESD.ID_PESAGEM_DESOSSA) PESOS)"_s +
    Origem + u"\n GROUP BY 1, 2, 3"_s;

// The order's weighings, one row each, for the spreadsheet export.
inline const QString Q_PesagensExportar =
    uR"(SELECT /*PRG# 5108*/ PESD.ID_ORDEM_PRODUCAO, PESD.NUMERO,
       EG.DESCRICAO DESCRICAO_ESPECIE, PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO,
       QC.DESCRICAO DESCRICAO_QUALIDADE, PESD.PESO,
       NVL(PESD.TARA_GANCHEIRA, 0) + NVL(PESD.TARA_CARRETILHA, 0) + NVL(PESD.TARA_BALANCIM, 0) TARA,
       PESD.DATA_MOVIMENTO, PESD.NOME_TERMINAL, PESD.USUARIO)"_s +
    Origem + uR"(
 ORDER BY PESD.ID_ESPECIE_GADO, PR.CODIGO_PRODUTO, PESD.ID_QUALIDADE_CARCACA, PESD.ID_PESAGEM_DESOSSA)"_s;

// The company's logo for the report title.
inline const QString Q_Logotipo =
    u"SELECT /*PRG# 5108*/ LOGOTIPO FROM KORVA_FIS.EMPRESA\n WHERE CODIGO_EMPRESA = PKG_KORVA.GET_EMPRESA()"_s;

} // namespace desossa::consultas_relatorio_desossa
