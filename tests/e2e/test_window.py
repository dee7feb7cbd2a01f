"""The window as the desktop treats it: resized, and closed with work in it."""

import unittest

import view
from session import SessionTest, known_pictures, wait_until


class WindowTest(SessionTest):
    def open_chart(self):
        s = self.session
        _, known = known_pictures()
        s.start(self.copy_picture("chart.png"))
        return view.PictureOnScreen(s, known["chart"])

    def test_resize_reads_the_same_point_again(self):
        s = self.session
        picture = self.open_chart()
        view.calibrate(s, picture)
        point = picture.known["points"][2]
        s.click(*picture.to_screen(point["px"]))

        x, y, w, h = s.geometry()
        s.xdo("windowsize", "--sync", str(s.window), str(w + 240), str(h + 180))
        bigger = wait_until(
            "the picture to grow",
            lambda: (lambda p: p if p.width > picture.width else None)(
                view.PictureOnScreen(s, picture.known)))
        s.click(*bigger.to_screen(point["px"]))

        before, after = view.parse_points(view.copy_list(s, 2))
        expected = [(point["x"], point["y"])]
        view.assert_points(self, picture, [before], expected)
        view.assert_points(self, bigger, [after], expected)

    def test_close_with_unsaved_points_asks_first(self):
        s = self.session
        picture = self.open_chart()
        s.click(*picture.to_screen(picture.known["points"][0]["px"]))
        s.request_close()
        question = wait_until(
            "a question before closing",
            lambda: [w for w in s.windows() if w != s.window])
        self.assertTrue(s.running())
        # Escape cancels: the window and its points stay.
        s.xdo("windowfocus", "--sync", str(question[0]))
        s.key("Escape")
        wait_until("the question to go", lambda: s.windows() == [s.window])
        self.assertEqual(view.copy_list(s, 1).count("\t"), 1)


if __name__ == "__main__":
    unittest.main()
