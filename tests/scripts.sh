#!/bin/sh
# The scripts as a user meets them.
# usage: scripts.sh CASE CHECKOUT WORK-FOLDER [PROGRAM]
#   display   without a display the game and scripts/run end with status 1
#             and one line; scripts/run neither builds nor makes the game
#             folder first
case=$1
checkout=$2
work=$3
program=${4:-}
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
faults=0
fault() {
  printf '%s\n' "$1"
  faults=$((faults + 1))
}

# A checkout of the scripts alone: what they would build is not there.
mkdir -p copy && cp -R "$checkout/scripts" copy/ || exit 1

case $case in
display)
  # Each row: the name, what runs (the program or scripts/run), DISPLAY and
  # QT_QPA_PLATFORM, left empty to leave the variable unset. Nothing answers
  # on :99.
  while IFS='|' read -r name what display platform; do
    set -- env -u DISPLAY -u QT_QPA_PLATFORM -u XDG_DATA_HOME HOME="$work/home-$name"
    [ -n "$display" ] && set -- "$@" DISPLAY="$display"
    [ -n "$platform" ] && set -- "$@" QT_QPA_PLATFORM="$platform"
    if [ "$what" = program ]; then set -- "$@" "$program"; else set -- "$@" copy/scripts/run; fi
    "$@" >out 2>err
    status=$?
    [ "$status" -eq 1 ] && [ ! -s out ] && [ "$(wc -l <err)" -eq 1 ] && grep -q '^[a-z/]*: cannot open .*display' err ||
      fault "$name: status $status, output: $(cat out err)"
    [ -e copy/build ] && fault "$name: built"
    [ -e "home-$name" ] && fault "$name: made the game folder"
  done <<END
ProgramNoServer|program|:99|
ProgramNoServerOnX|program|:99|xcb
ProgramNoDisplay|program||
RunNoServer|run|:99|
RunNoServerOnX|run|:99|xcb
RunNoDisplay|run||
END
  ;;
*)
  fault "no case $case"
  ;;
esac

[ "$faults" -eq 0 ]
