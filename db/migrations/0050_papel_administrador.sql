-- Operators read the room's configuration; only administrators change it.
--
-- Operators' logins are members of korva_user. Until now korva_user could
-- write every table, so from plain psql any operator could rewrite the error
-- texts every terminal shows (korva.erro_mensagem), re-point the network
-- scales (korva_pcp.parametro_balanca_item), change the label statements
-- (korva_ven.layout_exp*) or give himself rights (korva_rh.funcionario,
-- korva_pcp.usuario_linha_producao). From here on:
--
-- * korva_user keeps what the module's screens do: read everything it read,
--   write the production tables (weighings, boxes, quarterings, stock
--   movements, pallets, stops, second copies, logs, the session hand-over);
-- * the configuration tables listed below are written only by korva_admin,
--   the administrators' role (NOLOGIN; an administrator's login is made a
--   member of it: GRANT korva_admin TO maria). korva_admin is a member of
--   korva_user, so an administrator also runs the screens.
--
-- Two things the screens write in configuration tables go through routines
-- that run with their owner's rights and write only that: the serial port on
-- which a terminal found its scale (pkg_parametro_balanca_item.
-- setar_porta_serial_balanca) and the last-use stamp of a label layout
-- (pkg_layout_exp.setar_data_utilizacao).
--
-- The grants are withdrawn here, and a statement trigger on each of these
-- tables refuses a write by anyone who is not korva_admin (superusers are):
-- the blanket grants of 0090_grants.sql run after this file on a new
-- database and would give korva_user its writes back, and a later blanket
-- GRANT by hand would too; the trigger holds whatever the grants say. Only
-- the tables' owner could drop or disable it.
--
-- Applying this file twice changes nothing.

DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'korva_admin') THEN
        CREATE ROLE korva_admin NOLOGIN;
    END IF;
END
$$;
GRANT korva_user TO korva_admin;
-- The role that runs the migrations owns the routines below and must pass
-- the trigger when they write.
GRANT korva_admin TO CURRENT_USER;

CREATE OR REPLACE FUNCTION korva.recusar_escrita_configuracao()
RETURNS trigger
LANGUAGE plpgsql
SET search_path = pg_catalog
AS $$
BEGIN
    IF NOT pg_has_role(current_user, 'korva_admin', 'USAGE') THEN
        RAISE EXCEPTION 'permissão negada para alterar a configuração %.%: somente administradores (korva_admin)',
                        TG_TABLE_SCHEMA, TG_TABLE_NAME
              USING ERRCODE = '42501';
    END IF;
    RETURN NULL;
END;
$$;

DO $$
DECLARE
    v_configuracao text[] := ARRAY[
        -- parameters of the company, the lines, the terminals and their scales
        'korva.config_korva', 'korva.erro_mensagem',
        'korva_pcp.parametros', 'korva_pec.parametros', 'korva_ven.parametros',
        'korva_mat.parametro_materiais', 'korva_pcp.parametros_produto_retorno',
        'korva_pcp.balanca', 'korva_pcp.parametro_balanca', 'korva_pcp.parametro_balanca_item',
        'korva_pcp.linha_producao', 'korva_pcp.linha_producao_processo', 'korva_pcp.processo',
        'korva_pcp.local_producao',
        -- labels: barcode layout, label numbers, layouts and their statements, graphics
        'korva_pcp.parametro_codigo_barras', 'korva_pcp.item_parametro_codigo_barras',
        'korva_pcp.parametro_numero_etiqueta',
        'korva_ven.layout_exp', 'korva_ven.layout_exp_campo', 'korva_ven.layout_exp_grf',
        'korva_ven.layout_exp_registro', 'korva_pcp.pacote_grf', 'korva_pcp.arquivos_grf',
        -- users' rights
        'korva_rh.funcionario', 'korva_pcp.usuario_linha_producao',
        'korva_pcp.local_producao_usuario', 'korva_pcp.parametro_lote_usuario',
        -- registers: products, families, lots, destinations, reasons, stores
        'korva_ven.produto', 'korva_ven.produto_pcp', 'korva_ven.embalagem',
        'korva_ven.composicao', 'korva_ven.linha',
        'korva_pcp.familia', 'korva_pcp.familia_composicao_produto', 'korva_pcp.familia_lote',
        'korva_pcp.familia_materia_prima', 'korva_pcp.grupo', 'korva_pcp.regra_quarteio_automatico',
        'korva_pcp.recipiente_industrial', 'korva_pcp.ficha_tecnica_item',
        'korva_pcp.ficha_tecnica_item_sub', 'korva_pcp.parametro_lote',
        'korva_pcp.parametro_lote_especie', 'korva_pcp.procedencia',
        'korva_pcp.categoria_parada', 'korva_pcp.categoria_parada_motivo',
        'korva_pcp.motivo_segunda_via', 'korva_pcp.motivo_bloqueio', 'korva_pcp.setor_bloqueio',
        'korva_pec.destino_abate', 'korva_pec.destino_abate_motivo',
        'korva_pec.destino_abate_procedencia', 'korva_pec.especie_gado',
        'korva_pec.tipificacao_gado', 'korva_pec.qualidade_carcaca', 'korva_pec.idade',
        'korva_fis.empresa', 'korva_mat.almoxarifado', 'korva_mat.camara',
        'korva_mat.endereco_almoxarifado', 'korva_mat.material', 'korva_mat.tipo_movimentacao'];
    v_tabela text;
    v_classe regclass;
BEGIN
    FOREACH v_tabela IN ARRAY v_configuracao LOOP
        v_classe := to_regclass(v_tabela);
        CONTINUE WHEN v_classe IS NULL;
        EXECUTE format('REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON TABLE %s FROM korva_user', v_classe);
        EXECUTE format('GRANT SELECT ON TABLE %s TO korva_user', v_classe);
        EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON TABLE %s TO korva_admin', v_classe);
        EXECUTE format('CREATE OR REPLACE TRIGGER configuracao_somente_administrador '
                       'BEFORE INSERT OR UPDATE OR DELETE OR TRUNCATE ON %s '
                       'FOR EACH STATEMENT EXECUTE FUNCTION korva.recusar_escrita_configuracao()',
                       v_classe);
    END LOOP;
END
$$;

-- The two writes of the screens in configuration tables, with their owner's
-- rights and a fixed search path (orafce's names are not needed in them).
ALTER FUNCTION pkg_parametro_balanca_item.setar_porta_serial_balanca(numeric, text)
    SECURITY DEFINER SET search_path = pg_catalog, oracle, public;
ALTER FUNCTION pkg_layout_exp.setar_data_utilizacao(numeric)
    SECURITY DEFINER SET search_path = pg_catalog, oracle, public;
REVOKE ALL ON FUNCTION pkg_parametro_balanca_item.setar_porta_serial_balanca(numeric, text) FROM PUBLIC;
REVOKE ALL ON FUNCTION pkg_layout_exp.setar_data_utilizacao(numeric) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION pkg_parametro_balanca_item.setar_porta_serial_balanca(numeric, text) TO korva_user;
GRANT EXECUTE ON FUNCTION pkg_layout_exp.setar_data_utilizacao(numeric) TO korva_user;
