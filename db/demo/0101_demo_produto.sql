-- Demonstration data of product, lot and tare entry at the weighing station,
-- on top of 0100_demo.sql (company 1, deboning line 1 with today's planning
-- table 101: order 1001 TRASEIRO BOVINO and order 1002 PONTA DE AGULHA).
-- Ids of this file start at 41, apart from those of the base file.
--
--   products  1041 a composite of TRASEIRO BOVINO alone (one composition,
--                  romaneio_composicao 0): a candidate of table 101 when the
--                  company reclassifies entry products
--                  (reclas_produtos_entr_desossa = 1); it has no tares of its
--                  own, so the company's fixed tares apply to it
--                  (tara_fixa_desossa = 1);
--             1042 a substitute of TRASEIRO BOVINO in the technical sheet of
--                  PICANHA (an item of table 101): a candidate when the line
--                  allows substitutes (permitir_subst_mp_ent_prod = 1); its
--                  material belongs to the TRASEIRO family;
--             1043 made of two products (two compositions): never a
--                  candidate by composition;
--   container CX10 of 10 kg (with three 1.5 kg rods of GORDURA BOVINA the
--             container tare is 14.5 kg);
--   lot       41 of the DIANTEIRO family only (refused under yield control
--             for the TRASEIRO orders).
-- The base file already holds the reel, hook-rack and balancer tares of the
-- quarters (products 1001 to 1003), the rod tare of GORDURA BOVINA (1005),
-- the containers CR01, CR02, CX01, the company's reel and hook-rack tares
-- (3.3 and 1.5 kg, not fixed), the lots 1 to 3 and the species, typing and
-- quality rows.

INSERT INTO korva_mat.material (codigo_material, descricao, codigo_almoxarifado, id_layout_exp) VALUES
    (41, 'TRASEIRO BOVINO PISTOLA', 3, 3);

INSERT INTO korva_pcp.familia_materia_prima (id_familia, codigo_material) VALUES (1, 41);

INSERT INTO korva_ven.produto
    (sequencial_produto, codigo_produto, descricao, codigo_almoxarifado, id_grupo, codigo_material,
     codigo_unidade_medida, id_linha, id_embalagem, forma_movimentacao, movimentacao_producao,
     tara_carretilha, tara_gancheira, tara_balancim, tara_vara, embalagem_individual, embalagem_coletiva,
     peso_bruto, apuracao_quantidade_expedida, romaneio_composicao, utiliza_recipiente_industrial,
     utiliza_gancheira, imprimir_etiqueta_producao, dias_validade, tipo_classificacao)
VALUES
    (41, '1041', 'TRASEIRO BOVINO - KIT EXPORTAÇÃO', 3, 1, 10, 'KG', 1, 4, NULL, NULL, 0, 0, 0, 0, 0, 0, 95.000, 0, 0, 0, 1, 0, 10, 'CSO'),
    (42, '1042', 'TRASEIRO BOVINO PISTOLA', 3, 1, 41, 'KG', 1, 4, NULL, NULL, 3.300, 1.500, 0, 0, 0, 0, 80.000, 0, 1, 0, 1, 0, 10, 'CSO'),
    (43, '1043', 'TRASEIRO E DIANTEIRO - CONJUNTO', 3, 1, 10, 'KG', 1, 4, NULL, NULL, 0, 0, 0, 0, 0, 0, 195.000, 0, 0, 0, 1, 0, 10, 'CSO');

INSERT INTO korva_ven.produto_pcp (sequencial_produto, id_idioma, descricao) VALUES
    (41, 1, 'TRASEIRO BOVINO - KIT EXPORTAÇÃO'), (41, 2, 'CUARTO TRASERO BOVINO - KIT EXPORTACIÓN'),
    (41, 3, 'BEEF HINDQUARTER - EXPORT KIT'),
    (42, 1, 'TRASEIRO BOVINO PISTOLA'), (42, 2, 'CUARTO TRASERO PISTOLA'), (42, 3, 'BEEF PISTOLA HINDQUARTER'),
    (43, 1, 'TRASEIRO E DIANTEIRO - CONJUNTO'), (43, 2, 'CUARTOS TRASERO Y DELANTERO - CONJUNTO'),
    (43, 3, 'BEEF HIND AND FOREQUARTER SET');

INSERT INTO korva_ven.composicao (sequencial_produto, sequencial_produto_filho) VALUES
    (41, 1),
    (43, 1), (43, 2);

-- PICANHA is cut from TRASEIRO BOVINO, which production may replace by the
-- pistola.
INSERT INTO korva_pcp.ficha_tecnica_item (id_ficha_tecnica_item, sequencial_produto, codigo_material, quantidade, alteracao_producao) VALUES
    (41, 11, 10, 1, 1);
INSERT INTO korva_pcp.ficha_tecnica_item_sub (id_ficha_tecnica_item_sub, id_ficha_tecnica_item, codigo_material) VALUES
    (41, 41, 41);

INSERT INTO korva_pcp.recipiente_industrial (id_recipiente_industrial, codigo, descricao, peso) VALUES
    (41, 'CX10', 'CAIXA INOX 10 KG', 10.000);

INSERT INTO korva_pcp.parametro_lote
    (id_parametro_lote, numero_lote, descricao, codigo_empresa, origem, operacao, sobra_producao)
VALUES
    (41, 41, 'LOTE DIANTEIRO - RENDIMENTO', 1, 'P', 'N', 0);
INSERT INTO korva_pcp.parametro_lote_especie (id_parametro_lote, id_especie_gado) VALUES (41, 1);
INSERT INTO korva_pcp.parametro_lote_usuario (id_parametro_lote, usuario) VALUES
    (41, 'operador'), (41, 'supervisor');
INSERT INTO korva_pcp.familia_lote (id_familia, id_parametro_lote) VALUES (3, 41);
