#!/usr/bin/env bash
# ./play --web: builds the site and serves it on http://127.0.0.1:PORT/ (a
# free port unless PORT is set) until Ctrl+C; a port it cannot have is one
# line and status 1.
set -euo pipefail
cd "$(dirname "$0")/../.."
src/web/build.sh
exec python3 src/web/serve.py build/web/site
