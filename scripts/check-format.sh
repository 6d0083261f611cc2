#!/usr/bin/env bash
# Fails when a C++ source differs from what .clang-format says, naming each file.
# Skips with a message when clang-format is not installed.
# Fix with: git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null 2>&1; then
  echo "format check skipped: clang-format is not installed"
  exit 0
fi

differ=()
while IFS= read -r f; do
  clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || differ+=("$f")
done < <(git ls-files '*.cpp' '*.h')

if ((${#differ[@]})); then
  echo "These files differ from .clang-format (run clang-format -i on them):"
  printf '  %s\n' "${differ[@]}"
  exit 1
fi
echo "format check: every source matches .clang-format"
