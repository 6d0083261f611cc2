#!/usr/bin/env bash
# Installs the Debian packages a task needs, once, in two sets:
#   scripts/deps.sh play   building and playing the game (what ./play needs)
#   scripts/deps.sh test   that and the test tools (what ./test needs)
# Safe to run again: it only calls apt-get when something is missing. Run as
# root it installs what is missing; otherwise it names it and the apt-get line
# to run. For `play` only the compiler, CMake, Ninja and the JSON library are
# indispensable: without the window's packages the game builds and plays
# headless, and the script says so and goes on.
set -euo pipefail

task=${1:-play}

# Building and playing: without these nothing builds.
build=(cmake ninja-build g++ nlohmann-json3-dev)
# The window: SDL2, OpenGL through Mesa (software rendering where there is no
# graphics card), stb for glyphs, screenshots and the icon, a bold font, a font
# with Chinese characters and the icon font.
window=(pkgconf libsdl2-dev libgl-dev libgl1-mesa-dri libstb-dev fonts-dejavu-core fonts-wqy-microhei
        fonts-font-awesome)
# The tests: GoogleTest and Google Benchmark, clang with libFuzzer for the fuzz
# runs, clang-format for the format check, a virtual display for the window
# tour, and the checker of the installed desktop entry.
tests=(libgtest-dev libgmock-dev googletest libbenchmark-dev clang libclang-rt-14-dev clang-format xvfb xauth
       desktop-file-utils)

case "$task" in
  play) wanted=("${build[@]}" "${window[@]}") ;;
  test) wanted=("${build[@]}" "${window[@]}" "${tests[@]}") ;;
  *)
    echo "usage: scripts/deps.sh [play|test]" >&2
    exit 2
    ;;
esac

if ! command -v dpkg-query >/dev/null 2>&1; then
  echo "No dpkg-query: not a Debian system, so the packages are not checked. Needed: ${wanted[*]}" >&2
  exit 0
fi

is_missing() { ! dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
missing=()
for p in "${wanted[@]}"; do
  if is_missing "$p"; then missing+=("$p"); fi
done
((${#missing[@]} == 0)) && exit 0

if [[ $(id -u) -eq 0 ]]; then
  echo "Installing: ${missing[*]}"
  # apt's own output is kept aside and shown only when it fails.
  log=$(mktemp "${TMPDIR:-/tmp}/milestones-apt-XXXXXX")
  export DEBIAN_FRONTEND=noninteractive
  if ! { apt-get update -qq && apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    echo "The packages could not be installed." >&2
    exit 1
  fi
  rm -f "$log"
  exit 0
fi

echo "Missing packages: ${missing[*]}" >&2
echo "Install them with: sudo apt-get install ${missing[*]}" >&2
if [[ $task == play ]]; then
  for p in "${build[@]}"; do
    for m in "${missing[@]}"; do
      if [[ $p == "$m" ]]; then
        echo "The game cannot be built without them." >&2
        exit 1
      fi
    done
  done
  echo "Until they are installed the game builds without its window and plays headless." >&2
  exit 0
fi
echo "The tests cannot run without them." >&2
exit 1
