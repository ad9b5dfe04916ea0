-- What the order list of the production panel (Q_PesagemDesossa, "/*PRG
-- #4814*/") needs on a plant with years of production.
--
-- The list reads the PCP table of each order twice: as T, filtered by the
-- production date, and as TP, filtered by the line. The (line, date) index of
-- 0003 serves TP only by its first column; T needs the date alone, or it
-- reads every PCP table ever programmed.
CREATE INDEX IF NOT EXISTS ix_tabela_pcp_data_programacao ON korva_pcp.tabela_pcp (data_programacao);

-- The list sums the weighings of each order, keeping those of the user's
-- production location: NVL(PESD.ID_LOCAL_PRODUCAO, :ID_LOCAL_PRODUCAO) =
-- :ID_LOCAL_PRODUCAO. Without statistics on that expression the planner takes
-- it to keep 0.5 % of the weighings (a few per order instead of hundreds) and
-- plans the thousands of weighings of a day as a handful: row-by-row lookups
-- and a sort that spills to disk. Plants that do not produce per location
-- (the location bind is 0, weighings without location) are the common case;
-- these statistics give the planner that expression's real distribution.
-- The function is the one the module's statements resolve NVL to.
CREATE STATISTICS IF NOT EXISTS korva_pec.st_pesagem_desossa_local_producao
    ON (oracle.nvl(id_local_producao, 0::numeric)) FROM korva_pec.pesagem_desossa;
