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

# ./desossa bench room --sala: the terminals publish their heartbeat and the
# room's page is served on 127.0.0.1 (port DESOSSA_SALA_PORTA, 8080) through
# the demo's read-only login "sala" while the room runs.
if [ "${DESOSSA_BENCH_SALA:-0}" = 1 ]; then
  [ -x "$BUILD/bin/desossa-sala" ] || die "$BUILD/bin/desossa-sala is missing: build first (./desossa build)"
  (umask 077; head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 29 >"$secrets/sala.senha"; echo >>"$secrets/sala.senha")
  sed 's/^nome=desossa_modelo$/nome=desossa_estacao/' "$secrets/admin.ini" >"$secrets/estacao.ini"
  DESOSSA_USER_PASSWORD_FILE=$secrets/sala.senha "$BUILD/bin/desossa-admin" --config "$secrets/estacao.ini" \
    senha-usuario --papel sala >/dev/null
  sed -e 's/^usuario=.*/usuario=sala/' -e "s|^arquivo_senha=.*|arquivo_senha=$secrets/sala.senha|" \
    "$secrets/estacao.ini" >"$secrets/sala.ini"
  "$BUILD/bin/desossa-sala" --config "$secrets/sala.ini" --porta "${DESOSSA_SALA_PORTA:-8080}" >&2 &
  sala_pid=$!
  trap 'kill "$sala_pid" 2>/dev/null; cleanup' EXIT
  export DESOSSA_BENCH_SALA
  say "$BENCH_NOME: the room's page is served while the room runs (--segundos makes it last)"
fi

DESOSSA_BENCH_HOST=$dir DESOSSA_BENCH_USER=desossa_admin DESOSSA_BENCH_PASSWORD_FILE=$secrets/admin.senha \
DESOSSA_BENCH_DB=desossa_estacao QT_QPA_PLATFORM=offscreen \
  "$BUILD/bench/$PROGRAMA" "$@"
