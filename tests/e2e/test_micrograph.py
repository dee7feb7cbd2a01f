"""Measuring distances on a micrograph: points taken in pairs, statistics
compared with the distances the picture was drawn with."""

import math
import re
import statistics
import unittest

import view
from session import SessionTest, known_pictures


def expected_statistics(points):
    pairs = list(zip(points[0::2], points[1::2]))
    dx = [b["x"] - a["x"] for a, b in pairs]
    dy = [b["y"] - a["y"] for a, b in pairs]
    length = [math.hypot(u, v) for u, v in zip(dx, dy)]
    return [(statistics.mean(v), statistics.stdev(v)) for v in (dx, dy, length)]


class MicrographTest(SessionTest):
    def test_pairs_give_known_distances(self):
        s = self.session
        _, known = known_pictures()
        micrograph = known["micrograph"]
        s.start(self.copy_picture("micrograph.png"))
        picture = view.PictureOnScreen(s, micrograph)
        view.calibrate(s, picture)
        for p in micrograph["points"]:
            s.click(*picture.to_screen(p["px"]))
        # A stray click, taken back with Ctrl+Z from inside the list box.
        s.click(*picture.to_screen(micrograph["points"][0]["px"]))
        view.copy_list(s, len(micrograph["points"]) + 1)
        s.xdo("mousemove", "--sync", "0", "0")
        top, _, x = view.list_boxes(s)[0]
        s.click(x, top + 10)
        s.key("ctrl+z")
        view.copy_list(s, len(micrograph["points"]))

        text = view.copy_statistics(s)
        lines = text.splitlines()
        self.assertEqual([l.split(":")[0] for l in lines],
                         ["x mean", "y mean", "length"], text)
        got = [tuple(float(n) for n in re.findall(r"-?\d+\.\d+", l))
               for l in lines]
        # Each point may be off by two pixels, a difference by twice that.
        delta = 2 * max(picture.tolerance("x"), picture.tolerance("y"))
        for (mean, spread), (want_mean, want_spread) in zip(
                got, expected_statistics(micrograph["points"])):
            self.assertAlmostEqual(mean, want_mean, delta=delta, msg=text)
            self.assertAlmostEqual(spread, want_spread, delta=delta, msg=text)


if __name__ == "__main__":
    unittest.main()
