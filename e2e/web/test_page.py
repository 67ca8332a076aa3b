"""The page in a real browser: headless Chromium, real key events, and the
screens compared cell for cell with what the headless platform draws for
the same keys."""

import os
import shutil
import tempfile
import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from browser import Browser, Server, expected, page_keys

MENU = ["1"]
NAME = MENU + ["RUTH", "@Enter"]
# Game 1 seeded with 10 (its key seen by the first poll): the secret is
# 63591 and the first question asks for the book after I SAMUEL.
FIRST_GUESS = NAME + ["12345", "@Enter"]
WRONG_ANSWER = FIRST_GUESS + ["RUTH", "@Enter"]
RIGHT_ANSWER = WRONG_ANSWER + ["II SAMUEL", "@Enter"]
WIN = RIGHT_ANSWER + ["63591", "@Enter"]


class PageFixture(unittest.TestCase):
    """A browser and the server for the class, the page loaded afresh for each test."""

    @classmethod
    def setUpClass(cls):
        cls.server = Server(os.environ["NUMBRA_SITE"])
        try:
            cls.browser = Browser()
        except Exception:
            cls.server.stop()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.server.stop()

    def setUp(self):
        self.browser.cdp("Network.enable")
        # Every load from the network, as on a first visit: the service
        # worker the page registers would otherwise answer from its cache
        # (test_site.py tests it).
        self.browser.cdp("Network.setBypassServiceWorker", bypass=True)
        self.browser.set_latency(0)
        self.browser.open(self.server.url)
        self.browser.console_messages()  # what an earlier page logged

    def tearDown(self):
        self.assertEqual(self.browser.console_messages(), [], "the page wrote to the console")

    def start_game(self, script=MENU):
        """The menu, then the script's keys once it is there."""
        self.browser.wait_for_screens(expected())
        self.browser.press(*script)
        self.browser.wait_for_screens(expected(*script))


