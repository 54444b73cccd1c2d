#!/usr/bin/env python3
"""Runs clang-tidy with the checks of .clang-tidy over the whole tree, the files given, or those changed.

    tools/scripts/tidy.py                       everything under src, tools, bench and tests (not tests/fuzz)
    tools/scripts/tidy.py src/runtime tests/runtime/TaskTests.cpp
    tools/scripts/tidy.py --changed             what differs from main, committed or not

The build folder (build/dev by default) must have been built, for the files that Qt generates. Its compile
database uses GCC's precompiled headers, which clang cannot read, so a copy without them is written to
BUILD/tidy/. A header is checked through the .cpp beside it, or else through one that includes it. Exits 1
when there is a finding.
"""

import argparse
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
FOLDERS = ("src", "tools", "bench", "tests")
SKIPPED = ("tests/fuzz/",)
# What only GCC needs for its precompiled headers, GCC's -Wno-restrict, which clang does not know, and -Werror,
# which would turn clang's own warnings into errors.
DROPPED = {"-fpch-preprocess", "-Winvalid-pch", "-Wno-restrict", "-Werror"}
FINDING = re.compile(r"^(\S+?):(\d+):(\d+): (warning|error): ")
# clang 14 cannot read the range adaptors of GCC 12's library (`v | std::views::reverse` and the like), which
# the code uses as GCC reads them. Its errors there are not findings.
UNREADABLE = re.compile(
    r"/include/c\+\+/\d+/.*: error: "
    r"|: error: invalid operands to binary expression .*(ranges::views|_Elements<)"
    r"|: error: no matching function for call to object of type 'const std::ranges::views::"
)
COLOUR = re.compile(r"\x1b\[[0-9;]*m")


def find_tool(*names):
    for name in names:
        path = shutil.which(name)
        if path:
            return path
    sys.exit(f"{names[0]} is missing: install Debian's clang-tidy package")


def without_pch(command):
    kept = []
    for word in shlex.split(command):
        if kept and kept[-1] == "-include" and word.endswith("cmake_pch.hxx"):
            kept.pop()
        elif word not in DROPPED:
            kept.append(word)
    return shlex.join(kept)


def write_database(build):
    source = build / "compile_commands.json"
    if not source.exists():
        sys.exit(f"{source} is missing: configure the build first (cmake --preset dev)")
    entries = [
        {**entry, "command": without_pch(entry["command"])}
        for entry in json.loads(source.read_text())
        if entry["file"].startswith(str(ROOT) + "/") and not entry["file"].startswith(str(build) + "/")
    ]
    target = build / "tidy"
    target.mkdir(exist_ok=True)
    (target / "compile_commands.json").write_text(json.dumps(entries, indent=1))
    return target, {entry["file"] for entry in entries}


def in_tree(path):
    relative = path.relative_to(ROOT).as_posix()
    return relative.split("/")[0] in FOLDERS and not relative.startswith(SKIPPED)


def changed_files():
    def git(*args):
        return subprocess.run(["git", *args], cwd=ROOT, check=True, capture_output=True, text=True).stdout.split()

    base = git("merge-base", "HEAD", "main")[0]
    names = set(git("diff", "--name-only", base)) | set(git("ls-files", "--others", "--exclude-standard"))
    return [ROOT / name for name in sorted(names) if (ROOT / name).exists()]


def includes(text, path, header):
    """Whether the file at `path` includes the header, by its path from src/ or tests/ or beside it."""
    bases = [base for base in (ROOT / "src", ROOT / "tests") if header.is_relative_to(base)]
    names = [header.relative_to(base).as_posix() for base in bases]
    if path.parent == header.parent:
        names.append(header.name)
    return any(f'#include "{name}"' in text for name in names)


