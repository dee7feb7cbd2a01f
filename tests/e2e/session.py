"""A private X server with the program running in it, driven like a user.

Session starts Xvfb (its own display, its frame buffer readable as a file)
with a window manager, so windows get frames, focus and close requests as on
a desktop, or without one, as a bare X server shows them; it copies the
program folder into a fresh temporary folder and starts the program from
there. Input goes through xdotool; what the tests judge is what a
user sees: the clipboard (xclip), files, window titles and geometry, and the
screen. Everything started here is stopped by its process id.
"""

import ctypes
import ctypes.util
import json
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import unittest

TOOLS = ("Xvfb", "openbox", "xdotool", "xclip")

# Colours of the calibration bars: the bar colour and the one the active bar
# blinks with.
BAR_COLOURS = ((255, 0, 0), (0, 128, 0))


def require_tools():
    """Ends the whole run with exit code 77, which ctest shows as skipped,
    when a tool is missing: a unittest skip would exit 0 and pass."""
    missing = [t for t in TOOLS if shutil.which(t) is None]
    if missing or "MENSURIX_BIN" not in os.environ:
        print("skipped: needs " + ", ".join(missing or ["MENSURIX_BIN"]),
              file=sys.stderr)
        sys.exit(77)


def wait_until(what, condition, deadline=20.0, step=0.1):
    """Polls condition until it gives something true; fails after deadline."""
    end = time.monotonic() + deadline
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError("gave up waiting for " + what)
        time.sleep(step)


def known_pictures():
    folder = os.environ["E2E_PICTURES"]
    with open(os.path.join(folder, "known.json"), encoding="utf-8") as f:
        return folder, json.load(f)


class Screen:
    """One grab of the frame buffer (XWD as Xvfb keeps it in -fbdir)."""

    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        fields = struct.unpack(">25I", data[:100])
        header_size, width, height = fields[0], fields[4], fields[5]
        byte_order, bits, self.stride = fields[7], fields[11], fields[12]
        ncolours = fields[19]
        if bits != 32 or byte_order != 0:
            raise AssertionError("unexpected frame buffer layout")
        self.width, self.height = width, height
        self.pixels = memoryview(data)[header_size + 12 * ncolours:]

    def rgb(self, x, y):
        i = y * self.stride + 4 * x
        b, g, r = self.pixels[i], self.pixels[i + 1], self.pixels[i + 2]
        return r, g, b

    def find(self, rect, test):
        """The pixels of rect (x, y, w, h) whose colour passes test."""
        x0, y0, w, h = rect
        x0, y0 = max(x0, 0), max(y0, 0)
        x1, y1 = min(x0 + w, self.width), min(y0 + h, self.height)
        hits = []
        for y in range(y0, y1):
            row = self.pixels[y * self.stride + 4 * x0:y * self.stride + 4 * x1]
            for k in range(0, len(row), 4):
                if test(row[k + 2], row[k + 1], row[k]):
                    hits.append((x0 + k // 4, y))
        return hits


def is_frame(r, g, b):
    return r > 180 and b > 180 and g < 110


def is_bar(r, g, b):
    return (r, g, b) in BAR_COLOURS


class _XClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5),
                ("pad", ctypes.c_long * 12)]


