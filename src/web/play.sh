#!/usr/bin/env bash
# ./play --web: builds the site and serves it on http://127.0.0.1:PORT/ (a
# free port unless PORT is set) until Ctrl+C.
set -euo pipefail
cd "$(dirname "$0")/../.."
src/web/build.sh
echo "numbra: open the address below in a browser; Ctrl+C stops the server" >&2
exec python3 src/web/serve.py build/web/site
