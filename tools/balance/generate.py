#!/usr/bin/env python3
"""Writes the balances, the event schedule, the A/B tests and their English texts into content/."""

import argparse
import json
import sys
from pathlib import Path

sys.dont_write_bytecode = True

import capsules
import cast
import economy
import live
import missions
import operations
import rows
import store
from worlds import TOWN, VOYAGES

CONTENT = Path(__file__).resolve().parents[2] / "content"


def as_json(document):
    """One row to a line, so that a change reads well in a diff."""
    def line(value):
        return json.dumps(value, separators=(",", ":"), allow_nan=False)

    def table(value):
        return "[\n" + ",\n".join(f"  {line(row)}" for row in value) + "\n]" if isinstance(value, list) and value \
            else line(value)

    return "{\n" + ",\n".join(f'"{name}": {table(value)}' for name, value in document.items()) + "\n}\n"


def print_forecast(world, career):
    print(f"{world.id}\nrank  reached on day  hours  crew a second  largest goal")
    elapsed = 0
    for stage in career:
        largest = max(found["Threshold"] for found, _ in stage.missions)
        print(f"{stage.rank:4}  {elapsed / 24:14.1f}  {stage.hours:5.2f}  {stage.economy.crew_rate():13.3g}"
              f"  {largest:12.3g}")
        elapsed += stage.hours


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--forecast", action="store_true", help="also print the pace that the missions are cut for")
    parser.add_argument("--verify", action="store_true", help="write nothing, and fail if a file would change")
    options = parser.parse_args()

    files = {"live/schedule.json": as_json(live.schedule()), "live/ab-tests.json": as_json(live.ab_tests())}
    for world in [TOWN, *VOYAGES]:
        researchers = cast.researchers(world)
        career = missions.stages(world, researchers)
        files[f"balance/{world.id}.json"] = as_json({
            **economy.tables(world, researchers, career), **capsules.tables(world, researchers),
            **store.tables(world), **live.tables(world), **(operations.tables(world, career) if world.is_town else {})})
        if options.forecast:
            print_forecast(world, career)

    by_subject = sorted(rows.TEXTS.items(), key=lambda entry: entry[0].split(".")[0])
    files["strings/English/balance.txt"] = "# Written by tools/balance/generate.py: make changes there.\n" + "".join(
        f"{token} = {english}\n" for token, english in by_subject)
    for path, contents in files.items():
        if not options.verify:
            (CONTENT / path).write_text(contents, encoding="utf-8")
        elif (CONTENT / path).read_text(encoding="utf-8") != contents:
            sys.exit(f"content/{path} is not what tools/balance/generate.py writes: make the change there and run it")


if __name__ == "__main__":
    main()
