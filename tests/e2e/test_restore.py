"""A project opened again: its bars come back where its file puts them, in a
normal and in a maximised window, however often it is saved and reopened,
and a project nobody touched closes without a question."""

import os
import re
import unittest

import view
from session import SessionTest, known_pictures, wait_until

BAR_LINE = re.compile(rb"^lbl[XY](?:Achse|Tick)\.\w+:[^\r\n]*", re.M)


def bar_lines(project):
    with open(project, "rb") as f:
        return BAR_LINE.findall(f.read())


class Restore:
    def bars_on_picture(self, picture):
        """The bars' lines and ends as the screen shows them, from the
        picture's top-left corner."""
        b = view.bars(self.session, picture)
        x, y = picture.left, picture.top
        return ((b.x_bar[0] - x, b.x_bar[1] - x, b.x_bar[2] - y),
                (b.y_bar[0] - y, b.y_bar[1] - y, b.y_bar[2] - x),
                b.xe - x, b.ye - y)

    def close_unasked(self):
        s = self.session
        s.request_close()
        wait_until("the program to end without a question",
                   lambda: not s.running(), deadline=10)

    def reopen_keeps_the_bars(self, maximised):
        s = self.session
        _, known = known_pictures()
        path = self.copy_picture("chart.png")
        project = os.path.splitext(path)[0] + ".mnx"
        s.start(path)
        picture = view.PictureOnScreen(s, known["chart"])
        if maximised:
            normal = picture.width
            s.request_maximise()
            picture = wait_until("the picture area to grow", lambda: (
                lambda p: p if p.width > normal else None)(
                    view.PictureOnScreen(s, known["chart"])))
        view.lay_bars(s, picture)
        s.key("ctrl+s")
        wait_until("the project file", lambda: os.path.exists(project))
        saved = bar_lines(project)
        self.assertEqual(len(saved), 16)
        shown = self.bars_on_picture(picture)
        window = s.geometry()
        self.close_unasked()

        for _ in range(3):
            s.start(path)
            picture = view.PictureOnScreen(s, known["chart"])
            self.assertEqual(s.geometry(), window)
            self.assertEqual(self.bars_on_picture(picture), shown)
            os.remove(project)
            s.key("ctrl+s")
            wait_until("the project saved again",
                       lambda: os.path.exists(project))
            self.assertEqual(bar_lines(project), saved)
            self.close_unasked()

    def test_normal_window_keeps_its_bars(self):
        self.reopen_keeps_the_bars(maximised=False)


class WithWindowManagerTest(Restore, SessionTest):
    def test_maximised_window_keeps_its_bars(self):
        self.reopen_keeps_the_bars(maximised=True)


class WithoutWindowManagerTest(Restore, SessionTest):
    window_manager = False


if __name__ == "__main__":
    unittest.main()
