-- A year of production of one plant for the order panel benchmark
-- (./desossa bench panel). Applied to a throwaway copy of the demo database,
-- never to the demo itself.
--
-- Company 1, five lines: the demo's lines 1 (D), 2 (I), 3 (T) and 4 (M) and a
-- second deboning room, line 5 (D). For each of the 365 days up to today:
--   line 1: 2 PCP tables of 2 orders (12 tables today: the busy day); its
--           orders are in process 1, every fourth in process 2
--   line 5: 1 table of 2 orders
--   line 2: 1 table of 1 order
--   line 3: 1 table of 1 order (operation 'R') on even days back
--   line 4: 1 table of 1 order (operation 'C') on odd days back
-- about 2,950 orders and 2,000,000 weighings (500 to 850 per order, 1,000 for
-- each of today's orders of line 1). Past tables are closed ('C', one finished
-- activity period); today's are active, programmed or deactivated. Orders are
-- bound to terminal DESOSSA01 (scale parameter 1); the orders of every fifth
-- table also to DESOSSA02 and of every tenth only to DESOSSA02, so that the
-- terminal filter has something to leave out. Ids are past the demo's: PCP
-- tables from 100001, orders table * 10 + n, weighings order * 10000 + n.
--
-- Plain SQL, set-based, one transaction (psql --single-transaction or the
-- migration runner); ends with ANALYZE.

-- The second deboning room.
INSERT INTO korva_pcp.linha_producao
    (id_linha_producao, codigo_empresa, descricao, ativa, tipo_processo, codigo_fabrica,
     localiza_op_said_prod_codbarra, id_layout_etq_entrada_desossa, tp_mov_entrada_retorno_des,
     forma_entrada_padrao, codigo_almoxarifado_producao, id_endereco_almoxarifado,
     utiliza_retorno_materia_prima, possui_etapas_producao, gera_materia_prima_produto,
     exibir_qntd_prog_ent_prod, permitir_subst_mp_ent_prod, bloqueia_materia_prima_vencida,
     ativar_validacao_procedencia)
VALUES
    (5, 1, 'DESOSSA BOVINOS - SALA 2', 1, 'D', 5, 0, 1, 4, 'B', 1, 101, 0, 0, 0, 1, 0, 1, 0);

INSERT INTO korva_pcp.usuario_linha_producao (id_linha_producao, usuario) VALUES
    (5, 'operador'), (5, 'supervisor'), (3, 'supervisor'), (4, 'supervisor');

-- The benchmark logs in as the user that applies this file: it works on
-- every line, as an operator does on his.
INSERT INTO korva_pcp.usuario_linha_producao (id_linha_producao, usuario)
SELECT l.id_linha_producao, trim(current_user)
  FROM korva_pcp.linha_producao l
ON CONFLICT DO NOTHING;

