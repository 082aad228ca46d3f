"""Tockmere.ini. There is no window manager to move the window here, and no tray."""

import random

from clock import WM_CLOSE, WM_ENDSESSION, WM_QUERYENDSESSION, Clock, DesktopTest

DEFAULT = (267, 200)


def ini(left, top, style=1):
    return f"[General]\r\nLeft={left}\r\nTop={top}\r\n[Menu]\r\nStyle={style}\r\n"


class Settings(DesktopTest):
    DESKTOP = {"window_manager": False}

    def start(self, clock, **options):
        clock.launch(**options)
        self.desktop.window(text="Alarm Clock")
        return clock

    def saved(self, clock):
        return clock.ini.read_bytes().decode("latin-1").replace("\r\n\r\n", "\r\n")

    def test_whatever_the_file_holds_the_window_opens_within_reach(self):
        for name, text, position in (
            ("empty", "", DEFAULT),
            ("binary", random.Random(1).randbytes(5000), DEFAULT),
            ("one key, other case", "[GENERAL]\ntop = 1500\nleft=\n", (267, 100)),
            ("fraction and word", ini("997,5", "abc"), (66, 0)),
            ("partly off screen", ini(-300, -450), (-20, -30)),
            ("one column of the shape shows", ini(-270 * 15, 1500), (-270, 100)),
            ("only the cut-away margin would show", ini(-271 * 15, 1500), DEFAULT),
            ("only a cut-away corner would show", ini(1016 * 15, 750 * 15), DEFAULT),
            ("on an unplugged monitor", ini(30000, 1500), DEFAULT),
            ("extremes", ini(-(2**31), 2**31 - 1), DEFAULT),
            ("beyond 32 bits", ini(2**32 + 1500, "9" * 200), DEFAULT),
        ):
            with self.subTest(name):
                clock = self.start(Clock(self.desktop, ini=text))
                opened_at = clock.position()
                self.assertEqual(clock.close(), 0)
                self.assertEqual(opened_at, position)

    def test_the_first_exit_creates_the_file_in_any_folder_and_the_next_start_reads_it(self):
        for folder in ("Tockmere", "Часы 時計"):
            with self.subTest(folder):
                clock = self.start(Clock(self.desktop, folder))
                clock.close()
                self.assertEqual(self.saved(clock), ini(4005, 3000))
                clock.ini.write_text(ini(150, 300))
                self.assertEqual(self.start(clock).position(), (10, 20))
                clock.close()

    def test_an_exit_keeps_negative_places_odd_styles_and_what_is_not_ours(self):
        text = "[Mine]\r\nName=Zo\xeb\r\n" + ini(-300, -450, -77) + "Colour=red\r\n"
        clock = self.start(Clock(self.desktop, ini=text.encode("latin-1")))
        clock.close()
        self.assertEqual(self.saved(clock), text)

    def test_logging_off_saves_before_it_answers_and_a_cancelled_logoff_does_nothing(self):
        clock = self.start(Clock(self.desktop))
        window = clock.window().handle
        self.assertEqual(self.desktop.probe("send", window, WM_QUERYENDSESSION, 0, 0), 1)
        self.desktop.probe("send", window, WM_ENDSESSION, 0, 0)
        self.assertFalse(clock.ini.exists())
        self.desktop.probe("send", window, WM_ENDSESSION, 1, 0)
        self.assertEqual(self.saved(clock), ini(4005, 3000))
        self.assertEqual(clock.wait_for_exit(), 0)

    def test_being_asked_to_end_through_the_hidden_windows_saves_too(self):
        clock = self.start(Clock(self.desktop))
        for window in self.desktop.windows(kind="Tockmere", visible=False):
            self.desktop.probe("post", window.handle, WM_CLOSE, 0, 0)
        self.assertEqual(clock.wait_for_exit(), 0)
        self.assertEqual(self.saved(clock), ini(4005, 3000))

    def test_a_failed_write_is_named_in_the_debug_output_and_the_exit_is_clean(self):
        clock = Clock(self.desktop)
        clock.ini.mkdir()  # unlike a permission, this stops root too
        log = self.desktop.folder / "debug.log"
        with log.open("w") as file:
            self.start(clock, env={"WINEDEBUG": "-all,warn+seh"}, stderr=file)
        self.assertEqual(clock.close(), 0)
        self.assertRegex(log.read_text(), r"could not write Left to .*Tockmere\.ini")
