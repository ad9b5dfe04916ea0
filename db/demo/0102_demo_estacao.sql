-- Demonstration data of the weighing station: what lets every entry form be
-- tried on the demo terminal DESOSSA01.
--
-- - Stock control version 1: the station shows its entry form selector
--   ("Balança", "Manual", "Leitor", "Leitor e Balança") and the "Pesagem
--   Manual" box of the reader-and-scale form. (With version 2 the selector is
--   hidden and the form comes from each order's product; set
--   versao_controle_estoque back to 2 to see that.)
-- - The demo login "operador" may weigh by hand and read labels besides
--   weighing automatically, so "Manual" is enabled for it.
--
-- What each form then shows with the demo orders:
--   line 1 DESOSSA BOVINOS (default 'A'): every order opens in "Leitor e
--     Balança"; F1 opens the weighing and the COM1 simulator's weight moves.
--   line 2 INDUSTRIALIZADOS (default 'B'): orders without slaughter date open
--     in "Balança", the scale read from the opening.
--   "Leitor": the keyboard reader of the terminal, codes typed (or wedged)
--     into "Etiqueta" and Enter, or Shift+Ctrl+E.
--   "Manual": the weight typed in "Peso", "F5 - &Confirma" enabled.

UPDATE korva.config_korva SET versao_controle_estoque = 1;

UPDATE korva_rh.funcionario
   SET permite_pesagem_desossa_manual = 1,
       pesagem_desossa_manual = 1,
       pesagem_desossa_leitor = 1
 WHERE username = 'operador';