-- One slaughter lot per day (the deboning orders' raw material).
INSERT INTO korva_pec.lote_abate (id_lote_abate, codigo_empresa, data_abate, numero_lote, sequencia, id_destino_abate)
SELECT 100000 + k, 1, current_date - k, lpad(to_char(current_date - k, 'DDD'), 4, '0'), 1,
       CASE WHEN k % 3 = 0 THEN 6 ELSE 5 END
  FROM generate_series(0, 364) AS k;

-- PCP tables.
CREATE TEMP TABLE g_tabela AS
SELECT 100000 + row_number() OVER (ORDER BY s.k DESC, s.linha, s.n) AS id_tabela_pcp, s.*
  FROM (SELECT k, current_date - k AS dia, l.linha, l.tipo, l.ordens, n
          FROM generate_series(0, 364) AS k
         CROSS JOIN (VALUES (1, 'D', 2, 2), (5, 'D', 1, 2), (2, 'I', 1, 1), (3, 'T', 1, 1), (4, 'M', 1, 1))
               AS l (linha, tipo, tabelas, ordens)
         CROSS JOIN LATERAL generate_series(1,
               CASE WHEN k = 0 AND l.linha = 1 THEN 12
                    WHEN l.linha = 3 AND k % 2 = 1 THEN 0
                    WHEN l.linha = 4 AND k % 2 = 0 THEN 0
                    ELSE l.tabelas END) AS n) AS s;

INSERT INTO korva_pcp.tabela_pcp
    (id_tabela_pcp, id_linha_producao, codigo_empresa, data_programacao, data_abate, descricao,
     id_familia, origem, operacao, prioridade, lote_abate_etiqueta, situacao, data_encerramento)
SELECT g.id_tabela_pcp, g.linha, 1, g.dia, CASE WHEN g.tipo IN ('D', 'T', 'M') THEN g.dia END,
       CASE g.tipo WHEN 'D' THEN 'DESOSSA ' || CASE WHEN g.n % 2 = 1 THEN 'TRASEIRO' ELSE 'DIANTEIRO' END
                                 || ' - ' || to_char(g.dia, 'DD/MM') || ' #' || g.n
                   WHEN 'I' THEN 'CARNE MOÍDA BOVINA 1 KG - ' || to_char(g.dia, 'DD/MM')
                   WHEN 'T' THEN 'REPROCESSO QUARTEIO - ' || to_char(g.dia, 'DD/MM')
                   ELSE 'ABATE BOVINOS - ' || to_char(g.dia, 'DD/MM') END,
       CASE WHEN g.tipo = 'D' THEN CASE WHEN g.n % 2 = 1 THEN 1 ELSE 3 END END,
       CASE g.tipo WHEN 'I' THEN 'I' WHEN 'T' THEN 'T' ELSE 'P' END,
       CASE g.tipo WHEN 'T' THEN 'R' WHEN 'M' THEN 'C' ELSE 'N' END,
       g.n, 0,
       CASE WHEN g.k = 0 THEN 'A' ELSE 'C' END,
       CASE WHEN g.k = 0 THEN NULL ELSE g.dia + time '16:00' END
  FROM g_tabela g;

-- Items: two products per table; one deboning table in seven produces for
-- the Chilean sales order.
INSERT INTO korva_pcp.item_tabela_pcp
    (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao, quantidade_produzir,
     quantidade_produzida, tolerancia, fator_rastreabilidade_desossa, id_ordem_venda, id_idioma)
SELECT g.id_tabela_pcp * 10 + i, g.id_tabela_pcp,
       CASE g.tipo WHEN 'D' THEN CASE WHEN g.n % 2 = 1 THEN 10 + i ELSE 16 + i END
                   WHEN 'I' THEN 20 + i
                   ELSE i END,
       CASE WHEN g.k = 0 THEN 'A' ELSE 'C' END,
       40 * i, 0, 5, CASE WHEN g.tipo = 'D' THEN 2 END,
       CASE WHEN g.tipo = 'D' AND g.id_tabela_pcp % 7 = 0 THEN 9001 END,
       CASE WHEN g.tipo = 'D' AND g.id_tabela_pcp % 7 = 0 THEN 2 ELSE 1 END
  FROM g_tabela g
 CROSS JOIN generate_series(1, 2) AS i;

-- Activity periods: past tables ran from 06:00 to 15:00 and were finished;
-- of today's: most are active ('A', some 'E'), every fifth deactivated,
-- every seventh still programmed (no period).
INSERT INTO korva_pcp.historico_horas_tabela_pcp
    (id_historico_horas_tabela_pcp, id_tabela_pcp, situacao, data_inicio, data_fim, motivo_parada, usuario)
SELECT g.id_tabela_pcp, g.id_tabela_pcp,
       CASE WHEN g.k = 0 AND g.n % 3 = 0 THEN 'E' ELSE 'A' END,
       g.dia + time '06:00',
       CASE WHEN g.k > 0 OR g.n % 5 = 0 THEN g.dia + time '15:00' END,
       CASE WHEN g.k > 0 OR g.n % 5 = 0 THEN 'Produção Finalizada' END,
       'supervisor'
  FROM g_tabela g
 WHERE NOT (g.k = 0 AND g.n % 7 = 0);

-- Production orders: deboning tables consume quarters counted in units and
-- pontas de agulha in kilograms; the others one raw material in kilograms.
CREATE TEMP TABLE g_ordem AS
SELECT g.id_tabela_pcp * 10 + o AS id_ordem_producao, g.*, o
  FROM g_tabela g
 CROSS JOIN LATERAL generate_series(1, g.ordens) AS o;

INSERT INTO korva_pcp.ordem_producao
    (id_ordem_producao, id_tabela_pcp, id_procedencia, id_lote_abate, codigo_empresa, sequencial_produto,
     id_parametro_lote, id_processo, codigo_unidade_medida, data, data_abate, quantidade, situacao,
     placa, numero_certificado, observacao_ordem_producao, ignora_leitura_etiqueta,
     ignora_pesagem_conferencia, sobra, id_recepcao_produto, id_recepcao_item_rastreado, sif)
SELECT g.id_ordem_producao, g.id_tabela_pcp,
       CASE WHEN g.tipo = 'I' THEN 3 ELSE 1 + g.id_ordem_producao % 2 END,
       CASE WHEN g.tipo IN ('D', 'T', 'M') THEN 100000 + g.k END,
       1,
       CASE g.tipo WHEN 'D' THEN CASE WHEN g.o = 1 THEN CASE WHEN g.n % 2 = 1 THEN 1 ELSE 2 END ELSE 3 END
                   WHEN 'I' THEN 4
                   ELSE 1 END,
       CASE WHEN g.tipo = 'I' THEN 3 ELSE 1 END,
       CASE WHEN g.linha = 1 THEN CASE WHEN g.id_ordem_producao % 4 = 0 THEN 2 ELSE 1 END END,
       CASE WHEN g.tipo IN ('D', 'M') AND g.o = 1 THEN 'UN' ELSE 'KG' END,
       g.dia, CASE WHEN g.tipo IN ('D', 'T', 'M') THEN g.dia END,
       CASE WHEN g.tipo IN ('D', 'M') AND g.o = 1 THEN 600 ELSE 18000 END,
       CASE WHEN g.k = 0 THEN 'P' ELSE 'A' END,
       CASE WHEN g.tipo = 'D' THEN 'QWE' || lpad((g.id_ordem_producao % 10000)::text, 4, '0') END,
       CASE WHEN g.tipo = 'D' THEN 'GTA ' || g.id_ordem_producao END,
       'Ordem gerada para a medição do painel (' || to_char(g.dia, 'DD/MM/YYYY') || ').',
       0, 0, 0, NULL, NULL, '1234'
  FROM g_ordem g;

INSERT INTO korva_pcp.ordem_producao_terminal (id_ordem_producao, id_parametro_balanca)
SELECT g.id_ordem_producao, 1 FROM g_ordem g WHERE g.id_tabela_pcp % 10 <> 0
UNION ALL
SELECT g.id_ordem_producao, 2 FROM g_ordem g WHERE g.id_tabela_pcp % 5 = 0;

-- Weighings, numbered within their order, spread over the working hours of
-- the order's day. The ids leave room for 10,000 weighings per order.
-- The table's secondary indexes are dropped for the bulk insert and built
-- again afterwards (much faster than maintaining them row by row).
CREATE TEMP TABLE g_indice AS
SELECT i.indexname, i.indexdef
  FROM pg_indexes i
 WHERE i.schemaname = 'korva_pec' AND i.tablename = 'pesagem_desossa'
   AND NOT EXISTS (SELECT 1 FROM pg_constraint c WHERE c.conname = i.indexname);

DO $$
DECLARE
    r record;
BEGIN
    FOR r IN SELECT indexname FROM g_indice LOOP
        EXECUTE format('DROP INDEX korva_pec.%I', r.indexname);
    END LOOP;
END
$$;

INSERT INTO korva_pec.pesagem_desossa
    (id_pesagem_desossa, id_ordem_producao, numero, peso, id_local_producao, id_qualidade_carcaca,
     id_tipificacao_gado, id_especie_gado, usuario, sequencial_produto, id_parametro_lote, data_movimento,
     forma_entrada, banda, tara_gancheira, tara_carretilha, tara_gancheira_produto, tara_carretilha_produto,
     nome_terminal, qtde_vara, tara_total_vara, tara_balancim, pesagem_gerada_processo_autom)
SELECT g.id_ordem_producao * 10000 + p.numero, g.id_ordem_producao, p.numero,
       CASE WHEN g.tipo IN ('D', 'M') AND g.o = 1 THEN 85 ELSE 18 END + ((p.numero * 37 + g.id_ordem_producao) % 2000) / 100.0,
       NULL, NULL, NULL, 1, 'operador',
       CASE g.tipo WHEN 'D' THEN CASE WHEN g.o = 1 THEN CASE WHEN g.n % 2 = 1 THEN 1 ELSE 2 END ELSE 3 END
                   WHEN 'I' THEN 4 ELSE 1 END,
       CASE WHEN g.tipo = 'I' THEN 3 ELSE 1 END,
       g.dia + time '06:00' + (p.numero * interval '30 seconds'),
       'B', 1 + p.numero % 2, 0, 0, 0, 0,
       CASE WHEN g.id_tabela_pcp % 10 = 0 THEN 'DESOSSA02' ELSE 'DESOSSA01' END,
       0, 0, 0, 0
  FROM g_ordem g
 CROSS JOIN LATERAL generate_series(1,
       CASE WHEN g.k = 0 AND g.linha = 1 THEN 1000 ELSE 500 + (g.id_ordem_producao * 7919) % 351 END) AS p (numero);

DO $$
DECLARE
    r record;
BEGIN
    FOR r IN SELECT indexdef FROM g_indice LOOP
        EXECUTE r.indexdef;
    END LOOP;
END
$$;

-- Sequences past the new ids.
DO $$
BEGIN
    PERFORM setval('korva_pec.sq_pesagem_desossa',
                   (SELECT max(id_pesagem_desossa)::bigint FROM korva_pec.pesagem_desossa));
    PERFORM setval('korva_pcp.sq_historico_horas_tabela_pcp',
                   (SELECT max(id_historico_horas_tabela_pcp)::bigint FROM korva_pcp.historico_horas_tabela_pcp));
END
$$;

DROP TABLE g_indice;
DROP TABLE g_ordem;
DROP TABLE g_tabela;

ANALYZE;
