"""The batch export: Mensurix --export writes a project's results table
without a window, on a machine without a display. Judged by what a script
sees: the files, standard output and error, and the exit status."""

import csv
import io
import os
import subprocess
import sys
import tempfile
import unittest

HEADER = [
    "Bild:picture.png", "Form1.WindowState:0", "Form.Width:12000",
    "Form.Height:9000", "Form.Left:600", "Form.Top:600",
] + [f"{bar}.{side}:{value}"
     for bar in ("lblXAchse", "lblXTick", "lblYAchse", "lblYTick")
     for side, value in (("Left", 720), ("Width", 42), ("Height", 42),
                         ("Top", 8000))] + [
    "txtStartX:0", "txtStartY:0", "txtEndeX:100", "txtEndeY:80",
    "chkLogX:0", "chkLogY:0", "txtFormatX:0.00", "txtFormatY:0.00",
    "txtAchsendicke:3", "txtAchsenfarbe:12", "txtMausCursorBild:2",
    "txtMausCursorAchsen:5", "chkBildStretch:0",
]


def project(points):
    """A project file's bytes as the program writes it, its list holding
    these lines."""
    lines = HEADER + ["//txtErg Anfang:"] + list(points) + [
        "", "txtErg Ende:\\\\", "//txtAvg Anfang:", "", "txtAvg Ende:\\\\"]
    return "".join(line + "\r\n" for line in lines).encode("utf-8")


TWO_PAIRS = ["0.00\t0.00", "3.00\t4.00", "10.00\t10.00", "16.00\t18.00"]


def read_csv(data):
    return list(csv.reader(io.StringIO(data.decode("utf-8"), newline="")))


class ExportTest(unittest.TestCase):
    def setUp(self):
        if "MENSURIX_BIN" not in os.environ:
            print("skipped: needs MENSURIX_BIN", file=sys.stderr)
            sys.exit(77)
        self.exe = os.path.join(os.environ["MENSURIX_BIN"], "Mensurix")
        self.folder = tempfile.TemporaryDirectory(prefix="mnx_export_")
        self.addCleanup(self.folder.cleanup)
        self.dir = os.fsencode(self.folder.name)

    def write(self, name, data):
        path = os.path.join(self.dir, name)
        with open(path, "wb") as f:
            f.write(data)
        return path

    def run_export(self, *args, locale="C.UTF-8"):
        """Runs the program with no display at all."""
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                            "LC_ALL", "LC_NUMERIC", "LANG")}
        env["LC_ALL"] = locale
        return subprocess.run([self.exe, *args], env=env, capture_output=True,
                              timeout=30)

    def test_exit_codes_for_a_table_of_projects(self):
        cases = [
            # name, file name, bytes (None: no file), table, exit, rows
            ("pairs of the worked example", b"two.mnx", project(TWO_PAIRS),
             "pairs", 0,
             [["pair", "x1", "y1", "x2", "y2", "dx", "dy", "length", "note"],
              ["1", "0.00", "0.00", "3.00", "4.00", "3", "4", "5", ""],
              ["2", "10.00", "10.00", "16.00", "18.00", "6", "8", "10", ""]]),
            ("empty list", b"empty.mnx", project([]), "points", 0,
             [["point", "x", "y", "note"]]),
            ("pairs with an odd count", b"odd.mnx",
             project(TWO_PAIRS[:3]), "pairs", 0,
             [["pair", "x1", "y1", "x2", "y2", "dx", "dy", "length", "note"],
              ["1", "0.00", "0.00", "3.00", "4.00", "3", "4", "5", ""],
              ["", "10.00", "10.00", "", "", "", "", "",
               "skipped: no partner"]]),
            ("a typed note with a comma and quotes", b"note.mnx",
             project(["1.50\t2.00", 'say "hi", then\t3']), "points", 0,
             [["point", "x", "y", "note"], ["1", "1.50", "2.00", ""],
              ["", 'say "hi", then', "3", "skipped: not two numbers"]]),
            ("non-UTF-8 name", b"Probe_\xe9t\xe9.mnx",
             project(["1.50\t2.00"]), "points", 0,
             [["point", "x", "y", "note"], ["1", "1.50", "2.00", ""]]),
            ("damaged file", b"damaged.mnx", project(TWO_PAIRS)[:200],
             "points", 2, None),
            ("not a project", b"picture.mnx",
             b"\x89PNG\r\n\x1a\n" + bytes(range(256)), "points", 2, None),
            ("missing file", b"missing.mnx", None, "points", 2, None),
        ]
        for name, file_name, data, table, code, rows in cases:
            with self.subTest(name):
                path = os.path.join(self.dir, file_name)
                if data is not None:
                    self.write(file_name, data)
                out = os.path.join(self.dir, file_name + b".csv")
                result = self.run_export("--export", path, "--table", table,
                                         "--output", out)
                self.assertEqual(result.returncode, code, result.stderr)
                if rows is None:
                    self.assertIn(b"cannot read the project", result.stderr)
                    self.assertIn(path, result.stderr)
                    self.assertFalse(os.path.exists(out))
                    continue
                self.assertEqual(result.stderr, b"")
                with open(out, "rb") as f:
                    self.assertEqual(read_csv(f.read()), rows)

    def test_standard_output_and_the_locales_decimal_comma(self):
        path = self.write(b"de.mnx", project(["1,50\t2", "3,25\t4,5"]))
        result = self.run_export("--export", path, "--format", "tsv",
                                 locale="de_DE.UTF-8")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout,
                         b"point\tx\ty\tnote\r\n1\t1,50\t2\t\r\n"
                         b"2\t3,25\t4,5\t\r\n")
        # The CSV of the same list has points, whatever the locale.
        result = self.run_export("--export", path, locale="de_DE.UTF-8")
        self.assertEqual(read_csv(result.stdout)[1:],
                         [["1", "1.50", "2", ""], ["2", "3.25", "4.5", ""]])

    def test_output_that_cannot_be_written(self):
        path = self.write(b"p.mnx", project(TWO_PAIRS))
        result = self.run_export("--export", path, "--output",
                                 os.path.join(self.dir, b"no", b"x.csv"))
        self.assertEqual(result.returncode, 3)
        self.assertIn(b"cannot write", result.stderr)
        result = self.run_export("--export", path, "--output", path)
        self.assertEqual(result.returncode, 3)
        with open(path, "rb") as f:
            self.assertEqual(f.read(), project(TWO_PAIRS))

    def test_help_and_a_wrong_command_line(self):
        result = self.run_export("--help")
        self.assertEqual(result.returncode, 0)
        for option in (b"--export", b"--format", b"--table", b"--output"):
            self.assertIn(option, result.stdout)
        result = self.run_export("--export", "--format", "xls", "p.mnx")
        self.assertEqual(result.returncode, 2)
        self.assertIn(b"--format takes csv or tsv", result.stderr)


if __name__ == "__main__":
    unittest.main()
