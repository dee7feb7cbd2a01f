"""The program in German on a screen scaled to 200 %: the list's Alt keys
work and every window it opens lies wholly on the screen."""

import os
import unittest

import view
from session import SessionTest, known_pictures, wait_until


class GermanAtTwiceTheSizeTest(SessionTest):
    # A 27-inch screen at 200 %: 1280 x 720 in the program's own units.
    screen = "2560x1440"
    scale = 2

    def test_alt_keys_and_windows(self):
        s = self.session
        with open(os.path.join(s.bin, "Settings.txt"), "wb") as f:
            f.write(b"[Language]\t1\r\n")
        _, known = known_pictures()
        s.start(self.copy_picture("chart.png"))
        picture = view.PictureOnScreen(s, known["chart"])

        # Alt+S is the list's clear button, not a menu: two points go, and
        # the next is the list's only line. A button pressed by its Alt key
        # clicks a moment later, as it shows itself pressed first.
        points = known["chart"]["points"]
        for p in points[:2]:
            s.click(*picture.to_screen(p["px"]))
        two = view.copy_list(s, 2)
        s.key("alt+s", "alt+c")
        wait_until("the emptied list on the clipboard",
                   lambda: s.clipboard() != two)
        s.click(*picture.to_screen(points[2]["px"]))
        view.copy_list(s, 1)

        # The settings and the help window open wholly on the screen.
        s.key("F4")
        s.key("F1")
        wait_until("the settings and the help window",
                   lambda: len(s.windows()) >= 3)
        width, height = (int(v) for v in self.screen.split("x"))
        for window in s.windows():
            if window == s.window:
                continue
            x, y, w, h = s.geometry(window)
            self.assertTrue(
                0 <= x and 0 <= y and x + w <= width and y + h <= height,
                (s.title(window), x, y, w, h))


if __name__ == "__main__":
    unittest.main()
