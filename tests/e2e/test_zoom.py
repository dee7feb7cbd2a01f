"""Reading a wide scan at 800 %: the two-click definition and the points
clicked where the zoomed picture shows them read within a third of a
picture pixel, where the whole picture shows twelve picture pixels a
screen pixel."""

import time
import unittest

import view
from session import SessionTest, known_pictures, wait_until

# 1.25 ** 21 of the whole picture, which the window shows at about a
# twelfth: a little over 800 %; 11 of them come near 100 %.
NOTCHES = 21
FIRST_NOTCHES = 11


# Loose enough for the lines a reduced picture blends with white.
def is_orange(r, g, b):
    return r > 200 and 100 < g < 220 and b < 120


def is_blue(r, g, b):
    return b > 150 and r < 150 and g < 150


class ZoomTest(SessionTest):
    def zoom(self, point, notches):
        s = self.session
        s.xdo("mousemove", "--sync", str(point[0]), str(point[1]))
        s.xdo("keydown", "ctrl")
        for _ in range(notches):
            s.xdo("click", "4")
        s.xdo("keyup", "ctrl")

    def find(self, what, around, half):
        """The middle of the feature within half pixels of around, once two
        looks agree."""
        p = self.picture
        left, top = max(around[0] - half, p.left), max(around[1] - half, p.top)
        region = (left, top, min(around[0] + half, p.left + p.width) - left,
                  min(around[1] + half, p.top + p.height) - top)
        # The pointer's own shape would hide the feature.
        self.session.xdo("mousemove", "--sync", str(p.left + p.width + 40),
                         str(p.top + p.height + 40))

        def steady():
            first = self.feature(region)
            time.sleep(0.3)
            second = self.feature(region)
            return second if first and first == second else None
        return wait_until(what, steady)

    def feature(self, region):
        hits = self.session.screen().find(region, self.test)
        if len(hits) < 10:
            return None
        return (sum(x for x, _ in hits) / len(hits),
                sum(y for _, y in hits) / len(hits))

    def click_zoomed(self, fitted_point, test):
        """Zooms in where the whole picture shows a feature to about 100 %,
        drags it to the middle with the middle button, zooms on to 800 %
        there, clicks the middle of what the picture shows of it, and goes
        back to the whole picture."""
        self.test = test
        s = self.session
        self.zoom(fitted_point, FIRST_NOTCHES)
        x, y = self.find("the feature at 100 %", fitted_point, 60)
        p = self.picture
        middle = (p.left + p.width // 2, p.top + p.height // 2)
        s.xdo("mousemove", "--sync", str(int(x)), str(int(y)),
              "mousedown", "2", "mousemove", str(middle[0] + 5),
              str(middle[1] + 5), "mousemove", str(middle[0]),
              str(middle[1]), "mouseup", "2")
        self.zoom(middle, NOTCHES - FIRST_NOTCHES)
        x, y = self.find("the feature at 800 %", middle, 130)
        s.click(int(x), int(y))
        s.key("ctrl+0")

    def test_points_read_within_a_third_of_a_pixel_at_800_percent(self):
        s = self.session
        _, known = known_pictures()
        chart = known["wide_chart"]
        s.start(self.copy_picture("wide_chart.png"))
        picture = self.picture = view.PictureOnScreen(s, chart)
        # The bars hidden leave the crosses to the picture.
        s.click(*picture.box("chkAchsenVerstecken"))
        s.click(picture.left + 30, picture.top + 30, button=3)
        s.key("a")
        top_left = {"u": chart["origin"]["u"], "v": chart["y_end"]["v"]}
        bottom_right = {"u": chart["x_end"]["u"], "v": chart["origin"]["v"]}
        for corner in (top_left, bottom_right):
            self.click_zoomed(picture.to_screen(corner), is_blue)
        for box, value in (("txtStartX", 0), ("txtEndeX", 100),
                           ("txtStartY", 0), ("txtEndeY", 100),
                           ("txtFormatX", "0.0000"),
                           ("txtFormatY", "0.0000")):
            view.type_into(s, picture, box, str(value))
        s.click(picture.left + 30, picture.top + 30, button=3)
        for point in chart["points"]:
            self.click_zoomed(picture.to_screen(point["px"]), is_orange)
        got = view.parse_points(view.copy_list(s, len(chart["points"])))
        # A third of a picture pixel in data units.
        tx = 0.3 / 50
        ty = 0.3 / 35
        for (gx, gy), point in zip(got, chart["points"]):
            self.assertAlmostEqual(gx, point["x"], delta=tx, msg=str(got))
            self.assertAlmostEqual(gy, point["y"], delta=ty, msg=str(got))


if __name__ == "__main__":
    unittest.main()
