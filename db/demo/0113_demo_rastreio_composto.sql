-- Demonstration of traceability labels of a composite product and of the
-- tendal pallet on stock control version 1, on top of 0100 to 0111.
--
--   the TRASEIRO family (planning table 101) takes PONTA DE AGULHA (material
--     12) as raw material too: order 1002 weighs the tendal pallet P502 of
--     pontas de agulha without further setup;
--   order 1113 of today's table 113 of line 1 ("DESOSSA CONJUNTOS", family
--     TRASEIRO; "Leitor e Balança") takes product 1043
--     TRASEIRO E DIANTEIRO - CONJUNTO, composed of TRASEIRO BOVINO (family
--     TRASEIRO, piece 1) and DIANTEIRO BOVINO (family DIANTEIRO, piece 3):
--     the traseiro label of a side stands for that side's set, so it is
--     refused when the dianteiro of the same side was already read;
--   carcass 1113 of today's lot 0101 (slaughter record 1113, carcass
--     weighing 2113): the dianteiro of side A was read (a3 = 1), nothing of
--     side B. Its traseiros were quartered as boxes of product 1043:
--       R000000000111311 (side A): "A Etiqueta já foi lida!";
--       R000000000111321 (side B): accepted, the weighing opens.
--   order 2009 (PALETA BOVINA, 0107) reads labels: the composite box
--     00010012 of a third party is read on it in "Leitor e Balança" (with
--     label reading switched off the reading refused every code on it);
--     "Balança" still weighs the pieces that are quartered automatically.
-- Ids of this file: table 113, item 1131, history row 113, order 1113, record 1113, carcass weighing 2113, pH row
-- 1113, boxes and quarterings 521 and 522.

INSERT INTO korva_pcp.familia_materia_prima (id_familia, codigo_material) VALUES (1, 12);

UPDATE korva_pcp.ordem_producao SET ignora_leitura_etiqueta = 0 WHERE id_ordem_producao = 2009;

INSERT INTO korva_pcp.tabela_pcp
    (id_tabela_pcp, id_linha_producao, codigo_empresa, data_programacao, data_abate, descricao,
     id_familia, origem, operacao, prioridade, lote_abate_etiqueta, situacao, data_encerramento)
VALUES
    (113, 1, 1, current_date, current_date, 'DESOSSA CONJUNTOS TRASEIRO + DIANTEIRO', 1, 'P', 'N', 9, 1, 'A', NULL);

INSERT INTO korva_pcp.item_tabela_pcp
    (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao, quantidade_produzir,
     quantidade_produzida, tolerancia, fator_rastreabilidade_desossa, id_ordem_venda, id_idioma)
VALUES
    (1131, 113, 13, 'A', 40, 0, 5, 2, NULL, 1);

INSERT INTO korva_pcp.historico_horas_tabela_pcp
    (id_historico_horas_tabela_pcp, id_tabela_pcp, situacao, data_inicio, data_fim, motivo_parada, usuario)
VALUES
    (113, 113, 'A', current_date + time '06:40', NULL, NULL, 'supervisor');

INSERT INTO korva_pcp.ordem_producao
    (id_ordem_producao, id_tabela_pcp, id_procedencia, id_lote_abate, codigo_empresa, sequencial_produto,
     id_parametro_lote, id_processo, codigo_unidade_medida, data, data_abate, quantidade, situacao,
     placa, numero_certificado, observacao_ordem_producao, ignora_leitura_etiqueta,
     ignora_pesagem_conferencia, sobra, id_recepcao_produto, id_recepcao_item_rastreado, sif)
VALUES
    (1113, 113, 1, 501, 1, 43, 1, 1, 'UN', current_date, current_date, 4, 'P', 'QWE4R21', 'GTA 51.234.567',
     'Conjuntos traseiro + dianteiro da mesma banda: R000000000111311 é recusada (dianteiro A já lido); R000000000111321 passa.',
     0, 0, 0, NULL, NULL, '1234');

INSERT INTO korva_pcp.ordem_producao_lote (id_ordem_producao, id_lote_abate) VALUES (1113, 501);
INSERT INTO korva_pcp.ordem_producao_procedencia (id_ordem_producao, id_destino_abate) VALUES
    (1113, 5), (1113, 6);
INSERT INTO korva_pcp.ordem_producao_terminal (id_ordem_producao, id_parametro_balanca) VALUES (1113, 1);

