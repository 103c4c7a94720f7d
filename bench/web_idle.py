"""GVV30 on the web display with one viewer, a real page in headless
Chromium: over SPAN seconds of the idle map, the bytes and WebSocket
messages sent to the page and the processor time of the program; then the
first frame's size, a 150-second turn of the map (the clock started where
each second redraws it), and the time from a key in the page to the canvas
drawn anew.
  /usr/bin/python3 bench/web_idle.py BUILD_DIR [SPAN]"""

import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import web_support as web  # noqa: E402

KEY_TO_CANVAS = """
const done = arguments[arguments.length - 1], canvas = document.getElementById('screen');
const before = Number(canvas.dataset.updates);
let keyAt = 0;
window.addEventListener('keydown', e => { keyAt = performance.now(); }, { capture: true, once: true });
new MutationObserver((records, observer) => {
  if (keyAt && Number(canvas.dataset.updates) > before) { observer.disconnect(); done(performance.now() - keyAt); }
}).observe(canvas, { attributes: true });
"""


def cpu_seconds(pid):
    total = 0
    for task in os.listdir("/proc/%d/task" % pid):
        with open("/proc/%d/task/%s/schedstat" % (pid, task)) as f:
            total += int(f.read().split()[0])
    return total / 1e9


def written_bytes(pid):
    with open("/proc/%d/io" % pid) as f:
        return int(next(line for line in f if line.startswith("wchar")).split()[1])


def received_frames(driver):
    """The WebSocket messages the page received since last asked, and their bytes."""
    count = size = 0
    for entry in driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        if message["method"] == "Network.webSocketFrameReceived":
            count += 1
            size += len(message["params"]["response"]["payloadData"]) * 3 // 4  # base64 of binary
    return count, size


def browser():
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    profile = tempfile.mkdtemp(prefix="gv-web-bench-")
    options = webdriver.ChromeOptions()
    for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--user-data-dir=" + profile, "--window-size=1366,968"):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
    driver = webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options)
    driver.profile_folder = profile
    return driver


def main():
    build, span = sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 30
    web.PROGRAMS["GVV30"] = os.path.join(build, "GVV30")
    web.DATA_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
    folder = web.Folder("GVV30")
    program = web.WebProgram("GVV30", folder)
    driver = browser()
    try:
        driver.get(program.url)
        web.wait_until(lambda: web.updates(driver) > 0, "the first picture")
        first_count, first_bytes = received_frames(driver)
        time.sleep(3)
        received_frames(driver)
        cpu, written = cpu_seconds(program.process.pid), written_bytes(program.process.pid)
        time.sleep(span)
        cpu, written = cpu_seconds(program.process.pid) - cpu, written_bytes(program.process.pid) - written
        count, size = received_frames(driver)
        print("web display, GVV30 idle on its map, one viewer, %d s:" % span)
        print("  %.0f bytes/s written by the program, %.0f bytes/s and %.2f messages/s received by the page"
              % (written / span, size / span, count / span))
        print("  %.3f %% of a core (all threads of the program)" % (100 * cpu / span))
        print("  first frame: %d bytes in %d message(s)" % (first_bytes, first_count))

        from selenium.webdriver.common.action_chains import ActionChains
        times = []
        for key in "mmmmmmmmmmmm":
            driver.set_script_timeout(10)
            result = [None]

            def measure():
                result[0] = driver.execute_async_script(KEY_TO_CANVAS)
            import threading
            waiter = threading.Thread(target=measure)
            waiter.start()
            time.sleep(0.2)
            ActionChains(driver).send_keys(key).perform()
            waiter.join()
            times.append(result[0])
            time.sleep(0.3)
        print("  key to canvas (M, the option keys shown and hidden), %d keys: median %.1f ms, largest %.1f ms"
              % (len(times), statistics.median(times), max(times)))
    finally:
        driver.quit()
        shutil.rmtree(driver.profile_folder, ignore_errors=True)
        program.stop()
        folder.remove()

    # A map turn: the clock started at a time whose every second redraws the map.
    turn(build)


def turn(build):
    folder = web.Folder("GVV30")
    program = web.WebProgram("GVV30", folder, "--clock=2026-06-21T12:00:00")
    driver = browser()
    try:
        driver.get(program.url)
        web.wait_until(lambda: web.updates(driver) > 0, "the first picture")
        _, first_bytes = received_frames(driver)
        time.sleep(150)
        count, size = received_frames(driver)
        print("  150 s of the map: %d bytes in %d messages, %.1f times the first frame (%d bytes)"
              % (size, count, size / max(first_bytes, 1), first_bytes))
    finally:
        driver.quit()
        shutil.rmtree(driver.profile_folder, ignore_errors=True)
        program.stop()
        folder.remove()


if __name__ == "__main__":
    main()
