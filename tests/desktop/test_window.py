"""The window, its hands, and the program's coming and going."""

from datetime import timedelta

from clock import ABOUT, ALARM_BUTTON, CABINET, CLOSE, DIAL, DIALOG, MINIMIZE, START, STATUS_LINE
from clock import Clock, DesktopTest
from desktop import PATIENCE, Desktop, wait_for, wait_until_equal

HWND_BROADCAST = 0xFFFF
REFUSAL = "I'm Already Running!"


def texts(window):
    return [child.text for child in window.children if child.text]


class Window(DesktopTest):
    def test_is_the_bare_shape_with_and_without_the_focus_and_not_on_the_taskbar(self):
        clock = Clock(self.desktop).start()
        clock.wait_for_skin("skin-off")
        self.assertEqual(clock.status(), "Ready ")
        state = self.desktop.run("xprop", "-name", "Alarm Clock", "_NET_WM_STATE")
        self.assertIn("SKIP_TASKBAR", state)

        self.desktop.spawn("xev", "-geometry", "100x100+800+100")
        wait_for("the focus to leave", lambda: not clock.window().active)
        clock.wait_for_skin("skin-off")
        clock.click(CABINET)
        wait_for("the focus to return", lambda: clock.window().active)
        clock.wait_for_skin("skin-off")

    def test_hands_follow_the_time_on_an_elliptic_dial(self):
        clock = Clock(self.desktop).start()
        for (hour, minute, second), hour_hand in (((10, 12, 37), 51), ((15, 0, 30), 15), ((6, 24, 50), 32)):
            self.desktop.set_time(START.replace(hour=hour, minute=minute, second=second))
            wait_until_equal(clock.hands, [hour_hand, minute, second])
        dial = clock.look(DIAL)
        self.assertEqual(dial.getpixel((33, 8)), (0, 0, 192))
        self.assertNotEqual(dial.getpixel((0, 0)), (0, 0, 192))

    def test_all_hands_show_one_reading_of_the_clock(self):
        # This clock leaps on each time it is read, through 27 times that put the hands apart.
        step = 1600
        times = [START + timedelta(seconds=step * n) for n in range(27)]
        leaping = {"FAKETIME": f"@{START} i{step}", "FAKETIME_NO_CACHE": "0"}
        clock = Clock(self.desktop).start(env=leaping)
        hands = [None] * 3
        for _ in range(3):
            hands = wait_for("a tick", lambda: (seen := clock.hands()) != hands and None not in seen and seen)
            near = [
                time
                for time in times
                if time.second == hands[2]
                and (time.minute - hands[1] + 1) % 60 <= 2
                and (time.hour * 5 + time.minute / 12 - hands[0] + 3) % 60 <= 6
            ]
            self.assertTrue(near, hands)

    def test_keeps_everything_on_its_artwork_at_higher_densities(self):
        for dpi in (120, 144):
            with self.subTest(dpi), Desktop(dpi=dpi) as desktop:
                desktop.set_time(START)
                clock = Clock(desktop).start()
                places = [tuple(child.frame) for child in clock.window().children]
                self.assertEqual(places, [clock.on_screen(DIAL), clock.on_screen(STATUS_LINE)])
                clock.set_alarm(START.replace(hour=12))
                clock.click(ALARM_BUTTON)
                clock.wait_for_status("Ready ")
                clock.click(CLOSE)
                self.assertEqual(clock.wait_for_exit(), 0)
                self.assertIn("Left=4005", clock.ini.read_text())

    def test_tray_icon_returns_with_the_taskbar(self):
        Clock(self.desktop).start()
        wait_for("the tray icon", self.desktop.tray_icon)
        for window in self.desktop.windows(kind="Tockmere"):
            self.desktop.probe("drop-tray-icon", window.handle)
        wait_until_equal(self.desktop.tray_icon, None)
        self.desktop.probe("post", HWND_BROADCAST, self.desktop.probe("register", "TaskbarCreated"), 0, 0)
        wait_for("the tray icon's return", self.desktop.tray_icon)

    def test_an_error_is_shown_and_ends_the_program(self):
        # The first is needed to start; the second inside a window procedure, under the pointer.
        for resource, place in (("mnuCA", None), ("hov1", ABOUT)):
            with self.subTest(resource):
                clock = Clock(self.desktop)
                name = resource.upper().encode("utf-16-le")
                clock.exe.write_bytes(clock.exe.read_bytes().replace(name, name[:-2] + b"0\0"))
                clock.launch()
                if place:
                    clock.wait_until_shown()
                    wait_for("the tray icon", self.desktop.tray_icon)
                    self.desktop.move(clock.point(place))
                box = clock.dialog("Tockmere")
                self.assertRegex(texts(box)[-1], f'could not load the .* "{resource}"')
                wait_until_equal(self.desktop.tray_icon, None)
                clock.press_button(box, "OK")
                self.assertEqual(clock.wait_for_exit(), 1)


class SingleInstance(DesktopTest):
    def test_a_second_copy_is_refused_and_leaves_no_trace(self):
        first = Clock(self.desktop).start()
        first.click(MINIMIZE)
        self.desktop.wait_until_gone(text="Alarm Clock")
        second = Clock(self.desktop)
        second.launch()
        box = second.dialog("Tockmere")
        self.assertEqual(texts(box), ["OK", REFUSAL])
        second.press_button(box, "OK")
        self.assertEqual(second.process.wait(PATIENCE), 0)
        self.assertFalse(second.ini.exists())
        self.assertFalse(first.window().visible)

    def test_one_of_several_copies_runs_and_neither_it_killed_nor_the_refused_block_the_next(self):
        copies = [Clock(self.desktop) for _ in range(3)]
        for copy in copies:
            copy.launch()
        wait_until_equal(lambda: len(self.desktop.windows(kind=DIALOG, visible=True)), 2)
        self.desktop.window(text="Alarm Clock")
        running = self.desktop.run("xprop", "-name", "Alarm Clock", "_NET_WM_PID").split()[-1]
        [killed] = [copy for copy in copies if copy.process.pid == int(running)]
        killed.process.kill()
        killed.wait_for_exit()
        Clock(self.desktop).launch()
        self.desktop.window(text="Alarm Clock")
