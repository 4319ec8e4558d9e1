#!/bin/sh
# qv-scenario --make-save: a bare line sets the play state and the entry to
# its location, a prefixed line its own group alone, read from a file or a
# pipe alike; a line it cannot apply ends the run with status 1 and the
# reason, and leaves no file.
# usage: make-save.sh QV-SCENARIO WORK-FOLDER
runner=$1
work=$2
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
faults=0
fault() {
  printf '%s\n' "$1"
  faults=$((faults + 1))
}

# The four groups' locations are lines 1, 854, 1707 and 2560.
printf 'loc 30\nlast loc 15  # the previous location\n' >groups.diff
"$runner" --make-save groups.diff groups.sav || fault "groups.diff: status $?"
locs=$(sed -n '1p;854p;1707p;2560p' groups.sav | tr -d '\r' | tr '\n' ' ')
[ "$locs" = "30 12 15 30 " ] || fault "groups.sav: locations $locs"
# A diff from a pipe, as - for the standard input, makes the same file.
cat groups.diff | "$runner" --make-save - piped.sav && cmp -s groups.sav piped.sav || fault "piped diff: status $?"

# refused NAME LINE PATTERN: the diff of that one line is refused with the reason.
refused() {
  printf '%s\n' "$2" >"$1.diff"
  out=$("$runner" --make-save "$1.diff" "$1.sav" 2>&1)
  status=$?
  { [ "$status" -eq 1 ] && printf '%s\n' "$out" | grep -Eq "$3" && [ ! -e "$1.sav" ]; } ||
    fault "$1: status $status, output: $out"
}
refused UnknownField 'object 3 Stat 1' '^qv-scenario: .*UnknownField\.diff line 1: no field Stat$'
refused ValueTheGameRefuses 'object 3 Color 9' '^qv-scenario: the game would not load .*: line 118 holds 9'

[ "$faults" -eq 0 ]
