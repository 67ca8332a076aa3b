"""The page's figures for bench/run: the site's bytes, the time from
navigation to the title screen as the engine has drawn it, the main thread's
busy share at the menu, the time from a key event to the changed row in the
DOM, and, on a first visit over a slow network, the time until the whole
title screen is visible and the time until the game has taken the keys typed
at the start. Prints one line per figure in bench/run's format:

    name: value unit (peer or limit: value, ratio) [target ...: met|missed]

    bench.py SITE_DIR [--quick]
"""

import gzip
import os
import statistics
import sys

os.environ.setdefault("NUMBRA_SERVE", os.path.join(os.path.dirname(__file__), "../../src/web/serve.py"))

from browser import Browser, Server  # noqa: E402

KB = 1024

# Installed before the page's own script. The title screen: when the page's
# HTML has all its rows (and the frame after, when it is visible), and when
# the engine has drawn it, which ends the page's loading state. Then the
# echo of the name typed at the start, and, once armed, each key event and
# the change of a row that follows it.
WATCH = """
window.numbraBench = {htmlTitleAt: null, titleVisibleAt: null, titleAt: null, echoAt: null,
                      keyAt: [], rowAt: []};
new MutationObserver(() => {
  const bench = window.numbraBench;
  const screen = document.getElementById('screen');
  const rows = [...document.querySelectorAll('#screen > .row')].map(row => row.textContent);
  const now = performance.now();
  const title = rows.length === 25 && rows[8].includes('OLD TESTAMENT BOOKS I') &&
      rows[22].includes('VALE OF NOWHERE');
  if (bench.htmlTitleAt === null && title) {
    bench.htmlTitleAt = now;
    requestAnimationFrame(() => setTimeout(() => bench.titleVisibleAt = performance.now()));
  }
  if (bench.titleAt === null && title && screen.dataset.state === 'running') bench.titleAt = now;
  if (bench.echoAt === null && rows.some(row => row.includes('NAME? RUTH'))) bench.echoAt = now;
  if (bench.keyAt.length > bench.rowAt.length) bench.rowAt.push(now);
}).observe(document, {subtree: true, childList: true, characterData: true, attributes: true,
                      attributeFilter: ['data-state']});
window.addEventListener('keydown', event => {
  if (!['Control', 'Shift', 'Alt', 'Meta'].includes(event.key)) {
    window.numbraBench.keyAt.push(event.timeStamp);
  }
}, true);
"""

# The slow network of the first-visit figures: every answer held up 400 ms,
# and 50,000 bytes a second down.
SLOW_NETWORK = {"offline": False, "latency": 400, "downloadThroughput": 50000,
                "uploadThroughput": -1}


def formatted(value):
    magnitude = abs(value)
    decimals = 4 if magnitude < 0.01 else 3 if magnitude < 0.1 else 2 if magnitude < 10 else (
        1 if magnitude < 100 else 0)
    return f"{value:.{decimals}f}" if value else "0"


def line(name, value, unit, reference=None, target=None):
    text = f"{name}: {formatted(value)} {unit}"
    if reference:
        kind, amount = reference
        ratio = "no ratio" if amount == 0 else formatted(value / amount) + "x"
        text += f" ({kind}: {formatted(amount)} {unit}, {ratio})"
    if target:
        relation, amount = target
        met = {"<=": value <= amount, "<": value < amount}[relation]
        text += f" [target {relation} {formatted(amount)} {unit}: {'met' if met else 'missed'}]"
    print(text, flush=True)


def wasm_sections(path):
    """The module's sections and their sizes: code, data, imports and the rest."""
    names = {1: "type", 2: "import", 3: "function", 4: "table", 5: "memory", 6: "global",
             7: "export", 8: "start", 9: "element", 10: "code", 11: "data", 12: "datacount",
             0: "custom"}
    data = open(path, "rb").read()
    position, sizes = 8, {}
    while position < len(data):
        section = data[position]
        position += 1
        size = shift = 0
        while True:
            byte = data[position]
            position += 1
            size |= (byte & 0x7F) << shift
            shift += 7
            if byte < 0x80:
                break
        name = names.get(section, "other")
        sizes[name] = sizes.get(name, 0) + size
        position += size
    return sizes


def site_bytes(site):
    """Each file a first visit may fetch, once, as it is sent: its .gz,
    which the build writes beside it."""
    total_raw = total_gzip = 0
    for name in sorted(os.listdir(site)):
        if name.endswith(".gz"):
            continue
        raw = os.path.getsize(os.path.join(site, name))
        packed_path = os.path.join(site, name + ".gz")
        if os.path.exists(packed_path):
            packed = os.path.getsize(packed_path)
        else:
            packed = len(gzip.compress(open(os.path.join(site, name), "rb").read(), 9, mtime=0))
        total_raw += raw
        total_gzip += packed
        line(f"web.gzip.{name}", packed / KB, "KB", ("raw", raw / KB))
    line("web.gzip.site", total_gzip / KB, "KB", ("raw", total_raw / KB), ("<=", 64))
    sizes = wasm_sections(os.path.join(site, "numbra.wasm"))
    for name in ["code", "data"]:
        line(f"web.wasm.{name}", sizes.get(name, 0) / KB, "KB")
    rest = sum(size for name, size in sizes.items() if name not in ("code", "data"))
    line("web.wasm.other_sections", rest / KB, "KB")


