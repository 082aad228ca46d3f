"""Drives Tockmere.exe from outside, with the pointer, and reads it from the screen."""

import io
import math
import shutil
import struct
import tempfile
import unittest
import wave
from datetime import datetime, timedelta
from pathlib import Path

from PIL import Image, ImageChops

from desktop import BUILD, PATIENCE, ROOT, WALLPAPER, WINE, Desktop, centre, wait_for, wait_until_equal

ASSETS = ROOT / "assets"
TEAL = (0, 127, 127)

# Places on the skin, in pixels: left, top, width, height.
ABOUT = (24, 24, 22, 23)
MINIMIZE = (216, 8, 17, 17)
CLOSE = (232, 8, 9, 17)
ALARM_BUTTON = (232, 104, 25, 25)
DIAL = (66, 53, 66, 63)
STATUS_LINE = (112, 153, 137, 19)
CABINET = (180, 60, 20, 20)  # nothing but skin

HOUR_HAND, MINUTE_HAND, SECOND_HAND = (255, 0, 0), (255, 255, 0), (255, 255, 255)
ENTRIES = ("Set Alarm", "Cancel Alarm", "Stop Ring", "About", "Show\\Hide", "Exit")
RINGING = "Ringggggggg...!"
START = datetime(2026, 3, 4, 10, 9, 20)

DIALOG, MENU, TOOLTIP = "#32770", "#32768", "tooltips_class32"
WM_CLOSE, WM_QUERYENDSESSION, WM_ENDSESSION = 0x10, 0x11, 0x16
LB_SETCURSEL, LB_GETCURSEL, LB_GETCOUNT, LB_GETTOPINDEX = 0x186, 0x188, 0x18B, 0x18E
CB_SETCURSEL = 0x14E


def tone(*parts):
    """A wave file of (seconds, whether sounding) parts."""
    rate = 22050
    samples = [
        round(20000 * sounding * math.sin(math.tau * 1000 * n / rate))
        for seconds, sounding in parts
        for n in range(round(seconds * rate))
    ]
    file = io.BytesIO()
    with wave.open(file, "wb") as writer:
        writer.setparams((1, 2, rate, 0, "NONE", ""))
        writer.writeframes(struct.pack(f"<{len(samples)}h", *samples))
    return file.getvalue()


def picture(name):
    with Image.open(ASSETS / f"{name}.bmp") as image:
        return image.convert("RGB")


def corners(box):
    left, top, width, height = box
    return left, top, left + width, top + height


