"""Hot spots, dragging, the menu and the tray icon."""

from clock import (
    ABOUT,
    ALARM_BUTTON,
    CABINET,
    CLOSE,
    DIAL,
    DIALOG,
    MENU,
    MINIMIZE,
    RINGING,
    STATUS_LINE,
    TOOLTIP,
)
from clock import Clock, DesktopTest, after, picture
from desktop import WALLPAPER, wait_for, wait_until_equal

MN_GETHMENU, WM_MENUCHAR = 0x1E1, 0x120
EXECUTE = 2 << 16  # plus the entry's position


class HotSpots(DesktopTest):
    def test_light_up_and_go_down(self):
        clock = Clock(self.desktop).start()
        for name, place in (("about", ABOUT), ("alarm", ALARM_BUTTON)):
            self.desktop.move(clock.point(place))
            self.wait_for_picture(clock, f"{name}-hover", place)
            self.desktop.move(clock.point(CABINET))
            clock.wait_for_skin("skin-off")

        clock.click(ABOUT)
        clock.dialog("About Tockmere")
        self.desktop.press("Escape")
        self.wait_for_picture(clock, "about-pressed", ABOUT)

        self.desktop.move(clock.point(CABINET))
        clock.set_alarm(after(100))
        clock.click(ALARM_BUTTON)
        clock.wait_for_status("Ready ")
        self.desktop.move(clock.point(DIAL))  # not the window's own surface, so the picture stays
        clock.wait_for_skin("skin-off", ("alarm-pressed", ALARM_BUTTON))

    def wait_for_picture(self, clock, name, place):
        upper_half = picture(name).crop((0, 0, 20, 11))  # a tooltip may cover the rest
        wait_for(name, lambda: clock.look(place[:2] + upper_half.size).tobytes() == upper_half.tobytes())

    def test_have_tooltips_and_the_alarm_buttons_follows_the_state(self):
        clock = Clock(self.desktop).start()

        def expect(place, text):
            self.desktop.move(clock.point(CABINET))
            self.desktop.wait_until_gone(kind=TOOLTIP)
            self.desktop.move(clock.point(place))
            self.desktop.window(kind=TOOLTIP, text=text)

        for place, text in (
            (ABOUT, "About"),
            (MINIMIZE, "Minimize"),
            (CLOSE, "Close"),
            (ALARM_BUTTON, "Set Alarm"),
        ):
            expect(place, text)
        clock.set_alarm(after(5))
        expect(ALARM_BUTTON, "Cancel Alarm")
        clock.tick_at(after(5))
        expect(ALARM_BUTTON, "Stop Ring")
        self.desktop.move(self.desktop.reach_tray_icon())
        self.desktop.window(kind=TOOLTIP, text="Tockmere")

    def test_other_presses_do_nothing(self):
        clock = Clock(self.desktop).start()
        home = clock.position()
        for place, button in (
            (CLOSE, 3),
            (MINIMIZE, 2),
            (ALARM_BUTTON, 3),
            (CABINET, 2),
            (DIAL, 3),
            (STATUS_LINE, 3),
        ):
            clock.click(place, button)
        self.desktop.click(self.desktop.reach_tray_icon())
        # Presses released elsewhere: neither a click nor a drag.
        for place in (CLOSE, ALARM_BUTTON, DIAL, STATUS_LINE):
            self.desktop.xdotool("mousemove", *clock.point(place), "mousedown", 1)
            self.desktop.xdotool("mousemove", *clock.point(MINIMIZE), "mouseup", 1)
        self.desktop.move(clock.point(ABOUT))
        self.wait_for_picture(clock, "about-hover", ABOUT)  # so all before it has been handled
        self.assertEqual(clock.position(), home)
        self.assertEqual([w for w in self.desktop.windows(visible=True) if w.kind in (DIALOG, MENU)], [])

    def test_a_drag_stops_no_alarm_and_its_place_survives_a_restart(self):
        clock = Clock(self.desktop).start()
        clock.set_alarm(after(5))
        home = clock.position()
        x, y = clock.point(CABINET)
        self.desktop.xdotool("mousemove", x, y, "mousedown", 1)
        # The window follows only from when the window manager has taken over the drag.
        left_edge = clock.on_screen((6, 100, 1, 1))

        def has_moved():
            self.desktop.xdotool("mousemove_relative", 1, 0)
            return self.desktop.screenshot(left_edge).getpixel((0, 0)) == WALLPAPER

        wait_for("the drag", has_moved)
        self.desktop.set_time(after(5))
        clock.wait_for_status(RINGING)
        self.desktop.xdotool("mousemove", x + 200, y + 150, "mouseup", 1)
        wait_for("the window to arrive", lambda: clock.position()[0] > home[0] + 150)
        left, top = clock.position()

        clock.click(CLOSE)
        self.assertEqual(clock.wait_for_exit(), 0)
        wait_until_equal(self.desktop.tray_icon, None)
        self.assertIn(f"Left={left * 15}\nTop={top * 15}\n", clock.ini.read_text())
        self.assertEqual(clock.start().position(), (left, top))
        self.assertEqual(clock.status(), "Ready ")

    def test_alt_f4_saves_and_exits(self):
        clock = Clock(self.desktop).start()
        self.desktop.window(text="Alarm Clock", active=True)
        self.desktop.press("alt+F4")
        self.assertEqual(clock.wait_for_exit(), 0)
        self.assertTrue(clock.ini.exists())


