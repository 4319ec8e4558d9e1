#!/bin/sh
# The ways out of the game while its autosave is being written: the display
# lost, and SIGTERM, SIGHUP and SIGINT. The game starts a new game from the
# start-up screen, and is ended while the writer's flush of the autosave is
# slowed by the preloaded SHIM. However it ends, the process ends as it was
# ended (killed by that signal), the autosave is the new game written
# whole, no temporary is left in Data/, and a sanitizer build reports
# nothing. A signal the game was started ignoring stays ignored.
# usage: way-out.sh PROGRAM SHIM WORK-FOLDER; 77 (skipped) without Xvfb or
# xdotool.
program=$1
shim=$2
work=$3
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || {
  echo "skipped: needs Xvfb and xdotool"
  exit 77
}
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
faults=0
fault() {
  printf '%s\n' "$1"
  faults=$((faults + 1))
}
# Waits up to 20 s for the command to succeed.
await() {
  tries=0
  until "$@" >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ "$tries" -lt 400 ] || return 1
    sleep 0.05
  done
}
# Gone, or a zombie waiting for its status.
ended() {
  case $(ps -o stat= -p "$1") in "" | Z*) return 0 ;; esac
  return 1
}
begun() {
  grep -q begin writing
}
# The windows shown, by their class or by their title.
shown() {
  xdotool search --onlyvisible "$@"
}

# Each row: the case, how the game is ended (the display killed, or the
# signals sent in turn), its status, and a signal it starts ignoring.
while IFS='|' read -r name how expected ignored; do
  mkdir -p "$name/game" && cd "$name" || exit 1
  Xvfb -displayfd 3 -nolisten tcp 3>display >xvfb.out 2>&1 &
  xvfb=$!
  if await test -s display; then
    export DISPLAY=:$(cat display)
    # A game started in the background by a shell ignores SIGINT.
    (
      [ -n "$ignored" ] && trap '' "$ignored"
      cd game && exec env --default-signal=INT QT_QPA_PLATFORM=xcb LD_PRELOAD="$shim" QV_SLOW_SYNC_MARK="$PWD/../writing" \
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" "$program" >../out 2>../err
    ) &
    game=$!
    # START A NEW GAME, then Yes.
    if await shown --classname quorvantis &&
      xdotool mousemove --window "$(shown --classname quorvantis | head -n 1)" 714 520 click 1 &&
      await shown --name '^NEW GAME$' && xdotool key Return && await begun; then
      for way in $how; do
        grep -q end writing && fault "$name: the write was over before the game was ended"
        if [ "$way" = display ]; then kill "$xvfb"; else kill -s "$way" "$game"; fi
      done
    else
      fault "$name: no autosave began"
    fi
    await ended "$game" || fault "$name: the game did not end"
    kill -s KILL "$game" 2>/dev/null
    wait "$game"
    status=$?
    [ "$status" -eq "$expected" ] || fault "$name: status $status"
    cmp -s game/Data/start.dat game/Data/autosave.dat || fault "$name: the new game's autosave is not there whole"
    left=$(ls -A game/Data | grep '^\.qvtmp\.')
    [ -n "$left" ] && fault "$name: left $left in Data/"
    grep -E 'Sanitizer|runtime error' err && fault "$name: the sanitizer reported"
  else
    fault "$name: Xvfb did not start: $(cat xvfb.out)"
  fi
  kill "$xvfb" 2>/dev/null
  wait "$xvfb"
  cd ..
done <<END
display|display|1|
term|TERM|143|
hup|HUP|129|
int|INT|130|
nohup|HUP TERM|143|HUP
END

[ "$faults" -eq 0 ]
