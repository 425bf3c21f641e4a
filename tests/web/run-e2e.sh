#!/usr/bin/env bash
# Runs the page test: Debian's chromium (installed when missing) driven by puppeteer-core from the npm
# registry (pinned in package-lock.json), against the page in PAGE_DIR. Screenshots land in DUELRUN_SCREENS_DIR (`make
# screens` sets it to docs/screens/), else in a temporary folder.
#   tests/web/run-e2e.sh PAGE_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
page=$(cd "${1:?usage: run-e2e.sh PAGE_DIR}" && pwd)

if ! command -v chromium >/dev/null 2>&1; then
    echo "web-test: installing chromium"
    if [[ $(id -u) -eq 0 ]]; then as_root=(); else as_root=(sudo); fi
    export DEBIAN_FRONTEND=noninteractive
    "${as_root[@]}" apt-get update -q
    "${as_root[@]}" apt-get install -y -q --no-install-recommends chromium
fi
if [[ ! -d "$here/node_modules/puppeteer-core" ]]; then
    echo "web-test: installing puppeteer-core"
    (cd "$here" && npm ci --no-audit --no-fund --silent)
fi
screens=${DUELRUN_SCREENS_DIR:-${TMPDIR:-/tmp}/duelrun-screens}
mkdir -p "$screens"
node "$here/e2e.mjs" "$page" "$screens"
