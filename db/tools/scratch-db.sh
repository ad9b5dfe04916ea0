#!/usr/bin/env bash
# Scratch PostgreSQL cluster for trying migrations by hand:
#   db/tools/scratch-db.sh DIR        creates (if needed) and starts a cluster in DIR,
#                                     (re)creates database "scratch", applies db/migrations
#                                     (and db/demo with DEMO=1) with psql, one
#                                     transaction per file, stopping at the first error.
#   db/tools/scratch-db.sh DIR stop   stops it.
# Connect with: psql -h DIR -U postgres scratch
set -euo pipefail
dir=$(realpath -m "$1"); root=$(cd "$(dirname "$0")/../.." && pwd)
bin=/usr/lib/postgresql/15/bin
as() { if [ "$(id -u)" = 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi; }
if [ "${2:-}" = stop ]; then as $bin/pg_ctl -D "$dir/data" -m fast stop; exit; fi
if [ ! -d "$dir/data" ]; then
  mkdir -p "$dir"; [ "$(id -u)" = 0 ] && chown postgres "$dir"
  as $bin/initdb -D "$dir/data" -U postgres --auth=trust -E UTF8 --locale=C.UTF-8 >/dev/null
fi
as $bin/pg_ctl -D "$dir/data" -o "-c listen_addresses='' -k $dir" -l "$dir/log" -w status >/dev/null 2>&1 ||
  as $bin/pg_ctl -D "$dir/data" -o "-c listen_addresses='' -k $dir" -l "$dir/log" -w start >/dev/null
psql -h "$dir" -U postgres -qc "drop database if exists scratch" -c "create database scratch" postgres
files=("$root"/db/migrations/*.sql); [ "${DEMO:-0}" = 1 ] && files+=("$root"/db/demo/*.sql)
for f in "${files[@]}"; do
  [ -f "$f" ] || continue
  psql -h "$dir" -U postgres -d scratch -X -q -v ON_ERROR_STOP=1 --single-transaction -f "$f" >/dev/null ||
    { echo "FAILED: $f"; exit 1; }
  echo "applied $(basename "$f")"
done
