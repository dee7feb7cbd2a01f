"""Reading a chart: open it from the command line, lay the bars, take points
by clicks and by keys, copy the list, save the project and open it again."""

import os
import unittest

import view
from session import SessionTest, known_pictures, wait_until


class ChartTest(SessionTest):
    def test_read_chart_save_and_reopen(self):
        s = self.session
        _, known = known_pictures()
        chart = known["chart"]
        path = self.copy_picture("chart.png", as_name="my chart picture.png")
        # Unquoted on a command line, a path with blanks arrives in pieces.
        s.start(*path.split(" "))
        picture = view.PictureOnScreen(s, chart)
        view.calibrate(s, picture)

        points = chart["points"]
        for p in points[:-1]:
            s.click(*picture.to_screen(p["px"]))
        # The last point by keys: the pointer starts 20 pixels right of it,
        # Shift+Left moves it 20 pixels, Space takes the point.
        x, y = picture.to_screen(points[-1]["px"])
        s.xdo("mousemove", "--sync", str(x + 20), str(y))
        s.key("shift+Left")
        # Once the server has moved the pointer, the program's move event is
        # queued before the Space that follows.
        wait_until("the pointer to move", lambda: s.pointer() == (x, y))
        s.key("space")

        listed = view.copy_list(s, len(points))
        view.assert_points(self, picture, view.parse_points(listed),
                           [(p["x"], p["y"]) for p in points])

        s.key("ctrl+s")
        project = os.path.splitext(path)[0] + ".mnx"
        wait_until("the project file", lambda: os.path.exists(project))
        with open(project, "rb") as f:
            self.assertIn(listed.encode("utf-8"), f.read())

        s.request_close()
        wait_until("the program to end", lambda: not s.running())

        # The picture's path finds its project beside it: the list and the
        # calibration come back.
        s.start(path)
        picture = view.PictureOnScreen(s, chart)
        first = points[0]
        s.click(*picture.to_screen(first["px"]))
        again = view.copy_list(s, len(points) + 1)
        self.assertTrue(again.startswith(listed), again)
        view.assert_points(self, picture, view.parse_points(again)[-1:],
                           [(first["x"], first["y"])])


if __name__ == "__main__":
    unittest.main()
