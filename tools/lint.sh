#!/usr/bin/env bash
# Static analysis of the program's own sources: clang-format (layout in .clang-format,
# over every C++ file of the repository), clang-tidy (checks in .clang-tidy), clazy
# (Qt's pitfalls) and cppcheck.  Each finding fails the run; a suppression in the
# code says why it is there.  Usage: tools/lint.sh BUILD_DIR (with compile_commands.json).
set -euo pipefail
build=${1:-build}
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)
db=$build/compile_commands.json
[[ -f $db ]] || { echo "lint: $db missing; configure the build first"; exit 2; }

# The production sources (tests, benchmarks and generated files are not linted).
mapfile -t sources < <(cd "$top" && git ls-files 'date/*.cpp' 'calendar/*.cpp' 'cli/*.cpp' \
    'platform/*.cpp' 'settings/*.cpp' 'tray/*.cpp' 'ui/*.cpp' 'app/*.cpp' |
    grep -v -x -e 'platform/registry.cpp' -e 'cli/autostart_windows.cpp' | sed "s|^|$top/|")
# (The two left out are built only for Windows: the compile commands are the Linux build's.)
qt_sources=()
for f in "${sources[@]}"; do
    case $f in */date/* | */calendar/* | */cli/*) ;; *) qt_sources+=("$f") ;; esac
done

status=0
echo "clang-format"
(cd "$top" && git ls-files '*.cpp' '*.hpp' | xargs clang-format --dry-run -Werror) || status=1

echo "clang-tidy: ${#sources[@]} files"
printf '%s\n' "${sources[@]}" | xargs -P "$jobs" -n 1 \
    clang-tidy -p "$build" --quiet 2>/dev/null >"$build/lint-tidy.log" || status=1
grep -E "warning:|error:" "$build/lint-tidy.log" && status=1

echo "clazy: ${#qt_sources[@]} files"
export CLAZY_CHECKS="level0,level1,qt6-deprecated-api-fixes,missing-qobject-macro,container-inside-loop,qstring-allocations,-non-pod-global-static"
export CLAZY_HEADER_FILTER="$top/(platform|settings|tray|ui|app)/"
printf '%s\n' "${qt_sources[@]}" | xargs -P "$jobs" -n 1 \
    clazy-standalone -p "$db" 2>"$build/lint-clazy.log" >/dev/null || status=1
grep -E "warning:|error:" "$build/lint-clazy.log" && status=1

echo "cppcheck"
cppcheck --quiet --std=c++20 --language=c++ --library=qt --enable=warning,performance,portability \
    --inline-suppr --error-exitcode=1 -j "$jobs" -I "$top" \
    --suppress=missingIncludeSystem --suppress=unknownMacro "${sources[@]}" || status=1

if ((status)); then echo "lint: findings above"; else echo "lint: no findings"; fi
exit $status
