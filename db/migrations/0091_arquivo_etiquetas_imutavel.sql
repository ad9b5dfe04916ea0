-- The archive of printed labels is evidence of what was printed for a box:
-- operators add to it and read it, never change or remove what is there.
-- The blanket grants of 0090_grants.sql (and its default privileges, on a
-- database where 0060 ran after them) give korva_user every write on new
-- tables; this file takes back UPDATE, DELETE and TRUNCATE. Old labels are
-- removed only by pkg_etiqueta_impressa.apagar_antigas, which runs with its
-- owner's rights and keeps the last 30 days whatever it is asked.
--
-- Applying this file twice changes nothing.
REVOKE UPDATE, DELETE, TRUNCATE ON TABLE korva_pec.etiqueta_impressa FROM korva_user;
