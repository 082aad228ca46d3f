"""The alarm from Set to silence, heard through a recording of the speaker."""

import struct

from clock import ALARM_BUTTON, CABINET, MINIMIZE, RINGING, Clock, DesktopTest, after, tone
from desktop import PATIENCE, wait_for

BEEP = tone((0.15, True), (0.35, False))


class Speaking(DesktopTest):
    DESKTOP = {"speaker": True}

    def hear(self, count, gap=0.2):
        speaker = self.desktop.speaker
        since = speaker.position()
        wait_for(f"{count} sounds", lambda: len(speaker.sounds(since, gap)) >= count)

    def assert_falls_silent(self):
        """Past what was already on its way to the speaker, nothing follows."""
        speaker = self.desktop.speaker
        wait_for("silence", lambda: not speaker.record(0.6))
        self.assertEqual(speaker.record(1), [])


class Road(Speaking):
    def test_set_ring_repeat_stop_and_once_more(self):
        clock = Clock(self.desktop).start()
        for due in (after(5), after(10)):
            clock.set_alarm(due)
            self.desktop.move(clock.point(CABINET))
            clock.wait_for_skin("skin-on")
            quiet_since = self.desktop.speaker.position()
            clock.tick_at(due.replace(second=due.second - 1))
            self.assertIn("Alarm set at", clock.status())
            self.assertEqual(self.desktop.speaker.sounds(quiet_since), [])

            clock.tick_at(due)
            self.assertEqual(clock.status(), RINGING)
            clock.wait_for_skin("skin-on")
            self.hear(4, gap=0.05)  # snd.wav has two bursts

            clock.click(ALARM_BUTTON)
            clock.wait_for_status("Ready ")
            self.assert_falls_silent()
            self.desktop.move(clock.point(CABINET))
            clock.wait_for_skin("skin-off")

    def test_a_cancelled_alarm_does_not_ring(self):
        clock = Clock(self.desktop).start()
        for due, cancel in (
            (after(5), lambda: clock.click(ALARM_BUTTON)),
            (after(10), lambda: clock.menu().choose("Cancel Alarm")),
        ):
            clock.set_alarm(due)
            cancel()
            clock.wait_for_status("Ready ")
            clock.tick_at(due)
            self.assertEqual(clock.status(), "Ready ")
        self.assertEqual(self.desktop.speaker.sounds(0), [])

    def test_rings_while_hidden_and_stops_at_once_from_the_tray(self):
        clock = Clock(self.desktop)
        clock.sound.write_bytes(tone((2 * PATIENCE, True)))
        clock.start().set_alarm(after(5))
        clock.click(MINIMIZE)
        self.desktop.wait_until_gone(text="Alarm Clock")
        self.desktop.set_time(after(5))
        self.hear(1)
        clock.tray_menu().choose("Stop Ring")
        self.assert_falls_silent()  # long before the sound's own end
        self.assertFalse(clock.window().visible)

    def test_a_late_tick_rings_but_a_time_just_passed_or_slept_through_waits(self):
        clock = Clock(self.desktop).start()
        clock.set_alarm(after(-2))
        clock.tick_at(after(1))
        self.assertIn("Alarm set at", clock.status())
        day = 24 * 60 * 60
        for now in (day - 10, day + 100, 2 * day - 30):
            clock.tick_at(after(now))
            self.assertIn("Alarm set at", clock.status())
        clock.tick_at(after(2 * day + 25))
        self.assertEqual(clock.status(), RINGING)


class Sound(Speaking):
    def test_plays_what_the_file_holds_from_any_folder_until_the_exit(self):
        for folder, sound in (
            ("a b + c & 'd'", BEEP),
            ("Часы 時計", BEEP),
            ("/".join(["long-name-" * 6] * 5), BEEP),
            ("cut off", BEEP[:-1]),
            ("piped", b"RIFF\xff\xff\xff\xff" + BEEP[8:40] + b"\xff\xff\xff\xff" + BEEP[44:]),
        ):
            with self.subTest(folder):
                self.desktop.set_time(after(0))
                clock = Clock(self.desktop, folder)
                clock.sound.write_bytes(sound)
                clock.start().ring(after(5))
                self.hear(3)
                self.assertEqual(clock.close(), 0)
                self.assert_falls_silent()

    def test_a_bad_file_rings_silently(self):
        clock = Clock(self.desktop).start()
        unknown_format = BEEP[:20] + b"\x34\x12" + BEEP[22:]
        mono_float = struct.pack("<HHIIHH", 3, 1, 22050, 176400, 8, 32)  # in blocks made for stereo
        wrong_block_size = BEEP[:20] + mono_float + BEEP[36:]
        for index, sound in enumerate(
            (None, b"", BEEP[:44], BEEP[:45], b"not a wave file" * 99, unknown_format, wrong_block_size)
        ):
            with self.subTest(index):
                clock.sound.unlink() if sound is None else clock.sound.write_bytes(sound)
                rings_calmly(self, clock, after(10 * index + 5))
        self.assertEqual(self.desktop.speaker.sounds(0), [])

    def test_a_file_of_one_sample_does_not_spin(self):
        clock = Clock(self.desktop)
        clock.sound.write_bytes(tone((1 / 22050, False)))
        rings_calmly(self, clock.start(), after(5))


class NoDevice(DesktopTest):
    def test_rings_silently(self):
        rings_calmly(self, Clock(self.desktop).start(), after(5))


def rings_calmly(test, clock, due):
    clock.ring(due)
    clock.tick_at(due.replace(second=(due.second + 1) % 60))
    used = clock.processor_time()
    clock.tick_at(due.replace(second=(due.second + 2) % 60))
    test.assertLess(clock.processor_time() - used, 0.3)  # spinning, it would be near a second
    test.assertEqual(clock.status(), RINGING)
    clock.click(ALARM_BUTTON)
    clock.wait_for_status("Ready ")
