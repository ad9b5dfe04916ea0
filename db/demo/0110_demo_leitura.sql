-- Demonstration of reading raw-material labels at the weighing station, on
-- top of 0100_demo.sql (boxes, pallets P501-P503, hook racks G701-G702,
-- quartering labels) and 0105_demo_destino.sql (destination 7, order 1011).
--
-- Hook rack G703: the dianteiros of today's carcasses 1003 and 1004 (side 2)
-- and a third box, 00010020, labelled while the scale read zero. Reading
-- G703 in "Leitor" on order 1003 confirms the two dianteiros and then
-- refuses the third ("Atenção, peso do produto não pode ser menor ou igual a
-- zero! Verifique!"): both confirmations are rolled back, nothing of the
-- rack is weighed or consumed. G701 is the rack that goes through.
-- Ids of this file: hook rack 703, box 520.

INSERT INTO korva_pcp.gancheira (id_gancheira, sequencial_produto, id_idioma, data_criacao, usuario_criacao, data_desmontagem, usuario_desmontagem) VALUES
    ('703', 2, 1, current_date + time '05:55', 'operador', NULL, NULL);

UPDATE korva_pcp.lote_entrada SET id_gancheira = '703' WHERE id_lote_entrada IN (36, 46);

CREATE TEMPORARY TABLE demo_caixa_zero ON COMMIT DROP AS
SELECT * FROM korva_pcp.lote_entrada WHERE id_lote_entrada = 46;
UPDATE demo_caixa_zero
   SET id_lote_entrada = 520, numero_caixa = '00010020', peso = 0, quarteio = 0, id_pallet = NULL,
       data_etiqueta = current_date + time '05:50';
INSERT INTO korva_pcp.lote_entrada SELECT * FROM demo_caixa_zero;
