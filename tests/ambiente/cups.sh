#!/usr/bin/env bash
# Print queues for the label printer tests: a CUPS scheduler of this run's own
# with two raw queues whose device is a loopback listener that captures every
# job.
#
#   bash tests/ambiente/cups.sh iniciar   sets everything up in a new private
#                                         folder and prints the variables below
#                                         as "export VAR=value" lines (nothing
#                                         else on stdout)
#   bash tests/ambiente/cups.sh parar     with those variables in the
#                                         environment: stops the scheduler and
#                                         the listeners and removes the folder;
#                                         without them it does nothing
#
# Variables:
#   DESOSSA_CUPS_ESTADO         the run's private folder (mktemp -d)
#   CUPS_SERVER                 the run's scheduler (a socket in that folder):
#                               libcups and the lp*/cups* commands use it, so
#                               the machine's own CUPS and its queues are never
#                               touched
#   DESOSSA_CUPS_FILA_GENERIC   queue whose name contains GENERIC
#   DESOSSA_CUPS_FILA_PADRAO    second queue, the default printer of the tests
#                               (they set LPDEST to it)
#   DESOSSA_CUPS_CAPTURA        capture folder; each connection the queues make
#                               becomes one file conexao-*.bin in
#                               $DESOSSA_CUPS_CAPTURA/generic or .../padrao
#
# Any user can run it: the scheduler runs as the caller, or as "nobody" when
# the caller is root (it has no business with root's rights, and its backends
# must read its spool files). Every run has its own folder, scheduler and
# listener ports (the system picks free ones), so two test runs never meet.
# A failed "iniciar" undoes what it did. Every wait has a time limit.
set -uo pipefail
umask 077
export PATH="$PATH:/usr/sbin:/sbin"

FILA_GENERIC=DESOSSA_GENERIC_TESTE
FILA_PADRAO=DESOSSA_PADRAO_TESTE
AQUI=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

diga() { printf 'cups.sh: %s\n' "$*" >&2; }
falha() { diga "$*"; exit 1; }

# ESTADO: the run's folder. Its layout:
#   cupsd/            the scheduler's configuration, spool, logs and socket
#                     (owned by the user the scheduler runs as)
#   captura/NAME/     what the listener NAME captured
#   cupsd.pid, ouvinte-NAME.pid, ouvinte-NAME.porta, ouvinte-NAME.log
ESTADO=
SOQUETE=

# (lpstat speaks the user's language: its answer is read in English.)
agendador_ativo() { CUPS_SERVER=$SOQUETE LC_ALL=C timeout 5 lpstat -r 2>/dev/null | grep -q 'is running'; }

# Whether process $1 runs (an ended one may stay a zombie until reaped).
vivo() {
  local estado
  estado=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null) || return 1
  [ "${estado%% *}" != Z ]
}

# Stops the process in pid file $1 if it still is the program $2, and waits
# for it to end (the folder is removed after).
encerrar_processo() { # pidfile program
  local pid
  pid=$(cat "$1" 2>/dev/null) || return 0
  [[ "$pid" =~ ^[0-9]+$ ]] || return 0
  [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = "$2" ] || return 0
  kill "$pid" 2>/dev/null || return 0
  for _ in $(seq 1 100); do
    vivo "$pid" || return 0
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
}

limpar() {
  [ -n "$ESTADO" ] && [ -d "$ESTADO" ] && [ ! -L "$ESTADO" ] && [ -O "$ESTADO" ] || return 0
  local nome
  for nome in generic padrao; do encerrar_processo "$ESTADO/ouvinte-$nome.pid" perl; done
  encerrar_processo "$ESTADO/cupsd.pid" cupsd
  rm -rf -- "$ESTADO"
}

