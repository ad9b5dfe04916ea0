-- Base of the production database: the Oracle compatibility layer, the
-- business schemas, one schema per stored package and the application role.
--
-- Every later migration assumes what is created here. Migrations are applied
-- by the module's own tooling, each file in one transaction, and recorded in
-- public.desossa_migracao; files never hold BEGIN/COMMIT of their own.

CREATE EXTENSION IF NOT EXISTS orafce;

-- Business schemas.
CREATE SCHEMA IF NOT EXISTS korva;
CREATE SCHEMA IF NOT EXISTS korva_pcp;
CREATE SCHEMA IF NOT EXISTS korva_pec;
CREATE SCHEMA IF NOT EXISTS korva_ven;
CREATE SCHEMA IF NOT EXISTS korva_fis;
CREATE SCHEMA IF NOT EXISTS korva_mat;
CREATE SCHEMA IF NOT EXISTS korva_rh;

-- Stored packages: each package is a schema of the package's name holding its
-- routines, so "KORVA_PCP.PKG_LOTE_ENTRADA.GERA_NUMERO_CAIXA" is called as
-- pkg_lote_entrada.gera_numero_caixa(...). Package variables are session
-- settings named after the package (current_setting('pkg_lote_entrada.x', true)).
CREATE SCHEMA IF NOT EXISTS pkg_korva;
CREATE SCHEMA IF NOT EXISTS pkg_erro;
CREATE SCHEMA IF NOT EXISTS pkg_rpl;
CREATE SCHEMA IF NOT EXISTS pkg_inconsistencia_contabil;
CREATE SCHEMA IF NOT EXISTS pkg_lote_entrada;
CREATE SCHEMA IF NOT EXISTS pkg_conta_corrente_lote;
CREATE SCHEMA IF NOT EXISTS pkg_quarteio;
CREATE SCHEMA IF NOT EXISTS pkg_regra_quarteio_automatico;
CREATE SCHEMA IF NOT EXISTS pkg_pallet;
CREATE SCHEMA IF NOT EXISTS pkg_historico_horas_tabela_pcp;
CREATE SCHEMA IF NOT EXISTS pkg_linha_producao;
CREATE SCHEMA IF NOT EXISTS pkg_parametro_balanca_item;
CREATE SCHEMA IF NOT EXISTS pkg_pesagem_desossa;
CREATE SCHEMA IF NOT EXISTS pkg_layout_exp;
CREATE SCHEMA IF NOT EXISTS pkg_item_recepcao_produto;
CREATE SCHEMA IF NOT EXISTS pkg_item_pedido_lote;

-- Application role. Operators log in with roles of their own that are members
-- of korva_user; every grant of the application goes to korva_user.
-- Roles are cluster-wide, so they are created only when missing.
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'korva_user') THEN
        CREATE ROLE korva_user NOLOGIN;
    END IF;
END
$$;

-- Oracle names resolve through orafce first (nvl, decode, dual, sysdate()).
-- Connections of the module also set this path themselves, since a database
-- created from a template does not inherit database-level settings.
DO $$
BEGIN
    EXECUTE format('ALTER DATABASE %I SET search_path = oracle, pg_catalog, public',
                   current_database());
    -- Dates typed or bound as text use the short format "dd/mm/yyyy".
    EXECUTE format('ALTER DATABASE %I SET datestyle = ''ISO, DMY''', current_database());
END
$$;
