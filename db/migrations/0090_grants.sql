-- Privileges of the application role korva_user, the role every operator's
-- login role is a member of.
--
-- korva_user may use the business schemas, the package schemas, orafce's
-- oracle schema and public; read and write every table and view of the
-- business schemas; draw from every sequence; and run every routine of the
-- business and package schemas. Objects created later by the role that runs
-- the migrations get the same privileges (default privileges).
--
-- Kept out of the blanket grants, on purpose:
-- * routines whose owner migration revoked them from PUBLIC (for example the
--   password setters of 0006): they keep only the grants their migration made;
-- * korva.senha_papel (password digests): no privilege at all;
-- * korva.korva_session_dados and korva.clausula_in_dados: they hold every
--   session's hand-over rows (connection passwords among them) and lists; the
--   application reaches them only through the per-session views
--   korva.korva_session and korva.clausula_in;
-- * korva.usuario_restricao and korva.usuario_empresa (the users' own rights):
--   read only, so an operator cannot lift his own restrictions.
--
-- GRANT and REVOKE are idempotent: applying this file twice changes nothing.

DO $$
DECLARE
    v_negocio  text[] := ARRAY['korva', 'korva_pcp', 'korva_pec', 'korva_ven',
                               'korva_fis', 'korva_mat', 'korva_rh'];
    -- tables reached only through views or not at all
    v_fora     text[] := ARRAY['korva.senha_papel', 'korva.korva_session_dados',
                               'korva.clausula_in_dados'];
    -- tables the application may read but not change
    v_leitura  text[] := ARRAY['korva.usuario_restricao', 'korva.usuario_empresa'];
    v_pacotes  text[];
    v_esquema  text;
    r          record;
BEGIN
    SELECT array_agg(n.nspname ORDER BY n.nspname)
      INTO v_pacotes
      FROM pg_namespace n
     WHERE n.nspname LIKE 'pkg\_%';

    -- Schemas.
    FOREACH v_esquema IN ARRAY v_negocio || v_pacotes || ARRAY['oracle', 'public'] LOOP
        IF to_regnamespace(v_esquema) IS NOT NULL THEN
            EXECUTE format('GRANT USAGE ON SCHEMA %I TO korva_user', v_esquema);
        END IF;
    END LOOP;

    -- Tables and views of the business schemas.
    FOR r IN SELECT n.nspname, c.relname, n.nspname || '.' || c.relname AS nome
               FROM pg_class c
               JOIN pg_namespace n ON n.oid = c.relnamespace
              WHERE n.nspname = ANY (v_negocio)
                AND c.relkind IN ('r', 'p', 'v', 'm', 'f')
    LOOP
        IF r.nome = ANY (v_fora) THEN
            EXECUTE format('REVOKE ALL ON TABLE %I.%I FROM korva_user', r.nspname, r.relname);
        ELSIF r.nome = ANY (v_leitura) THEN
            EXECUTE format('GRANT SELECT ON TABLE %I.%I TO korva_user', r.nspname, r.relname);
            EXECUTE format('REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON TABLE %I.%I FROM korva_user',
                           r.nspname, r.relname);
        ELSE
            EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON TABLE %I.%I TO korva_user',
                           r.nspname, r.relname);
        END IF;
    END LOOP;

    -- Sequences of the business and package schemas.
    FOREACH v_esquema IN ARRAY v_negocio || v_pacotes LOOP
        IF to_regnamespace(v_esquema) IS NOT NULL THEN
            EXECUTE format('GRANT USAGE, SELECT ON ALL SEQUENCES IN SCHEMA %I TO korva_user', v_esquema);
        END IF;
    END LOOP;

    -- Routines of the business and package schemas, except those withheld from
    -- PUBLIC by their own migration (their ACL is set and has no PUBLIC entry).
    FOR r IN SELECT p.oid::regprocedure AS rotina
               FROM pg_proc p
               JOIN pg_namespace n ON n.oid = p.pronamespace
              WHERE (n.nspname = ANY (v_negocio) OR n.nspname = ANY (v_pacotes))
                AND p.prokind IN ('f', 'p')
                AND (p.proacl IS NULL
                     OR EXISTS (SELECT 1 FROM aclexplode(p.proacl) a
                                 WHERE a.grantee = 0 AND a.privilege_type = 'EXECUTE'))
    LOOP
        EXECUTE format('GRANT EXECUTE ON ROUTINE %s TO korva_user', r.rotina);
    END LOOP;

    -- The Oracle data-dictionary name ALL_USERS in public.
    IF to_regclass('public.all_users') IS NOT NULL THEN
        GRANT SELECT ON public.all_users TO korva_user;
    END IF;

    -- Objects created later by this role in these schemas.
    FOREACH v_esquema IN ARRAY v_negocio LOOP
        EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO korva_user', v_esquema);
    END LOOP;
    FOREACH v_esquema IN ARRAY v_negocio || v_pacotes LOOP
        EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I GRANT USAGE, SELECT ON SEQUENCES TO korva_user', v_esquema);
        EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I GRANT EXECUTE ON ROUTINES TO korva_user', v_esquema);
    END LOOP;
END
$$;