iniciar_cupsd() {
  command -v cupsd >/dev/null || falha "cupsd not installed (packages cups, cups-client, cups-bsd)"
  local pasta=$ESTADO/cupsd como=()
  mkdir -p "$pasta"/{conf,spool/tmp,cache,state,log,socket}
  SOQUETE=$pasta/socket/cups.sock
  cat >"$pasta/conf/cups-files.conf" <<CONF
ServerRoot $pasta/conf
RequestRoot $pasta/spool
TempDir $pasta/spool/tmp
CacheDir $pasta/cache
StateDir $pasta/state
ServerBin /usr/lib/cups
DataDir /usr/share/cups
AccessLog $pasta/log/access_log
ErrorLog $pasta/log/error_log
PageLog $pasta/log/page_log
Printcap $pasta/state/printcap
CONF
  # Only this socket (its folder is closed to others): no network port. The
  # policy lets the run's own user administer the queues without a password.
  cat >"$pasta/conf/cupsd.conf" <<CONF
Listen $SOQUETE
LogLevel info
Browsing No
WebInterface No
DefaultAuthType None
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
  if [ "$(id -u)" -eq 0 ]; then
    # The scheduler's user passes through the run's folder to its own.
    chmod 711 "$ESTADO"
    chown -R nobody: "$pasta"
    como=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups --)
  fi
  "${como[@]}" cupsd -f -c "$pasta/conf/cupsd.conf" -s "$pasta/conf/cups-files.conf" \
    </dev/null >/dev/null 2>>"$ESTADO/cupsd.log" &
  printf '%s\n' "$!" >"$ESTADO/cupsd.pid"
  for _ in $(seq 1 100); do
    agendador_ativo && return 0
    vivo "$(cat "$ESTADO/cupsd.pid")" || break
    sleep 0.1
  done
  # (Its own log is not read here: as root that would mean reading files of
  # the scheduler's user.)
  falha "the test scheduler did not start: $(tail -n 5 "$ESTADO/cupsd.log") (log: $pasta/log/error_log)"
}

iniciar_ouvinte() { # name
  local nome=$1
  mkdir -p "$ESTADO/captura/$nome"
  # Port 0: the system picks a free one, the listener writes it down.
  nohup perl "$AQUI/ouvinte_impressora.pl" 0 "$ESTADO/captura/$nome" \
    "$ESTADO/ouvinte-$nome.pid" "$ESTADO/ouvinte-$nome.porta" \
    </dev/null >/dev/null 2>>"$ESTADO/ouvinte-$nome.log" &
  for _ in $(seq 1 50); do
    [ -s "$ESTADO/ouvinte-$nome.pid" ] && return 0
    sleep 0.1
  done
  falha "listener $nome did not start ($(cat "$ESTADO/ouvinte-$nome.log" 2>/dev/null))"
}

criar_fila() { # queue listener
  local fila=$1 porta
  porta=$(cat "$ESTADO/ouvinte-$2.porta")
  # No model: a queue without a driver passes jobs through unchanged (raw).
  # CUPS 2.4 warns that raw queues are deprecated; they still work.
  CUPS_SERVER=$SOQUETE timeout 20 lpadmin -p "$fila" -E -v "socket://127.0.0.1:$porta" 2>>"$ESTADO/lpadmin.log" ||
    falha "lpadmin -p $fila failed: $(tail -n 3 "$ESTADO/lpadmin.log")"
}

cmd_iniciar() {
  command -v lpadmin >/dev/null || falha "lpadmin not installed (package cups-client)"
  # Under /tmp, not $TMPDIR: the socket path must stay short, and the
  # scheduler's AppArmor profile lets it use its own files under /tmp.
  ESTADO=$(mktemp -d /tmp/desossa-cups.XXXXXX) || falha "mktemp failed"
  trap '[ $? -eq 0 ] || limpar' EXIT
  iniciar_cupsd
  iniciar_ouvinte generic
  iniciar_ouvinte padrao
  criar_fila "$FILA_GENERIC" generic
  criar_fila "$FILA_PADRAO" padrao
  printf 'export %s=%q\n' DESOSSA_CUPS_ESTADO "$ESTADO" CUPS_SERVER "$SOQUETE" \
    DESOSSA_CUPS_FILA_GENERIC "$FILA_GENERIC" DESOSSA_CUPS_FILA_PADRAO "$FILA_PADRAO" \
    DESOSSA_CUPS_CAPTURA "$ESTADO/captura"
}

cmd_parar() {
  ESTADO=${DESOSSA_CUPS_ESTADO:-}
  limpar
}

case "${1:-}" in
  iniciar) cmd_iniciar ;;
  parar) cmd_parar ;;
  *) diga "usage: bash $0 iniciar|parar"; exit 2 ;;
esac
