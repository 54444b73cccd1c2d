#!/usr/bin/env python3
"""Kills the game with SIGKILL at each rename, unlink and fsync of a start that sets a damaged file aside, and
checks what the next start says and leaves.

    set-aside-kills.py DRIVER [--case NAME ...] [--every N] [--keep DIR]

For each case it makes a player, spoils one of the player's files as a tool or a failing disk may, and starts
the game under strace, killed at its Nth call of those kinds, for N from 1 until a start ends without a kill
(every Nth with --every). Then the game starts again and its popup is read, before the player has tapped it:
every file kept aside in the folder must be named in it, a kept backend file must be the player's, not a blank one
that the game began, a damaged file must not be told as missing, and once it has quit nothing that a start made for the moment (a draft, the record of what it was setting aside) is left.
Exits 1 at the first kill that breaks this. It ends with the kills of each case.
"""
import argparse
import os
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile

CALLS = "rename,renameat,renameat2,unlink,unlinkat,fsync,fdatasync"
# Each start tells of the files that it kept aside with an error in the log, which a journey takes for a fault.
ALLOW = "".join(f"allow {text}\n" for text in ("kept aside", "device id", "backend no longer", "preferences were",
                                               "damaged", "not theirs"))
START = ALLOW + "start\nwait 3s\n"
READ = ALLOW + "wait 4s\ntree\n"


def damage_index(folder):
    """Writes rubbish over the first page of the index of the keys of the preferences."""
    path = os.path.join(folder, "preferences.sqlite")
    with sqlite3.connect(path) as db:
        page = db.execute("SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_preferences_1'")
        root = page.fetchone()[0]
        size = db.execute("PRAGMA page_size").fetchone()[0]
    with open(path, "r+b") as file:
        file.seek((root - 1) * size)
        file.write(b"\xa5" * size)


def damage_backend(folder):
    """Writes rubbish over a page of the devices of the embedded backend, with its log of changes beside it."""
    path = os.path.join(folder, "backend.sqlite")
    with sqlite3.connect(path) as db:
        root = db.execute("SELECT rootpage FROM sqlite_master WHERE name = 'devices'").fetchone()[0]
        size = db.execute("PRAGMA page_size").fetchone()[0]
    with open(path, "r+b") as file:
        file.seek((root - 1) * size)
        file.write(b"\xa5" * size)


def damage_backend_with_log(folder):
    """The same, with the last change of its accounts still in the log of changes beside it, as a game killed
    after that change leaves it."""
    path = os.path.join(folder, "backend.sqlite")
    damage_backend(folder)
    # Opened without reading the damaged page, and closed without moving its log into the file.
    db = sqlite3.connect(path, isolation_level=None)
    db.execute("PRAGMA wal_autocheckpoint = 0")
    db.execute("UPDATE players SET language = 'fi'")
    with open(path + "-wal", "rb") as file:
        log = file.read()
    db.close()
    with open(path + "-wal", "wb") as file:
        file.write(log)


def foreign_log(folder):
    """The log of changes of another database beside the preferences, which keep a rollback journal."""
    other = os.path.join(folder, "other.sqlite")
    db = sqlite3.connect(other, isolation_level=None)
    db.execute("PRAGMA journal_mode = WAL")
    db.execute("PRAGMA wal_autocheckpoint = 0")
    db.execute("CREATE TABLE notes(text)")
    db.execute("INSERT INTO notes VALUES ('shopping')")
    shutil.copy(other + "-wal", os.path.join(folder, "preferences.sqlite-wal"))
    db.close()
    for name in ("", "-wal", "-shm"):
        if os.path.exists(other + name):
            os.remove(other + name)


def foreign_backend_journal(folder):
    """The rollback journal of another database beside the embedded backend's file, as a program killed in the
    middle of a write leaves it: SQLite plays it back into the file at its first reading."""
    other = os.path.join(folder, "other.sqlite")
    db = sqlite3.connect(other, isolation_level=None)
    # A cache of one page writes the changed pages, and so their journal, to the disk before the write is done.
    for sql in ("PRAGMA journal_mode = DELETE", "PRAGMA cache_size = 1", "CREATE TABLE notes(text)",
                "WITH n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40) "
                "INSERT INTO notes SELECT randomblob(300) FROM n", "BEGIN", "DELETE FROM notes",
                "WITH n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20) "
                "INSERT INTO notes SELECT randomblob(3000) FROM n"):
        db.execute(sql)
    shutil.copy(other + "-journal", os.path.join(folder, "backend.sqlite-journal"))
    db.execute("ROLLBACK")
    db.close()
    os.remove(other)


def foreign_backend_log(folder):
    """The log of changes of another player's backend file beside the player's, in which the player's account is
    another's, as a tool that restores files from different folders leaves it."""
    path = os.path.join(folder, "backend.sqlite")
    other = os.path.join(folder, "other.sqlite")
    shutil.copy(path, other)
    db = sqlite3.connect(other, isolation_level=None)
    db.execute("PRAGMA wal_autocheckpoint = 0")
    db.execute("UPDATE players SET id = id || '-other', created = created + 1")
    with open(other + "-wal", "rb") as file:
        log = file.read()
    db.close()
    with open(path + "-wal", "wb") as file:
        file.write(log)
    for name in ("", "-wal", "-shm"):
        if os.path.exists(other + name):
            os.remove(other + name)


