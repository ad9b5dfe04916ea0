-- Stored programs of the production database: the routines of each stored
-- package (one schema per package, created by 0001), the stand-alone programs
-- of the business schemas, the package variables (session settings) and the
-- Oracle functions the module's statements use that PostgreSQL and orafce do
-- not provide.
--
-- Conventions:
-- * "KORVA_PCP.PKG_LOTE_ENTRADA.GERA_NUMERO_CAIXA(x)" is called as
--   pkg_lote_entrada.gera_numero_caixa(x). Procedures are functions returning
--   void, called with SELECT. Functions that Oracle statements call without
--   parentheses (KORVA.PKG_KORVA.GET_EMPRESA) are called with ().
-- * Package variables are session settings named after the package, written
--   by the set_<variable>(value) functions and read by <variable>() (or with
--   current_setting('pkg_x.variable', true)). Unless said otherwise they last
--   until the end of the transaction that sets them: set them inside the same
--   transaction as the write they describe.
-- * Every routine reports failure by raising an error.
--
-- Applying this file twice changes nothing.


-- ---------------------------------------------------------------------------
-- Oracle functions used inside the module's SQL that orafce does not provide
-- ---------------------------------------------------------------------------

-- TO_CHAR(number, format, 'NLS_NUMERIC_CHARACTERS=''dg''') of the label layout
-- engine: the format elements D and G print the decimal and group characters
-- given in the third argument (",." = comma decimal, point group: 1234.5 with
-- 'FM9G990D00' gives "1.234,50"). Literal "." and "," in the format are fixed
-- characters, as in Oracle. The result does not depend on the server locale.
CREATE OR REPLACE FUNCTION public.to_char(p_valor numeric, p_formato text, p_nls text)
RETURNS text
LANGUAGE plpgsql STABLE
AS $$
DECLARE
    v_nls      text[];
    v_formato  text := '';
    v_aspas    boolean := false;
    v_tem_dg   boolean := false;
    v_c        text;
    i          integer;
BEGIN
    IF p_valor IS NULL OR p_formato IS NULL THEN
        RETURN NULL;
    END IF;
    -- D and G become the fixed "." and ","; quoted text is copied as it is.
    FOR i IN 1 .. length(p_formato) LOOP
        v_c := substr(p_formato, i, 1);
        IF v_c = '"' THEN
            v_aspas := NOT v_aspas;
        ELSIF NOT v_aspas AND upper(v_c) = 'D' THEN
            v_c := '.';
            v_tem_dg := true;
        ELSIF NOT v_aspas AND upper(v_c) = 'G' THEN
            v_c := ',';
            v_tem_dg := true;
        END IF;
        v_formato := v_formato || v_c;
    END LOOP;
    v_nls := regexp_match(coalesce(p_nls, ''), 'NLS_NUMERIC_CHARACTERS\s*=\s*''(.)(.)''', 'i');
    IF NOT v_tem_dg OR v_nls IS NULL THEN
        RETURN pg_catalog.to_char(p_valor, v_formato);
    END IF;
    RETURN translate(pg_catalog.to_char(p_valor, v_formato), '.,', v_nls[1] || v_nls[2]);
END;
$$;

CREATE OR REPLACE FUNCTION public.to_char(p_valor double precision, p_formato text, p_nls text)
RETURNS text LANGUAGE sql STABLE
AS $$ SELECT public.to_char(p_valor::numeric, p_formato, p_nls) $$;

CREATE OR REPLACE FUNCTION public.to_char(p_valor bigint, p_formato text, p_nls text)
RETURNS text LANGUAGE sql STABLE
AS $$ SELECT public.to_char(p_valor::numeric, p_formato, p_nls) $$;

CREATE OR REPLACE FUNCTION public.to_char(p_valor integer, p_formato text, p_nls text)
RETURNS text LANGUAGE sql STABLE
AS $$ SELECT public.to_char(p_valor::numeric, p_formato, p_nls) $$;

