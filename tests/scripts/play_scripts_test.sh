#!/usr/bin/env bash
# The set-up scripts behind ./play: the build's progress is shown as it goes,
# and a build folder carried along when a clone is moved or copied is made
# afresh instead of failing. Runs in a temporary folder of its own.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd -P)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/milestones-scripts-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Progress: the headline at the first compile step, then one line per tenth of
# the way when not on a terminal; other lines are not shown.
steps=$'[0/2] Re-checking globbed directories...\n[1/20] Building CXX object a.o\nwarning: text\n'
steps+=$'[2/20] Building CXX object b.o\n[11/20] Building CXX object c.o\n[20/20] Linking CXX executable m\n'
shown=$(printf '%s' "$steps" | "$source_dir/scripts/build-progress.sh" "Building it...")
expected=$'Building it...\n    5%  step 1 of 20\n   10%  step 2 of 20\n   55%  step 11 of 20\n  100%  step 20 of 20'
[[ "$shown" == "$expected" ]] || fail "progress lines: '$shown'"
# Nothing to compile: nothing shown.
quiet=$(printf '[0/2] Re-checking globbed directories...\nninja: no work to do.\n' |
  "$source_dir/scripts/build-progress.sh" "Building it...")
[[ -z "$quiet" ]] || fail "an up-to-date build said: '$quiet'"

# A copied clone: its build folder's cache names the clone it came from.
clone="$scratch/clone"
mkdir -p "$clone"
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' f; do if [[ -e "$f" ]]; then cp --parents "$f" "$clone"; fi; done)
mkdir -p "$clone/build/default"
printf 'CMAKE_HOME_DIRECTORY:INTERNAL=%s\n' "$scratch/the-old-place" >"$clone/build/default/CMakeCache.txt"
said=$("$clone/scripts/configure.sh" default) || fail "configure failed"
[[ "$said" == *"configuring it afresh here"* ]] || fail "no word of the fresh start: '$said'"
grep -q "^CMAKE_HOME_DIRECTORY:INTERNAL=$clone\$" "$clone/build/default/CMakeCache.txt" ||
  fail "the new cache does not name the clone"
# Configured in place, it is left alone the next time.
again=$("$clone/scripts/configure.sh" default) || fail "second configure failed"
[[ -z "$again" ]] || fail "a build folder of this clone was made afresh: '$again'"
echo "play scripts: progress and a moved clone's build folder both work"
