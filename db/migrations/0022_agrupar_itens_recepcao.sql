-- Lot-grouped pallets, merge-and-split of boxes: the automatic-exit records
-- and the product stock ledger follow the boxes, and the reception kind
-- ("RP" label).
--
-- Both functions take the boxes p_ids (the first boxes of a lot-grouped
-- list, in list order) whole, lock them with the bounded wait p_espera_ms
-- (lock_timeout local to the transaction, as pkg_lote_entrada.reservar_caixa
-- does) and make of them a new box of exactly p_novo_peso and, when they
-- weighed more, a second new box with the rest. They return 0 when a listed
-- box is no longer available (consumed, removed, shipped or weighed
-- meanwhile) and -1 when another transaction holds one of them; they raise
-- on a weight that is not above zero or above the listed boxes' total.
--
-- What follows the boxes, in both kinds:
--   * the automatic-exit records (korva_pec.pesagem_desossa_saida_auto) of
--     the listed boxes are removed; the distinct weighings they named, in
--     weighing order, are linked again one to each new box (the first new
--     box gets the first weighing, the second the next) while any remain;
--   * when the template had an entry in the product stock ledger
--     (korva_ven.conta_corrente_produto, operation 'E'), each new box gets a
--     copy of it with its own weight, one piece, its number as history and
--     the database user; and every listed box that had an entry gets an exit
--     ('S') of its weight, so that the kilos of the listed boxes are not
--     counted twice in the product's stock.
-- The ledger's document is the box (korva_pcp.lote_entrada) for produced
-- boxes and the reception item (korva_ven.item_recepcao_produto) for
-- received boxes; the two kinds of id can meet, so an entry is taken as a
-- box's only when it is also of the box's product.

