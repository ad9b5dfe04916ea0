-- Reading raw material: a box read is reserved for the terminal's
-- transaction before it is confirmed, with a bounded wait.
--
-- A hook rack or a pallet is confirmed box by box inside one transaction that
-- holds every box already confirmed (and the order's row) until the last box
-- is done, or until the operator has read the refusal of a box. A terminal
-- that reads one of those boxes, or confirms on the same order, meanwhile
-- must not freeze: it waits at most p_espera_ms for the row and is told which
-- row is busy. The same limit then holds for every later lock wait of the
-- transaction (lock_timeout, local to it), so no statement of it can hang on
-- another terminal either.
--
-- Returns 1 when the order row (when given) and the box (when given, still
-- not consumed) are now held by this transaction; 0 when the box is no longer
-- available (consumed or removed meanwhile); -1 when another transaction
-- holds the box; -2 when another transaction holds the order.
CREATE OR REPLACE FUNCTION pkg_lote_entrada.reservar_caixa(p_id_lote_entrada numeric,
                                                           p_id_ordem_producao numeric,
                                                           p_espera_ms numeric)
RETURNS numeric
LANGUAGE plpgsql VOLATILE
AS $$
BEGIN
    PERFORM set_config('lock_timeout',
                       greatest(coalesce(p_espera_ms, 0), 1)::bigint::text || 'ms', true);
    IF p_id_ordem_producao IS NOT NULL THEN
        BEGIN
            PERFORM 1
               FROM korva_pcp.ordem_producao o
              WHERE o.id_ordem_producao = p_id_ordem_producao
                FOR UPDATE;
        EXCEPTION WHEN lock_not_available THEN
            RETURN -2;
        END;
    END IF;
    IF p_id_lote_entrada IS NOT NULL THEN
        BEGIN
            PERFORM 1
               FROM korva_pcp.lote_entrada l
              WHERE l.id_lote_entrada = p_id_lote_entrada
                AND coalesce(l.cancelado, 0) = 0
                FOR UPDATE;
            IF NOT FOUND THEN
                RETURN 0;
            END IF;
        EXCEPTION WHEN lock_not_available THEN
            RETURN -1;
        END;
    END IF;
    RETURN 1;
END;
$$;
