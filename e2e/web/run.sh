#!/usr/bin/env bash
# The browser tests: the page in headless Chromium, driven by real key events
# through Selenium and compared with the headless platform's screens
# (test_page), the site's loading and offline play (test_site), and the
# server's edges without a browser (test_serve).
#
#   e2e/web/run.sh SITE_DIR EXPECTED_SCREENS_TOOL [TEST_NAME_PART...]
#
# e.g. e2e/web/run.sh build/web/site build/e2e/web/web_expected_screens paste
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
[ $# -ge 2 ] || { echo "usage: e2e/web/run.sh SITE_DIR EXPECTED_SCREENS_TOOL [NAME...]" >&2; exit 2; }
NUMBRA_SITE="$(cd "$1" && pwd)"
NUMBRA_EXPECTED="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
export NUMBRA_SITE NUMBRA_EXPECTED
export NUMBRA_SERVE="$here/../../src/web/serve.py"
shift 2
filters=()
for name in "$@"; do filters+=(-k "$name"); done
# Debian's python3, which has Selenium, even where another python3 is first on PATH.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
cd "$here"
exec "$python" -m unittest "${filters[@]}" -v test_page test_site test_serve 2>&1
