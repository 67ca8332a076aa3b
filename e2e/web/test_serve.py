"""./play --web's server (src/web/serve.py) at its edges: the port, bad
requests, gzip, a burst of connections and idle ones. No browser: plain
sockets and http.client against the real server on a copy of the site."""

import gzip
import http.client
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time
import unittest

from browser import Server

SERVE = os.environ["NUMBRA_SERVE"]


def serve(site, port):
    """Runs the server with PORT set and waits for it to end."""
    return subprocess.run(
        [sys.executable, SERVE, site],
        env={**os.environ, "PORT": port},
        capture_output=True,
        text=True,
        timeout=10,
    )


def listen_overflows():
    """The kernel's count of connections the listen backlog had no room for
    (nstat's TcpExtListenOverflows), read where nstat reads it."""
    with open("/proc/net/netstat") as file:
        lines = [line.split() for line in file]
    for names, values in zip(lines[::2], lines[1::2]):
        if names[0] == "TcpExt:":
            return int(values[names.index("ListenOverflows")])
    raise RuntimeError("no TcpExt counters in /proc/net/netstat")


class ServerFixture(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.site = tempfile.mkdtemp(prefix="numbra-site-")
        for name in os.listdir(os.environ["NUMBRA_SITE"]):
            shutil.copy(os.path.join(os.environ["NUMBRA_SITE"], name), cls.site)
        cls.server = Server(cls.site, keep_stderr=True)
        cls.port = int(cls.server.url.rstrip("/").rsplit(":", 1)[1])

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()
        shutil.rmtree(cls.site, ignore_errors=True)

    def read(self, name):
        with open(os.path.join(self.site, name), "rb") as file:
            return file.read()

    def request(self, path, headers=None):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=10)
        self.addCleanup(connection.close)
        connection.request("GET", path, headers=headers or {})
        response = connection.getresponse()
        return response, response.read()

    def raw_request(self, data):
        with socket.create_connection(("127.0.0.1", self.port), timeout=10) as connection:
            connection.sendall(data)
            return connection.recv(4096).split(b"\r\n", 1)[0]


class PortTest(ServerFixture):
    def test_a_port_it_cannot_have_is_one_line_and_status_one(self):
        for port, said in [
            (str(self.port), f"port {self.port} is in use"),
            ("abc", "PORT must be a port number"),
            ("70000", "PORT must be a port number"),
            ("-1", "PORT must be a port number"),
        ]:
            with self.subTest(port):
                result = serve(self.site, port)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stdout, "")
                self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
                self.assertIn(said, result.stderr)
                self.assertNotIn("Traceback", result.stderr)

    def test_without_port_it_takes_a_free_one_on_the_loopback_address(self):
        self.assertTrue(self.server.url.startswith("http://127.0.0.1:"))
        self.assertNotEqual(self.port, 0)


class RequestTest(ServerFixture):
    def tearDown(self):
        # Whatever came, the server said nothing on its terminal.
        self.assertEqual(self.server.take_stderr(), "")

    def test_malformed_requests_get_400(self):
        for name, data in [
            ("a NUL byte in the path", b"GET /%00 HTTP/1.0\r\n\r\n"),
            ("a NUL byte in a folder", b"GET /%00/index.html HTTP/1.0\r\n\r\n"),
            ("a lone surrogate", b"GET /%ED%A0%80 HTTP/1.0\r\n\r\n"),
            ("no request line", b"GARBAGE\r\n\r\n"),
            ("a bad version", b"GET / HTTP/x.y\r\n\r\n"),
        ]:
            with self.subTest(name):
                self.assertEqual(self.raw_request(data).split()[1], b"400")
        response, _ = self.request("/")
        self.assertEqual(response.status, 200, "the server still answers")

    def test_gzip_from_the_files_compressed_at_build_time(self):
        for name in ["index.html", "numbra.js", "numbra.wasm", "service-worker.js"]:
            with self.subTest(name):
                plain = self.read(name)
                response, body = self.request("/" + name, {"Accept-Encoding": "gzip, deflate, br"})
                self.assertEqual(response.getheader("Content-Encoding"), "gzip")
                self.assertEqual(response.getheader("Vary"), "Accept-Encoding")
                self.assertEqual(body, self.read(name + ".gz"))
                self.assertEqual(gzip.decompress(body), plain)
                for refused in [None, "identity", "gzip;q=0"]:
                    headers = {"Accept-Encoding": refused} if refused else {"Accept-Encoding": ""}
                    response, body = self.request("/" + name, headers)
                    self.assertIsNone(response.getheader("Content-Encoding"), refused)
                    self.assertEqual(response.getheader("Vary"), "Accept-Encoding")
                    self.assertEqual(body, plain)
        response, _ = self.request("/numbra.wasm", {"Accept-Encoding": "gzip"})
        self.assertEqual(response.getheader("Content-Type"), "application/wasm")

    def test_200_parallel_requests_are_all_answered_within_a_second(self):
        count = 200
        start = threading.Barrier(count)
        answered = []

        def fetch():
            start.wait()
            began = time.monotonic()
            connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=10)
            try:
                connection.request("GET", "/numbra.js", headers={"Accept-Encoding": "gzip"})
                connection.getresponse().read()
                answered.append(time.monotonic() - began)
            finally:
                connection.close()

        overflows = listen_overflows()
        threads = [threading.Thread(target=fetch) for _ in range(count)]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        self.assertEqual(len(answered), count)
        self.assertLess(max(answered), 1.0, f"the slowest answer took {max(answered):.2f} s")
        self.assertEqual(listen_overflows(), overflows, "the listen backlog overflowed")

    def test_an_idle_connection_is_closed(self):
        with socket.create_connection(("127.0.0.1", self.port), timeout=30) as connection:
            began = time.monotonic()
            self.assertEqual(connection.recv(1), b"", "the server sent something")
            self.assertLess(time.monotonic() - began, 25)


if __name__ == "__main__":
    unittest.main()