-- ALL_USERS as the release login reads it, unqualified ("SELECT USER_ID ID
-- FROM ALL_USERS WHERE USERNAME = :USUARIO"): the view korva.all_users made
-- visible through the search path (oracle, pg_catalog, public).
CREATE OR REPLACE VIEW public.all_users AS
SELECT username, user_id, created FROM korva.all_users;

COMMENT ON VIEW public.all_users IS
    'korva.all_users under the Oracle name ALL_USERS, reached without schema through the search path.';


-- ---------------------------------------------------------------------------
-- KORVA: session, user rights and error wording
-- ---------------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS korva.usuario_restricao (
    usuario    varchar(60) PRIMARY KEY,
    no_insert  numeric(1) DEFAULT 0,
    no_update  numeric(1) DEFAULT 0,
    no_delete  numeric(1) DEFAULT 0
);
COMMENT ON TABLE korva.usuario_restricao IS
    'Restrições de gravação por usuário do banco, lidas pelas telas de cadastro (pkg_korva.get_no_insert/get_no_update/get_no_delete). Sem linha = sem restrição.';
COMMENT ON COLUMN korva.usuario_restricao.usuario IS 'Nome do usuário do banco (comparado sem diferenciar maiúsculas).';
COMMENT ON COLUMN korva.usuario_restricao.no_insert IS '1 = o usuário não pode incluir registros.';
COMMENT ON COLUMN korva.usuario_restricao.no_update IS '1 = o usuário não pode alterar registros.';
COMMENT ON COLUMN korva.usuario_restricao.no_delete IS '1 = o usuário não pode excluir registros.';

CREATE TABLE IF NOT EXISTS korva.usuario_empresa (
    usuario         varchar(60) NOT NULL,
    codigo_empresa  numeric     NOT NULL,
    CONSTRAINT pk_usuario_empresa PRIMARY KEY (usuario, codigo_empresa),
    CONSTRAINT fk_usuario_empresa_codigo_empresa FOREIGN KEY (codigo_empresa)
        REFERENCES korva_fis.empresa (codigo_empresa) ON DELETE CASCADE
);
COMMENT ON TABLE korva.usuario_empresa IS
    'Empresas em que cada usuário do banco pode trabalhar (korva.permissao_empresa). Usuário sem nenhuma linha = todas as empresas.';

CREATE TABLE IF NOT EXISTS korva.erro_mensagem (
    id          serial PRIMARY KEY,
    padrao      varchar(400)  NOT NULL,
    mensagem    varchar(1000) NOT NULL,
    prioridade  integer       DEFAULT 100,
    CONSTRAINT uk_erro_mensagem_padrao UNIQUE (padrao)
);
COMMENT ON TABLE korva.erro_mensagem IS
    'Tradução das mensagens de erro do banco para o texto mostrado ao usuário (pkg_erro.mensagem_erro). A primeira linha, por prioridade, cujo padrão casa com a mensagem dá o texto.';
COMMENT ON COLUMN korva.erro_mensagem.padrao IS
    'Expressão regular POSIX, comparada sem diferenciar maiúsculas, procurada em qualquer ponto da mensagem original.';
COMMENT ON COLUMN korva.erro_mensagem.mensagem IS
    'Texto mostrado ao usuário; \1 a \9 são trocados pelos grupos capturados pelo padrão.';
COMMENT ON COLUMN korva.erro_mensagem.prioridade IS 'Menor valor é testado primeiro.';

INSERT INTO korva.erro_mensagem (padrao, mensagem, prioridade) VALUES
    ('duplicate key value violates unique constraint "([^"]+)"',
     'Registro já cadastrado! Já existe um registro com estes dados (restrição \1).', 10),
    ('update or delete on table "([^"]+)" violates foreign key constraint "([^"]+)" on table "([^"]+)"',
     'Operação não permitida! O registro de "\1" está sendo utilizado em "\3" e não pode ser excluído ou alterado (restrição \2).', 20),
    ('insert or update on table "([^"]+)" violates foreign key constraint "([^"]+)"',
     'Operação não permitida! O registro de "\1" faz referência a um cadastro que não existe (restrição \2).', 30),
    ('null value in column "([^"]+)"[^\n]*violates not-null constraint',
     'Campo obrigatório não informado: "\1".', 40),
    ('value too long for type character(?: varying)?\((\d+)\)',
     'O valor informado excede o tamanho máximo do campo (\1 caracteres).', 50),
    ('numeric field overflow|(?:smallint|integer|bigint) out of range|value out of range',
     'O valor informado excede o limite numérico do campo.', 60),
    ('violates check constraint "([^"]+)"',
     'Valor não permitido para o campo (regra \1).', 65),
    ('permission denied for (?:table|relation|view|sequence|schema|function|column|database) ([^ \n]+)',
     'Usuário sem permissão para esta operação (\1). Procure o administrador do sistema.', 70),
    ('permission denied',
     'Usuário sem permissão para esta operação. Procure o administrador do sistema.', 75),
    ('deadlock detected',
     'A operação conflitou com a de outro usuário e foi cancelada. Repita a operação.', 80),
    ('lock timeout|could not obtain lock|could not serialize access',
     'Registro em uso por outro usuário. Aguarde alguns instantes e repita a operação.', 90),
    ('statement timeout',
     'O tempo limite da operação foi excedido. Repita a operação.', 95),
    ('terminating connection|server closed the connection|no connection to the server|connection to server[^\n]* failed|could not connect to server|could not send data to server|could not receive data from server|SSL connection has been closed|connection not open',
     'A conexão com o banco de dados foi perdida. Verifique a rede e abra o programa novamente.', 100),
    ('division by zero',
     'Divisão por zero. Verifique os valores informados.', 110),
    ('invalid input syntax for type ([a-z ]+): "([^"]*)"',
     'Valor inválido: "\2" não é um valor aceito para o tipo \1.', 120),
    ('date/time field value out of range: "([^"]*)"',
     'Data ou hora inválida: "\1".', 130)
ON CONFLICT (padrao) DO NOTHING;

-- Session settings the module relies on, run when it opens a connection of its
-- own: dates typed or bound as text in the short format "dd/mm/yyyy" (output
-- stays ISO, which the client library reads) and the Oracle names of orafce
-- resolved first.
CREATE OR REPLACE FUNCTION korva.set_nls_parameters()
RETURNS void
LANGUAGE plpgsql VOLATILE
AS $$
BEGIN
    PERFORM set_config('datestyle', 'ISO, DMY', false);
    PERFORM set_config('search_path', 'oracle, pg_catalog, public', false);
END;
$$;

-- The user may work for the company: 1 when the company exists and, if the
-- user (login or current role) has rows in korva.usuario_empresa, it is one
-- of them; 0 otherwise.
CREATE OR REPLACE FUNCTION korva.permissao_empresa(p_codigo_empresa numeric)
RETURNS numeric
LANGUAGE sql STABLE
AS $$
    SELECT CASE
             WHEN NOT EXISTS (SELECT 1 FROM korva_fis.empresa e
                               WHERE e.codigo_empresa = p_codigo_empresa) THEN 0
             WHEN NOT EXISTS (SELECT 1 FROM korva.usuario_empresa u
                               WHERE upper(u.usuario) IN (upper(session_user), upper(current_user))) THEN 1
             WHEN EXISTS (SELECT 1 FROM korva.usuario_empresa u
                           WHERE upper(u.usuario) IN (upper(session_user), upper(current_user))
                             AND u.codigo_empresa = p_codigo_empresa) THEN 1
             ELSE 0
           END::numeric
$$;

-- Interval from the second date to the first (KORVA.DIFERENCA_DATA_HORA(
-- data_abertura_camara, data_fechamento_camara) = time the chamber stayed
-- closed). Null when either date is null.
CREATE OR REPLACE FUNCTION korva.diferenca_data_hora(p_data_final timestamp, p_data_inicial timestamp)
RETURNS interval
LANGUAGE sql IMMUTABLE
AS $$ SELECT p_data_final - p_data_inicial $$;

-- Hours (with fraction) of an interval: trunc(to_number(korva.horas(...)))
-- gives the whole hours.
CREATE OR REPLACE FUNCTION korva.horas(p_intervalo interval)
RETURNS numeric
LANGUAGE sql IMMUTABLE
AS $$ SELECT round(extract(epoch FROM p_intervalo) / 3600, 6) $$;


-- ---------------------------------------------------------------------------
-- KORVA.PKG_KORVA: session company and user restrictions
-- ---------------------------------------------------------------------------

-- Selects the session's company. Kept for the whole session (not only the
-- transaction). A user restricted to some companies (korva.usuario_empresa)
-- may select only those.
CREATE OR REPLACE FUNCTION pkg_korva.set_empresa(p_codigo_empresa numeric)
RETURNS void
LANGUAGE plpgsql VOLATILE
AS $$
BEGIN
    IF p_codigo_empresa IS NULL THEN
        RAISE EXCEPTION 'Empresa não informada!';
    END IF;
    IF EXISTS (SELECT 1 FROM korva.usuario_empresa u
                WHERE upper(u.usuario) IN (upper(session_user), upper(current_user)))
       AND NOT EXISTS (SELECT 1 FROM korva.usuario_empresa u
                        WHERE upper(u.usuario) IN (upper(session_user), upper(current_user))
                          AND u.codigo_empresa = p_codigo_empresa) THEN
        RAISE EXCEPTION 'Usuário % sem permissão para a empresa %!', session_user, p_codigo_empresa;
    END IF;
    PERFORM set_config('pkg_korva.empresa', p_codigo_empresa::text, false);
END;
$$;

-- The session's company; when none was selected, the smallest company code.
CREATE OR REPLACE FUNCTION pkg_korva.get_empresa()
RETURNS numeric
LANGUAGE plpgsql STABLE
AS $$
DECLARE
    v_empresa text := nullif(current_setting('pkg_korva.empresa', true), '');
BEGIN
    IF v_empresa IS NOT NULL THEN
        RETURN v_empresa::numeric;
    END IF;
    RETURN (SELECT min(e.codigo_empresa) FROM korva_fis.empresa e);
END;
$$;

