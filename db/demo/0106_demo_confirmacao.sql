-- Demonstration of confirming a weighing: line 2 (INDUSTRIALIZADOS) prints
-- its deboning entry label at every confirmation, with the field-list layout
-- 6 of 0104_demo_etiquetas.sql (active), on the demo terminal's printer port
-- (LPT1, a file under .data/dispositivos). Weigh order 2002 (GORDURA BOVINA,
-- code 1005, average 25 kg: net weights from 12.5 to 40 kg are accepted) on
-- the scale simulator and press F5.
UPDATE korva_pcp.linha_producao
   SET localiza_op_said_prod_codbarra = 1,
       id_layout_etq_entrada_desossa  = 6
 WHERE id_linha_producao = 2;
