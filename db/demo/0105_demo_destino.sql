-- Demonstration data of the destination market requirements, on top of
-- 0100_demo.sql: a destination whose requirements refuse a box that the
-- other orders accept.
--
--   destination 7 ESTADOS UNIDOS ('US'): slaughter date equal to the order's,
--     pH classified "EX" (traceability model 'S'), at least 8 hours in a
--     matured chamber, disqualification motives checked ("CONTUSÃO GRAVE"),
--     age up to 30 months; both carcass procedences (LG, SB) allowed;
--   sales order 9003 for it, on today's planning table 110 of line 1
--     ("DESOSSA DIANTEIRO - EXPORTAÇÃO EUA", active), whose order 1011 takes
--     the dianteiros of yesterday's lot 0095 (slaughter date yesterday).
--
-- Reading the dianteiro labels of yesterday's carcasses on order 1011:
--   R000000000101113 / R000000000101123 (carcass 1011, "4 DENTES", 30 to 36
--     months): refused, "Esta carcaça possui uma cronologia(30 - 36) não
--     válida para o Destino da Ordem de Venda que prevê Cronologia de
--     "0 à 30". ...";
--   R000000000101213 / R000000000101223 (carcass 1012, up to 24 months, pH
--     "EX", 9 hours in the maturation chamber): accepted.
-- The destination check of an internal-market order accepts both carcasses;
-- that of the Chilean order 1004 refuses yesterday's lot as disqualified for
-- Chile. Order 1011 is listed among today's orders of line 1 on the panel.
-- Ids of this file: destination 7, sales order 9003, table 110, items
-- 1101-1102, order 1011, history row 51.

INSERT INTO korva_pec.destino_abate
    (id_destino_abate, descricao, sigla, tipo_destino, mercado_interno, layout_etiqueta, imprime_etiqueta,
     modelo_rastreabilidade, data_abate, ph, minimo_ph, maximo_ph, minimo_ph_maturado, maximo_ph_maturado,
     tempo_maturacao, qtde_tempo_maturacao, classificado_abate, exigencia_cronologia,
     mes_minimo_cronologia, mes_maximo_cronologia)
VALUES
    (7, 'ESTADOS UNIDOS', 'US', 'D', 0, 2, 1, 'S', 1, 1, 5.40, 5.80, 5.40, 6.00, 1, 8, 1, 1, 0, 30);

INSERT INTO korva_pec.destino_abate_procedencia
    (id_destino_abate, id_destino_procedencia, permitir, exige_classificacao_chile, classificacoes_permitidas)
VALUES
    (7, 5, 1, 0, NULL),
    (7, 6, 1, 0, NULL);

INSERT INTO korva_pec.destino_abate_motivo (id_destino_abate, motivo_desclassificacao, desclassifica) VALUES
    (7, 'CONTUSÃO GRAVE', 1);

INSERT INTO korva_ven.ordem_venda (id_ordem_venda, id_destino_abate) VALUES
    (9003, 7);

INSERT INTO korva_pcp.tabela_pcp
    (id_tabela_pcp, id_linha_producao, codigo_empresa, data_programacao, data_abate, descricao,
     id_familia, origem, operacao, prioridade, lote_abate_etiqueta, situacao, data_encerramento)
VALUES
    (110, 1, 1, current_date, current_date - 1, 'DESOSSA DIANTEIRO - EXPORTAÇÃO EUA', 3, 'P', 'N', 8, 0, 'A', NULL);

INSERT INTO korva_pcp.item_tabela_pcp
    (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao, quantidade_produzir,
     quantidade_produzida, tolerancia, fator_rastreabilidade_desossa, id_ordem_venda, id_idioma)
VALUES
    (1101, 110, 18, 'A', 30, 0, 5, 2, 9003, 1),
    (1102, 110, 4, 'A', 60, 0, 10, NULL, 9003, 1);

INSERT INTO korva_pcp.historico_horas_tabela_pcp
    (id_historico_horas_tabela_pcp, id_tabela_pcp, situacao, data_inicio, data_fim, motivo_parada, usuario)
VALUES
    (51, 110, 'A', current_date + time '06:30', NULL, NULL, 'supervisor');

INSERT INTO korva_pcp.ordem_producao
    (id_ordem_producao, id_tabela_pcp, id_procedencia, id_lote_abate, codigo_empresa, sequencial_produto,
     id_parametro_lote, id_processo, codigo_unidade_medida, data, data_abate, quantidade, situacao,
     placa, numero_certificado, observacao_ordem_producao, ignora_leitura_etiqueta,
     ignora_pesagem_conferencia, sobra, id_recepcao_produto, id_recepcao_item_rastreado, sif)
VALUES
    (1011, 110, 1, 503, 1, 2, 1, 1, 'KG', current_date, current_date - 1, 200, 'P', 'RTY8U65', 'GTA 50.111.222',
     'Exportação EUA: dianteiros do lote 0095 (abate de ontem), até 30 meses. A carcaça 1011 (30 a 36 meses) é recusada; a 1012 passa.',
     0, 1, 0, NULL, NULL, '1234');

INSERT INTO korva_pcp.ordem_producao_lote (id_ordem_producao, id_lote_abate) VALUES
    (1011, 503);

INSERT INTO korva_pcp.ordem_producao_procedencia (id_ordem_producao, id_destino_abate) VALUES
    (1011, 5);

INSERT INTO korva_pcp.ordem_producao_terminal (id_ordem_producao, id_parametro_balanca) VALUES
    (1011, 1);

-- History rows of this file have an explicit id: keep the sequence past it.
SELECT setval('korva_pcp.sq_historico_horas_tabela_pcp',
              CAST(greatest((SELECT max(id_historico_horas_tabela_pcp) FROM korva_pcp.historico_horas_tabela_pcp),
                            (SELECT last_value FROM korva_pcp.sq_historico_horas_tabela_pcp)) AS bigint));
