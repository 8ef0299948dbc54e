#!/usr/bin/env bash
# Browser tests: serves the built site (scripts/web-build.sh) on a free port,
# runs tests/e2e/*.test.mjs with node's test runner (Debian's Chromium; WebKit
# and Firefox ESR in engines.test.mjs, under xvfb-run) and stops the server.
# Screenshots of failures and the layout check's reports land in
# tests/e2e/artifacts/. Test files given as arguments run alone:
#   bash tests/e2e/run.sh tests/e2e/engines.test.mjs
set -euo pipefail
cd "$(dirname "$0")/../.."
SITE=${CUBE_SITE_DIR:-build-web/site}
if [ ! -f "$SITE/index.html" ]; then
  echo "e2e: $SITE is not built; run scripts/web-build.sh first" >&2
  exit 1
fi
if [ ! -d node_modules/playwright-core ]; then
  echo "e2e: playwright-core is missing; run npm ci" >&2
  exit 1
fi
rm -rf tests/e2e/artifacts
LOG=$(mktemp)
PORT=$(node -e 'const s=require("net").createServer();s.listen(0,"127.0.0.1",()=>{console.log(s.address().port);s.close()})')
node web/tools/serve.mjs "$SITE" "$PORT" >"$LOG" 2>&1 &
SERVER=$!
cleanup() {
  kill "$SERVER" 2>/dev/null || true
  wait "$SERVER" 2>/dev/null || true
  rm -f "$LOG"
}
trap cleanup EXIT
for _ in $(seq 1 100); do
  grep -q "http://localhost:$PORT" "$LOG" && break
  if ! kill -0 "$SERVER" 2>/dev/null; then
    cat "$LOG" >&2
    exit 1
  fi
  sleep 0.1
done
echo "e2e: site on http://localhost:$PORT/"
# WebKit and Firefox draw in windows: an X server of their own (xvfb-run),
# unless one is given.
DISPLAY_RUN=()
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
  DISPLAY_RUN=(xvfb-run -a -s "-screen 0 1600x1200x24")
fi
CUBE_E2E_URL="http://localhost:$PORT/" CUBE_SITE_DIR="$SITE" \
  "${DISPLAY_RUN[@]}" node --test --test-concurrency=1 "${@:-tests/e2e/}"
