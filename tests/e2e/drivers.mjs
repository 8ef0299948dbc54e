// One small driver for the three browser engines the app is tested in, so
// that the layout check (layout_check.mjs) and the main walk (walk.mjs) run
// the same in each:
//
//   Chromium  Debian's chromium through playwright-core (lib.mjs)
//   WebKit    WebKitGTK's MiniBrowser through its WebDriver
//             (WebKitWebDriver, W3C WebDriver over HTTP), in a window
//   Firefox   Firefox ESR over WebDriver BiDi through puppeteer-core, in a
//             window (headless Firefox has no WebGL)
//
// WebKit and Firefox need a display: tests/e2e/run.sh runs the browser tests
// under xvfb-run. A driver d:
//
//   name                     'chromium' | 'webkit' | 'firefox'
//   eval(fn, arg)            fn(arg) in the page (a promise is awaited)
//   evalSource(expression)   an expression's value in the page
//   goto(url)                opens url and waits for the page's load
//   resize(w, h)             the viewport as near w x h as the engine lets
//                            it be: { width, height } it got
//   screenshot(clip)         { png, region }: a PNG of the viewport (or of
//                            clip, CSS px) and the part of it that is clip,
//                            in the PNG's pixels (null: all of it)
//   key(name)                a key press ('Escape')
//   tap(x, y)                a tap (a mouse click) at a CSS px point
//   drag(from, to)           a finger (mouse) drag between two points
//   back()                   the browser's back
//   errors()                 console errors and uncaught exceptions so far
//   close()
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { freePort } from './lib.mjs';

