#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""docs/architecture.md against the tree, so the map cannot drift: every file, folder
and identifier it names exists (a file named in a folder's row in that folder), every
folder of the tree is on it, no source includes a folder that its table lists below the
source's own, no `#if` switches on the system outside the files chosen per system, and
the Qt-free targets link no Qt.  The build runs it.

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
EXTENSIONS = (".cpp", ".hpp", ".sh", ".py", ".md", ".txt", ".json", ".cmake", ".ini", ".nsi",
              ".in")
SKIP_DIRS = {".git", "docs"}
# The program's folders, whose sources the layering and the #if rule bind.
PROGRAM = ("date", "calendar", "platform", "cli", "settings", "tray", "print", "ui", "app",
           "tools")
# Files chosen per system by their names.
PER_SYSTEM = re.compile(r"_(posix|linux|windows|xdg|fontconfig)\.(cpp|hpp)$")
# A conditional that asks the compiler, not the system, with the reason.
ALLOWED_IF = {
    "platform/error_text.cpp": "EDQUOT",  # whether the system names a disk quota
}
# The targets that must stay free of Qt.
QT_FREE = ["tagweiser_date", "tagweiser_calendar", "tagweiser_cli", "tagweiser_setting_text",
           "tagweiser_system", "tagweiser"]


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
sources = {f: (root / f).read_text(encoding="utf-8", errors="replace") for f in files
           if f.suffix in (".cpp", ".hpp", ".txt", ".cmake", ".sh", ".py", ".in")}
words = set()
for text in sources.values():
    words.update(re.findall(r"[A-Za-z_][A-Za-z0-9_]*", text))

# 1. Every path in `…` exists: a folder, a file, a pattern, or a file's bare name; every
#    identifier is a word of the sources (a member with its class: both).
for token in sorted(set(re.findall(r"`([^`\n]+)`", page))):
    if " " in token or token in GENERATED:
        continue
    if "/" in token:
        found = any(root.glob(token)) if "*" in token else (root / token).exists()
    elif token.endswith(EXTENSIONS):
        found = token in names
    elif re.fullmatch(r"Q[A-Z]\w*", token):
        continue  # Qt's own classes
    elif re.fullmatch(r"_[a-z]+", token):
        found = any(n.split(".")[0].endswith(token) for n in names)  # a per-system suffix
    elif re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_~][A-Za-z0-9_]*)*", token):
        parts = token.split("::")
        found = all(p in words for p in parts)
        if found and len(parts) > 1:
            # A member: named in a source that names its class.
            found = any(parts[-2] in text and re.search(r"\b" + parts[-1] + r"\b", text)
                        for text in sources.values())
    else:
        continue
    if not found:
        failures.append(f"the page names `{token}`, which is not in the tree")

# 2. Every folder of the tree, its subfolders and every test folder are on the page.
rows = re.findall(r"^\| ((?:`[^`]+/`(?:, )?)+) \|\s*([^|]*?)\s*\| ([^\n]*) \|$", page, re.M)
table = [name for folders, _, _ in rows for name in re.findall(r"`([^`]+)/`", folders)]
tops = sorted({f.parts[0] for f in files if len(f.parts) > 1})
for top in tops:
    if top not in table:
        failures.append(f"the folder {top}/ is not in the page's table")
for sub in sorted({"/".join(f.parts[:2]) for f in files if len(f.parts) > 2 and f.parts[0] in PROGRAM}):
    if f"`{sub}/`" not in page:
        failures.append(f"the folder {sub}/ is not on the page")
for sub in sorted({f.parts[1] for f in files if len(f.parts) > 2 and f.parts[0] == "tests"}):
    if f"tests/{sub}" not in page:
        failures.append(f"the test folder tests/{sub}/ is not on the page")

# 3. What a folder's row says it holds is in that folder: each `stem` that names a
#    source, test or script of the tree names one of that folder.
stems = {f.stem for f in files if f.suffix in (".cpp", ".hpp")}
for folders, _, holds in rows:
    folder_names = re.findall(r"`([^`]+)/`", folders)
    for stem in re.findall(r"`([a-z][a-z0-9_]*)`", holds):
        if stem not in stems:
            continue
        if not any((root / d / (stem + ext)).exists() for d in folder_names
                   for ext in (".cpp", ".hpp")):
            failures.append(f"the row of {', '.join(folder_names)} names `{stem}`, which is elsewhere")

# 4. A source includes only its own folder and those above it in the table.
layers = [t for t in table if (root / t).is_dir() and any((root / t).glob("*.[ch]pp"))]
rank = {name: i for i, name in enumerate(layers)}
include = re.compile(r'^\s*#\s*include\s+"([^"/]+)/', re.M)
for f in files:
    if f.suffix not in (".cpp", ".hpp") or f.parts[0] not in rank:
        continue
    for used in include.findall(sources[f]):
        if used in rank and rank[used] > rank[f.parts[0]]:
            failures.append(f"{f} includes {used}/, below {f.parts[0]}/ in the table")

# 5. No conditional compilation outside the files chosen per system.
conditional = re.compile(r"^\s*#\s*(if|ifdef|ifndef|elif)\b(.*)$", re.M)
for f in files:
    if f.suffix not in (".cpp", ".hpp") or f.parts[0] not in PROGRAM or PER_SYSTEM.search(f.name):
        continue
    for _, condition in conditional.findall(sources[f]):
        allowed = ALLOWED_IF.get(str(f))
        if allowed is None or allowed not in condition:
            failures.append(f"{f} has #if{condition}: system code belongs in a file per system")

# 6. The Qt-free targets link no Qt, directly or through the targets they link.
links = {}
for text in (t for f, t in sources.items() if f.name == "CMakeLists.txt"):
    for target, libs in re.findall(r"target_link_libraries\(\s*([\w-]+)\s+([^)]*)\)", text):
        links.setdefault(target, set()).update(
            w for w in libs.split() if w not in ("PUBLIC", "PRIVATE", "INTERFACE"))
for target in QT_FREE:
    if target not in links and not any(re.search(r"add_(library|executable)\(\s*" + target + r"\b", t)
                                       for t in sources.values()):
        failures.append(f"the Qt-free target {target} is not in the build")
    seen, todo = set(), [target]
    while todo:
        t = todo.pop()
        for lib in links.get(t, ()):
            if lib.startswith(("Qt6::", "Qt::", "${Qt")):
                failures.append(f"{target} links {lib} (through {t})")
            elif lib not in seen:
                seen.add(lib)
                todo.append(lib)

for failure in failures:
    print("FAIL", failure)
print(f"{len(failures)} problems; layers in order: {' '.join(layers)}")
sys.exit(1 if failures else 0)