def includer(header, known):
    """A .cpp that includes the header, directly or through other headers, to check the header through."""
    beside = header.with_suffix(".cpp")
    if str(beside) in known:
        return str(beside)
    paths = [path for folder in FOLDERS for path in sorted((ROOT / folder).rglob("*"))]
    texts = {path: path.read_text(encoding="utf-8") for path in paths if path.suffix in (".h", ".cpp")}
    queue, seen = [header], {header}
    while queue:
        included = queue.pop(0)
        for path, text in texts.items():
            if not includes(text, path, included):
                continue
            if str(path) in known:
                return str(path)
            if path.suffix == ".h" and path not in seen:
                seen.add(path)
                queue.append(path)
    return None


def chosen_files(arguments, changed, known):
    paths = changed_files() if changed else [Path(name).resolve() for name in arguments or FOLDERS]
    chosen = set()
    for path in paths:
        if path.is_dir():
            candidates = [str(p) for p in path.rglob("*.cpp")]
        elif path.suffix == ".h":
            candidates = [includer(path, known)]
        elif path.suffix == ".cpp":
            candidates = [str(path)]
        else:
            continue
        for candidate in candidates:
            if candidate in known and in_tree(Path(candidate)):
                chosen.add(candidate)
            elif not path.is_dir() and in_tree(path):
                print(f"nothing in the compile database includes {path.relative_to(ROOT)}", file=sys.stderr)
    return sorted(chosen)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("paths", nargs="*", help="files or folders; by default the whole tree")
    parser.add_argument("--build", default="build/dev", help="a configured and built build folder")
    parser.add_argument("--changed", action="store_true", help="the files that differ from main")
    parser.add_argument("-j", "--jobs", type=int, default=3, help="files at once (default 3)")
    parser.add_argument("--fix", action="store_true", help="apply the fixes that clang-tidy offers")
    options = parser.parse_args()

    build = (ROOT / options.build).resolve()
    database, known = write_database(build)
    files = chosen_files(options.paths, options.changed, known)
    if not files:
        print("no files to check")
        return 0

    runner = find_tool("run-clang-tidy", "run-clang-tidy-14")
    tidy = find_tool("clang-tidy", "clang-tidy-14")
    command = [runner, "-clang-tidy-binary", tidy, "-p", str(database), "-j", str(options.jobs), "-quiet"]
    if options.fix:
        applier = find_tool("clang-apply-replacements", "clang-apply-replacements-14")
        command += ["-fix", "-clang-apply-replacements-binary", applier]
    # The runner takes regular expressions; each of these matches one file.
    command += ["^" + re.escape(name) + "$" for name in files]
    print(f"checking {len(files)} files", file=sys.stderr)
    process = subprocess.run(command, cwd=ROOT, capture_output=True, text=True, env={**os.environ, "TERM": "dumb"})

    findings, unreadable = {}, set()
    unit, block = None, None
    for line in COLOUR.sub("", process.stdout).splitlines():
        if line.startswith(tidy):
            unit, block = line.split()[-1], None  # the runner's echo of each command
        elif FINDING.match(line):
            if UNREADABLE.search(line):
                unreadable.add(unit)
                block = None
            else:
                # A header's finding comes again with each file that includes it.
                block = None if line in findings else findings.setdefault(line, [line])
        elif block is not None:
            block.append(line)
    for lines in findings.values():
        print("\n".join(lines))
    quiet = re.compile(r"^\d+ warnings?( and \d+ errors?)? generated\.$|^Suppressed |^Use -header-|^Error while|^\s*$")
    for line in COLOUR.sub("", process.stderr).splitlines():
        if not quiet.match(line):
            print(line, file=sys.stderr)
    if unreadable:
        names = ", ".join(sorted(Path(name).relative_to(ROOT).as_posix() for name in unreadable))
        print(f"not counted: clang 14 cannot read the range adaptors in {names}", file=sys.stderr)
    print(f"{len(findings)} findings in {len(files)} files", file=sys.stderr)
    # clang-tidy fails on the errors that are not counted, too.
    return 1 if findings or (process.returncode and not unreadable) else 0


if __name__ == "__main__":
    sys.exit(main())
