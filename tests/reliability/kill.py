#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments while it starts, saves, switches to an event or back and buys, and
checks after each kill that the next start loads the last save that was completed, or a newer one.

    kill.py DRIVER [--rounds 200] [--seed N] [--keep DIR]

Each round picks the kind of moment (every four rounds have one of each), plays up to it, and kills the game at a
random point within the length that moment took before, or as it ends, whichever comes first: every round is a kill.
The saves on the disk must then be readable, and a start that follows must load them: its own save on quitting must
then be newer than each of them. Exits 1 at the first round that breaks this, or that the game ends before its kill.
It ends with the kills of each kind.
"""
import argparse
import base64
import datetime
import os
import queue
import random
import signal
import sqlite3
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib

KEYS = ("gameModel", "gameModelLte", "sharedGameModel")
START = datetime.datetime(2026, 1, 1, 17, 0, tzinfo=datetime.timezone.utc)

SET_UP = """start
rank 6
resource gold 5000
resource turnip 1e9
resource scientist 1e6
restart
start
wait 2s
"""

STARTED = "start\nwait 1500ms\ntap-if WelcomeBackModal/btn_Continue\nwait 500ms\n"
TOP_UP = "resource gold 5000\nresource turnip 1e9\n"
VOYAGE = "tap btn_Event\nwait 600ms\ntap btn_Launch\nwait img_LteSplash\n" + STARTED
HARBOUR = "key Escape\nwait 600ms\ntap btn_Leave\nwait 2s\n" + STARTED

# The moments a kill falls in, each a choice of ways: what leads up to it, and the moment itself. A start of the
# game always lands at home. Each moment is drawn within the length its way took before, and the game is killed at
# the latest when the moment is over; what follows it only keeps the game running until then.
MOMENTS = {
    "starting": {"start": ("", STARTED)},
    "saving": {
        "every minute": (STARTED + "wait 56s\n", "wait 5s\n"),
        "pause": (STARTED, "sleep 20s\nwait 1s\n"),
        "quit": (STARTED, "restart\n" + STARTED),
    },
    "switching to an event": {"voyage": (STARTED, VOYAGE), "harbour": (STARTED + VOYAGE, HARBOUR)},
    "buying": {
        "industry": (STARTED + TOP_UP, "tap-if farmer/btn_Buy\nwait 200ms\nhold farmer/btn_Buy 1s\n"),
        # A free capsule that is ready pushes the paid ones down the store, out of view.
        "capsule": (STARTED + TOP_UP + "tap btn_Store\nwait 800ms\nwheel section_Capsules 4\nwait 500ms\n",
                    "tap com.nimbrel.tovrik.capsule_iron/btn_Buy\nwait 500ms\ntap ClaimGachaView/btn_Confirm\n"
                    "wait 3s\nkey Escape\n"),
    },
}
BEGIN, END = "kill.py: the moment begins", "kill.py: the moment is over"
KEEP_RUNNING = "wait 1h\n"


def save_version(text):
    """The save_version of a stored save, or None if it cannot be read."""
    try:
        data = base64.b64decode(text)
        if data[4:8] != b"TVRK":
            data = zlib.decompress(data)
        if data[4:8] != b"TVRK":
            return None
        table = struct.unpack_from("<I", data, 0)[0]
        vtable = table - struct.unpack_from("<i", data, table)[0]
        size = struct.unpack_from("<H", data, vtable)[0]
        if size < 8:
            return 0
        offset = struct.unpack_from("<H", data, vtable + 6)[0]
        return struct.unpack_from("<I", data, table + offset)[0] if offset else 0
    except (ValueError, zlib.error, struct.error):
        return None


def stored_versions(folder):
    """The version of each save on the disk, with the problems found."""
    path = os.path.join(folder, "preferences.sqlite")
    problems = [name for name in os.listdir(folder) if "damaged" in name]
    if not os.path.exists(path):
        return {}, problems
    # Read-write, as the game opens it: a write cut off by the kill leaves a journal that only a writer may roll back.
    with sqlite3.connect(path) as db:
        if db.execute("PRAGMA integrity_check").fetchone()[0] != "ok":
            problems.append("the preferences fail their integrity check")
        rows = dict(db.execute("SELECT key, value FROM preferences"))
    versions = {}
    for key in KEYS:
        if key in rows:
            versions[key] = save_version(rows[key])
            if versions[key] is None:
                problems.append(f"{key} cannot be read")
    problems += [f"the preferences hold {key}" for key in rows if ".damaged." in key]
    return versions, problems


class Driver:
    def __init__(self, program, folder):
        self.program, self.folder, self.clock = program, folder, START

    def command(self):
        self.clock += datetime.timedelta(minutes=10)
        now = self.clock.strftime("%Y-%m-%dT%H:%M:%SZ")
        return [self.program, "--data-dir", self.folder, "--now", now, "-"]

    def play(self, script):
        """Plays to the end; returns the exit status and what the driver said."""
        run = subprocess.run(self.command(), input=script, capture_output=True, text=True, timeout=600,
                             cwd=self.folder)
        return run.returncode, run.stderr

    def play_and_kill(self, script, moment_begun, after):
        """Plays the script and kills the game `after` seconds into its moment, or as the moment ends if that comes
        first. The moment begins when the game is launched, or else at the line BEGIN on the standard error.
        Returns how far into the moment the kill came (None if the game ended first), the moment's length if it
        ended, and what the driver said."""
        said, lines = [], queue.Queue()
        driver = subprocess.Popen(self.command(), stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.PIPE, text=True, cwd=self.folder)
        launched = time.monotonic()
        reader = threading.Thread(target=lambda: [lines.put(line) for line in driver.stderr] + [lines.put(None)])
        reader.start()
        driver.stdin.write(script)
        driver.stdin.close()
        begun = launched if moment_begun else None
        killed_at = length = None
        while killed_at is None:
            timeout = 0.5 if begun is None else max(0.0, begun + after - time.monotonic())
            try:
                line = lines.get(timeout=timeout)
            except queue.Empty:
                line = ""
            now = time.monotonic()
            if line is None:
                break
            said.append(line)
            if line.rstrip("\n") == BEGIN:
                begun = now
            elif line.rstrip("\n") == END and begun is not None:
                length = now - begun
            if begun is not None and (now >= begun + after or length is not None):
                game = children(driver.pid)
                for child in game:
                    os.kill(child, signal.SIGKILL)
                if game:
                    killed_at = now - begun
        driver.wait(timeout=600)
        reader.join()
        while not lines.empty():
            said.append(lines.get() or "")
        return killed_at, length, "".join(said)


def children(pid):
    try:
        with open(f"/proc/{pid}/task/{pid}/children") as listing:
            return [int(child) for child in listing.read().split()]
    except OSError:
        return []


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("driver")
    parser.add_argument("--rounds", type=int, default=200)
    parser.add_argument("--seed", type=int, default=int(time.time()))
    parser.add_argument("--keep", help="play in this folder and leave it")
    options = parser.parse_args()
    rng = random.Random(options.seed)
    print(f"seed {options.seed}", flush=True)

    folder = options.keep or tempfile.mkdtemp(prefix="tovrik-kill-")
    driver = Driver(os.path.abspath(options.driver), os.path.abspath(folder))
    status, said = driver.play(SET_UP)
    if status != 0:
        sys.exit(f"setting up failed:\n{said}")

    # How long each way of reaching a moment took the last few times it was seen to the end.
    lengths = {(kind, way): [] for kind, ways in MOMENTS.items() for way in ways}
    kills = {kind: {"within": 0, "as it ended": 0} for kind in MOMENTS}
    deck = []
    for round in range(1, options.rounds + 1):
        # Every four rounds kill once in each kind of moment, in a random order.
        if not deck:
            deck = rng.sample(list(MOMENTS), len(MOMENTS))
        kind = deck.pop()
        way = rng.choice(list(MOMENTS[kind]))
        lead, moment = MOMENTS[kind][way]
        script = lead + ("" if not lead else f"say {BEGIN}\n") + moment + f"say {END}\n" + KEEP_RUNNING
        # Until a way has been seen to its end, two seconds is longer than any of them takes.
        seen = lengths[(kind, way)]
        after = rng.uniform(0, max(seen) if seen else 2.0)
        killed_at, length, said = driver.play_and_kill(script, not lead, after)
        if length is not None:
            seen[:] = (seen + [length])[-8:]
        if killed_at is None:
            sys.exit(f"round {round}: the game ended before it was killed, {after:.2f} s into {kind} ({way})\n{said}")
        if "crashed" in said and "Killed" not in said:
            sys.exit(f"round {round}: the game crashed before the kill\n{said}")
        ended = length is not None and killed_at >= length
        kills[kind]["as it ended" if ended else "within"] += 1

        before, problems = stored_versions(folder)
        # A start that follows must load what is on the disk, and its quit saves it anew.
        status, said = driver.play(STARTED)
        after_start, more = stored_versions(folder)
        problems += more
        if status != 0:
            problems.append(f"the next start failed:\n{said}")
        # The shared save and the game being played are written at each save, the parked game only during an event.
        raised = [key for key in before if (after_start.get(key) or 0) > before[key]]
        for key, version in before.items():
            if (after_start.get(key) or 0) < version or (key == "sharedGameModel" and key not in raised):
                problems.append(f"{key} was at version {version} and the next start left {after_start.get(key)}")
        if before and len(raised) < 2:
            problems.append(f"the next start raised only {raised} from {before} to {after_start}")
        print(f"round {round}: {kind} ({way}), killed {killed_at:.2f} s into it"
              f"{' as it ended' if ended else ''}, versions {before}", flush=True)
        if problems:
            print(f"round {round} failed, in {folder}:", *problems, sep="\n  ")
            sys.exit(1)

    for kind, count in kills.items():
        print(f"{kind}: {count['within'] + count['as it ended']} kills, {count['within']} within the moment and "
              f"{count['as it ended']} as it ended")
    killed = sum(count["within"] + count["as it ended"] for count in kills.values())
    print(f"{options.rounds} rounds, {killed} kills: every start loaded the last save or a newer one")
    if not options.keep:
        subprocess.run(["rm", "-rf", folder], check=True)


if __name__ == "__main__":
    main()
