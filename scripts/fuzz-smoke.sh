#!/usr/bin/env bash
# Builds the fuzz preset (clang, the whole tree with the fuzzer's coverage and
# the sanitizers) and runs every fuzz target for a short, bounded time over a copy
# of its seeds, a few at a time. Each fuzzer's own output goes to
# build/fuzz/logs/<target>.log, the build's to build/fuzz/build.log; what is
# printed is one line per target with the inputs it ran. A fuzzer that finds a
# fault has its report printed with the path of the input that causes it (under
# build/fuzz/artifacts/), and the run fails.
#
# FUZZ_SECONDS sets each target's time (default 15), FUZZ_JOBS how many run at
# once (default 4): seven targets take about 35 s.
set -uo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-15}"
parallel="${FUZZ_JOBS:-4}"
build=build/fuzz
# target | seed folders | dictionaries (none: -)
targets=(
  "level_reader_fuzz|Assets/_Data/Levels Assets/_Data/Ads|fuzz/level_reader.dict"
  "feedback_setting_fuzz|Assets/_Data/Interface fuzz/seeds/feedback_setting|fuzz/feedback_setting.dict"
  "install_check_fuzz|${build}/fuzz/seeds/install_check fuzz/seeds/install_check|fuzz/install_check.dict fuzz/level_reader.dict fuzz/feedback_setting.dict"
  "prefs_fuzz|fuzz/seeds/prefs|fuzz/prefs.dict"
  "remote_config_fuzz|fuzz/seeds/remote_config|fuzz/remote_config.dict"
  "journal_tail_fuzz|fuzz/seeds/journal_tail|fuzz/journal_tail.dict"
  "lock_file_fuzz|fuzz/seeds/lock_file|-"
)

# The whole tree: the fuzz build is also the check that clang builds every part of it.
scripts/configure.sh fuzz || exit 1
cmake --build --preset fuzz 2>&1 | tee "${build}/build.log" |
  scripts/build-progress.sh "Building the fuzz build (clang, instrumented)..."
status=${PIPESTATUS[0]}
if ((status != 0)); then
  echo "The fuzz build failed; its output follows (also in ${build}/build.log):"
  cat "${build}/build.log"
  exit "$status"
fi

logs="${build}/logs"
artifacts="${build}/artifacts"
rm -rf "$logs" "$artifacts"
mkdir -p "$logs" "$artifacts" "${build}/dicts"

# One target's run: its log, and its exit status and time beside it.
fuzz() {
  local name=$1 seeds=$2 dicts=$3
  # libFuzzer adds the inputs it finds to its corpus folder: keep the seeds out of it.
  local corpus="${build}/corpus/${name}"
  rm -rf "$corpus"
  mkdir -p "$corpus"
  for dir in $seeds; do find "$dir" -type f -exec cp {} "$corpus"/ \;; done
  local options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
    -artifact_prefix="${artifacts}/${name}-")
  if [[ $dicts != - ]]; then
    cat $dicts >"${build}/dicts/${name}.dict"
    options+=(-dict="${build}/dicts/${name}.dict")
  fi
  local start=$SECONDS
  "${build}/fuzz/${name}" "${options[@]}" "$corpus" >"${logs}/${name}.log" 2>&1
  echo "$? $((SECONDS - start))" >"${logs}/${name}.status"
}

running=0
for t in "${targets[@]}"; do
  IFS='|' read -r name seeds dicts <<<"$t"
  if ((running >= parallel)); then
    wait -n
    ((running--))
  fi
  fuzz "$name" "$seeds" "$dicts" &
  ((running++))
done
wait

thousands() { sed ':a;s/\B[0-9]\{3\}\>/,&/;ta' <<<"$1"; }

failed=0
for t in "${targets[@]}"; do
  name=${t%%|*}
  log="${logs}/${name}.log"
  read -r status took <"${logs}/${name}.status" || status=1 took=0
  # The count libFuzzer ends with, or the last it reported on the way.
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  [[ -n $runs ]] || runs=$(sed -n 's/^#\([0-9]*\)\s.*/\1/p' "$log" | tail -1)
  runs=$(thousands "${runs:-0}")
  if ((status == 0)); then
    echo "${name}: ${runs} runs in ${took} s, no crash; log ${log}"
    continue
  fi
  failed=1
  echo "${name}: FAILED after ${runs} runs in ${took} s (exit ${status}); log ${log}"
  # The fault's report: from the first line of it to where libFuzzer wrote the input.
  sed -n '/==[0-9]*==ERROR\|runtime error:\|deadly signal\|ERROR: libFuzzer\|==[0-9]*== ERROR/,$p' "$log" |
    grep -v '^stat::' | head -40 | sed 's/^/    /'
  input=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -1)
  if [[ -n $input ]]; then
    echo "    reproduce: ${build}/fuzz/${name} ${input}"
  else
    echo "    no input was written; the whole output is in ${log}"
  fi
done
exit "$failed"
