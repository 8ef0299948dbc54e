# Sourced by ./test and ./run: installs what a fresh Debian machine lacks.
# Debian packages come from apt-get, npm packages from the committed lock file.

# The browser tests also drive WebKitGTK's MiniBrowser (webkit2gtk-driver
# brings it) and Firefox ESR in windows of an X server of their own (xvfb,
# xauth), and read Japanese and Hindi texts in real fonts.
CUBE_APT_PACKAGES=(cmake g++ ninja-build libgtest-dev libgmock-dev libbenchmark-dev libglm-dev
                   libpugixml-dev libpng-dev emscripten chromium
                   webkit2gtk-driver libwebkit2gtk-4.1-0 firefox-esr xvfb xauth
                   fonts-ipafont-gothic fonts-lohit-deva)

cube_sudo() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

cube_ensure_apt() {
  local missing=()
  for p in "${CUBE_APT_PACKAGES[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
  done
  if ! command -v node >/dev/null 2>&1; then missing+=(nodejs npm); fi
  if [ ${#missing[@]} -gt 0 ]; then
    echo "== installing: ${missing[*]}"
    cube_sudo apt-get update -q
    cube_sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
  fi
}

cube_ensure_npm() {
  # Browser tests and tools: playwright-core drives Debian's chromium,
  # puppeteer-core Debian's Firefox ESR; neither downloads a browser.
  if [ ! -d node_modules ] || [ package-lock.json -nt node_modules ]; then
    echo "== npm ci"
    PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund
  fi
}

cube_jobs() { echo "${CUBE_JOBS:-$(nproc 2>/dev/null || echo 2)}"; }
