"""Runs a program on a pseudo-terminal of its own and watches it: every byte
it writes, with the time it arrived, its processor time and memory from
/proc, and a terminal emulator that shows what the bytes drew."""

import fcntl
import os
import select
import signal
import struct
import termios
import time

from vt import Screen

ENTER = b"\r"


def now_ns():
    return time.clock_gettime_ns(time.CLOCK_MONOTONIC)


class Program:
    def __init__(self, argv, cols=80, rows=25, env=None, term="xterm-256color"):
        self.cols, self.rows = cols, rows
        self.screen = Screen(cols, rows)
        self.total = 0  # bytes written by the program so far
        self.last_arrival = None  # when the latest bytes came
        self.status = None
        e = dict(os.environ)
        e["TERM"] = term
        e["LC_ALL"] = "C.UTF-8"  # the same glyphs and conversions on every machine
        e.pop("LINES", None)
        e.pop("COLUMNS", None)
        e.update(env or {})
        master, slave = os.openpty()  # neither is inherited
        self._set_size(slave, cols, rows)
        # posix_spawn rather than fork and exec: the child shares this
        # process's memory until it execs, so the time from the stamp to the
        # program's own first instruction is the exec itself, not the copying
        # and tearing down of the harness's address space. The terminal,
        # opened by name in a new session, becomes the controlling one.
        actions = [(os.POSIX_SPAWN_OPEN, 0, os.ttyname(slave), os.O_RDWR, 0),
                   (os.POSIX_SPAWN_DUP2, 0, 1), (os.POSIX_SPAWN_DUP2, 0, 2)]
        self.exec_ns = now_ns()
        self.pid = os.posix_spawn(argv[0], argv, e, file_actions=actions, setsid=True)
        os.close(slave)
        self.fd = master

    @staticmethod
    def _set_size(fd, cols, rows):
        fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", rows, cols, 0, 0))

    def resize(self, cols, rows):
        """Changes the terminal's size; the kernel signals the program."""
        self.cols, self.rows = cols, rows
        self.screen.resize(cols, rows)
        self._set_size(self.fd, cols, rows)

    # ---- output ----

    def read_some(self, timeout_s):
        """Waits up to timeout_s for output; returns the bytes (b"" if none
        came, None once the program has closed the terminal)."""
        r, _, _ = select.select([self.fd], [], [], max(0.0, timeout_s))
        if not r:
            return b""
        try:
            data = os.read(self.fd, 65536)
        except OSError:
            return None
        if not data:
            return None
        self.last_arrival = now_ns()
        self.total += len(data)
        self.screen.feed(data)
        return data

    def drain(self, quiet_ms, deadline_s=10.0, until=None, idle=None, slow_quiet_ms=150):
        """Reads until `until()` holds (if given) and the output has stopped:
        no byte for quiet_ms while the program waits where `idle` says it
        waits for a key, or no byte for slow_quiet_ms at all. Returns True
        when settled, False at the deadline."""
        end = time.monotonic() + deadline_s
        quiet_since = time.monotonic()
        while True:
            ready = until is None or until()
            left = end - time.monotonic()
            if left <= 0:
                return False
            data = self.read_some(min(left, quiet_ms / 1000.0))
            if data is None:
                return ready
            if data:
                quiet_since = time.monotonic()
                continue
            if not ready:
                continue
            quiet = (time.monotonic() - quiet_since) * 1000.0
            if quiet >= slow_quiet_ms:
                return True
            if quiet >= quiet_ms and idle is not None and self.waiting_in() == idle:
                return True

    def waiting_in(self):
        """What the program is blocked in: the system call and its first
        arguments, or None while it runs."""
        try:
            if self._proc("stat").rsplit(")", 1)[1].split()[0] != "S":
                return None
            fields = self._proc("syscall").split()
        except OSError:
            return None
        return tuple(fields[:4]) if len(fields) > 4 else None

    def send(self, data: bytes):
        os.write(self.fd, data)

    # ---- the process ----

    def _proc(self, name):
        with open(f"/proc/{self.pid}/{name}") as f:
            return f.read()

    def cpu_ns(self):
        """Processor time of all its threads, in nanoseconds, from the
        scheduler's own accounting (finer than the clock ticks of stat)."""
        total = 0
        for tid in os.listdir(f"/proc/{self.pid}/task"):
            with open(f"/proc/{self.pid}/task/{tid}/schedstat") as f:
                total += int(f.read().split()[0])
        return total

    def cpu_ticks(self):
        """utime + stime from /proc/<pid>/stat, in clock ticks."""
        fields = self._proc("stat").rsplit(")", 1)[1].split()
        return int(fields[11]) + int(fields[12])

    def vm_hwm_kib(self):
        for line in self._proc("status").splitlines():
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
        return None

    def wait_exit(self, timeout_s=3.0):
        end = time.monotonic() + timeout_s
        while time.monotonic() < end:
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid:
                self.status = os.waitstatus_to_exitcode(status)
                return self.status
            self.read_some(0.01)
        return None

    def close(self):
        if self.status is None:
            try:
                os.kill(self.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            os.waitpid(self.pid, 0)
            self.status = -9
        os.close(self.fd)


# Keys as a terminal sends them, by PC scan code.
_SPECIAL = {
    72: ("A", None), 80: ("B", None), 77: ("C", None), 75: ("D", None),
    71: ("H", None), 79: ("F", None),
    73: (None, b"\x1b[5~"), 81: (None, b"\x1b[6~"), 82: (None, b"\x1b[2~"), 83: (None, b"\x1b[3~"),
    59: (None, b"\x1bOP"), 60: (None, b"\x1bOQ"), 61: (None, b"\x1bOR"), 62: (None, b"\x1bOS"),
}


def terminal_bytes(key_file_bytes: bytes, screen: Screen) -> bytes:
    """One key in key-file form ("\\n" Enter, "\\b" Backspace, 0 and a scan
    code) as an xterm sends it, honouring its cursor-key mode."""
    k = key_file_bytes
    if k == b"\n":
        return ENTER
    if k == b"\b":
        return b"\x7f"
    if len(k) == 2 and k[0] == 0:
        letter, seq = _SPECIAL[k[1]]
        if seq:
            return seq
        return (b"\x1bO" if screen.app_cursor_keys else b"\x1b[") + letter.encode()
    return k
