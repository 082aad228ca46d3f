"""The built file and the artwork in it."""

import array
import re
import shutil
import subprocess
import unittest
import wave

from PIL import Image, ImageChops, ImageDraw

from clock import ABOUT, ALARM_BUTTON, ASSETS, TEAL, corners, picture
from desktop import BUILD, WINE, Desktop


class Executable(unittest.TestCase):
    def test_is_a_gui_program_that_needs_only_what_windows_ships(self):
        headers = subprocess.check_output(
            ["x86_64-w64-mingw32-objdump", "-p", BUILD / "Tockmere.exe"], text=True
        )
        self.assertIn("(Windows GUI)", headers)
        imports = set(re.findall(r"dll name: (\w+)\.dll", headers.lower()))
        self.assertEqual(imports, {"comctl32", "gdi32", "kernel32", "msvcrt", "shell32", "user32", "winmm"})

    def test_carries_its_version_and_manifest(self):
        image = (BUILD / "Tockmere.exe").read_bytes()
        texts = image.decode("utf-16-le", "replace")
        for key, value in {
            "FileVersion": "4.00",
            "ProductVersion": "4.00",
            "ProductName": "Tockmere",
            "InternalName": "Tockmere",
        }.items():
            self.assertTrue(re.search(f"{key}\0+{value}\0", texts), key)
        for wanted in (b'level="asInvoker"', b"Microsoft.Windows.Common-Controls"):
            self.assertTrue(wanted in image, wanted)

    def test_win32_unit_tests(self):
        with Desktop(window_manager=False) as desktop:
            tests = shutil.copy(BUILD / "tests/win32_tests.exe", desktop.folder)
            result = subprocess.run([WINE, tests], env=desktop.env, capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertRegex(result.stdout, r"PASSED.* [1-9]\d* tests")


class Artwork(unittest.TestCase):
    def test_the_shape_has_its_extent_no_hole_and_no_fringe(self):
        skin = picture("skin-off")
        ground = Image.new("RGB", (279, 189), TEAL)
        self.assertEqual(skin.size, ground.size)
        self.assertEqual(ImageChops.difference(skin, ground).getbbox(), (6, 12, 271, 179))
        ImageDraw.floodfill(skin, (0, 0), (0, 0, 0))
        self.assertEqual(
            [(r, g, b) for r, g, b in skin.getdata() if min(g, b) > r + 30 and abs(g - b) < 30], []
        )

    def test_the_skins_differ_only_in_the_lamp_and_the_triangle(self):
        difference = ImageChops.difference(picture("skin-off"), picture("skin-on"))
        for place in ((29, 146, 24, 29), (241, 113, 14, 12)):
            self.assertIsNotNone(difference.crop(corners(place)).getbbox())
            difference.paste(0, corners(place))
        self.assertIsNone(difference.getbbox())

    def test_hover_pictures_meet_the_skin_without_a_seam(self):
        for name, place, size in (
            ("about-hover", ABOUT, (22, 23)),
            ("about-pressed", ABOUT, (20, 20)),
            ("alarm-hover", ALARM_BUTTON, (33, 32)),
            ("alarm-pressed", ALARM_BUTTON, (34, 30)),
        ):
            with self.subTest(name):
                self.assertEqual(picture(name).size, size)
                behind = picture("skin-off").crop(corners(place[:2] + size))
                left, top, right, bottom = ImageChops.difference(picture(name), behind).getbbox()
                self.assertTrue(0 < left and 0 < top and right < size[0] and bottom < size[1])

    def test_the_sound_is_loud_and_starts_and_ends_at_rest(self):
        with wave.open(str(ASSETS / "snd.wav")) as sound:
            self.assertEqual(sound.getsampwidth(), 2)
            samples = array.array("h", sound.readframes(sound.getnframes()))
        self.assertGreater(max(samples), 28000)
        self.assertLess(max(map(abs, samples[-100:] + samples[:1])), 30)
