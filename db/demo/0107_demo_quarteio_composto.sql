-- Demonstration of the confirmation's other write paths and of both label
-- layout kinds, on top of 0100 to 0106:
--
--   automatic quartering: product 1006 PALETA BOVINA (average 50 kg: net
--     40 to 60 kg accepted) is quartered automatically
--     (korva_pcp.regra_quarteio_automatico). Order 2009 of line 2 (planning
--     table 207, "Balança", no label reading) weighs it: each piece
--     confirmed creates a quartering row (korva_pcp.quarteio, origem 'D')
--     and its box (korva_pcp.lote_entrada, origem 'QA', eight-digit number
--     from korva_pcp.sq_numero_caixa) that the weighing records;
--   composite product: box 00010012 (id 512) of PALETA BOVINA received from
--     a third party (reception 801) was composed from RETALHO BOVINO 80/20
--     (item_recepcao_produto.sequencial_produto_origem); read in "Leitor e
--     Balança" on order 2009 it is cancelled and moved out of stock
--     (korva_pcp.conta_corrente_lote) together with the quartering;
--   label layouts: line 1 (DESOSSA BOVINOS) prints its entry label with the
--     ZPL template layout 5 of 0104_demo_etiquetas.sql; line 2 keeps the
--     field-list layout 6 (0106_demo_confirmacao.sql).
-- Ids of this file: product 6, table 207, item 2071, history row 52,
-- order 2009, reception item 8105, box 512.

UPDATE korva_pcp.linha_producao
   SET localiza_op_said_prod_codbarra = 1,
       id_layout_etq_entrada_desossa  = 5
 WHERE id_linha_producao = 1;

INSERT INTO korva_ven.produto
    (sequencial_produto, codigo_produto, descricao, codigo_almoxarifado, id_grupo, codigo_material,
     codigo_unidade_medida, id_linha, id_embalagem, forma_movimentacao, movimentacao_producao,
     tara_carretilha, tara_gancheira, tara_balancim, tara_vara, embalagem_individual, embalagem_coletiva,
     peso_bruto, apuracao_quantidade_expedida, romaneio_composicao, utiliza_recipiente_industrial,
     utiliza_gancheira, imprimir_etiqueta_producao, dias_validade, tipo_classificacao)
VALUES
    (6, '1006', 'PALETA BOVINA', 1, 3, 11, 'KG', 1, 3, NULL, NULL, 0, 1.500, 0, 0, 0.100, 0.500,
     50.000, 0, 1, 0, 1, 0, 10, 'CSO');

INSERT INTO korva_ven.produto_pcp (sequencial_produto, id_idioma, descricao) VALUES
    (6, 1, 'PALETA BOVINA'), (6, 2, 'PALETA BOVINA'), (6, 3, 'BEEF CHUCK');

INSERT INTO korva_pcp.regra_quarteio_automatico (sequencial_produto, ativo) VALUES (6, 1);

INSERT INTO korva_pcp.tabela_pcp
    (id_tabela_pcp, id_linha_producao, codigo_empresa, data_programacao, data_abate, descricao,
     id_familia, origem, operacao, prioridade, lote_abate_etiqueta, situacao, data_encerramento)
VALUES
    (207, 2, 1, current_date, NULL, 'CARNE MOÍDA - PALETA COM QUARTEIO AUTOMÁTICO', NULL, 'I', 'N', 5, 0, 'A', NULL);

INSERT INTO korva_pcp.item_tabela_pcp
    (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao, quantidade_produzir,
     quantidade_produzida, tolerancia, fator_rastreabilidade_desossa, id_ordem_venda, id_idioma)
VALUES
    (2071, 207, 21, 'A', 800, 0, 5, NULL, NULL, 1);

INSERT INTO korva_pcp.historico_horas_tabela_pcp
    (id_historico_horas_tabela_pcp, id_tabela_pcp, situacao, data_inicio, data_fim, motivo_parada, usuario)
VALUES
    (52, 207, 'A', current_date + time '06:10', NULL, NULL, 'supervisor');

INSERT INTO korva_pcp.ordem_producao
    (id_ordem_producao, id_tabela_pcp, id_procedencia, id_lote_abate, codigo_empresa, sequencial_produto,
     id_parametro_lote, id_processo, codigo_unidade_medida, data, data_abate, quantidade, situacao,
     placa, numero_certificado, observacao_ordem_producao, ignora_leitura_etiqueta,
     ignora_pesagem_conferencia, sobra, id_recepcao_produto, id_recepcao_item_rastreado, sif)
VALUES
    (2009, 207, 3, NULL, 1, 6, 3, NULL, 'KG', current_date, NULL, 500, 'P', NULL, NULL,
     'Paleta quarteada automaticamente: cada pesagem gera o quarteio e a sua caixa. A caixa 00010012 (produto composto de terceiro) entra em Leitor e Balança.',
     1, 0, 0, NULL, NULL, '1234');

INSERT INTO korva_pcp.ordem_producao_terminal (id_ordem_producao, id_parametro_balanca) VALUES
    (2009, 1);

INSERT INTO korva_ven.item_recepcao_produto
    (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto, sequencial_produto_origem,
     numero_caixa, peso, peso_bruto, quantidade, usuario)
VALUES
    (8105, 801, 6, 4, '00010012', 48.500, 50.350, 1, 'supervisor');

INSERT INTO korva_pcp.lote_entrada
    (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, peso, tipo_movimento, especie_movimento,
     id_parametro_lote, data_validade, quantidade, tipo_embalagem, tara_total, reimpressao, producao,
     reprocessamento, tara_embalagem, tara_caixa, id_tabela_pcp, id_idioma, id_item_tabela_pcp,
     data_impressa, data_abate, sexo, codigo_sif, id_linha_producao, id_pallet, nome_terminal,
     segunda_via, cancelado, expedido, codigo_almoxarifado, id_endereco_almoxarifado,
     id_item_recepcao_produto, usuario_criacao, quarteio, desossa, origem, data_etiqueta, liberado, bloqueado)
VALUES
    (512, '00010012', current_date - 2, 6, 48.500, 1, 'REC', 3, current_date + 8, 1, 3, 1.850, 0, 0, 0, 0.050, 1.800, NULL, 1, NULL,
     current_date - 2, NULL, NULL, '1234', 2, NULL, NULL, 0, 0, 0, 1, 103, 8105, 'supervisor', 0, 0, 'RC', current_date - 2 + time '16:44', 1, 0);

-- Rows of this file have explicit ids: keep the sequences past them.
SELECT setval('korva_pcp.sq_historico_horas_tabela_pcp',
              CAST(greatest((SELECT max(id_historico_horas_tabela_pcp) FROM korva_pcp.historico_horas_tabela_pcp),
                            (SELECT last_value FROM korva_pcp.sq_historico_horas_tabela_pcp)) AS bigint));
SELECT setval('korva_pcp.sq_lote_entrada',
              CAST(greatest((SELECT max(id_lote_entrada) FROM korva_pcp.lote_entrada),
                            (SELECT last_value FROM korva_pcp.sq_lote_entrada)) AS bigint));
SELECT setval('korva_pcp.sq_numero_caixa',
              CAST(greatest((SELECT max(numero_caixa::numeric) FROM korva_pcp.lote_entrada
                              WHERE numero_caixa ~ '^[0-9]+$'),
                            (SELECT last_value FROM korva_pcp.sq_numero_caixa)) AS bigint));
