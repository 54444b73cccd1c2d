#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments while it starts, saves, sails on a voyage and buys, and checks
after each kill that the next start loads the last save that was completed, or a newer one.

    kill.py DRIVER [--rounds 200] [--seed N] [--keep DIR]

After each kill the saves on the disk must be readable, and a start that follows must load them: its own save on
quitting must then be newer than each of them. Exits 1 at the first round that breaks this.
"""
import argparse
import base64
import datetime
import os
import random
import signal
import sqlite3
import struct
import subprocess
import sys
import tempfile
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

# Each is tried as it stands; one whose target is not there ends its session early, which is no fault.
STARTED = "start\nwait 1500ms\ntap-if WelcomeBackModal/btn_Continue\nwait 500ms\n"

# Each ends its session early if what it taps is not there, which is no fault.
ACTIONS = {
    "buy": "tap-if farmer/btn_Buy\nwait 200ms\nhold farmer/btn_Buy 1s\n",
    "save": "wait 61s\n",
    "pause": "sleep 20s\nwait 1s\n",
    "capsule": "tap btn_Store\nwait 800ms\ntap com.nimbrel.tovrik.capsule_iron/btn_Buy\nwait 500ms\n"
               "tap ClaimGachaView/btn_Confirm\nwait 3s\nkey Escape\nwait 500ms\n",
    "voyage": "tap btn_Event\nwait 600ms\ntap btn_Launch\nwait img_LteSplash\n" + STARTED,
    "harbour": "key Escape\nwait 600ms\ntap btn_Leave\nwait 2s\n" + STARTED,
}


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

    def play_and_kill(self, script, after):
        """Starts the script and kills the game process once `after` seconds have passed."""
        with tempfile.TemporaryFile("w+") as log:
            driver = subprocess.Popen(self.command(), stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                      stderr=log, text=True, cwd=self.folder)
            driver.stdin.write(script)
            driver.stdin.close()
            deadline = time.monotonic() + after
            killed = False
            while driver.poll() is None and not killed:
                if time.monotonic() >= deadline:
                    for child in children(driver.pid):
                        os.kill(child, signal.SIGKILL)
                        killed = True
                time.sleep(0.01)
            driver.wait(timeout=600)
            log.seek(0)
            return killed, log.read()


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

    # Kills fall anywhere in a session as long as the longest that was not cut short.
    longest, kills = 2.0, 0
    for round in range(1, options.rounds + 1):
        # A voyage's start and return are the most involved, so they come up most.
        actions = rng.choices(list(ACTIONS), weights=[2, 2, 1, 1, 3, 3], k=rng.randint(1, 4))
        script = STARTED + "".join(ACTIONS[action] for action in actions) + "wait 2s\n"
        after = rng.uniform(0, longest)
        began = time.monotonic()
        killed, said = driver.play_and_kill(script, after)
        if not killed:
            longest = max(longest, time.monotonic() - began)
        elif "crashed" in said and "Killed" not in said:
            sys.exit(f"round {round}: the game crashed before the kill\n{said}")
        kills += killed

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
        print(f"round {round}: {'+'.join(actions)}, {'killed after %.2f s' % after if killed else 'not killed'}, "
              f"versions {before}", flush=True)
        if problems:
            print(f"round {round} failed, in {folder}:", *problems, sep="\n  ")
            sys.exit(1)

    print(f"{options.rounds} rounds, {kills} kills: every start loaded the last save or a newer one")
    if not options.keep:
        subprocess.run(["rm", "-rf", folder], check=True)


if __name__ == "__main__":
    main()