-- Write restrictions of the user (1 = not allowed, 0 = allowed). The login
-- user and the current role are both looked up; the stricter flag wins.
CREATE OR REPLACE FUNCTION pkg_korva.get_no_insert()
RETURNS numeric
LANGUAGE sql STABLE
AS $$
    SELECT coalesce(max(r.no_insert), 0)::numeric
      FROM korva.usuario_restricao r
     WHERE upper(r.usuario) IN (upper(session_user), upper(current_user))
$$;

CREATE OR REPLACE FUNCTION pkg_korva.get_no_update()
RETURNS numeric
LANGUAGE sql STABLE
AS $$
    SELECT coalesce(max(r.no_update), 0)::numeric
      FROM korva.usuario_restricao r
     WHERE upper(r.usuario) IN (upper(session_user), upper(current_user))
$$;

CREATE OR REPLACE FUNCTION pkg_korva.get_no_delete()
RETURNS numeric
LANGUAGE sql STABLE
AS $$
    SELECT coalesce(max(r.no_delete), 0)::numeric
      FROM korva.usuario_restricao r
     WHERE upper(r.usuario) IN (upper(session_user), upper(current_user))
$$;


-- ---------------------------------------------------------------------------
-- KORVA.PKG_ERRO
-- ---------------------------------------------------------------------------

-- User wording of a raw error text: the first pattern of korva.erro_mensagem
-- (by prioridade, then id) found in the text gives the wording, with \1..\9
-- replaced by the pattern's captured groups. Texts that match no pattern, such
-- as the module's own messages, come back unchanged. A pattern that is not a
-- valid regular expression is skipped.
CREATE OR REPLACE FUNCTION pkg_erro.mensagem_erro(p_mensagem text)
RETURNS text
LANGUAGE plpgsql STABLE
AS $$
DECLARE
    r         record;
    v_grupos  text[];
    v_texto   text;
    i         integer;
