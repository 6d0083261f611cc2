#!/usr/bin/env bash
# The game in a real window under a virtual display (Xvfb): a scripted visit of
# the main menu, a run, the win panel and an upgrade, with fixed frame steps, a
# few seconds long. Its pictures are saved in build/screenshots and checked: none
# is blank, the run differs from the main menu, and the mixed sound is not silent.
# Skipped, with a message, where Xvfb is not installed.
set -uo pipefail
cd "$(dirname "$0")/.."

if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "window tour skipped: xvfb-run is not installed (apt-get install xvfb)"
  exit 0
fi
game=build/default/milestones
check=build/default/screenshot_check
if [[ ! -x $check ]]; then
  echo "window tour: $check is missing: the default build has no window back end (run scripts/deps.sh)"
  exit 1
fi
out=build/screenshots
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
rm -rf "$out"
# A screen large enough for the 540 × 960 window; the disk driver stands in for a sound card.
timeout 180 xvfb-run -a -s "-screen 0 1280x1200x24" \
  env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$data/sound.raw" \
  "$game" --window-tour "$out" --data-dir "$data" >"$data/tour.log" 2>&1
status=$?
grep -v "disk i/o audio\|Writing to file" "$data/tour.log"
if ((status != 0)); then
  echo "window tour: the scripted run did not finish (exit status $status)"
  exit 1
fi
"$check" --sound "$data/sound.raw" "$out/1-main-menu.png" "$out/2-run.png" "$out/3-win-panel.png" "$out/5-upgrade.png"
