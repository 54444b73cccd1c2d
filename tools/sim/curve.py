#!/usr/bin/env python3
"""Draws the rank that the simulated player had reached against the days since the first start.

    tovrik-sim --days 80 --table ranks.tsv
    python3 tools/sim/curve.py ranks.tsv docs/pacing.svg > ranks.md

The picture is plain SVG, drawn from the measured table alone; the same figures go to standard output as a
Markdown table.
"""

import argparse
import csv
import math

WIDTH, HEIGHT = 760, 420
LEFT, RIGHT, TOP, BOTTOM = 56, 24, 40, 48
INK, GRID, LINE, GOAL = "#23303b", "#d5dde3", "#2f7fb5", "#c0562c"


def read(path):
    with open(path, newline="") as table:
        return list(csv.DictReader(table, delimiter="\t"))


def duration(seconds):
    if seconds < 120:
        return f"{seconds:.0f} s"
    if seconds < 2 * 3600:
        return f"{seconds / 60:.1f} min"
    if seconds < 2 * 86400:
        return f"{seconds / 3600:.1f} h"
    return f"{seconds / 86400:.2f} d"


def markdown(rows):
    lines = ["| Rank | Reached after, in play | Since the first start | Held for | Visit |", "|---:|---:|---:|---:|---:|"]
    for row, following in zip(rows, rows[1:] + [None]):
        reached = float(row["calendar_seconds"])
        held = duration(float(following["calendar_seconds"]) - reached) if following else ""
        lines.append(f"| {row['rank']} | {duration(float(row['play_seconds']))} | {duration(reached)} | {held} "
                     f"| {row['visit']} |")
    return "\n".join(lines)


def draw(ranks, goals):
    last_day = max(day for _, day in ranks)
    days = max(7, math.ceil(last_day / 7) * 7)
    top_rank = max(10, math.ceil(max(rank for rank, _ in ranks) / 10) * 10)
    x = lambda day: LEFT + (WIDTH - LEFT - RIGHT) * day / days
    y = lambda rank: HEIGHT - BOTTOM - (HEIGHT - TOP - BOTTOM) * rank / top_rank

    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
             f'viewBox="0 0 {WIDTH} {HEIGHT}" font-family="sans-serif" font-size="12" fill="{INK}">',
             f'<rect width="{WIDTH}" height="{HEIGHT}" fill="#ffffff"/>',
             f'<text x="{LEFT}" y="24" font-size="15" font-weight="bold">Rank reached, four visits a day</text>']
    step = 7 if days <= 70 else 14
    for day in range(0, days + 1, step):
        parts.append(f'<line x1="{x(day):.1f}" y1="{TOP}" x2="{x(day):.1f}" y2="{HEIGHT - BOTTOM}" stroke="{GRID}"/>')
        parts.append(f'<text x="{x(day):.1f}" y="{HEIGHT - BOTTOM + 18}" text-anchor="middle">{day}</text>')
    for rank in range(0, top_rank + 1, 10):
        parts.append(f'<line x1="{LEFT}" y1="{y(rank):.1f}" x2="{WIDTH - RIGHT}" y2="{y(rank):.1f}" stroke="{GRID}"/>')
        parts.append(f'<text x="{LEFT - 8}" y="{y(rank) + 4:.1f}" text-anchor="end">{rank}</text>')
    parts.append(f'<text x="{(LEFT + WIDTH - RIGHT) / 2}" y="{HEIGHT - 10}" text-anchor="middle">days since the first start</text>')
    parts.append(f'<text x="16" y="{(TOP + HEIGHT - BOTTOM) / 2}" text-anchor="middle" '
                 f'transform="rotate(-90 16 {(TOP + HEIGHT - BOTTOM) / 2})">rank</text>')

    # A rank is held from the moment it is reached until the next.
    points = []
    for (rank, day), (_, next_day) in zip(ranks, ranks[1:] + [(None, last_day)]):
        points += [(x(day), y(rank)), (x(next_day), y(rank))]
    path = " ".join(f"{px:.1f},{py:.1f}" for px, py in points)
    parts.append(f'<polyline points="{path}" fill="none" stroke="{LINE}" stroke-width="2.5"/>')

    for rank, day in goals:
        parts.append(f'<circle cx="{x(day):.1f}" cy="{y(rank):.1f}" r="5" fill="none" stroke="{GOAL}" stroke-width="2"/>')
        parts.append(f'<text x="{x(day) + 8:.1f}" y="{y(rank) + 16:.1f}" fill="{GOAL}">aim: rank {rank} on day {day:g}</text>')
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("table", help="what tovrik-sim --table wrote")
    parser.add_argument("picture", help="the SVG file to write")
    arguments = parser.parse_args()
    rows = read(arguments.table)
    ranks = [(int(row["rank"]), float(row["calendar_seconds"]) / 86400) for row in rows]
    with open(arguments.picture, "w") as picture:
        picture.write(draw(ranks, goals=[(20, 7)]))
    print(markdown(rows))


if __name__ == "__main__":
    main()