BEGIN
    IF p_mensagem IS NULL OR p_mensagem = '' THEN
        RETURN p_mensagem;
    END IF;
    FOR r IN SELECT m.padrao, m.mensagem
               FROM korva.erro_mensagem m
              ORDER BY m.prioridade NULLS LAST, m.id
    LOOP
        BEGIN
            v_grupos := regexp_match(p_mensagem, r.padrao, 'i');
        EXCEPTION WHEN invalid_regular_expression THEN
            CONTINUE;
        END;
        IF v_grupos IS NOT NULL THEN
            v_texto := r.mensagem;
            -- from the highest group down, so that \1 does not eat \10
            FOR i IN REVERSE coalesce(array_length(v_grupos, 1), 0) .. 1 LOOP
                v_texto := replace(v_texto, '\' || i, coalesce(v_grupos[i], ''));
            END LOOP;
            RETURN v_texto;
        END IF;
    END LOOP;
    RETURN p_mensagem;
END;
$$;


-- ---------------------------------------------------------------------------
-- KORVA.PKG_RPL: replication mode flag of the session
-- ---------------------------------------------------------------------------

-- pkg_rpl.modo_replicacao = 1 while the session writes on behalf of the
-- replication (set around the consumption of a raw-material box). It lasts
-- until disable_replication_mode() or the end of the transaction.
CREATE OR REPLACE FUNCTION pkg_rpl.enable_replication_mode()
RETURNS void
LANGUAGE plpgsql VOLATILE
AS $$
BEGIN
    PERFORM set_config('pkg_rpl.modo_replicacao', '1', true);
END;
$$;

CREATE OR REPLACE FUNCTION pkg_rpl.disable_replication_mode()
RETURNS void
LANGUAGE plpgsql VOLATILE
AS $$
BEGIN
    PERFORM set_config('pkg_rpl.modo_replicacao', '0', true);
END;
$$;

-- 1 while the replication mode is on, else 0.
CREATE OR REPLACE FUNCTION pkg_rpl.modo_replicacao()
RETURNS numeric
LANGUAGE sql STABLE
AS $$ SELECT coalesce(nullif(current_setting('pkg_rpl.modo_replicacao', true), ''), '0')::numeric $$;


-- ---------------------------------------------------------------------------
-- KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL
-- ---------------------------------------------------------------------------

-- Work table of the accounting routines: when an accounting posting fails it
-- leaves here the inconsistencies it found (written by the accounting code,
-- outside this module), and grava_inconsistencia() moves them to
-- korva_fis.inconsistencia_contabilizacao for the user to see.
CREATE TABLE IF NOT EXISTS korva_fis.inconsistencia_contabil_pendente (
    id_inconsistencia_pendente  bigint GENERATED BY DEFAULT AS IDENTITY,
    codigo_empresa              numeric,
    data                        timestamp(0),
    chave                       varchar(100),
    especie                     varchar(20),
    documento                   varchar(60),
    descricao_erro              varchar(4000),
    CONSTRAINT pk_inconsistencia_contabil_pendente PRIMARY KEY (id_inconsistencia_pendente)
);
COMMENT ON TABLE korva_fis.inconsistencia_contabil_pendente IS
    'Inconsistências deixadas pela contabilização que falhou, ainda não gravadas em inconsistencia_contabilizacao (pkg_inconsistencia_contabil).';

-- Records the inconsistencies of the failed accounting: copies the pending
-- rows into korva_fis.inconsistencia_contabilizacao and empties the work table.
CREATE OR REPLACE FUNCTION pkg_inconsistencia_contabil.grava_inconsistencia()
RETURNS void
LANGUAGE plpgsql VOLATILE
AS $$
BEGIN
    WITH pendentes AS (
        DELETE FROM korva_fis.inconsistencia_contabil_pendente
        RETURNING id_inconsistencia_pendente, codigo_empresa, data, chave,
                  especie, documento, descricao_erro
    )
    INSERT INTO korva_fis.inconsistencia_contabilizacao
           (codigo_empresa, data, chave, especie, documento, descricao_erro)
    SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
      FROM pendentes
     ORDER BY id_inconsistencia_pendente;
END;
$$;

-- Discards the pending inconsistencies (the list itself is emptied by the
-- caller's "DELETE KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO").
CREATE OR REPLACE FUNCTION pkg_inconsistencia_contabil.zera_inconsistencia()
RETURNS void
LANGUAGE plpgsql VOLATILE
AS $$
BEGIN
    DELETE FROM korva_fis.inconsistencia_contabil_pendente;
END;
$$;


-- ---------------------------------------------------------------------------
-- KORVA_PCP.PKG_LOTE_ENTRADA
-- ---------------------------------------------------------------------------

-- Package variables (transaction-scoped session settings):
--   v_cancelando_impressao        1 while an unprinted label's box is deleted
--   v_motivo_nao_impressao        why that label was not printed ("01-" ...)
--   v_setando_expedido_cancelado  1 while a raw-material box is cancelled
--                                 because it was consumed by a weighing
CREATE OR REPLACE FUNCTION pkg_lote_entrada.set_v_cancelando_impressao(p_valor numeric)
RETURNS void
LANGUAGE plpgsql VOLATILE
AS $$
BEGIN
    PERFORM set_config('pkg_lote_entrada.v_cancelando_impressao', coalesce(p_valor, 0)::text, true);
END;
$$;

CREATE OR REPLACE FUNCTION pkg_lote_entrada.v_cancelando_impressao()
RETURNS numeric
LANGUAGE sql STABLE
AS $$ SELECT coalesce(nullif(current_setting('pkg_lote_entrada.v_cancelando_impressao', true), ''), '0')::numeric $$;

CREATE OR REPLACE FUNCTION pkg_lote_entrada.set_v_motivo_nao_impressao(p_valor text)
RETURNS void
LANGUAGE plpgsql VOLATILE
AS $$
BEGIN
    PERFORM set_config('pkg_lote_entrada.v_motivo_nao_impressao', coalesce(p_valor, ''), true);
END;
$$;

CREATE OR REPLACE FUNCTION pkg_lote_entrada.v_motivo_nao_impressao()
RETURNS text
LANGUAGE sql STABLE
AS $$ SELECT nullif(current_setting('pkg_lote_entrada.v_motivo_nao_impressao', true), '') $$;

CREATE OR REPLACE FUNCTION pkg_lote_entrada.set_v_setando_expedido_cancelado(p_valor numeric)
RETURNS void
LANGUAGE plpgsql VOLATILE
AS $$
BEGIN
    PERFORM set_config('pkg_lote_entrada.v_setando_expedido_cancelado', coalesce(p_valor, 0)::text, true);
END;
$$;

CREATE OR REPLACE FUNCTION pkg_lote_entrada.v_setando_expedido_cancelado()
RETURNS numeric
LANGUAGE sql STABLE
AS $$ SELECT coalesce(nullif(current_setting('pkg_lote_entrada.v_setando_expedido_cancelado', true), ''), '0')::numeric $$;

-- Deletes the box of a label that was not printed, with the package variables
-- set around the deletion as the label worker's block does (one round trip).
CREATE OR REPLACE FUNCTION pkg_lote_entrada.excluir_caixa_nao_impressa(p_id_lote_entrada numeric, p_motivo text)
RETURNS void
LANGUAGE plpgsql VOLATILE
AS $$
BEGIN
    PERFORM pkg_lote_entrada.set_v_cancelando_impressao(1);
    PERFORM pkg_lote_entrada.set_v_motivo_nao_impressao(p_motivo);
    DELETE FROM korva_pcp.lote_entrada WHERE id_lote_entrada = p_id_lote_entrada;
    PERFORM pkg_lote_entrada.set_v_cancelando_impressao(0);
EXCEPTION WHEN OTHERS THEN
    PERFORM pkg_lote_entrada.set_v_cancelando_impressao(0);
    RAISE;
END;
$$;

-- Consumption of a raw-material box by a weighing: cancels the box (today,
-- by the database user) in replication mode with v_setando_expedido_cancelado
-- set, as the confirmation's block does (one round trip).
CREATE OR REPLACE FUNCTION pkg_lote_entrada.consumir_caixa(p_id_lote_entrada numeric)
RETURNS void
LANGUAGE plpgsql VOLATILE
AS $$
BEGIN
    PERFORM pkg_rpl.enable_replication_mode();
    PERFORM pkg_lote_entrada.set_v_setando_expedido_cancelado(1);
    UPDATE korva_pcp.lote_entrada l
       SET data_cancelamento    = trunc(localtimestamp(0)),
           usuario_cancelamento = trim(current_user),
           cancelado            = 1
     WHERE l.id_lote_entrada = p_id_lote_entrada;
    PERFORM pkg_rpl.disable_replication_mode();
    PERFORM pkg_lote_entrada.set_v_setando_expedido_cancelado(0);
EXCEPTION WHEN OTHERS THEN
    PERFORM pkg_rpl.disable_replication_mode();
    PERFORM pkg_lote_entrada.set_v_setando_expedido_cancelado(0);
    RAISE;
END;
$$;

-- A number written with a numeric picture of '0' (digit, zero when missing)
-- and '#' (digit, nothing when missing) placeholders, other characters copied:
-- (123, '00000000') gives "00000123". Digits that do not fit go before the
-- first placeholder, so a number never loses digits. Empty picture = '00000000'.
CREATE OR REPLACE FUNCTION pkg_lote_entrada.formatar_numero(p_numero numeric, p_formato text)
RETURNS text
LANGUAGE plpgsql IMMUTABLE
AS $$
DECLARE
    v_formato   text := coalesce(nullif(trim(p_formato), ''), '00000000');
    v_digitos   text := trunc(abs(p_numero))::text;
    v_restante  integer;
    v_primeiro  integer := 0;
    v_texto     text := '';
    v_c         text;
    i           integer;
BEGIN
    IF p_numero IS NULL THEN
        RETURN NULL;
    END IF;
    v_restante := length(v_digitos);
    FOR i IN 1 .. length(v_formato) LOOP
        IF substr(v_formato, i, 1) IN ('0', '#') THEN
            v_primeiro := i;
            EXIT;
        END IF;
    END LOOP;
    IF v_primeiro = 0 THEN
        RETURN v_formato || v_digitos;
    END IF;
    FOR i IN REVERSE length(v_formato) .. 1 LOOP
        v_c := substr(v_formato, i, 1);
        IF v_c IN ('0', '#') THEN
            IF i = v_primeiro AND v_restante > 0 THEN
                v_texto := substr(v_digitos, 1, v_restante) || v_texto;
                v_restante := 0;
            ELSIF v_restante > 0 THEN
                v_texto := substr(v_digitos, v_restante, 1) || v_texto;
                v_restante := v_restante - 1;
            ELSIF v_c = '0' THEN
                v_texto := '0' || v_texto;
            END IF;
        ELSE
            v_texto := v_c || v_texto;
        END IF;
    END LOOP;
    RETURN v_texto;
END;
$$;

-- Next box number of a company: the next value of korva_pcp.sq_numero_caixa
-- written with the company's formato_numero_caixa (korva_pcp.
-- parametro_numero_etiqueta; "00000000" when empty) and, when imprime_empresa
-- = 1, followed by p_sufixo (a code read as a number) written "000".
CREATE OR REPLACE FUNCTION pkg_lote_entrada.proximo_numero_caixa(p_codigo_empresa numeric, p_sufixo text)
RETURNS text
LANGUAGE plpgsql VOLATILE
AS $$
DECLARE
    v_formato        text;
    v_imprime        numeric;
    v_numero         text;
BEGIN
    SELECT p.formato_numero_caixa, p.imprime_empresa
      INTO v_formato, v_imprime
      FROM korva_pcp.parametro_numero_etiqueta p
     WHERE p.codigo_empresa = p_codigo_empresa;
    v_numero := pkg_lote_entrada.formatar_numero(nextval('korva_pcp.sq_numero_caixa'), v_formato);
    IF coalesce(v_imprime, 0) = 1 THEN
        IF nullif(trim(p_sufixo), '') IS NULL OR trim(p_sufixo) !~ '^[0-9]+$' THEN
            RAISE EXCEPTION 'Código inválido para o número da caixa: "%"!', coalesce(p_sufixo, '');
        END IF;
        v_numero := v_numero || pkg_lote_entrada.formatar_numero(trim(p_sufixo)::numeric, '000');
    END IF;
    RETURN v_numero;
END;
$$;

-- New box number for a production line (box numbering of the label worker):
-- next korva_pcp.sq_numero_caixa in the format of the line's company, plus
-- the line's factory code "000" when the company prints it.
CREATE OR REPLACE FUNCTION pkg_lote_entrada.gera_numero_caixa(p_id_linha_producao numeric)
RETURNS text
LANGUAGE plpgsql VOLATILE
AS $$
DECLARE
    v_empresa  numeric;
    v_fabrica  text;
BEGIN
    SELECT lp.codigo_empresa, lp.codigo_fabrica::text
      INTO v_empresa, v_fabrica
      FROM korva_pcp.linha_producao lp
     WHERE lp.id_linha_producao = p_id_linha_producao;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Linha de Produção % não encontrada!', coalesce(p_id_linha_producao::text, '(nula)');
    END IF;
    IF EXISTS (SELECT 1 FROM korva_pcp.parametro_numero_etiqueta p
                WHERE p.codigo_empresa = v_empresa AND p.imprime_empresa = 1)
       AND nullif(trim(v_fabrica), '') IS NULL THEN
        RAISE EXCEPTION 'É necessário parametrizar o Código de Fábrica no Cadastro de Linhas de Produção! Linha código => %',
            p_id_linha_producao;
    END IF;
    RETURN pkg_lote_entrada.proximo_numero_caixa(v_empresa, v_fabrica);
END;
$$;

-- Stock movement of a box in the box ledger (korva_pcp.conta_corrente_lote):
-- entry 'E' or exit 'S' of the box's weight and pieces. Written for the
-- composite box consumed by a weighing ('S') and for its return when that
-- weighing is reversed ('E'). The production date is the box's.
-- Arguments 8-10, 16, 17 and 19 carry no information for this database (the
-- callers pass 0, 0, 0, 0, 0, null) and are accepted for the call's shape.
CREATE OR REPLACE FUNCTION pkg_lote_entrada.incluir_conta_corrente(
    p_data_movimento       timestamp,
    p_especie_movimento    text,
    p_id_lote_entrada      numeric,
    p_peso                 numeric,
    p_sequencial_produto   numeric,
    p_tipo_movimento       numeric,
    p_numero_caixa         text,
    p_reservado_8          numeric,
    p_reservado_9          numeric,
    p_reservado_10         numeric,
    p_codigo_empresa       numeric,
    p_id_parametro_lote    numeric,
    p_quantidade           numeric,
    p_id_linha_producao    numeric,
    p_codigo_almoxarifado  numeric,
    p_reservado_16         numeric,
    p_reservado_17         numeric,
    p_operacao             text,
    p_reservado_19         text)
RETURNS void
LANGUAGE plpgsql VOLATILE
AS $$
DECLARE
    v_data_producao  timestamp(0);
BEGIN
    IF p_operacao IS NULL OR upper(p_operacao) NOT IN ('E', 'S') THEN
        RAISE EXCEPTION 'Operação de estoque inválida: "%"! Use E (entrada) ou S (saída).', coalesce(p_operacao, '');
    END IF;
    SELECT l.data_producao INTO v_data_producao
      FROM korva_pcp.lote_entrada l
     WHERE l.id_lote_entrada = p_id_lote_entrada;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Caixa % não encontrada para o movimento de estoque!', coalesce(p_id_lote_entrada::text, '(nula)');
    END IF;
    INSERT INTO korva_pcp.conta_corrente_lote
           (id_conta_corrente_lote, id_lote_entrada, operacao, data_movimento,
            sequencial_produto, codigo_almoxarifado, codigo_empresa, numero_caixa,
            data_producao, peso, quantidade, tipo_movimento, especie_movimento,
            id_parametro_lote, id_linha_producao, data_criacao, usuario_criacao)
    VALUES (nextval('korva_pcp.sq_conta_corrente_lote'), p_id_lote_entrada, upper(p_operacao),
            coalesce(p_data_movimento, localtimestamp(0)),
            p_sequencial_produto, p_codigo_almoxarifado,
            coalesce(p_codigo_empresa, pkg_korva.get_empresa()), p_numero_caixa,
            v_data_producao, p_peso, p_quantidade, p_tipo_movimento, p_especie_movimento,
            p_id_parametro_lote, p_id_linha_producao, localtimestamp(0), trim(current_user));
END;
$$;


-- ---------------------------------------------------------------------------
-- KORVA_PCP.PKG_CONTA_CORRENTE_LOTE
-- ---------------------------------------------------------------------------

-- Posts a stock movement of a box in korva_pcp.conta_corrente_lote (used for
-- the exit 'S' of a box being reprocessed). The company and production line
-- come from the box's line; a quantity of 0 or null means the box's pieces.
-- Arguments 2-6 and 15 carry no information for this database (the caller
-- passes null) and are accepted for the call's shape; argument 12 repeats the
-- box id.
CREATE OR REPLACE FUNCTION pkg_conta_corrente_lote.incluir(
    p_id_lote_entrada      numeric,
    p_reservado_2          numeric,
    p_reservado_3          numeric,
    p_reservado_4          numeric,
    p_reservado_5          numeric,
    p_reservado_6          numeric,
    p_sequencial_produto   numeric,
    p_codigo_almoxarifado  numeric,
    p_numero_caixa         text,
    p_data_producao        timestamp,
    p_peso                 numeric,
    p_id_documento         numeric,
    p_tipo_movimento       numeric,
    p_especie_movimento    text,
    p_reservado_15         text,
    p_operacao             text,
    p_quantidade           numeric)
RETURNS void
LANGUAGE plpgsql VOLATILE
AS $$
DECLARE
    v_caixa  record;
BEGIN
    IF p_operacao IS NULL OR upper(p_operacao) NOT IN ('E', 'S') THEN
        RAISE EXCEPTION 'Operação de estoque inválida: "%"! Use E (entrada) ou S (saída).', coalesce(p_operacao, '');
    END IF;
    SELECT l.quantidade, l.id_parametro_lote, l.id_linha_producao, lp.codigo_empresa
      INTO v_caixa
      FROM korva_pcp.lote_entrada l
      LEFT JOIN korva_pcp.linha_producao lp ON lp.id_linha_producao = l.id_linha_producao
     WHERE l.id_lote_entrada = coalesce(p_id_lote_entrada, p_id_documento);
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Caixa % não encontrada para o movimento de estoque!',
            coalesce(coalesce(p_id_lote_entrada, p_id_documento)::text, '(nula)');
    END IF;
    INSERT INTO korva_pcp.conta_corrente_lote
           (id_conta_corrente_lote, id_lote_entrada, operacao, data_movimento,
            sequencial_produto, codigo_almoxarifado, codigo_empresa, numero_caixa,
            data_producao, peso, quantidade, tipo_movimento, especie_movimento,
            id_parametro_lote, id_linha_producao, data_criacao, usuario_criacao)
    VALUES (nextval('korva_pcp.sq_conta_corrente_lote'),
            coalesce(p_id_lote_entrada, p_id_documento), upper(p_operacao), localtimestamp(0),
            p_sequencial_produto, p_codigo_almoxarifado,
            coalesce(v_caixa.codigo_empresa, pkg_korva.get_empresa()), p_numero_caixa,
            p_data_producao, p_peso, coalesce(nullif(p_quantidade, 0), v_caixa.quantidade),
            p_tipo_movimento, p_especie_movimento,
            v_caixa.id_parametro_lote, v_caixa.id_linha_producao,
            localtimestamp(0), trim(current_user));
END;
$$;


-- ---------------------------------------------------------------------------
-- KORVA_PCP.PKG_HISTORICO_HORAS_TABELA_PCP: production control of PCP tables
-- ---------------------------------------------------------------------------
-- korva_pcp.historico_horas_tabela_pcp holds the activity periods of a PCP
-- table; the open period (data_fim null) gives its current state: 'A' or 'E'
-- active, 'S' suspended, anything else inactive.

-- Situation text of a PCP table: 'Finalizada' (closed, data_encerramento
-- set), 'Concluída' (situacao 'C'), 'Iniciada' (production control has
-- started it: it has activity periods), 'Programada' (not started yet); null
-- for an unknown table.
CREATE OR REPLACE FUNCTION pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(p_id_tabela_pcp numeric)
RETURNS text
LANGUAGE plpgsql STABLE
AS $$
DECLARE
    v_situacao          text;
    v_data_encerramento timestamp;
BEGIN
    SELECT t.situacao, t.data_encerramento
      INTO v_situacao, v_data_encerramento
      FROM korva_pcp.tabela_pcp t
     WHERE t.id_tabela_pcp = p_id_tabela_pcp;
    IF NOT FOUND THEN
        RETURN NULL;
    END IF;
    IF v_data_encerramento IS NOT NULL THEN
        RETURN 'Finalizada';
    END IF;
    IF v_situacao = 'C' THEN
        RETURN 'Concluída';
    END IF;
    IF EXISTS (SELECT 1 FROM korva_pcp.historico_horas_tabela_pcp h
                WHERE h.id_tabela_pcp = p_id_tabela_pcp) THEN
        RETURN 'Iniciada';
    END IF;
    RETURN 'Programada';
END;
$$;

-- State letter of the PCP table's open activity period ('A', 'E', 'S', ...);
-- null when no period is open.
CREATE OR REPLACE FUNCTION pkg_historico_horas_tabela_pcp.situacao_historico(p_id_tabela_pcp numeric)
RETURNS text
LANGUAGE sql STABLE
AS $$
    SELECT h.situacao
      FROM korva_pcp.historico_horas_tabela_pcp h
     WHERE h.id_tabela_pcp = p_id_tabela_pcp
       AND h.data_fim IS NULL
     ORDER BY h.data_inicio DESC NULLS LAST, h.id_historico_horas_tabela_pcp DESC
     LIMIT 1
$$;

-- Activates or deactivates the production entry of a PCP table.
-- With a stop reason (p_motivo_parada not empty) it deactivates: the open
-- active period ('A' or 'E') is closed now with that reason; nothing happens
-- when none is open, so a repeated "Produção Finalizada" never re-activates.
-- Without a reason it activates: any open period is closed and a new one is
-- opened in state p_situacao ('A' or 'E'; 'E' when anything else).
CREATE OR REPLACE FUNCTION pkg_historico_horas_tabela_pcp.ativa_desativa(
    p_id_tabela_pcp   numeric,
    p_motivo_parada   text,
    p_situacao        text)
RETURNS void
LANGUAGE plpgsql VOLATILE
AS $$
DECLARE
    v_agora  timestamp(0) := localtimestamp(0);
BEGIN
    -- one change at a time per PCP table
    PERFORM 1 FROM korva_pcp.tabela_pcp t WHERE t.id_tabela_pcp = p_id_tabela_pcp FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Ordem de Produção % não encontrada!', coalesce(p_id_tabela_pcp::text, '(nula)');
    END IF;
    IF nullif(trim(p_motivo_parada), '') IS NOT NULL THEN
        UPDATE korva_pcp.historico_horas_tabela_pcp h
           SET data_fim = v_agora,
               motivo_parada = substr(p_motivo_parada, 1, 250)
         WHERE h.id_tabela_pcp = p_id_tabela_pcp
           AND h.data_fim IS NULL
           AND h.situacao IN ('A', 'E');
    ELSE
        UPDATE korva_pcp.historico_horas_tabela_pcp h
           SET data_fim = v_agora
         WHERE h.id_tabela_pcp = p_id_tabela_pcp
           AND h.data_fim IS NULL;
        INSERT INTO korva_pcp.historico_horas_tabela_pcp
               (id_historico_horas_tabela_pcp, id_tabela_pcp, situacao, data_inicio, usuario)
        VALUES (nextval('korva_pcp.sq_historico_horas_tabela_pcp'), p_id_tabela_pcp,
                CASE WHEN upper(p_situacao) IN ('A', 'E') THEN upper(p_situacao) ELSE 'E' END,
                v_agora, trim(current_user));
    END IF;
END;
$$;


-- ---------------------------------------------------------------------------
-- KORVA_PCP.PKG_LINHA_PRODUCAO
-- ---------------------------------------------------------------------------

-- Shift visibility of a PCP table's orders on a line (1 or null = visible).
-- This database keeps no shift plan for the lines, so every order is visible
-- in every shift: the result is always 1. The kind argument ('M') is accepted
-- for the call's shape.
CREATE OR REPLACE FUNCTION pkg_linha_producao.visualizaopturno(
    p_id_tabela_pcp      numeric,
    p_id_linha_producao  numeric,
    p_tipo               text)
RETURNS numeric
LANGUAGE sql IMMUTABLE
AS $$ SELECT 1::numeric $$;


-- ---------------------------------------------------------------------------
-- KORVA_PCP.PKG_PARAMETRO_BALANCA_ITEM
-- ---------------------------------------------------------------------------

-- Stores the serial port on which the terminal's scale was found.
CREATE OR REPLACE FUNCTION pkg_parametro_balanca_item.setar_porta_serial_balanca(
    p_id_parametro_balanca_item  numeric,
    p_porta                      text)
RETURNS void
LANGUAGE plpgsql VOLATILE
AS $$
BEGIN
    IF nullif(trim(p_porta), '') IS NULL THEN
        RAISE EXCEPTION 'Porta serial da balança não informada!';
    END IF;
    UPDATE korva_pcp.parametro_balanca_item i
       SET porta = trim(p_porta)
     WHERE i.id_parametro_balanca_item = p_id_parametro_balanca_item;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Parâmetro de balança % não encontrado!',
            coalesce(p_id_parametro_balanca_item::text, '(nulo)');
    END IF;
END;
$$;


-- ---------------------------------------------------------------------------
-- KORVA_VEN.PKG_LAYOUT_EXP
-- ---------------------------------------------------------------------------

-- Stamps the label layout's last use (korva_ven.layout_exp.data_utilizacao)
-- with the current time. Terminals printing with the same layout at the same
-- moment would queue on the layout's row lock until each one's transaction
-- ends; a stamp already being written by another session is left to it. An
-- unknown layout is ignored: the stamp is only a record of use.
CREATE OR REPLACE FUNCTION pkg_layout_exp.setar_data_utilizacao(p_id_layout_exp numeric)
RETURNS void
LANGUAGE plpgsql VOLATILE
AS $$
BEGIN
    PERFORM 1 FROM korva_ven.layout_exp l
     WHERE l.id_layout_exp = p_id_layout_exp
       FOR UPDATE SKIP LOCKED;
    IF FOUND THEN
        UPDATE korva_ven.layout_exp l
           SET data_utilizacao = localtimestamp(0)
         WHERE l.id_layout_exp = p_id_layout_exp;
    END IF;
END;
$$;


-- ---------------------------------------------------------------------------
-- KORVA_PCP.PKG_REGRA_QUARTEIO_AUTOMATICO and KORVA_PCP.PKG_QUARTEIO
-- ---------------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS korva_pcp.regra_quarteio_automatico (
    sequencial_produto  numeric NOT NULL,
    ativo               numeric(1) DEFAULT 1,
    data_criacao        timestamp(0) DEFAULT localtimestamp(0),
    usuario_criacao     varchar(60) DEFAULT current_user,
    CONSTRAINT pk_regra_quarteio_automatico PRIMARY KEY (sequencial_produto),
    CONSTRAINT fk_regra_quarteio_automatico_sequencial_produto FOREIGN KEY (sequencial_produto)
        REFERENCES korva_ven.produto (sequencial_produto) ON DELETE CASCADE
);
COMMENT ON TABLE korva_pcp.regra_quarteio_automatico IS
    'Produtos quarteados automaticamente na entrada da desossa (pkg_regra_quarteio_automatico.produto_quarteio_automatico).';
COMMENT ON COLUMN korva_pcp.regra_quarteio_automatico.ativo IS '1 = regra em uso; 0 = suspensa.';

-- 1 when the product is quartered automatically (it has an active rule in
-- korva_pcp.regra_quarteio_automatico), else 0.
CREATE OR REPLACE FUNCTION pkg_regra_quarteio_automatico.produto_quarteio_automatico(p_sequencial_produto numeric)
RETURNS numeric
LANGUAGE sql STABLE
AS $$
    SELECT CASE WHEN EXISTS (SELECT 1 FROM korva_pcp.regra_quarteio_automatico r
                              WHERE r.sequencial_produto = p_sequencial_produto
                                AND coalesce(r.ativo, 0) = 1)
                THEN 1 ELSE 0 END::numeric
$$;

-- Completes the automatic quartering written by the confirmation: the
-- quartering row must exist with its box; the slaughter record, side and
-- product the caller passes fill what the row lacks, and a row of another
-- record or side is refused.
CREATE OR REPLACE FUNCTION pkg_quarteio.gerar_quarteio_automatico(
    p_id_registro_abate   numeric,
    p_banda               numeric,
    p_id_quarteio         numeric,
    p_sequencial_produto  numeric)
RETURNS void
LANGUAGE plpgsql VOLATILE
AS $$
DECLARE
    v_q  record;
BEGIN
    SELECT q.id_registro_abate, q.banda, q.id_lote_entrada
      INTO v_q
      FROM korva_pcp.quarteio q
     WHERE q.id_quarteio = p_id_quarteio
       FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Quarteio % não encontrado!', coalesce(p_id_quarteio::text, '(nulo)');
    END IF;
    IF v_q.id_lote_entrada IS NULL THEN
        RAISE EXCEPTION 'Quarteio % sem caixa gerada!', p_id_quarteio;
    END IF;
    IF (v_q.id_registro_abate IS NOT NULL AND p_id_registro_abate IS NOT NULL
        AND v_q.id_registro_abate <> p_id_registro_abate)
       OR (v_q.banda IS NOT NULL AND p_banda IS NOT NULL AND v_q.banda <> p_banda) THEN
        RAISE EXCEPTION 'Quarteio % não pertence ao registro de abate % banda %!',
            p_id_quarteio, p_id_registro_abate, p_banda;
    END IF;
    UPDATE korva_pcp.quarteio q
       SET id_registro_abate  = coalesce(q.id_registro_abate, p_id_registro_abate),
           banda              = coalesce(q.banda, p_banda),
           sequencial_produto = coalesce(q.sequencial_produto, p_sequencial_produto)
     WHERE q.id_quarteio = p_id_quarteio;
END;
$$;

-- Reverses the automatic quartering of a slaughter record's side: every
-- automatic quartering of the deboning room (origem 'D') of that record and
-- side still open gets the reversal date and user. The quartering's box is
-- left as the reversal block leaves it (the block makes the consumed box
-- available again).
CREATE OR REPLACE FUNCTION pkg_quarteio.estornar_quarteio_automatico(
    p_id_registro_abate  numeric,
    p_banda              numeric)
RETURNS void
LANGUAGE plpgsql VOLATILE
AS $$
BEGIN
    IF p_id_registro_abate IS NULL THEN
        RAISE EXCEPTION 'Registro de abate não informado para o estorno do quarteio!';
    END IF;
    UPDATE korva_pcp.quarteio q
       SET data_estorno    = localtimestamp(0),
           usuario_estorno = trim(current_user)
     WHERE q.id_registro_abate = p_id_registro_abate
       AND q.banda IS NOT DISTINCT FROM p_banda
       AND q.origem = 'D'
       AND q.data_estorno IS NULL;
END;
$$;


-- ---------------------------------------------------------------------------
-- KORVA_PCP.PKG_PALLET
-- ---------------------------------------------------------------------------

-- Dismantles a pallet: the pallet gets its dismantling date and user, and its
-- boxes leave it (lote_entrada.id_pallet := null), so its label no longer
-- reads as a pallet. A pallet already dismantled keeps its first date. The
-- second argument (the callers pass 1) is accepted for the call's shape.
CREATE OR REPLACE FUNCTION pkg_pallet.desmontar_pallet(p_id_pallet numeric, p_opcao numeric)
RETURNS void
LANGUAGE plpgsql VOLATILE
AS $$
BEGIN
    PERFORM 1 FROM korva_pcp.pallet p WHERE p.id_pallet = p_id_pallet FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Pallet % não encontrado!', coalesce(p_id_pallet::text, '(nulo)');
    END IF;
    UPDATE korva_pcp.lote_entrada l
       SET id_pallet = NULL
     WHERE l.id_pallet = p_id_pallet;
    UPDATE korva_pcp.pallet p
       SET data_desmontagem    = localtimestamp(0),
           usuario_desmontagem = trim(current_user)
     WHERE p.id_pallet = p_id_pallet
       AND p.data_desmontagem IS NULL;
END;
$$;


-- ---------------------------------------------------------------------------
-- KORVA_PEC.PKG_PESAGEM_DESOSSA
-- ---------------------------------------------------------------------------

-- "Capote" registration run after each deboning weighing. This database keeps
-- no separate capote register, so there is nothing to write; the weighing
-- must exist, which is the only thing the confirmation relies on.
CREATE OR REPLACE FUNCTION pkg_pesagem_desossa.inserir_registro_capote(p_id_pesagem_desossa numeric)
RETURNS void
LANGUAGE plpgsql STABLE
AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM korva_pec.pesagem_desossa p
                    WHERE p.id_pesagem_desossa = p_id_pesagem_desossa) THEN
        RAISE EXCEPTION 'Pesagem % não encontrada!', coalesce(p_id_pesagem_desossa::text, '(nula)');
    END IF;
