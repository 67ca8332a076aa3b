"""The site in a real browser: the title screen comes with the page as the
engine draws it; every way the module's load can fail is told on the page,
and Retry brings the game back with the keys typed ahead; after one visit
the game plays offline, a new build replaces the kept one, and the page can
be installed."""

import functools
import html
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import urllib.request

from selenium.webdriver.common.by import By

from browser import Browser, Server, expected

MENU = ["1"]
WEB_SOURCES = os.path.dirname(os.environ["NUMBRA_SERVE"])

# The tests' server is ./play --web's own, with faults put in.
sys.path.insert(0, WEB_SOURCES)
import serve  # noqa: E402


def copy_of_site():
    site = tempfile.mkdtemp(prefix="numbra-site-")
    for name in os.listdir(os.environ["NUMBRA_SITE"]):
        shutil.copy(os.path.join(os.environ["NUMBRA_SITE"], name), site)
    return site


def page_rows(page):
    """The screen's rows as the page's HTML has them."""
    return [html.unescape(row) for row in re.findall(r'<div class="row">(.*?)</div>', page)]


def title_screen():
    """The title screen as the engine first shows it: the menu's screen with
    the blinking prompt not lit."""
    return next(s["rows"] for s in expected()["screens"] if "INPUT GAME" not in s["rows"][18])


