#!/bin/sh
# qv-scenario where a file step fails, a script cannot be read or holds no
# command, a script draws more colours than its dice hold, or the command
# line is wrong or asks for help: every run ends with its own status and a
# line that names the reason, never with a crash or a silent success. And
# what goes with them: scripts read from pipes, save names kept in Saves/,
# several scripts told apart, an interrupted run.
# usage: scenario-failures.sh QV-SCENARIO WORK-FOLDER
runner=$1
work=$2
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1

printf 'new\nload missing.sav\nexpect loc 12\n' >load-missing.qvs
printf 'new\nsave afolder\n' >save-folder.qvs
mkdir -p save-folder/Saves/afolder
printf 'new\nheading\n' >heading.qvs
mkdir saves-file && : >saves-file/Saves
: >base-file
mkdir -p autosave-folder/Data/autosave.dat
# At the balance scale, where every move of the Dwarf draws a colour.
printf 'loc 7\nobject 77 Location -1\nobject 108 Location -1\nobject 108 State 11\nobject 112 State 1\n' >scale.diff
mkdir -p scale/Saves && "$runner" --make-save scale.diff scale/Saves/scale.sav || exit 1
printf 'new\nload scale.sav\nact "Let the Dwarf play first"\n' >no-dice.qvs
printf 'new\nload scale.sav\ndice 3\nact "Let the Dwarf play first"\nact "Place a Red weight on the scale"\nexpect loc 6\n' \
  >dice-run-out.qvs
mkdir -p in-use/Data gone-1 gone-2 lock-fifo/Data
mkfifo lock-fifo/Data/game.lock
# 22 folders of 200 characters: a path past what the system names, made
# in two steps of 11, each within what a path may be.
part=$(printf '%0200d' 0)
half=$part
for _ in $(seq 10); do half=$half/$part; done
(mkdir -p "$half" && cd "$half" && mkdir -p "$half") || exit 1
deep=$work/$half/$half

faults=0
# expect NAME STATUS PATTERNS COMMAND...: the command ends with STATUS and
# each line of PATTERNS matches a line of its output.
expect() {
  name=$1
  want=$2
  patterns=$3
  shift 3
  out=$("$@" 2>&1)
  status=$?
  ok=$([ "$status" -eq "$want" ] && echo yes)
  while IFS= read -r pattern; do
    printf '%s\n' "$out" | grep -Eq "$pattern" || ok=""
  done <<END
$patterns
END
  if [ -z "$ok" ]; then
    printf '%s: status %s, output:\n%s\n\n' "$name" "$status" "$out"
    faults=$((faults + 1))
  fi
}

expect LoadOfAMissingFile 1 '^line 2: expected missing\.sav loaded, got .*missing\.sav
^1 passed, 1 failed$' "$runner" load-missing.qvs
expect SaveOverAFolder 1 '^line 2: expected afolder saved, got .*afolder: not a regular file
^0 passed, 1 failed$' "$runner" --base save-folder save-folder.qvs
expect AutosaveBlockedByAFolder 1 '^line 2: expected the game file written, got .*autosave\.dat' \
  "$runner" --base autosave-folder heading.qvs
expect SavesIsAFile 1 '^qv-scenario: cannot make the folder .*/Saves: ' "$runner" --base saves-file heading.qvs
expect BaseTooDeep 1 '^qv-scenario: cannot use the folder .*: its path is [0-9]+ bytes long, longer than the system allows' \
  "$runner" --base "$deep" heading.qvs
