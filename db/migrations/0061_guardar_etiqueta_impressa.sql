-- Adds one printed label to the archive (korva_pec.etiqueta_impressa) in one
-- statement. The label is already on the printer when it is archived, so a
-- failed archive must not undo the weighing that printed it: the insert runs
-- in the exception block's own subtransaction and a failure comes back as
-- its SQLSTATE and message (null when the label was archived), with nothing
-- of it left and the caller's transaction untouched. Runs with the caller's
-- rights: operators may add labels, never change or remove them (0091).
CREATE OR REPLACE FUNCTION pkg_etiqueta_impressa.guardar(
    p_nome_terminal      varchar,
    p_porta              varchar,
    p_id_ordem_producao  numeric,
    p_id_pesagem_desossa numeric,
    p_id_lote_entrada    numeric,
    p_numero_caixa       varchar,
    p_codificacao        varchar,
    p_bytes              bytea)
RETURNS text
LANGUAGE plpgsql VOLATILE SECURITY INVOKER
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    INSERT INTO korva_pec.etiqueta_impressa
        (nome_terminal, porta, id_ordem_producao, id_pesagem_desossa, id_lote_entrada, numero_caixa,
         codificacao, bytes)
    VALUES (p_nome_terminal, p_porta, p_id_ordem_producao, p_id_pesagem_desossa, p_id_lote_entrada,
            p_numero_caixa, p_codificacao, p_bytes);
    RETURN NULL;
EXCEPTION WHEN OTHERS THEN
    RETURN SQLSTATE || ': ' || SQLERRM;
END;
$$;
REVOKE ALL ON FUNCTION pkg_etiqueta_impressa.guardar(varchar, varchar, numeric, numeric, numeric, varchar,
                                                    varchar, bytea) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION pkg_etiqueta_impressa.guardar(varchar, varchar, numeric, numeric, numeric, varchar,
                                                       varchar, bytea) TO korva_user;
