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


def region(rows, left, top, right, bottom):
    return [row[left:right] for row in rows[top:bottom]]


class Typing(BrowserCase):
    def test_escape_brings_the_main_menu_and_a_date_typed_into_the_form_is_saved(self):
        self.start("GVV30", "--clock=" + CLOCK)
        driver = self.browser()
        self.open_live(driver)
        self.type(driver, Keys.ESCAPE)
        shots = self.headless_shots("GVV30", "key ESC\nshot menu.png\n")
        width, height, menu = web.read_indexed_png(os.path.join(shots.path, "menu.png"))
        # The menu's title rows, which no clock or cursor changes.
        title = region(menu, 0, 0, width, 48)
        web.wait_until(lambda: web.frame_size(driver) == (width, height) and
                       region(web.canvas_rows(driver, width, height)[1], 0, 0, width, 48) == title, "the main menu")

        before = self.folder.read("GVV30.DAT")
        # Month 13 is refused with a beep, which the page sounds and goes on.
        self.type(driver, "c", "d", "13,1,2000", Keys.ENTER, "7,4,2026", Keys.ENTER)
        # The settings line's ninth item: the chosen time's offset from the PC clock, in days.
        offset = lambda: float(self.folder.read("GVV30.DAT").split(",")[8])
        web.wait_until(lambda: self.folder.read("GVV30.DAT") != before, "the settings saved")
        self.assertAlmostEqual(offset(), 13, delta=0.01)
        self.assertEqual(web.state(driver), "live")

    def test_the_pointers_read_out_names_the_city_under_it(self):
        # Greenwich at noon, the read-out off until L.
        settings = "0,51.48,0,51,29,0,0,0,0,8,0,0,1,0\n"
        clock = "2024-06-15T12:00:00"
        self.start("GVV30", "--clock=" + clock, settings=settings)
        driver = self.browser(1280, 960)
        self.open_live(driver)
        self.type(driver, "l")
        city = lambda rows: region(rows, 488, 48, 640, 64)  # row 4 from column 62: the city's name
        folder = self.headless_shots_at(clock, "key L\nmouse 216 209\nwait 0.2\nshot on.png\n"
                                        "mouse 218 209\nwait 0.2\nshot off.png\n")
        on = city(web.read_indexed_png(os.path.join(folder.path, "on.png"))[2])
        off = city(web.read_indexed_png(os.path.join(folder.path, "off.png"))[2])
        self.assertNotEqual(on, off, "a name, and none beside it")
        self.point_at(driver, 216, 209, 640, 480)
        web.wait_until(lambda: city(web.canvas_rows(driver, 640, 480)[1]) == on, "Cincinnati named")
        self.point_at(driver, 218, 209, 640, 480)
        web.wait_until(lambda: city(web.canvas_rows(driver, 640, 480)[1]) == off, "no city named")

    def headless_shots_at(self, clock, script):
        folder = web.Folder("GVV30")
        self.addCleanup(folder.remove)
        folder.write("GVV30.DAT", self.folder.read("GVV30.DAT"))
        run = web.run_headless("GVV30", folder, clock, script)
        self.assertEqual(run.returncode, 0, run.stderr)
        return folder

    def test_on_a_phone_held_sideways_the_picture_fills_the_height_and_the_buttons_type(self):
        self.start("GVV30", "--clock=" + CLOCK)
        driver = self.browser(844, 390)
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": 844, "height": 390, "deviceScaleFactor": 3, "mobile": True})
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        self.open_live(driver)
        box = lambda id: driver.execute_script(
            "const r = document.getElementById(arguments[0]).getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom];", id)
        self.assertEqual(box("stage"), [162, 0, 682, 390], "the largest 4:3 in the middle")
        # Whole pixels at the phone's 3 device pixels a CSS pixel: 1560 / 640 and 1170 / 480, twice.
        self.assertEqual(driver.execute_script("const c = document.getElementById('screen'); return [c.width, c.height];"),
                         [1280, 960])
        self.assertGreaterEqual(box("tools")[0], box("stage")[2], "the buttons beside the picture, not over it")
        map_size = web.frame_size(driver)
        driver.find_element("id", "escape").click()
        web.wait_until(lambda: web.frame_size(driver) != map_size, "the main menu, from the Esc button")


class Pages(BrowserCase):
    def test_two_pages_see_the_same_picture_and_either_may_type(self):
        self.start("GVV30", "--clock=" + CLOCK)
        first, second = self.browser(), self.browser(844, 390)
        self.open_live(first)
        self.open_live(second)
        def picture(driver):
            size = web.frame_size(driver)
            return size, web.canvas_rows(driver, *size)[1]
        same = lambda: picture(first) == picture(second)
        web.wait_until(same, "the same map on both pages")
        map_picture = picture(first)
        self.type(second, Keys.ESCAPE)
        web.wait_until(lambda: picture(first) != map_picture and same(), "the menu typed on one page on both")

    def test_a_page_without_the_token_shows_nothing_live(self):
        program = self.start()
        driver = self.browser()
        for url in (program.origin + "/", program.origin + "/?token=" + "0" * 32):
            driver.get(url)
            self.assertIsNone(driver.execute_script("return document.getElementById('screen')"), url)
            self.assertEqual(driver.execute_script("return document.getElementsByTagName('canvas').length"), 0, url)
            self.assertNotEqual(driver.title, "GVV30", "none of the page is served")
        self.assertTrue(program.running())

    def test_a_page_that_closes_leaves_the_program_running(self):
        program = self.start()
        driver = web.start_browser(1366, 768)
        self.open_live(driver)
        web.close_browser(driver)
        time.sleep(1)
        self.assertTrue(program.running())
        again = self.browser()
        self.open_live(again)

    def test_a_lost_connection_is_said_under_the_picture_and_made_again(self):
        import web_server_test
        program = self.start()
        # Eight viewers take every place: the page is refused and keeps trying.
        viewers = [web_server_test.Viewer(program) for _ in range(8)]
        driver = self.browser()
        driver.get(program.url)
        web.wait_until(lambda: web.state(driver) == "lost", "the page told the connection is lost")
        self.assertEqual(web.line_text(driver), "Connection lost: reconnecting\u2026")
        line_top = driver.execute_script("return document.getElementById('line').getBoundingClientRect().top")
        stage_bottom = driver.execute_script("return document.getElementById('stage').getBoundingClientRect().bottom")
        self.assertGreaterEqual(line_top, stage_bottom, "the line stands under the picture")
        viewers.pop().close()
        web.wait_until(lambda: web.state(driver) == "live" and web.updates(driver) > 0, "the page connected again")
        self.assertEqual(web.line_text(driver), "")
        for viewer in viewers:
            viewer.close()

    def test_q_and_the_exit_screen_end_the_program_and_the_page_says_so(self):
        program = self.start()
        driver = self.browser()
        self.open_live(driver)
        self.type(driver, Keys.ESCAPE, "q")
        time.sleep(0.5)
        self.type(driver, Keys.ENTER)
        self.assertEqual(program.wait(), 0)
        web.wait_until(lambda: web.state(driver) == "ended", "the page told the program ended")
        self.assertEqual(web.line_text(driver), "GVV30 has ended.")


if __name__ == "__main__":
    unittest.main()
