-- Passwords never travel as statement text.
--
-- The server writes statement text to its log (on any error, and on every
-- statement with log_statement = all) and shows it in pg_stat_activity, so no
-- statement may carry a password:
--
-- * The application role's password (KORVA_USER) is checked by a salted,
--   iterated challenge and response, computed by the client:
--       chave salgada  = PBKDF2-HMAC-SHA-256(senha, sal, iteracoes)
--       chave cliente  = HMAC-SHA-256(chave salgada, 'Client Key')
--       chave guardada = SHA-256(chave cliente)
--   Setting the password (desossa-admin senha-papel) sends only sal,
--   iteracoes and chave guardada. To check it, the client asks for the salt,
--   the iteration count and a random challenge kept for its own server
--   session (desafio_senha_papel), and sends the proof
--       prova = chave cliente XOR HMAC-SHA-256(chave guardada, desafio)
--   (provar_senha_papel). The server recovers chave cliente from it and
--   compares its SHA-256 with chave guardada. The stored value alone does not
--   produce a proof, and a proof seen in a log is worth nothing in another
--   session.
-- * Login passwords (desossa-admin senha-usuario) are sent as a SCRAM-SHA-256
--   verifier computed by the client (libpq's PQencryptPasswordConn), so the
--   functions that took a password in the clear are dropped.
--
-- The digests of 0006 cannot be converted: the role's password must be set
-- again (desossa-admin senha-papel); until then the module refuses to connect
-- by itself.

DROP FUNCTION IF EXISTS korva.conferir_senha_papel(text, text);
DROP FUNCTION IF EXISTS korva.definir_senha_papel(text, text);
DROP FUNCTION IF EXISTS korva.definir_senha_usuario(text, text);

DELETE FROM korva.senha_papel;
ALTER TABLE korva.senha_papel DROP COLUMN IF EXISTS resumo;
ALTER TABLE korva.senha_papel ADD COLUMN IF NOT EXISTS iteracoes integer NOT NULL;
ALTER TABLE korva.senha_papel ADD COLUMN IF NOT EXISTS chave_guardada varchar(64) NOT NULL;
COMMENT ON TABLE korva.senha_papel IS
    'Sal, iterações e chave guardada (SHA-256 da chave cliente) da senha dos papéis da aplicação; nunca a senha.';
COMMENT ON COLUMN korva.senha_papel.sal IS 'Sal da PBKDF2, em hexadecimal.';
COMMENT ON COLUMN korva.senha_papel.chave_guardada IS 'SHA-256 da chave cliente, em hexadecimal.';
-- Whatever the default privileges of the schema say.
REVOKE ALL ON korva.senha_papel FROM PUBLIC;
REVOKE ALL ON korva.senha_papel FROM korva_user;

-- HMAC-SHA-256 (RFC 2104): the core has sha256() but no HMAC.
CREATE OR REPLACE FUNCTION korva.hmac_sha256(p_chave bytea, p_mensagem bytea)
RETURNS bytea
LANGUAGE plpgsql IMMUTABLE STRICT SET search_path = pg_catalog
AS $$
DECLARE
    v_chave bytea := p_chave;
    v_interna bytea;
    v_externa bytea;
BEGIN
    IF length(v_chave) > 64 THEN
        v_chave := sha256(v_chave);
    END IF;
    v_chave := v_chave || decode(repeat('00', 64 - length(v_chave)), 'hex');
    v_interna := v_chave;
    v_externa := v_chave;
    FOR i IN 0..63 LOOP
        v_interna := set_byte(v_interna, i, get_byte(v_chave, i) # 54);  -- 0x36
        v_externa := set_byte(v_externa, i, get_byte(v_chave, i) # 92);  -- 0x5c
    END LOOP;
    RETURN sha256(v_externa || sha256(v_interna || p_mensagem));
END;
$$;

-- Challenges handed out and not yet answered, one per server session (process
-- number), kept in a schema of their own that no grant of the business schemas
-- reaches: whoever could write here could put an old challenge back and replay
-- an old proof.
CREATE SCHEMA IF NOT EXISTS desossa_privado;
REVOKE ALL ON SCHEMA desossa_privado FROM PUBLIC;
CREATE TABLE IF NOT EXISTS desossa_privado.desafio_senha (
    pid        integer PRIMARY KEY,
    desafio    bytea NOT NULL,
    criado_em  timestamptz NOT NULL DEFAULT clock_timestamp()
);
REVOKE ALL ON desossa_privado.desafio_senha FROM PUBLIC;

CREATE OR REPLACE FUNCTION korva.definir_senha_papel(p_papel text, p_sal text, p_iteracoes integer,
                                                     p_chave_guardada text)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, korva
AS $$
BEGIN
    IF coalesce(p_sal, '') !~ '^[0-9a-f]{32,64}$' THEN
        RAISE EXCEPTION 'Sal inválido para a senha do papel %.', upper(p_papel);
    END IF;
    IF coalesce(p_iteracoes, 0) < 4096 THEN
        RAISE EXCEPTION 'A senha do papel % exige ao menos 4096 iterações.', upper(p_papel);
    END IF;
    IF coalesce(p_chave_guardada, '') !~ '^[0-9a-f]{64}$' THEN
        RAISE EXCEPTION 'Chave guardada inválida para a senha do papel %.', upper(p_papel);
    END IF;
    INSERT INTO korva.senha_papel (papel, sal, iteracoes, chave_guardada)
    VALUES (upper(p_papel), p_sal, p_iteracoes, p_chave_guardada)
    ON CONFLICT (papel) DO UPDATE
        SET sal = excluded.sal, iteracoes = excluded.iteracoes,
            chave_guardada = excluded.chave_guardada, alterada_em = localtimestamp(0);
END;
$$;

-- Salt, iterations and a new random challenge for the calling session
-- (hexadecimal), valid for one proof within five minutes. Raises when no
-- password was ever set, so an unconfigured installation refuses.
CREATE OR REPLACE FUNCTION korva.desafio_senha_papel(p_papel text)
RETURNS TABLE (sal text, iteracoes integer, desafio text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, korva
AS $$
DECLARE
    r korva.senha_papel%ROWTYPE;
    -- gen_random_uuid() draws from the server's strong random source.
    v_desafio bytea := sha256(convert_to(gen_random_uuid()::text || gen_random_uuid()::text, 'UTF8'));
BEGIN
    SELECT * INTO r FROM korva.senha_papel s WHERE s.papel = upper(p_papel);
    IF NOT FOUND THEN
        RAISE EXCEPTION 'A senha do papel % não foi definida neste banco (desossa-admin senha-papel).',
            upper(p_papel) USING ERRCODE = '28P01';
    END IF;
    DELETE FROM desossa_privado.desafio_senha d WHERE d.criado_em < clock_timestamp() - interval '5 minutes';
    INSERT INTO desossa_privado.desafio_senha AS d (pid, desafio)
    VALUES (pg_backend_pid(), v_desafio)
    ON CONFLICT (pid) DO UPDATE SET desafio = excluded.desafio, criado_em = clock_timestamp();
    RETURN QUERY SELECT r.sal::text, r.iteracoes, encode(v_desafio, 'hex');
END;
$$;

-- Returns 1 when the proof answers the session's challenge, which a right
-- proof spends; raises otherwise (the challenge then stays until it expires or
-- the session asks for a new one).
CREATE OR REPLACE FUNCTION korva.provar_senha_papel(p_papel text, p_prova text)
RETURNS numeric
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, korva
AS $$
DECLARE
    r korva.senha_papel%ROWTYPE;
    v_desafio bytea;
    v_prova bytea;
    v_assinatura bytea;
    v_chave_cliente bytea;
BEGIN
    DELETE FROM desossa_privado.desafio_senha d
     WHERE d.pid = pg_backend_pid() AND d.criado_em >= clock_timestamp() - interval '5 minutes'
    RETURNING d.desafio INTO v_desafio;
    SELECT * INTO r FROM korva.senha_papel s WHERE s.papel = upper(p_papel);
    IF FOUND AND v_desafio IS NOT NULL AND coalesce(p_prova, '') ~ '^[0-9a-fA-F]{64}$' THEN
        v_prova := decode(p_prova, 'hex');
        v_assinatura := korva.hmac_sha256(decode(r.chave_guardada, 'hex'), v_desafio);
        v_chave_cliente := v_prova;
        FOR i IN 0..31 LOOP
            v_chave_cliente := set_byte(v_chave_cliente, i, get_byte(v_prova, i) # get_byte(v_assinatura, i));
        END LOOP;
        IF sha256(v_chave_cliente) = decode(r.chave_guardada, 'hex') THEN
            RETURN 1;
        END IF;
    END IF;
    RAISE EXCEPTION 'Senha inválida para o papel %.', upper(p_papel) USING ERRCODE = '28P01';
END;
$$;

-- Only the owner (and superusers) set the password; the members of
-- korva_user ask for the challenge and prove it. The default privileges of
-- the schema would give every new routine to korva_user: taken back here.
REVOKE ALL ON FUNCTION korva.hmac_sha256(bytea, bytea) FROM PUBLIC, korva_user;
REVOKE ALL ON FUNCTION korva.definir_senha_papel(text, text, integer, text) FROM PUBLIC, korva_user;
REVOKE ALL ON FUNCTION korva.desafio_senha_papel(text) FROM PUBLIC, korva_user;
REVOKE ALL ON FUNCTION korva.provar_senha_papel(text, text) FROM PUBLIC, korva_user;
GRANT EXECUTE ON FUNCTION korva.desafio_senha_papel(text) TO korva_user;
GRANT EXECUTE ON FUNCTION korva.provar_senha_papel(text, text) TO korva_user;
