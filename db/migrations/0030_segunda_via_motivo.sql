-- A second copy of a label always carries its reason and the user who asked
-- for it. Rows written before are left as they are (NOT VALID); every new or
-- changed row is checked.
ALTER TABLE korva_pcp.segunda_via DROP CONSTRAINT IF EXISTS ck_segunda_via_motivo_usuario;
ALTER TABLE korva_pcp.segunda_via
    ADD CONSTRAINT ck_segunda_via_motivo_usuario
    CHECK (id_motivo_segunda_via IS NOT NULL AND nullif(trim(usuario_criacao), '') IS NOT NULL) NOT VALID;
