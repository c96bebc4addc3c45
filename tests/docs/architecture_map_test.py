#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""docs/architecture.md against the tree, so the map cannot drift: every file and
folder it names exists, every folder of the tree is on it, and no source includes a
folder that its table lists below the source's own.

    architecture_map_test.py SOURCE-DIR
"""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1]).resolve()
page = (root / "docs/architecture.md").read_text(encoding="utf-8")
failures = []

# Files the build makes: named on the page, never in the tree.
GENERATED = {"compile_commands.json"}
EXTENSIONS = (".cpp", ".hpp", ".sh", ".py", ".md", ".txt", ".json", ".cmake", ".ini", ".nsi")
SKIP_DIRS = {".git", "docs"}


def tree_files():
    for path in root.rglob("*"):
        rel = path.relative_to(root)
        top = rel.parts[0]
        # Build folders (the presets' and Debian's) hold copies and outputs.
        if top in SKIP_DIRS or top.startswith(("build", "obj-", ".")) or top == "debian" and len(rel.parts) > 1 and rel.parts[1] in ("tagweiser", ".debhelper"):
            continue
        if path.is_file():
            yield rel


files = list(tree_files())
names = {f.name for f in files}

# 1. Every path in `…` exists: a folder, a file, a pattern, or a file's bare name.
for token in sorted(set(re.findall(r"`([^`\n]+)`", page))):
    if " " in token or token in GENERATED:
        continue
    if "/" in token:
        if "*" in token:
            found = any(root.glob(token))
        else:
            found = (root / token).exists()
    elif token.endswith(EXTENSIONS):
        found = token in names
    else:
        continue
    if not found:
        failures.append(f"the page names `{token}`, which is not in the tree")

# 2. Every folder of the tree (and every test folder) is on the page.
rows = re.findall(r"^\| ((?:`[^`]+/`(?:, )?)+) \|", page, re.M)
table = [name for row in rows for name in re.findall(r"`([^`]+)/`", row)]
tops = sorted({f.parts[0] for f in files if len(f.parts) > 1})
for top in tops:
    if top not in table:
        failures.append(f"the folder {top}/ is not in the page's table")
for sub in sorted({f.parts[1] for f in files if len(f.parts) > 2 and f.parts[0] == "tests"}):
    if f"tests/{sub}" not in page:
        failures.append(f"the test folder tests/{sub}/ is not on the page")

# 3. A source includes only its own folder and those above it in the table.
layers = [t for t in table if (root / t).is_dir() and any((root / t).glob("*.[ch]pp"))]
rank = {name: i for i, name in enumerate(layers)}
include = re.compile(r'^\s*#\s*include\s+"([^"/]+)/', re.M)
for f in files:
    if f.suffix not in (".cpp", ".hpp") or f.parts[0] not in rank:
        continue
    for used in include.findall((root / f).read_text(encoding="utf-8", errors="replace")):
        if used in rank and rank[used] > rank[f.parts[0]]:
            failures.append(f"{f} includes {used}/, below {f.parts[0]}/ in the table")

for failure in failures:
    print("FAIL", failure)
print(f"{len(failures)} problems; layers in order: {' '.join(layers)}")
sys.exit(1 if failures else 0)