class PageTest(PageFixture):
    def test_title_screen_and_menu_as_the_engine_draws_them(self):
        menu = expected()
        # One pass of the blinking prompt: it shows lit and blank.
        lit = ["INPUT GAME CHOICE NUMBER" in screen["rows"][18] for screen in menu["screens"]]
        self.assertIn(True, lit)
        self.assertIn(False, lit)
        self.browser.wait_for_screens(menu)
        self.assertEqual(
            self.browser.script("return document.activeElement.id"),
            "screen",
            "the page takes the keyboard when it loads",
        )
        page_text = self.browser.script("return document.body.textContent")
        self.assertIn("Ctrl+N", page_text)
        self.assertIn("answers are typed in capitals", page_text)

    def test_whole_game_typed_ahead_of_the_module(self):
        # The module's download is held up, so a key typed while it loads is
        # there for the game's first poll, which seeds with 10.
        self.browser.set_latency(1500)
        self.browser.open(self.server.url)
        self.assertEqual(self.browser.state(), "loading")
        self.browser.press(*MENU)
        self.assertEqual(self.browser.state(), "loading", "the key came too late to be typed ahead")
        pressed = MENU
        for stop, script in [
            ("name", NAME),
            ("board and question", FIRST_GUESS),
            ("wrong answer", WRONG_ANSWER),
            ("right answer", RIGHT_ANSWER),
            ("play again", WIN),
        ]:
            with self.subTest(stop):
                self.browser.press(*script[len(pressed) :])
                pressed = script
                self.browser.wait_for_screens(expected(*script))
        self.assertEqual(self.browser.bells(), expected(*WIN)["bells"])

    def test_line_editor(self):
        self.start_game()
        script = list(MENU)
        for keys in [
            ["NAOMX"],
            ["@Left", "@Backspace"],
            ["@Home", "@Insert"],
            ["RUTH "],
            ["@End", "@Left", "@Delete"],
            ["@Ctrl-R", "!"],
            ["@CtrlLeft", "@Right", "@CtrlEnd"],
            ["@Esc", "BOAZ"],
        ]:
            script += keys
            with self.subTest(" ".join(keys)):
                self.browser.press(*keys)
                wanted = expected(*script)
                self.browser.wait_for_screens(wanted)
                self.assert_cursor_drawn(wanted["screens"][0]["cursor"]["shape"])

    def test_every_key_the_page_sends_reaches_the_game_as_that_key(self):
        # Each key of the page's half at the name prompt, then an X to show
        # where it left the cursor: the screen and the bells must be the
        # headless platform's for the same keys. Enter would end the line.
        script = MENU + ["ABCDEFGH IJ", "@Left", "@Left"]
        self.start_game(script)
        for name, row in page_keys().items():
            if row is None or name == "Enter":
                continue
            script += ["@" + name, "X"]
            with self.subTest(name):
                self.browser.press("@" + name, "X")
                wanted = expected(*script)
                self.browser.wait_for_screens(wanted)
                bells = wanted["bells"]
                self.browser.wait_until("the bells", lambda: self.browser.bells() == bells)

    def assert_cursor_drawn(self, shape):
        drawn = self.browser.script(
            """const cursor = document.getElementById('cursor');
               const box = cursor.getBoundingClientRect();
               const line = document.querySelector('#screen > .row').getBoundingClientRect();
               return {display: getComputedStyle(cursor).display, height: box.height,
                       line: line.height};"""
        )
        if shape == "hidden":
            self.assertEqual(drawn["display"], "none")
        else:
            share = drawn["height"] / drawn["line"]
            wanted = 0.5 if shape == "block" else 0.125
            self.assertAlmostEqual(share, wanted, delta=0.05, msg=f"{shape} cursor drawn as {drawn}")

    def test_a_key_rewrites_only_its_row(self):
        self.start_game()
        self.browser.script(
            """window.changedRows = new Set();
               const rows = [...document.querySelectorAll('#screen > .row')];
               new MutationObserver(changes => changes.forEach(change =>
                   window.changedRows.add(rows.indexOf(change.target.parentNode) + 1)))
                 .observe(document.getElementById('screen'),
                          {subtree: true, characterData: true, childList: true});"""
        )
        self.browser.press("R")
        self.browser.wait_for_screens(expected(*MENU, "R"))
        self.assertEqual(self.browser.script("return [...window.changedRows]"), [14])

    def test_bells_are_counted(self):
        self.start_game()
        script = list(MENU)
        for keys in [["@Up"], ["@PageDown", "@Down"]]:
            script += keys
            bells = expected(*script)["bells"]
            self.browser.press(*keys)
            self.browser.wait_until("the bells", lambda: self.browser.bells() == bells)
        self.assertEqual(self.browser.bells(), 3)

    def test_break_ends_the_run_and_a_key_starts_a_fresh_one(self):
        script = MENU + ["AB", "@Ctrl-C"]
        self.start_game(script)
        self.assertIn("*Break*", "".join(self.browser.screen()["rows"]))
        ended = expected(*script, "@Later", "x")
        self.assertTrue(ended["ended"])
        self.browser.press("x")
        self.browser.wait_for_screens(ended)
        self.browser.wait_until("the ended state", lambda: self.browser.state() == "ended")
        self.assertIn("ended", self.browser.status())
        # "2" starts the new run and is not the game's: "1" then chooses,
        # at the second poll of a fresh program (seed 20).
        self.browser.press("2")
        self.browser.wait_for_screens(expected())
        self.browser.press("1")
        fresh = ["1", "RUTH", "@Enter", "12345", "@Enter"]
        self.browser.press(*fresh[1:])
        self.browser.wait_for_screens(expected(*fresh, first_key_at_poll=2))

    def test_paste_types_what_a_terminal_would(self):
        self.start_game()
        self.browser.cdp(
            "Browser.grantPermissions",
            origin=self.server.url.rstrip("/"),
            permissions=["clipboardReadWrite", "clipboardSanitizedWrite"],
        )
        pasted = "R\u00e9U\x1bT\x07H\u2603\tX\r\n1234\n"
        self.browser.driver.execute_async_script(
            "navigator.clipboard.writeText(arguments[0]).then(arguments[1], arguments[1]);", pasted
        )
        self.browser.press("@Ctrl-V")
        self.browser.wait_for_screens(expected(*MENU, "RUTH", "@Tab", "X", "@Enter", "1234", "@Enter"))

    def test_phone_keyboard_types_through_the_hidden_input(self):
        self.start_game()
        box = self.browser.script(
            "const box = document.getElementById('screen').getBoundingClientRect();"
            "return {x: box.x + box.width / 2, y: box.y + box.height / 2};"
        )
        point = [{"x": box["x"], "y": box["y"]}]
        self.browser.cdp("Emulation.setTouchEmulationEnabled", enabled=True)
        self.browser.cdp("Input.dispatchTouchEvent", type="touchStart", touchPoints=point)
        self.browser.cdp("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        self.assertEqual(self.browser.script("return document.activeElement.id"), "keyboard")
        self.browser.cdp("Input.insertText", text="RUTH")
        self.browser.wait_for_screens(expected(*MENU, "RUTH"))
        self.browser.cdp("Input.insertText", text="\u00e9 X")
        self.browser.wait_for_screens(expected(*MENU, "RUTH X"))
        self.browser.cdp("Emulation.setTouchEmulationEnabled", enabled=False)

    def test_menu_does_not_spin(self):
        self.browser.wait_for_screens(expected())
        busy = self.browser.busy_share(10)
        self.assertLess(busy, 0.05, f"the page kept the main thread busy {busy:.1%} of the time")

    def test_screen_fills_the_window(self):
        sizes = []
        for width, height in [(640, 480), (1600, 1000)]:
            self.browser.driver.set_window_size(width, height)
            sizes.append(self.browser.wait_until("the resize", self.fits))
        self.assertGreater(sizes[1]["width"], sizes[0]["width"] * 1.5)

    def fits(self):
        box = self.browser.script(
            "const box = document.getElementById('screen').getBoundingClientRect();"
            "const below = document.getElementById('help').offsetHeight"
            "    + document.getElementById('status').offsetHeight;"
            "return {width: box.width, height: box.height, right: box.right, bottom: box.bottom,"
            "        left: box.left, top: box.top, below: below, windowWidth: innerWidth,"
            "        windowHeight: innerHeight};"
        )
        inside = box["left"] >= 0 and box["top"] >= 0
        inside = inside and box["right"] <= box["windowWidth"] and box["bottom"] <= box["windowHeight"]
        # The largest size: the screen fills the window's width or its height
        # (less the lines of text under it).
        fills = box["width"] > box["windowWidth"] * 0.9
        fills = fills or box["height"] + box["below"] > box["windowHeight"] * 0.85
        return box if inside and fills else None


# Records when the screen starts to flash or to mark its frame for the bell.
RECORD_BELL_MARKS = """
window.marks = [];
new MutationObserver(changes => changes.forEach(change => {
  for (const mark of ['flash', 'bell-frame']) {
    const was = (change.oldValue || '').split(' ').includes(mark);
    const now = change.target.classList.contains(mark);
    if (!was && now) window.marks.push([mark, performance.now()]);
  }
})).observe(document.getElementById('screen'),
            {attributes: true, attributeFilter: ['class'], attributeOldValue: true});
"""
# Run in the page before its own script: records when each tone starts.
RECORD_TONES = """
window.tones = [];
const start = OscillatorNode.prototype.start;
OscillatorNode.prototype.start = function (...args) {
  window.tones.push(performance.now());
  return start.apply(this, args);
};
"""
# Run in the page before its own script: records what the live region is given.
RECORD_ANNOUNCEMENTS = """
window.announcements = [];
new MutationObserver(changes => changes.forEach(change => {
  if (change.target.id === 'spoken') window.announcements.push(change.target.innerText);
})).observe(document, {childList: true, subtree: true});
"""


class SafeAndAccessibleTest(PageFixture):
    def open_with(self, script):
        """The page loaded afresh with the script run before its own."""
        added = self.browser.cdp("Page.addScriptToEvaluateOnNewDocument", source=script)
        self.addCleanup(self.browser.cdp, "Page.removeScriptToEvaluateOnNewDocument",
                        identifier=added["identifier"])
        self.browser.open(self.server.url)

    def accessibility_nodes(self):
        return self.browser.cdp("Accessibility.getFullAXTree")["nodes"]

    def rows_holding(self, row, text):
        rows = self.browser.screen()["rows"]
        return rows if text in rows[row - 1] else None

    def spoken_holding(self, text):
        spoken = self.live_region_text()
        return spoken if text in spoken else None

    def live_region_text(self):
        nodes = self.accessibility_nodes()
        by_id = {node["nodeId"]: node for node in nodes}
        log = next(node for node in nodes if node.get("role", {}).get("value") == "log")
        texts, left = [], list(log.get("childIds", []))
        while left:
            node = by_id[left.pop(0)]
            if node.get("role", {}).get("value") == "StaticText":
                texts.append(node["name"]["value"])
            left = node.get("childIds", []) + left
        return "\n".join(texts)

    def test_the_grid_says_what_it_is_and_how_to_leave_it(self):
        self.browser.wait_for_screens(expected())
        grid = next(node for node in self.accessibility_nodes()
                    if node.get("role", {}).get("value") == "application")
        self.assertIn("80 by 25 text screen", grid["name"]["value"])
        self.assertIn("F6", grid["name"]["value"])
        # F6 is left to the browser, which moves the focus out of the page
        # with it; F5 stays a key of the game.
        self.browser.script(
            "window.addEventListener('keydown', e => window.kept = e.defaultPrevented);"
        )
        for key, kept in [(Keys.F6, False), (Keys.F5, True)]:
            ActionChains(self.browser.driver).send_keys(key).perform()
            self.assertEqual(self.browser.script("return window.kept"), kept)
        help_text = self.browser.script("return document.getElementById('help').textContent")
        self.assertIn("F6", help_text)

    def test_the_live_region_reads_what_the_game_writes_once(self):
        self.open_with(RECORD_ANNOUNCEMENTS)
        self.browser.wait_for_screens(expected())
        time.sleep(3)  # five blinks of the menu's prompt
        prompts = [text for text in self.browser.script("return window.announcements")
                   if "INPUT GAME CHOICE NUMBER" in text]
        self.assertEqual(len(prompts), 1, prompts)
        # A question after a guess: the board and the question are read.
        # (The seed depends on when the menu sees the key, so the question
        # is read off the screen.)
        self.browser.open(self.server.url)
        self.browser.wait_for_screens(expected())
        self.browser.press(*FIRST_GUESS)
        rows = self.browser.wait_until("the question", lambda: self.rows_holding(22, "BIBLE BOOK"))
        # The accessibility tree folds runs of blanks into one.
        board, question = " ".join(rows[2].split()), " ".join(rows[21].split())
        spoken = self.browser.wait_until("the question read", lambda: self.spoken_holding(question))
        self.assertIn(board, spoken, "the board after the guess")
        self.browser.press("R")
        self.browser.wait_until("the echo", lambda: self.rows_holding(23, "? R "))
        time.sleep(1)  # longer than the page waits before it reads
        self.assertNotIn("? R", self.live_region_text(), "the typed letter was read with its row")
        # A break is no echo, though it is written on the typed line.
        self.browser.press("@Ctrl-C")
        self.browser.wait_until("the break read", lambda: self.spoken_holding("*Break*"))

    def test_a_flood_of_rows_is_read_20_at_a_time(self):
        self.start_game()
        # All 25 rows changed at once, as the module would show them.
        self.browser.script(
            "for (let row = 1; row <= 25; ++row) numbraPage.showRow(row, ('ROW ' + row).padEnd(80));"
        )
        spoken = self.browser.wait_until("the rows read", lambda: self.spoken_holding("ROW 1"))
        self.assertEqual(spoken.split("\n"), [f"ROW {row}" for row in range(1, 21)])

    def test_reduced_motion_keeps_the_cursor_still_and_marks_the_frame_for_the_bell(self):
        self.start_game()
        cursor_animation = (
            "return getComputedStyle(document.getElementById('cursor')).animationName"
        )
        self.assertEqual(self.browser.script(cursor_animation), "blink")
        self.browser.cdp("Emulation.setEmulatedMedia",
                         features=[{"name": "prefers-reduced-motion", "value": "reduce"}])
        self.addCleanup(self.browser.cdp, "Emulation.setEmulatedMedia", features=[])
        self.assertEqual(self.browser.script(cursor_animation), "none")
        self.browser.script(RECORD_BELL_MARKS)
        self.browser.press("@Up")
        self.browser.wait_until("the bell", lambda: self.browser.bells() == 1)
        marks = self.browser.wait_until(
            "the bell's mark", lambda: self.browser.script("return window.marks")
        )
        self.assertEqual([mark for mark, _ in marks], ["bell-frame"])

    def test_the_screen_flashes_at_most_three_times_a_second(self):
        self.start_game()
        self.browser.script(RECORD_BELL_MARKS)
        for _ in range(12):  # 6 bells a second for 2 s
            self.browser.press("@Up")
            time.sleep(1 / 6)
        self.browser.wait_until("the bells", lambda: self.browser.bells() == 12)
        flashes = [at for mark, at in self.browser.script("return window.marks") if mark == "flash"]
        self.assertGreaterEqual(len(flashes), 4)
        for first in flashes:
            within = [at for at in flashes if first <= at < first + 1000]
            self.assertLessEqual(len(within), 3, flashes)

    def test_a_burst_of_bells_sounds_one_tone_at_a_time(self):
        self.open_with(RECORD_TONES)
        self.start_game()
        self.browser.cdp("Browser.grantPermissions", origin=self.server.url.rstrip("/"),
                         permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
        pasted = "A" * 1000  # 745 keys past the full line of 255, each a bell
        self.browser.driver.execute_async_script(
            "navigator.clipboard.writeText(arguments[0]).then(arguments[1], arguments[1]);", pasted
        )
        self.browser.press("@Ctrl-V")
        bells = expected(*MENU, pasted)["bells"]
        self.assertEqual(bells, 745)
        self.browser.wait_until("the bells", lambda: self.browser.bells() == bells)
        time.sleep(0.3)
        tones = self.browser.script("return window.tones")
        self.assertGreaterEqual(len(tones), 1)
        gaps = [later - earlier for earlier, later in zip(tones, tones[1:])]
        self.assertTrue(all(gap >= 149 for gap in gaps), gaps)

    def test_ctrl_c_copies_a_selection_and_breaks_without_one(self):
        self.start_game(MENU + ["AB"])
        self.browser.cdp("Browser.grantPermissions", origin=self.server.url.rstrip("/"),
                         permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
        self.browser.script(
            "const range = document.createRange();"
            "range.selectNodeContents(document.querySelectorAll('#screen > .row')[3]);"
            "getSelection().removeAllRanges(); getSelection().addRange(range);"
        )
        self.browser.press("@Ctrl-C")
        read_clipboard = (
            "navigator.clipboard.readText().then(arguments[0], () => arguments[0](''));"
        )
        copied = lambda: self.browser.driver.execute_async_script(read_clipboard)
        self.browser.wait_until("the copy", lambda: "OLD TESTAMENT BOOKS NUMBRA I" in copied())
        self.browser.wait_until("the selection cleared",
                                lambda: self.browser.script("return getSelection().isCollapsed"))
        self.browser.wait_for_screens(expected(*MENU, "AB"))
        self.assertEqual(self.browser.state(), "running")
        self.browser.press("@Ctrl-C")
        self.browser.wait_for_screens(expected(*MENU, "AB", "@Ctrl-C"))


# What a phone shows: the grid and the cursor, the visual viewport, and
# whether anything overflows the page.
READ_LAYOUT = """
const box = rect => { const r = rect.getBoundingClientRect();
                      return {left: r.left, top: r.top, right: r.right, bottom: r.bottom}; };
const view = window.visualViewport, root = document.documentElement;
const screen = document.getElementById('screen');
const row = document.querySelector('#screen > .row').getBoundingClientRect();
const keys = document.getElementById('key-row');
return {screen: box(screen), cursor: box(document.getElementById('cursor')),
        keys: keys && box(keys),
        view: {left: view.offsetLeft, top: view.offsetTop, right: view.offsetLeft + view.width,
               bottom: view.offsetTop + view.height, scale: view.scale},
        overflows: root.scrollWidth > root.clientWidth || root.scrollHeight > root.clientHeight,
        cell: row.width / 80, font: parseFloat(getComputedStyle(screen).fontSize),
        closeUp: document.body.classList.contains('close-up')};
"""


def inside(box, view):
    return (
        box["left"] >= view["left"] - 0.5
        and box["top"] >= view["top"] - 0.5
        and box["right"] <= view["right"] + 0.5
        and box["bottom"] <= view["bottom"] + 0.5
    )


class PhoneTest(PageFixture):
    """The page in mobile emulation, with touch."""

    def setUp(self):
        self.phone(390, 844)
        super().setUp()

    def tearDown(self):
        self.browser.cdp("Emulation.clearDeviceMetricsOverride")
        self.browser.cdp("Emulation.setTouchEmulationEnabled", enabled=False)
        super().tearDown()

    def phone(self, width, height, mobile=True):
        self.browser.cdp(
            "Emulation.setDeviceMetricsOverride",
            width=width,
            height=height,
            deviceScaleFactor=3 if mobile else 1,
            mobile=mobile,
        )
        self.browser.cdp("Emulation.setTouchEmulationEnabled", enabled=mobile, maxTouchPoints=5)

    def layout(self):
        return self.browser.script(READ_LAYOUT)

    def wait_for_layout(self, close_up):
        def shown():
            layout = self.layout()
            return layout if layout["closeUp"] == close_up else None

        return self.browser.wait_until("the close-up" if close_up else "the whole screen", shown)

    def tap(self, element_id):
        point = self.browser.script(
            "const r = document.getElementById(arguments[0]).getBoundingClientRect();"
            "return {x: r.x + r.width / 2, y: r.y + r.height / 2};",
            element_id,
        )
        self.browser.cdp("Input.dispatchTouchEvent", type="touchStart", touchPoints=[point])
        self.browser.cdp("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def tap_button(self, key):
        point = self.browser.script(
            "const r = document.querySelector(`#key-row [data-key='${arguments[0]}']`)"
            "    .getBoundingClientRect();"
            "return {x: r.x + r.width / 2, y: r.y + r.height / 2};",
            key,
        )
        self.browser.cdp("Input.dispatchTouchEvent", type="touchStart", touchPoints=[point])
        self.browser.cdp("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def open_keyboard(self):
        self.tap("screen")
        self.assertEqual(self.browser.script("return document.activeElement.id"), "keyboard")

    def test_all_80_columns_fit_every_phone_either_way_round(self):
        phones = [(360, 640), (390, 844), (412, 915), (844, 390), (915, 412)]
        for width, height in phones + [(500, 300), (1280, 800)]:
            mobile = (width, height) in phones
            with self.subTest(f"{width}x{height}" + ("" if mobile else " desktop")):
                self.phone(width, height, mobile)
                self.browser.open(self.server.url)
                self.browser.wait_for_screens(expected())
                layout = self.layout()
                self.assertTrue(inside(layout["screen"], layout["view"]), layout)
                self.assertAlmostEqual(layout["screen"]["right"] - layout["screen"]["left"],
                                       80 * layout["cell"], delta=1)
                self.assertFalse(layout["overflows"], layout)
                if mobile:
                    self.assertIsNotNone(layout["keys"], "no key row")
                    self.assertTrue(inside(layout["keys"], layout["view"]), layout)
                    self.assertLessEqual(layout["screen"]["bottom"], layout["keys"]["top"] + 0.5)

    def test_with_the_keyboard_open_the_cursor_and_typed_line_stay_readable(self):
        for width, height, open_height in [(390, 844, 500), (844, 390, 180)]:
            with self.subTest(f"{width}x{height}"):
                self.phone(width, height)
                self.browser.open(self.server.url)
                self.start_game()
                self.open_keyboard()
                self.browser.cdp("Input.insertText", text="JEREMIAH")
                self.browser.wait_for_screens(expected(*MENU, "JEREMIAH"))
                # The page shrinks as Chrome on Android shrinks it for the keyboard.
                self.phone(width, open_height)
                layout = self.wait_for_layout(close_up=True)
                view = layout["view"]
                self.assertTrue(inside(layout["cursor"], view), layout)
                self.assertGreaterEqual(layout["font"] * view["scale"], 12)
                # The line typed so far, from the prompt's "?" to the cursor.
                shown = self.browser.screen()
                line = shown["rows"][shown["cursor"]["row"] - 1]
                prompt = layout["screen"]["left"] + line.index("? ") * layout["cell"]
                self.assertGreaterEqual(prompt, view["left"] - 0.5, layout)
                self.assertFalse(layout["overflows"], layout)
                self.assertTrue(inside(layout["keys"], view), layout)
                self.assertLessEqual(layout["cursor"]["bottom"], layout["keys"]["top"])
                # Closed again: the whole screen is back.
                self.phone(width, height)
                layout = self.wait_for_layout(close_up=False)
                self.assertTrue(inside(layout["screen"], layout["view"]), layout)

    def test_the_key_row_types_what_the_keys_type(self):
        self.start_game()
        self.open_keyboard()
        self.browser.cdp("Input.insertText", text="ABCD")
        script = MENU + ["ABCD"]
        self.browser.wait_for_screens(expected(*script))
        for key in ["Left", "Left", "Insert", "Home", "Delete", "End", "Right", "Esc", "Enter"]:
            with self.subTest(key):
                self.tap_button(key)
                script += ["@" + key]
                self.browser.wait_for_screens(expected(*script))
                self.assertEqual(
                    self.browser.script("return document.activeElement.id"),
                    "keyboard",
                    "the button took the focus, which closes the keyboard",
                )
                if key == "Insert":
                    self.browser.cdp("Input.insertText", text="X")
                    script += ["X"]
                    self.browser.wait_for_screens(expected(*script))
        names = [
            node["name"]["value"]
            for node in self.browser.cdp("Accessibility.getFullAXTree")["nodes"]
            if node.get("role", {}).get("value") == "button"
        ]
        self.assertEqual(names, ["Escape", "Insert", "Delete", "Home", "End", "Left arrow",
                                 "Right arrow", "Enter"])

    def test_a_word_being_composed_shows_at_the_cursor_until_it_is_sent(self):
        self.start_game()
        self.open_keyboard()
        self.browser.cdp("Input.imeSetComposition", text="JERE", selectionStart=4, selectionEnd=4)
        composing = self.browser.wait_until(
            "the composed word",
            lambda: self.browser.script(
                "const c = document.getElementById('composing'), r = c.getBoundingClientRect(),"
                "      k = document.getElementById('cursor').getBoundingClientRect();"
                "return c.textContent && {text: c.textContent, left: r.left, cursor: k.left};"
            ),
        )
        self.assertEqual(composing["text"], "JERE")
        self.assertAlmostEqual(composing["left"], composing["cursor"], delta=1)
        self.browser.wait_for_screens(expected(*MENU))  # nothing sent yet
        self.browser.cdp("Input.insertText", text="JEREMIAH")
        self.browser.wait_for_screens(expected(*MENU, "JEREMIAH"))
        left = self.browser.script("return document.getElementById('composing').textContent")
        self.assertEqual(left, "", "the composed word is still shown")


class HiddenTabTest(PageFixture):
    """In a browser of its own: after a freeze, Chromium's touch emulation no
    longer answers, which would hold up the tests that come after."""

    def test_a_hidden_tab_goes_on_where_it_was(self):
        self.start_game()
        self.browser.press("RU")
        # Frozen, as a browser may freeze a tab in the background: no timer
        # and no event runs until it is woken.
        self.browser.cdp("Page.setWebLifecycleState", state="frozen")
        time.sleep(1)
        self.browser.cdp("Page.setWebLifecycleState", state="active")
        self.browser.press("TH", "@Enter")
        self.browser.wait_for_screens(expected(*NAME))


class FailureTest(unittest.TestCase):
    def test_a_module_that_cannot_load_is_told_on_the_page(self):
        site = tempfile.mkdtemp(prefix="numbra-site-")
        self.addCleanup(shutil.rmtree, site)
        for name in ["index.html", "numbra.js"]:
            shutil.copy(os.path.join(os.environ["NUMBRA_SITE"], name), site)
        server = Server(site)
        self.addCleanup(server.stop)
        browser = Browser()
        self.addCleanup(browser.quit)
        browser.open(server.url)
        browser.wait_until("the failure", lambda: browser.state() == "failed")
        self.assertIn("could not be loaded", browser.status())

if __name__ == "__main__":
    unittest.main()
