"""The page's figures for bench/run: the site's bytes, the time from
navigation to the complete title screen, the main thread's busy share at the
menu and the time from a key event to the changed row in the DOM. Prints one
line per figure in bench/run's format:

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

# Installed before the page's own script: the time at which the screen first
# shows the whole title screen and menu, and, once armed, each key event and
# the change of a row that follows it.
WATCH = """
window.numbraBench = {titleAt: null, keyAt: [], rowAt: []};
new MutationObserver(() => {
  const bench = window.numbraBench;
  const rows = document.querySelectorAll('#screen > .row');
  const now = performance.now();
  if (bench.titleAt === null && rows.length === 25 &&
      rows[8].textContent.includes('OLD TESTAMENT BOOKS I') &&
      rows[22].textContent.includes('VALE OF NOWHERE')) bench.titleAt = now;
  if (bench.keyAt.length > bench.rowAt.length) bench.rowAt.push(now);
}).observe(document, {subtree: true, childList: true, characterData: true});
window.addEventListener('keydown', event => {
  if (!['Control', 'Shift', 'Alt', 'Meta'].includes(event.key)) {
    window.numbraBench.keyAt.push(event.timeStamp);
  }
}, true);
"""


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
    total_raw = total_gzip = 0
    for name in sorted(os.listdir(site)):
        raw = open(os.path.join(site, name), "rb").read()
        packed = len(gzip.compress(raw, compresslevel=9, mtime=0))
        total_raw += len(raw)
        total_gzip += packed
        line(f"web.gzip.{name}", packed / KB, "KB", ("raw", len(raw) / KB))
    line("web.gzip.site", total_gzip / KB, "KB", ("raw", total_raw / KB), ("<=", 64))
    sizes = wasm_sections(os.path.join(site, "numbra.wasm"))
    for name in ["code", "data"]:
        line(f"web.wasm.{name}", sizes.get(name, 0) / KB, "KB")
    rest = sum(size for name, size in sizes.items() if name not in ("code", "data"))
    line("web.wasm.other_sections", rest / KB, "KB")


def title_screen_ms(browser, url, runs):
    # A first visit every time: nothing comes from the cache.
    browser.cdp("Network.enable")
    browser.cdp("Network.setCacheDisabled", cacheDisabled=True)
    times = []
    for _ in range(runs):
        browser.open(url)
        browser.wait_until("the title screen", lambda: browser.script(
            "return window.numbraBench.titleAt"))
        times.append(browser.script("return window.numbraBench.titleAt"))
    browser.cdp("Network.setCacheDisabled", cacheDisabled=False)
    return statistics.median(times)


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
        line("web.title_screen", title_screen_ms(browser, server.url, 3 if quick else 11), "ms",
             target=("<=", 200))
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
