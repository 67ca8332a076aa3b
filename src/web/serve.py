#!/usr/bin/env python3
"""Serves the site (build/web/site/) on the loopback address only.

    serve.py SITE_DIR        the port from PORT, or a free one

Prints "numbra: serving http://127.0.0.1:PORT/" once it listens, so that a
script can read the address; Ctrl+C (or SIGTERM) stops it.
"""

import functools
import http.server
import os
import signal
import sys


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    # The browser compiles the module while it downloads only when it comes
    # as application/wasm; every file is checked again on each load.
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".html": "text/html; charset=utf-8",
    }

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass


def main():
    if len(sys.argv) != 2 or not os.path.isdir(sys.argv[1]):
        sys.exit("usage: serve.py SITE_DIR (an existing folder)")
    port = int(os.environ.get("PORT") or 0)
    handler = functools.partial(SiteHandler, directory=sys.argv[1])
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    print(f"numbra: serving http://127.0.0.1:{server.server_port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
