"""What the web display's tests share: a program started with --display=web
in a temporary folder of its own, headless runs of the same program for
comparison, indexed PNG shots read back, and Debian's Chromium, headless,
driven by Selenium."""

import base64
import os
import shutil
import signal
import struct
import subprocess
import tempfile
import time
import zlib

PROGRAMS = {"GVV30": os.environ.get("GV_GVV30_PATH", ""), "GVC30": os.environ.get("GV_GVC30_PATH", "")}
DATA_DIR = os.environ.get("GV_DATA_DIR", "")
# A loaded machine runs the sanitizer build slowly; a passing test never waits this long.
DEADLINE_SECONDS = 60


def wait_until(condition, what, seconds=DEADLINE_SECONDS, step=0.05):
    """Polls condition until it returns something true; fails naming what."""
    end = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(step)


class Folder:
    """A temporary folder with the shipped settings and locations files of a program."""

    def __init__(self, program):
        self.path = tempfile.mkdtemp(prefix="gv-web-test-")
        edition = "V" if program == "GVV30" else "C"
        for name in (program + ".DAT", "HLITE" + edition + "30.DAT"):
            shutil.copy(os.path.join(DATA_DIR, name), os.path.join(self.path, name))

    def write(self, name, text):
        with open(os.path.join(self.path, name), "w") as f:
            f.write(text)

    def read(self, name):
        with open(os.path.join(self.path, name)) as f:
            return f.read()

    def remove(self):
        shutil.rmtree(self.path, ignore_errors=True)


class WebProgram:
    """GVV30 or GVC30 with --display=web on a port the kernel picks."""

    def __init__(self, program, folder, *extra):
        self.folder = folder
        self.process = subprocess.Popen(
            [PROGRAMS[program], "--display=web", "--listen=127.0.0.1:0", "--dir=" + folder.path, *extra],
            cwd=folder.path, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.line = self.process.stdout.readline().strip()
        prefix = program + ": open "
        if not self.line.startswith(prefix):
            self.stop()
            raise AssertionError("the program printed %r, then: %s" % (self.line, self.process.stderr.read()))
        self.url = self.line[len(prefix):]
        self.origin = self.url.split("/?")[0]
        self.token = self.url.split("token=")[1]
        self.host = self.origin[len("http://"):]

    def running(self):
        return self.process.poll() is None

    def wait(self, seconds=DEADLINE_SECONDS):
        return self.process.wait(seconds)

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        for stream in (self.process.stdout, self.process.stderr):
            stream.close()


def run_headless(program, folder, clock, script):
    """Runs the program headless with script in folder; returns the finished process."""
    folder.write("script.txt", script)
    return subprocess.run([PROGRAMS[program], "--display=headless", "--clock=" + clock, "--dir=" + folder.path,
                           "--script=script.txt"], cwd=folder.path, capture_output=True, text=True, timeout=300)


def read_indexed_png(path):
    """The pixels of an indexed-colour PNG as (width, height, rows of 0xRRGGBB)."""
    with open(path, "rb") as f:
        data = f.read()
    at, idat, palette = 8, b"", []
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        chunk = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour_type = struct.unpack(">IIBB", chunk[:10])
            assert colour_type == 3, "not an indexed-colour PNG"
        elif kind == b"PLTE":
            palette = [chunk[i] << 16 | chunk[i + 1] << 8 | chunk[i + 2] for i in range(0, len(chunk), 3)]
        elif kind == b"IDAT":
            idat += chunk
        at += 12 + length
    raw = zlib.decompress(idat)
    stride = (width * depth + 7) // 8
    rows, previous = [], bytearray(stride)
    for y in range(height):
        filter_type, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - 1] if i >= 1 else 0
            up, up_left = previous[i], previous[i - 1] if i >= 1 else 0
            if filter_type == 1:
                line[i] = (line[i] + left) & 255
            elif filter_type == 2:
                line[i] = (line[i] + up) & 255
            elif filter_type == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif filter_type == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else up_left)) & 255
        per_byte = 8 // depth
        rows.append([palette[(line[x // per_byte] >> (8 - depth * (x % per_byte + 1))) & ((1 << depth) - 1)]
                     for x in range(width)])
        previous = line
    return width, height, rows


def start_browser(width, height, network_log=False):
    """Debian's Chromium, headless, in a fresh profile, its page width x height
    CSS pixels; with network_log, its network events kept for get_log("performance")."""
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service

    profile = tempfile.mkdtemp(prefix="gv-web-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
    for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--user-data-dir=" + profile,
                 "--window-size=%d,%d" % (width, height + 200)):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    if network_log:
        options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
    # Chromium keeps its caches and key stores under HOME too: a fresh one, never the user's.
    environment = dict(os.environ, HOME=profile, XDG_CONFIG_HOME=os.path.join(profile, "config"),
                       XDG_CACHE_HOME=os.path.join(profile, "cache"))
    service = Service(shutil.which("chromedriver") or "/usr/bin/chromedriver", env=environment)
    driver = webdriver.Chrome(service=service, options=options)
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
    driver.profile_folder = profile
    return driver


def close_browser(driver):
    driver.quit()
    shutil.rmtree(driver.profile_folder, ignore_errors=True)


def updates(driver):
    return int(driver.execute_script("return document.getElementById('screen').dataset.updates || 0"))


def state(driver):
    return driver.execute_script("return document.body.dataset.state")


def line_text(driver):
    return driver.execute_script("return document.getElementById('line').textContent")


# The picture of the canvas scaled back to the frame: the middle pixel of each
# enlarged one, as 0xRRGGBB rows; frameWidth x frameHeight are the program's.
CANVAS_PIXELS = """
const canvas = document.getElementById('screen'), [w, h] = arguments;
const kx = canvas.width / w, ky = canvas.height / h;
const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
const out = new Uint8Array(w * h * 3);
for (let y = 0; y < h; ++y)
  for (let x = 0; x < w; ++x) {
    const at = ((Math.floor(y * ky + ky / 2)) * canvas.width + Math.floor(x * kx + kx / 2)) * 4, o = (y * w + x) * 3;
    out[o] = data[at]; out[o + 1] = data[at + 1]; out[o + 2] = data[at + 2];
  }
let text = '';
for (let i = 0; i < out.length; i += 0x8000) text += String.fromCharCode.apply(null, out.subarray(i, i + 0x8000));
return [canvas.width, canvas.height, btoa(text)];
"""


def frame_size(driver):
    """The size of the frame the page shows, as the program sent it."""
    size = driver.execute_script("return document.getElementById('screen').dataset.frame || ''")
    return tuple(map(int, size.split("x"))) if size else None


def canvas_rows(driver, width, height):
    canvas_width, canvas_height, text = driver.execute_script(CANVAS_PIXELS, width, height)
    raw = base64.b64decode(text)
    rows = [[raw[(y * width + x) * 3] << 16 | raw[(y * width + x) * 3 + 1] << 8 | raw[(y * width + x) * 3 + 2]
             for x in range(width)] for y in range(height)]
    return (canvas_width, canvas_height), rows


def differing_pixels(a, b):
    return sum(1 for row_a, row_b in zip(a, b) for pa, pb in zip(row_a, row_b) if pa != pb)
