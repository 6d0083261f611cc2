#!/usr/bin/env bash
# Reads ctest's output and shows how far it has got instead of a line per test:
# one line rewritten in place on a terminal, else a line at every tenth of the
# way. Everything else ctest says (a failed test's line and its output, the
# summary) is passed on, with the dots that pad a failed test's name taken out.
set -uo pipefail
last=-10
shown=0
while IFS= read -r line; do
  # "      Start 12: Name": said again when the test ends.
  [[ $line =~ ^[[:space:]]+Start[[:space:]]+[0-9]+: ]] && continue
  if [[ $line =~ ^[[:space:]]*([0-9]+)/([0-9]+)\ Test\ +#[0-9]+:\ .*\ +Passed\ +[0-9.]+\ sec$ ]]; then
    done_tests=${BASH_REMATCH[1]}
    all=${BASH_REMATCH[2]}
    percent=$((done_tests * 100 / all))
    if [[ -t 1 ]]; then
      printf '\r  %3d%%  test %d of %d' "$percent" "$done_tests" "$all"
      shown=1
    elif ((percent / 10 != last / 10)); then
      printf '  %3d%%  test %d of %d\n' "$percent" "$done_tests" "$all"
    fi
    last=$percent
    continue
  fi
  if ((shown)); then
    printf '\r\033[K'
    shown=0
  fi
  [[ $line =~ ^(.*[^.\ ])\ +\.{3,}\ *(.*)$ ]] && line="${BASH_REMATCH[1]}  ${BASH_REMATCH[2]}"
  printf '%s\n' "$line"
done
if ((shown)); then printf '\r\033[K'; fi
exit 0
