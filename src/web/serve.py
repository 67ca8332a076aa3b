#!/usr/bin/env python3
"""Serves the site (build/web/site/) on the loopback address only.

    serve.py SITE_DIR        the port from PORT, or a free one

Prints "numbra: serving http://127.0.0.1:PORT/" once it listens, so that a
script can read the address from its first line, then how to go on; Ctrl+C
(or SIGTERM) stops it. A port it cannot
listen on, or a PORT that is no port number, gets one line and status 1.
"""

import errno
import functools
import http.server
import os
import signal
import sys
from http import HTTPStatus

# A connection that sends nothing for so long is closed, so an idle browser
# tab or a stalled client does not hold a thread for ever.
IDLE_SECONDS = 10


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    # The types a host should send (application/wasm lets a browser compile
    # a module as it downloads); every file is checked again on each load.
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".html": "text/html; charset=utf-8",
        ".webmanifest": "application/manifest+json",
        ".svg": "image/svg+xml",
    }
    timeout = IDLE_SECONDS
    # A request line it cannot read gets a 400 with a status line, which an
    # HTTP/0.9 answer would leave out.
    default_request_version = "HTTP/1.0"

    def send_head(self):
        # A path the file system cannot take (a NUL byte, a bad %-escape) is
        # the client's fault: a 400, not a traceback.
        try:
            self.file_path = self.site_file(super().translate_path(self.path))
            if "\0" in self.file_path:
                raise ValueError("a NUL byte in the path")
            os.fsencode(self.file_path)
        except (ValueError, UnicodeError):
            self.file_path = None
            self.send_error(HTTPStatus.BAD_REQUEST, "Bad path")
            return None
        self.compressed = self.accepts_gzip() and self.has_gzip()
        return super().send_head()

    def has_gzip(self):
        """Whether the build wrote a .gz beside the file asked for."""
        return os.path.isfile(self.file_path) and os.path.isfile(self.file_path + ".gz")

    def site_file(self, path):
        """The file a path names: a folder's index.html for a folder."""
        if os.path.isdir(path) and self.path.split("?", 1)[0].endswith("/"):
            return os.path.join(path, "index.html")
        return path

    def translate_path(self, path):
        # The build writes a .gz beside each file; it is sent in its place
        # to a browser that takes gzip.
        return self.file_path + (".gz" if self.compressed else "")

    def guess_type(self, path):
        return super().guess_type(self.file_path)

    def accepts_gzip(self):
        for coding in self.headers.get("Accept-Encoding", "").split(","):
            name, *parameters = [part.strip() for part in coding.split(";")]
            if name.lower() not in ("gzip", "*"):
                continue
            quality = next((p[2:] for p in parameters if p.lower().startswith("q=")), "1")
            try:
                return float(quality) > 0
            except ValueError:
                return False
        return False

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        if getattr(self, "file_path", None) and self.has_gzip():
            self.send_header("Vary", "Accept-Encoding")
            if self.compressed:
                self.send_header("Content-Encoding", "gzip")
        super().end_headers()

    def log_message(self, format, *args):
        pass


class SiteServer(http.server.ThreadingHTTPServer):
    # Room for a burst of connections: a browser opens several at once, and
    # the default backlog of 5 overflows under a few hundred.
    request_queue_size = 1024

    def handle_error(self, request, client_address):
        # A client that goes away mid-answer is no news; anything else gets
        # one line, never a traceback.
        error = sys.exc_info()[1]
        if not isinstance(error, (ConnectionError, TimeoutError)):
            print(f"numbra: a request from {client_address[0]} failed: {error!r}", file=sys.stderr)


def port_from_environment():
    text = os.environ.get("PORT", "")
    if not text:
        return 0
    if not text.isdigit() or not 1 <= int(text) <= 65535:
        fail(f"PORT must be a port number from 1 to 65535, not {text!r}")
    return int(text)


def fail(message):
    print(f"numbra: {message}", file=sys.stderr)
    sys.exit(1)


def main():
    if len(sys.argv) != 2 or not os.path.isdir(sys.argv[1]):
        sys.exit("usage: serve.py SITE_DIR (an existing folder)")
    port = port_from_environment()
    handler = functools.partial(SiteHandler, directory=sys.argv[1])
    try:
        server = SiteServer(("127.0.0.1", port), handler)
    except OSError as error:
        if error.errno == errno.EADDRINUSE:
            fail(f"port {port} is in use: set PORT to another port, or leave it unset for a free one")
        fail(f"cannot listen on 127.0.0.1 port {port}: {error.strerror}")
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    print(f"numbra: serving http://127.0.0.1:{server.server_port}/", flush=True)
    print("numbra: open that address in a browser; Ctrl+C stops the server", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
