-- Running totals of the deboning weighings of each production order and
-- production location, kept by a trigger in the same transaction as the
-- weighings themselves (so a reader sees the totals and the rows of one
-- snapshot).
--
-- The station's totals (registered pieces and weight of the order, the
-- product and the day) add these rows instead of every weighing of the day's
-- orders. The history grid of the station uses `assinatura`, the sum of a
-- 64-bit hash of each weighing id, with `qtde` to tell whether the weighings
-- it holds are still exactly the order's: after a confirmation it reads only
-- the weighings newer than those it holds, and reads the whole history again
-- when anything else changed (another terminal, an undo, a reversal).
--
-- id_local_producao 0 stands for weighings without a location.
CREATE TABLE IF NOT EXISTS korva_pec.pesagem_desossa_resumo (
    id_ordem_producao numeric NOT NULL,
    id_local_producao numeric NOT NULL,
    qtde              bigint  NOT NULL DEFAULT 0,
    peso              numeric NOT NULL DEFAULT 0,
    assinatura        numeric NOT NULL DEFAULT 0,
    CONSTRAINT pk_pesagem_desossa_resumo PRIMARY KEY (id_ordem_producao, id_local_producao)
);
COMMENT ON TABLE korva_pec.pesagem_desossa_resumo IS
    'Totais das pesagens da desossa por ordem e local de produção (mantidos por gatilho em korva_pec.pesagem_desossa).';
COMMENT ON COLUMN korva_pec.pesagem_desossa_resumo.id_local_producao IS 'Local de produção; 0 = pesagens sem local.';
COMMENT ON COLUMN korva_pec.pesagem_desossa_resumo.qtde IS 'Número de pesagens.';
COMMENT ON COLUMN korva_pec.pesagem_desossa_resumo.peso IS 'Soma dos pesos, kg (pesos nulos contam 0).';
COMMENT ON COLUMN korva_pec.pesagem_desossa_resumo.assinatura IS
    'Soma de korva_pec.assinatura_pesagem(id_pesagem_desossa) das pesagens.';

-- The weighings of an order newer than a given one (the station's refresh).
CREATE INDEX IF NOT EXISTS ix_pesagem_desossa_id_ordem_producao_id
    ON korva_pec.pesagem_desossa (id_ordem_producao, id_pesagem_desossa);

-- The hash of one weighing id that `assinatura` adds up.
CREATE OR REPLACE FUNCTION korva_pec.assinatura_pesagem(p_id numeric)
RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
AS $$ SELECT hashtextextended(p_id::text, 0)::numeric $$;

CREATE OR REPLACE FUNCTION korva_pec.pesagem_desossa_resumo_somar(p_ordem numeric, p_local numeric,
                                                                   p_qtde integer, p_peso numeric,
                                                                   p_assinatura numeric)
RETURNS void
LANGUAGE sql VOLATILE
AS $$
    INSERT INTO korva_pec.pesagem_desossa_resumo AS r
           (id_ordem_producao, id_local_producao, qtde, peso, assinatura)
    VALUES (p_ordem, coalesce(p_local, 0), p_qtde, coalesce(p_peso, 0), p_assinatura)
    ON CONFLICT (id_ordem_producao, id_local_producao) DO UPDATE
       SET qtde = r.qtde + excluded.qtde,
           peso = r.peso + excluded.peso,
           assinatura = r.assinatura + excluded.assinatura
$$;

CREATE OR REPLACE FUNCTION korva_pec.tg_pesagem_desossa_resumo()
RETURNS trigger
LANGUAGE plpgsql
AS $$
BEGIN
    IF TG_OP IN ('UPDATE', 'DELETE') AND OLD.id_ordem_producao IS NOT NULL THEN
        PERFORM korva_pec.pesagem_desossa_resumo_somar(OLD.id_ordem_producao, OLD.id_local_producao, -1,
                                                       -OLD.peso,
                                                       -korva_pec.assinatura_pesagem(OLD.id_pesagem_desossa));
    END IF;
    IF TG_OP IN ('UPDATE', 'INSERT') AND NEW.id_ordem_producao IS NOT NULL THEN
        PERFORM korva_pec.pesagem_desossa_resumo_somar(NEW.id_ordem_producao, NEW.id_local_producao, 1,
                                                       NEW.peso,
                                                       korva_pec.assinatura_pesagem(NEW.id_pesagem_desossa));
    END IF;
    RETURN NULL;
END;
$$;

CREATE OR REPLACE FUNCTION korva_pec.tg_pesagem_desossa_resumo_truncate()
RETURNS trigger
LANGUAGE plpgsql
AS $$
BEGIN
    DELETE FROM korva_pec.pesagem_desossa_resumo;
    RETURN NULL;
END;
$$;

DROP TRIGGER IF EXISTS tg_pesagem_desossa_resumo ON korva_pec.pesagem_desossa;
CREATE TRIGGER tg_pesagem_desossa_resumo
    AFTER INSERT OR DELETE OR UPDATE OF id_pesagem_desossa, id_ordem_producao, id_local_producao, peso
    ON korva_pec.pesagem_desossa
    FOR EACH ROW EXECUTE FUNCTION korva_pec.tg_pesagem_desossa_resumo();
DROP TRIGGER IF EXISTS tg_pesagem_desossa_resumo_truncate ON korva_pec.pesagem_desossa;
CREATE TRIGGER tg_pesagem_desossa_resumo_truncate
    AFTER TRUNCATE ON korva_pec.pesagem_desossa
    FOR EACH STATEMENT EXECUTE FUNCTION korva_pec.tg_pesagem_desossa_resumo_truncate();

-- The weighings already there. The table is locked first, so no weighing is
-- written between the sums and the trigger taking over.
LOCK TABLE korva_pec.pesagem_desossa IN SHARE MODE;
DELETE FROM korva_pec.pesagem_desossa_resumo;
INSERT INTO korva_pec.pesagem_desossa_resumo (id_ordem_producao, id_local_producao, qtde, peso, assinatura)
SELECT p.id_ordem_producao, coalesce(p.id_local_producao, 0), count(*), coalesce(sum(p.peso), 0),
       coalesce(sum(korva_pec.assinatura_pesagem(p.id_pesagem_desossa)), 0)
  FROM korva_pec.pesagem_desossa p
 WHERE p.id_ordem_producao IS NOT NULL
 GROUP BY p.id_ordem_producao, coalesce(p.id_local_producao, 0);
