#!/usr/bin/env bash
# Builds the browser app into build-web/site: the WebAssembly app and the
# short solver's worker (Emscripten, build dir build-web), the generated
# pictures (native picgen), the resources bundled into one data file with its
# index, icons, the page's script bundled from web/js by esbuild (its source
# map beside the site, not in it), the service worker, and brotli and gzip
# copies of every file worth compressing.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD=${CUBE_WEB_BUILD_DIR:-build-web}
NATIVE=${CUBE_NATIVE_BUILD_DIR:-build}
SITE=$BUILD/site
JOBS=${CUBE_JOBS:-$(nproc 2>/dev/null || echo 2)}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

echo "== web: wasm app ($BUILD)"
# Exceptions and the optimisation of each library are set by the project
# (CMakeLists.txt, src/CMakeLists.txt).
emcmake cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target cube_web shortsolve_worker

PICTURES=$BUILD/pictures
if [ "${CUBE_REUSE_PICTURES:-0}" = 1 ] && [ -d "$PICTURES/Images" ]; then
  echo "== web: pictures kept from the last build (CUBE_REUSE_PICTURES=1)"
else
  rm -rf "$PICTURES"
  mkdir -p "$PICTURES"
  echo "== web: pictures (picgen, native build $NATIVE)"
  if [ ! -f "$NATIVE/build.ninja" ]; then
    cmake -S . -B "$NATIVE" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  fi
  cmake --build "$NATIVE" -j "$JOBS" --target picgen
  "$NATIVE/tools/picgen/picgen" --out "$PICTURES"
fi

echo "== web: site ($SITE)"
# The site's parts under their plain names (tests bundle variants from
# them), then the site itself: hashed names, service worker, compressed copies.
PARTS=$BUILD/site-parts
rm -rf "$PARTS"
mkdir -p "$PARTS"
cp web/index.html web/style.css web/manifest.webmanifest "$PARTS/"
cp "$BUILD/src/main/app.js" "$BUILD/src/main/app.wasm" "$PARTS/"
# The short solver's Web Worker.
cp web/shortsolve-worker.js "$BUILD/src/main/shortsolve.js" "$BUILD/src/main/shortsolve.wasm" "$PARTS/"
# The page's modules in one script, with the codes read from the engine's enums.
node web/tools/engine_codes.mjs . "$BUILD/js-gen/engine_codes.js"
# Its source map stays out of the site, in $BUILD/sourcemaps.
node web/tools/page_bundle.mjs --search "$BUILD/js-gen" web/js/main.js "$PARTS/page.js" \
  "$BUILD/sourcemaps/page.js.map"
node web/tools/icons.mjs "$PARTS/icons"
node web/tools/resource_bundle.mjs "$PARTS" "$ROOT/assets" "$ROOT/$PICTURES"
rm -rf "$SITE"
cp -r "$PARTS" "$SITE"
node web/tools/finish.mjs "$SITE" web/sw.js
