"""Measures Tockmere beside a bare Win32 program under the same Wine, and prints the medians."""

import subprocess
import time
from datetime import datetime, timedelta, timezone
from pathlib import Path
from statistics import median

from clock import ABOUT, ALARM_BUTTON, CABINET, MENU, WM_CLOSE, Clock, processor_time, tone
from desktop import BUILD, WINE, Desktop, wait_for

STARTS = 15
IDLE_RUNS, IDLE_SECONDS = 5, 20
WARM_UP_ROUNDS, ROUNDS = 30, 200
RINGS = 9


class Program:
    def __init__(self, desktop, exe, caption):
        self.desktop, self.exe, self.caption = desktop, exe, caption

    def start(self):
        """Returns the milliseconds until the window manager has the window."""
        spy = self.desktop.spawn("xprop", "-root", "-spy", "_NET_CLIENT_LIST", stdout=subprocess.PIPE)
        with spy.stdout as lists:
            before = lists.readline().count(b"0x")
            started = time.perf_counter()
            self.process = self.desktop.spawn(WINE, self.exe)
            while lists.readline().count(b"0x") <= before:
                pass
            elapsed = time.perf_counter() - started
        spy.terminate()
        self.window = self.desktop.window(text=self.caption).handle
        return 1000 * elapsed

    def hide(self):
        self.desktop.probe("hide", self.window)

    def close(self):
        self.desktop.probe("post", self.window, WM_CLOSE, 0, 0)
        self.process.wait()


def private_memory(pid):
    [line] = [
        line for line in Path(f"/proc/{pid}/status").read_text().splitlines() if line.startswith("RssAnon")
    ]
    return int(line.split()[1])


def idle_time(programs):
    """Microseconds of processor time a second, for each program over the same stretch."""
    time.sleep(3)
    before = [processor_time(program.process.pid) for program in programs]
    time.sleep(IDLE_SECONDS)
    return [1e6 * (processor_time(p.process.pid) - used) / IDLE_SECONDS for p, used in zip(programs, before)]


def compare(figure, unit, pairs, budget):
    ours, bare = (median(column) for column in zip(*pairs))
    report(figure, f"{ours:.0f} / {bare:.0f} {unit} = {ours / bare:.2f}", budget, ours / bare)


def report(figure, text, budget, value):
    print(f"{figure:34} {text:42} budget {budget:<5} {'ok' if value <= budget else 'OVER'}", flush=True)


def beside_bare(desktop):
    clock = Clock(desktop, ini="[General]\nLeft=9000\n")  # clear of the bare window
    bare = BUILD / "tests/bare.exe"
    programs = [Program(desktop, clock.exe, "Alarm Clock"), Program(desktop, bare, "Bare")]

    def start_once(program):
        elapsed = program.start()
        time.sleep(2.5)  # two ticks
        memory = private_memory(program.process.pid)
        program.close()
        return elapsed, memory

    starts = [[start_once(program) for program in programs] for _ in range(STARTS)]
    compare("start to visible window", "ms", [(ours[0], bare[0]) for ours, bare in starts], 1.5)
    compare("private memory", "KiB", [(ours[1], bare[1]) for ours, bare in starts], 1.5)

    shown, hidden = [], []
    for _ in range(IDLE_RUNS):
        for program in programs:
            program.start()
        shown.append(idle_time(programs))
        for program in programs:
            program.hide()
        hidden.append(idle_time(programs))
        for program in programs:
            program.close()
    compare("idle processor time, shown", "us/s", shown, 3)
    compare("idle processor time, hidden", "us/s", hidden, 1.3)


def growth(desktop):
    clock = Clock(desktop).start(real_time=True)

    def after_rounds(count):
        for _ in range(count):
            clock.click(ALARM_BUTTON)
            clock.press_button(clock.dialog(), "Cancel")
            clock.wait_until_shown()
            clock.click(ABOUT)
            clock.press_button(clock.dialog("About Tockmere"), "OK")
            clock.wait_until_shown()
            clock.menu()
            desktop.press("Escape")
            desktop.wait_until_gone(kind=MENU)
            for place in (ABOUT, CABINET, ALARM_BUTTON):
                desktop.move(clock.point(place))
        return private_memory(clock.process.pid)

    warm = after_rounds(WARM_UP_ROUNDS)
    grown = after_rounds(ROUNDS) - warm
    # Wine's own heap varies by more than this budget from one start to the next.
    report(f"growth over {ROUNDS} rounds", f"{grown} KiB on {warm} KiB", 100, grown)
    clock.close()


def sound(desktop):
    speaker = desktop.speaker
    delays, gaps = [], []
    for ring in range(RINGS):
        clock = Clock(desktop)
        clock.sound.write_bytes(tone((0.5, True)))
        # The delay is mostly the wait for the next tick, so spread the ticks over the second.
        time.sleep((ring / RINGS - time.time()) % 1)
        clock.start(real_time=True)
        due = datetime.now(timezone.utc).replace(microsecond=0) + timedelta(seconds=3)
        since = speaker.position()
        clock.set_alarm(due)
        wait_for("the ring", lambda: speaker.sounds(since))
        speaker.record(3)
        clock.close()
        sounds = speaker.sounds(since, gap=0.001)
        delays.append(speaker.heard_at[round(sounds[0][0] * speaker.RATE / speaker.WINDOW)] - due.timestamp())
        gaps += [1000 * (later[0] - earlier[1]) for earlier, later in zip(sounds, sounds[1:])] or [0]
        wait_for("silence", lambda: not speaker.record(0.3))
    report(
        "alarm's second to sound", f"{median(delays):.2f} s, at worst {max(delays):.2f} s", 1.25, max(delays)
    )
    report("silence between repeats", f"{median(gaps):.0f} ms, at worst {max(gaps):.0f} ms", 100, max(gaps))


def main():
    size = (BUILD / "Tockmere.exe").stat().st_size / 1024
    report("Tockmere.exe", f"{size:.0f} KiB", 1024, size)
    with Desktop(speaker=True) as desktop:
        desktop.move((5, 5))
        for measure in (beside_bare, sound, growth):
            measure(desktop)


if __name__ == "__main__":
    main()