class Menu(DesktopTest):
    def test_follows_the_state_even_while_open_and_obeys_access_keys(self):
        clock = Clock(self.desktop).start()
        self.assertEqual(clock.menu().enabled(), ["Set Alarm"])
        # Wine finds access keys by itself. Windows asks, as is done here.
        handle = self.desktop.probe("send", self.desktop.window(kind=MENU).handle, MN_GETHMENU, 0, 0)
        for key, answer in (
            ("T", EXECUTE + 0),
            ("a", EXECUTE + 4),
            ("s", EXECUTE + 5),
            ("x", EXECUTE + 6),
            ("r", 0),
            ("e", 0),
        ):
            self.assertEqual(
                self.desktop.probe("send", clock.window().handle, WM_MENUCHAR, ord(key), handle), answer, key
            )
        self.desktop.press("t")
        clock.press_button(clock.dialog(), "Cancel")

        clock.set_alarm(after(5))
        menu = clock.menu()
        self.assertEqual(menu.enabled(), ["Cancel Alarm"])
        self.desktop.set_time(after(5))
        wait_until_equal(menu.enabled, ["Stop Ring"])
        self.desktop.press("r")
        clock.wait_for_status("Ready ")

        clock.menu()
        self.desktop.press("x")
        self.assertEqual(clock.wait_for_exit(), 0)

    def test_gives_each_entry_its_icon_in_either_style(self):
        for style, shaded in ((0, False), (1, True), (7, True)):
            with self.subTest(style):
                clock = Clock(self.desktop, ini=f"[Menu]\nStyle={style}\n").start()
                menu = clock.menu()
                left, top, width, _ = menu.row("About")
                row = self.desktop.screenshot((left, top, width, 1))
                gutter = row.getpixel((1, 0))
                about, plus = menu.icon("About"), menu.icon("Set Alarm").getpixel((9, 9))
                menu.choose("Exit")
                clock.wait_for_exit()

                self.assertEqual(gutter != row.getpixel((width - 1, 0)), shaded)
                expected = [
                    gutter if pixel == (192, 192, 192) else pixel for pixel in picture("about").getdata()
                ]
                self.assertEqual(list(about.getdata()), expected)
                self.assertGreater(plus[1], 2 * plus[0])  # green
                self.assertIn(f"Style={style}", clock.ini.read_text())

    def test_hides_shows_and_exits_from_the_tray(self):
        clock = Clock(self.desktop, ini="[General]\nLeft=1500\n").start()
        clock.click(MINIMIZE)
        self.desktop.wait_until_gone(text="Alarm Clock")
        menu = clock.tray_menu()
        self.assertFalse(menu.checked())
        menu.choose("Show\\Hide")
        clock.wait_until_shown()

        clock.tray_menu()
        clock.click(DIAL)
        self.desktop.wait_until_gone(kind=MENU)

        menu = clock.menu()
        self.assertTrue(menu.checked())
        menu.choose("Show\\Hide")
        self.desktop.wait_until_gone(text="Alarm Clock")
        clock.tray_menu().choose("About")
        clock.press_button(clock.dialog("About Tockmere"), "OK")
        self.assertFalse(clock.window().visible)

        clock.tray_menu().choose("Exit")
        self.assertEqual(clock.wait_for_exit(), 0)
        self.assertIn("Left=1500\nTop=3000\n", clock.ini.read_text())
        self.assertTrue(clock.start().menu().checked())
