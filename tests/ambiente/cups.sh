#!/usr/bin/env bash
# Print queues for the label printer tests: a running CUPS scheduler with two
# raw queues whose device is a loopback listener that captures every job.
#
#   bash tests/ambiente/cups.sh iniciar   prints the variables below as
#                                         "export VAR=value" lines (nothing
#                                         else on stdout)
#   bash tests/ambiente/cups.sh parar     removes the queues, stops the
#                                         listeners, and stops cupsd when this
#                                         script started it
#
# Variables:
#   DESOSSA_CUPS_FILA_GENERIC   queue whose name contains GENERIC
#   DESOSSA_CUPS_FILA_PADRAO    second queue, the default printer of the tests
#                               (they set LPDEST to it; the system default is
#                               left alone)
#   DESOSSA_CUPS_CAPTURA        capture folder; each connection the queues make
#                               becomes one file conexao-*.bin in
#                               $DESOSSA_CUPS_CAPTURA/generic or .../padrao
#
# Run as root (lpadmin, and cupsd when it is not running). Idempotent: a
# second "iniciar" reuses what the first set up; "parar" without "iniciar"
# does nothing. Every wait has a time limit.
set -uo pipefail

ESTADO=${DESOSSA_CUPS_ESTADO:-/tmp/desossa-cups-teste}
FILA_GENERIC=DESOSSA_GENERIC_TESTE
FILA_PADRAO=DESOSSA_PADRAO_TESTE
AQUI=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

diga() { printf 'cups.sh: %s\n' "$*" >&2; }
falha() { diga "$*"; exit 1; }

agendador_ativo() { timeout 5 lpstat -r 2>/dev/null | grep -q 'is running'; }

iniciar_cupsd() {
  agendador_ativo && return 0
  command -v cupsd >/dev/null || falha "cupsd not installed (packages cups, cups-client, cups-bsd)"
  [ "$(id -u)" -eq 0 ] || falha "cupsd is not running and only root can start it"
  mkdir -p /run/cups
  timeout 20 cupsd >&2 || falha "cupsd did not start (see /var/log/cups/error_log)"
  local i
  for i in $(seq 1 100); do
    if agendador_ativo; then
      pgrep -n -x cupsd >"$ESTADO/cupsd-iniciado" || true
      return 0
    fi
    sleep 0.1
  done
  falha "cupsd started but lpstat -r does not report it running"
}

porta_livre() {
  local p
  for p in $(seq 9170 9270); do
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null; then
      # Not in use by a listener and not taken by the other queue.
      if ! grep -qx "$p" "$ESTADO"/porta-* 2>/dev/null; then printf '%s' "$p"; return 0; fi
    fi
  done
  return 1
}

ouvinte_vivo() { # name
  [ -f "$ESTADO/ouvinte-$1.pid" ] && kill -0 "$(cat "$ESTADO/ouvinte-$1.pid")" 2>/dev/null
}

iniciar_ouvinte() { # name
  local nome=$1 porta i
  mkdir -p "$ESTADO/captura/$nome"
  if ouvinte_vivo "$nome"; then return 0; fi
  porta=$(porta_livre) || falha "no free loopback port for the listener"
  printf '%s\n' "$porta" >"$ESTADO/porta-$nome"
  rm -f "$ESTADO/ouvinte-$nome.pid"
  nohup perl "$AQUI/ouvinte_impressora.pl" "$porta" "$ESTADO/captura/$nome" \
    "$ESTADO/ouvinte-$nome.pid" </dev/null >/dev/null 2>>"$ESTADO/ouvinte-$nome.log" &
  for i in $(seq 1 50); do
    if [ -f "$ESTADO/ouvinte-$nome.pid" ] && (exec 3<>"/dev/tcp/127.0.0.1/$porta") 2>/dev/null; then
      return 0
    fi
    sleep 0.1
  done
  falha "listener on 127.0.0.1:$porta did not start ($(cat "$ESTADO/ouvinte-$nome.log" 2>/dev/null))"
}

criar_fila() { # queue listener
  local fila=$1 porta
  porta=$(cat "$ESTADO/porta-$2")
  # No model: a queue without a driver passes jobs through unchanged (raw).
  # CUPS 2.4 warns that raw queues are deprecated; they still work.
  timeout 20 lpadmin -p "$fila" -E -v "socket://127.0.0.1:$porta" 2>>"$ESTADO/lpadmin.log" ||
    falha "lpadmin -p $fila failed: $(tail -n 3 "$ESTADO/lpadmin.log")"
  timeout 10 cupsenable "$fila" >&2 2>/dev/null || true
  timeout 10 cupsaccept "$fila" >&2 2>/dev/null || true
}

cmd_iniciar() {
  mkdir -p "$ESTADO"
  command -v lpadmin >/dev/null || falha "lpadmin not installed (package cups-client)"
  iniciar_cupsd
  iniciar_ouvinte generic
  iniciar_ouvinte padrao
  criar_fila "$FILA_GENERIC" generic
  criar_fila "$FILA_PADRAO" padrao
  printf 'export DESOSSA_CUPS_FILA_GENERIC=%s\n' "$FILA_GENERIC"
  printf 'export DESOSSA_CUPS_FILA_PADRAO=%s\n' "$FILA_PADRAO"
  printf 'export DESOSSA_CUPS_CAPTURA=%s\n' "$ESTADO/captura"
}

cmd_parar() {
  [ -d "$ESTADO" ] || return 0
  local fila nome
  if agendador_ativo; then
    for fila in "$FILA_GENERIC" "$FILA_PADRAO"; do
      timeout 10 cancel -a "$fila" >/dev/null 2>&1 || true
      timeout 10 lpadmin -x "$fila" >/dev/null 2>&1 || true
    done
  fi
  for nome in generic padrao; do
    if ouvinte_vivo "$nome"; then kill "$(cat "$ESTADO/ouvinte-$nome.pid")" 2>/dev/null || true; fi
  done
  if [ -f "$ESTADO/cupsd-iniciado" ]; then
    local pid
    pid=$(cat "$ESTADO/cupsd-iniciado")
    if [ -n "$pid" ] && [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = cupsd ]; then
      kill "$pid" 2>/dev/null || true
    fi
  fi
  rm -rf "$ESTADO"
}

case "${1:-}" in
  iniciar) cmd_iniciar ;;
  parar) cmd_parar ;;
  *) diga "usage: bash $0 iniciar|parar"; exit 2 ;;
esac
