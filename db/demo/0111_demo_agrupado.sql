-- Demonstration of a lot-grouped pallet ("Produtos Agrupados por Lote"),
-- on top of 0100_demo.sql (planning table 107, box 504 of RETALHO BOVINO
-- 80/20, order 2001).
--
-- Planning table 111 produced three boxes of product 1004 today: 00019531
-- (12 kg) and 00019532 (14 kg) on pallet 511, and 00019533 (16 kg) loose.
-- The label OP00000011100001004 lists them (42 kg) on a station of order
-- 2001 in "Leitor e Balança"; the weighing then takes its weight from them:
-- 14 kg uses box 00019532 as it is; 20 kg merges 00019531 and 00019532 into
-- a new 20 kg box, weighed, and a new 6 kg box left in stock (pallet 511 is
-- dismantled, all its boxes taken); more than 42 kg is refused. The
-- confirmation's weight limits of the product still apply.
-- Ids of this file: planning table 111, pallet 511, boxes 531-533.

INSERT INTO korva_pcp.tabela_pcp
    (id_tabela_pcp, id_linha_producao, codigo_empresa, data_programacao, data_abate, descricao,
     id_familia, origem, operacao, prioridade, lote_abate_etiqueta, situacao, data_encerramento)
SELECT 111, id_linha_producao, codigo_empresa, current_date, current_date,
       'DESOSSA TRASEIRO - AGRUPADO POR LOTE', id_familia, origem, operacao, 8, 0, 'C',
       current_date + time '04:40'
  FROM korva_pcp.tabela_pcp WHERE id_tabela_pcp = 107;

INSERT INTO korva_pcp.pallet (id_pallet, desmontar_automatico, data_criacao, usuario_criacao, data_desmontagem, usuario_desmontagem) VALUES
    (511, 0, current_date + time '04:45', 'operador', NULL, NULL);

CREATE TEMPORARY TABLE demo_caixa_agrupada ON COMMIT DROP AS
SELECT * FROM korva_pcp.lote_entrada WHERE id_lote_entrada = 504;
INSERT INTO korva_pcp.lote_entrada
SELECT (jsonb_populate_record(NULL::korva_pcp.lote_entrada,
            to_jsonb(d) || jsonb_build_object(
                'id_lote_entrada', c.id, 'numero_caixa', c.numero, 'peso', c.peso,
                'id_pallet', c.pallet, 'id_tabela_pcp', 111, 'id_item_tabela_pcp', NULL,
                'data_producao', current_date, 'data_etiqueta', current_date + time '04:30')::jsonb)).*
  FROM demo_caixa_agrupada d,
       (VALUES (531, '00019531', 12.000, 511), (532, '00019532', 14.000, 511),
               (533, '00019533', 16.000, NULL)) AS c(id, numero, peso, pallet);

SELECT setval('korva_pcp.sq_lote_entrada',
              CAST(greatest((SELECT max(id_lote_entrada) FROM korva_pcp.lote_entrada),
                            (SELECT last_value FROM korva_pcp.sq_lote_entrada)) AS bigint));
SELECT setval('korva_pcp.sq_numero_caixa',
              CAST(greatest((SELECT max(numero_caixa::numeric) FROM korva_pcp.lote_entrada
                              WHERE numero_caixa ~ '^[0-9]+$'),
                            (SELECT last_value FROM korva_pcp.sq_numero_caixa)) AS bigint));
