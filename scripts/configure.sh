#!/usr/bin/env bash
# Configures a CMake preset's build folder. A clone that was moved or copied
# keeps a build folder whose cache names the old place, which CMake refuses to
# use: such a folder is cleared and configured afresh here.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:?usage: scripts/configure.sh PRESET}
dir="build/${preset}"
cache="${dir}/CMakeCache.txt"
if [[ -f "$cache" ]]; then
  made_in=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache")
  here=$(pwd -P)
  there=$(cd "$made_in" 2>/dev/null && pwd -P || true)
  if [[ "$there" != "$here" ]]; then
    echo "The ${preset} build was made for a clone at ${made_in:-an unknown place}; configuring it afresh here."
    rm -rf "$dir"
  fi
fi
cmake --preset "$preset" >/dev/null
