#!/usr/bin/env bash
# Order panel benchmark (./desossa bench panel): a throwaway PostgreSQL
# cluster like the test command's, a template database with every migration
# and the demo data, a copy of it filled with a year of production
# (bench/dados_painel.sql), then bench_painel against the copy. The cluster is
# removed at the end. Extra arguments go to bench_painel (Google Benchmark
# options). Its last line is "order-list p99 ms: N".
#
# Uses the programs of $DESOSSA_BUILD (default ./build): bin/desossa-admin and
# bench/bench_painel; the launcher builds them first.
BENCH_NOME=painel.sh
BENCH_PROGRAMA=bench_painel
# shellcheck source=bench/cluster.sh
source "$(dirname "${BASH_SOURCE[0]}")/cluster.sh"

# The copy that gets a year of production.
admin_psql postgres -c "create database desossa_painel template desossa_modelo"
admin_psql postgres -c "alter database desossa_painel set search_path = oracle, pg_catalog, public" \
                    -c "alter database desossa_painel set datestyle = 'ISO, DMY'"
inicio=$(date +%s%N)
admin_psql desossa_painel --single-transaction -f "$ROOT/bench/dados_painel.sql" >/dev/null
fim=$(date +%s%N)
printf 'dados_painel.sql s: %d.%d, banco: %s\n' $(((fim - inicio) / 1000000000)) $((((fim - inicio) / 100000000) % 10)) \
  "$(admin_psql desossa_painel -tAc "select pg_size_pretty(pg_database_size('desossa_painel'))")"

DESOSSA_BENCH_HOST=$dir DESOSSA_BENCH_USER=desossa_admin DESOSSA_BENCH_PASSWORD_FILE=$secrets/admin.senha \
DESOSSA_BENCH_DB=desossa_painel QT_QPA_PLATFORM=offscreen ClientName=${ClientName:-DESOSSA01} \
  "$BUILD/bench/bench_painel" "$@"
