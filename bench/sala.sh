#!/usr/bin/env bash
# The room's page benchmark (./desossa bench sala): a throwaway cluster like
# the test command's with the demo data, the demo's read-only login "sala"
# given a password, then bench_pagina_sala: desossa-sala serving the page,
# 20 terminals publishing their heartbeat and confirming 10 weighings a
# second in all, 50 pages open (one of them in headless Chromium, whose
# listener times each confirmation). Last lines: "page update p99 ms",
# "sala cpu per confirmation ms", "open pages held".
# --capturas PASTA also writes screenshots of the page (docs/imagens).
BENCH_NOME=sala.sh
BENCH_PROGRAMA=bench_pagina_sala
BENCH_MAX_CONEXOES=60
# shellcheck source=bench/cluster.sh
source "$(dirname "${BASH_SOURCE[0]}")/cluster.sh"

[ -x "$BUILD/bin/desossa-sala" ] || die "$BUILD/bin/desossa-sala is missing: build first (./desossa build)"
admin_psql postgres -c "create database desossa_sala template desossa_modelo"
sed 's/^nome=desossa_modelo$/nome=desossa_sala/' "$secrets/admin.ini" >"$secrets/bench.ini"
(umask 077; head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 29 >"$secrets/sala.senha"; echo >>"$secrets/sala.senha")
DESOSSA_USER_PASSWORD_FILE=$secrets/sala.senha "$BUILD/bin/desossa-admin" --config "$secrets/bench.ini" \
  senha-usuario --papel sala >/dev/null
sed -e 's/^usuario=.*/usuario=sala/' -e "s|^arquivo_senha=.*|arquivo_senha=$secrets/sala.senha|" \
  "$secrets/bench.ini" >"$secrets/sala.ini"

DESOSSA_BENCH_HOST=$dir DESOSSA_BENCH_USER=desossa_admin DESOSSA_BENCH_PASSWORD_FILE=$secrets/admin.senha \
DESOSSA_BENCH_DB=desossa_sala DESOSSA_SALA_CONFIG=$secrets/sala.ini DESOSSA_SALA_PROGRAMA=$BUILD/bin/desossa-sala \
QT_QPA_PLATFORM=offscreen \
  "$BUILD/bench/$BENCH_PROGRAMA" "$@"
