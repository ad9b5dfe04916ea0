-- The writes of one piece of a confirmed weighing in one call.
--
-- The confirmation writes each piece as three statements: the hook-rack tare
-- of the piece's box (multi-label path only), the weighing record and the
-- consumption of the raw-material box with the capote registration. This
-- function runs the same statements with the same values in the same order,
-- so a piece costs the station one round trip instead of three; the caller
-- still rolls its whole confirmation back when the box was already consumed.

-- p_atualizar_tara_caixa = 1: the box p_id_lote_entrada gets the tare
--   p_tara_gancheira_caixa first (TARA_TOTAL, 0 when null).
-- The weighing record: NUMERO is the order's next weighing number (the caller
--   holds the order row lock); DATA_MOVIMENTO is now less p_dias_antes days.
-- p_consumir_lote: the raw-material box to consume (null: none).
-- Returns 1 when the box was consumed by this call or there was none to
-- consume, 0 when it was already consumed.
CREATE OR REPLACE FUNCTION pkg_pesagem_desossa.gravar_peca_pesagem(
    p_atualizar_tara_caixa      numeric,
    p_tara_gancheira_caixa      numeric,
    p_peso                      numeric,
    p_id_pesagem_desossa        numeric,
    p_id_ordem_producao         numeric,
    p_id_qualidade_carcaca      numeric,
    p_id_tipificacao_gado       numeric,
    p_id_especie_gado           numeric,
    p_usuario                   varchar,
    p_sequencial_produto        numeric,
    p_id_parametro_lote         numeric,
    p_dias_antes                integer,
    p_id_local_producao         numeric,
    p_forma_entrada             varchar,
    p_id_lote_entrada           numeric,
    p_id_endereco_almoxarifado  numeric,
    p_id_registro_abate         numeric,
    p_etiqueta_rastreabilidade  varchar,
    p_banda                     numeric,
    p_tara_gancheira            numeric,
    p_tara_carretilha           numeric,
    p_tara_gancheira_produto    numeric,
    p_tara_carretilha_produto   numeric,
    p_nome_terminal             varchar,
    p_id_recipiente_industrial  numeric,
    p_peso_recipiente           numeric,
    p_qtde_vara                 numeric,
    p_tara_total_vara           numeric,
    p_tara_balancim             numeric,
    p_consumir_lote             numeric)
RETURNS numeric
LANGUAGE plpgsql VOLATILE
AS $$
DECLARE
    v_consumida  numeric := 1;
BEGIN
    IF p_atualizar_tara_caixa = 1 THEN
        UPDATE korva_pcp.lote_entrada
           SET tara_total = coalesce(p_tara_gancheira_caixa, 0)
         WHERE id_lote_entrada = p_id_lote_entrada;
    END IF;

    INSERT INTO korva_pec.pesagem_desossa (numero, peso, id_pesagem_desossa, id_ordem_producao,
           id_qualidade_carcaca, id_tipificacao_gado, id_especie_gado, usuario, sequencial_produto,
           id_parametro_lote, data_movimento, id_local_producao, forma_entrada, id_lote_entrada,
           id_endereco_almoxarifado, id_registro_abate, etiqueta_rastreabilidade, banda,
           tara_gancheira, tara_carretilha, tara_gancheira_produto, tara_carretilha_produto,
           nome_terminal, id_recipiente_industrial, peso_recipiente, qtde_vara, tara_total_vara,
           tara_balancim)
    SELECT coalesce(max(x.numero), 0) + 1, p_peso, p_id_pesagem_desossa, p_id_ordem_producao,
           p_id_qualidade_carcaca, p_id_tipificacao_gado, p_id_especie_gado, p_usuario,
           p_sequencial_produto, p_id_parametro_lote,
           localtimestamp(0) - p_dias_antes * interval '1 day', p_id_local_producao,
           coalesce(p_forma_entrada, 'B'), p_id_lote_entrada, p_id_endereco_almoxarifado,
           p_id_registro_abate, p_etiqueta_rastreabilidade, p_banda,
           coalesce(p_tara_gancheira, 0), coalesce(p_tara_carretilha, 0),
           coalesce(p_tara_gancheira_produto, 0), coalesce(p_tara_carretilha_produto, 0),
           p_nome_terminal, p_id_recipiente_industrial, p_peso_recipiente, p_qtde_vara,
           p_tara_total_vara, p_tara_balancim
      FROM korva_pec.pesagem_desossa x
     WHERE x.id_ordem_producao = p_id_ordem_producao;

    IF p_consumir_lote IS NOT NULL THEN
        v_consumida := pkg_lote_entrada.consumir_caixa_disponivel(p_consumir_lote);
    END IF;
    PERFORM pkg_pesagem_desossa.inserir_registro_capote(p_id_pesagem_desossa);
    RETURN v_consumida;
END;
$$;
