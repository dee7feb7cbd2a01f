"""Calibrating by two clicks and reading the clicked pixels back, on a plain
and on a doubly scaled screen, on the bare picture and over the bars."""

import unittest

import view
from session import SessionTest, known_pictures, wait_until


def clicked_corners(picture, known):
    """The screen pixels of the chart's plot corners: top-left (x start,
    y end) and bottom-right (x end, y start)."""
    top_left = {"u": known["origin"]["u"], "v": known["y_end"]["v"]}
    bottom_right = {"u": known["x_end"]["u"], "v": known["origin"]["v"]}
    return picture.to_screen(top_left), picture.to_screen(bottom_right)


class TwoClickTest(SessionTest):
    def define(self, picture, corners, button):
        """Key A after a right click into the picture (which takes no point
        and puts the keys there), then a press at each corner."""
        s = self.session
        s.click(picture.left + 20, picture.top + 20, button=3)
        s.key("a")
        for x, y in corners:
            s.click(x, y, button=button)

    def set_bars_hidden(self, picture, hidden):
        """Hidden, the bars leave the clicked pixels to the picture."""
        s = self.session
        region = view.bar_region(s, picture)
        s.click(*picture.box("chkAchsenVerstecken"))
        s.xdo("mousemove", "--sync", "0", "0")
        wait_until("the bars to " + ("go" if hidden else "show"),
                   lambda: bool(s.screen().find(region, view.is_bar))
                   != hidden)

    def read_back(self, corners, lines):
        """Clicks the corners, which adds their readings, and copies the
        list; the last two lines are the corners' readings."""
        for x, y in corners:
            self.session.click(x, y)
        return view.parse_points(view.copy_list(self.session, lines))[-2:]

    def assert_typed_values(self, corners, got, values):
        # A twentieth of a device pixel in value terms.
        (x0, y0), (x1, y1) = corners
        tx = 0.05 * (values[1] - values[0]) / (x1 - x0)
        ty = 0.05 * (values[3] - values[2]) / (y1 - y0)
        expected = [(values[0], values[3]), (values[1], values[2])]
        for (gx, gy), (ex, ey) in zip(got, expected):
            self.assertAlmostEqual(gx, ex, delta=tx, msg=str(got))
            self.assertAlmostEqual(gy, ey, delta=ty, msg=str(got))

    def test_clicked_pixels_read_the_typed_values(self):
        s = self.session
        _, known = known_pictures()
        chart = known["chart"]
        s.start(self.copy_picture("chart.png"))
        picture = view.PictureOnScreen(s, chart)
        corners = clicked_corners(picture, chart)
        self.define(picture, corners, button=1)
        values = (0, 10, 0, 50)
        for box, value in zip(("txtStartX", "txtEndeX", "txtStartY",
                               "txtEndeY"), values):
            view.type_into(s, picture, box, "%g" % value)
        for box in ("txtFormatX", "txtFormatY"):
            view.type_into(s, picture, box, "0.00000")
        self.set_bars_hidden(picture, True)
        got = self.read_back(corners, 2)
        self.assert_typed_values(corners, got, values)

        # Again where the bars now lie, with the right button: on the y axis
        # bar halfway up, and on the x axis bar halfway along.
        self.set_bars_hidden(picture, False)
        (x0, y0), (x1, y1) = corners
        on_bars = ((x0, (y0 + y1) // 2), ((x0 + x1) // 2, y1))
        screen = s.screen()
        for corner in on_bars:
            self.assertTrue(view.is_bar(*screen.rgb(*corner)), corner)
        self.define(picture, on_bars, button=3)
        self.set_bars_hidden(picture, True)
        got = self.read_back(on_bars, 4)
        self.assert_typed_values(on_bars, got, values)


class ScaledTwoClickTest(TwoClickTest):
    scale = 2


if __name__ == "__main__":
    unittest.main()
