#!/usr/bin/env bash
# Builds the fuzz preset (clang, the whole tree instrumented) and runs each
# fuzz target for a short, bounded time over a copy of its seeds. Exits non-zero
# when a fuzzer finds a crash; the crashing input is left under build/fuzz/.
# FUZZ_SECONDS overrides the run time of each target (default 10).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-10}"
# target, seed files, dictionary
targets=(
  "level_reader_fuzz|Assets/_Data/Levels Assets/_Data/Ads|fuzz/level_reader.dict"
  "prefs_fuzz|fuzz/seeds/prefs|fuzz/prefs.dict"
  "remote_config_fuzz|fuzz/seeds/remote_config|fuzz/remote_config.dict"
)

cmake --preset fuzz >/dev/null
# The whole tree: the fuzz build is also the check that clang builds every part of it.
cmake --build --preset fuzz

for t in "${targets[@]}"; do
  IFS='|' read -r name seeds dict <<<"$t"
  echo "--- ${name}: ${seconds} s"
  # libFuzzer adds the inputs it finds to its corpus folder: keep the seeds out of it.
  corpus="build/fuzz/corpus/${name}"
  rm -rf "$corpus"
  mkdir -p "$corpus"
  for dir in $seeds; do cp "$dir"/* "$corpus"/; done
  "build/fuzz/fuzz/${name}" "$corpus" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -dict="$dict" -artifact_prefix="build/fuzz/${name}-" -print_final_stats=1
done
