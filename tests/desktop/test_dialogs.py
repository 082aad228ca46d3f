"""The alarm-time dialog and the About box."""

from PIL import ImageChops

from clock import ABOUT, ALARM_BUTTON, DIALOG, RINGING, START, STATUS_LINE, WM_CLOSE
from clock import LB_GETCOUNT, LB_GETCURSEL, LB_GETTOPINDEX, LB_SETCURSEL
from clock import Clock, DesktopTest, after, corners, picture
from desktop import SCREEN, WALLPAPER, WINE, centre, wait_for, wait_until_equal

ABOUT_BOX = "About Tockmere"


def layout(dialog):
    left, top = dialog.client[:2]
    return [(c.text, c.frame[0] - left, c.frame[1] - top, *c.frame[2:]) for c in dialog.children]


class AlarmDialog(DesktopTest):
    def open(self, clock):
        clock.click(ALARM_BUTTON)
        return clock.dialog()

    def ask(self, dialog, message):
        return [self.desktop.probe("send", child.handle, message, 0, 0) for child in dialog.children[:3]]

    def test_opens_afresh_with_the_time_preselected_and_in_view(self):
        clock = Clock(self.desktop).start()
        for (hour, minute, second), items, half in (
            ((14, 7, 33), [1, 7, 33], "PM"),
            ((0, 15, 0), [11, 15, 0], "AM"),
            ((12, 0, 59), [11, 0, 59], "PM"),
        ):
            self.desktop.set_time(START.replace(hour=hour, minute=minute, second=second))
            dialog = self.open(clock)
            self.assertEqual(self.ask(dialog, LB_GETCOUNT), [12, 60, 60])
            self.assertEqual(self.ask(dialog, LB_GETCURSEL), items)
            self.assertEqual(dialog.children[3].text, half)
            for item, top in zip(items, self.ask(dialog, LB_GETTOPINDEX)):
                self.assertIn(item - top, range(7))
            clock.press_button(dialog, "Cancel")
            self.assertEqual(clock.status(), "Ready ")

    def test_is_laid_out_modal_and_worked_by_keys(self):
        clock = Clock(self.desktop).start()
        dialog = self.open(clock)
        self.assertEqual(dialog.client[2:], [270, 142])
        self.assertEqual(
            [place[:4] for place in layout(dialog)],
            [
                ("", 16, 40, 49),
                ("", 72, 40, 49),
                ("", 128, 40, 49),
                ("AM", 184, 40, 81),
                ("Set", 184, 80, 81),
                ("Cancel", 184, 112, 81),
                ("HOUR: MIN: SEC:", 8, 8, 177),
            ],
        )
        for own, owners in zip(centre(dialog.frame), centre(clock.window().frame)):
            self.assertAlmostEqual(own, owners, delta=2)
        self.assertFalse(clock.window().enabled)

        # Had Esc or Enter closed it, the later keys would not count.
        self.desktop.press(
            "Escape", "Return", "Up", "Tab", "Down", "Tab", "Home", "Tab", "Down", "Return", "Tab", "Return"
        )
        clock.wait_for_status("Alarm set at...9:10:00 PM")

    def test_sets_nothing_when_closed_or_when_a_list_has_no_choice(self):
        clock = Clock(self.desktop).start()
        self.open(clock)
        self.desktop.press("alt+F4")
        self.desktop.wait_until_gone(kind=DIALOG)
        clock.wait_until_shown()
        dialog = self.open(clock)
        self.desktop.probe("send", dialog.children[1].handle, LB_SETCURSEL, 2**64 - 1, 0)
        clock.press_button(dialog, "Set")
        clock.tick_at(after(1))
        self.assertEqual(clock.status(), "Ready ")

    def test_means_the_same_time_in_every_region_and_the_status_fits(self):
        for separator, am, pm, shown in (
            (":", "AM", "PM", "10:08:33 PM"),
            (".", "ap", "ip", "10.08.33 ip"),
            (":", "AM", "", "10:08:33 "),
            (":", "", "", "22:08:33"),
            (":", "vormittags", "nachmittags", "10:08:33 nachmittags"),
        ):
            with self.subTest(shown):
                for name, value in (
                    ("sTimeFormat", f"h{separator}mm{separator}ss tt"),
                    ("sTime", separator),
                    ("s1159", am),
                    ("s2359", pm),
                ):
                    self.desktop.run(
                        WINE, "reg", "add", r"HKCU\Control Panel\International", "/v", name, "/d", value, "/f"
                    )
                self.desktop.set_time(START.replace(hour=22, minute=8, second=33))
                clock = Clock(self.desktop).start()
                dialog = self.open(clock)
                self.desktop.set_time(START.replace(hour=22, minute=8, second=30))
                clock.press_button(dialog, "Set")
                clock.wait_for_status(f"Alarm set at...{shown}")
                wait_for("the whole text", lambda: self.text_starts_with_a_whole_a(clock))
                self.desktop.set_time(START.replace(hour=22, minute=8, second=33))
                clock.wait_for_status(RINGING)
                clock.close()

    def text_starts_with_a_whole_a(self, clock):
        """Text is cut off at the left. Of the "A", only the foot reaches that far."""
        ink = ImageChops.difference(clock.look(STATUS_LINE), picture("skin-on").crop(corners(STATUS_LINE)))
        ink = ink.convert("L").point(lambda level: level > 60 and 255)
        left, top, right, _ = ink.getbbox() or (0, 0, 0, 0)
        return right - left > 100 and left < 30 and ink.crop((left, 0, left + 1, 19)).getbbox()[1] >= top + 4


