-- Demonstration of a lot-grouped label of a reception ("RP"), on top of
-- 0100_demo.sql (reception box 00010006 of RETALHO BOVINO 80/20, order 2006
-- of planning table 204, line 2, bound to terminal DESOSSA01).
--
-- Reception 812 received yesterday four boxes of product 1004, each with its
-- entry in the product stock ledger: 00019541 (10 kg), 00019542 (15 kg),
-- 00019543 (18.5 kg) and 00019544 (12 kg). The label RP00000081200001004
-- lists them (55.5 kg) on a station of order 2006 in "Leitor e Balança"; the
-- weighing then takes its weight from them: 15 kg uses box 00019542 as it
-- is; 20 kg merges 00019541 and 00019542 into a new reception item and box
-- of 20 kg, weighed, and one of 5 kg left in stock (the two boxes kept as
-- consumed, their ledger entries balanced by exits, the new boxes entered);
-- more than 55.5 kg is refused. No weight limits apply to these weighings.
-- Ids of this file: reception 812, items 8121-8124, boxes 541-544, ledger
-- entries 8121-8124.

INSERT INTO korva_ven.recepcao_produto
    (id_recepcao_produto, codigo_empresa, id_ordem_recebimento, data_recepcao, tipo_recepcao, id_destino_abate)
VALUES
    (812, 1, 7012, current_date - 1 + time '17:10', 'T', 1);

INSERT INTO korva_ven.item_recepcao_produto
    (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto, sequencial_produto_origem,
     numero_caixa, peso, peso_bruto, quantidade, usuario)
VALUES
    (8121, 812, 4, NULL, '00019541', 10.000, 11.850, 1, 'supervisor'),
    (8122, 812, 4, NULL, '00019542', 15.000, 16.850, 1, 'supervisor'),
    (8123, 812, 4, NULL, '00019543', 18.500, 20.350, 1, 'supervisor'),
    (8124, 812, 4, NULL, '00019544', 12.000, 13.850, 1, 'supervisor');

CREATE TEMPORARY TABLE demo_caixa_recepcao ON COMMIT DROP AS
SELECT * FROM korva_pcp.lote_entrada WHERE id_lote_entrada = 506;
INSERT INTO korva_pcp.lote_entrada
SELECT (jsonb_populate_record(NULL::korva_pcp.lote_entrada,
            to_jsonb(d) || jsonb_build_object(
                'id_lote_entrada', c.id, 'numero_caixa', c.numero, 'peso', c.peso,
                'id_item_recepcao_produto', c.item, 'id_pallet', NULL, 'segunda_via', 0,
                'data_producao', current_date - 1,
                'data_etiqueta', current_date - 1 + time '17:20')::jsonb)).*
  FROM demo_caixa_recepcao d,
       (VALUES (541, '00019541', 10.000, 8121), (542, '00019542', 15.000, 8122),
               (543, '00019543', 18.500, 8123), (544, '00019544', 12.000, 8124))
           AS c(id, numero, peso, item);

-- The reception's entries in the product stock ledger (document: the
-- reception item; history: the box number).
INSERT INTO korva_ven.conta_corrente_produto
    (id_conta_corrente_produto, codigo_empresa, data_movimento, operacao, especie_movimento,
     tipo_movimento, sequencial_produto, id_documento, historico, quantidade, quantidade_secundaria,
     id_parametro_lote, id_linha_producao, codigo_almoxarifado, id_pesagem_desossa, usuario)
SELECT i.id_item_recepcao_produto, 1, current_date - 1 + time '17:20', 'E', 'REC', 1, 4,
       i.id_item_recepcao_produto, i.numero_caixa, i.peso, 1, 3, NULL, 1, NULL, 'supervisor'
  FROM korva_ven.item_recepcao_produto i
 WHERE i.id_recepcao_produto = 812;

SELECT setval('korva_pcp.sq_lote_entrada',
              CAST(greatest((SELECT max(id_lote_entrada) FROM korva_pcp.lote_entrada),
                            (SELECT last_value FROM korva_pcp.sq_lote_entrada)) AS bigint));
SELECT setval('korva_ven.sq_item_recepcao_produto',
              CAST(greatest((SELECT max(id_item_recepcao_produto) FROM korva_ven.item_recepcao_produto),
                            (SELECT last_value FROM korva_ven.sq_item_recepcao_produto)) AS bigint));
SELECT setval('korva_ven.sq_conta_corrente_produto',
              CAST(greatest((SELECT max(id_conta_corrente_produto) FROM korva_ven.conta_corrente_produto),
                            (SELECT last_value FROM korva_ven.sq_conta_corrente_produto)) AS bigint));
SELECT setval('korva_pcp.sq_numero_caixa',
              CAST(greatest((SELECT max(numero_caixa::numeric) FROM korva_pcp.lote_entrada
                              WHERE numero_caixa ~ '^[0-9]+$'),
                            (SELECT last_value FROM korva_pcp.sq_numero_caixa)) AS bigint));
