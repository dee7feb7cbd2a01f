"""Starting the program from a copied program folder."""

import unittest

from session import SessionTest, wait_until


class StartTest(SessionTest):
    def test_starts_without_arguments_and_takes_keys(self):
        s = self.session
        window = s.start()
        self.assertEqual(s.title(window), "Mensurix")
        x, y, w, h = s.geometry()
        self.assertTrue(w > 400 and h > 300, (w, h))
        self.assertTrue(0 <= x and 0 <= y and x + w <= 1280 and y + h <= 1024)
        # Add before the pointer ever crossed the picture: empty lines only.
        listed = s.keys_until(
            "a list on the clipboard", ("alt+a", "alt+c"),
            lambda: (lambda t: t if t and t.endswith("\r\n") else None)(
                s.clipboard()))
        self.assertEqual(listed.strip("\r\n"), "", listed)

    def test_close_without_work_ends_the_program(self):
        s = self.session
        s.start()
        s.request_close()
        wait_until("the program to end", lambda: not s.running())


if __name__ == "__main__":
    unittest.main()
