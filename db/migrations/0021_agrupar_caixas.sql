-- Lot-grouped pallet ("OP" label): merge-and-split of the boxes a weighing
-- takes from a production order's list.
--
-- The boxes p_ids (the first boxes of the list, in list order) are taken
-- whole: they are locked with the same bounded wait as
-- pkg_lote_entrada.reservar_caixa (lock_timeout local to the transaction),
-- marked consumed (cancelado = 1, "cancelada ou consumida") and replaced by
-- a new box of exactly p_novo_peso and, when they weighed more, a second new
-- box with the rest, both copies of the newest listed box (the template)
-- with a new number of its production line and one piece each. The listed
-- boxes are kept as consumed rather than deleted, so their history stays.
--
-- Returns the id of the new box of p_novo_peso; 0 when a listed box is no
-- longer available (consumed, removed or already weighed meanwhile); -1 when
-- another transaction holds one of them. Raises on a weight that is not
-- above zero or above the listed boxes' total.
CREATE OR REPLACE FUNCTION pkg_lote_entrada.agrupar_caixas(p_ids numeric[],
                                                           p_novo_peso numeric,
                                                           p_espera_ms numeric)
RETURNS numeric
LANGUAGE plpgsql VOLATILE
AS $$
DECLARE
    v_modelo    numeric;
    v_total     numeric;
    v_linha     numeric;
    v_livres    integer;
    v_novo      numeric;
    v_id        numeric;
    v_peso      numeric;
BEGIN
    IF p_ids IS NULL OR cardinality(p_ids) = 0 THEN
        RETURN 0;
    END IF;
    IF p_novo_peso IS NULL OR p_novo_peso <= 0 THEN
        RAISE EXCEPTION 'O Peso deve ser maior que zero!';
    END IF;
    PERFORM set_config('lock_timeout',
                       greatest(coalesce(p_espera_ms, 0), 1)::bigint::text || 'ms', true);
    BEGIN
        SELECT count(*) INTO v_livres
          FROM (SELECT 1
                  FROM korva_pcp.lote_entrada l
                 WHERE l.id_lote_entrada = ANY (p_ids)
                   AND coalesce(l.cancelado, 0) = 0
                   AND coalesce(l.expedido, 0) = 0
                   AND NOT EXISTS (SELECT 1 FROM korva_pec.pesagem_desossa pd
                                    WHERE pd.id_lote_entrada = l.id_lote_entrada)
                 ORDER BY l.id_lote_entrada
                   FOR UPDATE OF l) t;
    EXCEPTION WHEN lock_not_available THEN
        RETURN -1;
    END;
    IF v_livres <> (SELECT count(DISTINCT x) FROM unnest(p_ids) x) THEN
        RETURN 0;
    END IF;

    SELECT max(l.id_lote_entrada), sum(l.peso)
      INTO v_modelo, v_total
      FROM korva_pcp.lote_entrada l
     WHERE l.id_lote_entrada = ANY (p_ids);
    IF p_novo_peso > v_total THEN
        RAISE EXCEPTION 'O Peso da Etiqueta informada é menor do que o peso informadado na pesagem!';
    END IF;
    SELECT coalesce(t.id_linha_producao, l.id_linha_producao)
      INTO v_linha
      FROM korva_pcp.lote_entrada l
      LEFT JOIN korva_pcp.tabela_pcp t ON t.id_tabela_pcp = l.id_tabela_pcp
     WHERE l.id_lote_entrada = v_modelo;

    v_peso := p_novo_peso;
    WHILE v_peso > 0 LOOP
        v_id := nextval('korva_pcp.sq_lote_entrada');
        IF v_novo IS NULL THEN
            v_novo := v_id;
        END IF;
        INSERT INTO korva_pcp.lote_entrada
        SELECT (jsonb_populate_record(NULL::korva_pcp.lote_entrada,
                    to_jsonb(l) || jsonb_build_object(
                        'id_lote_entrada', v_id,
                        'numero_caixa', pkg_lote_entrada.gera_numero_caixa(v_linha),
                        'peso', v_peso,
                        'quantidade', 1,
                        'cancelado', 0,
                        'data_cancelamento', NULL,
                        'usuario_cancelamento', NULL,
                        'usuario_criacao', trim(current_user)))).*
          FROM korva_pcp.lote_entrada l
         WHERE l.id_lote_entrada = v_modelo;
        v_peso := CASE WHEN v_id = v_novo THEN v_total - p_novo_peso ELSE 0 END;
    END LOOP;

    UPDATE korva_pcp.lote_entrada l
       SET cancelado = 1,
           data_cancelamento = localtimestamp(0),
           usuario_cancelamento = trim(current_user)
     WHERE l.id_lote_entrada = ANY (p_ids);
    RETURN v_novo;
END;
$$;
