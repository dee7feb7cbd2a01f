"""Measuring a square on a picture that carries a scale on one axis only:
the other axis takes its length (F3)."""

import unittest

import view
from session import SessionTest, known_pictures, wait_until


class EqualScaleTest(SessionTest):
    def test_a_square_measures_one_to_one(self):
        s = self.session
        _, known = known_pictures()
        square = known["square"]
        s.start(self.copy_picture("square.png"))
        # A large window draws the square large, so a click misses its
        # corner by little; the picture's height is bound, and the layout
        # draws it a little flatter than its proportions.
        s.xdo("windowmove", "--sync", str(s.window), "0", "0")
        s.xdo("windowsize", "--sync", str(s.window), "1270", "1000")
        picture = wait_until(
            "the picture to grow",
            lambda: (lambda p: p if p.height > 700 else None)(
                view.PictureOnScreen(s, square)))
        u, v, side = square["corner"]["u"], square["corner"]["v"], square["side"]
        top_left = picture.to_screen({"u": u, "v": v})
        top_right = picture.to_screen({"u": u + side, "v": v})
        bottom_left = picture.to_screen({"u": u, "v": v + side})

        # The x axis along the square's top edge, the y axis from F3.
        s.click(picture.left + 20, picture.top + 20, button=3)
        s.key("a")
        s.click(*top_left)
        s.click(*top_right)
        view.type_into(s, picture, "txtEndeX", "%d" % side)
        s.key("F3")
        view.type_into(s, picture, "txtEndeY", "%d" % side)
        for box in ("txtFormatX", "txtFormatY"):
            view.type_into(s, picture, box, "0.000")
        s.click(*picture.box("chkAchsenVerstecken"))
        for corner in (top_left, top_right, bottom_left):
            s.click(*corner)
        (x0, y0), (x1, _), (_, y2) = view.parse_points(view.copy_list(s, 3))
        across, down = x1 - x0, y0 - y2
        self.assertAlmostEqual(down / across, 1, delta=0.005,
                               msg="%g across, %g down" % (across, down))


if __name__ == "__main__":
    unittest.main()
