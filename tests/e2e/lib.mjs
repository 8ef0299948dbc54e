// Shared helpers of the browser tests: Debian's Chromium through
// playwright-core, phone and desktop contexts, the static server, console
// error capture and screenshots of failures.
import { chromium } from 'playwright-core';
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const SITE = process.env.CUBE_SITE_DIR || path.join(ROOT, 'build-web/site');
export const ARTIFACTS = path.join(ROOT, 'tests/e2e/artifacts');
export const BASE_URL = process.env.CUBE_E2E_URL || '';

// A text of the language pack in `language`, as the app shows it (a "\n"
// of the pack is a line break).
export function packText(key, language = 'English') {
  const xml = fs.readFileSync(path.join(ROOT, 'assets/LanguagePackAll.xml'), 'utf8');
  const part = xml.slice(xml.indexOf(`<${language}>`), xml.indexOf(`</${language}>`));
  const m = part.match(new RegExp(`name="${key}"\\s+value="([^"]*)"`));
  if (!m) throw new Error(`no ${language} text ${key}`);
  return m[1].replace(/&quot;/g, '"').replace(/&apos;/g, "'").replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&amp;/g, '&').replace(/\\n/g, '\n');
}
// `text` with each {name} of `values` filled in.
export const fill = (text, values) => Object.entries(values).reduce((t, [k, v]) => t.split(`{${k}}`).join(v), text);

const CHROMIUM = process.env.CUBE_CHROMIUM || '/usr/bin/chromium';
const FLAGS = [
  '--headless',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  // Chromium's sandbox cannot start as root (a CI container); anyone else keeps it.
  ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
  '--use-angle=swiftshader',
  '--enable-unsafe-swiftshader',
  '--autoplay-policy=no-user-gesture-required',
];

export const PHONE = {
  viewport: { width: 390, height: 844 },
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
  userAgent:
    'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/126.0 Mobile Safari/537.36',
};
export const DESKTOP = { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1 };

// A browser with a fresh profile. Close it with ctx.close().
export async function openContext(device, extraArgs = []) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'cube-e2e-'));
  const ctx = await chromium.launchPersistentContext(profile, {
    executablePath: CHROMIUM,
    headless: true,
    args: [...FLAGS, ...extraArgs],
    ...device,
  });
  const close = ctx.close.bind(ctx);
  ctx.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return ctx;
}

// Chromium flags for a fake rear camera playing a Y4M video (4:2:0), and
// the permission to use it: openContext({ ...PHONE, ...FAKE_CAMERA.device },
// FAKE_CAMERA.args(file)).
export const FAKE_CAMERA = {
  args: (file) => ['--use-fake-device-for-media-stream', '--use-fake-ui-for-media-stream', `--use-file-for-fake-video-capture=${file}`],
  device: { permissions: ['camera'] },
};

// Records console errors and uncaught exceptions of a page.
export function watchErrors(page) {
  const errors = [];
  page.on('console', (m) => {
    if (m.type() === 'error') errors.push(`console: ${m.text()}`);
  });
  page.on('pageerror', (e) => errors.push(`pageerror: ${e.message}`));
  return errors;
}

// Runs body(page); on failure saves a screenshot named after the test.
export async function withPage(ctx, name, body) {
  const page = ctx.pages()[0] || (await ctx.newPage());
  try {
    return await body(page);
  } catch (e) {
    fs.mkdirSync(ARTIFACTS, { recursive: true });
    const file = path.join(ARTIFACTS, `${name.replace(/[^\w.-]+/g, '_')}.png`);
    await page.screenshot({ path: file }).catch(() => {});
    e.message += `\n(screenshot: ${path.relative(ROOT, file)})`;
    throw e;
  }
}

// Opens the app and waits until its first scene is up and the loading
// screen has gone.
export async function openApp(page, url = BASE_URL) {
  await page.goto(url);
  await page.waitForFunction(() => window.cubeApp && window.cubeApp.scene() !== '', null, { timeout: 20000 });
  await page.waitForSelector('#loading', { state: 'hidden', timeout: 20000 });
}

export const scene = (page) => page.evaluate(() => window.cubeApp.scene());

export async function waitScene(page, name, timeout = 5000) {
  await page.waitForFunction((n) => window.cubeApp.scene() === n, name, { timeout, polling: 100 });
}

// True when the build registers a scene builder for the main menu (until
// then the engine shows its "coming soon" page under that name).
export async function hasMenu(page) {
  return page.evaluate(() => window.cubeApp.scene() === 'MainMenu' && !document.getElementById('ui').hasAttribute('data-scene-placeholder'));
}

// Taps (touch devices) or clicks the first element matching selector.
export async function press(page, device, selector) {
  const el = page.locator(selector).first();
  if (device.hasTouch) await el.tap();
  else await el.click();
}

