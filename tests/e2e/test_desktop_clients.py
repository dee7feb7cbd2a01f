"""A project opened from the desktop, by the openers users have.

The program, started from program folders of awkward names, writes its
desktop entry; then each opener present opens a project through that entry:
xdg-open as it works without a known desktop (bare window managers, and the
file managers that call it), gio launch and gtk-launch as GLib's desktops
do. What the entry starts is then the file at the program's path, which the
test replaces by a stand-in that writes down its arguments, so the test
sees exactly what a started program would get.
"""

import os
import shutil
import signal
import subprocess
import sys
import time
import unittest

from session import Session, require_tools, wait_until

OPENERS = ("xdg-open", "gio", "gtk-launch")
HELPERS = ("update-desktop-database", "update-mime-database", "mimetype")


def long_folder():
    """Nested folders that make the program's path 4000 bytes long, a
    little below the longest path the system runs."""
    parts, size = [], 0
    while size < 3700:
        parts.append(b"l" * 200)
        size += 201
    return b"/".join(parts)


# Folder names, as bytes: the system's names need not be text.
FOLDERS = {
    "plain": b"plain",
    "blank": b"my programs",
    "percent": b"100%",
    "quote": b"it's \"quoted\"",
    "latin1": b"caf\xe9",
    "long": long_folder(),
}

# Writes its arguments, each ended by a zero byte, into $STAND_IN_RECORD.
STAND_IN = b"#!/bin/sh\nprintf '%s\\0' \"$@\" > \"$STAND_IN_RECORD\"\n"


class DesktopOpenersTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        require_tools()
        missing = [t for t in OPENERS + HELPERS if shutil.which(t) is None]
        if missing:
            print("skipped: needs " + ", ".join(missing), file=sys.stderr)
            sys.exit(77)

    def setUp(self):
        self.session = Session()
        self.addCleanup(self.session.close)
        self.root = os.fsencode(self.session.tmp)

    def home(self, name):
        """A user of their own for each folder, so the folders run side by
        side without sharing an entry."""
        home = os.path.join(self.root, b"users", name.encode())
        env = dict(self.session.env,
                   HOME=os.path.join(home, b"home"),
                   XDG_CONFIG_HOME=os.path.join(home, b"config"),
                   XDG_DATA_HOME=os.path.join(home, b"data"),
                   STAND_IN_RECORD=os.path.join(home, b"argv"),
                   # No session bus: the openers ask it first and would wait.
                   DBUS_SESSION_BUS_ADDRESS=b"unix:path=" +
                   os.path.join(home, b"no-bus"))
        for key in ("XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP",
                    "DESKTOP_SESSION", "XDG_DATA_DIRS", "BROWSER"):
            env.pop(key, None)
        env = {os.fsencode(k): os.fsencode(v) for k, v in env.items()}
        for d in (b"home", b"config", b"data"):
            os.makedirs(os.path.join(home, d))
        return env

    def install_program(self, folder):
        """The program's files in root/folder; its path."""
        target = os.path.join(self.root, b"programs", folder)
        os.makedirs(target)
        source = os.fsencode(self.session.bin)
        for name in (b"Mensurix", b"Sprachen.txt"):
            shutil.copy2(os.path.join(source, name), target)
        shutil.copytree(os.path.join(source, b"Icons"),
                        os.path.join(target, b"Icons"))
        return os.path.join(target, b"Mensurix")

    @staticmethod
    def registered(env):
        """True once the entry is written and the desktop's caches know the
        type and its program."""
        data = env[b"XDG_DATA_HOME"]

        def holds(path, text):
            try:
                with open(os.path.join(data, path), "rb") as f:
                    return text in f.read()
            except OSError:
                return False
        return (holds(b"applications/mensurix.desktop", b"Exec=") and
                holds(b"applications/mimeinfo.cache",
                      b"application/x-mensurix-project=mensurix.desktop") and
                holds(b"mime/globs2", b"*.mnx"))

    @staticmethod
    def open_with(opener, env, project):
        entry = os.path.join(env[b"XDG_DATA_HOME"],
                             b"applications/mensurix.desktop")
        command = {"xdg-open": [b"xdg-open", project],
                   "gio": [b"gio", b"launch", entry, project],
                   "gtk-launch": [b"gtk-launch", b"mensurix", project]}
        return subprocess.Popen(command[opener], env=env,
                                stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)

    def test_every_opener_starts_the_program_with_the_project(self):
        project = os.path.join(self.root, b"projects with blanks",
                               b"my chart.mnx")
        os.makedirs(os.path.dirname(project))
        with open(project, "wb") as f:
            f.write(b"Bild:chart.png\r\nForm1.WindowState: 0\r\n")

        users = {}
        for name, folder in FOLDERS.items():
            env = self.home(name)
            program = self.install_program(folder)
            started = subprocess.Popen(
                [program], env=env, stdout=subprocess.DEVNULL,
                stderr=subprocess.DEVNULL)
            users[name] = (env, program, started)
        try:
            for name, (env, _, _) in users.items():
                wait_until("the desktop entry of " + name,
                           lambda env=env: self.registered(env), deadline=90)
        finally:
            for _, _, started in users.values():
                started.send_signal(signal.SIGKILL)
                started.wait()

        for name, (env, program, _) in users.items():
            # The store names the program by the bytes of its path, quoted,
            # in a line whose backslashes the store's own format doubles.
            store = os.path.join(env[b"XDG_CONFIG_HOME"],
                                 b"mensurix/registry.txt")
            quoted = program.replace(b"\\", b"\\\\").replace(b'"', b'\\"')
            command = b'"' + quoted + b'" "%1"'
            with open(store, "rb") as f:
                self.assertIn(command.replace(b"\\", b"\\\\"), f.read(), name)
            with open(program, "wb") as f:
                f.write(STAND_IN)

        for opener in OPENERS:
            runs = {}
            for name, (env, _, _) in users.items():
                record = env[b"STAND_IN_RECORD"]
                if os.path.exists(record):
                    os.remove(record)
                runs[name] = self.open_with(opener, env, project)
            for name, run in runs.items():
                with self.subTest(opener=opener, folder=name):
                    record = users[name][0][b"STAND_IN_RECORD"]
                    try:
                        run.wait(90)
                    except subprocess.TimeoutExpired:
                        run.kill()
                        run.wait()
                    # Some openers return before the program has run.
                    deadline = time.monotonic() + 10
                    while (not os.path.exists(record) and
                           time.monotonic() < deadline):
                        time.sleep(0.1)
                    arguments = None
                    if os.path.exists(record):
                        with open(record, "rb") as f:
                            arguments = f.read().split(b"\0")[:-1]
                    self.assertEqual(arguments, [project],
                                     "exit %s" % run.returncode)


if __name__ == "__main__":
    unittest.main()
