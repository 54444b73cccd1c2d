#!/usr/bin/env python3
"""Checks that the includes under src/ point down the layers of docs/architecture.md."""

import re
import sys
from pathlib import Path

FEATURES = set("analytics data debug economy events guidance progression rewards social store".split())
LAYERS = [{"runtime"}, {"engine"}, {"core"}, {"model"}, {"platform"}, {"ui"}, FEATURES]

ALLOWED = {folder: set().union(*LAYERS[: depth + 1]) for depth, layer in enumerate(LAYERS) for folder in layer}
ALLOWED["backend"] = {"backend", "runtime"}
ALLOWED["standins"] = {"standins"} | ALLOWED["ui"]
ALLOWED["app"] = {"app"} | set(ALLOWED)

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.MULTILINE)
QT_HEADER = re.compile(r"Q[A-Zt]|q\w+\.h|private/q")
# Qt's private headers change from one version of Qt to the next, so they are kept to one file.
QT_INTERNALS = "engine/qt/QtInternals.cpp"


def faults(path, includes, uses_qt):
    folder = path.split("/")[0]
    if folder not in ALLOWED:
        yield f"src/{folder} is not a known layer"
        return
    for name in includes:
        target = name.split("/")[0]
        if name.startswith(".."):
            yield f"write {name} from src/"
        elif "/private/" in name and path != QT_INTERNALS:
            yield f"{name} is one of Qt's private headers, which only src/{QT_INTERNALS} includes"
        elif target in ALLOWED and target not in ALLOWED[folder]:
            yield f"{folder} may not include {name}"
        elif folder != "engine" and uses_qt(name):
            yield f"{name} brings in Qt, which only the engine may use"


def main():
    root = Path(__file__).resolve().parents[2] / "src"
    files = {
        path.relative_to(root).as_posix(): INCLUDE.findall(path.read_text(encoding="utf-8"))
        for path in sorted(root.rglob("*"))
        if path.suffix in (".h", ".cpp")
    }

    def uses_qt(name, seen=()):
        if name not in files:
            return bool(QT_HEADER.match(name))
        return name not in seen and any(uses_qt(inner, (*seen, name)) for inner in files[name])

    found = [f"src/{path}: {fault}" for path, includes in files.items() for fault in faults(path, includes, uses_qt)]
    print("\n".join(found) or f"{len(files)} files include only what they may.")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
