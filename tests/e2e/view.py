"""Finding the picture and the calibration bars on the screen, and laying
the bars over a chart by dragging them, as a user would."""

import time

from session import is_bar, is_frame, wait_until

# The window's design, in logical pixels at 96 DPI (15 twips a pixel): where
# the picture area's inside starts in the client area, and the centres of
# the calibration boxes (the check box's at its box).
PICTURE_INSIDE = (120 // 15 + 1, 2280 // 15 + 1)
BOXES = {
    "txtStartX": (84, 50),
    "txtEndeX": (196, 50),
    "txtStartY": (84, 74),
    "txtEndeY": (196, 74),
    "txtFormatX": (316, 52),
    "txtFormatY": (316, 73),
    "chkAchsenVerstecken": (176, 104),
}


class PictureOnScreen:
    """Where a picture with a known frame is drawn, and its scale."""

    def __init__(self, session, known):
        self.known = known
        # A project moves and sizes the window after it shows, and the window
        # manager may too: take the place once two looks agree.
        place = wait_until("the picture to stay in place",
                           lambda: self._steady_place(session))
        self.left, self.top, self.width, self.height = place
        self.sx = self.width / known["width"]
        self.sy = self.height / known["height"]
        self.scale = session.scale
        self.client = (self.left - PICTURE_INSIDE[0] * self.scale,
                       self.top - PICTURE_INSIDE[1] * self.scale)

    @staticmethod
    def _place(session):
        geometry = session.geometry()
        hits = session.screen().find(geometry, is_frame)
        if not hits:
            return None
        xs = [x for x, _ in hits]
        ys = [y for _, y in hits]
        return (geometry, (min(xs), min(ys), max(xs) - min(xs) + 1,
                           max(ys) - min(ys) + 1))

    @classmethod
    def _steady_place(cls, session):
        first = cls._place(session)
        time.sleep(0.5)
        second = cls._place(session)
        return first[1] if first and first == second else None

    def to_screen(self, px):
        """The screen pixel that shows the picture pixel px ({u, v})."""
        return (self.left + int((px["u"] + 0.5) * self.sx),
                self.top + int((px["v"] + 0.5) * self.sy))

    def box(self, name):
        dx, dy = BOXES[name]
        return (self.client[0] + dx * self.scale,
                self.client[1] + dy * self.scale)

    def tolerance(self, axis, pixels=2.0):
        """A reading's allowance: a few screen pixels in data units."""
        a = self.known[axis]
        scale = self.sx if axis == "x" else self.sy
        per_unit = abs(a["end_px"] - a["start_px"]) / abs(a["end"] - a["start"])
        return pixels / (per_unit * scale)


def _long_side(counts):
    """The lines of a long bar: the fullest line and its full neighbours
    (a marker crossing the bar makes other lines full too, but apart)."""
    best = max(counts, key=counts.get)
    return [k for k in range(best - 2, best + 3)
            if counts.get(k, 0) >= counts[best] / 2]


class Bars:
    """The four bars as the screen shows them (either blink colour)."""

    def __init__(self, screen, region):
        hits = screen.find(region, is_bar)
        if not hits:
            raise AssertionError("no calibration bars on the screen")
        rows, cols = {}, {}
        for x, y in hits:
            rows[y] = rows.get(y, 0) + 1
            cols[x] = cols.get(x, 0) + 1
        x_rows = _long_side(rows)
        y_cols = _long_side(cols)
        self.ys = sum(x_rows) / len(x_rows)
        self.xs = sum(y_cols) / len(y_cols)
        on_x = [x for x, y in hits if y in x_rows]
        on_y = [y for x, y in hits if x in y_cols]
        self.x_bar = (min(on_x), max(on_x), min(x_rows))
        self.y_bar = (min(on_y), max(on_y), min(y_cols))
        x_tick = [(x, y) for x, y in hits
                  if y < min(x_rows) - 1 and abs(x - max(on_x)) < 10]
        y_tick = [(x, y) for x, y in hits
                  if x < min(y_cols) - 1 and abs(y - min(on_y)) < 10]
        if not x_tick or not y_tick:
            raise AssertionError("the end markers are not where they belong")
        self.xe = sum(x for x, _ in x_tick) / len(x_tick)
        self.ye = sum(y for _, y in y_tick) / len(y_tick)
        self.x_tick_grip = (min(x for x, _ in x_tick), min(y for _, y in x_tick) + 2)
        self.y_tick_grip = (min(x for x, _ in y_tick) + 2, min(y for _, y in y_tick))

    def y_bar_grip(self):
        return self.y_bar[2], (self.y_bar[0] + self.y_bar[1]) // 2

    def x_bar_grip(self):
        return (self.x_bar[0] + self.x_bar[1]) // 2, self.x_bar[2]


def bar_region(session, picture):
    """Below the calibration panel, left of the list column."""
    x, y, w, h = session.geometry()
    right = picture.left + picture.width + 40
    return (x, picture.top - 40, right - x, y + h - picture.top + 40)


def bars(session, picture, what="the four calibration bars",
         settled=lambda b: True):
    """The bars once the screen shows all four and settled(bars) holds. A
    drag's repaint may come late, and until then the screen shows the bars
    where they were, so a step after a drag names where they must be now."""
    region = bar_region(session, picture)
    # The frame buffer holds the pointer's picture too: keep it off the bars.
    # (A synchronous move waits for the pointer to move, which it does not
    # when it is there already.)
    if session.pointer() != (0, 0):
        session.xdo("mousemove", "--sync", "0", "0")

    def found():
        try:
            b = Bars(session.screen(), region)
        except AssertionError:
            return None
        return b if settled(b) else None

    return wait_until(what, found)


def shifted(point, dx, dy):
    return point[0] + round(dx), point[1] + round(dy)


def near(a, b):
    """Two screen places within a pixel and a half."""
    return abs(a - b) <= 1.5


def lay_bars(session, picture):
    """Drags the bars onto the picture's calibration marks: the y axis bar to
    the origin's column, the x axis bar to its row, then each end marker onto
    its mark. Each drag starts from where the screen shows the bars after
    the one before. Returns the bars as they lie afterwards."""
    known = picture.known
    origin = picture.to_screen(known["origin"])
    x_end = picture.to_screen(known["x_end"])
    y_end = picture.to_screen(known["y_end"])

    b = bars(session, picture)
    grip = b.y_bar_grip()
    session.drag(grip, shifted(grip, origin[0] - b.xs, 0))
    b = bars(session, picture, "the y axis bar on the origin's column",
             lambda b: near(b.xs, origin[0]))
    grip = b.x_bar_grip()
    session.drag(grip, shifted(grip, 0, origin[1] - b.ys))
    b = bars(session, picture, "the x axis bar on the origin's row",
             lambda b: near(b.ys, origin[1]))
    session.drag(b.x_tick_grip, shifted(b.x_tick_grip, x_end[0] - b.xe, 0))
    b = bars(session, picture, "the x end marker on its mark",
             lambda b: near(b.xe, x_end[0]))
    session.drag(b.y_tick_grip, shifted(b.y_tick_grip, 0, y_end[1] - b.ye))
    bars(session, picture, "the y end marker on its mark",
         lambda b: near(b.ye, y_end[1]))
    # The long bars re-fit between the markers when the pointer next
    # crosses the picture.
    session.xdo("mousemove", "--sync", str(origin[0] + 30), str(origin[1] - 30))
    return bars(session, picture, "the bars on all four marks",
                lambda b: (near(b.xs, origin[0]) and near(b.ys, origin[1]) and
                           near(b.xe, x_end[0]) and near(b.ye, y_end[1])))


def type_into(session, picture, name, text):
    session.click(*picture.box(name))
    session.key("ctrl+a")
    session.type_text(text)


def calibrate(session, picture):
    """Lays the bars and types the axes' values at the marks."""
    b = lay_bars(session, picture)
    known = picture.known
    for box, value in (("txtStartX", known["x"]["start"]),
                       ("txtEndeX", known["x"]["end"]),
                       ("txtStartY", known["y"]["start"]),
                       ("txtEndeY", known["y"]["end"])):
        type_into(session, picture, box, "%g" % value)
    return b


def copy_list(session, lines):
    """Copies the point list with its button's shortcut (Alt+C) and waits
    for a clipboard text of that many lines."""
    session.key("alt+c")
    return wait_until(
        "a list of %d lines on the clipboard" % lines,
        lambda: (lambda t: t if t is not None and t.count("\r\n") == lines
                 else None)(session.clipboard()))


def parse_points(text):
    points = []
    for line in text.split("\r\n"):
        if line:
            x, y = line.split("\t")
            points.append((float(x), float(y)))
    return points


def list_boxes(session):
    """The white boxes of the list column, top to bottom, as (top, bottom,
    x): the point list, then the statistics. A row belongs to a box when one
    of a few columns near the window's right edge is white there; short
    breaks (a line of text crossing all of them) do not end a box."""
    x, y, w, h = session.geometry()
    columns = range(x + w - 80, x + w - 40, 8)
    screen = session.screen()
    rows = [any(screen.rgb(c, row) == (255, 255, 255) for c in columns)
            for row in range(y, y + h)]
    boxes, start, last = [], None, None
    for row, white in enumerate(rows + [False] * 8, start=y):
        if white:
            start = row if start is None else start
            last = row
        elif start is not None and row - last > 6:
            if last - start > 20:
                boxes.append((start, last, columns[-1]))
            start = None
    return boxes


def copy_statistics(session):
    """Clicks into the statistics box, which selects its whole text, and
    copies it with Ctrl+C."""
    session.xdo("mousemove", "--sync", "0", "0")
    top, bottom, x = list_boxes(session)[-1]
    session.click(x, (top + bottom) // 2)
    session.key("ctrl+c")
    return wait_until("the statistics on the clipboard",
                      lambda: (lambda t: t if t and "length" in t else None)(
                          session.clipboard()))


def assert_points(test, picture, got, expected):
    """Compares readings with the data a chart was drawn from, allowing a
    reading to be off by what two screen pixels are worth."""
    test.assertEqual(len(got), len(expected), got)
    tx, ty = picture.tolerance("x"), picture.tolerance("y")
    for (gx, gy), (ex, ey) in zip(got, expected):
        test.assertAlmostEqual(gx, ex, delta=tx, msg=str(got))
        test.assertAlmostEqual(gy, ey, delta=ty, msg=str(got))
