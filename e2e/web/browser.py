"""The browser tests' harness: the site served as ./play --web serves it,
headless Chromium driven through Selenium with real key events, the page's
screen read back, and the screens the headless platform draws for the same
keys (web_expected_screens) to compare it with.

Set by e2e/web/run.sh: NUMBRA_SITE (the site folder), NUMBRA_EXPECTED (the
tool), NUMBRA_SERVE (src/web/serve.py).
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

TIMEOUT = float(os.environ.get("E2E_TIMEOUT", "10"))

# Selenium's names for the DOM keys that the page's half of the named keys
# (src/web/page_keys.cpp) uses.
SELENIUM_KEYS = {
    "Enter": Keys.ENTER,
    "Backspace": Keys.BACKSPACE,
    "Tab": Keys.TAB,
    "Escape": Keys.ESCAPE,
    "ArrowUp": Keys.ARROW_UP,
    "ArrowDown": Keys.ARROW_DOWN,
    "ArrowLeft": Keys.ARROW_LEFT,
    "ArrowRight": Keys.ARROW_RIGHT,
    "Home": Keys.HOME,
    "End": Keys.END,
    "PageUp": Keys.PAGE_UP,
    "PageDown": Keys.PAGE_DOWN,
    "Insert": Keys.INSERT,
    "Delete": Keys.DELETE,
    **{f"F{n}": getattr(Keys, f"F{n}") for n in range(1, 13)},
}
HELD_KEYS = {"Ctrl": Keys.CONTROL, "Shift": Keys.SHIFT}


def page_keys():
    """The browser key of each named key item, from the page's half of the
    named keys: {"Left": {"key": "ArrowLeft", "held": ""}, ..., "CtrlBreak": None}."""
    if not hasattr(page_keys, "rows"):
        command = [os.environ["NUMBRA_EXPECTED"], "--page-keys"]
        output = subprocess.run(command, check=True, capture_output=True, text=True)
        page_keys.rows = json.loads(output.stdout)
    return page_keys.rows


def selenium_key(name):
    """Selenium's key and the modifier held for a named key item."""
    row = page_keys().get(name)
    if row is None:
        raise ValueError(f"no browser key sends @{name}")
    if row["key"] not in SELENIUM_KEYS:
        raise ValueError(f"@{name} is sent by {row['key']}, which Selenium's keys do not name")
    return SELENIUM_KEYS[row["key"]], HELD_KEYS.get(row["held"])


READ_SCREEN = """
const rows = [...document.querySelectorAll('#screen > .row')].map(row => row.textContent);
const cursor = document.getElementById('cursor').dataset;
return {rows, cursor: {row: Number(cursor.row || 0), column: Number(cursor.column || 0),
                       shape: cursor.shape}};
"""


def expected(*items, first_key_at_poll=None):
    """What the headless platform shows for the key script."""
    command = [os.environ["NUMBRA_EXPECTED"]]
    if first_key_at_poll is not None:
        command += ["--first-key-at-poll", str(first_key_at_poll)]
    output = subprocess.run(command + list(items), check=True, capture_output=True, text=True)
    return json.loads(output.stdout)


def picture(screen):
    rows = [f"{n:2} |{row}|" for n, row in enumerate(screen["rows"], 1)]
    cursor = screen["cursor"]
    return "\n".join(rows + [f"cursor {cursor}"])


class Server:
    """src/web/serve.py on a free port of 127.0.0.1, serving one folder."""

    def __init__(self, site, keep_stderr=False):
        # What the server writes on its terminal, kept for take_stderr.
        self.stderr = tempfile.TemporaryFile(mode="w+") if keep_stderr else None
        self.process = subprocess.Popen(
            [sys.executable, os.environ["NUMBRA_SERVE"], site],
            stdout=subprocess.PIPE,
            stderr=self.stderr,
            text=True,
            env={**os.environ, "PORT": ""},
        )
        line = self.process.stdout.readline()
        if not line.startswith("numbra: serving http://127.0.0.1:"):
            self.stop()
            raise RuntimeError(f"the server did not start: {line!r}")
        self.url = line.split()[-1]

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)
        self.process.stdout.close()
        if self.stderr:
            self.stderr.close()

    def take_stderr(self):
        """What the server has written on its terminal since the last call."""
        self.stderr.seek(0)
        text = self.stderr.read()
        self.stderr.seek(0)
        self.stderr.truncate()
        return text


