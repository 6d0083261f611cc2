#!/usr/bin/env bash
# The game in a real window under a virtual display (Xvfb): a scripted visit of
# the main menu, a run, the win panel and an upgrade, with fixed frame steps, a
# few seconds long, on two desktops: a small one (1280 × 720, where the window
# shrinks to fit) and a tall one (1080 × 1920, where it opens at 540 × 960). The
# tour itself fails on a code name among the texts it drew and on a garment gate
# that hardly changes the heroine's picture. Its pictures are saved in
# build/screenshots (the tall desktop's) and build/screenshots/1280x720, with the
# texts each drew in texts.json, and checked: none is blank, the run differs
# from the main menu, and the mixed sound is not silent.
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
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
rm -rf build/screenshots

# tour DESKTOP OUT: one tour on a virtual desktop of that size; the disk driver stands in for a sound card.
tour() {
  local desktop=$1 out=$2 log="$data/tour-$1.log" sound="$data/sound-$1.raw"
  echo "--- the window tour on a ${desktop/x/ × } desktop"
  timeout 180 xvfb-run -a -s "-screen 0 ${desktop}x24" \
    env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$sound" \
    "$game" --window-tour "$out" --data-dir "$data/$desktop" >"$log" 2>&1
  local status=$?
  grep -v "disk i/o audio\|Writing to file" "$log"
  if ((status != 0)); then
    echo "window tour: the scripted run on the ${desktop} desktop did not finish (exit status $status)"
    return 1
  fi
  "$check" --sound "$sound" "$out/1-main-menu.png" "$out/2-run.png" "$out/3-win-panel.png" "$out/5-upgrade.png"
}

failed=0
tour 1080x1920 build/screenshots || failed=1
tour 1280x720 build/screenshots/1280x720 || failed=1
exit $failed
