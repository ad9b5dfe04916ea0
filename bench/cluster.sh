#!/usr/bin/env bash
# Throwaway cluster shared by the benchmark scripts (sourced, not run): a
# PostgreSQL cluster like the test command's and a template database
# "desossa_modelo" with every migration and the demo data. The caller sets
# BENCH_NOME (its name in messages) and BENCH_PROGRAMA (the benchmark program
# under $BUILD/bench), and BENCH_MAX_CONEXOES when it needs more than 20
# sessions, before sourcing (DESOSSA_BENCH_PERFIL=1 loads pg_stat_statements,
# for a benchmark that reports the server's time per statement); the cluster is removed when the caller
# exits. Afterwards: $dir (socket folder), admin_psql DB ARGS..., $BUILD.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${DESOSSA_BUILD:-$ROOT/build}
PGBIN=/usr/lib/postgresql/15/bin
SERVER_USER=desossa-pg

say() { printf '%s\n' "$*" >&2; }
die() { say "$BENCH_NOME: $*"; exit 1; }

for p in "$BUILD/bin/desossa-admin" "$BUILD/bench/$BENCH_PROGRAMA"; do
  [ -x "$p" ] || die "$p is missing: build first (./desossa build)"
done
# PostgreSQL refuses to run as root: a root caller runs it as a system user
# (the same user and folder rules as the launcher's clusters).
as_server() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u "$SERVER_USER" -- "$@"; else "$@"; fi
}

if [ "$(id -u)" -eq 0 ] && ! id "$SERVER_USER" >/dev/null 2>&1; then
  useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$SERVER_USER"
fi

dir=$(mktemp -d /tmp/desossa-bench.XXXXXX)
[ "$(id -u)" -eq 0 ] && chown "$SERVER_USER" "$dir"
chmod 700 "$dir"

secrets=$(mktemp -d /tmp/desossa-bench-secrets.XXXXXX)
chmod 700 "$secrets"
cleanup() {
  as_server "$PGBIN/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null 2>&1 || true
  rm -rf "$dir" "$secrets"
}
trap cleanup EXIT

# Cluster: scram logins, unix socket only, no fsync (throwaway data).
(umask 077; head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 29 >"$secrets/admin.senha"; echo >>"$secrets/admin.senha")
(umask 077; printf '*:*:*:desossa_admin:%s\n' "$(head -n1 "$secrets/admin.senha")" >"$secrets/pgpass")
tmp=$(as_server mktemp)
as_server tee "$tmp" <"$secrets/admin.senha" >/dev/null
as_server "$PGBIN/initdb" -D "$dir/data" -U desossa_admin --pwfile="$tmp" -A scram-sha-256 \
  -E UTF8 --locale=C.UTF-8 >"$secrets/initdb.log" 2>&1 || { as_server rm -f "$tmp"; cat "$secrets/initdb.log" >&2; die "initdb failed"; }
as_server rm -f "$tmp"
as_server tee -a "$dir/data/postgresql.conf" >/dev/null <<CONF
listen_addresses = ''
unix_socket_directories = '$dir'
unix_socket_permissions = 0700
max_connections = ${BENCH_MAX_CONEXOES:-20}
fsync = off
CONF
if [ "${DESOSSA_BENCH_PERFIL:-0}" = 1 ]; then
  as_server tee -a "$dir/data/postgresql.conf" >/dev/null <<CONF
shared_preload_libraries = 'pg_stat_statements'
pg_stat_statements.track = all
pg_stat_statements.track_planning = on
CONF
fi
as_server "$PGBIN/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 start >/dev/null ||
  { tail -n 20 "$dir/server.log" >&2 || true; die "the database server did not start"; }

admin_psql() { # db args...
  local db=$1; shift
  PGPASSFILE=$secrets/pgpass psql -X -q -h "$dir" -U desossa_admin -d "$db" -v ON_ERROR_STOP=1 "$@"
}

# Template: every migration and the demo data, through the module's own runner.
admin_psql postgres -c "create database desossa_modelo"
cat >"$secrets/admin.ini" <<INI
[banco]
servidor=$dir
porta=5432
nome=desossa_modelo
usuario=desossa_admin
arquivo_senha=$secrets/admin.senha
INI
"$BUILD/bin/desossa-admin" --config "$secrets/admin.ini" migrar --demo >/dev/null
