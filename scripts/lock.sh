# Sourced by the scripts that build. Each build folder of a checkout is
# configured and built by one run at a time: two at once write the same
# files and break each other's build, so a second run waits for the first's,
# then goes on. The lock is the kernel's, dropped when its holder ends.

# lock_build DIR: holds DIR's lock until unlock_build or the script's end.
lock_build() {
  mkdir -p "$1"
  # A run started by one that holds the lock, such as a test of the scripts
  # under scripts/test, shares it.
  [ /proc/self/fd/9 -ef "$1/.build-lock" ] && return 0
  exec 9>"$1/.build-lock"
  if ! flock -n 9; then
    echo "scripts/$(basename "$0"): waiting for another run's build in $1/" >&2
    flock 9
  fi
}

unlock_build() {
  exec 9>&-
}
