#!/bin/sh
# The scripts as a user meets them.
# usage: scripts.sh CASE CHECKOUT WORK-FOLDER [PROGRAM]
#   display   without a display the game and scripts/run end with status 1
#             and one line; scripts/run neither builds nor makes the game
#             folder first
#   lock      scripts/test waits while another run builds in its folder,
#             then goes on
#   pictures  scripts/run copies the map's pictures into the game folder,
#             only those that differ, each whole; a second run on a game in
#             play changes no file there; whatever is in a picture's place
#             is replaced unopened, and a folder there stops the run
#   scenario  scripts/scenario, with the runner PROGRAM given, runs a
#             scenario that loads a saved game in a temporary base folder
#             or in one given, whose own files it keeps; it refuses at once,
#             leaving it as it is, a folder in play or that holds a game,
#             and tells a --runner that is none with status 2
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
lock)
  # A project that builds and tests in no time, in each build folder.
  cat >copy/CMakeLists.txt <<'END'
cmake_minimum_required(VERSION 3.25)
project(Stub NONE)
foreach(option QV_WITH_QT QV_WITH_BENCH QV_SANITIZE)
  option(${option} "" OFF)
endforeach()
enable_testing()
add_test(NAME stub COMMAND true)
END
  mkdir -p copy/build && mkfifo err || exit 1
  # Another run holds the lock of build/ until fd 8 closes.
  exec 8>copy/build/.build-lock
  flock 8
  copy/scripts/test 8>&- >out 2>err &
  pid=$!
  exec 3<err
  waited=""
  while IFS= read -r line <&3; do
    case $line in *waiting*build*) waited=yes && break ;; esac
  done
  [ -n "$waited" ] || fault "scripts/test did not wait for the lock"
  [ -e copy/build/CMakeCache.txt ] && fault "scripts/test configured build/ under another run's lock"
  exec 8>&-
  cat <&3 >/dev/null
  wait "$pid" || fault "scripts/test: status $?, output: $(cat out)"
  [ -e copy/build/CMakeCache.txt ] && [ -e copy/build-asan/CMakeCache.txt ] ||
    fault "scripts/test did not go on to configure both build folders"
  ;;
pictures)
  # A project whose build draws the pictures of drawn/ and makes a game
  # that notes where it starts and whether the build folder is free.
  mkdir drawn data && for n in 1 2 3; do printf 'picture %s\n' "$n" >"drawn/Map$n.bmp"; done
  cat >copy/CMakeLists.txt <<'END'
cmake_minimum_required(VERSION 3.25)
project(Stub NONE)
add_custom_target(quorvantis COMMAND sh ${PROJECT_SOURCE_DIR}/draw.sh ${PROJECT_BINARY_DIR})
END
  cat >copy/draw.sh <<END