export const MINIBROWSER = process.env.CUBE_MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
export const FIREFOX = process.env.CUBE_FIREFOX || '/usr/bin/firefox-esr';

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Console errors and uncaught exceptions, caught by the page itself (the
// classic WebDriver has no console): installed after each load.
const HOOK_ERRORS = `(() => {
  if (window.__cubeErrors) return;
  window.__cubeErrors = [];
  const error = console.error.bind(console);
  console.error = (...args) => { window.__cubeErrors.push('console: ' + args.map(String).join(' ')); error(...args); };
  window.addEventListener('error', (e) => window.__cubeErrors.push('pageerror: ' + e.message));
  window.addEventListener('unhandledrejection', (e) => window.__cubeErrors.push('pageerror: ' + (e.reason && e.reason.message || e.reason)));
})()`;

// Taps and drags with a page's mouse (playwright's and puppeteer's alike).
function mouseOf(page) {
  return {
    tap: (x, y) => page.mouse.click(x, y),
    drag: async (from, to) => {
      await page.mouse.move(from.x, from.y);
      await page.mouse.down();
      for (const t of [0.25, 0.5, 0.75, 1]) await page.mouse.move(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
      await page.mouse.up();
    },
  };
}

// ------------------------------------------------------------ Chromium

// The driver on a Playwright page (Chromium).
export function playwrightDriver(page, name = 'chromium') {
  const errors = [];
  page.on('console', (m) => {
    // (Chromium asks for /favicon.ico on a page without an icon of its own,
    // such as the file openFresh sets the storage on.)
    if (m.type() === 'error' && !/\/favicon\.ico$/.test(m.location().url || '')) errors.push(`console: ${m.text()}`);
  });
  page.on('pageerror', (e) => errors.push(`pageerror: ${e.message}`));
  return {
    name,
    page,
    eval: (fn, arg) => page.evaluate(fn, arg),
    evalSource: (expression) => page.evaluate(expression),
    goto: (url) => page.goto(url),
    resize: async (width, height) => {
      await page.setViewportSize({ width, height });
      return { width, height };
    },
    screenshot: async (clip) => ({ png: await page.screenshot(clip ? { clip } : {}), region: null }),
    key: (key) => page.keyboard.press(key),
    ...mouseOf(page),
    back: () => page.goBack(),
    errors: () => errors.slice(),
    close: async () => {},
  };
}

// ------------------------------------------------------------ WebDriver

// A W3C WebDriver session over HTTP.
async function webdriverSession(driverCommand, driverArgs, capabilities) {
  const port = await freePort();
  const child = spawn(driverCommand, [...driverArgs, `--port=${port}`], { stdio: ['ignore', 'ignore', 'pipe'] });
  let stderr = '';
  child.stderr.on('data', (d) => {
    stderr = (stderr + d).slice(-4000);
  });
  const base = `http://127.0.0.1:${port}`;
  const call = async (method, url, body) => {
    const r = await fetch(base + url, {
      method,
      headers: { 'content-type': 'application/json; charset=utf-8' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const j = await r.json();
    if (j.value && j.value.error) throw new Error(`WebDriver ${url}: ${j.value.error}: ${j.value.message}`);
    return j.value;
  };
  for (let k = 0; ; k++) {
    try {
      await call('GET', '/status');
      break;
    } catch (e) {
      if (k > 100 || child.exitCode !== null) throw new Error(`${driverCommand} did not start: ${stderr}`);
      await sleep(100);
    }
  }
  const session = await call('POST', '/session', { capabilities: { alwaysMatch: capabilities } });
  const id = session.sessionId;
  return {
    call: (method, url, body) => call(method, `/session/${id}${url}`, body),
    close: async () => {
      await call('DELETE', `/session/${id}`).catch(() => {});
      child.kill();
    },
  };
}

// The WebKit driver: MiniBrowser in automation mode. Its window is at least
// 447 CSS px wide; resize gives the nearest size it allows.
export async function webkitDriver() {
  const s = await webdriverSession('WebKitWebDriver', [], {
    browserName: 'MiniBrowser',
    'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] },
  });
  const exec = (script, args = []) => s.call('POST', '/execute/sync', { script, args });
  let chrome = null; // outer minus inner size of the window
  const d = {
    name: 'webkit',
    eval: (fn, arg) => exec(`return (${fn.toString()})(arguments[0]);`, [arg === undefined ? null : arg]),
    evalSource: (expression) => exec(`return (${expression});`),
    goto: async (url) => {
      await s.call('POST', '/url', { url });
      await exec(`${HOOK_ERRORS}; return true;`);
    },
    resize: async (width, height) => {
      if (!chrome) {
        const r = await s.call('GET', '/window/rect');
        const inner = await exec('return [innerWidth, innerHeight];');
        chrome = { w: r.width - inner[0], h: r.height - inner[1] };
      }
      await s.call('POST', '/window/rect', { width: width + chrome.w, height: height + chrome.h });
      for (let k = 0; k < 20; k++) {
        const [w, h] = await exec('return [innerWidth, innerHeight];');
        if ((w === width || width < w) && h === height) return { width: w, height: h };
        await sleep(50);
      }
      const [w, h] = await exec('return [innerWidth, innerHeight];');
      return { width: w, height: h };
    },
    screenshot: async (clip) => {
      const png = Buffer.from(await s.call('GET', '/screenshot'), 'base64');
      if (!clip) return { png, region: null };
      const ratio = await exec('return devicePixelRatio;');
      return { png, region: { x: Math.round(clip.x * ratio), y: Math.round(clip.y * ratio), width: Math.round(clip.width * ratio), height: Math.round(clip.height * ratio) } };
    },
    key: async (name) => {
      const key = { Escape: '\uE00C', Enter: '\uE007' }[name] || name;
      await s.call('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions: [{ type: 'keyDown', value: key }, { type: 'keyUp', value: key }] }] });
    },
    tap: (x, y) => pointer(s, [{ type: 'pointerMove', x: Math.round(x), y: Math.round(y), duration: 0 }, { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }]),
    drag: (from, to) =>
      pointer(s, [
        { type: 'pointerMove', x: Math.round(from.x), y: Math.round(from.y), duration: 0 },
        { type: 'pointerDown', button: 0 },
        ...[0.25, 0.5, 0.75, 1].map((t) => ({ type: 'pointerMove', x: Math.round(from.x + (to.x - from.x) * t), y: Math.round(from.y + (to.y - from.y) * t), duration: 40 })),
        { type: 'pointerUp', button: 0 },
      ]),
    back: () => s.call('POST', '/back', {}),
    errors: async () => (await exec('return window.__cubeErrors ? window.__cubeErrors.slice() : [];')) || [],
    close: () => s.close(),
  };
  return d;
}

function pointer(s, actions) {
  return s.call('POST', '/actions', { actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions }] });
}

// ------------------------------------------------------------ Firefox

// The Firefox driver: Firefox ESR in a window (WebGL needs one), over
// WebDriver BiDi, with a fresh profile.
export async function firefoxDriver() {
  const { default: puppeteer } = await import('puppeteer-core');
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'cube-firefox-'));
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: FIREFOX,
    headless: false,
    userDataDir: profile,
    args: ['--width=1400', '--height=1100'],
    extraPrefsFirefox: { 'webgl.force-enabled': true, 'media.navigator.streams.fake': true },
  });
  const page = (await browser.pages())[0] || (await browser.newPage());
  const errors = [];
  page.on('console', (m) => {
    if (m.type() === 'error') errors.push(`console: ${m.text()}`);
  });
  page.on('pageerror', (e) => errors.push(`pageerror: ${e.message}`));
  return {
    name: 'firefox',
    page,
    eval: (fn, arg) => page.evaluate(fn, arg === undefined ? null : arg),
    evalSource: (expression) => page.evaluate(expression),
    goto: (url) => page.goto(url),
    resize: async (width, height) => {
      await page.setViewport({ width, height });
      return page.evaluate(() => ({ width: innerWidth, height: innerHeight }));
    },
    screenshot: async (clip) => ({ png: Buffer.from(await page.screenshot(clip ? { clip } : {})), region: null }),
    key: (key) => page.keyboard.press(key),
    ...mouseOf(page),
    back: () => page.goBack(),
    errors: () => errors.slice(),
    close: async () => {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Chromium as a driver of its own (a fresh profile, a phone's viewport).
export async function chromiumDriver(extraArgs = []) {
  const { openContext } = await import('./lib.mjs');
  const ctx = await openContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 1, isMobile: true, hasTouch: true }, extraArgs);
  const page = ctx.pages()[0] || (await ctx.newPage());
  const d = playwrightDriver(page);
  d.close = () => ctx.close();
  return d;
}

export const DRIVERS = { chromium: chromiumDriver, webkit: webkitDriver, firefox: firefoxDriver };

// Whether an engine can run here: its programs are installed (and, for the
// windowed ones, a display is there).
export function engineMissing(name) {
  const display = process.env.DISPLAY || process.env.WAYLAND_DISPLAY;
  if (name === 'webkit') {
    if (!fs.existsSync(MINIBROWSER)) return `no MiniBrowser at ${MINIBROWSER}`;
    if (!display) return 'no display (run the browser tests under xvfb-run)';
  }
  if (name === 'firefox') {
    if (!fs.existsSync(FIREFOX)) return `no Firefox at ${FIREFOX}`;
    if (!display) return 'no display (run the browser tests under xvfb-run)';
  }
  return '';
}

// Opens the app at the menu in `language` with nothing else stored. The
// storage is set on a file of the site that is not the app (the service
// worker's script, shown as text): a load of the app left at once would
// leave its service worker in the middle of its install, where WebKitGTK's
// can stall for good.
export async function openFresh(d, url, language) {
  await d.goto(new URL('sw.js', url).href);
  await d.eval((l) => {
    localStorage.clear();
    localStorage.setItem('cubetutor.CurrentLanguage', `s:${l}`);
    return true;
  }, language);
  await d.goto(url);
  const until = Date.now() + 30000;
  for (;;) {
    const ready = await d.eval(() => !!window.cubeApp && window.cubeApp.scene() === 'MainMenu' && document.getElementById('loading').classList.contains('is-done'));
    if (ready) return;
    if (Date.now() > until) throw new Error(`${d.name}: the app does not start`);
    await sleep(100);
  }
}
