#!/usr/bin/env bash
# Serves the built web app (build-web/site) on http://localhost:PORT.
# Usage: scripts/serve.sh [PORT]   (default 8080; build first with scripts/web-build.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
PORT="${1:-8080}"
SITE="${CUBE_SITE_DIR:-build-web/site}"
if [ ! -f "$SITE/index.html" ]; then
  echo "serve: $SITE/index.html is missing; run scripts/web-build.sh first" >&2
  exit 1
fi
exec node web/tools/serve.mjs "$SITE" "$PORT" "${CUBE_SERVE_HOST:-127.0.0.1}"
