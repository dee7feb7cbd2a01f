"""Bad files named on the command line: the program stays responsive and
leaves every file as it was."""

import hashlib
import os
import stat
import unittest

from session import SessionTest, is_frame


def snapshot(folder):
    """Every file below folder with its content's hash (a FIFO by its kind
    only: reading it would block)."""
    found = {}
    for root, _, files in os.walk(folder):
        for name in files:
            path = os.path.join(root, name)
            mode = os.lstat(path).st_mode
            if stat.S_ISREG(mode):
                with open(path, "rb") as f:
                    found[path] = hashlib.sha256(f.read()).hexdigest()
            else:
                found[path] = stat.S_IFMT(mode)
    return found


def binary_project(folder):
    path = os.path.join(folder, "binary.mnx")
    with open(path, "wb") as f:
        f.write(bytes(range(256)) * 64)
    return path


def project_naming(picture):
    def make(folder):
        path = os.path.join(folder, "project", "elsewhere.mnx")
        os.makedirs(os.path.dirname(path))
        with open(path, "wb") as f:
            f.write(b"Bild:" + picture(folder).encode() + b"\r\n")
        return path
    return make


def fifo(folder):
    path = os.path.join(folder, "fifo picture.png")
    os.mkfifo(path)
    return path


class BadInputTest(SessionTest):
    def check_stays_responsive(self, make):
        s = self.session
        folder = os.path.join(s.tmp, "files")
        os.makedirs(folder)
        # A picture outside the project's folder that must never show.
        self.copy_picture("chart.png", folder="files/outside")
        path = make(folder)
        before = snapshot(folder)

        s.start(path)
        # Add, then copy the list: a list ending in a line break comes back.
        s.keys_until(
            "the list on the clipboard", ("alt+a", "alt+c"),
            lambda: (lambda t: t if t and t.endswith("\r\n") else None)(
                s.clipboard()))
        self.assertFalse(s.screen().find(s.geometry(), is_frame),
                         "a picture from outside the project's folder shows")
        self.assertEqual(snapshot(folder), before)

    def test_truncated_jpeg(self):
        self.check_stays_responsive(
            lambda folder: self.copy_picture("truncated.jpg", folder="files"))

    def test_fifo_named_as_picture(self):
        self.check_stays_responsive(fifo)

    def test_binary_project(self):
        self.check_stays_responsive(binary_project)

    def test_project_naming_a_picture_by_relative_path(self):
        self.check_stays_responsive(
            project_naming(lambda folder: "../outside/chart.png"))

    def test_project_naming_a_picture_by_absolute_path(self):
        self.check_stays_responsive(project_naming(
            lambda folder: os.path.join(folder, "outside", "chart.png")))


if __name__ == "__main__":
    unittest.main()
