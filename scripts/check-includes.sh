#!/usr/bin/env bash
# Fails when a source includes a folder that does not sit below its own, naming
# each file and line. The order, lowest first (docs/game-side.md says why):
#   platform < framework < {monetisation, levelgen} < interface < gameplay < content < app
# A folder includes itself and the folders before it; monetisation and levelgen
# stand side by side and include neither each other. tests/, bench/ and fuzz/ sit
# above all of these and are not checked; no game folder may include them.
# Then fails when units of the game folders include each other in a circle
# (scripts/game-side-figures.sh --circles names them).
set -euo pipefail
cd "$(dirname "$0")/.."

status=0

git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' |
    grep -E '^(platform|framework|monetisation|levelgen|interface|gameplay|content|app)/' |
    xargs -r grep -Hn -E '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[^"/]+/' |
    awk '
    function rank(folder) {
        if (folder == "platform") return 0
        if (folder == "framework") return 1
        if (folder == "monetisation" || folder == "levelgen") return 2
        if (folder == "interface") return 3
        if (folder == "gameplay") return 4
        if (folder == "content") return 5
        if (folder == "app") return 6
        return 7  # tests, bench, fuzz and anything else: above the game
    }
    {
        file = $0; sub(/:.*/, "", file)
        rest = substr($0, length(file) + 2)
        line = rest; sub(/:.*/, "", line)
        target = rest; sub(/^[^"]*"/, "", target); sub(/\/.*/, "", target)
        own = file; sub(/\/.*/, "", own)
        if (own == target) next
        if (rank(target) < rank(own)) next
        printf "%s:%s: %s includes %s, which does not sit below it\n", file, line, own, target
        bad++
    }
    END {
        if (bad) {
            print "include check: " bad " include(s) run against platform < framework < {monetisation, levelgen} < interface < gameplay < content < app"
            exit 1
        }
        print "include check: every include runs down the folder order"
    }' || status=1

scripts/game-side-figures.sh --circles || status=1
exit "$status"
