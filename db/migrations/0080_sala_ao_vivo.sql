-- The room live: what the supervisor's page (desossa-sala) reads.
--
-- * korva_pcp.estado_terminal: one row per terminal, written by the terminal
--   itself every few seconds and whenever something on it changes (its
--   order, entry form, open or closed weighing, the devices of its status
--   strip, its last weighing). The server's clock stamps each write
--   (atualizado_em), so a terminal that stops writing is seen as silent
--   whatever the terminals' clocks say.
-- * NOTIFY desossa_sala on every committed change the page shows: a weighing
--   recorded (INSERT into korva_pec.pesagem_desossa) or reversed (DELETE), a
--   refusal logged (korva_pec.pesagem_desossa_log), a stop started or closed
--   (korva_pcp.controle_parada_producao), a terminal's row written. The
--   payload is a small JSON object: k (kind: c weighing, e reversal, r
--   refusal, p stop, h terminal changed, v terminal alive with nothing
--   new), t (terminal), o (order) and id. Nothing the
--   module writes changes: the triggers only notify, after the row.
-- * korva_sala_leitura: the role the page's service reads through (SELECT on
--   what it shows, nothing else); korva_sala_supervisor: the logins that may
--   open the page from another machine.
--
-- Applying this file twice changes nothing.

CREATE TABLE IF NOT EXISTS korva_pcp.estado_terminal (
    nome_terminal            varchar(60)   NOT NULL,
    id_ordem_producao        numeric,
    forma_entrada            varchar(1),
    pesagem_aberta           numeric(1)    NOT NULL DEFAULT 0,
    situacao_balanca         numeric(1)    NOT NULL DEFAULT 0,
    balanca_ausente_desde    timestamp(0),
    situacao_impressora      numeric(1)    NOT NULL DEFAULT 0,
    impressora_ausente_desde timestamp(0),
    situacao_banco           numeric(1)    NOT NULL DEFAULT 0,
    banco_ausente_desde      timestamp(0),
    ultima_pesagem           timestamp(0),
    usuario                  varchar(60)   NOT NULL DEFAULT session_user,
    atualizado_em            timestamptz   NOT NULL DEFAULT now(),
    CONSTRAINT pk_estado_terminal PRIMARY KEY (nome_terminal),
    CONSTRAINT ck_estado_terminal_forma CHECK (forma_entrada IN ('B', 'M', 'L', 'A')),
    CONSTRAINT ck_estado_terminal_situacoes CHECK (situacao_balanca BETWEEN 0 AND 3
        AND situacao_impressora BETWEEN 0 AND 3 AND situacao_banco BETWEEN 0 AND 3)
);
COMMENT ON TABLE korva_pcp.estado_terminal IS
    'Estado publicado por cada terminal da sala (a cada poucos segundos e a cada mudança), lido pela página do supervisor.';
COMMENT ON COLUMN korva_pcp.estado_terminal.forma_entrada IS 'B Balança, M Manual, L Leitor, A Leitor e Balança.';
COMMENT ON COLUMN korva_pcp.estado_terminal.pesagem_aberta IS '1 = pesagem aberta ("F1-E&ncerrar").';
COMMENT ON COLUMN korva_pcp.estado_terminal.situacao_balanca IS
    'Faixa de estado: 0 não verificado, 1 conectado, 2 reconectando, 3 ausente (desde *_ausente_desde).';
COMMENT ON COLUMN korva_pcp.estado_terminal.ultima_pesagem IS 'Hora da última pesagem confirmada no terminal.';
COMMENT ON COLUMN korva_pcp.estado_terminal.atualizado_em IS 'Relógio do servidor na última publicação.';

-- The terminal's counts of the last hour and of the day.
CREATE INDEX IF NOT EXISTS ix_pesagem_desossa_data_movimento
    ON korva_pec.pesagem_desossa (data_movimento);

CREATE OR REPLACE FUNCTION korva_pcp.tg_sala_notificar()
RETURNS trigger
LANGUAGE plpgsql
SET search_path = pg_catalog
AS $$
DECLARE
    v_linha  record;
    v_tipo   text;
    v_carga  jsonb;
