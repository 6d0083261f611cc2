#!/usr/bin/env bash
# Builds the level-reader fuzzer (preset `fuzz`, clang) and runs it for a short,
# bounded time over a copy of the shipped level files. Exits non-zero when the
# fuzzer finds a crash; the crashing input is left under build/fuzz/.
# FUZZ_SECONDS overrides the run time (default 20).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-20}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target level_reader_fuzz

# libFuzzer adds the inputs it finds to its corpus folder: keep the shipped files out of it.
corpus=build/fuzz/corpus
rm -rf "$corpus"
mkdir -p "$corpus"
cp Assets/_Data/Levels/*.asset "$corpus"/

build/fuzz/fuzz/level_reader_fuzz "$corpus" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -dict=fuzz/level_reader.dict -artifact_prefix=build/fuzz/ -print_final_stats=1
