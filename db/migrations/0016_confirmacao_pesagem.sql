-- Consumption of a raw-material box by a confirmed weighing, once.
--
-- Two terminals may read the same box and confirm it at the same time. The
-- box is consumed only while it is still available: the update waits for the
-- other terminal's transaction on the box row and then finds it cancelled.
-- The caller rolls its whole confirmation back when 0 comes back.

-- Consumes the box (today, by the database user) in replication mode with
-- v_setando_expedido_cancelado set, as pkg_lote_entrada.consumir_caixa does,
-- but only when it is not cancelled yet. Returns 1 when this call consumed
-- it, 0 when it was already consumed (or does not exist).
CREATE OR REPLACE FUNCTION pkg_lote_entrada.consumir_caixa_disponivel(p_id_lote_entrada numeric)
RETURNS numeric
LANGUAGE plpgsql VOLATILE
AS $$
DECLARE
    v_linhas  integer;
BEGIN
    PERFORM pkg_rpl.enable_replication_mode();
    PERFORM pkg_lote_entrada.set_v_setando_expedido_cancelado(1);
    UPDATE korva_pcp.lote_entrada l
       SET data_cancelamento    = trunc(localtimestamp(0)),
           usuario_cancelamento = trim(current_user),
           cancelado            = 1
     WHERE l.id_lote_entrada = p_id_lote_entrada
       AND coalesce(l.cancelado, 0) = 0;
    GET DIAGNOSTICS v_linhas = ROW_COUNT;
    PERFORM pkg_rpl.disable_replication_mode();
    PERFORM pkg_lote_entrada.set_v_setando_expedido_cancelado(0);
    RETURN v_linhas;
EXCEPTION WHEN OTHERS THEN
    PERFORM pkg_rpl.disable_replication_mode();
    PERFORM pkg_lote_entrada.set_v_setando_expedido_cancelado(0);
    RAISE;
END;
$$;
