-- Demonstration of label reversal, return weighing, second copies and
-- printer graphics, on order 1001 (line 1, DESOSSA BOVINOS, TRASEIRO):
--   - its two weighings (0100_demo.sql) consumed the quarter boxes
--     R000000000100111 and R000000000100121: "Alt+F10-Et&iq." on the station
--     reverses one of them (type the number in "Manual");
--   - "&Retornar Matéria-Prima" weighs raw material back from those boxes
--     (type R000000000100111, a net weight, F5); the return below is already
--     there, so "F10-2ª Via" (login supervisor, reason 1 to 4) and
--     "Ctrl+F2-&E&storno" have something to work on;
--   - "&Carregar GRF" lists the graphic packages of layouts 3 (both
--     packages) and sends them to the station's printer port.

INSERT INTO korva_pcp.lote_entrada
    (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, peso, tipo_movimento, especie_movimento,
     data_validade, quantidade, tipo_embalagem, tara_total, reimpressao, producao, reprocessamento,
     tara_embalagem, tara_caixa, id_tabela_pcp, data_impressa, codigo_sif, id_linha_producao, nome_terminal,
     segunda_via, cancelado, expedido, codigo_almoxarifado, id_endereco_almoxarifado, usuario_criacao,
     quarteio, desossa, origem, data_etiqueta, liberado, bloqueado)
SELECT 530, '00010030', l.data_producao, l.sequencial_produto, 4.500, 4, 'RET',
       l.data_validade, 1, l.tipo_embalagem, 0, 0, 1, 0,
       0, 0, 101, l.data_impressa, l.codigo_sif, 1, 'DESOSSA01',
       0, 0, 0, 1, 101, 'operador',
       1, 1, l.origem, current_date + time '07:10', 1, 0
  FROM korva_pcp.lote_entrada l
 WHERE l.id_lote_entrada = 11;

INSERT INTO korva_pec.entrada_desossa_retorno
    (id_entrada_desossa_retorno, id_ordem_producao, id_lote_entrada_lido, peso_retorno, qtde_pecas_retorno,
     id_lote_entrada_retorno, id_item_recepcao_produto)
VALUES (1, 1001, 11, 4.500, 1, 530, NULL);

SELECT setval('korva_pcp.sq_lote_entrada', CAST((SELECT max(id_lote_entrada) FROM korva_pcp.lote_entrada) AS bigint));
SELECT setval('korva_pec.sq_entrada_desossa_retorno',
              CAST((SELECT max(id_entrada_desossa_retorno) FROM korva_pec.entrada_desossa_retorno) AS bigint));
