"""A small terminal emulator: enough of xterm to follow what a curses program
sends to an xterm-256color terminal, so the harness can check that the
terminal shows the same screen as the headless console, and know when a key
has been answered in full."""

import codecs


class Screen:
    def __init__(self, cols=80, rows=25):
        self.cols, self.rows = cols, rows
        self.decoder = codecs.getincrementaldecoder("utf-8")("replace")
        self.reset()

    def reset(self):
        self.grid = [[" "] * self.cols for _ in range(self.rows)]
        self.cx = self.cy = 0
        self.wrap_pending = False
        self.cursor_visible = True
        self.app_cursor_keys = False  # DECCKM: arrows send ESC O A, not ESC [ A
        self.top, self.bottom = 0, self.rows - 1
        self.saved = (0, 0)
        self.last_char = " "
        self.bells = 0
        self.clears = 0  # whole-screen erases seen
        self.state = "ground"
        self.seq = ""

    def resize(self, cols, rows):
        for r in self.grid:
            r[self.cols:] = []
            r.extend([" "] * (cols - len(r)))
        self.grid[rows:] = []
        while len(self.grid) < rows:
            self.grid.append([" "] * cols)
        self.cols, self.rows = cols, rows
        self.top, self.bottom = 0, rows - 1
        self.cx, self.cy = min(self.cx, cols - 1), min(self.cy, rows - 1)

    # ---- the view ----

    def lines(self, cols=80, rows=25):
        """The top left cols x rows of the screen, trailing blanks cut."""
        return ["".join(r[:cols]).rstrip(" ") for r in self.grid[:rows]]

    def cursor(self):
        return self.cx + 1, self.cy + 1

    # ---- input ----

    def feed(self, data: bytes):
        for ch in self.decoder.decode(data):
            self._char(ch)

    def _char(self, ch):
        st = self.state
        if st == "ground":
            if ch == "\x1b":
                self.state, self.seq = "esc", ""
            elif ord(ch) < 0x20 or ch == "\x7f":
                self._control(ch)
            else:
                self._print(ch)
        elif st == "esc":
            self._escape(ch)
        elif st == "csi":
            if "\x40" <= ch <= "\x7e":
                self.state = "ground"
                self._csi(self.seq, ch)
            elif ch == "\x1b":
                self.state, self.seq = "esc", ""
            else:
                self.seq += ch
        elif st == "osc":
            if ch == "\x07":
                self.state = "ground"
            elif ch == "\x1b":
                self.state = "osc_esc"
        elif st == "osc_esc":
            self.state = "ground" if ch == "\\" else "osc"
        elif st == "charset":
            self.state = "ground"

    def _control(self, ch):
        if ch == "\x07":
            self.bells += 1
        elif ch == "\x08":
            self.wrap_pending = False
            if self.cx > 0:
                self.cx -= 1
        elif ch == "\t":
            self.cx = min(self.cols - 1, (self.cx // 8 + 1) * 8)
        elif ch in "\n\x0b\x0c":
            self._index()
        elif ch == "\r":
            self.cx = 0
            self.wrap_pending = False

    def _print(self, ch):
        if self.wrap_pending:
            self.cx = 0
            self._index()
        self.grid[self.cy][self.cx] = ch
        self.last_char = ch
        if self.cx == self.cols - 1:
            self.wrap_pending = True
        else:
            self.cx += 1

    def _index(self):
        self.wrap_pending = False
        if self.cy == self.bottom:
            self._scroll_up(1)
        elif self.cy < self.rows - 1:
            self.cy += 1

    def _scroll_up(self, n):
        for _ in range(n):
            del self.grid[self.top]
            self.grid.insert(self.bottom, [" "] * self.cols)

    def _scroll_down(self, n):
        for _ in range(n):
            del self.grid[self.bottom]
            self.grid.insert(self.top, [" "] * self.cols)

    def _escape(self, ch):
        self.state = "ground"
        if ch == "[":
            self.state, self.seq = "csi", ""
        elif ch == "]":
            self.state = "osc"
        elif ch in "()*+":
            self.state = "charset"
        elif ch == "7":
            self.saved = (self.cx, self.cy)
        elif ch == "8":
            self.cx, self.cy = self.saved
            self.wrap_pending = False
        elif ch == "M":
            if self.cy == self.top:
                self._scroll_down(1)
            elif self.cy > 0:
                self.cy -= 1
        elif ch == "D":
            self._index()
        elif ch == "E":
            self.cx = 0
            self._index()
        elif ch == "c":
            self.reset()
        # '=', '>' (keypad modes) and others change nothing visible

    def _csi(self, seq, final):
        private = seq[:1] in ("?", ">", "<", "=")
        body = seq[1:] if private else seq
        params = []
        for p in body.split(";"):
            p = p.split(":")[0]
            params.append(int(p) if p.isdigit() else 0)

        def arg(i=0, default=1):
            v = params[i] if i < len(params) else 0
            return v if v else default

        if private:
            if final in "hl" and seq[0] == "?":
                on = final == "h"
                for p in params:
                    if p == 25:
                        self.cursor_visible = on
                    elif p == 1:
                        self.app_cursor_keys = on
                    elif p in (47, 1047, 1049) and on:
                        self.grid = [[" "] * self.cols for _ in range(self.rows)]
            return
        self.wrap_pending = False
        if final in "Hf":
            self.cy = min(self.rows, arg(0)) - 1
            self.cx = min(self.cols, arg(1)) - 1
        elif final == "A":
            self.cy = max(0, self.cy - arg())
        elif final in "Be":
            self.cy = min(self.rows - 1, self.cy + arg())
        elif final in "Ca":
            self.cx = min(self.cols - 1, self.cx + arg())
        elif final == "D":
            self.cx = max(0, self.cx - arg())
        elif final == "E":
            self.cx, self.cy = 0, min(self.rows - 1, self.cy + arg())
        elif final == "F":
            self.cx, self.cy = 0, max(0, self.cy - arg())
        elif final in "G`":
            self.cx = min(self.cols, arg()) - 1
        elif final == "d":
            self.cy = min(self.rows, arg()) - 1
        elif final == "J":
            self._erase_display(arg(0, 0))
        elif final == "K":
            self._erase_line(arg(0, 0))
        elif final == "X":
            n = arg()
            for c in range(self.cx, min(self.cols, self.cx + n)):
                self.grid[self.cy][c] = " "
        elif final == "@":
            row = self.grid[self.cy]
            n = min(arg(), self.cols - self.cx)
            row[self.cx:self.cx] = [" "] * n
            del row[self.cols:]
        elif final == "P":
            row = self.grid[self.cy]
            n = min(arg(), self.cols - self.cx)
            del row[self.cx:self.cx + n]
            row.extend([" "] * n)
        elif final == "L":
            if self.top <= self.cy <= self.bottom:
                for _ in range(arg()):
                    del self.grid[self.bottom]
                    self.grid.insert(self.cy, [" "] * self.cols)
        elif final == "M":
            if self.top <= self.cy <= self.bottom:
                for _ in range(arg()):
                    del self.grid[self.cy]
                    self.grid.insert(self.bottom, [" "] * self.cols)
        elif final == "S":
            self._scroll_up(arg())
        elif final == "T":
            self._scroll_down(arg())
        elif final == "b":
            for _ in range(arg()):
                self._print(self.last_char)
        elif final == "r":
            self.top = arg(0) - 1
            self.bottom = (params[1] if len(params) > 1 and params[1] else self.rows) - 1
            self.cx = self.cy = 0
        elif final == "s":
            self.saved = (self.cx, self.cy)
        elif final == "u":
            self.cx, self.cy = self.saved
        # 'm' (colours), 'n', 'c', 't' and the rest change no cell

    def _erase_display(self, mode):
        if mode == 0:
            self._erase_line(0)
            for r in range(self.cy + 1, self.rows):
                self.grid[r] = [" "] * self.cols
        elif mode == 1:
            self._erase_line(1)
            for r in range(0, self.cy):
                self.grid[r] = [" "] * self.cols
        else:
            self.grid = [[" "] * self.cols for _ in range(self.rows)]
        if mode == 2 or (mode == 0 and self.cx == 0 and self.cy == 0):
            self.clears += 1

    def _erase_line(self, mode):
        row = self.grid[self.cy]
        if mode == 0:
            lo, hi = self.cx, self.cols
        elif mode == 1:
            lo, hi = 0, self.cx + 1
        else:
            lo, hi = 0, self.cols
        for c in range(lo, hi):
            row[c] = " "