-- Carcass 1113: a copy of carcass 1002 (same lot, classification, pH).
CREATE TEMPORARY TABLE demo_carcaca ON COMMIT DROP AS
SELECT * FROM korva_pec.carcaca_pesagem WHERE id_carcaca_pesagem = 2002;
UPDATE demo_carcaca SET id_carcaca_pesagem = 2113, sequencia_abate = 13, peso = 289.700;
INSERT INTO korva_pec.carcaca_pesagem SELECT * FROM demo_carcaca;

CREATE TEMPORARY TABLE demo_registro ON COMMIT DROP AS
SELECT * FROM korva_pec.registro_abate WHERE id_registro_abate = 1002;
UPDATE demo_registro
   SET id_registro_abate = 1113, sequencia_abate = 13, cracha = '0013', numero_brinco = '105500011223399',
       id_carcaca_pesagem = 2113, a1 = 0, a2 = 0, a3 = 1, b1 = 0, b2 = 0, b3 = 0;
INSERT INTO korva_pec.registro_abate SELECT * FROM demo_registro;

INSERT INTO korva_pec.historico_abertura_camara_item
    (id_historico_abertura_camara_item, id_historico_abertura_camara, id_registro_abate, valor_ph, resultado_classificacao, maturacao)
VALUES
    (1113, 2, 1113, 5.70, 'EX', 0);

-- The two traseiro boxes of carcass 1113 as sets (product 1043), copies of
-- carcass 1002's traseiro boxes 21 (side A) and 24 (side B).
CREATE TEMPORARY TABLE demo_conjunto ON COMMIT DROP AS
SELECT * FROM korva_pcp.lote_entrada WHERE id_lote_entrada IN (21, 24);
UPDATE demo_conjunto
   SET id_lote_entrada = CASE id_lote_entrada WHEN 21 THEN 521 ELSE 522 END,
       numero_caixa = CASE id_lote_entrada WHEN 21 THEN 'R000000000111311' ELSE 'R000000000111321' END,
       sequencial_produto = 43, cancelado = 0, data_cancelamento = NULL, usuario_cancelamento = NULL,
       id_pallet = NULL, id_gancheira = NULL;
INSERT INTO korva_pcp.lote_entrada SELECT * FROM demo_conjunto;

CREATE TEMPORARY TABLE demo_quarteio_conjunto ON COMMIT DROP AS
SELECT * FROM korva_pcp.quarteio WHERE id_lote_entrada IN (21, 24);
UPDATE demo_quarteio_conjunto
   SET id_quarteio = CASE id_lote_entrada WHEN 21 THEN 521 ELSE 522 END,
       id_lote_entrada = CASE id_lote_entrada WHEN 21 THEN 521 ELSE 522 END,
       sequencial_produto = 43, id_carcaca_pesagem = 2113, id_registro_abate = 1113;
INSERT INTO korva_pcp.quarteio SELECT * FROM demo_quarteio_conjunto;

INSERT INTO korva_pcp.lote_entrada_lote_abate (id_lote_entrada_lote_abate, id_lote_entrada, id_lote_abate, quantidade_peca)
VALUES (521, 521, 501, 1), (522, 522, 501, 1);

-- Rows of this file have explicit ids: keep the sequences past them.
SELECT setval('korva_pcp.sq_lote_entrada',
              CAST(greatest((SELECT max(id_lote_entrada) FROM korva_pcp.lote_entrada),
                            (SELECT last_value FROM korva_pcp.sq_lote_entrada)) AS bigint));
SELECT setval('korva_pcp.sq_quarteio',
              CAST(greatest((SELECT max(id_quarteio) FROM korva_pcp.quarteio),
                            (SELECT last_value FROM korva_pcp.sq_quarteio)) AS bigint));
SELECT setval('korva_pcp.sq_lote_entrada_lote_abate',
              CAST(greatest((SELECT max(id_lote_entrada_lote_abate) FROM korva_pcp.lote_entrada_lote_abate),
                            (SELECT last_value FROM korva_pcp.sq_lote_entrada_lote_abate)) AS bigint));
SELECT setval('korva_pcp.sq_historico_horas_tabela_pcp',
              CAST(greatest((SELECT max(id_historico_horas_tabela_pcp) FROM korva_pcp.historico_horas_tabela_pcp),
                            (SELECT last_value FROM korva_pcp.sq_historico_horas_tabela_pcp)) AS bigint));