class _X11:
    """A connection to the X server for what xdotool does not do: window
    manager messages and the frame a window manager puts around a window."""

    def __init__(self, display):
        x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p,
                                    ctypes.c_int]
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                   ctypes.c_int, ctypes.c_long,
                                   ctypes.c_void_p]
        x11.XGetWindowProperty.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long,
            ctypes.c_long, ctypes.c_int, ctypes.c_ulong,
            ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
            ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.c_void_p)]
        x11.XFree.argtypes = [ctypes.c_void_p]
        x11.XFlush.argtypes = [ctypes.c_void_p]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.x11 = x11
        self.dpy = x11.XOpenDisplay(display.encode())
        if not self.dpy:
            raise AssertionError("cannot open " + display)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.x11.XCloseDisplay(self.dpy)

    def atom(self, name):
        return self.x11.XInternAtom(self.dpy, name.encode(), 0)

    def send(self, target, window, message_type, data, mask=0):
        event = _XClientMessage()
        event.type = 33  # ClientMessage
        event.window = window
        event.message_type = self.atom(message_type)
        event.format = 32
        for i, value in enumerate(data):
            event.data[i] = value
        self.x11.XSendEvent(self.dpy, target, 0, mask, ctypes.byref(event))
        self.x11.XFlush(self.dpy)

    def root(self):
        return self.x11.XDefaultRootWindow(self.dpy)

    def cardinals(self, window, name):
        """A CARDINAL list property of window, [] when it has none."""
        actual_type, actual_format = ctypes.c_ulong(), ctypes.c_int()
        count, after = ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.c_void_p()
        status = self.x11.XGetWindowProperty(
            self.dpy, window, self.atom(name), 0, 64, 0, 6,  # XA_CARDINAL
            ctypes.byref(actual_type), ctypes.byref(actual_format),
            ctypes.byref(count), ctypes.byref(after), ctypes.byref(data))
        if status != 0 or not data.value:
            return []
        try:
            values = ctypes.cast(data, ctypes.POINTER(ctypes.c_long))
            return [values[i] for i in range(count.value)]
        finally:
            self.x11.XFree(data)


def request_close(display, window):
    """Asks a window to close as a window manager's close box does."""
    with _X11(display) as x:
        x.send(window, window, "WM_PROTOCOLS",
               [x.atom("WM_DELETE_WINDOW")])


def request_maximise(display, window):
    """Asks the window manager to maximise a window, as its title bar's
    button does."""
    with _X11(display) as x:
        add = 1
        x.send(x.root(), window, "_NET_WM_STATE",
               [add, x.atom("_NET_WM_STATE_MAXIMIZED_VERT"),
                x.atom("_NET_WM_STATE_MAXIMIZED_HORZ"), 1],
               mask=(1 << 19) | (1 << 20))  # substructure notify, redirect


def frame_extents(display, window):
    """What a window manager's frame adds to a window on the left, right,
    top and bottom; nothing without a window manager."""
    with _X11(display) as x:
        extents = x.cardinals(window, "_NET_FRAME_EXTENTS")
    return tuple(extents) if len(extents) == 4 else (0, 0, 0, 0)


