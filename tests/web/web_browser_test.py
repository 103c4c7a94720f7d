"""The web display in a real browser: Debian's Chromium, headless, driven by
Selenium, against GVV30 and GVC30 started with --display=web."""

import math
import os
import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.keys import Keys

import web_support as web

CLOCK = "2026-06-21T12:00:00"
FRAME_SIZES = {"GVV30": (640, 480), "GVC30": (320, 200)}


class BrowserCase(unittest.TestCase):
    """A program on the web display and browsers on it, all gone at the end of the test."""

    def start(self, program="GVV30", *extra, settings=None):
        self.folder = web.Folder(program)
        self.addCleanup(self.folder.remove)
        if settings:
            self.folder.write(program + ".DAT", settings)
        self.started = time.monotonic()
        self.program = web.WebProgram(program, self.folder, *extra)
        self.addCleanup(self.program.stop)
        return self.program

    def browser(self, width=1366, height=768):
        driver = web.start_browser(width, height)
        self.addCleanup(web.close_browser, driver)
        return driver

    def open_live(self, driver, url=None):
        driver.get(url or self.program.url)
        web.wait_until(lambda: web.state(driver) == "live" and web.updates(driver) > 0, "the first picture")

    def type(self, driver, *keys):
        ActionChains(driver).send_keys(*keys).perform()

    def point_at(self, driver, x, y, width, height):
        """Moves the browser's mouse over frame pixel (x, y)."""
        box = driver.execute_script("const r = document.getElementById('screen').getBoundingClientRect();"
                                    "return [r.left, r.top, r.width, r.height];")
        actions = ActionBuilder(driver)
        actions.pointer_action.move_to_location(int(box[0] + (x + 0.5) * box[2] / width),
                                                int(box[1] + (y + 0.5) * box[3] / height))
        actions.perform()

    def headless_shots(self, program, script):
        """The shots a headless run of the same program and files takes with script."""
        folder = web.Folder(program)
        self.addCleanup(folder.remove)
        for name in os.listdir(self.folder.path):
            if name.endswith(".DAT"):
                folder.write(name, self.folder.read(name))
        run = web.run_headless(program, folder, CLOCK, script)
        self.assertEqual(run.returncode, 0, run.stderr)
        return folder


class CanvasPicture(BrowserCase):
    def test_canvas_equals_the_headless_shot_of_the_same_instant(self):
        # The browser's room makes the canvas a whole multiple of the frame
        # (2 for VGA, 4 for CGA), which the browser then stretches to 4:3.
        for program, enlarged in (("GVV30", (1280, 960)), ("GVC30", (1280, 800))):
            with self.subTest(program=program):
                self.start(program, "--clock=" + CLOCK)
                driver = self.browser(1300, 980)
                self.open_live(driver)
                width, height = FRAME_SIZES[program]
                canvas_size, canvas = web.canvas_rows(driver, width, height)
                self.assertEqual(canvas_size, enlarged)
                # The program's clock has run since it started; the headless
                # one is moved a second at a time past that instant.
                seconds = math.ceil(time.monotonic() - self.started) + 2
                script = "shot s0.png\n" + "".join("wait 1\nshot s%d.png\n" % s for s in range(1, seconds + 1))
                shots = self.headless_shots(program, script)
                differences = []
                for s in range(seconds + 1):
                    shot_width, shot_height, rows = web.read_indexed_png(os.path.join(shots.path, "s%d.png" % s))
                    self.assertEqual((shot_width, shot_height), (width, height))
                    differences.append(web.differing_pixels(canvas, rows))
                self.assertIn(0, differences, "pixels differing from the shot of each second")
                # The shots differ from second to second, so matching one of them means something.
                self.assertGreater(max(differences), 0)


if __name__ == "__main__":
    unittest.main()