def first_visits(browser):
    """From here on every load is a first visit: nothing comes from the HTTP
    cache or the service worker's."""
    browser.cdp("Network.enable")
    browser.cdp("Network.setCacheDisabled", cacheDisabled=True)
    browser.cdp("Network.setBypassServiceWorker", bypass=True)


def title_screen_ms(browser, url, runs):
    times = []
    for _ in range(runs):
        browser.open(url)
        browser.wait_until("the title screen", lambda: browser.script(
            "return window.numbraBench.titleAt"))
        times.append(browser.script("return window.numbraBench.titleAt"))
    return statistics.median(times)


def slow_first_visit_ms(browser, url, runs):
    """The medians of the time until the whole title screen is visible and
    the time until the menu key and the name typed at the start have been
    taken (the name's echo is on the screen)."""
    browser.cdp("Network.emulateNetworkConditions", **SLOW_NETWORK)
    visible, taken = [], []
    try:
        for _ in range(runs):
            browser.open(url)
            browser.press("1RUTH")
            browser.wait_until("the name's echo", lambda: browser.script(
                "return window.numbraBench.echoAt"))
            visible.append(browser.script("return window.numbraBench.titleVisibleAt"))
            taken.append(browser.script("return window.numbraBench.echoAt"))
    finally:
        browser.set_latency(0)
    return statistics.median(visible), statistics.median(taken)


# The peer of the idle figure: a page that shows a screen of text and does
# nothing, in the same browser.
STILL_PAGE = "data:text/html,<pre>" + ("numbra " * 11 + "\n") * 25 + "</pre>"


def idle_busy_share(browser, url, seconds):
    browser.open(url)
    if url != STILL_PAGE:
        browser.wait_until("the menu", lambda: browser.script("return window.numbraBench.titleAt"))
    return browser.busy_share(seconds)


def key_to_screen_ms(browser, url, keys):
    browser.open(url)
    browser.wait_until("the menu", lambda: browser.script("return window.numbraBench.titleAt"))
    browser.press("7")
    browser.wait_until("the name prompt", lambda: "WHAT IS YOUR NAME" in "".join(
        browser.screen()["rows"]))
    browser.script("window.numbraBench.keyAt = []; window.numbraBench.rowAt = [];")
    for n in range(keys):
        # Every 50 keys Ctrl+U erases the line, untimed, so it never grows long.
        if n and n % 50 == 0:
            browser.press("@Ctrl-U")
            browser.wait_until("the erase", lambda: browser.script(
                "return numbraBench.rowAt.length == numbraBench.keyAt.length"))
            browser.script("numbraBench.keyAt.pop(); numbraBench.rowAt.pop();")
        browser.press(chr(ord("A") + n % 26))
        browser.wait_until("the echo", lambda: browser.script(
            f"return numbraBench.rowAt.length > {n}"))
    times = browser.script(
        "return numbraBench.keyAt.map((key, n) => numbraBench.rowAt[n] - key);")
    times.sort()
    return statistics.median(times), times[min(len(times) - 1, int(len(times) * 0.99))]


def main():
    if len(sys.argv) < 2:
        sys.exit("usage: bench.py SITE_DIR [--quick]")
    site, quick = sys.argv[1], "--quick" in sys.argv[2:]
    site_bytes(site)
    server, browser = Server(site), Browser()
    try:
        browser.cdp("Page.addScriptToEvaluateOnNewDocument", source=WATCH)
        first_visits(browser)
        line("web.title_screen", title_screen_ms(browser, server.url, 3 if quick else 11), "ms",
             target=("<=", 200))
        visible, taken = slow_first_visit_ms(browser, server.url, 1 if quick else 5)
        line("web.slow_network.title_visible", visible, "ms", target=("<=", 1000))
        line("web.slow_network.keys_taken", taken, "ms", target=("<=", 3000))
        seconds = 2 if quick else 10
        still = idle_busy_share(browser, STILL_PAGE, seconds)
        busy = idle_busy_share(browser, server.url, seconds)
        line("web.idle_busy", busy * 100, "%", ("peer", still * 100), ("<", 1))
        median, p99 = key_to_screen_ms(browser, server.url, 10 if quick else 100)
        line("web.key_to_screen_median", median, "ms", target=("<=", 16))
        line("web.key_to_screen_p99", p99, "ms")
    finally:
        browser.quit()
        server.stop()


if __name__ == "__main__":
    main()
