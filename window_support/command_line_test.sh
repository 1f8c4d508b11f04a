#!/usr/bin/env bash
# Runs each program with no display at all and checks what its command line
# answers: the help and the version on standard output with exit 0, a usage
# error with the usage on standard error and exit 2. A program that tried to
# open its window here would abort for want of a display.
# Usage: command_line_test.sh VERSION PROGRAM...
set -uo pipefail
version=$1
shift
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# run PROGRAM ARGUMENT...: sets code, out and err, trailing newlines kept.
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" >"$scratch/out" 2>"$scratch/err"
  code=$?
  out=$(cat "$scratch/out"; echo .) && out=${out%.}
  err=$(cat "$scratch/err"; echo .) && err=${err%.}
}

# expect PROGRAM CODE STDOUT STDERR ARGUMENT...: the exact answer.
expect() {
  local program=$1 want_code=$2 want_out=$3 want_err=$4
  shift 4
  run "$program" "$@"
  local name
  name="$(basename "$program") $*"
  [ "$code" -eq "$want_code" ] || fail "'$name' exited $code, not $want_code"
  [ "$out" == "$want_out" ] || fail "'$name' printed on stdout: ${out@Q}, not ${want_out@Q}"
  [ "$err" == "$want_err" ] || fail "'$name' printed on stderr: ${err@Q}, not ${want_err@Q}"
}

# expect_help PROGRAM ARGUMENT...: the usage, a summary of the program's
# own, and the options, on stdout only.
expect_help() {
  local program=$1
  shift
  run "$program" "$@"
  local name options
  name="$(basename "$program") $*"
  options=$'\n\nSin opciones, abre la ventana.\n\nOpciones:\n'
  options+=$'  -h, --help     muestra esta ayuda y termina\n'
  options+=$'  -v, --version  muestra la versión y termina\n'
  [ "$code" -eq 0 ] || fail "'$name' exited $code, not 0"
  [[ $out == "$usage"$'\n\n'?*"$options" ]] || fail "'$name' printed as its help: ${out@Q}"
  [ -z "$err" ] || fail "'$name' printed on stderr: ${err@Q}"
}

for program in "$@"; do
  p=$(basename "$program")
  usage="Uso: $p [--help | --version]"
  hint="Pruebe «$p --help» para más información."
  # usage_error MESSAGE: what stderr holds after a usage error.
  usage_error() { printf '%s: %s\n%s\n%s\n' "$p" "$1" "$usage" "$hint"; }

  expect_help "$program" --help
  expect_help "$program" -h
  expect_help "$program" --version --help
  expect "$program" 0 "$p $version"$'\n' "" --version
  expect "$program" 0 "$p $version"$'\n' "" -v
  expect "$program" 2 "" "$(usage_error "opción desconocida: «--ayuda»")"$'\n' --ayuda
  expect "$program" 2 "" "$(usage_error "opción desconocida: «-x»")"$'\n' -x
  expect "$program" 2 "" "$(usage_error "opción desconocida: «--bogus»")"$'\n' --help --bogus
  expect "$program" 2 "" "$(usage_error "argumento no esperado: «archivo.txt»")"$'\n' archivo.txt
  expect "$program" 2 "" "$(usage_error "argumento no esperado: «archivo.txt»")"$'\n' \
    --version archivo.txt
  expect "$program" 2 "" "$(usage_error "las opciones no admiten valores")"$'\n' --version=2
  # Help or a version that cannot be written is no success.
  for option in --help --version; do
    code=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" $option >/dev/full 2>/dev/null || code=$?
    [ "$code" -eq 1 ] || fail "'$p $option' into a full device exited $code, not 1"
  done
done

[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
echo "command lines answered as expected: $*"