END;
$$;


-- ---------------------------------------------------------------------------
-- KORVA_VEN.PKG_ITEM_RECEPCAO_PRODUTO and KORVA_VEN.PKG_ITEM_PEDIDO_LOTE
-- ---------------------------------------------------------------------------

-- New box number for a reception item of a company: next korva_pcp.
-- sq_numero_caixa in the company's format, plus the company code "000" when
-- the company prints it (a reception has no production line, so no factory
-- code; the suffix keeps the length the barcode layout expects).
CREATE OR REPLACE FUNCTION pkg_item_recepcao_produto.gera_numero_caixa(p_codigo_empresa numeric)
RETURNS text
LANGUAGE plpgsql VOLATILE
AS $$
BEGIN
    IF p_codigo_empresa IS NULL THEN
        RAISE EXCEPTION 'Empresa não informada para o número da caixa!';
    END IF;
    RETURN pkg_lote_entrada.proximo_numero_caixa(p_codigo_empresa, trunc(p_codigo_empresa)::text);
END;
$$;

-- Brings a sales-order item up to date after one of its box bindings
-- (korva_ven.item_pedido_lote) was deleted. This database keeps no totals on
-- the sales-order item (what is bound to it is always read from
-- item_pedido_lote), so there is nothing to recompute.
CREATE OR REPLACE FUNCTION pkg_item_pedido_lote.atualiza_item_pedido(p_id_item_pedido numeric)
RETURNS void
LANGUAGE plpgsql VOLATILE
AS $$
BEGIN
    NULL;