class Browser:
    """Headless Chromium on a fresh profile, with the page's console kept."""

    def __init__(self):
        self.profile = tempfile.mkdtemp(prefix="numbra-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        arguments = [
            "--headless",
            "--disable-gpu",
            "--disable-quic",
            "--no-first-run",
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            "--window-size=1024,768",
            f"--user-data-dir={self.profile}",
        ]
        if os.geteuid() == 0:
            arguments.append("--no-sandbox")
        for argument in arguments:
            options.add_argument(argument)
        # The page is read as soon as its document is there, so keys can be
        # typed while the module still loads.
        options.page_load_strategy = "eager"
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)

    def quit(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

    def cdp(self, command, **params):
        return self.driver.execute_cdp_cmd(command, params)

    def open(self, url):
        self.driver.get(url)

    def set_latency(self, ms):
        """Holds every answer of the server up by so many milliseconds."""
        self.cdp(
            "Network.emulateNetworkConditions",
            offline=False,
            latency=ms,
            downloadThroughput=-1,
            uploadThroughput=-1,
        )

    def busy_share(self, seconds):
        """The share of the next so many seconds the page's main thread is busy."""
        self.cdp("Performance.enable")
        first, start = self.task_seconds(), time.monotonic()
        time.sleep(seconds)
        return (self.task_seconds() - first) / (time.monotonic() - start)

    def task_seconds(self):
        metrics = self.cdp("Performance.getMetrics")["metrics"]
        return next(m["value"] for m in metrics if m["name"] == "TaskDuration")

    def script(self, code, *args):
        return self.driver.execute_script(code, *args)

    def screen(self):
        return self.script(READ_SCREEN)

    def state(self):
        return self.script("return document.getElementById('screen').dataset.state")

    def bells(self):
        return int(self.script("return document.getElementById('screen').dataset.bells"))

    def status(self):
        return self.script("return document.getElementById('status').textContent")

    def console_messages(self):
        return self.driver.get_log("browser")

    def press(self, *items):
        """Types the key items (see web_expected_screens) as real key events."""
        actions = ActionChains(self.driver)
        for item in items:
            name = item[1:] if item.startswith("@") and len(item) > 1 else None
            if name is None:
                actions.send_keys(item)
            elif name.startswith("Ctrl-"):
                letter = name[len("Ctrl-") :].lower()
                actions.key_down(Keys.CONTROL).send_keys(letter).key_up(Keys.CONTROL)
            else:
                key, held = selenium_key(name)
                if held:
                    actions.key_down(held).send_keys(key).key_up(held)
                else:
                    actions.send_keys(key)
        actions.perform()

    def wait_until(self, what, check):
        deadline = time.monotonic() + TIMEOUT
        while True:
            result = check()
            if result:
                return result
            if time.monotonic() > deadline:
                raise AssertionError(f"timed out waiting for {what}\n{picture(self.screen())}")
            time.sleep(0.02)

    def wait_for_screens(self, wanted):
        """Waits until the page has shown each of the expected screens."""
        left = list(wanted["screens"])
        deadline = time.monotonic() + TIMEOUT
        while left:
            shown = self.screen()
            left = [screen for screen in left if screen != shown]
            if not left:
                return
            if time.monotonic() > deadline:
                raise AssertionError(
                    "the page never showed\n"
                    + picture(left[0])
                    + "\nbut shows\n"
                    + picture(shown)
                )
            time.sleep(0.02)
