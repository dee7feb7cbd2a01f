"""The window takes the size the program asks for, with its frame when a
window manager gives it one and without, and keeps it when the same picture
opens again."""

import time
import unittest

import view
from session import SessionTest, known_pictures, wait_until

# The window's design size at 96 DPI: 12690 x 9150 twips.
DESIGN_SIZE = (846, 610)


class Geometry:
    def steady_window(self):
        """The window's outer size and client geometry once two looks half
        a second apart agree: a window manager answers late."""
        s = self.session

        def look():
            return s.outer_size(), s.geometry()

        def steady():
            first = look()
            time.sleep(0.5)
            return first if look() == first else None

        return wait_until("the window to keep its size", steady)

    def open_with_dialog(self, path):
        s = self.session
        # Without a window manager nothing gives the focus back to the main
        # window when the dialog goes.
        s.xdo("windowfocus", "--sync", str(s.window))
        s.key("ctrl+o")
        dialog = wait_until("the open dialog", lambda: next(
            (w for w in s.windows() if w != s.window), None))
        s.xdo("windowfocus", "--sync", str(dialog))
        s.type_text(path)
        s.key("Return")
        wait_until("the open dialog to go", lambda: s.windows() == [s.window])

    def test_starts_at_its_design_size(self):
        self.session.start()
        self.assertEqual(self.steady_window()[0], DESIGN_SIZE)

    def test_same_picture_opens_to_the_same_window(self):
        s = self.session
        path = self.copy_picture("chart.png")
        s.start(path)
        # Keys wait until the picture shows: the program takes none while
        # it loads.
        view.PictureOnScreen(s, known_pictures()[1]["chart"])
        opened = self.steady_window()
        for _ in range(5):
            self.open_with_dialog(path)
            self.assertEqual(self.steady_window(), opened)


class WithWindowManagerTest(Geometry, SessionTest):
    pass


class WithoutWindowManagerTest(Geometry, SessionTest):
    window_manager = False


if __name__ == "__main__":
    unittest.main()
