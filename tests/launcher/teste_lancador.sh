#!/usr/bin/env bash
# The launcher's install step, its error messages and "psql" on a configured
# server, run against stand-ins (tests/launcher/falsos) first on PATH: nothing
# is installed, no network, no database. Every case runs twice: from the
# checkout and from a copy of the launcher in a folder whose name has spaces.
#
#   bash tests/launcher/teste_lancador.sh [path/to/desossa]
set -uo pipefail

AQUI=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
LANCADOR=${1:-$AQUI/../../desossa}
FALSOS=$AQUI/falsos

RAIZ=$(mktemp -d)
trap 'rm -rf -- "$RAIZ"' EXIT
COPIA="$RAIZ/pasta com espaços e 'aspas'"
mkdir -p "$COPIA"
cp -- "$LANCADOR" "$COPIA/desossa"

# Nothing from the caller's environment reaches the launcher but what a case sets.
unset DESOSSA_CONFIG DESOSSA_DATA DESOSSA_BUILD DESOSSA_SEM_BUILD
export PATH="$FALSOS:$PATH"

FALHAS=0
falha() { printf 'FALHOU [%s]: %s\n' "$CASO" "$*" >&2; FALHAS=$((FALHAS + 1)); }
igual() { # expected actual what
  [ "$1" = "$2" ] || falha "$3: expected <$1>, got <$2>"
}

# Runs the launcher $L with a fresh record folder; leaves its exit status in
# RC, its stderr in ERRO.
rodar() {
  export FALSO_REGISTRO=$CASO_DIR/registro
  rm -rf -- "$FALSO_REGISTRO"; mkdir -p "$FALSO_REGISTRO"
  "$L" "$@" >"$CASO_DIR/saida" 2>"$CASO_DIR/erro" </dev/null
  RC=$?
  ERRO=$(cat "$CASO_DIR/erro")
}
registro() { cat "$FALSO_REGISTRO/$1" 2>/dev/null; }

# The packages the launcher asked dpkg-query about, minus the installed ones.
faltantes() {
  local p saida=()
  while read -r p; do
    [[ " $FALSO_INSTALADOS " == *" $p "* ]] || saida+=("$p")
  done < <(registro dpkg-query)
  printf '%s' "${saida[*]}"
}

caso_instalacao() {
  export FALSO_INSTALADOS="cmake g++ qt6-base-dev postgresql-15 cups"
  export FALSO_REMOVIDOS="libgl-dev"   # only its configuration files are left
  unset FALSO_APT_FALHA

  CASO="install as root: $L"
  export FALSO_UID=0
  rodar install
  igual 0 "$RC" "exit status (stderr: $ERRO)"
  grep -qx qt6-base-dev <(registro dpkg-query) || falha "dpkg-query was not asked about the packages"
  local faltam; faltam=$(faltantes)
  [[ " $faltam " == *" libgl-dev "* ]] || falha "a package with only its configuration files left counts as missing"
  [[ " $faltam " != *" cmake "* ]] || falha "an installed package was asked for"
  igual "update -qq
install -y -qq --no-install-recommends $faltam" "$(registro apt-get)" "apt-get calls"
  igual "noninteractive
noninteractive" "$(registro apt-get.frontend)" "DEBIAN_FRONTEND"
  igual "" "$(registro sudo)" "sudo as root"
  [[ "$ERRO" == *"desossa: installing $faltam"* ]] || falha "no word of what is installed: $ERRO"

  CASO="install as a user with sudo: $L"
  export FALSO_UID=1000
  rodar install
  igual 0 "$RC" "exit status (stderr: $ERRO)"
  igual "update -qq
install -y -qq --no-install-recommends $faltam" "$(registro apt-get)" "apt-get calls"
  igual "env DEBIAN_FRONTEND=noninteractive apt-get update -qq
env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $faltam" \
    "$(registro sudo)" "sudo calls"

  CASO="install with everything present: $L"
  FALSO_INSTALADOS='*' rodar install
  igual 0 "$RC" "exit status (stderr: $ERRO)"
  igual "" "$(registro apt-get)" "apt-get calls"
  igual "" "$ERRO" "stderr"

  # A failing apt-get ends the launcher with a message that names it, once.
  local acao
  for acao in update install; do
    CASO="apt-get $acao fails: $L"
    export FALSO_UID=0 FALSO_APT_FALHA=$acao
    rodar install
    [ "$RC" -ne 0 ] || falha "exit status 0"
    [[ "$ERRO" == *"E: simulated failure of apt-get $acao"* ]] || falha "apt-get's own error is not shown: $ERRO"
    igual 1 "$(grep -c "^desossa: .*apt-get $acao" <<<"$ERRO")" "lines naming the failure (stderr: $ERRO)"
    if [ "$acao" = update ]; then
      igual "update -qq" "$(registro apt-get)" "install after a failed update"
    fi
  done
  unset FALSO_APT_FALHA
}

