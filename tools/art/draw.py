#!/usr/bin/env python3
"""Redraws the game's pictures into content/art."""

import argparse
import importlib
import sys
from pathlib import Path

sys.dont_write_bytecode = True

HERE = Path(__file__).resolve().parent
ART = HERE.parents[1] / "content" / "art"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("words", nargs="*", help="draw only the pictures whose path contains one of these")
    words = parser.parse_args().words

    for subject in sorted((HERE / "subjects").glob("*.py")):
        importlib.import_module(f"subjects.{subject.stem}")
    catalogue = importlib.import_module("canvas").CATALOGUE
    names = [name for name in catalogue if not words or any(word in name for word in words)]
    for name in names:
        file = ART / f"{name}.svg"
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(catalogue[name]().svg(), encoding="utf-8")
    print(f"Drew {len(names)} pictures.")


if __name__ == "__main__":
    main()