BEGIN
    IF TG_OP = 'DELETE' THEN
        v_linha := OLD;
    ELSE
        v_linha := NEW;
    END IF;
    IF TG_TABLE_NAME = 'pesagem_desossa' THEN
        v_tipo := CASE TG_OP WHEN 'DELETE' THEN 'e' ELSE 'c' END;
        v_carga := jsonb_build_object('k', v_tipo, 'id', v_linha.id_pesagem_desossa,
                                      't', v_linha.nome_terminal, 'o', v_linha.id_ordem_producao);
    ELSIF TG_TABLE_NAME = 'pesagem_desossa_log' THEN
        v_carga := jsonb_build_object('k', 'r', 'id', v_linha.id_pesagem_desossa_log,
                                      'o', v_linha.id_ordem_producao);
    ELSIF TG_TABLE_NAME = 'controle_parada_producao' THEN
        v_carga := jsonb_build_object('k', 'p', 'id', v_linha.id_controle_parada_producao,
                                      't', v_linha.estacao_trabalho);
    ELSIF TG_OP = 'UPDATE'
          AND to_jsonb(NEW) - 'atualizado_em' = to_jsonb(OLD) - 'atualizado_em' THEN
        -- The terminal's round with nothing new: it is alive (v).
        v_carga := jsonb_build_object('k', 'v', 't', v_linha.nome_terminal);
    ELSE
        v_carga := jsonb_build_object('k', 'h', 't', v_linha.nome_terminal);
    END IF;
    PERFORM pg_notify('desossa_sala', v_carga::text);
    RETURN NULL;
END;
$$;

DROP TRIGGER IF EXISTS tg_sala_pesagem ON korva_pec.pesagem_desossa;
CREATE TRIGGER tg_sala_pesagem
    AFTER INSERT OR DELETE ON korva_pec.pesagem_desossa
    FOR EACH ROW EXECUTE FUNCTION korva_pcp.tg_sala_notificar();
DROP TRIGGER IF EXISTS tg_sala_recusa ON korva_pec.pesagem_desossa_log;
CREATE TRIGGER tg_sala_recusa
    AFTER INSERT ON korva_pec.pesagem_desossa_log
    FOR EACH ROW EXECUTE FUNCTION korva_pcp.tg_sala_notificar();
DROP TRIGGER IF EXISTS tg_sala_parada ON korva_pcp.controle_parada_producao;
CREATE TRIGGER tg_sala_parada
    AFTER INSERT OR UPDATE OR DELETE ON korva_pcp.controle_parada_producao
    FOR EACH ROW EXECUTE FUNCTION korva_pcp.tg_sala_notificar();
DROP TRIGGER IF EXISTS tg_sala_terminal ON korva_pcp.estado_terminal;
CREATE TRIGGER tg_sala_terminal
    AFTER INSERT OR UPDATE ON korva_pcp.estado_terminal
    FOR EACH ROW EXECUTE FUNCTION korva_pcp.tg_sala_notificar();

-- The terminals write their own row (korva_user, the operators' role).
GRANT SELECT, INSERT, UPDATE ON korva_pcp.estado_terminal TO korva_user;

-- The page's service: reads, never writes.
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'korva_sala_leitura') THEN
        CREATE ROLE korva_sala_leitura NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'korva_sala_supervisor') THEN
        CREATE ROLE korva_sala_supervisor NOLOGIN;
    END IF;
END
$$;
GRANT USAGE ON SCHEMA korva_pcp, korva_pec, korva_ven, korva_mat, oracle TO korva_sala_leitura;
GRANT SELECT ON korva_pcp.estado_terminal, korva_pcp.ordem_producao, korva_pcp.tabela_pcp,
                korva_pcp.linha_producao, korva_pcp.parametros, korva_pcp.controle_parada_producao,
                korva_pcp.categoria_parada, korva_pcp.categoria_parada_motivo, korva_pcp.lote_entrada,
                korva_pec.pesagem_desossa, korva_pec.pesagem_desossa_log,
                korva_pec.pesagem_desossa_resumo, korva_ven.produto
             TO korva_sala_leitura;