class Menu:
    """The open pop-up menu. Another process cannot ask a menu anything, so this looks at it."""

    BORDER, SEPARATOR, GUTTER = 3, 7, 26

    def __init__(self, desktop):
        self.desktop = desktop
        self.frame = desktop.window(kind=MENU).frame
        wait_for("the menu to be drawn", lambda: self.icon("Exit").getextrema()[2][0] < 40)

    def row(self, entry):
        left, top, width, height = self.frame
        row_height = (height - 2 * self.BORDER - self.SEPARATOR) // len(ENTRIES)
        index = ENTRIES.index(entry)
        top += self.BORDER + index * row_height + (self.SEPARATOR if index >= 3 else 0)
        return left + self.BORDER, top, width - 2 * self.BORDER, row_height

    def icon(self, entry):
        left, top, _, height = self.row(entry)
        return self.desktop.screenshot((left + (self.GUTTER - 16) // 2, top + (height - 16) // 2, 16, 16))

    def enabled(self):
        """The alarm entries whose icons are in colour."""
        return [entry for entry in ENTRIES[:3] if self.icon(entry).convert("HSV").getextrema()[1][1] > 100]

    def checked(self):
        return self.icon("Show\\Hide").convert("L").getextrema()[0] < 100

    def choose(self, entry):
        self.desktop.click(centre(self.row(entry)))
        self.desktop.wait_until_gone(kind=MENU)


class Clock:
    """A copy of the program in a folder of its own."""

    def __init__(self, desktop, folder="Tockmere", ini=None):
        self.desktop = desktop
        self.folder = Path(tempfile.mkdtemp(dir=desktop.folder)) / folder
        self.folder.mkdir(parents=True)
        self.exe = Path(shutil.copy(BUILD / "Tockmere.exe", self.folder))
        self.sound = Path(shutil.copy(ASSETS / "snd.wav", self.folder))
        self.ini = self.folder / "Tockmere.ini"
        if ini is not None:
            self.ini.write_bytes(ini.encode() if isinstance(ini, str) else ini)
        self.process = None

    def launch(self, real_time=False, **options):
        spawn = self.desktop.spawn if real_time else self.desktop.spawn_with_held_time
        self.process = spawn(WINE, self.exe, **options)

    def start(self, **options):
        self.launch(**options)
        self.wait_until_shown()
        return self

    def wait_until_shown(self):
        """Also waits out the frame of a dialog that has just closed over it."""
        self.desktop.placed_window("Alarm Clock")
        skin = picture("skin-off").crop(corners(CABINET))
        wait_for("the window to be drawn", lambda: self.look(CABINET).tobytes() == skin.tobytes())

    def wait_for_exit(self):
        code = self.process.wait(PATIENCE)
        wait_for("its windows to go", lambda: not self.desktop.windows(text="Alarm Clock"))
        return code

    def close(self):
        self.desktop.probe("post", self.window().handle, WM_CLOSE, 0, 0)
        return self.wait_for_exit()

    def processor_time(self):
        return processor_time(self.process.pid)

    # Looking

    def window(self):
        [window] = self.desktop.windows(text="Alarm Clock")
        return window

    def position(self):
        return tuple(self.window().frame[:2])

    def on_screen(self, place):
        left, top = self.position()
        return (left + place[0], top + place[1], *place[2:])

    def look(self, place):
        return self.desktop.screenshot(self.on_screen(place))

    def status(self):
        return self.window().children[1].text

    def wait_for_status(self, text):
        wait_until_equal(self.status, text)

    def wait_for_skin(self, name, *overlays):
        """Every pixel but the dial's and the text's is the skin's, an overlay's or the wallpaper's."""
        expected = picture(name)
        for overlay, place in overlays:
            expected.paste(picture(overlay), place[:2])
        expected.putdata([WALLPAPER if pixel == TEAL else pixel for pixel in expected.getdata()])
        margin = 30
        surrounded = Image.new("RGB", (279 + 2 * margin, 189 + 2 * margin), WALLPAPER)
        surrounded.paste(expected, (margin, margin))

        def difference():
            seen = ImageChops.difference(surrounded, self.look((-margin, -margin, *surrounded.size)))
            for left, top, *size in (DIAL, STATUS_LINE):
                seen.paste(0, corners((left + margin, top + margin, *size)))
            return seen.getbbox()

        wait_until_equal(difference, None)

    def hands(self):
        """Where the hour, minute and second hands point, in sixtieths of a turn; None for no hand."""
        dial = self.look(DIAL)
        offsets = {HOUR_HAND: [], MINUTE_HAND: [], SECOND_HAND: []}
        for index, pixel in enumerate(dial.getdata()):
            offsets.get(pixel, []).append(complex(32 - index // dial.width, index % dial.width - 33))
        sums = [sum(offset * abs(offset) for offset in hand) for hand in offsets.values()]
        return [round(math.atan2(s.imag, s.real) * 60 / math.tau) % 60 if s else None for s in sums]

    def tick_at(self, moment):
        """Moves the clock, and waits for a tick to have seen it. The second must change."""
        self.desktop.set_time(moment)
        wait_until_equal(lambda: self.hands()[2], moment.second)

    # Acting

    def point(self, place):
        return centre(self.on_screen(place))

    def click(self, place, button=1):
        self.desktop.click(self.point(place), button)

    def menu(self):
        self.click(CABINET, 3)
        return Menu(self.desktop)

    def tray_menu(self):
        self.desktop.click(self.desktop.reach_tray_icon(), 3)
        return Menu(self.desktop)

    def dialog(self, caption="Set Alarm Time"):
        """Waits until it takes both clicks and keys."""
        self.desktop.window(text=caption, active=True)
        wait_for("the focus", lambda: any(c.focused for c in self.desktop.window(text=caption).children))
        return self.desktop.placed_window(caption)

    def press_button(self, dialog, caption):
        [button] = [child for child in dialog.children if child.text == caption]
        self.desktop.click(centre(button.frame))
        self.desktop.wait_until_gone(handle=dialog.handle)

    def set_alarm(self, moment):
        self.click(ALARM_BUTTON)
        dialog = self.dialog()
        hours, minutes, seconds, half = (child.handle for child in dialog.children[:4])
        for control, index in (
            (hours, (moment.hour - 1) % 12),
            (minutes, moment.minute),
            (seconds, moment.second),
        ):
            self.desktop.probe("send", control, LB_SETCURSEL, index, 0)
        self.desktop.probe("send", half, CB_SETCURSEL, moment.hour // 12, 0)
        self.press_button(dialog, "Set")
        self.wait_for_status(f"Alarm set at...{moment:%-I:%M:%S %p}")
        self.wait_until_shown()

    def ring(self, moment):
        self.set_alarm(moment)
        self.desktop.set_time(moment)
        self.wait_for_status(RINGING)


def processor_time(pid):
    """Seconds, over the process's living threads."""
    return (
        sum(int(task.read_text().split()[0]) for task in Path(f"/proc/{pid}/task").glob("*/schedstat")) / 1e9
    )


def after(seconds):
    return START + timedelta(seconds=seconds)


class DesktopTest(unittest.TestCase):
    """Gives each test a desktop of its own, so that none can leave anything behind for the next."""

    DESKTOP = {}

    def setUp(self):
        self.desktop = self.enterContext(Desktop(**self.DESKTOP))
        self.desktop.set_time(START)
        self.desktop.move((5, 5))