END;
$$;


-- ---------------------------------------------------------------------------
-- KORVA_VEN.PESO_BRUTO_PRODUTO and KORVA_PEC.DESCLASSIFICA_DESTINO_ABATE
-- ---------------------------------------------------------------------------

-- Gross weight of a product's boxes: net weight + individual packaging per
-- piece × pieces + (collective packaging + box weight) × boxes. With a net
-- weight of 0 it is the packaging tare ("tara_total" of a quartering box).
-- Null for an unknown product.
CREATE OR REPLACE FUNCTION korva_ven.peso_bruto_produto(
    p_sequencial_produto  numeric,
    p_peso_liquido        numeric,
    p_qtd_pc              numeric,
    p_qtd_cx              numeric)
RETURNS numeric
LANGUAGE sql STABLE
AS $$
    SELECT coalesce(p_peso_liquido, 0)
         + coalesce(p.embalagem_individual, 0) * coalesce(p_qtd_pc, 0)
         + (coalesce(p.embalagem_coletiva, 0) + coalesce(e.peso, 0)) * coalesce(p_qtd_cx, 0)
      FROM korva_ven.produto p
      LEFT JOIN korva_ven.embalagem e ON e.id_embalagem = p.id_embalagem
     WHERE p.sequencial_produto = p_sequencial_produto