// Picks `language` (btn_English, btn_Spanish, …) in the menu's language
// dialog and waits until it has closed and a tap may follow: a tap within
// 350 ms of the closing, near the spot that closed it, is taken for the
// second tap of a double tap and dropped (web/js/presenter.js), and a menu
// button may lie there. A user's next tap comes later.
export async function chooseLanguage(page, device, language) {
  const byName = (n) => `#ui [data-name="${n}"]`;
  await page.waitForSelector(byName('btn_Language'), { state: 'visible' });
  await press(page, device, byName('btn_Language'));
  await page.waitForSelector(byName(`btn_${language}`), { state: 'visible' });
  await press(page, device, byName(`btn_${language}`));
  await page.waitForSelector(byName('LanguageDialougeBox'), { state: 'hidden' });
  await page.waitForTimeout(400);
}

// Runs a tool of the native build (build/, or CUBE_NATIVE_BUILD_DIR) with
// `args`, building it first when it is missing; its standard output, trimmed.
export function nativeTool(name, args) {
  const built = path.join(ROOT, process.env.CUBE_NATIVE_BUILD_DIR || 'build');
  const exe = path.join(built, 'tools', name, name);
  if (!fs.existsSync(exe))
    execFileSync('cmake', ['--build', built, '-j', process.env.CUBE_JOBS || '4', '--target', name], { stdio: 'ignore' });
  return execFileSync(exe, args, { encoding: 'utf8' }).trim();
}

export function freePort() {
  return new Promise((resolve, reject) => {
    const srv = net.createServer();
    srv.once('error', reject);
    srv.listen(0, '127.0.0.1', () => {
      const { port } = srv.address();
      srv.close(() => resolve(port));
    });
  });
}

// Starts the static server for a site folder (on a free port unless one is
// given); stop() ends it, requests() lists what it has answered so far:
// [{ method, path, status, encoding, bytes }].
export async function startServer(site = SITE, { port = 0 } = {}) {
  if (!port) port = await freePort();
  const child = spawn(process.execPath, [path.join(ROOT, 'web/tools/serve.mjs'), site, String(port), '127.0.0.1', '--log'], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const answered = [];
  let rest = '';
  await new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('server did not start')), 10000);
    child.stdout.on('data', (d) => {
      rest += String(d);
      const lines = rest.split('\n');
      rest = lines.pop();
      for (const line of lines) {
        if (line.startsWith('{')) answered.push(JSON.parse(line));
        else if (line.includes('http://localhost:')) {
          clearTimeout(timer);
          resolve();
        }
      }
    });
    child.once('exit', (code) => reject(new Error(`server exited with ${code}`)));
  });
  return {
    url: `http://localhost:${port}/`,
    port,
    requests: () => answered.slice(),
    stop: () =>
      new Promise((resolve) => {
        if (child.exitCode !== null) return resolve();
        child.once('exit', () => resolve());
        child.kill('SIGTERM');
      }),
  };
}

// The hashed names and sizes the build wrote into a site's page:
// { version, files: { role: { path, size } } }.
export function siteBuild(site = SITE) {
  const html = fs.readFileSync(path.join(site, 'index.html'), 'utf8');
  const m = /<script type="application\/json" id="cube-build">([^<]*)<\/script>/.exec(html);
  if (!m) throw new Error(`${site}/index.html names no files`);
  return JSON.parse(m[1]);
}

// The list of files the site's service worker keeps.
export function siteKept(site = SITE) {
  const sw = fs.readFileSync(path.join(site, 'sw.js'), 'utf8');
  return JSON.parse(/\/\*BUILD\*\/([\s\S]*?)\/\*END\*\//.exec(sw)[1]).files;
}

// A site made again from the built site's parts with changed resources:
// edit(assetsDir, partsDir) changes files of a copy of the assets folder
// (and may change the site's parts, under their plain names, before they are
// given hashed names). Returns the site's folder and remove() to delete it.
export function makeVariant(edit) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'cube-site-'));
  const assets = path.join(dir, 'assets');
  const site = path.join(dir, 'site');
  const built = path.dirname(SITE);
  fs.cpSync(path.join(built, 'site-parts'), site, { recursive: true });
  fs.cpSync(path.join(ROOT, 'assets'), assets, { recursive: true });
  edit(assets, site);
  execFileSync(process.execPath, [path.join(ROOT, 'web/tools/resource_bundle.mjs'), site, assets, path.join(built, 'pictures')]);
  execFileSync(process.execPath, [path.join(ROOT, 'web/tools/finish.mjs'), site, path.join(ROOT, 'web/sw.js')]);
  return { site, remove: () => fs.rmSync(dir, { recursive: true, force: true }) };
}

// makeVariant(edit) on a server of its own. Returns { url, stop }.
export async function serveVariant(edit) {
  const variant = makeVariant(edit);
  const server = await startServer(variant.site);
  return {
    url: server.url,
    stop: async () => {
      await server.stop();
      variant.remove();
    },
  };
}