mkdir -p "\$1/Images" "\$1/app" && cp "$work"/drawn/*.bmp "\$1/Images/" || exit 1
printf '#!/bin/sh\npwd >"%s/started"\nflock -n "%s/.build-lock" true && echo free >>"%s/started"\n' \
  "$work" "\$1" "$work" >"\$1/app/quorvantis" && chmod +x "\$1/app/quorvantis"
END
  game=$work/data/quorvantis
  # A run that waits on something in the game folder fails rather than hangs.
  launch() {
    rm -f started
    timeout 60 env -u DISPLAY QT_QPA_PLATFORM=offscreen XDG_DATA_HOME="$work/data" copy/scripts/run >out 2>err
  }
  run() {
    launch || fault "$1: scripts/run: $(cat out err)"
    [ "$(cat started)" = "$game
free" ] || fault "$1: the game started as $(cat started)"
  }
  only_pictures() {
    [ "$(ls -A "$game/Images" | tr '\n' ' ')" = "Map1.bmp Map2.bmp Map3.bmp " ] ||
      fault "$1: left in Images/: $(ls -A "$game/Images")"
  }
  # Every entry of the game folder by name, file number and times.
  entries() {
    (cd "$game" && find . -exec stat -c '%n %i %s %y %z' {} + | sort)
  }
  run first
  for n in 1 2 3; do cmp -s "drawn/Map$n.bmp" "$game/Images/Map$n.bmp" || fault "Map$n.bmp not copied"; done
  # A game in play, as the second run finds it.
  printf 'saved\n' >"$game/Saves/mine.sav"
  exec 8>"$game/Data/game.lock" && flock 8 || exit 1
  before=$(entries)
  run second 8>&-
  [ "$(entries)" = "$before" ] || fault "the second run changed the game folder: $(entries)"
  # A picture drawn anew replaces its copy whole, under a new file number,
  # and leaves nothing aside; the rest stays as it is.
  others() {
    entries | grep -v -e '^\./Images ' -e '^\./Images/Map2\.bmp '
  }
  unchanged=$(others)
  number=$(stat -c %i "$game/Images/Map2.bmp")
  printf 'picture 2, redrawn\n' >drawn/Map2.bmp
  run redrawn 8>&-
  exec 8>&-
  cmp -s drawn/Map2.bmp "$game/Images/Map2.bmp" || fault "Map2.bmp not copied anew"
  [ "$(stat -c %i "$game/Images/Map2.bmp")" != "$number" ] || fault "Map2.bmp rewritten in place"
  [ "$(others)" = "$unchanged" ] || fault "copying Map2.bmp changed more: $(others)"
  only_pictures redrawn
  # In a picture's place, a FIFO and a link are replaced unopened, the
  # link's target left as it is; a folder there stops the run.
  printf 'not a picture\n' >elsewhere
  rm "$game/Images/Map1.bmp" "$game/Images/Map2.bmp" && mkfifo "$game/Images/Map1.bmp" &&
    ln -s "$work/elsewhere" "$game/Images/Map2.bmp" || exit 1
  run replaced
  for n in 1 2; do
    [ -f "$game/Images/Map$n.bmp" ] && [ ! -L "$game/Images/Map$n.bmp" ] &&
      cmp -s "drawn/Map$n.bmp" "$game/Images/Map$n.bmp" || fault "Map$n.bmp not put in place"
  done
  [ "$(cat elsewhere)" = "not a picture" ] || fault "the link's target was written"
  rm "$game/Images/Map3.bmp" && mkdir "$game/Images/Map3.bmp" || exit 1
  launch
  status=$?
  [ "$status" -eq 1 ] && [ "$(wc -l <err)" -eq 1 ] && grep -q "^scripts/run: .*Map3\.bmp.*folder" err ||
    fault "a folder in a picture's place: status $status, output: $(cat out err)"
  [ -e started ] && fault "a folder in a picture's place: the game started"
  only_pictures "a folder in a picture's place"
  ;;
scenario)
  # With the runner given, in a checkout of the scripts and the scenarios
  # alone: nothing could be built there.
  mkdir -p tmp copy/tests/scenarios mine/Saves && cp "$checkout/tests/scenario-saves.sh" copy/tests/ &&
    cp -R "$checkout/tests/scenarios/saves" "$checkout/tests/scenarios/mine.qvs" copy/tests/scenarios/ || exit 1
  # A run that waits on something in the base folder fails rather than hangs.
  runner=$program
  scenario() {
    TMPDIR="$work/tmp" timeout 60 copy/scripts/scenario --runner "$runner" "$@" >out 2>err
  }
  # told NAME STATUS LINE: the last run ended with STATUS and LINE alone.
  told() {
    [ "$status" -eq "$2" ] && [ ! -s out ] && [ "$(cat err)" = "$3" ] || fault "$1: status $status, output: $(cat out err)"
  }
  # Every entry of a folder, and every file's bytes.
  snapshot() {
    (cd "$1" && find . | sort && find . -type f -exec cksum {} + | sort)
  }
  passes() {
    [ "$1" -eq 0 ] && tail -n 1 out | grep -Eq '^[1-9][0-9]* passed, 0 failed$'
  }
  scenario copy/tests/scenarios/mine.qvs
  passes $? || fault "in a folder of its own: $(cat out err)"
  # In a folder of the player's, whose own files stay as they are, a FIFO
  # among them unopened.
  printf 'my own\n' >mine/Saves/walk-ogre.sav
  printf 'notes\n' >mine/Saves/notes.txt
  mkfifo mine/Saves/ogre.sav || exit 1
  scenario --base mine copy/tests/scenarios/mine.qvs
  passes $? || fault "--base: $(cat out err)"
  [ "$(cat mine/Saves/walk-ogre.sav mine/Saves/notes.txt)" = "my own
notes" ] && [ -p mine/Saves/ogre.sav ] || fault "--base replaced the player's files"
  for save in walk-ogre ogre; do
    grep -q "^scripts/scenario: mine/Saves/$save\.sav is yours and stays" err ||
      fault "--base kept $save.sav without a word: $(cat err)"
  done
  [ -s mine/Saves/mine.sav ] && [ -e mine/Data ] || fault "--base did not keep the folder and the saves"
  # A folder refused is left as it is, every entry and byte: one in play,
  # one whose lock is a FIFO, and those that hold a game, whose game files
  # are never opened.
  mkdir -p in-play/Data lock-fifo/Data start-fifo/Data autosave-link/Data && mkfifo lock-fifo/Data/game.lock &&
    mkfifo start-fifo/Data/start.dat && ln -s nowhere autosave-link/Data/autosave.dat || exit 1
  # The player's own game, elsewhere than where the scenario ends.
  cp mine/Saves/mine.sav mine/Data/autosave.dat || exit 1
  exec 8>in-play/Data/game.lock && flock 8 || exit 1
  while IFS='|' read -r name folder line; do
    before=$(snapshot "$folder")
    scenario --base "$folder" copy/tests/scenarios/mine.qvs 8>&-
    status=$?
    told "$name" 1 "$line"
    [ "$(snapshot "$folder")" = "$before" ] || fault "$name: the folder was changed"
  done <<END
InPlay|in-play|scripts/scenario: the folder in-play is in use by another game
LockFifo|lock-fifo|scripts/scenario: cannot use the lock file lock-fifo/Data/game.lock: not a regular file
Played|mine|scripts/scenario: the folder mine holds a game (mine/Data/autosave.dat), which a scenario would replace
StartFifo|start-fifo|scripts/scenario: the folder start-fifo holds a game (start-fifo/Data/start.dat), which a scenario would replace
AutosaveLink|autosave-link|scripts/scenario: the folder autosave-link holds a game (autosave-link/Data/autosave.dat), which a scenario would replace
END
  exec 8>&-
  scenario copy/tests/scenarios/mine.qvs --base
  status=$?
  [ "$status" -eq 2 ] && [ "$(head -n 1 err)" = "scripts/scenario: --base needs a folder" ] &&
    sed -n 2p err | grep -q '^usage: scripts/scenario ' || fault "--base alone: status $status, output: $(cat out err)"
  # A runner that is none is told as such, and nothing is made with it.
  : >not-a-program
  while IFS='|' read -r runner reason; do
    scenario copy/tests/scenarios/mine.qvs
    status=$?
    told "--runner $runner" 2 "scripts/scenario: --runner $runner: $reason"
  done <<END
/nonexistent|not found
./not-a-program|not an executable file
/bin/true|not a qv-scenario runner: its --help gives no qv-scenario usage
END
  [ -z "$(ls tmp)" ] || fault "scripts/scenario left $(ls tmp) behind"
  [ -e copy/build ] && fault "scripts/scenario built"
  ;;
*)
  fault "no case $case"
  ;;
esac

[ "$faults" -eq 0 ]