CASES = {
    "device-id": lambda folder: open(os.path.join(folder, "device-id"), "w").write("0123 not an id"),
    "preferences-index": damage_index,
    "backend": damage_backend,
    "backend-with-log": damage_backend_with_log,
    "backend-journal": foreign_backend_journal,
    "backend-log": foreign_backend_log,
    "preferences-log": foreign_log,
}

KEPT = re.compile(r"\.damaged-\d+$")
LEFT = re.compile(r"\.part\d+(-journal)?$|\.setting-aside$")


def accounts_in(path):
    """The ids of the accounts that a backend file holds, read as it is; none where it cannot be read."""
    try:
        with sqlite3.connect(f"file:{path}?immutable=1", uri=True) as db:
            return {row[0] for row in db.execute("SELECT id FROM players")}
    except sqlite3.DatabaseError:
        return set()


def holds_players(path):
    """Whether a file kept aside, read as it is, has the table of the accounts."""
    try:
        with sqlite3.connect(f"file:{path}?immutable=1", uri=True) as db:
            return db.execute("SELECT count(*) FROM sqlite_master WHERE name = 'players'").fetchone()[0] == 1
    except sqlite3.DatabaseError:
        # Too damaged to say.
        return True


def run(driver, folder, script, now, strace=None):
    command = [driver, "--data-dir", folder, "--now", now, "-"]
    if strace:
        command = strace + command
    return subprocess.run(command, input=script, capture_output=True, text=True, timeout=120)


def popup_text(tree):
    """The texts of the popup on screen, without the marks where a path may break."""
    lines = tree.splitlines()
    try:
        first = next(i for i, line in enumerate(lines) if line.startswith("PopupModal"))
    except StopIteration:
        return None
    said = []
    for line in lines[first:]:
        if "btn_Action" in line:
            break
        said.append(line)
    return "\n".join(said).replace("\u2060", "")


def check(driver, base, case, n, keep):
    account = next(iter(accounts_in(os.path.join(base, "backend.sqlite"))))
    folder = tempfile.mkdtemp(prefix="tovrik-kill-")
    player = os.path.join(folder, "player")
    shutil.copytree(base, player, symlinks=True)
    CASES[case](player)
    trace = os.path.join(folder, "trace")
    strace = ["strace", "-qq", "-f", "-o", trace, "-e", f"trace={CALLS}", "-e",
              f"inject={CALLS}:signal=KILL:when={n}"]
    run(driver, player, START, "2026-01-01T18:00:00Z", strace)
    with open(trace) as file:
        killed = "killed by SIGKILL" in file.read()
    problems = []
    if killed:
        tree = run(driver, player, READ, "2026-01-01T19:00:00Z").stdout
        said = popup_text(tree) or ""
        for name in sorted(os.listdir(player)):
            if KEPT.search(name) and os.path.join(player, name) not in said:
                problems.append(f"{name} is kept aside and not told of")
            # Not a file that the game began in its place, which holds nothing of the player's.
            if name.startswith("backend.sqlite.damaged-") and KEPT.search(name) and not holds_players(
                    os.path.join(player, name)):
                problems.append(f"{name} is told of, and is not the player's file")
        # The player's account, in the file or in one told of.
        if not any(account in accounts_in(os.path.join(player, name))
                   for name in os.listdir(player)
                   if name == "backend.sqlite" or (KEPT.search(name) and os.path.join(player, name) in said)):
            problems.append("the player's account is in no file that the game plays or told of")
        if case == "device-id" and "was missing" in said:
            problems.append("a damaged device-id is told as missing")
        for name in sorted(os.listdir(player)):
            if LEFT.search(name):
                problems.append(f"{name} is left in the folder")
    if problems and keep:
        shutil.copytree(player, os.path.join(keep, f"{case}-{n}"), symlinks=True)
    shutil.rmtree(folder)
    return killed, problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("driver")
    parser.add_argument("--case", action="append", choices=sorted(CASES))
    parser.add_argument("--every", type=int, default=1)
    parser.add_argument("--keep")
    args = parser.parse_args()
    if not shutil.which("strace"):
        print("set-aside-kills.py: strace is not installed", file=sys.stderr)
        return 1
    with tempfile.TemporaryDirectory(prefix="tovrik-kills-") as scratch:
        base = os.path.join(scratch, "player")
        made = run(args.driver, base, "start\nwait 2s\n", "2026-01-01T17:00:00Z")
        if made.returncode != 0:
            print(made.stderr[-2000:], file=sys.stderr)
            return 1
        failed = False
        for case in args.case or sorted(CASES):
            kills = 0
            for n in range(1, 1000, args.every):
                killed, problems = check(args.driver, base, case, n, args.keep)
                if not killed:
                    break
                kills += 1
                for problem in problems:
                    print(f"{case}, killed at call {n}: {problem}", file=sys.stderr)
                    failed = True
            print(f"{case}: {kills} kills")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
