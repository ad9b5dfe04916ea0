#!/usr/bin/env bash
# Weighing station benchmark (./desossa bench station): a throwaway
# PostgreSQL cluster like the test command's, a template database with every
# migration and the demo data, a copy of it for the run, then bench_estacao
# against the copy (the demo terminal's scale is a pseudo-terminal of the
# benchmark). The cluster is removed at the end. Its last lines are
# "station-open p99 ms: N" and "frame-to-screen p99 ms: N".
#
# Uses the programs of $DESOSSA_BUILD (default ./build): bin/desossa-admin and
# bench/bench_estacao; the launcher builds them first. DESOSSA_BENCH_PROGRAMA
# names another benchmark of the station run the same way (bench_confirmacao:
# ./desossa bench confirm, whose last lines are the confirmation figures;
# bench_etiquetas: ./desossa bench labels, the label worker;
# bench_sala: ./desossa bench room, a room of terminals, one session each;
# bench_leitura: ./desossa bench reading, "read-to-ready p99 ms: N" and
# "pallet-100 ms: N").
PROGRAMA=${DESOSSA_BENCH_PROGRAMA:-bench_estacao}
case "$PROGRAMA" in bench_estacao|bench_confirmacao|bench_etiquetas|bench_leitura) ;; bench_sala) BENCH_MAX_CONEXOES=120 ;; *) echo "estacao.sh: unknown benchmark $PROGRAMA" >&2; exit 1 ;; esac
BENCH_NOME=estacao.sh
BENCH_PROGRAMA=$PROGRAMA
# shellcheck source=bench/cluster.sh
source "$(dirname "${BASH_SOURCE[0]}")/cluster.sh"

# The copy the station benchmark works on (demo data only; the users of the
# demo get the test user's lines and rights).
admin_psql postgres -c "create database desossa_estacao template desossa_modelo"
admin_psql postgres -c "alter database desossa_estacao set search_path = oracle, pg_catalog, public" \
                    -c "alter database desossa_estacao set datestyle = 'ISO, DMY'"
admin_psql desossa_estacao -c "insert into korva_pcp.usuario_linha_producao (id_linha_producao, usuario)
                                 select l, current_user from unnest(array[1, 2]) l" \
                           -c "insert into korva_rh.funcionario (codigo_funcionario, nome, username,
                                 permitir_pesagem_desossa_aut, permite_pesagem_desossa_manual,
                                 pesagem_desossa_manual, pesagem_desossa_leitor)
                               values (99, 'BENCH', current_user, 1, 1, 1, 1)"

DESOSSA_BENCH_HOST=$dir DESOSSA_BENCH_USER=desossa_admin DESOSSA_BENCH_PASSWORD_FILE=$secrets/admin.senha \
DESOSSA_BENCH_DB=desossa_estacao QT_QPA_PLATFORM=offscreen \
  "$BUILD/bench/$PROGRAMA" "$@"
