"""A private desktop for Windows programs: screen, window manager, tray, speaker, clock and Wine."""

import array
import contextlib
import fcntl
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path
from types import SimpleNamespace

from PIL import ImageGrab

ROOT = Path(__file__).resolve().parents[2]
BUILD = ROOT / "build/windows"
WINE = ROOT / "scripts/wine"
WINESERVER = "/usr/lib/wine/wineserver64"
FAKETIME = "/usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1"

SCREEN = (1024, 768)
WALLPAPER = (255, 255, 255)
TASKBAR_HEIGHT = 30
PATIENCE = 60  # seconds; only a failing test waits this long

# Makes `kill` run the clean-up, as Ctrl+C does.
signal.signal(signal.SIGTERM, lambda *_: sys.exit("terminated"))


def wait_for(what, condition):
    """Returns the condition's first true value."""
    deadline = time.monotonic() + PATIENCE
    while not (value := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up waiting for {what}")
        time.sleep(0.02)
    return value


def wait_until_equal(read, expected):
    seen = [None]

    def matches():
        seen[0] = read()
        return seen[0] == expected

    try:
        wait_for(repr(expected), matches)
    except AssertionError as error:
        raise AssertionError(f"{error}; last saw {seen[0]!r}") from None


def template_prefix():
    """A Wine prefix is slow to make and large, so all desktops share the files of one."""
    template = BUILD / "wine-template"
    with open(BUILD / "wine-template.lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not (template / "complete").exists():
            env = {**os.environ, "WINEPREFIX": str(template), "DISPLAY": ""}
            subprocess.run([WINE, "wineboot", "--init"], env=env, check=True, capture_output=True)
            subprocess.run([WINESERVER, "--wait"], env=env, check=True)
            (template / "complete").touch()
    return template


class Speaker:
    """Records all that is played. Positions and lengths are in seconds of the recording."""

    RATE = 16000
    WINDOW = 80  # samples judged together: 5 ms

    def __init__(self, recorder):
        self.loud = []  # one entry for each window
        self.heard_at = []  # when each arrived, by time.time()
        threading.Thread(target=self._listen, args=[recorder.stdout], daemon=True).start()

    def _listen(self, stream):
        with stream:
            while len(chunk := stream.read(2 * self.WINDOW)) == 2 * self.WINDOW:
                self.heard_at.append(time.time())
                self.loud.append(max(map(abs, array.array("h", chunk))) > 1000)

    def position(self):
        return len(self.loud) * self.WINDOW / self.RATE

    def sounds(self, since, gap=0.2):
        """The (start, end) of each sound. A silence shorter than `gap` does not end one."""
        step = self.WINDOW / self.RATE
        sounds = []
        for index in range(round(since / step), len(self.loud)):
            if self.loud[index]:
                joined = sounds and index * step - sounds[-1][1] < gap
                sounds.append((sounds.pop()[0] if joined else index * step, (index + 1) * step))
        return sounds

    def record(self, seconds):
        """Returns the sounds of the next so many seconds."""
        start = self.position()
        wait_for("the recording", lambda: self.position() >= start + seconds)
        return self.sounds(start)


class Desktop(contextlib.ExitStack):
    def __init__(self, window_manager=True, speaker=False, dpi=96):
        super().__init__()
        try:
            self.folder = Path(self.enter_context(tempfile.TemporaryDirectory(prefix="tockmere-")))
            self.env = {
                "PATH": os.environ["PATH"],
                "HOME": str(self.folder),
                "TMPDIR": str(self.folder),
                "TZ": "UTC",
                "WINEPREFIX": str(self.folder / "wine"),
                "PULSE_SERVER": f"unix:{self.folder}/pulse",
            }
            self._start_screen(window_manager)
            self.speaker = self._start_speaker() if speaker else None
            self._start_wine(window_manager, dpi)
        except BaseException:
            self.close()
            raise

    # Processes

    def spawn(self, *command, env=None, **options):
        """Starts a process that ends with the desktop at the latest."""
        options = {"stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL, **options}
        process = subprocess.Popen(command, env={**self.env, **(env or {})}, **options)
        self.callback(process.wait)
        self.callback(process.terminate)
        return process

    def run(self, *command, check=True):
        return subprocess.run(command, env=self.env, check=check, capture_output=True, text=True).stdout

    def _start_screen(self, window_manager):
        size = "{}x{}x24".format(*SCREEN)
        xvfb = self.spawn(
            "Xvfb", "-displayfd", "1", "-noreset", "-wr", "-screen", "0", size, stdout=subprocess.PIPE
        )
        with xvfb.stdout:
            self.env["DISPLAY"] = f":{int(xvfb.stdout.readline())}"
        if window_manager:
            ready = self.folder / "openbox-ready"
            self.spawn("openbox", "--sm-disable", "--startup", f"touch {ready}")
            wait_for("the window manager", ready.exists)
            self.spawn("tint2", "-c", Path(__file__).with_name("tint2rc"))
            wait_for("the taskbar", lambda: self.screenshot().getpixel((0, SCREEN[1] - 1)) != WALLPAPER)

    def _start_speaker(self):
        self.spawn(
            "pulseaudio",
            "-n",
            "--exit-idle-time=-1",
            "--use-pid-file=no",
            "--disable-shm",
            "--load=module-null-sink sink_name=out norewinds=1",
            f"--load=module-native-protocol-unix socket={self.folder}/pulse auth-anonymous=1",
        )
        wait_for("the sound server", lambda: self.spawn("pactl", "info").wait() == 0)
        speaker = Speaker(
            self.spawn(
                "parec",
                "--device=out.monitor",
                "--latency-msec=20",
                "--format=s16le",
                "--channels=1",
                f"--rate={Speaker.RATE}",
                stdout=subprocess.PIPE,
            )
        )
        speaker.record(0.1)
        return speaker

    def _start_wine(self, window_manager, dpi):
        template, prefix = template_prefix(), Path(self.env["WINEPREFIX"])
        shutil.copytree(template, prefix, symlinks=True, ignore=lambda *_: ["drive_c"])
        (prefix / "drive_c").symlink_to(template / "drive_c")
        with open(prefix / "user.reg", "a") as registry:
            print(r"[Control Panel\\Desktop]", f'"LogPixels"=dword:{dpi:08x}', sep="\n", file=registry)
            if not window_manager:  # else Wine waits seconds for one whenever a window closes
                print(r"[Software\\Wine\\X11 Driver]", '"Managed"="N"', sep="\n", file=registry)

        self.callback(subprocess.run, [WINESERVER, "--wait"], env=self.env)
        self.callback(subprocess.run, [WINESERVER, "--kill"], env=self.env)
        pipes = {"stdin": subprocess.PIPE, "stdout": subprocess.PIPE, "text": True}
        self._probe = self.spawn(WINE, BUILD / "tests/probe.exe", **pipes)
        self.callback(self._probe.stdout.close)
        self.callback(self._probe.stdin.close)
        self.windows()

    # The wall clock

    def set_time(self, moment):
        """Holds the clock of the programs that `spawn_with_held_time` starts at a datetime."""
        (self.folder / "time.new").write_text(f"{moment:%Y-%m-%d %H:%M:%S}\n")
        (self.folder / "time.new").replace(self.folder / "time")

    def spawn_with_held_time(self, *command, env=None, **options):
        assert Path(FAKETIME).exists(), "libfaketime is missing"
        held = {
            "FAKETIME_TIMESTAMP_FILE": str(self.folder / "time"),
            "FAKETIME_NO_CACHE": "1",
            "FAKETIME_DONT_FAKE_MONOTONIC": "1",
            "NO_FAKE_STAT": "1",
        }
        # libfaketime leaves files named after the process id behind. Finding such files from an
        # earlier process with the same id, it can pass the real time on.
        tidy = "rm -f /dev/shm/faketime_shm_{0} /dev/shm/sem.faketime_sem_{0}"
        script = f'{tidy.format("$$")}; LD_PRELOAD={FAKETIME} exec "$@"'
        self.callback(lambda: self.run("sh", "-c", tidy.format(process.pid)))
        process = self.spawn("sh", "-c", script, "sh", *command, env={**held, **(env or {})}, **options)
        return process

    # Looking

    def probe(self, *command):
        print(*command, file=self._probe.stdin, flush=True)
        return json.loads(self._probe.stdout.readline(), object_hook=lambda fields: SimpleNamespace(**fields))

    def windows(self, **wanted):
        """The top-level windows with the given values; see probe.cpp for the fields."""
        return [w for w in self.probe("windows") if all(getattr(w, k) == v for k, v in wanted.items())]

    def window(self, **wanted):
        return wait_for(f"a window with {wanted}", lambda: self.windows(visible=True, **wanted))[0]

    def placed_window(self, caption):
        """Waits until the window is on the screen, and Wine knows where.

        If Wine asks X for a new window's place just as openbox is framing it, it learns (0, 0), and
        openbox corrects that only when the window is next raised or moved.
        """

        def placed():
            found = self.run("xdotool", "search", "--onlyvisible", "--name", f"^{caption}$", check=False)
            if not found:
                return None
            x_window = found.split()[0]
            corner = re.findall(r"Absolute.*: +(-?\d+)", self.run("xwininfo", "-id", x_window))
            window = self.window(text=caption)
            if window.client[:2] == list(map(int, corner)):
                return window
            self.xdotool("windowraise", x_window)
            return None

        return wait_for(f'"{caption}" to be placed', placed)

    def wait_until_gone(self, **wanted):
        wait_for(f"the window with {wanted} to go", lambda: not self.windows(visible=True, **wanted))

    def screenshot(self, box=(0, 0, *SCREEN)):
        left, top, width, height = box
        return ImageGrab.grab((left, top, left + width, top + height), xdisplay=self.env["DISPLAY"])

    def tray_icon(self):
        """A point on the one icon in the tray, or None."""
        box = (SCREEN[0] - 100, SCREEN[1] - TASKBAR_HEIGHT, 100, TASKBAR_HEIGHT)
        coloured = self.screenshot(box).convert("HSV").getchannel("S").getbbox()
        return coloured and (
            box[0] + (coloured[0] + coloured[2]) // 2,
            box[1] + (coloured[1] + coloured[3]) // 2,
        )

    # Acting

    def reach_tray_icon(self):
        """Waits for the icon. Docking it has the race that `placed_window` tells of, so mends that."""
        point = wait_for("the tray icon", self.tray_icon)
        for taskbar in self.windows(kind="__wine_x11_foreign_window", visible=True):
            for icon in taskbar.children:
                if icon.kind == "__winex11_tray_icon" and icon.frame[:2] == [0, 0]:
                    self.probe("dock", icon.handle)
        return point

    def xdotool(self, *arguments):
        self.run("xdotool", *map(str, arguments))

    def move(self, point):
        self.xdotool("mousemove", *point)

    def click(self, point, button=1):
        self.xdotool("mousemove", *point, "click", button)

    def press(self, *keys):
        self.xdotool("key", *keys)


def centre(box):
    left, top, width, height = box
    return left + width // 2, top + height // 2
