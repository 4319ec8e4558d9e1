#!/bin/sh
# qv-scenario where a file step fails: every run must end with status 1 and
# a line that names the reason, never with a crash or a silent success.
# usage: scenario-failures.sh QV-SCENARIO WORK-FOLDER
runner=$1
work=$2
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1

printf 'new\nload missing.sav\nexpect loc 12\n' >load-missing.qvs
printf 'new\nsave nodir/x.sav\n' >save-nodir.qvs
printf 'new\nheading\n' >heading.qvs
mkdir saves-file && : >saves-file/Saves
: >base-file
mkdir -p autosave-folder/Data/autosave.dat
mkdir -p in-use/Data gone-1 gone-2

faults=0
# expect NAME PATTERNS COMMAND...: the command ends with status 1 and each
# line of PATTERNS matches a line of its output.
expect() {
  name=$1
  patterns=$2
  shift 2
  out=$("$@" 2>&1)
  status=$?
  ok=$([ "$status" -eq 1 ] && echo yes)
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

expect LoadOfAMissingFile '^line 2: expected missing\.sav loaded, got .*missing\.sav
^1 passed, 1 failed$' "$runner" load-missing.qvs
expect SaveIntoAMissingFolder '^line 2: expected nodir/x\.sav saved, got .*nodir
^0 passed, 1 failed$' "$runner" save-nodir.qvs
expect AutosaveBlockedByAFolder '^line 2: expected the game file written, got .*autosave\.dat' \
  "$runner" --base autosave-folder heading.qvs
expect SavesIsAFile '^qv-scenario: cannot make the folder .*/Saves: ' "$runner" --base saves-file heading.qvs
expect BaseIsAFile '^qv-scenario: cannot make the folder .*/base-file/' "$runner" --base base-file heading.qvs
expect NoTemporaryFolder '^qv-scenario: .*temporary folder' env TMPDIR="$work/none" "$runner" heading.qvs
expect DumpWithoutTemporaryFolder '^qv-scenario: .*temporary folder' env TMPDIR="$work/none" "$runner" --dump
# A folder in use by a game (its lock held by flock meanwhile) is left as it is.
expect FolderInUse "^qv-scenario: the folder $work/in-use is in use by another game\$" \
  flock in-use/Data/game.lock "$runner" --base in-use heading.qvs
[ "$(ls -A in-use)" = Data ] && [ "$(ls -A in-use/Data)" = game.lock ] || {
  echo "FolderInUse: the folder was written"
  faults=$((faults + 1))
}
# Run from a current folder that has been removed.
expect NoCurrentFolderForAScript '^qv-scenario: cannot find the current folder: No such file or directory$' \
  sh -c 'cd gone-1 && rmdir ../gone-1 && exec "$0" heading.qvs' "$runner"
expect NoCurrentFolderForTheBase '^qv-scenario: cannot find the current folder: No such file or directory$' \
  sh -c 'cd gone-2 && rmdir ../gone-2 && exec "$0" --base . "$1"' "$runner" "$work/heading.qvs"

[ "$faults" -eq 0 ]
