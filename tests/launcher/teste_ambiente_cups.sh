#!/usr/bin/env bash
# The print queues of tests/ambiente/cups.sh for two test runs at once: each
# run gets a folder, a scheduler and listeners of its own; a job reaches only
# its own run's capture; stopping one run leaves the other working; "parar"
# leaves nothing behind.
#
#   bash tests/launcher/teste_ambiente_cups.sh [path/to/cups.sh]
set -uo pipefail

AQUI=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
CUPS_SH=${1:-$AQUI/../ambiente/cups.sh}
export PATH="$PATH:/usr/sbin:/sbin"
unset DESOSSA_CUPS_ESTADO CUPS_SERVER

FALHAS=0
falha() { printf 'FALHOU: %s\n' "$*" >&2; FALHAS=$((FALHAS + 1)); }

RAIZ=$(mktemp -d)
SAIDA_A='' SAIDA_B=''
# Value of a variable in the output of "iniciar".
valor() { (eval "$1"; printf '%s' "${!2:-}"); }
parar() { # output of iniciar
  [ -n "$1" ] || return 0
  (eval "$1"; bash "$CUPS_SH" parar)
}
encerrar() { parar "$SAIDA_A"; parar "$SAIDA_B"; rm -rf -- "$RAIZ"; }
trap encerrar EXIT

# Both runs start at the same time.
bash "$CUPS_SH" iniciar >"$RAIZ/a" 2>"$RAIZ/a.erro" &
pid_a=$!
bash "$CUPS_SH" iniciar >"$RAIZ/b" 2>"$RAIZ/b.erro" &
pid_b=$!
wait "$pid_a" || falha "iniciar A: $(cat "$RAIZ/a.erro")"
wait "$pid_b" || falha "iniciar B: $(cat "$RAIZ/b.erro")"
SAIDA_A=$(cat "$RAIZ/a") SAIDA_B=$(cat "$RAIZ/b")
[ "$FALHAS" -eq 0 ] || exit 1

estado_a=$(valor "$SAIDA_A" DESOSSA_CUPS_ESTADO) estado_b=$(valor "$SAIDA_B" DESOSSA_CUPS_ESTADO)
{ [ -n "$estado_a" ] && [ "$estado_a" != "$estado_b" ]; } || falha "the runs share their state folder: <$estado_a> <$estado_b>"
for e in "$estado_a" "$estado_b"; do
  if [ -L "$e" ] || [ ! -d "$e" ] || [ ! -O "$e" ]; then falha "$e is not a folder of this user"; continue; fi
  case $(stat -c %a "$e") in 700|711) ;; *) falha "$e is open to other users: $(stat -c %a "$e")" ;; esac
done
[ "$(valor "$SAIDA_A" CUPS_SERVER)" != "$(valor "$SAIDA_B" CUPS_SERVER)" ] || falha "the runs share their scheduler"
[ "$(valor "$SAIDA_A" DESOSSA_CUPS_CAPTURA)" != "$(valor "$SAIDA_B" DESOSSA_CUPS_CAPTURA)" ] || falha "the runs share their capture"

# Prints one job on a queue of a run and waits for it in that run's capture.
# Succeeds when it arrived there and nowhere else.
imprimir() { # output-of-run queue-variable capture-folder text other-output
  local saida=$1 fila=$2 pasta=$3 texto=$4 outra=$5
  (eval "$saida"; printf '%s' "$texto" | timeout 20 lp -d "${!fila}" -o raw >/dev/null) ||
    { falha "lp on $fila failed"; return; }
  local captura; captura=$(valor "$saida" DESOSSA_CUPS_CAPTURA)/$pasta
  for _ in $(seq 1 200); do
    grep -qsx -- "$texto" "$captura"/conexao-*.bin && break
    sleep 0.1
  done
  grep -qsx -- "$texto" "$captura"/conexao-*.bin || falha "the job <$texto> did not reach $captura"
  local alheia; alheia=$(valor "$outra" DESOSSA_CUPS_CAPTURA)
  ! grep -rqs -- "$texto" "$alheia" || falha "the job <$texto> reached the other run's capture"
}

imprimir "$SAIDA_A" DESOSSA_CUPS_FILA_GENERIC generic "job A generic" "$SAIDA_B"
imprimir "$SAIDA_B" DESOSSA_CUPS_FILA_GENERIC generic "job B generic" "$SAIDA_A"
imprimir "$SAIDA_B" DESOSSA_CUPS_FILA_PADRAO padrao "job B padrao" "$SAIDA_A"

# A stops: its folder and processes are gone, B goes on.
pids_a=$(cat "$estado_a"/*.pid 2>/dev/null)
parar "$SAIDA_A" || falha "parar A failed"
SAIDA_A_PARADA=$SAIDA_A SAIDA_A=''
[ ! -e "$estado_a" ] || falha "parar left $estado_a"
[ -n "$pids_a" ] || falha "no process ids in $estado_a"
# Whether process $1 runs (an ended one may stay a zombie until reaped).
vivo() {
  local estado
  estado=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null) || return 1
  [ "${estado%% *}" != Z ]
}
for p in $pids_a; do
  ! vivo "$p" || falha "process $p of A still runs"
done
(eval "$SAIDA_A_PARADA"; LC_ALL=C timeout 5 lpstat -r 2>/dev/null | grep -q 'is running') && falha "A's scheduler still answers"
(eval "$SAIDA_B"; LC_ALL=C timeout 5 lpstat -r 2>/dev/null | grep -q 'is running') || falha "B's scheduler stopped with A"
imprimir "$SAIDA_B" DESOSSA_CUPS_FILA_PADRAO padrao "job B after A stopped" "$SAIDA_A_PARADA"

parar "$SAIDA_B" || falha "parar B failed"
SAIDA_B=''
[ ! -e "$estado_b" ] || falha "parar left $estado_b"

# "parar" without a run does nothing.
bash "$CUPS_SH" parar || falha "parar without iniciar failed"

# A scheduler that does not start: "iniciar" fails, says so, and removes the
# folder it made (named in the stand-in's words, which the message quotes).
mkdir -p "$RAIZ/bin"
cat >"$RAIZ/bin/cupsd" <<'EOF_CUPSD'
#!/usr/bin/env bash
echo "stand-in cupsd $*" >&2
exit 1
EOF_CUPSD
chmod 755 "$RAIZ/bin/cupsd"
chmod 711 "$RAIZ"   # as root the scheduler runs as nobody
erro=$(PATH="$RAIZ/bin:$PATH" bash "$CUPS_SH" iniciar 2>&1 >/dev/null) && falha "iniciar with a failing scheduler succeeded"
[[ "$erro" == *"did not start"*"stand-in cupsd"* ]] || falha "no message for a scheduler that did not start: $erro"
pasta=$(grep -o '/tmp/desossa-cups\.[A-Za-z0-9]*' <<<"$erro" | head -n1)
[ -n "$pasta" ] || falha "the message names no folder: $erro"
[ -z "$pasta" ] || [ ! -e "$pasta" ] || falha "a failed iniciar left $pasta"

if [ "$FALHAS" -ne 0 ]; then
  printf '%d failure(s)\n' "$FALHAS" >&2
  exit 1
fi
echo "cups environment: all cases passed"