$$;

CREATE TABLE IF NOT EXISTS korva_pec.lote_abate_desclassificacao (
    id_lote_abate        numeric NOT NULL,
    id_destino_abate     numeric NOT NULL,
    motivo               varchar(250),
    data_desclassificacao timestamp(0) DEFAULT localtimestamp(0),
    usuario              varchar(60) DEFAULT current_user,
    CONSTRAINT pk_lote_abate_desclassificacao PRIMARY KEY (id_lote_abate, id_destino_abate),
    CONSTRAINT fk_lote_abate_desclassificacao_id_lote_abate FOREIGN KEY (id_lote_abate)
        REFERENCES korva_pec.lote_abate (id_lote_abate) ON DELETE CASCADE,
    CONSTRAINT fk_lote_abate_desclassificacao_id_destino_abate FOREIGN KEY (id_destino_abate)
        REFERENCES korva_pec.destino_abate (id_destino_abate)
);
CREATE INDEX IF NOT EXISTS ix_lote_abate_desclassificacao_id_destino_abate
    ON korva_pec.lote_abate_desclassificacao (id_destino_abate);
COMMENT ON TABLE korva_pec.lote_abate_desclassificacao IS
    'Lotes de abate desclassificados para um mercado de destino (korva_pec.desclassifica_destino_abate).';