expect BaseIsAFile 1 '^qv-scenario: cannot make the folder .*/base-file: Not a directory$' "$runner" --base base-file heading.qvs
expect NoTemporaryFolder 1 '^qv-scenario: .*temporary folder' env TMPDIR="$work/none" "$runner" heading.qvs
expect DumpWithoutTemporaryFolder 1 '^qv-scenario: .*temporary folder' env TMPDIR="$work/none" "$runner" --dump
# A draw with no colour left stops the script at its line, before the
# command's result is printed, so the expectation after it never runs.
expect NoDice 1 '^line 3: the turn draws a colour, and no dice are left$
^0 passed, 0 failed$' "$runner" --base scale no-dice.qvs
expect DiceRunOut 1 '^line 4: act "Let the Dwarf play first" -> loc=6 
^line 5: the turn draws a colour, and no dice are left$
^0 passed, 0 failed$' "$runner" --base scale dice-run-out.qvs
# Help is the usage on the output alone; a wrong command line prints it
# with the errors.
expect Help 0 '^usage: qv-scenario \[--base DIR\] FILE\.\.\.$' sh -c '"$0" --help 2>/dev/null' "$runner"
expect ShortHelp 0 '^usage: qv-scenario' sh -c '"$0" -h 2>/dev/null' "$runner"
# A wrong command line: one line that names the fault, then the usage as
# --help prints it, on the errors alone. Each row: the name, the fault and
# the arguments.
"$runner" --help >usage
while IFS='|' read -r name fault args; do
  # shellcheck disable=SC2086 # the arguments are words
  "$runner" $args >out 2>err
  status=$?
  printf 'qv-scenario: %s\n' "$fault" | cat - usage | cmp -s - err && [ "$status" -eq 2 ] && [ ! -s out ] || {
    printf '%s: status %s, output:\n%s\n\n' "$name" "$status" "$(cat out err)"
    faults=$((faults + 1))
  }
done <<END
NoArguments|no script given|
OnlyTheBase|no script given|--base here
UnknownOption|unknown option --bogus|--bogus heading.qvs
MistypedOption|unknown option --bsae|--bsae x heading.qvs
ShortOption|unknown option -x|-x heading.qvs
BaseWithoutFolder|--base needs a folder|heading.qvs --base
BaseTwice|--base given twice|--base one --base two heading.qvs
DumpWithMore|--dump takes no other argument|--dump extra
DumpAfterAFile|--dump comes first, without scripts|heading.qvs --dump
MakeSaveShort|--make-save takes a diff and the file to write, and nothing else|--make-save scale.diff
MakeSaveAfterAFile|--make-save comes first, without scripts|heading.qvs --make-save scale.diff out.sav
END
[ -e here ] || [ -e one ] || [ -e out.sav ] || [ -e two ] && {
  echo "a wrong command line made a folder or a file"
  faults=$((faults + 1))
}
# A script that cannot be read, or holds no command, fails by its name and
# runs nothing; the scripts after it still run. A FIFO with no writer is
# not waited for: it reads as empty.
mkdir adir.qvs
: >empty.qvs
printf '# only a comment\n\n   \n' >comments.qvs
mkfifo pipe.qvs
for script in adir.qvs:'cannot read .*/adir\.qvs: Is a directory' empty.qvs:'holds no command' \
  comments.qvs:'holds no command' pipe.qvs:'holds no command' /dev/null:'holds no command' \
  missing.qvs:'cannot open .*/missing\.qvs: No such file or directory'; do
  name=${script%%:*}
  expect "Script $name" 1 "^qv-scenario: $name: ${script#*:}\$
^line 2: heading -> loc=
^0 passed, 0 failed\$" timeout 10 "$runner" "$name" heading.qvs
done
# A script from a pipe, by its name or as - for the standard input, runs
# as from a file; one that never ends is refused once past the bound.
printf 'new\nheading\nexpect loc 12\n' >loc.qvs
for script in /dev/stdin -; do
  expect "Piped $script" 0 '^line 2: heading -> loc=12 
^1 passed, 0 failed$' sh -c 'cat loc.qvs | "$0" "$1"' "$runner" "$script"
done
expect EndlessScript 1 '^qv-scenario: -: cannot read standard input: larger than a script can be \(over [0-9]+ bytes\)$' \
  sh -c 'yes "# on and on" | timeout 60 "$0" -' "$runner"
# A save or a load names a file in Saves/: a name that leads anywhere else
# stops the script at its line, and nothing is written or read.
mkdir -p names/Saves/sub
while IFS='|' read -r cmd name; do
  printf 'new\n%s "%s"\nexpect loc 12\n' "$cmd" "$name" >name.qvs
  out=$("$runner" --base names name.qvs 2>&1)
  status=$?
  { [ "$status" -eq 1 ] && printf '%s\n' "$out" | grep -Fxq "line 2: $cmd takes a file name in Saves/, not \"$name\"" &&
    printf '%s\n' "$out" | grep -Fxq '0 passed, 0 failed'; } || {
    printf '%s %s: status %s, output:\n%s\n\n' "$cmd" "$name" "$status" "$out"
    faults=$((faults + 1))
  }
