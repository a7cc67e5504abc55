#!/usr/bin/env python3
"""Fails when a source file under src/ includes against the program's layers.

The core folders never include the windows or the application object; the
windows never include the application object; and within src/ui a folder
includes only itself and the folders it builds on (UI_ORDER, earliest first).
The compiler accepts every such include, since all of src/ is one include
root, so this walk is what keeps the folders free of cycles.
"""
import pathlib
import re
import sys

CORE = {"imprint", "disclaimer", "i18n", "prefs", "update", "support", "platform", "editing"}
UI_ORDER = [
    "look", "layout", "controls", "web", "menus", "dialogs",
    "settings", "windowing", "tabs", "windows", "commands",
]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def layer(path: str):
    """('core', folder), ('ui', subfolder), ('app', None), or None for other headers."""
    parts = path.split("/")
    if parts[0] in CORE:
        return ("core", parts[0])
    if parts[0] == "ui" and len(parts) > 2:
        return ("ui", parts[1])
    if parts[0] == "ui":
        return ("ui", None)
    if parts[0] == "app":
        return ("app", None)
    return None


def refusal(source, target):
    """Why `source` may not include `target`, or None when it may."""
    if source is None or target is None:
        return None
    if source[0] == "core" and target[0] in ("ui", "app"):
        return "the core includes no window code"
    if source[0] == "ui" and target[0] == "app":
        return "the windows never include the application object"
    if source[0] == "ui" and target[0] == "ui":
        if source[1] not in UI_ORDER or target[1] not in UI_ORDER:
            return "every file under src/ui belongs to one of " + ", ".join(UI_ORDER)
        if UI_ORDER.index(target[1]) > UI_ORDER.index(source[1]):
            return f"ui/{source[1]} builds on the folders before it, not on ui/{target[1]}"
    return None


def main(src_root: pathlib.Path) -> int:
    faults = []
    files = [p for p in src_root.rglob("*") if p.suffix in (".h", ".cpp")]
    if not files:
        print(f"no sources under {src_root}")
        return 1
    for file in files:
        relative = file.relative_to(src_root).as_posix()
        for included in INCLUDE.findall(file.read_text(encoding="utf-8")):
            why = refusal(layer(relative), layer(included))
            if why:
                faults.append(f"{relative} includes {included}: {why}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


# The rules on made-up paths: a rule broken so that it refuses nothing fails here.
RULE_CASES = [
    ("ui/windows/A.cpp", "ui/menus/B.h", False),
    ("ui/windows/A.cpp", "ui/settings/B.h", False),
    ("ui/settings/A.cpp", "ui/windows/B.h", True),
    ("ui/windows/A.cpp", "ui/commands/B.h", True),
    ("ui/menus/A.cpp", "ui/windows/B.h", True),
    ("ui/look/A.cpp", "ui/layout/B.h", True),
    ("ui/A.cpp", "ui/look/B.h", True),
    ("ui/web/A.cpp", "app/App.h", True),
    ("imprint/A.cpp", "ui/look/B.h", True),
    ("imprint/A.cpp", "i18n/B.h", False),
    ("app/App.cpp", "ui/windows/MainWindow.h", False),
]

if __name__ == "__main__":
    wrong = [c for c in RULE_CASES if (refusal(layer(c[0]), layer(c[1])) is not None) != c[2]]
    for case in wrong:
        print("rule wrong for", case)
    sys.exit(1 if wrong else main(pathlib.Path(sys.argv[1])))
