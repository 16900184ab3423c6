"""The design session of design_session.txt: its entries and their keys,
the floor of each key from the headless helper, and playing it on a
pseudo-terminal while watching the bytes."""

import json
import os
import re
import subprocess
import time

from ptyrun import now_ns, terminal_bytes

_NAMED = {
    "CR": b"\n", "BS": b"\b", "ESC": b"\x1b",
    "Up": b"\0H", "Down": b"\0P", "PgUp": b"\0I", "PgDn": b"\0Q", "Left": b"\0K",
    "Right": b"\0M", "Home": b"\0G", "End": b"\0O", "Ins": b"\0R", "Del": b"\0S",
}


class Entry:
    def __init__(self, kind, text, keys):
        self.kind, self.text, self.keys = kind, text, keys  # keys: key-file bytes, one a key
        self.steps = []  # what each key cost, filled by play()


def load(path):
    entries = []
    with open(path) as f:
        for line in f:
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            kind, text = re.match(r"(\S+)\s+(.*)$", line).groups()
            if kind == "resize":
                entries.append(Entry(kind, text, []))
                continue
            keys = []
            for m in re.finditer(r"<(\w+)>|.", text):
                keys.append(_NAMED[m.group(1)] if m.group(1) else m.group(0).encode("latin-1"))
            entries.append(Entry(kind, text, keys))
    return entries


def floor_steps(helper, entries):
    """Runs the headless helper over every key; returns its records, the
    first for the start-up and then one for each key in order."""
    lines = [k.hex() for e in entries for k in e.keys]
    out = subprocess.run([helper], input="\n".join(lines) + "\n", capture_output=True,
                         text=True, check=True).stdout
    return [json.loads(l) for l in out.splitlines()]


def matches(prog, rec):
    """Does the terminal show what the headless screen shows?"""
    if prog.screen.lines(80, 25) != rec["screen"]:
        return False
    return not rec["cursor_on"] or prog.screen.cursor() == (rec["cx"], rec["cy"])


def settle(prog, rec, bells_at_least, idle, deadline_s=8.0):
    until = lambda: prog.screen.bells >= bells_at_least and matches(prog, rec)
    return prog.drain(3, deadline_s, until=until, idle=idle)


def alloc_reader(path):
    if not path:
        return lambda: 0
    def read():
        with open(path, "rb") as f:
            data = f.read(32)
        return int.from_bytes(data[0:8], "little") if len(data) >= 8 else 0
    return read


def play(prog, entries, recs, idle, allocs=lambda: 0):
    """Types the session key by key, each after the last was answered in
    full, and records per key: bytes written, allocations, whole-screen
    clears, latency, and whether the terminal then showed the headless
    screen. Stops before a quit entry; returns the entries played."""
    i = 1
    played = []
    for e in entries:
        if e.kind == "quit":
            break
        if e.kind == "resize":
            cols, rows = (int(v) for v in e.text.split("x"))
            before, clears, a0 = prog.total, prog.screen.clears, allocs()
            prog.resize(cols, rows)
            ok = settle(prog, recs[i - 1], 0, idle)
            # Nothing changed on the screen: the floor of a resize is nil.
            still = dict(recs[i - 1], cells=0, runs=0, bytes=0, bells=0)
            e.steps.append(dict(bytes=prog.total - before, clears=prog.screen.clears - clears,
                                allocs=allocs() - a0, latency_us=None, shown=ok, rec=still))
            played.append(e)
            continue
        for k in e.keys:
            rec = recs[i]
            before, clears, a0 = prog.total, prog.screen.clears, allocs()
            bells = prog.screen.bells + rec["bells"]
            t = now_ns()
            prog.send(terminal_bytes(k, prog.screen))
            ok = settle(prog, rec, bells, idle)
            n = prog.total - before
            e.steps.append(dict(bytes=n, clears=prog.screen.clears - clears, allocs=allocs() - a0,
                                latency_us=(prog.last_arrival - t) / 1000 if n else None,
                                shown=ok, rec=rec))
            i += 1
        played.append(e)
    return played


def start(prog, rec0, deadline_s=5.0):
    """Waits for the start-up frame; returns (settled, what the program
    waits in once idle)."""
    ok = prog.drain(3, deadline_s, until=lambda: matches(prog, rec0), idle=None,
                    slow_quiet_ms=100)
    time.sleep(0.02)
    return ok, prog.waiting_in()


def full_repaint_bytes(lines):
    """A whole-screen repaint of these rows by the shortest plain means:
    home and clear, then each row that is not blank addressed and written."""
    n = len("\x1b[H\x1b[2J")
    for r, text in enumerate(lines, 1):
        if text:
            n += len(f"\x1b[{r};1H") + len(text.encode("utf-8"))
    return n