class FaultyServer:
    """The site served as ./play --web serves it, in this process, with a
    fault the test sets for a file: an answer of its own, which may never
    come. Clearing the faults lets the stalled answers go."""

    def __init__(self, site):
        self.faults = {}
        self.released = threading.Event()
        faults = self.faults

        class Handler(serve.SiteHandler):
            def do_GET(self):
                fault = faults.get(self.path.split("?", 1)[0].lstrip("/") or "index.html")
                if fault:
                    fault(self)
                else:
                    super().do_GET()

        self.server = serve.SiteServer(("127.0.0.1", 0), functools.partial(Handler, directory=site))
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.url = f"http://127.0.0.1:{self.server.server_port}/"

    def clear(self):
        self.faults.clear()
        self.released.set()
        self.released = threading.Event()

    def stop(self):
        self.clear()
        self.server.shutdown()
        self.server.server_close()

    # The faults.
    @staticmethod
    def status(code):
        return lambda handler: handler.send_error(code)

    @staticmethod
    def body(data):
        def answer(handler):
            handler.send_response(200)
            handler.send_header("Content-Length", str(len(data)))
            handler.end_headers()
            handler.wfile.write(data)

        return answer

    def silence(self):
        """No answer at all until the faults are cleared."""
        released = self.released
        return lambda handler: released.wait()

    def stall_after(self, data):
        """The headers and the first half of the file, then nothing."""
        released = self.released

        def answer(handler):
            handler.send_response(200)
            handler.send_header("Content-Length", str(len(data)))
            handler.end_headers()
            handler.wfile.write(data[: len(data) // 2])
            handler.wfile.flush()
            released.wait()

        return answer


def site_file(name):
    with open(os.path.join(os.environ["NUMBRA_SITE"], name), "rb") as file:
        return file.read()


class TitleScreenTest(unittest.TestCase):
    def test_the_page_comes_with_the_title_screen_the_engine_draws(self):
        rows = page_rows(site_file("index.html").decode())
        self.assertEqual(rows, title_screen())


class LoadFailureTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.site = copy_of_site()
        cls.server = FaultyServer(cls.site)
        cls.browser = Browser()

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.server.stop()
        shutil.rmtree(cls.site, ignore_errors=True)

    def setUp(self):
        self.browser.cdp("Network.enable")
        # As on a first visit: no service worker answers from its cache.
        self.browser.cdp("Network.setBypassServiceWorker", bypass=True)
        self.browser.cdp("Network.setCacheDisabled", cacheDisabled=True)
        self.addCleanup(self.server.clear)
        self.addCleanup(self.browser.cdp, "Network.setBlockedURLs", urls=[])
        self.browser.console_messages()  # what an earlier page logged

    def failure_after(self, seconds_at_least, seconds_at_most):
        """Opens the page, types a menu key ahead, and returns the status the
        page fails with, checking when it did."""
        began = time.monotonic()
        self.browser.open(self.server.url)
        self.browser.press(*MENU)
        while self.browser.state() != "failed":
            self.assertLess(time.monotonic() - began, seconds_at_most + 1, "the page never failed")
            time.sleep(0.05)
        took = time.monotonic() - began
        self.assertGreaterEqual(took, seconds_at_least, "the page gave up too early")
        self.assertLessEqual(took, seconds_at_most, "the page was slow to tell the failure")
        # Until the module runs, the page shows the title screen of its HTML.
        self.assertEqual(self.browser.screen()["rows"], title_screen())
        return self.browser.status()

    def retry_brings_the_game_back(self, by_key=False):
        self.server.clear()
        self.browser.cdp("Network.setBlockedURLs", urls=[])
        if by_key:
            # Retry has the focus, so Enter presses it.
            self.browser.press("@Enter")
        else:
            self.browser.driver.find_element(By.CSS_SELECTOR, "#status button").click()
        # The key typed before the failure is the menu's first poll's (seed 10).
        self.browser.wait_for_screens(expected(*MENU))
        scripts = [m for m in self.browser.console_messages() if m.get("source") != "network"]
        self.assertEqual(scripts, [], "the page wrote to the console")

    def test_each_failure_is_told_at_once_and_retry_brings_the_game_back(self):
        wasm, script = site_file("numbra.wasm"), site_file("numbra.js")
        other_build = "is not from the same build of the game as this page"
        for name, (file, fault), said in [
            ("numbra.wasm blocked", ("numbra.wasm", None), "the network failed while fetching numbra.wasm"),
            ("numbra.js blocked", ("numbra.js", None), "the network failed while fetching numbra.js"),
            ("numbra.wasm not found", ("numbra.wasm", FaultyServer.status(404)),
             "the server answered 404 Not Found for numbra.wasm"),
            ("numbra.js a server error", ("numbra.js", FaultyServer.status(500)),
             "the server answered 500 Internal Server Error for numbra.js"),
            ("numbra.wasm damaged", ("numbra.wasm", FaultyServer.body(wasm[:1000] + bytes(1000))),
             "numbra.wasm could not be compiled in this browser"),
            # Another build's module: it compiles, with one more (custom) section.
            ("numbra.wasm of another build", ("numbra.wasm", FaultyServer.body(wasm + b"\0\5\4next")),
             "the site's numbra.wasm " + other_build),
            ("numbra.js of another build", ("numbra.js", FaultyServer.body(script + b"\n")),
             "the site's numbra.js " + other_build),
        ]:
            with self.subTest(name):
                if fault is None:
                    self.browser.cdp("Network.setBlockedURLs", urls=[f"*/{file}*"])
                else:
                    self.server.faults[file] = fault
                status = self.failure_after(0, 3)
                self.assertIn(said, status)
                self.assertTrue(status.startswith("numbra could not be loaded: "), status)
                self.retry_brings_the_game_back()

    def test_numbra_wasm_that_stalls_is_given_up_after_10_seconds(self):
        self.server.faults["numbra.wasm"] = self.server.stall_after(site_file("numbra.wasm"))
        self.assertIn("numbra.wasm has sent nothing for 10 seconds", self.failure_after(10, 13))
        self.retry_brings_the_game_back(by_key=True)

    def test_numbra_js_that_stalls_is_given_up_after_30_seconds(self):
        self.server.faults["numbra.js"] = self.server.silence()
        self.assertIn("numbra.js has not arrived in 30 seconds", self.failure_after(30, 33))
        self.retry_brings_the_game_back()

    def test_a_page_opened_as_a_file_says_how_to_serve_it(self):
        began = time.monotonic()
        self.browser.open("file://" + os.path.join(self.site, "index.html"))
        self.browser.wait_until("the failure", lambda: self.browser.state() == "failed")
        self.assertLess(time.monotonic() - began, 3)
        self.assertIn("serve this folder with ./play --web (or any web server)", self.browser.status())
        self.assertEqual(self.browser.driver.find_elements(By.CSS_SELECTOR, "#status button"), [])
        self.assertEqual(self.browser.screen()["rows"], title_screen())


class OfflineTest(unittest.TestCase):
    """Each test with a browser of its own, whose profile has no worker yet."""

    def setUp(self):
        self.site = copy_of_site()
        self.addCleanup(shutil.rmtree, self.site, ignore_errors=True)
        self.server = Server(self.site)
        self.addCleanup(self.stop_server)
        self.browser = Browser()
        self.addCleanup(self.browser.quit)
        self.browser.cdp("Network.enable")

    def stop_server(self):
        if self.server.process.poll() is None:
            self.server.stop()

    def kept_builds(self):
        return self.browser.driver.execute_async_script(
            "caches.keys().then(arguments[0], () => arguments[0](null));"
        )

    def worker_build(self):
        with open(os.path.join(self.site, "service-worker.js")) as file:
            worker = file.read()
        return json.loads(re.search(r"const site = (\{.*\});", worker).group(1))

    def visit_online_until_kept(self):
        self.browser.open(self.server.url)
        self.browser.wait_for_screens(expected())
        cache = f"numbra {self.server.url} {self.worker_build()['build']}"
        self.browser.wait_until("the worker's copy of the site", lambda: self.kept_builds() == [cache])
        in_charge = "return navigator.serviceWorker.controller !== null"
        self.browser.wait_until("the worker in charge", lambda: self.browser.script(in_charge))

    def play_offline(self):
        self.stop_server()
        # Only the worker can answer now: no server, no HTTP cache.
        self.browser.cdp("Network.setCacheDisabled", cacheDisabled=True)
        self.browser.open(self.server.url)
        self.browser.press(*MENU)
        self.browser.wait_for_screens(expected(*MENU))

    def test_the_worker_comes_after_the_start_and_keeps_the_game_for_offline_play(self):
        # The module held back: the game has not started, so no worker yet.
        self.browser.cdp("Network.setBlockedURLs", urls=["*/numbra.wasm*"])
        self.browser.open(self.server.url)
        self.browser.wait_until("the failure", lambda: self.browser.state() == "failed")
        time.sleep(1)
        registrations = "navigator.serviceWorker.getRegistrations().then(r => arguments[0](r.length));"
        self.assertEqual(self.browser.driver.execute_async_script(registrations), 0)
        self.browser.cdp("Network.setBlockedURLs", urls=[])
        self.visit_online_until_kept()
        self.assertEqual(self.browser.cdp("Page.getInstallabilityErrors")["installabilityErrors"], [])
        manifest = json.loads(urllib.request.urlopen(self.server.url + "manifest.webmanifest").read())
        self.assertEqual(manifest["icons"][0]["src"], "numbra.svg")
        self.play_offline()

    def write_build(self, title):
        """A new build as the build makes it: the page with another title,
        and the worker (and the .gz files) made for it."""
        page = os.path.join(self.site, "index.html")
        with open(page) as file:
            text = file.read()
        with open(page, "w") as file:
            file.write(text.replace("<title>numbra</title>", f"<title>{title}</title>"))
        names = ";".join(self.worker_build()["files"])
        subprocess.run(
            ["cmake", f"-DTEMPLATE={WEB_SOURCES}/service-worker.js", f"-DSITE={self.site}",
             f"-DNAMES={names}", "-P", f"{WEB_SOURCES}/site_worker.cmake"],
            check=True,
        )
        return self.worker_build()["build"]

    def test_a_new_build_replaces_the_kept_one_on_the_next_load_online(self):
        self.visit_online_until_kept()
        old_build = self.worker_build()["build"]
        new_build = self.write_build("numbra, the next build")
        self.assertNotEqual(new_build, old_build)
        self.browser.cdp("Network.setCacheDisabled", cacheDisabled=True)
        self.browser.open(self.server.url)
        self.assertEqual(self.browser.driver.title, "numbra, the next build")
        cache = f"numbra {self.server.url} {new_build}"
        self.browser.wait_until("only the new build kept", lambda: self.kept_builds() == [cache])
        self.play_offline()
        self.assertEqual(self.browser.driver.title, "numbra, the next build")

    def test_a_worker_whose_files_the_site_does_not_have_keeps_nothing(self):
        self.visit_online_until_kept()
        cache = f"numbra {self.server.url} {self.worker_build()['build']}"
        # The worker of a build whose page is not on the site (an update
        # caught half-way): its install must fail and leave the kept build.
        pages = [os.path.join(self.site, name) for name in ["index.html", "index.html.gz"]]
        for page in pages:
            shutil.copy(page, page + ".kept")
        self.write_build("numbra, a page the site does not have")
        for page in pages:
            os.replace(page + ".kept", page)
        installed = self.browser.driver.execute_async_script(
            """const done = arguments[0];
               navigator.serviceWorker.getRegistration().then(registration => {
                 const watch = worker => worker.addEventListener('statechange', () => {
                   if (['redundant', 'activated'].includes(worker.state)) done(worker.state);
                 });
                 if (registration.installing) watch(registration.installing);
                 registration.addEventListener('updatefound', () => watch(registration.installing));
                 registration.update();
               });"""
        )
        self.assertEqual(installed, "redundant")
        self.assertEqual(self.kept_builds(), [cache])
        self.play_offline()
        self.assertEqual(self.browser.driver.title, "numbra")


if __name__ == "__main__":
    unittest.main()