class Session:
    """The X server and a temporary folder; start() runs the program. With a
    scale the screen has that many device pixels to a logical one, as a
    high-DPI desktop has, and room for the window at that scale. Without
    window_manager the program's windows have no frames and take exactly the
    place and size they ask for."""

    def __init__(self, screen=None, scale=1, window_manager=True):
        """screen is the X server's size in pixels, by default room for the
        window at the scale; scale the program's screen scale
        (QT_SCALE_FACTOR, as a desktop set to 150 % or 200 % gives it)."""
        self.screen_size = screen or "%dx%d" % (1280 * scale, 1024 * scale)
        self.scale = scale
        self.window_manager = window_manager
        self.tmp = tempfile.mkdtemp(prefix="mensurix-e2e-")
        self.program = None
        self.log = None
        self.xvfb = None
        self.wm = None
        self.window = None
        self.started = False
        try:
            self._start_display()
        except BaseException:
            self.close()
            raise

    def _start_display(self):
        self.fbdir = os.path.join(self.tmp, "fb")
        os.mkdir(self.fbdir)
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
             self.screen_size + "x24", "-dpi", "96", "-nolisten", "tcp",
             # Without a window manager the program is the only client:
             # the server must not reset when it closes, or the next start
             # finds no display.
             "-noreset", "-fbdir", self.fbdir],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as f:
            number = f.readline().strip()
        if not number:
            raise AssertionError("Xvfb did not start")
        self.display = ":" + number
        self.env = dict(os.environ, DISPLAY=self.display,
                        HOME=os.path.join(self.tmp, "home"),
                        XDG_CONFIG_HOME=os.path.join(self.tmp, "config"),
                        XDG_DATA_HOME=os.path.join(self.tmp, "data"),
                        XDG_RUNTIME_DIR=os.path.join(self.tmp, "run"),
                        LANG="C.UTF-8", LC_ALL="C.UTF-8")
        self.env.pop("QT_QPA_PLATFORM", None)
        self.env.pop("QT_SCALE_FACTOR", None)
        if self.scale != 1:
            self.env["QT_SCALE_FACTOR"] = str(self.scale)
        for d in ("home", "config", "data", "run"):
            os.mkdir(os.path.join(self.tmp, d), 0o700)
        if self.window_manager:
            ready = os.path.join(self.tmp, "wm ready")
            self.wm = subprocess.Popen(
                ["openbox", "--sm-disable", "--startup", "touch '%s'" % ready],
                env=self.env, stdout=subprocess.DEVNULL,
                stderr=subprocess.DEVNULL)
            wait_until("the window manager", lambda: os.path.exists(ready))
        # The program runs from a copy of its folder, as after unpacking it
        # anywhere.
        self.bin = os.path.join(self.tmp, "program folder")
        shutil.copytree(os.environ["MENSURIX_BIN"], self.bin)

    # --- the program -------------------------------------------------------

    def start(self, *args):
        """Starts the program and waits for its main window."""
        self.stop()
        first = not self.started
        self.started = True
        self.log = open(os.path.join(self.tmp, "program.log"), "ab")
        self.program = subprocess.Popen(
            [os.path.join(self.bin, "Mensurix"), *args], env=self.env,
            stdout=self.log, stderr=subprocess.STDOUT)
        self.window = wait_until("the main window", self._main_window,
                                 deadline=60)
        if first:
            self.answer_installation_box()
        self.xdo("windowfocus", "--sync", str(self.window))
        return self.window

    def _main_window(self):
        # The caption may come to name the open file as well.
        for w in self.windows():
            if "Mensurix" in self.title(w):
                return w
        return None

    def windows(self):
        """The program's visible top-level windows."""
        if self.program is None or self.program.poll() is not None:
            return []
        out = self.xdo("search", "--onlyvisible", "--pid",
                       str(self.program.pid), check=False)
        return [int(w) for w in out.split()]

    def answer_installation_box(self):
        """The first start from a program folder registers the project file
        type for it and says so in a box, shown after the main window and
        before a file named on the command line opens. Return answers it as
        a user would. Later starts from the same folder show no box."""
        box = wait_until("the Installation box", lambda: next(
            (w for w in self.windows() if self.title(w) == "Installation"),
            None), deadline=60)

        def gone():
            return box not in self.windows()

        def answer():
            # A Return the box was not yet ready for is lost; one it takes
            # late goes to its window all the same, never to the main one.
            if gone():
                return True
            try:
                focused = subprocess.run(
                    ["xdotool", "windowfocus", "--sync", str(box)],
                    env=self.env, capture_output=True, timeout=10)
            except subprocess.TimeoutExpired:
                return False
            if focused.returncode == 0:
                self.xdo("key", "Return")
            try:
                return wait_until("the Installation box to go", gone,
                                  deadline=5)
            except AssertionError:
                return False

        wait_until("the Installation box to go", answer, deadline=60)

    def running(self):
        return self.program is not None and self.program.poll() is None

    def stop(self):
        if self.program is not None and self.program.poll() is None:
            self.program.send_signal(signal.SIGTERM)
            try:
                self.program.wait(10)
            except subprocess.TimeoutExpired:
                self.program.kill()
                self.program.wait()
        self.program = None
        if self.log:
            self.log.close()
            self.log = None

    def close(self):
        self.stop()
        for process in (self.wm, self.xvfb):
            if process is not None and process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(self.tmp, ignore_errors=True)

    # --- input ---------------------------------------------------------------

    def xdo(self, *args, check=True):
        done = subprocess.run(["xdotool", *args], env=self.env,
                              capture_output=True, text=True, timeout=30)
        if check and done.returncode != 0:
            raise AssertionError("xdotool %s: %s" % (args, done.stderr))
        return done.stdout

    def key(self, *keys):
        self.xdo("key", "--clearmodifiers", *keys)

    def type_text(self, text):
        self.xdo("type", "--delay", "20", text)

    def keys_until(self, what, keys, result, deadline=30.0):
        """Sends keys and waits a little for result() to give something true,
        again and again until it does. For start-up: the program drops input
        while it loads the file named on its command line, and only keys
        that may safely come twice belong here."""
        def attempt():
            self.key(*keys)
            try:
                return wait_until(what, result, deadline=2.0)
            except AssertionError:
                return None
        return wait_until(what, attempt, deadline=deadline)

    def click(self, x, y, button=1):
        self.xdo("mousemove", "--sync", str(x), str(y))
        self.xdo("click", str(button))

    def drag(self, start, end, steps=6):
        """Presses at start, moves in steps to end and releases there. The X
        server takes the events in this order, so no step waits for one."""
        args = ["mousemove", str(start[0]), str(start[1]), "mousedown", "1"]
        for i in range(1, steps + 1):
            x = start[0] + (end[0] - start[0]) * i // steps
            y = start[1] + (end[1] - start[1]) * i // steps
            args += ["mousemove", str(x), str(y)]
        self.xdo(*args, "mouseup", "1")

    def pointer(self):
        out = self.xdo("getmouselocation", "--shell")
        values = dict(line.split("=", 1) for line in out.split())
        return int(values["X"]), int(values["Y"])

    def request_close(self, window=None):
        request_close(self.display, window or self.window)

    def request_maximise(self, window=None):
        request_maximise(self.display, window or self.window)

    # --- what a user sees ----------------------------------------------------

    def title(self, window):
        return self.xdo("getwindowname", str(window), check=False).strip()

    def geometry(self, window=None):
        """(x, y, width, height) of a window on the screen."""
        out = self.xdo("getwindowgeometry", "--shell", str(window or self.window))
        values = dict(line.split("=", 1) for line in out.split())
        return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))

    def outer_size(self, window=None):
        """(width, height) of a window with its window manager's frame."""
        window = window or self.window
        _, _, w, h = self.geometry(window)
        left, right, top, bottom = frame_extents(self.display, window)
        return w + left + right, h + top + bottom

    def screen(self):
        return Screen(os.path.join(self.fbdir, "Xvfb_screen0"))

    def clipboard(self):
        done = subprocess.run(
            ["xclip", "-selection", "clipboard", "-o"], env=self.env,
            capture_output=True, timeout=30)
        if done.returncode != 0:
            return None
        return done.stdout.decode("utf-8", errors="replace")

    def program_log(self):
        path = os.path.join(self.tmp, "program.log")
        if not os.path.exists(path):
            return ""
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.read()


