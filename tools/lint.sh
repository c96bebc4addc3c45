#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Static analysis of the program's own sources: clang-format (layout in .clang-format,
# over every C++ file of the repository), clang-tidy (checks in .clang-tidy), clazy
# (Qt's pitfalls) and cppcheck, over the sources of the build's compile database
# (tests, benchmarks and generated files aside).  Each finding fails the run; a
# suppression in the code says why it is there.  Usage: tools/lint.sh BUILD_DIR.
set -euo pipefail
build=${1:-build}
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)
db=$build/compile_commands.json
[[ -f $db ]] || { echo "lint: $db missing; configure the build first"; exit 2; }

# The program's sources the build compiles: inside the tree, not tests, benchmarks or
# generated code.
mapfile -t sources < <(/usr/bin/python3 - "$db" "$top" <<'PY'
import json, os, sys
db, top = sys.argv[1], os.path.realpath(sys.argv[2]) + "/"
seen = set()
for entry in json.load(open(db)):
    f = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
    rel = f[len(top):] if f.startswith(top) else None
    if rel is None or rel.split("/")[0] in ("tests", "bench", "tools") or "_autogen/" in rel:
        continue
    if rel.startswith("build") or f in seen:
        continue
    seen.add(f)
    print(f)
PY
)
# The core has no Qt: clazy looks at the rest.
qt_sources=()
for f in "${sources[@]}"; do
    case $f in */date/* | */calendar/* | */cli/*) ;; *) qt_sources+=("$f") ;; esac
done

status=0
echo "clang-format"
(cd "$top" && git ls-files '*.cpp' '*.hpp' | xargs clang-format --dry-run -Werror) || status=1

echo "clang-tidy: ${#sources[@]} files"
run-clang-tidy -quiet -p "$build" -j "$jobs" "${sources[@]}" >"$build/lint-tidy.log" 2>&1 || status=1
grep -E "warning:|error:" "$build/lint-tidy.log" && status=1

echo "clazy: ${#qt_sources[@]} files"
export CLAZY_CHECKS="level0,level1,qt6-deprecated-api-fixes,missing-qobject-macro,container-inside-loop,qstring-allocations,-non-pod-global-static"
export CLAZY_HEADER_FILTER="$top/(platform|settings|tray|ui|app)/"
printf '%s\n' "${qt_sources[@]}" | xargs -P "$jobs" -n 1 \
    clazy-standalone -p "$db" 2>"$build/lint-clazy.log" >/dev/null || status=1
grep -E "warning:|error:" "$build/lint-clazy.log" && status=1

echo "cppcheck"
# The sources are the Linux build's: _WIN32 is never defined for them.
cppcheck --quiet --std=c++20 --language=c++ --library=qt --enable=warning,performance,portability \
    -U_WIN32 --inline-suppr --error-exitcode=1 -j "$jobs" -I "$top" -I "$build/generated" \
    --suppress=missingIncludeSystem --suppress=unknownMacro "${sources[@]}" || status=1

echo "quotation marks"
# What the program says is German and quotes „so“: a «…» in a text it shows, writes or
# installs (a string, not a comment; the tests and documents may quote as they like).
(cd "$top" && git grep -nP '"[^"\n]*[«»][^"\n]*"' -- ':!tests' ':!docs' ':!bench' ':!*.md' \
    ':!tools/lint.sh' | grep -vP '^\S+:\d+:\s*(//|#)') && status=1

if ((status)); then echo "lint: findings above"; else echo "lint: no findings"; fi
exit $status
