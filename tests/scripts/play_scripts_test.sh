#!/usr/bin/env bash
# The set-up scripts behind ./play and ./test: the build's and the tests'
# progress are shown as they go, the packages come in two sets (playing, and
# testing too), the game configures without the test packages, and a build
# folder carried along when a clone is moved or copied is made afresh instead of
# failing. Runs in a temporary folder of its own.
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

# The tests' progress: a line per tenth of the way, no line per passed test, and
# everything about a failed one passed on.
results=$'Test project /b\n      Start  1: A.One\n 1/4 Test  #1: A.One ..........   Passed    0.01 sec\n'
results+=$' 2/4 Test  #2: A.Two ..........***Failed    0.02 sec\nwhat A.Two printed\n'
results+=$' 3/4 Test  #3: A.Three ........   Passed    0.01 sec\n 4/4 Test  #4: A.Four .........   Passed    0.01 sec\n'
results+=$'\n75% tests passed, 1 tests failed out of 4\n'
shown=$(printf '%s' "$results" | "$source_dir/scripts/test-progress.sh")
expected=$'Test project /b\n   25%  test 1 of 4\n 2/4 Test  #2: A.Two  ***Failed    0.02 sec\nwhat A.Two printed\n'
expected+=$'   75%  test 3 of 4\n  100%  test 4 of 4\n\n75% tests passed, 1 tests failed out of 4'
[[ "$shown" == "$expected" ]] || fail "test progress lines: '$shown'"

# The set-up in two parts, for someone who is not root: `play` names what is
# missing and stops only without the compiler and the build tools; `test` names
# the test tools too. dpkg-query and id are stood in for.
fake="$scratch/fake-bin"
mkdir -p "$fake"
printf '#!/bin/sh\necho 1000\n' >"$fake/id"
cat >"$fake/dpkg-query" <<'FAKE'
#!/bin/sh
for p in $MISSING; do [ "$p" = "$3" ] && exit 1; done
printf 'install ok installed'
FAKE
chmod +x "$fake/id" "$fake/dpkg-query"
deps() { MISSING=$1 PATH="$fake:$PATH" "$source_dir/scripts/deps.sh" "$2" 2>&1; }
said=$(deps "xvfb clang-format" play) || fail "play refused without the test tools: $said"
[[ -z "$said" ]] || fail "play spoke of the test tools: '$said'"
said=$(deps "xvfb clang-format" test) && fail "test went on without its tools"
[[ $said == *"Missing packages: clang-format xvfb"* && $said == *"sudo apt-get install clang-format xvfb"* ]] ||
  fail "test did not name its missing tools: '$said'"
said=$(deps "libsdl2-dev" play) || fail "play refused without the window's packages: $said"
[[ $said == *"sudo apt-get install libsdl2-dev"* && $said == *"plays headless"* ]] ||
  fail "play did not say it builds without its window: '$said'"
said=$(deps "g++ libsdl2-dev" play) && fail "play went on without a compiler"
[[ $said == *"sudo apt-get install g++ libsdl2-dev"* && $said == *"cannot be built"* ]] ||
  fail "play did not name the missing compiler: '$said'"

# A machine set up only to play has no GoogleTest or Google Benchmark: the game
# still configures, with its install.
plain="$scratch/plain-build"
cmake -S "$source_dir" -B "$plain" -G Ninja -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >"$scratch/plain.log" 2>&1 ||
  fail "no configure without the test packages: $(cat "$scratch/plain.log")"
targets=$(ninja -C "$plain" -t targets all)
[[ $targets == *$'\nmilestones: '* && $targets == *$'\ninstall: '* ]] || fail "no game or install target without them"
[[ $targets != *"app_tests:"* ]] || fail "the tests were configured without GoogleTest"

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
echo "play scripts: progress, the two sets of packages, a build without the test packages and a moved clone's build folder all work"
