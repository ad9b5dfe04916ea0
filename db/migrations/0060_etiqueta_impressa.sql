-- Archive of the printed production labels: the bytes exactly as they went
-- to the printer, with the terminal, port, order, weighing, box and time, so
-- that a supervisor can see weeks later what was printed for a box (the
-- label preview draws them). Rows older than the retention are removed by
-- pkg_etiqueta_impressa.apagar_antigas.

CREATE SCHEMA IF NOT EXISTS pkg_etiqueta_impressa;

CREATE TABLE IF NOT EXISTS korva_pec.etiqueta_impressa (
    id_etiqueta_impressa  bigint GENERATED ALWAYS AS IDENTITY,
    data_impressao        timestamp(0) NOT NULL DEFAULT localtimestamp(0),
    nome_terminal         varchar(60),
    usuario               varchar(60) NOT NULL DEFAULT current_user,
    porta                 varchar(200),
    id_ordem_producao     numeric,
    id_pesagem_desossa    numeric,
    id_lote_entrada       numeric,
    numero_caixa          varchar(60),
    codificacao           char(1) NOT NULL,
    bytes                 bytea NOT NULL,
    CONSTRAINT pk_etiqueta_impressa PRIMARY KEY (id_etiqueta_impressa),
    CONSTRAINT ck_etiqueta_impressa_codificacao CHECK (codificacao IN ('U', 'L'))
);
COMMENT ON TABLE korva_pec.etiqueta_impressa IS
    'Printed production labels: the bytes sent to the printer, kept for the retention of pkg_etiqueta_impressa.apagar_antigas.';
COMMENT ON COLUMN korva_pec.etiqueta_impressa.codificacao IS 'U = UTF-8 (^CI28); L = 8-bit code page.';
COMMENT ON COLUMN korva_pec.etiqueta_impressa.numero_caixa IS 'Box of the weighing (the raw-material box read or consumed).';

CREATE INDEX IF NOT EXISTS ix_etiqueta_impressa_data
    ON korva_pec.etiqueta_impressa (data_impressao);
CREATE INDEX IF NOT EXISTS ix_etiqueta_impressa_caixa
    ON korva_pec.etiqueta_impressa (numero_caixa, data_impressao);
CREATE INDEX IF NOT EXISTS ix_etiqueta_impressa_terminal
    ON korva_pec.etiqueta_impressa (nome_terminal, id_etiqueta_impressa);

-- Operators add labels and read them; they neither change nor remove them.
GRANT USAGE ON SCHEMA pkg_etiqueta_impressa TO korva_user;
GRANT SELECT, INSERT ON TABLE korva_pec.etiqueta_impressa TO korva_user;

-- Removes labels printed more than p_dias days ago (never fewer than 30, so
-- no caller can empty the archive of recent labels), at most 5000 rows a
-- call, skipping rows another terminal is removing: terminals calling it at
-- the same time never wait for each other. Returns the rows removed.
CREATE OR REPLACE FUNCTION pkg_etiqueta_impressa.apagar_antigas(p_dias integer)
RETURNS integer
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    v_linhas  integer;
BEGIN
    DELETE FROM korva_pec.etiqueta_impressa e
     WHERE e.id_etiqueta_impressa IN (
               SELECT a.id_etiqueta_impressa
                 FROM korva_pec.etiqueta_impressa a
                WHERE a.data_impressao < localtimestamp(0)
                                         - make_interval(days => greatest(coalesce(p_dias, 30), 30))
                ORDER BY a.data_impressao
                LIMIT 5000
                  FOR UPDATE SKIP LOCKED);
    GET DIAGNOSTICS v_linhas = ROW_COUNT;
    RETURN v_linhas;
END;
$$;
REVOKE ALL ON FUNCTION pkg_etiqueta_impressa.apagar_antigas(integer) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION pkg_etiqueta_impressa.apagar_antigas(integer) TO korva_user;
