"""Tracing a curve: F9, a click on the curve, and the list holds the curve's
points at the step, as the clipboard shows them."""

import math
import unittest

import view
from session import SessionTest, known_pictures, wait_until


class TraceTest(SessionTest):
    def test_trace_a_drawn_curve_into_the_list(self):
        s = self.session
        _, known = known_pictures()
        curve = known["curve"]
        s.start(self.copy_picture("curve.png"))
        picture = view.PictureOnScreen(s, curve)
        view.calibrate(s, picture)

        def f(x):
            return curve["curve_offset"] + curve["curve_amplitude"] * math.sin(x)

        s.key("F9")
        x = 5.0
        y = f(x)
        u = curve["x"]["start_px"] + x / 10 * 500
        v = curve["y"]["start_px"] - y / 50 * 360
        s.click(*picture.to_screen({"u": u, "v": v}))
        # The list is copied (Alt+C) until the run has added its points: 500
        # picture pixels at the step of 10 give about 51.
        def copied():
            s.key("alt+c")
            text = s.clipboard()
            return text if text and text.count("\r\n") >= 45 else None

        points = view.parse_points(wait_until("the traced points", copied))
        self.assertLessEqual(len(points), 52, points)
        xs = [px for px, _ in points]
        self.assertEqual(xs, sorted(xs))
        self.assertLess(xs[0], 0.1)
        self.assertGreater(xs[-1], 9.7)
        tx, ty = picture.tolerance("x"), picture.tolerance("y")
        for px, py in points:
            # The bars lie within a screen pixel or so of the axes' marks.
            self.assertAlmostEqual(py, f(px), delta=ty + 15 * tx,
                                   msg=str((px, py)))


if __name__ == "__main__":
    unittest.main()