# Any other failing command: one "desossa:" line with the command and its line.
caso_erro_generico() {
  CASO="unexpected failure: $L"
  export FALSO_UID=0 FALSO_INSTALADOS='*' DESOSSA_BUILD=$CASO_DIR/build
  rodar build
  unset DESOSSA_BUILD
  igual 1 "$RC" "exit status"
  igual 1 "$(grep -c '^desossa: ' <<<"$ERRO")" "desossa lines (stderr: $ERRO)"
  grep -Eq '^desossa: .*line [0-9]+.*cmake -S' <<<"$ERRO" || falha "the message does not name the command and line: $ERRO"
}

caso_psql() {
  local tmp=$CASO_DIR/tmp
  mkdir -p "$CASO_DIR/conf dir"
  printf 'segredo\nsegunda linha\n' >"$CASO_DIR/conf dir/senha"
  cat >"$CASO_DIR/conf dir/desossa.ini" <<INI
[banco]
servidor=db.planta.local
porta=5433
nome=korva
usuario=operador01
arquivo_senha=$CASO_DIR/conf dir/senha
INI
  export DESOSSA_CONFIG="$CASO_DIR/conf dir/desossa.ini"
  vazio() { [ -z "$(ls -A "$tmp")" ] || falha "temporary files left: $(ls -A "$tmp")"; }

  # psql's exit status is passed through, its own messages are enough.
  local saida
  for saida in 0 3; do
    CASO="psql exits $saida: $L"
    rm -rf -- "$tmp"; mkdir -p "$tmp"
    TMPDIR=$tmp FALSO_PSQL_SAIDA=$saida rodar psql -c 'select 1'
    igual "$saida" "$RC" "exit status"
    igual "" "$ERRO" "stderr"
    igual "-h db.planta.local -p 5433 -U operador01 -d korva -c select 1" "$(registro psql.args | paste -sd' ')" "psql arguments"
    igual "*:*:*:operador01:segredo" "$(registro psql.senha)" "password file psql was given"
    vazio
  done

  # Interrupted while psql runs: Ctrl-C (the whole process group), TERM, HUP.
  local sinal
  for sinal in INT TERM HUP; do
    CASO="signal $sinal while psql runs: $L"
    rm -rf -- "$tmp"; mkdir -p "$tmp"
    export FALSO_REGISTRO=$CASO_DIR/registro
    rm -rf -- "$FALSO_REGISTRO"; mkdir -p "$FALSO_REGISTRO"
    set -m   # the launcher in a process group of its own, as in a terminal
    TMPDIR=$tmp FALSO_PSQL_DORME=1 "$L" psql </dev/null >/dev/null 2>"$CASO_DIR/erro" &
    local pid=$!
    set +m
    for _ in $(seq 1 100); do [ -s "$FALSO_REGISTRO/psql.pid" ] && break; sleep 0.1; done
    if [ ! -s "$FALSO_REGISTRO/psql.pid" ]; then
      falha "psql did not start: $(cat "$CASO_DIR/erro")"; kill -KILL -- "-$pid" 2>/dev/null; wait "$pid"; continue
    fi
    if [ "$sinal" = INT ]; then kill -INT -- "-$pid"; else kill "-$sinal" "$pid"; fi
    { wait "$pid"; } 2>/dev/null; RC=$?
    kill "$(cat "$FALSO_REGISTRO/psql.pid")" 2>/dev/null
    [ "$RC" -ne 0 ] || falha "exit status 0 after $sinal"
    vazio
  done

  CASO="unreadable password file: $L"
  rm -rf -- "$tmp"; mkdir -p "$tmp"
  rm -f "$CASO_DIR/conf dir/senha"
  TMPDIR=$tmp rodar psql
  [ "$RC" -ne 0 ] || falha "exit status 0"
  [[ "$ERRO" == "desossa: "*"senha"* ]] || falha "no message naming the password file: $ERRO"
  [ ! -s "$FALSO_REGISTRO/psql.args" ] || falha "psql ran without a password"
  vazio
  unset DESOSSA_CONFIG
}

for L in "$LANCADOR" "$COPIA/desossa"; do
  for c in caso_instalacao caso_erro_generico caso_psql; do
    CASO_DIR=$(mktemp -d "$RAIZ/caso.XXXXXX")
    "$c"
  done
done

if [ "$FALHAS" -ne 0 ]; then
  printf '%d failure(s)\n' "$FALHAS" >&2
  exit 1
fi
echo "launcher: all cases passed"
