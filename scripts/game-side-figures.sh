#!/usr/bin/env bash
# Figures of how the game side hangs together, for a maintainer weighing a
# refactor before and after:
#   - stage labels: `case LevelType::` and `case MomTypes::` lines per file;
#   - ending look-ups: `LevelNNEnding::Instance()` per file;
#   - the health band rule written out: code comparing with 33 or 66, or setting
#     a threshold to one of them, per file (comments are not counted);
#   - health readers: files that read `healthDefaultValue`;
#   - adapters that reach the ad manager by its instance;
#   - include circles among the units of framework/, levelgen/, monetisation/,
#     interface/ and gameplay/ (a header and its source are one unit; a source
#     without a header of its own belongs to the class whose members it defines).
# With --circles it prints only the circles and fails when there is one, which
# is how scripts/check-includes.sh uses it.
set -euo pipefail
cd "$(dirname "$0")/.."

game_folders=(framework levelgen monetisation interface gameplay)
all_game=(framework levelgen monetisation interface gameplay content app)

sources() { git ls-files --cached --others --exclude-standard -- "$@" | grep -E '\.(cpp|h)$' || true; }

# Per-file counts of code lines (comments dropped) matching a pattern, with a total.
count_lines() {
    local title=$1 pattern=$2
    shift 2
    local total=0 files=0 n f
    echo "== ${title}"
    while read -r f; do
        n=$(sed -E 's://.*$::' "$f" | grep -cE "$pattern" || true)
        if ((n > 0)); then
            printf '  %4d  %s\n' "$n" "$f"
            total=$((total + n))
            files=$((files + 1))
        fi
    done < <(sources "$@")
    echo "  total ${total} in ${files} file(s)"
}

# "unit<TAB>included unit" for every include between units of the game folders.
unit_edges() {
    local f
    sources "${game_folders[@]}" | while read -r f; do
        printf 'FILE\t%s\n' "$f"
        # Includes of game headers.
        grep -oE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[^"]+"' "$f" | sed -E 's/.*"([^"]+)"/INC\t\1/' || true
        # Member definitions, to place a source that has no header of its own.
        if [[ $f == *.cpp && ! -f ${f%.cpp}.h ]]; then
            grep -oE '^[A-Za-z].*\b[A-Z][A-Za-z0-9_]*::[A-Za-z_~]+\(' "$f" |
                grep -oE '\b[A-Z][A-Za-z0-9_]*::' | sed -E 's/::$//; s/^/DEF\t/' || true
        fi
    done | awk -F'\t' '
    function stem(path) { sub(/\.(cpp|h)$/, "", path); return path }
    function dir(path) { sub(/\/[^\/]*$/, "", path); return path }
    $1 == "FILE" { file = $2; files[file] = 1; next }
    $1 == "INC" { inc[file, ++ninc[file]] = $2; next }
    $1 == "DEF" { defs[file, $2]++; next }
    END {
        # Headers are units; a source with a header of the same stem joins it.
        for (f in files) if (f ~ /\.h$/) { unit[f] = stem(f); isunit[stem(f)] = 1 }
        for (f in files) {
            if (f !~ /\.cpp$/) continue
            s = stem(f)
            if (s in isunit) { unit[f] = s; continue }
            # The class this source defines most members of, among its folder.s headers.
            best = ""; bestn = 0; d = dir(f)
            for (u in isunit) {
                if (dir(u) != d) continue
                name = u; sub(/.*\//, "", name)
                n = defs[f, name] + 0
                if (n > bestn) { best = u; bestn = n }
            }
            unit[f] = best != "" ? best : s
        }
        for (f in files)
            for (i = 1; i <= ninc[f]; i++) {
                t = inc[f, i]
                if (!(t in unit)) continue
                if (unit[t] != unit[f]) print unit[f] "\t" unit[t]
            }
    }' | sort -u
}

# Strongly connected components of more than one unit (Tarjan's algorithm).
circles() {
    unit_edges | awk -F'\t' '
    function visit(v,    i, w) {
        index_of[v] = counter; low[v] = counter; counter++
        stack[++top] = v; on_stack[v] = 1
        for (i = 1; i <= nout[v]; i++) {
            w = out[v, i]
            if (!(w in index_of)) { visit(w); if (low[w] < low[v]) low[v] = low[w] }
            else if (on_stack[w] && index_of[w] < low[v]) low[v] = index_of[w]
        }
        if (low[v] == index_of[v]) {
            size = 0; members = ""
            do {
                w = stack[top--]; on_stack[w] = 0; size++
                members = members " " w
            } while (w != v)
            if (size > 1) { found++; printf "  circle of %d units:%s\n", size, members }
        }
    }
    { out[$1, ++nout[$1]] = $2; nodes[$1] = 1; nodes[$2] = 1 }
    END {
        counter = 0; top = 0; found = 0
        for (v in nodes) if (!(v in index_of)) visit(v)
        printf "  %d circle(s)\n", found
        exit found > 0
    }'
}

if [[ ${1:-} == --circles ]]; then
    if ! out=$(circles); then
        echo "$out" | sort
        echo "circle check: units of ${game_folders[*]} include each other in a circle"
        exit 1
    fi
    echo "circle check: no include circle among the units of ${game_folders[*]}"
    exit 0
fi

count_lines "stage labels (case LevelType:: / case MomTypes::)" 'case[[:space:]]+(LevelType|MomTypes)::' "${all_game[@]}"
count_lines "ending look-ups (LevelNNEnding::Instance())" 'Level0[1-8]Ending::Instance\(\)' "${all_game[@]}"
count_lines "health band rule written out (compared with or set to 33 or 66)" \
    '([<>]=?[[:space:]]*(33|66)(\.0*)?f?([^0-9.]|$))|(=[[:space:]]*(33|66)(\.0*)?f?;)|(\{(33|66)\})' "${all_game[@]}"
count_lines "health readers (healthDefaultValue)" 'healthDefaultValue' "${all_game[@]}"
count_lines "adapters reaching the manager (AdsManager::Instance() in AdNetwork*)" 'AdsManager::Instance\(\)' monetisation/AdNetwork*
echo "== include circles among the units of ${game_folders[*]}"
circles | sort || true
