#!/usr/bin/env bash
# A primary and its streaming standby, for the failover test (each a
# throwaway cluster of its own, unix sockets only, beside the test cluster):
#   par_replicado.sh criar DIR DESOSSA_ADMIN   primary DIR/a with the migrations
#                                              and the demo data, standby DIR/b
#                                              (synchronous: a commit waits for it)
#   par_replicado.sh promover DIR              promotes the standby
#   par_replicado.sh parar-primario DIR        stops the primary at once (as a crash)
#   par_replicado.sh remover DIR               stops both and removes DIR
# The login is desossa_admin; its password is in DIR/senha (mode 600).
set -euo pipefail
PGBIN=/usr/lib/postgresql/15/bin
SERVER_USER=desossa-pg
as_server() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u "$SERVER_USER" -- "$@"; else "$@"; fi
}
acao=$1 dir=$2

case "$acao" in
criar)
  admin=$3
  if [ "$(id -u)" -eq 0 ] && ! id "$SERVER_USER" >/dev/null 2>&1; then
    useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$SERVER_USER"
  fi
  mkdir -p "$dir/a" "$dir/b"
  chmod 711 "$dir"
  [ "$(id -u)" -eq 0 ] && chown "$SERVER_USER" "$dir/a" "$dir/b"
  chmod 700 "$dir/a" "$dir/b"
  (umask 077; head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 24 >"$dir/senha"; echo >>"$dir/senha")
  (umask 077; printf '*:*:*:desossa_admin:%s\n' "$(head -n1 "$dir/senha")" >"$dir/pgpass")
  tmp=$(as_server mktemp)
  as_server tee "$tmp" <"$dir/senha" >/dev/null
  as_server "$PGBIN/initdb" -D "$dir/a/data" -U desossa_admin --pwfile="$tmp" -A scram-sha-256 \
    -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 || { as_server rm -f "$tmp"; cat "$dir/initdb.log" >&2; exit 1; }
  as_server rm -f "$tmp"
  as_server tee -a "$dir/a/data/postgresql.conf" >/dev/null <<CONF
listen_addresses = ''
unix_socket_directories = '$dir/a'
unix_socket_permissions = 0700
max_connections = 30
fsync = off
wal_level = replica
CONF
  as_server "$PGBIN/pg_ctl" -D "$dir/a/data" -l "$dir/a/server.log" -w -t 60 start >/dev/null
  PGPASSFILE=$dir/pgpass psql -X -q -h "$dir/a" -U desossa_admin -d postgres -v ON_ERROR_STOP=1 \
    -c "create database desossa"
  cat >"$dir/admin.ini" <<INI
[banco]
servidor=$dir/a
porta=5432
nome=desossa
usuario=desossa_admin
arquivo_senha=$dir/senha
INI
  "$admin" --config "$dir/admin.ini" migrar --demo >/dev/null
  # The standby: a base backup of the primary that follows it.
  cp "$dir/pgpass" "$dir/pgpass.servidor"
  [ "$(id -u)" -eq 0 ] && chown "$SERVER_USER" "$dir/pgpass.servidor"
  as_server env PGPASSFILE="$dir/pgpass.servidor" "$PGBIN/pg_basebackup" -h "$dir/a" -U desossa_admin \
    -D "$dir/b/data" -R -X stream -c fast >/dev/null
  as_server tee -a "$dir/b/data/postgresql.conf" >/dev/null <<CONF
unix_socket_directories = '$dir/b'
CONF
  as_server "$PGBIN/pg_ctl" -D "$dir/b/data" -l "$dir/b/server.log" -w -t 60 start >/dev/null
  # The standby is streaming (synchronous commits need it).
  for _ in $(seq 1 100); do
    n=$(PGPASSFILE=$dir/pgpass psql -X -Atq -h "$dir/a" -U desossa_admin -d postgres \
        -c "select count(*) from pg_stat_replication where state = 'streaming'")
    if [ "$n" = 1 ]; then
      # From now on a commit returns once the standby has it.
      PGPASSFILE=$dir/pgpass psql -X -q -h "$dir/a" -U desossa_admin -d postgres -v ON_ERROR_STOP=1 \
        -c "alter system set synchronous_standby_names = '*'" -c "select pg_reload_conf()" >/dev/null
      exit 0
    fi
    sleep 0.1
  done
  echo "par_replicado.sh: the standby is not streaming" >&2; exit 1 ;;
promover)
  as_server "$PGBIN/pg_ctl" -D "$dir/b/data" -w -t 60 promote >/dev/null ;;
parar-primario)
  as_server "$PGBIN/pg_ctl" -D "$dir/a/data" -m immediate -w stop >/dev/null ;;
remover)
  for d in a b; do
    [ -f "$dir/$d/data/postmaster.pid" ] && as_server "$PGBIN/pg_ctl" -D "$dir/$d/data" -m immediate -w stop >/dev/null 2>&1 || true
  done
  rm -rf "$dir" ;;
*) echo "usage: par_replicado.sh criar|promover|parar-primario|remover DIR [DESOSSA_ADMIN]" >&2; exit 2 ;;
esac