done <<END
save|../escaped.sav
save|$work/outside.sav
save|sub/inner.sav
save|.
save|..
save|
load|../Data/start.dat
load|sub/inner.sav
END
[ "$(ls -A names | tr '\n' ' ')" = "Data Images Saves " ] && [ -z "$(ls -A names/Saves/sub)" ] &&
  [ ! -e outside.sav ] || {
  echo "a save outside Saves/ was written"
  faults=$((faults + 1))
}
# With several scripts each one's lines come under its name; one script's
# lines stand alone.
printf 'new\nheading\nexpect loc 99\n' >first.qvs
printf 'new\nexpect loc 98\n' >second.qvs
while IFS='|' read -r name args want; do
  # shellcheck disable=SC2086 # the arguments are words
  out=$("$runner" $args 2>&1)
  [ "$out" = "$(printf '%b' "$want")" ] || {
    printf '%s: output:\n%s\n\n' "$name" "$out"
    faults=$((faults + 1))
  }
done <<END
OneScript|second.qvs|line 2: expected loc 98, got loc 12\n0 passed, 1 failed
TwoScripts|first.qvs second.qvs|== first.qvs\nline 2: heading -> loc=12 msg=-2\nline 3: expected loc 99, got loc 12\n== second.qvs\nline 2: expected loc 98, got loc 12\n0 passed, 2 failed
END
# An interrupted run removes its temporary folder and dies by the signal:
# here once the first script has saved, while the runner waits on the
# second, whose writer is held open. A runner that lives on is killed.
printf 'new\nsave mid.sav\n' >mid.qvs
mkfifo held
while IFS='|' read -r sig want; do
  mkdir "tmp-$sig"
  # A shell starts a background job with SIGINT ignored.
  env --default-signal=HUP,INT,TERM TMPDIR="$work/tmp-$sig" "$runner" mid.qvs - <held >/dev/null 2>&1 &
  pid=$!
  exec 3>held
  tries=0
  until [ -e "$(echo "tmp-$sig"/qv-scenario-*/Saves/mid.sav)" ] || [ "$tries" -ge 200 ]; do
    sleep 0.05
    tries=$((tries + 1))
  done
  kill "-$sig" "$pid"
  tries=0
  while kill -0 "$pid" 2>/dev/null && [ "$tries" -lt 600 ]; do
    sleep 0.05
    tries=$((tries + 1))
  done
  kill -KILL "$pid" 2>/dev/null
  wait "$pid"
  status=$?
  exec 3>&-
  [ "$status" -eq "$want" ] && [ -z "$(ls -A "tmp-$sig")" ] || {
    printf 'Interrupted by %s: status %s, left: %s\n\n' "$sig" "$status" "$(ls -A "tmp-$sig")"
    faults=$((faults + 1))
  }
done <<END
INT|130
TERM|143
HUP|129
END
# A folder in use by a game (its lock held by flock meanwhile) is left as it is.
expect FolderInUse 1 "^qv-scenario: the folder $work/in-use is in use by another game\$" \
  flock in-use/Data/game.lock "$runner" --base in-use heading.qvs
[ "$(ls -A in-use)" = Data ] && [ "$(ls -A in-use/Data)" = game.lock ] || {
  echo "FolderInUse: the folder was written"
  faults=$((faults + 1))
}
# A lock file that is no file is refused at once, never waited on.
expect LockIsAFifo 1 "^qv-scenario: cannot use the lock file $work/lock-fifo/Data/game.lock: not a regular file\$" \
  timeout 10 "$runner" --base lock-fifo heading.qvs
# Run from a current folder that has been removed.
expect NoCurrentFolderForAScript 1 '^qv-scenario: cannot find the current folder: No such file or directory$' \
  sh -c 'cd gone-1 && rmdir ../gone-1 && exec "$0" heading.qvs' "$runner"
expect NoCurrentFolderForTheBase 1 '^qv-scenario: cannot find the current folder: No such file or directory$' \
  sh -c 'cd gone-2 && rmdir ../gone-2 && exec "$0" --base . "$1"' "$runner" "$work/heading.qvs"

[ "$faults" -eq 0 ]
