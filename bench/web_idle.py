"""GVV30 on the web display with one viewer, a real page in headless
Chromium: over SPAN seconds of the idle map, the bytes and WebSocket
messages the page receives, the program's processor time (all its threads)
and wake-ups, and its peak memory; the first frame's size; the time from a
key in the page to the canvas drawn anew; and 150 seconds of each map
against its first frame.
  /usr/bin/python3 bench/web_idle.py BUILD_DIR [SPAN]"""

import contextlib
import json
import os
import statistics
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "tests", "web"))
import web_support as web  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402

# Each key's time, from its keydown in the page to the next picture drawn on the canvas.
KEY_TO_CANVAS = """
const canvas = document.getElementById('screen');
window.keyToCanvasMs = [];
let keyAt = 0;
window.addEventListener('keydown', () => { keyAt = performance.now(); }, { capture: true });
new MutationObserver(() => {
  if (keyAt) { window.keyToCanvasMs.push(performance.now() - keyAt); keyAt = 0; }
}).observe(canvas, { attributes: true, attributeFilter: ['data-updates'] });
"""


def tasks(pid):
    return ["/proc/%d/task/%s" % (pid, task) for task in os.listdir("/proc/%d/task" % pid)]


def cpu_seconds(pid):
    total = 0
    for task in tasks(pid):
        with open(task + "/schedstat") as f:
            total += int(f.read().split()[0])
    return total / 1e9


def wakeups(pid):
    """Context switches of every thread: each is a thread going to sleep and waking."""
    total = 0
    for task in tasks(pid):
        with open(task + "/status") as f:
            total += sum(int(line.split()[1]) for line in f if line.split(":")[0].endswith("voluntary_ctxt_switches"))
    return total


def peak_kb(pid):
    with open("/proc/%d/status" % pid) as f:
        return int(next(line for line in f if line.startswith("VmHWM")).split()[1])


def received_frames(driver):
    """The WebSocket messages the page received since last asked, and their bytes."""
    count = size = 0
    for entry in driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        if message["method"] == "Network.webSocketFrameReceived":
            count += 1
            size += len(message["params"]["response"]["payloadData"]) * 3 // 4  # base64 of binary
    return count, size


@contextlib.contextmanager
def watched(program_name, *extra):
    """The program on the web display and one page showing it."""
    folder = web.Folder(program_name)
    program = web.WebProgram(program_name, folder, *extra)
    driver = web.start_browser(1366, 768, network_log=True)
    try:
        driver.get(program.url)
        web.wait_until(lambda: web.updates(driver) > 0, "the first picture")
        yield program.process.pid, driver
    finally:
        web.close_browser(driver)
        program.stop()
        folder.remove()


def main():
    build, span = sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 30
    for name in web.PROGRAMS:
        web.PROGRAMS[name] = os.path.join(build, name)
    web.DATA_DIR = os.path.join(here, "..", "data")
    print("== Web display: GVV30 on its map, one page in headless Chromium")
    with watched("GVV30") as (pid, driver):
        first_count, first_bytes = received_frames(driver)
        time.sleep(3)
        received_frames(driver)
        cpu, woken = cpu_seconds(pid), wakeups(pid)
        time.sleep(span)
        cpu, woken = cpu_seconds(pid) - cpu, wakeups(pid) - woken
        count, size = received_frames(driver)
        print("idle over %d s: %.0f bytes/s in %.2f messages/s received by the page" % (span, size / span, count / span))
        print("idle over %d s: %.3f %% of a core, %.1f wake-ups a second (all threads)"
              % (span, 100 * cpu / span, woken / span))
        print("peak RSS: %d KB" % peak_kb(pid))
        print("first frame: %d bytes in %d message(s)" % (first_bytes, first_count))
        driver.execute_script(KEY_TO_CANVAS)
        for _ in range(20):
            ActionChains(driver).send_keys("m").perform()
            time.sleep(0.4)
        times = driver.execute_script("return window.keyToCanvasMs")
        print("key to canvas (M: the option keys shown, hidden), %d keys: median %.1f ms, largest %.1f ms"
              % (len(times), statistics.median(times), max(times)))
    for name in web.PROGRAMS:
        with watched(name, "--clock=2026-06-21T12:00:00") as (pid, driver):
            _, first_bytes = received_frames(driver)
            time.sleep(150)
            count, size = received_frames(driver)
            print("%s, 150 s of the map: %d bytes in %d messages, %.1f times the first frame (%d bytes)"
                  % (name, size, count, size / max(first_bytes, 1), first_bytes))


if __name__ == "__main__":
    main()
