#!/usr/bin/env bash
# Checks that the package's programs are hardened and stripped.
# hardening-check, on the installed files: position-independent, stack
# protector, read-only relocations and immediate binding. Two features leave
# no trace that hardening-check can find in a Debian 12 program, so they are
# checked where they are made: control-flow protection (CET) marks each
# object file, but the linker drops the mark from the program because
# Debian 12's C start files (crt1.o, crti.o, crtn.o) carry none; and
# _FORTIFY_SOURCE only shows where a call can be checked, which the programs'
# calls to memcpy and the like cannot. So every compile command that makes a
# program has the hardening flags, every object it makes carries the CET
# mark, and every link has relro and now.
# Usage: hardening_test.sh PACKAGE_BUILD_DIR SCRATCH_DIR
set -euo pipefail
source "$(dirname "$0")/test_support.sh"
build=$1 scratch=$2
root=$scratch/root
unpack "$(the_package "$build")" "$root"
tree=$(the_build_tree "$build")

compile_flags=(-D_FORTIFY_SOURCE=2 -fstack-protector-strong -fstack-clash-protection -fcf-protection)
link_flags=(-Wl,-z,relro -Wl,-z,now)

programs "$root" >"$scratch/programs"
[ -s "$scratch/programs" ] || fail "the package installs no program"
while read -r program; do
  binary=$root/usr/bin/$program
  hardening-check --nofortify --nocfprotection "$binary" || fail "hardening-check on $program"
  sections=$(readelf --wide --section-headers "$binary")
  for section in .comment .note .symtab .debug_info; do
    ! grep -qF " $section " <<<"$sections" || fail "$program keeps its $section section"
  done

  ninja -C "$tree" -t commands "$program" >"$scratch/commands"
  compiles=0 links=0
  while read -r command; do
    [[ $command == *"/c++ "* ]] || continue
    if [[ " $command " == *" -c "* ]]; then
      compiles=$((compiles + 1))
      for flag in "${compile_flags[@]}"; do
        [[ " $command " == *" $flag "* ]] || fail "built without $flag: $command"
      done
      object=$(sed -E 's/.* -o ([^ ]+\.o) .*/\1/' <<<"$command")
      readelf --notes "$tree/$object" | grep -q 'x86 feature: IBT, SHSTK' ||
        fail "$object has no CET mark"
    else
      links=$((links + 1))
      for flag in "${link_flags[@]}"; do
        [[ " $command " == *" $flag "* ]] || fail "linked without $flag: $command"
      done
    fi
  done <"$scratch/commands"
  [ "$compiles" -gt 0 ] && [ "$links" -gt 0 ] || fail "no compile or link command found for $program"
  echo "$program: hardened ($compiles objects, $links link) and stripped"
done <"$scratch/programs"
