-- Password of the application role KORVA_USER.
--
-- A connection the module opens by itself (not the host's session) proves the
-- role's password before "SET ROLE KORVA_USER". PostgreSQL roles carry no
-- password of their own for SET ROLE, so the password lives here as a salted
-- SHA-256 digest that only the owner of these functions can read. The value
-- is a deployment setting (desossa-admin senha-papel); it is never stored in
-- the clear.

CREATE TABLE IF NOT EXISTS korva.senha_papel (
    papel        varchar(60) PRIMARY KEY,
    sal          varchar(64) NOT NULL,
    resumo       varchar(64) NOT NULL,
    alterada_em  timestamp(0) NOT NULL DEFAULT localtimestamp(0)
);
COMMENT ON TABLE korva.senha_papel IS 'Resumo (sal + SHA-256) da senha dos papéis da aplicação; nunca a senha.';
REVOKE ALL ON korva.senha_papel FROM PUBLIC;

CREATE OR REPLACE FUNCTION korva.definir_senha_papel(p_papel text, p_senha text)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, korva
AS $$
DECLARE
    v_sal text := md5(random()::text || clock_timestamp()::text);
BEGIN
    IF coalesce(p_senha, '') = '' THEN
        RAISE EXCEPTION 'Senha do papel % não pode ser vazia.', upper(p_papel);
    END IF;
    INSERT INTO korva.senha_papel (papel, sal, resumo)
    VALUES (upper(p_papel), v_sal, encode(sha256(convert_to(v_sal || p_senha, 'UTF8')), 'hex'))
    ON CONFLICT (papel) DO UPDATE
        SET sal = excluded.sal, resumo = excluded.resumo, alterada_em = localtimestamp(0);
END;
$$;
REVOKE ALL ON FUNCTION korva.definir_senha_papel(text, text) FROM PUBLIC;

-- Returns 1 when the password is right; raises otherwise (also when no
-- password was ever set, so an unconfigured installation refuses).
CREATE OR REPLACE FUNCTION korva.conferir_senha_papel(p_papel text, p_senha text)
RETURNS numeric
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, korva
AS $$
DECLARE
    r korva.senha_papel%ROWTYPE;
BEGIN
    SELECT * INTO r FROM korva.senha_papel WHERE papel = upper(p_papel);
    IF NOT FOUND OR r.resumo <> encode(sha256(convert_to(r.sal || coalesce(p_senha, ''), 'UTF8')), 'hex') THEN
        RAISE EXCEPTION 'Senha inválida para o papel %.', upper(p_papel)
            USING ERRCODE = '28P01';
    END IF;
    RETURN 1;
END;
$$;
REVOKE ALL ON FUNCTION korva.conferir_senha_papel(text, text) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION korva.conferir_senha_papel(text, text) TO korva_user;

-- Login password of a user, set by the deployment tools (desossa-admin
-- senha-usuario) without the password passing through a command line.
-- Only a role allowed to alter roles can run it.
CREATE OR REPLACE FUNCTION korva.definir_senha_usuario(p_usuario text, p_senha text)
RETURNS void
LANGUAGE plpgsql
AS $$
BEGIN
    IF coalesce(p_senha, '') = '' THEN
        RAISE EXCEPTION 'Senha do usuário % não pode ser vazia.', p_usuario;
    END IF;
    EXECUTE format('ALTER ROLE %I PASSWORD %L', p_usuario, p_senha);
END;
$$;
REVOKE ALL ON FUNCTION korva.definir_senha_usuario(text, text) FROM PUBLIC;
