-- The room live in the demo: the login "sala" that the page's service reads
-- through (a member of korva_sala_leitura only), and the demo supervisor
-- allowed to open the page from another machine. Roles are cluster-wide:
-- created only when missing, never with a password here (the launcher sets
-- the passwords).
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'sala') THEN
        CREATE ROLE sala LOGIN;
    END IF;
END
$$;
GRANT korva_sala_leitura TO sala;
GRANT korva_sala_supervisor TO supervisor;