class AtTheEdge(DesktopTest):
    DESKTOP = {"window_manager": False}  # which would pull the dialog back itself

    def test_a_dialog_stays_wholly_on_screen(self):
        for position, place in (((-200, -90), ALARM_BUTTON), ((960, 700), ABOUT)):
            clock = Clock(
                self.desktop, ini="[General]\nLeft={}\nTop={}\n".format(*(15 * n for n in position))
            )
            clock.launch()
            self.desktop.window(text="Alarm Clock")
            wait_for(
                "the window to be drawn",
                lambda: self.desktop.screenshot((*clock.point(place), 1, 1)).getpixel((0, 0)) != WALLPAPER,
            )
            clock.click(place)
            left, top, right, bottom = corners(self.desktop.window(kind=DIALOG).frame)
            self.assertTrue(0 <= left and 0 <= top and right <= SCREEN[0] and bottom <= SCREEN[1], position)
            self.assertEqual(clock.close(), 0)


class AboutBox(DesktopTest):
    def test_tells_the_same_each_time_and_closes_in_four_ways(self):
        clock = Clock(self.desktop).start()
        for button, close in (
            (1, lambda box: self.desktop.press("Return")),
            (3, lambda box: self.desktop.press("Escape")),
            (2, lambda box: clock.press_button(box, "OK")),
            (1, lambda box: self.desktop.probe("post", box.handle, WM_CLOSE, 0, 0)),
        ):
            clock.click(ABOUT, button)
            box = clock.dialog(ABOUT_BOX)
            ok, _description, *labels = layout(box)
            self.assertEqual(
                [ok, *labels],
                [
                    ("OK", 176, 136, 76, 31),
                    ("Tockmere", 70, 16, 203, 32),
                    ("Version 4.0.0", 70, 52, 187, 15),
                    ("Author : Kestrovan\r\nE-Mail : tock@example.com", 8, 136, 169, 39),
                ],
            )
            close(box)
            self.desktop.wait_until_gone(kind=DIALOG)
            wait_for("the window to take input", lambda: clock.window().enabled)

    def test_holds_up_neither_the_alarm_nor_the_tray_menu(self):
        clock = Clock(self.desktop).start()
        clock.set_alarm(after(5))
        clock.click(ABOUT)
        box = clock.dialog(ABOUT_BOX)
        self.desktop.set_time(after(5))
        clock.wait_for_status(RINGING)
        clock.tray_menu().choose("Stop Ring")
        clock.wait_for_status("Ready ")

        for entry in ("Set Alarm", "About"):
            clock.tray_menu().choose(entry)
            self.assertEqual(clock.dialog(ABOUT_BOX).handle, box.handle)
        menu = clock.tray_menu()
        self.assertEqual([dialog.handle for dialog in self.desktop.windows(kind=DIALOG)], [box.handle])
        menu.choose("Exit")
        self.assertEqual(clock.wait_for_exit(), 0)
        self.assertTrue(clock.ini.exists())
        wait_until_equal(self.desktop.tray_icon, None)

    def test_stays_within_reach_when_the_window_is_hidden_and_shown_behind_it(self):
        clock = Clock(self.desktop).start()
        clock.click(ABOUT)
        clock.dialog(ABOUT_BOX)
        clock.tray_menu().choose("Show\\Hide")
        self.desktop.wait_until_gone(text="Alarm Clock")
        clock.tray_menu().choose("Show\\Hide")
        self.desktop.placed_window("Alarm Clock")
        wait_for("the box to cover the window", lambda: clock.look((240, 100, 1, 1)).getbbox() is None)
        clock.press_button(clock.dialog(ABOUT_BOX), "OK")