-- The ledger moves of a merge: an entry for each new document (copy of
-- p_modelo, the template's entry) and an exit for each listed document
-- that had an entry. p_novos: (document, number, weight); p_listados: the
-- same and the product.
CREATE OR REPLACE FUNCTION pkg_lote_entrada.conta_corrente_agrupamento(
    p_modelo numeric,
    p_novos jsonb,
    p_listados jsonb)
RETURNS void
LANGUAGE plpgsql VOLATILE
AS $$
DECLARE
    v_doc record;
BEGIN
    IF p_modelo IS NOT NULL THEN
        FOR v_doc IN SELECT (x ->> 'documento')::numeric AS documento, x ->> 'numero' AS numero,
                            (x ->> 'peso')::numeric AS peso
                       FROM jsonb_array_elements(p_novos) x LOOP
            INSERT INTO korva_ven.conta_corrente_produto
            SELECT (jsonb_populate_record(NULL::korva_ven.conta_corrente_produto,
                        to_jsonb(c) || jsonb_build_object(
                            'id_conta_corrente_produto', nextval('korva_ven.sq_conta_corrente_produto'),
                            'quantidade', v_doc.peso,
                            'usuario', trim(current_user),
                            'id_documento', v_doc.documento,
                            'quantidade_secundaria', 1,
                            'historico', v_doc.numero))).*
              FROM korva_ven.conta_corrente_produto c
             WHERE c.id_conta_corrente_produto = p_modelo;
        END LOOP;
    END IF;
    -- Each listed document's own entry is balanced by an exit.
    FOR v_doc IN SELECT (x ->> 'documento')::numeric AS documento, x ->> 'numero' AS numero,
                        (x ->> 'peso')::numeric AS peso, (x ->> 'produto')::numeric AS produto
                   FROM jsonb_array_elements(p_listados) x LOOP
        INSERT INTO korva_ven.conta_corrente_produto
        SELECT (jsonb_populate_record(NULL::korva_ven.conta_corrente_produto,
                    to_jsonb(c) || jsonb_build_object(
                        'id_conta_corrente_produto', nextval('korva_ven.sq_conta_corrente_produto'),
                        'operacao', 'S',
                        'quantidade', v_doc.peso,
                        'usuario', trim(current_user),
                        'quantidade_secundaria', 1,
                        'historico', v_doc.numero))).*
          FROM (SELECT c.* FROM korva_ven.conta_corrente_produto c
                 WHERE c.id_documento = v_doc.documento AND c.operacao = 'E'
                   AND c.sequencial_produto = v_doc.produto
                 ORDER BY c.id_conta_corrente_produto DESC LIMIT 1) c;
    END LOOP;
END;
$$;

-- The automatic-exit records of the listed boxes move to the new boxes.
CREATE OR REPLACE FUNCTION pkg_lote_entrada.saida_auto_agrupamento(
    p_ids numeric[],
    p_novos numeric[])
RETURNS void
LANGUAGE plpgsql VOLATILE
AS $$
DECLARE
    v_pesagens numeric[];
    i integer;
BEGIN
    SELECT array_agg(DISTINCT s.id_pesagem_desossa ORDER BY s.id_pesagem_desossa)
      INTO v_pesagens
      FROM korva_pec.pesagem_desossa_saida_auto s
     WHERE s.id_lote_entrada = ANY (p_ids);
    IF v_pesagens IS NULL THEN
        RETURN;
    END IF;
    DELETE FROM korva_pec.pesagem_desossa_saida_auto s WHERE s.id_lote_entrada = ANY (p_ids);
    FOR i IN 1 .. least(cardinality(v_pesagens), cardinality(p_novos)) LOOP
        INSERT INTO korva_pec.pesagem_desossa_saida_auto
            (id_pesagem_desossa_saida_auto, id_pesagem_desossa, id_lote_entrada)
        VALUES (nextval('korva_pec.sq_pesagem_desossa_saida_auto'), v_pesagens[i], p_novos[i]);
    END LOOP;
END;
$$;

-- Locks the listed boxes with the bounded wait: the number of them still
-- available, or -1 when another transaction holds one.
CREATE OR REPLACE FUNCTION pkg_lote_entrada.travar_caixas_agrupamento(
    p_ids numeric[],
    p_espera_ms numeric)
RETURNS integer
LANGUAGE plpgsql VOLATILE
AS $$
DECLARE
    v_livres integer;
BEGIN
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
    RETURN v_livres;
END;
$$;

-- The checks both kinds start with: the weight above zero (raises), then
-- the listed boxes locked (travar_caixas_agrupamento): 1 when every one of
-- them is still available, 0 when one is not, -1 when another transaction
-- holds one.
CREATE OR REPLACE FUNCTION pkg_lote_entrada.conferir_caixas_agrupamento(
    p_ids numeric[],
    p_novo_peso numeric,
    p_espera_ms numeric)
RETURNS integer
LANGUAGE plpgsql VOLATILE
AS $$
DECLARE
    v_livres integer;
BEGIN
    IF p_ids IS NULL OR cardinality(p_ids) = 0 THEN
        RETURN 0;
    END IF;
    IF p_novo_peso IS NULL OR p_novo_peso <= 0 THEN
        RAISE EXCEPTION 'O Peso deve ser maior que zero!';
    END IF;
    v_livres := pkg_lote_entrada.travar_caixas_agrupamento(p_ids, p_espera_ms);
    IF v_livres = -1 THEN
        RETURN -1;
    END IF;
    RETURN CASE WHEN v_livres = (SELECT count(DISTINCT x) FROM unnest(p_ids) x) THEN 1 ELSE 0 END;
END;
$$;

-- A new box of a merge: a copy of the template box p_modelo with its own id,
-- number and weight, one piece, live, created by the database user, and
-- (when p_item is given) bound to that reception item.
CREATE OR REPLACE FUNCTION pkg_lote_entrada.copiar_caixa_agrupamento(
    p_modelo numeric,
    p_id numeric,
    p_numero text,
    p_peso numeric,
    p_item numeric)
RETURNS void
LANGUAGE sql VOLATILE
AS $$
    INSERT INTO korva_pcp.lote_entrada
    SELECT (jsonb_populate_record(NULL::korva_pcp.lote_entrada,
                to_jsonb(l) || jsonb_build_object(
                    'id_lote_entrada', p_id,
                    'numero_caixa', p_numero,
                    'peso', p_peso,
                    'quantidade', 1,
                    'cancelado', 0,
                    'data_cancelamento', NULL,
                    'usuario_cancelamento', NULL,
                    'usuario_criacao', trim(current_user))
                || CASE WHEN p_item IS NULL THEN '{}'::jsonb
                        ELSE jsonb_build_object('id_item_recepcao_produto', p_item) END)).*
      FROM korva_pcp.lote_entrada l
     WHERE l.id_lote_entrada = p_modelo
$$;

-- Kind "OP": boxes of a production order.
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
    v_numero    text;
    v_novos     numeric[] := '{}';
    v_docs      jsonb := '[]';
    v_listados  jsonb;
    v_entrada   numeric;
BEGIN
    v_livres := pkg_lote_entrada.conferir_caixas_agrupamento(p_ids, p_novo_peso, p_espera_ms);
    IF v_livres <> 1 THEN
        RETURN v_livres;
    END IF;

    SELECT max(l.id_lote_entrada), sum(l.peso),
           jsonb_agg(jsonb_build_object('documento', l.id_lote_entrada, 'numero', l.numero_caixa,
                                        'peso', l.peso, 'produto', l.sequencial_produto))
      INTO v_modelo, v_total, v_listados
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
    SELECT c.id_conta_corrente_produto INTO v_entrada
      FROM korva_ven.conta_corrente_produto c
      JOIN korva_pcp.lote_entrada l ON l.id_lote_entrada = v_modelo
     WHERE c.id_documento = v_modelo AND c.operacao = 'E'
       AND c.sequencial_produto = l.sequencial_produto
     ORDER BY c.id_conta_corrente_produto DESC LIMIT 1;

    v_peso := p_novo_peso;
    WHILE v_peso > 0 LOOP
        v_id := nextval('korva_pcp.sq_lote_entrada');
        IF v_novo IS NULL THEN
            v_novo := v_id;
        END IF;
        v_numero := pkg_lote_entrada.gera_numero_caixa(v_linha);
        PERFORM pkg_lote_entrada.copiar_caixa_agrupamento(v_modelo, v_id, v_numero, v_peso, NULL);
        v_novos := v_novos || v_id;
        v_docs := v_docs || jsonb_build_object('documento', v_id, 'numero', v_numero, 'peso', v_peso);
        v_peso := CASE WHEN v_id = v_novo THEN v_total - p_novo_peso ELSE 0 END;
    END LOOP;

    PERFORM pkg_lote_entrada.saida_auto_agrupamento(p_ids, v_novos);
    PERFORM pkg_lote_entrada.conta_corrente_agrupamento(v_entrada, v_docs, v_listados);
    UPDATE korva_pcp.lote_entrada l
       SET cancelado = 1,
           data_cancelamento = localtimestamp(0),
           usuario_cancelamento = trim(current_user)
     WHERE l.id_lote_entrada = ANY (p_ids);
    RETURN v_novo;
END;
$$;

-- Kind "RP": boxes of a physical reception. The reception items of the
-- listed boxes are replaced by new items (of p_novo_peso and of the rest),
-- copies of the item of the oldest listed box with a new number of the
-- reception's company; each new item gets its box, a copy of the newest
-- listed box. The listed boxes are kept as consumed and detached from their
-- removed items. An export reception's order bindings of the removed items
-- are removed and their order items brought up to date; any other reference
-- to a removed item refuses the merge. Returns the id of the new reception
-- item of p_novo_peso (its box is found by it).
CREATE OR REPLACE FUNCTION pkg_lote_entrada.agrupar_itens_recepcao(p_ids numeric[],
                                                                   p_novo_peso numeric,
                                                                   p_espera_ms numeric)
RETURNS numeric
LANGUAGE plpgsql VOLATILE
AS $$
DECLARE
    v_modelo       numeric;   -- newest listed box
    v_item_modelo  numeric;   -- reception item of the oldest listed box
    v_itens        numeric[];
    v_total        numeric;
    v_livres       integer;
    v_empresa      numeric;
    v_tipo         text;
    v_novo         numeric;
    v_id           numeric;
    v_caixa        numeric;
    v_peso         numeric;
    v_numero       text;
    v_novos        numeric[] := '{}';
    v_docs         jsonb := '[]';
    v_listados     jsonb;
    v_entrada      numeric;
    v_pedido       record;
    v_caixa_outra  text;
BEGIN
    v_livres := pkg_lote_entrada.conferir_caixas_agrupamento(p_ids, p_novo_peso, p_espera_ms);
    IF v_livres <> 1 THEN
        RETURN v_livres;
    END IF;
    IF EXISTS (SELECT 1 FROM korva_pcp.lote_entrada l
                WHERE l.id_lote_entrada = ANY (p_ids) AND l.id_item_recepcao_produto IS NULL) THEN
        RETURN 0;
    END IF;

    SELECT max(l.id_lote_entrada), sum(l.peso),
           array_agg(DISTINCT l.id_item_recepcao_produto)
      INTO v_modelo, v_total, v_itens
      FROM korva_pcp.lote_entrada l
     WHERE l.id_lote_entrada = ANY (p_ids);
    IF p_novo_peso > v_total THEN
        RAISE EXCEPTION 'O Peso da Etiqueta informada é menor do que o peso informadado na pesagem!';
    END IF;
    SELECT l.id_item_recepcao_produto INTO v_item_modelo
      FROM korva_pcp.lote_entrada l
     WHERE l.id_lote_entrada = ANY (p_ids)
     ORDER BY l.id_lote_entrada LIMIT 1;
    -- The items are removed below: lock them too (same bounded wait).
    BEGIN
        PERFORM 1 FROM korva_ven.item_recepcao_produto i
          WHERE i.id_item_recepcao_produto = ANY (v_itens)
          ORDER BY i.id_item_recepcao_produto
            FOR UPDATE;
    EXCEPTION WHEN lock_not_available THEN
        RETURN -1;
    END;
    SELECT r.codigo_empresa, r.tipo_recepcao INTO v_empresa, v_tipo
      FROM korva_ven.item_recepcao_produto i
      JOIN korva_ven.recepcao_produto r ON r.id_recepcao_produto = i.id_recepcao_produto
     WHERE i.id_item_recepcao_produto = v_item_modelo;

    -- References that removing the items would break.
    SELECT l.numero_caixa INTO v_caixa_outra
      FROM korva_pcp.lote_entrada l
     WHERE l.id_item_recepcao_produto = ANY (v_itens)
       AND NOT (l.id_lote_entrada = ANY (p_ids))
     ORDER BY l.id_lote_entrada LIMIT 1;
    IF FOUND THEN
        RAISE EXCEPTION 'A caixa % pertence a um item da recepção que está sendo agrupado e não foi listada! Agrupamento cancelado.',
            v_caixa_outra;
    END IF;
    SELECT l.numero_caixa INTO v_caixa_outra
      FROM korva_pec.entrada_desossa_retorno d
      JOIN korva_pcp.lote_entrada l ON l.id_item_recepcao_produto = d.id_item_recepcao_produto
     WHERE d.id_item_recepcao_produto = ANY (v_itens)
     LIMIT 1;
    IF FOUND THEN
        RAISE EXCEPTION 'A caixa % tem retorno de matéria-prima registrado e não pode ser agrupada!',
            v_caixa_outra;
    END IF;
    IF coalesce(v_tipo, ' ') <> 'X' THEN
        SELECT l.numero_caixa INTO v_caixa_outra
          FROM korva_ven.item_pedido_lote p
          JOIN korva_pcp.lote_entrada l ON l.id_item_recepcao_produto = p.id_item_recepcao_produto
         WHERE p.id_item_recepcao_produto = ANY (v_itens)
         LIMIT 1;
        IF FOUND THEN
            RAISE EXCEPTION 'A caixa % está vinculada a um pedido e não pode ser agrupada!',
                v_caixa_outra;
        END IF;
    END IF;

    SELECT c.id_conta_corrente_produto INTO v_entrada
      FROM korva_ven.conta_corrente_produto c
      JOIN korva_ven.item_recepcao_produto i ON i.id_item_recepcao_produto = c.id_documento
     WHERE c.id_documento = ANY (v_itens) AND c.operacao = 'E'
       AND c.sequencial_produto = i.sequencial_produto
     ORDER BY (c.id_documento = v_item_modelo) DESC, c.id_documento DESC,
              c.id_conta_corrente_produto DESC
     LIMIT 1;
    -- The listed items whose entries are balanced by an exit (their box's
    -- number and weight).
    SELECT jsonb_agg(jsonb_build_object('documento', l.id_item_recepcao_produto, 'numero', l.numero_caixa,
                                        'peso', l.peso, 'produto', l.sequencial_produto))
      INTO v_listados
      FROM korva_pcp.lote_entrada l
     WHERE l.id_lote_entrada = ANY (p_ids);

    -- New items and their boxes.
    v_peso := p_novo_peso;
    WHILE v_peso > 0 LOOP
        v_id := nextval('korva_ven.sq_item_recepcao_produto');
        IF v_novo IS NULL THEN
            v_novo := v_id;
        END IF;
        v_numero := pkg_item_recepcao_produto.gera_numero_caixa(v_empresa);
        INSERT INTO korva_ven.item_recepcao_produto
        SELECT (jsonb_populate_record(NULL::korva_ven.item_recepcao_produto,
                    to_jsonb(i) || jsonb_build_object(
                        'id_item_recepcao_produto', v_id,
                        'numero_caixa', v_numero,
                        'peso', v_peso,
                        'peso_bruto', v_peso,
                        'usuario', trim(current_user)))).*
          FROM korva_ven.item_recepcao_produto i
         WHERE i.id_item_recepcao_produto = v_item_modelo;
        v_caixa := nextval('korva_pcp.sq_lote_entrada');
        PERFORM pkg_lote_entrada.copiar_caixa_agrupamento(v_modelo, v_caixa, v_numero, v_peso, v_id);
        v_novos := v_novos || v_caixa;
        v_docs := v_docs || jsonb_build_object('documento', v_id, 'numero', v_numero, 'peso', v_peso);
        v_peso := CASE WHEN v_id = v_novo THEN v_total - p_novo_peso ELSE 0 END;
    END LOOP;

    PERFORM pkg_lote_entrada.saida_auto_agrupamento(p_ids, v_novos);
    PERFORM pkg_lote_entrada.conta_corrente_agrupamento(v_entrada, v_docs, v_listados);

    -- The listed boxes: consumed, detached from the items removed below.
    UPDATE korva_pcp.lote_entrada l
       SET cancelado = 1,
           data_cancelamento = localtimestamp(0),
           usuario_cancelamento = trim(current_user),
           id_item_recepcao_produto = NULL
     WHERE l.id_lote_entrada = ANY (p_ids);
    -- An export reception's order bindings of the removed items.
    IF v_tipo = 'X' THEN
        FOR v_pedido IN SELECT p.id_item_pedido_lote, p.id_item_pedido
                          FROM korva_ven.item_pedido_lote p
                         WHERE p.id_item_recepcao_produto = ANY (v_itens)
                         ORDER BY p.id_item_pedido_lote LOOP
            UPDATE korva_pcp.lote_entrada l SET id_item_pedido_lote = NULL
             WHERE l.id_item_pedido_lote = v_pedido.id_item_pedido_lote;
            DELETE FROM korva_ven.item_pedido_lote p
             WHERE p.id_item_pedido_lote = v_pedido.id_item_pedido_lote;
            PERFORM pkg_item_pedido_lote.atualiza_item_pedido(v_pedido.id_item_pedido);
        END LOOP;
    END IF;
    DELETE FROM korva_ven.item_recepcao_produto i WHERE i.id_item_recepcao_produto = ANY (v_itens);
    RETURN v_novo;
END;
$$;