class SessionTest(unittest.TestCase):
    """A fresh X server and program folder for every test; a test class may
    give its screen size and scale, and say it runs without a window
    manager."""

    screen = None  # room for the window at the scale
    scale = 1  # device pixels to a logical one on the session's screen
    window_manager = True

    @classmethod
    def setUpClass(cls):
        require_tools()

    def setUp(self):
        self.session = Session(self.screen, self.scale, self.window_manager)
        self.addCleanup(self.session.close)
        # ctest shows this only when the test fails.
        self.addCleanup(self.show_program_output)

    def show_program_output(self):
        # E2E_SCREENS names a folder that keeps each test's last screen (XWD,
        # as `convert xwd:FILE out.png` reads it), to see what a failed
        # journey saw.
        keep = os.environ.get("E2E_SCREENS")
        if keep:
            os.makedirs(keep, exist_ok=True)
            shutil.copyfile(os.path.join(self.session.fbdir, "Xvfb_screen0"),
                            os.path.join(keep, self.id() + ".xwd"))
        self.session.stop()
        output = self.session.program_log()
        if output:
            sys.stderr.write("--- program output ---\n" + output)

    def copy_picture(self, name, folder="pictures with blanks", as_name=None):
        """Copies a test picture into a folder of the session's own."""
        source, _ = known_pictures()
        target = os.path.join(self.session.tmp, folder)
        os.makedirs(target, exist_ok=True)
        path = os.path.join(target, as_name or name)
        shutil.copyfile(os.path.join(source, name), path)
        return path
