#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# clang-tidy (the checks in .clang-tidy) over the files only the Windows build compiles
# (the *_windows.cpp files), from the mingw build's compile database, with clang's
# mingw target and the cross compiler's C++ library.  Each finding fails the run, as
# in tools/lint.sh.  Usage: tools/windows/lint.sh BUILD_DIR.
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
top=$(cd "$(dirname "$0")/../.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)
[[ -f $build/compile_commands.json ]] || { echo "lint: no compile database in $build"; exit 2; }

mapfile -t sources < <(/usr/bin/python3 - "$build/compile_commands.json" "$top" <<'PY'
import json, os, sys
top = os.path.realpath(sys.argv[2]) + "/"
files = {os.path.realpath(os.path.join(e["directory"], e["file"])) for e in json.load(open(sys.argv[1]))}
for f in sorted(files):
    if f.startswith(top) and f.endswith("_windows.cpp") and not f[len(top):].startswith(("tests/", "build")):
        print(f)
PY
)
# clang's own intrinsics, the cross compiler's C++ library and mingw's headers (the
# target finds those); the gcc flags clang does not know are not findings.
cxx=$(/usr/bin/python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))[0]["command"].split()[0])' \
    "$build/compile_commands.json")
gcc_lib=$(dirname "$("$cxx" -print-libgcc-file-name)")
args=(--extra-arg=--target=x86_64-w64-mingw32 --extra-arg=-Wno-unknown-warning-option
      --extra-arg=-nostdinc++ --extra-arg=-isystem"$gcc_lib/include/c++"
      --extra-arg=-isystem"$gcc_lib/include/c++/x86_64-w64-mingw32"
      --extra-arg=-isystem"$gcc_lib/include/c++/backward")
echo "clang-tidy (mingw): ${#sources[@]} files"
status=0
printf '%s\n' "${sources[@]}" | xargs -P "$jobs" -n 1 clang-tidy -quiet -p "$build" "${args[@]}" \
    >"$build/lint-tidy.log" 2>&1 || status=1
grep -E "warning:|error:" "$build/lint-tidy.log" && status=1
if ((status)); then echo "lint (mingw): findings above"; else echo "lint (mingw): no findings"; fi
exit $status