-- The market destinations of the production order for which the slaughter
-- lot is disqualified (korva_pec.lote_abate_desclassificacao), as their
-- trimmed abbreviations joined by ", "; null when there is none. The order's
-- destinations are those of the sales orders of its PCP table's items, plus
-- the internal-market destinations (mercado_interno = 1, tipo_destino 'D')
-- when an item has no sales order.
CREATE OR REPLACE FUNCTION korva_pec.desclassifica_destino_abate(
    p_id_lote_abate      numeric,
    p_id_ordem_producao  numeric)
RETURNS text
LANGUAGE sql STABLE
AS $$
    WITH destinos AS (
        SELECT ov.id_destino_abate
          FROM korva_pcp.ordem_producao o
          JOIN korva_pcp.item_tabela_pcp i ON i.id_tabela_pcp = o.id_tabela_pcp
          JOIN korva_ven.ordem_venda ov ON ov.id_ordem_venda = i.id_ordem_venda
         WHERE o.id_ordem_producao = p_id_ordem_producao
        UNION
        SELECT d.id_destino_abate
          FROM korva_pec.destino_abate d
         WHERE d.mercado_interno = 1
           AND d.tipo_destino = 'D'
           AND EXISTS (SELECT 1
                         FROM korva_pcp.ordem_producao o
                         JOIN korva_pcp.item_tabela_pcp i ON i.id_tabela_pcp = o.id_tabela_pcp
                        WHERE o.id_ordem_producao = p_id_ordem_producao
                          AND i.id_ordem_venda IS NULL)
    )
    SELECT string_agg(coalesce(nullif(trim(d.sigla), ''), d.descricao), ', '
                      ORDER BY coalesce(nullif(trim(d.sigla), ''), d.descricao))
      FROM korva_pec.lote_abate_desclassificacao x
      JOIN destinos ds ON ds.id_destino_abate = x.id_destino_abate
      JOIN korva_pec.destino_abate d ON d.id_destino_abate = x.id_destino_abate
     WHERE x.id_lote_abate = p_id_lote_abate
$$;
