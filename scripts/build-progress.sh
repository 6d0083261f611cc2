#!/usr/bin/env bash
# Reads a Ninja build's output and shows how far it has got: one line rewritten
# in place on a terminal, else a line at every tenth of the way. Nothing is shown
# for a build with nothing to compile; the first compile or link step prints the
# headline given as the argument.
set -uo pipefail
headline=${1:-Building...}
last=-10
while IFS= read -r line; do
  [[ $line =~ ^\[([0-9]+)/([0-9]+)\]\ (Building|Linking) ]] || continue
  if ((last < 0)); then echo "$headline"; fi
  done_steps=${BASH_REMATCH[1]}
  all=${BASH_REMATCH[2]}
  percent=$((done_steps * 100 / all))
  if [[ -t 1 ]]; then
    printf '\r  %3d%%  step %d of %d' "$percent" "$done_steps" "$all"
  elif ((percent / 10 != last / 10)); then
    printf '  %3d%%  step %d of %d\n' "$percent" "$done_steps" "$all"
  fi
  last=$percent
done
if [[ -t 1 && $last -ge 0 ]]; then printf '\n'; fi
exit 0
